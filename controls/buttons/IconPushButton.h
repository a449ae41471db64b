#pragma once
// A push button whose face shows an icon: a MyStatic of type 3 on the button,
// a square two units inside the button's height, centred across its width.
// The button's own text is two blanks. A press on the icon reaches the button
// as a queued EVENT_LBDOWN, a release over it as a queued EVENT_ACTIVATE; the
// button repaints itself after a press, a release and a focus gain. The face
// shows pressed from a press on the icon until the release, wherever that
// is; a release away from the icon does not activate the button.

#include "controls/base/MyStatic.h"
#include "controls/buttons/MyPushButton.h"

namespace controls {

class IconPushButton : public MyPushButton {
    RT_PART_CLASS(IconPushButton, MyPushButton)

public:
    int type = rt::STATIC_ICON; // static type given to the icon
    rt::Value iconCaption;      // the icon's resource id (the class's `caption`)

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    void lbDown(const rt::Point& pos) override;
    void lbUp(const rt::Point& pos) override;
    void setInputFocus() override;

    // The button's operation first; the icon follows only when it succeeded.
    bool show() override;
    bool hide() override;
    bool enable() override;
    bool disable() override;

    // A value other than NIL goes to the icon alone (another icon id shows
    // another icon); `iconCaption` and the button's text stay. NIL does
    // nothing and answers false.
    bool setCaption(const rt::Value& xCaption) override;

    const std::shared_ptr<MyStatic>& icon() const { return stIcon; }

private:
    bool withIcon(bool done, bool (rt::XbpIWindow::*op)());
    std::shared_ptr<MyStatic> stIcon;
};

} // namespace controls
