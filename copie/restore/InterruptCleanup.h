#pragma once
// The restore's clean-up when it is told to stop: while an InterruptCleanup
// lives, a stop signal (SIGTERM, SIGINT, SIGHUP; rt::StopSignals, which then
// ends the program by that signal) first erases the temporary file being
// filled (if any), so that an interrupted restore leaves the target folder as
// it found it.
//
// One temporary file at a time is tracked (the restore fills one file at a
// time). The hook only erases that file by its folder's descriptor: nothing
// it does allocates or takes a lock.

#include "runtime/core/StopSignals.h"

#include <string>

namespace vaultload {

class InterruptCleanup {
public:
    InterruptCleanup();  // the hook runs from now on
    ~InterruptCleanup(); // and no longer
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    // The file `name` in the folder open as `folderFd` is erased if a signal
    // comes before untrack(). `name` must be shorter than 256 bytes.
    static void track(int folderFd, const std::string& name);
    static void untrack();

private:
    rt::StopSignalHook hook_;
};

} // namespace vaultload
