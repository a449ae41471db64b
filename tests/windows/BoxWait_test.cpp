#include "windows/BoxWait.h"

#include "controls/base/ProgressBar.h"
#include "tests/windows/MainWindowFixture.h"

using namespace rt;

namespace {

using BoxWaitTest = MainWindowTest;

TEST_F(BoxWaitTest, TextBoxIsAsWideAsTheFittedMessage) {
    struct Case {
        std::string msg;
        double points;    // the fitted size
        double textWidth; // 0.5 x points a character
    };
    const std::string longMsg(200, 'x');
    const Case cases[] = {
        {"ciao", 14, 0.5 * 14 * 16}, // "ATTENDERE!  ciao": fits at once
        {longMsg, 7, 0.5 * 7 * 212}, // 790 wide at most
    };
    for (const auto& c : cases) {
        auto box = CREATE_BOXWAIT(c.msg);
        EXPECT_FALSE(box->visibleFlag());
        EXPECT_EQ(box->parent(), main_->drawingArea());
        EXPECT_EQ(box->currentSize().w, c.textWidth + 22);
        auto st = std::dynamic_pointer_cast<MyStatic>(box->drawingArea()->childFromName(1));
        ASSERT_TRUE(st);
        EXPECT_EQ(st->font().points, c.points);
        EXPECT_EQ(st->caption.text(), "ATTENDERE!  " + c.msg);
        EXPECT_EQ(st->options, 5);
        EXPECT_EQ(st->currentPos(), (Point{0, 4}));
        // Centred over the main area (no status area).
        EXPECT_EQ(box->currentPos().x, std::max((800 - box->currentSize().w - 10) / 2, 1.0));
        // A number on a text box changes nothing; a text replaces the caption.
        REFRESH_BOXWAIT(box, 5);
        EXPECT_EQ(st->caption.text(), "ATTENDERE!  " + c.msg);
        REFRESH_BOXWAIT(box, "dopo");
        EXPECT_EQ(st->caption.text(), "dopo");
        box->destroy();
    }
}

TEST_F(BoxWaitTest, SampleLengthMeasuresTheSample) {
    BoxWaitOptions o;
    o.sampleLen = 10;
    auto box = CREATE_BOXWAIT("un messaggio lungo", o);
    EXPECT_EQ(box->currentSize().w, 0.5 * 14 * 10 + 22);
}

TEST_F(BoxWaitTest, ProgressBoxAdvancesByTheNumbersGiven) {
    BoxWaitOptions o;
    o.max = 200;
    auto box = CREATE_BOXWAIT("copia", o);
    auto bar = std::dynamic_pointer_cast<ProgressBar>(box->drawingArea()->childFromName(1));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->maximum().number(), 200);
    EXPECT_EQ(bar->currentPos(), (Point{0, 3}));
    REFRESH_BOXWAIT(box, 50);
    REFRESH_BOXWAIT(box, 50);
    EXPECT_EQ(bar->current().number(), 100);
    REFRESH_BOXWAIT(nullptr, 50); // no box: nothing
}

TEST_F(BoxWaitTest, FittingNeverGoesBelowTheFloor) {
    auto box = CREATE_BOXWAIT("x");
    main_->setSize({1, 1}); // a main area too small for any text
    box->drawingArea()->setSize({1, 1});
    const FontRef f =
        CHECKINGDIMENSIONBOXWAIT(box, std::string(400, 'y'), 14, "Arial", false, false);
    EXPECT_EQ(f->nominalPointSize, 1);
    EXPECT_EQ(box->currentSize().w, 0.5 * 400 + 22);
    auto ps = box->drawingArea()->lockPS();
    EXPECT_EQ(ps->currentFont().points, 1); // stays selected
    box->drawingArea()->unlockPS(ps);
}

} // namespace
