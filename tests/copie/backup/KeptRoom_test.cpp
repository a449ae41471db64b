#include "copie/backup/KeptRoom.h"

#include "runtime/files/Files.h"
#include "runtime/files/OpenFolder.h"
#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testutil::TempTree;
using vaultsave::KeptRoom;

TEST(KeptRoom, HeldUntilReleasedAndNeverLeftBehind) {
    TempTree tree;
    tree.dir("a/COPIE");
    testutil::DriveMapScope drives("A=" + (tree / "a").string());
    rt::OpenFolder folder;
    ASSERT_EQ(rt::OpenFolder::open("A:\\COPIE", folder), 0);
    const fs::path first = tree / "a/COPIE/FCTRL001.TMP";
    {
        KeptRoom room;
        EXPECT_TRUE(room.release()) << "nothing kept, nothing to give back";
        ASSERT_TRUE(room.keep(folder, "FCTRL001.TMP", 100000, 20000));
        EXPECT_EQ(fs::file_size(first), 100000u);
        EXPECT_TRUE(room.release());
        EXPECT_FALSE(fs::exists(first));
        EXPECT_TRUE(room.release());
        ASSERT_TRUE(room.keep(folder, "FCTRL002.TMP", 10, 0));
    }
    EXPECT_FALSE(fs::exists(tree / "a/COPIE/FCTRL002.TMP")) << "erased when it goes";
    EXPECT_EQ(KeptRoom::nameBeside("FCTRL002.REC"), "FCTRL002.TMP");
}

// A medium that cannot take the room keeps none and holds no part of it.
TEST(KeptRoom, AMediumTooSmallForItKeepsNothing) {
    TempTree tree;
    tree.dir("a/COPIE");
    testutil::DriveMapScope drives("A=" + (tree / "a").string() + ",capacity=65536,cluster=512");
    rt::OpenFolder folder;
    ASSERT_EQ(rt::OpenFolder::open("A:\\COPIE", folder), 0);
    KeptRoom room;
    EXPECT_FALSE(room.keep(folder, "FCTRL001.TMP", 100000, 0));
    EXPECT_FALSE(fs::exists(tree / "a/COPIE/FCTRL001.TMP"));
    EXPECT_TRUE(room.release());
}

} // namespace
