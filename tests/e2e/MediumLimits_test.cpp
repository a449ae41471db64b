// vaultsave on media whose file systems stop a volume before their free
// space does, and vaultload restoring what it wrote: a copy-on-write file
// system (btrfs) filled to the last unit, and a bound on the size of one file
// (the largest a FAT medium takes; here the process's own file size limit,
// which refuses a write past it with the same error on any file system). Each
// medium holds an earlier backup; the new one completes over the next media
// and restores byte for byte. Large files are made, written and compared a
// block at a time.
#include "tests/e2e/MountedMedium.h"
#include "tests/e2e/ProcessSupport.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using e2e::Outcome;

constexpr std::size_t kBlock = std::size_t{1} << 20;

// `bytes` bytes of one random block, each block numbered: no two blocks of
// any file alike.
void makeFile(const fs::path& path, std::uint64_t bytes, unsigned seed) {
    std::mt19937 rng(seed);
    std::string block(kBlock, '\0');
    std::generate(block.begin(), block.end(), [&] { return static_cast<char>(rng()); });
    std::ofstream out(path, std::ios::binary);
    for (std::uint64_t n = 0, left = bytes; left > 0; ++n) {
        const std::string number = std::to_string(seed) + "/" + std::to_string(n);
        std::copy(number.begin(), number.end(), block.begin());
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(left, kBlock));
        out.write(block.data(), static_cast<std::streamsize>(count));
        left -= count;
    }
}

class MediumLimits : public ::testing::Test {
protected:
    e2e::Sandbox box;
    fs::path dati = box.dir("c/DATI");
    std::vector<std::string> names;

    void sources(const std::vector<std::uint64_t>& sizes) {
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            names.push_back("F" + std::to_string(k + 1) + ".DBF");
            makeFile(dati / names.back(), sizes[k], static_cast<unsigned>(k + 1));
        }
    }

    // Yesterday's backup on a medium: the folder the new one clears.
    static void earlierBackup(const fs::path& medium) {
        fs::create_directories(medium / "COPIE");
        for (const char* name : {"FCTRL001.REC", "FBACK001.REC"})
            std::ofstream(medium / "COPIE" / name) << "yesterday's";
    }

    // The backup of C:\DATI\*.* onto A:\COPIE, drive A on `first`, each later
    // medium swapped in by the next answer, each drive entry with `options`
    // (",capacity=…": an emulated volume); run through `wrapper` (a program
    // and its options) as a user for whom the file systems' reserved units are
    // out of reach.
    Outcome backup(const std::vector<fs::path>& media, std::vector<std::string> wrapper = {},
                   const std::string& options = {}) {
        std::vector<std::string> answers{"yes"};
        for (std::size_t k = 1; k < media.size(); ++k)
            answers.push_back("yes then A=" + media[k].string() + options);
        if (::geteuid() == 0)
            wrapper.insert(wrapper.begin(),
                           {"/usr/bin/setpriv", "--bounding-set=-dac_override,-sys_resource"});
        wrapper.push_back(VAULTSAVE_BIN);
        const std::string program = wrapper.front();
        std::vector<std::string> args(wrapper.begin() + 1, wrapper.end());
        args.insert(args.end(), {"C:\\DATI\\*.*", "A:\\COPIE"});
        return box.run(program, args, drives(media.front()) + options, answers);
    }

    // Restores the backup into c/BACK and compares every file with its source.
    void expectRestored(const std::vector<fs::path>& media) {
        std::vector<std::string> answers{"ok"};
        for (std::size_t k = 1; k < media.size(); ++k)
            answers.push_back("ok then A=" + media[k].string());
        fs::create_directories(box.root() / "c/BACK");
        const Outcome run =
            box.run(VAULTLOAD_BIN, {"A:\\COPIE", "C:\\BACK"}, drives(media.front()), answers);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        for (const auto& name : names)
            EXPECT_TRUE(testutil::sameFileBytes(box.root() / "c/BACK" / name, dati / name));
    }

    std::string drives(const fs::path& medium) const {
        return "C=" + (box.root() / "c").string() + ";A=" + medium.string();
    }
};

// btrfs media of 160 MB, with their records kept apart from the data (twice
// or once) or among it, each filled by its volume: the volume planned again
// within what the medium took is written there, and the rest goes on.
TEST_F(MediumLimits, AFullCopyOnWriteMediumHoldsItsVolumeAndTheBackupGoesOn) {
    if (!fs::exists("/usr/sbin/mkfs.btrfs") && !fs::exists("/sbin/mkfs.btrfs"))
        GTEST_SKIP() << "mkfs.btrfs is missing";
    const std::vector<std::string> profiles[] = {{}, {"--mixed"}, {"-m", "single"}};
    std::vector<e2e::MountedMedium> mounted;
    std::vector<fs::path> media;
    for (const auto& profile : profiles) {
        const std::string name = "medium" + std::to_string(mounted.size() + 1);
        std::vector<std::string> mkfs{"/usr/sbin/mkfs.btrfs", "-q", "-f"};
        mkfs.insert(mkfs.end(), profile.begin(), profile.end());
        mounted.push_back(e2e::MountedMedium::image(box.root() / (name + ".img"), 160u << 20, mkfs,
                                                    box.dir(name)));
        if (!mounted.back().mounted())
            GTEST_SKIP() << "no btrfs can be mounted here";
        media.push_back(box.root() / name);
        earlierBackup(media.back());
    }
    media.push_back(box.dir("rest"));
    sources({150u << 20, 90u << 20, 1000, 140u << 20});

    const Outcome run = backup(media);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.boxes.size(), 4u);
    for (std::size_t k = 0; k + 1 < media.size(); ++k)
        EXPECT_TRUE(
            fs::is_regular_file(media[k] / "COPIE" / ("FBACK00" + std::to_string(k + 1) + ".REC")))
            << "volume " << k + 1;
    expectRestored(media);
}

// A backup stopped (killed) once its volume has filled the medium leaves it
// full, yesterday's backup gone: a btrfs medium made with --mixed stopped
// before the room kept there was given back has no room left even for the
// root's test file, and ext4 stopped as the data file is named is full too.
// The next backup clears the folder all the same, completes over a second
// medium, and restores byte for byte. The stop comes from strace, as the
// program makes the call named on the file named.
TEST_F(MediumLimits, AMediumAStoppedBackupLeftFullTakesTheNextOne) {
    ASSERT_TRUE(fs::exists(e2e::kStrace)) << "strace is needed (tools/install-deps.sh)";
    if (!fs::exists("/usr/sbin/mkfs.btrfs") && !fs::exists("/sbin/mkfs.btrfs"))
        GTEST_SKIP() << "mkfs.btrfs is missing";
    const struct {
        const char* name;
        std::vector<std::string> mkfs;
        const char* stoppedAt; // system calls
        const char* onFile;
    } cases[] = {
        {"ext4", {"/usr/sbin/mkfs.ext4", "-q", "-F"}, "renameat,renameat2", "FBACK001.TMP"},
        {"btrfs --mixed",
         {"/usr/sbin/mkfs.btrfs", "-q", "-f", "--mixed"},
         "unlinkat",
         "FCTRL001.TMP"},
    };
    sources({150u << 20, 1000});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name).substr(0, 4);
        e2e::MountedMedium medium = e2e::MountedMedium::image(box.root() / (name + ".img"),
                                                              140u << 20, c.mkfs, box.dir(name));
        if (!medium.mounted())
            GTEST_SKIP() << "no " << c.name << " can be mounted here";
        const std::vector<fs::path> media{box.root() / name, box.dir(name + "-rest")};
        earlierBackup(media[0]);

        const Outcome stopped =
            backup(media, {e2e::kStrace.string(), "-f", "-qq", "-o", "/dev/null", "-P", c.onFile,
                           "-e", std::string("trace=") + c.stoppedAt, "-e",
                           std::string("inject=") + c.stoppedAt + ":signal=SIGKILL"});
        ASSERT_EQ(stopped.exitCode, 128 + SIGKILL) << stopped.errors;
        ASSERT_TRUE(fs::exists(media[0] / "COPIE" / c.onFile)) << "stopped elsewhere";
        ASSERT_FALSE(fs::exists(media[0] / "COPIE/FBACK001.REC"));

        const Outcome run = backup(media);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(fs::is_regular_file(media[0] / "COPIE/FBACK001.REC"));
        EXPECT_FALSE(fs::exists(media[0] / "COPIE/FCTRL001.TMP"));
        fs::remove_all(box.root() / "c/BACK");
        expectRestored(media);
    }
}

// Files of the backup's process may not grow past 16 MiB - 1 (with the signal
// that would end it ignored, as an administrator's limit may be set): each
// volume's data file ends within it, and the backup goes on over three media.
// The media are emulated volumes of ample room, whose unit is measured exactly
// whatever else writes to the disk beneath them.
TEST_F(MediumLimits, AVolumeEndsWithinTheLargestFileItsMediumTakes) {
    const std::uint64_t largest = (16u << 20) - 1;
    std::vector<fs::path> media;
    for (const char* name : {"vol1", "vol2", "vol3"}) {
        media.push_back(box.dir(name));
        earlierBackup(media.back());
    }
    sources({20u << 20, 5000, 12u << 20});

    const Outcome run = backup(media,
                               {"/usr/bin/prlimit", "--fsize=" + std::to_string(largest),
                                "/usr/bin/env", "--ignore-signal=XFSZ"},
                               ",capacity=67108864,cluster=4096");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.boxes.size(), 3u);
    for (std::size_t k = 0; k < media.size(); ++k) {
        const fs::path data = media[k] / "COPIE" / ("FBACK00" + std::to_string(k + 1) + ".REC");
        ASSERT_TRUE(fs::is_regular_file(data)) << "volume " << k + 1;
        EXPECT_LE(fs::file_size(data), largest) << "volume " << k + 1;
    }
    EXPECT_GE(fs::file_size(media[0] / "COPIE/FBACK001.REC"), largest - 4096)
        << "volume 1 is filled to the bound";
    expectRestored(media);
}

} // namespace
