#pragma once
// The restore's answer to being told to stop: while an InterruptCleanup lives,
// SIGTERM, SIGINT and SIGHUP end the process with exit code 2, as the job's
// own error exit does, after erasing the temporary file being filled (if any),
// so that an interrupted restore leaves the target folder as it found it.
//
// One temporary file at a time is tracked (the restore fills one file at a
// time). The handler only erases that file by its folder's descriptor and
// ends the process: nothing it does allocates or takes a lock.

#include <string>

namespace vaultload {

class InterruptCleanup {
public:
    InterruptCleanup();  // installs the handlers
    ~InterruptCleanup(); // puts the previous ones back
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

    // The file `name` in the folder open as `folderFd` is erased if a signal
    // comes before untrack(). `name` must be shorter than 256 bytes.
    static void track(int folderFd, const std::string& name);
    static void untrack();
};

} // namespace vaultload
