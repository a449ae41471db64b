#include "runtime/gui/Thread.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace rt {

namespace {

// The threads not joined yet, each with the thread that started it.
struct Started {
    std::mutex m;
    std::vector<std::pair<Thread*, std::thread::id>> threads;
};

// Never destroyed: a thread object may still be joined while the program's
// static objects are destroyed.
Started& started() {
    static auto* s = new Started;
    return *s;
}

void noteStarted(Thread* t) {
    auto& s = started();
    std::lock_guard lock(s.m);
    std::erase_if(s.threads, [t](const auto& e) { return e.first == t; });
    s.threads.emplace_back(t, std::this_thread::get_id());
}

void noteJoined(Thread* t) {
    auto& s = started();
    std::lock_guard lock(s.m);
    std::erase_if(s.threads, [t](const auto& e) { return e.first == t; });
}

// Thread-local objects of a thread are destroyed when it ends; the GUI
// thread's at the program's exit, before the static objects.
struct StopAtThreadEnd {
    ~StopAtThreadEnd() { Thread::stopStartedHere(); }
};

} // namespace

Thread::~Thread() {
    join();
}

bool Thread::start(std::function<void()> job, std::function<bool()> again,
                   std::function<void()> interrupt) {
    thread_local StopAtThreadEnd stopAtThreadEnd;
    std::lock_guard lock(m_);
    if (active_)
        return false;
    if (t_.joinable())
        t_.join(); // it has ended: it only leaves after turning inactive
    active_ = true;
    ++starts_;
    interrupt_ = std::move(interrupt);
    noteStarted(this);
    t_ = std::thread([this, job = std::move(job), again = std::move(again)] {
        for (;;) {
            job();
            std::lock_guard l(m_);
            if (!again || !again()) {
                active_ = false;
                return;
            }
        }
    });
    return true;
}

void Thread::join() {
    std::thread t;
    {
        std::lock_guard lock(m_);
        t = std::move(t_);
    }
    if (t.joinable())
        t.join();
    noteJoined(this);
}

void Thread::interrupt() {
    std::function<void()> f;
    {
        std::lock_guard lock(m_);
        f = interrupt_;
    }
    cargo = false;
    if (f)
        f();
}

void Thread::stopStartedHere() {
    std::vector<Thread*> mine;
    {
        auto& s = started();
        std::lock_guard lock(s.m);
        for (const auto& [t, starter] : s.threads)
            if (starter == std::this_thread::get_id())
                mine.push_back(t);
    }
    for (Thread* t : mine)
        t->interrupt();
    for (Thread* t : mine)
        t->join();
}

void ClockPause::sleep(int hundredths, const std::function<bool()>& wakeWhen) {
    std::unique_lock lock(m_);
    cv_.wait_for(lock, std::chrono::milliseconds(10LL * std::max(hundredths, 0)),
                 [&] { return wakeWhen && wakeWhen(); });
}

void ClockPause::wake() {
    { std::lock_guard lock(m_); }
    cv_.notify_all();
}

} // namespace rt
