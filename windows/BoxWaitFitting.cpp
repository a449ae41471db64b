#include "windows/BoxWaitFitting.h"

#include "runtime/core/Text.h"

std::string MAKETRYSTRING(const std::string& t, int n) {
    if (t.empty() || n <= 0)
        return {};
    std::string s = t;
    do
        s += s;
    while (static_cast<int>(s.size()) <= n);
    return rt::Left(s, n);
}

FittedFont fitBoxWaitFont(const std::function<double(double)>& widthAt, double points, double limit,
                          double floor) {
    for (;;) {
        const double w = widthAt(points);
        if (w <= limit || points - kBoxWaitStep < floor)
            return {points, w};
        points -= kBoxWaitStep;
    }
}
