// The main window, the PUBLIC settings and the progress area, built in the
// test process on the offscreen platform.
#include "controls/base/MyDialog.h"
#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"
#include "copie/AppStart.h"
#include "copie/ProgressArea.h"
#include "copie/backup/BackupJob.h"
#include "runtime/core/Process.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/PresParam.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace controls;

namespace {

using namespace copie;
using vaultsave::kBackupTitle;

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        rt::ensureGuiApplication();
        rt::publics().clear();
        APPSYS(kBackupTitle);
        window = rt::publics().get("p_MainWindow").as<MyDialog>();
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        // The window goes before the application object does.
        if (window)
            window->destroy();
        window.reset();
        rt::SetAppWindow(nullptr);
        rt::publics().clear();
    }
    std::shared_ptr<MyDialog> window;
};

TEST_F(MainWindow, IsCentredShownFocusedAndTheApplicationWindow) {
    const rt::Size desktop = rt::AppDesktop()->currentSize();
    EXPECT_EQ(window->currentSize(), (rt::Size{750, 160}));
    EXPECT_EQ(window->currentPos(), (rt::Point{(desktop.w - 750) / 2, (desktop.h - 160) / 2}));
    EXPECT_EQ(window->title, "Copie di sicurezza archivi");
    EXPECT_EQ(window->icon, 500);
    EXPECT_TRUE(window->taskList);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(rt::AppWindow(), window);
    EXPECT_EQ(rt::SetAppFocus(), window);
    EXPECT_EQ(window->drawingArea()->setColorBG(), rt::GraMakeRGBColor(217, 193, 150));
    EXPECT_EQ(rt::publics().get("p_MainDrwArea").as<rt::XbpIWindow>(), window->drawingArea());
}

TEST_F(MainWindow, DeclaresThePublicSettings) {
    const auto& p = rt::publics();
    EXPECT_EQ(p.get("p_RappWin").number(), 1);
    EXPECT_EQ(p.get("p_FontPushBt").text(), "Arial");
    EXPECT_EQ(p.get("p_FontScreen").text(), "Courier New");
    EXPECT_EQ(p.get("p_FontBrowse").text(), "Letter Gothic");
    EXPECT_EQ(p.get("p_FontMessage").text(), "Tahoma");
    EXPECT_EQ(p.get("p_ColFGInput").number(), rt::GraMakeRGBColor(0, 1, 32));
    EXPECT_EQ(p.get("p_ColBGInput").number(), rt::GraMakeRGBColor(247, 193, 13));
    EXPECT_EQ(p.get("p_ColBGVideo").number(), rt::GraMakeRGBColor(217, 193, 150));
    EXPECT_EQ(p.get("p_ColFGVideo").number(), rt::GraMakeRGBColor(0, 15, 64));
    EXPECT_EQ(p.get("p_ColBGDisableInput").number(), rt::GraMakeRGBColor(0, 15, 125));
    EXPECT_EQ(p.get("p_ColFGDisableInput").number(), rt::GraMakeRGBColor(210, 220, 211));
    EXPECT_TRUE(p.declared("p_ColBGMess"));
    EXPECT_TRUE(p.declared("p_ColFGMess"));
    EXPECT_TRUE(p.get("p_ColFGMess").isNil());
}

TEST_F(MainWindow, GivesTheFocusBackToTheControlThatHadItWhenItWasLeft) {
    CREATE_XBP(window->drawingArea());
    const auto bar = progressBarOf(window->drawingArea());
    rt::SetAppFocus(bar);
    window->dispatch(rt::Cb::KillDisplayFocus);
    rt::SetAppFocus(window);
    window->dispatch(rt::Cb::SetDisplayFocus);
    EXPECT_EQ(rt::SetAppFocus(), bar);

    // Left while nothing had the focus: coming back changes nothing.
    rt::SetAppFocus(nullptr);
    window->dispatch(rt::Cb::KillDisplayFocus);
    rt::SetAppFocus(window);
    window->dispatch(rt::Cb::SetDisplayFocus);
    EXPECT_EQ(rt::SetAppFocus(), window);
}

TEST_F(MainWindow, IsFreedOnceNothingButItsOwnBlocksRefersToIt) {
    // Left and regained with the window itself focused: its blocks have
    // seen it as the control to give the focus back to.
    window->dispatch(rt::Cb::KillDisplayFocus);
    window->dispatch(rt::Cb::SetDisplayFocus);
    ASSERT_EQ(rt::SetAppFocus(), window);

    const std::weak_ptr<MyDialog> weak = window;
    window->destroy();
    window.reset();
    rt::SetAppWindow(nullptr);
    rt::SetAppFocus(nullptr);
    rt::publics().clear();
    EXPECT_TRUE(weak.expired());
}

TEST_F(MainWindow, ProgressAreaIsSixUnitsNarrowerThanItsParent) {
    for (const double width : {744.0, 400.0}) {
        auto dialog = std::make_shared<MyDialog>();
        dialog->init(nullptr, nullptr, rt::Point{0, 0}, rt::Size{width + 6, 200});
        dialog->create();
        const rt::PartRef area = dialog->drawingArea();
        const double w = area->currentSize().w;
        CREATE_XBP(area);
        const auto bar = progressBarOf(area);
        const auto caption = captionLineOf(area);
        ASSERT_TRUE(bar && caption);
        EXPECT_EQ(bar->name().number(), 1);
        EXPECT_EQ(bar->currentPos(), (rt::Point{3, 20}));
        EXPECT_EQ(bar->currentSize(), (rt::Size{w - 6, 30}));
        EXPECT_EQ(bar->minimum().number(), 0);
        EXPECT_EQ(caption->name().number(), 2);
        EXPECT_EQ(caption->currentPos(), (rt::Point{3, 60}));
        EXPECT_EQ(caption->currentSize(), (rt::Size{w - 6, 30}));
        EXPECT_EQ(caption->options, 4);
        EXPECT_EQ(caption->setFontCompoundName(), "11.Arial");
        EXPECT_TRUE(bar->isVisible() && caption->isVisible());
        dialog->destroy();
    }
}

// The window manager may frame the main window while the progress area is
// being made: creating a control lets window-system events through, and the
// frame narrows the drawing area before the controls are all there. The bar
// and the caption line still end 3 units in from both sides.
TEST_F(MainWindow, ProgressAreaFollowsAFrameThatArrivesWhileItIsMade) {
    const rt::PartRef area = window->drawingArea();
    const double before = area->currentSize().w;
    QWidget* shown = window->widget();
    ASSERT_NE(shown, nullptr);
    // The frame as the window system delivers it at its next turn: the
    // window's client area narrower by the frame's borders.
    bool framed = false;
    QTimer::singleShot(0, shown, [&] {
        shown->resize(shown->width() - 8, shown->height());
        framed = true;
    });
    CREATE_XBP(area);
    ASSERT_TRUE(framed) << "no window-system event came while the controls were made";
    const double width = area->currentSize().w;
    ASSERT_EQ(width, before - 8);
    const auto bar = progressBarOf(area);
    const auto caption = captionLineOf(area);
    ASSERT_TRUE(bar && caption);
    for (const auto& [what, line] : {std::pair<const char*, std::shared_ptr<MyStatic>>{"bar", bar},
                                     {"caption line", caption}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(line->currentPos().x, 3);
        EXPECT_EQ(line->currentSize().w, width - 6);
    }
}

TEST(VolumeHelpers, TrailingBackslashTest) {
    EXPECT_TRUE(CHECKING_PATHDELIM("A:\\"));
    EXPECT_TRUE(CHECKING_PATHDELIM("A:\\COPIE\\"));
    EXPECT_FALSE(CHECKING_PATHDELIM("A:"));
    EXPECT_FALSE(CHECKING_PATHDELIM("A:\\COPIE"));
    EXPECT_FALSE(CHECKING_PATHDELIM("A:/"));
    EXPECT_FALSE(CHECKING_PATHDELIM(""));
}

TEST(VolumeHelpers, ExitProgramEndsWithCodeTwo) {
    rt::setErrorLevel(0);
    try {
        EXIT_PROGRAM();
        FAIL() << "EXIT_PROGRAM returned";
    } catch (const rt::ProgramExit& e) {
        EXPECT_EQ(e.code, 2);
    }
    EXPECT_EQ(rt::ErrorLevel(), 2);
}

} // namespace
