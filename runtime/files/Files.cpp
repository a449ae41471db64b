#include "runtime/files/Files.h"

#include "runtime/core/HandleTable.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/OpenFolder.h"
#include "runtime/files/WinError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <functional>
#include <memory>

namespace rt {

namespace {

struct OpenFile {
    int fd = -1;
    DriveSpec driveInfo; // the drive as it was mapped when the file was opened
};

// The runtime's open files (handles are the smallest free positive numbers)
// and the error of the last file function.
struct FileTable {
    static FileTable& instance() {
        static FileTable table;
        return table;
    }

    HandleTable<int, OpenFile> open;
    std::atomic<int> lastError{0};
};

int setError(int code) {
    FileTable::instance().lastError = code;
    return code;
}

// The error for a path whose open or stat said ENOENT: 2 when its folder
// exists (the file is missing), 3 when the folder is missing too.
int missingError(const ResolvedPath& r) {
    struct stat st;
    if (::stat(r.host.parent_path().c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return winerr::FileNotFound;
    return winerr::PathNotFound;
}

int errorFor(const ResolvedPath& r, int err) {
    return err == ENOENT ? missingError(r) : winErrorFromErrno(err);
}

// A file without any write permission bit carries the read-only attribute:
// it can be neither written nor erased, whoever runs the program.
bool isReadOnlyFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The error for an open refused because of what the path names: a folder,
// a pipe, a device, a socket, or (when writing) a symbolic link.
int refuse(int fd) {
    if (fd >= 0)
        ::close(fd);
    setError(winerr::AccessDenied);
    return -1;
}

// Opens the ordinary file `path` relative to the folder `dirFd` (AT_FDCWD
// for a host path). Nothing else is ever opened in a way that could block or
// act on a device: the open does not block (a pipe without a writer or
// reader answers at once), and what was opened must be an ordinary file.
// Writing never follows a symbolic link in the last component: a link there
// is refused, so that no file outside the drive's folder is created or
// overwritten through one. `truncate` empties the file only once it is known
// to be an ordinary file that may be written. With O_EXCL anything standing
// under the name (a link too) is refused with 80. `missing` gives the error of
// a name that is not there.
int openAt(int dirFd, const char* path, int flags, bool truncate, const DriveSpec& drive,
           const std::function<int()>& missing) {
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    struct stat st;
    const bool existed = ::fstatat(dirFd, path, &st, writing ? AT_SYMLINK_NOFOLLOW : 0) == 0;
    if (existed && (flags & O_EXCL)) {
        setError(winerr::FileExists);
        return -1;
    }
    if (existed && !S_ISREG(st.st_mode))
        return refuse(-1);
    int fd = ::openat(dirFd, path,
                      flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (writing ? O_NOFOLLOW : 0), 0666);
    if (fd < 0) {
        // ELOOP: a link swapped in for the name; ENXIO/ENODEV: a pipe without
        // a reader, a socket or a device swapped in.
        if (errno == ELOOP || errno == ENXIO || errno == ENODEV)
            return refuse(-1);
        // EEXIST: a name taken since it was looked at (O_EXCL).
        setError(errno == ENOENT   ? missing()
                 : errno == EEXIST ? winerr::FileExists
                                   : winErrorFromErrno(errno));
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (existed && writing && isReadOnlyFile(st)))
        return refuse(fd);
    // Ordinary files never block; clear the flag so it says so.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (truncate && ::ftruncate(fd, 0) != 0) {
        int err = errno;
        ::close(fd);
        setError(winErrorFromErrno(err));
        return -1;
    }
    setError(0);
    return FileTable::instance().open.add({fd, drive});
}

int openResolved(std::string_view winPath, int flags, bool truncate = false) {
    ResolvedPath r = DriveMap::instance().resolve(winPath);
    if (!r) {
        setError(r.error);
        return -1;
    }
    if (r.isRoot)
        return refuse(-1);
    return openAt(AT_FDCWD, r.host.c_str(), flags, truncate, r.driveInfo,
                  [&r] { return missingError(r); });
}

// The open flags of an FOpen mode.
int openFlags(int mode) {
    switch (mode & 3) {
    case FO_WRITE:
        return O_WRONLY;
    case FO_READWRITE:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

// True when `name` is one component (no "\" or "/") that an open folder may
// hold; false (with FError()) otherwise, or when the folder is not open.
bool usableIn(const OpenFolder& folder, const std::string& name) {
    if (folder && !name.empty() && name.find_first_of("\\/") == std::string::npos && name != "." &&
        name != "..")
        return true;
    setError(folder ? winerr::InvalidName : winerr::InvalidHandle);
    return false;
}

// Opens `name` (one component) in an open folder.
int openIn(const OpenFolder& folder, std::string_view name, int flags, bool truncate) {
    const std::string file(name);
    if (!usableIn(folder, file))
        return -1;
    return openAt(folder.fd(), file.c_str(), flags, truncate, folder.drive(),
                  [] { return winerr::FileNotFound; });
}

} // namespace

int FCreate(std::string_view winPath) {
    return openResolved(winPath, O_RDWR | O_CREAT, true);
}

int FOpen(std::string_view winPath, int mode) {
    return openResolved(winPath, openFlags(mode));
}

int FCreateIn(const OpenFolder& folder, std::string_view name) {
    return openIn(folder, name, O_RDWR | O_CREAT, true);
}

int FOpenIn(const OpenFolder& folder, std::string_view name, int mode) {
    return openIn(folder, name, openFlags(mode), false);
}

int FCreateNewIn(const OpenFolder& folder, std::string_view name) {
    return openIn(folder, name, O_RDWR | O_CREAT | O_EXCL, false);
}

std::optional<FileState> FState(int handle) {
    auto f = FileTable::instance().open.get(handle);
    struct stat st;
    if (!f || ::fstat(f->fd, &st) != 0) {
        setError(f ? winErrorFromErrno(errno) : winerr::InvalidHandle);
        return std::nullopt;
    }
    setError(0);
    return stateOf(st);
}

long FRead(int handle, void* buffer, std::size_t count) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::InvalidHandle);
        return 0;
    }
    count = std::min<std::size_t>(count, LONG_MAX);
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(f->fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // EBADF on a handle we hold: it was not opened for reading.
            setError(errno == EBADF ? winerr::AccessDenied : winErrorFromErrno(errno));
            return static_cast<long>(done);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    setError(0);
    return static_cast<long>(done);
}

std::string FReadStr(int handle, std::size_t count) {
    // Grows with what is actually read, so that a huge count asked of a
    // short file allocates nothing beyond the file.
    constexpr std::size_t kChunk = 64 * 1024;
    std::string out;
    while (out.size() < count) {
        std::size_t want = std::min(kChunk, count - out.size());
        std::size_t old = out.size();
        out.resize(old + want);
        long n = FRead(handle, out.data() + old, want);
        out.resize(old + static_cast<std::size_t>(std::max(n, 0L)));
        if (static_cast<std::size_t>(std::max(n, 0L)) < want)
            break;
    }
    return out;
}

namespace {

// How many of `count` bytes a write at the file's position may put down: all
// of them, except on an emulated volume, where the file may grow into its own
// last cluster and into the whole clusters still free. False (with FError())
// when the position or size cannot be read.
bool writeAllowance(const OpenFile& f, std::size_t count, std::size_t& allowed) {
    allowed = count;
    if (!f.driveInfo.emulated() || count == 0)
        return true;
    struct stat st;
    off_t pos = ::lseek(f.fd, 0, SEEK_CUR);
    if (::fstat(f.fd, &st) != 0 || pos < 0) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    const std::uint64_t cluster = f.driveInfo.cluster;
    std::uint64_t used = VolumeUsage(f.driveInfo.root, cluster);
    std::uint64_t free = f.driveInfo.capacity > used ? f.driveInfo.capacity - used : 0;
    std::uint64_t maxSize =
        RoundToClusters(static_cast<std::uint64_t>(st.st_size), cluster) + free / cluster * cluster;
    auto upos = static_cast<std::uint64_t>(pos);
    allowed = upos >= maxSize
                  ? 0
                  : static_cast<std::size_t>(std::min<std::uint64_t>(count, maxSize - upos));
    return true;
}

// Writes `count` bytes whole (retrying short writes); answers the number
// written, with FError() set on a failure.
std::size_t writeAll(int fd, const char* in, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // EBADF on a handle we hold: it was not opened for writing.
            setError(errno == EBADF ? winerr::AccessDenied : winErrorFromErrno(errno));
            return done;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// Whether the file has at least one byte after its position (the position
// does not move).
bool hasMore(int fd) {
    off_t pos = ::lseek(fd, 0, SEEK_CUR);
    char byte;
    return pos >= 0 && ::pread(fd, &byte, 1, pos) == 1;
}

} // namespace

long FWrite(int handle, const void* buffer, std::size_t count) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::InvalidHandle);
        return 0;
    }
    count = std::min<std::size_t>(count, LONG_MAX);
    std::size_t allowed = count;
    if (!writeAllowance(*f, count, allowed))
        return 0;
    setError(0);
    const std::size_t done = writeAll(f->fd, static_cast<const char*>(buffer), allowed);
    if (done < allowed)
        return static_cast<long>(done);
    setError(done < count ? winerr::DiskFull : 0);
    return static_cast<long>(done);
}

long FCopy(int source, int target, std::size_t count, bool* readFailed) {
    bool readFault = false;
    if (readFailed)
        *readFailed = false;
    auto in = FileTable::instance().open.get(source);
    auto out = FileTable::instance().open.get(target);
    if (!in || !out) {
        setError(winerr::InvalidHandle);
        return 0;
    }
    count = std::min<std::size_t>(count, LONG_MAX);
    std::size_t allowed = count;
    if (!writeAllowance(*out, count, allowed))
        return 0;
    setError(0);
    std::size_t done = 0;
    // Inside the kernel while the file systems allow it.
    while (done < allowed) {
        ssize_t n = ::copy_file_range(in->fd, nullptr, out->fd, nullptr, allowed - done, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Not supported here, a fault, or the source's end: the plain copy
        // below goes on, tells the faulty side and confirms the end (some
        // file systems answer 0 where they cannot copy).
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // Through a buffer for what is left.
    bool sourceEnded = false;
    if (done < allowed) {
        const std::size_t length = std::min(kCopyBufferLength, allowed - done);
        const auto buffer = std::make_unique_for_overwrite<char[]>(length);
        while (done < allowed) {
            const std::size_t want = std::min(length, allowed - done);
            ssize_t n = ::read(in->fd, buffer.get(), want);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                // EBADF on a handle we hold: it was not opened for reading.
                setError(errno == EBADF ? winerr::AccessDenied : winErrorFromErrno(errno));
                readFault = true;
                break;
            }
            if (n == 0) {
                sourceEnded = true;
                break;
            }
            const std::size_t put = writeAll(out->fd, buffer.get(), static_cast<std::size_t>(n));
            done += put;
            if (put < static_cast<std::size_t>(n))
                return static_cast<long>(done);
        }
    }
    if (readFault) {
        if (readFailed)
            *readFailed = true;
        return static_cast<long>(done);
    }
    // Stopped by the volume's capacity with bytes still to come: a full disk.
    if (!sourceEnded && done < count && hasMore(in->fd))
        setError(winerr::DiskFull);
    return static_cast<long>(done);
}

long FWrite(int handle, std::string_view data) {
    return FWrite(handle, data.data(), data.size());
}

std::int64_t FSeek(int handle, std::int64_t offset, int origin) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::InvalidHandle);
        return -1;
    }
    int whence = origin == FS_END ? SEEK_END : origin == FS_RELATIVE ? SEEK_CUR : SEEK_SET;
    off_t pos = ::lseek(f->fd, static_cast<off_t>(offset), whence);
    if (pos < 0) {
        setError(errno == EINVAL ? winerr::NegativeSeek : winErrorFromErrno(errno));
        return -1;
    }
    setError(0);
    return static_cast<std::int64_t>(pos);
}

bool FClose(int handle) {
    auto f = FileTable::instance().open.take(handle);
    if (!f) {
        setError(winerr::InvalidHandle);
        return false;
    }
    if (::close(f->fd) != 0 && errno != EINTR) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    setError(0);
    return true;
}

bool FCommit(int handle) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::InvalidHandle);
        return false;
    }
    if (::fsync(f->fd) != 0) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    setError(0);
    return true;
}

bool FStartWriteBack(int handle, std::int64_t offset, std::int64_t length) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::InvalidHandle);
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
        setError(errno == ENOENT ? winerr::PathNotFound : winErrorFromErrno(errno));
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    setError(ok ? 0 : winErrorFromErrno(err));
    return ok;
}

namespace {

// Erases `path` relative to the folder `dirFd` (AT_FDCWD for a host path):
// an ordinary file that is not read-only, or a symbolic link as itself.
// Folders, devices and pipes are not erased.
int eraseAt(int dirFd, const char* path, const std::function<int(int)>& errorOf) {
    struct stat st;
    if (::fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        setError(errorOf(errno));
        return -1;
    }
    if ((!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) || isReadOnlyFile(st)) {
        setError(winerr::AccessDenied);
        return -1;
    }
    if (::unlinkat(dirFd, path, 0) != 0) {
        setError(errorOf(errno));
        return -1;
    }
    setError(0);
    return 0;
}

} // namespace

int FErase(std::string_view winPath) {
    ResolvedPath r = DriveMap::instance().resolve(winPath);
    if (!r || r.isRoot) {
        setError(r ? winerr::AccessDenied : r.error);
        return -1;
    }
    return eraseAt(AT_FDCWD, r.host.c_str(), [&r](int err) { return errorFor(r, err); });
}

int FEraseIn(const OpenFolder& folder, std::string_view name) {
    const std::string file(name);
    if (!usableIn(folder, file))
        return -1;
    return eraseAt(folder.fd(), file.c_str(), [](int err) {
        return err == ENOENT ? winerr::FileNotFound : winErrorFromErrno(err);
    });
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
