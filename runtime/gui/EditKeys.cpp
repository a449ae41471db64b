#include "runtime/gui/EditKeys.h"

#include "runtime/core/CodePoints.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventCodes.h"

#include <algorithm>

namespace rt {

namespace {

constexpr int KEY_CTRL_A = 1;
constexpr int KEY_CTRL_C = 3;
constexpr int KEY_CTRL_V = 22;
constexpr int KEY_CTRL_X = 24;
constexpr int KEY_CTRL_Z = 26;

// Positions below are 1-based; ch(t, p) is the character at p (right of a
// caret at p).
char32_t ch(const std::u32string& t, int p) {
    return (p >= 1 && p <= static_cast<int>(t.size())) ? t[static_cast<std::size_t>(p - 1)] : 0;
}

bool isCrLf(const std::u32string& t, int p) {
    return ch(t, p) == U'\r' && ch(t, p + 1) == U'\n';
}

int stepLeft(const std::u32string& t, int p, bool multiLine) {
    if (p <= 1)
        return 1;
    if (multiLine && p > 2 && isCrLf(t, p - 2))
        return p - 2;
    return p - 1;
}

int stepRight(const std::u32string& t, int p, bool multiLine) {
    const int last = static_cast<int>(t.size()) + 1;
    if (p >= last)
        return last;
    if (multiLine && isCrLf(t, p))
        return p + 2;
    return p + 1;
}

bool isWordChar(char32_t c) {
    if (c >= 0x80)
        return true;
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           c == U'_';
}

// Start of the next word (Ctrl+Right) and start of this or the previous word
// (Ctrl+Left).
int wordRight(const std::u32string& t, int p) {
    const int last = static_cast<int>(t.size()) + 1;
    while (p < last && isWordChar(ch(t, p)))
        ++p;
    while (p < last && !isWordChar(ch(t, p)))
        ++p;
    return p;
}

int wordLeft(const std::u32string& t, int p) {
    while (p > 1 && !isWordChar(ch(t, p - 1)))
        --p;
    while (p > 1 && isWordChar(ch(t, p - 1)))
        --p;
    return p;
}

int lineStart(const std::u32string& t, int p) {
    while (p > 1 && ch(t, p - 1) != U'\n')
        --p;
    return p;
}

// Position of the line's break ("\r" of a "\r\n"), or length + 1.
int lineEnd(const std::u32string& t, int p) {
    const int last = static_cast<int>(t.size()) + 1;
    while (p < last && ch(t, p) != U'\n' && !isCrLf(t, p))
        ++p;
    return p;
}

int lineUp(const std::u32string& t, int p) {
    const int start = lineStart(t, p);
    if (start == 1)
        return p;
    const int prevStart = lineStart(t, start - 1);
    return std::min(prevStart + (p - start), lineEnd(t, prevStart));
}

int lineDown(const std::u32string& t, int p) {
    const int start = lineStart(t, p);
    const int end = lineEnd(t, p);
    if (end == static_cast<int>(t.size()) + 1)
        return p;
    const int nextStart = stepRight(t, end, true);
    return std::min(nextStart + (p - start), lineEnd(t, nextStart));
}

// A movement: with Shift the mark grows from its anchor, without it the
// caret goes to `to` alone.
void moveTo(EditModel& m, int to, bool extend) {
    if (extend)
        m.setMark(m.mark().anchor, to);
    else
        m.setCaret(to);
}

std::u32string lineBreakOf(const std::u32string& t) {
    const auto lf = t.find(U'\n');
    if (lf != std::u32string::npos && lf > 0 && t[lf - 1] == U'\r')
        return U"\r\n";
    return U"\n";
}

// Movement keys without modifiers folded in: answers true when handled.
bool applyMove(EditModel& m, int vk, bool ctrl, bool extend, const EditKeyOptions& o) {
    const std::u32string& t = m.chars();
    const auto mk = m.mark();
    int caret = mk.caret;
    switch (vk) {
    case KEY_LEFT:
        if (!extend && !mk.empty())
            caret = mk.start();
        else
            caret = ctrl ? wordLeft(t, caret) : stepLeft(t, caret, o.multiLine);
        break;
    case KEY_RIGHT:
        if (!extend && !mk.empty())
            caret = mk.end();
        else
            caret = ctrl ? wordRight(t, caret) : stepRight(t, caret, o.multiLine);
        break;
    case KEY_HOME:
        caret = (ctrl || !o.multiLine) ? 1 : lineStart(t, caret);
        break;
    case KEY_END:
        caret = (ctrl || !o.multiLine) ? m.length() + 1 : lineEnd(t, caret);
        break;
    case KEY_UP:
    case KEY_DOWN:
    case KEY_PGUP:
    case KEY_PGDN: {
        if (!o.multiLine)
            return false;
        const bool up = vk == KEY_UP || vk == KEY_PGUP;
        const int times = (vk == KEY_PGUP || vk == KEY_PGDN) ? std::max(1, o.pageLines) : 1;
        for (int i = 0; i < times; ++i)
            caret = up ? lineUp(t, caret) : lineDown(t, caret);
        break;
    }
    default:
        return false;
    }
    moveTo(m, caret, extend);
    return true;
}

} // namespace

bool editCopy(const EditModel& model, EditClipboard& clipboard) {
    if (model.mark().empty())
        return false;
    clipboard.setText(model.markedText());
    return true;
}

bool editCut(EditModel& model, EditClipboard& clipboard) {
    if (!editCopy(model, clipboard))
        return false;
    return model.deleteMarked();
}

bool editPaste(EditModel& model, EditClipboard& clipboard, bool multiLine) {
    std::u32string chars = ToChars(clipboard.text());
    if (!multiLine) {
        const auto br = chars.find_first_of(U"\r\n");
        if (br != std::u32string::npos)
            chars.resize(br);
    }
    if (chars.empty())
        return false;
    return model.insertFitting(chars);
}

bool isPasteKey(int key) {
    return key == KEY_SHIFT + KEY_INS || key == KEY_CTRL_V;
}

EditKeyResult applyEditKey(EditModel& m, int key, const EditKeyOptions& o,
                           EditClipboard& clipboard) {
    if (key == 0)
        return EditKeyResult::Done;
    if (const char32_t c = keyChar(key)) {
        m.type(std::u32string(1, c));
        return EditKeyResult::Done;
    }
    if (key < KEY_VIRTUAL && isSurrogate(static_cast<char32_t>(key)))
        return EditKeyResult::Done; // a lone surrogate half types nothing
    switch (key) {
    case KEY_BACKSPACE:
        m.deleteBack(m.mark().empty()
                         ? m.mark().caret - stepLeft(m.chars(), m.mark().caret, o.multiLine)
                         : 1);
        return EditKeyResult::Done;
    case KEY_DEL:
        m.deleteForward(m.mark().empty()
                            ? stepRight(m.chars(), m.mark().caret, o.multiLine) - m.mark().caret
                            : 1);
        return EditKeyResult::Done;
    case KEY_CTRL + KEY_INS:
    case KEY_CTRL_C:
        editCopy(m, clipboard);
        return EditKeyResult::Done;
    case KEY_SHIFT + KEY_INS:
    case KEY_CTRL_V:
        editPaste(m, clipboard, o.multiLine);
        return EditKeyResult::Done;
    case KEY_SHIFT + KEY_DEL:
    case KEY_CTRL_X:
        editCut(m, clipboard);
        return EditKeyResult::Done;
    case KEY_CTRL_Z:
        m.undo();
        return EditKeyResult::Done;
    case KEY_CTRL_A:
        m.selectAll();
        return EditKeyResult::Done;
    case KEY_ENTER:
        if (!o.multiLine)
            return EditKeyResult::NotMine;
        m.type(lineBreakOf(m.chars()));
        return EditKeyResult::Done;
    case KEY_TAB:
        if (!o.multiLine || !o.tabInserts)
            return EditKeyResult::NotMine;
        m.type(U"\t");
        return EditKeyResult::Done;
    default:
        break;
    }
    const bool shift = key & KEY_SHIFT;
    const bool ctrl = key & KEY_CTRL;
    const bool alt = key & KEY_ALT;
    const int vk = key & ~(KEY_SHIFT | KEY_CTRL | KEY_ALT);
    if (!alt && vk > KEY_VIRTUAL && vk < KEY_VIRTUAL + KEY_VIRTUAL &&
        applyMove(m, vk, ctrl, shift, o))
        return EditKeyResult::Done;
    return EditKeyResult::NotMine;
}

} // namespace rt
