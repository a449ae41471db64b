#include "controls/buttons/IconPushButton.h"

#include "controls/buttons/PushButtonGeometry.h"
#include "runtime/gui/EventQueue.h"

namespace controls {

namespace {
// The icon's text caption on the button: two blanks.
const char* const kIconButtonText = "  ";
} // namespace

void IconPushButton::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                          std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                          std::optional<bool> visible) {
    MyPushButton::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    stIcon = rt::make<MyStatic>();
    type = rt::STATIC_ICON;
    iconCaption = rt::Value();
}

void IconPushButton::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                            std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                            std::optional<bool> visible) {
    if (!stIcon) // create without init
        stIcon = rt::make<MyStatic>();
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
                        if (auto face = std::dynamic_pointer_cast<rt::XbpPushButton>(button))
                            face->setPressedLook(true);
                        return rt::Value(
                            rt::PostAppEvent(rt::EVENT_LBDOWN, where, rt::Value(), button));
                    }));
    std::weak_ptr<rt::XbpIWindow> weak = self();
    stIcon->setSlot(rt::Cb::LbUp, rt::Block([weak](const std::vector<rt::Value>&) {
                        auto me = weak.lock();
                        if (auto face = std::dynamic_pointer_cast<rt::XbpPushButton>(me))
                            face->setPressedLook(false);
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
