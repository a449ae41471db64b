#include "tools/ListsDemoForm.h"

#include "controls/entry/MyListBox.h"
#include "controls/entry/MySpinButton.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/XbpComboBoxGeometry.h"
#include "tools/DemoScreen.h"
#include "windows/BoxWait.h"

#include <cmath>

using namespace controls;

namespace demo {

namespace {

const rt::Value kRows =
    rt::Array{rt::Array{"Roma", "RM"},    rt::Array{"Milano", "MI"},  rt::Array{"Napoli", "NA"},
              rt::Array{"Torino", "TO"},  rt::Array{"Palermo", "PA"}, rt::Array{"Genova", "GE"},
              rt::Array{"Bologna", "BO"}, rt::Array{"Firenze", "FI"}, rt::Array{"Bari", "BA"},
              rt::Array{"Catania", "CT"}, rt::Array{"Forlì", "FC"}};

// Each list shows whole rows, never half of the last one: its height is a
// number of rows (of its item height) and the native list's frame, a line
// above and one below.
constexpr double kListFrame = 2;
constexpr int kComboRows = 7;
constexpr int kListBoxRows = 8;
constexpr int kDropDownRows = 7;
constexpr double kDropDownItemHeight = 18;

// The height of a combo box whose list area shows `rows` rows: the entry,
// the list area (which overlaps the entry) and its frame.
double comboHeight(double entryHeight, int rows, double itemHeight) {
    return entryHeight - rt::kComboListOverlap + kListFrame + rows * itemHeight;
}

// The measures every list of the form is made with: the entry line of a
// combo box, and an item height of whole pixels that holds the font's line.
struct ListMeasures {
    double entry = 0;
    double item = 0;
};

ListMeasures measureLists(const rt::PartRef& area) {
    const double entry = windows::FIND_HEIGHTCOMBOBOX(area, {});
    return {entry, std::ceil(entry - rt::kComboEntryPadding)};
}

template <class T>
std::shared_ptr<T> combo(const rt::PartRef& parent, const ListMeasures& m, rt::Point top, int type,
                         const char* caption) {
    const double height = comboHeight(m.entry, kComboRows, m.item);
    auto c = rt::make<T>(parent, nullptr, rt::Point{top.x, top.y - height}, rt::Size{0, height});
    c->type = type;
    c->bufferLength = 10;
    c->tabStop = true;
    c->caption = caption;
    c->dimCaption = rt::Size{60, 20};
    c->create();
    c->setItemsHeight(m.item);
    c->fillListItem(kRows);
    c->setData(rt::Array{2.0});
    return c;
}

// `at`: the bottom left corner; the entry stands at the top.
std::shared_ptr<MyComboBoxExt> ownDropDown(const rt::PartRef& area, const ListMeasures& m,
                                           rt::Point at, const char* caption) {
    // Its drop-down window is as high as its native list area, fixed when it
    // is created.
    auto c = rt::make<MyComboBoxExt>(
        area, nullptr, at, rt::Size{0, comboHeight(m.entry, kDropDownRows, kDropDownItemHeight)});
    c->bufferLength = 10;
    c->tabStop = true;
    c->listBoxWidth = 150;
    c->listBoxItemHeight = kDropDownItemHeight;
    c->caption = caption;
    c->dimCaption = rt::Size{55, 20};
    c->create();
    c->fillListItem(kRows);
    c->setData(rt::Array{3.0});
    c->show();
    return c;
}

} // namespace

ListsForm buildListsForm() {
    declareFormColours(rt::GraMakeRGBColor(0, 0, 0));

    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{60, 100}, rt::Size{900, 420});
    dlg->title = "Elenchi";
    dlg->create();
    auto area = dlg->drawingArea();

    ListsForm form;
    form.dialog = dlg;
    const ListMeasures m = measureLists(area);
    combo<MyComboBox>(area, m, {10, 380}, 1, "Tipo 1");
    form.editable = combo<MyComboBox>(area, m, {230, 380}, 2, "Tipo 2");
    form.fixed = combo<MyComboBox>(area, m, {450, 380}, 3, "Tipo 3");
    form.below = ownDropDown(area, m, {670, 230}, "Sotto");
    // Its entry at the bottom of the dialog (the room of its native list
    // lies below the dialog's edge, unseen): its window opens above it.
    form.above = ownDropDown(area, m, {670, -120}, "Sopra");

    const double listHeight = kListBoxRows * m.item + kListFrame;
    auto list = rt::make<MyListBox>(area, nullptr, rt::Point{80, 20}, rt::Size{150, listHeight});
    list->create();
    list->setItemsHeight(m.item);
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
    return form;
}

void openListsOf(const ListsForm& form, const std::shared_ptr<MyComboBoxExt>& ext) {
    form.editable->listBoxFocus(true);
    form.fixed->listBoxFocus(true);
    rt::SetAppFocus(ext);
    ext->leftDownButton();
}

void destroyListsForm(const ListsForm& form) {
    form.below->destroy();
    form.above->destroy();
    form.dialog->destroy();
}

} // namespace demo
