#pragma once
// The restore's clean-up when it is told to stop: while an InterruptCleanup
// lives, a stop signal (SIGTERM, SIGINT, SIGHUP; rt::StopSignals, which then
// ends the program by that signal) first erases the temporary file being
// filled (if any), so that an interrupted restore leaves the target folder as
// it found it.
//
// One temporary name at a time is tracked (the restore fills one file at a
// time). A name may be tracked before this run's file stands under it: the
// hook erases it only while it is that very file (its device and inode), so
// a name linked a moment before the signal goes with it, and one that another
// run holds stays. The hook only looks at the name and erases it by its
// folder's descriptor: nothing it does allocates or takes a lock.

#include "runtime/core/StopSignals.h"
#include "runtime/files/Directory.h"

#include <string>

namespace vaultload {

class InterruptCleanup {
public:
    InterruptCleanup();  // the hook runs from now on
    ~InterruptCleanup(); // and no longer
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    // The name `name` in the folder open as `folderFd` is erased if a signal
    // comes before untrack() while it is the file `file` (device and inode).
    // `name` must be shorter than 256 bytes.
    static void track(int folderFd, const std::string& name, const rt::FileState& file);
    static void untrack();

private:
    rt::StopSignalHook hook_;
};

} // namespace vaultload
