#include "controls/browse/CellHint.h"

#include "runtime/core/DateFormat.h"
#include "runtime/core/Text.h"
#include "runtime/gui/BrowseCellText.h"

#include <algorithm>

namespace controls {

std::optional<std::string> cellHintText(const rt::Value& v) {
    if (v.isDate())
        return rt::DToC(v.date());
    if (v.isNumber())
        return rt::StrTran(rt::defaultNumberText(v), ".", ",");
    if (v.isText())
        return v.text();
    return std::nullopt;
}

CellHintBox placeCellHint(const CellHintInput& in) {
    double x = in.browsePos.x;
    for (int c = 1; c < in.colPos && c <= static_cast<int>(in.columnWidths.size()); ++c)
        x += in.columnWidths[static_cast<std::size_t>(c - 1)];
    x = x - in.hScrollOffset + kHintLeftInset;

    double y = in.browsePos.y + in.columnY + in.footingTop.value_or(0) + in.cellTop;
    if (in.hScroll && in.colPos > in.leftColFroz)
        y += in.hScrollHeight;

    const rt::Size size{in.textSize.w + kHintExtraWidth, in.textSize.h + kHintExtraHeight};
    const double within = x - in.browsePos.x;
    if (within + size.w > in.browseWidth)
        x = in.browsePos.x + std::max(kHintMinX, in.browseWidth - size.w);
    return {{x, y}, size};
}

std::vector<std::pair<rt::Point, rt::Point>> cellHintFrame(const rt::Size& s) {
    const rt::Point a{0, 0}, b{0, s.h - 1}, c{s.w - 1, s.h - 1}, d{s.w - 1, 0};
    return {{a, b}, {b, c}, {c, d}, {d, a}};
}

} // namespace controls
