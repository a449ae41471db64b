#pragma once
// What a browse shows rows from: the navigation blocks of the runtime's
// browse part. The source has a current row that the blocks move; the browse
// reads a row's cells with its column blocks while the source stands on it.
// A block left empty acts as on an empty source (skip moves 0, positions 0).

#include "runtime/core/ToInt.h"
#include "runtime/core/Value.h"

#include <cmath>
#include <functional>

namespace rt {

struct BrowseSource {
    std::function<long long(long long n)> skip; // answers the signed count moved
    std::function<void()> goTop;
    std::function<void()> goBottom;
    std::function<double()> pos;      // logical position of the current row
    std::function<double()> firstPos; // the scale of pos() and goPos()
    std::function<double()> lastPos;
    std::function<Value()> phyPos;     // identity of the current row
    std::function<void(double)> goPos; // empty: goTop, then skip(p - firstPos)

    long long doSkip(long long n) const { return skip && n != 0 ? skip(n) : 0; }
    void doGoTop() const {
        if (goTop)
            goTop();
    }
    void doGoBottom() const {
        if (goBottom)
            goBottom();
    }
    double doPos() const { return pos ? pos() : 0; }
    double doFirstPos() const { return firstPos ? firstPos() : 0; }
    double doLastPos() const { return lastPos ? lastPos() : 0; }
    Value doPhyPos() const { return phyPos ? phyPos() : Value(); }
    void doGoPos(double p) const {
        if (goPos) {
            goPos(p);
            return;
        }
        doGoTop();
        doSkip(toInt<long long>(std::round(p - doFirstPos())));
    }
    // No rows: the scale is empty, or the current position lies below it.
    bool empty() const {
        if (!skip)
            return true;
        const double first = doFirstPos();
        return doLastPos() < first || doPos() < first;
    }
};

} // namespace rt
