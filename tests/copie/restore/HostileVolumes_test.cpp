// Crafted and damaged volumes against the restore: for every case the job
// either ends with success and every restored file equals its original, or
// stops with its message; it never writes outside the target folder and never
// waits for ever.
#include "copie/restore/RestoreJob.h"
#include "runtime/files/OpenFolder.h"
#include "tests/copie/CraftedBackup.h"
#include "tests/copie/restore/RestoreFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace restore_test {
namespace {

using namespace vaultload;
using crafted::Volume;

const std::string kRequest = "Inserire il supporto delle copie archivi n. ";

// The operator inserts, when volume n is asked for, the medium order[n - 1]
// (an empty one past the end of the list), and answers No to every question.
class MediaOperator : public RecordingUi {
public:
    MediaOperator(std::function<void(int)> insert, std::vector<int> order)
        : insert_(std::move(insert)), order_(std::move(order)) {}
    int messageBox(const std::string& text, int buttons, int style, int def) override {
        RecordingUi::messageBox(text, buttons, style, def);
        if (text.rfind(kRequest, 0) == 0) {
            const auto n = static_cast<std::size_t>(std::stoi(text.substr(kRequest.size())));
            insert_(n <= order_.size() ? order_[n - 1] : kEmptyMedium);
            return rt::IDOK;
        }
        return buttons == rt::MB_OK ? rt::IDOK : rt::IDNO;
    }
    static constexpr int kEmptyMedium = 99;

private:
    std::function<void(int)> insert_;
    std::vector<int> order_;
};

struct HostileVolume {
    const char* what;
    std::vector<crafted::File> files;
    std::int64_t free;
    std::function<void(std::vector<Volume>&)> damage; // nothing for an honest backup
    std::vector<int> order;                           // media in the order they are inserted
    bool success;
};

class HostileVolumes : public RestoreJobTest {
protected:
    // Every file under the fixture's folder but the target, with its bytes.
    std::map<std::string, std::string> outsideTarget() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const fs::path rel = fs::relative(e.path(), root);
            if (rel.string().rfind("c/out", 0) == 0)
                continue;
            out[rel.string()] = e.is_regular_file() ? readFile(e.path()) : "";
        }
        return out;
    }

    void run(const HostileVolume& c) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "c");
        for (int k = 1; k <= 9; ++k)
            fs::remove_all(medium(k));
        fs::create_directories(root / "c" / "out");
        fs::create_directories(medium(MediaOperator::kEmptyMedium));
        auto volumes = crafted::honestBackup("C:\\DATI\\", c.files, c.free, 512);
        ASSERT_FALSE(volumes.empty());
        if (c.damage)
            c.damage(volumes);
        for (std::size_t v = 0; v < volumes.size(); ++v)
            crafted::write(volumes[v], medium(static_cast<int>(v + 1)) / "COPIE",
                           static_cast<int>(v + 1));
        const auto before = outsideTarget();

        MediaOperator ui([this](int k) { insert(k); }, c.order);
        bool completed = true;
        try {
            Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false);
        } catch (const rt::ProgramExit& e) {
            completed = false;
            EXPECT_EQ(e.code, 2);
        }
        EXPECT_EQ(outsideTarget(), before) << "written outside the target";
        EXPECT_EQ(completed, c.success) << ui.transcript();
        if (completed) {
            std::map<std::string, std::string> restored, originals;
            for (const auto& e : fs::directory_iterator(root / "c" / "out"))
                restored[e.path().filename().string()] = readFile(e.path());
            for (const auto& f : c.files)
                originals[f.name] = f.bytes;
            EXPECT_EQ(restored, originals) << "success with files that differ";
        }
    }
};

// Pieces of the backup below: A and D of one size, so that swapped records
// would restore both at the right size.
const std::vector<crafted::File> kFiles{{"A.DBF", pattern(2500, 1)},
                                        {"D.DBF", pattern(2500, 4)},
                                        {"B.DBF", pattern(5000, 2)},
                                        {"C.DBF", pattern(10, 3)}};

void onAll(std::vector<Volume>& v, const std::function<void(Volume&)>& f) {
    for (auto& volume : v)
        f(volume);
}

TEST_F(HostileVolumes, SucceedOnlyWhenEveryFileIsWhole) {
    const std::vector<int> inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const HostileVolume cases[] = {
        {"an honest backup over several volumes", kFiles, 4096, {}, inOrder, true},
        {"an empty first piece redone on the next volume",
         {{"A.DBF", pattern(1000, 5)}, {"B.DBF", pattern(24, 6)}, {"C.DBF", pattern(100, 7)}},
         2048,
         {},
         inOrder,
         true},
        {"volume 1's file count lowered", kFiles, 4096,
         [](auto& v) { v[0].header.Byte2WriteArchivio -= 1; }, inOrder, false},
        {"every volume's file count lowered", kFiles, 4096,
         [](auto& v) { onAll(v, [](Volume& x) { x.header.Byte2WriteArchivio -= 1; }); }, inOrder,
         false},
        {"every volume's total lowered", kFiles, 4096,
         [](auto& v) { onAll(v, [](Volume& x) { x.header.InitByteArchivio -= 1000; }); }, inOrder,
         false},
        {"a record duplicated", kFiles, 4096,
         [](auto& v) {
             v[0].records.push_back(v[0].records.back());
             v[0].header.SizeArchivio += 1;
         },
         inOrder, false},
        {"a record duplicated with its data", kFiles, 4096,
         [](auto& v) {
             ControlRecord again = v[0].records.front();
             const auto length = static_cast<std::size_t>(again.Byte2WriteArchivio);
             again.InitPositionArchivio = static_cast<std::int32_t>(v[0].data.size());
             v[0].data += v[0].data.substr(0, length);
             v[0].records.push_back(again);
             v[0].header.SizeArchivio += 1;
         },
         inOrder, false},
        {"volume 1 presented again as volume 2", kFiles, 4096, [](auto& v) { v[1] = v[0]; },
         inOrder, false},
        {"volume 2 presented again as volume 3", kFiles, 4096, [](auto& v) { v[2] = v[1]; },
         inOrder, false},
        {"the media inserted out of order", kFiles, 4096, {}, {1, 3, 2, 4}, false},
        {"a continuation restarting the file at offset 0", kFiles, 4096,
         [](auto& v) {
             ControlRecord& r = v[1].records.front();
             r.InitByteArchivio = 0;
             r.SizeArchivio = r.Byte2WriteArchivio;
         },
         inOrder, false},
        {"a continuation skipping bytes", kFiles, 4096,
         [](auto& v) {
             ControlRecord& r = v[1].records.front();
             r.InitByteArchivio += 1;
             r.SizeArchivio -= 1;
         },
         inOrder, false},
        {"two records swapped", kFiles, 4096,
         [](auto& v) { std::swap(v[0].records[0], v[0].records[1]); }, inOrder, false},
        {"two names equal but for letter case",
         {{"A.DBF", pattern(100, 1)}, {"a.dbf", pattern(100, 2)}},
         4096,
         {},
         inOrder,
         false},
        {"two names equal but for a leading blank",
         {{"A.DBF", pattern(100, 1)}, {" A.DBF", pattern(100, 2)}},
         4096,
         {},
         inOrder,
         false},
        {"a wildcard in a name",
         {{"A.DBF", pattern(100, 1)}, {"*.DBF", pattern(100, 2)}},
         4096,
         {},
         inOrder,
         false},
        {"fewer records than the header counts", kFiles, 4096,
         [](auto& v) { v[0].header.SizeArchivio += 1; }, inOrder, false},
        {"more records than the header counts", kFiles, 4096,
         [](auto& v) { v[0].header.SizeArchivio -= 1; }, inOrder, false},
    };
    for (const HostileVolume& c : cases)
        run(c);
}

// The messages of the refusals: a volume that cannot be right is a read
// failure of its control file.
TEST_F(HostileVolumes, AVolumeThatCannotBeRightIsAReadFailureOfItsControlFile) {
    const std::string volumeOne =
        "ATTENZIONE!|Errore durante la lettura del file di controllo A:\\COPIE\\FCTRL001.REC.";
    const std::string volumeTwo =
        "ATTENZIONE!|Errore durante la lettura del file di controllo A:\\COPIE\\FCTRL002.REC.";
    struct Expected {
        std::vector<crafted::File> files;
        std::function<void(std::vector<Volume>&)> damage;
        std::string message;
        bool firstRestored; // false: the volume is refused before any file is written
    };
    const Expected cases[] = {
        {kFiles, [](auto& v) { v[1] = v[0]; }, volumeTwo, true},
        {{{"A.DBF", pattern(100, 1)}, {"a.dbf", pattern(100, 2)}}, {}, volumeOne, true},
        {{{"A.DBF", pattern(100, 1)}, {"B?.DBF", pattern(100, 2)}}, {}, volumeOne, false},
    };
    for (const Expected& c : cases) {
        fs::remove_all(root / "c");
        fs::create_directories(root / "c" / "out");
        auto volumes = crafted::honestBackup("C:\\DATI\\", c.files, 4096, 512);
        if (c.damage)
            c.damage(volumes);
        for (std::size_t v = 0; v < volumes.size(); ++v)
            crafted::write(volumes[v], medium(static_cast<int>(v + 1)) / "COPIE",
                           static_cast<int>(v + 1));
        MediaOperator ui([this](int k) { insert(k); }, {1, 2, 3, 4, 5});
        EXPECT_THROW(Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false), rt::ProgramExit);
        EXPECT_EQ(ui.lastBox(), c.message);
        // The file restored first is still there, never erased by its twin.
        if (c.firstRestored)
            EXPECT_EQ(readFile(root / "c" / "out" / c.files[0].name), c.files[0].bytes);
        else
            EXPECT_TRUE(fs::is_empty(root / "c" / "out"));
    }
}

// ---- what the restore leaves when it cannot finish, or when its folders move

// A.DBF whole on volume 1, B.DBF cut over volumes 1 and 2.
const std::vector<crafted::File> kCutFiles{{"A.DBF", pattern(1000, 11)},
                                           {"B.DBF", pattern(5000, 12)}};

class TargetKept : public HostileVolumes {
protected:
    fs::path out() const { return root / "c" / "out"; }
    fs::path dati() const { return root / "c" / "DATI"; }
    fs::path outside() const { return root / "outside"; }

    static std::string older(const std::string& name) { return "the earlier copy of " + name; }

    // Writes the volumes of kCutFiles (damaged first when asked) and fills
    // `folder` with an earlier copy of each file.
    void prepare(const fs::path& folder,
                 const std::function<void(std::vector<Volume>&)>& damage = {}) {
        auto volumes = crafted::honestBackup("C:\\DATI\\", kCutFiles, 4096, 512);
        ASSERT_EQ(volumes.size(), 2u);
        if (damage)
            damage(volumes);
        for (std::size_t v = 0; v < volumes.size(); ++v)
            crafted::write(volumes[v], medium(static_cast<int>(v + 1)) / "COPIE",
                           static_cast<int>(v + 1));
        fs::create_directories(folder);
        fs::create_directories(outside());
        for (const auto& f : kCutFiles)
            writeFile(folder / f.name, older(f.name));
    }

    // Every entry of `folder` is one of the backup's files, each either its
    // earlier copy or the restored one: nothing half-written, no temporary
    // file left, no earlier copy lost. Answers how many were restored.
    int expectEachFileOldOrNew(const fs::path& folder) {
        std::map<std::string, std::string> found;
        for (const auto& e : fs::directory_iterator(folder))
            found[e.path().filename().string()] = readFile(e.path());
        int restored = 0;
        EXPECT_EQ(found.size(), kCutFiles.size()) << "an entry more or less";
        for (const auto& f : kCutFiles) {
            const std::string& now = found[f.name];
            EXPECT_TRUE(now == older(f.name) || now == f.bytes) << f.name << " is neither";
            restored += now == f.bytes;
        }
        return restored;
    }
};

TEST_F(TargetKept, ARestoreThatStopsLeavesEveryFileItsEarlierCopyOrTheWholeNewOne) {
    const std::string dataError =
        "ATTENZIONE!|Errore durante la lettura del file di dati A:\\COPIE\\FBACK001.REC.";
    const std::string controlTwo =
        "ATTENZIONE!|Errore durante la lettura del file di controllo A:\\COPIE\\FCTRL002.REC.";
    const std::string noFolder =
        "ATTENZIONE!|Non esiste la cartella di copia degli archivi su questo supporto.||Riprovare?";
    struct Stop {
        const char* what;
        std::function<void(std::vector<Volume>&)> damage;
        std::function<void(std::size_t)> atPause;
        std::vector<int> order; // media inserted
        std::string message;
        int restored; // files put in place before the stop
    };
    const Stop stops[] = {
        {"a data file shorter than its pieces",
         [](auto& v) { v[0].data.pop_back(); },
         {},
         {1, 2},
         dataError,
         0},
        {"the data file cut short while B is copied",
         {},
         [this](std::size_t pause) {
             if (pause == 2)
                 fs::resize_file(medium(1) / "COPIE" / "FBACK001.REC", 2000);
         },
         {1, 2},
         dataError,
         1},
        {"No when the volume with B's end is asked for", {}, {}, {1}, noFolder, 1},
        {"a damaged continuation of B",
         [](auto& v) { v[1].records[0].InitByteArchivio += 1; },
         {},
         {1, 2},
         controlTwo,
         1},
    };
    for (const Stop& c : stops) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "c");
        for (int k = 1; k <= 2; ++k)
            fs::remove_all(medium(k));
        fs::create_directories(medium(MediaOperator::kEmptyMedium));
        prepare(out(), c.damage);
        pauses.clear();
        atPause = c.atPause;
        MediaOperator ui([this](int k) { insert(k); }, c.order);
        int code = 0;
        try {
            Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false);
        } catch (const rt::ProgramExit& e) {
            code = e.code;
        }
        atPause = {};
        EXPECT_EQ(code, 2);
        EXPECT_EQ(ui.lastBox(), c.message) << ui.transcript();
        EXPECT_EQ(expectEachFileOldOrNew(out()), c.restored);
    }
}

TEST_F(TargetKept, ASignalEndsTheRestoreByItselfAndErasesTheFileBeingRebuilt) {
    const std::pair<int, const char*> stops[] = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [signal, name] : stops) {
        SCOPED_TRACE(name);
        fs::remove_all(out());
        prepare(out());
        insert(1);
        // The signal comes while volume 2 is asked for: B is half rebuilt.
        const auto restore = [signal] {
            RecordingUi ui;
            ui.answers = {{rt::IDOK, {}}, {rt::IDOK, [signal] { std::raise(signal); }}};
            Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false);
            std::_Exit(0);
        };
        EXPECT_EXIT(restore(), testing::KilledBySignal(signal),
                    std::string(": stopped by ") + name + "\n$");
        EXPECT_EQ(expectEachFileOldOrNew(out()), 1);
        EXPECT_EQ(readFile(out() / "B.DBF"), older("B.DBF"));
    }
}

// Killed outright while B is half rebuilt: nothing can clean up, and nothing
// is left to clean up either.
TEST_F(TargetKept, AKilledRestoreLeavesNoPartOfTheFileItWasRebuilding) {
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "over earlier copies" : "into an empty folder");
        fs::remove_all(out());
        prepare(out());
        if (!earlier)
            for (const auto& f : kCutFiles)
                fs::remove(out() / f.name);
        insert(1);
        const auto restore = [] {
            RecordingUi ui;
            ui.answers = {{rt::IDOK, {}}, {rt::IDOK, [] { std::raise(SIGKILL); }}};
            Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false);
            std::_Exit(0);
        };
        EXPECT_EXIT(restore(), testing::KilledBySignal(SIGKILL), "");
        if (earlier) {
            EXPECT_EQ(expectEachFileOldOrNew(out()), 1);
            EXPECT_EQ(readFile(out() / "B.DBF"), older("B.DBF"));
        } else {
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(out()))
                names.push_back(e.path().filename().string());
            EXPECT_EQ(names, std::vector<std::string>{"A.DBF"});
        }
    }
}

// A process that has ended: its number names no running process.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// What a run killed before this code kept its files without a name (or on a
// file system without such files) left: the temporary files of the names the
// restore rebuilds go; anything that merely looks like one stays.
TEST_F(TargetKept, TheTemporaryFilesOfAKilledRunGoWithTheNextRestore) {
    const std::string dead = std::to_string(endedProcess());
    const std::vector<std::string> stale{".A.DBF." + dead + "-1.tmp", ".B.DBF." + dead + "-3.tmp"};
    const std::vector<std::string> kept{
        ".A.DBF.1-1.tmp",                // a running process's
        ".A.DBF." + dead + "-2.tmp",     // another user's
        ".B.DBF." + dead + "-x.tmp",     // not a temporary's name
        ".B.DBF." + dead + "-1.tmp.old", // not a temporary's name
        ".b.dbf." + dead + "-1.tmp",     // of another name
        ".C.DBF." + dead + "-1.tmp",     // of a name not restored
        ".A.DBF." + dead + "-4.tmp",     // a folder
    };
    prepare(out());
    for (const auto& name : stale)
        writeFile(out() / name, "a part of " + name);
    for (std::size_t i = 0; i + 1 < kept.size(); ++i)
        writeFile(out() / kept[i], "not a temporary file");
    ASSERT_EQ(::chown((out() / kept[1]).c_str(), ::geteuid() + 1, ::getegid()), 0);
    fs::create_directory(out() / kept.back());
    insert(1);
    RecordingUi ui;
    ui.answers = {{rt::IDOK, {}}, {rt::IDOK, inserting(2)}};
    EXPECT_NO_THROW(Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false)) << ui.transcript();
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(out() / name)) << name;
    for (std::size_t i = 0; i + 1 < kept.size(); ++i)
        EXPECT_EQ(readFile(out() / kept[i]), "not a temporary file") << kept[i];
    EXPECT_TRUE(fs::is_directory(out() / kept.back()));
    for (const auto& f : kCutFiles)
        EXPECT_EQ(readFile(out() / f.name), f.bytes);
}

// The folder the files go to is swapped for a link to another folder during
// a pause: the files still go where the folder was opened.
TEST_F(TargetKept, ATargetFolderSwappedForALinkIsNeverWrittenThrough) {
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "the recorded folder" : "the given folder");
        fs::remove_all(root / "c");
        fs::remove_all(outside());
        const fs::path folder = recorded ? dati() : out();
        prepare(folder);
        insert(1);
        pauses.clear();
        atPause = [&](std::size_t pause) {
            if (pause != 1)
                return;
            fs::rename(folder, root / "c" / "moved");
            fs::create_directory_symlink(outside(), folder);
        };
        RecordingUi ui;
        ui.answers = {{rt::IDOK, {}}, {rt::IDOK, inserting(2)}};
        EXPECT_NO_THROW(Restore_File(ui, "A:\\COPIE\\", recorded ? "" : "c:\\out\\", recorded))
            << ui.transcript();
        atPause = {};
        EXPECT_TRUE(fs::is_empty(outside())) << "written through the link";
        EXPECT_EQ(expectEachFileOldOrNew(root / "c" / "moved"), 2);
    }
}

TEST_F(TargetKept, ATargetFolderReachedThroughALinkIsRefused) {
    struct Case {
        bool recorded;
        std::string message;
    };
    for (const Case& c : {Case{false, "ATTENZIONE!|Non esiste la cartella indicata come "
                                      "destinazione del ripristino degli archivi."},
                          Case{true, "ATTENZIONE!|Errore durante la scrittura del file "
                                     "C:\\DATI\\A.DBF."}}) {
        SCOPED_TRACE(c.recorded ? "the recorded folder" : "the given folder");
        fs::remove_all(root / "c");
        fs::remove_all(outside());
        prepare(outside());
        fs::create_directories(root / "c");
        fs::create_directory_symlink(outside(), c.recorded ? dati() : out());
        insert(1);
        RecordingUi ui;
        ui.answers = {{rt::IDOK, {}}, {rt::IDOK, inserting(2)}};
        EXPECT_THROW(Restore_File(ui, "A:\\COPIE\\", c.recorded ? "" : "c:\\out\\", c.recorded),
                     rt::ProgramExit);
        EXPECT_EQ(ui.lastBox(), c.message);
        EXPECT_EQ(expectEachFileOldOrNew(outside()), 0);
    }
}

// Another run holds the folder: the restore ends before it asks for anything
// it does not need, and touches nothing.
TEST_F(TargetKept, AFolderAnotherRunHoldsIsRefusedAtOnce) {
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "the recorded folder" : "the given folder");
        fs::remove_all(root / "c");
        const fs::path folder = recorded ? dati() : out();
        prepare(folder);
        insert(1);
        rt::OpenFolder otherRun;
        ASSERT_EQ(rt::OpenFolder::open(recorded ? "C:\\DATI" : "C:\\out", otherRun), 0);
        ASSERT_TRUE(otherRun.lock());
        RecordingUi ui;
        ui.answers = {{rt::IDOK, {}}, {rt::IDOK, inserting(2)}};
        EXPECT_THROW(Restore_File(ui, "A:\\COPIE\\", recorded ? "" : "c:\\out\\", recorded),
                     rt::ProgramExit);
        const std::string busy = std::string("ATTENZIONE!|La cartella ") +
                                 (recorded ? "C:\\DATI\\" : "c:\\out\\") +
                                 " è già in uso da un'altra copia o da un altro ripristino degli "
                                 "archivi.";
        // The given folder is known before any volume; the recorded one is
        // read from volume 1.
        EXPECT_EQ(ui.boxes.size(), recorded ? 2u : 1u) << ui.transcript();
        EXPECT_EQ(ui.lastBox(), busy);
        EXPECT_EQ(expectEachFileOldOrNew(folder), 0);
    }
}

} // namespace
} // namespace restore_test
