// The background job's thread object: a job still running when the thread
// that started it ends is interrupted and joined then (for the GUI thread,
// at the program's exit, before static objects are destroyed).

#include "runtime/gui/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(Thread, JobStillRunningEndsWithTheThreadThatStartedIt) {
    rt::Thread worker;
    rt::ClockPause pause;
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread starter([&] {
        worker.start(
            [&] {
                ++rounds;
                pause.sleep(100000, [&] { return stop.load(); });
            },
            [&] { return !stop.load(); },
            [&] {
                stop = true;
                pause.wake();
            });
    });
    starter.join();
    EXPECT_FALSE(worker.active());
    EXPECT_GE(rounds.load(), 1);
    // A thread that started nothing leaves the others' jobs alone.
    stop = false;
    ASSERT_TRUE(worker.start([&] { pause.sleep(100000, [&] { return stop.load(); }); }, {},
                             [&] {
                                 stop = true;
                                 pause.wake();
                             }));
    std::thread([] { rt::Thread::stopStartedHere(); }).join();
    EXPECT_TRUE(worker.active());
    stop = true;
    pause.wake();
    worker.join();
    EXPECT_FALSE(worker.active());
}

} // namespace
