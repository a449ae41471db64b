// The browse's columns: adding them, finding them, the frozen ones on the
// left, and their places.
#include "runtime/gui/XbpBrowse.h"

#include <algorithm>

namespace rt {

XbpBrowse& XbpBrowse::addColumn(const std::shared_ptr<XbpColumn>& column) {
    if (!column)
        return *this;
    columns_.push_back(column);
    geometry_.widths.push_back(std::max(BrowseGeometry::kMinColumnWidth, column->width));
    const int i = colCount();
    cursor_.addColumn([this, i] {
        auto c = getColumn(i);
        return c ? c->dataLink.eval({Value(c)}) : Value();
    });
    if (isCreated()) {
        column->create(self(), self());
        layout();
    }
    return *this;
}

std::shared_ptr<XbpColumn> XbpBrowse::getColumn(int n) const {
    return n >= 1 && n <= colCount() ? columns_[static_cast<std::size_t>(n - 1)] : nullptr;
}

int XbpBrowse::indexOf(const XbpColumn* column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == column)
            return static_cast<int>(i) + 1;
    return 0;
}

void XbpBrowse::setLeftFrozen(const std::vector<int>& columns) {
    int k = 0;
    while (std::find(columns.begin(), columns.end(), k + 1) != columns.end())
        ++k;
    geometry_.frozen = k;
    layout();
}

std::vector<int> XbpBrowse::leftFrozen() const {
    std::vector<int> list;
    for (int c = 1; c <= geometry_.frozen; ++c)
        list.push_back(c);
    return list;
}

void XbpBrowse::placeColumns() {
    for (int i = 1; i <= colCount(); ++i) {
        auto c = getColumn(i);
        if (!c->isCreated())
            continue;
        c->XbpIWindow::setPosAndSize({geometry_.columnX(i), geometry_.hBarHeight()},
                                     {geometry_.width(i), geometry_.columnHeight()}, false);
        for (auto& g : {c->heading, c->dataArea, c->footing})
            if (g)
                g->XbpIWindow::setPosAndSize(g->currentPos(), g->currentSize(), false);
    }
}

void XbpBrowse::columnWidthChanged(int col, double width) {
    if (col < 1 || col > colCount())
        return;
    geometry_.setWidth(col, width);
    layout();
}

} // namespace rt
