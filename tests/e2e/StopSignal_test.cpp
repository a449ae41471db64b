// Both programs told to stop (SIGTERM, SIGINT, SIGHUP) while a job runs: each
// ends by that signal, as a shell sees it (128 + its number), with one line on
// standard error naming it; a stopped restore leaves its target folder as it
// found it, however close to a file's last step the signal comes.
#include "tests/e2e/ProcessSupport.h"
#include "tests/support/SameBytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class StopSignal : public ::testing::Test {
protected:
    e2e::Sandbox box;
    fs::path c = box.dir("c");
    fs::path vol1 = box.dir("vol1");
    fs::path out = box.dir("c/OUT");

    void SetUp() override {
        e2e::writeFile(c / "DATI/A.DBF", volume_files::pattern(3000, 1));
        e2e::writeFile(c / "DATI/B.DBF", volume_files::pattern(2000, 2));
        const e2e::Outcome saved =
            box.run(VAULTSAVE_BIN, {"C:\\DATI\\*.*", "A:\\COPIE"}, drives(), {"yes"});
        ASSERT_EQ(saved.exitCode, 0) << saved.errors;
        e2e::writeFile(out / "A.DBF", "an earlier copy");
    }
    std::string drives() const {
        return "C=" + c.string() + ";A=" + vol1.string() + ",capacity=1457664";
    }
    static std::map<std::string, std::string> files(const fs::path& folder) {
        std::map<std::string, std::string> found;
        for (const auto& e : fs::directory_iterator(folder))
            found[e.path().filename().string()] = e2e::readFile(e.path());
        return found;
    }
};

// Each program is stopped in the pause after its first box, which the
// largest pause factor makes long: the transcript's first line shows the
// program is in its job.
TEST_F(StopSignal, EitherProgramEndsByTheSignalWithOneLineNamingIt) {
    const std::pair<int, const char*> stops[] = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    const struct {
        const char* program;
        const char* name;
        std::vector<std::string> args;
        const char* answer;
    } programs[] = {
        {VAULTSAVE_BIN, "vaultsave", {"C:\\DATI\\*.*", "A:\\COPIE"}, "yes\n"},
        {VAULTLOAD_BIN, "vaultload", {"A:\\COPIE", "C:\\OUT"}, "ok\n"},
    };
    const auto before = files(out);
    for (const auto& p : programs) {
        for (const auto& [signal, signalName] : stops) {
            SCOPED_TRACE(std::string(p.name) + " " + signalName);
            const fs::path transcript = box.root() / "boxes.jsonl";
            const fs::path script = box.root() / "answers.txt";
            fs::remove(transcript);
            e2e::writeFile(script, p.answer);
            testutil::ChildProcess child;
            child.argv = {p.program};
            child.argv.insert(child.argv.end(), p.args.begin(), p.args.end());
            child.env = {{"VAULT_DRIVES", drives()},
                         {"VAULT_OPERATOR", script.string()},
                         {"VAULT_TRANSCRIPT", transcript.string()},
                         {"VAULT_PAUSE_SCALE", "1000"}};
            child.workDir = box.root();
            child.err = box.root() / "stderr.txt";
            testutil::RunningChild running = child.start();
            const auto deadline = std::chrono::steady_clock::now() + e2e::kRunLimit;
            while (e2e::readFile(transcript).find('\n') == std::string::npos && running.running() &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_TRUE(running.running()) << e2e::readFile(child.err);
            EXPECT_EQ(running.stopWith(signal, e2e::kRunLimit), 128 + signal);
            EXPECT_EQ(e2e::readFile(child.err),
                      std::string(p.name) + ": stopped by " + signalName + "\n");
            EXPECT_TRUE(testutil::sameBytes(files(out), before)) << "the restore's target changed";
        }
    }
}

// The restore stopped at the very moment a rebuilt file is linked under its
// temporary name, beside the earlier copy that still stands under its own
// (strace delivers the signal as the link is made, so the handler runs
// before the program's next step): nothing of the file is left behind.
TEST_F(StopSignal, ARestoreStoppedAsAFileIsLinkedLeavesNothingUnderATemporaryName) {
    ASSERT_TRUE(fs::exists(e2e::kStrace)) << "strace is needed (tools/install-deps.sh)";
    const auto before = files(out);
    const fs::path errors = box.root() / "stderr.txt";
    // The first link of A.DBF meets the earlier copy; the second makes the
    // temporary name. A user without root's power to link a file by its
    // descriptor tries each link twice, the second time through /proc.
    const std::string linkingTemporary = ::geteuid() == 0 ? "2" : "4";
    EXPECT_EQ(e2e::runScripted(VAULTLOAD_BIN, {"A:\\COPIE", "C:\\OUT"}, drives(), {"ok"},
                               box.root(), box.root() / "answers.txt", box.root() / "boxes.jsonl",
                               errors,
                               {"-f", "-qq", "-o", "/dev/null", "-e", "trace=linkat", "-e",
                                "inject=linkat:signal=SIGTERM:when=" + linkingTemporary}),
              128 + SIGTERM);
    EXPECT_EQ(e2e::readFile(errors), "vaultload: stopped by SIGTERM\n");
    EXPECT_TRUE(testutil::sameBytes(files(out), before)) << "the restore's target changed";
}

} // namespace
