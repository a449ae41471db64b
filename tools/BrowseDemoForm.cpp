#include "tools/BrowseDemoForm.h"

#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/db/DbFunctions.h"
#include "runtime/db/Table.h"
#include "runtime/gui/EventCodes.h"

#include <map>
#include <string>

using namespace controls;

namespace demo {

namespace {

// The rows of the array browse: {number, description, "X" or " ", amount}.
constexpr std::size_t kDescription = 1, kChecked = 2;

rt::Array& rowsOf(const rt::Value& pointerArray) {
    return const_cast<rt::Value&>(pointerArray.array()[0]).array();
}
std::size_t currentRow(const rt::Value& pointerArray) {
    return static_cast<std::size_t>(pointerArray.array()[1].number() - 1);
}

class DemoColumn : public rt::XbpColumn {
public:
    explicit DemoColumn(ArrayBrowse* browse) : browse_(browse) {}

protected:
    rt::Array& row() const {
        return rowsOf(browse_->pointerArray)[currentRow(browse_->pointerArray)].array();
    }
    ArrayBrowse* browse_;
};

// Enter or Space toggles the row's mark.
class CheckCol : public DemoColumn {
public:
    using DemoColumn::DemoColumn;
    std::vector<std::string> classChain() const override {
        return {"XbpCheckCol", "XbpColumn", "XbpIWindow"};
    }
    rt::Value send(const std::string& method, const std::vector<rt::Value>&) override {
        if (method == "changeState") {
            rt::Value& mark = row()[kChecked];
            mark = rt::Value(mark.text() == "X" ? " " : "X");
            browse_->refreshCurrent();
        }
        return rt::Value();
    }
};

// Enter or Space makes the row the chosen one.
class RadioCol : public DemoColumn {
public:
    using DemoColumn::DemoColumn;
    std::vector<std::string> classChain() const override {
        return {"XbpRadioCol", "XbpColumn", "XbpIWindow"};
    }
    rt::Value send(const std::string& method, const std::vector<rt::Value>&) override {
        if (method == "settingState") {
            chosen = currentRow(browse_->pointerArray);
            browse_->refreshAll();
        }
        return rt::Value();
    }
    std::size_t chosen = 0;
};

// Typed characters (any code point) are appended to the description; Esc brings back the
// text the row had when the demo began.
class EditCol : public DemoColumn, public EditingColumn {
public:
    using DemoColumn::DemoColumn;
    bool active() const override { return false; }
    void killRead() override {}
    void handleEvent(int nEvent, const rt::Value& mp1, const rt::Value& mp2) override {
        if (nEvent == rt::EVENT_KEYBOARD) {
            const int key = static_cast<int>(mp1.number());
            rt::Value& text = row()[kDescription];
            const std::size_t key0 = currentRow(browse_->pointerArray);
            if (!original_.count(key0))
                original_[key0] = text.text();
            if (key == rt::KEY_ESC)
                text = rt::Value(original_[key0]);
            else if (const char32_t c = rt::keyChar(key))
                text = rt::Value(text.text() + rt::FromChars(std::u32string(1, c)));
            browse_->refreshCurrent();
        }
        rt::XbpColumn::handleEvent(nEvent, mp1, mp2);
    }

private:
    std::map<std::size_t, std::string> original_;
};

// A work area of customers held in memory, open as "CLIENTI".
void openCustomers() {
    using rt::db::FieldType;
    auto t = std::make_shared<rt::db::Table>(
        std::vector<rt::db::Field>{{"CODICE", FieldType::Numeric, 6, 0},
                                   {"NOME", FieldType::Character, 24, 0},
                                   {"CITTA", FieldType::Character, 16, 0},
                                   {"SALDO", FieldType::Numeric, 12, 2}});
    const char* cities[] = {"Milano", "Torino", "Bologna", "Napoli", "Palermo"};
    for (int n = 1; n <= 500; ++n)
        t->append({rt::Value(static_cast<double>(n)), rt::Value("Cliente " + std::to_string(n)),
                   rt::Value(cities[n % 5]), rt::Value(n * 37.25)});
    rt::db::DbUseArea(t, "CLIENTI");
}

std::shared_ptr<DbBrowse> customerBrowse(const rt::PartRef& parent) {
    auto b = rt::make<DbBrowse>(parent, nullptr, rt::Point{480, 60}, rt::Size{420, 300});
    b->pointerChanal = rt::Value("CLIENTI");
    const char* headings[] = {"Codice", "Nome", "Citta'", "Saldo"};
    const double widths[] = {60, 170, 110, 110};
    for (int c = 1; c <= 4; ++c) {
        auto col = std::make_shared<rt::XbpColumn>();
        col->headingCaption = rt::Value(headings[c - 1]);
        col->width = widths[c - 1];
        col->dataLink = rt::Value(rt::Block([c](const std::vector<rt::Value>&) {
            return rt::db::inArea(rt::Value("CLIENTI"), [c] { return rt::db::FieldGet(c); });
        }));
        b->addColumn(col);
    }
    b->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, true);
    return b;
}

} // namespace

BrowseForm buildBrowseForm() {
    rt::publics().declare("p_FontMessage", rt::Value("Tahoma"));
    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{40, 120}, rt::Size{940, 420});
    dlg->title = "Tabelle";
    dlg->create();
    rt::Array rows;
    for (int i = 1; i <= 200; ++i)
        rows.push_back(
            rt::Value(rt::Array{rt::Value(static_cast<double>(i)),
                                rt::Value(i == 1 ? "Una descrizione troppo lunga per la sua cella"
                                                 : "Articolo " + std::to_string(i)),
                                rt::Value(i % 3 == 0 ? "X" : " "), rt::Value(i * 12.5)}));
    // Narrower than its columns, so that it scrolls sideways (the number
    // column stays, frozen).
    auto b =
        rt::make<ArrayBrowse>(dlg->drawingArea(), nullptr, rt::Point{20, 60}, rt::Size{340, 300});
    b->pointerArray = rt::Value(rt::Array{rt::Value(rows), rt::Value(1)});
    const char* headings[] = {"N.", "Descrizione", "Sel", "Pref.", "Importo"};
    // Importo: as wide as the amounts it shows ("      2500.0" at 7 units a character).
    const double widths[] = {40, 180, 40, 44, 96};
    std::shared_ptr<RadioCol> radio;
    for (int c = 0; c < 5; ++c) {
        std::shared_ptr<rt::XbpColumn> col;
        if (c == 1)
            col = std::make_shared<EditCol>(b.get());
        else if (c == 2)
            col = std::make_shared<CheckCol>(b.get());
        else if (c == 3)
            col = radio = std::make_shared<RadioCol>(b.get());
        else
            col = std::make_shared<rt::XbpColumn>();
        col->headingCaption = rt::Value(headings[c]);
        col->width = widths[c];
        ArrayBrowse* bp = b.get();
        RadioCol* rp = radio.get();
        col->dataLink = rt::Value(rt::Block([bp, c, rp](const std::vector<rt::Value>&) {
            const rt::Value& p = bp->pointerArray;
            const std::size_t row = currentRow(p);
            if (c == 3)
                return rt::Value(rp && rp->chosen == row ? "(o)" : "( )");
            const std::size_t field = c < 3 ? static_cast<std::size_t>(c) : 3;
            return rowsOf(p)[row].array()[field];
        }));
        b->addColumn(col);
    }
    b->leftColFroz = 1;
    b->lockableTab = true;
    b->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, true);
    openCustomers();
    auto table = customerBrowse(dlg->drawingArea());
    // The table browse right of the other, as wide as its columns.
    table->setPos({b->endXbp().x + 20, table->currentPos().y});
    table->enlarge();
    return {dlg, b, table};
}

void destroyBrowseForm(const BrowseForm& form) {
    form.dialog->destroy();
    rt::db::DbCloseAll();
}

std::string rowDescription(const BrowseForm& form, std::size_t n) {
    return rowsOf(form.rows->pointerArray)[n - 1].array()[kDescription].text();
}

} // namespace demo
