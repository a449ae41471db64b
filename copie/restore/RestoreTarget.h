#pragma once
// Where a restore writes: its target folders, each opened once, through its
// open handle (a folder renamed or swapped for a link during the job changes
// nothing) and locked for the whole job, and the file being rebuilt.
//
// A file is rebuilt under a temporary name beside its target and put in
// place, replacing what stood under its name, only once all its pieces are in
// and its length is the file's size. Until then the earlier copy stays as it
// was: a job that ends early (an error, a No, a signal) erases the temporary
// file and leaves the target folder as it found it, apart from the files it
// completed.

#include "copie/format/FileHandle.h"
#include "copie/restore/InterruptCleanup.h"
#include "runtime/files/OpenFolder.h"

#include <cstdint>
#include <map>
#include <optional>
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
        NotErased,     // what stands under the name cannot be replaced
        WriteFailed    // the temporary file cannot be made, filled or put in place
    };

    RestoreTarget() = default;
    ~RestoreTarget(); // a file still being rebuilt is abandoned
    RestoreTarget(const RestoreTarget&) = delete;
    RestoreTarget& operator=(const RestoreTarget&) = delete;

    /// Opens `winFolder` and takes its lock, unless it is open already.
    Result openFolder(const std::string& winFolder);
    /// Uses `folder`, opened and locked by the caller, as `winFolder`.
    void adoptFolder(const std::string& winFolder, rt::OpenFolder folder);

    /// Starts rebuilding `name` (`size` bytes) in `winFolder`: what stands
    /// under the name must be an ordinary file that may be erased, a link or
    /// nothing (NotErased otherwise); the temporary file is created empty.
    Result start(const std::string& winFolder, const std::string& name, std::int64_t size);
    /// The runtime handle of the file being rebuilt; -1 when none.
    int handle() const;
    /// True while a file is being rebuilt.
    bool rebuilding() const { return pending_.has_value(); }
    /// Puts the file being rebuilt in place: its length must be its size and
    /// the temporary name must still be that file.
    Result finish();
    /// Erases the file being rebuilt.
    void abandon();

private:
    struct Pending {
        rt::OpenFolder* folder = nullptr;
        std::string name; // the target's name
        std::string temporary;
        copie::FileHandle file;
        rt::FileState identity;
        std::int64_t size = 0;
    };

    rt::OpenFolder* folder(const std::string& winFolder);

    std::map<std::string, rt::OpenFolder> folders_; // by the folder as named
    std::vector<rt::FileState> lockedFolders_;
    std::optional<Pending> pending_;
    InterruptCleanup interrupts_;
};

} // namespace vaultload
