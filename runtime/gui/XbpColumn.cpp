#include "runtime/gui/XbpColumn.h"

#include "runtime/gui/XbpBrowse.h"

#include <algorithm>

namespace rt {

QWidget* XbpColumn::makeWidget(QWidget* parentWidget) {
    return makeSeeThroughWidget(parentWidget);
}

void XbpColumn::afterCreate() {
    auto me = std::static_pointer_cast<XbpColumn>(self());
    auto makeGroup = [&](CellGroupKind kind) {
        auto g = std::make_shared<XbpCellGroup>();
        g->kind = kind;
        g->column = me;
        g->create(self(), self(), g->currentPos(), g->currentSize());
        return g;
    };
    heading = makeGroup(CellGroupKind::Heading);
    dataArea = makeGroup(CellGroupKind::DataArea);
    footing = makeGroup(CellGroupKind::Footing);
}

std::shared_ptr<XbpBrowse> XbpColumn::browse() const {
    return std::dynamic_pointer_cast<XbpBrowse>(parent());
}

int XbpColumn::index() const {
    auto b = browse();
    return b ? b->indexOf(this) : 0;
}

Value XbpColumn::getRow(int row) const {
    auto b = browse();
    const int i = index();
    return b && i > 0 ? b->cellValue(row, i) : Value();
}

Point XbpColumn::currentPos() const {
    auto b = browse();
    const int i = index();
    return b && i > 0 ? b->geometry().columnPos(i) : XbpIWindow::currentPos();
}

Size XbpColumn::currentSize() const {
    auto b = browse();
    const int i = index();
    if (!b || i == 0)
        return {width, XbpIWindow::currentSize().h};
    return {b->geometry().width(i), b->geometry().columnHeight()};
}

bool XbpColumn::setSize(const Size& size, bool) {
    width = std::max(BrowseGeometry::kMinColumnWidth, size.w);
    if (auto b = browse(); b && index() > 0)
        b->columnWidthChanged(index(), width);
    return isCreated();
}

} // namespace rt
