// Bottom-left geometry mapped onto Qt, exact on the 1024x768 frameless screen.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/Application.h"

#include <gtest/gtest.h>

#include "tests/support/Installers.h"

#include <QWidget>

using namespace rt;

namespace {

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{400, 300});
        dlg->create();
    }
    void TearDown() override { dlg->destroy(); }
    std::shared_ptr<XbpDialog> dlg;
};

TEST_F(GeometryTest, DialogAndDrawingArea) {
    QWidget* w = dlg->widget();
    EXPECT_EQ(w->frameGeometry(), QRect(100, 768 - 100 - 300, 400, 300));
    auto area = dlg->drawingArea();
    EXPECT_EQ(area->currentPos(), (Point{0, 0}));
    EXPECT_EQ(area->currentSize(), (Size{400, 300}));
    EXPECT_EQ(area->widget()->geometry(), QRect(0, 0, 400, 300));
}

TEST_F(GeometryTest, ChildrenMapFromTheBottomLeftAndFollowAResize) {
    auto area = dlg->drawingArea();
    auto st = make<XbpStatic>(area, nullptr, Point{10, 20}, Size{100, 50});
    st->create();
    auto inner = make<XbpStatic>(st, nullptr, Point{0, 0}, Size{10, 5});
    inner->create();
    EXPECT_EQ(st->widget()->geometry(), QRect(10, 300 - 20 - 50, 100, 50));
    EXPECT_EQ(inner->widget()->geometry(), QRect(0, 45, 10, 5));

    std::vector<Size> resized;
    area->setSlot(Cb::ReSize, Block([&resized](const std::vector<Value>& a) {
                      resized.push_back(*sizeFrom(a[1]));
                      return Value();
                  }));
    EXPECT_TRUE(dlg->setSize({400, 400}));
    EXPECT_EQ(area->currentSize(), (Size{400, 400}));
    EXPECT_EQ(st->currentPos(), (Point{10, 20})); // unchanged in runtime terms
    EXPECT_EQ(st->widget()->geometry(), QRect(10, 400 - 20 - 50, 100, 50));
    EXPECT_EQ(dlg->widget()->frameGeometry(), QRect(100, 768 - 100 - 400, 400, 400));
    EXPECT_EQ(resized, (std::vector<Size>{{400, 400}}));

    EXPECT_TRUE(st->setSize({100, 80}));
    EXPECT_EQ(inner->widget()->geometry(), QRect(0, 75, 10, 5)); // inner stays at the bottom
}

TEST_F(GeometryTest, FractionsAreKeptAndRoundedOnlyForQt) {
    auto st = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{10.5, 20.25}, Size{99.5, 50});
    st->create();
    EXPECT_EQ(st->currentPos(), (Point{10.5, 20.25}));
    EXPECT_EQ(st->currentSize(), (Size{99.5, 50}));
    EXPECT_TRUE(st->setPosAndSize({-3.5, 0}, {7.25, 8}));
    EXPECT_EQ(st->currentPos(), (Point{-3.5, 0}));
    EXPECT_EQ(st->currentSize(), (Size{7.25, 8}));
    EXPECT_EQ(st->widget()->geometry(), QRect(-3, 300 - 8, 7, 8));
}

TEST_F(GeometryTest, MovingAndDesktopPosition) {
    auto st = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{10, 20}, Size{30, 30});
    st->create();
    EXPECT_TRUE(dlg->setPos({200, 50}));
    EXPECT_EQ(dlg->widget()->frameGeometry().topLeft(), QPoint(200, 768 - 50 - 300));
    EXPECT_EQ(st->desktopPos(), (Point{210, 70}));
}

TEST_F(GeometryTest, AutoSizedTextStatic) {
    testutil::TextMetricsScope metrics;
    auto st = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{5, 5});
    st->autoSize = true;
    st->caption = "A&&B";
    st->create();
    EXPECT_EQ(st->currentSize(), (Size{3 * 7 + 4, 13 + 2})); // shown text "A&B"
}

TEST_F(GeometryTest, FrameStates) {
    EXPECT_EQ(dlg->getFrameState(), FRAMESTATE_NORMAL);
    EXPECT_TRUE(dlg->setFrameState(FRAMESTATE_MAXIMIZED));
    EXPECT_EQ(dlg->getFrameState(), FRAMESTATE_MAXIMIZED);
    EXPECT_TRUE(dlg->setFrameState(FRAMESTATE_NORMAL));
    EXPECT_EQ(dlg->getFrameState(), FRAMESTATE_NORMAL);
    EXPECT_FALSE(dlg->setFrameState(7));
    clearAppEvents();
}

} // namespace
