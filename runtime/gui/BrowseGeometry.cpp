#include "runtime/gui/BrowseGeometry.h"

#include <algorithm>
#include <cmath>

namespace rt {

double BrowseGeometry::dataHeight() const {
    return std::max(0.0, columnHeight() - headingHeight - footingHeight - kHeadingGap);
}

int BrowseGeometry::rowCount() const {
    if (rowHeight <= 0)
        return 0;
    return static_cast<int>(std::floor(dataHeight() / rowHeight + 1e-9));
}

double BrowseGeometry::width(int col) const {
    return col >= 1 && col <= colCount() ? widths[static_cast<std::size_t>(col - 1)] : 0;
}

void BrowseGeometry::setWidth(int col, double w) {
    if (col >= 1 && col <= colCount())
        widths[static_cast<std::size_t>(col - 1)] = std::max(kMinColumnWidth, w);
    setHOffset(hOffset);
}

double BrowseGeometry::frozenWidth() const {
    double w = 0;
    for (int c = 1; c <= std::min(frozen, colCount()); ++c)
        w += width(c);
    return w;
}

double BrowseGeometry::scrollingWidth() const {
    double w = 0;
    for (int c = frozen + 1; c <= colCount(); ++c)
        w += width(c);
    return w;
}

double BrowseGeometry::paneWidth() const {
    return std::max(0.0, size.w - vBarWidth() - frozenWidth());
}

double BrowseGeometry::maxHOffset() const {
    return std::max(0.0, scrollingWidth() - paneWidth());
}

void BrowseGeometry::setHOffset(double offset) {
    hOffset = std::clamp(offset, 0.0, maxHOffset());
}

bool BrowseGeometry::scrollToColumn(int col) {
    if (col <= frozen || col > colCount())
        return false;
    const double old = hOffset;
    double left = 0;
    for (int c = frozen + 1; c < col; ++c)
        left += width(c);
    const double right = left + width(col);
    if (left < hOffset || width(col) > paneWidth())
        setHOffset(left);
    else if (right > hOffset + paneWidth())
        setHOffset(right - paneWidth());
    return hOffset != old;
}

Point BrowseGeometry::columnPos(int col) const {
    if (col <= frozen) {
        double x = 0;
        for (int c = 1; c < col; ++c)
            x += width(c);
        return {x, hBarHeight()};
    }
    double x = 0;
    for (int c = frozen + 1; c < col; ++c)
        x += width(c);
    return {x, 0};
}

double BrowseGeometry::columnX(int col) const {
    const Point p = columnPos(col);
    return col <= frozen ? p.x : frozenWidth() + p.x - hOffset;
}

Rect BrowseGeometry::dataCellRect(int col, int row) const {
    const double top = dataHeight() - (row - 1) * rowHeight;
    return {0, top - rowHeight, width(col), top};
}

std::optional<Rect> BrowseGeometry::footingCellRect(int col) const {
    if (footingHeight <= 0)
        return std::nullopt;
    return Rect{0, 0, width(col), footingHeight};
}

std::optional<Rect> BrowseGeometry::headingCellRect(int col) const {
    if (headingHeight <= 0)
        return std::nullopt;
    return Rect{0, 0, width(col), headingHeight};
}

Rect BrowseGeometry::vScrollBarRect() const {
    return {size.w - scrollBarExtent, hBarHeight(), size.w, size.h};
}

Rect BrowseGeometry::hScrollBarRect() const {
    return {0, 0, size.w - vBarWidth(), hBarHeight()};
}

Rect BrowseGeometry::cornerRect() const {
    return {size.w - scrollBarExtent, 0, size.w, scrollBarExtent};
}

bool BrowseGeometry::inView(int col) const {
    const double x = columnX(col);
    const double viewRight = size.w - vBarWidth();
    if (col <= frozen)
        return x < viewRight;
    const double paneLeft = frozenWidth();
    return x + width(col) > paneLeft && x < viewRight;
}

std::vector<int> BrowseGeometry::visibleColumns() const {
    std::vector<int> cols;
    for (int c = 1; c <= colCount(); ++c)
        if (inView(c))
            cols.push_back(c);
    return cols;
}

std::optional<BrowseGeometry::Cell> BrowseGeometry::cellAt(const Point& p) const {
    const double dataBottom = hBarHeight() + footingHeight;
    const double dataTop = dataBottom + dataHeight();
    if (p.y < dataBottom || p.y >= dataTop || p.x < 0 || p.x >= size.w - vBarWidth())
        return std::nullopt;
    const int row = static_cast<int>(std::floor((dataTop - p.y) / rowHeight)) + 1;
    if (row > rowCount())
        return std::nullopt;
    for (int c : visibleColumns()) {
        const double x = columnX(c);
        if (c > frozen && p.x < frozenWidth())
            continue; // under the frozen columns
        if (p.x >= x && p.x < x + width(c))
            return Cell{row, c};
    }
    return std::nullopt;
}

std::optional<int> BrowseGeometry::sizingEdgeAt(const Point& p) const {
    const double headBottom = size.h - headingHeight;
    if (headingHeight <= 0 || p.y < headBottom || p.y > size.h)
        return std::nullopt;
    for (int c : visibleColumns()) {
        const double edge = columnX(c) + width(c);
        if (c > frozen && edge <= frozenWidth())
            continue;
        if (std::abs(p.x - edge) <= kSizingGrip)
            return c;
    }
    return std::nullopt;
}

} // namespace rt
