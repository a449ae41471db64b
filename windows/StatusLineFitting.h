#pragma once
// The status line's font: the largest size from 12 points down at which the
// message fits the status area.

#include "runtime/gui/Geometry.h"

#include <functional>
#include <optional>

namespace windows {

inline constexpr int kStatusLargestPoints = 12;
inline constexpr double kStatusRightMargin = 5;

// The first size n = 12..1 whose measure has width <= area.w - 5 and height
// <= area.h; nullopt when none fits.
std::optional<int> largestFittingSize(const std::function<rt::Size(int points)>& measure,
                                      const rt::Size& area);

} // namespace windows
