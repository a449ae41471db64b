#pragma once
// The navigation blocks of the table browse: each runs its operation in the
// work area named by pointerChanal (an alias or an area number) through
// aliased evaluation. Positions are on the fixed scale 1..100. A NIL
// pointerChanal acts as an empty table; an alias that names no area is the
// runtime's error.

#include "runtime/core/Value.h"
#include "runtime/gui/BrowseSource.h"

#include <functional>

namespace controls {

inline constexpr double kTableFirstPos = 1;
inline constexpr double kTableLastPos = 100;

rt::BrowseSource tableBrowseSource(std::function<rt::Value()> pointerChanal);

} // namespace controls
