#pragma once
// Fails a test that ends with a file descriptor open that was not open when
// it started (a file, folder, pipe or socket it forgot to close). Event-loop
// wake-up descriptors (anon_inode: eventfd, epoll) are not files and are not
// counted; descriptors that a process-wide singleton opens once for good are
// registered with keepOpenForProcess().

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace testutil {

// The numbers of the descriptors open in this process now.
std::set<int> openFileDescriptors();

// Runs `open` and accepts every descriptor it leaves open for the rest of
// the process.
void keepOpenForProcess(const std::function<void()>& open);

// The listener TestMain installs: it records the descriptors at each test's
// start and adds a failure naming what is left open at its end.
std::unique_ptr<::testing::TestEventListener> makeOpenFileCheck();

} // namespace testutil
