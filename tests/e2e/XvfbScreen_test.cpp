// vaultsave on a real X display (Xvfb) with a window manager (openbox),
// answered by a scripted operator: while the job pauses after a phase
// caption, the screen shows the main window 750 x 160 with its frame, its
// inside painted (never black), the caption's text and the bar's sunken frame.
// The pixels are read back from the display itself, not from the program.
//
// Labelled "xvfb" (ctest -L xvfb runs it alone). Skipped when Xvfb or
// openbox is missing or does not start. VAULT_SCREENSHOT=<file.png> saves
// the screen as it was checked.

#include "tests/e2e/ProcessSupport.h"
#include "tests/support/ChildProcess.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kScreenW = 1024, kScreenH = 768;
constexpr int kWindowW = 750, kWindowH = 160;
const QColor kGround(217, 193, 150); // the drawing area's colour
const QColor kShadow(128, 128, 128); // the sunken edge of the bar's frame
constexpr int kStartMs = 20000;      // a server or a program starting
constexpr int kPhaseMs = 60000;      // the program reaching its first pause
constexpr int kPollMs = 50;
constexpr int kProbeMs = 1000; // a window manager framing a window

// The full path of `name` on PATH; empty when there is none.
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const fs::path candidate = fs::path(rest.substr(0, colon)) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return {};
}

// Waits for `ready`, handling the test's own window-system events meanwhile.
bool waitFor(const std::function<bool()>& ready, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!ready()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
        QThread::msleep(kPollMs);
    }
    return true;
}

// Starts Xvfb on a free display; answers its number, or nullopt.
std::optional<int> startXvfb(testutil::RunningChild& server) {
    const std::string xvfb = onPath("Xvfb");
    if (xvfb.empty())
        return std::nullopt;
    // The server writes its display number into the pipe's write end, the
    // only end it inherits.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0 || fcntl(fds[1], F_SETFD, 0) != 0)
        return std::nullopt;
    testutil::ChildProcess child;
    child.argv = {xvfb,
                  "-displayfd",
                  std::to_string(fds[1]),
                  "-screen",
                  "0",
                  std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24",
                  "-nolisten",
                  "tcp"};
    server = child.start();
    close(fds[1]);
    std::string text;
    pollfd p{fds[0], POLLIN, 0};
    while (text.find('\n') == std::string::npos && poll(&p, 1, kStartMs) > 0) {
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (text.find('\n') == std::string::npos)
        return std::nullopt;
    return std::atoi(text.c_str());
}

class XvfbScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto display = startXvfb(server());
        if (!display)
            return;
        displayName() = ":" + std::to_string(*display);
        const std::string openbox = onPath("openbox");
        if (openbox.empty())
            return;
        // The test reads the display through Qt's X11 platform.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", displayName().c_str(), 1);
        static int argc = 1;
        static char name[] = "xvfb_screen_test";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives for the rest of the process
        testutil::ChildProcess wm;
        wm.argv = {openbox, "--sm-disable"};
        wm.env = {{"DISPLAY", displayName()}};
        windowManager() = wm.start();
        // The window manager runs once it frames a new window.
        framed() = waitFor(
            [] {
                QWidget probe;
                probe.resize(100, 50);
                probe.show();
                return waitFor([&] { return probe.frameGeometry().height() > probe.height(); },
                               kProbeMs);
            },
            kStartMs);
    }
    static void TearDownTestSuite() {
        windowManager().stop();
        server().stop();
    }
    void SetUp() override {
        if (displayName().empty())
            GTEST_SKIP() << "Xvfb is missing or did not start";
        if (!framed())
            GTEST_SKIP() << "openbox is missing or framed no window";
    }

    static testutil::RunningChild& server() {
        static testutil::RunningChild c;
        return c;
    }
    static testutil::RunningChild& windowManager() {
        static testutil::RunningChild c;
        return c;
    }
    static std::string& displayName() {
        static std::string d;
        return d;
    }
    static bool& framed() {
        static bool f = false;
        return f;
    }
};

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

    program.stop();
    EXPECT_EQ(e2e::readFile(errors).find("XDG_RUNTIME_DIR"), std::string::npos)
        << e2e::readFile(errors);
}

} // namespace
