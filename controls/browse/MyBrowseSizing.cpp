// Fitting the browse to its dialog (enlarge) and following a resized
// dialog (reSizing).
#include "controls/browse/MyBrowse.h"

#include "controls/browse/BrowseSizing.h"
#include "runtime/gui/XbpDialog.h"

using namespace rt;

namespace controls {

double MyBrowse::widthScrollBar() {
    if (!isVisible())
        show();
    if (!vScroll)
        return 0;
    for (const auto& child : childList())
        if (auto bar = std::dynamic_pointer_cast<XbpScrollBar>(child);
            bar && bar->type == SCROLLBAR_VERTICAL)
            return bar->currentSize().w;
    return 0;
}

MyBrowse& MyBrowse::enlarge(bool fill, double margin) {
    const double s = widthScrollBar();
    PartRef dialog = parent();
    while (dialog && !dialog->isRoot() && !dialog->isDerivedFrom("XbpDialog"))
        dialog = dialog->parent();
    if (!dialog || dialog->isRoot())
        return *this;
    auto dlg = std::dynamic_pointer_cast<XbpDialog>(dialog);
    const PartRef dialogParent = dialog->parent();
    EnlargeInput in;
    in.vScrollWidth = s;
    in.dialogParentWidth = dialogParent ? dialogParent->currentSize().w : 0;
    in.dialogPos = dialog->currentPos();
    in.dialogSize = dialog->currentSize();
    in.drawingAreaWidth =
        dlg && dlg->drawingArea() ? dlg->drawingArea()->currentSize().w : dialog->currentSize().w;
    in.browsePos = currentPos();
    in.browseSize = currentSize();
    in.margin = margin;
    in.fill = fill;
    in.widths = columnWidths();
    for (int c = 1; c <= colCount(); ++c)
        in.canEnlarge.push_back(getColumn(c)->hasMethod("canEnlarge") &&
                                getColumn(c)->send("canEnlarge", {}).logical());
    in.minXDimension = minXDimension;
    in.numMaxRow = numMaxRow;
    if (auto first = getColumn(1)) {
        if (auto r = first->dataArea ? first->dataArea->cellRect(1) : std::nullopt)
            in.rowHeight = r->y2 - r->y1;
        in.headingHeight = first->heading ? first->heading->currentSize().h : 0;
        in.footingHeight = first->footing ? first->footing->currentSize().h : 0;
    }
    const EnlargeResult r = enlargeBrowse(in);
    for (int c = 1; c <= colCount(); ++c)
        if (r.widths[static_cast<std::size_t>(c - 1)] != in.widths[static_cast<std::size_t>(c - 1)])
            getColumn(c)->setSize({r.widths[static_cast<std::size_t>(c - 1)], 0});
    setSize(r.browseSize);
    dialog->setSize(r.dialogSize);
    return *this;
}

MyBrowse& MyBrowse::reSizing(const Size& oldSize, const Size& newSize) {
    const double s = widthScrollBar();
    if (!canResize)
        return *this;
    const PartRef par = parent();
    ResizeInput in;
    in.vScrollWidth = s;
    in.oldSize = oldSize;
    in.newSize = newSize;
    in.browsePos = currentPos();
    in.browseSize = currentSize();
    in.parentHeight = par ? par->currentSize().h : 0;
    in.widths = columnWidths();
    const ResizeResult r = resizeBrowse(in);
    hide();
    setSize(r.browseSize);
    for (int c = 1; c <= colCount(); ++c)
        if (r.widths[static_cast<std::size_t>(c - 1)] != in.widths[static_cast<std::size_t>(c - 1)])
            getColumn(c)->setSize({r.widths[static_cast<std::size_t>(c - 1)], 0});
    show();
    return *this;
}

} // namespace controls
