// Entry point of every test executable: the environment the tests rely on
// (offscreen Qt on a 1024x768 frameless screen, fonts, no registry file),
// set before anything reads it. A variable set by the caller wins.

#include <gtest/gtest.h>

#include <cstdlib>

// Qt and fontconfig keep caches for the whole process; they are not leaks
// of ours. The sanitizers read these before main runs.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VAULT_OFFSCREEN_CONFIG, 0);
    setenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/liberation2", 0);
    setenv("VAULT_REGISTRY", "/nonexistent/vault-test/registry.reg", 0);
    // Child programs started by end-to-end tests inherit these.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
    setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
