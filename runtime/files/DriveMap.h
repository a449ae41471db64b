#pragma once
// The drive map: Windows drive letters over host folders, from the environment
// variable VAULT_DRIVES, for example
//
//   VAULT_DRIVES="A=/media/backup;C=/"
//   VAULT_DRIVES="A=/tmp/t/vol1,capacity=1457664,cluster=512;C=/"
//
// An entry with a capacity is an emulated removable volume: its free space is
// the capacity less every file under its folder rounded up to whole clusters
// (cluster 512 when not given), and writes beyond it fail like a full disk.
// A capacity or cluster beyond kLargestCapacity / kLargestCluster makes the
// entry malformed.
//
//   VAULT_DRIVES="A=/media/usb,mount;C=/"
//
// An entry with the option "mount" names a mount point: the drive holds a
// medium only while something is mounted there, and is not ready (21) while
// the folder is on the same device as its parent.
// Without VAULT_DRIVES, C: is "/" and no other drive exists. A malformed entry
// is reported on standard error by name and ignored; a letter named by two
// entries is malformed, and neither of them maps it.
//
// The map also keeps the current drive and each drive's current folder, and
// resolves Windows paths ("X:\folder\file", "\file", "X:rel", "rel") to host
// paths. "\" and "/" both separate; a component drops its trailing blanks and
// dots (as Windows stores names); a component without an exact match is
// matched without regard to case (the letters rt::Upper converts); ".." never
// climbs above the drive's root, so a resolved path always lies inside a
// mapped folder. Re-mapping a drive (a media swap) takes effect for the next
// operation. Thread-safe.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace rt {

// The largest emulated volume (1 PiB) and allocation unit (64 MiB) a drive
// entry may name: byte counts of a volume then fit every signed sum the jobs
// make of them.
inline constexpr std::uint64_t kLargestCapacity = std::uint64_t{1} << 50;
inline constexpr std::uint64_t kLargestCluster = std::uint64_t{1} << 26;

// True when a file system is mounted on `folder`: the folder is on another
// device than its parent, or is the host's root. False when it cannot be
// examined.
bool isMountPoint(const std::filesystem::path& folder);

struct DriveSpec {
    char letter = 'C';           // upper case
    std::filesystem::path root;  // host folder of the drive's root
    std::uint64_t capacity = 0;  // emulated volume: bytes; 0 = a real drive
    std::uint64_t cluster = 512; // emulated volume: allocation unit in bytes
    bool mountPoint = false;     // the folder holds a medium only while mounted
    bool emulated() const { return capacity > 0; }
};

// Whether a drive's folder can be reached now, and what keeps it from being
// reached (DriveMap::readiness): the one check behind touch() and behind the
// words a program tells the operator.
struct DriveReadiness {
    enum class Problem {
        None,           // the folder is there and holds the drive's medium
        Unmapped,       // the letter is not in the map
        FolderMissing,  // the drive's folder does not exist
        FolderUnusable, // the folder cannot be examined (hostError)
        NotAFolder,     // something other than a folder stands there
        NothingMounted  // a mount point with nothing mounted on it
    };
    Problem problem = Problem::None;
    std::filesystem::path root; // the drive's folder; empty when unmapped
    int hostError = 0;          // the errno of FolderUnusable
    // The Windows error that stands for it: 0; 21 (not ready) for a drive
    // unmapped, missing, without a medium or with nothing mounted; 3 for a
    // folder that is no folder; otherwise that of hostError.
    int winError() const;
};

// The outcome of resolving a Windows path.
struct ResolvedPath {
    int error = 0;              // 0, or a Windows error number (rt::winerr)
    char drive = 0;             // the drive letter, upper case
    std::filesystem::path host; // the host path (inside the drive's root)
    std::string winPath;        // normalised "X:\A\B" (the root is "X:\")
    DriveSpec driveInfo;        // the drive it lies on
    bool isRoot = false;        // the path names the drive's root
    // The type and permission bits (st_mode) of the entry the last component
    // named, not following a link, as resolving looked at it; 0 when it did
    // not (a name found only by case or not there).
    std::uint32_t lastMode = 0;
    explicit operator bool() const { return error == 0; }
};

class DriveMap {
public:
    // The process's map, loaded from VAULT_DRIVES on first use.
    static DriveMap& instance();

    DriveMap(); // an empty map, current drive C:
    DriveMap(const DriveMap&) = delete;
    DriveMap& operator=(const DriveMap&) = delete;

    // Replaces the whole map with `text` (VAULT_DRIVES syntax). Malformed
    // entries are reported on stderr and skipped. Current folders go back to
    // the roots; the current drive letter is kept. Answers false when any
    // entry was malformed.
    bool load(std::string_view text);
    // Reloads from the environment (C=/ with the working folder as C:'s
    // current folder when VAULT_DRIVES is unset).
    void loadFromEnvironment();
    // Maps or re-maps the drives named in `text` (one or more entries, ';'
    // between) and leaves the others alone; a re-mapped drive's current folder
    // goes back to its root. An entry that names neither a capacity nor a
    // cluster keeps the drive's current ones (a swapped medium is of the same
    // kind as the one it replaces). Whole or nothing: when any entry is
    // malformed (it is reported), no drive changes and the answer is false.
    bool remap(std::string_view text);
    void unmap(char letter);

    std::optional<DriveSpec> drive(char letter) const; // nullopt when unmapped

    char currentDrive() const; // upper case
    // Makes `letter` current (A-Z, any case). Does not touch the drive.
    bool setCurrentDrive(char letter);
    // The current folder of a drive without drive and leading "\" ("" = root,
    // "DATI\SUB" otherwise); "" for an unmapped drive.
    std::string currentFolder(char letter) const;
    // Sets a drive's current folder from a Windows path (absolute on that
    // drive, or relative to its current folder); the folder must exist.
    // Answers 0 or a Windows error number.
    int setCurrentFolder(char letter, std::string_view winFolder);

    // Resolves a Windows path. Errors: 123 for a NUL, ':' after the drive or a
    // character Windows refuses in a name, 21 for an unmapped drive or a
    // drive whose folder is missing, 15 for a drive that is not a letter.
    ResolvedPath resolve(std::string_view winPath) const;

    // Whether a drive's folder can be reached, and what keeps it from it.
    DriveReadiness readiness(char letter) const;
    // Checks that a drive's folder can be reached: readiness(letter)'s
    // Windows error (0 when it can).
    int touch(char letter) const;

    // What tells whether a mount point has a medium (isMountPoint unless
    // replaced; tests stand in for mounting). An empty function restores
    // isMountPoint. Answers the check it replaces.
    using MountCheck = std::function<bool(const std::filesystem::path& folder)>;
    MountCheck setMountCheck(MountCheck check);

private:
    // Parses entries into `out`; `sized` (when given) receives the letters
    // whose entry names a capacity or a cluster.
    bool parseInto(std::string_view text, std::map<char, DriveSpec>& out,
                   std::set<char>* sized = nullptr) const;
    // What keeps the folder of `drive` from being reached.
    DriveReadiness readinessOf(const DriveSpec& drive) const;
    // True unless the drive's folder is a mount point with nothing mounted.
    bool holdsMedium(const DriveSpec& drive) const;

    mutable std::mutex mutex_;
    std::map<char, DriveSpec> drives_;
    std::map<char, std::string> folders_;
    char current_ = 'C';
    MountCheck mountCheck_;
};

// "A", "a:", "A:\x" -> 'A'; "" -> the current drive; 0 when the text does not
// start with a drive letter.
char driveLetterOf(std::string_view drive);

} // namespace rt
