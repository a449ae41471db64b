#include "runtime/gui/BrowseTracking.h"

#include <algorithm>

namespace rt {

std::optional<double> BrowseThumbTrack::moved(double p) {
    last_ = p;
    if (!softTrack_ || shown_ == p)
        return std::nullopt;
    shown_ = p;
    return p;
}

std::optional<double> BrowseThumbTrack::released() {
    if (!last_ || shown_ == last_)
        return std::nullopt;
    shown_ = last_;
    return last_;
}

bool BrowseColumnSizer::press(const BrowseGeometry& g, const Point& p, bool sizeCols) {
    col_ = 0;
    if (!sizeCols)
        return false;
    const auto edge = g.sizingEdgeAt(p);
    if (!edge)
        return false;
    col_ = *edge;
    startX_ = p.x;
    startWidth_ = g.width(col_);
    return true;
}

std::optional<BrowseColumnSizer::Change> BrowseColumnSizer::drag(const Point& p) const {
    if (!col_)
        return std::nullopt;
    return Change{col_, std::max(BrowseGeometry::kMinColumnWidth, startWidth_ + p.x - startX_)};
}

bool BrowseColumnSizer::release() {
    const bool was = col_ != 0;
    col_ = 0;
    return was;
}

int BrowseWheelRows::turned(int turn, int lines) {
    constexpr long long kNotch = 120;
    // Towards the end of the source: the wheel turned towards the user.
    const long long part = -static_cast<long long>(turn) * std::max(1, lines);
    if ((part > 0 && rest_ < 0) || (part < 0 && rest_ > 0))
        rest_ = 0;
    rest_ += part;
    const long long rows = rest_ / kNotch;
    rest_ -= rows * kNotch;
    return static_cast<int>(rows);
}

} // namespace rt
