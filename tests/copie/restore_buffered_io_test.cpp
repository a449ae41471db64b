#include "copie/restore_buffered_io.h"

#include "restore_fixture.h"

#include <gtest/gtest.h>

namespace restore_test {
namespace {

using BufferedIo = RestoreJobTest;

TEST_F(BufferedIo, ReaderHandsOutEveryByteOnceAcrossBlocksAndStopsAtTheEnd) {
    const std::string bytes = pattern(1000, 11);
    writeFile(root / "c" / "data", bytes);
    // Chunk sizes that straddle, match and exceed the block size of 7.
    for (const std::size_t chunk : {1u, 3u, 7u, 10u, 999u}) {
        const int handle = rt::FOpen("C:\\data");
        ASSERT_GE(handle, 0);
        RestoreBufferedReader reader(handle, 7);
        std::string got;
        for (;;) {
            const std::string_view view = reader.next(chunk);
            got.append(view);
            if (view.size() < chunk)
                break;
        }
        EXPECT_EQ(got, bytes) << "chunk " << chunk;
        EXPECT_EQ(reader.next(chunk).size(), 0u) << "chunk " << chunk;
        rt::FClose(handle);
    }
}

TEST_F(BufferedIo, WriterJoinsAdjacentViewsKeepsTheOrderAndReportsAFullVolume) {
    const std::string bytes = pattern(5000, 12);
    const std::string other = pattern(300, 13);
    const int handle = rt::FCreate("C:\\out");
    ASSERT_GE(handle, 0);
    {
        RestoreSpanWriter writer(handle);
        // Adjacent views, an empty one, then a view from elsewhere.
        ASSERT_TRUE(writer.append(std::string_view(bytes).substr(0, 1000)));
        ASSERT_TRUE(writer.append(std::string_view(bytes).substr(1000, 0)));
        ASSERT_TRUE(writer.append(std::string_view(bytes).substr(1000, 4000)));
        ASSERT_TRUE(writer.append(other));
        ASSERT_TRUE(writer.append(std::string_view(bytes).substr(0, 10)));
        ASSERT_TRUE(writer.flush());
        ASSERT_TRUE(writer.flush());
    }
    rt::FClose(handle);
    EXPECT_EQ(readFile(root / "c" / "out"), bytes + other + bytes.substr(0, 10));

    // A volume of 2048 bytes takes only part of it: the flush says so.
    rt::DriveMap::instance().remap("A=" + medium(1).string() + ",capacity=2048,cluster=512");
    const int full = rt::FCreate("A:\\big");
    ASSERT_GE(full, 0);
    RestoreSpanWriter writer(full);
    EXPECT_TRUE(writer.append(bytes)); // only queued so far
    EXPECT_FALSE(writer.flush());
    rt::FClose(full);
}

} // namespace
} // namespace restore_test
