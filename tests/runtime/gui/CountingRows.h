#pragma once
// Rows 1..n behind a browse cursor, a current row, and a count of the rows
// read by column blocks (the blocks count them themselves).

#include "runtime/gui/BrowseCursor.h"

#include <algorithm>

struct CountingRows {
    long long n = 0;
    long long cur = 1;
    long long reads = 0;
    rt::BrowseSource source() {
        rt::BrowseSource s;
        s.skip = [this](long long k) {
            const long long to = std::clamp(cur + k, 1LL, std::max(n, 1LL));
            const long long moved = to - cur;
            cur = to;
            return moved;
        };
        s.goTop = [this] { cur = 1; };
        s.goBottom = [this] { cur = std::max(n, 1LL); };
        s.pos = [this] { return n == 0 ? 0.0 : static_cast<double>(cur); };
        s.firstPos = [] { return 1.0; };
        s.lastPos = [this] { return static_cast<double>(n); };
        s.phyPos = [this] { return rt::Value(static_cast<double>(cur)); };
        return s;
    }
};
