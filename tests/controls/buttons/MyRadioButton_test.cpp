// The radio button alone and inside a stand-in radio group that records what
// its buttons send it.

#include "controls/buttons/MyRadioButton.h"

#include "controls/base/MyStatic.h"
#include "tests/controls/buttons/ButtonsFixture.h"

using namespace controls;

namespace {

// Answers to the class name the buttons test for and records the messages.
class FakeRadioGroup : public MyStatic {
public:
    std::vector<std::string> classChain() const override {
        return {"XbpRadioGroup", "MyStatic", "XbpStatic", "XbpIWindow"};
    }
    std::vector<std::string> log;
    bool hasInputFocus = false;
    rt::PartRef redirectTo; // setInputFocus sends the focus there unless flagged

    void keyboard(int nKey) override { log.push_back("key " + std::to_string(nKey)); }
    void setInputFocus() override {
        log.push_back("setInputFocus");
        if (!hasInputFocus && redirectTo)
            rt::SetAppFocus(redirectTo);
        hasInputFocus = true;
    }
    void killInputFocus() override {
        log.push_back("killInputFocus");
        hasInputFocus = false;
    }
    rt::Value send(const std::string& method, const std::vector<rt::Value>& args) override {
        log.push_back(method);
        if (method == "hasInputFocus" && !args.empty())
            hasInputFocus = args[0].logical();
        return rt::Value();
    }
};

class MyRadioButtonTest : public ButtonsFixture {
protected:
    std::shared_ptr<MyRadioButton> makeButton(rt::PartRef parent, rt::Point pos,
                                              const char* caption) {
        auto b = rt::make<MyRadioButton>(parent, nullptr, pos, rt::Size{100, 20});
        b->caption = caption;
        b->tabStop = true;
        b->create();
        return b;
    }
    std::shared_ptr<FakeRadioGroup> makeGroup() {
        auto g = rt::make<FakeRadioGroup>(area, nullptr, rt::Point{100, 100}, rt::Size{200, 150});
        g->create();
        return g;
    }
};

TEST_F(MyRadioButtonTest, LabelClickSelectsNeverClears) {
    auto other = makeButton(area, {10, 200}, "Other");
    auto button = makeButton(area, {10, 20}, "Abc");
    std::vector<rt::Value> selected;
    button->setSlot(rt::Cb::Selected, recorder(selected));
    rt::SetAppFocus(other);

    click(button->label());
    EXPECT_TRUE(button->editBuffer().logical());
    EXPECT_EQ(rt::SetAppFocus(), button);
    click(button->label());
    EXPECT_TRUE(button->editBuffer().logical());
    EXPECT_EQ(selected, (std::vector<rt::Value>{true, true}));

    EXPECT_TRUE(other->disable());
    click(other->label());
    EXPECT_FALSE(other->editBuffer().logical());
    EXPECT_EQ(rt::SetAppFocus(), button);
}

TEST_F(MyRadioButtonTest, ClickOnTheButtonSelectsIt) {
    auto button = makeButton(area, {10, 20}, "Abc");
    std::vector<rt::Value> selected;
    button->setSlot(rt::Cb::Selected, recorder(selected));
    click(button);
    EXPECT_TRUE(button->editBuffer().logical());
    EXPECT_EQ(rt::SetAppFocus(), button);
    EXPECT_EQ(selected, (std::vector<rt::Value>{true}));
    type(Qt::Key_Space); // Space selects; it never clears
    EXPECT_TRUE(button->editBuffer().logical());
}

TEST_F(MyRadioButtonTest, InsideAGroupKeysGoToTheGroupUntranslated) {
    auto group = makeGroup();
    auto a = makeButton(group, {4, 40}, "A");
    auto b = makeButton(group, {4, 10}, "B");
    rt::SetAppFocus(a);
    group->log.clear();
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Space, Qt::Key_Tab})
        type(k);
    EXPECT_EQ(group->log, (std::vector<std::string>{"key 13", "key 65576", "key 32", "key 9"}));
    EXPECT_EQ(rt::SetAppFocus(), a);
    EXPECT_FALSE(a->editBuffer().logical());
    EXPECT_FALSE(b->editBuffer().logical());
}

TEST_F(MyRadioButtonTest, LabelClickInAGroupNotifiesOnceAndFocusesTheClickedButton) {
    auto outside = makeButton(area, {10, 20}, "Out");
    auto group = makeGroup();
    auto a = makeButton(group, {4, 40}, "A");
    auto b = makeButton(group, {4, 10}, "B");
    group->redirectTo = a; // the group would send the focus to its current choice
    int groupSelected = 0;
    b->setSlot(rt::Cb::Selected, rt::Block([&](const std::vector<rt::Value>&) {
                   ++groupSelected;
                   return rt::Value();
               }));
    rt::SetAppFocus(outside);
    group->log.clear();

    click(b->label());
    EXPECT_EQ(rt::SetAppFocus(), b);
    EXPECT_TRUE(b->editBuffer().logical());
    EXPECT_EQ(groupSelected, 1); // from the queued event only
    EXPECT_EQ(group->log, (std::vector<std::string>{"hasInputFocus", "setInputFocus"}));
}

TEST_F(MyRadioButtonTest, ARedirectedFocusLeavesTheButtonUncoloured) {
    auto outside = makeButton(area, {10, 20}, "Out");
    auto group = makeGroup();
    auto a = makeButton(group, {4, 40}, "A");
    auto b = makeButton(group, {4, 10}, "B");
    group->redirectTo = a;
    std::vector<rt::Value> posts;
    b->postSetFocus = recorder(posts);
    rt::SetAppFocus(outside);

    rt::SetAppFocus(b); // the group sends the focus on to a
    EXPECT_EQ(rt::SetAppFocus(), a);
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(b->label()->presParam(), *b->noFocusPresParam());
}

TEST_F(MyRadioButtonTest, GroupHearsOfTheFocusLeavingOnlyWhenItLeaves) {
    auto outside = makeButton(area, {10, 20}, "Out");
    auto group = makeGroup();
    auto a = makeButton(group, {4, 40}, "A");
    auto b = makeButton(group, {4, 10}, "B");
    rt::SetAppFocus(a);
    group->log.clear();

    rt::SetAppFocus(b); // inside the group
    EXPECT_EQ(group->log, (std::vector<std::string>{"setInputFocus"}));
    group->log.clear();
    rt::SetAppFocus(outside);
    EXPECT_EQ(group->log, (std::vector<std::string>{"killInputFocus"}));

    rt::SetAppFocus(a);
    group->log.clear();
    rt::SetAppFocus(nullptr); // no owner afterwards: the focus did not move elsewhere
    EXPECT_TRUE(group->log.empty());
}

} // namespace
