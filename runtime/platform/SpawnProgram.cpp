#include "runtime/platform/SpawnProgram.h"

#include "runtime/core/Errors.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/WinError.h"
#include "runtime/platform/ChildReaper.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace rt {

std::optional<std::vector<std::string>> splitCommandWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote == '"') {
            bool next = i + 1 < text.size() && text[i + 1] == '"';
            if ((c == '\\' || c == '"') && next) {
                word += '"';
                ++i;
            } else if (c == '"') {
                quote = 0;
            } else {
                word += c;
            }
        } else if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                word += c;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote)
        return std::nullopt;
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

SpawnResult spawnProgram(const SpawnRequest& request) {
    SpawnResult result;
    std::string program = request.program.string();
    std::vector<std::string> argv0{program};
    argv0.insert(argv0.end(), request.args.begin(), request.args.end());
    std::vector<char*> argv;
    for (auto& a : argv0)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!request.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.folder.c_str());
    if (!request.stdinFile.empty())
        posix_spawn_file_actions_addopen(&actions, 0, request.stdinFile.c_str(), O_RDONLY, 0);

    pid_t pid = 0;
    bool bare = program.find('/') == std::string::npos;
    int err = bare ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                   : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        result.error = err;
        return result;
    }
    result.pid = pid;
    if (!request.wait) {
        reapInBackground(pid);
        return result;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return result;
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

namespace {

// Hands a failed start to the error block; its answer is RunShell's.
Value failStart(int osCode, int genCode, const std::string& what, const std::string& file) {
    return raiseError(RuntimeError(genCode, what, osCode, "RunShell", file));
}

} // namespace

Value RunShell(const Value& program, const Value& args, const Value& wait, const Value& folder) {
    if (!program.isText() || program.text().empty())
        return failStart(0, EG_ARG, "Argument error", "");
    const std::string& name = program.text();
    SpawnRequest request;
    if (name.find_first_of("\\/:") == std::string::npos) {
        request.program = name;
    } else {
        auto r = DriveMap::instance().resolve(name);
        if (!r)
            return failStart(r.error, EG_OPEN, "Program not found", name);
        request.program = r.host;
    }

    if (args.isText()) {
        auto words = splitCommandWords(args.text());
        if (!words)
            return failStart(0, EG_ARG, "Argument error: unbalanced quote", name);
        request.args = std::move(*words);
    } else if (args.isArray()) {
        for (const auto& a : args.array()) {
            if (!a.isText())
                return failStart(0, EG_ARG, "Argument error", name);
            request.args.push_back(a.text());
        }
    } else if (!args.isNil()) {
        return failStart(0, EG_ARG, "Argument error", name);
    }

    if (!wait.isNil() && !wait.isLogical())
        return failStart(0, EG_ARG, "Argument error", name);
    request.wait = wait.logical();

    if (folder.isText() && !folder.text().empty()) {
        auto r = DriveMap::instance().resolve(folder.text());
        if (!r)
            return failStart(r.error, EG_OPEN, "Folder not found", folder.text());
        std::error_code ec;
        if (!std::filesystem::is_directory(r.host, ec))
            return failStart(winerr::kPathNotFound, EG_OPEN, "Folder not found", folder.text());
        request.folder = r.host;
    } else if (!folder.isNil() && !folder.isText()) {
        return failStart(0, EG_ARG, "Argument error", name);
    }

    SpawnResult r = spawnProgram(request);
    if (r.error != 0)
        return failStart(winErrorFromErrno(r.error), EG_OPEN, "Program could not be started", name);
    return request.wait ? Value(r.exitCode) : Value(0);
}

} // namespace rt
