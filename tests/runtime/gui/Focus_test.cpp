// The focus protocol and Tab traversal.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/Application.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

using Log = std::vector<std::string>;

class Field : public XbpStatic {
public:
    Log* log = nullptr;
    std::string tag;
    bool refuse = false; // takes the focus back when losing it
    std::function<void()> onKill;
    void setInputFocus() override {
        log->push_back("set " + tag + " owner=" + ownerTag());
        XbpStatic::setInputFocus();
    }
    void killInputFocus() override {
        log->push_back("kill " + tag + " owner=" + ownerTag());
        XbpStatic::killInputFocus();
        if (refuse)
            SetAppFocus(self());
        if (onKill)
            onKill();
    }
    void keyboard(int nKey) override {
        log->push_back("key " + tag + " " + std::to_string(nKey));
        XbpStatic::keyboard(nKey);
    }
    static std::string ownerTag() {
        auto o = std::dynamic_pointer_cast<Field>(SetAppFocus());
        return o ? o->tag : "-";
    }
};

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        SetAppFocus(nullptr);
        dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{300, 200});
        dlg->create();
        for (const char* t : {"a", "b", "c", "d"}) {
            auto f = make<Field>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
            f->log = &log;
            f->tag = t;
            f->tabStop = true;
            f->create();
            fields.push_back(f);
        }
    }
    void TearDown() override {
        dlg->destroy();
        clearAppEvents();
        SetAppEvent(KEY_F1, Value());
    }
    std::shared_ptr<XbpDialog> dlg;
    std::vector<std::shared_ptr<Field>> fields;
    Log log;
};

TEST_F(FocusTest, KillSeesTheNewOwnerThenSet) {
    SetAppFocus(fields[0]);
    log.clear();
    EXPECT_EQ(SetAppFocus(fields[1]), fields[0]);
    EXPECT_EQ((Log{"kill a owner=b", "set b owner=b"}), log);
    log.clear();
    EXPECT_EQ(SetAppFocus(fields[1]), fields[1]); // already the owner: nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(FocusTest, RefusedChangeGivesTheOtherPartNoCallback) {
    SetAppFocus(fields[0]);
    fields[0]->refuse = true;
    log.clear();
    SetAppFocus(fields[1]);
    EXPECT_EQ(SetAppFocus(), fields[0]);
    EXPECT_EQ((Log{"kill a owner=b", "set a owner=a"}), log);
    // Trying again gives the same single round, no ping-pong.
    log.clear();
    SetAppFocus(fields[2]);
    EXPECT_EQ((Log{"kill a owner=c", "set a owner=a"}), log);
}

TEST_F(FocusTest, FocusMovedAgainDuringKillSkipsTheFirstTarget) {
    SetAppFocus(fields[0]);
    fields[0]->onKill = [this] {
        fields[0]->onKill = nullptr;
        SetAppFocus(fields[2]);
    };
    log.clear();
    SetAppFocus(fields[1]);
    EXPECT_EQ(SetAppFocus(), fields[2]);
    EXPECT_EQ((Log{"kill a owner=b", "set c owner=c"}), log);
}

TEST_F(FocusTest, TabSkipsPartsWithoutTabStopHiddenOrDisabledAndWraps) {
    fields[1]->tabStop = false;
    fields[2]->disable();
    SetAppFocus(fields[0]);
    EXPECT_EQ(nextTabStop(fields[0], false), fields[3]);
    EXPECT_EQ(nextTabStop(fields[3], false), fields[0]); // wraps
    EXPECT_EQ(nextTabStop(fields[0], true), fields[3]);
    fields[3]->hide();
    EXPECT_EQ(nextTabStop(fields[0], false), nullptr);
}

TEST_F(FocusTest, TabKeyOnThePartMovesTheFocus) {
    SetAppFocus(fields[0]);
    PostAppEvent(EVENT_KEYBOARD, KEY_TAB, Value(), fields[0]);
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), fields[1]);
    PostAppEvent(EVENT_KEYBOARD, KEY_SHIFT_TAB, Value(), fields[1]);
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), fields[0]);
}

TEST_F(FocusTest, UntargetedTabMovesTheFocusAndNeverReachesTheFocusedPart) {
    SetAppFocus(fields[1]);
    log.clear();
    PostAppEvent(EVENT_KEYBOARD, KEY_TAB);
    PostAppEvent(EVENT_KEYBOARD, 'x'); // no block: dropped
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), fields[2]);
    for (const auto& l : log)
        EXPECT_EQ(l.rfind("key", 0), std::string::npos) << l;
    PostAppEvent(EVENT_KEYBOARD, KEY_SHIFT_TAB);
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), fields[1]);
}

TEST_F(FocusTest, UntargetedKeyRunsItsAppEventBlock) {
    std::vector<Value> got;
    EXPECT_TRUE(SetAppEvent(KEY_F1, Block([&got](const std::vector<Value>& a) {
                                got = a;
                                return Value();
                            }))
                    .isNil());
    SetAppFocus(fields[0]);
    log.clear();
    PostAppEvent(EVENT_KEYBOARD, KEY_F1);
    processAppEvents();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], Value(KEY_F1));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(SetAppEvent(KEY_F1, Value()).isBlock()); // answers the old block
    EXPECT_TRUE(SetAppEvent(KEY_F1).isNil());
}

TEST_F(FocusTest, ClearingTheFocusKillsTheOwner) {
    SetAppFocus(fields[3]);
    log.clear();
    EXPECT_EQ(SetAppFocus(nullptr), fields[3]);
    EXPECT_EQ((Log{"kill d owner=-"}), log);
    EXPECT_EQ(SetAppFocus(), nullptr);
}

} // namespace
