// Entry point of every test executable: the environment the tests rely on
// (offscreen Qt on a 1024x768 frameless screen, fonts, no registry file, no
// display, none of the programs' own variables), set before anything reads
// it, whatever the caller's environment holds: a test that needs a display or
// a variable sets it itself. The sanitizers' options are the caller's when
// given. The locale and the time zone are the caller's: what depends on them
// is tested by setting them (CommaLocale.h, EnvScope.h). Every test
// is checked for file descriptors it leaves open (OpenFileCheck.h), and
// LeakSanitizer reports what the process leaks at its end, less what the
// libraries keep on purpose (lsan.supp).
//
// The process works in a temporary folder of its own, made under the
// caller's and named in TMPDIR, and removes it when the tests are done. What
// never runs its own clean-up lands there too: the child of a death test
// (which ends by exit, or re-runs the fixture that made a folder), a program
// a test starts (its private runtime folder), Qt's temporary folders made in
// such a child. A death test's child keeps the folder of the process that
// started it.

#include "tests/support/EnvScope.h"
#include "tests/support/OpenFileCheck.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" VAULT_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

namespace {

// Names the seed of a shuffled run, so that a failure that depends on the
// order can be run again in the same order (--gtest_random_seed=N).
class ShuffleSeed : public ::testing::EmptyTestEventListener {
    void OnTestIterationStart(const ::testing::UnitTest& unit, int) override {
        if (GTEST_FLAG_GET(shuffle))
            std::cout << "Shuffled: --gtest_shuffle --gtest_random_seed=" << unit.random_seed()
                      << std::endl;
    }
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VAULT_OFFSCREEN_CONFIG, 1);
    setenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/liberation2", 1);
    setenv("VAULT_REGISTRY", "/nonexistent/vault-test/registry.reg", 1);
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "VAULT_DRIVES", "VAULT_OPERATOR", "VAULT_TRANSCRIPT",
          "VAULT_PAUSE_SCALE", "VAULT_TIME_PORT", "VAULT_MAIL_COMMAND"})
        unsetenv(name);
    // Child programs started by the tests inherit these.
    setenv("LSAN_OPTIONS", "suppressions=" VAULT_LSAN_SUPPRESSIONS ":print_suppressions=0", 0);
    setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 0);
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<testutil::TempTree> temp;
    std::optional<testutil::EnvScope> tmpdir;
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) {
        temp.emplace("vault-test.");
        tmpdir.emplace("TMPDIR", temp->root().string());
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShuffleSeed);
    ::testing::UnitTest::GetInstance()->listeners().Append(testutil::makeOpenFileCheck().release());
    return RUN_ALL_TESTS();
}
