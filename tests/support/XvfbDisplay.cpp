#include "tests/support/XvfbDisplay.h"

#include "tests/support/Application.h"
#include "tests/support/ChildProcess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace testutil {

namespace {

namespace fs = std::filesystem;

constexpr int kStartMs = 20000; // a server starting, a window manager taking over
constexpr int kProbeMs = 1000;  // a window manager framing a window
constexpr int kPollMs = 20;     // the longest the events are waited for between looks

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

// Starts Xvfb on a free display; answers its number, or nullopt.
std::optional<int> startXvfb(RunningChild& server) {
    const std::string xvfb = onPath("Xvfb");
    if (xvfb.empty())
        return std::nullopt;
    // The server writes its display number into the pipe's write end, the
    // only end it inherits.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    if (fcntl(fds[1], F_SETFD, 0) != 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    ChildProcess child;
    child.argv = {xvfb,
                  "-displayfd",
                  std::to_string(fds[1]),
                  "-screen",
                  "0",
                  std::to_string(XvfbDisplay::kWidth) + "x" + std::to_string(XvfbDisplay::kHeight) +
                      "x24",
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

// The server and the window manager, stopped when the process ends (after
// the tests, whose application is never destroyed).
struct Session {
    RunningChild server;
    RunningChild windowManager;
    XvfbDisplay display;

    explicit Session(WindowManager wm) {
        const auto number = startXvfb(server);
        if (!number)
            return;
        display.name = ':' + std::to_string(*number);
        const std::string openbox = onPath("openbox");
        if (wm == WindowManager::Openbox && openbox.empty())
            return;
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", display.name.c_str(), 1);
        application();
        if (wm == WindowManager::None)
            return;
        ChildProcess openboxChild;
        openboxChild.argv = {openbox, "--sm-disable"};
        openboxChild.env = {{"DISPLAY", display.name}};
        windowManager = openboxChild.start();
        // The window manager runs once it frames a new window.
        display.framed = waitFor(
            [] {
                QWidget probe;
                probe.resize(100, 50);
                probe.show();
                return waitFor([&] { return probe.frameGeometry().height() > probe.height(); },
                               kProbeMs);
            },
            kStartMs);
    }
};

} // namespace

std::string XvfbDisplay::unusable(WindowManager wm) const {
    if (name.empty())
        return "Xvfb is missing or did not start";
    if (wm == WindowManager::Openbox && !framed)
        return "openbox is missing or framed no window";
    if (wm == WindowManager::None && framed)
        return "the display of this process has a window manager";
    return {};
}

const XvfbDisplay& xvfbDisplay(WindowManager wm) {
    static Session session(wm);
    return session.display;
}

bool hasXdotool() {
    return !onPath("xdotool").empty();
}

bool xdotool(const std::vector<std::string>& args) {
    const std::string tool = onPath("xdotool");
    const XvfbDisplay& display = xvfbDisplay();
    if (tool.empty() || display.name.empty())
        return false;
    ChildProcess child;
    child.argv = {tool};
    child.argv.insert(child.argv.end(), args.begin(), args.end());
    child.env = {{"DISPLAY", display.name}};
    child.limit = std::chrono::milliseconds(kStartMs);
    return child.run() == 0;
}

bool waitFor(const std::function<bool()>& ready, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        // Whatever the window system sends in the meantime is handled; the
        // loop ends at the latest after kPollMs for the next look.
        QEventLoop loop;
        QTimer::singleShot(kPollMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace testutil
