#pragma once
// Support for end-to-end tests: a scratch folder, programs run as processes
// with a drive map, a scripted operator and a transcript, and the transcript
// read back.

#include <QJsonDocument>
#include <QJsonObject>

#include "tests/copie/VolumeFiles.h"
#include "tests/runtime/files/TempTree.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

namespace fs = std::filesystem;

// The longest a program may run in a test before it is taken to hang.
inline constexpr int kRunLimitSeconds = 120;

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

// Runs `program` with `args` (an argument vector, no shell) in `workDir`:
// VAULT_DRIVES = drives, the operator's `answers` one a line in `script`, a
// fresh `transcript`, pauses shortened to none; the program's standard error
// goes to `errors` when one is given. Answers the exit code.
inline int runScripted(const std::string& program, const std::vector<std::string>& args,
                       const std::string& drives, const std::vector<std::string>& answers,
                       const fs::path& workDir, const fs::path& script, const fs::path& transcript,
                       const fs::path& errors = {}) {
    fs::create_directories(workDir);
    std::string text;
    for (const auto& a : answers)
        text += a + "\n";
    writeFile(script, text);
    fs::remove(transcript);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("VAULT_DRIVES=", 0) == 0 || entry.rfind("VAULT_OPERATOR=", 0) == 0 ||
            entry.rfind("VAULT_TRANSCRIPT=", 0) == 0 || entry.rfind("VAULT_PAUSE_SCALE=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("VAULT_DRIVES=" + drives);
    env.push_back("VAULT_OPERATOR=" + script.string());
    env.push_back("VAULT_TRANSCRIPT=" + transcript.string());
    env.push_back("VAULT_PAUSE_SCALE=0");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(workDir.c_str()) != 0)
            _exit(127);
        if (!errors.empty()) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                dup2(fd, 2);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // A program that hangs (a FIFO opened for ever) is killed: every run is
    // bounded, and a killed run answers 128 + SIGKILL.
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited >= kRunLimitSeconds * 10) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(100 * 1000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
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
