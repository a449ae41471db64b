#pragma once
// A cell group of a browse column: its heading, its data area or its
// footing. A part (so that in-cell editors can be its children) without a
// look of its own: the browse draws the cells. Its geometry comes from the
// browse (BrowseGeometry.h).

#include "runtime/gui/XbpIWindow.h"

#include <optional>

namespace rt {

class XbpColumn;

enum class CellGroupKind { Heading, DataArea, Footing };

class XbpCellGroup : public XbpIWindow {
    RT_PART_CLASS(XbpCellGroup, XbpIWindow)

public:
    CellGroupKind kind = CellGroupKind::DataArea;
    std::weak_ptr<XbpColumn> column;

    // The rectangle of cell `row` (1 = the top data row; heading and footing
    // have the one cell 1) in the group's own coordinates; nullopt for a row
    // outside the group or a heading or footing the column does not show.
    // The second argument is accepted and not used.
    std::optional<Rect> cellRect(int row, bool = true) const;
    Point currentPos() const override;
    Size currentSize() const override;

protected:
    QWidget* makeWidget(QWidget* parentWidget) override;
    void paintBackground() override {}
};

// A see-through widget for parts drawn by their container (layer-internal).
QWidget* makeSeeThroughWidget(QWidget* parentWidget);

} // namespace rt
