#include "controls/browse/DbBrowse.h"

#include "controls/browse/ReadyMadeBrowse.h"
#include "controls/browse/TableNavigation.h"

using namespace rt;

namespace controls {

void DbBrowse::init(PartRef parent, PartRef owner, std::optional<Point> pos,
                    std::optional<Size> size, std::optional<PresParams> pp,
                    std::optional<bool> visible) {
    readyMadeInitDefaults(*this, pp, visible);
    pointerChanal = Value();
    MyBrowse::init(parent, owner, pos, size, pp, visible);
}

void DbBrowse::create(PartRef parent, PartRef owner, std::optional<Point> pos,
                      std::optional<Size> size, std::optional<PresParams> pp,
                      std::optional<bool> visible) {
    readyMadeCreateDefaults(pp, visible);
    installNavigationBlocks(*this, tableBrowseSource([this] { return pointerChanal; }));
    MyBrowse::create(parent, owner, pos, size, pp, visible);
}

void DbBrowse::destroy() {
    pointerChanal = Value();
    MyBrowse::destroy();
}

} // namespace controls
