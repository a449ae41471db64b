#include "controls/entry/DateSLE.h"
#include "controls/entry/MyXbpSLE.h"
#include "controls/entry/NumberSLE.h"
#include "controls/entry/TimeSLE.h"

#include "controls/base/PresParamSets.h"

#include "tests/controls/entry/EntryForm.h"

#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <stdexcept>

using namespace controls;

namespace {

class SleTest : public EntryForm {
protected:
    std::shared_ptr<MyXbpSLE> field(double y, const std::string& text = "") {
        auto f = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{100, y}, rt::Size{200, 22});
        f->tabStop = true;
        f->create();
        f->setData(rt::Value(text));
        return f;
    }
    void SetUp() override {
        EntryForm::SetUp();
        a = field(200, "");
        b = field(150, "");
        c = field(100, "");
    }
    std::shared_ptr<MyXbpSLE> a, b, c;
    Log log; // outlives the fields' hooks (the focus leaves at tear-down)
};

struct Keys {
    QString text;              // typed first
    std::vector<Qt::Key> keys; // then these
};

TEST_F(SleTest, TypingThroughRealKeys) {
    struct Case {
        const char* name;
        const char* start;
        std::array<int, 2> mark;
        int bufferLength;
        std::function<void(MyXbpSLE&)> setup;
        QString typed;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        const char* text;
        std::array<int, 2> endMark;
        bool changed;
    };
    const auto none = [](MyXbpSLE&) {};
    const Case cases[] = {
        {"insert at the caret", "ac", {2, 2}, 10, none, "b", {}, "abc", {3, 3}, true},
        {"replace the mark", "hello", {2, 5}, 10, none, "X", {}, "hXo", {3, 3}, true},
        {"refused at bufferLength", "abc", {4, 4}, 3, none, "d", {}, "abc", {4, 4}, false},
        {"accented letters",
         "",
         {1, 1},
         5,
         none,
         QString::fromUtf8("città"),
         {},
         "città",
         {6, 6},
         true},
        {"backspace at the start",
         "abc",
         {1, 1},
         10,
         none,
         "",
         {{Qt::Key_Backspace, {}}},
         "abc",
         {1, 1},
         false},
        {"backspace at the end",
         "abc",
         {4, 4},
         10,
         none,
         "",
         {{Qt::Key_Backspace, {}}},
         "ab",
         {3, 3},
         true},
        {"del at the start",
         "abc",
         {1, 1},
         10,
         none,
         "",
         {{Qt::Key_Delete, {}}},
         "bc",
         {1, 1},
         true},
        {"del at the end",
         "abc",
         {4, 4},
         10,
         none,
         "",
         {{Qt::Key_Delete, {}}},
         "abc",
         {4, 4},
         false},
        {"home then type", "bc", {3, 3}, 10, none, "", {{Qt::Key_Home, {}}}, "bc", {1, 1}, false},
        {"shift+end marks",
         "abc",
         {2, 2},
         10,
         none,
         "",
         {{Qt::Key_End, Qt::ShiftModifier}},
         "abc",
         {2, 4},
         false},
        {"allUpperCase",
         "",
         {1, 1},
         10,
         [](MyXbpSLE& f) { f.allUpperCase = true; },
         QString::fromUtf8("aè[z"),
         {},
         "AÈ[Z",
         {5, 5},
         true},
        {"upperFirstChar",
         "",
         {1, 1},
         10,
         [](MyXbpSLE& f) { f.upperFirstChar = true; },
         "mm",
         {},
         "Mm",
         {3, 3},
         true},
        {"onlyNumber drops letters and points",
         "",
         {1, 1},
         10,
         [](MyXbpSLE& f) { f.onlyNumber = true; },
         "-1a.2, 3",
         {},
         "-123",
         {5, 5},
         true},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        b->bufferLength = cs.bufferLength;
        b->allUpperCase = b->upperFirstChar = b->onlyNumber = false;
        cs.setup(*b);
        b->setData(rt::Value(cs.start));
        rt::SetAppFocus(b);
        b->setMarked(cs.mark);
        type(cs.typed);
        for (const auto& [k, mods] : cs.keys)
            key(k, mods);
        EXPECT_EQ(b->editBuffer().text(), cs.text);
        EXPECT_EQ(b->queryMarked(), cs.endMark);
        EXPECT_EQ(b->changed(), cs.changed);
    }
}

TEST_F(SleTest, EscUndoesTheVisitsChanges) {
    b->setData(rt::Value("abc"));
    rt::SetAppFocus(b);
    b->setMarked({4, 4});
    type("de");
    key(Qt::Key_Backspace);
    EXPECT_EQ(b->editBuffer().text(), "abcd");
    key(Qt::Key_Escape);
    EXPECT_EQ(b->editBuffer().text(), "abc");
    EXPECT_FALSE(b->changed());
    EXPECT_EQ(rt::SetAppFocus(), b); // Esc does not leave
}

TEST_F(SleTest, EnterTabDownMoveOnUpMovesBack) {
    struct Case {
        Qt::Key k;
        Qt::KeyboardModifiers mods;
        std::shared_ptr<MyXbpSLE>* to;
        bool returnKB;
    } cases[] = {
        {Qt::Key_Return, {}, &c, true},
        {Qt::Key_Tab, {}, &c, true},
        {Qt::Key_Down, {}, &c, true},
        {Qt::Key_Up, {}, &a, false},
        {Qt::Key_Backtab, Qt::ShiftModifier, &a, false},
    };
    for (const auto& cs : cases) {
        rt::SetAppFocus(b);
        key(cs.k, cs.mods);
        EXPECT_EQ(rt::SetAppFocus(), *cs.to) << cs.k;
        EXPECT_EQ(b->swReturnKB(), cs.returnKB) << cs.k;
    }
}

// The hooks that run while the focus moves on can tell a field left with
// Enter, Tab or Down from one left otherwise.
TEST_F(SleTest, HooksOfTheExitSeeHowTheFieldWasLeft) {
    std::vector<std::string> seen;
    const auto record = [&](std::string what) {
        return rt::Value(rt::Block([&seen, this, what](const std::vector<rt::Value>&) {
            seen.push_back(what + (b->swReturnKB() ? ":return" : ":other"));
            return rt::Value(true);
        }));
    };
    b->validate = record("validate");
    b->refresh_SaveValidate();
    b->killBlock = record("kill");
    b->postKillFocus = record("postKill");
    const struct {
        Qt::Key k;
        Qt::KeyboardModifiers mods;
        const char* how;
    } cases[] = {{Qt::Key_Return, {}, ":return"},
                 {Qt::Key_Tab, {}, ":return"},
                 {Qt::Key_Down, {}, ":return"},
                 {Qt::Key_Up, {}, ":other"},
                 {Qt::Key_Backtab, Qt::ShiftModifier, ":other"}};
    for (const auto& tc : cases) {
        seen.clear();
        rt::SetAppFocus(b);
        key(tc.k, tc.mods);
        EXPECT_NE(rt::SetAppFocus(), b);
        EXPECT_EQ(seen, (std::vector<std::string>{std::string("validate") + tc.how,
                                                  std::string("kill") + tc.how,
                                                  std::string("postKill") + tc.how}))
            << tc.k;
    }
}

// The change hook runs at the first key of a visit that changes the text;
// a change left from an earlier visit does not count.
TEST_F(SleTest, ChangeHookWaitsForAChangeInThisVisit) {
    b->onChangeBlock = logBlock(log, "change");
    rt::SetAppFocus(b);
    type("x");
    key(Qt::Key_Tab);
    EXPECT_EQ((Log{"change"}), log);

    log.clear();
    rt::SetAppFocus(b);
    key(Qt::Key_Home);
    key(Qt::Key_Right);
    EXPECT_TRUE(log.empty()); // nothing changed yet in this visit
    type("y");
    EXPECT_EQ((Log{"change"}), log);
}

TEST_F(SleTest, HooksRunInOrderAroundAVisit) {
    b->preBlock = logBlock(log, "pre", true);
    b->postSetFocus = logBlock(log, "postSet");
    b->validate = logBlock(log, "validate", true);
    b->killBlock = logBlock(log, "kill");
    b->postKillFocus = logBlock(log, "postKill");
    b->onChangeBlock = logBlock(log, "change");
    rt::SetAppFocus(b);
    type("xy"); // the change hook runs once per visit
    key(Qt::Key_Return);
    EXPECT_EQ((Log{"pre", "postSet", "change", "validate", "kill", "postKill"}), log);
    EXPECT_EQ(rt::SetAppFocus(), c);

    log.clear();
    rt::SetAppFocus(b);
    type("z");
    rt::SetAppFocus(c);
    EXPECT_EQ((Log{"pre", "postSet", "change", "validate", "kill", "postKill"}), log);
}

TEST_F(SleTest, RefusedExitKeepsTheFocusWithoutKillBlock) {
    bool ok = false;
    b->validate = rt::Value(rt::Block([&](const std::vector<rt::Value>&) {
        log.push_back("validate");
        return rt::Value(ok);
    }));
    b->refresh_SaveValidate();
    b->preBlock = logBlock(log, "pre", true);
    b->killBlock = logBlock(log, "kill");
    b->postKillFocus = logBlock(log, "postKill");
    rt::SetAppFocus(b);
    log.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), b);
    EXPECT_EQ((Log{"validate", "postKill", "pre"}), log);
    EXPECT_EQ(b->presParam(), presParamFocus()); // still the focus colours

    ok = true;
    log.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), c);
    EXPECT_EQ((Log{"validate", "kill", "postKill"}), log);
}

TEST_F(SleTest, FalsePreBlockMovesTheFocusOn) {
    rt::Array blocks{logBlock(log, "b1", true), rt::Value("not a block"),
                     logBlock(log, "b2", false), logBlock(log, "b3", true)};
    b->preBlock = rt::Value(blocks);
    rt::SetAppFocus(b);
    EXPECT_EQ((Log{"b1", "b2"}), log);
    rt::processAppEvents(); // the posted Tab
    EXPECT_EQ(rt::SetAppFocus(), c);
}

TEST_F(SleTest, DisabledFieldPassesOnlyNavigationAndCopy) {
    b->setData(rt::Value("abc"));
    b->postSetFocus = logBlock(log, "postSet");
    b->killBlock = logBlock(log, "kill");
    b->disable();
    EXPECT_FALSE(b->tabStop);
    rt::SetAppFocus(b); // a disabled field still takes the focus
    EXPECT_EQ(b->presParam(), presParamDisabled());
    b->setMarked({1, 1});
    type("x");
    key(Qt::Key_Delete);
    key(Qt::Key_Backspace);
    key(Qt::Key_Escape);
    EXPECT_EQ(b->editBuffer().text(), "abc");
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(b->queryMarked(), (std::array<int, 2>{1, 3}));
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "ab");
    key(Qt::Key_Return); // Enter does not leave a disabled field
    key(Qt::Key_Down);
    EXPECT_EQ(rt::SetAppFocus(), b);
    key(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), c);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(b->presParam(), presParamDisabled());

    b->enable();
    EXPECT_TRUE(b->tabStop);
    EXPECT_TRUE(b->presParam().empty()); // its own (none) again
}

TEST_F(SleTest, EnabledFieldInADisabledWindowOnlyLeaves) {
    b->setData(rt::Value("abc"));
    rt::SetAppFocus(b);
    area()->disable();
    type("x");
    EXPECT_EQ(b->editBuffer().text(), "abc");
    area()->enable();
    type("x");
    EXPECT_EQ(b->editBuffer().text(), "xabc");
}

TEST_F(SleTest, FunctionKeyBlockRunsWithoutValidate) {
    b->validate = logBlock(log, "validate", true);
    b->refresh_SaveValidate();
    rt::Value seenValidate = rt::Value("unset");
    const rt::Value old = rt::SetAppEvent(
        rt::KEY_F5, rt::Value(rt::Block([&](const std::vector<rt::Value>& args) {
            seenValidate = b->validate;
            log.push_back(args.size() == 3 && args[2].as<MyXbpSLE>() == b ? "f5(field)" : "f5");
            rt::SetAppFocus(c); // a dialog would take the focus
            return rt::Value();
        })));
    rt::SetAppFocus(b);
    key(Qt::Key_F5);
    EXPECT_TRUE(seenValidate.isNil());
    EXPECT_EQ((Log{"f5(field)"}), log); // validate did not run while the focus left
    EXPECT_EQ(rt::SetAppFocus(), b);
    EXPECT_TRUE(b->validate == b->save_validate());
    EXPECT_EQ(b->editBuffer().text(), ""); // the key went no further

    // A block that raises leaves validate as it was.
    rt::SetAppEvent(rt::KEY_F6, rt::Value(rt::Block([](const std::vector<rt::Value>&) -> rt::Value {
                        throw std::runtime_error("block failed");
                    })));
    EXPECT_THROW(b->handleEvent(rt::EVENT_KEYBOARD, rt::KEY_F6), std::runtime_error);
    EXPECT_TRUE(b->validate == b->save_validate());
    rt::SetAppEvent(rt::KEY_F5, old);
    rt::SetAppEvent(rt::KEY_F6, rt::Value());

    // F7 without a block: nothing at all.
    key(Qt::Key_F7);
    EXPECT_EQ(rt::SetAppFocus(), b);
}

// The form of create that takes the caller's position moves it where the
// field went, right of its caption label, so the next part can be placed
// from it.
TEST_F(SleTest, CreateTellsTheCallerWhereTheFieldWent) {
    rt::Point pos{100, 50};
    auto f = rt::make<MyXbpSLE>();
    f->caption = "Nome";
    f->dimCaption = rt::Size{60, 20};
    f->create(area(), nullptr, pos, rt::Size{120, 22});
    EXPECT_EQ(pos, (rt::Point{165, 50}));
    EXPECT_EQ(f->currentPos(), pos);

    rt::Point bare{10, 10};
    auto g = rt::make<MyXbpSLE>();
    g->create(area(), nullptr, bare, rt::Size{50, 22});
    EXPECT_EQ(bare, (rt::Point{10, 10}));
}

// A paste that cannot insert anything (the text is already longer than
// bufferLength) leaves the marked text where it is.
TEST_F(SleTest, APasteThatCannotInsertDeletesNothing) {
    const std::string longText(40, 'a');
    b->setData(rt::Value(longText));
    rt::SetAppFocus(b);
    b->setMarked({1, 6});
    QApplication::clipboard()->setText("xyz");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(b->editBuffer().text(), longText);
    EXPECT_FALSE(b->changed());
}

TEST_F(SleTest, CaptionLabelStandsLeftOfTheField) {
    auto f = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{100, 50}, rt::Size{120, 22});
    f->caption = "Nome";
    f->dimCaption = rt::Size{60, 20};
    f->create();
    ASSERT_TRUE(f->xbpCaption);
    EXPECT_EQ(f->xbpCaption->currentPos(), (rt::Point{100, 50}));
    EXPECT_EQ(f->xbpCaption->currentSize(), (rt::Size{60, 20}));
    EXPECT_EQ(f->currentPos(), (rt::Point{165, 50}));
    EXPECT_EQ(f->xbpCaption->presParam(), presParamVideo());
    EXPECT_TRUE(f->setPos({200, 80}));
    EXPECT_EQ(f->xbpCaption->currentPos(), (rt::Point{135, 80}));
    EXPECT_TRUE(f->setCaption("Cognome"));
    EXPECT_EQ(f->xbpCaption->currentSize(), (rt::Size{60, 20}));
    EXPECT_TRUE(f->hide());
    EXPECT_FALSE(f->xbpCaption->isVisible());
    EXPECT_EQ(f->endXbp(), (rt::Point{320, 102}));

    auto bare = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{10, 10}, rt::Size{50, 22});
    bare->caption = "Senza misura";
    bare->create();
    EXPECT_FALSE(bare->xbpCaption);
    EXPECT_FALSE(bare->setCaption("x"));
    EXPECT_EQ(bare->currentPos(), (rt::Point{10, 10}));
}

} // namespace

namespace {

TEST_F(SleTest, PopupMenuItemsFollowTheFieldsState) {
    QStringList seen;
    b->setData(rt::Value("abc"));
    rt::SetAppFocus(b);
    chooseFromMenu(b, "Copia", &seen);
    EXPECT_EQ(seen, (QStringList{"Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"}));

    type("x");
    seen.clear();
    chooseFromMenu(b, "Copia", &seen);
    EXPECT_EQ(seen,
              (QStringList{"Annulla", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"}));

    b->disable();
    seen.clear();
    chooseFromMenu(b, "Copia", &seen);
    EXPECT_EQ(seen, (QStringList{"Copia", "Seleziona tutto"}));
    b->setMarked({1, 3});
    EXPECT_FALSE(b->cutMarked());
    EXPECT_FALSE(b->pasteMarked());
    EXPECT_FALSE(b->deleteMarked());
    EXPECT_EQ(b->editBuffer().text(), "xabc");
    EXPECT_TRUE(b->copyMarked());
    EXPECT_EQ(QApplication::clipboard()->text(), "xa");
}

TEST_F(SleTest, PopupMenuCommandsActOnTheFieldThatOpenedIt) {
    a->setData(rt::Value("first"));
    b->setData(rt::Value("abc"));
    // A press on a field without the focus only gives it the focus.
    rt::SetAppFocus(a);
    chooseFromMenu(b, "Seleziona tutto");
    EXPECT_EQ(rt::SetAppFocus(), b);
    EXPECT_EQ(b->queryMarked(), (std::array<int, 2>{1, 4}));
    EXPECT_EQ(a->queryMarked(), (std::array<int, 2>{1, 1}));

    chooseFromMenu(b, "Taglia");
    EXPECT_EQ(b->editBuffer().text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");

    chooseFromMenu(b, "Annulla");
    EXPECT_EQ(b->editBuffer().text(), "abc");

    b->setMarked({2, 3});
    chooseFromMenu(b, "Incolla");
    EXPECT_EQ(b->editBuffer().text(), "aabcc");

    b->setMarked({1, 3});
    chooseFromMenu(b, "Elimina");
    EXPECT_EQ(b->editBuffer().text(), "bcc");
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");

    b->setMarked({1, 2});
    chooseFromMenu(b, "Copia");
    EXPECT_EQ(QApplication::clipboard()->text(), "b");
    EXPECT_EQ(a->editBuffer().text(), "first");
}

TEST_F(SleTest, OneMenuForTheWholeClass) {
    auto menus = 0;
    for (auto& ch : rt::AppDesktop()->childList())
        if (ch->isDerivedFrom("XbpMenu"))
            ++menus;
    EXPECT_EQ(menus, 1);
}

} // namespace

namespace {

TEST_F(SleTest, SelectBufferMarksTheWholeTextAtEveryEntry) {
    b->selectBuffer = true;
    b->setData(rt::Value("abc"));
    rt::SetAppFocus(b);
    EXPECT_EQ(b->queryMarked(), (std::array<int, 2>{1, 4})); // bufferLength + 1, clamped
    type("x");
    EXPECT_EQ(b->editBuffer().text(), "x");
    rt::SetAppFocus(c);
    rt::SetAppFocus(b);
    EXPECT_EQ(b->queryMarked(), (std::array<int, 2>{1, 2}));
}

TEST_F(SleTest, SetDataWithoutAValueReadsTheDataLink) {
    std::string stored = "linked";
    b->dataLink = rt::Value(rt::Block([&stored](const std::vector<rt::Value>& args) {
        if (!args.empty() && args[0].isText())
            stored = args[0].text();
        return rt::Value(stored);
    }));
    b->setData(rt::Value());
    EXPECT_EQ(b->editBuffer().text(), "linked");
    b->setData(rt::Value("a longer text than bufferLength allows, kept whole"));
    EXPECT_EQ(b->editBuffer().text(), "a longer text than bufferLength allows, kept whole");
    b->setData();
    EXPECT_EQ(b->editBuffer().text(), "linked");
    rt::SetAppFocus(b);
    b->setMarked({7, 7});
    type("!");
    EXPECT_EQ(b->getData().text(), "linked!");
    EXPECT_EQ(stored, "linked!");
    b->dataLink = rt::Value();
}

TEST_F(SleTest, DestroyTakesTheLabelAlong) {
    auto f = rt::make<MyXbpSLE>(area(), nullptr, rt::Point{100, 20}, rt::Size{120, 22});
    f->caption = "Nome";
    f->dimCaption = rt::Size{60, 20};
    f->create();
    auto label = f->xbpCaption;
    f->destroy();
    EXPECT_EQ(label->status(), 0);
    EXPECT_FALSE(f->xbpCaption);
    EXPECT_EQ(f->status(), 0);
}

} // namespace

namespace {

TEST_F(SleTest, ClicksPlaceTheCaretAndMarkThroughTheControl) {
    b->setData(rt::Value("alpha beta"));
    auto* edit = qobject_cast<QLineEdit*>(b->control());
    ASSERT_TRUE(edit);
    rt::SetAppFocus(a);
    const QPoint end(edit->width() - 4, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, {}, end);
    rt::processAppEvents();
    EXPECT_EQ(rt::SetAppFocus(), b);
    EXPECT_EQ(b->queryMarked(), (std::array<int, 2>{11, 11}));
    type("!");
    EXPECT_EQ(b->editBuffer().text(), "alpha beta!");

    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(8, end.y()));
    rt::processAppEvents();
    const auto m = b->queryMarked();
    EXPECT_EQ(std::min(m[0], m[1]), 1);
    EXPECT_EQ(b->editBuffer().text(), "alpha beta!"); // the control never changes the text
}

TEST_F(SleTest, ARefusingNeighbourKeepsTheClickAndTheMenuAway) {
    a->validate =
        rt::Value(rt::Block([](const std::vector<rt::Value>&) { return rt::Value(false); }));
    rt::SetAppFocus(a);
    rightClick(b); // no menu opens: the release finds b without the focus
    EXPECT_EQ(rt::SetAppFocus(), a);
    a->validate = rt::Value();
}

} // namespace

namespace {

// Ctrl+H, Ctrl+I and Ctrl+M arrive as the codes of Backspace, Tab and Enter
// and act as those keys.
TEST_F(SleTest, ControlLettersThatShareCodesWithEditingKeys) {
    b->setData(rt::Value("abc"));
    rt::SetAppFocus(b);
    b->setMarked({4, 4});
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(b->editBuffer().text(), "ab");
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(rt::SetAppFocus(), c);
    EXPECT_TRUE(b->swReturnKB());
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(rt::SetAppFocus(), a);
}

// Typed on the form: the runtime hands the keys to whichever part has the
// focus when they are dispatched.
void typeOnForm(rt::XbpDialog& form, const QString& text) {
    for (QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, form.widget(), Qt::Key_unknown, QString(ch),
                            Qt::NoModifier);
        rt::processAppEvents();
    }
}

TEST_F(SleTest, HooksThatDestroyTheirOwnFieldRunToTheirEnd) {
    // Each hook of b destroys b, then goes on with what it captured (the
    // destroy clears the member holding the running hook). The focus goes on
    // to c, where the next keys land.
    struct Case {
        const char* name;
        rt::Value MyXbpSLE::*hook; // nullptr: an F5 block
        bool focusOnB;             // else the focus starts on a
        std::function<void()> input;
    };
    const auto tab = [] { key(Qt::Key_Tab); };
    const Case cases[] = {
        {"preBlock", &MyXbpSLE::preBlock, false, tab},
        {"postSetFocus", &MyXbpSLE::postSetFocus, false, tab},
        {"killBlock", &MyXbpSLE::killBlock, true, tab},
        {"postKillFocus", &MyXbpSLE::postKillFocus, true, tab},
        {"onChangeBlock", &MyXbpSLE::onChangeBlock, true, [] { type("x"); }},
        {"F5 block", nullptr, true, [] { key(Qt::Key_F5); }},
    };
    for (const Case& k : cases) {
        auto victim = field(170);
        auto next = field(160);
        a->tabStop = b->tabStop = c->tabStop = false;
        Log ran;
        // Made afresh for the field alone: nothing else holds the block.
        const auto hook = [&victim, &ran, &k] {
            return rt::Value(
                rt::Block([&victim, &ran, name = std::string(k.name) + " ran to its end"](
                              const std::vector<rt::Value>&) {
                    victim->destroy();
                    ran.push_back(name);
                    return rt::Value(true);
                }));
        };
        if (k.hook)
            (*victim).*k.hook = hook();
        else
            rt::SetAppEvent(rt::KEY_F5, hook());
        rt::SetAppFocus(k.focusOnB ? victim : a);
        k.input();
        EXPECT_EQ(ran, (Log{std::string(k.name) + " ran to its end"}));
        EXPECT_EQ(victim->status(), 0) << k.name;
        EXPECT_EQ(rt::SetAppFocus(), next) << k.name;
        typeOnForm(*dialog, "zz");
        EXPECT_EQ(next->editBuffer().text(), "zz") << k.name;
        rt::SetAppEvent(rt::KEY_F5, rt::Value());
        next->destroy();
    }
}

TEST_F(SleTest, DestroyingTheFocusedFieldPassesTheFocusOn) {
    rt::SetAppFocus(b);
    b->destroy();
    EXPECT_EQ(rt::SetAppFocus(), c);
    typeOnForm(*dialog, "ok");
    EXPECT_EQ(c->editBuffer().text(), "ok");
}

TEST_F(SleTest, AFieldItsOwnRefusingValidateDestroysLetsTheFocusGo) {
    b->validate = rt::Block([this](const std::vector<rt::Value>&) {
        b->destroy();
        return rt::Value(false);
    });
    b->refresh_SaveValidate();
    rt::SetAppFocus(b);
    key(Qt::Key_Tab);
    EXPECT_EQ(b->status(), 0);
    EXPECT_EQ(rt::SetAppFocus(), c);
    typeOnForm(*dialog, "ok");
    EXPECT_EQ(c->editBuffer().text(), "ok");
}

TEST_F(SleTest, ATabRoundThatEveryFieldRefusesEndsWhereItBegan) {
    // Two fields whose pre-block says no, as plain fields (marking the text
    // at entry or not) and as time fields; a, b and c have no tab stop.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<MyXbpSLE>(double)> make;
        bool tabTypedInC; // else the program gives the first field the focus
    };
    const auto plain = [this](bool selectBuffer) {
        return [this, selectBuffer](double y) {
            auto f = field(y);
            f->selectBuffer = selectBuffer;
            return f;
        };
    };
    const auto time = [this](double y) {
        auto f = rt::make<TimeSLE>(area(), nullptr, rt::Point{100, y}, rt::Size{80, 22});
        f->tabStop = true;
        f->create();
        return std::shared_ptr<MyXbpSLE>(f);
    };
    std::vector<Case> cases;
    for (bool typed : {false, true}) {
        cases.push_back({"plain", plain(false), typed});
        cases.push_back({"plain, selectBuffer", plain(true), typed});
        cases.push_back({"time field", time, typed});
    }
    for (const Case& k : cases) {
        const std::string name = std::string(k.name) + (k.tabTypedInC ? ", Tab in c" : "");
        a->tabStop = b->tabStop = c->tabStop = false;
        auto first = k.make(60);
        auto second = k.make(30);
        int entries = 0;
        const rt::Value no = rt::Block([&entries](const std::vector<rt::Value>&) {
            ++entries;
            return rt::Value(false);
        });
        first->preBlock = second->preBlock = no;
        rt::PartRef expected = first;
        if (k.tabTypedInC) {
            rt::SetAppFocus(c);
            key(Qt::Key_Tab);
            expected = c;
        } else {
            rt::SetAppFocus(first);
            rt::processAppEvents();
        }
        EXPECT_EQ(rt::SetAppFocus(), expected) << name;
        EXPECT_LE(entries, 4) << name;
        EXPECT_EQ(rt::pendingAppEvents(), 0u) << name;
        rt::SetAppFocus(nullptr); // else the next field would get it, and refuse it
        first->destroy();
        second->destroy();
    }
}

} // namespace

namespace {

// Characters above U+FFFF are text to the entry field too: the plain and the
// upper-casing field take them, the number filter drops them like any other
// character, and none acts as the key its code point equals (U+20009 is
// Shift+Tab's, U+10028 Down's, U+10070 F1's).
TEST_F(SleTest, CharactersAboveUFFFFAreTextToTheFilters) {
    struct Case {
        char32_t cp;
        bool onlyNumber;
        bool allUpperCase;
        bool kept;
    };
    const Case cases[] = {
        {0x1F600, false, false, true}, {0x20009, false, false, true}, {0x10028, false, false, true},
        {0x10070, false, false, true}, {0x1F600, false, true, true},  {0x1F600, true, false, false},
        {0x20009, true, false, false},
    };
    rt::SetAppEvent(rt::KEY_F1, logBlock(log, "F1"));
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<int>(tc.cp) << " number "
                                        << tc.onlyNumber << " upper " << tc.allUpperCase);
        b->onlyNumber = tc.onlyNumber;
        b->allUpperCase = tc.allUpperCase;
        b->setData(rt::Value("12"));
        rt::SetAppFocus(b);
        b->setMarked({3, 3});
        const QString typed = QString::fromUcs4(&tc.cp, 1);
        type(typed);
        EXPECT_EQ(b->editBuffer().text(), "12" + (tc.kept ? typed.toStdString() : ""));
        EXPECT_EQ(rt::SetAppFocus(), b);
        EXPECT_FALSE(b->swReturnKB());
    }
    rt::SetAppEvent(rt::KEY_F1, rt::Value());
    EXPECT_TRUE(log.empty());
}

} // namespace

TEST(SleClassChain, FollowsTheCppBasesDownToTheRuntimesEntryField) {
    const std::vector<std::string> sle = {"MyXbpSLE", "XbpSLE", "EditPart", "XbpNativePart",
                                          "XbpIWindow"};
    struct Case {
        std::shared_ptr<rt::XbpIWindow> part;
        std::string name;
    };
    const std::vector<Case> cases = {
        {std::make_shared<MyXbpSLE>(), ""},
        {std::make_shared<DateSLE>(), "DateSLE"},
        {std::make_shared<TimeSLE>(), "TimeSLE"},
        {std::make_shared<NumberSLE>(), "NumberSLE"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> chain = sle;
        if (!c.name.empty())
            chain.insert(chain.begin(), c.name);
        EXPECT_EQ(c.part->className(), chain.front());
        EXPECT_EQ(c.part->classChain(), chain);
        EXPECT_TRUE(c.part->isDerivedFrom("XbpNativePart")) << chain.front();
    }
}
