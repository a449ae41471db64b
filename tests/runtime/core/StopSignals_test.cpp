// A stop signal: the living hooks run, one line names the signal, and the
// process ends by that signal; an ignored signal stays ignored; the previous
// dispositions come back with the last holder.
#include "runtime/core/StopSignals.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

void sayContext(void* context) {
    const char* text = static_cast<const char*>(context);
    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)written;
}

const std::pair<int, const char*> kStops[] = {
    {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

TEST(StopSignals, TheLivingHooksRunThenOneLineNamesTheSignalAndItEndsTheProcess) {
    for (const auto& [signal, name] : kStops) {
        SCOPED_TRACE(name);
        const int stop = signal;
        const auto stopped = [stop] {
            rt::StopSignals program;
            rt::StopSignalHook first(sayContext, const_cast<char*>("first hook\n"));
            { rt::StopSignalHook gone(sayContext, const_cast<char*>("gone hook\n")); }
            rt::StopSignalHook second(sayContext, const_cast<char*>("second hook\n"));
            ::raise(stop);
            ::_exit(0);
        };
        EXPECT_EXIT(stopped(), testing::KilledBySignal(signal),
                    std::string("^second hook\nfirst hook\n[^\n]*: stopped by ") + name + "\n$");
    }
}

// A signal that comes while a step is deferred waits for the step's end:
// what the step does before its end is done, then the hooks run and the
// process ends by the signal.
TEST(StopSignals, ADeferredSignalIsHandledWhenTheStepEnds) {
    for (const auto& [signal, name] : kStops) {
        SCOPED_TRACE(name);
        const int stop = signal;
        const auto stopped = [stop] {
            rt::StopSignals program;
            rt::StopSignalHook hook(sayContext, const_cast<char*>("hook\n"));
            {
                const rt::StopSignalsDeferred deferred;
                ::raise(stop);
                sayContext(const_cast<char*>("step done\n"));
            }
            sayContext(const_cast<char*>("after the step\n"));
            ::_exit(0);
        };
        EXPECT_EXIT(stopped(), testing::KilledBySignal(signal),
                    std::string("^step done\nhook\n[^\n]*: stopped by ") + name + "\n$");
    }
}

// A run started with a stop signal ignored (nohup) is not stopped by it.
TEST(StopSignals, ASignalIgnoredAtStartStaysIgnored) {
    const auto ignored = [] {
        ::signal(SIGHUP, SIG_IGN);
        rt::StopSignals program;
        rt::StopSignalHook hook(sayContext, const_cast<char*>("hook\n"));
        ::raise(SIGHUP);
        ::_exit(7);
    };
    EXPECT_EXIT(ignored(), testing::ExitedWithCode(7), "^$");
}

void ownHandler(int) {}

TEST(StopSignals, TheLastHolderPutsThePreviousDispositionsBack) {
    struct sigaction own {};
    own.sa_handler = ownHandler;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGTERM, &own, &before), 0);
    {
        rt::StopSignals outer;
        { rt::StopSignals inner; }
        struct sigaction now {};
        ::sigaction(SIGTERM, nullptr, &now);
        EXPECT_NE(now.sa_handler, ownHandler) << "the outer holder still catches it";
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, &before, &after);
    EXPECT_EQ(after.sa_handler, ownHandler);
}

} // namespace
