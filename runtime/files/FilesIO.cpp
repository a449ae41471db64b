// The read, write and copy loops of open files.
#include "runtime/files/Files.h"

#include "runtime/files/FileTable.h"
#include "runtime/files/WinError.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

namespace rt {

long FRead(int handle, void* buffer, std::size_t count) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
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
            setError(errno == EBADF ? winerr::kAccessDenied : winErrorFromErrno(errno));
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
            setError(errno == EBADF ? winerr::kAccessDenied : winErrorFromErrno(errno));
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

// Whether copy_file_range's error `error` refuses the pair of files whatever
// the bytes: two file systems, or a file system (or a kernel) without the
// copy, or files it cannot copy between.
bool kernelRefusesPair(int error) {
    return error == EXDEV || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

} // namespace

long FWrite(int handle, const void* buffer, std::size_t count) {
    auto f = FileTable::instance().open.get(handle);
    if (!f) {
        setError(winerr::kInvalidHandle);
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
    setError(done < count ? winerr::kDiskFull : 0);
    return static_cast<long>(done);
}

long FCopy(int source, int target, std::size_t count, bool* readFailed, CopyWay* way) {
    bool readFault = false;
    if (readFailed)
        *readFailed = false;
    auto in = FileTable::instance().open.get(source);
    auto out = FileTable::instance().open.get(target);
    if (!in || !out) {
        setError(winerr::kInvalidHandle);
        return 0;
    }
    count = std::min<std::size_t>(count, LONG_MAX);
    std::size_t allowed = count;
    if (!writeAllowance(*out, count, allowed))
        return 0;
    setError(0);
    std::size_t done = 0;
    // Inside the kernel while the file systems allow it.
    while ((!way || *way == CopyWay::Kernel) && done < allowed) {
        ssize_t n = ::copy_file_range(in->fd, nullptr, out->fd, nullptr, allowed - done, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && way && kernelRefusesPair(errno))
            *way = CopyWay::Buffer;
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
                setError(errno == EBADF ? winerr::kAccessDenied : winErrorFromErrno(errno));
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
        setError(winerr::kDiskFull);
    return static_cast<long>(done);
}

long FWrite(int handle, std::string_view data) {
    return FWrite(handle, data.data(), data.size());
}

} // namespace rt
