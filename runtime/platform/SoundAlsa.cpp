#include "runtime/platform/SoundAlsa.h"

#include "runtime/files/DriveMap.h"
#include "runtime/gui/MessageBox.h"
#include "runtime/platform/EventSounds.h"
#include "runtime/platform/Registry.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <vector>

namespace rt {

namespace {

// ALSA prints its own complaints (no card, no configuration) on standard
// error; the backend reports failures through its results instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsaOnce() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(quietAlsa); });
}

snd_pcm_format_t alsaFormat(unsigned bits) {
    switch (bits) {
    case 8:
        return SND_PCM_FORMAT_U8;
    case 16:
        return SND_PCM_FORMAT_S16_LE;
    case 24:
        return SND_PCM_FORMAT_S24_3LE;
    default:
        return SND_PCM_FORMAT_S32_LE;
    }
}

// Writes the frames, then waits for the device to play them out; returns
// early when `stop` is set.
void playLoop(snd_pcm_t* pcm, const WaveData& wave, const std::atomic<bool>& stop) {
    const std::size_t frameBytes = wave.frameBytes();
    const std::uint8_t* p = wave.samples.data();
    snd_pcm_uframes_t left = wave.frames();
    while (left > 0 && !stop.load()) {
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, p, left);
        if (written == -EAGAIN) {
            snd_pcm_wait(pcm, 50);
            continue;
        }
        if (written < 0) {
            if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) {
                break;
            }
            continue;
        }
        p += static_cast<std::size_t>(written) * frameBytes;
        left -= static_cast<snd_pcm_uframes_t>(written);
    }
    // Let the device play what it holds, bounded by the sound's own length.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1) +
                       std::chrono::milliseconds(1000 * wave.frames() / wave.sampleRate);
    while (!stop.load() && std::chrono::steady_clock::now() < limit) {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm, &delay) < 0 || delay <= 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    snd_pcm_drop(pcm);
}

std::string expandPercentNames(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('%', i);
        const std::size_t close = open == std::string::npos ? open : text.find('%', open + 1);
        if (close == std::string::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        const std::string name = text.substr(open + 1, close - open - 1);
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        out += value ? std::string(value) : text.substr(open, close - open + 1);
        i = close + 1;
    }
    return out;
}

// The default value of a key under HKEY_CURRENT_USER; "" when missing.
std::string registryDefault(const std::string& key) {
    HKEY h = 0;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS) {
        return {};
    }
    std::string value;
    DWORD size = 0;
    if (RegQueryValueExA(h, nullptr, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS &&
        size > 0 && size < 65536) {
        std::vector<BYTE> data(size);
        if (RegQueryValueExA(h, nullptr, nullptr, nullptr, data.data(), &size) == ERROR_SUCCESS) {
            value.assign(reinterpret_cast<const char*>(data.data()), size);
            value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
        }
    }
    RegCloseKey(h);
    return value;
}

} // namespace

SoundAlsa::SoundAlsa(std::string device) : device_(std::move(device)) {
    silenceAlsaOnce();
}

SoundAlsa::~SoundAlsa() {
    stopAll();
}

void SoundAlsa::stopLocked() {
    if (current_) {
        current_->store(true);
        current_.reset();
    }
    if (worker_.joinable()) {
        worker_.join();
    }
}

void SoundAlsa::stopAll() {
    std::lock_guard lock(mutex_);
    stopLocked();
}

bool SoundAlsa::play(WaveData wave, bool async) {
    std::unique_lock lock(mutex_);
    stopLocked();
    if (wave.frameBytes() == 0 || wave.sampleRate == 0) {
        return false;
    }
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return false;
    }
    if (snd_pcm_set_params(pcm, alsaFormat(wave.bitsPerSample), SND_PCM_ACCESS_RW_INTERLEAVED,
                           wave.channels, wave.sampleRate, 1, 200000) < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    auto stop = std::make_shared<std::atomic<bool>>(false);
    current_ = stop;
    if (!async) {
        // Played on the caller's thread; stopAll() from another thread still
        // ends it through its flag.
        lock.unlock();
        playLoop(pcm, wave, *stop);
        snd_pcm_close(pcm);
        std::lock_guard relock(mutex_);
        if (current_ == stop) {
            current_.reset();
        }
        return true;
    }
    playing_.store(true);
    worker_ = std::thread([this, pcm, stop, wave = std::move(wave)] {
        playLoop(pcm, wave, *stop);
        snd_pcm_close(pcm);
        playing_.store(false);
    });
    return true;
}

WaveData SoundAlsa::beepTone(unsigned type) {
    switch (type) {
    case MB_ICONERROR:
        return makeTone(440, 250);
    case MB_ICONQUESTION:
        return makeTone(660, 150);
    case MB_ICONWARNING:
        return makeTone(550, 200);
    case MB_ICONINFORMATION:
        return makeTone(990, 150);
    default:
        return makeTone(880, 120);
    }
}

bool SoundAlsa::messageBeep(unsigned type) {
    if (type != 0xFFFFFFFFu) {
        const std::string configured =
            expandPercentNames(registryDefault(EventSoundKey(static_cast<int>(type))));
        if (!configured.empty()) {
            if (const ResolvedPath path = DriveMap::instance().resolve(configured)) {
                if (auto wave = readWaveFile(path.host.string())) {
                    return play(std::move(*wave), true);
                }
            }
        }
    }
    return play(beepTone(type), true);
}

unsigned SoundAlsa::outputDeviceCount() {
    unsigned count = 0;
    int card = -1;
    snd_pcm_info_t* info = nullptr;
    if (snd_pcm_info_malloc(&info) < 0) {
        return 0;
    }
    while (snd_card_next(&card) == 0 && card >= 0) {
        snd_ctl_t* ctl = nullptr;
        const std::string name = "hw:" + std::to_string(card);
        if (snd_ctl_open(&ctl, name.c_str(), SND_CTL_NONBLOCK) < 0) {
            continue;
        }
        int device = -1;
        while (snd_ctl_pcm_next_device(ctl, &device) == 0 && device >= 0) {
            snd_pcm_info_set_device(info, static_cast<unsigned>(device));
            snd_pcm_info_set_subdevice(info, 0);
            snd_pcm_info_set_stream(info, SND_PCM_STREAM_PLAYBACK);
            if (snd_ctl_pcm_info(ctl, info) == 0) {
                ++count;
            }
        }
        snd_ctl_close(ctl);
    }
    snd_pcm_info_free(info);
    return count;
}

bool SoundAlsa::playSound(const char* file, unsigned flags) {
    if (file == nullptr) {
        stopAll();
        return true;
    }
    auto wave = readWaveFile(file);
    if (!wave) {
        return false;
    }
    return play(std::move(*wave), (flags & SND_ASYNC) != 0);
}

} // namespace rt
