// Word splitting without a shell, and starting programs with posix_spawn:
// arguments reach the program as given, failures to start raise through the
// error block.

#include "runtime/core/Errors.h"
#include "runtime/files/DriveMap.h"
#include "runtime/platform/ChildReaper.h"
#include "runtime/platform/SpawnProgram.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/Installers.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandWords, SplitsLikeAShellWithoutExpanding) {
    struct Case {
        const char* text;
        Words words;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"  lead  trail  ", {"lead", "trail"}},
        {R"("two words" x)", {"two words", "x"}},
        {R"('single "q"' y)", {R"(single "q")", "y"}},
        {R"(pre"mid dle"post)", {"premid dlepost"}},
        {R"("" x)", {"", "x"}},
        {R"("say \"hi\"")", {R"(say "hi")"}},
        {R"("say ""hi""")", {R"(say "hi")"}},
        {R"(C:\Dati\file.txt)", {R"(C:\Dati\file.txt)"}},
        {"$(rm -rf /) ; | & `x` *", {"$(rm", "-rf", "/)", ";", "|", "&", "`x`", "*"}},
    };
    for (const auto& c : cases) {
        auto words = rt::splitCommandWords(c.text);
        ASSERT_TRUE(words.has_value()) << c.text;
        EXPECT_EQ(*words, c.words) << c.text;
    }
    EXPECT_FALSE(rt::splitCommandWords(R"(open "quote)").has_value());
    EXPECT_FALSE(rt::splitCommandWords("open 'quote").has_value());
}

class RunShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        drives.emplace("C=/;T=" + root);
    }

    // The runtime error a call raises (none installed: it is thrown).
    static std::optional<rt::RuntimeError> errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const rt::RuntimeError& e) {
            return e;
        }
        return std::nullopt;
    }

    QTemporaryDir dir;
    std::string root;
    std::optional<testutil::DriveMapScope> drives;
};

TEST_F(RunShellTest, WaitsAndAnswersTheExitCode) {
    EXPECT_EQ(rt::RunShell("/bin/true", {}, true).number(), 0);
    EXPECT_EQ(rt::RunShell("/bin/false", {}, true).number(), 1);
    // A bare name is searched in PATH.
    EXPECT_EQ(rt::RunShell("true", {}, true).number(), 0);
    // Without waiting the start alone is answered.
    EXPECT_EQ(rt::RunShell("/bin/false", {}, false).number(), 0);
    rt::waitForReapers(); // nothing of the background reaper outlives the test
}

// A program started without waiting is reaped once it ends: no zombie is
// left, and its reaper is gone once waited for.
TEST(ChildReaper, ProgramsStartedWithoutWaitingAreReaped) {
    std::vector<long> pids;
    for (int i = 0; i < 3; ++i) {
        rt::SpawnRequest request;
        request.program = "/bin/true";
        request.wait = false;
        const rt::SpawnResult r = rt::spawnProgram(request);
        ASSERT_EQ(r.error, 0);
        pids.push_back(r.pid);
    }
    rt::waitForReapers();
    for (const long pid : pids) {
        siginfo_t info{};
        EXPECT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD) << "pid " << pid << " was not reaped";
    }
}

// A program started without waiting never holds up the next one: the reaper
// of a program that still runs is not waited for when another starts. The
// first child runs until the test lets it end; if starting the second waited
// for it, the bound below would pass and the test would let it end then.
TEST(ChildReaper, AProgramStillRunningNeverHoldsUpTheNextStart) {
    int release[2];
    ASSERT_EQ(::pipe2(release, O_CLOEXEC), 0);
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        ::close(release[1]);
        char c;
        while (::read(release[0], &c, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0); // the test closed its end
    }
    ::close(release[0]);
    rt::reapInBackground(running);

    const pid_t quick = ::fork();
    ASSERT_GE(quick, 0);
    if (quick == 0)
        ::_exit(0);
    auto started = std::async(std::launch::async, [quick] { rt::reapInBackground(quick); });
    // A generous bound: the start alone takes far less than a millisecond.
    const bool returned = started.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    ::close(release[1]); // the first program ends now
    started.wait();
    EXPECT_TRUE(returned) << "starting a program waited for the one still running";
    rt::waitForReapers();
    for (const pid_t pid : {running, quick}) {
        siginfo_t info{};
        EXPECT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD) << "pid " << pid << " was not reaped";
    }
}

TEST_F(RunShellTest, ArgumentsAndFolderReachTheProgram) {
    // touch creates its arguments in the working folder: each word one file,
    // shell metacharacters included, and nothing is expanded.
    rt::RunShell("/usr/bin/touch", "plain \"two words\" '$(id)' ;x", true, "T:\\");
    for (const char* name : {"plain", "two words", "$(id)", ";x"})
        EXPECT_TRUE(std::filesystem::exists(root + "/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(root + "/two"));

    std::filesystem::create_directory(root + "/sub");
    rt::RunShell("/usr/bin/touch", rt::Array{"a b", "*"}, true, "T:\\SUB");
    EXPECT_TRUE(std::filesystem::exists(root + "/sub/a b"));
    EXPECT_TRUE(std::filesystem::exists(root + "/sub/*"));
}

TEST_F(RunShellTest, FailedStartsRaise) {
    struct Case {
        const char* what;
        std::function<void()> call;
        int osCode;
    } cases[] = {
        {"missing program", [] { rt::RunShell("/nonexistent/prog", {}, true); }, 2},
        {"missing in PATH", [] { rt::RunShell("no-such-program-xyz", {}, true); }, 2},
        {"not executable",
         [this] {
             std::ofstream(root + "/data.txt") << "x";
             rt::RunShell("T:\\data.txt", {}, true);
         },
         5},
        {"missing folder", [] { rt::RunShell("/bin/true", {}, true, "T:\\nope"); }, 3},
        {"unmapped drive", [] { rt::RunShell("Q:\\prog", {}, true); }, 21},
        {"no program", [] { rt::RunShell({}, {}, true); }, 0},
        {"open quote", [] { rt::RunShell("/bin/true", "\"x", true); }, 0},
        {"number as arguments", [] { rt::RunShell("/bin/true", 5, true); }, 0},
    };
    for (const auto& c : cases) {
        auto e = errorOf(c.call);
        ASSERT_TRUE(e.has_value()) << c.what;
        EXPECT_EQ(e->osCode, c.osCode) << c.what;
    }
}

TEST_F(RunShellTest, AFailedStartGoesThroughTheErrorBlock) {
    int seen = 0;
    rt::ErrorBlockGuard guard(rt::breakOnError());
    bool ran = rt::protectedSequence([] { rt::RunShell("/nonexistent/prog"); },
                                     [&](const rt::Value& v) {
                                         ASSERT_NE(rt::errorOf(v), nullptr);
                                         seen = rt::errorOf(v)->osCode;
                                     });
    EXPECT_FALSE(ran);
    EXPECT_EQ(seen, 2);

    // A block that answers a value (ignore) makes that value the answer.
    rt::ErrorBlockGuard ignoring([](const rt::RuntimeError&) { return rt::Value("ignored"); });
    EXPECT_EQ(rt::RunShell("/nonexistent/prog").text(), "ignored");
}

} // namespace
