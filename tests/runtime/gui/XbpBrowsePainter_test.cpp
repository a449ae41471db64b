#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpBrowsePainter.h"
#include "tests/runtime/gui/CountingRows.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>

using namespace rt;

TEST(XbpBrowsePainter, DrawsTheCursorCellWhereTheGeometryPutsIt) {
    ensureGuiApplication();

    CountingRows rows{30};
    BrowseCursor c;
    c.setSource(rows.source());
    c.addColumn([&] { return Value(double(rows.cur)); });
    c.addColumn([&] { return Value("x"); });

    BrowseGeometry g;
    g.size = {200, 20 + 5 * 16 + 18 + 3 + 14};
    g.headingHeight = 20;
    g.footingHeight = 18;
    g.rowHeight = 16;
    g.scrollBarExtent = 14;
    g.hScroll = true;
    g.widths = {80, 90};
    c.setRowCount(g.rowCount());
    ASSERT_EQ(c.rowCount(), 5);
    c.goTop();
    c.down();
    c.down();
    c.right();
    c.hilite();

    QImage img(int(g.size.w), int(g.size.h), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    BrowseLook look;
    {
        QPainter p(&img);
        paintBrowse(p, g, c, look);
    }
    // The cursor cell: row 3 of column 2, from the bottom-left geometry.
    const Rect cell = g.dataCellRect(2, 3);
    const double bottom = g.hBarHeight() + g.footingHeight;
    const int x = int(g.columnX(2) + 3);
    const int yTop = int(g.size.h - (bottom + cell.y2));
    EXPECT_EQ(img.pixelColor(x, yTop + 2), look.cursorBackground);
    EXPECT_EQ(img.pixelColor(x, yTop + 2 + 16), look.background); // the row below
    EXPECT_EQ(img.pixelColor(int(g.columnX(1) + 3), yTop + 2), look.background);
    EXPECT_EQ(img.pixelColor(5, 3), look.headingBackground); // heading at the top
    c.deHilite();
    {
        QPainter p(&img);
        paintBrowse(p, g, c, look);
    }
    EXPECT_EQ(img.pixelColor(x, yTop + 2), look.background);
}

TEST(XbpBrowsePainter, ScrolledTextKeepsTheCellMarginRightOfTheFrozenColumns) {
    ensureGuiApplication();
    CountingRows rows{3};
    BrowseCursor c;
    c.setSource(rows.source());
    c.addColumn([&] { return Value(double(rows.cur)); });
    c.addColumn([] { return Value(std::string(40, 'W')); });
    c.addColumn([] { return Value("z"); });

    BrowseGeometry g;
    g.size = {160, 20 + 3 * 16 + 3};
    g.headingHeight = 20;
    g.rowHeight = 16;
    g.frozen = 1;
    g.widths = {30, 400, 60};
    c.setRowCount(g.rowCount());
    c.goTop();
    BrowseLook look;
    look.headings = {"N", std::string(60, 'W'), "Z"};
    const int frozenRight = int(g.frozenWidth());
    // Column 2 scrolled by a few units at a time: its text never reaches the
    // two units of margin right of the frozen column.
    for (double offset = 1; offset <= 24; ++offset) {
        SCOPED_TRACE(offset);
        g.setHOffset(offset);
        QImage img(int(g.size.w), int(g.size.h), QImage::Format_RGB32);
        img.fill(Qt::magenta);
        {
            QPainter p(&img);
            paintBrowse(p, g, c, look);
        }
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = frozenRight; x < frozenRight + 2; ++x)
                if (const QColor px = img.pixelColor(x, y);
                    px != look.background && px != look.headingBackground && px != look.grid)
                    ++inked;
        EXPECT_EQ(inked, 0);
    }
}

// A column partly in view is drawn as the whole column is and cut at the
// view's edge: its right-aligned amount, its centred heading and its footing
// show, pixel for pixel, what a view wide enough shows of them there, never
// the value squeezed into the part that shows (the last digits of 12.5).
TEST(XbpBrowsePainter, AColumnPartlyInViewIsCutAtTheEdgeNotSqueezed) {
    ensureGuiApplication();
    CountingRows rows{3};
    BrowseCursor c;
    c.setSource(rows.source());
    c.addColumn([&] { return Value("Articolo " + std::to_string(rows.cur)); });
    c.addColumn([&] { return Value(double(rows.cur) * 12.5); }); // right-aligned
    BrowseLook look;
    look.headings = {"Descrizione", "Importo"};
    look.footings = {"", "Totale"};
    auto draw = [&](double width, double vBar) {
        BrowseGeometry g;
        g.size = {width, 20 + 3 * 16 + 18 + 3};
        g.headingHeight = 20;
        g.footingHeight = 18;
        g.rowHeight = 16;
        g.scrollBarExtent = vBar;
        g.vScroll = vBar > 0;
        g.widths = {60, 100};
        c.setRowCount(g.rowCount());
        c.goTop();
        QImage img(int(g.size.w), int(g.size.h), QImage::Format_RGB32);
        img.fill(Qt::magenta);
        QPainter p(&img);
        paintBrowse(p, g, c, look);
        return img;
    };
    const QImage whole = draw(60 + 100 + 14, 14);
    ASSERT_EQ(c.rowCount(), 3);
    // The view ends inside column 2: 25, 50 and 70 of its 100 units show.
    for (const double shown : {25.0, 50.0, 70.0}) {
        SCOPED_TRACE(shown);
        const QImage cut = draw(60 + shown + 14, 14);
        int differing = 0;
        for (int y = 0; y < cut.height(); ++y)
            for (int x = 0; x < int(60 + shown); ++x)
                if (cut.pixel(x, y) != whole.pixel(x, y))
                    ++differing;
        EXPECT_EQ(differing, 0);
    }
}

// Text keeps two units of margin from each of its cell's edges: a
// right-aligned amount never touches the grid line on its right, a
// left-aligned text never touches the one on its left, in a plain cell and in
// the cursor's.
TEST(XbpBrowsePainter, TextKeepsTheCellMarginFromTheGridLines) {
    ensureGuiApplication();
    CountingRows rows{4};
    BrowseCursor c;
    c.setSource(rows.source());
    c.addColumn([&] { return Value("Articolo " + std::to_string(rows.cur)); });
    // Amounts whose last digits carry ink up to the edge of their advance.
    c.addColumn([&] { return Value(double(rows.cur) * 1111.0 + 0.09); });
    BrowseGeometry g;
    g.size = {60 + 70 + 2, 20 + 4 * 16 + 3};
    g.headingHeight = 20;
    g.rowHeight = 16;
    g.widths = {60, 70};
    c.setRowCount(g.rowCount());
    c.goTop();
    c.down();
    c.right();
    c.hilite(); // row 2 of the amounts is the cursor cell
    BrowseLook look;
    QImage img(int(g.size.w), int(g.size.h), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    {
        QPainter p(&img);
        paintBrowse(p, g, c, look);
    }
    const int top = int(g.headingHeight) + 1; // below the heading's line
    const auto inked = [&](int x) {
        int n = 0;
        for (int y = top; y < img.height(); ++y)
            if (const QColor px = img.pixelColor(x, y);
                px != look.background && px != look.cursorBackground && px != look.grid)
                ++n;
        return n;
    };
    // The margins: the units between each column's grid line and its text
    // (a cell's grid line is its own last unit).
    const int amountsGrid = int(g.columnX(2) + g.width(2)) - 1;
    EXPECT_EQ(inked(amountsGrid - 1), 0) << "right of the amounts";
    for (int x : {0, 1, int(g.columnX(2)), int(g.columnX(2)) + 1}) {
        SCOPED_TRACE("left edge, x " + std::to_string(x));
        EXPECT_EQ(inked(x), 0);
    }
    // The amounts are drawn, right-aligned up to their margin.
    EXPECT_GT(inked(amountsGrid - 2) + inked(amountsGrid - 3), 0);
}
