#pragma once
// How a program ends when it is told to stop (SIGTERM, SIGINT, SIGHUP): the
// clean-up hooks that live run (the latest first), one line naming the signal
// goes to standard error ("vaultload: stopped by SIGTERM"), and the process
// ends by that very signal, so that whoever started it sees it (a shell:
// 128 + its number). This is the one place where clean-up on such a signal
// happens: a job that must undo something when it is stopped holds a
// StopSignalHook for as long as it must.
//
// A signal the process started with ignored (nohup, an asynchronous command
// of a script) stays ignored. The handler allocates nothing and takes no
// lock; a hook must keep to the same (async-signal-safe calls only).

#include <array>
#include <csignal>

#include <signal.h>

namespace rt {

/// The signals that stop a program.
inline constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP};

/// While one lives, the stop signals end the process as above. The first one
/// installs the handlers, the last one to go puts the previous dispositions
/// back. On the thread that starts the program only.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

/// A clean-up that a stop signal runs while this lives: `function(context)`,
/// called from the signal handler. Holds StopSignals, so that the signal is
/// caught while the hook is there.
class StopSignalHook {
public:
    using Function = void (*)(void* context);
    StopSignalHook(Function function, void* context);
    ~StopSignalHook();
    StopSignalHook(const StopSignalHook&) = delete;
    StopSignalHook& operator=(const StopSignalHook&) = delete;

private:
    StopSignals signals_;
    int slot_;
};

/// While one lives, the stop signals wait on this thread: one that comes
/// meanwhile is handled (hooks, line, end) as soon as it goes. For a step
/// and the bookkeeping its hook needs, which a signal must not come between.
class StopSignalsDeferred {
public:
    StopSignalsDeferred();
    ~StopSignalsDeferred();
    StopSignalsDeferred(const StopSignalsDeferred&) = delete;
    StopSignalsDeferred& operator=(const StopSignalsDeferred&) = delete;

private:
    sigset_t previous_;
};

} // namespace rt
