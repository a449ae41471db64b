#pragma once
// A column of the runtime's browse: a data block evaluated on the source's
// current row, heading and footing captions, a width, and its three cell
// groups. A part without a look of its own (the browse draws it), so that
// events can be posted to it and cell groups hang below it.

#include "runtime/gui/XbpCellGroup.h"

namespace rt {

class XbpBrowse;

class XbpColumn : public XbpIWindow {
    RT_PART_CLASS(XbpColumn, XbpIWindow)

public:
    Value dataLink;       // block: the value at the source's current row
    Value headingCaption; // text; NIL or "" for none
    Value footingCaption;
    double width = 80; // the width until the browse lays the column out

    std::shared_ptr<XbpCellGroup> heading;
    std::shared_ptr<XbpCellGroup> dataArea;
    std::shared_ptr<XbpCellGroup> footing;

    // The value shown in a row of the browse's window (NIL for an empty row).
    Value getRow(int row) const;
    // A frozen column's position in the browse, a scrolling column's in its
    // pane (BrowseGeometry.h); its size is {width, the columns' height}.
    Point currentPos() const override;
    Size currentSize() const override;
    // Changes the width (never below 1) and lays the browse out again.
    bool setSize(const Size& size, bool repaint = true) override;

    std::shared_ptr<XbpBrowse> browse() const;
    int index() const; // 1-based place in the browse; 0 when in none

protected:
    QWidget* makeWidget(QWidget* parentWidget) override;
    void paintBackground() override {}
    void afterCreate() override;
};

} // namespace rt
