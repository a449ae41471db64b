#include "copie/format/ChunkCopier.h"

#include "copie/format/FileHandle.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "tests/copie/OpenFiles.h"
#include "tests/copie/VolumeFiles.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace copie;
namespace fs = std::filesystem;

class ChunkCopierTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = volume_files::scratchFolder("vault-chunks-");
        fs::create_directories(root / "vol");
        drives.emplace("C=" + root.string() + ";A=" + (root / "vol").string() +
                       ",capacity=8192,cluster=512");
        open = copie_test::openFiles();
    }
    void TearDown() override {
        EXPECT_EQ(copie_test::filesOpenedSince(open), "") << "left open";
        drives.reset();
        fs::remove_all(root);
    }
    fs::path root;
    std::optional<testutil::DriveMapScope> drives;
    std::multiset<std::string> open;
};

// The chunks a piece is reported in: 1000 bytes each, then the shorter last
// one (empty for a multiple of 1000), whatever the block size underneath.
TEST_F(ChunkCopierTest, PiecesGoInThousandByteChunksWhateverTheBlock) {
    const std::string source = volume_files::pattern(20000, 7);
    volume_files::writeFile(root / "SRC", source);
    struct Case {
        std::int64_t offset, length;
        std::size_t block;
        std::vector<std::size_t> chunks;
    };
    const Case cases[] = {
        {0, 0, 1024000, {0}},
        {0, 1, 1024000, {1}},
        {5, 999, 1024000, {999}},
        {0, 1000, 1024000, {1000, 0}},
        {100, 1001, 1024000, {1000, 1}},
        {0, 2500, 1000, {1000, 1000, 500}},
        {3, 6500, 3000, {1000, 1000, 1000, 1000, 1000, 1000, 500}},
        {0, 6000, 2999, {1000, 1000, 1000, 1000, 1000, 1000, 0}}, // block rounded to 2000
    };
    for (const Case& c : cases) {
        FileHandle in = FileHandle::open("C:\\SRC", rt::FO_READ);
        FileHandle out = FileHandle::create("C:\\DST");
        ASSERT_TRUE(in && out);
        ASSERT_EQ(rt::FSeek(in.get(), c.offset), c.offset);
        std::vector<std::size_t> chunks;
        ChunkCopier copier(c.block);
        EXPECT_EQ(
            copier.copy(in.get(), out.get(), c.length, [&](std::size_t n) { chunks.push_back(n); }),
            ChunkCopier::Status::Ok);
        EXPECT_EQ(chunks, c.chunks) << c.length << " in blocks of " << c.block;
        // Nothing is read past the piece: the next piece starts right there.
        EXPECT_EQ(rt::FSeek(in.get(), 0, rt::FS_RELATIVE), c.offset + c.length);
        ASSERT_TRUE(out.close());
        EXPECT_EQ(
            volume_files::readFile(root / "DST"),
            source.substr(static_cast<std::size_t>(c.offset), static_cast<std::size_t>(c.length)));
    }
}

// A source that ends one byte before the piece does is never a whole piece,
// wherever that byte falls: in the only chunk, at the end of a block, inside
// a block of several chunks.
TEST_F(ChunkCopierTest, ASourceOneByteShortIsAReadFailure) {
    struct Case {
        std::int64_t length;
        std::size_t block;
        std::vector<std::size_t> chunks; // reported before the failure
    };
    const Case cases[] = {
        {1, 1024000, {}},
        {999, 1024000, {}},
        {1000, 1024000, {}},
        {1001, 1024000, {1000}},
        {2000, 1000, {1000}},
        {2500, 1000, {1000, 1000}},
        {6000, 3000, {1000, 1000, 1000, 1000, 1000}},
    };
    for (const Case& c : cases) {
        volume_files::writeFile(root / "SRC",
                                volume_files::pattern(static_cast<std::size_t>(c.length - 1), 5));
        FileHandle in = FileHandle::open("C:\\SRC", rt::FO_READ);
        FileHandle out = FileHandle::create("C:\\DST");
        ASSERT_TRUE(in && out);
        std::vector<std::size_t> chunks;
        EXPECT_EQ(ChunkCopier(c.block).copy(in.get(), out.get(), c.length,
                                            [&](std::size_t n) { chunks.push_back(n); }),
                  ChunkCopier::Status::ReadFailed)
            << c.length << " in blocks of " << c.block;
        EXPECT_EQ(chunks, c.chunks) << c.length << " in blocks of " << c.block;
    }
}

TEST_F(ChunkCopierTest, ASourceThatEndsEarlyOrATargetThatFillsUpIsReported) {
    volume_files::writeFile(root / "SRC", volume_files::pattern(2500, 3));
    // The chunks that came whole were reported, the short one is not: whether
    // the source ends in a later block or inside the one block read.
    for (const std::size_t block : {1000u, 3000u}) {
        ChunkCopier copier(block);
        FileHandle in = FileHandle::open("C:\\SRC", rt::FO_READ);
        FileHandle out = FileHandle::create("C:\\DST");
        std::vector<std::size_t> chunks;
        EXPECT_EQ(
            copier.copy(in.get(), out.get(), 3000, [&](std::size_t n) { chunks.push_back(n); }),
            ChunkCopier::Status::ReadFailed);
        EXPECT_EQ(chunks, (std::vector<std::size_t>{1000, 1000})) << "blocks of " << block;
    }
    ChunkCopier copier(1000);
    {
        // 8192 bytes of volume: the control of 16 clusters leaves no room for 9000 bytes.
        volume_files::writeFile(root / "SRC", volume_files::pattern(9000, 3));
        FileHandle in = FileHandle::open("C:\\SRC", rt::FO_READ);
        FileHandle out = FileHandle::create("A:\\DATA");
        EXPECT_EQ(copier.copy(in.get(), out.get(), 9000, [](std::size_t) {}),
                  ChunkCopier::Status::WriteFailed);
    }
}

} // namespace
