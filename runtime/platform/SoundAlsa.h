#pragma once
// The SoundBackend of the programs: ALSA on the "default" playback device.
// An asynchronous sound plays on one worker thread; a new sound, a stop or the
// backend's destruction ends the one playing and joins the thread. The device
// is opened non-blocking on the caller's thread, so a missing device fails at
// once, and the playing loop never waits long without looking at its stop
// flag.
//
// A message beep plays the wave file that the registry configures for its
// event (HKEY_CURRENT_USER\AppEvents\Schemes\Apps\.Default\<event>\.current,
// %NAME% expanded from the environment, resolved through the drive map), or a
// short tone of its own pitch when none is configured or it cannot be read.

#include "runtime/platform/Sound.h"
#include "runtime/platform/WaveFile.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace rt {

class SoundAlsa : public SoundBackend {
public:
    explicit SoundAlsa(std::string device = "default");
    ~SoundAlsa() override;
    SoundAlsa(const SoundAlsa&) = delete;
    SoundAlsa& operator=(const SoundAlsa&) = delete;

    bool messageBeep(unsigned type) override;
    unsigned outputDeviceCount() override;
    bool playSound(const char* file, unsigned flags) override;
    void stopAll() override;

    // True while an asynchronous sound is playing.
    bool playing() const { return playing_.load(); }

    // Plays a decoded sound: asynchronously, or waiting for its end. False
    // when the device cannot be opened or set up for the sound's format.
    bool play(WaveData wave, bool async);

    // The tone of a beep type when no sound is configured for it.
    static WaveData beepTone(unsigned type);

private:
    using StopFlag = std::shared_ptr<std::atomic<bool>>;
    void stopLocked();

    std::string device_;
    std::mutex mutex_; // guards worker_ and current_
    std::thread worker_;
    StopFlag current_; // the stop flag of the sound playing, if any
    std::atomic<bool> playing_{false};
};

} // namespace rt
