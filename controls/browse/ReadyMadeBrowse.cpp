#include "controls/browse/ReadyMadeBrowse.h"

#include "runtime/core/ToInt.h"

using namespace rt;

namespace controls {

namespace {

constexpr int kPPBrowse52 = 52, kPPBrowse110 = 110, kPPBrowse117 = 117, kPPBrowse118 = 118,
              kPPBrowse101 = 101, kPPBrowse102 = 102;

template <class F> Value blockOf(F f) {
    return Value(Block([f](const std::vector<Value>& a) { return f(a); }));
}

} // namespace

PresParams defaultBrowsePresParams() {
    return {{kPPBrowse52, Value(1)},    {kPPBrowse110, Value(1)},   {kPPBrowse117, Value(-26)},
            {kPPBrowse118, Value(-34)}, {kPPBrowse101, Value(-26)}, {kPPBrowse102, Value(-34)}};
}

void readyMadeInitDefaults(MyBrowse& b, std::optional<PresParams>& pp,
                           std::optional<bool>& visible) {
    if (!visible)
        visible = false;
    if (!pp)
        pp = defaultBrowsePresParams();
    b.softTrack = false;
    b.tabStop = true;
    b.sizeCols = false;
    b.lockableTab = false;
}

void readyMadeCreateDefaults(std::optional<PresParams>& pp, std::optional<bool>& visible) {
    if (!visible)
        visible = false;
    if (!pp)
        pp = defaultBrowsePresParams();
}

void installNavigationBlocks(XbpBrowse& b, const BrowseSource& s) {
    b.skipBlock = blockOf([s](const std::vector<Value>& a) {
        return Value(static_cast<double>(s.doSkip(rt::toInt<long long>(a[0].number()))));
    });
    b.goTopBlock = blockOf([s](const std::vector<Value>&) {
        s.doGoTop();
        return Value();
    });
    b.goBottomBlock = blockOf([s](const std::vector<Value>&) {
        s.doGoBottom();
        return Value();
    });
    b.posBlock = blockOf([s](const std::vector<Value>&) { return Value(s.doPos()); });
    b.phyPosBlock = blockOf([s](const std::vector<Value>&) { return s.doPhyPos(); });
    b.lastPosBlock = blockOf([s](const std::vector<Value>&) { return Value(s.doLastPos()); });
    b.firstPosBlock = blockOf([s](const std::vector<Value>&) { return Value(s.doFirstPos()); });
    if (s.goPos)
        b.goPosBlock = blockOf([s](const std::vector<Value>& a) {
            s.doGoPos(a.empty() ? 0 : a[0].number());
            return Value();
        });
}

} // namespace controls
