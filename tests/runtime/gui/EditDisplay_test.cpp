#include "runtime/gui/EditDisplay.h"

#include "runtime/core/Text.h"
#include "runtime/gui/GuiProgram.h"

#include <QLineEdit>
#include <QPlainTextEdit>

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
