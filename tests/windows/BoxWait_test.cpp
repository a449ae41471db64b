#include "windows/BoxWait.h"

#include "controls/base/ProgressBar.h"
#include "controls/entry/MyComboBox.h"
#include "runtime/gui/ChildDialogFrame.h"
#include "tests/windows/MainWindowFixture.h"
#include "tests/windows/NilRefusal.h"
#include "windows/ToolTipPlacement.h"

#include <cmath>

using namespace rt;
using namespace windows;
using namespace controls;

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
    o.rows = 5; // a progress box is 0.7 rows high whatever is asked
    auto box = CREATE_BOXWAIT("copia", o);
    auto bar = std::dynamic_pointer_cast<ProgressBar>(box->drawingArea()->childFromName(1));
    ASSERT_TRUE(bar);
    const double row = FIND_HEIGHTCOMBOBOX(main_->drawingArea(), {{PP_FONT, "10.Courier New"}}) + 6;
    EXPECT_EQ(box->currentSize().h,
              std::trunc(0.7 * row + 10 + 2 * kChildFrameBorder + kChildTitleHeight));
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

TEST_F(BoxWaitTest, FittingWithoutADialogIsTheRuntimesError) {
    FontRef f = std::make_shared<XbpFont>();
    expectNilRefused(
        [&] { f = CHECKINGDIMENSIONBOXWAIT(nullptr, "abc", 14, "Arial", false, false); },
        "CHECKINGDIMENSIONBOXWAIT", "no dialog");
    EXPECT_EQ(f, nullptr);
}

TEST_F(BoxWaitTest, RowHeightComesFromAHiddenComboBox) {
    const auto da = main_->drawingArea();
    const auto kids = da->childList().size();
    const PresParams small{{PP_FONT, "10.Courier New"}}, large{{PP_FONT, "20.Courier New"}};
    const double hSmall = FIND_HEIGHTCOMBOBOX(da, small);
    const double hLarge = FIND_HEIGHTCOMBOBOX(da, large);
    EXPECT_EQ(da->childList().size(), kids); // the measuring combo box is gone
    EXPECT_GT(hLarge, hSmall);
    // The same as a combo box of the library shows in that font.
    auto combo = make<MyComboBox>(da, nullptr, Point{0, 0}, Size{100, 100}, large);
    combo->create();
    EXPECT_EQ(combo->sleSize().h, hLarge);
}

TEST_F(BoxWaitTest, BoxInsideTheMainWindowHasADrawnFrame) {
    const double row = FIND_HEIGHTCOMBOBOX(main_->drawingArea(), {{PP_FONT, "10.Courier New"}}) + 6;
    struct Case {
        std::string msg;
        double titleH; // an empty message: no title bar
    };
    for (const Case& c : {Case{"copia in corso", kChildTitleHeight}, Case{"", 0}}) {
        SCOPED_TRACE(c.msg);
        auto box = CREATE_BOXWAIT(c.msg);
        const double frameH = 2 * kChildFrameBorder + c.titleH;
        const auto da = box->drawingArea();
        EXPECT_EQ(box->currentSize().h, std::trunc(2 * row + 10 + frameH));
        EXPECT_EQ(da->currentSize(), (Size{box->currentSize().w - 2 * kChildFrameBorder,
                                           box->currentSize().h - frameH}));
        // A control in the box is placed on the screen past the box's border.
        auto st = std::dynamic_pointer_cast<MyStatic>(da->childFromName(1));
        ASSERT_TRUE(st);
        const Point box0 = box->currentPos(), main0 = main_->currentPos();
        EXPECT_EQ(CALCOLATEABSOLUTEPOSITION(st), (Point{main0.x + box0.x + kChildFrameBorder,
                                                        main0.y + box0.y + kChildFrameBorder}));
        box->destroy();
    }
}

} // namespace
