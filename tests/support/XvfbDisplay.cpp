#include "tests/support/XvfbDisplay.h"

#include "tests/support/Application.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempTree.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

const char* nameOf(WindowManager wm) {
    switch (wm) {
    case WindowManager::Openbox:
        return "openbox";
    case WindowManager::Xfwm4:
        return "xfwm4";
    case WindowManager::Icewm:
        return "icewm";
    case WindowManager::None:
        break;
    }
    return "";
}

// A session bus that only passes messages: it starts no service. xfwm4 asks
// its settings of a settings service over the session bus and does not run
// without a bus; with no service on it, it runs on its own defaults and
// writes nothing.
const char* const kBusConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=@SOCKET@</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// The server and the window manager, stopped when the process ends (after
// the tests, whose application is never destroyed): the window manager
// first, then what it needed, then the server.
struct Session {
    RunningChild server;
    std::optional<TempTree> home; // xfwm4's home folder and its bus's socket
    RunningChild bus;
    RunningChild windowManager;
    XvfbDisplay display;

    explicit Session(WindowManager wm) {
        display.manager = wm;
        const auto number = startXvfb(server);
        if (!number)
            return;
        display.name = ':' + std::to_string(*number);
        const std::string manager = wm == WindowManager::None ? "" : onPath(nameOf(wm));
        if (wm != WindowManager::None && manager.empty())
            return;
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DISPLAY", display.name.c_str(), 1);
        application();
        if (wm == WindowManager::None)
            return;
        ChildProcess managerChild;
        managerChild.env = {{"DISPLAY", display.name}};
        switch (wm) {
        case WindowManager::Xfwm4:
            if (!startBus(managerChild))
                return;
            // No compositing: Xvfb has no use for it, and the windows are
            // drawn as they are.
            managerChild.argv = {manager, "--compositor=off", "--sm-client-disable"};
            break;
        case WindowManager::Openbox:
            managerChild.argv = {manager, "--sm-disable"};
            break;
        default:
            managerChild.argv = {manager};
            break;
        }
        windowManager = managerChild.start();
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

    // A session bus of its own and a home of its own for xfwm4, set in the
    // environment of `managerChild`; false when the bus did not start.
    bool startBus(ChildProcess& managerChild) {
        const std::string daemon = onPath("dbus-daemon");
        if (daemon.empty())
            return false;
        home.emplace("vaultwm.");
        const fs::path socket = *home / "bus";
        std::string config = kBusConfig;
        config.replace(config.find("@SOCKET@"), 8, socket.string());
        ChildProcess busChild;
        busChild.argv = {daemon, "--nofork",
                         "--config-file=" + home->file("bus.conf", config).string()};
        busChild.err = *home / "bus.log"; // it cannot raise its descriptor limit: no matter
        bus = busChild.start();
        if (!waitFor([&] { return fs::exists(socket); }, kStartMs))
            return false;
        const std::string root = home->root().string();
        managerChild.env.insert(managerChild.env.end(),
                                {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.string()},
                                 {"HOME", root},
                                 {"XDG_CONFIG_HOME", root + "/config"},
                                 {"XDG_CACHE_HOME", root + "/cache"},
                                 {"XDG_DATA_HOME", root + "/data"},
                                 {"NO_AT_BRIDGE", "1"}});
        return true;
    }
};

} // namespace

std::string XvfbDisplay::unusable(WindowManager wm) const {
    if (name.empty())
        return "Xvfb is missing or did not start";
    if (wm != manager)
        return "the display of this process has another window manager or none";
    if (wm != WindowManager::None && !framed)
        return std::string(nameOf(wm)) + " is missing or framed no window";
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
