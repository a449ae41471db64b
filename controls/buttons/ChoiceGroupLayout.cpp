#include "controls/buttons/ChoiceGroupLayout.h"

#include <algorithm>
#include <numeric>

namespace controls {

namespace {
double columnStep(const ChoiceGroupMeasures& m) {
    return m.interLinea.value_or(m.fontHeight + GROUP_LINE_MARGIN);
}
} // namespace

ChoiceGroupShape choiceGroupShape(const ChoiceGroupMeasures& m, double widthMargin) {
    ChoiceGroupShape shape;
    double width = 0;
    double height = 0;
    if (m.horizontal) {
        for (double w : m.itemWidths)
            shape.slotWidths.push_back(w + GROUP_ROW_GAP);
        width = std::max(std::accumulate(shape.slotWidths.begin(), shape.slotWidths.end(), 0.0),
                         m.titleWidth);
        height = m.fontHeight;
    } else {
        width = m.titleWidth + GROUP_TITLE_MARGIN;
        for (double w : m.itemWidths)
            width = std::max(width, w + GROUP_ITEM_MARGIN);
        height = columnStep(m) * static_cast<double>(m.itemWidths.size());
    }
    shape.size = {width + widthMargin, height + (m.groupBox ? m.fontHeight : 0)};
    return shape;
}

std::vector<ItemPlace> choiceGroupItemPlaces(const ChoiceGroupMeasures& m,
                                             const ChoiceGroupShape& shape, double firstX) {
    std::vector<ItemPlace> places;
    rt::Point pos{firstX, shape.size.h - m.fontHeight + GROUP_FIRST_ITEM_RAISE -
                              (m.groupBox ? m.fontHeight : 0)};
    for (std::size_t i = 0; i < m.itemWidths.size(); ++i) {
        const bool row = m.horizontal;
        const double width = row ? shape.slotWidths[i] : shape.size.w - GROUP_ITEM_INSET;
        places.push_back({pos, {width, m.fontHeight}});
        if (row)
            pos.x += shape.slotWidths[i];
        else
            pos.y -= columnStep(m);
    }
    return places;
}

} // namespace controls
