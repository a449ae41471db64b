#include "controls/browse/DbBrowse.h"

#include "controls/browse/TableNavigation.h"

using namespace rt;

namespace {
template <class F> Value blockOf(F f) {
    return Value(Block([f](const std::vector<Value>& a) { return f(a); }));
}
} // namespace

void DbBrowse::init(PartRef parent, PartRef owner, std::optional<Point> pos,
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
    pointerChanal = Value();
    MyBrowse::init(parent, owner, pos, size, pp, visible);
}

void DbBrowse::create(PartRef parent, PartRef owner, std::optional<Point> pos,
                      std::optional<Size> size, std::optional<PresParams> pp,
                      std::optional<bool> visible) {
    // NIL takes init's arguments (which init defaulted), then the defaults.
    if (!visible)
        visible = initVisible_.value_or(false);
    if (!pp)
        pp = initPP_ ? *initPP_ : defaultBrowsePresParams();
    const BrowseSource s = tableBrowseSource([this] { return pointerChanal; });
    skipBlock = blockOf([s](const std::vector<Value>& a) {
        return Value(static_cast<double>(s.doSkip(static_cast<long long>(a[0].number()))));
    });
    goTopBlock = blockOf([s](const std::vector<Value>&) {
        s.doGoTop();
        return Value();
    });
    goBottomBlock = blockOf([s](const std::vector<Value>&) {
        s.doGoBottom();
        return Value();
    });
    phyPosBlock = blockOf([s](const std::vector<Value>&) { return s.doPhyPos(); });
    posBlock = blockOf([s](const std::vector<Value>&) { return Value(s.doPos()); });
    goPosBlock = blockOf([s](const std::vector<Value>& a) {
        s.doGoPos(a.empty() ? 0 : a[0].number());
        return Value();
    });
    lastPosBlock = blockOf([](const std::vector<Value>&) { return Value(kTableLastPos); });
    firstPosBlock = blockOf([](const std::vector<Value>&) { return Value(kTableFirstPos); });
    MyBrowse::create(parent, owner, pos, size, pp, visible);
}

void DbBrowse::destroy() {
    pointerChanal = Value();
    MyBrowse::destroy();
}
