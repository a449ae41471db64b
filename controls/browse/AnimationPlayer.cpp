#include "controls/browse/AnimationPlayer.h"

#include <algorithm>

namespace controls {

AnimationPlayer::AnimationPlayer(FrameSink sink, std::shared_ptr<rt::Pause> pause)
    : sink_(std::move(sink)), pause_(std::move(pause)) {}

AnimationPlayer::~AnimationPlayer() {
    destroy();
}

void AnimationPlayer::setFiles(std::vector<std::string> files) {
    std::lock_guard lock(m_);
    files_ = std::move(files);
}

void AnimationPlayer::addFile(const std::string& file) {
    std::lock_guard lock(m_);
    files_.push_back(file);
}

std::vector<std::string> AnimationPlayer::files() const {
    std::lock_guard lock(m_);
    return files_;
}

void AnimationPlayer::setDelay(int hundredths) {
    std::lock_guard lock(m_);
    delay_ = hundredths;
}

int AnimationPlayer::delay() const {
    std::lock_guard lock(m_);
    return delay_;
}

void AnimationPlayer::run() {
    if (!enabled_ || destroying_)
        return;
    thread_.cargo = true;
    thread_.setPriority(0);
    // At the program's end the worker stops at once, as at destroy().
    thread_.start([this] { cycles(); }, [this] { return keepGoing(); }, [this] { endWorker(); });
}

void AnimationPlayer::stop() {
    if (thread_.active()) {
        thread_.cargo = false;
        pause_->wake();
    }
}

void AnimationPlayer::destroy() {
    stop();
    endWorker();
    thread_.join();
}

void AnimationPlayer::endWorker() {
    destroying_ = true;
    pause_->wake();
}

void AnimationPlayer::showFirstFile() {
    std::string first;
    {
        std::lock_guard lock(m_);
        if (files_.empty())
            return;
        first = files_.front();
    }
    sink_(first);
}

bool AnimationPlayer::disable() {
    enabled_ = false;
    wasRunning_ = thread_.active();
    stop();
    return true;
}

bool AnimationPlayer::enable() {
    enabled_ = true;
    showFirstFile();
    if (wasRunning_)
        run();
    return true;
}

void AnimationPlayer::cycles() {
    const auto destroying = [this] { return destroying_.load(); };
    while (keepGoing()) {
        bool shown = false;
        // The list and the delay are read again before every frame.
        for (std::size_t i = 0;; ++i) {
            std::string file;
            int pause = 0;
            {
                std::lock_guard lock(m_);
                if (i >= files_.size())
                    break;
                file = files_[i];
                pause = delay_;
            }
            sink_(file);
            shown = true;
            pause_->sleep(pause, destroying);
            if (destroying_)
                return;
        }
        if (!shown) // nothing to show: wait instead of spinning, until stopped
            pause_->sleep(std::max(delay(), kMinEmptyPause), [this] { return !keepGoing(); });
    }
    if (!destroying_)
        showFirstFile();
}

} // namespace controls
