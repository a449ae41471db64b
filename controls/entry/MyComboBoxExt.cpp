#include "controls/entry/MyComboBoxExt.h"

#include "controls/base/PresParamSets.h"
#include "controls/entry/MyComboBoxExtPlacement.h"
#include "runtime/core/Process.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/ChildDialogFrame.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/platform/SystemMetrics.h"
#include "services/DesktopQueries.h"

#include <algorithm>

using namespace services;

namespace controls {

namespace {

constexpr double kNativeItemHeight = 1; // the native list's rows: out of sight
constexpr double kCreatePause = 20;     // hundredths, after the window is made
constexpr double kScrollBarInset = 4;   // a release this close to the scroll bar is over it
const rt::Point kEnterPoint{2, 2};      // Enter chooses as a click left of any scroll bar

// A key the open list has acted on by moving its current row: the arrows,
// Home, End, PgUp and PgDn with or without Shift, Ctrl and Alt, and a letter.
bool movesTheList(int nKey) {
    if (nKey >= rt::KEY_VIRTUAL)
        nKey &= ~(rt::KEY_SHIFT | rt::KEY_CTRL | rt::KEY_ALT);
    switch (nKey) {
    case rt::KEY_UP:
    case rt::KEY_DOWN:
    case rt::KEY_LEFT:
    case rt::KEY_RIGHT:
    case rt::KEY_HOME:
    case rt::KEY_END:
    case rt::KEY_PGUP:
    case rt::KEY_PGDN:
        return true;
    default:
        return nKey >= ' ' && nKey < rt::KEY_VIRTUAL; // a letter: its first-letter rule
    }
}

} // namespace

void MyComboBoxExt::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                         std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                         std::optional<bool> visible) {
    MyComboBox::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    listBoxItemHeight = 0;
    listBoxWidth = 0;
    vertScrollBarWidth = 0;
    winListBox = std::make_shared<MyDialog>();
}

void MyComboBoxExt::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                           std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                           std::optional<bool>) {
    saveCanEmpty = canEmpty;
    canEmpty = true;
    type = 3;
    MyComboBox::create(std::move(parent), std::move(owner), pos, size, std::move(pp), false);
    if (const rt::PartRef p = this->parent())
        savePaintBlock = p->slot(rt::Cb::Paint);
    if (listBoxItemHeight <= 0)
        listBoxItemHeight = getItemsHeight();
    setItemsHeight(kNativeItemHeight);
    listBoxCreate();
    // The desktop's scroll-bar width, and at least the width of the bar the
    // list draws: a release over that bar scrolls, it never chooses.
    if (listBoxChild->vertScroll)
        vertScrollBarWidth =
            std::max(ESTRAI_SCROLLBARWIDTH(), double(rt::GetSystemMetrics(rt::SM_CXVSCROLL)));
}

void MyComboBoxExt::listBoxCreate() {
    const rt::PartRef p = parent();
    const double parentWidth = p ? p->currentSize().w : currentSize().w;
    const entry::DropDownPlace place = entry::comboDropDownPlace(
        currentPos(), currentSize(), listBoxSize(), listBoxWidth, listBoxItemHeight, parentWidth);
    listBoxWidth = place.size.w;
    if (!winListBox)
        winListBox = std::make_shared<MyDialog>();
    winListBox->init();
    winListBox->titleBar = false;
    winListBox->border = rt::kBorderStyleNone; // the list draws the edge
    winListBox->create(p, self(), place.pos, place.size, rt::PresParams{}, false);
    rt::Sleep(kCreatePause);

    listBoxChild = rt::make<rt::XbpListBox>();
    listBoxChild->create(winListBox->drawingArea(), self(), rt::Point{0, 0}, place.size,
                         presParam(), false);
    listBoxChild->setItemsHeight(listBoxItemHeight);

    const std::weak_ptr<MyComboBoxExt> weak =
        std::static_pointer_cast<MyComboBoxExt>(shared_from_this());
    listBoxChild->setSlot(rt::Cb::LbUp, rt::Block([weak](const std::vector<rt::Value>& args) {
                              const auto at = args.empty() ? std::nullopt : rt::pointFrom(args[0]);
                              if (auto combo = weak.lock(); combo && at)
                                  combo->setComboBox(*at);
                              return rt::Value();
                          }));
    listBoxChild->setSlot(rt::Cb::KillInputFocus, rt::Block([weak](const std::vector<rt::Value>&) {
                              if (auto combo = weak.lock())
                                  combo->listBoxKillInputFocus();
                              return rt::Value();
                          }));
    listBoxChild->setSlot(rt::Cb::Keyboard, rt::Block([weak](const std::vector<rt::Value>& args) {
                              auto combo = weak.lock();
                              if (combo && !args.empty() && args[0].isNumber())
                                  combo->keyboard(rt::toInt(args[0].number()));
                              return rt::Value();
                          }));
    listBoxChild->setPresParam(presParamFocus());
    listBoxChild->show();
}

void MyComboBoxExt::destroy() {
    if (isDropDownOpen()) {
        // The window goes with the combo box: the parent paints its area again.
        winListBox->hide();
        if (const rt::PartRef p = parent()) {
            p->setSlot(rt::Cb::Paint, savePaintBlock);
            p->invalidateRect();
        }
    }
    if (listBoxChild)
        listBoxChild->destroy();
    if (winListBox)
        winListBox->destroy();
    winListBox.reset();
    listBoxChild.reset();
    saveCanEmpty.reset();
    listBoxItemHeight = 0;
    listBoxWidth = 0;
    vertScrollBarWidth = 0;
    savePaintBlock = rt::Value();
    MyComboBox::destroy();
}

bool MyComboBoxExt::isDropDownOpen() const {
    return winListBox && winListBox->isCreated() && winListBox->isVisible();
}

bool MyComboBoxExt::enable() {
    const bool done = MyComboBox::enable();
    setItemsHeight(kNativeItemHeight);
    return done;
}

void MyComboBoxExt::closeDropDown() {
    if (!isDropDownOpen())
        return;
    listBoxKillInputFocus();
    listBoxFocus(false);
}

bool MyComboBoxExt::disable() {
    closeDropDown();
    return MyComboBox::disable();
}

bool MyComboBoxExt::hide() {
    closeDropDown();
    return MyComboBox::hide();
}

void MyComboBoxExt::fillItemListBox() {
    if (!listBoxChild)
        return;
    if (listBoxChild->items() != rowTexts()) { // rows that did not change stay
        listBoxChild->clear();
        listBoxChild->addItems(rowTexts());
    }
    listBoxChild->setData(editBuffer());
}

void MyComboBoxExt::setInputFocus() {
    fillItemListBox();
    MyComboBox::setInputFocus();
}

void MyComboBoxExt::killInputFocus() {
    if (!listBoxChild || rt::SetAppFocus() != listBoxChild) {
        if (winListBox && winListBox->isCreated())
            winListBox->hide();
        if (saveCanEmpty)
            canEmpty = *saveCanEmpty;
        MyComboBox::killInputFocus();
    }
    setItemsHeight(kNativeItemHeight);
}

void MyComboBoxExt::listBoxKillInputFocus() {
    if (!winListBox || !winListBox->isCreated())
        return;
    const rt::Point at = winListBox->currentPos();
    const rt::Size size = winListBox->currentSize();
    winListBox->hide();
    const rt::PartRef p = parent();
    if (p) {
        p->setSlot(rt::Cb::Paint, savePaintBlock);
        p->invalidateRect(rt::Rect{at.x, at.y, at.x + size.w, at.y + size.h});
    }
    // No owner of the focus counts as another window.
    const rt::PartRef to = rt::SetAppFocus();
    if (!to || to->parent() != p)
        rt::SetAppFocus(self());
    else
        killInputFocus();
}

void MyComboBoxExt::leftDownButton() {
    setItemsHeight(kNativeItemHeight);
    if (!isEnabled() || !winListBox || !winListBox->isCreated())
        return;
    if (!winListBox->isVisible()) {
        // The field may have moved since the list was filled (a letter,
        // Left, Right): the list opens on the row the field shows.
        listBoxChild->setData(editBuffer());
        if (const rt::PartRef p = parent())
            p->setSlot(rt::Cb::Paint, rt::Value());
        winListBox->show();
        rt::SetAppFocus(listBoxChild);
        winListBox->toFront();
    } else {
        listBoxKillInputFocus();
        listBoxFocus(false);
    }
    canEmpty = true;
}

void MyComboBoxExt::setComboBox(const rt::Point& pos) {
    if (!listBoxChild)
        return;
    const rt::Value chosen = listBoxChild->editBuffer();
    if (chosen.array().empty() ||
        pos.x >= listBoxChild->currentSize().w - kScrollBarInset - vertScrollBarWidth)
        return;
    setData(chosen);
    rt::PostAppEvent(rt::EVENT_ITEMCHOSEN, rt::Value(), rt::Value(), self());
    winListBox->hide();
    rt::SetAppFocus(self());
}

void MyComboBoxExt::keyboard(int nKey) {
    const bool open = isDropDownOpen();
    const bool enabled = isEnabled();
    // Disabled, every key ends in the base, which lets only Tab through.
    if (enabled && nKey == rt::KEY_F4) {
        leftDownButton();
    } else if (enabled && nKey == rt::KEY_ALT + rt::KEY_UP) {
        if (open) {
            listBoxChild->setData(editBuffer()); // the key is the drop-down's, not the list's
            listBoxKillInputFocus();
        }
        listBoxFocus(false);
    } else if (enabled && nKey == rt::KEY_ALT + rt::KEY_DOWN) {
        if (open)
            listBoxChild->setData(editBuffer()); // open: moves nothing
        else
            leftDownButton();
    } else if (open && nKey == rt::KEY_ENTER) {
        setComboBox(kEnterPoint);
    } else if (open && movesTheList(nKey)) {
        setData(listBoxChild->editBuffer()); // the list has moved: the field follows
    } else {
        MyComboBox::keyboard(nKey);
    }
}

void MyComboBoxExt::lbDown(const rt::Point&) {
    if (!isEnabled())
        return;
    const rt::PartRef focus = rt::SetAppFocus();
    if (focus.get() != this && (!listBoxChild || focus != listBoxChild))
        rt::SetAppFocus(self());
    setPresParam(presParamFocus());
    leftDownButton();
}

void MyComboBoxExt::lbDblClick(const rt::Point&) {
    lbDown(rt::Point{});
}

} // namespace controls
