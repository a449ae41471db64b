#pragma once
// The mouse drags of a browse, without drawing: the vertical scroll bar's
// thumb (with or without softTrack) and the sizing of a column by its right
// edge in the heading (when sizeCols is on); and the turns of its wheel.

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

// The wheel's turns as rows: `lines` rows (at least 1) for each notch of
// 120 (eighths of a degree), a wheel that turns finer adding up its parts.
// Turning the other way drops what was left over.
class BrowseWheelRows {
public:
    // A turn of `turn` (positive away from the user): the rows to move,
    // positive towards the end of the source.
    int turned(int turn, int lines);

private:
    long long rest_ = 0; // in 1/120 of a row
};

} // namespace rt
