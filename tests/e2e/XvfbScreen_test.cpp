// vaultsave on a real X display (Xvfb) with a window manager (openbox),
// answered by a scripted operator: while the job pauses after a phase
// caption, the screen shows the main window 750 x 160 with its frame, its
// inside painted (never black), the caption's text and the bar's sunken frame,
// 3 units in from both sides of the drawing area.
// The pixels are read back from the display itself, not from the program.
//
// On the display of tests/support/XvfbDisplay.h (labelled "xvfb", skipped
// without Xvfb or openbox). VAULT_SCREENSHOT=<file.png> saves the screen as
// it was checked.

#include "tests/e2e/ProcessSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/XvfbDisplay.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kScreenW = testutil::XvfbDisplay::kWidth, kScreenH = testutil::XvfbDisplay::kHeight;
constexpr int kWindowW = 750, kWindowH = 160;
const QColor kGround(217, 193, 150); // the drawing area's colour
const QColor kShadow(128, 128, 128); // the sunken edge of the bar's frame
constexpr int kStartMs = 20000;      // a program starting
constexpr int kPhaseMs = 60000;      // the program reaching its first pause

class XvfbScreen : public testutil::XvfbTest {
protected:
    static std::string displayName() { return testutil::xvfbDisplay().name; }
};

using testutil::waitFor;

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The box of the pixels of colour `c` inside `area` (empty when none).
QRect boxOf(const QImage& img, const QRect& area, const QColor& c) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

int darkPixels(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += img.pixelColor(x, y).lightness() < 100;
    return n;
}

TEST_F(XvfbScreen, PhaseCaptionIsOnTheScreenDuringThePause) {
    e2e::Sandbox box;
    const fs::path c = box.dir("c");
    box.dir("c/DATI");
    for (const char* name : {"A.DBF", "B.DBF"})
        e2e::writeFile(c / "DATI" / name, std::string(5000, 'x'));
    const fs::path script = box / "answers.txt";
    const fs::path transcript = box / "transcript.jsonl";
    const fs::path errors = box / "stderr.txt";
    e2e::writeFile(script, "yes\n");

    testutil::ChildProcess child;
    child.argv = {VAULTSAVE_BIN, "C:\\DATI\\*.*", "A:\\COPIE\\"};
    child.env = {{"DISPLAY", displayName()},
                 {"QT_QPA_PLATFORM", std::nullopt},
                 {"XDG_RUNTIME_DIR", std::nullopt},
                 {"VAULT_DRIVES", "C=" + c.string() + ";A=" + box.dir("vol1").string() +
                                      ",capacity=1457664,cluster=512"},
                 {"VAULT_OPERATOR", script.string()},
                 {"VAULT_TRANSCRIPT", transcript.string()},
                 // The half-second pause after the phase caption lasts long
                 // enough to look.
                 {"VAULT_PAUSE_SCALE", "400"}};
    child.err = errors;
    testutil::RunningChild program = child.start();

    // The volume question answered, the job shows its phase and pauses.
    ASSERT_TRUE(waitFor([&] { return e2e::readTranscript(transcript).size() == 1; }, kPhaseMs))
        << e2e::readFile(errors);

    // The whole window, frame included, where the program centred it.
    const QRect window((kScreenW - kWindowW) / 2, (kScreenH - kWindowH) / 2, kWindowW, kWindowH);
    const QRect around = window.adjusted(-30, -30, 30, 30);
    QImage img;
    QRect inside;
    const auto captionShown = [&] {
        img = grabScreen();
        inside = boxOf(img, around, kGround);
        if (inside.isEmpty())
            return false;
        // The caption line: y 60 to 90 above the drawing area's bottom.
        const QRect line(inside.left() + 3, inside.bottom() - 89, kWindowW / 2, 30);
        return darkPixels(img, line) > 30;
    };
    const bool shown = waitFor(captionShown, kStartMs);
    if (const char* file = std::getenv("VAULT_SCREENSHOT"))
        img.save(QString::fromLocal8Bit(file));
    EXPECT_TRUE(program.running()) << "the check must fall in the pause";
    ASSERT_TRUE(shown) << "no caption text on the screen during the pause";

    // The drawing area lies inside the 750 x 160 window, which the frame
    // fills: the frame's title bar above it, its borders around it.
    EXPECT_TRUE(window.contains(inside))
        << inside.x() << "," << inside.y() << " " << inside.width() << "x" << inside.height();
    EXPECT_LT(inside.height(), kWindowH);
    EXPECT_GE(inside.height(), kWindowH - 40);
    EXPECT_NE(img.pixelColor(window.center().x(), window.top()), kGround); // the title bar
    // Never black: the drawing area is painted, bar and caption line aside.
    const QRect fill(inside.left(), inside.top(), inside.width(), inside.height() - 95);
    EXPECT_EQ(boxOf(img, fill, QColor(0, 0, 0)), QRect());
    EXPECT_EQ(img.pixelColor(inside.center().x(), inside.top() + 5), kGround);
    // The bar (y 20 to 50 above the bottom, x from 3) with its sunken frame:
    // the shaded top row and left column.
    const int barTop = inside.bottom() - 49, barLeft = inside.left() + 3;
    EXPECT_EQ(img.pixelColor(barLeft + 100, barTop), kShadow);
    EXPECT_EQ(img.pixelColor(barLeft, barTop + 15), kShadow);
    // The bar lies 3 units in from both sides of the framed drawing area:
    // across its middle row, the last pixel not of the ground colour.
    int barRight = inside.right();
    while (barRight > barLeft && img.pixelColor(barRight, barTop + 15) == kGround)
        --barRight;
    EXPECT_EQ(inside.right() - barRight, 3) << "the drawing area is " << inside.width() << " wide";

    program.stop();
    EXPECT_EQ(e2e::readFile(errors).find("XDG_RUNTIME_DIR"), std::string::npos)
        << e2e::readFile(errors);
}

} // namespace
