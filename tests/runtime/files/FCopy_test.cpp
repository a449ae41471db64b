#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"
#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace rt;
using testutil::TempTree;

namespace {

std::string pattern(std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return s;
}

std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class FCopyTest : public ::testing::Test {
protected:
    void SetUp() override { FCloseAll(); }
    void TearDown() override { FCloseAll(); }
    // C: is the tree, A: an emulated volume of `capacity` bytes in 512-byte
    // clusters.
    void map(std::uint64_t capacity) {
        std::filesystem::remove_all(tree / "vol");
        tree.dir("vol");
        ASSERT_TRUE(DriveMap::instance().load(
            "C=" + tree.root().string() + ";A=" + (tree / "vol").string() +
            ",capacity=" + std::to_string(capacity) + ",cluster=512"));
    }
    TempTree tree;
    testutil::DriveMapScope drives; // map() loads the maps
};

// A copy takes the bytes after both positions and leaves both positions after
// them; it stops where the source ends (no failure) and where the emulated
// volume is full (a full disk, after what fits), exactly as FWrite of the
// same bytes would.
TEST_F(FCopyTest, CopiesFromThePositionsUpToTheSourceEndOrTheVolumeCapacity) {
    struct Case {
        const char* what;
        std::size_t source, offset, count; // source size, its start, bytes asked
        std::uint64_t capacity;            // of the target's volume
        long copied;
        int error;
    };
    const Case cases[] = {
        {"part of the source", 9000, 100, 5000, 1 << 20, 5000, 0},
        {"nothing asked", 9000, 0, 0, 1 << 20, 0, 0},
        {"short source", 2500, 0, 3000, 1 << 20, 2500, 0},
        {"source at its end", 2500, 2500, 10, 1 << 20, 0, 0},
        {"exactly the capacity", 9000, 0, 4096, 4096, 4096, 0},
        {"past the capacity", 9000, 0, 5000, 4096, 4096, winerr::kDiskFull},
        {"past the capacity in the cluster", 9000, 0, 4001, 3584, 3584, winerr::kDiskFull},
        {"source ends at the capacity", 4096, 0, 5000, 4096, 4096, 0},
        {"large, several buffers", kCopyBufferLength * 2 + 3000, 7, kCopyBufferLength * 2 + 1,
         1 << 23, static_cast<long>(kCopyBufferLength * 2 + 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map(c.capacity);
        const std::string data = pattern(c.source);
        tree.file("SRC", data);
        for (const char* target : {"A:\\DST", "C:\\DST"}) {
            SCOPED_TRACE(target);
            if (std::string(target).starts_with("C") && c.error != 0)
                continue; // only the volume has a capacity
            int in = FOpen("C:\\SRC", FO_READ);
            int out = FCreate(target);
            ASSERT_GT(in, 0);
            ASSERT_GT(out, 0);
            ASSERT_EQ(FSeek(in, static_cast<std::int64_t>(c.offset)),
                      static_cast<std::int64_t>(c.offset));
            bool readFailed = true;
            EXPECT_EQ(FCopy(in, out, c.count, &readFailed), c.copied);
            EXPECT_EQ(FError(), c.error);
            EXPECT_FALSE(readFailed);
            EXPECT_EQ(FSeek(in, 0, FS_RELATIVE), static_cast<std::int64_t>(c.offset) + c.copied);
            EXPECT_EQ(FSeek(out, 0, FS_RELATIVE), c.copied);
            ASSERT_TRUE(FClose(in));
            ASSERT_TRUE(FClose(out));
            const auto path =
                std::string(target).starts_with("A") ? tree / "vol" / "DST" : tree / "DST";
            EXPECT_EQ(contents(path), data.substr(c.offset, static_cast<std::size_t>(c.copied)));
            std::filesystem::remove(path);
        }
        if (c.error == winerr::kDiskFull) {
            // FWrite of the same bytes on the same volume ends the same way.
            int out = FCreate("A:\\DST");
            EXPECT_EQ(FWrite(out, data.substr(c.offset, c.count)), c.copied);
            EXPECT_EQ(FError(), winerr::kDiskFull);
            ASSERT_TRUE(FClose(out));
            std::filesystem::remove(tree / "vol" / "DST");
        }
    }
}

// A failure tells which side failed; a full volume or a handle that is not
// open copies nothing.
TEST_F(FCopyTest, AFailureTellsTheSideThatFailed) {
    map(1 << 20);
    tree.file("SRC", pattern(3000));
    tree.file("OTHER", pattern(10));
    struct Case {
        const char* what;
        const char* source;
        int sourceMode;
        const char* target;
        int targetMode;
        bool readFailed;
    };
    const Case cases[] = {
        {"source not readable", "C:\\SRC", FO_WRITE, "C:\\OTHER", FO_READWRITE, true},
        {"target not writable", "C:\\SRC", FO_READ, "C:\\OTHER", FO_READ, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int in = FOpen(c.source, c.sourceMode);
        int out = FOpen(c.target, c.targetMode);
        ASSERT_GT(in, 0);
        ASSERT_GT(out, 0);
        bool readFailed = !c.readFailed;
        EXPECT_EQ(FCopy(in, out, 1000, &readFailed), 0);
        EXPECT_EQ(FError(), winerr::kAccessDenied);
        EXPECT_EQ(readFailed, c.readFailed);
        FClose(in);
        FClose(out);
    }
    EXPECT_EQ(contents(tree / "OTHER"), pattern(10));
    // A volume already full takes nothing.
    map(512);
    int in = FOpen("C:\\SRC", FO_READ);
    int out = FCreate("A:\\DST");
    ASSERT_EQ(FWrite(out, pattern(512)), 512);
    bool readFailed = true;
    EXPECT_EQ(FCopy(in, out, 10, &readFailed), 0);
    EXPECT_EQ(FError(), winerr::kDiskFull);
    EXPECT_FALSE(readFailed);
    EXPECT_EQ(FSeek(in, 0, FS_RELATIVE), 0);
    FClose(out);
    EXPECT_EQ(FCopy(in, in + 100, 1000), 0);
    EXPECT_EQ(FError(), winerr::kInvalidHandle);
    EXPECT_EQ(FSeek(in, 0, FS_RELATIVE), 0);
}

} // namespace
