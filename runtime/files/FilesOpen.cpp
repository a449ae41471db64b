// Opening and erasing files: what a path or an open folder's name may name,
// and the error a refused or failed open answers.
#include "runtime/files/Files.h"

#include "runtime/files/DriveMap.h"
#include "runtime/files/FileTable.h"
#include "runtime/files/OpenFolder.h"
#include "runtime/files/WinError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>

namespace rt {

namespace {

// The error for a path whose open or stat said ENOENT: 2 when its folder
// exists (the file is missing), 3 when the folder is missing too.
int missingError(const ResolvedPath& r) {
    struct stat st;
    if (::stat(r.host.parent_path().c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return winerr::kFileNotFound;
    return winerr::kPathNotFound;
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
    setError(winerr::kAccessDenied);
    return -1;
}

// Enters an opened file in the table. A file opened on an emulated volume
// makes the next write there measure the volume again: what other processes
// or a swapped medium put there since is counted from then on.
int added(int fd, const DriveSpec& drive) {
    if (drive.emulated())
        FileTable::instance().volumes.forget(drive);
    return FileTable::instance().open.add({fd, drive});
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
// a name that is not there. `knownMode` is what lstat has just said of the
// name (0 when nothing): an ordinary file there need not be looked at again.
int openAt(int dirFd, const char* path, int flags, bool truncate, const DriveSpec& drive,
           const std::function<int()>& missing, std::uint32_t knownMode = 0) {
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    struct stat st;
    st.st_mode = knownMode;
    const bool existed =
        S_ISREG(knownMode) || ::fstatat(dirFd, path, &st, writing ? AT_SYMLINK_NOFOLLOW : 0) == 0;
    if (existed && (flags & O_EXCL)) {
        setError(winerr::kFileExists);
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
                 : errno == EEXIST ? winerr::kFileExists
                                   : winErrorFromErrno(errno));
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (existed && writing && isReadOnlyFile(st)))
        return refuse(fd);
    // Ordinary files never block; the status flags as asked for say so (the
    // access mode and creation flags among them are not status flags).
    ::fcntl(fd, F_SETFL, flags);
    if (truncate && ::ftruncate(fd, 0) != 0) {
        int err = errno;
        ::close(fd);
        setError(winErrorFromErrno(err));
        return -1;
    }
    setError(0);
    return added(fd, drive);
}

int openResolved(std::string_view winPath, int flags, bool truncate = false) {
    ResolvedPath r = DriveMap::instance().resolve(winPath);
    if (!r) {
        setError(r.error);
        return -1;
    }
    if (r.isRoot)
        return refuse(-1);
    return openAt(
        AT_FDCWD, r.host.c_str(), flags, truncate, r.driveInfo, [&r] { return missingError(r); },
        r.lastMode);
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
    setError(folder ? winerr::kInvalidName : winerr::kInvalidHandle);
    return false;
}

// Opens `name` (one component) in an open folder.
int openIn(const OpenFolder& folder, std::string_view name, int flags, bool truncate) {
    const std::string file(name);
    if (!usableIn(folder, file))
        return -1;
    return openAt(folder.fd(), file.c_str(), flags, truncate, folder.drive(),
                  [] { return winerr::kFileNotFound; });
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

int FCreateUnnamedIn(const OpenFolder& folder) {
    if (!folder) {
        setError(winerr::kInvalidHandle);
        return -1;
    }
    const int fd = ::openat(folder.fd(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(winErrorFromErrno(errno));
        return -1;
    }
    setError(0);
    return added(fd, folder.drive());
}

bool FLinkIn(int handle, const OpenFolder& folder, std::string_view name) {
    const std::string file(name);
    const auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
        return false;
    }
    if (!usableIn(folder, file))
        return false;
    // By the descriptor itself where the process may (it takes a privilege),
    // else through its entry in /proc, which leads to the same file.
    int rc = ::linkat(f->fd, "", folder.fd(), file.c_str(), AT_EMPTY_PATH);
    if (rc != 0 && errno != EEXIST) {
        const std::string self = "/proc/self/fd/" + std::to_string(f->fd);
        rc = ::linkat(AT_FDCWD, self.c_str(), folder.fd(), file.c_str(), AT_SYMLINK_FOLLOW);
    }
    if (rc != 0) {
        setError(errno == EEXIST ? winerr::kFileExists : winErrorFromErrno(errno));
        return false;
    }
    setError(0);
    return true;
}

namespace {

// Erases `path` relative to the folder `dirFd` (AT_FDCWD for a host path):
// an ordinary file that is not read-only, or a symbolic link as itself.
// Folders, devices and pipes are not erased. On failure errno is the host's
// error (EACCES for what is not erased here).
int eraseAt(int dirFd, const char* path, const std::function<int(int)>& errorOf) {
    struct stat st;
    if (::fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        setError(errorOf(errno));
        return -1;
    }
    if ((!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) || isReadOnlyFile(st)) {
        errno = EACCES;
        setError(winerr::kAccessDenied);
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
        setError(r ? winerr::kAccessDenied : r.error);
        return -1;
    }
    return eraseAt(AT_FDCWD, r.host.c_str(), [&r](int err) { return errorFor(r, err); });
}

int FEraseIn(const OpenFolder& folder, std::string_view name) {
    const std::string file(name);
    if (!usableIn(folder, file))
        return -1;
    return eraseAt(folder.fd(), file.c_str(), [](int err) {
        return err == ENOENT ? winerr::kFileNotFound : winErrorFromErrno(err);
    });
}

} // namespace rt
