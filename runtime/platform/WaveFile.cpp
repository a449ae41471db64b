#include "runtime/platform/WaveFile.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace rt {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The PCM sub-format GUID of the extensible format, after its first two bytes
// (which hold the format tag 1).
constexpr unsigned char kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t u16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t u32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(u16(b, at)) | static_cast<std::uint32_t>(u16(b, at + 2))
                                                        << 16;
}

std::optional<WaveData> fail(std::string* why, const char* reason) {
    if (why != nullptr) {
        *why = reason;
    }
    return std::nullopt;
}

} // namespace

std::optional<WaveData> parseWave(std::string_view bytes, std::string* why) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return fail(why, "not a RIFF/WAVE file");
    }
    WaveData wave;
    bool haveFormat = false;
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = u32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::uint64_t available = bytes.size() - body;

        if (id == "fmt ") {
            if (size < 16 || size > available) {
                return fail(why, "truncated format chunk");
            }
            const std::uint16_t tag = u16(bytes, body);
            wave.channels = u16(bytes, body + 2);
            wave.sampleRate = u32(bytes, body + 4);
            const std::uint16_t blockAlign = u16(bytes, body + 12);
            wave.bitsPerSample = u16(bytes, body + 14);
            if (tag == kFormatExtensible) {
                if (size < 40 || u16(bytes, body + 24) != kFormatPcm ||
                    std::memcmp(bytes.data() + body + 26, kPcmGuidTail, sizeof kPcmGuidTail) != 0) {
                    return fail(why, "not PCM data");
                }
            } else if (tag != kFormatPcm) {
                return fail(why, "not PCM data");
            }
            if (wave.channels < 1 || wave.channels > 8) {
                return fail(why, "unsupported channel count");
            }
            if (wave.sampleRate < 1 || wave.sampleRate > 768000) {
                return fail(why, "unsupported sample rate");
            }
            if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16 && wave.bitsPerSample != 24 &&
                wave.bitsPerSample != 32) {
                return fail(why, "unsupported sample size");
            }
            if (blockAlign != wave.frameBytes()) {
                return fail(why, "unsupported frame layout");
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return fail(why, "data before the format chunk");
            }
            // A writer that never patched the size, or a cut-off file: play
            // what is there, in whole frames.
            std::uint64_t length = std::min(size, available);
            length -= length % wave.frameBytes();
            wave.samples.assign(bytes.data() + body, bytes.data() + body + length);
            return wave;
        }
        if (size > available) {
            break;
        }
        at = body + static_cast<std::size_t>(size) + static_cast<std::size_t>(size & 1);
        if (at > bytes.size()) {
            break;
        }
    }
    return fail(why, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<WaveData> readWaveFile(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return fail(why, "cannot open the file");
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return fail(why, "cannot read the file");
    }
    return parseWave(bytes, why);
}

WaveData makeTone(unsigned hertz, unsigned millis) {
    WaveData wave;
    wave.channels = 1;
    wave.sampleRate = 22050;
    wave.bitsPerSample = 16;
    const std::size_t frames = static_cast<std::size_t>(wave.sampleRate) * millis / 1000;
    const std::size_t fade = std::min<std::size_t>(frames / 2, wave.sampleRate / 200); // 5 ms
    wave.samples.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        double gain = 0.3;
        if (fade > 0 && i < fade) {
            gain *= static_cast<double>(i) / static_cast<double>(fade);
        } else if (fade > 0 && frames - i <= fade) {
            gain *= static_cast<double>(frames - i - 1) / static_cast<double>(fade);
        }
        const double t = static_cast<double>(i) / wave.sampleRate;
        const auto sample = static_cast<std::int16_t>(
            std::lround(gain * 32767.0 * std::sin(2.0 * std::numbers::pi * hertz * t)));
        const auto u = static_cast<std::uint16_t>(sample);
        wave.samples[2 * i] = static_cast<std::uint8_t>(u & 0xFF);
        wave.samples[2 * i + 1] = static_cast<std::uint8_t>(u >> 8);
    }
    return wave;
}

} // namespace rt
