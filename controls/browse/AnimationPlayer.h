#pragma once
// The animation's engine, free of widgets: a list of image files played in a
// cycle on a worker thread, each frame followed by a pause. The worker hands
// each file to the frame sink (which loads the image and passes it to the GUI
// thread) and never touches a part. stop() lets the current cycle finish and
// shows the first file again; destroy() interrupts the pause and joins.
//
// The animation's members under their names here: its file list (arFile) is
// files(); whether it cycles (swRunning) is active(); whether it may run
// (swEnabled) is the part's isEnabled(); its thread (idThread) is the worker
// this class owns, and the cycle that thread runs (RUNANIMATION) is its loop.
// They are held by the engine, not by the part, because the worker reads them
// while the GUI thread changes them.

#include "runtime/gui/Thread.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace controls {

class AnimationPlayer {
public:
    // Called with a file to show, on the worker or on the caller's thread.
    using FrameSink = std::function<void(const std::string& file)>;

    static constexpr int kDefaultDelay = 20; // hundredths of a second
    static constexpr int kMinEmptyPause = 5; // an empty list waits at least this

    AnimationPlayer(FrameSink sink, std::shared_ptr<rt::Pause> pause);
    ~AnimationPlayer(); // destroy()
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    void setFiles(std::vector<std::string> files);
    void addFile(const std::string& file);
    std::vector<std::string> files() const;
    void setDelay(int hundredths);
    int delay() const;

    // Starts cycling (enabled only); while a worker is active it only keeps it cycling.
    void run();
    // The worker ends after the current cycle; never waits.
    void stop();
    // Stops, interrupts the pause, waits for the worker; afterwards nothing runs.
    void destroy();

    // Shows the first file (nothing with an empty list).
    void showFirstFile();

    // disable(): no running, remembering whether it was; enable(): shows the
    // first file and runs again when it was running. Both answer true.
    bool disable();
    bool enable();
    bool isEnabled() const { return enabled_.load(); }
    bool active() const { return thread_.active(); }
    const rt::Thread& thread() const { return thread_; }

private:
    void cycles();    // the worker's job
    void endWorker(); // interrupts the pause; the worker returns without another frame
    bool keepGoing() const { return thread_.cargo.load() && !destroying_.load(); }

    FrameSink sink_;
    std::shared_ptr<rt::Pause> pause_;
    mutable std::mutex m_;
    std::vector<std::string> files_;
    int delay_ = kDefaultDelay;
    std::atomic<bool> enabled_{true};
    std::atomic<bool> wasRunning_{false};
    std::atomic<bool> destroying_{false};
    rt::Thread thread_;
};

} // namespace controls
