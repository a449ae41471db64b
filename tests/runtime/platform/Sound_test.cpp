// Wave files, the sound functions over a recording backend, and the ALSA
// backend on devices that are missing or discard what they get.

#include "runtime/files/DriveMap.h"
#include "runtime/platform/Sound.h"
#include "runtime/platform/SoundAlsa.h"
#include "runtime/platform/SoundRecording.h"
#include "runtime/platform/WaveFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/Installers.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string le16(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
std::string le32(std::uint32_t v) {
    return le16(v & 0xFFFF) + le16(v >> 16);
}

std::string chunk(const std::string& id, const std::string& body, std::uint32_t claimed = 0) {
    std::string c = id + le32(claimed ? claimed : static_cast<std::uint32_t>(body.size())) + body;
    if (body.size() % 2 == 1) {
        c += '\0'; // pad byte
    }
    return c;
}

std::string fmtBody(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits,
                    unsigned blockAlign = 0) {
    const unsigned align = blockAlign ? blockAlign : channels * bits / 8;
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

std::string extensibleFmt(unsigned channels, unsigned bits, unsigned subFormat) {
    std::string guid = le16(subFormat) + std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA"
                                                     "\x00\x38\x9B\x71",
                                                     14);
    return fmtBody(0xFFFE, channels, 48000, bits) + le16(22) + le16(bits) + le32(3) + guid;
}

std::string riff(const std::string& chunks) {
    return "RIFF" + le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

std::string pcm16Mono(const std::string& data) {
    return riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", data));
}

TEST(WaveFile, ParsesPcmLayouts) {
    struct Case {
        const char* name;
        std::string file;
        unsigned channels, rate, bits;
        std::size_t bytes;
    };
    const std::vector<Case> cases = {
        {"16-bit mono", pcm16Mono(std::string(8, '\x01')), 1, 22050, 16, 8},
        {"8-bit stereo",
         riff(chunk("fmt ", fmtBody(1, 2, 8000, 8)) + chunk("data", std::string(6, '\x80'))), 2,
         8000, 8, 6},
        {"24-bit stereo",
         riff(chunk("fmt ", fmtBody(1, 2, 44100, 24)) + chunk("data", std::string(12, '\0'))), 2,
         44100, 24, 12},
        {"extensible PCM",
         riff(chunk("fmt ", extensibleFmt(2, 16, 1)) + chunk("data", std::string(8, '\0'))), 2,
         48000, 16, 8},
        {"odd chunk before fmt is skipped with its pad byte",
         riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(1, 1, 22050, 16)) +
              chunk("data", "\x01\x02")),
         1, 22050, 16, 2},
        {"data size past the end is cut to whole frames",
         riff(chunk("fmt ", fmtBody(1, 2, 22050, 16)) + "data" + le32(0xFFFFFFFF) +
              std::string(10, '\x05')),
         2, 22050, 16, 8},
        {"empty data", pcm16Mono(""), 1, 22050, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto wave = rt::parseWave(c.file, &why);
        ASSERT_TRUE(wave.has_value()) << why;
        EXPECT_EQ(wave->channels, c.channels);
        EXPECT_EQ(wave->sampleRate, c.rate);
        EXPECT_EQ(wave->bitsPerSample, c.bits);
        EXPECT_EQ(wave->samples.size(), c.bytes);
    }
    const auto wave = rt::parseWave(pcm16Mono("\x01\x02\x03\x04"));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->samples, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(wave->frames(), 2u);
}

TEST(WaveFile, RefusesWhatIsNoPcmWave) {
    struct Case {
        const char* name;
        std::string file;
    };
    const std::string data = chunk("data", std::string(4, '\0'));
    const std::vector<Case> cases = {
        {"empty", ""},
        {"short header", "RIFF\x04\0\0\0WAV"},
        {"not RIFF", "RIFX" + le32(4) + "WAVE" + chunk("fmt ", fmtBody(1, 1, 8000, 8)) + data},
        {"not WAVE", "RIFF" + le32(4) + "AVI " + chunk("fmt ", fmtBody(1, 1, 8000, 8)) + data},
        {"float samples", riff(chunk("fmt ", fmtBody(3, 1, 8000, 32)) + data)},
        {"compressed", riff(chunk("fmt ", fmtBody(2, 1, 8000, 4)) + data)},
        {"extensible float", riff(chunk("fmt ", extensibleFmt(2, 32, 3)) + data)},
        {"extensible too short", riff(chunk("fmt ", fmtBody(0xFFFE, 1, 8000, 16)) + data)},
        {"no channels", riff(chunk("fmt ", fmtBody(1, 0, 8000, 16, 2)) + data)},
        {"nine channels", riff(chunk("fmt ", fmtBody(1, 9, 8000, 16)) + data)},
        {"rate 0", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + data)},
        {"12-bit samples", riff(chunk("fmt ", fmtBody(1, 1, 8000, 12, 2)) + data)},
        {"block align mismatch", riff(chunk("fmt ", fmtBody(1, 2, 8000, 16, 2)) + data)},
        {"fmt too short", riff(chunk("fmt ", fmtBody(1, 1, 8000, 16).substr(0, 14)) + data)},
        {"fmt cut off", riff("fmt " + le32(16) + fmtBody(1, 1, 8000, 16).substr(0, 10))},
        {"data before fmt", riff(data + chunk("fmt ", fmtBody(1, 1, 8000, 8)))},
        {"no data", riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)))},
        {"no fmt", riff(chunk("LIST", "ab"))},
        {"chunk size past the end",
         riff(chunk("LIST", "ab", 0xFFFFFFF0) + chunk("fmt ", fmtBody(1, 1, 8000, 8)) + data)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(rt::parseWave(c.file, &why).has_value());
        EXPECT_FALSE(why.empty());
    }
}

TEST(WaveFile, ToneHasItsLengthAndStartsSilent) {
    const rt::WaveData tone = rt::makeTone(440, 100);
    EXPECT_EQ(tone.channels, 1u);
    EXPECT_EQ(tone.bitsPerSample, 16u);
    EXPECT_EQ(tone.frames(), tone.sampleRate / 10);
    EXPECT_EQ(tone.samples[0], 0);
    EXPECT_EQ(tone.samples[1], 0);
    // and parses back from a file made of it
    const std::string file =
        riff(chunk("fmt ", fmtBody(1, 1, tone.sampleRate, 16)) +
             chunk("data", std::string(tone.samples.begin(), tone.samples.end())));
    EXPECT_EQ(rt::parseWave(file)->samples, tone.samples);
}

// ---- the sound functions over a recording backend ----------------------------

class RecordedSound : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        drives_.emplace("M=" + dir_.path().toStdString() + ";C=/");
    }
    testutil::SoundScope<rt::SoundRecording> fake_;
    QTemporaryDir dir_;
    std::optional<testutil::DriveMapScope> drives_;
};

TEST_F(RecordedSound, BeepsAndDeviceCountGoToTheBackend) {
    fake_->devices = 0;
    EXPECT_EQ(rt::waveOutGetNumDevs(), 0u);
    fake_->devices = 2;
    EXPECT_EQ(rt::waveOutGetNumDevs(), 2u);
    EXPECT_NE(rt::MessageBeep(16), 0);
    EXPECT_NE(rt::MessageBeep(0), 0);
    EXPECT_EQ(fake_->beeps, (std::vector<unsigned>{16, 0}));
}

TEST_F(RecordedSound, PlayResolvesTheWindowsPathAndStopsAsTheServicesCallIt) {
    // PLAYWAVEFILE: (file, 0, SND_FILENAME | SND_ASYNC); STOPSOUND: (0,0,0), (0,0,SND_PURGE)
    EXPECT_NE(rt::PlaySoundA("m:\\Suoni\\ding.wav", nullptr, rt::SND_FILENAME | rt::SND_ASYNC), 0);
    EXPECT_NE(rt::PlaySoundA(nullptr, nullptr, 0), 0);
    EXPECT_NE(rt::PlaySoundA(nullptr, nullptr, rt::SND_PURGE), 0);
    using Play = rt::SoundRecording::Play;
    EXPECT_EQ(fake_->plays,
              (std::vector<Play>{{dir_.path().toStdString() + "/Suoni/ding.wav", 131073},
                                 {std::nullopt, 0},
                                 {std::nullopt, 64}}));
    EXPECT_TRUE(fake_->beeps.empty());
}

TEST_F(RecordedSound, FileThatCannotBePlayedGivesTheDefaultBeepUnlessNoDefault) {
    fake_->playResult = false;
    EXPECT_EQ(rt::PlaySoundA("M:\\missing.wav", nullptr, rt::SND_FILENAME | rt::SND_ASYNC), 0);
    EXPECT_EQ(fake_->beeps, (std::vector<unsigned>{0}));
    EXPECT_EQ(rt::PlaySoundA("M:\\missing.wav", nullptr,
                             rt::SND_FILENAME | rt::SND_ASYNC | rt::SND_NODEFAULT),
              0);
    EXPECT_EQ(fake_->beeps.size(), 1u);
    // An unmapped drive never reaches the backend.
    fake_->plays.clear();
    EXPECT_EQ(rt::PlaySoundA("Q:\\x.wav", nullptr, rt::SND_FILENAME | rt::SND_NODEFAULT), 0);
    EXPECT_TRUE(fake_->plays.empty());
}

TEST_F(RecordedSound, ReplacingTheBackendStopsTheOldOne) {
    auto next = std::make_shared<rt::SoundRecording>();
    rt::setSoundBackend(next);
    EXPECT_EQ(fake_->stops, 1);
    rt::MessageBeep(48);
    EXPECT_TRUE(fake_->beeps.empty());
    EXPECT_EQ(next->beeps, (std::vector<unsigned>{48}));
}

// ---- the ALSA backend ------------------------------------------------------------

// Runs `f` on a thread and fails the test if it has not returned within a
// generous bound: a hang, not a timing, is what is checked. The thread is
// joined before the answer is handed back, so nothing it held outlives the
// call (the next test counts the open descriptors).
template <class F> auto withoutHang(F f) {
    std::packaged_task<decltype(f())()> task(std::move(f));
    auto result = task.get_future();
    std::thread worker(std::move(task));
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the call did not return";
        std::_Exit(1);
    }
    worker.join();
    return result.get();
}

TEST(SoundAlsa, MissingDeviceFailsAtOnceAndPlaysNothing) {
    rt::SoundAlsa alsa("hw:97,0");
    EXPECT_FALSE(withoutHang([&] { return alsa.play(rt::makeTone(440, 2000), false); }));
    EXPECT_FALSE(withoutHang([&] { return alsa.play(rt::makeTone(440, 2000), true); }));
    EXPECT_FALSE(withoutHang([&] { return alsa.messageBeep(16); }));
    EXPECT_FALSE(alsa.playing());
    withoutHang([&] {
        alsa.stopAll();
        return 0;
    });
}

TEST(SoundAlsa, DeviceCountNeverBlocks) {
    rt::SoundAlsa alsa;
    const unsigned n = withoutHang([&] { return alsa.outputDeviceCount(); });
    EXPECT_LT(n, 1000u);
}

TEST(SoundAlsa, UnreadableFileIsNotPlayed) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("bad.wav").toStdString();
    std::ofstream(path, std::ios::binary) << "RIFF....WAVEjunk";
    rt::SoundAlsa alsa("null");
    EXPECT_FALSE(alsa.playSound(path.c_str(), rt::SND_ASYNC));
    EXPECT_FALSE(alsa.playSound(dir.filePath("none.wav").toUtf8().constData(), rt::SND_ASYNC));
    EXPECT_FALSE(alsa.playing());
}

// ALSA's "null" device takes the samples and discards them; it shows the
// worker thread and its stop without a sound card. It takes them as fast as
// they come, so the worker may be done before the call returns: whether the
// sound still plays right after the start is not something it can show.
TEST(SoundAlsa, AsynchronousSoundStopsOnRequest) {
    rt::SoundAlsa alsa("null");
    if (!alsa.play(rt::makeTone(440, 50), false)) {
        GTEST_SKIP() << "ALSA has no null device here";
    }
    // A minute's sound: the call returns well before it could have played.
    ASSERT_TRUE(withoutHang([&] { return alsa.play(rt::makeTone(440, 60000), true); }));
    withoutHang([&] {
        alsa.stopAll(); // joins the worker: returns only when it has ended
        return 0;
    });
    EXPECT_FALSE(alsa.playing());
    // A new sound replaces the one playing; destruction ends the last one.
    ASSERT_TRUE(alsa.play(rt::makeTone(440, 60000), true));
    ASSERT_TRUE(alsa.play(rt::makeTone(660, 60000), true));
}

} // namespace
