#include "windows/StatusLineFitting.h"

namespace windows {

std::optional<int> largestFittingSize(const std::function<rt::Size(int)>& measure,
                                      const rt::Size& area) {
    for (int n = kStatusLargestPoints; n >= 1; --n) {
        const rt::Size s = measure(n);
        if (s.w <= area.w - kStatusRightMargin && s.h <= area.h)
            return n;
    }
    return std::nullopt;
}

} // namespace windows
