#include "copie/format/RunMark.h"

#include "runtime/files/DiskSpace.h"
#include "runtime/files/OpenFolder.h"
#include "tests/copie/OpenFiles.h"
#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using copie::RunMark;
using Kind = RunMark::Kind;

const std::string kMark = "FMARK0123456789ABCDEF.RUN";
const std::string kOtherMark = "FMARKFEDCBA987654321.RUN";

TEST(RunMark, TheNamesOfAFolderCarryNoMarkOneMarkOrNoneThatCanBeTold) {
    const struct {
        const char* what;
        std::vector<std::string> names;
        Kind kind;
        std::string fileName;
    } cases[] = {
        {"a volume written before marks", {"FBACK001.REC", "FCTRL001.REC"}, Kind::None, ""},
        {"an empty folder", {}, Kind::None, ""},
        {"names that only begin or end like a mark",
         {"FMARK0123456789ABCDEF.REC", "XFMARK0123456789ABCDEF.RUN", "MARK.RUN"},
         Kind::None,
         ""},
        {"one mark", {"FBACK001.REC", "FCTRL001.REC", kMark}, Kind::One, kMark},
        {"one mark in lower case", {"fmark0123456789abcdef.run"}, Kind::One, kMark},
        {"the marks of two runs", {kMark, kOtherMark}, Kind::Unknown, ""},
        {"one mark twice in two letter cases",
         {kMark, "fmark0123456789abcdef.run"},
         Kind::Unknown,
         ""},
        {"a mark one digit short", {"FMARK0123456789ABCDE.RUN"}, Kind::Unknown, ""},
        {"a mark one digit long", {"FMARK0123456789ABCDEF0.RUN"}, Kind::Unknown, ""},
        {"a mark with a letter that is no digit", {"FMARK0123456789ABCDEG.RUN"}, Kind::Unknown, ""},
        {"a well-formed mark beside a malformed one", {kMark, "FMARK.RUN"}, Kind::Unknown, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunMark mark = RunMark::among(c.names);
        EXPECT_EQ(mark.kind(), c.kind);
        EXPECT_EQ(mark.fileName(), c.fileName);
        EXPECT_EQ(mark.marked(), c.kind != Kind::None);
    }
}

TEST(RunMark, AVolumeBelongsToVolumeOnesRunOnlyWithItsMarkOrWithoutOneAsVolumeOne) {
    const RunMark none;
    const RunMark one = RunMark::among({kMark});
    const RunMark oneLower = RunMark::among({"fmark0123456789abcdef.run"});
    const RunMark other = RunMark::among({kOtherMark});
    const RunMark unknown = RunMark::among({kMark, kOtherMark});
    const struct {
        const char* what;
        const RunMark& later;
        const RunMark& first;
        bool same;
    } cases[] = {
        {"both unmarked", none, none, true},
        {"the same mark", one, one, true},
        {"the same mark in another letter case", oneLower, one, true},
        {"another run's mark", other, one, false},
        {"unmarked beside a marked volume 1", none, one, false},
        {"marked beside an unmarked volume 1", one, none, false},
        {"the marks of two runs beside one of them", unknown, one, false},
        {"the marks of two runs beside the same", unknown, unknown, false},
        {"one mark beside a volume 1 that tells no run", one, unknown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.later.sameRunAs(c.first), c.same);
    }
}

TEST(RunMark, EachRunHasItsOwnWellFormedMark) {
    std::set<std::string> seen;
    for (int k = 0; k < 64; ++k) {
        const RunMark mark = RunMark::fresh();
        ASSERT_EQ(mark.kind(), Kind::One);
        // What the restore reads back is the mark that was made.
        const RunMark read = RunMark::among({mark.fileName()});
        ASSERT_EQ(read.kind(), Kind::One) << mark.fileName();
        EXPECT_TRUE(read.sameRunAs(mark));
        seen.insert(mark.fileName());
    }
    EXPECT_EQ(seen.size(), 64u);
}

// The mark's file on an emulated volume: empty, it takes none of the volume's
// free space, and the folder reads back as holding that run's mark.
TEST(RunMark, WrittenAsAnEmptyFileThatTakesNoRoomAndIsReadBack) {
    namespace fs = std::filesystem;
    const testutil::TempTree tree("vault-runmark-");
    const fs::path& root = tree.root();
    {
        testutil::DriveMapScope drives("A=" + root.string() + ",capacity=8192,cluster=512");
        const auto open = copie_test::openFiles();
        fs::create_directories(root / "COPIE");
        EXPECT_EQ(RunMark::ofFolder("A:\\COPIE\\").kind(), Kind::None);

        const RunMark mark = RunMark::fresh();
        const std::int64_t free = rt::DiskFree("A:");
        {
            rt::OpenFolder folder;
            ASSERT_EQ(rt::OpenFolder::open("A:\\COPIE", folder), 0);
            ASSERT_TRUE(mark.write(folder));
            EXPECT_FALSE(RunMark().write(folder)) << "no mark has no file to write";
        }
        EXPECT_EQ(copie_test::filesOpenedSince(open), "") << "left open";
        EXPECT_EQ(fs::file_size(root / "COPIE" / mark.fileName()), 0u);
        EXPECT_EQ(rt::DiskFree("A:"), free);
        EXPECT_TRUE(RunMark::ofFolder("A:\\COPIE\\").sameRunAs(mark));
        EXPECT_TRUE(RunMark::ofFolder("A:\\COPIE").sameRunAs(mark));

        // A second run's mark beside it: the folder tells no run.
        {
            rt::OpenFolder folder;
            ASSERT_EQ(rt::OpenFolder::open("A:\\COPIE", folder), 0);
            ASSERT_TRUE(RunMark::fresh().write(folder));
        }
        EXPECT_EQ(RunMark::ofFolder("A:\\COPIE\\").kind(), Kind::Unknown);
        // Nor does a folder that cannot be listed.
        EXPECT_EQ(RunMark::ofFolder("A:\\MISSING\\").kind(), Kind::Unknown);
    }
}

} // namespace
