#pragma once
// Sound functions with the Windows names, arguments and results that the
// library calls: message beeps, the count of wave-output devices, and playing
// a PCM wave file. They are served by a SoundBackend: ALSA in the programs
// (SoundAlsa.h), a recording fake in tests (SoundRecording.h).
//
// With no playback device nothing blocks: the device is opened without
// waiting, and a failed open plays nothing.

#include <memory>

namespace rt {

// PlaySoundA flags.
inline constexpr unsigned SND_SYNC = 0x0000;      // return when the sound ends
inline constexpr unsigned SND_ASYNC = 0x0001;     // return at once, play on
inline constexpr unsigned SND_NODEFAULT = 0x0002; // no default sound when the file fails
inline constexpr unsigned SND_PURGE = 0x0040;     // stop the sounds playing
inline constexpr unsigned SND_FILENAME = 0x20000; // the sound names a file

// Where the sound functions go.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Sounds the beep of `type` (0 default, 16 error, 32 question, 48 warning,
    // 64 information, others as given) without waiting for it; true when it
    // could be started.
    virtual bool messageBeep(unsigned type) = 0;
    // The number of wave-output (playback) devices; 0 with none.
    virtual unsigned outputDeviceCount() = 0;
    // Plays the wave file `file` (a path of this system, already resolved),
    // or, for nullptr, stops what is playing. `flags` as PlaySoundA got them.
    virtual bool playSound(const char* file, unsigned flags) = 0;
    // Stops every sound of this backend.
    virtual void stopAll() = 0;
};

// The backend in use: the ALSA backend unless a test set another.
SoundBackend& soundBackend();
// Replaces the backend (tests); the previous one stops its sounds.
void setSoundBackend(std::shared_ptr<SoundBackend> backend);
// Returns to the ALSA backend.
void resetSoundBackend();

// Sounds a message beep; nonzero when it was started.
int MessageBeep(unsigned uType);

// The number of wave-output devices.
unsigned waveOutGetNumDevs();

// Plays a sound. pszSound nullptr stops the sound playing (whatever the
// flags); with SND_PURGE the sounds playing stop too. With SND_FILENAME,
// pszSound is a Windows path resolved through the drive map. SND_ASYNC
// returns at once; otherwise the call returns when the sound has ended.
// Without SND_NODEFAULT a file that cannot be played gives the default beep.
// `hmod` is ignored. Nonzero when the sound was played (or stopped).
int PlaySoundA(const char* pszSound, void* hmod, unsigned fdwSound);

} // namespace rt
