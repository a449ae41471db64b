#pragma once
// A PCM wave file read into memory: RIFF/WAVE with a "fmt " chunk of format 1
// (PCM), or of the extensible format with a PCM sub-format, and a "data"
// chunk; 8, 16, 24 or 32 bits, 1 to 8 channels.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct WaveData {
    unsigned channels = 0;
    unsigned sampleRate = 0;
    unsigned bitsPerSample = 0;
    std::vector<std::uint8_t> samples; // interleaved, little-endian, whole frames

    unsigned frameBytes() const { return channels * ((bitsPerSample + 7) / 8); }
    std::size_t frames() const { return frameBytes() ? samples.size() / frameBytes() : 0; }
};

// Parses the bytes of a wave file. A data chunk that claims more bytes than
// the file holds is cut to what is there, and to whole frames; nullopt for a
// file that is no PCM wave (`why` tells why).
std::optional<WaveData> parseWave(std::string_view bytes, std::string* why = nullptr);

// Reads and parses a file; nullopt when it cannot be read or parsed.
std::optional<WaveData> readWaveFile(const std::string& path, std::string* why = nullptr);

// A tone of `millis` milliseconds at `hertz`: 16-bit mono at 22050 Hz, with
// short fades so it starts and ends without a click.
WaveData makeTone(unsigned hertz, unsigned millis);

} // namespace rt
