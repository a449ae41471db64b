#pragma once
// The one way tests start a program as a child process: an argument vector
// (never a shell), the test's environment with some variables set or removed,
// a working folder, standard output and error into files. It waits for the
// child and answers how it ended.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testutil {

struct ChildProcess {
    std::vector<std::string> argv; // argv[0] is the program's path
    // Variables over the test's environment: a value sets, nullopt removes.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    std::filesystem::path workDir; // empty: the test's own
    std::filesystem::path out;     // standard output goes there (empty: inherited)
    std::filesystem::path err;     // standard error goes there (empty: inherited)

    // Runs the program to its end: its exit code, 128 + the signal that
    // ended it, or 127 when it could not be started.
    int run() const;
};

} // namespace testutil
