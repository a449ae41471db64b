#pragma once
// Starting another program with an argument vector (never through a shell),
// and the runtime's program runner RunShell built on it.

#include "runtime/core/Value.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Splits a command text into words the way a shell splits them, without
// running any shell and without expanding anything:
//  - blanks and tabs separate words;
//  - "..." and '...' keep blanks inside a word and are removed; inside
//    double quotes \" and "" each give one literal double quote;
//  - a backslash anywhere else is an ordinary character (Windows paths).
// nullopt when a quote is left open.
std::optional<std::vector<std::string>> splitCommandWords(std::string_view text);

struct SpawnRequest {
    std::filesystem::path program;   // an absolute or relative host path, or a bare name
    std::vector<std::string> args;   // the arguments after the program name
    std::filesystem::path folder;    // working folder; empty: this process's
    std::filesystem::path stdinFile; // standard input from this file; empty: inherited
    bool wait = true;                // wait for the program to end
};

struct SpawnResult {
    int error = 0;     // 0 when the program started, else the errno of the failure
    int exitCode = -1; // the exit code when waited for and ended normally; -1 otherwise
    long pid = 0;      // the process id
};

// Starts the program with posix_spawn. A bare name (no "/") is searched in
// PATH. Without `wait` the program is reaped in the background when it ends
// (ChildReaper.h).
SpawnResult spawnProgram(const SpawnRequest& request);

// The runtime's program runner, with four values:
//  1. the program: a text, a Windows path ("C:\bin\tool", "/usr/bin/x",
//     resolved through the drive map) or a bare name searched in PATH;
//  2. its arguments: a text split by splitCommandWords, an array of texts
//     taken one per argument, or NIL for none;
//  3. a wait flag: true waits for the program to end; NIL or false does not;
//  4. the working folder: a Windows path, or NIL / "" for the current one.
// Answers the program's exit code when it waited, 0 otherwise. A start that
// fails (no such program, not executable, a bad folder, a wrong kind of
// value) raises a runtime error through the error block; when the block
// answers a value instead of leaving, that value is the answer.
Value RunShell(const Value& program, const Value& args = {}, const Value& wait = {},
               const Value& folder = {});

} // namespace rt
