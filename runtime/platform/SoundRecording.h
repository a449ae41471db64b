#pragma once
// A SoundBackend for tests: records every call and plays nothing.
//
//   auto fake = std::make_shared<rt::SoundRecording>();
//   fake->devices = 0;
//   rt::setSoundBackend(fake);
//   ... code under test ...
//   EXPECT_EQ(fake->beeps, std::vector<unsigned>{16});
//   rt::resetSoundBackend();

#include "runtime/platform/Sound.h"

#include <optional>
#include <string>
#include <vector>

namespace rt {

class SoundRecording : public SoundBackend {
public:
    struct Play {
        std::optional<std::string> file; // nullopt for a stop (nullptr)
        unsigned flags = 0;
        bool operator==(const Play&) const = default;
    };

    unsigned devices = 1;   // what outputDeviceCount() answers
    bool playResult = true; // what playSound() answers for a file
    std::vector<unsigned> beeps;
    std::vector<Play> plays; // after the drive map resolved the name
    int stops = 0;           // stopAll() calls

    bool messageBeep(unsigned type) override {
        beeps.push_back(type);
        return true;
    }
    unsigned outputDeviceCount() override { return devices; }
    bool playSound(const char* file, unsigned flags) override {
        plays.push_back({file ? std::optional<std::string>(file) : std::nullopt, flags});
        return file ? playResult : true;
    }
    void stopAll() override { ++stops; }
};

} // namespace rt
