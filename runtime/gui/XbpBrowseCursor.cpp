// The browse's cursor movements: each moves the cursor and shows the change.
#include "runtime/gui/XbpBrowse.h"

namespace rt {

void XbpBrowse::setRowPos(int row) {
    cursor_.setRowPos(row);
    changed();
}
void XbpBrowse::setColPos(int col) {
    cursor_.setColPos(col);
    changed();
}
bool XbpBrowse::forceStable() {
    const bool wasStable = cursor_.stable();
    cursor_.forceStable();
    if (!wasStable)
        changed();
    return true;
}
XbpBrowse& XbpBrowse::refreshAll() {
    cursor_.refreshAll();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::refreshCurrent() {
    cursor_.refreshCurrent();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::goTop() {
    cursor_.goTop();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::goBottom() {
    cursor_.goBottom();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::up() {
    cursor_.up();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::down() {
    cursor_.down();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::pageUp() {
    cursor_.pageUp();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::pageDown() {
    cursor_.pageDown();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::left() {
    cursor_.left();
    if (geometry_.scrollToColumn(colPos()))
        placeColumns();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::right() {
    cursor_.right();
    if (geometry_.scrollToColumn(colPos()))
        placeColumns();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::hilite() {
    if (cursor_.hilite())
        changed();
    return *this;
}
XbpBrowse& XbpBrowse::deHilite() {
    if (cursor_.deHilite())
        changed();
    return *this;
}

} // namespace rt
