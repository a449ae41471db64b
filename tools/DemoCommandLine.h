#pragma once
// The command line every demo takes: `[seconds] [word]`, both optional. The
// seconds are a whole number written in digits alone (20 when left out); the
// word is the one switch a demo may have ("above", "progress"), none for the
// others. Anything else is refused: the demo writes its usage line on
// standard error and ends with exit code 2 before it opens a window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

// How long the demo shows, when no seconds are given.
constexpr int kDefaultSeconds = 20;

struct DemoRun {
    int seconds = kDefaultSeconds;
    bool word = false; // the demo's word was given

    bool operator==(const DemoRun&) const = default;
};

// The arguments after the program's name; `word` empty: the demo takes none.
// nullopt when they are not `[seconds] [word]`.
std::optional<DemoRun> parseDemoCommandLine(const std::vector<std::string>& args,
                                            std::string_view word);

// "usage: <program> [seconds]" and " [<word>]" when the demo has one.
std::string demoUsage(std::string_view program, std::string_view word);

// Parses main's arguments; on a refusal writes demoUsage on standard error
// and answers nullopt (main then ends with kDemoUsageExit).
std::optional<DemoRun> demoCommandLine(int argc, const char* const* argv, std::string_view program,
                                       std::string_view word = {});

constexpr int kDemoUsageExit = 2;

} // namespace demo
