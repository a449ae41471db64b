#include "runtime/files/OpenFolder.h"

#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

using namespace rt;
using testutil::TempTree;

namespace {

namespace fs = std::filesystem;

class OpenFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        FCloseAll();
        tree.dir("a/COPIE");
        tree.dir("elsewhere/COPIE");
        tree.file("elsewhere/COPIE/KEEP", "keep");
        fs::create_directory_symlink(tree / "elsewhere", tree / "a/VIA");
        fs::create_directory_symlink(tree / "elsewhere/COPIE", tree / "a/LINKED");
        ASSERT_TRUE(DriveMap::instance().load("A=" + (tree / "a").string()));
    }
    void TearDown() override { FCloseAll(); }
    TempTree tree;
};

// No component below the drive's root is followed when it is a link; the
// error tells a missing folder from a missing parent.
TEST_F(OpenFolderTest, OpensOnlyFoldersReachedWithoutALink) {
    const struct {
        const char* folder;
        int error;
    } cases[] = {
        {"A:\\COPIE", 0},
        {"a:/copie/", 0},
        {"A:\\", 0},
        {"A:\\NEW", winerr::FileNotFound},
        {"A:\\NEW\\SUB", winerr::PathNotFound},
        {"A:\\LINKED", winerr::AccessDenied},
        {"A:\\VIA\\COPIE", winerr::AccessDenied},
        {"A:\\VIA\\NEW", winerr::AccessDenied},
        {"B:\\COPIE", winerr::NotReady},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        OpenFolder folder;
        EXPECT_EQ(OpenFolder::open(c.folder, folder), c.error);
        EXPECT_EQ(static_cast<bool>(folder), c.error == 0);
    }
    OpenFolder created;
    EXPECT_EQ(OpenFolder::create("A:\\VIA\\NEW", created), winerr::AccessDenied);
    EXPECT_FALSE(fs::exists(tree / "elsewhere/NEW"));
    EXPECT_EQ(OpenFolder::create("A:\\NEW. ", created), 0);
    EXPECT_TRUE(fs::is_directory(tree / "a/NEW"));
}

// Files are created, read, listed and erased in the folder that was opened,
// whatever its name leads to afterwards.
TEST_F(OpenFolderTest, WorksInTheFolderOpenedWhateverItsNameLeadsToLater) {
    OpenFolder folder;
    ASSERT_EQ(OpenFolder::open("A:\\COPIE", folder), 0);
    tree.file("a/COPIE/OLD.DBF", "old");
    fs::rename(tree / "a/COPIE", tree / "a/OPENED");
    fs::create_directory_symlink(tree / "elsewhere/COPIE", tree / "a/COPIE");

    const auto listed = Directory(folder);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "OLD.DBF");
    EXPECT_EQ(FEraseIn(folder, "OLD.DBF"), 0);
    const int h = FCreateIn(folder, "NEW.DBF");
    ASSERT_GT(h, 0);
    EXPECT_EQ(FWrite(h, "new"), 3);
    EXPECT_TRUE(FClose(h));
    std::string bytes;
    EXPECT_TRUE(folder.readSmallFile("NEW.DBF", 10, bytes));
    EXPECT_EQ(bytes, "new");
    EXPECT_FALSE(folder.readSmallFile("NEW.DBF", 2, bytes)); // longer than asked

    EXPECT_TRUE(fs::exists(tree / "a/OPENED/NEW.DBF"));
    EXPECT_FALSE(fs::exists(tree / "a/OPENED/OLD.DBF"));
    EXPECT_EQ(fs::directory_iterator(tree / "elsewhere/COPIE")->path().filename(), "KEEP");
    EXPECT_FALSE(fs::exists(tree / "elsewhere/COPIE/NEW.DBF"));
    EXPECT_EQ(FCreateIn(folder, "..\\x"), -1);
    EXPECT_EQ(FCreateIn(folder, "../x"), -1);
}

// One holder at a time; the lock goes with the handle.
TEST_F(OpenFolderTest, TheLockIsExclusiveAndGoesWithTheHandle) {
    OpenFolder first, second;
    ASSERT_EQ(OpenFolder::open("A:\\COPIE", first), 0);
    ASSERT_EQ(OpenFolder::open("A:\\copie", second), 0);
    EXPECT_TRUE(first.lock());
    EXPECT_FALSE(second.lock());
    first.close();
    EXPECT_TRUE(second.lock());
}

} // namespace
