#include "controls/buttons/ChoiceGroupLayout.h"

#include <algorithm>
#include <numeric>

namespace controls {

namespace {
double columnStep(const ChoiceGroupMeasures& m) {
    return m.interLinea.value_or(m.fontHeight + kGroupLineMargin);
}
} // namespace

ChoiceGroupShape choiceGroupShape(const ChoiceGroupMeasures& m, double widthMargin) {
    ChoiceGroupShape shape;
    double width = 0;
    double height = 0;
    if (m.horizontal) {
        for (double w : m.itemWidths)
            shape.slotWidths.push_back(w + kGroupRowGap);
        width = std::max(std::accumulate(shape.slotWidths.begin(), shape.slotWidths.end(), 0.0),
                         m.titleWidth);
        height = m.fontHeight;
    } else {
        width = m.titleWidth + kGroupTitleMargin;
        for (double w : m.itemWidths)
            width = std::max(width, w + kGroupItemMargin);
        height = columnStep(m) * static_cast<double>(m.itemWidths.size());
    }
    shape.size = {width + widthMargin, height + (m.groupBox ? m.fontHeight : 0)};
    return shape;
}

std::vector<ItemPlace> choiceGroupItemPlaces(const ChoiceGroupMeasures& m,
                                             const ChoiceGroupShape& shape, double firstX) {
    std::vector<ItemPlace> places;
    rt::Point pos{firstX, shape.size.h - m.fontHeight + kGroupFirstItemRaise -
                              (m.groupBox ? m.fontHeight : 0)};
    for (std::size_t i = 0; i < m.itemWidths.size(); ++i) {
        const bool row = m.horizontal;
        const double width = row ? shape.slotWidths[i] : shape.size.w - kGroupItemInset;
        places.push_back({pos, {width, m.fontHeight}});
        if (row)
            pos.x += shape.slotWidths[i];
        else
            pos.y -= columnStep(m);
    }
    return places;
}

} // namespace controls
