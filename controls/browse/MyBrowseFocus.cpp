// The browse taking and losing the focus, and the editors of its columns.
#include "controls/browse/MyBrowse.h"

#include "controls/browse/BrowseSizing.h"
#include "runtime/gui/Focus.h"

using namespace rt;

namespace controls {

void MyBrowse::closeOtherEditors() {
    auto current = getColumn(colPos());
    if (current && editingColumn(current))
        return;
    for (int c = 1; c <= colCount(); ++c)
        if (auto* e = editingColumn(getColumn(c)); e && e->active())
            e->killRead();
}

void MyBrowse::setInputFocus() {
    if (colCount() == 0) {
        XbpBrowse::setInputFocus();
        return;
    }
    if (forceStable())
        hilite();
    closeOtherEditors();
    for (int steps = stepsOutOfFrozen(colPos(), leftColFroz, colCount()); steps > 0; --steps) {
        right();
        forceStable();
    }
    XbpBrowse::setInputFocus();
    checkDrawHint(getColumn(colPos()));
}

void MyBrowse::killInputFocus() {
    if (checkingDoDeHilite())
        deHilite();
    XbpBrowse::killInputFocus();
    hideHint();
}

bool MyBrowse::checkingDoDeHilite() const {
    const PartRef focus = SetAppFocus();
    const PartRef cellGroup = focus ? focus->parent() : nullptr;
    if (!cellGroup || !cellGroup->isDerivedFrom("XbpCellGroup"))
        return true;
    auto column = std::dynamic_pointer_cast<XbpColumn>(cellGroup->parent());
    return !(column && editingColumn(column));
}

} // namespace controls
