#include "controls/entry/SeparatedEditRules.h"

#include "controls/entry/EntryKeyRules.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventCodes.h"

namespace controls::entry {

namespace {

constexpr int kFirstDroppedCode = 65000; // keys from here on are special keys

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isSeparatorPos(int p) {
    return p == kFirstSeparator || p == kSecondSeparator;
}

// The character at 1-based position p, 0 outside the text.
char32_t charAt(const std::u32string& text, int p) {
    if (p < 1 || p > static_cast<int>(text.size()))
        return 0;
    return text[static_cast<std::size_t>(p - 1)];
}

// Step A. Answers the key for step B, 0 when dropped.
int prepare(TypedFieldTarget& field, int key, const SeparatedRules& rules) {
    const Mark m = field.queryMarked();
    const std::string text = field.editBuffer();
    const int len = rt::CharLen(text);
    const bool whole = m.lo() == 1 && m.hi() == len + 1;
    if (whole && (rules.clearsOnAnyKey(text) || isDigitKey(key) ||
                  (key == rt::KEY_SPACE && rules.deleteWithSpace))) {
        // The whole text gives way at once: a blank text that stays blank
        // is no change.
        field.showText(blankText(rules.layout));
        return key;
    }
    if (!m.empty()) {
        const int c = m.first;
        field.setMarked({c, c});
        if (isSeparatorPos(c)) {
            field.setMarked({c - 1, c - 1});
            return 0;
        }
    }
    return key;
}

// Step B with the caret read after step A. Answers the key for the entry
// field, 0 when dropped or consumed.
int handle(TypedFieldTarget& field, int key, const SeparatedLayout& layout) {
    const int p = field.queryMarked().first;
    const std::string buffer = field.editBuffer();
    const std::u32string text = rt::ToChars(buffer);
    const int len = static_cast<int>(text.size());
    if (key == rt::KEY_RIGHT) {
        const char32_t next = charAt(text, p);
        return next == 0 || next == U' ' ? 0 : key;
    }
    if (key == rt::KEY_DEL) {
        field.showText(rebuildWithout(buffer, p, layout));
        field.setMarked({p, p});
        return 0;
    }
    if (key == rt::KEY_BACKSPACE) {
        const int q = (p == kFirstSeparator + 1 || p == kSecondSeparator + 1) ? p - 1 : p;
        if (q <= 1) {
            field.setMarked({1, 1});
            return 0;
        }
        field.showText(rebuildWithout(buffer, q - 1, layout));
        field.setMarked({q - 1, q - 1});
        return 0;
    }
    if (isDigitKey(key)) {
        int at = p;
        if (isSeparatorPos(at) && at <= len && charAt(text, at) == layout.separator)
            ++at; // overwrite the digit after the separator, never the separator
        field.setMarked({at, at + 1});
        field.deleteMarked();
        return key;
    }
    if ((key >= rt::kFirstPrintable && key < kFirstDroppedCode && !isDigitKey(key)) ||
        key >= rt::KEY_TEXT)
        return 0;
    return key;
}

// Step D. Only a separator is jumped: the end of a five-character time
// (position 6) is no separator, so Shift+End can still mark the whole time.
void skipSeparator(TypedFieldTarget& field, int key, char32_t separator) {
    const int s = field.queryMarked().second;
    if (!isSeparatorPos(s) || charAt(rt::ToChars(field.editBuffer()), s) != separator)
        return;
    const int to = key == rt::KEY_LEFT ? s - 1 : s + 1;
    field.setMarked({to, to});
}

} // namespace

std::string blankText(const SeparatedLayout& layout) {
    std::u32string t(static_cast<std::size_t>(std::max(0, layout.length)), U' ');
    for (int p : {kFirstSeparator, kSecondSeparator})
        if (p <= layout.length)
            t[static_cast<std::size_t>(p - 1)] = layout.separator;
    return rt::FromChars(t);
}

std::string rebuildWithout(std::string_view text, int removed, const SeparatedLayout& layout) {
    const std::u32string chars = rt::ToChars(text);
    std::u32string kept;
    for (int p = 1; p <= layout.length && p <= static_cast<int>(chars.size()); ++p) {
        const char32_t c = chars[static_cast<std::size_t>(p - 1)];
        if (p != removed && (isDigit(c) || c == U' '))
            kept += c;
    }
    std::u32string out;
    std::size_t next = 0;
    for (int p = 1; p <= layout.length; ++p) {
        if (isSeparatorPos(p)) {
            out += layout.separator;
        } else {
            out += next < kept.size() ? kept[next] : U' ';
            ++next;
        }
    }
    return rt::FromChars(out);
}

void separatedKeyboard(TypedFieldTarget& field, int key, const SeparatedRules& rules) {
    int pass = key;
    if (field.mayEdit()) {
        pass = prepare(field, key, rules);
        if (pass != 0)
            pass = handle(field, pass, rules.layout);
    }
    field.baseKeyboard(pass);
    skipSeparator(field, key, rules.layout.separator);
}

} // namespace controls::entry
