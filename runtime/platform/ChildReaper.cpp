#include "runtime/platform/ChildReaper.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/wait.h>

namespace rt {

namespace {

class Reapers {
public:
    Reapers() = default;
    Reapers(const Reapers&) = delete;
    Reapers& operator=(const Reapers&) = delete;
    // The process ends: the programs still running are left to themselves.
    ~Reapers() {
        for (Reaper& r : reapers_)
            r.thread.detach();
    }

    void start(pid_t pid) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread thread([pid, done] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            done->store(true);
        });
        const std::lock_guard<std::mutex> lock(mutex_);
        joinFinished();
        reapers_.push_back({std::move(thread), std::move(done)});
    }

    void waitForAll() {
        std::vector<Reaper> all;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            all.swap(reapers_);
        }
        for (Reaper& r : all)
            r.thread.join();
    }

private:
    struct Reaper {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // A reaper that is done is at its last step: joining it waits no longer.
    void joinFinished() {
        const auto finished = std::partition(reapers_.begin(), reapers_.end(),
                                             [](const Reaper& r) { return !r.done->load(); });
        for (auto it = finished; it != reapers_.end(); ++it)
            it->thread.join();
        reapers_.erase(finished, reapers_.end());
    }

    std::mutex mutex_;
    std::vector<Reaper> reapers_;
};

Reapers& reapers() {
    static Reapers r;
    return r;
}

} // namespace

void reapInBackground(pid_t pid) {
    reapers().start(pid);
}

void waitForReapers() {
    reapers().waitForAll();
}

} // namespace rt
