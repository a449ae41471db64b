#include "controls/buttons/MyPushButton.h"

#include "controls/buttons/ButtonKeys.h"
#include "controls/buttons/PushButtonGeometry.h"
#include "controls/buttons/SharedTooltip.h"
#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/MonotonicClock.h"
#include "runtime/gui/PresSpace.h"

namespace controls {

namespace {
// The monotonic clock's reading as the latch counts time.
KeyboardLatch::Instant latchNow() {
    return std::chrono::round<KeyboardLatch::Instant>(
        std::chrono::duration<double>(rt::monotonicSeconds()));
}
} // namespace

void MyPushButton::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                        std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                        std::optional<bool> visible) {
    rt::XbpPushButton::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    swScelta = false;
    postSetFocus = postKillFocus = rt::Value();
    hint = std::string();
    swActivate = false;
    latch_ = KeyboardLatch();
}

void MyPushButton::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                          std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                          std::optional<bool> visible) {
    setTrackPointer(true);
    rt::XbpPushButton::create(std::move(parent), std::move(owner), pos, size, std::move(pp),
                              visible);
    const rt::Value kept = caption;
    setCaption(kept);
}

void MyPushButton::destroy() {
    swScelta = false;
    postSetFocus = postKillFocus = hint = rt::Value();
    swActivate = false;
    latch_ = KeyboardLatch();
    rt::XbpPushButton::destroy();
}

bool MyPushButton::setCaption(const rt::Value& xCaption) {
    if (!xCaption.empty() && xCaption.isText())
        rt::XbpPushButton::setCaption(rt::ConvToOemCP(xCaption.text()));
    else
        rt::XbpPushButton::setCaption(xCaption);
    return true;
}

void MyPushButton::keyboard(int nKey) {
    // A disabled button is never activated from the keyboard; the key goes on
    // to the base unchanged.
    if (isPushButtonActivationKey(nKey) && !latch_.isSet() && isEnabled()) {
        nKey = 0;
        latch_.set(latchNow());
        rt::PostAppEvent(rt::EVENT_ACTIVATE, rt::Value(), rt::Value(), self());
    }
    rt::XbpPushButton::keyboard(pushButtonNavigationKey(nKey));
}

void MyPushButton::handleEvent(int nEvent, const rt::Value& mp1, const rt::Value& mp2) {
    latch_.releaseIfLapsed(latchNow());
    rt::XbpPushButton::handleEvent(nEvent, mp1, mp2);
}

void MyPushButton::enter(const rt::Point& pos) {
    if (!isEnabled())
        return;
    auto tooltip = sharedTooltip();
    if (tooltip && !tooltipText.isNil())
        tooltip->setTooltipText(self(), pos);
}

void MyPushButton::leave() {
    if (auto tooltip = sharedTooltip())
        tooltip->hide();
}

void MyPushButton::lbDown(const rt::Point& pos) {
    swActivate = true;
    rt::XbpPushButton::lbDown(pos);
}

void MyPushButton::activate() {
    swActivate = true;
    rt::XbpPushButton::activate();
}

void MyPushButton::setInputFocus() {
    swActivate = false;
    latch_.clear();
    rt::XbpPushButton::setInputFocus();
    if (isEnabled() && postSetFocus.isBlock())
        postSetFocus.eval({rt::Value(self())});
}

void MyPushButton::killInputFocus() {
    rt::XbpPushButton::killInputFocus();
    if (isEnabled() && postKillFocus.isBlock())
        postKillFocus.eval({rt::Value(self())});
}

rt::Point MyPushButton::endXbp() const {
    const rt::Point p = currentPos();
    const rt::Size s = currentSize();
    return {p.x + s.w, p.y + s.h};
}

void MyPushButton::initFont(std::optional<double> points) {
    setFontCompoundName(pushButtonFontName(points, rt::publics().get("p_FontPushBt").text()));
}

void MyPushButton::settingDimension() {
    rt::PresSpaceRef ps = lockPS();
    const rt::Size size = currentSize();
    if (caption.isText()) {
        const std::vector<rt::Point> box = rt::GraQueryTextBox(ps, caption.text());
        if (box.size() >= 3)
            setSize({widthForCaption(size.w, box[2].x - box[0].x), size.h});
    }
    unlockPS(ps);
}

} // namespace controls
