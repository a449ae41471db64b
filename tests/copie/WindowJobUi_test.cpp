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
#include "runtime/gui/MessageBox.h"
#include "runtime/gui/Operator.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace controls;

namespace {

using namespace copie;

// The restore program's main window with its progress area, as MAIN builds
// them; gone again after the test.
class JobWindow : public ::testing::Test {
protected:
    void SetUp() override {
        rt::ensureGuiApplication();
        rt::publics().clear();
        APPSYS(vaultload::kRestoreTitle);
        window = rt::publics().get("p_MainWindow").as<MyDialog>();
        ASSERT_TRUE(window);
        area = window->drawingArea();
        CREATE_XBP(area);
        bar = progressBarOf(area);
        caption = captionLineOf(area);
        ASSERT_TRUE(bar && caption);
    }
    void TearDown() override {
        if (window)
            window->destroy();
        rt::SetAppWindow(nullptr);
        rt::publics().clear();
    }

    std::shared_ptr<MyDialog> window;
    rt::PartRef area;
    std::shared_ptr<ProgressBar> bar;
    std::shared_ptr<MyStatic> caption;
};

TEST_F(JobWindow, DrivesTheProgressBarAndTheCaptionLineOfTheMainWindow) {
    EXPECT_EQ(window->title, "Ripristino copie di sicurezza archivi");
    WindowJobUi ui(area);
    ui.setProgressMaximum(6000);
    ui.displayProgress(1500);
    ui.setCaption("Ripristino archivio c:\\ripr\\A&B.DBF");
    EXPECT_EQ(bar->maximum().number(), 6000);
    EXPECT_EQ(bar->current().number(), 1500);
    ui.displayProgress(6000);
    EXPECT_EQ(bar->current().number(), 6000);
    EXPECT_EQ(caption->caption.text(), "Ripristino archivio c:\\ripr\\A&&B.DBF");
}

// Paced by a clock, updates closer than a sixtieth of a second to the last
// one drawn are held; the latest reaches the screen with the next update that
// is due, at a pause, before a new maximum and when the job quits.
TEST_F(JobWindow, UpdatesComeAtMostSixtyTimesASecondAndTheLastIsShown) {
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
}

// What is held reaches the screen before a message box opens: the operator
// reads the latest caption and progress behind the box, however soon after
// the last drawing the box comes.
TEST_F(JobWindow, TheHeldCaptionAndProgressAreDrawnBeforeAMessageBox) {
    std::string captionSeen;
    double progressSeen = -1;
    struct Person {
        explicit Person(rt::Operator::Person p) {
            rt::Operator::instance().setPerson(std::move(p));
        }
        ~Person() { rt::Operator::instance().setPerson({}); }
        Person(const Person&) = delete;
        Person& operator=(const Person&) = delete;
    } person([&](QWidget*, const rt::BoxRequest&) {
        captionSeen = caption->caption.text();
        progressSeen = bar->current().number();
        return rt::IDOK;
    });
    {
        // The clock stands still: after the first drawing everything is held.
        const std::chrono::steady_clock::time_point now{};
        WindowJobUi ui(area, [now] { return now; });
        ui.setProgressMaximum(100);
        ui.setCaption("uno");
        ui.setCaption("due");
        ui.displayProgress(40);
        ASSERT_EQ(caption->caption.text(), "uno");
        EXPECT_EQ(
            ui.messageBox("Continuare?", rt::MB_OK, rt::MB_ICONINFORMATION, rt::MB_DEFBUTTON1),
            rt::IDOK);
    }
    EXPECT_EQ(captionSeen, "due");
    EXPECT_EQ(progressSeen, 40);
}

} // namespace
