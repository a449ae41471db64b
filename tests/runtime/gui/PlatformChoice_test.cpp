// The one choice of the window system platform, made before the GUI library
// starts: which platform, or why the program cannot run, for every
// environment a program or a tool may meet.
#include "runtime/gui/PlatformChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using rt::Headless;

namespace {

constexpr const char* kLive = ":7";    // a display whose X server answers
constexpr const char* kDead = ":4321"; // one whose X server does not

struct PlatformCase {
    const char* name;
    rt::PlatformInputs in;
    std::string platform;               // chosen; empty: the environment's
    std::optional<std::string> refusal; // why the program cannot run
    bool refusedWithoutX;               // refused should X fall back to headless
    std::vector<std::string> probed;    // the displays whose server was asked
};

rt::PlatformInputs inputs(const char* qt, const char* display, const char* wayland, bool scripted,
                          Headless headless) {
    return {qt, display, wayland, scripted, headless};
}

TEST(PlatformChoice, OneChoiceForEveryEnvironment) {
    const auto program = Headless::onlyScripted;
    const auto tool = Headless::allowed;
    const std::string noScript = "no VAULT_OPERATOR answers file is set";
    const std::string noDisplay =
        "no display (DISPLAY and WAYLAND_DISPLAY are unset) and " + noScript;
    const std::vector<PlatformCase> cases = {
        // An X server that answers: the X platform, the headless one behind it.
        {"X display, program",
         inputs("", kLive, "", false, program),
         "xcb;offscreen",
         {},
         true,
         {kLive}},
        {"X display, scripted program",
         inputs("", kLive, "", true, program),
         "xcb;offscreen",
         {},
         false,
         {kLive}},
        {"X display, tool",
         inputs("", kLive, "", false, tool),
         "xcb;offscreen",
         {},
         false,
         {kLive}},
        {"X display and Wayland",
         inputs("", kLive, "wayland-0", false, program),
         "xcb;offscreen",
         {},
         true,
         {kLive}},
        // A DISPLAY whose server does not answer: headless when nobody is
        // needed or a script answers, refused otherwise, X never tried.
        {"dead X display, program",
         inputs("", kDead, "", false, program),
         "",
         "DISPLAY=:4321 names no X server that answers, and " + noScript,
         false,
         {kDead}},
        {"dead X display, scripted program",
         inputs("", kDead, "", true, program),
         "offscreen",
         {},
         false,
         {kDead}},
        {"dead X display, tool",
         inputs("", kDead, "", false, tool),
         "offscreen",
         {},
         false,
         {kDead}},
        // No display at all.
        {"no display, program", inputs("", "", "", false, program), "", noDisplay, false, {}},
        {"no display, scripted program",
         inputs("", "", "", true, program),
         "offscreen",
         {},
         false,
         {}},
        {"no display, tool", inputs("", "", "", false, tool), "offscreen", {}, false, {}},
        // Wayland only: the GUI library's own choice.
        {"Wayland display, program",
         inputs("", "", "wayland-0", false, program),
         "",
         {},
         false,
         {}},
        // QT_QPA_PLATFORM set: taken as it is, nothing asked; refused for a
        // program only where nobody could see its boxes.
        {"offscreen, program",
         inputs("offscreen:configfile=x.json", kLive, "", false, program),
         "",
         "the offscreen platform shows no message boxes and " + noScript,
         false,
         {}},
        {"minimal, program",
         inputs("minimal", "", "", false, program),
         "",
         "the minimal platform shows no message boxes and " + noScript,
         false,
         {}},
        {"xcb without a display, program",
         inputs("xcb", "", "", false, program),
         "",
         noDisplay,
         false,
         {}},
        {"xcb on a display, program", inputs("xcb", kDead, "", false, program), "", {}, false, {}},
        {"offscreen, scripted program",
         inputs("offscreen", "", "", true, program),
         "",
         {},
         false,
         {}},
        {"offscreen, tool", inputs("offscreen", kLive, "", false, tool), "", {}, false, {}},
    };
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> probed;
        const rt::PlatformChoice choice = rt::choosePlatform(c.in, [&](const std::string& display) {
            probed.push_back(display);
            return display == kLive;
        });
        EXPECT_EQ(choice.platform, c.platform);
        EXPECT_EQ(choice.refusal, c.refusal);
        EXPECT_EQ(choice.refusalWithoutX.has_value(), c.refusedWithoutX);
        EXPECT_EQ(probed, c.probed);
    }
}

} // namespace
