// The check group on a form between other controls, driven by real keys and
// clicks: layout from its captions, values, keys inside and out of the group,
// the focus entering it.

#include "controls/buttons/XbpCheckGroup.h"

#include "controls/base/DataLinkBlocks.h"
#include "controls/base/PresParamSets.h"
#include "tests/controls/buttons/ChoiceGroupForm.h"

using namespace controls;

namespace {

using XbpCheckGroupTest = ChoiceGroupForm<XbpCheckGroup>;
constexpr double kLine = 17;

double itemWidth(const std::string& text) {
    return 15 + 7 * static_cast<double>(text.size()) + 4;
}

// The numbers of an array value (values compare arrays by identity).
std::vector<int> ints(const rt::Value& v) {
    std::vector<int> out;
    for (const rt::Value& n : v.array())
        out.push_back(static_cast<int>(n.number()));
    return out;
}

rt::Value numbers(std::initializer_list<int> ns) {
    rt::Array out;
    for (int n : ns)
        out.emplace_back(n);
    return out;
}

TEST_F(XbpCheckGroupTest, SizeAndItemsFollowTheCaptions) {
    struct Case {
        const char* what;
        std::vector<GroupCaption> captions;
        bool row;
        std::optional<double> interLinea;
        rt::Size size;
        std::vector<rt::Point> positions;
    };
    const std::vector<GroupCaption> three{{"Alfa"}, {"Beta"}, {"Gamma"}};
    // Title "Scelte": 42 wide; items Alfa and Beta 47, Gamma 54, the long one 152.
    const Case cases[] = {
        {"column",
         three,
         false,
         std::nullopt,
         {54 + 4 + 15, 3 * 21 + kLine},
         {{6, 48}, {6, 27}, {6, 6}}},
        {"column, interLinea 30",
         three,
         false,
         30,
         {73, 3 * 30 + kLine},
         {{6, 75}, {6, 45}, {6, 15}}},
        {"row",
         three,
         true,
         std::nullopt,
         {47 + 15 + 47 + 15 + 54 + 15 + 15, 2 * kLine},
         {{6, 2}, {6 + 62, 2}, {6 + 62 + 62, 2}}},
        {"one item",
         {{"A very long caption"}},
         false,
         std::nullopt,
         {itemWidth("A very long caption") + 4 + 15, 21 + kLine},
         {{6, 6}}},
    };
    for (const Case& k : cases) {
        auto g = makeGroup(k.captions, k.row, k.interLinea);
        EXPECT_EQ(g->currentSize(), k.size) << k.what;
        ASSERT_EQ(g->checkBoxs().size(), k.positions.size()) << k.what;
        for (std::size_t i = 0; i < k.positions.size(); ++i) {
            EXPECT_EQ(g->checkBoxs()[i]->currentPos(), k.positions[i]) << k.what << " " << i;
            EXPECT_EQ(g->checkBoxs()[i]->parent(), g);
            EXPECT_EQ(g->checkBoxs()[i]->caption.text(), k.captions[i].text);
        }
        g->destroy();
    }
}

TEST_F(XbpCheckGroupTest, ItemsCarryTheTabGroupCodes) {
    auto g = makeGroup({{"Alfa"}, {"Beta"}, {"Gamma"}});
    EXPECT_EQ(g->checkBoxs()[0]->group, rt::GROUP_BEGIN);
    EXPECT_FALSE(g->checkBoxs()[0]->tabStop);
    EXPECT_EQ(g->checkBoxs()[1]->group, rt::GROUP_WITHIN);
    EXPECT_TRUE(g->checkBoxs()[1]->tabStop);
    EXPECT_EQ(g->checkBoxs()[2]->group, rt::GROUP_END);
    auto one = makeGroup({{"Solo"}});
    EXPECT_EQ(one->checkBoxs()[0]->group, rt::GROUP_BEGIN);
    EXPECT_FALSE(one->checkBoxs()[0]->tabStop);
}

TEST_F(XbpCheckGroupTest, ASecondCreateOrARebuildKeepsTheWidths) {
    auto g = makeGroup({{"Alfa"}, {"Beta"}}, true);
    const rt::Size first = g->currentSize();
    g->create(area);
    EXPECT_EQ(g->currentSize(), first);
    EXPECT_EQ(g->checkBoxs().size(), 2u);

    g->destroy();
    g->captions = {{"Alfa"}, {"Beta"}};
    g->horizLay = true;
    g->create(area, nullptr, rt::Point{100, 40});
    EXPECT_EQ(g->currentSize(), first);
}

TEST_F(XbpCheckGroupTest, ValuesCountOnlyEnabledItemsWhereSaid) {
    makeForm({{"Alfa"}, {"Beta"}, {"Gamma", false}});
    item(1)->setData(true);
    item(3)->setData(true);
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{1, 3}));
    EXPECT_EQ(ints(group->getData()), (std::vector<int>{1}));

    struct Case {
        rt::Value data;
        std::vector<int> shown;
    };
    group->captions[2].enabled = true;
    const Case cases[] = {
        {numbers({3, 1}), {1, 3}},
        {numbers({5}), {}},
        {numbers({0, 2, -1}), {2}},
    };
    for (const Case& k : cases) {
        EXPECT_TRUE(group->setData(k.data).isNil());
        EXPECT_EQ(ints(group->editBuffer()), k.shown);
    }
    group->captions[2].enabled = false;
    group->setData(numbers({3}));
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{}));
}

TEST_F(XbpCheckGroupTest, SetDataWithoutAValueReadsTheLink) {
    makeForm();
    group->setData(numbers({1}));
    group->setData(); // no link: nothing changes
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{1}));

    VarRef var = makeVar(numbers({2}));
    group->dataLink = VARBLOCK(var);
    group->setData();
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{2}));
    *var = rt::Value();
    group->setData(); // a NIL answer shows nothing
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{2}));

    click(item(3));
    EXPECT_EQ(ints(group->getData()), (std::vector<int>{2, 3}));
    EXPECT_TRUE(var->isNil()); // the group never writes the link
}

TEST_F(XbpCheckGroupTest, TabIntoTheGroupGoesToTheFirstEnabledItem) {
    makeForm({{"Alfa", false}, {"Beta"}, {"Gamma"}});
    rt::SetAppFocus(a);
    type(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), item(2));
    EXPECT_EQ(group->current(), 2);

    type(Qt::Key_Tab); // inside: the next control of the form
    EXPECT_EQ(rt::SetAppFocus(), c);
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(rt::SetAppFocus(), item(2)); // back to the item that had it
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(rt::SetAppFocus(), a);
    EXPECT_EQ(group->prevXbp(), a);
    EXPECT_EQ(group->nextXbp(), c);
}

TEST_F(XbpCheckGroupTest, ArrowsMoveOverEnabledItemsAndOutOfTheGroup) {
    makeForm({{"Alfa"}, {"Beta", false}, {"Gamma"}});
    rt::SetAppFocus(item(1));
    type(Qt::Key_Down);
    EXPECT_EQ(rt::SetAppFocus(), item(3));
    EXPECT_EQ(group->current(), 3);
    type(Qt::Key_Right); // past the last: the next control
    EXPECT_EQ(rt::SetAppFocus(), c);

    rt::SetAppFocus(item(3));
    type(Qt::Key_Up);
    EXPECT_EQ(rt::SetAppFocus(), item(1));
    type(Qt::Key_Left); // before the first: the previous control
    EXPECT_EQ(rt::SetAppFocus(), a);

    rt::SetAppFocus(item(1));
    type(Qt::Key_Return);
    EXPECT_EQ(rt::SetAppFocus(), c);
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{})); // arrows never check anything
}

TEST_F(XbpCheckGroupTest, AtTheEdgeWithoutNeighboursTabGoesToTheForm) {
    group = makeGroup({{"Alfa"}, {"Beta"}});
    rt::SetAppFocus(item(1));
    type(Qt::Key_Up); // no previous control: nothing
    EXPECT_EQ(rt::SetAppFocus(), item(1));
    EXPECT_EQ(rt::pendingAppEvents(), 0u);

    rt::SetAppFocus(item(2));
    group->keyboard(rt::KEY_DOWN); // what the item hands on
    rt::Value key;
    rt::PartRef target;
    EXPECT_EQ(rt::NextAppEvent(&key, nullptr, &target), rt::EVENT_KEYBOARD);
    EXPECT_EQ(key, rt::Value(rt::KEY_TAB));
    EXPECT_EQ(target, nullptr);
    rt::processAppEvents(); // the form's Tab finds no other control
    EXPECT_EQ(rt::SetAppFocus(), item(2));
    EXPECT_EQ(rt::pendingAppEvents(), 0u);
}

TEST_F(XbpCheckGroupTest, OtherKeysGoToTheFormNotBackToTheItem) {
    makeForm();
    int runs = 0;
    rt::SetAppEvent(rt::KEY_F2, rt::Block([&](const std::vector<rt::Value>&) {
                        ++runs;
                        return rt::Value();
                    }));
    rt::SetAppFocus(item(2));
    type(Qt::Key_F2);
    type(Qt::Key_X);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(rt::SetAppFocus(), item(2));
    EXPECT_EQ(rt::pendingAppEvents(), 0u);
    rt::SetAppEvent(rt::KEY_F2, rt::Value());
}

TEST_F(XbpCheckGroupTest, SpaceTogglesTheCurrentItemWithoutTheSelectedBlock) {
    makeForm();
    std::vector<rt::Value> calls;
    group->selectedBlock = recorder(calls);
    rt::SetAppFocus(item(2));
    type(Qt::Key_Space);
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{2}));
    type(Qt::Key_Space);
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{}));
    EXPECT_TRUE(calls.empty());

    click(item(3)); // the user's click runs it, with the item's callback values
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], rt::Value(true));
    EXPECT_EQ(rt::SetAppFocus(), item(3));
    EXPECT_EQ(group->current(), 3);

    click(item(1)->label()); // so does a click on an item's text
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], rt::Value(true));
    EXPECT_EQ(rt::SetAppFocus(), item(1));
    EXPECT_EQ(group->current(), 1);
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{1, 3}));
}

TEST_F(XbpCheckGroupTest, SpaceIgnoresADisabledItem) {
    makeForm({{"Alfa"}, {"Beta", false}, {"Gamma"}});
    rt::SetAppFocus(item(2)); // a program may focus it
    EXPECT_EQ(group->current(), 2);
    type(Qt::Key_Space);
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{}));

    rt::SetAppFocus(item(1));
    EXPECT_TRUE(group->disable());
    type(Qt::Key_Space);
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{}));
}

TEST_F(XbpCheckGroupTest, WithNoEnabledItemTheBoxKeepsTheFocus) {
    makeForm({{"Alfa", false}, {"Beta", false}});
    rt::SetAppFocus(a);
    type(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), group);
    EXPECT_EQ(group->current(), 0);
    type(Qt::Key_Space);
    EXPECT_EQ(ints(group->editBuffer()), (std::vector<int>{}));
    type(Qt::Key_Down); // nothing to step on: the next control
    EXPECT_EQ(rt::SetAppFocus(), c);
}

TEST_F(XbpCheckGroupTest, DisableAndEnableFollowTheCaptionFlags) {
    makeForm({{"Alfa"}, {"Beta", false}, {"Gamma"}});
    const rt::PresParams own = group->presParam();
    EXPECT_TRUE(group->disable());
    EXPECT_FALSE(group->tabStop);
    EXPECT_EQ(group->presParam(), presParamVideo());
    for (int n : {1, 2, 3})
        EXPECT_FALSE(item(n)->isEnabled()) << n;
    EXPECT_TRUE(group->isEnabled()); // the box itself stays as it was

    EXPECT_TRUE(group->enable());
    EXPECT_TRUE(group->tabStop);
    EXPECT_EQ(group->presParam(), own);
    EXPECT_TRUE(item(1)->isEnabled());
    EXPECT_FALSE(item(2)->isEnabled());
    EXPECT_TRUE(item(3)->isEnabled());
}

TEST_F(XbpCheckGroupTest, NeighboursAreSearchedAmongSiblingsOwnedByTheParent) {
    a = makeBox({10, 250}, "A");
    group = makeGroup({{"Alfa"}});
    auto b = makeBox({10, 30}, "B");
    b->disable();
    auto foreign = rt::make<MyCheckBox>(area, dialog, rt::Point{10, 60});
    foreign->tabStop = true;
    foreign->create();
    EXPECT_EQ(group->prevXbp(), a); // searched at create
    EXPECT_EQ(group->nextXbp(), nullptr);
    c = makeBox({10, 10}, "C");
    group->findPrevNextXbp();
    EXPECT_EQ(group->prevXbp(), a);
    EXPECT_EQ(group->nextXbp(), c);

    c->disable();
    group->findPrevNextXbp();
    EXPECT_EQ(group->nextXbp(), a); // wraps round to the first one before the group
}

TEST_F(XbpCheckGroupTest, DestroyWithTheFocusOnAnItem) {
    makeForm();
    rt::SetAppFocus(item(2));
    group->destroy();
    EXPECT_EQ(rt::SetAppFocus(), c); // the next tab stop of the form
    EXPECT_TRUE(group->checkBoxs().empty());
    type(Qt::Key_Space);
    EXPECT_EQ(rt::SetAppFocus(), c);
    EXPECT_EQ(c->editBuffer(), rt::Value(true));
}

} // namespace
