#pragma once
// A folder held open for a job: reached from its drive's root without
// following a symbolic link in any component below it, so that whatever is
// swapped in under its name afterwards (a folder renamed, a link), the files
// are listed, created, renamed and erased in the folder that was opened and
// checked. The holder may lock it against other programs doing the same.
//
// Files in it are opened through Files.h (FCreateIn, FCreateNewIn, FOpenIn,
// FEraseIn) and listed by Directory(const OpenFolder&).

#include "runtime/files/Directory.h"
#include "runtime/files/DriveMap.h"

#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace rt {

class OpenFolder {
public:
    // What stands under a name in the folder.
    enum class Entry {
        None,         // nothing
        File,         // an ordinary file that may be written
        ReadOnlyFile, // an ordinary file without any write permission bit
        Link,         // a symbolic link (wherever it leads)
        Other         // a folder, pipe, device or socket
    };

    OpenFolder() = default;
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    // Opens the folder `winFolder` (a trailing separator is allowed; its
    // components are matched as the drive map matches them, the exact name
    // first). Answers 0, or the Windows error: 2 when the last component is
    // missing (its parent is there), 3 when an earlier one is, 5 when a
    // component below the drive's root is a symbolic link or not a folder, or
    // the error of the drive (21) or of the name (123).
    static int open(std::string_view winFolder, OpenFolder& out);

    // Creates the folder `winFolder` (one level: its parent must be there,
    // reached as open() reaches a folder) and opens it; 0 or the Windows error
    // (183 when something of that name is there). The parent's entries reach
    // the device.
    static int create(std::string_view winFolder, OpenFolder& out);

    explicit operator bool() const { return fd_ >= 0; }
    // The host descriptor (also for clean-up that must not allocate).
    int fd() const { return fd_; }
    const DriveSpec& drive() const { return drive_; }
    // The normalised Windows path the folder was opened under ("A:\COPIE").
    const std::string& winPath() const { return winPath_; }

    // Takes an exclusive lock on the folder for as long as it is held open,
    // without waiting: false (with FError()) when another open folder holds
    // it, in this process or another.
    bool lock();

    // True when `winPath` names this very folder now.
    bool isFolder(std::string_view winPath) const;

    // The entry that stands for `name`: the exact name when there is one,
    // else the first name equal without regard to case (rt::equalsNoCase) in
    // sorted order; nullopt when none.
    std::optional<std::string> findEntry(std::string_view name) const;
    // What stands under exactly `name`.
    Entry entry(std::string_view name) const;
    // True when this process may erase the entry `name` (or replace it by a
    // rename), as far as the folder and the entry tell without trying: the
    // folder takes changes from the process (write and search permission, a
    // file system mounted for writing) and neither the folder nor the entry
    // is unchangeable or append-only. What the entry is (a folder, a
    // read-only file) is entry()'s to tell.
    bool mayErase(std::string_view name) const;
    // The state of the entry `name` itself (a link is not followed; "." is
    // the folder); nullopt when there is none.
    std::optional<FileState> state(std::string_view name) const;

    // Renames the entry `from` to `to`, replacing what stood under `to`;
    // false with FError() on failure.
    bool rename(std::string_view from, std::string_view to) const;
    // Erases the entry `name` whatever it is but a folder (a link itself; a
    // read-only file too, unlike FEraseIn): for the holder's own files.
    // False with FError() on failure.
    bool erase(std::string_view name) const;

    // The whole bytes of the ordinary file `name`, at most `limit` of them;
    // false when it cannot be read, is not an ordinary file or is longer.
    bool readSmallFile(std::string_view name, std::size_t limit, std::string& bytes) const;

    // Flushes the folder's entries to the device (flushFolder); false on
    // failure.
    bool sync() const;
    // Flushes the whole file system the folder lies on (every file written
    // to it, their entries too); false when that fails, or when a write to
    // it failed since the folder was opened.
    bool syncFileSystem() const;

    void close();

private:
    int makeChild(const std::string& name, OpenFolder& out) const;
    // Sets FError() after a flush (from errno when it failed); answers `done`.
    bool flushed(bool done) const;

    OpenFolder(int fd, DriveSpec drive, std::string winPath)
        : fd_(fd), drive_(std::move(drive)), winPath_(std::move(winPath)) {}

    int fd_ = -1;
    DriveSpec drive_; // the drive as mapped at the open (its capacity)
    std::string winPath_;
};

// The state of a file from its status.
FileState stateOf(const struct stat& st);

} // namespace rt
