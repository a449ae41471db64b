#pragma once
// The program's process: command-line parameters, exit code, quitting,
// pauses and the clock, environment, and the start-up sequence with the
// default error handler.

#include "runtime/core/Errors.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// ---- parameters -------------------------------------------------------------
// Number of command-line parameters (argv without the program name).
int PCount();
// Parameter n (1-based) as text; "" outside 1..PCount().
std::string PValue(int n);
// Sets the parameters (runProgram does it from argv; tests may call it).
void setParameters(std::vector<std::string> params);

// ---- exit code --------------------------------------------------------------
int ErrorLevel();
// Sets the exit code the program ends with when MAIN returns; answers the old one.
int setErrorLevel(int code);

// Thrown to end the program with `code`; runProgram catches it.
class ProgramExit : public std::exception {
public:
    explicit ProgramExit(int c) : code(c) {}
    const char* what() const noexcept override { return "program exit"; }
    int code;
};
// Ends the program with the current ErrorLevel().
[[noreturn]] void Quit();

// ---- pauses and clock -------------------------------------------------------
// Pauses for `hundredths` hundredths of a second (nothing for 0 or less).
// The default sleeper scales every pause by the environment variable
// VAULT_PAUSE_SCALE (a decimal factor read once; 0 = no pause; default 1).
// The pause hook runs before the pause and, with the default sleeper, about
// every kPauseHookIntervalMs during it, so the windows stay painted. With the
// default sleeper and the factor 0 there is no pause, and no hook.
void Sleep(double hundredths);
// Seconds since midnight, with fractions.
double Seconds();
// The time of day as "hh:mm:ss", from the same (injectable) clock as Seconds().
std::string Time();

// The largest pause factor VAULT_PAUSE_SCALE may give: the longest pause of
// a job then lasts minutes, and no pause overflows the clock.
inline constexpr double kLargestPauseScale = 1000;
// The pause factor a VAULT_PAUSE_SCALE text stands for: a decimal number
// from 0 to kLargestPauseScale in digits with at most one decimal point
// ("0", "0.25", "400"); 1 for a missing or empty text; nullopt for anything
// else (a sign, a comma, an exponent, blanks, a larger number).
std::optional<double> parsePauseScale(const char* text);
// What is wrong with the environment's VAULT_PAUSE_SCALE, as a line for
// standard error; nullopt when it gives a factor. The programs check it at
// start, before they touch anything; an invalid value never pauses.
std::optional<std::string> pauseScaleProblem();

using Sleeper = std::function<void(double hundredths)>;
using Clock = std::function<double()>; // seconds since midnight
// Replace the sleeper / clock; an empty function restores the real one.
void setSleeper(Sleeper s);
void setClock(Clock c);

// What a pause lets happen meanwhile: the GUI layer installs the handling of
// the window system's own events (paint, expose; never user input). An empty
// function removes it. Answers the hook it replaces.
using PauseHook = std::function<void()>;
PauseHook setPauseHook(PauseHook hook);
inline constexpr int kPauseHookIntervalMs = 16;

// ---- environment ------------------------------------------------------------
// The value of an environment variable; "" when not set.
std::string GetEnv(const std::string& name);

// ---- operating system -------------------------------------------------------
// The operating-system family the runtime reports: "WINNT" (the stand-ins of
// this runtime serve the NT-family calls), or what the injected source says.
std::string OsFamily();
// Replaces the source of OsFamily(); an empty function restores the default.
void setOsFamily(std::function<std::string()> source);

// ---- start-up ---------------------------------------------------------------
// Shows a runtime error to the operator (the GUI layer installs a box; the
// default writes the error to standard error).
using ErrorPresenter = std::function<void(const RuntimeError&)>;
// Replaces the presenter; an empty function restores the default.
void setErrorPresenter(ErrorPresenter p);

// The name of the error log the default handler appends to, in the current folder.
inline constexpr const char* kErrorLogName = "error.log";

// The default error handler: presents the error, appends it to the error log
// (date, time, description, codes, operation, file) and ends the program with
// exit code 1 (throws ProgramExit(1)).
[[noreturn]] void defaultErrorHandler(const RuntimeError& e);
// The default error set-up: installs a block that calls defaultErrorHandler.
void defaultErrorSetup();

// The runtime's default exit procedure: runs the close-down steps that the
// runtime's services registered (the work areas register closing every open
// area), in the order they were registered.
void defaultExitProcedure();
// Adds a step to the default exit procedure. A step must be safe to run more
// than once.
void registerExitStep(std::function<void()> step);

struct StartupHooks {
    std::function<void()> errorSetup = defaultErrorSetup; // default error set-up
    std::function<void()> appsys;                         // APPSYS (may be empty)
    std::function<void()> main;                           // MAIN
    std::function<void()> appexit = defaultExitProcedure; // default exit procedure
    double runtimeVersion = 2.0;                          // version of this runtime
};

// Lowest runtime version the programs run on; below it runProgram answers 999.
inline constexpr double kMinimumRuntimeVersion = 1.90;

// Runs a program: sets the parameters from argv, checks the version (999
// without running anything below kMinimumRuntimeVersion), then runs
// errorSetup, appsys, main and appexit in that order. Answers the exit code:
// ErrorLevel() when main returns, the code of a ProgramExit, 1 for a runtime
// error that reaches the top (after defaultErrorHandler has shown and logged
// it). appexit runs also after a ProgramExit or an error ended main.
int runProgram(int argc, char** argv, const StartupHooks& hooks);

} // namespace rt
