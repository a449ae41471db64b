#pragma once
// The library's multi-line edit: the runtime's multi-line part with the
// entry field's manners where they apply: colours that follow the focus, an
// enabled state of its own (a disabled edit still takes the focus and lets
// the text be walked through, marked and copied, not changed), postSetFocus
// and postKillFocus (run only while enabled), Esc as undo and the edit popup
// menu, one for all multi-line edits. No caption label, no preBlock,
// validate, killBlock or change hook, no key filters and no key translation:
// Enter, Tab and the arrows keep their meaning inside the text.

#include "controls/entry/WithEditMenu.h"
#include "runtime/gui/XbpMLE.h"

#include <memory>
#include <optional>

namespace controls {

// The name the class family's edit popup menu is found by.
inline constexpr char kMleMenuClass[] = "MyXbpMLE";

class MyXbpMLE : public WithEditMenu<rt::XbpMLE, kMleMenuClass> {
    RT_PART_CLASS(MyXbpMLE, rt::XbpMLE)

public:
    rt::Value hint = "";
    rt::Value myJollyVar;
    rt::Value postSetFocus;
    rt::Value postKillFocus;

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

    bool disable() override;
    bool enable() override;
    bool isEnabled() const override { return !swDisableObject; }
    rt::Point endXbp() const;

    void setInputFocus() override;
    void killInputFocus() override;
    // NIL or no value: the data link's value.
    rt::Value setData(std::optional<rt::Value> value = std::nullopt) override;
    void keyboard(int nKey) override;

protected:
    // A key the edit has no use for (F1-F12 and the like) ends here: the
    // multi-line edit runs no function-key block.
    bool passesUnusedKeys() const override { return false; }

    bool doOnChange = false; // kept for applications; never used
    rt::PresParams arPresParamNoFocus;
    bool swDisableObject = false;
    bool saveTabStop = true;
};

} // namespace controls
