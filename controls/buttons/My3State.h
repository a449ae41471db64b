#pragma once
// The library's 3-state box: a runtime 3-state part (0, 1, 2) with its
// caption in a clickable label beside it (LabelledBox). It belongs to no
// group: keys are always translated and nothing is sent to the parent.

#include "controls/buttons/LabelledBox.h"
#include "runtime/gui/Xbp3State.h"

class My3State : public LabelledBox<rt::Xbp3State> {
public:
    std::string className() const override { return "My3State"; }
    std::vector<std::string> classChain() const override {
        return {"My3State", "Xbp3State", "XbpIWindow"};
    }

protected:
    rt::Cb labelClickCallback() const override { return rt::Cb::LbClick; }
    // Each step only while the box is enabled: take the focus, step the value
    // 0 -> 1 -> 2 -> 0, queue EVENT_SELECTED with the new value.
    void labelClicked() override;
};
