#include "runtime/gui/Resources.h"

namespace rt {

const char* resourcePath(int id) {
    switch (id) {
    case ICON_MAIN:
        return ":/vault/500.png";
    case ICON_DIALOG:
        return ":/vault/210.png";
    case ICON_CHECKED:
        return ":/vault/310.png";
    case ICON_UNCHECKED:
        return ":/vault/311.png";
    case CURSOR_PROGRAM:
        return ":/vault/999.png";
    default:
        return "";
    }
}

bool hasResource(int id) {
    return *resourcePath(id) != '\0';
}

} // namespace rt
