// Shows a dialog with the library's combo boxes (types 1, 2 and 3 with their
// lists dropped down, and the combo box with its own drop-down window open),
// a list box and a spin button with caption labels, for a few seconds, for a
// look at the screen.
//
//   demo-lists [seconds] [above]   (default 20; "above": the lower combo box
//                                   with its own drop-down opens, above itself)

#include "controls/entry/MyComboBox.h"
#include "controls/entry/MyComboBoxExt.h"
#include "controls/entry/MyListBox.h"
#include "controls/entry/MySpinButton.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "tools/DemoScreen.h"

#include <QCoreApplication>
#include <cstdlib>
#include <string>

using namespace controls;

namespace {

const rt::Value kRows =
    rt::Array{rt::Array{"Roma", "RM"},    rt::Array{"Milano", "MI"},  rt::Array{"Napoli", "NA"},
              rt::Array{"Torino", "TO"},  rt::Array{"Palermo", "PA"}, rt::Array{"Genova", "GE"},
              rt::Array{"Bologna", "BO"}, rt::Array{"Firenze", "FI"}, rt::Array{"Bari", "BA"},
              rt::Array{"Catania", "CT"}, rt::Array{"Forlì", "FC"}};

template <class T>
std::shared_ptr<T> combo(const rt::PartRef& parent, rt::Point pos, int type, const char* caption) {
    auto c = rt::make<T>(parent, nullptr, pos, rt::Size{0, 130});
    c->type = type;
    c->bufferLength = 10;
    c->tabStop = true;
    c->caption = caption;
    c->dimCaption = rt::Size{60, 20};
    c->create();
    c->fillListItem(kRows);
    c->setData(rt::Array{2.0});
    return c;
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    rt::ensureGuiApplication();
    demo::declareFormColours(rt::GraMakeRGBColor(0, 0, 0));

    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{60, 100}, rt::Size{900, 420});
    dlg->title = "Elenchi";
    dlg->create();
    auto area = dlg->drawingArea();

    auto simple = combo<MyComboBox>(area, {10, 250}, 1, "Tipo 1");
    auto editable = combo<MyComboBox>(area, {230, 250}, 2, "Tipo 2");
    auto fixed = combo<MyComboBox>(area, {450, 250}, 3, "Tipo 3");
    editable->listBoxFocus(true);
    fixed->listBoxFocus(true);

    auto ownDropDown = [&](rt::Point at, const char* caption) {
        auto c = rt::make<MyComboBoxExt>(area, nullptr, at, rt::Size{0, 150});
        c->bufferLength = 10;
        c->tabStop = true;
        c->listBoxWidth = 150;
        c->listBoxItemHeight = 18;
        c->caption = caption;
        c->dimCaption = rt::Size{55, 20};
        c->create();
        c->fillListItem(kRows);
        c->setData(rt::Array{3.0});
        c->show();
        return c;
    };
    auto below = ownDropDown({670, 230}, "Sotto");
    auto above = ownDropDown({670, -120}, "Sopra");
    auto ext = argc > 2 && std::string(argv[2]) == "above" ? above : below;

    auto list = rt::make<MyListBox>(area, nullptr, rt::Point{80, 20}, rt::Size{150, 120});
    list->create();
    for (const auto& row : kRows.array())
        list->addItem(row.array().front().text());
    list->setData(rt::Array{4.0});

    auto spin = rt::make<MySpinButton>(area, nullptr, rt::Point{300, 100}, rt::Size{60, 24});
    spin->bufferLength = 3;
    spin->tabStop = true;
    spin->caption = "Copie";
    spin->dimCaption = rt::Size{50, 20};
    spin->create();
    spin->setNumLimits(0, 999);
    spin->setData(12);

    dlg->show();
    rt::SetAppFocus(ext);
    ext->leftDownButton();
    demo::runFor(seconds);
    below->destroy();
    above->destroy();
    dlg->destroy();
    return 0;
}
