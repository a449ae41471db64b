#include "controls/buttons/MyRadioButton.h"

namespace controls {

namespace {
const char* const kRadioGroup = "XbpRadioGroup";
}

rt::PartRef MyRadioButton::keyGroup() const {
    return parentDerivedFrom(kRadioGroup);
}

bool MyRadioButton::groupFocusGained() {
    if (rt::PartRef radioGroup = parentDerivedFrom(kRadioGroup)) {
        radioGroup->setInputFocus();
        // The group may have sent the focus on to another of its buttons.
        if (rt::SetAppFocus() != self())
            return false;
    }
    return true;
}

void MyRadioButton::groupFocusLost() {
    rt::PartRef radioGroup = parentDerivedFrom(kRadioGroup);
    if (!radioGroup)
        return;
    // No focus owner at all counts as the focus not having moved elsewhere.
    rt::PartRef owner = rt::SetAppFocus();
    if (owner && owner->parent() != parent())
        radioGroup->killInputFocus();
}

void MyRadioButton::labelClicked() {
    if (isEnabled())
        lb_ClickStat();
}

void MyRadioButton::lb_ClickStat() {
    // The group counts the focus as coming from inside, so that it keeps it
    // on this button.
    rt::PartRef radioGroup = parentDerivedFrom(kRadioGroup);
    const rt::PartRef owner = rt::SetAppFocus();
    const bool groupHadFocus =
        owner && radioGroup && (owner == radioGroup || owner->parent() == radioGroup);
    if (radioGroup)
        radioGroup->send("hasInputFocus", {rt::Value(true)});
    rt::SetAppFocus(self());
    if (rt::SetAppFocus() != self()) {
        // A refused focus change leaves button and group as they were.
        if (radioGroup)
            radioGroup->send("hasInputFocus", {rt::Value(groupHadFocus)});
        return;
    }
    setData(true);
    postSelected();
}

} // namespace controls
