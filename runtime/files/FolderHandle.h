#pragma once
// A folder opened once and worked on through its open handle: files are
// created, renamed and erased relative to it, so that nothing done to the
// folder's path after the open (a folder renamed, a symbolic link swapped in)
// changes where they go. The folder is reached from its drive's root one
// component at a time, never through a symbolic link below the root.
//
// The handle can also hold an exclusive lock on the folder, the way programs
// that write a whole folder's contents keep a second run out of it.

#include "runtime/files/DriveMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

// Device and inode of a file: the same pair is the same file.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

class FolderHandle {
public:
    // What stands under a name in the folder.
    enum class Entry {
        None,         // nothing
        File,         // an ordinary file that may be written
        ReadOnlyFile, // an ordinary file without any write permission bit
        Link,         // a symbolic link (wherever it leads)
        Other         // a folder, pipe, device or socket
    };

    FolderHandle() = default;
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();

    // Opens the folder `winPath` names (resolved through the drive map, its
    // components matched as the map matches them). Every component below the
    // drive's root must be a folder and not a symbolic link. An empty handle
    // with FError() on failure: 3 for a missing component or one that is no
    // folder, 5 for a symbolic link.
    static FolderHandle open(std::string_view winPath);

    explicit operator bool() const { return fd_ >= 0; }
    // The host descriptor (for clean-up that must not allocate).
    int descriptor() const { return fd_; }

    // Takes an exclusive lock on the folder, held until the handle closes;
    // false at once when another open handle holds it (in this process or
    // another).
    bool lockExclusive();

    // The entry that stands for `name`: the exact name when there is one,
    // else the first name equal without regard to case (rt::equalsNoCase) in
    // sorted order; nullopt when none.
    std::optional<std::string> findEntry(std::string_view name) const;
    // What stands under exactly `name`.
    Entry entry(std::string_view name) const;
    // The identity of the entry `name` itself (a link is not followed).
    std::optional<FileIdentity> identity(std::string_view name) const;

    // Creates the ordinary file `name`, which must not exist yet, and opens
    // it for reading and writing: a runtime handle (writes counted against
    // the folder's drive, as FCreate's files), -1 with FError() on failure
    // (80 when the name is taken). `identity` receives the new file's.
    int createNew(std::string_view name, FileIdentity* identity = nullptr) const;
    // Renames the entry `from` to `to`, replacing what stood under `to`;
    // false with FError() on failure.
    bool rename(std::string_view from, std::string_view to) const;
    // Erases the entry `name` (a link itself, never a folder); false with
    // FError() on failure.
    bool erase(std::string_view name) const;

private:
    FolderHandle(int fd, DriveSpec drive) : fd_(fd), drive_(std::move(drive)) {}
    int fd_ = -1;
    DriveSpec drive_; // the drive as mapped at the open (its capacity)
};

} // namespace rt
