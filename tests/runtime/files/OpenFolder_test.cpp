#include "runtime/files/OpenFolder.h"

#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
        tree.dir("a/h");
        ASSERT_TRUE(DriveMap::instance().load("A=" + (tree / "a").string()));
    }
    void TearDown() override {
        FCloseAll();
        DriveMap::instance().loadFromEnvironment();
    }
    // True when `state` is that of the file `p` itself.
    static bool isFile(const std::optional<FileState>& state, const fs::path& p) {
        struct stat st {};
        return state && ::lstat(p.c_str(), &st) == 0 && state->sameFile(stateOf(st));
    }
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
        {"A:\\NEW", winerr::kFileNotFound},
        {"A:\\NEW\\SUB", winerr::kPathNotFound},
        {"A:\\LINKED", winerr::kAccessDenied},
        {"A:\\VIA\\COPIE", winerr::kAccessDenied},
        {"A:\\VIA\\NEW", winerr::kAccessDenied},
        {"B:\\COPIE", winerr::kNotReady},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        OpenFolder folder;
        EXPECT_EQ(OpenFolder::open(c.folder, folder), c.error);
        EXPECT_EQ(FError(), c.error);
        EXPECT_EQ(static_cast<bool>(folder), c.error == 0);
    }
    OpenFolder created;
    EXPECT_EQ(OpenFolder::create("A:\\VIA\\NEW", created), winerr::kAccessDenied);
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

// One holder at a time, whatever name each opened the folder under; the lock
// goes with the handle (closed, or replaced by another).
TEST_F(OpenFolderTest, TheLockIsExclusiveAndGoesWithTheHandle) {
    OpenFolder first, second, third;
    EXPECT_FALSE(first.lock()); // nothing open
    ASSERT_EQ(OpenFolder::open("A:\\COPIE", first), 0);
    ASSERT_EQ(OpenFolder::open("a:\\copie\\", second), 0);
    ASSERT_EQ(OpenFolder::open("A:\\COPIE", third), 0);
    EXPECT_TRUE(first.lock());
    EXPECT_FALSE(second.lock());
    first = OpenFolder();
    EXPECT_TRUE(second.lock());
    EXPECT_FALSE(third.lock());
    second.close();
    EXPECT_TRUE(third.lock());
}

TEST_F(OpenFolderTest, TheExactNameWinsOverOneThatDiffersInCase) {
    for (const char* name : {"Out", "out", "Out2", "out2"})
        tree.dir(std::string("a/h/") + name);
    struct Case {
        const char* path;
        const char* folder;
    };
    for (const Case& c :
         {Case{"A:\\h\\Out", "Out"}, Case{"A:\\h\\out\\", "out"}, Case{"A:\\H\\OUT", "Out"},
          Case{"A:\\h\\Out2.", "Out2"}, Case{"a:\\h\\out2 ", "out2"}}) {
        OpenFolder folder;
        ASSERT_EQ(OpenFolder::open(c.path, folder), 0) << c.path;
        EXPECT_TRUE(isFile(folder.state("."), tree / "a/h" / c.folder)) << c.path;
    }
}

TEST_F(OpenFolderTest, FilesGoWhereTheFolderWasOpenedWhateverHappensToItsPath) {
    tree.dir("a/h/out");
    tree.dir("other");
    OpenFolder folder;
    ASSERT_EQ(OpenFolder::open("A:\\h\\out", folder), 0);
    fs::rename(tree / "a/h/out", tree / "a/h/moved");
    fs::create_directory_symlink(tree / "other", tree / "a/h/out");

    const int h = FCreateNewIn(folder, "A.TMP");
    ASSERT_GT(h, 0);
    const std::optional<FileState> created = FState(h);
    ASSERT_TRUE(created);
    EXPECT_EQ(FWrite(h, "abc"), 3);
    EXPECT_TRUE(FClose(h));
    EXPECT_TRUE(folder.rename("A.TMP", "A.DBF"));
    const std::optional<FileState> renamed = folder.state("A.DBF");
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(renamed->sameFile(*created));
    EXPECT_EQ(TempTree::read(tree / "a/h/moved/A.DBF"), "abc");
    EXPECT_TRUE(fs::is_empty(tree / "other"));
}

TEST_F(OpenFolderTest, ANewFileNeverReplacesAnEntryOrGoesThroughALink) {
    tree.dir("a/h/out");
    tree.file("a/h/out/TAKEN", "kept");
    fs::create_symlink(tree / "ghost", tree / "a/h/out/LINK");
    OpenFolder folder;
    ASSERT_EQ(OpenFolder::open("A:\\h\\out", folder), 0);
    for (const char* name : {"TAKEN", "LINK"}) {
        EXPECT_EQ(FCreateNewIn(folder, name), -1) << name;
        EXPECT_EQ(FError(), winerr::kFileExists) << name;
    }
    EXPECT_EQ(TempTree::read(tree / "a/h/out/TAKEN"), "kept");
    EXPECT_FALSE(fs::exists(tree / "ghost"));
    EXPECT_EQ(folder.entry("LINK"), OpenFolder::Entry::Link);
    EXPECT_EQ(folder.entry("TAKEN"), OpenFolder::Entry::File);
    EXPECT_EQ(folder.entry("NONE"), OpenFolder::Entry::None);
    EXPECT_EQ(folder.findEntry("taken"), "TAKEN");
    EXPECT_EQ(folder.findEntry("none"), std::nullopt);
}

} // namespace
