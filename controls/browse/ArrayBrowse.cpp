#include "controls/browse/ArrayBrowse.h"

#include "controls/browse/ArrayNavigation.h"
#include "controls/browse/ReadyMadeBrowse.h"

using namespace rt;

namespace controls {

void ArrayBrowse::init(PartRef parent, PartRef owner, std::optional<Point> pos,
                       std::optional<Size> size, std::optional<PresParams> pp,
                       std::optional<bool> visible) {
    readyMadeInitDefaults(*this, pp, visible);
    pointerArray = Value();
    MyBrowse::init(parent, owner, pos, size, pp, visible);
}

void ArrayBrowse::create(PartRef parent, PartRef owner, std::optional<Point> pos,
                         std::optional<Size> size, std::optional<PresParams> pp,
                         std::optional<bool> visible) {
    readyMadeCreateDefaults(pp, visible);
    // The skip goes through skipArray; the other blocks read pointerArray too.
    BrowseSource s = arrayBrowseSource([this]() -> Value& { return pointerArray; });
    s.skip = [this](long long n) { return skipArray(n); };
    installNavigationBlocks(*this, s);
    MyBrowse::create(parent, owner, pos, size, pp, visible);
}

long long ArrayBrowse::skipArray(long long count) {
    return controls::skipArray(pointerArray, count);
}

void ArrayBrowse::destroy() {
    pointerArray = Value();
    MyBrowse::destroy();
}

} // namespace controls
