#include "runtime/core/Process.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>

namespace rt {

namespace {

struct ProcessState {
    std::vector<std::string> params;
    int errorLevel = 0;
    Sleeper sleeper;
    Clock clock;
    PauseHook pauseHook;
    ErrorPresenter presenter;
    std::function<std::string()> osFamily;
    bool handlingError = false;
};

ProcessState& state() {
    static ProcessState s;
    return s;
}

// The factor applied to every real pause, read once.
double pauseScale() {
    static const double scale = parsePauseScale(std::getenv("VAULT_PAUSE_SCALE")).value_or(0.0);
    return scale;
}

// Sleeps in slices, running the pause hook between them, until the scaled
// pause has passed on the monotonic clock.
void realSleep(double hundredths) {
    const double ms = hundredths * 10.0 * pauseScale();
    if (!(ms > 0))
        return;
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double, std::milli>(ms));
    const auto slice = std::chrono::milliseconds(kPauseHookIntervalMs);
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, slice));
        if (state().pauseHook)
            state().pauseHook();
    }
}

double realSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec +
           static_cast<double>(ts.tv_nsec) / 1e9;
}

void stderrPresenter(const RuntimeError& e) {
    std::cerr << "Error: " << e.summary() << '\n';
}

void appendErrorLog(const RuntimeError& e) {
    std::ofstream log(kErrorLogName, std::ios::app);
    if (!log) {
        std::cerr << "cannot write the error log " << kErrorLogName << '\n';
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    log << "------------------------------------------------------------\n"
        << "Date and time: " << stamp << '\n'
        << "Description:   " << e.description << '\n';
    if (!e.operation.empty())
        log << "Operation:     " << e.operation << '\n';
    if (!e.filename.empty())
        log << "File:          " << e.filename << '\n';
    log << "General code:  " << e.genCode << '\n'
        << "OS code:       " << e.osCode << '\n'
        << "Sub-code:      " << e.subCode << '\n';
}

} // namespace

std::optional<double> parsePauseScale(const char* text) {
    if (!text || !*text)
        return 1.0;
    // Locale-free, so a decimal point reads the same under every locale.
    const char* end = text + std::strlen(text);
    double f = 0.0;
    const auto res = std::from_chars(text, end, f, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(f) || f < 0 ||
        f > kLargestPauseScale)
        return std::nullopt;
    return f;
}

std::optional<std::string> pauseScaleProblem() {
    const char* text = std::getenv("VAULT_PAUSE_SCALE");
    if (parsePauseScale(text))
        return std::nullopt;
    char largest[32];
    std::snprintf(largest, sizeof largest, "%g", kLargestPauseScale);
    return std::string("VAULT_PAUSE_SCALE=") + text + " is not a pause factor: a decimal number " +
           "from 0 to " + largest + ", such as 0, 0.5 or 2";
}

int PCount() {
    return static_cast<int>(state().params.size());
}

std::string PValue(int n) {
    const auto& p = state().params;
    if (n < 1 || n > static_cast<int>(p.size()))
        return {};
    return p[static_cast<std::size_t>(n - 1)];
}

void setParameters(std::vector<std::string> params) {
    state().params = std::move(params);
}

int ErrorLevel() {
    return state().errorLevel;
}

int setErrorLevel(int code) {
    const int old = state().errorLevel;
    state().errorLevel = code;
    return old;
}

void Quit() {
    throw ProgramExit(ErrorLevel());
}

void Sleep(double hundredths) {
    if (!(hundredths > 0))
        return;
    // The real sleeper with the pauses switched off: no pause, so nothing
    // runs before one either.
    if (!state().sleeper && !(hundredths * pauseScale() > 0))
        return;
    if (state().pauseHook)
        state().pauseHook();
    if (state().sleeper)
        state().sleeper(hundredths);
    else
        realSleep(hundredths);
}

double Seconds() {
    return state().clock ? state().clock() : realSeconds();
}

std::string Time() {
    double s = Seconds();
    if (!(s >= 0) || s >= 86400)
        s = 0;
    const int whole = static_cast<int>(s);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
    return buf;
}

void setSleeper(Sleeper s) {
    state().sleeper = std::move(s);
}
void setClock(Clock c) {
    state().clock = std::move(c);
}
PauseHook setPauseHook(PauseHook hook) {
    return std::exchange(state().pauseHook, std::move(hook));
}

std::string GetEnv(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

std::string OsFamily() {
    return state().osFamily ? state().osFamily() : std::string("WINNT");
}

void setOsFamily(std::function<std::string()> source) {
    state().osFamily = std::move(source);
}

void setErrorPresenter(ErrorPresenter p) {
    state().presenter = std::move(p);
}

void defaultErrorHandler(const RuntimeError& e) {
    auto& s = state();
    // The log comes first, so that the error is on record even when showing
    // it fails. An error raised while presenting is logged, not presented.
    appendErrorLog(e);
    if (!s.handlingError) {
        s.handlingError = true;
        try {
            if (s.presenter)
                s.presenter(e);
            else
                stderrPresenter(e);
        } catch (...) {
            // Nothing more can be shown; the program ends below in any case.
        }
        s.handlingError = false;
    }
    throw ProgramExit(1);
}

void defaultErrorSetup() {
    setErrorBlock([](const RuntimeError& e) -> Value { defaultErrorHandler(e); });
}

namespace {

std::vector<std::function<void()>>& exitSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

} // namespace

void registerExitStep(std::function<void()> step) {
    if (step)
        exitSteps().push_back(std::move(step));
}

void defaultExitProcedure() {
    // By index: a step may register another one.
    for (std::size_t i = 0; i < exitSteps().size(); ++i)
        exitSteps()[i]();
}

namespace {

// Runs one step of the start-up; answers the exit code when the step ended
// the program, -1 when it returned normally.
int runStep(const std::function<void()>& step) {
    if (!step)
        return -1;
    try {
        try {
            step();
            return -1;
        } catch (const RuntimeError& e) {
            defaultErrorHandler(e);
        } catch (const SequenceBreak&) {
            return ErrorLevel(); // a break outside any sequence ends the program
        } catch (const ProgramExit&) {
            throw;
        } catch (const std::exception& e) {
            defaultErrorHandler(RuntimeError(EG_NONE, e.what()));
        }
    } catch (const ProgramExit& x) {
        return x.code;
    }
    return 1;
}

} // namespace

int runProgram(int argc, char** argv, const StartupHooks& hooks) {
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i)
        params.emplace_back(argv[i] ? argv[i] : "");
    setParameters(std::move(params));
    if (hooks.runtimeVersion < kMinimumRuntimeVersion)
        return 999;

    ErrorBlockGuard guard(ErrorBlock{});
    int code = runStep(hooks.errorSetup);
    if (code < 0)
        code = runStep(hooks.appsys);
    if (code < 0)
        code = runStep(hooks.main);
    if (code < 0)
        code = ErrorLevel();
    const int exitCode = runStep(hooks.appexit);
    return exitCode >= 0 ? exitCode : code;
}

} // namespace rt
