#include "controls/buttons/MyCheckBox.h"

namespace {
const char* const CHECK_GROUP = "XbpCheckGroup";
}

rt::PartRef MyCheckBox::keyGroup() const {
    return parentDerivedFrom(CHECK_GROUP);
}

bool MyCheckBox::groupFocusGained() {
    if (rt::PartRef group = parentDerivedFrom(CHECK_GROUP))
        group->send("findPrevNextXbp", {});
    return true;
}

void MyCheckBox::labelClicked() {
    if (isEnabled())
        setData(!editBuffer().logical());
    if (isEnabled())
        rt::SetAppFocus(self());
    if (isEnabled())
        postSelected();
}
