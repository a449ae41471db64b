#include "runtime/platform/EventSounds.h"

#include "runtime/gui/MessageBox.h"

namespace rt {

std::string EventSoundName(int style) {
    switch (style) {
    case MB_ICONERROR:
        return "SystemHand";
    case MB_ICONQUESTION:
        return "SystemQuestion";
    case MB_ICONWARNING:
        return "SystemExclamation";
    case MB_ICONINFORMATION:
        return "SystemAsterisk";
    default:
        return ".Default";
    }
}

std::string EventSoundKey(int style) {
    return "AppEvents\\Schemes\\Apps\\.Default\\" + EventSoundName(style) + "\\.current";
}

} // namespace rt
