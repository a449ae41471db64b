#pragma once
// The mouse drags of a browse, without drawing: the vertical scroll bar's
// thumb (with or without softTrack) and the sizing of a column by its right
// edge in the heading (when sizeCols is on).

#include "runtime/gui/BrowseGeometry.h"

#include <optional>

namespace rt {

// A drag of the vertical thumb. With softTrack the browse follows the thumb
// while it moves; without, it moves once, when the thumb is released.
class BrowseThumbTrack {
public:
    explicit BrowseThumbTrack(bool softTrack) : softTrack_(softTrack) {}
    // The thumb is at position p: the position to go to now, if any.
    std::optional<double> moved(double p);
    // The thumb was released: the position to go to, if the browse is not
    // there yet.
    std::optional<double> released();

private:
    bool softTrack_;
    std::optional<double> last_;
    std::optional<double> shown_;
};

// A drag of a column's right edge.
class BrowseColumnSizer {
public:
    // A press at p: starts sizing when sizeCols is on and p lies on a
    // column's edge in the heading; answers whether it started.
    bool press(const BrowseGeometry& g, const Point& p, bool sizeCols);
    // The mouse at p while sizing: the column and its new width (never below
    // the least width), nullopt when not sizing.
    struct Change {
        int col = 0;
        double width = 0;
    };
    std::optional<Change> drag(const Point& p) const;
    // Ends sizing; answers whether it was sizing.
    bool release();
    bool active() const { return col_ != 0; }

private:
    int col_ = 0;
    double startX_ = 0;
    double startWidth_ = 0;
};

} // namespace rt
