// The copy step and the control-file writer run in the test process on the
// offscreen platform, answered by a scripted operator.
#include "controls/base/ProgressBar.h"
#include "copie/AppStart.h"
#include "copie/ProgressArea.h"
#include "copie/WindowJobUi.h"
#include "copie/backup/BackupJob.h"
#include "copie/format/ControlRecord.h"
#include "runtime/core/Process.h"
#include "runtime/core/Settings.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/Operator.h"
#include "runtime/gui/PresSpace.h"
#include "tests/copie/OpenFiles.h"
#include "tests/copie/VolumeFiles.h"
#include "tests/support/Installers.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

using namespace vaultsave;
using namespace copie;

using volume_files::pattern;
using volume_files::readFile;
using volume_files::writeFile;

class CopyStep : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::ensureGuiApplication();
        APPSYS(kBackupTitle);
    }

    static void TearDownTestSuite() {
        // The window goes before the application object does.
        if (const auto window = rt::publics().get("p_MainWindow").as<rt::XbpIWindow>())
            window->destroy();
        rt::SetAppWindow(nullptr);
        rt::publics().clear();
    }

    void SetUp() override {
        root = volume_files::scratchFolder("vault-copy-");
        fs::create_directories(root / "c/DATI");
        fs::create_directories(root / "vol/COPIE");
        drives.emplace("C=" + (root / "c").string() + ";A=" + (root / "vol").string() +
                       ",capacity=1457664,cluster=512");
        writeFile(root / "answers.txt", "");
        setenv("VAULT_OPERATOR", (root / "answers.txt").c_str(), 1);
        setenv("VAULT_TRANSCRIPT", (root / "transcript.jsonl").c_str(), 1);
        rt::Operator::instance().reload();

        area = rt::publics().get("p_MainDrwArea").as<rt::XbpIWindow>();
        if (!progressBarOf(area))
            CREATE_XBP(area);
        job = std::make_unique<rt::JobContext>();
        job->declare("pr_RecordLength", 141);
        job->declare("pr_TotalByte", 0);
        job->declare("pr_TotalByteRead", 0);
        ui = std::make_unique<WindowJobUi>(area);
        filesBefore = copie_test::openFiles();
    }

    void TearDown() override {
        // Every handle the job opened is closed, however it ended.
        EXPECT_EQ(copie_test::filesOpenedSince(filesBefore), "") << "left open";
        ui.reset();
        job.reset();
        rt::FCloseAll();
        drives.reset();
        fs::remove_all(root);
    }

    // The last box's text, or "" when none was shown.
    std::string lastBox() {
        std::ifstream in(root / "transcript.jsonl");
        std::string line, last;
        while (std::getline(in, line))
            last = line;
        if (last.empty())
            return "";
        return QJsonDocument::fromJson(QByteArray::fromStdString(last))
            .object()
            .value("text")
            .toString()
            .toStdString();
    }

    // Writes a control file at A:\COPIE\FCTRL001.REC from records.
    void control(const std::vector<ControlRecord>& records) {
        std::string bytes;
        for (const auto& r : records) {
            const auto b = r.encode();
            bytes.append(b.data(), b.size());
        }
        writeFile(root / "vol/COPIE/FCTRL001.REC", bytes);
    }

    // The run COPIA_FILE reads: A:\COPIE open, the files of C:\DATI listed.
    static BackupRun listedRun() {
        BackupRun run;
        run.destination = "A:\\COPIE\\";
        run.sourceFolder = "C:\\DATI\\";
        for (const auto& f : rt::Directory("C:\\DATI\\*.*"))
            run.entries.push_back({f.name, f.size, f.size, 0, f.state});
        EXPECT_EQ(rt::OpenFolder::open("A:\\COPIE", run.folder), 0);
        return run;
    }

    // COPIA_FILE into a data file of its own: what it answers; a data file
    // it did not complete is erased.
    std::optional<std::int64_t> copyStep(const BackupRun& run, int volume) {
        copie::VolumeDataFile data;
        return COPIA_FILE(*ui, run, volume, data);
    }

    // Runs f and answers the exit code it ended the program with (-1: returned).
    template <class F> int exitCodeOf(F f) {
        try {
            f();
        } catch (const rt::ProgramExit& e) {
            return e.code;
        }
        return -1;
    }

    fs::path root;
    std::optional<testutil::DriveMapScope> drives;
    rt::PartRef area;
    std::unique_ptr<rt::JobContext> job;
    std::unique_ptr<WindowJobUi> ui;
    std::multiset<std::string> filesBefore;
};

TEST_F(CopyStep, CopiesEachPieceInThousandByteChunksAndShowsEveryChunk) {
    const std::string a = pattern(2500, 'a'), b = pattern(2000, 'b'), c, d = pattern(3000, 'd');
    writeFile(root / "c/DATI/A.DBF", a);
    writeFile(root / "c/DATI/B.DBF", b);
    writeFile(root / "c/DATI/C.DBF", c);
    writeFile(root / "c/DATI/D.DBF", d);
    control({{"C:\\DATI\\", 0, 7500, 3, 3},
             {"A.DBF", 0, 0, 2500, 2500},
             {"B.DBF", 2500, 0, 2000, 2000},
             {"C.DBF", 4500, 0, 0, 0},
             {"D.DBF", 4500, 1200, 1800, 1800}});
    const auto bar = progressBarOf(area);
    ASSERT_TRUE(bar);
    bar->maximum(7500);
    const auto ps = bar->lockPS();
    ps->setRecording(true);
    ps->clearRecorded();
    bar->unlockPS(ps);

    const BackupRun run = listedRun();
    EXPECT_EQ(exitCodeOf([&] { copyStep(run, 1); }), -1) << lastBox();
    EXPECT_TRUE(
        testutil::sameBytes(readFile(root / "vol/COPIE/FBACK001.REC"), a + b + c + d.substr(1200)));
    EXPECT_EQ(rt::JobContext::get("pr_TotalByteRead").number(), 6300);
    EXPECT_EQ(bar->current().number(), 6300);
    // 2500: 1000, 1000, 500; 2000: 1000, 1000 and an empty read; 0: one empty
    // read; 1800: 1000, 800. Each display that moves the bar draws its two
    // boxes; the empty reads show the same bar and draw nothing.
    std::size_t boxes = 0;
    for (const auto& p : bar->lockPS()->recorded())
        boxes += p.kind == rt::GraPrimitive::Kind::Box ? 1 : 0;
    EXPECT_EQ(boxes, 2u * (3 + 2 + 0 + 2));
    EXPECT_EQ(captionLineOf(area)->caption.text(), "Copia archivio C:\\DATI\\D.DBF");
}

TEST_F(CopyStep, SourceShorterThanItsPieceOrMissingIsAReadFailure) {
    writeFile(root / "c/DATI/A.DBF", pattern(1500, 'a'));
    // GONE.DBF was listed and has been removed since.
    writeFile(root / "c/DATI/GONE.DBF", "gone");
    const BackupRun run = listedRun();
    fs::remove(root / "c/DATI/GONE.DBF");
    const struct {
        ControlRecord piece;
        std::string message;
    } cases[] = {
        {{"A.DBF", 0, 0, 2000, 2000},
         "ATTENZIONE!\nErrore durante la lettura del file di origine C:\\DATI\\A.DBF."},
        {{"A.DBF", 0, 1000, 1000, 1000},
         "ATTENZIONE!\nErrore durante la lettura del file di origine C:\\DATI\\A.DBF."},
        {{"A.DBF", 0, 2000, 10, 10},
         "ATTENZIONE!\nErrore durante la lettura del file di origine C:\\DATI\\A.DBF."},
        {{"GONE.DBF", 0, 0, 10, 10},
         "ATTENZIONE!\nErrore durante la lettura del file di origine C:\\DATI\\GONE.DBF."},
    };
    for (const auto& c : cases) {
        control({{"C:\\DATI\\", 0, 2000, 0, 0}, c.piece});
        EXPECT_EQ(exitCodeOf([&] { copyStep(run, 1); }), 2) << c.piece.NameArchivio;
        EXPECT_EQ(lastBox(), c.message);
    }
}

TEST_F(CopyStep, MissingOrDamagedControlFileAndFullVolume) {
    const std::string controlError = "ATTENZIONE!\nErrore durante la lettura del file di "
                                     "controllo sul supporto di destinazione.";
    writeFile(root / "c/DATI/A.DBF", pattern(3000, 'a'));
    const BackupRun run = listedRun();
    EXPECT_EQ(exitCodeOf([&] { copyStep(run, 9); }), 2);
    EXPECT_EQ(lastBox(), controlError);
    for (const ControlRecord& damaged :
         {ControlRecord{"A.DBF", 0, 0, -1, 3000}, ControlRecord{"A.DBF", 0, -5, 10, 3000}}) {
        control({{"C:\\DATI\\", 0, 3000, 0, 0}, damaged});
        EXPECT_EQ(exitCodeOf([&] { copyStep(run, 1); }), 2);
        EXPECT_EQ(lastBox(), controlError);
    }

    // A volume that fills up while the data file is written: no error; the
    // copy answers what the medium took beside the control file's unit.
    rt::DriveMap::instance().remap("A=" + (root / "vol").string() + ",capacity=2048,cluster=512");
    control({{"C:\\DATI\\", 0, 3000, 0, 0}, {"A.DBF", 0, 0, 3000, 3000}});
    const BackupRun full = listedRun();
    const std::string before = lastBox();
    EXPECT_EQ(exitCodeOf([&] { EXPECT_EQ(copyStep(full, 1), 1536); }), -1);
    EXPECT_EQ(lastBox(), before);
    EXPECT_FALSE(fs::exists(root / "vol/COPIE/FBACK001.REC"));
}

TEST_F(CopyStep, ControlFileFieldsAboveTheirRangeAreStoredAsTheLargestValue) {
    writeFile(root / "c/DATI/A.DBF", "12345");
    rt::JobContext::set("pr_TotalByte", 3000000000.0);
    BackupRun run = listedRun();
    VolumePlan plan;
    plan.pieces.push_back({0, 2500000000LL, 0, 5, 5});
    const auto never = [](std::int64_t) -> std::optional<VolumePlan> {
        ADD_FAILURE() << "the medium took the plan";
        return std::nullopt;
    };
    EXPECT_EQ(exitCodeOf([&] {
                  EXPECT_EQ(WRITE_CONTROLFILE(*ui, run, 1, plan, never).pieces, plan.pieces);
              }),
              -1)
        << lastBox();
    const std::string bytes = readFile(root / "vol/COPIE/FCTRL001.REC");
    ASSERT_EQ(bytes.size(), 282u);
    const auto header = ControlRecord::decode(bytes);
    const auto piece = ControlRecord::decode(std::string_view(bytes).substr(141));
    EXPECT_EQ(header.InitByteArchivio, 2147483647);
    EXPECT_EQ(piece.InitPositionArchivio, 2147483647);
    EXPECT_EQ(readFile(root / "vol/COPIE/FBACK001.REC"), "12345");
}

// A medium that takes less than its plan (a file system spending units on the
// file's own bookkeeping, here a volume one unit smaller than it was planned
// for): the volume holds the plan made within what the medium took, its
// control file says so, its data file is the head of the copied data, and
// the rest is left for the next volume, counted once on the progress bar.
TEST_F(CopyStep, AVolumeThatTakesLessThanItsPlanHoldsThePlanMadeWithinWhatItTook) {
    const std::string a = pattern(5000, 'a');
    writeFile(root / "c/DATI/A.DBF", a);
    rt::DriveMap::instance().remap("A=" + (root / "vol").string() + ",capacity=4096,cluster=512");
    rt::JobContext::set("pr_TotalByte", 5000);
    rt::JobContext::set("pr_TotalByteRead", 0);
    BackupRun run = listedRun();
    const VolumePlan plan = planVolume(run.entries, 0, 4608, 512);
    ASSERT_EQ(plan.dataBytes(), 4096);
    std::vector<std::int64_t> asked;
    VolumePlan held;
    EXPECT_EQ(exitCodeOf([&] {
                  held = WRITE_CONTROLFILE(*ui, run, 1, plan, [&](std::int64_t taken) {
                      asked.push_back(taken);
                      return planVolumeWithin(run.entries, 0, 4608, 512, taken);
                  });
              }),
              -1)
        << lastBox();
    EXPECT_EQ(asked, (std::vector<std::int64_t>{3584}));
    ASSERT_EQ(held.pieces, (std::vector<PlannedPiece>{{0, 0, 0, 3584, 5000}}));
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "vol/COPIE/FBACK001.REC"), a.substr(0, 3584)));
    EXPECT_FALSE(fs::exists(root / "vol/COPIE/FBACK001.TMP"));
    const std::string bytes = readFile(root / "vol/COPIE/FCTRL001.REC");
    ASSERT_EQ(bytes.size(), 282u);
    EXPECT_EQ(ControlRecord::decode(std::string_view(bytes).substr(141)).Byte2WriteArchivio, 3584);
    EXPECT_EQ(run.writtenControls.back(), bytes);
    EXPECT_EQ(rt::JobContext::get("pr_TotalByteRead").number(), 3584);
    EXPECT_EQ(progressBarOf(area)->current().number(), 3584);

    // A medium that took too little for any volume: none is written.
    fs::remove_all(root / "vol/COPIE");
    fs::create_directories(root / "vol/COPIE");
    rt::DriveMap::instance().remap("A=" + (root / "vol").string() + ",capacity=2048,cluster=512");
    run = listedRun();
    EXPECT_EQ(exitCodeOf([&] {
                  held = WRITE_CONTROLFILE(*ui, run, 1, plan,
                                           [](std::int64_t) { return std::nullopt; });
              }),
              -1);
    EXPECT_TRUE(held.pieces.empty());
    EXPECT_FALSE(fs::exists(root / "vol/COPIE/FBACK001.REC"));
    EXPECT_FALSE(fs::exists(root / "vol/COPIE/FBACK001.TMP"));
}

TEST_F(CopyStep, AllocationUnitIsMeasuredWithATestFileThatIsErasedAgain) {
    for (const int cluster : {512, 4096}) {
        rt::DriveMap::instance().remap("A=" + (root / "vol").string() +
                                       ",capacity=1457664,cluster=" + std::to_string(cluster));
        EXPECT_EQ(FIND_NUMBERBYTECLUSTER(*ui, "A:"), cluster);
        EXPECT_FALSE(fs::exists(root / "vol/RZ01"));
    }
    // Test files a stopped run left (its name exactly, holding nothing or the
    // test byte) are erased; whatever else stands under a test file's name
    // (another letter case, other bytes, a read-only file, a link that leads
    // nowhere, a folder) is left alone, and the first free name measures.
    writeFile(root / "vol/RZ01", "");
    writeFile(root / "vol/RZ02", "1");
    writeFile(root / "vol/rz03", "");
    writeFile(root / "vol/RZ04", "12");
    writeFile(root / "vol/RZ05", "");
    fs::permissions(root / "vol/RZ05", fs::perms::owner_read);
    fs::create_symlink(root / "nowhere", root / "vol/RZ06");
    fs::create_directory(root / "vol/RZ07");
    writeFile(root / "vol/RZ08", "1");
    EXPECT_EQ(FIND_NUMBERBYTECLUSTER(*ui, "A:"), 4096);
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(root / "vol"))
        left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"COPIE", "rz03", "RZ04", "RZ05", "RZ06", "RZ07"}));
    EXPECT_EQ(readFile(root / "vol/RZ04"), "12");
    EXPECT_FALSE(fs::exists(root / "nowhere"));
    // All 99 names taken by what is not a stopped run's: the unit cannot be
    // measured.
    for (int n = 1; n <= 99; ++n)
        if (n < 3 || n > 7)
            writeFile(root / "vol" / ("RZ" + std::string(n < 10 ? "0" : "") + std::to_string(n)),
                      "somebody's");
    EXPECT_EQ(exitCodeOf([&] { FIND_NUMBERBYTECLUSTER(*ui, "A:"); }), 2);
    EXPECT_EQ(lastBox(), "ATTENZIONE!\nNon è possibile scrivere sul supporto di destinazione.");
    fs::permissions(root / "vol/RZ05", fs::perms::owner_all);
}

TEST_F(CopyStep, WholeJobSetsTheBarPausesAfterEachFolderPhaseAndEndsOnTheLastFile) {
    writeFile(root / "c/DATI/A.DBF", pattern(1000, 'a'));
    writeFile(root / "c/DATI/B.DBF", pattern(5000, 'b'));
    rt::DriveMap::instance().remap("A=" + (root / "vol").string() + ",capacity=4096,cluster=512");
    writeFile(root / "answers.txt",
              "yes\nyes then A=" + (root / "vol2").string() + ",capacity=4096,cluster=512\n");
    fs::create_directories(root / "vol2");
    rt::Operator::instance().reload();
    std::vector<double> pauses;
    const int code = [&] {
        testutil::SleeperScope sleeper([&](double hundredths) { pauses.push_back(hundredths); });
        return exitCodeOf([&] { BACKUP_FILE(*ui, "A:\\COPIE\\", "C:\\DATI\\", "C:\\DATI\\*.*"); });
    }();
    EXPECT_EQ(code, -1) << lastBox();
    const auto bar = progressBarOf(area);
    EXPECT_EQ(bar->maximum().number(), 6000);
    EXPECT_EQ(bar->current().number(), 6000);
    EXPECT_EQ(pauses, (std::vector<double>{50, 50}));
    EXPECT_EQ(captionLineOf(area)->caption.text(), "Copia archivio C:\\DATI\\B.DBF");
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "vol2/COPIE/FBACK002.REC"),
                                    pattern(5000, 'b').substr(2584)));
}

} // namespace
