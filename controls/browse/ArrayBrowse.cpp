#include "controls/browse/ArrayBrowse.h"

#include "controls/browse/ArrayNavigation.h"
#include "controls/browse/ReadyMadeBrowse.h"

using namespace rt;

void ArrayBrowse::init(PartRef parent, PartRef owner, std::optional<Point> pos,
                       std::optional<Size> size, std::optional<PresParams> pp,
                       std::optional<bool> visible) {
    readyMadeInitDefaults(*this, pp, visible);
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
    // The skip goes through skipArray; the other blocks read pointerArray too.
    BrowseSource s = arrayBrowseSource([this]() -> Value& { return pointerArray; });
    s.skip = [this](long long n) { return skipArray(n); };
    installNavigationBlocks(*this, s);
    MyBrowse::create(parent, owner, pos, size, pp, visible);
}

long long ArrayBrowse::skipArray(long long count) {
    return ::skipArray(pointerArray, count);
}

void ArrayBrowse::destroy() {
    pointerArray = Value();
    MyBrowse::destroy();
}
