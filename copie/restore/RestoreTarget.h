#pragma once
// Where a restore writes: its target folders, each opened once, through its
// open handle (a folder renamed or swapped for a link during the job changes
// nothing) and locked for the whole job, and the file being rebuilt.
//
// A file is rebuilt as a file without a name in its target folder and given
// its name, replacing what stood under it, only once all its pieces are in and
// its length is the file's size; nothing of a job that ends early (an error, a
// No, a signal, even SIGKILL) is left behind. Where the file system has no
// files without a name, the file is rebuilt under a temporary name beside its
// target (".NAME.<process>-<n>.tmp") and renamed; a job that ends early erases
// it, and the next restore of that name into the folder erases what a killed
// run left (an ordinary file of the same owner whose process is gone). Until
// the file is whole the earlier copy stays as it was: the target folder is
// left as the job found it, apart from the files it completed.
//
// Each folder's names are read once, at its first file, into a case-folded
// index (rt::FolderNames) that the job's own files keep up to date: an
// earlier copy under another letter case is found without listing the folder
// again.

#include "copie/format/FileHandle.h"
#include "copie/restore/InterruptCleanup.h"
#include "runtime/files/FolderNames.h"
#include "runtime/files/OpenFolder.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vaultload {

/// The command line's error B: no folder of the name given to restore into
/// (or none reached without a symbolic link on the way).
inline constexpr const char* kTargetFolderMissing =
    "Non esiste la cartella indicata come destinazione del ripristino degli archivi.";

/// The message of a target folder that another run (of vaultload, or of
/// vaultsave writing there) holds.
std::string targetFolderBusy(const std::string& folder);

class RestoreTarget {
public:
    enum class Result {
        Ok,
        FolderMissing, // the folder cannot be opened (missing, or a link on the way)
        FolderBusy,    // another run holds the folder's lock
        NotErased,     // what stands under the name cannot be erased to be replaced
        WriteFailed    // the temporary file cannot be made, filled or put in place
    };

    /// How a file is kept until it is whole.
    enum class Temporaries {
        Unnamed, // a file without a name, where the file system has them
        Named    // a temporary name, as where the file system has no unnamed files
    };

    explicit RestoreTarget(Temporaries temporaries = Temporaries::Unnamed,
                           rt::FolderNames::Lister lister = rt::listNames);
    ~RestoreTarget(); // a file still being rebuilt is abandoned
    RestoreTarget(const RestoreTarget&) = delete;
    RestoreTarget& operator=(const RestoreTarget&) = delete;

    /// Opens `winFolder` and takes its lock, unless it is open already.
    Result openFolder(const std::string& winFolder);
    /// Uses `folder`, opened and locked by the caller, as `winFolder`.
    void adoptFolder(const std::string& winFolder, rt::OpenFolder folder);
    /// True when the folder held for `winFolder`, the one the job writes
    /// into, is the folder `other` names now; false when none is held.
    bool reaches(const std::string& winFolder, const std::string& other) const;

    /// Starts rebuilding `name` (`size` bytes) in `winFolder`: what stands
    /// under the name must be nothing, or an ordinary file that may be
    /// written or a link that this process may erase there
    /// (rt::OpenFolder::mayErase: not unchangeable, in a folder it may
    /// change); NotErased otherwise. The file being rebuilt is created
    /// empty, without touching any file of the folder.
    Result start(const std::string& winFolder, const std::string& name, std::int64_t size);
    /// The runtime handle of the file being rebuilt; -1 when none.
    int handle() const;
    /// True while a file is being rebuilt.
    bool rebuilding() const { return pending_.has_value(); }
    /// Puts the file being rebuilt in place: its length must be its size and
    /// a temporary name must still be that file; what stands under the name
    /// now is checked again as start() checks it (NotErased).
    Result finish();
    /// Erases the file being rebuilt.
    void abandon();
    /// Puts every file this run put in place on its device: each file system
    /// that holds one is synced once. Answers the Windows path of the last
    /// file put in place in a folder whose file system fails to sync (a
    /// write of it may be lost); nullopt when all are on their devices.
    std::optional<std::string> syncPlaced();

private:
    struct Folder {
        rt::OpenFolder open;
        std::optional<rt::FolderNames> names; // read at the folder's first file
        std::set<std::string> placed;         // the names this run put in place
        std::string lastPlaced;               // the last of them
    };
    struct Pending {
        Folder* folder = nullptr;
        std::string name;      // the target's name
        std::string temporary; // empty for a file without a name
        copie::FileHandle file;
        rt::FileState identity;
        std::int64_t size = 0;
    };

    Folder* folder(const std::string& winFolder);
    // The entry of `folder` that stands for `name` (the exact name first,
    // else the first equal without regard to case in sorted order).
    std::optional<std::string> entryFor(Folder& folder, const std::string& name);
    // Reads the folder's names unless they are read; false when they cannot be.
    bool readNames(Folder& folder);
    // Erases what killed runs left of `name`'s temporary files in `folder`.
    void eraseStaleTemporaries(Folder& folder, const std::string& name);
    // Keeps the file just created as `handle` (-1 when it was not) as the
    // file being rebuilt; false when there is none.
    static bool holdCreated(Pending& pending, int handle);
    bool createNamed(Pending& pending);
    // Gives the whole file without a name its name in its folder.
    bool linkUnnamed(Pending& pending);

    Temporaries temporaries_;
    rt::FolderNames::Lister lister_;
    std::map<std::string, Folder> folders_; // by the folder as named
    std::vector<rt::FileState> lockedFolders_;
    std::optional<Pending> pending_;
    InterruptCleanup interrupts_;
};

} // namespace vaultload
