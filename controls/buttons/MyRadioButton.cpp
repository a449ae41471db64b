#include "controls/buttons/MyRadioButton.h"

namespace {
const char* const RADIO_GROUP = "XbpRadioGroup";
}

rt::PartRef MyRadioButton::keyGroup() const {
    return parentDerivedFrom(RADIO_GROUP);
}

bool MyRadioButton::groupFocusGained() {
    if (rt::PartRef group = parentDerivedFrom(RADIO_GROUP)) {
        group->setInputFocus();
        // The group may have sent the focus on to another of its buttons.
        if (rt::SetAppFocus() != self())
            return false;
    }
    return true;
}

void MyRadioButton::groupFocusLost() {
    rt::PartRef group = parentDerivedFrom(RADIO_GROUP);
    if (!group)
        return;
    // No focus owner at all counts as the focus not having moved elsewhere.
    rt::PartRef owner = rt::SetAppFocus();
    if (owner && owner->parent() != parent())
        group->killInputFocus();
}

void MyRadioButton::labelClicked() {
    if (isEnabled())
        lb_ClickStat();
}

void MyRadioButton::lb_ClickStat() {
    if (rt::PartRef group = parentDerivedFrom(RADIO_GROUP))
        group->send("hasInputFocus", {rt::Value(true)});
    rt::SetAppFocus(self());
    setData(true);
    postSelected();
}
