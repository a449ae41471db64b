#pragma once
// The library's check box: a runtime check box with its caption in a
// clickable label beside it (LabelledBox). Inside a check group every key goes
// to the group untranslated, and the group is told when the box takes the
// focus (it must answer the late-bound message "findPrevNextXbp").

#include "controls/buttons/LabelledBox.h"
#include "runtime/gui/XbpCheckBox.h"

namespace controls {

class MyCheckBox : public LabelledBox<rt::XbpCheckBox> {
    RT_PART_CLASS(MyCheckBox, rt::XbpCheckBox)

public:
protected:
    rt::PartRef keyGroup() const override;
    bool groupFocusGained() override;
    rt::Cb labelClickCallback() const override { return rt::Cb::LbDown; }
    // Each step only while the box is enabled: invert and show the value,
    // take the focus, queue EVENT_SELECTED with the new value.
    void labelClicked() override;
};

} // namespace controls
