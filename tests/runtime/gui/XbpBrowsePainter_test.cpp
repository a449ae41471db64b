#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpBrowsePainter.h"
#include "tests/runtime/gui/CountingRows.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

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

TEST(XbpBrowsePainter, AColumnPartlyInViewShowsItsValues) {
    ensureGuiApplication();
    BrowseSource s;
    s.skip = [](long long) { return 0LL; };
    s.goTop = [] {};
    s.pos = [] { return 1.0; };
    s.firstPos = [] { return 1.0; };
    s.lastPos = [] { return 1.0; };
    BrowseCursor c;
    c.setSource(s);
    c.addColumn([] { return Value("a"); });
    c.addColumn([] { return Value(888888.0); }); // right-aligned
    BrowseGeometry g;
    g.size = {200, 20 + 16 + 3};
    g.headingHeight = 20;
    g.rowHeight = 16;
    g.widths = {60, 400}; // column 2 shows 140 of its 400
    c.setRowCount(g.rowCount());
    c.goTop();
    BrowseLook look;
    QImage img(int(g.size.w), int(g.size.h), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    {
        QPainter p(&img);
        paintBrowse(p, g, c, look);
    }
    // Ink in the shown part of column 2's data row.
    int inked = 0;
    for (int y = int(g.headingHeight) + 1; y < int(g.headingHeight + g.rowHeight); ++y)
        for (int x = 61; x < 200; ++x)
            if (const QColor px = img.pixelColor(x, y);
                px != look.background && px != look.grid && px != look.headingBackground)
                ++inked;
    EXPECT_GT(inked, 0);
}
