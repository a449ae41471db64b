#pragma once
// The library's spin button: the runtime's spin button fitted to its buffer,
// with colours that follow the focus and the enabled state, hooks around
// each visit of the focus, keys of its own (Left counts up, Right down; Up,
// Down and Enter move between controls) and stopCount, which ends a count an
// arrow held down started. The message box calls stopCount on the focused
// part before it opens.

#include "controls/entry/CaptionLabel.h"
#include "runtime/gui/XbpSpinButton.h"

namespace controls {

class MySpinButton : public Captioned<rt::XbpSpinButton> {
    RT_PART_CLASS(MySpinButton, rt::XbpSpinButton)

public:
    rt::Value hint = std::string();
    rt::Value preBlock;      // a block, or an array of blocks, given the spin button
    rt::Value postSetFocus;  // block run after a gain of the focus (enabled only)
    rt::Value postKillFocus; // block run after a loss of the focus (enabled only)
    rt::Value killBlock;     // block run at every loss of the focus while enabled
    rt::Value myJollyVar;

    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    using Captioned::create; // the caller's position and size, updated in place
    void destroy() override;

    bool enable() override;
    bool disable() override;

    // Ends a count started by an arrow held down: left-button releases over
    // the up arrow (the top edge) and the down arrow, in the arrow column.
    void stopCount();
    // Width: arrow column + a capital "W" for each character the field takes
    // (bufferLength, more when the limits need more) + 10; height unchanged.
    void calcNewSize();
    // The entry hook: a block, or each block of an array (its length read
    // again before each element), until one answers false.
    bool valutatePreBlock();

    void setInputFocus() override;
    void killInputFocus() override;
    void keyboard(int nKey) override;

    bool hasMethod(const std::string& method) const override;
    rt::Value send(const std::string& method, const std::vector<rt::Value>& args) override;

private:
    rt::PresParams arPresParamNoFocus;
};

} // namespace controls
