#pragma once
// Runs vaultsave and vaultload as processes for the end-to-end tests of the
// restore program: emulated volumes in VAULT_DRIVES, a scripted operator, the
// transcript of every box and the exit code.

#include "tests/e2e/ProcessSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace restore_e2e {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::vector<std::string> boxes; // the transcript, one JSON object a line
    std::string errors;             // the program's standard error

    // Every transcript line that contains `fragment`.
    int count(const std::string& fragment) const {
        int n = 0;
        for (const std::string& b : boxes)
            n += b.find(fragment) != std::string::npos;
        return n;
    }
    std::string transcript() const {
        std::string out;
        for (const std::string& b : boxes)
            out += b + "\n";
        return out;
    }
};

using volume_files::pattern;
using volume_files::readFile;
using volume_files::writeFile;

// Runs `program` with `args` (an argument vector, no shell) in `workDir`,
// with the drive map `drives` and the operator's `answers` (one a line);
// under strace with `straceOptions` when there are any.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& drives, const std::vector<std::string>& answers,
                             const fs::path& workDir,
                             const std::vector<std::string>& straceOptions = {}) {
    static int serial = 0;
    const std::string tag = std::to_string(++serial);
    const fs::path transcript = workDir / ("boxes-" + tag + ".jsonl");
    const fs::path errors = workDir / ("errors-" + tag + ".txt");
    ProgramRun run;
    run.exitCode =
        e2e::runScripted(program, args, drives, answers, workDir,
                         workDir / ("answers-" + tag + ".txt"), transcript, errors, straceOptions);
    run.errors = volume_files::readFile(errors);
    std::ifstream in(transcript);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            run.boxes.push_back(line);
    return run;
}

} // namespace restore_e2e
