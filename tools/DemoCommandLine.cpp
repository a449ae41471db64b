#include "tools/DemoCommandLine.h"

#include <charconv>
#include <climits>
#include <iostream>

namespace demo {

namespace {

// The demo's timer counts milliseconds in an int.
constexpr int kMaxSeconds = INT_MAX / 1000;

// Digits alone (no sign, no blanks), at most kMaxSeconds.
std::optional<int> secondsOf(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n > kMaxSeconds)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<DemoRun> parseDemoCommandLine(const std::vector<std::string>& args,
                                            std::string_view word) {
    DemoRun run;
    std::size_t next = 0;
    if (next < args.size()) {
        if (auto seconds = secondsOf(args[next])) {
            run.seconds = *seconds;
            ++next;
        }
    }
    if (next < args.size() && !word.empty() && args[next] == word) {
        run.word = true;
        ++next;
    }
    if (next != args.size())
        return std::nullopt;
    return run;
}

std::string demoUsage(std::string_view program, std::string_view word) {
    std::string usage = "usage: " + std::string(program) + " [seconds]";
    if (!word.empty())
        usage += " [" + std::string(word) + "]";
    return usage;
}

std::optional<DemoRun> demoCommandLine(int argc, const char* const* argv, std::string_view program,
                                       std::string_view word) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    auto run = parseDemoCommandLine(args, word);
    if (!run)
        std::cerr << demoUsage(program, word) << '\n';
    return run;
}

} // namespace demo
