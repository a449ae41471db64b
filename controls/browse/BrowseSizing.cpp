#include "controls/browse/BrowseSizing.h"

#include "services/NumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace services;

namespace controls {

bool browseNeedsHScroll(double vScrollWidth, const std::vector<double>& widths,
                        double browseWidth) {
    return vScrollWidth + std::accumulate(widths.begin(), widths.end(), 0.0) > browseWidth;
}

EnlargeResult enlargeBrowse(const EnlargeInput& in) {
    EnlargeResult out{in.browseSize, in.widths, in.dialogSize};
    const double s = in.vScrollWidth;
    const double room = in.dialogParentWidth - in.dialogPos.x - in.browsePos.x - in.margin - s -
                        kEnlargeRoomReserve;
    double t = 0;
    for (double w : in.widths)
        t = t + w < room ? t + w : room;
    if (in.minXDimension && t < *in.minXDimension)
        t = *in.minXDimension;
    out.browseSize.w = t + s;

    if (in.fill) {
        const double free = in.drawingAreaWidth - out.browseSize.w - s - in.margin;
        const auto count = std::count(in.canEnlarge.begin(), in.canEnlarge.end(), true);
        if (free > 0 && count > 0) {
            const double each = std::trunc(MY_DIVISION(free, static_cast<double>(count)));
            for (std::size_t c = 0; c < out.widths.size() && c < in.canEnlarge.size(); ++c)
                if (in.canEnlarge[c]) {
                    out.widths[c] += each;
                    out.browseSize.w += each;
                }
        }
    }
    out.dialogSize.w = in.browsePos.x + out.browseSize.w + kEnlargeDialogExtra + in.margin;

    if (in.numMaxRow && in.rowHeight) {
        out.browseSize.h = *in.rowHeight * *in.numMaxRow + in.headingHeight + in.footingHeight +
                           kEnlargeHeightExtra;
        out.dialogSize.h = in.browsePos.y + out.browseSize.h + kEnlargeTopExtra;
    }
    return out;
}

ResizeResult resizeBrowse(const ResizeInput& in) {
    ResizeResult out{in.browseSize, in.widths};
    const double total = std::accumulate(in.widths.begin(), in.widths.end(), 0.0);
    const bool adjust = total < in.newSize.w;
    out.browseSize.w += in.newSize.w - in.oldSize.w;
    out.browseSize.h += in.newSize.h - in.oldSize.h;
    if (out.browseSize.h + in.browsePos.y > in.parentHeight)
        out.browseSize.h = in.parentHeight - kResizeTopReserve;
    if (adjust) {
        const double d = std::trunc(MY_DIVISION(out.browseSize.w - in.vScrollWidth - total,
                                                static_cast<double>(in.widths.size())));
        if (d != 0)
            for (double& w : out.widths)
                w = std::max(rt::BrowseGeometry::kMinColumnWidth, w + d);
    }
    return out;
}

RefreshCell clampRefreshCell(int row, int col, int rowCount, int colCount) {
    RefreshCell c{row, col, rowCount > 0, colCount > 0};
    if (c.rowValid)
        c.row = std::clamp(row, 1, rowCount);
    if (c.colValid)
        c.col = std::clamp(col, 1, colCount);
    return c;
}

rt::Point lockButtonPos(const rt::Point& browsePos, double rappWin) {
    return {browsePos.x, browsePos.y - kLockButtonHeight * rappWin - 1};
}

rt::Size lockButtonSize(double rappWin) {
    return {kLockButtonWidth * rappWin, kLockButtonHeight * rappWin};
}

} // namespace controls
