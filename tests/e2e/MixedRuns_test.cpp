// Two runs of vaultsave over one set of media, the second stopped part way:
// the media hold the first volumes of the newer run and the later volumes of
// an older run of the same folder, whose files have the same sizes, so that
// the control files of the two runs are the same byte for byte. vaultload
// never takes the volumes of the two runs for one backup: no file comes back
// as a mixture of both, nor in its older version beside newer ones.

#include "tests/e2e/RestoreRun.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace mixed_runs {
namespace {

using restore_e2e::ProgramRun;
using restore_e2e::runProgram;
using volume_files::pattern;
using volume_files::readFile;
using volume_files::writeFile;
namespace fs = std::filesystem;

// Bytes of each emulated medium, in 512-byte units: three files of 3000,
// 14000 and 2000 bytes take three media, of 3000, 9000 and 2000 bytes two.
constexpr int kCapacity = 8192;

const std::string kOutOfSequence = "fuori sequenza";

class MixedRuns : public ::testing::Test {
protected:
    fs::path root;
    int capacity = kCapacity; // of the media the next run finds

    void SetUp() override { root = volume_files::scratchFolder("vault-mixed-runs-"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path medium(int k) const { return root / ("vol" + std::to_string(k)); }
    std::string mediumEntry(int k) const {
        fs::create_directories(medium(k));
        return "A=" + medium(k).string() + ",capacity=" + std::to_string(capacity) + ",cluster=512";
    }
    std::string drives(int k, const fs::path& c) const {
        return mediumEntry(k) + ";C=" + c.string();
    }

    // Writes the files of C:\DATI, A.DBF of 3000 bytes, B.DBF of `sizeB`
    // and C.DBF of 2000, their bytes drawn from `seed`, into `c`.
    std::map<std::string, std::string> sources(const fs::path& c, unsigned seed,
                                               std::size_t sizeB) const {
        const std::map<std::string, std::string> files{{"A.DBF", pattern(3000, seed)},
                                                       {"B.DBF", pattern(sizeB, seed + 10)},
                                                       {"C.DBF", pattern(2000, seed + 20)}};
        for (const auto& [name, bytes] : files)
            writeFile(c / "DATI" / name, bytes);
        return files;
    }

    // vaultsave of C:\DATI\*.* (C: mapped to `c`) onto `destination`, medium
    // 1 in the drive; `answers` to the questions for volumes 1, 2, ...
    ProgramRun backup(const fs::path& c, const std::string& destination,
                      const std::vector<std::string>& answers) const {
        return runProgram(VAULTSAVE_BIN, {"C:\\DATI\\*.*", destination}, drives(1, c), answers,
                          root / "work");
    }
    // The answer that inserts medium k for volume k.
    std::string insert(const std::string& answer, int k) const {
        return answer + " then " + mediumEntry(k);
    }

    // vaultload of `folder` into C:\OUT, medium 1 in the drive, medium k
    // inserted for volume k up to `volumes`, then the answers `more`.
    ProgramRun restore(const std::string& folder, int volumes,
                       const std::vector<std::string>& more = {}) const {
        fs::create_directories(root / "c/OUT");
        std::vector<std::string> answers{"ok"};
        for (int k = 2; k <= volumes; ++k)
            answers.push_back(insert("ok", k));
        answers.insert(answers.end(), more.begin(), more.end());
        return runProgram(VAULTLOAD_BIN, {folder, "C:\\OUT"}, drives(1, root / "c"), answers,
                          root / "work");
    }

    // C:\OUT holds A.DBF alone, as `bytes`.
    void expectOnlyFileA(const std::string& bytes) const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(root / "c/OUT"))
            names.insert(e.path().filename().string());
        EXPECT_EQ(names, std::set<std::string>{"A.DBF"});
        EXPECT_TRUE(testutil::sameBytes(readFile(root / "c/OUT/A.DBF"), bytes)) << "A.DBF differs";
    }
};

// An older backup on media 1 to 3; the newer run is stopped at the question
// for volume 3, leaving its volumes 1 and 2 before the older volume 3, whose
// control file is the same as the newer run's would have been. Whatever medium
// 3 holds of the older run, as that run left it, as a volume written before
// volumes were marked, or beside a copy of the newer run's mark, it is out of
// sequence, and standard error says why, beside each question to retry; a No
// ends the restore with only what volumes 1 and 2 hold whole.
TEST_F(MixedRuns, VolumesOfARunStoppedBetweenVolumesAreNeverTakenWithAnOlderRuns) {
    // Why medium 3 is not taken, on standard error: the marks of volume 1
    // (the newer run's) and of the older run's volume 3 as that run left it.
    using Why = std::string (*)(const std::string& newer, const std::string& older);
    const struct {
        const char* what;
        void (*arrange)(const fs::path& volumeOne, const fs::path& volumeThree);
        Why why;
    } cases[] = {
        {"the older run's volume 3", [](const fs::path&, const fs::path&) {},
         [](const std::string& newer, const std::string& older) {
             return "is another run's: its run mark is " + older + ", volume 1's is " + newer;
         }},
        {"the older run's volume 3 without its mark",
         [](const fs::path&, const fs::path& three) {
             for (const auto& name : volume_files::runMarksIn(three))
                 fs::remove(three / name);
         },
         [](const std::string& newer, const std::string&) {
             return "is another run's: it has no run mark, volume 1's is " + newer;
         }},
        {"the older run's volume 3 beside the newer run's mark",
         [](const fs::path& one, const fs::path& three) {
             for (const auto& name : volume_files::runMarksIn(one))
                 writeFile(three / name, "");
         },
         [](const std::string&, const std::string&) {
             return std::string("is of no single run: its run marks tell none (the marks of "
                                "several runs, a malformed one, or a folder that cannot be "
                                "listed)");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        const std::vector<std::string> allThree{"yes", insert("yes", 2), insert("yes", 3)};
        sources(root / "c", 1, 14000);
        const ProgramRun older = backup(root / "c", "A:\\COPIE", allThree);
        ASSERT_EQ(older.exitCode, 0) << older.transcript();
        ASSERT_EQ(older.boxes.size(), 3u) << "the backup takes three volumes";

        const auto newer = sources(root / "c", 2, 14000);
        const ProgramRun stopped =
            backup(root / "c", "A:\\COPIE", {"yes", insert("yes", 2), insert("no", 3)});
        ASSERT_EQ(stopped.exitCode, 2) << stopped.transcript();
        const auto newerMark = volume_files::runMarksIn(medium(1) / "COPIE");
        const auto olderMark = volume_files::runMarksIn(medium(3) / "COPIE");
        ASSERT_EQ(newerMark.size(), 1u);
        ASSERT_EQ(olderMark.size(), 1u);
        c.arrange(medium(1) / "COPIE", medium(3) / "COPIE");

        const ProgramRun run = restore("A:\\COPIE", 3, {"no"});
        EXPECT_EQ(run.exitCode, 2) << run.transcript();
        ASSERT_EQ(run.boxes.size(), 4u) << run.transcript();
        EXPECT_EQ(run.count(kOutOfSequence), 1) << run.transcript();
        EXPECT_NE(run.boxes.back().find(kOutOfSequence), std::string::npos) << run.transcript();
        EXPECT_EQ(run.errors, "vaultload: volume 3 in A:\\COPIE\\ " +
                                  c.why(*newerMark.begin(), *olderMark.begin()) +
                                  "\nvaultload: ATTENZIONE! Le copie degli archivi non sono state "
                                  "trovate o il supporto è fuori sequenza. Riprovare?\n");
        // A.DBF was whole on volume 1; B.DBF, cut over all three, and C.DBF
        // on volume 3 never appear, under their names or any other.
        expectOnlyFileA(newer.at("A.DBF"));
    }
}

// A destination whose name holds "CTRL": a volume without its data file (the
// newer run stopped inside volume 2) never takes the data file of the folder
// that the older whole-path rule names, here an older backup's volume 2. The
// older backup stays on the media beside the newer one, which find as much
// room as it took.
TEST_F(MixedRuns, AStoppedVolumeNeverTakesTheDataFileOfItsWholePathTwin) {
    const fs::path changed = root / "changed";
    sources(root / "c", 1, 9000);
    const ProgramRun older = backup(root / "c", "A:\\BACKDATI", {"yes", insert("yes", 2)});
    ASSERT_EQ(older.exitCode, 0) << older.transcript();
    ASSERT_TRUE(fs::exists(medium(2) / "BACKDATI/FBACK002.REC"));
    capacity = 2 * kCapacity;

    // B.DBF, cut over both volumes, is another file of its size when volume 2
    // is written: vaultsave stops with the control file of volume 2 written.
    const auto newer = sources(root / "c", 2, 9000);
    sources(changed, 3, 9000);
    writeFile(changed / "DATI/A.DBF", newer.at("A.DBF"));
    const ProgramRun stopped =
        backup(root / "c", "A:\\CtrlDati",
               {"yes", "yes then C=" + changed.string() + ";" + mediumEntry(2)});
    ASSERT_EQ(stopped.exitCode, 2) << stopped.transcript();
    ASSERT_TRUE(fs::exists(medium(2) / "CtrlDati/FCTRL002.REC")) << stopped.transcript();
    ASSERT_FALSE(fs::exists(medium(2) / "CtrlDati/FBACK002.REC"));

    const ProgramRun run = restore("A:\\CtrlDati", 2);
    EXPECT_EQ(run.exitCode, 2) << run.transcript();
    EXPECT_EQ(run.count("Errore durante la lettura del file di dati "
                        "A:\\\\CtrlDati\\\\FBACK002.REC."),
              1)
        << run.transcript();
    expectOnlyFileA(newer.at("A.DBF"));
}

} // namespace
} // namespace mixed_runs
