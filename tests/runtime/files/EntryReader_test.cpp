// The entry reader of the listings swapped while listings run: in this
// thread from inside a listing, and from another thread (the ThreadSanitizer
// build runs this file in its thread_tests).
#include "runtime/files/EntryReader.h"
#include "runtime/files/FolderNames.h"
#include "tests/support/FailingFolderRead.h"
#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using testutil::TempTree;

namespace {

using Names = std::vector<std::string>;

// The names of the folder `fd`, sorted; nullopt when it cannot be listed.
std::optional<Names> sortedNames(int fd) {
    auto names = rt::listNames(fd);
    if (names)
        std::sort(names->begin(), names->end());
    return names;
}

class EntryReaderSwap : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "C", "D"})
            tree.file(name, "x");
        fd = ::open(tree.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override {
        if (fd >= 0)
            ::close(fd);
    }
    TempTree tree;
    int fd = -1;
    const Names all{"A", "B", "C", "D"};
};

// A reader replaced while a listing is using it (here by the reader itself,
// at its first read, dropping itself): the listing goes on with the reader it
// started with, whole; the next listing reads through the new one.
TEST_F(EntryReaderSwap, AListingGoesOnWithTheReaderItStartedWith) {
    // State of its own on the heap: a reader destroyed under the listing
    // would be read after it was freed.
    auto reads = std::make_shared<int>(0);
    testutil::EntryReaderScope scope([reads](DIR* folder) -> const dirent* {
        if ((*reads)++ == 0)
            rt::setEntryReader(testutil::failingAfter(0));
        return ::readdir(folder);
    });
    EXPECT_EQ(sortedNames(fd), all);
    EXPECT_EQ(sortedNames(fd), std::nullopt);
}

// Another thread swaps the reader while this one lists, again and again:
// every listing reads the folder whole, through one reader or the other.
TEST_F(EntryReaderSwap, SwappedFromAnotherThreadWhileListing) {
    constexpr int kSwaps = 300;
    std::atomic<bool> done{false};
    std::thread swapper([&done] {
        for (int i = 0; i < kSwaps; ++i) {
            testutil::EntryReaderScope scope(
                [](DIR* folder) -> const dirent* { return ::readdir(folder); });
        }
        done = true;
    });
    int listings = 0;
    bool whole = true;
    while (!done || listings < 10) {
        whole = whole && sortedNames(fd) == all;
        ++listings;
    }
    swapper.join();
    EXPECT_TRUE(whole);
}

} // namespace
