#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/FolderNames.h"
#include "runtime/files/OpenFolder.h"
#include "runtime/files/WinError.h"
#include "tests/support/FailingFolderRead.h"
#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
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
    // No folder; the link to A.dbf is listed as that file.
    ASSERT_EQ(names(list), (Names{"A.dbf", "b.DBF", "link.dbf"}));
    EXPECT_EQ(list[0].size, 1);
    EXPECT_EQ(list[1].size, 2);
    EXPECT_EQ(list[2].size, 1);
    EXPECT_EQ(FError(), 0);
    EXPECT_EQ(names(Directory("C:\\DATI\\*")),
              (Names{"A.dbf", "a10", "A2", "b.DBF", "c.txt", "link.dbf", "noext", "_x"}));
}

TEST_F(DirectoryTest, MasksSelectLikeWindows) {
    struct Case {
        const char* maskPath;
        Names expected;
    };
    const Case cases[] = {
        {"C:\\DATI\\*.*", {"A.dbf", "a10", "A2", "b.DBF", "c.txt", "link.dbf", "noext", "_x"}},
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
    EXPECT_EQ(FError(), winerr::kPathNotFound);
    EXPECT_TRUE(Directory("Q:\\*.*").empty());
    EXPECT_EQ(FError(), winerr::kNotReady);
    EXPECT_TRUE(Directory(std::string("C:\\DATI\\*\0", 10)).empty());
    EXPECT_EQ(FError(), winerr::kInvalidName);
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
    EXPECT_EQ(MakeDir("C:\\dati\\new"), winerr::kAlreadyExists);
    EXPECT_EQ(FError(), winerr::kAlreadyExists);
    EXPECT_EQ(MakeDir("C:\\X\\Y"), winerr::kPathNotFound);
    EXPECT_FALSE(std::filesystem::exists(tree / "c/X"));
    EXPECT_EQ(MakeDir("C:\\"), winerr::kAlreadyExists);
    EXPECT_EQ(MakeDir("Q:\\X"), winerr::kNotReady);
    EXPECT_EQ(MakeDir("C:\\DATI\\c.txt"), winerr::kAlreadyExists);
}

// What a listing shows of names that are not ordinary files: a link counts as
// the ordinary file it leads to (wherever that lies), and as nothing else.
TEST(DirectoryListing, LinksCountAsTheOrdinaryFileTheyLeadTo) {
    TempTree tree;
    tree.file("elsewhere/real.dbf", "12345");
    tree.dir("elsewhere/folder");
    tree.fifo("elsewhere/pipe");
    tree.file("c/SRC/plain.dbf", "1");
    tree.link("c/SRC/ToFile.dbf", tree / "elsewhere/real.dbf");
    tree.link("c/SRC/relative.dbf", "plain.dbf");
    tree.link("c/SRC/chain.dbf", "ToFile.dbf");
    tree.link("c/SRC/tofolder.dbf", tree / "elsewhere/folder");
    tree.link("c/SRC/dangling.dbf", tree / "elsewhere/missing.dbf");
    tree.link("c/SRC/topipe.dbf", tree / "elsewhere/pipe");
    tree.link("c/SRC/loop.dbf", "loop.dbf");
    tree.fifo("c/SRC/pipe.dbf");
    tree.socket("c/SRC/sock.dbf");
    tree.dir("c/SRC/sub.dbf");
    ASSERT_TRUE(DriveMap::instance().load("C=" + (tree / "c").string()));
    auto list = Directory("C:\\SRC\\*.*");
    EXPECT_EQ(FError(), 0);
    ASSERT_EQ(names(list), (Names{"chain.dbf", "plain.dbf", "relative.dbf", "ToFile.dbf"}));
    EXPECT_EQ(list[0].size, 5);
    EXPECT_EQ(list[1].size, 1);
    EXPECT_EQ(list[2].size, 1);
    EXPECT_EQ(list[3].size, 5);
}

// An entry that cannot be examined (a link that leads nowhere or round in a
// loop) is left out, whatever its place in the folder's order: the listing
// of the other files neither fails nor loses them. The place depends on the
// file system (creation order, its reverse, a hash of the name), so each
// kind stands before and after the file under several names.
TEST(DirectoryListing, AnEntryThatCannotBeExaminedNeverFailsTheListing) {
    const struct {
        const char* kind;
        bool loop;
    } kinds[] = {{"dangling", false}, {"loop", true}};
    for (const auto& k : kinds) {
        for (const bool linkFirst : {true, false}) {
            for (const char* linkName : {"A.DBF", "M.DBF", "Z.DBF", "q1", "zz.txt", "b"}) {
                SCOPED_TRACE(std::string(k.kind) + (linkFirst ? " first " : " last ") + linkName);
                TempTree tree;
                tree.dir("c/SRC");
                const auto makeLink = [&] {
                    tree.link(std::string("c/SRC/") + linkName,
                              k.loop ? std::filesystem::path(linkName) : tree / "missing");
                };
                if (linkFirst)
                    makeLink();
                tree.file("c/SRC/DATA.DBF", "12");
                if (!linkFirst)
                    makeLink();
                ASSERT_TRUE(DriveMap::instance().load("C=" + (tree / "c").string()));
                for (const char* mask : {"C:\\SRC\\*.*", "C:\\SRC\\DATA.*"}) {
                    const auto list = Directory(mask);
                    EXPECT_EQ(FError(), 0) << mask;
                    EXPECT_EQ(names(list), Names{"DATA.DBF"}) << mask;
                }
            }
        }
    }
}

// The existence of a file sees the name itself: a link exists as a file even
// when it leads nowhere (so nothing is created through it), a pipe is no
// file; a folder may be reached through a link.
TEST(DirectoryListing, ExistenceSeesTheLinkItself) {
    TempTree tree;
    tree.file("elsewhere/real.dbf", "x");
    tree.dir("elsewhere/folder");
    tree.link("c/tofile", tree / "elsewhere/real.dbf");
    tree.link("c/dangling", tree / "elsewhere/missing.dbf");
    tree.link("c/tofolder", tree / "elsewhere/folder");
    tree.fifo("c/pipe");
    tree.socket("c/sock");
    ASSERT_TRUE(DriveMap::instance().load("C=" + (tree / "c").string()));
    struct Case {
        const char* path;
        bool file;
        bool folder;
    };
    const Case cases[] = {
        {"C:\\TOFILE", true, false}, {"C:\\dangling", true, false}, {"C:\\tofolder", true, true},
        {"C:\\pipe", false, false},  {"C:\\sock", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(File(c.path), c.file);
        EXPECT_EQ(File(c.path, "D"), c.folder);
    }
}

// Letter case folds for the accented Latin-1 letters as for ASCII ones, in
// path components, masks and the listing's order.
TEST(DirectoryListing, AccentedLettersFoldLikeAsciiOnes) {
    TempTree tree;
    tree.file("c/ÀCCENTI/Èlenco.dbf", "e");
    tree.file("c/ÀCCENTI/zeta.dbf", "z");
    tree.file("c/ÀCCENTI/àbaco.dbf", "a");
    ASSERT_TRUE(DriveMap::instance().load("C=" + (tree / "c").string()));
    EXPECT_TRUE(File("C:\\àccenti", "D"));
    EXPECT_TRUE(File("C:\\Àccenti\\èLENCO.DBF"));
    EXPECT_EQ(names(Directory("C:\\àccenti\\è*")), (Names{"Èlenco.dbf"}));
    EXPECT_EQ(names(Directory("C:\\àccenti\\?LENCO.DBF")), (Names{"Èlenco.dbf"}));
    // By upper-cased name: "ZETA" < "ÀBACO" < "ÈLENCO" (bytewise).
    EXPECT_EQ(names(Directory("C:\\àccenti\\*.*")), (Names{"zeta.dbf", "àbaco.dbf", "Èlenco.dbf"}));
    EXPECT_EQ(MakeDir("C:\\àccenti"), winerr::kAlreadyExists);
    EXPECT_FALSE(std::filesystem::exists(tree / "c/àccenti"));
}

// A folder created with trailing blanks or dots is the folder without them,
// and every later spelling of it finds it.
TEST(DirectoryListing, TrailingBlanksAndDotsAreDropped) {
    TempTree tree;
    tree.dir("c");
    ASSERT_TRUE(DriveMap::instance().load("C=" + (tree / "c").string()));
    EXPECT_EQ(MakeDir("C:\\COPIE "), 0);
    EXPECT_TRUE(std::filesystem::is_directory(tree / "c/COPIE"));
    EXPECT_FALSE(std::filesystem::exists(tree / "c/COPIE "));
    const char* const spellings[] = {"C:\\COPIE", "C:\\copie.", "C:\\COPIE . ", "C:\\COPIE \\"};
    for (const char* s : spellings) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(File(s, "D"));
        EXPECT_EQ(MakeDir(s), winerr::kAlreadyExists);
    }
    tree.file("c/COPIE/A.DBF", "a");
    EXPECT_EQ(names(Directory("C:\\COPIE \\*.*")), (Names{"A.DBF"}));
    EXPECT_TRUE(File("C:\\COPIE.\\A.DBF "));
}

} // namespace

// A folder whose reading fails part-way (a read error on the medium) is not
// listed: an empty list and the error, never the entries read before the
// failure as if they were all of them; the same for a folder's names. A
// failure at the first read, in the middle, and at the read that would have
// found the end.
TEST(DirectoryListing, AReadErrorPartWayFailsTheWholeListing) {
    TempTree tree;
    constexpr std::size_t kFiles = 300;
    for (std::size_t i = 0; i < kFiles; ++i)
        tree.file("c/SRC/F" + std::to_string(i) + ".DBF", "x");
    testutil::DriveMapScope drives("C=" + (tree / "c").string());
    ASSERT_EQ(Directory("C:\\SRC\\*.*").size(), kFiles);
    OpenFolder folder;
    ASSERT_EQ(OpenFolder::open("C:\\SRC", folder), 0);

    for (const std::size_t reads : {std::size_t{0}, std::size_t{1}, kFiles / 2, kFiles + 2}) {
        SCOPED_TRACE(reads);
        {
            testutil::EntryReaderScope failing(testutil::failingAfter(reads));
            EXPECT_EQ(names(Directory("C:\\SRC\\*.*")), Names{});
            EXPECT_EQ(FError(), winErrorFromErrno(EIO));
        }
        {
            testutil::EntryReaderScope failing(testutil::failingAfter(reads));
            EXPECT_EQ(names(Directory(folder)), Names{});
            EXPECT_EQ(FError(), winErrorFromErrno(EIO));
        }
        {
            testutil::EntryReaderScope failing(testutil::failingAfter(reads));
            EXPECT_EQ(listNames(folder.fd()), std::nullopt);
        }
    }
    // Read whole again, the folder lists every file.
    EXPECT_EQ(Directory(folder).size(), kFiles);
    EXPECT_EQ(FError(), 0);
    const auto all = listNames(folder.fd());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), kFiles);
}
