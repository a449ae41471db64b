#include "controls/buttons/My3State.h"

void My3State::labelClicked() {
    if (isEnabled())
        rt::SetAppFocus(self());
    if (isEnabled())
        setData(rt::Xbp3State::nextState(editBuffer()));
    if (isEnabled())
        postSelected();
}
