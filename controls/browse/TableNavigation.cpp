#include "controls/browse/TableNavigation.h"

#include "runtime/db/DbFunctions.h"

namespace controls {

namespace {

rt::Value inChanal(const std::function<rt::Value()>& chanal, const std::function<rt::Value()>& op) {
    const rt::Value sel = chanal();
    if (sel.isNil())
        return {};
    return rt::db::inArea(sel, op);
}

} // namespace

rt::BrowseSource tableBrowseSource(std::function<rt::Value()> pointerChanal) {
    using namespace rt::db;
    rt::BrowseSource s;
    s.skip = [pointerChanal](long long n) {
        return static_cast<long long>(inChanal(pointerChanal, [n] {
                                          return rt::Value(static_cast<double>(DbSkipper(n)));
                                      }).number());
    };
    s.goTop = [pointerChanal] {
        inChanal(pointerChanal, [] {
            DbGoTop();
            return rt::Value();
        });
    };
    s.goBottom = [pointerChanal] {
        inChanal(pointerChanal, [] {
            DbGoBottom();
            return rt::Value();
        });
    };
    s.phyPos = [pointerChanal] {
        return inChanal(pointerChanal, [] { return rt::Value(static_cast<double>(RecNo())); });
    };
    s.pos = [pointerChanal] {
        return inChanal(pointerChanal, [] { return rt::Value(DbPosition()); }).number();
    };
    s.goPos = [pointerChanal](double p) {
        inChanal(pointerChanal, [p] {
            DbGoPosition(p);
            return rt::Value();
        });
    };
    s.lastPos = [] { return kTableLastPos; };
    s.firstPos = [] { return kTableFirstPos; };
    return s;
}

} // namespace controls
