#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rt;
using testutil::TempTree;

namespace {

std::vector<std::string> names(const std::vector<DirEntry>& list) {
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(e.name);
    return out;
}

using Names = std::vector<std::string>;

class DirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.file("c/DATI/b.DBF", "bb");
        tree.file("c/DATI/A.dbf", "a");
        tree.file("c/DATI/c.txt", "ccc");
        tree.file("c/DATI/noext", "");
        tree.file("c/DATI/a10", "");
        tree.file("c/DATI/A2", "");
        tree.file("c/DATI/_x", "");
        tree.dir("c/DATI/folder.dbf");
        std::filesystem::create_symlink(tree / "c/DATI/A.dbf", tree / "c/DATI/link.dbf");
        ASSERT_TRUE(DriveMap::instance().load("C=" + (tree / "c").string()));
        DriveMap::instance().setCurrentDrive('C');
    }
    TempTree tree;
};

TEST_F(DirectoryTest, ListsOrdinaryFilesByUpperCasedNameWithSizes) {
    auto list = Directory("C:\\dati\\*.dbf");
    ASSERT_EQ(names(list), (Names{"A.dbf", "b.DBF"})); // no folder, no symbolic link
    EXPECT_EQ(list[0].size, 1);
    EXPECT_EQ(list[1].size, 2);
    EXPECT_EQ(FError(), 0);
    EXPECT_EQ(names(Directory("C:\\DATI\\*")),
              (Names{"A.dbf", "a10", "A2", "b.DBF", "c.txt", "noext", "_x"}));
}

TEST_F(DirectoryTest, MasksSelectLikeWindows) {
    struct Case {
        const char* maskPath;
        Names expected;
    };
    const Case cases[] = {
        {"C:\\DATI\\*.*", {"A.dbf", "a10", "A2", "b.DBF", "c.txt", "noext", "_x"}},
        {"C:\\DATI\\?.DBF", {"A.dbf", "b.DBF"}},
        {"C:\\DATI\\a*", {"A.dbf", "a10", "A2"}},
        {"C:\\DATI\\A?", {"A2"}},
        {"C:\\DATI\\noext.*", {"noext"}},
        {"C:\\DATI\\C.TXT", {"c.txt"}},
        {"C:/DATI/*.txt", {"c.txt"}},
        {"C:\\DATI\\*.none", {}},
        {"C:\\DATI\\", {}}, // no mask
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maskPath);
        EXPECT_EQ(names(Directory(c.maskPath)), c.expected);
    }
}

TEST_F(DirectoryTest, FolderPartDefaultsToTheCurrentFolder) {
    ASSERT_EQ(DriveMap::instance().setCurrentFolder('C', "\\DATI"), 0);
    EXPECT_EQ(names(Directory("*.txt")), (Names{"c.txt"}));
    EXPECT_EQ(names(Directory("C:*.txt")), (Names{"c.txt"}));
}

TEST_F(DirectoryTest, UnreadableFolderGivesAnEmptyListAndAnError) {
    EXPECT_TRUE(Directory("C:\\NOPE\\*.*").empty());
    EXPECT_EQ(FError(), winerr::PathNotFound);
    EXPECT_TRUE(Directory("Q:\\*.*").empty());
    EXPECT_EQ(FError(), winerr::NotReady);
    EXPECT_TRUE(Directory(std::string("C:\\DATI\\*\0", 10)).empty());
    EXPECT_EQ(FError(), winerr::InvalidName);
}

TEST(MaskMatch, WindowsWildcardsWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* mask;
        bool match;
    };
    const Case cases[] = {
        {"README", "*.*", true},
        {"a.b.c", "*.c", true},
        {"a.b.c", "*.b", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abbc", "a*c", true},
        {"x.DBF", "*.dbf", true},
        {"x.dbfx", "*.dbf", false},
        {"x", "", false},
        {"", "*", true},
        {"name", "name.*", true},
        {"name.txt", "name.*", true},
        {"\xC3\xA8"
         "b.txt",
         "?b.TXT", true}, // one accented letter is one character
        {"aXbXc", "*X*X*", true},
        {"aXc", "*X*X*", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " ~ " << c.mask;
}

TEST_F(DirectoryTest, ExistenceOfFilesAndFolders) {
    struct Case {
        std::string path;
        const char* attr;
        bool exists;
    };
    const Case cases[] = {
        {"C:\\DATI", "D", true},
        {"c:\\dati", "=D*", true},
        {"C:\\DATI\\", "D", true},
        {"C:\\", "D", true},
        {"C:", "D", true},       // the current folder of C:
        {"C:\\DATI", "", false}, // a folder is not a file
        {"C:\\DATI\\c.txt", "", true},
        {"C:\\DATI\\C.TXT", "", true},
        {"C:\\DATI\\c.txt", "D", false},
        {"C:\\DATI\\missing", "", false},
        {"C:\\DATI\\missing", "D", false},
        {"", "D", false},
        {"", "", false},
        {"Q:\\", "D", false},
        {"C:\\DATI\\*.TXT", "", true},
        {"C:\\DATI\\*.XYZ", "", false},
        {std::string("C:\\DATI\0", 8), "D", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " / " + c.attr);
        EXPECT_EQ(File(c.path, c.attr), c.exists);
    }
}

TEST_F(DirectoryTest, MakeDirCreatesOneLevel) {
    EXPECT_EQ(MakeDir("C:\\DATI\\NEW"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(tree / "c/DATI/NEW"));
    EXPECT_EQ(MakeDir("C:\\dati\\new"), winerr::AlreadyExists);
    EXPECT_EQ(FError(), winerr::AlreadyExists);
    EXPECT_EQ(MakeDir("C:\\X\\Y"), winerr::PathNotFound);
    EXPECT_FALSE(std::filesystem::exists(tree / "c/X"));
    EXPECT_EQ(MakeDir("C:\\"), winerr::AlreadyExists);
    EXPECT_EQ(MakeDir("Q:\\X"), winerr::NotReady);
    EXPECT_EQ(MakeDir("C:\\DATI\\c.txt"), winerr::AlreadyExists);
}

} // namespace
