// The radio group on a form between other controls, driven by real keys and
// clicks: layout and names, values both ways, choosing, the focus entering
// and leaving the group, validation on leaving.

#include "controls/buttons/XbpRadioGroup.h"

#include "controls/base/DataLinkBlocks.h"
#include "tests/controls/buttons/ChoiceGroupForm.h"

using namespace controls;

namespace {

class XbpRadioGroupTest : public ChoiceGroupForm<XbpRadioGroup> {
protected:
    std::vector<bool> shown() const {
        std::vector<bool> on;
        for (const auto& it : group->radioButtons())
            on.push_back(it->editBuffer().logical());
        return on;
    }
    // Records (lSelected, n, group) of each run of the group's selected block.
    void recordChoices() {
        group->selectedBlock = rt::Block([this](const std::vector<rt::Value>& args) {
            choices.push_back(args);
            return rt::Value();
        });
    }
    std::vector<std::vector<rt::Value>> choices;
};

TEST_F(XbpRadioGroupTest, ItemsStandInAColumnAndShareTheGroupsName) {
    group = makeGroup({{"Alfa"}, {"Beta"}, {"Gamma"}}, false, std::nullopt, 7);
    // Title 42 wide, Gamma 54: the widest line is 58, and the radio group adds 20.
    EXPECT_EQ(group->currentSize(), (rt::Size{58 + 20, 3 * 21 + 17}));
    const rt::Point positions[] = {{4, 48}, {4, 27}, {4, 6}};
    for (int n : {1, 2, 3}) {
        EXPECT_EQ(item(n)->currentPos(), positions[n - 1]);
        EXPECT_EQ(item(n)->name(), rt::Value(700000));
    }
    EXPECT_FALSE(item(1)->tabStop);
    EXPECT_EQ(item(3)->group, rt::GROUP_END);

    auto unnamed = makeGroup({{"Alfa"}});
    EXPECT_TRUE(unnamed->radioButtons()[0]->name().isNil());
}

TEST_F(XbpRadioGroupTest, SetDataShowsOneChoice) {
    makeForm();
    struct Case {
        int data;
        std::vector<bool> on;
    };
    const Case cases[] = {
        {3, {false, false, true}},
        {0, {false, false, false}},
        {1, {true, false, false}},
        {9, {false, false, false}}, // no such item: all off, the value kept
    };
    for (const Case& k : cases) {
        EXPECT_EQ(group->setData(k.data), rt::Value(k.data));
        EXPECT_EQ(shown(), k.on) << k.data;
        EXPECT_EQ(group->editBuffer(), rt::Value(k.data));
    }
}

TEST_F(XbpRadioGroupTest, SetDataWithoutAValueReadsTheLinkOrKeepsTheChoice) {
    makeForm();
    group->setData(2);
    EXPECT_EQ(group->setData(), rt::Value(2)); // no link: kept
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

    VarRef nil = makeVar();
    group->dataLink = VARBLOCK(nil);
    EXPECT_EQ(group->setData(), rt::Value(2)); // a link answering NIL: kept
    EXPECT_EQ(group->current(), 2);

    VarRef var = makeVar("a");
    group->dataLink = VARBLOCKRADIOGR(var, rt::Array{"a", "b", "c"});
    EXPECT_EQ(group->setData(), rt::Value(1));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(XbpRadioGroupTest, GetDataWritesTheChoiceThroughTheLink) {
    makeForm();
    VarRef var = makeVar("c");
    group->dataLink = VARBLOCKRADIOGR(var, rt::Array{"a", "b", "c"});
    EXPECT_EQ(group->getData(), rt::Value(0)); // nothing on: the link is left alone
    EXPECT_EQ(*var, rt::Value("c"));

    rt::SetAppFocus(a);
    click(item(2));
    EXPECT_EQ(group->getData(), rt::Value(2));
    EXPECT_EQ(*var, rt::Value("b"));
}

TEST_F(XbpRadioGroupTest, EveryWayOfChoosingNotifiesOnce) {
    enum class Way { Click, Label, Space };
    for (Way way : {Way::Click, Way::Label, Way::Space}) {
        makeForm();
        recordChoices();
        group->setData(1);
        rt::SetAppFocus(a);
        switch (way) {
        case Way::Click:
            click(item(3));
            break;
        case Way::Label:
            click(item(3)->label());
            break;
        case Way::Space:
            type(Qt::Key_Tab); // into the group, on the choice
            type(Qt::Key_Down);
            type(Qt::Key_Down);
            type(Qt::Key_Space);
            break;
        }
        const int w = static_cast<int>(way);
        EXPECT_EQ(rt::SetAppFocus(), item(3)) << w;
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true})) << w;
        EXPECT_EQ(group->saveBuffer(), rt::Value(1)) << w;
        EXPECT_EQ(group->current(), 3) << w;
        EXPECT_EQ(group->currsign(), 3) << w;
        ASSERT_EQ(choices.size(), 1u) << w;
        EXPECT_EQ(choices[0], (std::vector<rt::Value>{true, 3, rt::Value(group)})) << w;
        choices.clear();
        destroyForm();
    }
}

TEST_F(XbpRadioGroupTest, FocusEnteringGoesToTheChoice) {
    struct Case {
        const char* what;
        std::vector<GroupCaption> captions;
        int chosen;
        int focused;
        int current;
    };
    const Case cases[] = {
        {"chosen", {{"A"}, {"B"}, {"C"}}, 2, 2, 2},
        {"nothing chosen", {{"A"}, {"B"}, {"C"}}, 0, 1, 0},
        {"chosen but disabled", {{"A"}, {"B", false}, {"C"}}, 2, 3, 3},
    };
    for (const Case& k : cases) {
        makeForm(k.captions);
        group->setData(k.chosen);
        rt::SetAppFocus(a);
        type(Qt::Key_Tab);
        EXPECT_EQ(rt::SetAppFocus(), item(k.focused)) << k.what;
        EXPECT_EQ(group->current(), k.current) << k.what;
        EXPECT_TRUE(group->hasInputFocus()) << k.what;
        destroyForm();
    }
}

TEST_F(XbpRadioGroupTest, ArrowsMoveTheFocusNotTheChoice) {
    makeForm({{"Alfa"}, {"Beta", false}, {"Gamma"}});
    group->setData(1);
    rt::SetAppFocus(a);
    type(Qt::Key_Tab);
    type(Qt::Key_Down);
    EXPECT_EQ(rt::SetAppFocus(), item(3));
    EXPECT_EQ(group->current(), 1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    type(Qt::Key_Down); // past the last: the next control
    EXPECT_EQ(rt::SetAppFocus(), c);
    EXPECT_FALSE(group->hasInputFocus());

    type(Qt::Key_Tab, Qt::ShiftModifier); // back in, on the choice
    EXPECT_EQ(rt::SetAppFocus(), item(1));
    type(Qt::Key_Up);
    EXPECT_EQ(rt::SetAppFocus(), a);
}

TEST_F(XbpRadioGroupTest, AloneOnTheFormTheEdgesGoNowhere) {
    group = makeGroup({{"Alfa"}, {"Beta"}});
    rt::SetAppFocus(item(1));
    type(Qt::Key_Up);
    EXPECT_EQ(rt::SetAppFocus(), item(1));
    type(Qt::Key_Down);
    type(Qt::Key_Down); // Tab posted to the form, which finds no other control
    EXPECT_EQ(rt::SetAppFocus(), item(2));
    EXPECT_EQ(group->currsign(), 2);
    EXPECT_EQ(rt::pendingAppEvents(), 0u);
}

TEST_F(XbpRadioGroupTest, ARefusedLeaveKeepsTheFocusInTheGroup) {
    makeForm();
    int deselected = 0;
    bool allow = false;
    group->bldeSelected = rt::Block([&](const std::vector<rt::Value>& args) {
        EXPECT_EQ(args.at(0), rt::Value(group));
        ++deselected;
        return rt::Value();
    });
    group->validate = rt::Block([&](const std::vector<rt::Value>&) { return rt::Value(allow); });
    std::vector<rt::Value> waiting, cFocus;
    a->setSlot(rt::Cb::Selected, recorder(waiting));
    c->postSetFocus = recorder(cFocus);

    rt::SetAppFocus(a);
    type(Qt::Key_Tab);
    type(Qt::Key_Down); // inside the group: neither block runs
    EXPECT_EQ(deselected, 0);
    EXPECT_EQ(rt::SetAppFocus(), item(2));

    rt::PostAppEvent(rt::EVENT_SELECTED, true, {}, a); // waiting when the focus leaves
    rt::SetAppFocus(c);
    EXPECT_EQ(rt::SetAppFocus(), group);
    EXPECT_TRUE(group->hasInputFocus());
    EXPECT_EQ(deselected, 1);
    EXPECT_EQ(waiting.size(), 1u); // dispatched before the focus came back
    EXPECT_TRUE(cFocus.empty());

    allow = true;
    type(Qt::Key_Down); // from the box: still inside, the arrow is followed
    EXPECT_EQ(rt::SetAppFocus(), item(3));
    EXPECT_EQ(deselected, 1);
    type(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), c);
    EXPECT_FALSE(group->hasInputFocus());
    EXPECT_EQ(deselected, 2);
    EXPECT_EQ(cFocus.size(), 1u);
}

TEST_F(XbpRadioGroupTest, ALabelClickWhoseFocusChangeIsRefusedLeavesTheGroupAsItWas) {
    for (bool row : {false, true}) {
        SCOPED_TRACE(row ? "row" : "column");
        a = makeBox({10, 250}, "A");
        group = makeGroup({{"Alfa"}, {"Beta"}, {"Gamma"}}, row);
        c = makeBox({10, 10}, "C");
        recordChoices();
        group->setData(1);
        rt::SetAppFocus(a);
        refuseLeaving(a);
        click(item(3)->label());
        EXPECT_EQ(rt::SetAppFocus(), a);
        EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
        EXPECT_TRUE(choices.empty());
        EXPECT_FALSE(group->hasInputFocus());
        a->setSlot(rt::Cb::KillInputFocus, rt::Value());
        type(Qt::Key_Tab); // into the group: onto its choice
        EXPECT_EQ(rt::SetAppFocus(), item(1));
        destroyForm();
    }
}

TEST_F(XbpRadioGroupTest, AGroupWithoutItemsKeepsTheFocusOnItsBox) {
    makeForm({});
    rt::SetAppFocus(a);
    type(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), group);
    type(Qt::Key_Space);
    EXPECT_EQ(rt::SetAppFocus(), group);
    EXPECT_EQ(group->current(), 0);
    type(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), c);
    type(Qt::Key_Tab, Qt::ShiftModifier);
    type(Qt::Key_Up);
    EXPECT_EQ(rt::SetAppFocus(), a);
}

TEST_F(XbpRadioGroupTest, SpaceWithoutAFocusedItemDoesNothing) {
    makeForm();
    group->setData(2);
    group->send("hasInputFocus", {true}); // as after a press inside the group
    rt::SetAppFocus(group);
    EXPECT_EQ(group->currsign(), 0);
    type(Qt::Key_Space);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group->current(), 2);
}

TEST_F(XbpRadioGroupTest, SpaceIgnoresADisabledItem) {
    makeForm({{"Alfa", false}, {"Beta"}, {"Gamma"}});
    recordChoices();
    rt::SetAppFocus(a);
    type(Qt::Key_Tab); // nothing chosen: item 1, disabled by its caption
    EXPECT_EQ(rt::SetAppFocus(), item(1));
    type(Qt::Key_Space);
    EXPECT_EQ(group->current(), 0);

    group->disableButton({3});
    type(Qt::Key_Down);
    type(Qt::Key_Space);
    EXPECT_EQ(group->current(), 2);
    type(Qt::Key_Down); // disabled by the program, not by its caption: reached
    EXPECT_EQ(rt::SetAppFocus(), item(3));
    type(Qt::Key_Space);
    EXPECT_EQ(group->current(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(choices.size(), 1u);
}

TEST_F(XbpRadioGroupTest, EnableAndDisableButtonSkipMissingNumbers) {
    makeForm({{"Alfa"}, {"Beta"}, {"Gamma", false}});
    group->disableButton({0, 9, 2, -1});
    EXPECT_TRUE(item(1)->isEnabled());
    EXPECT_FALSE(item(2)->isEnabled());
    group->enableButton({4, 2, 3});
    EXPECT_TRUE(item(2)->isEnabled());
    EXPECT_TRUE(item(3)->isEnabled());
    EXPECT_FALSE(group->captions[2].enabled); // the flags stay as they are
}

} // namespace
