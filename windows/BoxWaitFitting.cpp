#include "windows/BoxWaitFitting.h"

#include "runtime/core/Text.h"

namespace windows {

std::string MAKETRYSTRING(const std::string& t, int n) {
    if (t.empty() || n <= 0)
        return {};
    // Counted in characters: a cut never splits one.
    std::u32string s = rt::ToChars(t);
    do
        s += s;
    while (static_cast<int>(s.size()) <= n);
    s.resize(static_cast<std::size_t>(n));
    return rt::FromChars(s);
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

} // namespace windows
