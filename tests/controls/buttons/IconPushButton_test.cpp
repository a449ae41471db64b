#include "controls/buttons/IconPushButton.h"

#include "tests/controls/buttons/ButtonsFixture.h"

#include <QPushButton>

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

TEST_F(IconPushButtonTest, APressOnTheIconShowsTheButtonPressed) {
    auto b = makeButton({80, 24});
    auto* face = qobject_cast<QPushButton*>(b->control());
    ASSERT_TRUE(face);
    QWidget* icon = b->icon()->widget();
    QTest::mousePress(icon, Qt::LeftButton, Qt::NoModifier, icon->rect().center());
    rt::processAppEvents();
    EXPECT_TRUE(face->isDown());
    QTest::mouseRelease(icon, Qt::LeftButton, Qt::NoModifier, icon->rect().center());
    rt::processAppEvents();
    EXPECT_FALSE(face->isDown());
    EXPECT_EQ(activations.size(), 1u);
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
