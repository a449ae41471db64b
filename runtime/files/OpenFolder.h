#pragma once
// A folder held open for a job: reached from its drive's root without
// following a symbolic link in any component below it, so that whatever is
// swapped in under its name afterwards, the files are listed, erased and
// created in the folder that was opened and checked. The holder may lock it
// against other programs doing the same.

#include "runtime/files/Directory.h"
#include "runtime/files/DriveMap.h"

#include <string>
#include <string_view>

struct stat;

namespace rt {

class OpenFolder {
public:
    OpenFolder() = default;
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    // Opens the folder `winFolder` (a trailing separator is allowed). Answers
    // 0, or the Windows error: 2 when the last component is missing (its
    // parent is there), 3 when an earlier one is, 5 when a component below
    // the drive's root is a symbolic link or not a folder, or the error of
    // the drive (21) or of the name (123).
    static int open(std::string_view winFolder, OpenFolder& out);

    // Creates the folder `winFolder` (one level: its parent must be there,
    // reached as open() reaches a folder) and opens it; 0 or the Windows error
    // (183 when something of that name is there). The parent's entries reach
    // the device.
    static int create(std::string_view winFolder, OpenFolder& out);

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const DriveSpec& drive() const { return drive_; }
    // The normalised Windows path the folder was opened under ("A:\COPIE").
    const std::string& winPath() const { return winPath_; }

    // Takes an exclusive lock on the folder for as long as it is held open,
    // without waiting: false when another holder has it.
    bool lock();

    // True when `winPath` names this very folder now.
    bool isFolder(std::string_view winPath) const;

    // The whole bytes of the ordinary file `name`, at most `limit` of them;
    // false when it cannot be read, is not an ordinary file or is longer.
    bool readSmallFile(std::string_view name, std::size_t limit, std::string& bytes) const;

    // Flushes the folder's entries to the device; false on failure.
    bool sync() const;

    void close();

private:
    int makeChild(const std::string& name, OpenFolder& out) const;

    OpenFolder(int fd, DriveSpec drive, std::string winPath)
        : fd_(fd), drive_(std::move(drive)), winPath_(std::move(winPath)) {}

    int fd_ = -1;
    DriveSpec drive_;
    std::string winPath_;
};

// The state of a file from its status.
FileState stateOf(const struct stat& st);

} // namespace rt
