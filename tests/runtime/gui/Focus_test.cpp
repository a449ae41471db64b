// The focus protocol and Tab traversal.

#include "runtime/core/Errors.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/Application.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace rt;

namespace {

using Log = std::vector<std::string>;

class Field : public XbpStatic {
public:
    Log* log = nullptr;
    std::string tag;
    bool refuse = false; // takes the focus back when losing it
    // Sends Tab on when it gets the focus, as a field whose pre-block says
    // no; with drainOnEntry it runs the waiting events before returning.
    bool refuseEntry = false;
    bool drainOnEntry = false;
    int entries = 0;
    std::function<void()> onKill;
    void setInputFocus() override {
        log->push_back("set " + tag + " owner=" + ownerTag());
        ++entries;
        if (refuseEntry)
            PostAppEvent(EVENT_KEYBOARD, KEY_TAB);
        XbpStatic::setInputFocus();
        if (drainOnEntry)
            drainQueue();
    }
    // Runs the waiting events as an entry hook does: no Qt input meanwhile.
    static void drainQueue() {
        Value mp1, mp2;
        PartRef target;
        while (NextAppEvent() != 0) {
            const int n = AppEvent(mp1, mp2, target, -1);
            dispatchAppEvent(n, mp1, mp2, target, target != nullptr);
        }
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
    // A new form for the next case of a table.
    void freshForm() {
        TearDown();
        fields.clear();
        log.clear();
        SetUp();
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

TEST_F(FocusTest, APartNotCreatedIsRefusedAndTheFocusStays) {
    auto destroyed = fields[2];
    destroyed->destroy();
    auto neverCreated = make<Field>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
    neverCreated->log = &log;
    for (const auto& part : {destroyed, neverCreated}) {
        SetAppFocus(fields[0]);
        log.clear();
        std::vector<RuntimeError> errors;
        ErrorBlockGuard handler([&errors](const RuntimeError& e) {
            errors.push_back(e);
            return Value();
        });
        EXPECT_EQ(SetAppFocus(part), fields[0]);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].operation, "SETAPPFOCUS");
        EXPECT_EQ(SetAppFocus(), fields[0]);
        EXPECT_TRUE(log.empty()) << log.front(); // nobody was told anything
    }
    // Without an error block the error leaves the call.
    EXPECT_THROW(SetAppFocus(destroyed), RuntimeError);
    EXPECT_EQ(SetAppFocus(), fields[0]);
}

// Typed on the dialog: the focus owner gets it.
void typeX(XbpDialog& dlg) {
    QTest::keyClick(dlg.widget(), Qt::Key_X);
    processAppEvents();
}

TEST_F(FocusTest, WhenTheFocusOwnerIsDestroyedTheNextTabStopOfItsFormTakesIt) {
    struct Case {
        const char* name;
        std::size_t focused;
        std::vector<std::size_t> noTabStop;
        std::string heir; // "form": the drawing area
    } cases[] = {
        {"the next one", 1, {}, "c"},
        {"the last one: round to the first", 3, {}, "a"},
        {"passing over parts without a tab stop", 1, {2}, "d"},
        {"no tab stop left: the form", 1, {0, 2, 3}, "form"},
    };
    for (const Case& c : cases) {
        freshForm();
        for (std::size_t i : c.noTabStop)
            fields[i]->tabStop = false;
        SetAppFocus(fields[c.focused]);
        log.clear();
        fields[c.focused]->destroy();
        const PartRef owner = SetAppFocus();
        if (c.heir == "form") {
            EXPECT_EQ(owner, dlg->drawingArea()) << c.name;
        } else {
            auto f = std::dynamic_pointer_cast<Field>(owner);
            ASSERT_TRUE(f) << c.name;
            EXPECT_EQ(f->tag, c.heir) << c.name;
            EXPECT_EQ(log, (Log{"set " + c.heir + " owner=" + c.heir})) << c.name;
            typeX(*dlg);
            EXPECT_EQ(log.back(), "key " + c.heir + " " + std::to_string('x')) << c.name;
        }
    }
}

TEST_F(FocusTest, APartHoldingTheFocusDestroyedPassesItToItsOwnNextTabStop) {
    auto box = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{50, 50});
    box->tabStop = true;
    box->create();
    auto inner = make<Field>(box, nullptr, Point{0, 0}, Size{10, 10});
    inner->log = &log;
    inner->tag = "inner";
    inner->tabStop = true;
    inner->create();
    fields[1]->tabStop = false;
    SetAppFocus(inner);
    // Being destroyed with its box, the inner part hands nothing on.
    box->destroy();
    EXPECT_EQ(SetAppFocus(), fields[0]); // after the box: round to the first
}

TEST_F(FocusTest, ATabRoundThatNobodyTakesEndsWhereItBegan) {
    // a and b send Tab on at every entry; c has no tab stop (d none either).
    struct Case {
        const char* name;
        bool drainOnEntry; // the refusal runs the queue at once (nested)
        bool typedInC;     // the round starts with a Tab typed in c
        const char* endsAt;
    } cases[] = {
        {"queued, started by the program", false, false, "a"},
        {"nested, started by the program", true, false, "a"},
        {"queued, Tab typed in c", false, true, "c"},
        {"nested, Tab typed in c", true, true, "c"},
    };
    for (const Case& c : cases) {
        freshForm();
        for (std::size_t i : {0u, 1u}) {
            fields[i]->refuseEntry = true;
            fields[i]->drainOnEntry = c.drainOnEntry;
        }
        fields[2]->tabStop = false;
        fields[3]->tabStop = false;
        if (c.typedInC) {
            SetAppFocus(fields[2]);
            QTest::keyClick(dlg->widget(), Qt::Key_Tab);
        } else {
            SetAppFocus(fields[0]);
        }
        processAppEvents();
        auto owner = std::dynamic_pointer_cast<Field>(SetAppFocus());
        ASSERT_TRUE(owner) << c.name;
        EXPECT_EQ(owner->tag, c.endsAt) << c.name;
        EXPECT_EQ(pendingAppEvents(), 0u) << c.name;
        EXPECT_LE(fields[0]->entries, 2) << c.name;
        EXPECT_LE(fields[1]->entries, 2) << c.name;
    }
}

TEST_F(FocusTest, ATabRoundStopsAtThePartThatKeepsTheFocus) {
    fields[0]->refuseEntry = true;
    fields[1]->refuseEntry = true;
    fields[3]->tabStop = false;
    SetAppFocus(fields[0]);
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), fields[2]); // a -> b -> c, which keeps it
    // A later Tab from c starts afresh: a and b pass it on to c again.
    log.clear();
    QTest::keyClick(dlg->widget(), Qt::Key_Tab);
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), fields[2]);
    EXPECT_EQ(fields[0]->entries, 2);
    EXPECT_EQ(fields[1]->entries, 2);
}

TEST_F(FocusTest, ClearingTheFocusKillsTheOwner) {
    SetAppFocus(fields[3]);
    log.clear();
    EXPECT_EQ(SetAppFocus(nullptr), fields[3]);
    EXPECT_EQ((Log{"kill d owner=-"}), log);
    EXPECT_EQ(SetAppFocus(), nullptr);
}

} // namespace
