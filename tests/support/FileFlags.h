#pragma once
// The attributes `chattr` sets on a file or a folder (FS_IMMUTABLE_FL: it
// cannot be changed, renamed or erased; FS_APPEND_FL: it only grows), where
// the file system and the process allow them (root's power, a file system
// that keeps them). A scope takes its attribute off again on every way out,
// so that the test's folder can be removed.

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testutil {

/// Sets or clears the attribute `flag` of `path`; false where the file
/// system or the process cannot.
inline bool setFileFlag(const std::filesystem::path& path, int flag, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | flag : flags & ~flag;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

/// The attribute `flag` on `path` for as long as the scope lives, when it
/// could be set (set() tells).
class FileFlagScope {
public:
    FileFlagScope(std::filesystem::path path, int flag)
        : path_(std::move(path)), flag_(flag), set_(setFileFlag(path_, flag_, true)) {}
    ~FileFlagScope() {
        if (set_)
            setFileFlag(path_, flag_, false);
    }
    FileFlagScope(const FileFlagScope&) = delete;
    FileFlagScope& operator=(const FileFlagScope&) = delete;

    bool set() const { return set_; }

private:
    std::filesystem::path path_;
    int flag_;
    bool set_;
};

} // namespace testutil
