#include "runtime/files/Files.h"

#include "runtime/files/DriveMap.h"
#include "runtime/files/FileTable.h"
#include "runtime/files/OpenFolder.h"
#include "runtime/files/WinError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace rt {

int setError(int code) {
    FileTable::instance().lastError = code;
    return code;
}

std::optional<FileState> FState(int handle) {
    auto f = FileTable::instance().open.get(handle);
    struct stat st;
    if (!f || ::fstat(f->fd, &st) != 0) {
        setError(f ? winErrorFromErrno(errno) : winerr::kInvalidHandle);
        return std::nullopt;
    }
    setError(0);
    return stateOf(st);
}

std::int64_t FSeek(int handle, std::int64_t offset, int origin) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
        return -1;
    }
    int whence = origin == FS_END ? SEEK_END : origin == FS_RELATIVE ? SEEK_CUR : SEEK_SET;
    off_t pos = ::lseek(f->fd, static_cast<off_t>(offset), whence);
    if (pos < 0) {
        setError(errno == EINVAL ? winerr::kNegativeSeek : winErrorFromErrno(errno));
        return -1;
    }
    setError(0);
    return static_cast<std::int64_t>(pos);
}

bool FClose(int handle) {
    auto f = FileTable::instance().open.take(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
        return false;
    }
    if (::close(f->fd) != 0 && errno != EINTR) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    setError(0);
    return true;
}

bool FSetAttribute(int handle, std::string_view name, std::string_view value) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
        return false;
    }
    const std::string attribute = "user." + std::string(name);
    if (::fsetxattr(f->fd, attribute.c_str(), value.data(), value.size(), 0) != 0) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    setError(0);
    return true;
}

bool FCommit(int handle) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
        return false;
    }
    if (::fsync(f->fd) != 0) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    setError(0);
    return true;
}

bool FTruncate(int handle, std::int64_t length) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
        return false;
    }
    struct stat st;
    if (::fstat(f->fd, &st) != 0) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    if (length < 0 || length > st.st_size) {
        setError(winerr::kInvalidParameter);
        return false;
    }
    if (::ftruncate(f->fd, static_cast<off_t>(length)) != 0 ||
        ::lseek(f->fd, static_cast<off_t>(length), SEEK_SET) < 0) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    setError(0);
    return true;
}

bool FStartWriteBack(int handle, std::int64_t offset, std::int64_t length) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
        return false;
    }
    // Advice only: a file system that cannot start early writes at FCommit.
    ::sync_file_range(f->fd, static_cast<off64_t>(offset), static_cast<off64_t>(length),
                      SYNC_FILE_RANGE_WRITE);
    setError(0);
    return true;
}

bool SyncFolder(std::string_view winFolder) {
    ResolvedPath r = DriveMap::instance().resolve(winFolder);
    if (!r) {
        setError(r.error);
        return false;
    }
    int fd = ::open(r.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        setError(errno == ENOENT ? winerr::kPathNotFound : winErrorFromErrno(errno));
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    setError(ok ? 0 : winErrorFromErrno(err));
    return ok;
}

int FError() {
    return FileTable::instance().lastError;
}

void SetFError(int code) {
    setError(code);
}

void FCloseAll() {
    for (int h : FileTable::instance().open.handles()) {
        if (auto f = FileTable::instance().open.take(h))
            ::close(f->fd);
    }
}

} // namespace rt
