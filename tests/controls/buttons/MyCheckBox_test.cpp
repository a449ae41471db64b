// The check box driven by real clicks and keys: label clicks, Space and the
// navigation keys, focus colours, layout with its label, the data link.

#include "controls/buttons/MyCheckBox.h"

#include "controls/base/DataLinkBlocks.h"
#include "controls/base/PresParamSets.h"
#include "tests/controls/buttons/ButtonsFixture.h"

using namespace controls;

namespace {

class MyCheckBoxTest : public ButtonsFixture {
protected:
    std::shared_ptr<MyCheckBox> makeBox(rt::Point pos, const char* caption, bool tab = true) {
        auto box = rt::make<MyCheckBox>(area, nullptr, pos, rt::Size{200, 40});
        box->caption = caption;
        box->tabStop = tab;
        box->create();
        return box;
    }
};

// The box alone (its text is the label's) is as large as the style needs to
// draw the indicator whole: a lower box cut the square's bottom edge off.
TEST_F(MyCheckBoxTest, TheBoxHoldsTheWholeIndicator) {
    auto box = makeBox({10, 20}, "Abcdef");
    const QWidget* native = box->control();
    ASSERT_NE(native, nullptr);
    EXPECT_GE(native->width(), native->sizeHint().width());
    EXPECT_GE(native->height(), native->sizeHint().height());
}

TEST_F(MyCheckBoxTest, LabelStandsBesideTheBoxAndMovesWithIt) {
    auto box = makeBox({10, 20}, "Abcdef"); // label 7*6+4 = 46 wide, 15 high
    const rt::Size indicator = rt::XbpCheckBox::kIndicatorSize;
    auto label = box->label();
    EXPECT_EQ(label->currentPos(), (rt::Point{10 + indicator.w, 20}));
    EXPECT_EQ(label->currentSize(), (rt::Size{46, 15}));
    EXPECT_EQ(label->parent(), area);
    EXPECT_EQ(label->owner(), box);
    EXPECT_EQ(box->currentSize(), (rt::Size{indicator.w + 46, std::max(indicator.h, 15.0)}));
    EXPECT_EQ(box->endXbp(), (rt::Point{10 + indicator.w + 46, 20 + std::max(indicator.h, 15.0)}));
    EXPECT_EQ(box->caption.text(), "Abcdef");

    EXPECT_TRUE(box->setPosAndSize({30, 40}, {200, 50}));
    EXPECT_EQ(label->currentPos(), (rt::Point{30 + indicator.w, 40}));
    EXPECT_EQ(box->currentSize().w, indicator.w + 46);
    EXPECT_TRUE(box->setSize({300, 300}));
    EXPECT_EQ(box->currentSize().w, indicator.w + 46);

    EXPECT_TRUE(box->hide());
    EXPECT_FALSE(label->visibleFlag());
    EXPECT_TRUE(box->show());
    EXPECT_TRUE(label->visibleFlag());
}

TEST_F(MyCheckBoxTest, ClickOnTheLabelTogglesTheBoxAndTakesTheFocus) {
    auto other = makeBox({10, 100}, "Other");
    auto box = makeBox({10, 20}, "Abc");
    std::vector<rt::Value> selected;
    box->setSlot(rt::Cb::Selected, recorder(selected));
    rt::SetAppFocus(other);

    click(box->label());
    EXPECT_TRUE(box->editBuffer().logical());
    EXPECT_EQ(rt::SetAppFocus(), box);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], rt::Value(true));

    click(box->label());
    EXPECT_FALSE(box->editBuffer().logical());
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1], rt::Value(false));
}

// The label acts as the box: a click whose focus change is refused changes
// nothing, a double click toggles as often as on the box.
TEST_F(MyCheckBoxTest, TheLabelFollowsTheBox) {
    auto other = makeBox({10, 100}, "Other");
    auto box = makeBox({10, 20}, "Abc");
    std::vector<rt::Value> selected;
    box->setSlot(rt::Cb::Selected, recorder(selected));
    refuseLeaving(other);
    for (const rt::PartRef& where : {rt::PartRef(box), rt::PartRef(box->label())}) {
        SCOPED_TRACE(where == box ? "box" : "label");
        rt::SetAppFocus(other);
        click(where);
        EXPECT_EQ(rt::SetAppFocus(), other);
        EXPECT_FALSE(box->editBuffer().logical());
        EXPECT_TRUE(selected.empty());
    }
    other->setSlot(rt::Cb::KillInputFocus, rt::Value());
    std::vector<std::size_t> toggles;
    for (const rt::PartRef& where : {rt::PartRef(box), rt::PartRef(box->label())}) {
        rt::SetAppFocus(box);
        selected.clear();
        doubleClick(where);
        toggles.push_back(selected.size());
    }
    EXPECT_EQ(toggles[1], toggles[0]);
    EXPECT_EQ(toggles[0], 2u);
}

TEST_F(MyCheckBoxTest, DisabledBoxIgnoresClicksAndKeys) {
    auto other = makeBox({10, 100}, "Other");
    auto box = makeBox({10, 20}, "Abc");
    std::vector<rt::Value> selected;
    box->setSlot(rt::Cb::Selected, recorder(selected));
    rt::SetAppFocus(other);
    EXPECT_TRUE(box->disable());

    click(box->label());
    click(box);
    EXPECT_FALSE(box->editBuffer().logical());
    EXPECT_EQ(rt::SetAppFocus(), other);

    rt::SetAppFocus(box); // programs may still focus it
    type(Qt::Key_Space);
    EXPECT_FALSE(box->editBuffer().logical());
    EXPECT_TRUE(selected.empty());
}

TEST_F(MyCheckBoxTest, SpaceTogglesEnterAndArrowsMoveTheFocus) {
    auto first = makeBox({10, 100}, "First");
    auto box = makeBox({10, 60}, "Middle");
    auto last = makeBox({10, 20}, "Last");
    std::vector<rt::Value> selected;
    box->setSlot(rt::Cb::Selected, recorder(selected));
    rt::SetAppFocus(box);

    type(Qt::Key_Space);
    EXPECT_TRUE(box->editBuffer().logical());
    EXPECT_EQ(selected, (std::vector<rt::Value>{true}));

    struct Step {
        Qt::Key key;
        std::shared_ptr<MyCheckBox> from, to;
    };
    const Step steps[] = {
        {Qt::Key_Return, box, last}, {Qt::Key_Up, last, box},    {Qt::Key_Down, box, last},
        {Qt::Key_Left, last, box},   {Qt::Key_Right, box, last}, {Qt::Key_Tab, last, first},
    };
    for (const auto& s : steps) {
        rt::SetAppFocus(s.from);
        type(s.key);
        EXPECT_EQ(rt::SetAppFocus(), s.to) << s.key;
    }
    EXPECT_TRUE(box->editBuffer().logical()); // navigation toggles nothing
}

TEST_F(MyCheckBoxTest, FocusColoursGoOnAndComeOff) {
    auto other = makeBox({10, 100}, "Other");
    auto box = makeBox({10, 20}, "Abc");
    auto bare = makeBox({10, 60}, "");
    const rt::PresParams noFocus = *box->noFocusPresParam();
    EXPECT_EQ(noFocus, CHECK_PRESPARAM(*box)); // the disabled background is the window's
    EXPECT_EQ(box->label()->presParam(), noFocus);

    rt::SetAppFocus(box); // with a caption only the label shows the focus
    EXPECT_EQ(box->label()->presParam(), presParamFocus());
    EXPECT_EQ(box->presParam(), noFocus);
    rt::SetAppFocus(other);
    EXPECT_EQ(box->label()->presParam(), noFocus);
    EXPECT_EQ(box->presParam(), noFocus);

    rt::SetAppFocus(bare); // without a caption box and label
    EXPECT_EQ(bare->presParam(), presParamFocus());
    EXPECT_EQ(bare->label()->presParam(), presParamFocus());
    rt::SetAppFocus(other);
    EXPECT_EQ(bare->presParam(), *bare->noFocusPresParam());

    std::vector<rt::Value> posts;
    box->postSetFocus = recorder(posts);
    box->postKillFocus = recorder(posts);
    EXPECT_TRUE(box->disable());
    EXPECT_EQ(box->presParam(), presParamVideo());
    rt::SetAppFocus(box);
    EXPECT_EQ(box->label()->presParam(), presParamVideo());
    rt::SetAppFocus(other);
    EXPECT_EQ(box->presParam(), presParamVideo());
    EXPECT_TRUE(posts.empty()); // hooks run only while enabled
    EXPECT_TRUE(box->enable());
    EXPECT_EQ(box->presParam(), noFocus);
    rt::SetAppFocus(box);
    rt::SetAppFocus(other);
    EXPECT_EQ(posts.size(), 2u);
}

TEST_F(MyCheckBoxTest, ColourAndFontChangesRemeasureFromTheBoxCaption) {
    auto box = makeBox({10, 20}, "a&b"); // measured as "a&&b": 7*4+4 = 32
    EXPECT_EQ(box->label()->caption.text(), "a&&b");
    EXPECT_EQ(box->label()->currentSize().w, 32);

    const double before = box->setColorFG();
    EXPECT_EQ(box->setColorFG(kFgInput), before);
    EXPECT_EQ(box->setColorFG(), kFgInput);
    EXPECT_EQ(box->label()->colorFG(), kFgInput);
    EXPECT_EQ(box->label()->caption.text(), "a&&b"); // not "a&&&&b"
    EXPECT_EQ(box->label()->currentSize().w, 32);

    box->setFontCompoundName("9.Arial");
    EXPECT_EQ(box->label()->caption.text(), "a&&b");
    EXPECT_EQ(box->label()->setFontCompoundName(), "9.Arial");
    EXPECT_EQ(box->caption.text(), "a&b");
}

TEST_F(MyCheckBoxTest, DataLinkIsReadAndWritten) {
    VarRef var = makeVar(true);
    auto box = makeBox({10, 20}, "Abc");
    box->dataLink = VARBLOCK(var);
    box->setData();
    EXPECT_TRUE(box->editBuffer().logical());

    rt::SetAppFocus(box);
    type(Qt::Key_Space);
    EXPECT_FALSE(box->editBuffer().logical());
    EXPECT_EQ(*var, rt::Value(true)); // the link is written only by getData
    EXPECT_EQ(box->getData(), rt::Value(false));
    EXPECT_EQ(*var, rt::Value(false));
}

TEST_F(MyCheckBoxTest, EventsForADestroyedBoxAreDropped) {
    auto box = makeBox({10, 20}, "Abc");
    auto label = box->label();
    QWidget* w = label->widget();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    box->destroy(); // before the queued click is dispatched
    EXPECT_NO_THROW(rt::processAppEvents());
    EXPECT_EQ(rt::SetAppFocus(), nullptr);
}

TEST_F(MyCheckBoxTest, KeyWithoutTargetNeverReachesTheFocusedBox) {
    auto box = makeBox({10, 20}, "Abc");
    rt::SetAppFocus(box);
    rt::PostAppEvent(rt::EVENT_KEYBOARD, rt::KEY_SPACE, rt::Value(), nullptr);
    rt::processAppEvents();
    EXPECT_FALSE(box->editBuffer().logical());
}

} // namespace
