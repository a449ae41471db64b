#include "copie/restore/InterruptCleanup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace vaultload {

namespace {

// What the hook reads: the name and the file are complete before the
// descriptor is published, and the descriptor is withdrawn before they
// change.
std::atomic<int> trackedFolder{-1};
char trackedName[256];
rt::FileState trackedFile;

void eraseTracked(void*) {
    const int folder = trackedFolder.load();
    struct stat st;
    if (folder >= 0 && ::fstatat(folder, trackedName, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        static_cast<std::uint64_t>(st.st_dev) == trackedFile.device &&
        static_cast<std::uint64_t>(st.st_ino) == trackedFile.inode)
        ::unlinkat(folder, trackedName, 0);
}

} // namespace

InterruptCleanup::InterruptCleanup() : hook_(eraseTracked, nullptr) {}

InterruptCleanup::~InterruptCleanup() {
    untrack();
}

void InterruptCleanup::track(int folderFd, const std::string& name, const rt::FileState& file) {
    trackedFolder.store(-1);
    const std::size_t length = std::min(name.size(), sizeof trackedName - 1);
    std::memcpy(trackedName, name.data(), length);
    trackedName[length] = '\0';
    trackedFile = file;
    trackedFolder.store(folderFd);
}

void InterruptCleanup::untrack() {
    trackedFolder.store(-1);
}

} // namespace vaultload
