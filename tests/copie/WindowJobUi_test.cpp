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

#include <gtest/gtest.h>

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

} // namespace
