// A dialog inside another window's drawing area: the layer draws its border
// and title bar, and the drawing area gets what they leave.

#include "runtime/gui/ChildDialogFrame.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/DesktopTest.h"

#include <QImage>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace rt;

namespace {

class ChildDialogTest : public testutil::DesktopTest {
protected:
    std::shared_ptr<XbpDialog> main_;
    void SetUp() override {
        DesktopTest::SetUp();
        main_ = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{600, 400});
        main_->create();
    }
    std::shared_ptr<XbpDialog> child(const std::string& title, bool titleBar, Size size) {
        auto d = make<XbpDialog>(main_->drawingArea(), nullptr, Point{50, 60}, size);
        d->title = title;
        d->titleBar = titleBar;
        d->create();
        return d;
    }
    static QRect qtGeometry(const PartRef& p) { return p->widget()->geometry(); }
};

TEST(ChildDialogFrame, ClientRectLeavesTheBorderAndTheTitle) {
    struct Case {
        Size outer;
        bool titleBar;
        Rect client;
    };
    const Case cases[] = {
        {{300, 100}, true, {4, 4, 296, 76}},
        {{300, 100}, false, {4, 4, 296, 96}},
        {{300.5, 100}, false, {4, 4, 296.5, 96}},
        {{5, 20}, true, {4, 4, 4, 4}}, // smaller than the frame: nothing inside
        {{0, 0}, false, {4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer.w << "x" << c.outer.h << " " << c.titleBar);
        EXPECT_EQ(childClientRect(c.outer, c.titleBar), c.client);
    }
}

TEST_F(ChildDialogTest, DrawingAreaSitsInsideTheDrawnFrame) {
    for (const bool titleBar : {true, false}) {
        SCOPED_TRACE(titleBar);
        auto d = child("Attendere", titleBar, {300, 100});
        const double title = titleBar ? kChildTitleHeight : 0;
        EXPECT_TRUE(d->framedByLayer());
        EXPECT_EQ(d->frameBorder(), kChildFrameBorder);
        EXPECT_EQ(d->titleHeight(), title);
        const auto da = d->drawingArea();
        EXPECT_EQ(da->currentPos(), (Point{0, 0})); // as for every drawing area
        EXPECT_EQ(da->currentSize(), (Size{300 - 8, 100 - 8 - title}));
        EXPECT_EQ(qtGeometry(da), QRect(4, 4 + int(title), 292, 92 - int(title)));

        // A resize keeps the frame; a child of the drawing area counts from
        // the drawing area's corner.
        d->setSize({200, 150});
        EXPECT_EQ(da->currentSize(), (Size{200 - 8, 150 - 8 - title}));
        auto st = make<XbpStatic>(da, nullptr, Point{0, 0}, Size{10, 10});
        st->create();
        EXPECT_EQ(st->widget()->mapTo(d->widget(), QPoint(0, 9)), QPoint(4, 150 - 4 - 1));
        d->destroy();
    }
    // Border style "none" (a drop-down window): the drawing area is the
    // whole dialog, so a child of the dialog's size fits it exactly.
    auto bare = make<XbpDialog>(main_->drawingArea(), nullptr, Point{50, 60}, Size{120, 80});
    bare->titleBar = false;
    bare->border = kBorderStyleNone;
    bare->create();
    EXPECT_EQ(bare->frameBorder(), 0);
    EXPECT_EQ(bare->drawingArea()->currentSize(), (Size{120, 80}));
    EXPECT_EQ(qtGeometry(bare->drawingArea()), QRect(0, 0, 120, 80));
    bare->destroy();

    // A window of its own has no drawn frame.
    EXPECT_FALSE(main_->framedByLayer());
    EXPECT_EQ(main_->drawingArea()->currentSize(), main_->currentSize());
}

TEST_F(ChildDialogTest, TitleBarAndBorderAreDrawn) {
    auto titled = child("Attendere", true, {300, 100});
    auto bare = child("", false, {300, 100});
    titled->drawingArea()->setColorBG(GraMakeRGBColor(255, 0, 0));
    bare->drawingArea()->setColorBG(GraMakeRGBColor(0, 255, 0));
    const QImage withTitle = titled->widget()->grab().toImage();
    const QImage without = bare->widget()->grab().toImage();
    // The title bar starts dark at its left end, below the top border.
    const QColor barLeft = withTitle.pixelColor(5, 4 + 10);
    EXPECT_LT(barLeft.blue() + barLeft.green() + barLeft.red(), 3 * 128);
    EXPECT_GT(barLeft.blue(), barLeft.red());
    // The drawing area begins right under the title bar.
    EXPECT_EQ(withTitle.pixelColor(150, 4 + int(kChildTitleHeight)), QColor(255, 0, 0));
    // The border is the face colour with a light inner edge and a dark outer one.
    EXPECT_EQ(withTitle.pixelColor(2, 50), QColor(212, 208, 200));
    EXPECT_EQ(withTitle.pixelColor(1, 50), QColor(255, 255, 255));
    EXPECT_EQ(withTitle.pixelColor(299, 50), QColor(64, 64, 64));
    // Without a title bar the drawing area begins right under the border.
    EXPECT_EQ(without.pixelColor(150, 4), QColor(0, 255, 0));
    EXPECT_EQ(without.pixelColor(150, 3), QColor(212, 208, 200));
}

TEST_F(ChildDialogTest, DesktopPositionIsWhereThePartIsShown) {
    // A static in a framed dialog inside the main window, and one in a
    // dialog inside that one: each drawn frame puts the drawing area one
    // border in from the frame's left and bottom edges.
    main_->setPos({30, 20});
    auto outer = child("Outer", true, {400, 300});
    auto inner = make<XbpDialog>(outer->drawingArea(), nullptr, Point{10, 15}, Size{200, 100});
    inner->create();
    for (const PartRef& area : {PartRef(outer->drawingArea()), PartRef(inner->drawingArea())}) {
        auto st = make<XbpStatic>(area, nullptr, Point{7, 9}, Size{20, 10});
        st->create();
        st->show();
        const double screenH = main_->widget()->screen()->geometry().height();
        // The bottom-left corner on the screen, from Qt's top-left one.
        const auto shownAt = [&](const PartRef& p) {
            const QPoint topLeft = p->widget()->mapToGlobal(QPoint(0, 0));
            return Point{double(topLeft.x()), screenH - topLeft.y() - p->currentSize().h};
        };
        EXPECT_EQ(st->desktopPos(), shownAt(st));
        EXPECT_EQ(area->desktopPos(), shownAt(area));
    }
    inner->destroy();
    outer->destroy();
}

} // namespace
