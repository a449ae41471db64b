#include "runtime/files/OpenFolder.h"

#include "runtime/files/CaseFold.h"
#include "runtime/files/Files.h"
#include "runtime/files/FolderFlush.h"
#include "runtime/files/WinError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace rt {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

// True when the attributes of `name` in the folder `dirFd` ("." the folder
// itself) keep its names in place: unchangeable or append-only (chattr +i,
// +a). Attributes that cannot be read keep nothing.
bool keepsNames(int dirFd, const char* name) {
    struct statx st;
    if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW, 0, &st) != 0)
        return false;
    return (st.stx_attributes & st.stx_attributes_mask &
            (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
}

// The error of a component that could not be opened as a folder.
int componentError(int err, bool last) {
    switch (err) {
    case ENOENT:
        return last ? winerr::kFileNotFound : winerr::kPathNotFound;
    case ELOOP:   // a symbolic link
    case ENOTDIR: // a file, or a link that O_DIRECTORY met first
        return winerr::kAccessDenied;
    default:
        return winErrorFromErrno(err);
    }
}

bool failed(int err) {
    SetFError(winErrorFromErrno(err));
    return false;
}

} // namespace

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), drive_(std::move(other.drive_)),
      winPath_(std::move(other.winPath_)) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        drive_ = std::move(other.drive_);
        winPath_ = std::move(other.winPath_);
    }
    return *this;
}

OpenFolder::~OpenFolder() {
    close();
}

void OpenFolder::close() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

int OpenFolder::open(std::string_view winFolder, OpenFolder& out) {
    out.close();
    const ResolvedPath r = DriveMap::instance().resolve(winFolder);
    if (!r) {
        SetFError(r.error);
        return r.error;
    }
    // The drive's own folder is where the medium is: it may be reached
    // through links; nothing below it is.
    int fd = ::open(r.driveInfo.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        SetFError(winerr::kNotReady);
        return winerr::kNotReady;
    }
    const std::filesystem::path below = r.host.lexically_relative(r.driveInfo.root);
    for (auto it = below.begin(); it != below.end(); ++it) {
        if (*it == "." || it->empty())
            continue;
        const int next = ::openat(fd, it->c_str(), kFolderFlags);
        const int err = errno;
        ::close(fd);
        if (next < 0) {
            const int code = componentError(err, std::next(it) == below.end());
            SetFError(code);
            return code;
        }
        fd = next;
    }
    out = OpenFolder(fd, r.driveInfo, r.winPath);
    SetFError(0);
    return 0;
}

int OpenFolder::create(std::string_view winFolder, OpenFolder& out) {
    out.close();
    const ResolvedPath r = DriveMap::instance().resolve(winFolder);
    if (!r || r.isRoot) {
        const int code = r ? winerr::kAlreadyExists : r.error;
        SetFError(code);
        return code;
    }
    // The names as the file system stores them (no trailing blanks or dots).
    const auto cut = r.winPath.rfind('\\');
    OpenFolder parent;
    if (const int err = open(r.winPath.substr(0, cut + 1), parent))
        return err;
    if (const int err = parent.makeChild(r.winPath.substr(cut + 1), out))
        return err;
    parent.sync();
    SetFError(0);
    return 0;
}

int OpenFolder::makeChild(const std::string& child, OpenFolder& out) const {
    if (::mkdirat(fd_, child.c_str(), 0777) != 0) {
        const int code = errno == EEXIST ? winerr::kAlreadyExists : winErrorFromErrno(errno);
        SetFError(code);
        return code;
    }
    const int fd = ::openat(fd_, child.c_str(), kFolderFlags);
    out.close();
    if (fd < 0) {
        const int code = componentError(errno, true);
        SetFError(code);
        return code;
    }
    out = OpenFolder(fd, drive_, winPath_ + (winPath_.back() == '\\' ? "" : "\\") + child);
    SetFError(0);
    return 0;
}

bool OpenFolder::lock() {
    if (fd_ < 0) {
        SetFError(winerr::kInvalidHandle);
        return false;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return failed(errno);
    }
    SetFError(0);
    return true;
}

bool OpenFolder::isFolder(std::string_view winPath) const {
    const ResolvedPath r = DriveMap::instance().resolve(winPath);
    const auto mine = state(".");
    struct stat other;
    return mine && r && ::stat(r.host.c_str(), &other) == 0 && mine->sameFile(stateOf(other));
}

std::optional<std::string> OpenFolder::findEntry(std::string_view name) const {
    return entryFor(fd_, name);
}

OpenFolder::Entry OpenFolder::entry(std::string_view name) const {
    struct stat st;
    if (::fstatat(fd_, std::string(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Entry::None;
    if (S_ISLNK(st.st_mode))
        return Entry::Link;
    if (!S_ISREG(st.st_mode))
        return Entry::Other;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? Entry::ReadOnlyFile : Entry::File;
}

bool OpenFolder::mayErase(std::string_view name) const {
    return ::faccessat(fd_, ".", W_OK | X_OK, AT_EACCESS) == 0 && !keepsNames(fd_, ".") &&
           !keepsNames(fd_, std::string(name).c_str());
}

std::optional<FileState> OpenFolder::state(std::string_view name) const {
    struct stat st;
    if (::fstatat(fd_, std::string(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return stateOf(st);
}

bool OpenFolder::rename(std::string_view from, std::string_view to) const {
    if (::renameat(fd_, std::string(from).c_str(), fd_, std::string(to).c_str()) != 0)
        return failed(errno);
    SetFError(0);
    return true;
}

bool OpenFolder::erase(std::string_view name) const {
    if (::unlinkat(fd_, std::string(name).c_str(), 0) != 0)
        return failed(errno);
    SetFError(0);
    return true;
}

bool OpenFolder::readSmallFile(std::string_view name, std::size_t limit, std::string& bytes) const {
    const int h = FOpenIn(*this, name, FO_READ);
    if (h < 0)
        return false;
    bytes = FReadStr(h, limit + 1);
    const bool whole = FError() == 0 && bytes.size() <= limit;
    FClose(h);
    return whole;
}

bool OpenFolder::sync() const {
    return flushed(fd_ >= 0 && flushFolder(fd_) == 0);
}

bool OpenFolder::syncFileSystem() const {
    return flushed(fd_ >= 0 && ::syncfs(fd_) == 0);
}

bool OpenFolder::flushed(bool done) const {
    SetFError(done ? 0 : fd_ < 0 ? winerr::kInvalidHandle : winErrorFromErrno(errno));
    return done;
}

} // namespace rt
