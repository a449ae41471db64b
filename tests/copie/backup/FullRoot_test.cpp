// The backup job on a medium whose root takes no new file, a real tmpfs with
// every file it may hold made (root's rights are needed to mount it; without
// them the test skips): a medium that is only full is cleared as a volume
// would clear it and the test file tried again, so the backup goes on, or
// stops with the reason on standard error when the clearing gave no room. A
// medium that refuses the file for any other reason, or whose folder a check
// refuses, keeps everything.
#include "copie/backup/BackupJob.h"
#include "runtime/files/Files.h"
#include "tests/copie/RecordingUi.h"
#include "tests/copie/VolumeFiles.h"
#include "tests/e2e/MountedMedium.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using copie_test::RecordingUi;
using volume_files::pattern;
using volume_files::readFile;
using volume_files::writeFile;

const std::string kCannotWrite =
    "ATTENZIONE!|Non è possibile scrivere sul supporto di destinazione.";

class FullRoot : public ::testing::Test {
protected:
    void SetUp() override { root = volume_files::scratchFolder("vault-full-root-"); }
    void TearDown() override {
        for (const int file : held)
            ::close(file);
        rt::FCloseAll();
        fs::remove_all(root);
    }

    // Files are made in `folder` until the medium takes no more.
    static void fillWithFiles(const fs::path& folder) {
        for (int n = 0;; ++n) {
            const fs::path file = folder / ("OLD" + std::to_string(n) + ".REC");
            const int made = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            if (made < 0) {
                ASSERT_EQ(errno, ENOSPC) << file;
                return;
            }
            ::close(made);
        }
    }

    // The files a folder holds, by name.
    static std::map<std::string, std::string> filesOf(const fs::path& folder) {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            out[e.path().filename().string()] = readFile(e.path());
        return out;
    }

    fs::path root;
    std::vector<int> held; // descriptors a case holds until the test ends
};

TEST_F(FullRoot, AFullMediumIsClearedFirstAndAnUnwritableOneKeepsEverything) {
    struct Case {
        std::string what;
        std::function<void(const fs::path& medium)> refuse; // once the medium is full
        std::string box;                                    // the last; "" for none
        bool cleared;
        std::string reason; // on standard error; "" for no line about the medium's room
    };
    const Case cases[] = {
        {"only full", {}, "", true, ""},
        {"full, the folder's files held open by another program (erasing them gives no room)",
         [this](const fs::path& medium) {
             for (const auto& e : fs::directory_iterator(medium / "COPIE"))
                 held.push_back(::open(e.path().c_str(), O_RDONLY));
         },
         kCannotWrite, true,
         "the root of drive A: has no room for the test file RZ01, also once the destination "
         "folder is cleared"},
        {"full and read-only (EROFS)",
         [](const fs::path& medium) {
             ASSERT_EQ(::mount(nullptr, medium.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                       0);
         },
         kCannotWrite, false, ""},
        {"full, its root may not be written (immutable: EPERM)",
         [](const fs::path& medium) {
             const int folder = ::open(medium.c_str(), O_RDONLY | O_DIRECTORY);
             int flags = FS_IMMUTABLE_FL;
             ASSERT_EQ(::ioctl(folder, FS_IOC_SETFLAGS, &flags), 0);
             ::close(folder);
         },
         kCannotWrite, false, ""},
        {"full, a read-only file in the folder",
         [](const fs::path& medium) {
             fs::permissions(medium / "COPIE/FCTRL001.REC", fs::perms::owner_read);
         },
         "ATTENZIONE!|Non è possibile cancellare la cartella di destinazione.", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* dir : {"c", "vol1"})
            fs::remove_all(root / dir);
        writeFile(root / "c/DATI/A.DBF", pattern(3000, 1));
        writeFile(root / "c/DATI/B.DBF", pattern(5000, 2));
        const e2e::MountedMedium medium =
            e2e::MountedMedium::tmpfs(1u << 20, root / "vol1", ",nr_inodes=32");
        if (!medium.mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here";
        writeFile(root / "vol1/COPIE/FCTRL001.REC", "yesterday's control");
        writeFile(root / "vol1/COPIE/FBACK001.REC", "yesterday's data");
        fillWithFiles(root / "vol1/COPIE");
        if (c.refuse)
            c.refuse(root / "vol1");
        const auto yesterday = filesOf(root / "vol1/COPIE");

        const testutil::DriveMapScope drives("C=" + (root / "c").string() +
                                             ";A=" + (root / "vol1").string());
        const testutil::SleeperScope noPause([](double) {});
        RecordingUi ui;
        ui.answers = {{rt::IDYES, {}}};
        int exitCode = 0;
        ::testing::internal::CaptureStderr();
        try {
            vaultsave::BACKUP_FILE(ui, "A:\\COPIE\\", "C:\\DATI\\", "C:\\DATI\\*.*");
        } catch (const rt::ProgramExit& e) {
            exitCode = e.code;
        }
        const std::string errors = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(exitCode, c.box.empty() ? 0 : 2) << ui.transcript();
        if (!c.box.empty()) {
            EXPECT_EQ(ui.lastBox(), c.box) << ui.transcript();
        }
        if (c.reason.empty())
            EXPECT_EQ(errors.find("no room"), std::string::npos) << errors;
        else
            EXPECT_NE(errors.find(": " + c.reason + "\n"), std::string::npos) << errors;
        const auto now = filesOf(root / "vol1/COPIE");
        for (const auto& [name, bytes] : yesterday) {
            const auto kept = now.find(name);
            EXPECT_EQ(kept == now.end() || kept->second != bytes, c.cleared) << name;
        }
        if (c.box.empty()) {
            EXPECT_EQ(now.at("FBACK001.REC"), pattern(3000, 1) + pattern(5000, 2));
        }
        for (const int file : std::exchange(held, {}))
            ::close(file);
    }
}

} // namespace
