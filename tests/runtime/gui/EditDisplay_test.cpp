#include "runtime/gui/EditDisplay.h"

#include "runtime/core/Text.h"
#include "runtime/gui/GuiProgram.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace rt;

TEST(EditDisplay, MultiLinePositionsSkipTheHiddenCarriageReturn) {
    const std::u32string t = ToChars("ab\r\ncd");
    EXPECT_EQ(editDisplayText(t, true), QString("ab\ncd"));
    EXPECT_EQ(editDisplayText(t, false), QString("ab\r\ncd"));
    struct Case {
        int pos;
        int index;
    } cases[] = {{1, 0}, {3, 2}, {4, 2}, {5, 3}, {7, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(editDisplayIndex(t, c.pos, true), c.index);
    }
    EXPECT_EQ(editModelPos(t, 2, true), 3); // the break shows as one character
    EXPECT_EQ(editModelPos(t, 3, true), 5);
    EXPECT_EQ(editModelPos(t, 99, true), 7);
}

TEST(EditDisplay, WidgetsShowTextAndMark) {
    ensureGuiApplication();
    EditModel m;
    m.setText("città \xF0\x9F\x98\x80 x\xFF"); // an emoji and a stray byte
    m.setMark(8, 4);
    QLineEdit line;
    showEditModel(line, m);
    EXPECT_EQ(line.text(), QString::fromUtf8("città \xF0\x9F\x98\x80 x\xEF\xBF\xBD"));
    EXPECT_EQ(line.selectionStart(), 3);
    EXPECT_EQ(line.selectedText(), QString::fromUtf8("tà \xF0\x9F\x98\x80"));
    EXPECT_EQ(line.cursorPosition(), 3);

    EditModel mm;
    mm.setText("one\r\ntwo");
    mm.setMark(6, 9);
    QPlainTextEdit plain;
    showEditModel(plain, mm);
    EXPECT_EQ(plain.toPlainText(), QString("one\ntwo"));
    EXPECT_EQ(plain.textCursor().selectedText(), QString("two"));
}

} // namespace

namespace {

using namespace rt;

// What the widgets show after each step equals the whole model shown
// afresh, whether the step went in as an edit, a mark or the whole text
// (across texts with and without wide characters and "\r\n" breaks).
TEST(EditDisplay, EditsShownOneByOneMatchTheWholeText) {
    ensureGuiApplication();
    struct Step {
        const char* what;
        std::function<void(EditModel&)> act;
    };
    const std::vector<Step> steps = {
        {"set", [](EditModel& m) { m.setText("abc\ndef"); }},
        {"type", [](EditModel& m) { m.setCaret(3), m.type(U"XY"); }},
        {"mark", [](EditModel& m) { m.setMark(2, 6); }},
        {"replace the mark", [](EditModel& m) { m.type(U"\n"); }},
        {"delete", [](EditModel& m) { m.setCaret(1), m.deleteForward(2); }},
        {"a wide character", [](EditModel& m) { m.setCaret(2), m.type(U"\U0001F600"); }},
        {"typing after it", [](EditModel& m) { m.setCaret(3), m.type(U"z"); }},
        {"it goes again", [](EditModel& m) { m.setMark(2, 3), m.deleteMarked(); }},
        {"a return", [](EditModel& m) { m.setCaret(1), m.type(U"\r\n"); }},
        {"typing after it", [](EditModel& m) { m.setCaret(4), m.type(U"q"); }},
        {"all of it", [](EditModel& m) { m.replaceAll(U"new\ntext"); }},
        {"undo", [](EditModel& m) { m.undo(); }},
        {"two edits, one show", [](EditModel& m) { m.setCaret(1), m.type(U"a"), m.type(U"b"); }},
    };
    EditModel m;
    QLineEdit line;
    QPlainTextEdit multi;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(m);
        showEditModel(line, m);
        showEditModel(multi, m);
        EXPECT_EQ(line.text(), editDisplayText(m.chars(), false));
        EXPECT_EQ(multi.toPlainText(), editDisplayText(m.chars(), true));
        EXPECT_EQ(line.cursorPosition(), editDisplayIndex(m.chars(), m.mark().caret, false));
        EXPECT_EQ(multi.textCursor().position(), editDisplayIndex(m.chars(), m.mark().caret, true));
        EXPECT_EQ(multi.textCursor().anchor(), editDisplayIndex(m.chars(), m.mark().anchor, true));
    }
}

// A typed key reaches the widgets as that one edit: the line edit keeps its
// own undo history (setText would clear it), the plain-text edit keeps the
// blocks the key did not touch.
TEST(EditDisplay, ATypedKeyIsNoNewText) {
    ensureGuiApplication();
    EditModel m;
    m.setText("first line\nsecond line");
    QLineEdit line;
    QPlainTextEdit multi;
    showEditModel(line, m);
    showEditModel(multi, m);
    multi.document()->findBlockByNumber(1).setUserState(42);
    m.setCaret(3);
    m.type(U"x");
    showEditModel(line, m);
    showEditModel(multi, m);
    EXPECT_TRUE(line.isUndoAvailable());
    EXPECT_EQ(multi.document()->findBlockByNumber(1).userState(), 42);
    EXPECT_EQ(multi.toPlainText(), QString("fixrst line\nsecond line"));
}

} // namespace
