#pragma once
// Runs vaultsave and vaultload as processes for the end-to-end tests of the
// restore program: emulated volumes in VAULT_DRIVES, a scripted operator, the
// transcript of every box and the exit code.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace restore_e2e {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::vector<std::string> boxes; // the transcript, one JSON object a line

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

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string pattern(std::size_t size, unsigned seed) {
    std::string s(size, '\0');
    unsigned x = seed * 2654435761u + 7;
    for (char& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

// Runs `program` with `args` (an argument vector, no shell) in `workDir`,
// with the drive map `drives` and the operator's `answers` (one a line).
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& drives, const std::vector<std::string>& answers,
                             const fs::path& workDir) {
    fs::create_directories(workDir);
    static int serial = 0;
    const std::string tag = std::to_string(++serial);
    const fs::path script = workDir / ("answers-" + tag + ".txt");
    const fs::path transcript = workDir / ("boxes-" + tag + ".jsonl");
    std::string text;
    for (const std::string& a : answers)
        text += a + "\n";
    writeFile(script, text);
    fs::remove(transcript);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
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

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (std::string& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    std::vector<char*> cenv;
    for (std::string& e : env)
        cenv.push_back(e.data());
    cenv.push_back(nullptr);

    ProgramRun run;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(workDir.c_str()) != 0)
            _exit(127);
        execve(program.c_str(), cargv.data(), cenv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(transcript);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            run.boxes.push_back(line);
    return run;
}

} // namespace restore_e2e
