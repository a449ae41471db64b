#pragma once
// The library's radio button: a runtime radio button with its caption in a
// clickable label beside it (LabelledBox). A click on the label selects the
// button, never clears it.
//
// Inside a radio group (a parent derived from "XbpRadioGroup") every key goes
// to the group untranslated; the group's setInputFocus() runs when the button
// takes the focus and its killInputFocus() when the focus leaves the group.
// The group must answer the late-bound message "hasInputFocus" with a logical
// argument (it sets the group's flag): a label click sets it before the button
// takes the focus, so the group keeps the focus on the clicked button.

#include "controls/buttons/LabelledBox.h"
#include "runtime/gui/XbpRadioButton.h"

namespace controls {

class MyRadioButton : public LabelledBox<rt::XbpRadioButton> {
    RT_PART_CLASS(MyRadioButton, rt::XbpRadioButton)

public:
    // The label click of an enabled button: the button takes the focus, is
    // selected, and EVENT_SELECTED is queued for it. A parent group learns of
    // the choice once, from that event (the group wires the button's
    // `selected` slot).
    void lb_ClickStat();

protected:
    rt::PartRef keyGroup() const override;
    bool groupFocusGained() override;
    void groupFocusLost() override;
    rt::Cb labelClickCallback() const override { return rt::Cb::LbClick; }
    void labelClicked() override;
};

} // namespace controls
