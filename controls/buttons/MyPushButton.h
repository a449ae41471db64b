#pragma once
// The library's push button. Enter and Space activate it once by posting
// EVENT_ACTIVATE to itself and set a keyboard latch, so that a held key does
// not activate it again before the latch lapses (more than 1.2 seconds on the
// monotonic clock) or the button takes the focus anew; a disabled button is
// never activated by a key. The arrow keys move the focus like Tab and
// Shift+Tab. On mouse entry it shows its tooltipText through the shared
// tooltip, on mouse exit it hides that tooltip. It remembers whether it was
// pressed or activated since it last took the focus.

#include "controls/buttons/KeyboardLatch.h"
#include "runtime/gui/XbpPushButton.h"

#include <optional>

namespace controls {

class MyPushButton : public rt::XbpPushButton {
    RT_PART_CLASS(MyPushButton, rt::XbpPushButton)

public:
    bool swScelta = false;          // free for the application
    rt::Value hint = std::string(); // free for the application
    bool swActivate = false;        // pressed or activated since the focus came
    // Evaluated with the button after it took / lost the focus, when enabled.
    rt::Value postSetFocus;
    rt::Value postKillFocus;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    // Pointer tracking on, the runtime button made with the arguments as given
    // (no visibility default of its own), then the caption through setCaption.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    // A non-empty text goes to the screen code page ("&" stays single); any
    // other value passes unchanged. Answers true.
    bool setCaption(const rt::Value& xCaption) override;

    void keyboard(int nKey) override;
    // Releases a lapsed keyboard latch before the event is handled.
    void handleEvent(int nEvent, const rt::Value& mp1 = {}, const rt::Value& mp2 = {}) override;
    void enter(const rt::Point& pos) override;
    void leave() override;
    void lbDown(const rt::Point& pos) override;
    void activate() override;
    void setInputFocus() override;
    void killInputFocus() override;

    bool isActivated() const { return swActivate; }
    void setActivated(bool value) { swActivate = value; }
    // The top right corner of the button.
    rt::Point endXbp() const;
    // The font compound name "<points>.<p_FontPushBt>", 10 points by default.
    void initFont(std::optional<double> points = std::nullopt);
    // Widens the button to its text caption measured in its font (+10); never
    // narrows it.
    void settingDimension();

    bool keyboardLatched() const { return latch_.isSet(); }

private:
    KeyboardLatch latch_;
};

} // namespace controls
