#include "runtime/gui/XbpBrowsePainter.h"

#include "runtime/gui/BrowseCellText.h"

#include <QPainter>

namespace rt {

namespace {

constexpr int kTextInset = 2;

// A rectangle of the browse (bottom-left units) as Qt's top-left rectangle.
QRectF toQt(const BrowseGeometry& g, double x1, double y1, double x2, double y2) {
    return QRectF(x1, g.size.h - y2, x2 - x1, y2 - y1);
}

const std::string& textAt(const std::vector<std::string>& texts, int col) {
    static const std::string none;
    return col >= 1 && col <= static_cast<int>(texts.size())
               ? texts[static_cast<std::size_t>(col - 1)]
               : none;
}

// Draws the text inside the cell's margins, at the cell's full width: a
// cell partly in view is cut at the edge of the view (the clip of its pane),
// never squeezed into the part that shows, so that what shows of a value is
// what the whole cell holds there. `textLeft` keeps the cell margin from the
// frozen columns for a column scrolled partly under them.
void drawText(QPainter& p, const QRectF& r, const std::string& text, int flags, double textLeft) {
    if (text.empty())
        return;
    const QRectF box = r.adjusted(kTextInset, 0, -kTextInset, 0);
    const bool cut = box.left() < textLeft;
    if (cut) {
        p.save();
        p.setClipRect(QRectF(textLeft, box.top(), box.right() - textLeft, box.height()),
                      Qt::IntersectClip);
    }
    p.drawText(box, flags | Qt::AlignVCenter, QString::fromStdString(text));
    if (cut)
        p.restore();
}

// `paneLeft`: where the column's pane begins (right of the frozen columns
// for a scrolling one). Text keeps the cell margin from it, so a column
// scrolled partly under the frozen ones shows no sliver of glyphs against
// them.
void paintColumn(QPainter& p, const BrowseGeometry& g, const BrowseCursor& cursor,
                 const BrowseLook& look, int col, double paneLeft) {
    const double x = g.columnX(col);
    const double textLeft = paneLeft + kTextInset;
    const double w = g.width(col);
    const double base = g.hBarHeight();
    if (auto head = g.headingCellRect(col)) {
        const QRectF r = toQt(g, x, g.size.h - g.headingHeight, x + w, g.size.h);
        p.fillRect(r, look.headingBackground);
        p.setPen(look.foreground);
        drawText(p, r, textAt(look.headings, col), Qt::AlignHCenter, textLeft);
    }
    const double dataBottom = base + g.footingHeight;
    const int rows = g.rowCount();
    const bool numeric = cursor.filledRows() > 0 && cursor.cell(1, col).isNumber();
    for (int row = 1; row <= rows; ++row) {
        const Rect cell = g.dataCellRect(col, row);
        const QRectF r = toQt(g, x, dataBottom + cell.y1, x + w, dataBottom + cell.y2);
        const bool isCursor = cursor.hilited() && row == cursor.rowPos() && col == cursor.colPos();
        if (isCursor)
            p.fillRect(r, look.cursorBackground);
        p.setPen(isCursor ? look.cursorForeground : look.foreground);
        drawText(p, r, browseCellText(cursor.cell(row, col)),
                 numeric ? Qt::AlignRight : Qt::AlignLeft, textLeft);
    }
    if (auto foot = g.footingCellRect(col)) {
        const QRectF r = toQt(g, x, base, x + w, base + g.footingHeight);
        p.fillRect(r, look.headingBackground);
        p.setPen(look.foreground);
        drawText(p, r, textAt(look.footings, col), Qt::AlignLeft, textLeft);
    }
    p.setPen(look.grid);
    const double right = x + w - 1;
    p.drawLine(QPointF(right, 0), QPointF(right, g.size.h - base));
}

} // namespace

void paintBrowse(QPainter& p, const BrowseGeometry& g, const BrowseCursor& cursor,
                 const BrowseLook& look) {
    p.save();
    p.setFont(look.font);
    const double viewRight = g.size.w - g.vBarWidth();
    const double columnsTop = g.size.h - g.hBarHeight();
    p.fillRect(QRectF(0, 0, viewRight, columnsTop), look.background);
    const double frozenW = g.frozenWidth();
    for (int col : g.visibleColumns()) {
        p.save();
        // Scrolling columns are clipped to their pane, right of the frozen ones.
        const double left = col <= g.frozen ? 0 : frozenW;
        p.setClipRect(QRectF(left, 0, viewRight - left, columnsTop));
        paintColumn(p, g, cursor, look, col, left);
        p.restore();
    }
    p.setPen(look.grid);
    const double headBottom = g.headingHeight;
    p.drawLine(QPointF(0, headBottom), QPointF(viewRight, headBottom));
    if (g.footingHeight > 0) {
        const double footTop = columnsTop - g.footingHeight;
        p.drawLine(QPointF(0, footTop), QPointF(viewRight, footTop));
    }
    p.restore();
}

} // namespace rt
