#include "runtime/core/Text.h"
#include "runtime/gui/EditKeys.h"
#include "runtime/gui/EditModel.h"
#include "runtime/gui/EventCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace rt;

class FakeClipboard : public EditClipboard {
public:
    std::string held;
    std::string text() const override { return held; }
    void setText(const std::string& t) override { held = t; }
};

// Keys spelled as a UTF-8 text of characters, for the tables below.
std::vector<int> chars(const char* utf8) {
    std::vector<int> keys;
    for (char32_t c : ToChars(utf8))
        keys.push_back(static_cast<int>(c));
    return keys;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct KeyCase {
    const char* name;
    const char* start;
    EditModel::Mark startMark;
    int bufferLength;
    std::vector<int> keys;
    const char* text;
    EditModel::Mark mark;
    bool changed;
};

void runCases(const std::vector<KeyCase>& cases, bool multiLine) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditModel m(c.bufferLength);
        m.setText(c.start);
        m.setMark(c.startMark.anchor, c.startMark.caret);
        FakeClipboard clip;
        EditKeyOptions o;
        o.multiLine = multiLine;
        o.tabInserts = multiLine;
        o.pageLines = 2;
        for (int k : c.keys)
            applyEditKey(m, k, o, clip);
        EXPECT_EQ(m.text(), c.text);
        EXPECT_EQ(m.mark().anchor, c.mark.anchor);
        EXPECT_EQ(m.mark().caret, c.mark.caret);
        EXPECT_EQ(m.changed(), c.changed);
    }
}

TEST(EditModel, SingleLineKeySequences) {
    const int BS = KEY_BACKSPACE;
    const std::vector<KeyCase> cases = {
        {"typing at the caret", "", {1, 1}, 0, chars("abc"), "abc", {4, 4}, true},
        {"insert in the middle", "ac", {2, 2}, 0, chars("b"), "abc", {3, 3}, true},
        {"typing replaces the mark", "hello", {2, 5}, 0, chars("X"), "hXo", {3, 3}, true},
        {"mark given backwards", "hello", {5, 2}, 0, chars("X"), "hXo", {3, 3}, true},
        {"refused at bufferLength", "abc", {4, 4}, 3, chars("d"), "abc", {4, 4}, false},
        {"replacing within bufferLength", "abc", {1, 2}, 3, chars("X"), "Xbc", {2, 2}, true},
        {"accented letters count once", "citt", {5, 5}, 5, chars("àx"), "città", {6, 6}, true},
        {"backspace at the start", "abc", {1, 1}, 0, {BS}, "abc", {1, 1}, false},
        {"backspace at the end", "abc", {4, 4}, 0, {BS}, "ab", {3, 3}, true},
        {"backspace over an accented letter", "città", {6, 6}, 0, {BS}, "citt", {5, 5}, true},
        {"del at the end", "abc", {4, 4}, 0, {KEY_DEL}, "abc", {4, 4}, false},
        {"del at the start", "abc", {1, 1}, 0, {KEY_DEL}, "bc", {1, 1}, true},
        {"del removes the mark", "abcd", {2, 4}, 0, {KEY_DEL}, "ad", {2, 2}, true},
        {"home then type",
         "bc",
         {3, 3},
         0,
         std::vector<int>{KEY_HOME} + chars("a"),
         "abc",
         {2, 2},
         true},
        {"end", "abc", {1, 1}, 0, {KEY_END}, "abc", {4, 4}, false},
        {"shift+home marks back", "abc", {3, 3}, 0, {KEY_SHIFT + KEY_HOME}, "abc", {3, 1}, false},
        {"left collapses a mark to its start",
         "abcd",
         {2, 4},
         0,
         {KEY_LEFT},
         "abcd",
         {2, 2},
         false},
        {"right collapses a mark to its end",
         "abcd",
         {4, 2},
         0,
         {KEY_RIGHT},
         "abcd",
         {4, 4},
         false},
        {"left and right stop at the ends",
         "ab",
         {1, 1},
         0,
         {KEY_LEFT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT},
         "ab",
         {3, 3},
         false},
        {"shift+right extends",
         "abc",
         {1, 1},
         0,
         {KEY_SHIFT + KEY_RIGHT, KEY_SHIFT + KEY_RIGHT},
         "abc",
         {1, 3},
         false},
        {"ctrl+right to the next word",
         "ab cd",
         {1, 1},
         0,
         {KEY_CTRL + KEY_RIGHT},
         "ab cd",
         {4, 4},
         false},
        {"ctrl+left to the word start",
         "ab cd",
         {6, 6},
         0,
         {KEY_CTRL + KEY_LEFT},
         "ab cd",
         {4, 4},
         false},
        {"up and down mean nothing", "abc", {2, 2}, 0, {KEY_UP, KEY_DOWN}, "abc", {2, 2}, false},
        {"enter inserts nothing", "abc", {2, 2}, 0, {KEY_ENTER}, "abc", {2, 2}, false},
        {"key 0 does nothing", "abc", {2, 3}, 0, {0}, "abc", {2, 3}, false},
        {"ctrl+z undoes every change",
         "abc",
         {4, 4},
         0,
         chars("de") + std::vector<int>{BS, 26},
         "abc",
         {4, 4},
         false},
        {"ctrl+a marks all", "abc", {2, 2}, 0, {1}, "abc", {1, 4}, false},
    };
    runCases(cases, false);
}

TEST(EditModel, MultiLineKeySequences) {
    const std::vector<KeyCase> cases = {
        {"enter inserts a line feed", "ab", {2, 2}, 0, {KEY_ENTER}, "a\nb", {3, 3}, true},
        {"enter keeps the text's break form",
         "a\r\nb",
         {5, 5},
         0,
         {KEY_ENTER},
         "a\r\nb\r\n",
         {7, 7},
         true},
        {"tab inserts a tab", "", {1, 1}, 0, {KEY_TAB}, "\t", {2, 2}, true},
        {"up keeps the column", "abcd\nxy", {8, 8}, 0, {KEY_UP}, "abcd\nxy", {3, 3}, false},
        {"down clamps to a short line",
         "abcd\nxy",
         {4, 4},
         0,
         {KEY_DOWN},
         "abcd\nxy",
         {8, 8},
         false},
        {"down on the last line stays", "ab\ncd", {5, 5}, 0, {KEY_DOWN}, "ab\ncd", {5, 5}, false},
        {"down over a crlf break", "ab\r\ncd", {2, 2}, 0, {KEY_DOWN}, "ab\r\ncd", {6, 6}, false},
        {"page down moves two lines here",
         "a\nb\nc\nd",
         {1, 1},
         0,
         {KEY_PGDN},
         "a\nb\nc\nd",
         {5, 5},
         false},
        {"shift+down marks", "ab\ncd", {1, 1}, 0, {KEY_SHIFT + KEY_DOWN}, "ab\ncd", {1, 4}, false},
        {"home and end are the line's",
         "ab\ncd",
         {5, 5},
         0,
         {KEY_HOME, KEY_SHIFT + KEY_END},
         "ab\ncd",
         {4, 6},
         false},
        {"ctrl+home is the text's",
         "ab\ncd",
         {5, 5},
         0,
         {KEY_CTRL + KEY_HOME},
         "ab\ncd",
         {1, 1},
         false},
        {"backspace removes a crlf whole",
         "a\r\nb",
         {4, 4},
         0,
         {KEY_BACKSPACE},
         "ab",
         {2, 2},
         true},
        {"del removes a crlf whole", "a\r\nb", {2, 2}, 0, {KEY_DEL}, "ab", {2, 2}, true},
        {"right steps over a crlf", "a\r\nb", {2, 2}, 0, {KEY_RIGHT}, "a\r\nb", {4, 4}, false},
    };
    runCases(cases, true);
}

TEST(EditModel, MarksAreClampedAndSetTextNeverCuts) {
    EditModel m(3);
    m.setText("12345,00"); // longer than bufferLength: kept whole
    EXPECT_EQ(m.text(), "12345,00");
    EXPECT_EQ(m.mark(), (EditModel::Mark{1, 1}));
    m.setMark(0, 99);
    EXPECT_EQ(m.mark(), (EditModel::Mark{1, 9}));
    m.setMark(7, 3); // either order is kept as given
    EXPECT_EQ(m.mark().anchor, 7);
    EXPECT_EQ(m.mark().start(), 3);
    EXPECT_FALSE(m.type(U"x")); // 8 - 4 + 1 > 3
    EXPECT_EQ(m.text(), "12345,00");
}

TEST(EditModel, UndoGoesBackToTheUnchangedText) {
    EditModel m;
    m.setText("abc");
    m.setCaret(4);
    EXPECT_FALSE(m.undo()); // nothing to undo
    m.type(U"d");
    m.type(U"e");
    m.setMark(1, 2);
    m.deleteMarked();
    EXPECT_EQ(m.text(), "bcde");
    EXPECT_TRUE(m.undo());
    EXPECT_EQ(m.text(), "abc");
    EXPECT_EQ(m.mark(), (EditModel::Mark{4, 4}));
    EXPECT_FALSE(m.changed());
    EXPECT_FALSE(m.undo());

    // setChanged(false) makes the text the new base; setText forgets it.
    m.type(U"x");
    m.setChanged(false);
    m.type(U"y");
    m.undo();
    EXPECT_EQ(m.text(), "abcx");
    m.type(U"z");
    m.setText("new");
    EXPECT_FALSE(m.undo());
    EXPECT_EQ(m.text(), "new");
}

// A whole new text as an edit: changed and undoable, an equal text no
// change; the revision counts the text's changes, not the mark's.
TEST(EditModel, ReplaceAllIsAnEdit) {
    EditModel m(5);
    m.setText("12:30");
    const auto start = m.revision();
    m.setCaret(4);
    EXPECT_EQ(m.revision(), start);
    EXPECT_FALSE(m.replaceAll(U"12:30"));
    EXPECT_FALSE(m.changed());
    EXPECT_EQ(m.mark(), (EditModel::Mark{1, 1}));
    EXPECT_EQ(m.revision(), start);
    EXPECT_TRUE(m.replaceAll(U"23:0 "));
    EXPECT_TRUE(m.changed());
    EXPECT_NE(m.revision(), start);
    EXPECT_EQ(m.mark(), (EditModel::Mark{1, 1}));
    EXPECT_TRUE(m.undo());
    EXPECT_EQ(m.text(), "12:30");
}

TEST(EditModel, ClipboardCommands) {
    EditModel m(6);
    FakeClipboard clip;
    m.setText("abcdef");
    EXPECT_FALSE(editCopy(m, clip)); // nothing marked: the clipboard keeps its text
    m.setMark(2, 4);
    EXPECT_TRUE(editCopy(m, clip));
    EXPECT_EQ(clip.held, "bc");
    EXPECT_EQ(m.text(), "abcdef");
    EXPECT_TRUE(editCut(m, clip));
    EXPECT_EQ(m.text(), "adef");
    EXPECT_EQ(m.mark(), (EditModel::Mark{2, 2}));

    // Paste fits what bufferLength leaves room for, and one line only.
    clip.held = "XYZW\nsecond";
    EXPECT_TRUE(editPaste(m, clip, false));
    EXPECT_EQ(m.text(), "aXYdef");
    EXPECT_EQ(m.mark(), (EditModel::Mark{4, 4}));
    EXPECT_FALSE(editPaste(m, clip, false)); // full, nothing marked: no change

    // A text already past bufferLength: a paste that cannot insert leaves
    // the marked text in place; one that fits replaces the mark.
    EditModel over(3);
    over.setText("abcdef");
    over.setMark(1, 3);
    EXPECT_FALSE(editPaste(over, clip, false));
    EXPECT_EQ(over.text(), "abcdef");
    EXPECT_FALSE(over.changed());
    over.setMark(1, 5);
    EXPECT_TRUE(editPaste(over, clip, false)); // 2 kept: room for 1
    EXPECT_EQ(over.text(), "Xef");

    EditModel mle;
    mle.setText("");
    clip.held = "one\r\ntwo";
    EXPECT_TRUE(editPaste(mle, clip, true));
    EXPECT_EQ(mle.text(), "one\r\ntwo");
}

} // namespace
