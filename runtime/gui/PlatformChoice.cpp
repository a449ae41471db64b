#include "runtime/gui/PlatformChoice.h"

#include "runtime/core/Process.h"

namespace rt {

namespace {

constexpr const char* kNoScript = "no VAULT_OPERATOR answers file is set";

} // namespace

bool headlessPlatform(const std::string& name) {
    return name == "offscreen" || name == "minimal";
}

PlatformChoice choosePlatform(const PlatformInputs& in, const XServerCheck& xServerAnswers) {
    const bool nobodyNeeded = in.scripted || in.headless == Headless::allowed;
    const std::string noDisplay =
        "no display (DISPLAY and WAYLAND_DISPLAY are unset) and " + std::string(kNoScript);
    PlatformChoice choice;
    if (!in.qtPlatform.empty()) {
        const std::string name = in.qtPlatform.substr(0, in.qtPlatform.find(':'));
        if (nobodyNeeded)
            return choice;
        if (headlessPlatform(name))
            choice.refusal = "the " + name + " platform shows no message boxes and " + kNoScript;
        else if (in.display.empty() && in.wayland.empty())
            choice.refusal = noDisplay;
        return choice;
    }
    if (!in.display.empty()) {
        if (xServerAnswers(in.display)) {
            choice.platform = "xcb;offscreen";
            if (!nobodyNeeded)
                choice.refusalWithoutX = "the X server of DISPLAY=" + in.display +
                                         " answers but the X platform cannot start, and " +
                                         kNoScript;
        } else if (nobodyNeeded) {
            choice.platform = "offscreen";
        } else {
            choice.refusal =
                "DISPLAY=" + in.display + " names no X server that answers, and " + kNoScript;
        }
        return choice;
    }
    if (!in.wayland.empty())
        return choice;
    if (nobodyNeeded)
        choice.platform = "offscreen";
    else
        choice.refusal = noDisplay;
    return choice;
}

PlatformInputs platformInputs(Headless headless) {
    PlatformInputs in;
    in.qtPlatform = GetEnv("QT_QPA_PLATFORM");
    in.display = GetEnv("DISPLAY");
    in.wayland = GetEnv("WAYLAND_DISPLAY");
    in.scripted = !GetEnv("VAULT_OPERATOR").empty();
    in.headless = headless;
    return in;
}

} // namespace rt
