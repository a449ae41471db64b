// How a program that made its application ends: windows still open when main
// returns go before the application, whichever way the application was made.

#include "tests/support/ChildProcess.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GuiProgramEnd, OpenWindowsOfAnEnsuredApplicationEndCleanly) {
    testutil::TempTree dir("gui_exit.");
    testutil::ChildProcess probe;
    probe.argv = {VAULT_OPEN_WINDOWS_PROBE};
    probe.workDir = dir.root();
    probe.err = dir.root() / "stderr.txt";
    probe.limit = std::chrono::seconds(60);
    const int code = probe.run();
    const std::string err = readFile(probe.err);
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
}

} // namespace
