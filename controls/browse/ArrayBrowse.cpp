#include "controls/browse/ArrayBrowse.h"

#include "controls/browse/ArrayNavigation.h"

using namespace rt;

namespace {

constexpr int kPPBrowse52 = 52, kPPBrowse110 = 110, kPPBrowse117 = 117, kPPBrowse118 = 118,
              kPPBrowse101 = 101, kPPBrowse102 = 102;

// A block over a navigation function of the source.
template <class F> Value blockOf(F f) {
    return Value(Block([f](const std::vector<Value>& a) { return f(a); }));
}

} // namespace

PresParams defaultBrowsePresParams() {
    return {{kPPBrowse52, Value(1)},    {kPPBrowse110, Value(1)},   {kPPBrowse117, Value(-26)},
            {kPPBrowse118, Value(-34)}, {kPPBrowse101, Value(-26)}, {kPPBrowse102, Value(-34)}};
}

void ArrayBrowse::init(PartRef parent, PartRef owner, std::optional<Point> pos,
                       std::optional<Size> size, std::optional<PresParams> pp,
                       std::optional<bool> visible) {
    if (!visible)
        visible = false;
    if (!pp)
        pp = defaultBrowsePresParams();
    softTrack = false;
    tabStop = true;
    sizeCols = false;
    lockableTab = false;
    pointerArray = Value();
    MyBrowse::init(parent, owner, pos, size, pp, visible);
}

void ArrayBrowse::create(PartRef parent, PartRef owner, std::optional<Point> pos,
                         std::optional<Size> size, std::optional<PresParams> pp,
                         std::optional<bool> visible) {
    // NIL takes init's arguments (which init defaulted), then the defaults.
    if (!visible)
        visible = initVisible_.value_or(false);
    if (!pp)
        pp = initPP_ ? *initPP_ : defaultBrowsePresParams();
    const BrowseSource s = arrayBrowseSource([this]() -> Value& { return pointerArray; });
    skipBlock = blockOf([this](const std::vector<Value>& a) {
        return Value(static_cast<double>(skipArray(static_cast<long long>(a[0].number()))));
    });
    goTopBlock = blockOf([s](const std::vector<Value>&) {
        s.doGoTop();
        return Value();
    });
    goBottomBlock = blockOf([s](const std::vector<Value>&) {
        s.doGoBottom();
        return Value();
    });
    posBlock = blockOf([s](const std::vector<Value>&) { return Value(s.doPos()); });
    phyPosBlock = blockOf([s](const std::vector<Value>&) { return Value(s.doPos()); });
    lastPosBlock = blockOf([s](const std::vector<Value>&) { return Value(s.doLastPos()); });
    firstPosBlock = blockOf([s](const std::vector<Value>&) { return Value(s.doFirstPos()); });
    MyBrowse::create(parent, owner, pos, size, pp, visible);
}

long long ArrayBrowse::skipArray(long long count) {
    return ::skipArray(pointerArray, count);
}

void ArrayBrowse::destroy() {
    pointerArray = Value();
    MyBrowse::destroy();
}
