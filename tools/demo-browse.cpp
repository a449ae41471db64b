// Shows, for a few seconds and for a look at the screen, an array browse
// with a frozen column, a check column, a cell hint, both scroll bars and the
// lock button below it, and beside it a table browse over a work area.
//
//   demo-browse [seconds]   (default 20)

#include "controls/browse/ArrayBrowse.h"
#include "controls/browse/DbBrowse.h"
#include "runtime/core/Settings.h"
#include "runtime/db/DbFunctions.h"
#include "runtime/db/Table.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "tools/DemoScreen.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

class CheckCol : public rt::XbpColumn {
public:
    std::vector<std::string> classChain() const override {
        return {"XbpCheckCol", "XbpColumn", "XbpIWindow"};
    }
    rt::Value send(const std::string&, const std::vector<rt::Value>&) override {
        return rt::Value();
    }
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

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    rt::ensureGuiApplication();
    rt::publics().declare("p_FontMessage", rt::Value("Tahoma"));
    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{40, 120}, rt::Size{940, 420});
    dlg->create();
    rt::Array rows;
    for (int i = 1; i <= 200; ++i)
        rows.push_back(
            rt::Value(rt::Array{rt::Value(static_cast<double>(i)),
                                rt::Value(i == 1 ? "Una descrizione troppo lunga per la sua cella"
                                                 : "Articolo " + std::to_string(i)),
                                rt::Value(i % 3 == 0 ? "X" : " "), rt::Value(i * 12.5)}));
    auto b =
        rt::make<ArrayBrowse>(dlg->drawingArea(), nullptr, rt::Point{20, 60}, rt::Size{420, 300});
    b->pointerArray = rt::Value(rt::Array{rt::Value(rows), rt::Value(1)});
    const char* headings[] = {"N.", "Descrizione", "Sel", "Importo"};
    const double widths[] = {40, 180, 40, 200};
    for (int c = 0; c < 4; ++c) {
        auto col = c == 2 ? std::make_shared<CheckCol>() : std::make_shared<rt::XbpColumn>();
        col->headingCaption = rt::Value(headings[c]);
        col->width = widths[c];
        auto* bp = &b;
        col->dataLink = rt::Value(rt::Block([bp, c](const std::vector<rt::Value>&) {
            const rt::Value& p = (*bp)->pointerArray;
            const auto row = static_cast<std::size_t>(p.array()[1].number() - 1);
            return p.array()[0].array()[row].array()[static_cast<std::size_t>(c)];
        }));
        b->addColumn(col);
    }
    b->leftColFroz = 1;
    b->lockableTab = true;
    b->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, true);
    openCustomers();
    auto table = customerBrowse(dlg->drawingArea());
    dlg->show();
    rt::SetAppFocus(b);
    demo::runFor(seconds);
    if (std::getenv("DEMO_BROWSE_DEBUG") && b->xbpHint) {
        const auto p = b->xbpHint->currentPos();
        const auto z = b->xbpHint->currentSize();
        std::fprintf(stderr, "hint %g,%g %gx%g visible %d; hScroll %d %d\n", p.x, p.y, z.w, z.h,
                     int(b->xbpHint->isVisible()), int(b->hScroll), int(table->hScroll));
    }
    dlg->destroy();
    rt::db::DbCloseAll();
    return 0;
}
