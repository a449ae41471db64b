#pragma once
// The library's 3-state box: a runtime 3-state part (0, 1, 2) with its
// caption in a clickable label beside it (LabelledBox). It belongs to no
// group: keys are always translated and nothing is sent to the parent.

#include "controls/buttons/LabelledBox.h"
#include "runtime/gui/Xbp3State.h"

namespace controls {

class My3State : public LabelledBox<rt::Xbp3State> {
    RT_PART_CLASS(My3State, rt::Xbp3State)

public:
protected:
    rt::Cb labelClickCallback() const override { return rt::Cb::LbClick; }
    // Each step only while the box is enabled: take the focus, step the value
    // 0 -> 1 -> 2 -> 0, queue EVENT_SELECTED with the new value.
    void labelClicked() override;
};

} // namespace controls
