// The backup job against an operator's mistakes, a changing source and a
// hostile medium, in the test process: for every case the job either ends
// with a volume that holds the listed files as they were listed, or stops
// with its message before anything that was not the job's to change has
// changed. The operator is a recording fake, the pauses are injected, and no
// case waits for anything.
#include "copie/backup/BackupJob.h"
#include "copie/backup/VolumeFileNames.h"
#include "copie/format/ControlRecord.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"
#include "tests/copie/OpenFiles.h"
#include "tests/copie/RecordingUi.h"
#include "tests/copie/VolumeFiles.h"
#include "tests/support/FailingFolderRead.h"
#include "tests/support/Installers.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace vaultsave;
using copie_test::RecordingUi;
using volume_files::pattern;
using volume_files::readFile;
using volume_files::writeFile;

const std::string kPrompt = "Inserire il supporto destinazione n. ";

// A recording operator that also acts once the progress bar passes a value
// (the copy is under way).
class CopyingUi : public RecordingUi {
public:
    double past = 0;
    std::function<void()> onDisplay;
    void displayProgress(double v) override {
        RecordingUi::displayProgress(v);
        if (v > past)
            if (auto action = std::exchange(onDisplay, {}))
                action();
    }
};

class HostileMedium : public ::testing::Test {
protected:
    void SetUp() override {
        root = volume_files::scratchFolder("vault-hostile-medium-");
        openBefore = copie_test::openFiles();
    }
    void TearDown() override {
        EXPECT_EQ(copie_test::filesOpenedSince(openBefore), "") << "left open";
        rt::FCloseAll();
        drives.reset();
        fs::remove_all(root);
    }

    // A fresh world: the sources in c/DATI, yesterday's backup in
    // vol1/COPIE, an unrelated folder `outside`, drive A on vol1.
    void fresh(std::int64_t capacity = 1457664) {
        drives.reset();
        for (const char* dir : {"c", "vol1", "vol2", "outside"})
            fs::remove_all(root / dir);
        sources = {{"A.DBF", pattern(3000, 1)}, {"B.DBF", pattern(5000, 2)}};
        for (const auto& [name, bytes] : sources)
            writeFile(root / "c/DATI" / name, bytes);
        writeFile(root / "vol1/COPIE/FCTRL001.REC", "yesterday's control");
        writeFile(root / "vol1/COPIE/FBACK001.REC", "yesterday's data");
        writeFile(root / "outside/precious", "precious");
        fs::create_directories(root / "vol2");
        drives.emplace("C=" + (root / "c").string() + ";" + medium("vol1", capacity));
    }

    std::string medium(const std::string& dir, std::int64_t capacity = 1457664) const {
        return "A=" + (root / dir).string() + ",capacity=" + std::to_string(capacity) +
               ",cluster=512";
    }

    // Every entry under the folders that are not the job's to change (the
    // sources and `outside`), with its bytes; links as "-> target".
    std::map<std::string, std::string> untouchable() const {
        std::map<std::string, std::string> out;
        for (const char* dir : {"c", "outside"})
            for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
                const auto rel = fs::relative(e.path(), root).string();
                out[rel] = e.is_symlink()        ? "-> " + fs::read_symlink(e.path()).string()
                           : e.is_regular_file() ? readFile(e.path())
                                                 : "";
            }
        return out;
    }

    // Runs the backup of C:\DATI\*.* onto `destination`; answers the exit code
    // (0 when the job returned).
    int backup(RecordingUi& ui, const std::string& destination = "A:\\COPIE\\",
               std::function<void()> duringPause = {}) {
        testutil::SleeperScope sleeper([&](double) {
            if (auto action = std::exchange(duringPause, {}))
                action();
        });
        try {
            BACKUP_FILE(ui, destination, "C:\\DATI\\", "C:\\DATI\\*.*");
        } catch (const rt::ProgramExit& e) {
            return e.code;
        }
        return 0;
    }

    // The files a volume folder holds, by name.
    static std::map<std::string, std::string> filesOf(const fs::path& folder) {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file())
                out[e.path().filename().string()] = readFile(e.path());
        return out;
    }

    fs::path root;
    std::optional<testutil::DriveMapScope> drives;
    std::map<std::string, std::string> sources;
    std::multiset<std::string> openBefore;
};

RecordingUi::Answer yes(std::function<void()> before = {}) {
    return {rt::IDYES, std::move(before)};
}

std::string attention(const std::string& message) {
    return "ATTENZIONE!|" + message;
}

// The medium is refused before anything on it is erased: a destination
// reached through a link, a folder another program holds, a source that could
// not be read or that went away during the pause. Yesterday's backup stays.
TEST_F(HostileMedium, RefusedBeforeTheMediumIsCleared) {
    const std::string created = attention("Errore nella creazione della cartella di destinazione.");
    struct Case {
        std::string what;
        std::string destination;
        std::function<void(const fs::path&)> prepare;
        std::function<void(const fs::path&)> duringPause;
        std::string message;
    };
    const Case cases[] = {
        {"the destination folder is a link to a folder off the medium",
         "A:\\COPIE\\",
         [](const fs::path& top) {
             fs::rename(top / "vol1/COPIE", top / "vol1/OLD");
             fs::create_directory_symlink(top / "outside", top / "vol1/COPIE");
         },
         {},
         created},
        {"a folder on the way to the destination is a link",
         "A:\\VIA\\COPIE\\",
         [](const fs::path& top) {
             fs::create_directories(top / "outside/COPIE");
             writeFile(top / "outside/COPIE/KEEP", "keep");
             fs::create_directory_symlink(top / "outside", top / "vol1/VIA");
         },
         {},
         created},
        {"a missing destination under a link",
         "A:\\VIA\\NEW\\",
         [](const fs::path& top) {
             fs::create_directory_symlink(top / "outside", top / "vol1/VIA");
         },
         {},
         created},
        {"a source file turned into a pipe during the pause",
         "A:\\COPIE\\",
         {},
         [](const fs::path& top) {
             fs::remove(top / "c/DATI/B.DBF");
             ASSERT_EQ(::mkfifo((top / "c/DATI/B.DBF").c_str(), 0600), 0);
         },
         attention("Errore durante la lettura del file di origine C:\\DATI\\B.DBF.")},
        {"a source file removed during the pause",
         "A:\\COPIE\\",
         {},
         [](const fs::path& top) { fs::remove(top / "c/DATI/A.DBF"); },
         attention("Errore durante la lettura del file di origine C:\\DATI\\A.DBF.")},
        {"the source folder gone during the pause",
         "A:\\COPIE\\",
         {},
         [](const fs::path& top) { fs::rename(top / "c/DATI", top / "c/GONE"); },
         attention("La cartella degli archivi originali non esiste.")},
        {"every name for the unit's test file taken in the medium's root",
         "A:\\COPIE\\",
         [](const fs::path& top) {
             for (int n = 1; n <= 99; ++n)
                 writeFile(top / "vol1" / ((n < 10 ? "RZ0" : "RZ") + std::to_string(n)),
                           "somebody's");
         },
         {},
         attention("Non è possibile scrivere sul supporto di destinazione.")},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // A name the volume writes, taken by what the clearing leaves: the error
    // of the file that would fail, before anything is erased.
    const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link that leads nowhere",
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nowhere", p); }},
        {"a link to a folder",
         [](const fs::path& p) { fs::create_directory_symlink(p.parent_path(), p); }},
    };
    for (const auto& [name, error] : volumeFileNames(1))
        for (const auto& [kind, make] : kinds)
            all.push_back({name + " taken by " + kind,
                           "A:\\COPIE\\",
                           [name, make](const fs::path& top) {
                               fs::remove(top / "vol1/COPIE" / name);
                               make(top / "vol1/COPIE" / name);
                           },
                           {},
                           attention(error)});
    for (const auto& c : all) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.prepare)
            c.prepare(root);
        const auto volume = filesOf(root / "vol1/COPIE");
        auto expected = untouchable();
        RecordingUi ui;
        ui.answers = {yes()};
        EXPECT_EQ(backup(ui, c.destination,
                         c.duringPause ? [&] { c.duringPause(root); } : std::function<void()>()),
                  2);
        EXPECT_EQ(ui.lastBox(), c.message) << ui.transcript();
        if (c.duringPause) // what the case itself did to the sources
            expected = untouchable();
        EXPECT_EQ(untouchable(), expected) << "changed outside the job's folders";
        EXPECT_EQ(filesOf(root / "vol1/COPIE"), volume) << "the medium was cleared";
    }
}

// Two runs onto one folder: the second is refused at once, nothing erased.
TEST_F(HostileMedium, AFolderAnotherRunHoldsIsRefused) {
    fresh();
    const int held = ::open((root / "vol1/COPIE").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const auto volume = filesOf(root / "vol1/COPIE");
    const auto expected = untouchable();
    RecordingUi ui;
    ui.answers = {yes()};
    EXPECT_EQ(backup(ui), 2);
    ::close(held);
    EXPECT_EQ(ui.lastBox(), attention("La cartella di destinazione è in uso da parte di un'altra "
                                      "copia o di un ripristino degli archivi."));
    EXPECT_EQ(ui.boxes.size(), 2u) << ui.transcript();
    EXPECT_EQ(filesOf(root / "vol1/COPIE"), volume);
    EXPECT_EQ(untouchable(), expected);
}

// The destination folder swapped for a link to the sources while the phase
// caption pauses: the folder that was opened and checked is the one cleared
// and written, the sources are never touched.
TEST_F(HostileMedium, AFolderSwappedForALinkDuringThePauseChangesNothing) {
    fresh();
    const auto expected = untouchable();
    RecordingUi ui;
    ui.answers = {yes()};
    const int code = backup(ui, "A:\\COPIE\\", [&] {
        fs::rename(root / "vol1/COPIE", root / "vol1/OPENED");
        fs::create_directory_symlink(root / "c/DATI", root / "vol1/COPIE");
    });
    EXPECT_EQ(untouchable(), expected) << "the sources were touched";
    EXPECT_EQ(code, 0) << ui.transcript();
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "vol1/OPENED/FBACK001.REC"),
                                    sources["A.DBF"] + sources["B.DBF"]));
}

// "Sì" at volume 2 with volume 1 still in the drive: nothing is erased, the
// operator is told and asked again; the backup then goes on the new medium.
TEST_F(HostileMedium, VolumeOneLeftInTheDriveIsNotClearedForVolumeTwo) {
    fresh(4096);
    RecordingUi ui;
    ui.answers = {yes(), yes(), {rt::IDOK, {}}, yes([&] {
                      rt::DriveMap::instance().remap(medium("vol2", 8192));
                  })};
    EXPECT_EQ(backup(ui), 0) << ui.transcript();
    ASSERT_EQ(ui.boxes.size(), 4u) << ui.transcript();
    EXPECT_EQ(ui.boxes[0].text.rfind(kPrompt + "1", 0), 0u);
    EXPECT_EQ(ui.boxes[1].text.rfind(kPrompt + "2", 0), 0u);
    EXPECT_EQ(ui.boxes[2].text,
              attention("Questo supporto contiene già il volume n. 1 di queste copie archivi."));
    EXPECT_EQ(ui.boxes[3].text, ui.boxes[1].text);
    // Both volumes are there, and together they hold the files.
    const auto one = filesOf(root / "vol1/COPIE");
    const auto two = filesOf(root / "vol2/COPIE");
    ASSERT_TRUE(one.count("FBACK001.REC") && two.count("FBACK002.REC"));
    EXPECT_TRUE(testutil::sameBytes(one.at("FBACK001.REC") + two.at("FBACK002.REC"),
                                    sources["A.DBF"] + sources["B.DBF"]));
}

// An earlier volume of the run put back when volume 3 is asked for, as it
// was written: never cleared, named, and volume 3 asked for again. A medium
// whose control file has that name but other bytes (another run's volume)
// is cleared as any other.
TEST_F(HostileMedium, AnEarlierVolumePutBackIsNotClearedForALaterOne) {
    for (const int back : {1, 2}) {
        SCOPED_TRACE(back);
        fresh(4096);
        const fs::path vol3 = root / "vol3";
        fs::remove_all(vol3);
        fs::create_directories(vol3);
        const auto swapTo = [this](const std::string& folder) {
            return yes([this, folder] { rt::DriveMap::instance().remap(medium(folder, 4096)); });
        };
        RecordingUi ui;
        ui.answers = {yes(),
                      swapTo("vol2"),
                      swapTo("vol" + std::to_string(back)),
                      {rt::IDOK, {}},
                      swapTo("vol3")};
        EXPECT_EQ(backup(ui), 0) << ui.transcript();
        ASSERT_EQ(ui.boxes.size(), 5u) << ui.transcript();
        EXPECT_EQ(ui.boxes[2].text.rfind(kPrompt + "3", 0), 0u);
        EXPECT_EQ(ui.boxes[3].text, attention("Questo supporto contiene già il volume n. " +
                                              std::to_string(back) + " di queste copie archivi."));
        EXPECT_EQ(ui.boxes[4].text, ui.boxes[2].text);
        const auto one = filesOf(root / "vol1/COPIE");
        const auto two = filesOf(root / "vol2/COPIE");
        const auto three = filesOf(vol3 / "COPIE");
        ASSERT_TRUE(one.count("FBACK001.REC") && two.count("FBACK002.REC") &&
                    three.count("FBACK003.REC"));
        EXPECT_EQ(one.at("FBACK001.REC") + two.at("FBACK002.REC") + three.at("FBACK003.REC"),
                  sources["A.DBF"] + sources["B.DBF"]);
    }
    // Another backup's volume 1 in the drive for volume 2: cleared and used.
    fresh(4096);
    fs::remove_all(root / "vol3");
    writeFile(root / "vol2/COPIE/FCTRL001.REC", "another backup's volume 1");
    RecordingUi ui;
    ui.answers = {yes(), yes([&] { rt::DriveMap::instance().remap(medium("vol2", 4096)); }),
                  yes([&] { rt::DriveMap::instance().remap(medium("vol3", 4096)); })};
    fs::create_directories(root / "vol3");
    EXPECT_EQ(backup(ui), 0) << ui.transcript();
    EXPECT_EQ(ui.boxes.size(), 3u) << ui.transcript();
    EXPECT_FALSE(fs::exists(root / "vol2/COPIE/FCTRL001.REC"));
}

// An older run's volume 1 of the same files, its control file the same byte
// for byte as this run's, in the drive for volume 2: it is not this run's
// volume (it lacks this run's mark), so it is cleared and used.
TEST_F(HostileMedium, AnOlderRunsVolumeOfTheSameFilesIsClearedForALaterOne) {
    fresh(4096);
    // Volume 1 fills a medium of 4096 bytes; volume 2 takes the rest.
    const auto swapTo = [this](const std::string& folder) {
        return yes([this, folder] { rt::DriveMap::instance().remap(medium(folder, 8192)); });
    };
    {
        RecordingUi older;
        older.answers = {yes(), swapTo("vol2")};
        ASSERT_EQ(backup(older), 0) << older.transcript();
    }
    fs::remove_all(root / "vol3");
    fs::create_directories(root / "vol3");
    fs::copy(root / "vol1/COPIE", root / "vol3/COPIE");
    rt::DriveMap::instance().remap(medium("vol1", 4096));
    RecordingUi ui;
    ui.answers = {yes(), swapTo("vol3")};
    EXPECT_EQ(backup(ui), 0) << ui.transcript();
    EXPECT_EQ(ui.boxes.size(), 2u) << ui.transcript();
    const auto one = filesOf(root / "vol1/COPIE");
    const auto two = filesOf(root / "vol3/COPIE");
    ASSERT_TRUE(one.count("FBACK001.REC") && two.count("FBACK002.REC")) << ui.transcript();
    EXPECT_FALSE(two.count("FCTRL001.REC"));
    EXPECT_TRUE(testutil::sameBytes(one.at("FBACK001.REC") + two.at("FBACK002.REC"),
                                    sources["A.DBF"] + sources["B.DBF"]));
}

// A destination folder that cannot be listed when volume 2 is to go there
// (the medium fails to read it): not taken for an empty folder; a fatal
// error, and nothing on the medium is erased or written.
TEST_F(HostileMedium, ADestinationThatCannotBeListedIsNotTakenForEmpty) {
    fresh(4096);
    writeFile(root / "vol2/COPIE/OLD.DBF", "an older file");
    bool armed = false;
    bool failing = false;
    RecordingUi ui;
    ui.answers = {yes(), yes([&] {
                      rt::DriveMap::instance().remap(medium("vol2", 4096));
                      armed = true;
                  })};
    // From the pause of volume 2's clearing phase on, every folder read fails.
    testutil::EntryReaderScope reader([&](DIR* folder) -> const dirent* {
        if (failing) {
            errno = EIO;
            return nullptr;
        }
        return ::readdir(folder);
    });
    int code = 0;
    {
        testutil::SleeperScope sleeper([&](double) {
            if (std::exchange(armed, false))
                failing = true;
        });
        try {
            BACKUP_FILE(ui, "A:\\COPIE\\", "C:\\DATI\\", "C:\\DATI\\*.*");
        } catch (const rt::ProgramExit& e) {
            code = e.code;
        }
    }
    ASSERT_TRUE(failing);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(ui.lastBox(), attention("Non è possibile cancellare la cartella di destinazione."))
        << ui.transcript();
    EXPECT_EQ(filesOf(root / "vol2/COPIE"),
              (std::map<std::string, std::string>{{"OLD.DBF", "an older file"}}));
}

// A source folder whose reading fails part-way (a read error on its disk) is
// not backed up in part: the job stops before it asks for the first volume,
// and yesterday's backup stays as it was.
TEST_F(HostileMedium, ASourceFolderThatFailsPartWayIsNotBackedUpInPart) {
    fresh();
    for (unsigned i = 0; i < 300; ++i)
        writeFile(root / "c/DATI" / ("F" + std::to_string(i) + ".DBF"), pattern(10, i));
    const auto before = untouchable();
    testutil::EntryReaderScope reader(testutil::failingAfter(41));
    RecordingUi ui;
    ui.answers = {yes()};
    EXPECT_EQ(backup(ui), 2) << ui.transcript();
    EXPECT_EQ(ui.boxes.size(), 1u) << ui.transcript();
    EXPECT_EQ(ui.lastBox(), attention("Non vi sono file da copiare.")) << ui.transcript();
    EXPECT_EQ(filesOf(root / "vol1/COPIE"),
              (std::map<std::string, std::string>{{"FBACK001.REC", "yesterday's data"},
                                                  {"FCTRL001.REC", "yesterday's control"}}));
    EXPECT_EQ(untouchable(), before);
}

// The medium's folder is a mount point: while nothing is mounted there the
// drive is not ready and nothing is written into the bare folder; the volume
// is asked for again, and goes onto the medium once it is mounted.
TEST_F(HostileMedium, AMountPointDriveIsWrittenOnlyOnceItsMediumIsMounted) {
    fresh();
    bool mounted = false;
    std::vector<fs::path> asked;
    testutil::MountCheckScope mounts([&](const fs::path& folder) {
        asked.push_back(folder);
        return mounted;
    });
    rt::DriveMap::instance().remap("A=" + (root / "vol1").string() + ",mount");
    RecordingUi ui;
    ui.answers = {yes(), yes([&] { mounted = true; })};
    EXPECT_EQ(backup(ui), 0) << ui.transcript();
    ASSERT_EQ(ui.boxes.size(), 2u) << ui.transcript();
    EXPECT_EQ(ui.boxes[1].text, ui.boxes[0].text);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), root / "vol1");
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "vol1/COPIE/FBACK001.REC"),
                                    sources["A.DBF"] + sources["B.DBF"]));
}

// A source file that is no longer the file listed once a piece of it is
// copied: rewritten in place, replaced, cut; during its copy or between two
// volumes. The job stops naming it, never with success.
TEST_F(HostileMedium, ASourceChangedWhileItIsBackedUpStopsTheJob) {
    const auto rewrite = [](const fs::path& file) {
        const auto when = fs::last_write_time(file);
        writeFile(file, pattern(static_cast<std::size_t>(fs::file_size(file)), 77));
        fs::last_write_time(file, when + std::chrono::seconds(1));
    };
    const auto replace = [](const fs::path& file) {
        const fs::path other = file.parent_path() / "NEW.TMP";
        writeFile(other, readFile(file));
        fs::last_write_time(other, fs::last_write_time(file));
        fs::rename(other, file);
    };
    const auto cut = [](const fs::path& file) { fs::resize_file(file, 1000); };
    const struct {
        const char* what;
        bool betweenVolumes;
        std::function<void(const fs::path&)> change;
    } cases[] = {
        {"rewritten in place during its copy", false, rewrite},
        {"replaced during its copy", false, replace},
        {"cut during its copy", false, cut},
        {"rewritten in place between its two volumes", true, rewrite},
        {"replaced between its two volumes", true, replace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh(4096);
        const fs::path b = root / "c/DATI/B.DBF";
        CopyingUi ui;
        ui.answers = {yes()};
        if (c.betweenVolumes) {
            ui.answers.push_back(yes([&] {
                c.change(b);
                rt::DriveMap::instance().remap(medium("vol2", 4096));
            }));
        } else {
            // B's copy begins after A's 3000 bytes.
            ui.past = 3000;
            ui.onDisplay = [&] { c.change(b); };
            ui.answers.push_back(
                yes([&] { rt::DriveMap::instance().remap(medium("vol2", 4096)); }));
        }
        EXPECT_EQ(backup(ui), 2);
        EXPECT_EQ(ui.lastBox(), attention(changedSourceMessage("C:\\DATI\\B.DBF")))
            << ui.transcript();
    }
}

// The last steps of a volume fail: its data file cannot take its name (a
// folder put there while the volume was copied), or the folder's entries do
// not reach the device. The backup stops with the data file's write error and
// leaves no volume that restores: no data file under its name, nor its
// temporary.
TEST_F(HostileMedium, AVolumeWhoseLastStepsFailIsNotLeftAsAVolume) {
    bool flushFails = false;
    testutil::FolderFlusherScope flusher([&flushFails](int folder) {
        if (!flushFails)
            return ::fsync(folder);
        errno = EIO;
        return -1;
    });
    const struct {
        const char* what;
        std::function<void()> duringCopy;
    } cases[] = {
        {"a folder under the data file's name",
         [this] { fs::create_directory(root / "vol1/COPIE/FBACK001.REC"); }},
        {"the folder's entries not flushed", [&flushFails] { flushFails = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        flushFails = false;
        CopyingUi ui;
        ui.answers = {yes()};
        ui.onDisplay = c.duringCopy;
        EXPECT_EQ(backup(ui), 2);
        EXPECT_EQ(ui.lastBox(), attention(kDataWriteError)) << ui.transcript();
        EXPECT_FALSE(fs::is_regular_file(root / "vol1/COPIE/FBACK001.REC"));
        EXPECT_FALSE(fs::exists(root / "vol1/COPIE/FBACK001.TMP"));
        EXPECT_TRUE(fs::exists(root / "vol1/COPIE/FCTRL001.REC"));
    }
}

// A copy-on-write medium (btrfs) needs room of its own to rewrite, cut and
// name files once the data file has filled it: the room is kept beside the
// control file while the data file is written, and nothing of it is left on
// the volume. Other media keep none.
TEST_F(HostileMedium, ACopyOnWriteMediumKeepsRoomOnlyWhileItsDataFileIsWritten) {
    const struct {
        const char* what;
        unsigned long type;
        bool kept;
    } cases[] = {{"btrfs", rt::kCopyOnWriteFileSystem, true}, {"ext4", 0xEF53, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        drives.emplace("C=" + (root / "c").string() + ";A=" + (root / "vol1").string());
        testutil::FileSystemTyperScope typer([&c](int) { return static_cast<long>(c.type); });
        const fs::path room = root / "vol1/COPIE/FCTRL001.TMP";
        bool keptWhileCopying = false;
        CopyingUi ui;
        ui.answers = {yes()};
        ui.onDisplay = [&] { keptWhileCopying = fs::is_regular_file(room); };
        EXPECT_EQ(backup(ui), 0) << ui.transcript();
        EXPECT_EQ(keptWhileCopying, c.kept);
        const auto volume = filesOf(root / "vol1/COPIE");
        EXPECT_EQ(volume.count("FCTRL001.TMP"), 0u);
        EXPECT_EQ(volume.at("FBACK001.REC"), sources["A.DBF"] + sources["B.DBF"]);
    }
}

// A FAT medium takes no file of 4 GiB or more: however much room it has,
// volume 1's data file is planned to end at 4 GiB - 1 bytes and the rest of
// the last file planned goes to volume 2. The large sources are sparse and
// the job is stopped as soon as the copy starts, after the control file
// holds the plan; a medium with less room than that plans nothing of the
// bound and the case is skipped.
TEST_F(HostileMedium, AVolumeOnAFatMediumIsPlannedWithinTheLargestFileItTakes) {
    constexpr std::int64_t kLargestFatFile = 0xFFFFFFFFLL;
    constexpr std::int64_t kLargeSource = 3LL << 29; // 1.5 GiB, three of them
    fresh();
    if (fs::space(root).available < kLargestFatFile + (64LL << 20))
        GTEST_SKIP() << "the temporary folder's disk has less than 4 GiB free";
    for (const char* name : {"L1.DBF", "L2.DBF", "L3.DBF"}) {
        writeFile(root / "c/DATI" / name, "");
        fs::resize_file(root / "c/DATI" / name, static_cast<std::uintmax_t>(kLargeSource));
    }
    drives.emplace("C=" + (root / "c").string() + ";A=" + (root / "vol1").string());
    testutil::FileSystemTyperScope typer([](int) { return static_cast<long>(rt::kFatFileSystem); });
    std::string control;
    CopyingUi ui;
    ui.answers = {yes()};
    ui.onDisplay = [&] {
        control = readFile(root / "vol1/COPIE/FCTRL001.REC");
        throw rt::ProgramExit(3);
    };
    EXPECT_EQ(backup(ui), 3) << ui.transcript();

    constexpr auto record = static_cast<std::size_t>(copie::kRecordLength);
    ASSERT_GT(control.size(), record) << "no control file";
    std::int64_t planned = 0;
    copie::ControlRecord last;
    for (std::size_t at = record; at + record <= control.size(); at += record) {
        last = copie::ControlRecord::decode(std::string_view(control).substr(at));
        planned += last.Byte2WriteArchivio;
    }
    EXPECT_EQ(planned, kLargestFatFile);
    EXPECT_LT(last.Byte2WriteArchivio, last.SizeArchivio) << last.NameArchivio;
}

// The run's mark cannot be made on the medium for volume 2: its name is
// taken (a folder made there) once the medium was cleared, while it is
// measured. The backup stops with the control file's write error; it never
// ends with a volume that lacks the mark, which no restore takes for one of
// this run's.
TEST_F(HostileMedium, AVolumeWhoseRunMarkCannotBeMadeStopsTheBackup) {
    fresh(4096);
    writeFile(root / "vol2/COPIE/OLD.DBF", "an older file");
    RecordingUi ui;
    ui.answers = {yes(), yes([&] { rt::DriveMap::instance().remap(medium("vol2", 8192)); })};
    // The medium is measured by walking its folders: the first walk after the
    // clearing takes the name.
    fs::path taken;
    testutil::EntryReaderScope reader([&](DIR* folder) -> const dirent* {
        const fs::path copie = root / "vol2/COPIE";
        if (taken.empty() && fs::exists(copie) && !fs::exists(copie / "OLD.DBF")) {
            const auto marks = volume_files::runMarksIn(root / "vol1/COPIE");
            if (marks.size() == 1) {
                taken = copie / *marks.begin();
                fs::create_directory(taken);
            }
        }
        return ::readdir(folder);
    });
    EXPECT_EQ(backup(ui), 2) << ui.transcript();
    ASSERT_FALSE(taken.empty()) << "the medium was never cleared";
    EXPECT_EQ(ui.lastBox(), attention(kControlWriteError)) << ui.transcript();
    EXPECT_FALSE(fs::exists(root / "vol2/COPIE/FCTRL002.REC"));
    EXPECT_FALSE(fs::exists(root / "vol2/COPIE/FBACK002.REC"));
}

// Source and volumes on one drive: the source folder of the medium inserted
// for volume 2 holds the file as its application saved it meanwhile. Its
// tail is not taken from there behind the head from volume 1.
TEST_F(HostileMedium, ASourceOnTheSwappedMediumIsAnotherFile) {
    // The sources take 8192 bytes of each medium; 4096 are left for the backup.
    fresh(12288);
    for (const char* vol : {"vol1", "vol2"})
        for (const auto& [name, bytes] : sources)
            writeFile(root / vol / "DATI" / name, bytes);
    writeFile(root / "vol2/DATI/B.DBF", pattern(5000, 9));
    RecordingUi ui;
    ui.answers = {yes(), yes([&] { rt::DriveMap::instance().remap(medium("vol2", 12288)); })};
    int code = 0;
    {
        testutil::SleeperScope sleeper([](double) {});
        try {
            BACKUP_FILE(ui, "A:\\COPIE\\", "A:\\DATI\\", "A:\\DATI\\*.*");
        } catch (const rt::ProgramExit& e) {
            code = e.code;
        }
    }
    EXPECT_EQ(code, 2);
    EXPECT_EQ(ui.lastBox(), attention(changedSourceMessage("A:\\DATI\\B.DBF"))) << ui.transcript();
}

} // namespace
