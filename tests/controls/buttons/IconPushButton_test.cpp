#include "controls/buttons/IconPushButton.h"

#include "tests/controls/buttons/ButtonsFixture.h"

#include "runtime/gui/XbpSLE.h"

#include <QPushButton>

#include <functional>
#include <string>

using namespace controls;

namespace {

class IconPushButtonTest : public ButtonsFixture {
protected:
    std::shared_ptr<IconPushButton> makeButton(rt::Size size) {
        auto b = rt::make<IconPushButton>(area, nullptr, rt::Point{10, 20}, size);
        b->iconCaption = 1; // an icon of the program's resources
        b->tabStop = true;
        b->setSlot(rt::Cb::Activate, recorder(activations));
        b->create();
        return b;
    }
    std::vector<rt::Value> activations;
};

TEST_F(IconPushButtonTest, IconSitsCentredInsideTheButton) {
    struct Case {
        rt::Size button;
        rt::Point pos;
        rt::Size icon;
    };
    const Case cases[] = {
        {{80, 24}, {30, 2}, {20, 20}}, {{25, 20}, {4.5, 2}, {16, 16}}, {{20, 3}, {10, 2}, {0, 0}}};
    for (const auto& c : cases) {
        auto b = makeButton(c.button);
        EXPECT_EQ(b->icon()->currentPos(), c.pos);
        EXPECT_EQ(b->icon()->currentSize(), c.icon);
        EXPECT_EQ(b->icon()->parent(), b);
        EXPECT_EQ(b->icon()->caption, rt::Value(1));
        EXPECT_EQ(b->icon()->type, rt::STATIC_ICON);
        EXPECT_EQ(b->caption, rt::Value("  "));
        b->destroy();
    }
}

TEST_F(IconPushButtonTest, ClickOnTheIconPressesAndActivatesTheButton) {
    auto b = makeButton({80, 24});
    click(b->icon());
    EXPECT_TRUE(b->isActivated());
    EXPECT_EQ(activations.size(), 1u);
}

// The face is down while the icon is held and up after the release; a
// button disabled while the icon is held comes up too, without activating.
TEST_F(IconPushButtonTest, APressOnTheIconShowsTheButtonPressed) {
    for (const bool disabledWhileHeld : {false, true}) {
        SCOPED_TRACE(disabledWhileHeld ? "disabled while held" : "enabled");
        activations.clear();
        auto b = makeButton({80, 24});
        auto* face = qobject_cast<QPushButton*>(b->control());
        ASSERT_TRUE(face);
        QWidget* icon = b->icon()->widget();
        QTest::mousePress(icon, Qt::LeftButton, Qt::NoModifier, icon->rect().center());
        rt::processAppEvents();
        EXPECT_TRUE(face->isDown());
        if (disabledWhileHeld) {
            ASSERT_TRUE(b->disable());
        }
        QTest::mouseRelease(icon, Qt::LeftButton, Qt::NoModifier, icon->rect().center());
        rt::processAppEvents();
        EXPECT_FALSE(face->isDown());
        EXPECT_EQ(activations.size(), disabledWhileHeld ? 0u : 1u);
        ASSERT_TRUE(b->enable());
        EXPECT_FALSE(face->isDown());
        b->destroy();
    }
}

// A disabled button's icon is disabled with it: a click or a double click
// on the icon neither activates the button nor reads as a press, and the face
// stays as it is; enabled again, the icon's click activates it.
TEST_F(IconPushButtonTest, ADisabledButtonTakesNoClickOnItsIcon) {
    auto b = makeButton({80, 24});
    auto* face = qobject_cast<QPushButton*>(b->control());
    ASSERT_TRUE(face);
    ASSERT_TRUE(b->disable());
    ASSERT_FALSE(b->isEnabled());
    ASSERT_FALSE(b->icon()->isEnabled());
    const QImage disabledFace = face->grab().toImage();

    click(b->icon());
    EXPECT_TRUE(activations.empty());
    EXPECT_FALSE(b->isActivated());
    EXPECT_FALSE(face->isDown());
    EXPECT_EQ(face->grab().toImage(), disabledFace);

    doubleClick(b->icon());
    EXPECT_TRUE(activations.empty());
    EXPECT_FALSE(b->isActivated());
    EXPECT_FALSE(face->isDown());

    ASSERT_TRUE(b->enable());
    click(b->icon());
    EXPECT_EQ(activations.size(), 1u);
    EXPECT_TRUE(b->isActivated());
}

// A quick click: its press and release are both waiting when the queue is
// handled (the press reaches the button behind the release). The face is up
// again once the click is done.
TEST_F(IconPushButtonTest, AQuickClickOnTheIconLeavesTheFaceUp) {
    auto b = makeButton({80, 24});
    auto* face = qobject_cast<QPushButton*>(b->control());
    ASSERT_TRUE(face);
    click(b->icon());
    EXPECT_EQ(activations.size(), 1u);
    EXPECT_FALSE(face->isDown());
    doubleClick(b->icon());
    EXPECT_FALSE(face->isDown());
}

// A press on the icon or on the face beside it, wherever it ends, leaves the
// face up; only a release back where the press began activates the button.
// The button is 80 x 24 with its 20 x 20 icon 30 units in, in a 400 x 300
// dialog; the places are in the pressed widget's coordinates.
TEST_F(IconPushButtonTest, APressEndingAnywhereLeavesTheFaceUp) {
    enum class On { Icon, Face };
    struct Case {
        const char* what;
        On on;
        QPoint to;
        bool activates;
    };
    const Case cases[] = {
        {"icon, back over the icon", On::Icon, {9, 9}, true},
        {"icon, over the face beside it", On::Icon, {-20, 9}, false},
        {"icon, over the dialog", On::Icon, {200, -100}, false},
        {"icon, out of the window", On::Icon, {-1000, -1000}, false},
        {"face, back over the face", On::Face, {5, 5}, true},
        {"face, over the dialog", On::Face, {200, -100}, false},
        {"face, out of the window", On::Face, {-1000, -1000}, false},
    };
    for (const bool slow : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (slow ? ", slow" : ", quick"));
            activations.clear();
            auto b = makeButton({80, 24});
            auto* face = qobject_cast<QPushButton*>(b->control());
            ASSERT_TRUE(face);
            pressAndReleaseAt(c.on == On::Icon ? rt::PartRef(b->icon()) : rt::PartRef(b), c.to,
                              slow);
            EXPECT_FALSE(face->isDown());
            EXPECT_EQ(activations.size(), c.activates ? 1u : 0u);
            // The next click on the icon goes down, comes up and activates.
            activations.clear();
            click(b->icon());
            EXPECT_FALSE(face->isDown());
            EXPECT_EQ(activations.size(), 1u);
            b->destroy();
        }
    }
}

// What a press reads, in the order a form's checks rely on: the press marks
// the button activated before it takes the focus, so the field that loses the
// focus to it sees the button activated (and may skip its checks for a
// Cancel); taking the focus clears the mark, and the release's activation
// sets it again.
TEST_F(IconPushButtonTest, AFieldLosingTheFocusToAPressReadsTheButtonActivated) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<MyPushButton>()> make;
        std::function<rt::PartRef(const std::shared_ptr<MyPushButton>&)> pressed;
    };
    const Case cases[] = {
        {"a push button's face",
         [this] {
             auto b = rt::make<MyPushButton>(area, nullptr, rt::Point{10, 20}, rt::Size{80, 24});
             b->caption = "Annulla";
             b->tabStop = true;
             b->setSlot(rt::Cb::Activate, recorder(activations));
             b->create();
             return std::shared_ptr<MyPushButton>(b);
         },
         [](const std::shared_ptr<MyPushButton>& b) { return rt::PartRef(b); }},
        {"an icon push button's icon",
         [this] {
             return makeButton({80, 24});
         },
         [](const std::shared_ptr<MyPushButton>& b) {
             return rt::PartRef(std::static_pointer_cast<IconPushButton>(b)->icon());
         }},
        {"an icon push button's face",
         [this] {
             return makeButton({80, 24});
         },
         [](const std::shared_ptr<MyPushButton>& b) { return rt::PartRef(b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activations.clear();
        auto field = rt::make<rt::XbpSLE>(area, nullptr, rt::Point{10, 100}, rt::Size{80, 20});
        field->tabStop = true;
        field->create();
        auto button = c.make();
        std::vector<std::string> reads;
        field->setSlot(rt::Cb::KillInputFocus, rt::Block([&reads](const std::vector<rt::Value>&) {
                           auto to = std::dynamic_pointer_cast<MyPushButton>(rt::SetAppFocus());
                           reads.push_back(!to ? "field left to another part"
                                           : to->isActivated()
                                               ? "field left, button activated"
                                               : "field left, button not activated");
                           return rt::Value();
                       }));
        button->postSetFocus = rt::Block([&reads](const std::vector<rt::Value>& a) {
            auto me = a.empty() ? nullptr : a[0].as<MyPushButton>();
            reads.push_back(me && me->isActivated() ? "button focused, activated"
                                                    : "button focused, not activated");
            return rt::Value();
        });
        rt::SetAppFocus(field);

        QWidget* w = mouseWidget(c.pressed(button));
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        rt::processAppEvents();
        EXPECT_EQ(reads, (std::vector<std::string>{"field left, button activated",
                                                   "button focused, not activated"}));
        EXPECT_EQ(rt::SetAppFocus(), button);
        EXPECT_FALSE(button->isActivated());
        EXPECT_TRUE(activations.empty());

        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        rt::processAppEvents();
        EXPECT_EQ(activations.size(), 1u);
        EXPECT_TRUE(button->isActivated());
        EXPECT_EQ(reads.size(), 2u);
        button->destroy();
        field->destroy();
    }
}

// A button that its own action destroys, on a quick click (press, release,
// then the queue) and a slow one, on the icon and on the face: the action
// runs once and nothing is left queued for the button or its icon.
TEST_F(IconPushButtonTest, AButtonDestroyedByItsOwnActionTakesNoMoreEvents) {
    for (const bool slow : {true, false}) {
        for (const bool onIcon : {true, false}) {
            SCOPED_TRACE(std::string(onIcon ? "icon" : "face") + (slow ? ", slow" : ", quick"));
            auto doomed = makeButton({80, 24});
            std::weak_ptr<IconPushButton> weak = doomed;
            int runs = 0;
            doomed->setSlot(rt::Cb::Activate,
                            rt::Block([weak, &runs](const std::vector<rt::Value>&) {
                                ++runs;
                                if (auto me = weak.lock())
                                    me->destroy();
                                return rt::Value();
                            }));
            const rt::PartRef pressed = onIcon ? rt::PartRef(doomed->icon()) : rt::PartRef(doomed);
            QWidget* w = mouseWidget(pressed);
            const QPoint at = w->rect().center();
            QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
            if (slow)
                rt::processAppEvents();
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
            EXPECT_NO_THROW(rt::processAppEvents());
            EXPECT_EQ(runs, 1);
            EXPECT_FALSE(doomed->isCreated());
            EXPECT_EQ(rt::NextAppEvent(), 0);
        }
    }
}

TEST_F(IconPushButtonTest, IconFollowsTheButton) {
    auto b = makeButton({80, 24});
    EXPECT_TRUE(b->hide());
    EXPECT_FALSE(b->icon()->visibleFlag());
    EXPECT_TRUE(b->show());
    EXPECT_TRUE(b->icon()->visibleFlag());
    EXPECT_TRUE(b->disable());
    EXPECT_FALSE(b->icon()->isEnabled());
    EXPECT_TRUE(b->enable());
    EXPECT_TRUE(b->icon()->isEnabled());

    EXPECT_FALSE(b->setCaption(rt::Value()));
    EXPECT_EQ(b->icon()->caption, rt::Value(1));
    EXPECT_TRUE(b->setCaption(2));
    EXPECT_EQ(b->icon()->caption, rt::Value(2));
    EXPECT_EQ(b->iconCaption, rt::Value(1));

    // A button that does not exist refuses, and its icon stays as it was.
    auto uncreated = rt::make<IconPushButton>(area, nullptr, rt::Point{100, 20}, rt::Size{80, 24});
    EXPECT_FALSE(uncreated->disable());
    uncreated->create();
    EXPECT_FALSE(uncreated->isEnabled());
    EXPECT_TRUE(uncreated->icon()->isEnabled());
}

} // namespace
