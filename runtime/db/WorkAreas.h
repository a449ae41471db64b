#pragma once
// The runtime's work areas: numbered 1, 2, ... each holding a table in use
// under an alias. One area is selected; the database functions
// (DbFunctions.h) act on it. Aliased evaluation runs code with another area
// selected and selects the previous one again on every way out.
//
// The default exit procedure closes every area (the registry adds that step
// to it when first used).

#include "runtime/core/Value.h"
#include "runtime/db/WorkArea.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt::db {

class WorkAreas {
public:
    static WorkAreas& instance();

    // Opens `table` in the lowest free area under `alias` (upper-cased; the
    // default alias is "AREA" and the number), selects it and answers its
    // number. An alias already in use raises EG_ARG.
    int use(TableRef table, const std::string& alias = {});
    // Selects the area named by `selector`: a number (0 selects the lowest
    // free area) or an alias (any case). An unknown alias raises EG_ARG.
    // Answers the number of the area selected before.
    int select(const Value& selector);
    int selected() const { return selected_; }
    // The number of the area an alias names; 0 when none.
    int areaOf(const std::string& alias) const;
    // The selected area; nullptr when no table is in use there.
    WorkArea* current();
    WorkArea* area(int number);

    // Closes the selected area / every area (the tables are released).
    void close();
    void closeAll();

    // Runs fn with the area named by `selector` selected (an unknown alias,
    // or a number outside the areas in use, raises EG_ARG), then selects the
    // area selected before, also when fn throws. Answers fn's value.
    Value inArea(const Value& selector, const std::function<Value()>& fn);

private:
    WorkAreas();
    int resolve(const Value& selector) const;
    std::vector<std::unique_ptr<WorkArea>> areas_; // index number - 1
    int selected_ = 1;
};

} // namespace rt::db
