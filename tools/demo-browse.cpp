// Shows an array browse with a frozen column, a check column and a cell hint
// for a few seconds, for a look at the screen.
//
//   demo-browse [seconds]   (default 20)

#include "controls/browse/ArrayBrowse.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    rt::ensureGuiApplication();
    rt::publics().declare("p_FontMessage", rt::Value("Tahoma"));
    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{100, 200}, rt::Size{520, 300});
    dlg->create();
    rt::Array rows;
    for (int i = 1; i <= 200; ++i)
        rows.push_back(
            rt::Value(rt::Array{rt::Value(static_cast<double>(i)),
                                rt::Value(i == 1 ? "Una descrizione troppo lunga per la sua cella"
                                                 : "Articolo " + std::to_string(i)),
                                rt::Value(i % 3 == 0 ? "X" : " "), rt::Value(i * 12.5)}));
    auto b =
        rt::make<ArrayBrowse>(dlg->drawingArea(), nullptr, rt::Point{20, 20}, rt::Size{360, 230});
    b->pointerArray = rt::Value(rt::Array{rt::Value(rows), rt::Value(1)});
    const char* headings[] = {"N.", "Descrizione", "Sel", "Importo"};
    const double widths[] = {40, 140, 40, 120};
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
    b->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, true);
    dlg->show();
    rt::SetAppFocus(b);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < seconds * 1000) {
        rt::processAppEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (std::getenv("DEMO_BROWSE_DEBUG") && b->xbpHint) {
        const auto p = b->xbpHint->currentPos();
        const auto z = b->xbpHint->currentSize();
        std::fprintf(stderr, "hint %g,%g %gx%g visible %d\n", p.x, p.y, z.w, z.h,
                     int(b->xbpHint->isVisible()));
    }
    dlg->destroy();
    return 0;
}
