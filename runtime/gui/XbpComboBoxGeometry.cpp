#include "runtime/gui/XbpComboBoxGeometry.h"

#include <algorithm>

namespace rt {

double comboEntryHeight(double lineHeight) {
    return lineHeight + kComboEntryPadding;
}

ComboLayout comboLayout(int type, const Size& size, double entryHeight) {
    const double sleH = std::min(entryHeight, size.h);
    const double buttonW = type == 1 ? 0 : std::min(kComboButtonWidth, size.w);
    ComboLayout l;
    l.entry = {0, size.h - sleH, size.w - buttonW, size.h};
    l.button = type == 1 ? Rect{} : Rect{size.w - buttonW, size.h - sleH, size.w, size.h};
    l.list = {0, 0, size.w, std::max(0.0, size.h - sleH + kComboListOverlap)};
    return l;
}

} // namespace rt
