#pragma once
// A pause that blocks until the test releases it (or the sleeper's wake
// condition holds), and an ordered log shared by the pause and the frames:
// the order of frames and pauses is checked without any timing.

#include "runtime/gui/Thread.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

class Log {
public:
    void add(std::string s) {
        std::lock_guard l(m_);
        lines_.push_back(std::move(s));
    }
    std::vector<std::string> lines() const {
        std::lock_guard l(m_);
        return lines_;
    }

private:
    mutable std::mutex m_;
    std::vector<std::string> lines_;
};

class GatePause : public rt::Pause {
public:
    explicit GatePause(Log& log) : log_(log) {}
    void sleep(int hundredths, const std::function<bool()>& wakeWhen) override {
        std::unique_lock l(m_);
        log_.add("sleep " + std::to_string(hundredths));
        const int mine = ++requested_;
        cv_.notify_all();
        cv_.wait(l, [&] { return released_ >= mine || (wakeWhen && wakeWhen()); });
    }
    void wake() override {
        std::lock_guard l(m_);
        cv_.notify_all();
    }
    void waitSleeping(int k) { // blocks until the k-th pause has been asked for
        std::unique_lock l(m_);
        cv_.wait(l, [&] { return requested_ >= k; });
    }
    void release(int k = INT_MAX) { // lets pauses 1..k end
        std::lock_guard l(m_);
        released_ = std::max(released_, k);
        cv_.notify_all();
    }

private:
    Log& log_;
    std::mutex m_;
    std::condition_variable cv_;
    int requested_ = 0;
    int released_ = 0;
};
