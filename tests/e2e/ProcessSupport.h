#pragma once
// Support for end-to-end tests: a scratch folder, programs run as processes
// with a drive map, a scripted operator and a transcript, and the transcript
// read back.

#include <QJsonDocument>
#include <QJsonObject>

#include "tests/copie/VolumeFiles.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempTree.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace e2e {

namespace fs = std::filesystem;

// The longest a program may run in a test before it is taken to hang.
inline constexpr std::chrono::seconds kRunLimit{120};

// One message box as the transcript recorded it.
struct Box {
    std::string title;
    std::string text;
    int buttons = -1;
    int style = -1;
    int defaultButton = -1;
    int answer = -1;
    bool unanswered = false;
};

struct Outcome {
    int exitCode = -1;
    std::string errors; // the program's standard error
    std::vector<Box> boxes;
};

using volume_files::readFile;
using volume_files::writeFile;

inline std::vector<Box> readTranscript(const fs::path& path) {
    std::vector<Box> boxes;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        const auto o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        Box b;
        b.title = o.value("title").toString().toStdString();
        b.text = o.value("text").toString().toStdString();
        b.buttons = o.value("buttons").toInt(-1);
        b.style = o.value("style").toInt(-1);
        b.defaultButton = o.value("default").toInt(-1);
        b.answer = o.value("answer").toInt(-1);
        b.unanswered = o.value("unanswered").toBool(false);
        boxes.push_back(b);
    }
    return boxes;
}

// strace, through which a test sees or tampers with the system calls a
// program makes (tools/install-deps.sh installs it).
inline const fs::path kStrace = "/usr/bin/strace";

// What runs a program as an operator without root's powers over files
// (neither overriding permissions nor reading any folder), put before its
// argument vector; nothing when the tests do not run as root.
inline std::vector<std::string> withoutRootPowers() {
    if (::geteuid() != 0)
        return {};
    return {"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search"};
}

// Runs `program` with `args` (an argument vector, no shell) in `workDir`:
// VAULT_DRIVES = drives, the operator's `answers` one a line in `script`, a
// fresh `transcript`, pauses shortened to none; the program's standard error
// goes to `errors` when one is given. With `straceOptions` the program runs
// under strace with them (and without the leak check at its end, which
// cannot work under a tracer). Answers the exit code; a program that hangs
// (a FIFO opened for ever) is killed after kRunLimit and answers
// 128 + SIGKILL.
inline int runScripted(const std::string& program, const std::vector<std::string>& args,
                       const std::string& drives, const std::vector<std::string>& answers,
                       const fs::path& workDir, const fs::path& script, const fs::path& transcript,
                       const fs::path& errors = {},
                       const std::vector<std::string>& straceOptions = {}) {
    fs::create_directories(workDir);
    std::string text;
    for (const auto& a : answers)
        text += a + "\n";
    writeFile(script, text);
    fs::remove(transcript);

    testutil::ChildProcess child;
    if (!straceOptions.empty()) {
        child.argv = {kStrace.string()};
        child.argv.insert(child.argv.end(), straceOptions.begin(), straceOptions.end());
        // LeakSanitizer stops the program's threads with ptrace at its exit,
        // which a program already traced by strace refuses: its leak check
        // would end the run with its own fatal error, whatever leaked. Only
        // these traced runs go without it; every other run keeps it.
        const char* asan = std::getenv("ASAN_OPTIONS");
        child.env.emplace_back("ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0");
    }
    child.argv.push_back(program);
    child.argv.insert(child.argv.end(), args.begin(), args.end());
    child.env.insert(child.env.end(), {{"VAULT_DRIVES", drives},
                                       {"VAULT_OPERATOR", script.string()},
                                       {"VAULT_TRANSCRIPT", transcript.string()},
                                       {"VAULT_PAUSE_SCALE", "0"}});
    child.workDir = workDir;
    child.err = errors;
    child.limit = kRunLimit;
    return child.run();
}

// A scratch folder removed at the end of the test.
class Sandbox : public testutil::TempTree {
public:
    Sandbox() : TempTree("vault-e2e-") {}

    // Runs `program` with `args` in the sandbox: VAULT_DRIVES = drives,
    // the answers one a line, a fresh transcript; pauses shortened to none.
    Outcome run(const std::string& program, const std::vector<std::string>& args,
                const std::string& drives, const std::vector<std::string>& answers) const {
        const fs::path errors = root() / "stderr.txt";
        const fs::path transcript = root() / "transcript.jsonl";
        Outcome result;
        result.exitCode = runScripted(program, args, drives, answers, root(),
                                      root() / "answers.txt", transcript, errors);
        result.errors = readFile(errors);
        result.boxes = readTranscript(transcript);
        return result;
    }
};

} // namespace e2e
