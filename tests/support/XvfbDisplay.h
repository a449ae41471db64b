#pragma once
// A real X display for the tests that look at windows as a person sees them:
// Xvfb on a free display (it names the display itself, -displayfd) with
// openbox framing the windows, and the runtime's application object connected
// to it. Made at the first call and kept for the rest of the process, so a
// repeated run (--gtest_repeat) and every suite of the executable use the same
// server and the application never outlives its server; the window manager
// and the server are stopped when the process ends.
//
// Such tests are files named Xvfb*_test.cpp: each is an executable of its own
// (its application is not the offscreen one of the other tests) labelled
// "xvfb" (ctest -L xvfb runs them alone, -LE xvfb leaves them out). They skip
// when Xvfb or openbox is missing or does not start.

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace testutil {

struct XvfbDisplay {
    static constexpr int kWidth = 1024, kHeight = 768;
    std::string name;    // ":N"; empty when Xvfb is missing or did not start
    bool framed = false; // openbox runs and frames new windows
    // Why the display cannot be used; empty when it can.
    std::string unusable() const;
};

// Starts the display and the application on it at the first call.
const XvfbDisplay& xvfbDisplay();

// The fixture of such tests: the display made (or the test skipped).
class XvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = xvfbDisplay().unusable();
        if (!why.empty())
            GTEST_SKIP() << why;
    }
};

// Handles the application's events until `ready` holds or `timeoutMs` have
// passed; answers whether it holds.
bool waitFor(const std::function<bool()>& ready, int timeoutMs);

} // namespace testutil
