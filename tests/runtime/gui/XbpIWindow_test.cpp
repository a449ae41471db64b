// Class chains follow the C++ classes; parts on the desktop that are no
// dialogs float without activating anything.

#include "runtime/gui/XbpIWindow.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpCheckBox.h"
#include "runtime/gui/XbpComboBox.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpNativePart.h"
#include "runtime/gui/XbpPushButton.h"
#include "runtime/gui/XbpSLE.h"
#include "runtime/gui/XbpStatic.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace rt;

namespace {

class SampleLabel : public XbpNativePart {
    RT_PART_CLASS(SampleLabel, XbpNativePart)

protected:
    QWidget* makeControl(QWidget* box) override { return new QLabel(box); }
};

class SampleLabelPlus : public SampleLabel {
    RT_PART_CLASS(SampleLabelPlus, SampleLabel)
};

TEST(PartClassTest, ChainsFollowTheCppBases) {
    struct Case {
        std::shared_ptr<XbpIWindow> part;
        std::string name;
        std::vector<std::string> chain;
    };
    const std::vector<Case> cases = {
        {std::make_shared<XbpStatic>(), "XbpStatic", {"XbpStatic", "XbpIWindow"}},
        {std::make_shared<XbpDialog>(), "XbpDialog", {"XbpDialog", "XbpIWindow"}},
        {std::make_shared<XbpDrawingArea>(), "XbpDrawingArea", {"XbpDrawingArea", "XbpIWindow"}},
        {std::make_shared<SampleLabelPlus>(),
         "SampleLabelPlus",
         {"SampleLabelPlus", "SampleLabel", "XbpNativePart", "XbpIWindow"}},
        {std::make_shared<XbpPushButton>(),
         "XbpPushButton",
         {"XbpPushButton", "XbpNativePart", "XbpIWindow"}},
        {std::make_shared<XbpCheckBox>(),
         "XbpCheckBox",
         {"XbpCheckBox", "XbpToggle", "XbpNativePart", "XbpIWindow"}},
        {std::make_shared<XbpSLE>(),
         "XbpSLE",
         {"XbpSLE", "EditPart", "XbpNativePart", "XbpIWindow"}},
        {std::make_shared<XbpComboBox>(),
         "XbpComboBox",
         {"XbpComboBox", "XbpNativePart", "XbpIWindow"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.part->className(), c.name);
        EXPECT_EQ(c.part->classChain(), c.chain);
        for (const auto& n : c.chain)
            EXPECT_TRUE(c.part->isDerivedFrom(n)) << c.name << " " << n;
    }
    const auto plus = std::make_shared<SampleLabelPlus>();
    EXPECT_TRUE(plus->isDerivedFrom("samplelabel")); // any case
    EXPECT_TRUE(plus->isDerivedFrom("Object"));
    EXPECT_FALSE(plus->isDerivedFrom("XbpStatic"));
    EXPECT_FALSE(std::make_shared<XbpStatic>()->isDerivedFrom("XbpNativePart"));
}

class FloatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{300, 200});
        dlg->create();
        QApplication::setActiveWindow(dlg->widget());
        processAppEvents();
        for (Cb cb : {Cb::SetDisplayFocus, Cb::KillDisplayFocus})
            dlg->setSlot(cb, Block([this](const std::vector<Value>&) {
                             ++displayFocusCalls;
                             return Value();
                         }));
    }
    void TearDown() override {
        for (auto& c : AppDesktop()->childList())
            c->destroy();
        clearAppEvents();
    }
    std::shared_ptr<XbpDialog> dlg;
    int displayFocusCalls = 0;
};

TEST_F(FloatingTest, DesktopStaticIsFramelessNeverActiveAndNeverShownAtZeroSize) {
    auto hint = make<XbpStatic>(nullptr, nullptr, Point{10, 10}, Size{0, 0});
    hint->caption = "hint";
    hint->create(); // visible, but 0 x 0
    QWidget* w = hint->widget();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowType(), Qt::ToolTip);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(hint->visibleFlag());

    hint->setSize({60, 16});
    processAppEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), dlg->widget());
    EXPECT_EQ(hint->currentSize(), (Size{60, 16}));

    hint->setSize({0, 0});
    EXPECT_FALSE(w->isVisible());
    hint->setSize({30, 16});
    hint->hide();
    hint->show();
    processAppEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), dlg->widget());
    EXPECT_EQ(displayFocusCalls, 0);
}

} // namespace
