#include "copie/restore/InterruptCleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace vaultload {

namespace {

// What the hook reads: the name is complete before the descriptor is
// published, and the descriptor is withdrawn before the name changes.
std::atomic<int> trackedFolder{-1};
char trackedName[256];

void eraseTracked(void*) {
    const int folder = trackedFolder.load();
    if (folder >= 0)
        ::unlinkat(folder, trackedName, 0);
}

} // namespace

InterruptCleanup::InterruptCleanup() : hook_(eraseTracked, nullptr) {}

InterruptCleanup::~InterruptCleanup() {
    untrack();
}

void InterruptCleanup::track(int folderFd, const std::string& name) {
    trackedFolder.store(-1);
    const std::size_t length = std::min(name.size(), sizeof trackedName - 1);
    std::memcpy(trackedName, name.data(), length);
    trackedName[length] = '\0';
    trackedFolder.store(folderFd);
}

void InterruptCleanup::untrack() {
    trackedFolder.store(-1);
}

} // namespace vaultload
