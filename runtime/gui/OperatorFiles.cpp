#include "runtime/gui/OperatorFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace rt {

namespace {

constexpr int kNoWait = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// `fd` when it is an open ordinary file; otherwise closes it and answers -1.
int keepOrdinaryFile(int fd) {
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

std::string quoted(const std::string& name, const std::string& path) {
    return name + "=" + path;
}

} // namespace

std::optional<std::string> readOperatorScript(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | kNoWait);
    if (fd < 0)
        return "cannot read the answers file " + quoted("VAULT_OPERATOR", path) + ": " +
               std::strerror(errno);
    if (keepOrdinaryFile(fd) < 0)
        return "the answers file " + quoted("VAULT_OPERATOR", path) + " is not an ordinary file";
    // One byte past the bound tells a file that is too large, whatever its
    // size said when it was opened.
    text.assign(kOperatorScriptLimit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : 0;
            if (err != 0) {
                ::close(fd);
                text.clear();
                return "cannot read the answers file " + quoted("VAULT_OPERATOR", path) + ": " +
                       std::strerror(err);
            }
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    if (got > kOperatorScriptLimit) {
        text.clear();
        return "the answers file " + quoted("VAULT_OPERATOR", path) + " is larger than " +
               std::to_string(kOperatorScriptLimit) + " bytes";
    }
    return std::nullopt;
}

std::optional<std::string> transcriptProblem(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return "the transcript " + quoted("VAULT_TRANSCRIPT", path) + " is not an ordinary file";
    const auto cannotWrite = [&](int error) {
        return "cannot write the transcript " + quoted("VAULT_TRANSCRIPT", path) + ": " +
               std::strerror(error);
    };
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | kNoWait);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (errno != ENOENT)
        return cannotWrite(errno);
    // Not there yet: the first box creates it, in a folder that must be there
    // and take a new file.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return cannotWrite(errno);
    return std::nullopt;
}

int openTranscript(const std::string& path) {
    return keepOrdinaryFile(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | kNoWait, 0666));
}

} // namespace rt
