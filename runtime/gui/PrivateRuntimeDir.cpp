#include "runtime/gui/PrivateRuntimeDir.h"

#include "runtime/core/Process.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

constexpr mode_t kPrivateMode = 0700;

bool isPrivateFolder(const std::string& path, uid_t uid) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 07777) == kPrivateMode;
}

} // namespace

std::optional<std::string> privateRuntimeDir(const std::string& tempDir, uid_t uid) {
    const std::string base = tempDir.empty() ? std::string("/tmp") : tempDir;
    const std::string fixed = base + "/vault-runtime-" + std::to_string(uid);
    if (mkdir(fixed.c_str(), kPrivateMode) == 0 || errno == EEXIST) {
        // mkdir's mode is narrowed by the umask only, never widened.
        if (isPrivateFolder(fixed, uid))
            return fixed;
    }
    std::string pattern = fixed + "-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr)
        return std::nullopt;
    const std::string made(buf.data());
    return isPrivateFolder(made, uid) ? std::optional<std::string>(made) : std::nullopt;
}

void ensurePrivateRuntimeDir() {
    if (!GetEnv("XDG_RUNTIME_DIR").empty())
        return;
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (const auto dir = privateRuntimeDir(ec ? std::string() : temp.string(), geteuid()))
        setenv("XDG_RUNTIME_DIR", dir->c_str(), 1);
}

} // namespace rt
