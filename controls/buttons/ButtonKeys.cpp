#include "controls/buttons/ButtonKeys.h"

#include "runtime/gui/EventCodes.h"

namespace controls {

int pushButtonNavigationKey(int nKey) {
    switch (nKey) {
    case rt::KEY_UP:
    case rt::KEY_LEFT:
        return rt::KEY_SHIFT_TAB;
    case rt::KEY_DOWN:
    case rt::KEY_RIGHT:
        return rt::KEY_TAB;
    default:
        return nKey;
    }
}

int toggleNavigationKey(int nKey) {
    return nKey == rt::KEY_ENTER ? rt::KEY_TAB : pushButtonNavigationKey(nKey);
}

bool isPushButtonActivationKey(int nKey) {
    return nKey == rt::KEY_ENTER || nKey == rt::KEY_SPACE;
}

} // namespace controls
