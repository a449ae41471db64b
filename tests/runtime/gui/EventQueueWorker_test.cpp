// Posting from a worker thread: the GUI thread waiting in AppEvent is woken
// and takes every event in order (also part of the ThreadSanitizer build).

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpStatic.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace rt;

namespace {

// A worker thread posts; the GUI thread, waiting in AppEvent, is woken and
// takes every event in order.
TEST(EventQueueThreadTest, PostingFromAWorkerWakesTheGuiThread) {
    ensureGuiApplication();
    clearAppEvents();
    auto st = make<XbpStatic>(nullptr, nullptr, Point{0, 0}, Size{10, 10});
    st->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, false);
    constexpr int kEvents = 200;
    std::thread worker([st] {
        for (int i = 0; i < kEvents; ++i)
            PostAppEvent(EVENT_USER, i, Value(), st);
    });
    std::vector<int> got;
    Value mp1, mp2;
    PartRef target;
    while (got.size() < std::size_t(kEvents)) {
        ASSERT_EQ(AppEvent(mp1, mp2, target, 0), EVENT_USER); // waits until one arrives
        EXPECT_EQ(target, st);
        got.push_back(static_cast<int>(mp1.number()));
    }
    worker.join();
    for (int i = 0; i < kEvents; ++i)
        EXPECT_EQ(got[std::size_t(i)], i);
    st->destroy();
}

} // namespace
