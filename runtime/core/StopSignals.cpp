#include "runtime/core/StopSignals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

constexpr std::size_t kStopSignalCount = kStopSignals.size();
constexpr int kStopHookSlots = 8;
constexpr std::size_t kStopLineSize = 256;

struct StopHookSlot {
    std::atomic<StopSignalHook::Function> function{nullptr};
    std::atomic<void*> context{nullptr};
};

// What the handler reads. Written on the program's thread only while the
// handlers are not installed (the lines) or before a hook is published.
StopHookSlot stopHooks[kStopHookSlots];
char stopLines[kStopSignalCount][kStopLineSize];
std::size_t stopLineLengths[kStopSignalCount];
struct sigaction previousStopActions[kStopSignalCount];
bool caughtStopSignals[kStopSignalCount];
int stopSignalHolders = 0;

const char* stopSignalName(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "SIGHUP";
    }
}

void onStopSignal(int signal) {
    for (int slot = kStopHookSlots - 1; slot >= 0; --slot)
        if (const auto function = stopHooks[slot].function.load())
            function(stopHooks[slot].context.load());
    for (std::size_t i = 0; i < kStopSignalCount; ++i)
        if (kStopSignals[i] == signal) {
            const ssize_t written = ::write(STDERR_FILENO, stopLines[i], stopLineLengths[i]);
            (void)written;
        }
    // The process ends by the signal itself: its default action, unblocked.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal); // not reached
}

void installStopHandlers() {
    const std::string program = program_invocation_short_name;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigfillset(&action.sa_mask); // the first signal decides
    for (std::size_t i = 0; i < kStopSignalCount; ++i) {
        const std::string line = (program + ": stopped by " + stopSignalName(kStopSignals[i]))
                                     .substr(0, kStopLineSize - 1) +
                                 "\n";
        std::memcpy(stopLines[i], line.data(), line.size());
        stopLineLengths[i] = line.size();
        ::sigaction(kStopSignals[i], nullptr, &previousStopActions[i]);
        caughtStopSignals[i] = previousStopActions[i].sa_handler != SIG_IGN;
        if (caughtStopSignals[i])
            ::sigaction(kStopSignals[i], &action, nullptr);
    }
}

void uninstallStopHandlers() {
    for (std::size_t i = 0; i < kStopSignalCount; ++i)
        if (caughtStopSignals[i])
            ::sigaction(kStopSignals[i], &previousStopActions[i], nullptr);
}

} // namespace

StopSignals::StopSignals() {
    if (stopSignalHolders++ == 0)
        installStopHandlers();
}

StopSignals::~StopSignals() {
    if (--stopSignalHolders == 0)
        uninstallStopHandlers();
}

StopSignalHook::StopSignalHook(Function function, void* context) : slot_(-1) {
    for (int slot = 0; slot < kStopHookSlots; ++slot)
        if (stopHooks[slot].function.load() == nullptr) {
            slot_ = slot;
            break;
        }
    if (slot_ < 0)
        throw std::length_error("more stop-signal hooks than there are slots");
    stopHooks[slot_].context.store(context);
    stopHooks[slot_].function.store(function);
}

StopSignalHook::~StopSignalHook() {
    stopHooks[slot_].function.store(nullptr);
}

StopSignalsDeferred::StopSignalsDeferred() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : kStopSignals)
        sigaddset(&stops, signal);
    ::pthread_sigmask(SIG_BLOCK, &stops, &previous_);
}

StopSignalsDeferred::~StopSignalsDeferred() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

} // namespace rt
