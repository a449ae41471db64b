// Both programs as processes under a faulty environment: a pause factor that
// is no factor, a drive letter named twice, a DISPLAY without an X server, a
// drive whose medium is not mounted. Each is either refused at start with
// nothing touched, or the job does what it would do with the environment
// put right.
#include "tests/e2e/MountedMedium.h"
#include "tests/e2e/ProcessSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using e2e::Outcome;

class Environment : public ::testing::Test {
protected:
    e2e::Sandbox box;
    fs::path c = box.dir("c");
    fs::path vol1 = box.dir("vol1");

    void SetUp() override {
        e2e::writeFile(c / "DATI/A.DBF", volume_files::pattern(300, 3));
        e2e::writeFile(vol1 / "COPIE/FCTRL001.REC", "yesterday's volume");
    }
    std::string drives() const {
        return "C=" + c.string() + ";A=" + vol1.string() + ",capacity=1457664";
    }
    // Every file under the sandbox's c and vol1 with its bytes.
    std::map<std::string, std::string> world() const {
        std::map<std::string, std::string> out;
        for (const fs::path& top : {c, vol1})
            for (const auto& e : fs::recursive_directory_iterator(top))
                if (e.is_regular_file())
                    out[e.path().string()] = e2e::readFile(e.path());
        return out;
    }
    // Runs `program` on its usual arguments with the test's environment
    // changed by `env` (after the drive map, script, transcript and pauses
    // of the other end-to-end tests) and the operator's `answers` ("yes" for
    // the backup, "ok" for the restore when none are given); answers the exit
    // code, the standard error in `errors`.
    int run(const char* program,
            const std::vector<std::pair<std::string, std::optional<std::string>>>& env,
            std::string& errors, std::string answers = {},
            const std::vector<std::string>& args = {}) const {
        const bool backup = std::string(program) == VAULTSAVE_BIN;
        if (answers.empty())
            answers = backup ? "yes\n" : "ok\n";
        e2e::writeFile(box.root() / "answers.txt", answers);
        fs::remove(box.root() / "boxes.jsonl");
        testutil::ChildProcess child;
        child.argv = {program, "A:\\COPIE", "C:\\OUT"};
        if (backup)
            child.argv = {program, "C:\\DATI\\*.*", "A:\\COPIE"};
        if (!args.empty()) {
            child.argv = {program};
            child.argv.insert(child.argv.end(), args.begin(), args.end());
        }
        child.env = {{"VAULT_DRIVES", drives()},
                     {"VAULT_OPERATOR", (box.root() / "answers.txt").string()},
                     {"VAULT_TRANSCRIPT", (box.root() / "boxes.jsonl").string()},
                     {"VAULT_PAUSE_SCALE", "0"}};
        for (const auto& change : env) {
            const auto same = std::find_if(child.env.begin(), child.env.end(),
                                           [&](const auto& v) { return v.first == change.first; });
            if (same == child.env.end())
                child.env.push_back(change);
            else
                *same = change;
        }
        child.workDir = box.root();
        child.err = box.root() / "stderr.txt";
        child.limit = e2e::kRunLimit;
        const int code = child.run();
        errors = e2e::readFile(child.err);
        return code;
    }
};

// A pause factor that is not a decimal from 0 to 1000 (one that would
// overflow the clock, wait for ever, or be taken for 1): both programs say so
// and end before they touch anything or show a box.
TEST_F(Environment, APauseFactorThatIsNoFactorIsRefusedAtStart) {
    fs::create_directories(c / "OUT");
    const auto before = world();
    for (const char* value : {"1e11", "1e9", "abc", "-1", "0,5", "1001", " 2"}) {
        for (const char* program : {VAULTSAVE_BIN, VAULTLOAD_BIN}) {
            SCOPED_TRACE(std::string(program) + " VAULT_PAUSE_SCALE=" + value);
            std::string errors;
            EXPECT_EQ(run(program, {{"VAULT_PAUSE_SCALE", value}}, errors), 2);
            EXPECT_NE(errors.find(std::string("VAULT_PAUSE_SCALE=") + value +
                                  " is not a pause factor: a decimal number from 0 to 1000"),
                      std::string::npos)
                << errors;
            EXPECT_FALSE(fs::exists(box.root() / "boxes.jsonl")) << "a box was shown";
            EXPECT_EQ(world(), before);
        }
    }
}

// A drive letter named by two entries maps neither folder: the backup meant
// for one of them goes to neither, and the entry is named on standard error.
TEST_F(Environment, ADriveLetterNamedTwiceMapsNeitherFolder) {
    const fs::path vol2 = box.dir("vol2");
    const auto before = world();
    std::string errors;
    EXPECT_EQ(run(VAULTSAVE_BIN,
                  {{"VAULT_DRIVES", drives() + ";A=" + vol2.string() + ",capacity=1457664"}},
                  errors),
              2);
    EXPECT_NE(errors.find("the drive A is named by another entry too; neither maps it"),
              std::string::npos)
        << errors;
    EXPECT_EQ(world(), before);
    EXPECT_TRUE(fs::is_empty(vol2));
}

// A display number with no X server behind it (no socket of that number).
std::string deadDisplay() {
    for (int n = 4321;; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            return ":" + std::to_string(n);
}

// DISPLAY naming no X server: with an operator script the job runs as it
// would without a display; without one, the program says so and ends with
// exit code 2 before it touches anything, and before the GUI library starts
// (which would make its runtime folder in the temporary folder). Never an
// abort.
TEST_F(Environment, ADisplayWithoutAnXServer) {
    const std::string display = deadDisplay();
    const std::vector<std::pair<std::string, std::optional<std::string>>> noServer = {
        {"DISPLAY", display}, {"QT_QPA_PLATFORM", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    const auto before = world();
    const fs::path temp = box.dir("tmp");
    auto unscripted = noServer;
    unscripted.emplace_back("VAULT_OPERATOR", std::nullopt);
    unscripted.emplace_back("TMPDIR", temp.string());
    unscripted.emplace_back("XDG_RUNTIME_DIR", std::nullopt);
    for (const char* program : {VAULTSAVE_BIN, VAULTLOAD_BIN}) {
        SCOPED_TRACE(program);
        std::string errors;
        EXPECT_EQ(run(program, unscripted, errors), 2);
        EXPECT_NE(errors.find("DISPLAY=" + display +
                              " names no X server that answers, and no VAULT_OPERATOR answers "
                              "file is set"),
                  std::string::npos)
            << errors;
        EXPECT_EQ(world(), before);
        EXPECT_TRUE(fs::is_empty(temp));
    }
    // Scripted, the X platform is not even tried: none of its warnings.
    std::string errors;
    ASSERT_EQ(run(VAULTSAVE_BIN, noServer, errors), 0) << errors;
    EXPECT_EQ(errors, "");
    fs::create_directories(c / "OUT");
    ASSERT_EQ(run(VAULTLOAD_BIN, noServer, errors), 0) << errors;
    EXPECT_EQ(errors, "");
    EXPECT_EQ(e2e::readFile(c / "OUT/A.DBF"), e2e::readFile(c / "DATI/A.DBF"));
}

// A destination that cannot be reached: the boxes stay as they are, and each
// time one comes for that reason a line on standard error names the drive
// or the folder, and why: a drive's folder that is missing, one that cannot
// be reached for lack of permission (never said to be missing), a mount
// point with nothing mounted.
TEST_F(Environment, AnUnreachableDestinationIsNamedOnStandardError) {
    const std::string base = box.root().string();
    const std::string onC = "C=" + c.string() + ";";
    const std::string created =
        "ATTENZIONE!\nErrore nella creazione della cartella di destinazione.";
    const std::string createdLine =
        "vaultsave: ATTENZIONE! Errore nella creazione della cartella di destinazione.\n";
    const std::string gone = "vaultsave: drive A: is " + base +
                             "/gone, which does not exist; volume 1 is asked for again\n";
    const std::string unmounted = "vaultsave: drive A: is " + vol1.string() +
                                  ", where nothing is mounted; volume 1 is asked for again\n";
    // A drive's folder inside a folder nobody may enter. Root enters it
    // whatever its bits: that run goes without the power.
    const fs::path locked = box.dir("locked");
    box.dir("locked/medium");
    fs::permissions(locked, fs::perms::none);
    const std::vector<std::string> asUser = e2e::withoutRootPowers();
    const std::string denied = "vaultsave: drive A: is " + base +
                               "/locked/medium: " + std::strerror(EACCES) +
                               "; volume 1 is asked for again\n";
    const struct {
        const char* destination;
        std::string drives;
        std::string answers;
        int exitCode;
        std::string lastBox;
        std::string errors;
        bool user = false; // run as a user, without root's powers
    } cases[] = {
        {"B:\\COPIE", drives(), "yes\nok\n", 2, created,
         "vaultsave: drive B: is not in VAULT_DRIVES\n" + createdLine},
        {"B:\\", drives(), "yes\nok\n", 2,
         "ATTENZIONE!\nNon è possibile scrivere sul supporto di destinazione.",
         "vaultsave: drive B: is not in VAULT_DRIVES\nvaultsave: ATTENZIONE! Non è possibile "
         "scrivere sul supporto di destinazione.\n"},
        {"A:\\X\\COPIE", drives(), "yes\nok\n", 2, created,
         "vaultsave: the folder that holds A:\\X\\COPIE does not exist\n" + createdLine},
        {"A:\\COPIE", onC + "A=" + base + "/gone", "yes\nyes\nyes then A=" + vol1.string() + "\n",
         0, "", gone + gone},
        {"A:\\COPIE", onC + "A=" + base + "/locked/medium",
         "yes\nyes\nyes then A=" + vol1.string() + "\n", 0, "", denied + denied, true},
        {"A:\\COPIE", onC + "A=" + vol1.string() + ",mount",
         "yes\nyes then A=" + vol1.string() + "\n", 0, "", unmounted},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.destination) + " with " + k.drives);
        std::vector<std::string> argv = k.user ? asUser : std::vector<std::string>{};
        argv.insert(argv.end(), {VAULTSAVE_BIN, "C:\\DATI\\*.*", k.destination});
        std::string errors;
        EXPECT_EQ(run(argv.front().c_str(), {{"VAULT_DRIVES", k.drives}}, errors, k.answers,
                      std::vector<std::string>(argv.begin() + 1, argv.end())),
                  k.exitCode);
        EXPECT_EQ(errors, k.errors);
        const auto boxes = e2e::readTranscript(box.root() / "boxes.jsonl");
        ASSERT_FALSE(boxes.empty());
        if (!k.lastBox.empty()) {
            EXPECT_EQ(boxes.back().text, k.lastBox);
        }
    }
}

// The restore from a drive whose folder is a mount point with nothing
// mounted: the volume's folder is not there (or, for a backup in the drive's
// root, its control file), as on a drive without a medium; the operator is
// asked again until the medium is in, and each time a line names the drive.
TEST_F(Environment, ARestoreFromAMountPointWithNothingMountedAsksAgain) {
    const struct {
        const char* folder;
        const char* retry;
    } cases[] = {
        {"A:\\COPIE", "Non esiste la cartella di copia degli archivi su questo supporto."},
        {"A:\\", "Le copie degli archivi non sono state trovate o il supporto è fuori sequenza."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.folder);
        std::string errors;
        ASSERT_EQ(run(VAULTSAVE_BIN, {}, errors, {}, {"C:\\DATI\\*.*", k.folder}), 0) << errors;
        fs::remove_all(c / "OUT");
        fs::create_directories(c / "OUT");
        ASSERT_EQ(run(VAULTLOAD_BIN,
                      {{"VAULT_DRIVES", "C=" + c.string() + ";A=" + vol1.string() + ",mount"}},
                      errors,
                      "ok\nyes then A=" + vol1.string() +
                          ",capacity=1457664,mount\nyes then A=" + vol1.string() + "\n",
                      {k.folder, "C:\\OUT"}),
                  0)
            << errors;
        const auto boxes = e2e::readTranscript(box.root() / "boxes.jsonl");
        ASSERT_EQ(boxes.size(), 3u);
        for (std::size_t n : {1u, 2u})
            EXPECT_EQ(boxes[n].text, std::string("ATTENZIONE!\n") + k.retry + "\n\nRiprovare?");
        const std::string why =
            "vaultload: drive A: is " + vol1.string() + ", where nothing is mounted\n";
        EXPECT_EQ(errors, why + why);
        EXPECT_EQ(e2e::readFile(c / "OUT/A.DBF"), e2e::readFile(c / "DATI/A.DBF"));
    }
}

// A medium in the drive that holds no backup folder: the folder is named
// beside the retry question.
TEST_F(Environment, ARestoreFromAMediumWithoutTheBackupFolderNamesIt) {
    std::string errors;
    ASSERT_EQ(run(VAULTSAVE_BIN, {}, errors), 0) << errors;
    fs::create_directories(c / "OUT");
    EXPECT_EQ(run(VAULTLOAD_BIN, {}, errors, "ok\nno\n", {"A:\\ALTRO", "C:\\OUT"}), 2);
    EXPECT_EQ(errors, "vaultload: there is no folder A:\\ALTRO on drive A: (" + vol1.string() +
                          ")\nvaultload: ATTENZIONE! Non esiste la cartella di copia degli archivi "
                          "su questo supporto. Riprovare?\n");
    EXPECT_FALSE(fs::exists(c / "OUT/A.DBF"));
}

// An unattended run (the nightly "yes" of the README) that a box ends says
// why on standard error: the text of that box as one line after the
// program's name, its line breaks (and a control character a file name
// brings) one blank each. The cause behind a box that cannot name it comes
// on a line before it: a source folder that cannot be listed, a medium with
// too little room (how much it has) or none told at all, a file of the
// destination that cannot be erased (which, and why). A run that completes
// writes nothing there.
TEST_F(Environment, AnUnattendedRunSaysWhyItEndedAndOneThatCompletesSaysNothing) {
    const std::string yesUnfit = "VAULT_OPERATOR line 1: \"yes\" does not answer the box \"Avviso "
                                 "di Vessimo per Windows\"; it gets its Escape answer\n";
    const std::string noAnswer =
        "VAULT_OPERATOR: no answer left for the box \"Avviso di Vessimo per Windows\"\n";
    const std::string save = "vaultsave: ATTENZIONE! ";
    const fs::path dati = c / "DATI";
    // Root reads a folder and erases its files whatever their bits: the runs
    // that must not go without that power.
    const std::vector<std::string> unprivileged = e2e::withoutRootPowers();
    const std::string cannotErase = "Non è possibile cancellare la cartella di destinazione.\n";
    const fs::path copie = vol1 / "COPIE";
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // A medium whose file system reports no size at all (a tmpfs without a
    // bound, as some media through FUSE): mounting it takes root's rights.
    const fs::path sizelessRoot = box.dir("sizeless");
    const e2e::MountedMedium sizeless = e2e::MountedMedium::tmpfs(0, sizelessRoot);
    const auto saving = [](std::vector<std::string> prefix, const char* files) {
        prefix.insert(prefix.end(), {VAULTSAVE_BIN, files, "A:\\COPIE"});
        return prefix;
    };
    const struct {
        const char* why;
        std::vector<std::string> argv;
        std::string drives;
        std::string answers;
        std::function<void()> before;
        int exitCode;
        std::string errors;
        bool runs = true; // false where the world of the row cannot be made
    } cases[] = {
        {"missing source folder", saving({}, "C:\\NIENTE\\*.*"), drives(), "yes\n", [] {}, 2,
         yesUnfit + save + "La cartella degli archivi originali non esiste.\n"},
        {"refused file name", saving({}, "C:\\DATI\\*.*"), drives(), "yes\n",
         [&] { e2e::writeFile(dati / "A\tB.DBF", "x"); }, 2,
         yesUnfit + save +
             "Il nome del file C:\\DATI\\A B.DBF non può essere registrato nelle copie archivi.\n"},
        {"full medium", saving({}, "C:\\DATI\\*.*"),
         "C=" + c.string() + ";A=" + vol1.string() + ",capacity=2048", "yes\n",
         [&] { fs::remove(dati / "A\tB.DBF"); }, 2,
         "vaultsave: drive A: (" + vol1.string() +
             ") has 2048 bytes free, less than the 4096 volume 1 needs\n" + noAnswer + save +
             "Non è possibile scrivere sul supporto di destinazione.\n"},
        {"read-only file in the destination", saving({}, "C:\\DATI\\*.*"), drives(), "yes\n",
         [&] {
             e2e::writeFile(copie / "LOCKED.TXT", "locked");
             fs::permissions(copie / "LOCKED.TXT", writable, fs::perm_options::remove);
         },
         2,
         "vaultsave: the file A:\\COPIE\\LOCKED.TXT is read-only\n" + noAnswer + save +
             cannotErase},
        {"destination folder whose files the operator may not erase",
         saving(unprivileged, "C:\\DATI\\*.*"), drives(), "yes\n",
         [&] {
             fs::permissions(copie / "LOCKED.TXT", writable, fs::perm_options::add);
             fs::permissions(copie, writable, fs::perm_options::remove);
         },
         2,
         "vaultsave: the file A:\\COPIE\\LOCKED.TXT cannot be erased: " +
             std::string(std::strerror(EACCES)) + "\n" + noAnswer + save + cannotErase},
        {"medium whose file system reports no size at all", saving({}, "C:\\DATI\\*.*"),
         "C=" + c.string() + ";A=" + sizelessRoot.string(), "yes\n", [] {}, 2,
         "vaultsave: the file system of drive A: (" + sizelessRoot.string() +
             ") reports no size at all\n" + noAnswer + save +
             "Non è possibile scrivere sul supporto di destinazione.\n",
         sizeless.mounted()},
        {"source folder that cannot be listed", saving(unprivileged, "C:\\DATI\\*.*"), drives(),
         "yes\n",
         [&] {
             fs::permissions(copie, writable, fs::perm_options::add);
             fs::permissions(dati, fs::perms::owner_write | fs::perms::owner_exec);
         },
         2,
         "vaultsave: the folder C:\\DATI\\ cannot be listed (error 5)\n" + yesUnfit + save +
             "Non vi sono file da copiare.\n"},
        {"completed backup", saving({}, "C:\\DATI\\*.*"), drives(), "yes\n",
         [&] { fs::permissions(dati, fs::perms::owner_all); }, 0, ""},
        {"folder without volumes",
         {VAULTLOAD_BIN, "A:\\ALTRO", "C:\\OUT"},
         drives(),
         "ok\n",
         [&] { fs::create_directories(c / "OUT"); },
         2,
         "vaultload: there is no folder A:\\ALTRO on drive A: (" + vol1.string() + ")\n" +
             noAnswer +
             "vaultload: ATTENZIONE! Non esiste la cartella di copia degli archivi su questo "
             "supporto. Riprovare?\n"},
        {"completed restore",
         {VAULTLOAD_BIN, "A:\\COPIE", "C:\\OUT"},
         drives(),
         "ok\n",
         [] {},
         0,
         ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        if (!k.runs) {
            std::cout << "skipped where it cannot be made (root's rights): " << k.why << "\n";
            continue;
        }
        k.before();
        std::string errors;
        const std::vector<std::string> args(k.argv.begin() + 1, k.argv.end());
        EXPECT_EQ(
            run(k.argv.front().c_str(), {{"VAULT_DRIVES", k.drives}}, errors, k.answers, args),
            k.exitCode);
        EXPECT_EQ(errors, k.errors);
    }
    EXPECT_EQ(e2e::readFile(c / "OUT/A.DBF"), e2e::readFile(dati / "A.DBF"));
}

} // namespace
