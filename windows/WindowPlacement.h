#pragma once
// Dialogs sized by rows and placed against the main drawing area and its
// status area; the test whether the focus is inside a given window.

#include "runtime/core/Value.h"
#include "runtime/gui/Geometry.h"
#include "runtime/gui/XbpIWindow.h"

namespace windows {

// The outer size of a dialog of `pct` per cent of refWidth, holding n1 rows
// of h1 and n2 rows of h2, a margin of 10 x rappWin and its frame height.
rt::Size dialogSizeByRows(double refWidth, double pct, double n1, double n2, double h1, double h2,
                          double rappWin, double frameHeight);

// The y of the first row in a drawing area of height daHeight.
double firstRowY(double daHeight, double h1, double rappWin);

// x of a window of width w in an area of width areaW: a number as it is,
// "C" centred (at least 1), "L" 2, "R" against the right edge (at least 1),
// anything else 0. The letters are case-sensitive.
double placementX(const rt::Value& code, double areaW, double w);

// y of a window of height h between statusTop (the top of the status area,
// 0 without one) and top: a number as it is, "C" centred, "B" just above the
// status area, "T" just below the top, anything else 0.
double placementY(const rt::Value& code, double top, double statusTop, double h);

// Sizes the dialog holding `da` by rows (see dialogSizeByRows) with the width
// taken from `ref`; answers the y of the first row. NIL for either window, or
// a drawing area with no dialog around it, is a runtime error (0 when an
// error block lets the program go on).
double DIMENSION_WIN(const rt::PartRef& da, const rt::PartRef& ref, double pct, double n1,
                     double n2, double h1, double h2);

// The main drawing area (the public p_MainDrwArea), or nullptr.
rt::PartRef mainDrawingArea();

// Places the window against p_MainDrwArea and its status area (child 2).
void SETPOSWINDOW(const rt::PartRef& win, const rt::Value& hc, const rt::Value& vc);

// The status area of the main drawing area (its child named 2), or nullptr.
rt::PartRef MESSAGEBOX();

// True when the first drawing area above the focused part is `w`. No focus,
// or no drawing area up to the top, answers false.
bool ISSAMEWINDOW(const rt::PartRef& w);

} // namespace windows
