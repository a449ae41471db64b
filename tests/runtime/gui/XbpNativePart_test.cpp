// A native Qt control hosted as a part, driven by real Qt input (QTest keys
// and clicks on the control) through the runtime's queue.

#include "runtime/gui/XbpNativePart.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QShortcut>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace rt;

namespace {

using Log = std::vector<std::string>;

// The sample: a line edit whose keyboard override can log, change or refuse keys.
class SampleEdit : public XbpNativePart {
public:
    std::string className() const override { return "SampleEdit"; }
    QLineEdit* edit() const { return controlAs<QLineEdit>(); }
    std::string text() const { return edit()->text().toStdString(); }

    Log* log = nullptr;
    std::string tag;
    // Maps a key before the base sees it; nullopt refuses it (the base never runs).
    std::function<std::optional<int>(int)> keyFilter;
    bool refuseFocusLoss = false;

    void keyboard(int nKey) override {
        log->push_back(tag + " key " + std::to_string(nKey) + " text=" + text());
        const auto k = keyFilter ? keyFilter(nKey) : std::optional<int>(nKey);
        if (k)
            XbpNativePart::keyboard(*k);
    }
    void lbDown(const Point& pos) override {
        log->push_back(tag + " lbDown cursor=" + std::to_string(edit()->cursorPosition()));
        XbpNativePart::lbDown(pos);
    }
    void setInputFocus() override {
        log->push_back(tag + " set cursor=" + std::to_string(edit()->cursorPosition()));
        XbpNativePart::setInputFocus();
    }
    void killInputFocus() override {
        log->push_back(tag + " kill");
        XbpNativePart::killInputFocus();
        if (refuseFocusLoss)
            SetAppFocus(self());
    }

protected:
    QWidget* makeControl(QWidget* box) override { return new QLineEdit(box); }
};

class NativePartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        clearAppEvents();
        SetAppFocus(nullptr);
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{300, 200});
        dlg->create();
        for (const char* t : {"a", "b"}) {
            auto f = make<SampleEdit>(dlg->drawingArea(), nullptr,
                                      Point{10, 10 + 40.0 * double(fields.size())}, Size{120, 24});
            f->log = &log;
            f->tag = t;
            f->tabStop = true;
            f->create();
            fields.push_back(f);
        }
        QApplication::setActiveWindow(dlg->widget());
        SetAppFocus(fields[0]);
        processAppEvents();
        log.clear();
    }
    void TearDown() override {
        SetAppEvent(KEY_ENTER, Value());
        dlg->destroy();
        clearAppEvents();
    }
    SampleEdit* a() { return fields[0].get(); }
    SampleEdit* b() { return fields[1].get(); }
    void typeInto(SampleEdit* f, const char* keys) { QTest::keyClicks(f->edit(), keys); }
    void clickAtStart(SampleEdit* f) {
        QTest::mouseClick(f->edit(), Qt::LeftButton, {}, QPoint(1, f->edit()->height() / 2));
    }

    std::shared_ptr<XbpDialog> dlg;
    std::vector<std::shared_ptr<SampleEdit>> fields;
    Log log;
};

TEST_F(NativePartTest, InnerWidgetsNeverTakeQtFocusAndQtFollowsTheRuntime) {
    EXPECT_EQ(a()->edit()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), a()->edit());
    SetAppFocus(fields[1]);
    EXPECT_EQ(QApplication::focusWidget(), b()->edit());
}

TEST_F(NativePartTest, OverrideRunsBeforeTheControlActs) {
    typeInto(a(), "ab");
    EXPECT_EQ(a()->text(), ""); // queued, not yet dispatched: the control has seen nothing
    processAppEvents();
    EXPECT_EQ(a()->text(), "ab");
    EXPECT_EQ((Log{"a key 97 text=", "a key 98 text=a"}), log);
}

TEST_F(NativePartTest, OverrideChangesOrRefusesKeysBeforeTheControlSeesThem) {
    a()->keyFilter = [](int k) -> std::optional<int> {
        if (k == '#')
            return std::nullopt; // refused: never reaches the control
        if (k >= 'a' && k <= 'z')
            return k - 'a' + 'A';
        return k;
    };
    typeInto(a(), "ab#c");
    processAppEvents();
    EXPECT_EQ(a()->text(), "ABC");
    // The control's own undo history holds what it was given.
    a()->keyFilter = nullptr;
    QTest::keyClick(a()->edit(), Qt::Key_Z, Qt::ControlModifier);
    processAppEvents();
    EXPECT_EQ(a()->text(), "");
}

TEST_F(NativePartTest, KeyTheControlIgnoresReachesTheDefaultHandlingOnce) {
    int blockRuns = 0;
    SetAppEvent(KEY_ENTER, Block([&blockRuns](const std::vector<Value>&) {
                    ++blockRuns;
                    return Value();
                }));
    // A window shortcut on Return would take the key if the runtime did not claim it.
    int shortcutRuns = 0;
    auto* sc = new QShortcut(QKeySequence(Qt::Key_Return), dlg->widget());
    QObject::connect(sc, &QShortcut::activated, [&shortcutRuns] { ++shortcutRuns; });
    QTest::keyClick(a()->edit(), Qt::Key_Return);
    EXPECT_EQ(pendingAppEvents(), 2u); // the press and its release
    processAppEvents();
    EXPECT_EQ(blockRuns, 1);
    EXPECT_EQ(shortcutRuns, 0);
    EXPECT_EQ((Log{"a key 13 text="}), log);
    EXPECT_EQ(pendingAppEvents(), 0u);
    delete sc;
}

TEST_F(NativePartTest, TabIsTheRuntimesTraversal) {
    typeInto(a(), "x");
    QTest::keyClick(a()->edit(), Qt::Key_Tab);
    typeInto(a(), "y"); // typed behind the Tab, before Qt's focus moved on
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), fields[1]);
    EXPECT_EQ(QApplication::focusWidget(), b()->edit());
    EXPECT_EQ(a()->text(), "x");
    typeInto(b(), "z");
    processAppEvents();
    EXPECT_EQ(b()->text(), "yz");
}

TEST_F(NativePartTest, ClickOnAnUnfocusedControlRunsTheFocusProtocolFirst) {
    b()->edit()->setText("world"); // caret at the end (5)
    clickAtStart(b());
    EXPECT_EQ(b()->edit()->cursorPosition(), 5); // queued only
    EXPECT_EQ(QApplication::focusWidget(), a()->edit());
    processAppEvents();
    EXPECT_EQ((Log{"b lbDown cursor=5", "a kill", "b set cursor=5"}), log);
    EXPECT_EQ(b()->edit()->cursorPosition(), 0); // the press reached the control afterwards
    EXPECT_EQ(SetAppFocus(), fields[1]);
    EXPECT_EQ(QApplication::focusWidget(), b()->edit());
}

TEST_F(NativePartTest, RefusingKillInputFocusKeepsTheFocusAndQtAgrees) {
    a()->refuseFocusLoss = true;
    b()->edit()->setText("world");
    clickAtStart(b());
    typeInto(b(), "x"); // Qt gave it to b's control; the runtime's focus owner is a
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), fields[0]);
    EXPECT_EQ(QApplication::focusWidget(), a()->edit());
    EXPECT_EQ(b()->edit()->cursorPosition(), 5); // b's control never saw the press
    EXPECT_EQ(b()->text(), "world");
    EXPECT_EQ(a()->text(), "x");
    // b got no callback at all.
    for (const auto& l : log)
        EXPECT_TRUE(l.rfind("b set", 0) == std::string::npos) << l;
}

TEST_F(NativePartTest, ProgramPostedKeyIsSynthesisedForTheControl) {
    PostAppEvent(EVENT_KEYBOARD, 'q', Value(), fields[0]);
    PostAppEvent(EVENT_KEYBOARD, KEY_LEFT, Value(), fields[0]);
    PostAppEvent(EVENT_KEYBOARD, 'p', Value(), fields[0]);
    processAppEvents();
    EXPECT_EQ(a()->text(), "pq");
    EXPECT_TRUE(a()->sendKeyToControl(KEY_END));
    EXPECT_EQ(a()->edit()->cursorPosition(), 2);
    EXPECT_FALSE(a()->sendKeyToControl(KEY_ENTER)); // ignored by a line edit
}

TEST_F(NativePartTest, AProgramLoopWithAppEventKeepsTheNativeInput) {
    typeInto(a(), "k");
    Value mp1, mp2;
    PartRef target;
    for (int n; (n = AppEvent(mp1, mp2, target, -1)) != 0;)
        if (target)
            target->handleEvent(n, mp1, mp2);
    EXPECT_EQ(a()->text(), "k");
}

} // namespace
