#include "runtime/gui/XbpCellGroup.h"

#include "runtime/gui/XbpBrowse.h"
#include "runtime/gui/XbpColumn.h"

#include <QWidget>

namespace rt {

QWidget* makeSeeThroughWidget(QWidget* parentWidget) {
    auto* w = new QWidget(parentWidget);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

QWidget* XbpCellGroup::makeWidget(QWidget* parentWidget) {
    return makeSeeThroughWidget(parentWidget);
}

std::optional<Rect> XbpCellGroup::cellRect(int row, bool) const {
    auto col = column.lock();
    auto browse = col ? col->browse() : nullptr;
    if (!browse)
        return std::nullopt;
    const BrowseGeometry& g = browse->geometry();
    const int i = col->index();
    switch (kind) {
    case CellGroupKind::Heading:
        return row == 1 ? g.headingCellRect(i) : std::nullopt;
    case CellGroupKind::Footing:
        return row == 1 ? g.footingCellRect(i) : std::nullopt;
    default:
        if (row < 1 || row > g.rowCount())
            return std::nullopt;
        return g.dataCellRect(i, row);
    }
}

Point XbpCellGroup::currentPos() const {
    auto col = column.lock();
    auto browse = col ? col->browse() : nullptr;
    if (!browse)
        return XbpIWindow::currentPos();
    const BrowseGeometry& g = browse->geometry();
    switch (kind) {
    case CellGroupKind::Heading:
        return {0, g.columnHeight() - g.headingHeight};
    case CellGroupKind::Footing:
        return {0, 0};
    default:
        return {0, g.footingHeight};
    }
}

Size XbpCellGroup::currentSize() const {
    auto col = column.lock();
    auto browse = col ? col->browse() : nullptr;
    if (!browse)
        return XbpIWindow::currentSize();
    const BrowseGeometry& g = browse->geometry();
    const double w = g.width(col->index());
    switch (kind) {
    case CellGroupKind::Heading:
        return {w, g.headingHeight};
    case CellGroupKind::Footing:
        return {w, g.footingHeight};
    default:
        return {w, g.dataHeight()};
    }
}

} // namespace rt
