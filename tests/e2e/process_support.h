#pragma once
// Support for end-to-end tests: a scratch folder, programs run as processes
// with a drive map, a scripted operator and a transcript, and the transcript
// read back.

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

namespace fs = std::filesystem;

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

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Deterministic bytes of the given length (different for each seed).
inline std::string randomBytes(std::size_t length, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(length, '\0');
    for (auto& c : out)
        c = static_cast<char>(rng() & 0xFF);
    return out;
}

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

// A scratch folder removed at the end of the test.
class Sandbox {
public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "vault-e2e-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    ~Sandbox() {
        std::error_code ec;
        // Read-only files and folders made by a test must not stop the cleanup.
        for (auto it = fs::recursive_directory_iterator(root_, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all,
                            fs::perm_options::add | fs::perm_options::nofollow, ec);
        fs::remove_all(root_, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const fs::path& root() const { return root_; }
    fs::path dir(const std::string& name) const {
        fs::create_directories(root_ / name);
        return root_ / name;
    }

    // Runs `program` with `args` in the sandbox: VAULT_DRIVES = drives,
    // the answers one a line, a fresh transcript; pauses shortened to none.
    Outcome run(const std::string& program, const std::vector<std::string>& args,
                const std::string& drives, const std::vector<std::string>& answers) const {
        const fs::path script = root_ / "answers.txt";
        const fs::path transcript = root_ / "transcript.jsonl";
        const fs::path errors = root_ / "stderr.txt";
        std::ofstream out(script);
        for (const auto& a : answers)
            out << a << "\n";
        out.close();
        fs::remove(transcript);

        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("VAULT_DRIVES=", 0) == 0 || entry.rfind("VAULT_OPERATOR=", 0) == 0 ||
                entry.rfind("VAULT_TRANSCRIPT=", 0) == 0 ||
                entry.rfind("VAULT_PAUSE_SCALE=", 0) == 0)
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

        Outcome result;
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(root_.c_str()) != 0)
                _exit(127);
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                dup2(fd, 2);
            execve(program.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.errors = readFile(errors);
        result.boxes = readTranscript(transcript);
        return result;
    }

private:
    fs::path root_;
};

} // namespace e2e
