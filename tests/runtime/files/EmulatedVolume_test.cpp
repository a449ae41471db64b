#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"
#include "tests/support/FailingFolderRead.h"
#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

using namespace rt;
using testutil::TempTree;

namespace {

class VolumeTest : public ::testing::Test {
protected:
    void SetUp() override { FCloseAll(); }
    void TearDown() override { FCloseAll(); }
    void mapVolume(std::uint64_t capacity, std::uint64_t cluster) {
        tree.dir("vol");
        ASSERT_TRUE(DriveMap::instance().load("A=" + (tree / "vol").string() +
                                              ",capacity=" + std::to_string(capacity) +
                                              ",cluster=" + std::to_string(cluster) + ";C=/"));
    }
    void writeFile(const std::string& win, std::size_t size) {
        int h = FCreate(win);
        ASSERT_GT(h, 0);
        ASSERT_EQ(FWrite(h, std::string(size, 'x')), static_cast<long>(size));
        ASSERT_TRUE(FClose(h));
    }
    TempTree tree;
};

TEST_F(VolumeTest, FreeSpaceCountsWholeClusters) {
    struct Case {
        std::uint64_t cluster;
        std::vector<std::size_t> sizes;
        std::int64_t free;
    };
    const std::uint64_t capacity = 40960;
    const Case cases[] = {
        {512, {}, 40960},
        {512, {0}, 40960}, // an empty file costs nothing
        {512, {1}, 40960 - 512},
        {512, {511, 512, 513}, 40960 - 512 - 512 - 1024},
        {512, {1000, 5000}, 40960 - 1024 - 5120},
        {4096, {1}, 40960 - 4096},
        {4096, {4095, 4096, 4097}, 40960 - 4096 - 4096 - 8192},
        {4096, {0, 1000, 5000}, 40960 - 4096 - 8192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cluster " << c.cluster << ", " << c.sizes.size() << " files");
        std::filesystem::remove_all(tree / "vol");
        mapVolume(capacity, c.cluster);
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
            writeFile("A:\\F" + std::to_string(i), c.sizes[i]);
        EXPECT_EQ(DiskFree("A:"), c.free);
        EXPECT_EQ(FError(), 0);
    }
}

TEST_F(VolumeTest, FilesInSubFoldersCountToo) {
    mapVolume(8192, 512);
    tree.file("vol/COPIE/FBACK001.REC", std::string(600, 'x'));
    tree.file("vol/RZ01", "1");
    EXPECT_EQ(DiskFree("a"), 8192 - 1024 - 512);
    // The one-byte probe of the backup measures one cluster.
    std::int64_t before = DiskFree("A:");
    writeFile("A:\\PROBE", 1);
    EXPECT_EQ(before - DiskFree("A:\\"), 512);
}

TEST_F(VolumeTest, WritePastCapacityWritesWhatFitsAndFailsLikeAFullDisk) {
    mapVolume(2048, 512);
    writeFile("A:\\first", 1000); // 1024 in use
    int h = FCreate("A:\\second");
    ASSERT_GT(h, 0);
    EXPECT_EQ(FWrite(h, std::string(1500, 'y')), 1024);
    EXPECT_EQ(FError(), winerr::kDiskFull);
    EXPECT_EQ(FWrite(h, "z"), 0);
    EXPECT_EQ(FError(), winerr::kDiskFull);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(std::filesystem::file_size(tree / "vol/second"), 1024u);
    EXPECT_EQ(DiskFree("A:"), 0);
}

// Many writes through one handle are counted without walking the volume each
// time; the write that crosses the capacity still stops exactly there, and on
// a volume that already holds files.
TEST_F(VolumeTest, ManySmallWritesStopExactlyAtTheCapacity) {
    struct Case {
        std::uint64_t capacity, cluster;
        std::size_t before; // bytes of a file already on the volume
        std::size_t chunk;
    };
    const Case cases[] = {
        {65536, 512, 0, 100},   {65536, 512, 1000, 512}, {1 << 20, 4096, 5000, 1000},
        {1 << 20, 512, 0, 333}, {40960, 4096, 4097, 1},  {1500, 512, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << ", cluster " << c.cluster
                                        << ", chunk " << c.chunk);
        std::filesystem::remove_all(tree / "vol");
        mapVolume(c.capacity, c.cluster);
        if (c.before > 0)
            writeFile("A:\\OLD", c.before);
        const std::uint64_t room =
            (c.capacity - RoundToClusters(c.before, c.cluster)) / c.cluster * c.cluster;
        int h = FCreate("A:\\DATA");
        ASSERT_GT(h, 0);
        std::uint64_t total = 0;
        long n = 0;
        // Never more chunks than the capacity holds, and one more.
        for (std::uint64_t k = 0;
             k <= c.capacity / c.chunk &&
             (n = FWrite(h, std::string(c.chunk, 'x'))) == static_cast<long>(c.chunk);
             ++k)
            total += c.chunk;
        total += static_cast<std::uint64_t>(n);
        EXPECT_EQ(FError(), winerr::kDiskFull);
        EXPECT_EQ(total, room);
        EXPECT_TRUE(FClose(h));
        EXPECT_EQ(std::filesystem::file_size(tree / "vol/DATA"), room);
        EXPECT_EQ(DiskFree("A:"), static_cast<std::int64_t>(c.capacity % c.cluster));
    }
}

// What another process puts on the volume while this one writes there is
// counted when the free space is asked and by the files opened afterwards.
TEST_F(VolumeTest, FilesAddedByOthersAreCounted) {
    mapVolume(65536, 512);
    int h = FCreate("A:\\DATA");
    ASSERT_GT(h, 0);
    ASSERT_EQ(FWrite(h, std::string(1000, 'x')), 1000); // 1024 in use
    tree.file("vol/OTHER", std::string(50000, 'o'));    // 50176 more
    EXPECT_EQ(DiskFree("A:"), 65536 - 1024 - 50176);
    EXPECT_TRUE(FClose(h));

    tree.file("vol/SUB/MORE", std::string(10000, 'o')); // 10240 more
    h = FOpen("A:\\DATA", FO_READWRITE);
    ASSERT_GT(h, 0);
    EXPECT_EQ(FSeek(h, 0, FS_END), 1000);
    // 4096 bytes free: the file may grow to 5120.
    EXPECT_EQ(FWrite(h, std::string(5000, 'y')), 4120);
    EXPECT_EQ(FError(), winerr::kDiskFull);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(DiskFree("A:"), 0);
}

TEST_F(VolumeTest, AFileMayFillItsOwnLastCluster) {
    mapVolume(1024, 512);
    writeFile("A:\\f", 1000); // full: two clusters, 24 bytes of slack
    EXPECT_EQ(DiskFree("A:"), 0);
    int h = FOpen("A:\\f", FO_READWRITE);
    ASSERT_GT(h, 0);
    EXPECT_EQ(FSeek(h, 0, FS_END), 1000);
    EXPECT_EQ(FWrite(h, std::string(30, 'a')), 24);
    EXPECT_EQ(FError(), winerr::kDiskFull);
    // Overwriting inside the file needs no new space.
    EXPECT_EQ(FSeek(h, 0), 0);
    EXPECT_EQ(FWrite(h, std::string(1024, 'b')), 1024);
    EXPECT_EQ(FError(), 0);
    EXPECT_TRUE(FClose(h));
}

TEST_F(VolumeTest, CapacityNotAMultipleOfTheCluster) {
    mapVolume(1500, 512); // two whole clusters can be used
    int h = FCreate("A:\\f");
    EXPECT_EQ(FWrite(h, std::string(1500, 'a')), 1024);
    EXPECT_EQ(FError(), winerr::kDiskFull);
    EXPECT_TRUE(FClose(h));
    EXPECT_EQ(DiskFree("A:"), 1500 - 1024);
}

TEST_F(VolumeTest, MissingOrUnmappedDriveHasNoFreeSpace) {
    mapVolume(4096, 512);
    EXPECT_EQ(DiskFree("B:"), 0);
    EXPECT_EQ(FError(), winerr::kNotReady);
    std::filesystem::remove_all(tree / "vol");
    EXPECT_EQ(DiskFree("A:"), 0);
    EXPECT_EQ(FError(), winerr::kNotReady);
    EXPECT_EQ(DiskFree("1:"), 0);
    EXPECT_EQ(FError(), winerr::kInvalidDrive);
}

// A volume whose folder fails to read part-way (a read error on the medium),
// in its root or in a folder below it, at the first read or at the last: the
// space that could not be counted is not offered as free, and a write into
// it puts nothing down; both fail with the read's error. Read whole again,
// the volume counts as before.
TEST_F(VolumeTest, AVolumeThatCannotBeCountedHasNoFreeSpaceAndTakesNoWrite) {
    mapVolume(8192, 512);
    tree.file("vol/F1", std::string(1000, 'x'));
    tree.file("vol/SUB/G", std::string(600, 'x'));
    const std::int64_t free = 8192 - 1024 - 1024;
    ASSERT_EQ(DiskFree("A:"), free);
    // Every read of the walk, "." and ".." and the ends included: 5 of the
    // root, 4 of SUB.
    for (const std::size_t reads : {0u, 3u, 6u, 8u}) {
        SCOPED_TRACE(reads);
        const int h = FCreate("A:\\NEW"); // forgets the count: the write walks
        ASSERT_GT(h, 0);
        {
            testutil::EntryReaderScope failing(testutil::failingAfter(reads));
            EXPECT_EQ(DiskFree("A:"), 0);
            EXPECT_EQ(FError(), winErrorFromErrno(EIO));
        }
        {
            testutil::EntryReaderScope failing(testutil::failingAfter(reads));
            EXPECT_EQ(FWrite(h, "abc"), 0);
            EXPECT_EQ(FError(), winErrorFromErrno(EIO));
        }
        EXPECT_TRUE(FClose(h));
        EXPECT_EQ(std::filesystem::file_size(tree / "vol/NEW"), 0u);
        EXPECT_EQ(DiskFree("A:"), free);
        EXPECT_EQ(FError(), 0);
    }
}

TEST_F(VolumeTest, RealDriveAnswersTheFileSystemsFreeSpace) {
    tree.dir("real");
    ASSERT_TRUE(DriveMap::instance().load("D=" + (tree / "real").string()));
    std::int64_t free = DiskFree("D:");
    EXPECT_EQ(FError(), 0);
    auto info = std::filesystem::space(tree / "real");
    EXPECT_GT(free, 0);
    // The two readings are close (other processes write meanwhile).
    EXPECT_NEAR(static_cast<double>(free), static_cast<double>(info.available), 64.0 * 1024 * 1024);
}

TEST(ClusterRounding, RoundsUpToWholeClusters) {
    struct Case {
        std::uint64_t bytes, cluster, rounded;
    };
    const Case cases[] = {{0, 512, 0},        {1, 512, 512},     {511, 512, 512},
                          {512, 512, 512},    {513, 512, 1024},  {4095, 4096, 4096},
                          {4096, 4096, 4096}, {4097, 4096, 8192}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundToClusters(c.bytes, c.cluster), c.rounded) << c.bytes << "/" << c.cluster;
}

} // namespace
