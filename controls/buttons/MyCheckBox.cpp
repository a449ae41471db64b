#include "controls/buttons/MyCheckBox.h"

namespace controls {

namespace {
const char* const kCheckGroup = "XbpCheckGroup";
}

rt::PartRef MyCheckBox::keyGroup() const {
    return parentDerivedFrom(kCheckGroup);
}

bool MyCheckBox::groupFocusGained() {
    if (rt::PartRef checkGroup = parentDerivedFrom(kCheckGroup))
        checkGroup->send("findPrevNextXbp", {});
    return true;
}

void MyCheckBox::labelClicked() {
    const rt::Value before = editBuffer();
    if (isEnabled())
        setData(!before.logical());
    if (isEnabled()) {
        rt::SetAppFocus(self());
        // A refused focus change leaves the box as it was, as on the box.
        if (rt::SetAppFocus() != self()) {
            setData(before);
            return;
        }
    }
    if (isEnabled())
        postSelected();
}

} // namespace controls
