// Presentation spaces: primitives, pixels, segments, clip paths, bitmaps.

#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/Resources.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpBitmap.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/Application.h"

#include <gtest/gtest.h>

#include "tests/support/Installers.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <random>

using namespace rt;

namespace {

const double kPaintRed = GraMakeRGBColor(255, 0, 0);
const double kPaintBlue = GraMakeRGBColor(8, 8, 250);
const double kGround = GraMakeRGBColor(217, 193, 150);

Array area(double color) {
    Array a(5);
    a[0] = color;
    return a;
}

class PresSpaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{800, 200});
        dlg->create();
        dlg->drawingArea()->setColorBG(kGround);
        bar = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{3, 4}, Size{200, 20});
        bar->type = STATIC_RECESSEDBOX;
        bar->create();
    }
    void TearDown() override { dlg->destroy(); }
    std::shared_ptr<XbpDialog> dlg;
    std::shared_ptr<XbpStatic> bar;
};

// A presentation space still held after its part went draws nowhere, and
// never into the freed part.
TEST_F(PresSpaceTest, LockedSpaceOfADestroyedPartDrawsNowhere) {
    auto ps = bar->lockPS();
    bar->destroy();
    bar.reset();
    GraSetAttrArea(ps, area(COLOR_GROUND));
    EXPECT_TRUE(GraBox(ps, {0, 0}, {10, 10}, GRA_FILL));
    EXPECT_TRUE(GraStringAt(ps, {0, 0}, "x"));
    EXPECT_EQ(ps->device(), nullptr);
}

TEST_F(PresSpaceTest, BoxesAreRecordedWithTheirCoordinatesAndColours) {
    auto ps = bar->lockPS();
    ps->setRecording(true);
    GraSetAttrArea(ps, area(COLOR_GROUND));
    GraBox(ps, {100, 1}, {198, 18}, GRA_FILL);
    GraSetAttrArea(ps, area(kPaintBlue));
    GraBox(ps, {2, 2}, {97, 17}, GRA_FILL);
    bar->unlockPS(ps);
    const auto& r = ps->recorded();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].p1, (Point{100, 1}));
    EXPECT_EQ(r[0].p2, (Point{198, 18}));
    EXPECT_EQ(r[0].color, kGround); // -2.0: the ground the part stands on
    EXPECT_EQ(r[1].color, kPaintBlue);
    EXPECT_EQ(r[1].fill, GRA_FILL);
}

TEST_F(PresSpaceTest, PixelsFollowTheBottomLeftRuleAndAreVisibleWithoutAPaintEvent) {
    auto ps = bar->lockPS();
    GraSetAttrArea(ps, area(kPaintRed));
    GraBox(ps, {2, 2}, {97.5, 17}, GRA_FILL); // 97.5 rounds up to column 98
    bar->unlockPS(ps);
    struct Case {
        int x, y;
        double color;
    };
    const std::vector<Case> cases = {{2, 2, kPaintRed},  {98, 17, kPaintRed}, {99, 17, kGround},
                                     {1, 2, kGround},    {2, 1, kGround},     {2, 18, kGround},
                                     {50, 10, kPaintRed}};
    for (const auto& c : cases)
        EXPECT_EQ(bar->pixelAt(c.x, c.y), c.color) << c.x << "," << c.y;
    // The widget shows it at once (Qt row 0 is the top: y 2 is row 17 of 20).
    bar->lockPS()->flush(true);
    const QImage shot = bar->widget()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 17)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(2, 18)), QColor(217, 193, 150));
}

TEST_F(PresSpaceTest, OutlineBoxDrawsOnlyTheBorder) {
    auto ps = bar->lockPS();
    Array s(12);
    s[0] = kPaintRed;
    GraSetAttrString(ps, s);
    GraBox(ps, {10, 5}, {20, 15}, GRA_OUTLINE);
    EXPECT_EQ(bar->pixelAt(10, 5), kPaintRed);
    EXPECT_EQ(bar->pixelAt(20, 15), kPaintRed);
    EXPECT_EQ(bar->pixelAt(15, 10), kGround);
}

TEST_F(PresSpaceTest, AttributeArraysKeepNilEntriesAndAnswerTheOld) {
    auto ps = bar->lockPS();
    Array a = area(kPaintRed);
    a[2] = 7;
    GraSetAttrArea(ps, a);
    const Array old = GraSetAttrArea(ps, area(kPaintBlue));
    EXPECT_EQ(old[0], Value(kPaintRed));
    EXPECT_EQ(ps->attrArea()[0], Value(kPaintBlue));
    EXPECT_EQ(ps->attrArea()[2], Value(7)); // NIL kept the current value
    EXPECT_EQ(ps->attrArea().size(), 5u);
    EXPECT_EQ(ps->attrString().size(), 12u);
}

TEST_F(PresSpaceTest, TextBoxCornersWithFixedMetrics) {
    testutil::TextMetricsScope metrics(std::make_shared<FixedTextMetrics>(7, 13, 3));
    auto ps = bar->lockPS();
    const auto box = GraQueryTextBox(ps, "Copia");
    ASSERT_GE(box.size(), 4u);
    EXPECT_EQ(box[0], (Point{0, 10}));  // top left
    EXPECT_EQ(box[1], (Point{0, -3}));  // bottom left
    EXPECT_EQ(box[2], (Point{35, 10})); // top right
    EXPECT_EQ(box[2].x - box[0].x, 35);
    EXPECT_EQ(box[0].y - box[1].y, 13);
    EXPECT_EQ(GraQueryTextBox(ps, "")[2].x, 0);
}

TEST_F(PresSpaceTest, StringIsDrawnInItsColour) {
    auto ps = bar->lockPS();
    ps->setRecording(true);
    Array s(12);
    s[0] = kPaintRed;
    s[5] = Array{1, 0};
    GraSetAttrString(ps, s);
    GraSetFont(ps, Font{12, "Arial"});
    GraStringAt(ps, {10, 5}, "MMMM");
    ASSERT_EQ(ps->recorded().size(), 1u);
    EXPECT_EQ(ps->recorded()[0].text, "MMMM");
    EXPECT_EQ(ps->recorded()[0].color, kPaintRed);
    int red = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            if (bar->pixelAt(x, y) != kGround)
                ++red;
    EXPECT_GT(red, 10);
}

TEST_F(PresSpaceTest, SegmentsInRetainModeDrawOnlyOnSegDraw) {
    auto ps = std::make_shared<XbpPresSpace>();
    ps->create(dlg->drawingArea(), dlg->drawingArea()->currentSize());
    ps->setRecording(true);
    EXPECT_EQ(GraSegDrawMode(ps, GRA_DM_RETAIN), GRA_DM_DRAW);
    const int seg = GraSegOpen(ps);
    GraSetAttrArea(ps, area(kPaintRed));
    GraBox(ps, {300, 100}, {310, 110}, GRA_FILL);
    GraSegClose(ps);
    GraSetAttrArea(ps, area(kPaintBlue)); // later attribute changes do not alter the segment
    EXPECT_EQ(dlg->drawingArea()->pixelAt(305, 105), kGround);
    EXPECT_TRUE(ps->recorded().empty());
    EXPECT_TRUE(GraSegDraw(ps, seg));
    EXPECT_EQ(dlg->drawingArea()->pixelAt(305, 105), kPaintRed);
    EXPECT_FALSE(GraSegDraw(ps, seg + 100));
}

TEST_F(PresSpaceTest, ClipPathLimitsTheDrawing) {
    auto ps = bar->lockPS();
    GraPathBegin(ps);
    GraBox(ps, {10, 5}, {20, 15}, GRA_OUTLINE);
    GraPathEnd(ps);
    EXPECT_EQ(bar->pixelAt(10, 5), kGround); // the path is not drawn
    GraPathClip(ps, true);
    GraSetAttrArea(ps, area(kPaintRed));
    GraBox(ps, {0, 0}, {199, 19}, GRA_FILL);
    EXPECT_EQ(bar->pixelAt(10, 5), kPaintRed);
    EXPECT_EQ(bar->pixelAt(20, 15), kPaintRed);
    EXPECT_EQ(bar->pixelAt(21, 15), kGround);
    EXPECT_EQ(bar->pixelAt(9, 5), kGround);
    GraPathClip(ps, false);
    GraBox(ps, {0, 0}, {199, 19}, GRA_FILL);
    EXPECT_EQ(bar->pixelAt(21, 15), kPaintRed);
}

TEST_F(PresSpaceTest, BitmapIsStretchedIntoTheTarget) {
    XbpBitmap bmp;
    auto ps = bar->lockPS();
    ASSERT_TRUE(bmp.create(ps));
    ASSERT_TRUE(bmp.load(ICON_UNCHECKED));
    EXPECT_EQ(bmp.xSize(), 16);
    EXPECT_EQ(bmp.ySize(), 16);
    ps->setRecording(true);
    EXPECT_TRUE(bmp.draw(ps, Rect{100, 2, 131, 17}));
    ASSERT_EQ(ps->recorded().size(), 1u);
    EXPECT_EQ(ps->recorded()[0].source, (Rect{0, 0, 16, 16}));
    EXPECT_EQ(bar->pixelAt(115, 10), GraMakeRGBColor(255, 255, 255)); // inside the white box
    EXPECT_FALSE(bmp.loadFile("/nonexistent/picture.bmp"));
    EXPECT_TRUE(bmp.isEmpty());
    EXPECT_FALSE(bmp.draw(ps, Rect{0, 0, 10, 10}));
}

TEST_F(PresSpaceTest, OwnImagePresSpace) {
    auto ps = std::make_shared<XbpPresSpace>();
    ps->create(nullptr, Size{40, 30});
    GraSetAttrArea(ps, area(kPaintBlue));
    GraBox(ps, {0, 0}, {9, 9}, GRA_FILL);
    EXPECT_EQ(ps->pixelAt(9, 9), kPaintBlue);
    EXPECT_EQ(ps->pixelAt(10, 10), GraMakeRGBColor(255, 255, 255));
    EXPECT_EQ(ps->pageSize(), (Size{40, 30}));
}

// Repeated progress drawing is coalesced before it reaches the pixels; the
// result must equal drawing every box one by one.
TEST_F(PresSpaceTest, CoalescedDrawingEqualsDirectDrawing) {
    QImage expected(200, 20, QImage::Format_RGB32);
    expected.fill(qRgb(217, 193, 150));
    QPainter p(&expected);
    auto direct = [&](int x1, int y1, int x2, int y2, QRgb c) {
        p.fillRect(QRect(QPoint(x1, 19 - y2), QPoint(x2, 19 - y1)), QColor::fromRgb(c));
    };
    // The recessed box's own frame, drawn before the program draws.
    direct(1, 0, 199, 0, qRgb(255, 255, 255));
    direct(199, 0, 199, 18, qRgb(255, 255, 255));
    direct(0, 19, 199, 19, qRgb(128, 128, 128));
    direct(0, 0, 0, 19, qRgb(128, 128, 128));
    auto ps = bar->lockPS();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> step(0, 3);
    double fill = 0;
    for (int i = 0; i < 3000; ++i) {
        // A progress bar: unfilled part on the right, filled part on the left,
        // with a random jump now and then to break the pattern.
        fill = (i % 500 == 0) ? std::uniform_int_distribution<int>(0, 190)(rng)
                              : std::min(196.0, fill + step(rng));
        GraSetAttrArea(ps, area(COLOR_GROUND));
        GraBox(ps, {1 + fill, 1}, {198, 18}, GRA_FILL);
        direct(int(1 + fill), 1, 198, 18, qRgb(217, 193, 150));
        GraSetAttrArea(ps, area(kPaintBlue));
        GraBox(ps, {2, 2}, {std::max(2.0, fill - 2), 17}, GRA_FILL);
        direct(2, 2, int(std::max(2.0, fill - 2)), 17, qRgb(8, 8, 250));
        if (i % 97 == 0) {
            const int x = step(rng) * 40;
            GraSetAttrArea(ps, area(kPaintRed));
            GraBox(ps, {double(x), 0}, {double(x + 30), 10}, GRA_FILL);
            direct(x, 0, x + 30, 10, qRgb(255, 0, 0));
        }
    }
    p.end();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb e = expected.pixel(x, 19 - y);
            ASSERT_EQ(bar->pixelAt(x, y), GraMakeRGBColor(qRed(e), qGreen(e), qBlue(e)))
                << x << "," << y;
        }
}

} // namespace
