// Starting a child: its exit code, its standard streams and environment, and
// the bound on how long it may run.

#include "tests/support/ChildProcess.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;

std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ChildProcess, ExitCodeStreamsFolderAndEnvironment) {
    testutil::TempTree tree("child-");
    testutil::ChildProcess c;
    c.argv = {"/usr/bin/env"};
    c.env = {{"CHILD_SET", "yes"}, {"HOME", std::nullopt}};
    c.workDir = tree.root();
    c.out = "out.txt"; // relative: in the child's folder
    c.limit = 60s;
    EXPECT_EQ(c.run(), 0);
    const std::string out = "\n" + contents(tree.root() / "out.txt");
    EXPECT_NE(out.find("\nCHILD_SET=yes\n"), std::string::npos);
    EXPECT_EQ(out.find("\nHOME="), std::string::npos);

    c.argv = {"/usr/bin/false"};
    EXPECT_EQ(c.run(), 1);
    c.argv = {(tree.root() / "missing").string()};
    EXPECT_EQ(c.run(), 127);
}

TEST(ChildProcess, AChildThatOutlivesItsBoundIsKilled) {
    testutil::ChildProcess c;
    c.argv = {"/usr/bin/sleep", "600"};
    c.limit = 100ms;
    EXPECT_EQ(c.run(), 128 + SIGKILL);
}

} // namespace
