// Refreshing the browse's rows, and the cell the cursor comes back to.
#include "controls/browse/MyBrowse.h"

#include "controls/browse/BrowseSizing.h"
#include "controls/browse/MyBrowseShared.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/Focus.h"

using namespace rt;

namespace controls {

MyBrowse& MyBrowse::refreshing(Value* cell, bool all) {
    closeOtherEditors();
    const bool given = cell && cell->isArray() && cell->array().size() >= 2;
    if (given) {
        Array& a = cell->array();
        const RefreshCell c = clampRefreshCell(rt::toInt(a[0].number()), rt::toInt(a[1].number()),
                                               rowCount(), colCount());
        a[0] = Value(c.row);
        a[1] = Value(c.col);
        if (c.rowValid)
            setRowPos(c.row);
        if (c.colValid)
            setColPos(c.col);
    }
    const int row = rowPos(), col = colPos();
    all ? refreshAll() : refreshCurrent();
    deHilite();
    setRowPos(row);
    setColPos(col);
    if (given)
        SetAppFocus(self());
    if (hasFocus(this))
        hilite();
    return *this;
}

} // namespace controls
