#pragma once
// A real X display for the tests that look at windows as a person sees them:
// Xvfb on a free display (it names the display itself, -displayfd) with a
// window manager framing the windows (openbox, xfwm4 or icewm, or none at
// all), and the runtime's application object connected to it. Made at the first call and
// kept for the rest of the process, so a repeated run (--gtest_repeat) and
// every suite of the executable use the same server and the application
// never outlives its server; the window manager and the server are stopped
// when the process ends.
//
// Such tests are files named Xvfb*_test.cpp: each is an executable of its own
// (its application is not the offscreen one of the other tests) labelled
// "xvfb" (ctest -L xvfb runs them alone, -LE xvfb leaves them out). They skip
// when Xvfb or their window manager is missing or does not start. The first
// call decides which window manager, if any, the process's display has.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testutil {

enum class WindowManager { Openbox, Xfwm4, Icewm, None };

struct XvfbDisplay {
    static constexpr int kWidth = 1024, kHeight = 768;
    std::string name; // ":N"; empty when Xvfb is missing or did not start
    WindowManager manager = WindowManager::None; // asked for at the first call
    bool framed = false;                         // the window manager runs and frames new windows
    // Why the display cannot be used with `wm`; empty when it can.
    std::string unusable(WindowManager wm = WindowManager::Openbox) const;
};

// Starts the display (with `wm`) and the application on it at the first call.
const XvfbDisplay& xvfbDisplay(WindowManager wm = WindowManager::Openbox);

// The fixture of such tests: the display made (or the test skipped).
class XvfbTest : public ::testing::Test {
protected:
    explicit XvfbTest(WindowManager wm = WindowManager::Openbox) : wm_(wm) {}
    void SetUp() override {
        const std::string why = xvfbDisplay(wm_).unusable(wm_);
        if (!why.empty())
            GTEST_SKIP() << why;
    }

private:
    WindowManager wm_;
};

// Real pointer and key input on the display: xdotool run with `args` (its
// command chain, e.g. {"mousemove", "10", "20", "mousedown", "1"}) to its
// end. False when xdotool is missing or failed.
bool xdotool(const std::vector<std::string>& args);
// Whether xdotool is there.
bool hasXdotool();

// Handles the application's events until `ready` holds or `timeoutMs` have
// passed; answers whether it holds.
bool waitFor(const std::function<bool()>& ready, int timeoutMs);

} // namespace testutil
