#pragma once
// The wait box's arithmetic: the sample text it measures and the font size
// that lets the message fit.

#include <functional>
#include <string>

namespace windows {

// t repeated until longer than n characters (at least once), cut to n
// characters.
// An empty t or n <= 0 answers "".
std::string MAKETRYSTRING(const std::string& t, int n);

// The smallest size the fitting loop tries.
inline constexpr double kBoxWaitFloorPoints = 1;
// The fitting loop's step.
inline constexpr double kBoxWaitStep = 0.5;

struct FittedFont {
    double points = 0;
    double width = 0; // the text's width at that size
};

// From `points` down in steps of 0.5 until widthAt(points) <= limit; stops
// at the floor, whose size is answered even when the text does not fit.
FittedFont fitBoxWaitFont(const std::function<double(double points)>& widthAt, double points,
                          double limit, double floor = kBoxWaitFloorPoints);

} // namespace windows
