// Both programs as processes in a hostile world: FIFOs and symbolic links on
// the medium, in the source and in the target folder, accented capitals and
// trailing blanks in the paths given. Every run is bounded; nothing is ever
// written outside the medium and the folders the programs were given.
#include "tests/e2e/ProcessSupport.h"
#include "tests/support/FileFlags.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using e2e::Outcome;

class HostileWorld : public ::testing::Test {
protected:
    e2e::Sandbox box;
    fs::path c = box.dir("c");
    fs::path dati = box.dir("c/DATI");
    fs::path outside = box.dir("outside");
    std::map<std::string, std::string> sources;

    void source(const std::string& name, std::size_t size) {
        sources[name] = volume_files::pattern(size, static_cast<unsigned>(size * 7 + name.size()));
        e2e::writeFile(dati / name, sources[name]);
    }
    std::string volume(const std::string& name, std::uint64_t capacity = 1457664) {
        return "A=" + box.dir(name).string() + ",capacity=" + std::to_string(capacity) +
               ",cluster=512";
    }
    std::string drives(const std::string& volumeEntry, const fs::path& cRoot = {}) {
        return "C=" + (cRoot.empty() ? c : cRoot).string() + ";" + volumeEntry;
    }
    Outcome backup(const std::vector<std::string>& args, const std::string& volumeEntry,
                   const std::vector<std::string>& answers = {"yes"}) {
        return box.run(VAULTSAVE_BIN, args, drives(volumeEntry), answers);
    }
    Outcome restore(const std::vector<std::string>& args, const std::string& volumeEntry) {
        return box.run(VAULTLOAD_BIN, args, drives(volumeEntry), {"ok"});
    }
    // Every file under `folder` with its bytes (links as "-> target").
    static std::map<std::string, std::string> tree(const fs::path& folder) {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(folder)) {
            const auto rel = fs::relative(e.path(), folder).string();
            if (e.is_symlink())
                out[rel] = "-> " + fs::read_symlink(e.path()).string();
            else if (e.is_regular_file())
                out[rel] = e2e::readFile(e.path());
            else
                out[rel] = "";
        }
        return out;
    }
    // The folder holds exactly the sources, byte for byte.
    void expectRestored(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder))
            files[e.path().filename().string()] = e2e::readFile(e.path());
        EXPECT_TRUE(testutil::sameBytes(files, sources));
    }
    // Backs the sources up onto vol1 and puts an earlier copy of each into
    // c/OUT, the folder to restore into; answers that folder.
    fs::path backupBesideEarlierCopies() {
        EXPECT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
        const fs::path out = box.dir("c/OUT");
        for (const auto& [name, bytes] : sources)
            e2e::writeFile(out / name, "earlier " + name);
        return out;
    }
    static std::string lastText(const Outcome& run) {
        return run.boxes.empty() ? "" : run.boxes.back().text;
    }
};

TEST_F(HostileWorld, AFifoSwappedInForASourceFileIsAReadFailure) {
    source("A.DBF", 3000);
    source("B.DBF", 3000);
    // The same folder on another medium, B.DBF a FIFO there: swapped in while
    // volume 2 is asked for (and inserted), after B's first piece went onto
    // volume 1.
    const fs::path c2 = box.dir("c2");
    e2e::writeFile(c2 / "DATI/A.DBF", sources["A.DBF"]);
    ASSERT_EQ(::mkfifo((c2 / "DATI/B.DBF").c_str(), 0600), 0);
    const Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1", 4096),
                               {"yes", "yes then C=" + c2.string() + ";" + volume("vol2", 4096)});
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_EQ(lastText(run),
              "ATTENZIONE!\nErrore durante la lettura del file di origine C:\\DATI\\B.DBF.");
}

// What stands under the name of a file restored into C:\OUT and cannot be
// erased: the restore stops at that file with the erase box, and the folder
// is left as it was (the earlier file as it was, no temporary file beside
// it). Whether something else stands there, or the file or its folder may
// not be changed by the operator who runs the restore.
TEST_F(HostileWorld, ATargetThatCannotBeErasedStopsTheRestoreWithTheEraseBox) {
    source("A.DBF", 1500);
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
    const fs::path out = box.dir("c/OUT");
    const fs::path target = out / "A.DBF";
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const struct {
        const char* what;
        std::function<bool()> spoil; // false where it cannot be made
        std::function<void()> mend;
        bool operatorRuns = false; // run without root's powers over files
    } cases[] = {
        {"a pipe", [&] { return ::mkfifo(target.c_str(), 0600) == 0; }, [] {}},
        {"a read-only file",
         [&] {
             e2e::writeFile(target, "earlier A.DBF");
             fs::permissions(target, writable, fs::perm_options::remove);
             return true;
         },
         [] {}},
        {"an unchangeable file (chattr +i) in a folder the operator may change",
         [&] {
             e2e::writeFile(target, "earlier A.DBF");
             return testutil::setFileFlag(target, FS_IMMUTABLE_FL, true);
         },
         [&] { testutil::setFileFlag(target, FS_IMMUTABLE_FL, false); }, true},
        {"a file the operator may change in a folder he may not",
         [&] {
             e2e::writeFile(target, "earlier A.DBF");
             fs::permissions(target, writable, fs::perm_options::add);
             fs::permissions(out, writable, fs::perm_options::remove);
             return true;
         },
         [&] { fs::permissions(out, writable, fs::perm_options::add); }, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        fs::remove_all(out);
        fs::create_directories(out);
        if (!k.spoil()) {
            k.mend();
            std::cout << "skipped where it cannot be made (the file system or the user): " << k.what
                      << "\n";
            continue;
        }
        const auto before = tree(out);
        std::vector<std::string> argv =
            k.operatorRuns ? e2e::withoutRootPowers() : std::vector<std::string>{};
        argv.insert(argv.end(), {VAULTLOAD_BIN, "A:\\COPIE", "C:\\OUT"});
        const Outcome run =
            box.run(argv.front(), std::vector<std::string>(argv.begin() + 1, argv.end()),
                    drives(volume("vol1")), {"ok"});
        const auto after = tree(out);
        k.mend();
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_EQ(lastText(run),
                  "ATTENZIONE!\nErrore durante la cancellazione del file c:\\out\\A.DBF.");
        EXPECT_EQ(after, before);
    }
}

TEST_F(HostileWorld, AFifoInPlaceOfTheDataFileStopsTheRestore) {
    source("A.DBF", 1500);
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
    const fs::path out = box.dir("c/OUT");
    const fs::path data = box.root() / "vol1/COPIE/FBACK001.REC";
    fs::remove(data);
    ASSERT_EQ(::mkfifo(data.c_str(), 0600), 0);
    const Outcome run = restore({"A:\\COPIE", "C:\\OUT"}, volume("vol1"));
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_EQ(lastText(run),
              "ATTENZIONE!\nErrore durante la lettura del file di dati A:\\COPIE\\FBACK001.REC.");
    EXPECT_TRUE(fs::is_empty(out));
}

// Links on the medium named as the files vaultsave writes: what they lead to
// is never written, whatever the run's outcome.
class MediumLinks : public HostileWorld {
protected:
    void expectNeverWrittenThrough(const std::string& linkName, bool dangling) {
        SCOPED_TRACE(linkName + (dangling ? " (dangling)" : ""));
        fs::remove_all(box.root() / "vol1");
        fs::remove_all(outside);
        fs::create_directories(outside);
        const fs::path victim = outside / "victim";
        if (!dangling)
            e2e::writeFile(victim, "precious");
        const fs::path link = box.dir("vol1") / linkName;
        fs::create_directories(link.parent_path());
        fs::create_symlink(victim, link);
        const auto before = tree(outside);

        const Outcome run = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1"));
        EXPECT_EQ(tree(outside), before) << "written outside the medium";
        if (run.exitCode == 0)
            EXPECT_TRUE(testutil::sameBytes(e2e::readFile(box.root() / "vol1/COPIE/FBACK001.REC"),
                                            sources["A.DBF"]));
        else
            EXPECT_EQ(run.exitCode, 2) << run.errors;
    }
};

TEST_F(MediumLinks, ATestFileLinkIsLeftAloneAndNeverWrittenThrough) {
    source("A.DBF", 1500);
    for (const bool dangling : {false, true})
        expectNeverWrittenThrough("RZ01", dangling);
}

TEST_F(MediumLinks, ControlAndDataFileLinksAreNeverWrittenThrough) {
    source("A.DBF", 1500);
    for (const char* name : {"COPIE/FCTRL001.REC", "COPIE/FBACK001.REC"})
        for (const bool dangling : {false, true})
            expectNeverWrittenThrough(name, dangling);
}

TEST_F(HostileWorld, ADanglingLinkInTheRestoreTargetIsNotFollowed) {
    source("A.DBF", 1500);
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
    const fs::path out = box.dir("c/OUT");
    fs::create_symlink(outside / "ghost", out / "A.DBF");
    const Outcome run = restore({"A:\\COPIE", "C:\\OUT"}, volume("vol1"));
    EXPECT_FALSE(fs::exists(outside / "ghost")) << "written outside the target";
    if (run.exitCode == 0) {
        EXPECT_FALSE(fs::is_symlink(out / "A.DBF"));
        expectRestored(out);
    } else {
        EXPECT_EQ(run.exitCode, 2) << run.errors;
    }
}

TEST_F(HostileWorld, LinkedSourceFilesAreBackedUpAsTheirFilesLinkedFoldersStayOut) {
    source("A.DBF", 1500);
    sources["L.DBF"] = volume_files::pattern(2500, 99);
    e2e::writeFile(outside / "real.dbf", sources["L.DBF"]);
    fs::create_symlink(outside / "real.dbf", dati / "L.DBF");
    fs::create_directories(outside / "dir");
    fs::create_directory_symlink(outside / "dir", dati / "D.DBF");
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
    const fs::path out = box.dir("c/OUT");
    const Outcome run = restore({"A:\\COPIE", "C:\\OUT"}, volume("vol1"));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    expectRestored(out);
}

// Entries that cannot be examined (a link that leads nowhere, a link loop),
// made before and after the files so that one of them is read last whatever
// the folder's order: in the source they stay out of the backup, in the
// destination the files beside them are still cleared.
TEST_F(HostileWorld, AnEntryThatCannotBeExaminedNeverStopsAListing) {
    const auto unexaminable = [&](const fs::path& folder, const std::string& tag) {
        fs::create_symlink(outside / "missing", folder / ("DANGLING" + tag + ".DBF"));
        fs::create_symlink("LOOP" + tag + ".DBF", folder / ("LOOP" + tag + ".DBF"));
    };
    const fs::path copie = box.dir("vol1/COPIE");
    for (const char* tag : {"1", "2", "3"})
        for (const fs::path& folder : {dati, copie})
            unexaminable(folder, tag);
    source("A.DBF", 1500);
    source("B.DBF", 700);
    e2e::writeFile(copie / "OLD.DBF", "an older file");
    e2e::writeFile(copie / "FCTRL002.REC", "an older volume 2");
    for (const char* tag : {"4", "5", "6"})
        for (const fs::path& folder : {dati, copie})
            unexaminable(folder, tag);

    const Outcome saved = backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1"));
    ASSERT_EQ(saved.exitCode, 0) << saved.errors << lastText(saved);
    EXPECT_FALSE(fs::exists(copie / "OLD.DBF"));
    EXPECT_FALSE(fs::exists(copie / "FCTRL002.REC"));
    EXPECT_TRUE(fs::is_symlink(copie / "DANGLING1.DBF")) << "not a file of the listing";
    const fs::path out = box.dir("c/OUT");
    const Outcome restored = restore({"A:\\COPIE", "C:\\OUT"}, volume("vol1"));
    EXPECT_EQ(restored.exitCode, 0) << restored.errors;
    expectRestored(out);
}

// The volume's own folder given (or recorded) as the folder to restore into,
// however it is reached: refused before anything on the medium changes. The
// backup holds a file named as the volume's data file.
TEST_F(HostileWorld, ARestoreIntoItsOwnVolumeFolderIsRefused) {
    source("FBACK001.REC", 1500);
    source("A.DBF", 300);
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
    const fs::path copie = box.root() / "vol1/COPIE";
    // C:\DATI, the folder the volume records, is the volume's folder there.
    const fs::path linkedC = box.dir("c2");
    fs::create_directory_symlink(copie, linkedC / "DATI");
    const std::string volumeOnC = "C=" + box.root().string() + ";" + volume("vol1");
    const auto coincides = [](const std::string& folder) {
        return "La cartella di destinazione del ripristino " + folder +
               " coincide con la cartella delle copie archivi.";
    };
    const struct {
        std::vector<std::string> args;
        std::string drives;
        std::string message;
    } cases[] = {
        {{"A:\\COPIE", "A:\\COPIE"}, drives(volume("vol1")), coincides("a:\\copie\\")},
        {{"A:\\COPIE", "a:/copie/"}, drives(volume("vol1")), coincides("a:/copie/\\")},
        {{"A:\\COPIE", "B:\\"}, drives(volume("vol1")) + ";B=" + copie.string(), coincides("b:\\")},
        // Reached through a link, the folder is never opened to be written:
        // the first file cannot be written.
        {{"A:\\COPIE"},
         drives(volume("vol1"), linkedC),
         "Errore durante la scrittura del file C:\\DATI\\A.DBF."},
        {{"A:\\COPIE", "C:\\vol1\\COPIE"}, volumeOnC, coincides("c:\\vol1\\copie\\")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.args.back());
        const auto before = tree(box.root() / "vol1");
        const Outcome run = box.run(VAULTLOAD_BIN, k.args, k.drives, {"ok"});
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_EQ(lastText(run), "ATTENZIONE!\n" + k.message);
        EXPECT_EQ(tree(box.root() / "vol1"), before) << "the volume changed";
    }
}

// The folder the restore is refused for is the one it would write into, and
// only that one: a target beside the volume's folder whose name differs from
// it only in letter case is another folder, and the files go there (its
// lower-cased name, which the messages show, is the volume folder's).
TEST_F(HostileWorld, ATargetBesideTheVolumeFolderNamedLikeItInAnotherCaseIsRestoredInto) {
    source("A.DBF", 1500);
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
    const auto volumeBefore = tree(box.root() / "vol1/COPIE");
    for (const char* twin : {"Copie", "copie"}) {
        SCOPED_TRACE(twin);
        const fs::path folder = box.dir(std::string("vol1/") + twin);
        const Outcome run = restore({"A:\\COPIE", std::string("A:\\") + twin}, volume("vol1"));
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        expectRestored(folder);
        EXPECT_EQ(tree(box.root() / "vol1/COPIE"), volumeBefore) << "the volume changed";
        fs::remove_all(folder);
    }
}

TEST_F(HostileWorld, AnAccentedCapitalInTheTargetFolderIsFound) {
    source("A.DBF", 1500);
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
    const fs::path target = box.dir("c/\xC3\x80"
                                    "CCENTI");
    const Outcome run = restore({"A:\\COPIE", "C:\\\xC3\x80"
                                              "CCENTI"},
                                volume("vol1"));
    EXPECT_EQ(run.exitCode, 0) << lastText(run);
    expectRestored(target);
}

TEST_F(HostileWorld, ATrailingBlankInTheBackupFolderNamesTheSameFolder) {
    source("A.DBF", 1500);
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE "}, volume("vol1")).exitCode, 0);
    EXPECT_FALSE(fs::exists(box.root() / "vol1/COPIE "));
    const fs::path out = box.dir("c/OUT");
    const Outcome run = restore({"A:\\COPIE", "C:\\OUT"}, volume("vol1"));
    EXPECT_EQ(run.exitCode, 0) << lastText(run);
    expectRestored(out);
}

TEST_F(HostileWorld, TheTargetFolderOfThatExactNameWinsOverItsCaseTwin) {
    source("A.DBF", 1500);
    ASSERT_EQ(backup({"C:\\DATI\\*.*", "A:\\COPIE"}, volume("vol1")).exitCode, 0);
    struct Case {
        const char* argument;
        const char* folder;
        const char* twin;
    };
    for (const Case& k :
         {Case{"C:\\h\\Out", "h/Out", "h/out"}, Case{"C:\\h\\Out2.", "h/Out2", "h/out2"}}) {
        SCOPED_TRACE(k.argument);
        const fs::path folder = box.dir("c/" + std::string(k.folder));
        const fs::path twin = box.dir("c/" + std::string(k.twin));
        const Outcome run = restore({"A:\\COPIE", k.argument}, volume("vol1"));
        EXPECT_EQ(run.exitCode, 0) << lastText(run);
        expectRestored(folder);
        EXPECT_TRUE(fs::is_empty(twin)) << "restored into the case twin";
    }
}

TEST_F(HostileWorld, AShortDataFileLeavesTheEarlierCopiesAsTheyWere) {
    source("A.DBF", 1500);
    source("B.DBF", 2500);
    const fs::path out = backupBesideEarlierCopies();
    const fs::path data = box.root() / "vol1/COPIE/FBACK001.REC";
    fs::resize_file(data, fs::file_size(data) - 1);
    const auto before = tree(out);
    const Outcome run = restore({"A:\\COPIE", "C:\\OUT"}, volume("vol1"));
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_EQ(lastText(run),
              "ATTENZIONE!\nErrore durante la lettura del file di dati A:\\COPIE\\FBACK001.REC.");
    EXPECT_EQ(tree(out), before);
}

TEST_F(HostileWorld, ATargetFolderAnotherRunHoldsIsRefusedAtOnce) {
    source("A.DBF", 1500);
    const fs::path out = backupBesideEarlierCopies();
    // The other run: the lock every run of the programs takes on its folder.
    const int held = ::open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const auto before = tree(out);
    const Outcome run = restore({"A:\\COPIE", "C:\\OUT"}, volume("vol1"));
    ::close(held);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    ASSERT_EQ(run.boxes.size(), 1u) << "asked for a volume all the same";
    EXPECT_EQ(lastText(run), "ATTENZIONE!\nLa cartella c:\\out\\ è già in uso da un'altra copia o "
                             "da un altro ripristino degli archivi.");
    EXPECT_EQ(tree(out), before);
}

// The operator's files must be ordinary files, and the transcript one that
// can be written (a name in a folder that is not there cannot): anything
// else ends the program at once, before any file is touched, with the reason
// on standard error.
TEST_F(HostileWorld, SpecialFilesAsOperatorScriptOrTranscriptAreRefusedAtOnce) {
    source("A.DBF", 1500);
    const fs::path out = backupBesideEarlierCopies();
    const fs::path answers = box.root() / "ok.txt";
    e2e::writeFile(answers, "ok\n");
    const fs::path fifo = box.root() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = box.root() / "huge.txt";
    e2e::writeFile(huge, std::string((1 << 20) + 1, '#'));
    const fs::path transcript = box.root() / "boxes.jsonl";
    struct Case {
        fs::path script;
        fs::path boxes;
        std::string reason;
    };
    const Case cases[] = {
        {fifo, transcript, "is not an ordinary file"},
        {"/dev/zero", transcript, "is not an ordinary file"},
        {box.root(), transcript, "is not an ordinary file"},
        {huge, transcript, "is larger than 1048576 bytes"},
        {answers, fifo, "VAULT_TRANSCRIPT=" + fifo.string() + " is not an ordinary file"},
        {answers, "/dev/zero", "is not an ordinary file"},
        {answers, box.root() / "gone/boxes.jsonl",
         "cannot write the transcript VAULT_TRANSCRIPT=" +
             (box.root() / "gone/boxes.jsonl").string() + ": No such file or directory"},
    };
    const auto media = tree(box.root() / "vol1");
    const auto before = tree(out);
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.script.string() + " / " + tc.boxes.string());
        for (const char* program : {VAULTLOAD_BIN, VAULTSAVE_BIN}) {
            testutil::ChildProcess child;
            child.argv = {program, "A:\\COPIE", "C:\\OUT"};
            if (std::string(program) == VAULTSAVE_BIN)
                child.argv = {program, "C:\\DATI\\*.*", "A:\\COPIE"};
            child.env = {{"VAULT_DRIVES", drives(volume("vol1"))},
                         {"VAULT_OPERATOR", tc.script.string()},
                         {"VAULT_TRANSCRIPT", tc.boxes.string()},
                         {"VAULT_PAUSE_SCALE", "0"}};
            child.workDir = box.root();
            child.err = box.root() / "stderr.txt";
            child.limit = e2e::kRunLimit;
            EXPECT_EQ(child.run(), 2) << program;
            EXPECT_NE(e2e::readFile(child.err).find(tc.reason), std::string::npos)
                << e2e::readFile(child.err);
        }
        EXPECT_FALSE(fs::exists(transcript));
        EXPECT_EQ(tree(out), before);
        EXPECT_EQ(tree(box.root() / "vol1"), media);
    }
}

// The source folder however it is spelled: "/" before the mask, "." and
// "..", relative to the drive's current folder. The backup lists, records
// and copies one folder, and the restore without a target puts the files
// back there; the folder beside it (whose file has the same name) is never
// read or written.
TEST_F(HostileWorld, ASourceFolderSpelledAnyWayIsRecordedAsTheOneListed) {
    const fs::path src = box.dir("c/h/src");
    const fs::path decoy = box.dir("c/h");
    for (const char* sourcePattern : {"C:\\h\\src/*.*", "C:/h/src/*.*", "C:\\h\\src\\..\\src\\*.*",
                                      "C:\\h\\.\\src\\*.*", "C:h\\src\\*.*"}) {
        SCOPED_TRACE(sourcePattern);
        fs::remove_all(box.root() / "vol1");
        sources = {{"A.DBF", volume_files::pattern(2500, 5)}};
        e2e::writeFile(src / "A.DBF", sources["A.DBF"]);
        e2e::writeFile(decoy / "A.DBF", "the other folder's file");
        const auto before = tree(c);
        const Outcome saved = backup({sourcePattern, "A:\\COPIE"}, volume("vol1"));
        ASSERT_EQ(saved.exitCode, 0) << lastText(saved);
        EXPECT_EQ(tree(c), before);
        EXPECT_TRUE(testutil::sameBytes(e2e::readFile(box.root() / "vol1/COPIE/FBACK001.REC"),
                                        sources["A.DBF"]));
        EXPECT_EQ(e2e::readFile(box.root() / "vol1/COPIE/FCTRL001.REC").substr(0, 9),
                  "C:\\h\\src\\");

        fs::remove(src / "A.DBF");
        const Outcome restored = restore({"A:\\COPIE"}, volume("vol1"));
        EXPECT_EQ(restored.exitCode, 0) << lastText(restored);
        expectRestored(src);
        EXPECT_EQ(e2e::readFile(decoy / "A.DBF"), "the other folder's file");
    }
}

// The destination is the source folder however either is spelled: refused
// before anything is erased.
TEST_F(HostileWorld, ADestinationThatIsTheSourceFolderIsRefused) {
    const fs::path src = box.dir("c/h/src");
    e2e::writeFile(src / "A.DBF", "source");
    e2e::writeFile(box.dir("c/h") / "B.DBF", "beside");
    for (const auto& [sourcePattern, destination] :
         std::vector<std::pair<std::string, std::string>>{{"C:\\h\\src/*.*", "C:\\h\\src"},
                                                          {"C:\\h\\src\\..\\src\\*.*", "C:/h/src/"},
                                                          {"C:h/src/*.*", "C:\\h\\.\\src"}}) {
        SCOPED_TRACE(sourcePattern + " -> " + destination);
        const auto before = tree(c);
        const Outcome run = backup({sourcePattern, destination}, volume("vol1"));
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_EQ(lastText(run), "ATTENZIONE!\nLa cartella di destinazione coincide con la "
                                 "cartella degli archivi originali.");
        EXPECT_EQ(tree(c), before);
    }
}

// A destination reached through a link on the medium, or a folder another
// run holds: refused with its message, and nothing is erased anywhere.
TEST_F(HostileWorld, ALinkedOrBusyDestinationIsRefusedAndNothingErased) {
    source("A.DBF", 1500);
    const fs::path vol = box.dir("vol1");
    e2e::writeFile(outside / "KEEP.DBF", "keep");
    fs::create_directory_symlink(outside, vol / "COPIE");
    fs::create_directories(vol / "BUSY");
    e2e::writeFile(vol / "BUSY/FCTRL001.REC", "yesterday");
    const int held = ::open((vol / "BUSY").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const struct {
        const char* destination;
        const char* message;
    } cases[] = {
        {"A:\\COPIE", "Errore nella creazione della cartella di destinazione."},
        {"A:\\COPIE\\SUB", "Errore nella creazione della cartella di destinazione."},
        {"A:\\BUSY", "La cartella di destinazione è in uso da parte di un'altra copia o di un "
                     "ripristino degli archivi."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.destination);
        const auto before = tree(box.root() / "vol1");
        const auto sourcesBefore = tree(c);
        const auto outsideBefore = tree(outside);
        const Outcome run = backup({"C:\\DATI\\*.*", k.destination}, volume("vol1"));
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_EQ(lastText(run), std::string("ATTENZIONE!\n") + k.message);
        EXPECT_EQ(tree(box.root() / "vol1"), before);
        EXPECT_EQ(tree(outside), outsideBefore);
        EXPECT_EQ(tree(c), sourcesBefore);
    }
    ::close(held);
}

} // namespace
