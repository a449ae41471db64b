#pragma once
// A thread object for the program's one background job (the animation): a
// `cargo` flag the job reads, an `active` state that is true from start until
// the job has ended, and an interruptible pause the job sleeps in.
// Free of the GUI so that it can run under ThreadSanitizer on its own.
//
// When the thread that started jobs ends (for the GUI thread: at the
// program's exit, whichever way the program started, and before any static
// object is destroyed), every job it started and that still runs is
// interrupted and joined, so no job outlives what it reads.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace rt {

class Thread {
public:
    Thread() = default;
    ~Thread(); // joins
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    std::atomic<bool> cargo{false};

    // Runs job on a new thread unless one is active (then answers false). When
    // the job returns, again() is asked under the thread's lock: true runs the
    // job once more on the same thread, false ends it (active turns false).
    // A finished thread is joined before a new one starts. interrupt makes
    // the job return soon and again() answer false (the stop at the starting
    // thread's end calls it; without one, cargo turns false).
    bool start(std::function<void()> job, std::function<bool()> again = {},
               std::function<void()> interrupt = {});
    bool active() const { return active_.load(); }
    void join();
    // Interrupts and joins every job the calling thread started that has not
    // been joined yet (run for the calling thread at its end).
    static void stopStartedHere();
    // Stored only; every thread runs at the normal priority.
    void setPriority(int p) { priority_.store(p); }
    int priority() const { return priority_.load(); }
    int startCount() const { return starts_.load(); } // threads started so far

private:
    void interrupt();

    std::mutex m_;
    std::thread t_;
    std::function<void()> interrupt_;
    std::atomic<bool> active_{false};
    std::atomic<int> priority_{0};
    std::atomic<int> starts_{0};
};

// The pause a background job sleeps in, in hundredths of a second. It ends
// early when wakeWhen() turns true after a wake(). Tests install their own.
class Pause {
public:
    virtual ~Pause() = default;
    virtual void sleep(int hundredths, const std::function<bool()>& wakeWhen) = 0;
    virtual void wake() = 0;
};

class ClockPause : public Pause {
public:
    void sleep(int hundredths, const std::function<bool()>& wakeWhen) override;
    void wake() override;

private:
    std::mutex m_;
    std::condition_variable cv_;
};

} // namespace rt
