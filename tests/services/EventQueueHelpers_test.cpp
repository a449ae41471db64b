#include "services/EventQueueHelpers.h"
#include "tests/support/Application.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace services;

namespace {

constexpr int kEvent1 = rt::EVENT_USER + 1;
constexpr int kEvent2 = rt::EVENT_USER + 2;
constexpr int kEvent3 = rt::EVENT_USER + 3;

// Every handled event, in order, as "<part><code>" ("A1", "B3").
std::vector<std::string> handled;

class Target : public rt::XbpIWindow {
public:
    std::string id;
    std::function<void(int)> onEvent;
    void handleEvent(int nEvent, const rt::Value&, const rt::Value&) override {
        handled.push_back(id + std::to_string(nEvent - rt::EVENT_USER));
        if (onEvent) {
            onEvent(nEvent);
        }
    }
};

class EventQueueHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        rt::clearAppEvents();
        handled.clear();
        a_ = part("A");
        b_ = part("B");
    }
    void TearDown() override {
        rt::clearAppEvents();
        a_->destroy();
        b_->destroy();
    }
    static std::shared_ptr<Target> part(const std::string& id) {
        auto p = rt::make<Target>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{10, 10});
        p->id = id;
        p->create();
        return p;
    }
    void postFour() {
        rt::PostAppEvent(kEvent1, 1, {}, a_);
        rt::PostAppEvent(kEvent1, 2, {}, b_);
        rt::PostAppEvent(kEvent2, 3, {}, a_);
        rt::PostAppEvent(kEvent2, 4, {}, b_);
    }
    std::shared_ptr<Target> a_;
    std::shared_ptr<Target> b_;
};

TEST_F(EventQueueHelpersTest, DelEventQueueModes) {
    enum class F { None, PartA_E1, Any_E2 };
    const struct {
        bool lAll;
        F filter;
        bool aPostsOnE1; // A's handler of kEvent1 posts kEvent3 to B
        std::vector<std::string> handled;
    } cases[] = {
        {false, F::None, false, {"A1", "B1", "A2", "B2"}},
        {true, F::None, false, {}},
        {false, F::PartA_E1, false, {"B1", "A2", "B2"}},
        {true, F::PartA_E1, false, {"A1"}},
        {false, F::Any_E2, false, {"A1", "B1"}},
        {true, F::Any_E2, false, {"A2", "B2"}},
        // Events posted by a dispatched handler are taken by the same call.
        {false, F::None, true, {"A1", "B1", "A2", "B2", "B3"}},
        {true, F::PartA_E1, true, {"A1"}},
        {false, F::Any_E2, true, {"A1", "B1", "B3"}},
    };
    for (const auto& c : cases) {
        EventFilter filter;
        if (c.filter == F::PartA_E1) {
            filter = {{a_, kEvent1}};
        } else if (c.filter == F::Any_E2) {
            filter = {{nullptr, kEvent2}};
        }
        a_->onEvent = [&](int ev) {
            if (c.aPostsOnE1 && ev == kEvent1) {
                rt::PostAppEvent(kEvent3, {}, {}, b_);
            }
        };
        handled.clear();
        postFour();
        DEL_EVENT_QUEUE(c.lAll, filter);
        EXPECT_EQ(handled, c.handled)
            << "lAll " << c.lAll << " filter " << int(c.filter) << " posting " << c.aPostsOnE1;
        EXPECT_EQ(rt::NextAppEvent(), 0);
    }
}

TEST_F(EventQueueHelpersTest, EmptyQueueAndGoneTargets) {
    DEL_EVENT_QUEUE();
    DEL_EVENT_QUEUE(true);
    EventQueueList list{{kEvent1, {}, {}, a_, true}};
    RECORD_EVENTQUEUE(list);
    EXPECT_TRUE(list.empty());
    DO_EVENTQUEUE(list);
    EXPECT_EQ(rt::NextAppEvent(), 0);

    // A target destroyed after posting: dropped, the others still handled.
    auto gone = part("G");
    rt::PostAppEvent(kEvent1, {}, {}, gone);
    rt::PostAppEvent(kEvent2, {}, {}, a_);
    gone->destroy();
    gone.reset();
    DEL_EVENT_QUEUE();
    EXPECT_EQ(handled, (std::vector<std::string>{"A2"}));
}

TEST_F(EventQueueHelpersTest, DropAllHandlesNothingEvenWithoutTarget) {
    rt::SetAppFocus(a_);
    rt::PostAppEvent(rt::EVENT_LBDOWN, rt::Array{5, 5}, {}, b_);
    rt::PostAppEvent(rt::EVENT_KEYBOARD, 'x', {}, nullptr);
    DEL_EVENT_QUEUE(true);
    EXPECT_EQ(rt::NextAppEvent(), 0);
    EXPECT_TRUE(handled.empty());
    // Dispatched, an event without a target never reaches the focused part.
    rt::PostAppEvent(rt::EVENT_KEYBOARD, 'x', {}, nullptr);
    DEL_EVENT_QUEUE(false);
    EXPECT_TRUE(handled.empty());
    rt::SetAppFocus(nullptr);
}

TEST_F(EventQueueHelpersTest, RecordThenReplayBehindWaitingEvents) {
    postFour();
    EventQueueList recorded;
    RECORD_EVENTQUEUE(recorded);
    EXPECT_EQ(rt::NextAppEvent(), 0);
    EXPECT_TRUE(handled.empty());
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[1].nEvent, kEvent1);
    EXPECT_EQ(recorded[1].mp1, rt::Value(2));
    EXPECT_EQ(recorded[1].target.lock(), b_);

    const struct {
        EventFilter filter;
        std::vector<std::string> handled;
    } cases[] = {
        {{}, {"B3", "A1", "B1", "A2", "B2"}},
        {{{a_, kEvent1}}, {"B3", "B1", "A2", "B2"}},
        {{{nullptr, kEvent2}, {b_, kEvent1}}, {"B3", "A1"}},
    };
    // The same list replays any number of times.
    for (const auto& c : cases) {
        handled.clear();
        rt::PostAppEvent(kEvent3, {}, {}, b_); // already waiting
        DO_EVENTQUEUE(recorded, c.filter);
        DEL_EVENT_QUEUE();
        EXPECT_EQ(handled, c.handled);
    }

    // A target destroyed since the recording is not posted again.
    handled.clear();
    b_->destroy();
    DO_EVENTQUEUE(recorded);
    DEL_EVENT_QUEUE();
    EXPECT_EQ(handled, (std::vector<std::string>{"A1", "A2"}));
}

} // namespace
