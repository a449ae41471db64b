#include "services/Beeps.h"

#include "runtime/files/DriveMap.h"
#include "runtime/platform/Sound.h"
#include "runtime/platform/SoundRecording.h"
#include "tests/support/EnvScope.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace services;

namespace {

namespace fs = std::filesystem;
using Play = rt::SoundRecording::Play;

constexpr unsigned kAsyncFile = rt::SND_FILENAME | rt::SND_ASYNC;

class BeepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vault-beep-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "media");
        registry_.emplace("VAULT_REGISTRY", (dir_ / "registry.reg").string());
        drives_.emplace("S=" + dir_.string());
    }
    void TearDown() override {
        unsetenv("VT_SOUNDS");
        drives_.reset();
        fs::remove_all(dir_);
    }
    void restoreUp(const std::optional<std::string>& value) {
        std::ofstream out(dir_ / "registry.reg", std::ios::trunc);
        out << "Windows Registry Editor Version 5.00\n\n";
        if (value) {
            out << "[HKEY_CURRENT_USER\\AppEvents\\Schemes\\Apps\\.Default\\RestoreUp\\.current]\n"
                << "@=\"" << *value << "\"\n";
        }
    }
    fs::path dir_;
    testutil::SoundScope<rt::SoundRecording> sound_;
    std::optional<testutil::EnvScope> registry_;
    std::optional<testutil::DriveMapScope> drives_;
};

TEST_F(BeepsTest, BeepByTypeAndDeviceCount) {
    // Every other type follows the same rule, as the 32-bit number the call takes:
    // below 0 as its bit pattern, a product beyond the range as the nearest end.
    const struct {
        int type;
        unsigned devices;
        std::vector<unsigned> beeps;
    } cases[] = {
        {1, 1, {0}},
        {2, 1, {16}},
        {3, 1, {32}},
        {4, 1, {48}},
        {5, 1, {64}},
        {1, 0, {16}},
        {2, 0, {16}},
        {5, 0, {16}},
        {-20, 0, {16}},
        {1, 2, {0}},
        {0, 1, {0xFFFFFFF0u}},
        {1 << 27, 1, {0x7FFFFFF0u}},
        {(1 << 27) + 1, 1, {0x7FFFFFFFu}},
        {INT32_MAX, 1, {0x7FFFFFFFu}},
        {-(1 << 27) + 1, 1, {0x80000000u}},
        {INT32_MIN, 1, {0x80000000u}},
    };
    restoreUp("S:\\\\media\\\\up.wav");
    for (const auto& c : cases) {
        sound_->devices = c.devices;
        sound_->beeps.clear();
        EXPECT_FALSE(BEEP(c.type));
        EXPECT_EQ(sound_->beeps, c.beeps) << "type " << c.type << " devices " << c.devices;
    }
    EXPECT_TRUE(sound_->plays.empty()); // no device: the restore-up sound is not played
}

TEST_F(BeepsTest, RestoreUpPlaysTheConfiguredFileAsynchronously) {
    std::ofstream(dir_ / "media" / "up.wav") << "RIFF";
    setenv("VT_SOUNDS", "S:\\media", 1);
    const struct {
        std::optional<std::string> value;
        std::vector<Play> plays;
    } cases[] = {
        {std::nullopt, {}},
        {std::string(""), {}},
        {std::string("%VT_SOUNDS%\\\\up.wav"),
         {{(dir_ / "media" / "up.wav").string(), kAsyncFile}}},
        {std::string("S:\\\\media\\\\up.wav"),
         {{(dir_ / "media" / "up.wav").string(), kAsyncFile}}},
    };
    for (const auto& c : cases) {
        restoreUp(c.value);
        sound_->plays.clear();
        EXPECT_FALSE(BEEP(-20));
        EXPECT_EQ(sound_->plays, c.plays) << c.value.value_or("(no key)");
        EXPECT_TRUE(sound_->beeps.empty());
    }
}

TEST_F(BeepsTest, StopSoundStopsThenPurges) {
    STOPSOUND();
    EXPECT_EQ(sound_->plays, (std::vector<Play>{{std::nullopt, 0}, {std::nullopt, rt::SND_PURGE}}));
}

// A wave file of `seconds` of silence: 8-bit mono at 8000 Hz.
void writeSilence(const fs::path& path, unsigned seconds) {
    const std::uint32_t rate = 8000;
    const std::uint32_t dataBytes = rate * seconds;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    out << "data";
    u32(dataBytes);
    out << std::string(dataBytes, '\x80');
}

// The sound is started asynchronously (the call returns while it plays) from
// the file the drive path names, its case folded as on Windows.
TEST_F(BeepsTest, PlayWaveFileReturnsBeforeTheSoundEnds) {
    writeSilence(dir_ / "media" / "long.wav", 1);
    PLAYWAVEFILE("S:\\media\\long.wav");
    PLAYWAVEFILE("s:\\MEDIA\\missing.wav");
    EXPECT_EQ(sound_->plays,
              (std::vector<Play>{{(dir_ / "media" / "long.wav").string(), kAsyncFile},
                                 {(dir_ / "media" / "missing.wav").string(), kAsyncFile}}));
}

// With the real sound service (a device or none): a long sound is started
// and stopped again without blocking or failing.
TEST_F(BeepsTest, RealSoundServiceStartsAndStopsALongSound) {
    rt::resetSoundBackend();
    writeSilence(dir_ / "media" / "long.wav", 30);
    PLAYWAVEFILE("S:\\media\\long.wav");
    STOPSOUND();
    PLAYWAVEFILE("S:\\media\\missing.wav");
    STOPSOUND();
}

} // namespace
