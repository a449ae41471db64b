#include "runtime/gui/Thread.h"

#include <algorithm>
#include <chrono>

namespace rt {

Thread::~Thread() {
    join();
}

bool Thread::start(std::function<void()> job, std::function<bool()> again) {
    std::lock_guard lock(m_);
    if (active_)
        return false;
    if (t_.joinable())
        t_.join(); // it has ended: it only leaves after turning inactive
    active_ = true;
    ++starts_;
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
