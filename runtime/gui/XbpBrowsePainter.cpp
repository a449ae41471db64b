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

void drawText(QPainter& p, const QRectF& r, const std::string& text, int flags) {
    if (!text.empty())
        p.drawText(r.adjusted(kTextInset, 0, -kTextInset, 0), flags | Qt::AlignVCenter,
                   QString::fromStdString(text));
}

void paintColumn(QPainter& p, const BrowseGeometry& g, const BrowseCursor& cursor,
                 const BrowseLook& look, int col) {
    const double x = g.columnX(col);
    const double w = g.width(col);
    const double base = g.hBarHeight();
    if (auto head = g.headingCellRect(col)) {
        const QRectF r = toQt(g, x, g.size.h - g.headingHeight, x + w, g.size.h);
        p.fillRect(r, look.headingBackground);
        p.setPen(look.foreground);
        drawText(p, r, textAt(look.headings, col), Qt::AlignHCenter);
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
                 numeric ? Qt::AlignRight : Qt::AlignLeft);
    }
    if (auto foot = g.footingCellRect(col)) {
        const QRectF r = toQt(g, x, base, x + w, base + g.footingHeight);
        p.fillRect(r, look.headingBackground);
        p.setPen(look.foreground);
        drawText(p, r, textAt(look.footings, col), Qt::AlignLeft);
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
        paintColumn(p, g, cursor, look, col);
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
