#include "runtime/core/Errors.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <optional>

using namespace rt;
using testutil::TempTree;

namespace {

class DrivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.dir("a/COPIE");
        tree.dir("c");
        tree.file("file", "not a folder");
        auto& map = DriveMap::instance();
        ASSERT_TRUE(map.load("A=" + (tree / "a").string() + ";C=" + (tree / "c").string() +
                             ";F=" + (tree / "file").string() + ";G=" + (tree / "gone").string()));
        map.setCurrentDrive('C');
    }
    // The error CurDir raises, if any.
    static std::optional<RuntimeError> curDirError(const std::string& drive) {
        try {
            CurDir(drive);
        } catch (const RuntimeError& e) {
            return e;
        }
        return std::nullopt;
    }
    TempTree tree;
};

TEST_F(DrivesTest, CurrentDriveIsSetAndAnswered) {
    EXPECT_EQ(CurDrive(), "C");
    EXPECT_EQ(CurDrive("a:"), "C"); // answers the previous drive
    EXPECT_EQ(CurDrive(), "A");
    EXPECT_TRUE(setCurDrive("c"));
    EXPECT_EQ(CurDrive(), "C");
    EXPECT_FALSE(setCurDrive("1:"));
    EXPECT_FALSE(setCurDrive(""));
    EXPECT_EQ(CurDrive(), "C");
    // Making an unmapped drive current does not touch it.
    EXPECT_EQ(CurDrive("Q"), "C");
    EXPECT_EQ(CurDrive(), "Q");
}

TEST_F(DrivesTest, CurrentFolderOfEachDrive) {
    EXPECT_EQ(CurDir("A"), "");
    ASSERT_EQ(DriveMap::instance().setCurrentFolder('A', "\\copie"), 0);
    EXPECT_EQ(CurDir("A:"), "copie"); // as given, like Windows
    EXPECT_EQ(CurDir(), "");          // the current drive, C:
    CurDrive("A");
    EXPECT_EQ(CurDir(), "copie");
}

TEST_F(DrivesTest, ReadingTheFolderTouchesTheDrive) {
    struct Case {
        const char* drive;
        int osCode; // -1: any code other than 0 and 21
        int genCode;
    };
    const Case cases[] = {
        {"Q", winerr::kNotReady, -1},  // unmapped
        {"G:", winerr::kNotReady, -1}, // mapped folder missing
        {"F", -1, -1},                 // mapped to a regular file
        {"1:", 0, GEN_INVALID_DRIVE},  // no drive letter at all
        {"AB", 0, GEN_INVALID_DRIVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drive);
        auto err = curDirError(c.drive);
        ASSERT_TRUE(err);
        if (c.osCode >= 0) {
            EXPECT_EQ(err->osCode, c.osCode);
        } else {
            EXPECT_NE(err->osCode, 0);
            EXPECT_NE(err->osCode, winerr::kNotReady);
        }
        if (c.genCode >= 0) {
            EXPECT_EQ(err->genCode, c.genCode);
        }
    }
    EXPECT_FALSE(curDirError("a"));
}

TEST_F(DrivesTest, InvalidDriveReachesTheErrorBlock) {
    // Without a block the error is thrown; with one it leaves the sequence.
    EXPECT_THROW(CurDrive("1:"), RuntimeError);
    Value caught;
    ErrorBlockGuard guard(breakOnError());
    bool finished = protectedSequence([] { CurDrive("1:"); }, [&](const Value& v) { caught = v; });
    EXPECT_FALSE(finished);
    const RuntimeError* e = errorOf(caught);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->osCode, 0);
    EXPECT_EQ(e->genCode, GEN_INVALID_DRIVE);
    EXPECT_EQ(CurDrive(), "C");
}

TEST(DefaultFolder, IsASettableValue) {
    std::string before = SetDefaultFolder("C:\\VESSIMO");
    EXPECT_EQ(DefaultFolder(), "C:\\VESSIMO");
    EXPECT_EQ(SetDefaultFolder(before), "C:\\VESSIMO");
    EXPECT_EQ(DefaultFolder(), before);
}

} // namespace
