// The progress area of the main window on a real X display with a window
// manager: the window is shown before the area is built, and the frame the
// window manager puts round it later makes the drawing area narrower. Once
// the window is framed, the bar and the caption line still lie 3 units in
// from both sides of the drawing area, in the parts and on the screen.

#include "controls/base/MyDialog.h"
#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"
#include "copie/AppStart.h"
#include "copie/ProgressArea.h"
#include "copie/backup/BackupJob.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/DialogFrame.h"
#include "runtime/gui/EventQueue.h"
#include "tests/support/XvfbDisplay.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kFrameMs = 20000; // the window manager framing the window

using XvfbProgressArea = testutil::XvfbTest;

std::string placeOf(const QWidget& w) {
    return std::to_string(w.x()) + "," + std::to_string(w.y()) + " " + std::to_string(w.width()) +
           "x" + std::to_string(w.height());
}

TEST_F(XvfbProgressArea, BarAndCaptionLineKeepTheirMarginOnceTheWindowIsFramed) {
    rt::publics().clear();
    copie::APPSYS(vaultsave::kBackupTitle);
    const auto window = rt::publics().get("p_MainWindow").as<controls::MyDialog>();
    ASSERT_TRUE(window);
    const rt::PartRef area = copie::applicationDrawingArea();
    ASSERT_EQ(area, window->drawingArea());
    // Built at once, as the programs' MAIN builds it: before the frame comes.
    copie::CREATE_XBP(area);
    const auto bar = copie::progressBarOf(area);
    const auto caption = copie::captionLineOf(area);
    ASSERT_TRUE(bar && caption);

    QWidget* shown = window->widget();
    ASSERT_NE(shown, nullptr);
    const bool framed = testutil::waitFor(
        [&] {
            QGuiApplication::sync();
            // Framed, and the drawing area fitted inside the frame.
            const rt::FrameMargins frame = rt::frameMarginsOf(*shown);
            return frame != rt::FrameMargins{} &&
                   rt::clientSizeFor(window->currentSize(), frame).w == shown->width() &&
                   area->currentSize().w == shown->width();
        },
        kFrameMs);
    ASSERT_TRUE(framed) << "the window manager framed no window";
    const double width = area->currentSize().w;
    EXPECT_LT(width, 750) << "the frame's borders lie inside the window's 750 units";

    for (const auto& [what, line] :
         {std::pair<const char*, std::shared_ptr<controls::MyStatic>>{"bar", bar},
          {"caption line", caption}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(line->currentPos().x, 3);
        EXPECT_EQ(line->currentSize().w, width - 6);
        EXPECT_EQ(line->currentSize().h, 30);
        // Where the window system has it inside the drawing area.
        const QWidget* native = line->widget();
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(native->x(), 3) << placeOf(*native);
        EXPECT_EQ(area->widget()->width() - (native->x() + native->width()), 3)
            << placeOf(*native) << " in " << placeOf(*area->widget());
    }
    EXPECT_EQ(bar->currentPos().y, 20);
    EXPECT_EQ(caption->currentPos().y, 60);

    window->destroy();
    rt::SetAppWindow(nullptr);
    rt::clearAppEvents();
    rt::publics().clear();
}

} // namespace
