#pragma once
// The one way tests start a program as a child process: an argument vector
// (never a shell), the test's environment with some variables set or removed,
// a working folder, standard output and error into files, the stop signals
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT) at their default action and none blocked
// whatever the test's were. run() waits for the
// child and answers how it ended; start() leaves it running beside the test
// (a server the test talks to) until it is stopped.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace testutil {

// A child left running by ChildProcess::start(); stopped (SIGTERM, then
// waited for) at the latest when this handle goes.
class RunningChild {
public:
    explicit RunningChild(pid_t pid = -1) : pid_(pid) {}
    ~RunningChild() { stop(); }
    RunningChild(RunningChild&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
    RunningChild& operator=(RunningChild&& other) noexcept;
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    // False once the child has ended (or never started).
    bool running();
    void stop();
    // Sends `signal` and waits for the end, at most `limit` (then SIGKILL);
    // answers as ChildProcess::run does. -1 when the child was not running.
    int stopWith(int signal, std::chrono::milliseconds limit);

private:
    pid_t pid_;
};

struct ChildProcess {
    std::vector<std::string> argv; // argv[0] is the program's path
    // Variables over the test's environment: a value sets, nullopt removes.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    std::filesystem::path workDir; // empty: the test's own
    std::filesystem::path out;     // standard output goes there (empty: inherited)
    std::filesystem::path err;     // standard error goes there (empty: inherited)
    // The longest run() lets the child run: past it, it is taken to hang and
    // killed (SIGKILL). Zero: no bound.
    std::chrono::milliseconds limit{0};

    // Runs the program to its end: its exit code, 128 + the signal that
    // ended it (128 + SIGKILL when it outlived `limit`), or 127 when it could
    // not be started.
    int run() const;
    // Starts the program and returns at once (`limit` plays no part). The
    // child inherits the test's descriptors that are not close-on-exec.
    RunningChild start() const;
};

} // namespace testutil
