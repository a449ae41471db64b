#include "copie/restore/InterruptCleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

namespace vaultload {

namespace {

constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP};
constexpr int kInterruptedExit = 2;

// What the handler reads: the name is complete before the descriptor is
// published, and the descriptor is withdrawn before the name changes.
std::atomic<int> trackedFolder{-1};
char trackedName[256];
std::array<struct sigaction, kStopSignals.size()> previousActions;

void eraseAndExit(int) {
    const int folder = trackedFolder.load();
    if (folder >= 0)
        ::unlinkat(folder, trackedName, 0);
    ::_exit(kInterruptedExit);
}

} // namespace

InterruptCleanup::InterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = eraseAndExit;
    sigfillset(&action.sa_mask);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], &action, &previousActions[i]);
}

InterruptCleanup::~InterruptCleanup() {
    untrack();
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], &previousActions[i], nullptr);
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
