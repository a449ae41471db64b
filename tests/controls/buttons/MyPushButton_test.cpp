// The push button driven by real keys and clicks: activation, the keyboard
// latch on the injected monotonic clock, navigation, the shared tooltip.

#include "controls/buttons/MyPushButton.h"

#include "tests/controls/buttons/ButtonsFixture.h"
#include "tests/controls/buttons/RecordingTooltip.h"

#include <QEnterEvent>

using namespace controls;

namespace {

using namespace std::chrono_literals;

class MyPushButtonTest : public ButtonsFixture {
protected:
    std::shared_ptr<MyPushButton> makeButton(rt::Point pos, const char* caption) {
        auto b = rt::make<MyPushButton>(area, nullptr, pos, rt::Size{100, 24});
        b->caption = caption;
        b->tabStop = true;
        b->setSlot(rt::Cb::Activate, recorder(activations));
        b->create();
        return b;
    }
    std::vector<rt::Value> activations;
};

// What the button's native face looks like now.
QImage face(const std::shared_ptr<MyPushButton>& b) {
    return b->control()->grab().toImage();
}

TEST_F(MyPushButtonTest, TheButtonWithTheFocusShowsTheFocusMark) {
    auto first = makeButton({10, 20}, "Primo");
    auto second = makeButton({10, 60}, "Primo"); // the same face
    rt::SetAppFocus(first);
    rt::processAppEvents();
    const QImage focused = face(first), unfocused = face(second);
    EXPECT_NE(focused, unfocused);
    type(Qt::Key_Tab);
    ASSERT_EQ(rt::SetAppFocus(), second);
    EXPECT_EQ(face(first), unfocused);
    EXPECT_EQ(face(second), focused);
}

TEST_F(MyPushButtonTest, ClickEnterAndSpaceActivate) {
    auto button = makeButton({10, 20}, "Ok");
    click(button);
    EXPECT_EQ(activations.size(), 1u);
    EXPECT_EQ(rt::SetAppFocus(), button);
    EXPECT_TRUE(button->isActivated());

    rt::SetAppFocus(nullptr);
    rt::SetAppFocus(button); // a new visit clears swActivate and the latch
    EXPECT_FALSE(button->isActivated());
    type(Qt::Key_Return);
    EXPECT_EQ(activations.size(), 2u);
    EXPECT_TRUE(button->isActivated());
    now += 2s;
    type(Qt::Key_Space);
    EXPECT_EQ(activations.size(), 3u);
}

TEST_F(MyPushButtonTest, HeldEnterActivatesOncePerLatchInterval) {
    auto button = makeButton({10, 20}, "Ok");
    rt::SetAppFocus(button);
    struct Step {
        std::chrono::milliseconds at;
        size_t activations;
    };
    // Auto-repeated presses of a held Enter: the latch set at 0 lapses only
    // strictly after 1.2 s, the one set at 1.21 s strictly after 2.41 s.
    const Step steps[] = {{0ms, 1},    {500ms, 1},  {1000ms, 1}, {1200ms, 1},
                          {1210ms, 2}, {2000ms, 2}, {2410ms, 2}, {2420ms, 3}};
    for (const auto& s : steps) {
        now = s.at;
        press(Qt::Key_Return);
        EXPECT_EQ(activations.size(), s.activations) << s.at.count();
    }
    // Tab away and back: the next Enter activates at once.
    auto other = makeButton({10, 60}, "Other");
    rt::SetAppFocus(other);
    rt::SetAppFocus(button);
    press(Qt::Key_Return);
    EXPECT_EQ(activations.size(), 4u);
}

TEST_F(MyPushButtonTest, DisabledButtonIsNeverActivated) {
    auto button = makeButton({10, 20}, "Ok");
    EXPECT_TRUE(button->disable());
    click(button);
    EXPECT_FALSE(button->isActivated()) << "a click on a disabled button reads as a press";
    doubleClick(button);
    EXPECT_FALSE(button->isActivated());
    rt::SetAppFocus(button);
    type(Qt::Key_Return);
    type(Qt::Key_Space);
    EXPECT_TRUE(activations.empty());
    EXPECT_FALSE(button->keyboardLatched());
}

TEST_F(MyPushButtonTest, ArrowsMoveTheFocusLikeTab) {
    auto a = makeButton({10, 100}, "A");
    auto b = makeButton({10, 60}, "B");
    auto c = makeButton({10, 20}, "C");
    struct Step {
        Qt::Key key;
        std::shared_ptr<MyPushButton> from, to;
    };
    const Step steps[] = {{Qt::Key_Down, a, b},
                          {Qt::Key_Right, b, c},
                          {Qt::Key_Up, c, b},
                          {Qt::Key_Left, b, a},
                          {Qt::Key_Tab, a, b}};
    for (const auto& s : steps) {
        rt::SetAppFocus(s.from);
        type(s.key);
        EXPECT_EQ(rt::SetAppFocus(), s.to) << s.key;
    }
    EXPECT_TRUE(activations.empty());
}

TEST_F(MyPushButtonTest, TooltipShownOnEntryHiddenOnExit) {
    auto button = makeButton({10, 20}, "Ok");
    QWidget* w = button->widget();
    auto enterLeave = [&] {
        QEnterEvent enter(QPointF(5, 10), w->mapTo(w->window(), QPointF(5, 10)),
                          w->mapToGlobal(QPointF(5, 10)));
        QApplication::sendEvent(w, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        rt::processAppEvents();
    };
    {
        TooltipSettingScope scope(TooltipSettingScope::Mode::Tooltip);
        enterLeave(); // no tooltipText: only the hide
        ASSERT_EQ(scope.tooltip->calls.size(), 1u);
        EXPECT_EQ(scope.tooltip->calls[0].what, "hide");

        button->tooltipText = "Help";
        scope.tooltip->calls.clear();
        enterLeave();
        ASSERT_EQ(scope.tooltip->calls.size(), 2u);
        EXPECT_EQ(scope.tooltip->calls[0].what, "setTooltipText");
        EXPECT_EQ(scope.tooltip->calls[0].part, button);
        EXPECT_EQ(scope.tooltip->calls[0].pos, (rt::Point{5, 24 - 1 - 10}));
        EXPECT_EQ(scope.tooltip->calls[1].what, "hide");

        button->disable(); // a disabled button still hides the tooltip
        scope.tooltip->calls.clear();
        enterLeave();
        ASSERT_EQ(scope.tooltip->calls.size(), 1u);
        EXPECT_EQ(scope.tooltip->calls[0].what, "hide");
        button->enable();
    }
    for (auto mode : {TooltipSettingScope::Mode::Nil, TooltipSettingScope::Mode::Undeclared}) {
        TooltipSettingScope scope(mode);
        EXPECT_NO_THROW(enterLeave());
    }
}

TEST_F(MyPushButtonTest, FontAndWidthHelpers) {
    auto button = makeButton({10, 20}, "Ok");
    button->initFont();
    EXPECT_EQ(button->setFontCompoundName(), "10.Arial");
    button->initFont(1000);
    EXPECT_EQ(button->setFontCompoundName(), "1000.Arial");

    button->settingDimension(); // "Ok" is 14 wide: the button keeps its 100
    EXPECT_EQ(button->currentSize(), (rt::Size{100, 24}));
    button->setCaption(std::string(20, 'x')); // 140 wide
    button->settingDimension();
    EXPECT_EQ(button->currentSize(), (rt::Size{150, 24}));
    button->setCaption(5);
    button->settingDimension();
    EXPECT_EQ(button->currentSize(), (rt::Size{150, 24}));
    EXPECT_EQ(button->endXbp(), (rt::Point{160, 44}));
}

TEST_F(MyPushButtonTest, ActivationQueuedForADestroyedButtonIsDropped) {
    auto button = makeButton({10, 20}, "Ok");
    rt::SetAppFocus(button);
    QTest::keyClick(dialog->widget(), Qt::Key_Return);
    // Only the key press is handled: it queues EVENT_ACTIVATE for the button.
    rt::Value mp1, mp2;
    rt::PartRef target;
    int nEvent = 0;
    while ((nEvent = rt::AppEvent(mp1, mp2, target, -1)) != rt::EVENT_KEYBOARD)
        ASSERT_NE(nEvent, 0);
    rt::dispatchAppEvent(nEvent, mp1, mp2, target, true);
    EXPECT_TRUE(button->keyboardLatched()); // the activation is queued
    button->destroy();
    EXPECT_NO_THROW(rt::processAppEvents());
    EXPECT_TRUE(activations.empty());
}

} // namespace
