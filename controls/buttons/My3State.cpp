#include "controls/buttons/My3State.h"

namespace controls {

void My3State::labelClicked() {
    if (isEnabled()) {
        rt::SetAppFocus(self());
        if (rt::SetAppFocus() != self())
            return; // refused: nothing changes, as on the box
    }
    if (isEnabled())
        setData(rt::Xbp3State::nextState(editBuffer()));
    if (isEnabled())
        postSelected();
}

} // namespace controls
