#include "copie/restore/RestoreJob.h"

#include "tests/copie/restore/RestoreFixture.h"

#include "runtime/core/Settings.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

namespace restore_test {
namespace {

using namespace vaultload;

const std::string kRequest1 = "Inserire il supporto delle copie archivi n. 1";
const std::string kRequest2 = "Inserire il supporto delle copie archivi n. 2";
const std::string kFolderQuestion =
    "ATTENZIONE!|Non esiste la cartella di copia degli archivi su questo supporto.||Riprovare?";
const std::string kSequenceQuestion = "ATTENZIONE!|Le copie degli archivi non sono state trovate "
                                      "o il supporto è fuori sequenza.||Riprovare?";

std::vector<std::string> texts(const std::vector<Box>& boxes) {
    std::vector<std::string> out;
    for (const Box& b : boxes)
        out.push_back(b.text);
    return out;
}

// The two-volume backup of C:\DATI\ holding A.DBF (1000 bytes) and B.DBF (5000
// bytes), B cut after 2584 bytes.
class TwoVolumes : public RestoreJobTest {
protected:
    std::string a = pattern(1000, 1);
    std::string b = pattern(5000, 2);
    ControlRecord header{"C:\\DATI\\", 0, 6000, 1, 0};

    void SetUp() override {
        RestoreJobTest::SetUp();
        writeVolume(1, "COPIE", 1, header,
                    {{"A.DBF", 0, 1000, 1000, a}, {"B.DBF", 0, 2584, 5000, b.substr(0, 2584)}});
        writeVolume(2, "COPIE", 2, header, {{"B.DBF", 2584, 2416, 2416, b.substr(2584)}});
        fs::create_directories(root / "c" / "ripr");
    }
};

TEST_F(TwoVolumes, RestoresIntoTheGivenFolderAcrossVolumes) {
    RecordingUi ui;
    ui.answers = {{1, {}}, {1, inserting(2)}};
    Restore_File(ui, "A:\\COPIE\\", "c:\\ripr\\", false);

    EXPECT_EQ(readFile(root / "c" / "ripr" / "A.DBF"), a);
    EXPECT_EQ(readFile(root / "c" / "ripr" / "B.DBF"), b);
    EXPECT_EQ(texts(ui.boxes), (std::vector<std::string>{kRequest1, kRequest2}));
    EXPECT_EQ(ui.boxes[0].buttons, 0);
    EXPECT_EQ(ui.boxes[0].style, 64);
    EXPECT_EQ(ui.captions, (std::vector<std::string>{"Ripristino archivio c:\\ripr\\A.DBF",
                                                     "Ripristino archivio c:\\ripr\\B.DBF",
                                                     "Ripristino archivio c:\\ripr\\B.DBF"}));
    EXPECT_EQ(pauses, (std::vector<double>{50, 50, 50}));
    EXPECT_EQ(ui.maxima, (std::vector<double>{6000}));
    // Bytes: A's 1000 then an empty read, B's 1000, 1000, 584, then 1000, 1000, 416.
    EXPECT_EQ(ui.displays, (std::vector<double>{1000, 1000, 2000, 3000, 3584, 4584, 5584, 6000}));
}

TEST_F(TwoVolumes, RestoresIntoTheRecordedFolderReplacingOlderFiles) {
    writeFile(root / "c" / "DATI" / "B.DBF", "an older and longer content than nothing at all");
    RecordingUi ui;
    ui.answers = {{1, {}}, {1, inserting(2)}};
    Restore_File(ui, "A:\\COPIE\\", "", true);

    EXPECT_EQ(readFile(root / "c" / "DATI" / "A.DBF"), a);
    EXPECT_EQ(readFile(root / "c" / "DATI" / "B.DBF"), b);
    EXPECT_EQ(ui.captions.front(), "Ripristino archivio C:\\DATI\\A.DBF");
}

TEST_F(TwoVolumes, RebuildCountsAFileOnlyOnTheVolumeOfItsLastPiece) {
    rt::JobContext privates;
    privates.declare("pr_TotalByte", 6000);
    privates.declare("pr_TotalByteRead", 0);
    RecordingUi ui;
    RestoreLedger ledger;
    RestoreTarget targets;
    EXPECT_EQ(
        Ripristino_File(ui, ledger, targets, "c:\\ripr\\", "A:\\COPIE\\FCTRL001.REC", 0, false), 1);
    // B is put under its name only once its last piece is in.
    EXPECT_FALSE(fs::exists(root / "c" / "ripr" / "B.DBF"));
    insert(2);
    EXPECT_EQ(
        Ripristino_File(ui, ledger, targets, "c:\\ripr\\", "A:\\COPIE\\FCTRL002.REC", 1, false), 1);
    EXPECT_EQ(readFile(root / "c" / "ripr" / "B.DBF"), b);
    EXPECT_EQ(rt::JobContext::get("pr_TotalByteRead").number(), 6000);
}

TEST_F(TwoVolumes, WrongVolumeAndMissingFolderAskUntilTheRightOneIsIn) {
    insert(2); // volume 2 is in the drive when volume 1 is asked for
    fs::create_directories(medium(3));
    RecordingUi ui;
    ui.answers = {{1, {}},
                  {6, inserting(3)}, // out of sequence; an empty medium goes in
                  {6, {}},           // no folder: asked again
                  {6, inserting(1)}, // the right volume
                  {1, inserting(2)}};
    EXPECT_NO_THROW(Restore_File(ui, "A:\\COPIE\\", "c:\\ripr\\", false)) << ui.transcript();
    EXPECT_EQ(texts(ui.boxes),
              (std::vector<std::string>{kRequest1, kSequenceQuestion, kSequenceQuestion,
                                        kSequenceQuestion, kRequest2}));
    EXPECT_EQ(ui.boxes[1].buttons, 4);
    EXPECT_EQ(ui.boxes[1].style, 16);
    EXPECT_EQ(readFile(root / "c" / "ripr" / "B.DBF"), b);
}

TEST_F(TwoVolumes, FolderQuestionComesBeforeTheControlFileQuestion) {
    fs::create_directories(medium(3));
    insert(3);
    fs::create_directories(medium(4) / "COPIE");
    RecordingUi ui;
    ui.answers = {{1, {}}, {6, inserting(4)}, {6, inserting(1)}, {1, inserting(2)}};
    Restore_File(ui, "A:\\COPIE\\", "c:\\ripr\\", false);
    EXPECT_EQ(texts(ui.boxes),
              (std::vector<std::string>{kRequest1, kFolderQuestion, kSequenceQuestion, kRequest2}));
}

TEST_F(TwoVolumes, NoAtEitherQuestionEndsWithCodeTwoAndKeepsEarlierFiles) {
    struct Case {
        const char* what;
        int secondMedium; // what goes in when volume 2 is asked for
        std::string question;
    };
    fs::create_directories(medium(3));
    fs::create_directories(medium(4) / "COPIE");
    for (const Case& c :
         {Case{"no folder", 3, kFolderQuestion}, Case{"no control file", 4, kSequenceQuestion}}) {
        insert(1);
        RecordingUi ui;
        ui.answers = {{1, {}}, {1, inserting(c.secondMedium)}, {7, {}}};
        EXPECT_THROW(Restore_File(ui, "A:\\COPIE\\", "c:\\ripr\\", false), rt::ProgramExit)
            << c.what;
        rt::FCloseAll();
        EXPECT_EQ(ui.boxes.back().text, c.question) << c.what;
        EXPECT_EQ(readFile(root / "c" / "ripr" / "A.DBF"), a) << c.what;
        // B, cut over the two volumes, never came whole: nothing of it stays.
        EXPECT_EQ(std::distance(fs::directory_iterator(root / "c" / "ripr"), {}), 1) << c.what;
    }
}

TEST_F(TwoVolumes, AVolumeOfAnotherBackupIsOutOfSequence) {
    // Medium 3 holds a volume 2 of another backup in the same medium folder,
    // whose header differs from this backup's in one field only.
    struct Case {
        const char* what;
        ControlRecord header;
    };
    for (const Case& c : {Case{"another folder", {"C:\\ALTRO\\", 0, 6000, 1, 0}},
                          Case{"another total", {"C:\\DATI\\", 0, 6001, 1, 0}},
                          Case{"another number of files", {"C:\\DATI\\", 0, 6000, 2, 0}}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(medium(3));
        fs::remove_all(root / "c" / "ripr" / "B.DBF");
        writeVolume(3, "COPIE", 2, c.header, {{"B.DBF", 2584, 2416, 2416, pattern(2416, 9)}});
        insert(1);
        RecordingUi ui;
        ui.answers = {{1, {}}, {1, inserting(3)}, {6, inserting(2)}};
        Restore_File(ui, "A:\\COPIE\\", "c:\\ripr\\", false);
        EXPECT_EQ(texts(ui.boxes),
                  (std::vector<std::string>{kRequest1, kRequest2, kSequenceQuestion}));
        EXPECT_EQ(readFile(root / "c" / "ripr" / "B.DBF"), b);
    }
}

TEST_F(RestoreJobTest, ARootBackupFolderIsNeverAskedForAsAFolder) {
    const std::string x = pattern(10, 3);
    writeVolume(1, "", 1, ControlRecord{"C:\\DATI\\", 0, 10, 0, 0}, {{"X", 0, 10, 10, x}});
    fs::create_directories(medium(2));
    insert(2);
    RecordingUi ui;
    ui.answers = {{1, {}}, {6, inserting(1)}};
    fs::create_directories(root / "c" / "out");
    Restore_File(ui, "A:\\", "c:\\out\\", false);
    EXPECT_EQ(texts(ui.boxes), (std::vector<std::string>{kRequest1, kSequenceQuestion}));
    EXPECT_EQ(readFile(root / "c" / "out" / "X"), x);
}

TEST_F(RestoreJobTest, EmptyFilesAndAZeroTotalMoveTheBarByFiles) {
    writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, 0, 2, 0},
                {{"E1", 0, 0, 0, ""}, {"E2", 0, 0, 0, ""}, {"E3", 0, 0, 0, ""}});
    writeFile(root / "c" / "out" / "E2", "stale");
    RecordingUi ui;
    Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false);
    EXPECT_EQ(ui.maxima, (std::vector<double>{3}));
    EXPECT_EQ(ui.displays, (std::vector<double>{1, 2, 3}));
    for (const char* name : {"E1", "E2", "E3"}) {
        ASSERT_TRUE(fs::exists(root / "c" / "out" / name)) << name;
        EXPECT_EQ(fs::file_size(root / "c" / "out" / name), 0u) << name;
    }
    EXPECT_EQ(texts(ui.boxes), (std::vector<std::string>{kRequest1}));
}

TEST_F(RestoreJobTest, AFirstPieceOfLengthZeroIsRedoneOnTheNextVolume) {
    const std::string a = pattern(1000, 4);
    const std::string c = pattern(100, 5);
    const ControlRecord header{"C:\\DATI\\", 0, 1100, 1, 0};
    writeVolume(1, "COPIE", 1, header, {{"A", 0, 1000, 1000, a}, {"C", 0, 0, 100, ""}});
    writeVolume(2, "COPIE", 2, header, {{"C", 0, 100, 100, c}});
    RecordingUi ui;
    ui.answers = {{1, {}}, {1, inserting(2)}};
    fs::create_directories(root / "c" / "out");
    Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false);
    EXPECT_EQ(readFile(root / "c" / "out" / "C"), c);
}

TEST_F(RestoreJobTest, PiecesEndingOnTheReadersBlockBoundaryKeepTheirBytes) {
    // The data file is read in blocks of 1 MiB; Y, a multiple of 1000 bytes,
    // ends exactly on the first block's end, so its chunk loop ends with an
    // empty read right there, while Z's bytes follow in the next block.
    const std::string x = pattern(576, 21);
    const std::string y = pattern(1048000, 22);
    const std::string z = pattern(3000, 23);
    writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, 1051576, 2, 0},
                {{"X", 0, 576, 576, x}, {"Y", 0, 1048000, 1048000, y}, {"Z", 0, 3000, 3000, z}});
    RecordingUi ui;
    fs::create_directories(root / "c" / "out");
    Restore_File(ui, "A:\\COPIE\\", "c:\\out\\", false);
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "c" / "out" / "X"), x));
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "c" / "out" / "Y"), y));
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "c" / "out" / "Z"), z));
}

TEST_F(RestoreJobTest, DataFileOfOlderVolumesIsFoundByTheWholePathRule) {
    const std::string x = pattern(1500, 6);
    writeVolume(1, "CtrlDati", 1, ControlRecord{"C:\\DATI\\", 0, 1500, 0, 0},
                {{"X", 0, 1500, 1500, x}});
    fs::rename(medium(1) / "CtrlDati" / "FBACK001.REC", medium(1) / "FBACK001.REC.tmp");
    fs::create_directories(medium(1) / "BACKDATI");
    fs::rename(medium(1) / "FBACK001.REC.tmp", medium(1) / "BACKDATI" / "FBACK001.REC");
    RecordingUi ui;
    fs::create_directories(root / "c" / "out");
    Restore_File(ui, "A:\\CtrlDati\\", "c:\\out\\", false);
    EXPECT_EQ(readFile(root / "c" / "out" / "X"), x);
}

// Crafted or damaged volumes: each must stop with its message before anything
// lands outside the target folder, and never count a short file as complete.
class CraftedVolume : public RestoreJobTest {
protected:
    void expectFailure(const std::string& message, bool recorded = false) {
        RecordingUi ui;
        fs::create_directories(root / "c" / "out");
        EXPECT_THROW(Restore_File(ui, "A:\\COPIE\\", recorded ? "" : "c:\\out\\", recorded),
                     rt::ProgramExit);
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().text, "ATTENZIONE!|" + message);
        EXPECT_EQ(ui.boxes.back().buttons, 0);
        EXPECT_EQ(ui.boxes.back().style, 16);
    }
    const std::string controlError =
        "Errore durante la lettura del file di controllo A:\\COPIE\\FCTRL001.REC.";
};

TEST_F(CraftedVolume, NamesThatLeaveTheTargetFolderAreRefused) {
    for (const std::string name :
         {"..\\escaped", "../escaped", "C:\\escaped", "\\escaped", "..", "sub\\escaped"}) {
        writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, 5, 0, 0},
                    {{name, 0, 5, 5, "EVIL!"}});
        expectFailure(controlError);
        EXPECT_FALSE(fs::exists(root / "c" / "escaped")) << name;
        EXPECT_TRUE(fs::is_empty(root / "c" / "out")) << name;
    }
}

TEST_F(CraftedVolume, ARecordedFolderThatIsNotADrivePathIsRefused) {
    for (const std::string folder : {"C:\\DATI\\..\\..\\", "DATI\\", "C:DATI\\", "\\DATI\\"}) {
        writeVolume(1, "COPIE", 1, ControlRecord{folder, 0, 5, 0, 0}, {{"X", 0, 5, 5, "EVIL!"}});
        expectFailure(controlError, true);
        EXPECT_TRUE(fs::is_empty(root / "c" / "out")) << folder;
    }
}

TEST_F(CraftedVolume, NegativeOrOversizedFieldsAreReadFailures) {
    struct Case {
        std::int32_t initByte, length, rest;
    };
    for (const Case& c :
         {Case{-511, 611, 611}, Case{0, -1, 10}, Case{0, 10, -1}, Case{0, 20, 10}}) {
        writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, 10, 0, 0},
                    {{"X", c.initByte, c.length, c.rest, "0123456789"}});
        expectFailure(controlError);
        EXPECT_FALSE(fs::exists(root / "c" / "out" / "X"));
    }
    writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, -10, 0, 0},
                {{"X", 0, 10, 10, "0123456789"}});
    expectFailure(controlError);
}

TEST_F(CraftedVolume, ATruncatedControlFileIsAReadFailure) {
    writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, 20, 1, 0},
                {{"X", 0, 10, 10, "0123456789"}, {"Y", 0, 10, 10, "9876543210"}});
    const fs::path control = medium(1) / "COPIE" / "FCTRL001.REC";
    fs::resize_file(control, 3 * 141 - 40);
    expectFailure(controlError);
    EXPECT_FALSE(fs::exists(root / "c" / "out" / "Y"));

    fs::resize_file(control, 100); // not even a whole header
    expectFailure(controlError);
}

TEST_F(CraftedVolume, ATruncatedDataFileIsAReadFailureOfTheDataFile) {
    writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, 2600, 1, 0},
                {{"X", 0, 2500, 2500, pattern(2500, 7)}, {"Y", 0, 100, 100, pattern(100, 8)}});
    fs::resize_file(medium(1) / "COPIE" / "FBACK001.REC", 2000);
    expectFailure("Errore durante la lettura del file di dati A:\\COPIE\\FBACK001.REC.");
    // Refused before any target was touched.
    EXPECT_TRUE(fs::is_empty(root / "c" / "out"));
}

TEST_F(CraftedVolume, ALaterPieceNeedsExactlyTheBytesBeforeIt) {
    // A volume 1 that only continues a file whose beginning this run never
    // restored cannot be right, whatever the target holds.
    writeFile(root / "c" / "out" / "X", "seven");
    writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, 20, 0, 0},
                {{"X", 10, 10, 10, "0123456789"}});
    expectFailure(controlError);
    EXPECT_EQ(readFile(root / "c" / "out" / "X"), "seven");
}

TEST_F(CraftedVolume, TargetFailuresAreReportedWithTheTargetPath) {
    writeVolume(1, "COPIE", 1, ControlRecord{"C:\\DATI\\", 0, 5, 0, 0}, {{"X", 0, 5, 5, "12345"}});
    // A read-only target cannot be erased.
    writeFile(root / "c" / "out" / "X", "old");
    fs::permissions(root / "c" / "out" / "X",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    expectFailure("Errore durante la cancellazione del file c:\\out\\X.");
    EXPECT_EQ(readFile(root / "c" / "out" / "X"), "old");

    // A recorded folder that does not exist is never created.
    expectFailure("Errore durante la scrittura del file C:\\DATI\\X.", true);
}

} // namespace
} // namespace restore_test
