#include "runtime/core/Process.h"

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/Installers.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ProbeRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the start-up probe in `dir` with the given parameters and variables.
ProbeRun runProbe(const fs::path& dir, const std::vector<std::string>& params,
                  const decltype(testutil::ChildProcess::env)& env = {}) {
    testutil::ChildProcess probe;
    probe.argv = {VAULT_STARTUP_PROBE};
    probe.argv.insert(probe.argv.end(), params.begin(), params.end());
    probe.env = env;
    probe.workDir = dir;
    probe.out = dir / "stdout.txt";
    probe.err = dir / "stderr.txt";
    ProbeRun r;
    r.code = probe.run();
    r.out = readFile(probe.out);
    r.err = readFile(probe.err);
    return r;
}

class StartupProcess : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("core_startup_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(StartupProcess, ExitCodesAndStepOrder) {
    const std::string full = "errorSetup\nappsys\nmain 2 x\nmain done\nappexit\n";
    const std::string stopped = "errorSetup\nappsys\nmain 2 x\nappexit\n";
    struct Case {
        const char* mode;
        int code;
        std::string out;
    } cases[] = {
        {"ok", 0, full},
        {"v190", 0, full}, // exactly the lowest version still runs
        {"level", 5, full},
        {"exit2", 2, stopped},
        {"quit", 7, stopped},
        {"break", 3, stopped}, // a break outside any sequence ends like Quit
        {"throw", 1, stopped},
        {"std", 1, stopped},
        {"error", 1, stopped},
        // A process exit status has 8 bits: the 999 of the version check
        // reaches the parent as 999 & 0xFF. Nothing at all runs.
        {"old", 999 & 0xFF, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        fs::remove(dir_ / rt::kErrorLogName);
        const ProbeRun r = runProbe(dir_, {c.mode, "x"});
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(fs::exists(dir_ / rt::kErrorLogName), c.code == 1);
    }
}

TEST_F(StartupProcess, UnhandledErrorIsLoggedAndShown) {
    const ProbeRun r = runProbe(dir_, {"error"});
    ASSERT_EQ(r.code, 1);
    const std::string log = readFile(dir_ / rt::kErrorLogName);
    EXPECT_NE(log.find("Errore di apertura"), std::string::npos) << log;
    EXPECT_NE(log.find("General code:  21"), std::string::npos) << log;
    EXPECT_NE(log.find("OS code:       2"), std::string::npos) << log;
    EXPECT_NE(log.find("FOPEN"), std::string::npos) << log;
    EXPECT_NE(log.find("A:\\DATI.DBF"), std::string::npos) << log;
    // Without a presenter installed the error goes to standard error.
    EXPECT_NE(r.err.find("Errore di apertura"), std::string::npos) << r.err;

    // A second error appends to the same log.
    runProbe(dir_, {"throw"});
    const std::string both = readFile(dir_ / rt::kErrorLogName);
    EXPECT_NE(both.find("Errore di apertura"), std::string::npos);
    EXPECT_NE(both.find("Errore di scrittura"), std::string::npos);
}

TEST_F(StartupProcess, InstalledPresenterShowsTheError) {
    const ProbeRun r = runProbe(dir_, {"presented"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("presented: Errore di apertura\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("Errore di apertura"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / rt::kErrorLogName));
}

// The pause factor is read once per process, so each factor runs in a probe
// of its own: with pauses switched off nothing runs in their place, the pause
// hook neither; with a factor above 0 the hook runs before the pause.
TEST_F(StartupProcess, NoPauseHookWhenPausesAreSwitchedOff) {
    const struct {
        const char* scale;
        bool hook;
    } cases[] = {{"0", false}, {"0.1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("VAULT_PAUSE_SCALE=") + c.scale);
        const ProbeRun r = runProbe(dir_, {"pause"}, {{"VAULT_PAUSE_SCALE", c.scale}});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out.find("hook\n") != std::string::npos, c.hook) << r.out;
    }
}

// In-process start-up: hooks, parameters and exit procedures.
TEST(Startup, HooksRunInOrderAndAppexitFollowsAnExit) {
    std::vector<std::string> order;
    rt::StartupHooks h;
    h.errorSetup = [&] { order.push_back("errorSetup"); };
    h.appsys = [&] { order.push_back("appsys"); };
    h.main = [&] {
        order.push_back("main");
        throw rt::ProgramExit(2);
    };
    h.appexit = [&] { order.push_back("appexit"); };
    char prog[] = "prog";
    char a1[] = "A:";
    char a2[] = "";
    char* argv[] = {prog, a1, a2, nullptr};
    rt::setErrorLevel(0);
    EXPECT_EQ(rt::runProgram(3, argv, h), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"errorSetup", "appsys", "main", "appexit"}));
    EXPECT_EQ(rt::PCount(), 2);
    EXPECT_EQ(rt::PValue(1), "A:");
    EXPECT_EQ(rt::PValue(2), "");
    EXPECT_EQ(rt::PValue(0), "");
    EXPECT_EQ(rt::PValue(3), "");
}

TEST(Startup, OldRuntimeRunsNothing) {
    bool ran = false;
    rt::StartupHooks h;
    h.errorSetup = [&] { ran = true; };
    h.appsys = [&] { ran = true; };
    h.main = [&] { ran = true; };
    h.appexit = [&] { ran = true; };
    h.runtimeVersion = 1.8;
    char prog[] = "prog";
    char* argv[] = {prog, nullptr};
    EXPECT_EQ(rt::runProgram(1, argv, h), 999);
    EXPECT_FALSE(ran);
}

TEST(Startup, ExitFromAppexitWinsAndErrorBlockStackIsRestored) {
    rt::ErrorBlockGuard outer([](const rt::RuntimeError&) { return rt::Value(42); });
    rt::StartupHooks h;
    h.main = [] {};
    h.appexit = [] { throw rt::ProgramExit(4); };
    char prog[] = "prog";
    char* argv[] = {prog, nullptr};
    EXPECT_EQ(rt::runProgram(1, argv, h), 4);
    // The default error set-up installed by runProgram is gone afterwards.
    EXPECT_EQ(rt::raiseError(rt::RuntimeError()), rt::Value(42));
}

TEST(Process, InjectedSleeperAndClock) {
    std::vector<double> pauses;
    {
        testutil::SleeperScope sleeper([&](double h) { pauses.push_back(h); });
        rt::Sleep(50);
        rt::Sleep(0);  // no pause at all
        rt::Sleep(-3); // no pause at all
        rt::Sleep(0.5);
    }
    EXPECT_EQ(pauses, (std::vector<double>{50, 0.5}));

    {
        double now = 3600.25;
        testutil::ClockScope clock([&] { return now; });
        EXPECT_DOUBLE_EQ(rt::Seconds(), 3600.25);
        EXPECT_EQ(rt::Time(), "01:00:00");
        now = 86399.99;
        EXPECT_EQ(rt::Time(), "23:59:59"); // never rounded up to the next day
        now = 8 * 3600 + 5 * 60 + 7.0;
        EXPECT_EQ(rt::Time(), "08:05:07");
    }
    const double s = rt::Seconds();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
}

TEST(Process, PauseScaleText) {
    // A text that is no factor in range is refused, never read as another
    // factor: a wrong one would pause for ever, overflow the clock or quietly
    // pause at full length.
    struct Case {
        const char* text;
        std::optional<double> scale;
    } cases[] = {
        {nullptr, 1},
        {"", 1},
        {"0", 0},
        {"0.25", 0.25},
        {"2", 2},
        {"1000", 1000},
        {".5", 0.5},
        {"abc", std::nullopt},
        {"1x", std::nullopt},
        {"-1", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0,5", std::nullopt},
        {"1e9", std::nullopt},
        {"1e11", std::nullopt},
        {"1000.5", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(rt::parsePauseScale(c.text), c.scale);
    }
}

TEST(Process, OsFamilyIsInjectable) {
    EXPECT_EQ(rt::OsFamily(), "WINNT");
    rt::setOsFamily([] { return std::string("WIN9X"); });
    EXPECT_EQ(rt::OsFamily(), "WIN9X");
    rt::setOsFamily({});
    EXPECT_EQ(rt::OsFamily(), "WINNT");
}

TEST(Process, EnvironmentAndErrorLevel) {
    ::setenv("VAULT_CORE_TEST_VAR", "C:\\DATI", 1);
    EXPECT_EQ(rt::GetEnv("VAULT_CORE_TEST_VAR"), "C:\\DATI");
    ::unsetenv("VAULT_CORE_TEST_VAR");
    EXPECT_EQ(rt::GetEnv("VAULT_CORE_TEST_VAR"), "");

    rt::setErrorLevel(0);
    EXPECT_EQ(rt::setErrorLevel(3), 0);
    EXPECT_EQ(rt::ErrorLevel(), 3);
    try {
        rt::Quit();
        ADD_FAILURE() << "Quit returned";
    } catch (const rt::ProgramExit& e) {
        EXPECT_EQ(e.code, 3);
    }
    rt::setErrorLevel(0);
}

} // namespace
