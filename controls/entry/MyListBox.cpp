#include "controls/entry/MyListBox.h"

namespace controls {

rt::Point MyListBox::endXbp() const {
    const rt::Point pos = currentPos();
    const rt::Size size = currentSize();
    return {pos.x + size.w, pos.y + size.h};
}

} // namespace controls
