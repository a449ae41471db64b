#include "runtime/files/FileSystemTraits.h"

#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <sys/vfs.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using rt::FileSystemTraits;
using testutil::TempTree;

constexpr std::int64_t kNoBound = std::numeric_limits<std::int64_t>::max();

TEST(FileSystemTraits, KnownFromTheFileSystemsType) {
    const struct {
        const char* what;
        unsigned long type;
        FileSystemTraits traits;
    } cases[] = {
        {"FAT keeps a file's size in 32 bits", 0x4d44, {0xFFFFFFFFLL, false}},
        {"btrfs copies on write", 0x9123683e, {kNoBound, true}},
        {"exFAT holds larger files", 0x2011BAB0, {kNoBound, false}},
        {"ext2, ext3 and ext4", 0xEF53, {kNoBound, false}},
        {"xfs", 0x58465342, {kNoBound, false}},
        {"tmpfs", 0x01021994, {kNoBound, false}},
        {"a type nobody knows", 0x12345678, {kNoBound, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::traitsOfFileSystem(c.type), c.traits) << c.what;
}

// A drive's traits are those of the file system under its folder; an emulated
// volume, an unmapped drive and a type that cannot be read have none.
TEST(FileSystemTraits, OfADriveAsItsFolderLiesOrAsItIsEmulated) {
    TempTree tree;
    tree.dir("medium");
    long type = 0x4d44;
    int asked = 0;
    testutil::FileSystemTyperScope typer([&](int) {
        ++asked;
        return type;
    });
    const std::string folder = (tree / "medium").string();
    const FileSystemTraits fat{0xFFFFFFFFLL, false};
    {
        testutil::DriveMapScope drives("A=" + folder);
        EXPECT_EQ(rt::DiskTraits("A:"), fat);
        EXPECT_EQ(rt::DiskTraits("A:\\COPIE\\"), fat);
        EXPECT_EQ(rt::DiskTraits("B:"), FileSystemTraits{});
        type = -1;
        EXPECT_EQ(rt::DiskTraits("A:"), FileSystemTraits{});
    }
    type = 0x4d44;
    const int before = asked;
    testutil::DriveMapScope emulated("A=" + folder + ",capacity=1457664,cluster=512");
    EXPECT_EQ(rt::DiskTraits("A:"), FileSystemTraits{});
    EXPECT_EQ(asked, before) << "an emulated volume is of no file system's kind";
}

// Without a stand-in the type is the machine's own.
TEST(FileSystemTraits, ReadFromTheMachineWithoutAStandIn) {
    TempTree tree;
    tree.dir("medium");
    struct statfs st;
    ASSERT_EQ(::statfs((tree / "medium").c_str(), &st), 0);
    testutil::DriveMapScope drives("A=" + (tree / "medium").string());
    EXPECT_EQ(rt::DiskTraits("A:"), rt::traitsOfFileSystem(static_cast<unsigned long>(st.f_type)));
}

} // namespace
