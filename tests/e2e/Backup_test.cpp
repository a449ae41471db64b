// vaultsave run as a process on emulated volumes, answered by a scripted
// operator; the transcript, the exit code and the volumes are checked.
#include "copie/format/ControlRecord.h"
#include "copie/format/RunMark.h"
#include "tests/e2e/MountedMedium.h"
#include "tests/e2e/ProcessSupport.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using e2e::Box;
using e2e::Outcome;
using namespace copie;

const std::string kTitle = "Avviso di Vessimo per Windows";

std::string prompt(int volume) {
    return "Inserire il supporto destinazione n. " + std::to_string(volume) +
           "\n\nATTENZIONE!\nI dati dell'azienda contenuti nella cartella di destinazione del "
           "supporto saranno sovrascritti!\n\nContinuare?";
}

std::string attention(const std::string& message) {
    return "ATTENZIONE!\n" + message;
}

std::string le32(std::int32_t v) {
    std::string out(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return out;
}

std::string record(const std::string& name, std::int32_t a, std::int32_t b, std::int32_t c,
                   std::int32_t d) {
    return name + std::string(125 - name.size(), ' ') + le32(a) + le32(b) + le32(c) + le32(d);
}

std::vector<ControlRecord> readControl(const fs::path& path) {
    const std::string bytes = e2e::readFile(path);
    std::vector<ControlRecord> out;
    for (std::size_t at = 0; at + 141 <= bytes.size(); at += 141)
        out.push_back(ControlRecord::decode(std::string_view(bytes).substr(at, 141)));
    return out;
}

// Rebuilds the files from volume folders, in order, checking that every piece
// continues its file where the previous one ended.
std::map<std::string, std::string> reassemble(const std::vector<fs::path>& folders) {
    std::map<std::string, std::string> files;
    for (std::size_t v = 0; v < folders.size(); ++v) {
        const auto control = readControl(folders[v] / CONTROLFILENAME("", static_cast<int>(v + 1)));
        const std::string data =
            e2e::readFile(folders[v] / DATAFILENAME(CONTROLFILENAME("", static_cast<int>(v + 1))));
        EXPECT_FALSE(control.empty());
        std::size_t position = 0;
        for (std::size_t r = 1; r < control.size(); ++r) {
            const auto& p = control[r];
            auto& content = files[p.NameArchivio];
            EXPECT_EQ(static_cast<std::size_t>(p.InitByteArchivio), content.size())
                << p.NameArchivio;
            EXPECT_EQ(static_cast<std::size_t>(p.InitPositionArchivio), position);
            content += data.substr(position, static_cast<std::size_t>(p.Byte2WriteArchivio));
            position += static_cast<std::size_t>(p.Byte2WriteArchivio);
        }
        EXPECT_EQ(position, data.size()) << "data file of volume " << v + 1;
    }
    return files;
}

// Bytes a volume folder uses, every file rounded up to whole clusters.
std::uintmax_t usage(const fs::path& folder, std::uintmax_t cluster) {
    std::uintmax_t sum = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            sum += (e.file_size() + cluster - 1) / cluster * cluster;
    return sum;
}

// Every ordinary file under `folder` with its bytes, by relative path.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            out[fs::relative(e.path(), folder).string()] = e2e::readFile(e.path());
    return out;
}

class BackupProcess : public ::testing::Test {
protected:
    e2e::Sandbox box;
    fs::path c = box.dir("c");
    fs::path dati = box.dir("c/DATI");

    // "A=<folder>,capacity=...,cluster=..." for volume folder `name`.
    std::string volume(const std::string& name, std::uint64_t capacity = 1457664,
                       std::uint64_t cluster = 512) {
        return "A=" + box.dir(name).string() + ",capacity=" + std::to_string(capacity) +
               ",cluster=" + std::to_string(cluster);
    }
    std::string drives(const std::string& volumeEntry) {
        return "C=" + c.string() + ";" + volumeEntry;
    }

    Outcome backup(const std::vector<std::string>& args, const std::string& volumeEntry,
                   const std::vector<std::string>& answers) {
        return box.run(VAULTSAVE_BIN, args, drives(volumeEntry), answers);
    }
    // The backup run as a user, for whom a folder's permission bits hold and
    // a file system's reserved units are out of reach: root is left without
    // the powers to override them (setpriv takes them out of the bounding set
    // before the program starts).
    Outcome backupAsUser(const std::vector<std::string>& args, const std::string& volumeEntry,
                         const std::vector<std::string>& answers) {
        if (::geteuid() != 0)
            return backup(args, volumeEntry, answers);
        std::vector<std::string> wrapped{"--bounding-set=-dac_override,-sys_resource",
                                         VAULTSAVE_BIN};
        wrapped.insert(wrapped.end(), args.begin(), args.end());
        return box.run("/usr/bin/setpriv", wrapped, drives(volumeEntry), answers);
    }

    std::map<std::string, std::string> sources;
    void source(const std::string& name, std::size_t size) {
        sources[name] = volume_files::pattern(size, static_cast<unsigned>(size + name.size()));
        e2e::writeFile(dati / name, sources[name]);
    }
};

void expectPrompt(const Box& b, int volume, int answer) {
    EXPECT_EQ(b.title, kTitle);
    EXPECT_EQ(b.text, prompt(volume));
    EXPECT_EQ(b.buttons, 4);
    EXPECT_EQ(b.style, 64);
    EXPECT_EQ(b.defaultButton, 0);
    EXPECT_EQ(b.answer, answer);
}

void expectError(const Outcome& run, const std::string& message) {
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    ASSERT_FALSE(run.boxes.empty()) << run.errors;
    const Box& b = run.boxes.back();
    EXPECT_EQ(b.title, kTitle);
    EXPECT_EQ(b.text, attention(message));
    EXPECT_EQ(b.buttons, 0);
    EXPECT_EQ(b.style, 16);
    EXPECT_EQ(b.defaultButton, 0);
}

TEST_F(BackupProcess, ThreeVolumesWithMediaSwapsAndAFileCutAcrossThem) {
    source("A.DBF", 3000);
    source("B.DBF", 14000);
    source("C.DBF", 2000);
    const Outcome run =
        backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 8192),
               {"yes", "yes then " + volume("vol2", 8192), "yes then " + volume("vol3", 8192)});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.boxes.size(), 3u);
    for (int v = 0; v < 3; ++v)
        expectPrompt(run.boxes[static_cast<std::size_t>(v)], v + 1, 6);

    const std::vector<fs::path> folders{box.root() / "vol1/COPIE", box.root() / "vol2/COPIE",
                                        box.root() / "vol3/COPIE"};
    EXPECT_TRUE(testutil::sameBytes(reassemble(folders), sources));
    // B.DBF has a piece on each volume; volumes never exceed their capacity.
    for (int v = 0; v < 3; ++v) {
        const auto control =
            readControl(folders[static_cast<std::size_t>(v)] / CONTROLFILENAME("", v + 1));
        EXPECT_EQ(control[0].NameArchivio, "C:\\DATI\\");
        EXPECT_EQ(control[0].InitByteArchivio, 19000);
        EXPECT_EQ(control[0].Byte2WriteArchivio, 2);
        EXPECT_EQ(control[0].SizeArchivio, static_cast<int>(control.size()) - 2);
        EXPECT_TRUE(std::any_of(control.begin() + 1, control.end(),
                                [](const ControlRecord& r) { return r.NameArchivio == "B.DBF"; }));
        EXPECT_LE(usage(box.root() / ("vol" + std::to_string(v + 1)), 512), 8192u);
    }
    EXPECT_FALSE(fs::exists(box.root() / "vol1/RZ01")) << "the test file is erased";
}

// Media of different kinds: volume 1 on a disk of 512-byte units, volumes 2
// and 3 on disks of 4096-byte units. Each medium is measured and filled in
// its own units, never beyond what it holds; the files come back whole.
TEST_F(BackupProcess, AMediumWithALargerUnitIsFilledInItsOwnUnits) {
    source("A.DBF", 5000);
    source("B.DBF", 9000);
    source("C.DBF", 9000);
    const Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 8192, 512),
                               {"yes", "yes then " + volume("vol2", 16384, 4096),
                                "yes then " + volume("vol3", 16384, 4096)});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.boxes.size(), 3u);
    for (int v = 0; v < 3; ++v)
        expectPrompt(run.boxes[static_cast<std::size_t>(v)], v + 1, 6);
    EXPECT_TRUE(
        testutil::sameBytes(reassemble({box.root() / "vol1/COPIE", box.root() / "vol2/COPIE",
                                        box.root() / "vol3/COPIE"}),
                            sources));
    EXPECT_LE(usage(box.root() / "vol1", 512), 8192u);
    for (const char* later : {"vol2", "vol3"}) {
        EXPECT_LE(usage(box.root() / later, 4096), 16384u) << later;
        EXPECT_FALSE(fs::exists(box.root() / later / "RZ01")) << later;
    }
}

// Media formatted by their owner, mounted, written by a user without the
// reserve, whose file systems spend units of their own on a file's
// bookkeeping (an extent block, indirect blocks). Each volume is planned to
// fill its medium, written as far as the medium takes it and planned again
// within that: it fits, leaves the medium full to within a few units, and
// the files come back whole.
TEST_F(BackupProcess, EachVolumeFitsItsMediumAsItIsFormatted) {
    // Megabytes of one pattern, each numbered: quick to make, no two alike.
    const std::string block = volume_files::pattern(1 << 20, 7);
    for (const auto& [name, size] : {std::pair<std::string, std::size_t>{"A.DBF", 5'000'000},
                                     {"B.DBF", 4'000'000},
                                     {"C.DBF", 3'500'000}}) {
        std::string& bytes = sources[name];
        for (int mb = 0; bytes.size() < size; ++mb)
            bytes += std::to_string(mb) + name + block;
        bytes.resize(size);
        e2e::writeFile(dati / name, bytes);
    }
    const struct {
        const char* what;
        std::vector<std::string> mkfs;
    } kinds[] = {
        {"ext4 with 1 KiB blocks", {"/usr/sbin/mkfs.ext4", "-q", "-F", "-m", "0", "-b", "1024"}},
        {"ext2", {"/usr/sbin/mkfs.ext2", "-q", "-F", "-m", "0"}},
        {"ext3", {"/usr/sbin/mkfs.ext3", "-q", "-F", "-m", "0"}},
    };
    std::vector<e2e::MountedMedium> media;
    std::vector<fs::path> folders;
    std::vector<std::string> answers{"yes"};
    for (const auto& kind : kinds) {
        const std::string name = "medium" + std::to_string(media.size() + 1);
        const fs::path at = box.dir(name);
        media.push_back(
            e2e::MountedMedium::image(box.root() / (name + ".img"), 4 << 20, kind.mkfs, at));
        if (!media.back().mounted())
            GTEST_SKIP() << "no " << kind.what << " can be mounted here";
        folders.push_back(at / "COPIE");
        if (media.size() > 1)
            answers.push_back("yes then A=" + at.string());
    }
    answers.push_back("yes then A=" + box.dir("rest").string());
    folders.push_back(box.root() / "rest/COPIE");

    const Outcome run = backupAsUser({"C:\\DATI\\*.*", "A:\\COPIE"},
                                     "A=" + folders[0].parent_path().string(), answers);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.boxes.size(), 4u);
    EXPECT_TRUE(testutil::sameBytes(reassemble(folders), sources));
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        struct statvfs left;
        ASSERT_EQ(::statvfs(folders[k].parent_path().c_str(), &left), 0);
        EXPECT_LE(left.f_bavail, 8u)
            << kinds[k].what << ": units of " << left.f_frsize << " bytes left free";
    }
}

TEST_F(BackupProcess, ControlAndDataFilesByteForByteForTheTwoVolumeExample) {
    // Two files of 1000 and 5000 bytes on volumes with 4096 bytes free and
    // 512-byte allocation units.
    source("A.DBF", 1000);
    source("B.DBF", 5000);
    const Outcome run = backup({"C:\\DATI\\*.DBF", "A:\\COPIE\\"}, volume("vol1", 4096),
                               {"yes", "yes then " + volume("vol2", 4096)});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.boxes.size(), 2u);

    EXPECT_EQ(e2e::readFile(box.root() / "vol1/COPIE/FCTRL001.REC"),
              record("C:\\DATI\\", 0, 6000, 1, 1) + record("A.DBF", 0, 0, 1000, 1000) +
                  record("B.DBF", 1000, 0, 2584, 5000));
    EXPECT_TRUE(testutil::sameBytes(e2e::readFile(box.root() / "vol1/COPIE/FBACK001.REC"),
                                    sources["A.DBF"] + sources["B.DBF"].substr(0, 2584)));
    EXPECT_EQ(e2e::readFile(box.root() / "vol2/COPIE/FCTRL002.REC"),
              record("C:\\DATI\\", 0, 6000, 1, 0) + record("B.DBF", 0, 2584, 2416, 2416));
    EXPECT_TRUE(testutil::sameBytes(e2e::readFile(box.root() / "vol2/COPIE/FBACK002.REC"),
                                    sources["B.DBF"].substr(2584)));
    // Beside them each volume holds the run's mark, an empty file, the same
    // on both, and nothing else.
    const auto vol1 = filesUnder(box.root() / "vol1/COPIE");
    const auto vol2 = filesUnder(box.root() / "vol2/COPIE");
    ASSERT_EQ(vol1.size(), 3u);
    ASSERT_EQ(vol2.size(), 3u);
    const std::string mark = std::prev(vol1.end())->first;
    EXPECT_EQ(RunMark::among({mark}).kind(), RunMark::Kind::One) << mark;
    EXPECT_EQ(vol1.at(mark), "");
    EXPECT_EQ(vol2.count(mark), 1u) << mark;
}

TEST_F(BackupProcess, NoAtTheThirdVolumeLeavesTheFirstTwoAsWritten) {
    source("A.DBF", 3000);
    source("B.DBF", 14000);
    source("C.DBF", 2000);
    const Outcome run =
        backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 8192),
               {"yes", "yes then " + volume("vol2", 8192), "no then " + volume("vol3", 8192)});
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    ASSERT_EQ(run.boxes.size(), 3u);
    expectPrompt(run.boxes[2], 3, 7);
    const auto files = reassemble({box.root() / "vol1/COPIE", box.root() / "vol2/COPIE"});
    EXPECT_TRUE(testutil::sameBytes(files.at("A.DBF"), sources["A.DBF"]));
    EXPECT_TRUE(testutil::sameBytes(files.at("B.DBF"),
                                    sources["B.DBF"].substr(0, files.at("B.DBF").size())));
    EXPECT_TRUE(fs::is_empty(box.root() / "vol3"));
}

// A volume this run wrote put back when a later one is asked for (volume 1
// or 2 for volume 3, volume 2 left in the drive): nothing on it is erased,
// the operator is told which volume it holds and asked again.
TEST_F(BackupProcess, AVolumeOfThisRunPutBackIsNeverClearedForALaterOne) {
    source("A.DBF", 3000);
    source("B.DBF", 14000);
    source("C.DBF", 2000);
    for (const int back : {1, 2}) {
        SCOPED_TRACE("volume " + std::to_string(back) + " put back for volume 3");
        for (const char* name : {"vol1", "vol2", "vol3"})
            fs::remove_all(box.root() / name);
        const std::string backEntry = volume("vol" + std::to_string(back), 8192);
        const Outcome run =
            backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 8192),
                   {"yes", "yes then " + volume("vol2", 8192), "yes then " + backEntry, "ok",
                    "yes then " + volume("vol3", 8192)});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.boxes.size(), 5u);
        expectPrompt(run.boxes[2], 3, 6);
        EXPECT_EQ(run.boxes[3].text, attention("Questo supporto contiene già il volume n. " +
                                               std::to_string(back) + " di queste copie archivi."));
        EXPECT_EQ(run.boxes[3].buttons, 0);
        EXPECT_EQ(run.boxes[3].style, 16);
        expectPrompt(run.boxes[4], 3, 6);
        EXPECT_TRUE(
            testutil::sameBytes(reassemble({box.root() / "vol1/COPIE", box.root() / "vol2/COPIE",
                                            box.root() / "vol3/COPIE"}),
                                sources));
    }
}

// A drive whose folder is a mount point with nothing mounted holds no medium:
// nothing is written into the bare folder, the volume is asked for again,
// and the backup goes on once a medium is there.
TEST_F(BackupProcess, AMountPointWithNothingMountedIsAskedForAgain) {
    source("A.DBF", 3000);
    const fs::path bare = box.dir("usb");
    const Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, "A=" + bare.string() + ",mount",
                               {"yes", "yes then " + volume("vol1")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.boxes.size(), 2u);
    expectPrompt(run.boxes[0], 1, 6);
    expectPrompt(run.boxes[1], 1, 6);
    EXPECT_TRUE(fs::is_empty(bare)) << "written into the folder without a medium";
    EXPECT_TRUE(testutil::sameBytes(reassemble({box.root() / "vol1/COPIE"}), sources));
}

TEST_F(BackupProcess, AnOperatorWhoNeverAnswersStopsTheBackupAtThatVolume) {
    source("A.DBF", 5000);
    const Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 4096), {"yes"});
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_EQ(run.boxes.size(), 2u);
    EXPECT_TRUE(run.boxes[1].unanswered);
    expectPrompt(run.boxes[1], 2, 7);
    EXPECT_TRUE(fs::exists(box.root() / "vol1/COPIE/FBACK001.REC"));
}

TEST_F(BackupProcess, CommandLineChecksInOrder) {
    source("A.DBF", 10);
    const std::string A =
        "Non sono stati passati i parametri corretti al programma di copie archivi.";
    const std::string B = "Deve essere indicato il supporto di destinazione delle copie archivi.";
    const std::string C = "Non sono stati indicati i file che devono essere copiati.";
    const std::string D = "La cartella degli archivi originali non esiste.";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, A},
        {{"C:\\DATI\\*.*"}, A},
        {{"C:\\DATI\\*.*", "A:\\COPIE", "X"}, A},
        {{"C:\\DATI\\*.*", "COPIE"}, B},
        {{"C:\\DATI\\*.*", "\\COPIE"}, B},
        {{"C:\\DATI\\*.*", "A"}, B},
        {{"C:\\DATI\\", "A:"}, C},
        {{"", "A:"}, C},
        {{"", "COPIE"}, B},
        {{"*.DBF", "A:"}, D},
        {{"C:\\NONE\\*.*", "A:"}, D},
        {{"C:\\DATI\\A.DBF\\*.*", "A:"}, D},
        {{"C:\\DATI\\*.TXT", "A:"}, "Non vi sono file da copiare."},
    };
    e2e::writeFile(box.root() / "vol1/KEEP.TXT", "keep");
    for (const auto& tc : cases) {
        const Outcome run = backup(tc.args, volume("vol1"), {"yes"});
        SCOPED_TRACE(tc.message);
        EXPECT_EQ(run.boxes.size(), 1u);
        expectError(run, tc.message);
        EXPECT_EQ(e2e::readFile(box.root() / "vol1/KEEP.TXT"), "keep");
    }
}

TEST_F(BackupProcess, DriveRootDestinationErasesOnlyOrdinaryFiles) {
    source("A.DBF", 100);
    const fs::path vol = box.dir("vol1");
    e2e::writeFile(vol / "OLD.TXT", "old");
    e2e::writeFile(vol / "SUB/KEEP.TXT", "keep");
    e2e::writeFile(box.root() / "outside.txt", "outside");
    fs::create_symlink(box.root() / "outside.txt", vol / "LINK.TXT");
    const Outcome run = backup({"C:\\DATI\\*.*", "A:"}, volume("vol1"), {"yes"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(fs::exists(vol / "OLD.TXT"));
    EXPECT_EQ(e2e::readFile(vol / "SUB/KEEP.TXT"), "keep");
    // The link is listed as the file it leads to: erasing it erases the link
    // itself, never the file outside the medium.
    EXPECT_FALSE(fs::exists(fs::symlink_status(vol / "LINK.TXT")));
    EXPECT_EQ(e2e::readFile(box.root() / "outside.txt"), "outside");
    EXPECT_TRUE(testutil::sameBytes(reassemble({vol}).at("A.DBF"), sources["A.DBF"]));
}

TEST_F(BackupProcess, ExistingDestinationIsEmptiedMissingOneIsCreated) {
    source("A.DBF", 100);
    const fs::path vol = box.dir("vol1");
    e2e::writeFile(vol / "COPIE/FCTRL002.REC", "stale volume");
    e2e::writeFile(vol / "COPIE/SUB/KEEP.TXT", "keep");
    Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1"), {"yes"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(fs::exists(vol / "COPIE/FCTRL002.REC"));
    EXPECT_TRUE(fs::exists(vol / "COPIE/SUB/KEEP.TXT"));

    run = backup({"C:\\DATI\\*.*", "A:\\NUOVA"}, volume("vol2"), {"yes"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(
        testutil::sameBytes(reassemble({box.root() / "vol2/NUOVA"}).at("A.DBF"), sources["A.DBF"]));

    run = backup({"C:\\DATI\\*.*", "A:\\MANCA\\SUB"}, volume("vol3"), {"yes"});
    expectError(run, "Errore nella creazione della cartella di destinazione.");
}

// A read-only file among last night's volume: the folder cannot be cleared,
// and nothing of it is erased.
TEST_F(BackupProcess, ReadOnlyFileInTheDestinationStopsTheClearing) {
    source("A.DBF", 100);
    const fs::path vol = box.dir("vol1");
    e2e::writeFile(vol / "COPIE/FCTRL001.REC", "last night's control");
    e2e::writeFile(vol / "COPIE/FBACK001.REC", "last night's data");
    e2e::writeFile(vol / "COPIE/LOCKED.TXT", "locked");
    fs::permissions(vol / "COPIE/LOCKED.TXT", fs::perms::owner_read | fs::perms::group_read);
    const auto before = filesUnder(vol);
    const Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1"), {"yes"});
    expectError(run, "Non è possibile cancellare la cartella di destinazione.");
    EXPECT_EQ(filesUnder(vol), before);
}

// A name the volume writes, taken in the destination by what the clearing
// does not erase (a folder, a link that leads nowhere; every name and kind in
// HostileMedium_test.cpp), for volume 1 or a later one, in a folder or a
// drive's root: found before anything is erased; the backup stops with the
// error of the file that could not be written, and the medium is as it was.
TEST_F(BackupProcess, ANameTheVolumeNeedsTakenStopsBeforeTheMediumIsCleared) {
    source("A.DBF", 3000);
    source("B.DBF", 5000);
    const std::string control =
        "Errore durante la scrittura del file di controllo sul supporto di destinazione.";
    const std::string data =
        "Errore durante la scrittura del file di dati sul supporto di destinazione.";
    enum Kind { Folder, DanglingLink };
    const struct {
        const char* name;
        Kind kind;
        std::string destination;
        bool second; // the medium is inserted for volume 2
        std::string message;
    } cases[] = {
        {"FBACK001.TMP", Folder, "A:\\COPIE", false, data},
        {"FCTRL002.REC", DanglingLink, "A:\\", true, control},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.name) + " in " + tc.destination +
                     (tc.second ? ", volume 2" : ""));
        for (const char* name : {"vol1", "medium"})
            fs::remove_all(box.root() / name);
        const fs::path medium = box.dir("medium");
        const fs::path folder = tc.destination == "A:\\" ? medium : box.dir("medium/COPIE");
        e2e::writeFile(folder / "OLD.DBF", "last night's");
        e2e::writeFile(medium / "KEEP.TXT", "keep");
        const fs::path taken = folder / tc.name;
        switch (tc.kind) {
        case Folder:
            fs::create_directory(taken);
            break;
        case DanglingLink:
            fs::create_symlink(box.root() / "nowhere", taken);
            break;
        }
        const auto before = filesUnder(medium);
        const std::string mediumEntry = volume("medium", 8192);
        const Outcome run = tc.second
                                ? backup({"C:\\DATI\\*.*", tc.destination}, volume("vol1", 4096),
                                         {"yes", "yes then " + mediumEntry})
                                : backup({"C:\\DATI\\*.*", tc.destination}, mediumEntry, {"yes"});
        expectError(run, tc.message);
        EXPECT_EQ(run.boxes.size(), tc.second ? 3u : 2u);
        EXPECT_EQ(filesUnder(medium), before) << "the medium was changed";
        EXPECT_TRUE(fs::exists(fs::symlink_status(taken)));
    }
}

// A medium the user may write only below its root (a disk mounted by root,
// its COPIE folder the user's), as volume 1 or as a later one: the root's
// test file is found out before anything on the medium is erased, and last
// night's backup stays as it was. A destination folder the user cannot write
// cannot be cleared either, and loses nothing.
TEST_F(BackupProcess, AMediumThatCannotBeWrittenIsFoundOutBeforeItIsCleared) {
    source("A.DBF", 3000);
    source("B.DBF", 5000);
    const std::string cannotWrite = "Non è possibile scrivere sul supporto di destinazione.";
    const struct {
        const char* what;
        std::string destination;
        const char* readOnly; // the folder on the medium without write bits
        bool second;          // the medium is inserted for volume 2
        std::string message;
    } cases[] = {
        {"its root, for volume 1", "A:\\COPIE", "", false, cannotWrite},
        {"its root, for volume 2", "A:\\COPIE", "", true, cannotWrite},
        {"its root, the destination itself", "A:\\", "", false, cannotWrite},
        {"the destination folder", "A:\\COPIE", "COPIE", false,
         "Non è possibile cancellare la cartella di destinazione."},
    };
    const auto readWrite = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const auto readOnly = readWrite & ~fs::perms::owner_write;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        for (const char* name : {"vol1", "medium"})
            fs::remove_all(box.root() / name);
        const fs::path medium = box.dir("medium");
        e2e::writeFile(medium / "COPIE/FCTRL001.REC", "last night's control");
        e2e::writeFile(medium / "COPIE/FBACK001.REC", "last night's data");
        e2e::writeFile(medium / "KEEP.TXT", "keep");
        const auto before = filesUnder(medium);
        fs::permissions(medium / tc.readOnly, readOnly);
        const std::string mediumEntry = volume("medium", 8192);
        const Outcome run =
            tc.second ? backupAsUser({"C:\\DATI\\*.*", tc.destination}, volume("vol1", 4096),
                                     {"yes", "yes then " + mediumEntry})
                      : backupAsUser({"C:\\DATI\\*.*", tc.destination}, mediumEntry, {"yes"});
        fs::permissions(medium / tc.readOnly, readWrite);
        expectError(run, tc.message);
        EXPECT_EQ(run.boxes.size(), tc.second ? 3u : 2u);
        EXPECT_EQ(filesUnder(medium), before) << "the medium was changed";
    }
}

TEST_F(BackupProcess, FilesThatCouldNotBeStoredStopBeforeTheFirstVolume) {
    const fs::path vol = box.dir("vol1");
    e2e::writeFile(vol / "COPIE/OLD.TXT", "old");
    const auto check = [&](const std::string& pattern, const std::string& message) {
        const Outcome run = backup({pattern, "A:\\COPIE"}, volume("vol1"), {"yes"});
        SCOPED_TRACE(message);
        EXPECT_EQ(run.boxes.size(), 1u) << "no volume asked for";
        expectError(run, message);
        EXPECT_TRUE(fs::exists(vol / "COPIE/OLD.TXT"));
    };
    {
        source("A.DBF", 10);
        std::ofstream(dati / "BIG.DBF").close();
        fs::resize_file(dati / "BIG.DBF", std::uintmax_t{1} << 31);
        check("C:\\DATI\\*.*", "Il file C:\\DATI\\BIG.DBF è troppo grande per le copie archivi.");
        fs::remove(dati / "BIG.DBF");
    }
    // Names the volume name rule refuses: some could never be opened again as
    // themselves (wildcards, a trailing dot), the others not stored.
    for (const std::string& name :
         {std::string("TRAILING "), std::string(" LEADING"), std::string(126, 'N'),
          std::string("CTRL\x01"), std::string("WHAT?.DBF"), std::string("STAR*.DBF"),
          std::string("QUOTE\".DBF"), std::string("LESS<.DBF"), std::string("MORE>.DBF"),
          std::string("PIPE|.DBF"), std::string("DOT.")}) {
        e2e::writeFile(dati / name, "x");
        // The box shows a "|" of the text as a line break.
        std::string shown = name;
        std::replace(shown.begin(), shown.end(), '|', '\n');
        check("C:\\DATI\\*.*", "Il nome del file C:\\DATI\\" + shown +
                                   " non può essere registrato nelle copie archivi.");
        fs::remove(dati / name);
    }
    // Two names that one target folder cannot tell apart.
    e2e::writeFile(dati / "a.dbf", "x");
    check("C:\\DATI\\*.*", "I file C:\\DATI\\A.DBF e C:\\DATI\\a.dbf hanno lo stesso nome senza "
                           "distinzione tra maiuscole e minuscole e non possono essere "
                           "registrati nelle stesse copie archivi.");
    fs::remove(dati / "a.dbf");
    const std::string longFolder(125, 'L');
    e2e::writeFile(c / longFolder / "A.DBF", "x");
    check("C:\\" + longFolder + "\\*.*",
          "Il nome della cartella degli archivi originali è troppo lungo per le copie archivi.");
}

TEST_F(BackupProcess, DestinationThatIsTheSourceFolderStopsBeforeAnythingIsErased) {
    source("A.DBF", 10);
    const std::string message =
        "La cartella di destinazione coincide con la cartella degli archivi originali.";
    Outcome run =
        box.run(VAULTSAVE_BIN, {"C:\\DATI\\*.*", "c:\\dati"}, drives(volume("vol1")), {"yes"});
    EXPECT_EQ(run.boxes.size(), 1u);
    expectError(run, message);
    // The same folder through another drive letter.
    run = box.run(VAULTSAVE_BIN, {"C:\\DATI\\*.*", "B:\\"},
                  drives(volume("vol1")) + ";B=" + dati.string(), {"yes"});
    expectError(run, message);
    // A medium swapped in at the question that maps the source folder.
    run = backup({"C:\\DATI\\*.*", "A:\\"}, volume("vol1"), {"yes then A=" + dati.string()});
    expectError(run, message);
    EXPECT_TRUE(testutil::sameBytes(e2e::readFile(dati / "A.DBF"), sources["A.DBF"]));
}

// The root's test files that stopped runs left (killed while one was there:
// empty, or holding its one byte) are erased by the next complete backup, for
// volume 1 and for a later volume, which leaves the medium's root and
// destination holding only its own files. Somebody's file of such a name
// (longer, or one byte that is not the test byte) is neither erased nor used:
// the next free name measures.
TEST_F(BackupProcess, TestFilesThatStoppedRunsLeftAreErasedSomebodysAreLeftAlone) {
    source("A.DBF", 3000);
    source("B.DBF", 5000);
    for (const char* vol : {"vol1", "vol2"}) {
        e2e::writeFile(box.root() / vol / "RZ01", "");
        e2e::writeFile(box.root() / vol / "RZ02", "1");
        e2e::writeFile(box.root() / vol / "RZ03", "somebody's file");
        e2e::writeFile(box.root() / vol / "RZ04", "2");
        e2e::writeFile(box.root() / vol / "COPIE/FBACK001.TMP", "a stopped volume");
    }
    const Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 8192),
                               {"yes", "yes then " + volume("vol2", 8192)});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.boxes.size(), 2u);
    EXPECT_TRUE(testutil::sameBytes(
        reassemble({box.root() / "vol1/COPIE", box.root() / "vol2/COPIE"}), sources));
    for (const auto& [vol, number] : {std::pair{"vol1", "001"}, {"vol2", "002"}}) {
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(box.root() / vol))
            names.insert(fs::relative(e.path(), box.root() / vol).string());
        // Beside its two files, the volume holds the run's one mark.
        const auto marks = std::count_if(names.begin(), names.end(), [](const std::string& n) {
            return n.rfind("COPIE/FMARK", 0) == 0;
        });
        EXPECT_EQ(marks, 1) << vol;
        std::erase_if(names, [](const std::string& n) { return n.rfind("COPIE/FMARK", 0) == 0; });
        EXPECT_EQ(names, (std::set<std::string>{
                             "COPIE", "COPIE/FCTRL" + std::string(number) + ".REC",
                             "COPIE/FBACK" + std::string(number) + ".REC", "RZ03", "RZ04"}))
            << vol;
        EXPECT_EQ(e2e::readFile(box.root() / vol / "RZ03"), "somebody's file");
        EXPECT_EQ(e2e::readFile(box.root() / vol / "RZ04"), "2");
    }
}

// A drive's root as the destination: a stopped run's test file there is a
// file of the folder the backup clears, and the test file's own step erases
// it first; the clearing finds it gone, which is no failure.
TEST_F(BackupProcess, ATestFileAStoppedRunLeftInARootDestinationIsClearedWithTheRest) {
    source("A.DBF", 3000);
    for (const char* left : {"", "1"}) {
        SCOPED_TRACE(std::string("holding \"") + left + "\"");
        fs::remove_all(box.root() / "vol1");
        e2e::writeFile(box.root() / "vol1/RZ01", left);
        e2e::writeFile(box.root() / "vol1/FBACK001.TMP", "a stopped volume");
        const Outcome run = backup({"C:\\DATI\\*.*", "A:\\"}, volume("vol1"), {"yes"});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(box.root() / "vol1"))
            if (e.path().filename().string().rfind("FMARK", 0) != 0)
                names.insert(e.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{"FCTRL001.REC", "FBACK001.REC"}));
        EXPECT_TRUE(testutil::sameBytes(reassemble({box.root() / "vol1"}), sources));
    }
}

TEST_F(BackupProcess, VolumeTooSmallForItsControlFileStops) {
    source("A.DBF", 5000);
    // Volume 1: under 4096 bytes free.
    Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 2048), {"yes"});
    expectError(run, "Non è possibile scrivere sul supporto di destinazione.");
    EXPECT_FALSE(fs::exists(box.root() / "vol1/RZ01"));
    // Volume 2 has room for the control file but not for one byte of data.
    run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol2", 4096),
                 {"yes", "yes then " + volume("vol3", 1000)});
    expectError(run, "Problemi in scrittura sul supporto di destinazione o supporto pieno.");
    EXPECT_EQ(run.boxes.size(), 3u);
}

TEST_F(BackupProcess, ControlFolderNameKeepsTheDataFileBesideTheControlFile) {
    source("A.DBF", 100);
    const Outcome run = backup({"C:\\DATI\\*.*", "A:\\CtrlDati"}, volume("vol1"), {"yes"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::exists(box.root() / "vol1/CtrlDati/FCTRL001.REC"));
    EXPECT_TRUE(testutil::sameBytes(e2e::readFile(box.root() / "vol1/CtrlDati/FBACK001.REC"),
                                    sources["A.DBF"]));
    EXPECT_FALSE(fs::exists(box.root() / "vol1/BACKDATI"));
}

TEST_F(BackupProcess, ZeroByteFilesAndPiecesCutToNothing) {
    // 4096 bytes free, unit 512. A and B fill the data part so far that C's
    // record, which makes the control file a unit larger, leaves C a piece of
    // length 0 (B of 72 bytes) or less than nothing (B of 73 bytes, so C goes
    // whole to volume 2). Either way the files come back whole.
    for (const std::size_t b : {72u, 73u}) {
        SCOPED_TRACE(b);
        sources.clear();
        fs::remove_all(dati);
        source("A.DBF", 3000);
        source("B.DBF", b);
        source("C.DBF", 100);
        source("D.DBF", 0);
        const Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 4096),
                                   {"yes", "yes then " + volume("vol2", 4096)});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.boxes.size(), 2u);
        const auto first = readControl(box.root() / "vol1/COPIE/FCTRL001.REC");
        ASSERT_EQ(first.size(), b == 72 ? 4u : 3u);
        if (b == 72) {
            EXPECT_EQ(first[3].NameArchivio, "C.DBF");
            EXPECT_EQ(first[3].Byte2WriteArchivio, 0);
            EXPECT_EQ(first[3].SizeArchivio, 100);
        }
        const auto files = reassemble({box.root() / "vol1/COPIE", box.root() / "vol2/COPIE"});
        EXPECT_TRUE(testutil::sameBytes(files, sources));
    }
}

} // namespace
