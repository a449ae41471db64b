#include "controls/base/ProgressBar.h"

#include "runtime/gui/PresSpace.h"
#include "runtime/gui/XbpDialog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace controls;

namespace {

using Kind = rt::GraPrimitive::Kind;

struct Box {
    rt::Point from, to;
};

class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{10, 10}, rt::Size{400, 300});
        dialog->create();
    }
    void TearDown() override { dialog->destroy(); }

    std::shared_ptr<ProgressBar> makeBar(rt::Size size) {
        auto bar = rt::make<ProgressBar>(dialog->drawingArea(), nullptr, rt::Point{3, 20}, size);
        bar->create();
        ps = bar->lockPS();
        ps->setRecording(true);
        bar->unlockPS(ps);
        ps->clearRecorded();
        return bar;
    }

    std::vector<rt::GraPrimitive> drawn(Kind kind) const {
        std::vector<rt::GraPrimitive> out;
        for (const auto& p : ps->recorded())
            if (p.kind == kind)
                out.push_back(p);
        return out;
    }

    std::shared_ptr<rt::XbpDialog> dialog;
    rt::PresSpaceRef ps;
};

TEST_F(ProgressBarTest, NewBarAnswersItsDefaultRange) {
    auto bar = rt::make<ProgressBar>();
    EXPECT_TRUE(bar->minimum() == rt::Value(0));
    EXPECT_TRUE(bar->current() == rt::Value(0));
    EXPECT_TRUE(bar->maximum() == rt::Value(100));
    EXPECT_EQ(bar->type, rt::STATIC_RECESSEDBOX);
    EXPECT_TRUE(bar->color == rt::Value(rt::GraMakeRGBColor(8, 8, 250)));
}

// Boxes drawn by one display(n): the unfilled part first, then the filled one.
TEST_F(ProgressBarTest, DisplayDrawsTwoBoxesReadBackFromThePresentationSpace) {
    struct Case {
        const char* name;
        rt::Size size;
        double minimum, maximum, value;
        Box unfilled, filled;
    };
    const Case cases[] = {
        {"horizontal half", {200, 20}, 0, 100, 50, {{100, 1}, {198, 18}}, {{2, 2}, {97, 17}}},
        {"vertical quarter", {20, 200}, 0, 100, 25, {{1, 49.5}, {18, 198}}, {{2, 2}, {17, 48.5}}},
        {"square is vertical", {30, 30}, 0, 100, 50, {{1, 14}, {28, 28}}, {{2, 2}, {27, 13}}},
        {"offset range half", {200, 20}, 50, 150, 100, {{100, 1}, {198, 18}}, {{2, 2}, {97, 17}}},
        {"at minimum empty", {200, 20}, 50, 150, 50, {{1, 1}, {198, 18}}, {{2, 2}, {2, 17}}},
        {"below minimum empty", {200, 20}, 50, 150, 0, {{-98, 1}, {198, 18}}, {{2, 2}, {2, 17}}},
        {"above maximum full", {200, 20}, 0, 100, 250, {{199, 1}, {198, 18}}, {{2, 2}, {196, 17}}},
        {"zero-width range", {200, 20}, 100, 100, 100, {{1, 1}, {198, 18}}, {{2, 2}, {2, 17}}},
        {"vertical full", {20, 200}, 0, 10, 10, {{1, 198}, {18, 198}}, {{2, 2}, {17, 197}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = makeBar(c.size);
        bar->maximum(c.maximum);
        bar->minimum(c.minimum);
        ps->clearRecorded();
        bar->display(c.value);
        auto boxes = drawn(Kind::Box);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].p1, c.unfilled.from);
        EXPECT_EQ(boxes[0].p2, c.unfilled.to);
        EXPECT_EQ(boxes[0].fill, rt::GRA_FILL);
        EXPECT_EQ(boxes[1].p1, c.filled.from);
        EXPECT_EQ(boxes[1].p2, c.filled.to);
        EXPECT_EQ(boxes[1].color, bar->color.number());
        EXPECT_EQ(boxes[0].color, dialog->drawingArea()->colorBG());
        EXPECT_TRUE(drawn(Kind::String).empty());
        bar->destroy();
    }
}

TEST_F(ProgressBarTest, DisplayShowsAtOnceInThePixels) {
    auto bar = makeBar({200, 20});
    bar->display(50);
    const double fill = rt::GraMakeRGBColor(8, 8, 250);
    EXPECT_EQ(bar->pixelAt(50, 10), fill);
    EXPECT_EQ(bar->pixelAt(97, 10), fill);
    EXPECT_EQ(bar->pixelAt(150, 10), dialog->drawingArea()->colorBG());
    bar->display(100);
    EXPECT_EQ(bar->pixelAt(150, 10), fill);
}

TEST_F(ProgressBarTest, RangeAssignmentsSwapAndResetCurrent) {
    struct Case {
        const char* name;
        bool assignMaximum; // else minimum
        double value;
        double expMin, expMax;
    };
    // Starting from the default range 0..100 with current 40.
    const Case cases[] = {
        {"minimum above maximum swaps", false, 150, 100, 150},
        {"minimum equal to maximum", false, 100, 100, 100},
        {"minimum inside", false, 30, 30, 100},
        {"maximum below minimum swaps", true, -20, -20, 0},
        {"maximum raised", true, 10000, 0, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = rt::make<ProgressBar>();
        bar->current(40);
        if (c.assignMaximum)
            bar->maximum(c.value);
        else
            bar->minimum(c.value);
        EXPECT_EQ(bar->minimum().number(), c.expMin);
        EXPECT_EQ(bar->maximum().number(), c.expMax);
        EXPECT_EQ(bar->current().number(), c.expMin);
    }
    auto bar = rt::make<ProgressBar>();
    bar->minimum(80);
    bar->maximum(50);
    EXPECT_EQ(bar->minimum().number(), 50);
    EXPECT_EQ(bar->maximum().number(), 80);
    // A NIL bound skips the comparison.
    bar->maximum(rt::Value());
    bar->minimum(500);
    EXPECT_EQ(bar->minimum().number(), 500);
    EXPECT_TRUE(bar->maximum().isNil());
}

TEST_F(ProgressBarTest, NonNumbersLeaveTheValuesAndOnlyRedraw) {
    auto bar = makeBar({200, 20});
    bar->display(30);
    for (const rt::Value& junk : {rt::Value("50"), rt::Value(), rt::Value(true)}) {
        EXPECT_TRUE(bar->current(junk) == rt::Value(30));
        ps->clearRecorded();
        bar->display(junk);
        EXPECT_TRUE(bar->current() == rt::Value(30));
        auto boxes = drawn(Kind::Box);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].p1, (rt::Point{1 + 198 * 0.3, 1}));
    }
}

TEST_F(ProgressBarTest, RangeChangeRedrawsFromTheNewMinimum) {
    auto bar = makeBar({200, 20});
    bar->display(80);
    bar->maximum(1000);
    ps->clearRecorded();
    bar->display(); // a repaint before the job's first value
    auto boxes = drawn(Kind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].p1, (rt::Point{1, 1}));
}

TEST_F(ProgressBarTest, CaptionOnlyAboveMinimum) {
    auto bar = makeBar({200, 20});
    bar->caption = "Copia";
    struct Case {
        double value;
        bool text;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{250, true}, Case{-5, false}}) {
        ps->clearRecorded();
        bar->display(c.value);
        auto texts = drawn(Kind::String);
        ASSERT_EQ(texts.size(), c.text ? 1u : 0u) << c.value;
        if (c.text) {
            EXPECT_EQ(texts[0].text, "Copia");
            EXPECT_EQ(texts[0].p1, (rt::Point{99, 9}));
            EXPECT_EQ(texts[0].color, rt::GraMakeRGBColor(250, 8, 8));
            EXPECT_EQ(drawn(Kind::Box).size(), 2u);
        }
    }
    // A caption set through setCaption shows its ampersand once.
    bar->setCaption("R&D");
    ps->clearRecorded();
    bar->display(5);
    ASSERT_EQ(drawn(Kind::String).size(), 1u);
    EXPECT_EQ(drawn(Kind::String)[0].text, "R&D");

    // Vertical bars write upward from the centre.
    auto vbar = makeBar({20, 200});
    vbar->caption = "Up";
    vbar->display(10);
    auto attrs = ps->attrString();
    ASSERT_TRUE(attrs[5].isArray());
    EXPECT_TRUE(attrs[5].array()[0] == rt::Value(0));
    EXPECT_TRUE(attrs[5].array()[1] == rt::Value(1));
}

TEST_F(ProgressBarTest, SetSizeClearsAtTheOldSizeFirst) {
    auto bar = makeBar({200, 20});
    bar->display(50);
    ps->clearRecorded();
    bar->setSize({100, 20});
    auto boxes = drawn(Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].p1, (rt::Point{1, 1}));
    EXPECT_EQ(boxes[0].p2, (rt::Point{198, 18}));
    EXPECT_EQ(boxes[0].color, dialog->drawingArea()->colorBG());
    EXPECT_EQ(bar->currentSize(), (rt::Size{100, 20}));
}

TEST_F(ProgressBarTest, PaintRedrawsTheLastState) {
    auto bar = makeBar({200, 20});
    bar->display(50);
    ps->clearRecorded();
    bar->dispatch(rt::Cb::Paint, rt::Value());
    auto boxes = drawn(Kind::Box);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2].p1, (rt::Point{100, 1}));
}

} // namespace

// A job displays after every 1000 bytes; a step of less than a pixel draws
// nothing, and at every step the pixels are those of a full redraw.
TEST_F(ProgressBarTest, AStepThatChangesNoPixelDrawsNothingAndLeavesTheSamePixels) {
    for (const rt::Size size : {rt::Size{200, 20}, rt::Size{20, 200}}) {
        SCOPED_TRACE(size.w);
        auto stepped = makeBar(size);
        rt::PresSpaceRef steppedPs = ps;
        auto full = makeBar(size);
        stepped->maximum(100000);
        full->maximum(100000);
        stepped->caption = "Copia";
        full->caption = "Copia";
        std::size_t drawnSteps = 0;
        for (double v = 0; v <= 100000; v += 1000 / 7.0) {
            steppedPs->clearRecorded();
            stepped->display(v);
            if (!steppedPs->recorded().empty())
                ++drawnSteps;
            full->display(v);
            full->dispatch(rt::Cb::Paint, rt::Value()); // drawn in full whatever changed
            if (static_cast<long>(v) % 20000 >= 143)
                continue;
            for (int x = 0; x < static_cast<int>(size.w); ++x) {
                for (int y = 0; y < static_cast<int>(size.h); ++y) {
                    ASSERT_EQ(stepped->pixelAt(x, y), full->pixelAt(x, y))
                        << "at " << v << ", pixel " << x << "," << y;
                }
            }
        }
        // About one drawing a pixel of the bar, not one a step.
        EXPECT_GT(drawnSteps, 150u);
        EXPECT_LT(drawnSteps, 260u);
        // A paint after skipped steps draws the whole bar again.
        steppedPs->clearRecorded();
        stepped->display(100000);
        EXPECT_TRUE(steppedPs->recorded().empty());
        stepped->dispatch(rt::Cb::Paint, rt::Value());
        EXPECT_GE(steppedPs->recorded().size(), 2u);
        stepped->destroy();
        full->destroy();
    }
}
