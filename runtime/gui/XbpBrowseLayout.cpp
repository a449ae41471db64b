// The browse's layout: row and caption heights from the font, and where
// the columns and bars go when the size, the font or the options change.
#include "runtime/gui/XbpBrowse.h"

#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpBrowseCaption.h"

#include <QWidget>

namespace rt {

namespace {
constexpr double kRowPadding = 3;     // above the text's line height
constexpr double kCaptionPadding = 5; // heading and footing cells
constexpr const char* kMeasureText = "X";
} // namespace

void XbpBrowse::onPresParamChanged() {
    layout();
}

bool XbpBrowse::setPosAndSize(const Point& pos, const Size& size, bool repaint) {
    const bool ok = XbpIWindow::setPosAndSize(pos, size, repaint);
    if (isCreated())
        layout();
    return ok;
}

XbpBrowse& XbpBrowse::configure() {
    geometry_.hScroll = hScroll;
    geometry_.vScroll = vScroll;
    layout();
    return *this;
}

void XbpBrowse::layout() {
    const double line = textMetrics().textSize(font(), kMeasureText).h;
    bool headings = false, footings = false;
    for (auto& c : columns_) {
        headings = headings || hasText(c->headingCaption);
        footings = footings || hasText(c->footingCaption);
    }
    geometry_.size = currentSize();
    geometry_.rowHeight = line + kRowPadding;
    geometry_.headingHeight = headings ? line + kCaptionPadding : 0;
    geometry_.footingHeight = footings ? line + kCaptionPadding : 0;
    geometry_.scrollBarExtent = scrollBarExtent();
    geometry_.setHOffset(geometry_.hOffset);
    const int rows = geometry_.rowCount();
    if (rows != cursor_.rowCount()) {
        cursor_.setRowCount(rows);
        if (isCreated())
            cursor_.forceStable();
    }
    placeColumns();
    placeScrollBars();
    changed();
}

void XbpBrowse::changed() {
    syncScrollBars();
    if (QWidget* w = widget())
        w->update();
}

} // namespace rt
