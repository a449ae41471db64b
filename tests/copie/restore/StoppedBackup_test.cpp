// Backups that stop on their way, after a volume's control file is written:
// a source changed, a write refused, the medium full, a signal, the process
// killed. Each backup runs in a child process and is stopped at a chosen
// moment of the copy; the restore of what it left runs here. The medium it
// stopped on is never taken for a whole volume: the restore stops with its
// error for the volume's data file, and no file of that volume, nor the file
// cut over it and the volume before, appears under its name.
#include "copie/backup/BackupJob.h"
#include "copie/restore/RestoreJob.h"
#include "runtime/core/Process.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "tests/copie/RecordingUi.h"
#include "tests/copie/VolumeFiles.h"
#include "tests/support/Installers.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using copie_test::RecordingUi;
using volume_files::pattern;
using volume_files::readFile;
using volume_files::writeFile;

// Each medium offers 8192 bytes in 512-byte units: volume 1 takes A.DBF and
// the head of B.DBF, volume 2 the rest of B.DBF and C.DBF.
constexpr std::int64_t kCapacity = 8192;
constexpr std::int64_t kCluster = 512;
constexpr double kTotalBytes = 14000;

const std::string kCopyingB = "Copia archivio C:\\DATI\\B.DBF";
const std::string kCopyingC = "Copia archivio C:\\DATI\\C.DBF";
const std::string kDataWriteError =
    "Errore durante la scrittura del file di dati sul supporto di destinazione.";

std::string attention(const std::string& message) {
    return "ATTENZIONE!|" + message;
}

// A recording operator that acts once at a chosen moment of the copy: when
// the caption line shows `caption` for the `showing`-th time, or when the bar
// reaches `reached`.
class MomentUi : public RecordingUi {
public:
    std::string caption;
    long showing = 1;
    double reached = -1;
    std::function<void()> action;

    void setCaption(const std::string& text) override {
        RecordingUi::setCaption(text);
        if (text == caption && std::count(captions.begin(), captions.end(), text) == showing)
            act();
    }
    void displayProgress(double value) override {
        RecordingUi::displayProgress(value);
        if (reached >= 0 && value >= reached)
            act();
    }

private:
    void act() {
        if (auto a = std::exchange(action, {}))
            a();
    }
};

// The same file rewritten in place, as its application saves it.
void rewrite(const fs::path& file) {
    const auto when = fs::last_write_time(file);
    writeFile(file, pattern(static_cast<std::size_t>(fs::file_size(file)), 99));
    fs::last_write_time(file, when + std::chrono::seconds(1));
}

class StoppedBackup : public ::testing::Test {
protected:
    void SetUp() override { root = volume_files::scratchFolder("vault-stopped-"); }
    void TearDown() override {
        rt::FCloseAll();
        fs::remove_all(root);
    }

    fs::path medium(int k) const { return root / ("vol" + std::to_string(k)); }
    std::string mediumEntry(int k, std::int64_t capacity = kCapacity) const {
        return "A=" + medium(k).string() + ",capacity=" + std::to_string(capacity) +
               ",cluster=" + std::to_string(kCluster);
    }
    void insert(int k, std::int64_t capacity = kCapacity) const {
        rt::DriveMap::instance().load("C=" + (root / "c").string() + ";" +
                                      mediumEntry(k, capacity));
    }

    // The sources, and an older backup on both media.
    void fresh() {
        for (const char* dir : {"c", "vol1", "vol2"})
            fs::remove_all(root / dir);
        sources = {
            {"A.DBF", pattern(3000, 1)}, {"B.DBF", pattern(9000, 2)}, {"C.DBF", pattern(2000, 3)}};
        for (const auto& [name, bytes] : sources)
            writeFile(root / "c/DATI" / name, bytes);
        for (const int k : {1, 2})
            for (const char* kind : {"CTRL", "BACK"})
                writeFile(medium(k) / "COPIE" /
                              ("F" + std::string(kind) + "00" + std::to_string(k) + ".REC"),
                          "an older backup");
        fs::create_directories(root / "c/OUT");
    }

    struct ChildEnd {
        int status = 0;
        std::string lastBox;
        bool succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    };

    // Runs the backup of C:\DATI\*.* onto A:\COPIE in a child process, medium
    // 1 in the drive and medium 2 inserted for volume 2, after `arrange` set
    // the operator up.
    ChildEnd backupInChild(const std::function<void(MomentUi&)>& arrange) {
        const fs::path lastBox = root / "last-box.txt";
        fs::remove(lastBox);
        const pid_t child = ::fork();
        if (child == 0) {
            int code = 0;
            {
                insert(1);
                MomentUi ui;
                ui.answers = {{rt::IDYES, {}}, {rt::IDYES, [this] { insert(2); }}};
                arrange(ui);
                testutil::SleeperScope sleeper([](double) {});
                try {
                    vaultsave::BACKUP_FILE(ui, "A:\\COPIE\\", "C:\\DATI\\", "C:\\DATI\\*.*");
                } catch (const rt::ProgramExit& e) {
                    code = e.code;
                }
                writeFile(lastBox, ui.lastBox());
            }
            std::_Exit(code);
        }
        ChildEnd end;
        ::waitpid(child, &end.status, 0);
        end.lastBox = readFile(lastBox);
        return end;
    }

    // Restores from medium 1, then medium 2, into C:\OUT; answers the exit
    // code (0 when the job returned).
    int restore(RecordingUi& ui) {
        testutil::DriveMapScope drives;
        insert(1);
        ui.answers = {{rt::IDOK, {}}, {rt::IDOK, [this] { insert(2); }}};
        testutil::SleeperScope sleeper([](double) {});
        try {
            vaultload::Restore_File(ui, "A:\\COPIE\\", "C:\\OUT\\", false);
        } catch (const rt::ProgramExit& e) {
            return e.code;
        }
        return 0;
    }

    // The names of the ordinary files of a folder, run marks apart.
    static std::set<std::string> namesOf(const fs::path& folder) {
        const std::set<std::string> marks = volume_files::runMarksIn(folder);
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file() && !marks.count(e.path().filename().string()))
                out.insert(e.path().filename().string());
        return out;
    }

    // Bytes in use on medium k, every file rounded up to whole units.
    std::int64_t usage(int k) const {
        std::int64_t sum = 0;
        for (const auto& e : fs::recursive_directory_iterator(medium(k)))
            if (e.is_regular_file())
                sum +=
                    (static_cast<std::int64_t>(e.file_size()) + kCluster - 1) / kCluster * kCluster;
        return sum;
    }

    fs::path root;
    std::map<std::string, std::string> sources;
};

TEST_F(StoppedBackup, WhatAStoppedBackupLeftIsNeverRestoredAsAWholeVolume) {
    const struct {
        const char* what;
        int volume;          // the volume the backup stopped on
        std::string message; // its last box; "" when a signal ended it
        std::function<void()> before;
        std::function<void(MomentUi&)> arrange;
    } cases[] = {
        {"a file cut over both volumes rewritten between them",
         2,
         vaultsave::changedSourceMessage("C:\\DATI\\B.DBF"),
         {},
         [this](MomentUi& ui) {
             ui.answers.back().before = [this] {
                 rewrite(root / "c/DATI/B.DBF");
                 insert(2);
             };
         }},
        {"a file rewritten while volume 2 is written",
         2,
         vaultsave::changedSourceMessage("C:\\DATI\\C.DBF"),
         {},
         [this](MomentUi& ui) {
             ui.caption = kCopyingC;
             ui.action = [this] { rewrite(root / "c/DATI/C.DBF"); };
         }},
        {"the data file's name taken by a folder while volume 2 is written",
         2,
         kDataWriteError,
         {},
         [this](MomentUi& ui) {
             ui.caption = kCopyingC;
             ui.action = [this] { fs::create_directories(medium(2) / "COPIE/FBACK002.REC"); };
         }},
        {"medium 2 filled by another program before it takes any data",
         2,
         "Problemi in scrittura sul supporto di destinazione o supporto pieno.",
         {},
         [this](MomentUi& ui) {
             ui.caption = kCopyingB;
             ui.showing = 2;
             ui.action = [this] {
                 writeFile(medium(2) / "FILLER",
                           std::string(static_cast<std::size_t>(kCapacity - usage(2)), 'f'));
             };
         }},
        {"SIGTERM between two pieces of volume 2",
         2,
         "",
         {},
         [](MomentUi& ui) {
             ui.caption = kCopyingC;
             ui.action = [] { std::raise(SIGTERM); };
         }},
        {"SIGKILL between two pieces of volume 2",
         2,
         "",
         {},
         [](MomentUi& ui) {
             ui.caption = kCopyingC;
             ui.action = [] { std::raise(SIGKILL); };
         }},
        {"SIGTERM after the last chunk, before its source is checked",
         2,
         "",
         {},
         [](MomentUi& ui) {
             ui.reached = kTotalBytes;
             ui.action = [] { std::raise(SIGTERM); };
         }},
        {"SIGKILL after the last chunk, before its source is checked",
         2,
         "",
         {},
         [](MomentUi& ui) {
             ui.reached = kTotalBytes;
             ui.action = [] { std::raise(SIGKILL); };
         }},
        {"SIGKILL while volume 1's data file is written over an older backup",
         1,
         "",
         {},
         [](MomentUi& ui) {
             ui.caption = kCopyingB;
             ui.action = [] { std::raise(SIGKILL); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.before)
            c.before();
        const ChildEnd end = backupInChild([&](MomentUi& ui) {
            if (c.arrange)
                c.arrange(ui);
        });
        EXPECT_FALSE(end.succeeded()) << end.lastBox;
        if (!c.message.empty()) {
            EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 2) << end.status;
            EXPECT_EQ(end.lastBox, attention(c.message));
        }

        // The medium it stopped on holds the volume's control file, the
        // run's mark written before it and no data file; where the program
        // ran on, nothing else either.
        const std::string number = "00" + std::to_string(c.volume);
        const fs::path stopped = medium(c.volume) / "COPIE";
        EXPECT_TRUE(fs::is_regular_file(stopped / ("FCTRL" + number + ".REC")));
        EXPECT_FALSE(fs::is_regular_file(stopped / ("FBACK" + number + ".REC")));
        const std::set<std::string> stoppedMark = volume_files::runMarksIn(stopped);
        EXPECT_EQ(stoppedMark.size(), 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(namesOf(stopped), std::set<std::string>{"FCTRL" + number + ".REC"});
        }

        RecordingUi ui;
        EXPECT_EQ(restore(ui), 2);
        EXPECT_EQ(ui.lastBox(),
                  attention("Errore durante la lettura del file di dati A:\\COPIE\\FBACK" + number +
                            ".REC."))
            << ui.transcript();
        // Only A.DBF was whole on a whole volume; B.DBF, cut over both, and
        // C.DBF never appear, nor anything the restore kept them in.
        const fs::path out = root / "c/OUT";
        const std::set<std::string> whole =
            c.volume == 1 ? std::set<std::string>{} : std::set<std::string>{"A.DBF"};
        EXPECT_EQ(namesOf(out), whole);
        EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()),
                  static_cast<long>(whole.size()));
        if (whole.count("A.DBF")) {
            EXPECT_TRUE(testutil::sameBytes(readFile(out / "A.DBF"), sources["A.DBF"]));
        }

        // The next backup onto that medium clears whatever the stopped one
        // left there and writes a whole volume.
        {
            testutil::DriveMapScope drives;
            insert(c.volume, 1457664);
            fs::remove(medium(2) / "FILLER");
            RecordingUi again;
            again.answers = {{rt::IDYES, {}}};
            testutil::SleeperScope sleeper([](double) {});
            EXPECT_NO_THROW(
                vaultsave::BACKUP_FILE(again, "A:\\COPIE\\", "C:\\DATI\\", "C:\\DATI\\*.*"))
                << again.transcript();
        }
        EXPECT_EQ(namesOf(stopped), (std::set<std::string>{"FBACK001.REC", "FCTRL001.REC"}));
        const std::set<std::string> nextMark = volume_files::runMarksIn(stopped);
        EXPECT_EQ(nextMark.size(), 1u);
        EXPECT_NE(nextMark, stoppedMark) << "the stopped run's mark is left";
    }
}

} // namespace
