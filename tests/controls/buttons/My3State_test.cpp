#include "controls/buttons/My3State.h"

#include "controls/base/DataLinkBlocks.h"
#include "tests/controls/buttons/ButtonsFixture.h"

using namespace controls;

namespace {

class My3StateTest : public ButtonsFixture {
protected:
    std::shared_ptr<My3State> makeBox(const char* caption) {
        auto box = rt::make<My3State>(area, nullptr, rt::Point{10, 20}, rt::Size{100, 20});
        box->caption = caption;
        box->tabStop = true;
        box->create();
        return box;
    }
};

TEST_F(My3StateTest, LabelClicksStepTheValueAndQueueEachStep) {
    auto box = makeBox("Abc");
    std::vector<rt::Value> selected;
    box->setSlot(rt::Cb::Selected, recorder(selected));
    for (int i = 0; i < 3; ++i)
        click(box->label());
    EXPECT_EQ(selected, (std::vector<rt::Value>{1, 2, 0}));
    EXPECT_EQ(box->editBuffer(), rt::Value(0));
    EXPECT_EQ(rt::SetAppFocus(), box);

    box->disable();
    click(box->label());
    EXPECT_EQ(box->editBuffer(), rt::Value(0));
}

TEST_F(My3StateTest, TheLabelFollowsTheBox) {
    auto other = rt::make<My3State>(area, nullptr, rt::Point{10, 100}, rt::Size{100, 20});
    other->caption = "Other";
    other->create();
    auto box = makeBox("Abc");
    std::vector<rt::Value> selected;
    box->setSlot(rt::Cb::Selected, recorder(selected));
    refuseLeaving(other);
    for (const rt::PartRef& where : {rt::PartRef(box), rt::PartRef(box->label())}) {
        rt::SetAppFocus(other);
        click(where);
        EXPECT_EQ(rt::SetAppFocus(), other);
        EXPECT_EQ(box->editBuffer(), rt::Value(0));
        EXPECT_TRUE(selected.empty());
    }
    other->setSlot(rt::Cb::KillInputFocus, rt::Value());
    std::vector<std::size_t> steps;
    for (const rt::PartRef& where : {rt::PartRef(box), rt::PartRef(box->label())}) {
        rt::SetAppFocus(box);
        selected.clear();
        doubleClick(where);
        steps.push_back(selected.size());
    }
    EXPECT_EQ(steps[1], steps[0]);
    EXPECT_EQ(steps[0], 2u);
}

TEST_F(My3StateTest, SpaceAndClickStepTheValueNatively) {
    auto box = makeBox("Abc");
    std::vector<rt::Value> selected;
    box->setSlot(rt::Cb::Selected, recorder(selected));
    click(box);
    rt::SetAppFocus(box);
    type(Qt::Key_Space);
    type(Qt::Key_Space);
    EXPECT_EQ(selected, (std::vector<rt::Value>{1, 2, 0}));
}

TEST_F(My3StateTest, LabelTakesTheBoxParentWhenMadeThroughInit) {
    auto box = rt::make<My3State>(area, nullptr, rt::Point{10, 20});
    box->caption = "Abc";
    box->create(); // every argument from init
    EXPECT_EQ(box->parent(), area);
    EXPECT_EQ(box->label()->parent(), area);
}

TEST_F(My3StateTest, DataLinkAndEnterKey) {
    VarRef var = makeVar(2);
    auto box = makeBox("Abc");
    auto next = makeBox("Next");
    box->dataLink = VARBLOCK(var);
    box->setData();
    EXPECT_EQ(box->editBuffer(), rt::Value(2));
    rt::SetAppFocus(box);
    type(Qt::Key_Space);
    EXPECT_EQ(box->getData(), rt::Value(0));
    EXPECT_EQ(*var, rt::Value(0));
    type(Qt::Key_Return);
    EXPECT_EQ(rt::SetAppFocus(), next);
}

} // namespace
