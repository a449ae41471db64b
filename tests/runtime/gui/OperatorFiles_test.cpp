#include "runtime/gui/OperatorFiles.h"

#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <filesystem>

#include <unistd.h>

namespace {

using testutil::TempTree;

// Whatever stands under the answers file's name, the read ends at once: an
// ordinary file up to the bound is read whole, anything else is refused.
TEST(OperatorFiles, OnlyAnOrdinaryAnswersFileWithinTheBoundIsRead) {
    TempTree tree;
    const std::string atBound(rt::kOperatorScriptLimit, '#');
    struct Case {
        std::string path;
        bool read;
    };
    const Case cases[] = {
        {tree.file("ok.txt", "ok\n").string(), true},
        {tree.file("full.txt", atBound).string(), true},
        {tree.file("over.txt", atBound + "#").string(), false},
        {tree.fifo("pipe").string(), false},
        {"/dev/zero", false},
        {tree.dir("folder").string(), false},
        {tree.socket("socket").string(), false},
        {(tree / "missing.txt").string(), false},
    };
    for (const Case& c : cases) {
        std::string text;
        const auto problem = rt::readOperatorScript(c.path, text);
        EXPECT_EQ(!problem, c.read) << c.path << ": " << problem.value_or("");
        EXPECT_EQ(text, c.read ? TempTree::read(c.path) : "") << c.path;
    }
}

TEST(OperatorFiles, TheTranscriptIsAnOrdinaryFileOrNothingYet) {
    TempTree tree;
    const std::string fresh = (tree / "boxes.jsonl").string();
    EXPECT_EQ(rt::transcriptProblem(fresh), std::nullopt);
    const int fd = rt::openTranscript(fresh);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(rt::transcriptProblem(fresh), std::nullopt);
    for (const std::string& special :
         {tree.fifo("pipe").string(), std::string("/dev/null"), tree.dir("folder").string()}) {
        EXPECT_NE(rt::transcriptProblem(special), std::nullopt) << special;
        EXPECT_EQ(rt::openTranscript(special), -1) << special;
    }
    // A name in a folder that is not there is refused as well, by the same
    // check, before anything is written.
    const std::string nowhere = (tree / "gone/boxes.jsonl").string();
    EXPECT_EQ(rt::transcriptProblem(nowhere), "cannot write the transcript VAULT_TRANSCRIPT=" +
                                                  nowhere + ": " + std::strerror(ENOENT));
    EXPECT_EQ(rt::openTranscript(nowhere), -1);
    EXPECT_FALSE(std::filesystem::exists(tree / "gone"));
}

} // namespace
