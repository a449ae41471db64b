// The check every test runs at its end: a descriptor opened and left open
// fails the test, one closed again does not.

#include "tests/support/OpenFileCheck.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

TEST(OpenFileCheck, ADescriptorLeftOpenFailsTheTest) {
    const auto check = testutil::makeOpenFileCheck();
    const auto& info = *::testing::UnitTest::GetInstance()->current_test_info();
    int fd = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            check->OnTestStart(info);
            fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            check->OnTestEnd(info);
        },
        "/dev/null");
    ::close(fd);

    check->OnTestStart(info);
    ::close(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    check->OnTestEnd(info);
}

TEST(OpenFileCheck, DescriptorsKeptForTheProcessAreAccepted) {
    const auto check = testutil::makeOpenFileCheck();
    const auto& info = *::testing::UnitTest::GetInstance()->current_test_info();
    static int kept = -1; // open for the rest of the process
    check->OnTestStart(info);
    testutil::keepOpenForProcess([] { kept = ::open("/dev/null", O_RDONLY | O_CLOEXEC); });
    check->OnTestEnd(info);
    EXPECT_GE(kept, 0);
}

} // namespace
