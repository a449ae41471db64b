#pragma once
// The navigation blocks of the array browse over its member pointerArray,
// {rows, row}: rows the array browsed, row the current row from 1.
// A pointerArray that is not such a pair (NIL included) acts as an empty
// array: nothing moves and every position is 0.

#include "runtime/core/Value.h"
#include "runtime/gui/BrowseSource.h"

#include <functional>

namespace controls {

// Moves the current row by count, clamped to the rows; answers the count
// moved. An empty array moves nothing and answers 0.
long long skipArray(rt::Value& pointerArray, long long count);
void arrayGoTop(rt::Value& pointerArray);
void arrayGoBottom(rt::Value& pointerArray);        // row := number of rows (0 when empty)
double arrayPos(const rt::Value& pointerArray);     // the current row
double arrayLastPos(const rt::Value& pointerArray); // number of rows

// The blocks as a browse source reading pointerArray afresh at every call
// (the array browse's member; no goPos block: the browse part's own applies).
rt::BrowseSource arrayBrowseSource(std::function<rt::Value&()> pointerArray);

} // namespace controls
