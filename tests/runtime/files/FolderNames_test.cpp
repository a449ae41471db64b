#include "runtime/files/FolderNames.h"

#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

using namespace rt;
using testutil::TempTree;

namespace {

using Names = std::vector<std::string>;

TEST(FolderNames, LooksNamesUpWithoutRegardToCaseInSortedOrder) {
    FolderNames names({"b.dbf", "B.DBF", "È.TXT", "OTHER", "B.dbf"});
    struct Case {
        const char* name;
        Names found;
    };
    for (const Case& c : {Case{"B.DBF", {"B.DBF", "B.dbf", "b.dbf"}}, Case{"è.txt", {"È.TXT"}},
                          Case{"OTHERS", {}}, Case{"", {}}})
        EXPECT_EQ(names.equalNoCase(c.name), c.found) << c.name;
}

TEST(FolderNames, KeepsUpWithTheHoldersOwnChanges) {
    FolderNames names({"A.DBF"});
    names.add("a.dbf");
    names.add("a.dbf"); // once only
    EXPECT_EQ(names.equalNoCase("A.DBF"), (Names{"A.DBF", "a.dbf"}));
    names.remove("A.DBF");
    names.remove("NONE");
    EXPECT_EQ(names.equalNoCase("A.DBF"), (Names{"a.dbf"}));
    names.remove("a.dbf");
    EXPECT_EQ(names.equalNoCase("A.DBF"), Names{});
}

TEST(FolderNames, FindsTheNamesThatBeginWithAPrefix) {
    const FolderNames names({".A.DBF.12-1.tmp", ".A.DBF", ".A.DBFX", ".a.dbf.3-1.tmp", ".A.DBF.9"});
    EXPECT_EQ(names.startingWith(".A.DBF."), (Names{".A.DBF.12-1.tmp", ".A.DBF.9"}));
    EXPECT_EQ(names.startingWith(".B"), Names{});
}

TEST(FolderNames, ListsAFolderWithoutMovingTheCallersDescriptor) {
    TempTree tree;
    tree.file("ONE", "1");
    tree.file("two", "2");
    tree.dir("SUB");
    const int fd = ::open(tree.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    auto listed = listNames(fd);
    ASSERT_TRUE(listed);
    std::sort(listed->begin(), listed->end());
    EXPECT_EQ(*listed, (Names{"ONE", "SUB", "two"}));
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 0);
    ::close(fd);
    EXPECT_EQ(listNames(-1), std::nullopt);
}

} // namespace
