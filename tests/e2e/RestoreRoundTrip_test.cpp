// vaultsave then vaultload as processes, over emulated volumes with a
// scripted operator who swaps the media.

#include "tests/e2e/RestoreRun.h"

#include "copie/format/ControlRecord.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

namespace restore_e2e {
namespace {

using namespace copie;

constexpr int kCapacity = 16384; // bytes of each emulated volume
constexpr int kMedia = 10;       // media prepared for a test

class RestoreRoundTrip : public ::testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        root = volume_files::scratchFolder("restore-e2e-");
        for (int k = 1; k <= kMedia; ++k)
            fs::create_directories(medium(k));
        fs::create_directories(root / "c");
        fs::create_directories(root / "work");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path medium(int k) const { return root / ("vol" + std::to_string(k)); }
    std::string mediumEntry(int k) const {
        return "A=" + medium(k).string() + ",capacity=" + std::to_string(kCapacity) +
               ",cluster=512";
    }
    std::string drives(int k) const { return mediumEntry(k) + ";C=" + (root / "c").string(); }

    // Writes the source files into c\<folder>.
    void makeSource(const std::string& folder,
                    const std::map<std::string, std::string>& sourceFiles) {
        for (const auto& [name, bytes] : sourceFiles)
            writeFile(root / "c" / folder / name, bytes);
    }

    // Backs up `sourceMask` (a folder and a mask) onto media 1, 2, ... answering Yes
    // to every volume.
    ProgramRun backup(const std::string& sourceMask, const std::string& dest) {
        std::vector<std::string> answers{"yes"};
        for (int k = 2; k <= kMedia; ++k)
            answers.push_back("yes then " + mediumEntry(k));
        return runProgram(VAULTSAVE_BIN, {sourceMask, dest}, drives(1), answers, root / "work");
    }

    // How many media hold a control file of the backup folder `folder`.
    int volumesWritten(const std::string& folder = "COPIE") const {
        int n = 0;
        for (int k = 1; k <= kMedia; ++k)
            n += fs::exists(medium(k) / folder / ("FCTRL00" + std::to_string(n + 1) + ".REC"));
        return n;
    }

    // The operator's answers to the requests for volumes 1..n, inserting
    // medium k for volume k (medium 1 is in the drive at the start).
    std::vector<std::string> requests(int n) const {
        std::vector<std::string> answers{"ok"};
        for (int k = 2; k <= n; ++k)
            answers.push_back("ok then " + mediumEntry(k));
        return answers;
    }

    ProgramRun restore(const std::vector<std::string>& args,
                       const std::vector<std::string>& answers, int firstMedium = 1) {
        return runProgram(VAULTLOAD_BIN, args, drives(firstMedium), answers, root / "work");
    }

    void expectSameFiles(const std::map<std::string, std::string>& expected, const fs::path& dir) {
        for (const auto& [name, bytes] : expected) {
            ASSERT_TRUE(fs::exists(dir / name)) << name;
            EXPECT_TRUE(testutil::sameBytes(readFile(dir / name), bytes)) << name << " differs";
        }
    }

    const std::map<std::string, std::string> files{
        {"ANAGRA.DBF", pattern(10000, 1)}, {"EMPTY.DBF", ""},
        {"MOVIM.DBF", pattern(25000, 2)},  {"NOTE.TXT", pattern(700, 3)},
        {"TAB.NTX", pattern(3000, 4)},
    };
};

TEST_F(RestoreRoundTrip, IntoAGivenFolderOverSeveralVolumes) {
    makeSource("DATI", files);
    const ProgramRun saved = backup("C:\\DATI\\*.*", "A:\\COPIE");
    ASSERT_EQ(saved.exitCode, 0) << saved.transcript();
    const int volumes = volumesWritten();
    ASSERT_GE(volumes, 3);

    fs::create_directories(root / "c" / "RIPR");
    const ProgramRun run = restore({"A:\\COPIE", "C:\\Ripr\\"}, requests(volumes));
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    EXPECT_EQ(static_cast<int>(run.boxes.size()), volumes) << run.transcript();
    for (int k = 1; k <= volumes; ++k)
        EXPECT_EQ(
            run.count("\"Inserire il supporto delle copie archivi n. " + std::to_string(k) + "\""),
            1)
            << run.transcript();
    expectSameFiles(files, root / "c" / "RIPR");
}

TEST_F(RestoreRoundTrip, IntoTheRecordedFolderWithATrimmedParameter) {
    makeSource("DATI", files);
    ASSERT_EQ(backup("C:\\DATI\\*.*", "A:\\COPIE").exitCode, 0);
    const int volumes = volumesWritten();
    // The originals are damaged after the backup.
    writeFile(root / "c" / "DATI" / "MOVIM.DBF", "damaged");
    fs::remove(root / "c" / "DATI" / "NOTE.TXT");

    const ProgramRun run = restore({"A:\\COPIE   "}, requests(volumes));
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    expectSameFiles(files, root / "c" / "DATI");
}

TEST_F(RestoreRoundTrip, ABackupOfEmptyFilesOnly) {
    const std::map<std::string, std::string> empty{{"A.DBF", ""}, {"B.DBF", ""}, {"C.DBF", ""}};
    makeSource("VUOTI", empty);
    ASSERT_EQ(backup("C:\\VUOTI\\*.*", "A:\\COPIE").exitCode, 0);
    ASSERT_EQ(volumesWritten(), 1);
    fs::create_directories(root / "c" / "out");
    const ProgramRun run = restore({"A:\\COPIE", "C:\\OUT"}, requests(1));
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    expectSameFiles(empty, root / "c" / "out");
}

TEST_F(RestoreRoundTrip, TheWrongVolumeIsQuestionedUntilTheRightOneIsIn) {
    makeSource("DATI", files);
    ASSERT_EQ(backup("C:\\DATI\\*.*", "A:\\COPIE").exitCode, 0);
    const int volumes = volumesWritten();
    ASSERT_GE(volumes, 2);
    fs::create_directories(root / "c" / "out");

    // Volume 2 is in the drive when volume 1 is asked for; the operator first
    // retries without changing anything, then inserts volume 1.
    std::vector<std::string> answers{"ok", "yes", "yes then " + mediumEntry(1)};
    for (int k = 2; k <= volumes; ++k)
        answers.push_back("ok then " + mediumEntry(k));
    const ProgramRun run = restore({"A:\\COPIE", "C:\\OUT"}, answers, 2);
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    EXPECT_EQ(run.count("fuori sequenza"), 2) << run.transcript();
    EXPECT_EQ(run.count("\"buttons\":4"), 2) << run.transcript();
    EXPECT_EQ(run.count("Non esiste la cartella di copia"), 0) << run.transcript();
    expectSameFiles(files, root / "c" / "out");
}

TEST_F(RestoreRoundTrip, NoAtEitherQuestionEndsWithCodeTwoKeepingEarlierFiles) {
    makeSource("DATI", files);
    ASSERT_EQ(backup("C:\\DATI\\*.*", "A:\\COPIE").exitCode, 0);
    ASSERT_GE(volumesWritten(), 2);
    // Medium kMedia has no backup folder; medium kMedia - 1 has the folder
    // but no volume 2.
    fs::create_directories(medium(kMedia - 1) / "COPIE");
    struct Case {
        int medium;
        const char* question;
    };
    for (const Case& c : {Case{kMedia, "Non esiste la cartella di copia degli archivi su questo "
                                       "supporto."},
                          Case{kMedia - 1, "fuori sequenza"}}) {
        fs::remove_all(root / "c" / "out");
        fs::create_directories(root / "c" / "out");
        const ProgramRun run =
            restore({"A:\\COPIE", "C:\\OUT"}, {"ok", "ok then " + mediumEntry(c.medium), "no"});
        EXPECT_EQ(run.exitCode, 2) << run.transcript();
        EXPECT_EQ(run.count(c.question), 1) << run.transcript();
        EXPECT_EQ(static_cast<int>(run.boxes.size()), 3) << run.transcript();
        // Files completed on volume 1 stay.
        EXPECT_TRUE(testutil::sameBytes(readFile(root / "c" / "out" / "ANAGRA.DBF"),
                                        files.at("ANAGRA.DBF")));
    }
}

TEST_F(RestoreRoundTrip, ARootBackupFolderIsNeverAskedForAsAFolder) {
    makeSource("DATI", files);
    ASSERT_EQ(backup("C:\\DATI\\*.*", "A:\\").exitCode, 0);
    const int volumes = volumesWritten("");
    ASSERT_GE(volumes, 2);
    fs::create_directories(root / "c" / "out");
    // An empty medium is in the drive at first.
    std::vector<std::string> answers{"ok", "yes then " + mediumEntry(1)};
    for (int k = 2; k <= volumes; ++k)
        answers.push_back("ok then " + mediumEntry(k));
    const ProgramRun run = restore({"A:", "C:\\OUT"}, answers, kMedia);
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    EXPECT_EQ(run.count("fuori sequenza"), 1) << run.transcript();
    EXPECT_EQ(run.count("Non esiste la cartella di copia"), 0) << run.transcript();
    expectSameFiles(files, root / "c" / "out");
}

TEST_F(RestoreRoundTrip, CommandLineChecks) {
    fs::create_directories(root / "c" / "RIPR");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "Non sono stati passati i parametri corretti al programma di ripristino archivi."},
        {{"A:\\COPIE", "C:\\RIPR", "x"},
         "Non sono stati passati i parametri corretti al programma di ripristino archivi."},
        {{"COPIE"},
         "Deve essere indicato il supporto dove sono state effettuate le copie degli "
         "archivi."},
        {{"COPIE", "C:\\MANCA\\"},
         "Non esiste la cartella indicata come destinazione del ripristino degli archivi."},
    };
    for (const Case& c : cases) {
        const ProgramRun run = restore(c.args, {});
        EXPECT_EQ(run.exitCode, 2) << run.transcript();
        ASSERT_EQ(run.boxes.size(), 1u) << run.transcript();
        EXPECT_EQ(run.count(std::string("ATTENZIONE!\\n") + c.message), 1) << run.transcript();
    }
}

// The file cut over volumes 1 and 2 is another file by the time its second
// piece is copied (the application saved it meanwhile; here the source drive
// shows the new one): vaultsave stops, and what it left of volume 2 is not a
// volume vaultload restores from. The file never appears under its name in
// either version, nor a mixture of both; the file whole on volume 1 does.
TEST_F(RestoreRoundTrip, AFileChangedBetweenItsTwoVolumesIsNeverRestored) {
    const std::map<std::string, std::string> before{{"A.DBF", pattern(3000, 1)},
                                                    {"B.DBF", pattern(20000, 2)}};
    makeSource("DATI", before);
    const fs::path saved = root / "saved";
    writeFile(saved / "DATI/A.DBF", before.at("A.DBF"));
    writeFile(saved / "DATI/B.DBF", pattern(20000, 3));
    const ProgramRun stopped =
        runProgram(VAULTSAVE_BIN, {"C:\\DATI\\*.*", "A:\\COPIE"}, drives(1),
                   {"yes", "yes then C=" + saved.string() + ";" + mediumEntry(2)}, root / "work");
    EXPECT_EQ(stopped.exitCode, 2) << stopped.transcript();
    EXPECT_EQ(stopped.count("Il file di origine C:\\\\DATI\\\\B.DBF è stato modificato "
                            "durante la copia."),
              1)
        << stopped.transcript();
    ASSERT_TRUE(fs::exists(medium(2) / "COPIE/FCTRL002.REC"));

    fs::create_directories(root / "c/OUT");
    const ProgramRun run = restore({"A:\\COPIE", "C:\\OUT"}, requests(2));
    EXPECT_EQ(run.exitCode, 2) << run.transcript();
    EXPECT_EQ(run.boxes.size(), 3u) << run.transcript();
    EXPECT_EQ(run.count("Errore durante la lettura del file di dati A:\\\\COPIE\\\\FBACK002.REC."),
              1)
        << run.transcript();
    std::vector<std::string> restored;
    for (const auto& e : fs::directory_iterator(root / "c/OUT"))
        restored.push_back(e.path().filename().string());
    EXPECT_EQ(restored, std::vector<std::string>{"A.DBF"});
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "c/OUT/A.DBF"), before.at("A.DBF")));
}

// A restore ends with exit code 0 only once its files are on the disk: the
// file system that holds them is synced after the last file got its name.
// When that sync fails, a write of the restored files may be lost: the
// restore ends with the write error of the last file restored there.
TEST_F(RestoreRoundTrip, ARestoreEndsOnlyOnceItsFilesAreOnTheDisk) {
    ASSERT_TRUE(fs::exists(e2e::kStrace)) << "strace is needed (tools/install-deps.sh)";
    makeSource("DATI", files);
    ASSERT_EQ(backup("C:\\DATI\\*.*", "A:\\COPIE").exitCode, 0);
    const int volumes = volumesWritten();
    const fs::path trace = root / "work/trace.txt";
    const std::vector<std::string> watched{
        "-f",           "-qq", "-o",
        trace.string(), "-e",  "trace=linkat,renameat,renameat2,rename,syncfs,sync"};

    fs::create_directories(root / "c/OUT");
    const ProgramRun run = runProgram(VAULTLOAD_BIN, {"A:\\COPIE", "C:\\OUT"}, drives(1),
                                      requests(volumes), root / "work", watched);
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    expectSameFiles(files, root / "c/OUT");
    // The calls that succeeded, in order: the last file's name, then a sync.
    std::vector<std::string> calls;
    std::istringstream lines(readFile(trace));
    // "PID name(args) = 0", or, for a call another thread's interrupted,
    // "PID <... name resumed>...) = 0".
    const std::regex succeeded(R"(^(?:\d+ +)?(?:(\w+)\(|<\.\.\. (\w+) resumed>).*\) += 0$)");
    std::smatch call;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, call, succeeded))
            calls.push_back(call[1].matched ? call[1] : call[2]);
    const auto lastName = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& c) {
        return c.rfind("link", 0) == 0 || c.rfind("rename", 0) == 0;
    });
    ASSERT_NE(lastName, calls.rend()) << readFile(trace);
    EXPECT_TRUE(std::any_of(calls.rbegin(), lastName, [](const std::string& c) {
        return c == "syncfs" || c == "sync";
    })) << readFile(trace);

    fs::remove_all(root / "c/OUT");
    fs::create_directories(root / "c/OUT");
    const ProgramRun failed = runProgram(
        VAULTLOAD_BIN, {"A:\\COPIE", "C:\\OUT"}, drives(1), requests(volumes), root / "work",
        {"-f", "-qq", "-o", "/dev/null", "-e", "inject=syncfs:error=EIO"});
    EXPECT_EQ(failed.exitCode, 2) << failed.transcript();
    ASSERT_FALSE(failed.boxes.empty());
    EXPECT_NE(failed.boxes.back().find(
                  "\"ATTENZIONE!\\nErrore durante la scrittura del file c:\\\\out\\\\TAB.NTX.\""),
              std::string::npos)
        << failed.transcript();
}

// A medium of another file system than the files (every removable medium):
// the kernel refuses to copy from one to the other (EXDEV; the other errors
// where a file system cannot copy; brought about by strace here). The backup
// asks it once for the volume's pieces, the restore once for the volume's
// files; both then read and write, and the files come back whole. The volume
// is a folder without a capacity: one volume of several pieces, one of them
// longer than the backup's copy blocks.
TEST_F(RestoreRoundTrip, ACopyTheKernelRefusesIsAskedOnceAVolume) {
    ASSERT_TRUE(fs::exists(e2e::kStrace)) << "strace is needed (tools/install-deps.sh)";
    std::map<std::string, std::string> sources = files;
    sources["LARGE.DBF"] = pattern(17'000'000, 5);
    makeSource("DATI", sources);
    const std::string drive = "A=" + medium(1).string() + ";C=" + (root / "c").string();
    const fs::path trace = root / "work/trace.txt";
    // The calls in the trace, each counted where it starts.
    const auto calls = [&] {
        std::istringstream lines(readFile(trace));
        int n = 0;
        for (std::string line; std::getline(lines, line);)
            n += line.find("copy_file_range(") != std::string::npos;
        return n;
    };
    for (const std::string error : {"EXDEV", "EOPNOTSUPP", "ENOSYS", "EINVAL"}) {
        SCOPED_TRACE(error);
        const std::vector<std::string> refused{"-f", "-qq",
                                               "-o", trace.string(),
                                               "-e", "trace=copy_file_range",
                                               "-e", "inject=copy_file_range:error=" + error};
        const ProgramRun saved = runProgram(VAULTSAVE_BIN, {"C:\\DATI\\*.*", "A:\\COPIE"}, drive,
                                            {"yes"}, root / "work", refused);
        ASSERT_EQ(saved.exitCode, 0) << saved.transcript();
        ASSERT_EQ(volumesWritten(), 1);
        EXPECT_EQ(calls(), 1) << readFile(trace);

        fs::remove_all(root / "c/OUT");
        fs::create_directories(root / "c/OUT");
        const ProgramRun run = runProgram(VAULTLOAD_BIN, {"A:\\COPIE", "C:\\OUT"}, drive, {"ok"},
                                          root / "work", refused);
        EXPECT_EQ(run.exitCode, 0) << run.transcript();
        EXPECT_EQ(calls(), 1) << readFile(trace);
        expectSameFiles(sources, root / "c/OUT");
    }
}

// Volumes written by hand, as a crafted or damaged medium would hold them.
class RestoreCraftedVolume : public RestoreRoundTrip {
protected:
    using Piece = volume_files::Piece;
    void writeVolume(int k, int number, const ControlRecord& header,
                     const std::vector<Piece>& pieces) {
        volume_files::writeVolume(medium(k) / "COPIE", number, header, pieces);
    }
    ProgramRun restoreOne() {
        fs::create_directories(root / "c" / "out");
        return restore({"A:\\COPIE", "C:\\OUT"}, requests(1));
    }
    const std::string controlError =
        "Errore durante la lettura del file di controllo A:\\\\COPIE\\\\FCTRL001.REC.";
};

TEST_F(RestoreCraftedVolume, NamesOutsideTheTargetFolderStopTheRestore) {
    for (const std::string name : {"..\\ESCAPED", "C:\\ESCAPED", "\\ESCAPED"}) {
        writeVolume(1, 1, {"C:\\DATI\\", 0, 6, 0, 0}, {{name, 0, 6, 6, "EVIL!\n"}});
        const ProgramRun run = restoreOne();
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.count(controlError), 1) << run.transcript();
        EXPECT_FALSE(fs::exists(root / "c" / "ESCAPED")) << name;
        EXPECT_TRUE(fs::is_empty(root / "c" / "out")) << name;
    }
}

TEST_F(RestoreCraftedVolume, DamagedFilesAndFieldsAreReadFailures) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::uintmax_t controlSize; // 0: leave it
        std::uintmax_t dataSize;    // 0: leave it
        std::string message;
    };
    const std::string a = pattern(2500, 5);
    const Case cases[] = {
        {"negative field", {{"A.DBF", 0, -2500, 2500, a}}, 0, 0, controlError},
        {"piece longer than the rest", {{"A.DBF", 0, 2500, 2400, a}}, 0, 0, controlError},
        {"partial record",
         {{"A.DBF", 0, 2500, 2500, a}, {"B.DBF", 0, 1, 1, "b"}},
         141 * 3 - 1,
         0,
         controlError},
        {"short data file",
         {{"A.DBF", 0, 2500, 2500, a}},
         0,
         1999,
         "Errore durante la lettura del file di dati A:\\\\COPIE\\\\FBACK001.REC."},
    };
    for (const Case& c : cases) {
        fs::remove_all(root / "c" / "out");
        writeVolume(1, 1,
                    {"C:\\DATI\\", 0, 2501, static_cast<std::int32_t>(c.pieces.size()) - 1, 0},
                    c.pieces);
        if (c.controlSize)
            fs::resize_file(medium(1) / "COPIE" / "FCTRL001.REC", c.controlSize);
        if (c.dataSize)
            fs::resize_file(medium(1) / "COPIE" / "FBACK001.REC", c.dataSize);
        const ProgramRun run = restoreOne();
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_EQ(run.count(c.message), 1) << c.what << "\n" << run.transcript();
        EXPECT_FALSE(fs::exists(root / "c" / "out" / "B.DBF")) << c.what;
    }
}

TEST_F(RestoreCraftedVolume, AVolumeOfAnotherBackupIsOutOfSequence) {
    const std::string a = pattern(3000, 6);
    const ControlRecord header{"C:\\DATI\\", 0, 3000, 0, 0};
    writeVolume(1, 1, header, {{"A.DBF", 0, 1000, 3000, a.substr(0, 1000)}});
    writeVolume(2, 2, header, {{"A.DBF", 1000, 2000, 2000, a.substr(1000)}});
    // Medium 3: volume 2 of another backup, same folder, same numbers but the total.
    writeVolume(3, 2, {"C:\\DATI\\", 0, 3001, 0, 0},
                {{"A.DBF", 1000, 2000, 2000, pattern(2000, 7)}});
    fs::create_directories(root / "c" / "out");
    const ProgramRun run = restore({"A:\\COPIE", "C:\\OUT"}, {"ok", "ok then " + mediumEntry(3),
                                                              "yes then " + mediumEntry(2)});
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    EXPECT_EQ(run.count("fuori sequenza"), 1) << run.transcript();
    EXPECT_TRUE(testutil::sameBytes(readFile(root / "c" / "out" / "A.DBF"), a));
}

} // namespace
} // namespace restore_e2e
