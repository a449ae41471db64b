#include "controls/browse/ArrayNavigation.h"

#include "runtime/core/ToInt.h"

namespace controls {

namespace {

constexpr std::size_t kRowsAt = 0;
constexpr std::size_t kRowAt = 1;

bool wellFormed(const rt::Value& p) {
    return p.isArray() && p.array().size() >= 2 && p.array()[kRowsAt].isArray() &&
           p.array()[kRowAt].isNumber();
}
long long rowCountOf(const rt::Value& p) {
    return wellFormed(p) ? static_cast<long long>(p.array()[kRowsAt].array().size()) : 0;
}
long long rowOf(const rt::Value& p) {
    return wellFormed(p) ? rt::toInt<long long>(p.array()[kRowAt].number()) : 0;
}
void setRow(rt::Value& p, long long row) {
    if (wellFormed(p))
        p.array()[kRowAt] = rt::Value(static_cast<double>(row));
}

} // namespace

long long skipArray(rt::Value& pointerArray, long long count) {
    const long long n = rowCountOf(pointerArray);
    if (n == 0)
        return 0;
    const long long row = rowOf(pointerArray);
    long long moved = count;
    if (row + count < 1)
        moved = 1 - row;
    else if (row + count > n)
        moved = n - row;
    setRow(pointerArray, row + moved);
    return moved;
}

void arrayGoTop(rt::Value& pointerArray) {
    setRow(pointerArray, 1);
}

void arrayGoBottom(rt::Value& pointerArray) {
    setRow(pointerArray, rowCountOf(pointerArray));
}

double arrayPos(const rt::Value& pointerArray) {
    return static_cast<double>(rowOf(pointerArray));
}

double arrayLastPos(const rt::Value& pointerArray) {
    return static_cast<double>(rowCountOf(pointerArray));
}

rt::BrowseSource arrayBrowseSource(std::function<rt::Value&()> pointerArray) {
    rt::BrowseSource s;
    s.skip = [pointerArray](long long n) { return skipArray(pointerArray(), n); };
    s.goTop = [pointerArray] { arrayGoTop(pointerArray()); };
    s.goBottom = [pointerArray] { arrayGoBottom(pointerArray()); };
    s.pos = [pointerArray] { return arrayPos(pointerArray()); };
    s.phyPos = [pointerArray] { return rt::Value(arrayPos(pointerArray())); };
    s.lastPos = [pointerArray] { return arrayLastPos(pointerArray()); };
    s.firstPos = [] { return 1.0; };
    return s;
}

} // namespace controls
