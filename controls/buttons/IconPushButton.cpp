#include "controls/buttons/IconPushButton.h"

#include "controls/buttons/PushButtonGeometry.h"
#include "runtime/gui/EventCodes.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Geometry.h"

#include <optional>

namespace controls {

namespace {
// The icon's text caption on the button: two blanks.
const char* const kIconButtonText = "  ";

// Shows the face of the button under the icon pressed or raised.
void showFacePressed(const rt::PartRef& button, bool pressed) {
    if (auto face = std::dynamic_pointer_cast<rt::XbpPushButton>(button))
        face->setPressedLook(pressed);
}

// The icon on the face. The face goes down with a press on the icon, so the
// icon keeps the mouse until the release, wherever that happens: a release
// away from the icon raises the face and is not the icon's (no lbUp, no
// activation); one over the icon is its lbUp, as for any static.
class FaceIcon : public MyStatic {
    RT_PART_CLASS(FaceIcon, MyStatic)

public:
    bool capturesMouse() const override { return true; }
    void handleEvent(int nEvent, const rt::Value& mp1, const rt::Value& mp2) override {
        const std::optional<rt::Point> at = rt::pointFrom(mp1);
        if (nEvent == rt::EVENT_LBUP && at && !covers(*at)) {
            showFacePressed(parent(), false);
            return;
        }
        MyStatic::handleEvent(nEvent, mp1, mp2);
    }

private:
    bool covers(const rt::Point& p) const {
        const rt::Size size = currentSize();
        return p.x >= 0 && p.y >= 0 && p.x < size.w && p.y < size.h;
    }
};
} // namespace

void IconPushButton::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                          std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                          std::optional<bool> visible) {
    MyPushButton::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    stIcon = rt::make<FaceIcon>();
    type = rt::STATIC_ICON;
    iconCaption = rt::Value();
}

void IconPushButton::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                            std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                            std::optional<bool> visible) {
    if (!stIcon) // create without init
        stIcon = rt::make<FaceIcon>();
    const bool shown = visible.value_or(true);
    caption = kIconButtonText;
    MyPushButton::create(std::move(parent), std::move(owner), pos, size, std::move(pp), shown);

    const IconPlace place = iconPlace(currentSize());
    stIcon->type = type;
    stIcon->caption = iconCaption;
    // The face goes down and up as the icon is pressed and released, in the
    // order of the icon's own events: the press reaches the button through
    // the queue, behind a release that may already wait there.
    stIcon->setSlot(rt::Cb::LbDown, rt::Block([](const std::vector<rt::Value>& a) {
                        const rt::Value where = a.empty() ? rt::Value() : a[0];
                        auto icon = a.size() > 2 ? a[2].as<rt::XbpIWindow>() : nullptr;
                        const rt::PartRef button = icon ? icon->parent() : nullptr;
                        showFacePressed(button, true);
                        return rt::Value(
                            rt::PostAppEvent(rt::EVENT_LBDOWN, where, rt::Value(), button));
                    }));
    std::weak_ptr<rt::XbpIWindow> weak = self();
    stIcon->setSlot(rt::Cb::LbUp, rt::Block([weak](const std::vector<rt::Value>&) {
                        auto me = weak.lock();
                        showFacePressed(me, false);
                        return rt::Value(
                            rt::PostAppEvent(rt::EVENT_ACTIVATE, rt::Value(), rt::Value(), me));
                    }));
    stIcon->create(self(), self(), place.pos, place.size, std::nullopt, shown);
    stIcon->setTrackPointer(true);
}

void IconPushButton::destroy() {
    if (stIcon)
        stIcon->destroy();
    stIcon.reset();
    iconCaption = rt::Value();
    MyPushButton::destroy();
}

void IconPushButton::lbDown(const rt::Point& pos) {
    MyPushButton::lbDown(pos);
    invalidateRect();
}

void IconPushButton::lbUp(const rt::Point& pos) {
    rt::XbpPushButton::lbUp(pos);
    setPressedLook(false);
    invalidateRect();
}

void IconPushButton::setInputFocus() {
    MyPushButton::setInputFocus();
    invalidateRect();
}

bool IconPushButton::withIcon(bool done, bool (rt::XbpIWindow::*op)()) {
    if (done && stIcon)
        ((*stIcon).*op)();
    return done;
}

bool IconPushButton::show() {
    return withIcon(MyPushButton::show(), &rt::XbpIWindow::show);
}
bool IconPushButton::hide() {
    return withIcon(MyPushButton::hide(), &rt::XbpIWindow::hide);
}
bool IconPushButton::enable() {
    return withIcon(MyPushButton::enable(), &rt::XbpIWindow::enable);
}
bool IconPushButton::disable() {
    return withIcon(MyPushButton::disable(), &rt::XbpIWindow::disable);
}

bool IconPushButton::setCaption(const rt::Value& xCaption) {
    if (xCaption.isNil() || !stIcon)
        return false;
    return stIcon->setCaption(xCaption);
}

} // namespace controls
