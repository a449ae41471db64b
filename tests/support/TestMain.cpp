// Entry point of every test executable: the environment the tests rely on
// (offscreen Qt on a 1024x768 frameless screen, fonts, no registry file),
// set before anything reads it. A variable set by the caller wins. Every test
// is checked for file descriptors it leaves open (OpenFileCheck.h), and
// LeakSanitizer reports what the process leaks at its end, less what the
// libraries keep on purpose (lsan.supp).

#include "tests/support/OpenFileCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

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
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VAULT_OFFSCREEN_CONFIG, 0);
    setenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/liberation2", 0);
    setenv("VAULT_REGISTRY", "/nonexistent/vault-test/registry.reg", 0);
    // Child programs started by the tests inherit these.
    setenv("LSAN_OPTIONS", "suppressions=" VAULT_LSAN_SUPPRESSIONS ":print_suppressions=0", 0);
    setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShuffleSeed);
    ::testing::UnitTest::GetInstance()->listeners().Append(testutil::makeOpenFileCheck().release());
    return RUN_ALL_TESTS();
}
