#include "controls/entry/MySpinButton.h"

#include "controls/base/PresParamSets.h"
#include "controls/entry/EntryHook.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PresSpace.h"
#include "services/EventQueueHelpers.h"

using namespace services;

namespace controls {

namespace {

constexpr double kStopCountInset = 5;   // the releases' distance from the right edge
constexpr double kStopCountLowY = 4;    // the lower release, above the bottom edge
constexpr double kNoArrowWidth = 16;    // taken when the measured arrow column is 0
constexpr double kSpinWidthMargin = 10; // added to the arrows and the text

} // namespace

void MySpinButton::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                          std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                          std::optional<bool> visible) {
    const bool shown = startCreate(parent, owner, pos, size, visible);
    XbpSpinButton::create(parent, owner, pos, size, pp, shown);
    arPresParamNoFocus = presParam();
    calcNewSize();
    colourCaptionLabel();
}

void MySpinButton::destroy() {
    myJollyVar = preBlock = postSetFocus = postKillFocus = killBlock = hint = rt::Value();
    arPresParamNoFocus.clear();
    caption = rt::Value();
    dimCaption.reset();
    presParamCaption.reset();
    destroyCaptionLabel();
    XbpSpinButton::destroy();
}

bool MySpinButton::disable() {
    const bool done = XbpSpinButton::disable();
    if (done)
        setPresParam(presParamDisabled());
    return done;
}

bool MySpinButton::enable() {
    const bool done = XbpSpinButton::enable();
    if (done)
        setPresParam(arPresParamNoFocus);
    return done;
}

void MySpinButton::stopCount() {
    const rt::Size s = currentSize();
    lbUp({s.w - kStopCountInset, s.h});
    lbUp({s.w - kStopCountInset, kStopCountLowY});
}

void MySpinButton::calcNewSize() {
    if (!isCreated())
        return;
    const auto ps = lockPS();
    auto probe = rt::make<rt::XbpSpinButton>(parent(), owner(), std::nullopt,
                                             rt::Size{0, currentSize().h}, presParam(), false);
    probe->create();
    double arrow = probe->currentSize().w;
    probe->destroy();
    if (arrow <= 0)
        arrow = kNoArrowWidth;
    const auto box = rt::GraQueryTextBox(ps, std::string(std::size_t(fieldLength()), 'W'));
    const double text = box.at(2).x - box.at(0).x;
    unlockPS(ps);
    setSize({arrow + text + kSpinWidthMargin, currentSize().h});
}

bool MySpinButton::valutatePreBlock() {
    return entryHookAllows(preBlock, self());
}

void MySpinButton::setInputFocus() {
    stopCount();
    if (!valutatePreBlock())
        rt::PostAppEvent(rt::EVENT_KEYBOARD, rt::KEY_TAB);
    setPresParam(presParamFocus());
    setMarked({1, fieldLength() + 1});
    XbpSpinButton::setInputFocus();
    if (isEnabled() && postSetFocus.isBlock())
        postSetFocus.eval({self()});
}

void MySpinButton::killInputFocus() {
    stopCount();
    if (validate.isBlock()) {
        // A button its validate destroyed lets the focus go.
        if (validate.eval({self()}).isFalse() && isCreated()) {
            DEL_EVENT_QUEUE(true);
            rt::SetAppFocus(self());
        }
    }
    setPresParam(arPresParamNoFocus);
    if (isEnabled() && killBlock.isBlock())
        killBlock.eval({self()});
    XbpSpinButton::killInputFocus();
    if (isEnabled() && postKillFocus.isBlock())
        postKillFocus.eval({self()});
}

void MySpinButton::keyboard(int nKey) {
    int key = nKey;
    switch (nKey) {
    case rt::KEY_DOWN:
    case rt::KEY_ENTER:
        key = rt::KEY_TAB;
        break;
    case rt::KEY_UP:
        key = rt::KEY_SHIFT_TAB;
        break;
    case rt::KEY_LEFT:
        spinUp(1);
        key = 0;
        break;
    case rt::KEY_RIGHT:
        spinDown(1);
        key = 0;
        break;
    default:
        break;
    }
    XbpSpinButton::keyboard(key);
}

bool MySpinButton::hasMethod(const std::string& method) const {
    return method == "stopCount" || XbpSpinButton::hasMethod(method);
}

rt::Value MySpinButton::send(const std::string& method, const std::vector<rt::Value>& args) {
    if (method == "stopCount") {
        stopCount();
        return self();
    }
    return XbpSpinButton::send(method, args);
}

} // namespace controls
