#include "runtime/files/FolderHandle.h"

#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace rt;
using testutil::TempTree;

namespace {

namespace fs = std::filesystem;

class FolderHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FCloseAll();
        tree.dir("c/h");
        ASSERT_TRUE(DriveMap::instance().load("C=" + (tree / "c").string()));
        DriveMap::instance().setCurrentDrive('C');
    }
    void TearDown() override {
        FCloseAll();
        DriveMap::instance().loadFromEnvironment();
    }
    static FileIdentity identityOf(const fs::path& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    }
    TempTree tree;
};

TEST_F(FolderHandleTest, TheExactNameWinsOverOneThatDiffersInCase) {
    for (const char* name : {"Out", "out", "Out2", "out2"})
        tree.dir(std::string("c/h/") + name);
    struct Case {
        const char* path;
        const char* folder;
    };
    for (const Case& c :
         {Case{"C:\\h\\Out", "Out"}, Case{"C:\\h\\out\\", "out"}, Case{"C:\\H\\OUT", "Out"},
          Case{"C:\\h\\Out2.", "Out2"}, Case{"c:\\h\\out2 ", "out2"}}) {
        const FolderHandle folder = FolderHandle::open(c.path);
        ASSERT_TRUE(folder) << c.path;
        EXPECT_EQ(folder.identity("."), identityOf(tree / "c/h" / c.folder)) << c.path;
    }
}

TEST_F(FolderHandleTest, NoComponentBelowTheRootIsFollowedWhenItIsALink) {
    tree.dir("elsewhere/sub");
    fs::create_directory_symlink(tree / "elsewhere", tree / "c/h/link");
    for (const char* path : {"C:\\h\\link", "C:\\h\\link\\sub"}) {
        EXPECT_FALSE(FolderHandle::open(path)) << path;
        EXPECT_EQ(FError(), winerr::AccessDenied) << path;
    }
    EXPECT_FALSE(FolderHandle::open("C:\\h\\missing"));
    EXPECT_EQ(FError(), winerr::PathNotFound);
    EXPECT_TRUE(FolderHandle::open("C:\\"));
}

TEST_F(FolderHandleTest, FilesGoWhereTheFolderWasOpenedWhateverHappensToItsPath) {
    tree.dir("c/h/out");
    tree.dir("elsewhere");
    const FolderHandle folder = FolderHandle::open("C:\\h\\out");
    ASSERT_TRUE(folder);
    fs::rename(tree / "c/h/out", tree / "c/h/moved");
    fs::create_directory_symlink(tree / "elsewhere", tree / "c/h/out");

    FileIdentity id;
    const int h = folder.createNew("A.TMP", &id);
    ASSERT_GT(h, 0);
    EXPECT_EQ(FWrite(h, "abc"), 3);
    EXPECT_TRUE(FClose(h));
    EXPECT_TRUE(folder.rename("A.TMP", "A.DBF"));
    EXPECT_EQ(folder.identity("A.DBF"), id);
    EXPECT_EQ(TempTree::read(tree / "c/h/moved/A.DBF"), "abc");
    EXPECT_TRUE(fs::is_empty(tree / "elsewhere"));
}

TEST_F(FolderHandleTest, ANewFileNeverReplacesAnEntryOrGoesThroughALink) {
    tree.dir("c/h/out");
    tree.file("c/h/out/TAKEN", "kept");
    fs::create_symlink(tree / "ghost", tree / "c/h/out/LINK");
    const FolderHandle folder = FolderHandle::open("C:\\h\\out");
    for (const char* name : {"TAKEN", "LINK"}) {
        EXPECT_EQ(folder.createNew(name), -1) << name;
        EXPECT_EQ(FError(), winerr::FileExists) << name;
    }
    EXPECT_EQ(TempTree::read(tree / "c/h/out/TAKEN"), "kept");
    EXPECT_FALSE(fs::exists(tree / "ghost"));
    EXPECT_EQ(folder.entry("LINK"), FolderHandle::Entry::Link);
    EXPECT_EQ(folder.entry("TAKEN"), FolderHandle::Entry::File);
    EXPECT_EQ(folder.entry("NONE"), FolderHandle::Entry::None);
    EXPECT_EQ(folder.findEntry("taken"), "TAKEN");
    EXPECT_EQ(folder.findEntry("none"), std::nullopt);
}

TEST_F(FolderHandleTest, OneLockAtATime) {
    tree.dir("c/h/out");
    FolderHandle first = FolderHandle::open("C:\\h\\out");
    FolderHandle second = FolderHandle::open("C:\\H\\OUT\\");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first.lockExclusive());
    EXPECT_FALSE(second.lockExclusive());
    first = FolderHandle();
    EXPECT_TRUE(second.lockExclusive());
}

} // namespace
