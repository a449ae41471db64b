#pragma once
// The window system platform the GUI library starts on: chosen here, once,
// before the application object is made, for the programs, the tools and
// the tests alike.
//
//  - QT_QPA_PLATFORM set: it is taken as it is. A program whose boxes need
//    somebody, without a script, is refused on a platform that shows nothing
//    and on any other without a display to show it on.
//  - DISPLAY set and its X server answers: the X platform, with the headless
//    one behind it should the X platform still fail to start.
//  - DISPLAY set and no X server answers, or no display at all: the headless
//    (offscreen) platform; for a program whose boxes need somebody only with
//    a VAULT_OPERATOR script, else refused. The X platform is never tried
//    without a server: its warnings read as a broken installation.
//  - only WAYLAND_DISPLAY set: the GUI library's own choice.
//
// A refused program says why on standard error and ends with exit code 2
// before it touches any file and before the GUI library starts (but for an X
// server that answers and an X platform that still cannot start: that is
// known only once the library has fallen back to the headless platform).

#include <functional>
#include <optional>
#include <string>

namespace rt {

// Whether the process may run where nobody sees its boxes.
enum class Headless {
    allowed,      // tools and tests: headless, a box gets its Escape answer
    onlyScripted, // the programs: headless only with an operator script
};

// What the choice is made from (the environment, read by platformInputs()).
struct PlatformInputs {
    std::string qtPlatform; // QT_QPA_PLATFORM
    std::string display;    // DISPLAY
    std::string wayland;    // WAYLAND_DISPLAY
    bool scripted = false;  // VAULT_OPERATOR is set
    Headless headless = Headless::allowed;
};

struct PlatformChoice {
    // The value for QT_QPA_PLATFORM while the application is made; empty:
    // the environment's is left as it is.
    std::string platform;
    // Set when the process cannot run: the line for standard error (without
    // the program's name).
    std::optional<std::string> refusal;
    // The X platform was chosen with the headless one behind it for a
    // process whose boxes need a person: the refusal should the application
    // start on the headless one after all (the X platform's library missing
    // or refused), since nobody could answer the boxes there.
    std::optional<std::string> refusalWithoutX;
};

// True for the platforms that show nothing to anybody (offscreen, minimal).
bool headlessPlatform(const std::string& name);

// True when `display` (a DISPLAY value) names an X server that answers.
using XServerCheck = std::function<bool(const std::string& display)>;

// The choice for `in`; `xServerAnswers` is asked only when DISPLAY is set and
// QT_QPA_PLATFORM is not.
PlatformChoice choosePlatform(const PlatformInputs& in, const XServerCheck& xServerAnswers);

// The inputs as the process's environment has them.
PlatformInputs platformInputs(Headless headless);

} // namespace rt
