// A job's view of the main window: the progress area that
// CREATE_XBP built, found by name.
#include "copie/WindowJobUi.h"

#include "controls/base/MyDialog.h"
#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"
#include "copie/AppStart.h"
#include "copie/ProgressArea.h"
#include "copie/restore/RestoreMain.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace controls;

namespace {

using namespace copie;

TEST(WindowJobUi, DrivesTheProgressBarAndTheCaptionLineOfTheMainWindow) {
    rt::ensureGuiApplication();
    rt::publics().clear();
    APPSYS(vaultload::kRestoreTitle);
    const auto window = rt::publics().get("p_MainWindow").as<MyDialog>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, "Ripristino copie di sicurezza archivi");
    const rt::PartRef area = window->drawingArea();
    CREATE_XBP(area);

    WindowJobUi ui(area);
    ui.setProgressMaximum(6000);
    ui.displayProgress(1500);
    ui.setCaption("Ripristino archivio c:\\ripr\\A&B.DBF");
    const auto bar = progressBarOf(area);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->maximum().number(), 6000);
    EXPECT_EQ(bar->current().number(), 1500);
    ui.displayProgress(6000);
    EXPECT_EQ(bar->current().number(), 6000);
    const auto caption = captionLineOf(area);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->caption.text(), "Ripristino archivio c:\\ripr\\A&&B.DBF");

    window->destroy();
    rt::SetAppWindow(nullptr);
    rt::publics().clear();
}

// Paced by a clock, updates closer than a sixtieth of a second to the last
// one drawn are held; the latest reaches the screen with the next update that
// is due, at a pause, before a new maximum and when the job quits.
TEST(WindowJobUi, UpdatesComeAtMostSixtyTimesASecondAndTheLastIsShown) {
    rt::ensureGuiApplication();
    rt::publics().clear();
    APPSYS(vaultload::kRestoreTitle);
    const auto window = rt::publics().get("p_MainWindow").as<MyDialog>();
    ASSERT_TRUE(window);
    const rt::PartRef area = window->drawingArea();
    CREATE_XBP(area);
    const auto bar = progressBarOf(area);
    const auto caption = captionLineOf(area);
    ASSERT_TRUE(bar && caption);

    using namespace std::chrono_literals;
    std::chrono::steady_clock::time_point now{};
    testutil::SleeperScope noWait([](double) {});
    {
        WindowJobUi ui(area, [&now] { return now; });
        ui.setProgressMaximum(100);
        ui.setCaption("uno");
        EXPECT_EQ(caption->caption.text(), "uno"); // the first is drawn at once
        now += 5ms;
        ui.setCaption("due");
        ui.displayProgress(10);
        EXPECT_EQ(caption->caption.text(), "uno");
        EXPECT_EQ(bar->current().number(), 0);
        now += 11ms;
        ui.displayProgress(20); // 16 ms since "uno": both held updates show
        EXPECT_EQ(caption->caption.text(), "due");
        EXPECT_EQ(bar->current().number(), 20);

        now += 1ms;
        ui.setCaption("tre");
        rt::Sleep(50); // a pause shows it
        EXPECT_EQ(caption->caption.text(), "tre");

        now += 1ms;
        ui.displayProgress(30);
        ui.setProgressMaximum(200); // the held value is drawn first, then reset
        EXPECT_EQ(bar->maximum().number(), 200);
        EXPECT_EQ(bar->current().number(), 0);

        now += 1ms;
        ui.setCaption("quattro");
        try {
            ui.exitProgram();
        } catch (const rt::ProgramExit&) {
        }
        rt::setErrorLevel(0);
        EXPECT_EQ(caption->caption.text(), "quattro");
    }
    // The adapter's pause hook goes with it.
    rt::Sleep(50);

    window->destroy();
    rt::SetAppWindow(nullptr);
    rt::publics().clear();
}

} // namespace
