#include "controls/entry/MyComboBoxRules.h"

#include "controls/entry/EntryKeyRules.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventCodes.h"

#include <algorithm>

namespace controls::entry {

rt::Value comboRowElement(const rt::Value& row, int n) {
    if (!row.isArray() || n < 1 || static_cast<std::size_t>(n) > row.array().size())
        return {};
    return row.array()[static_cast<std::size_t>(n - 1)];
}

rt::Value comboRowAt(const rt::Value& rows, int row) {
    if (rows.isArray() && row >= 1 && static_cast<std::size_t>(row) <= rows.array().size())
        return rows.array()[static_cast<std::size_t>(row - 1)];
    return rt::Array{std::string(), rt::Value()};
}

rt::Value comboRowOfValue(const rt::Value& rows, const rt::Value& v) {
    if (!v.isNil() && rows.isArray()) {
        const rt::Array& list = rows.array();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (comboRowElement(list[i], 2) == v)
                return rt::Array{static_cast<double>(i + 1)};
    }
    return rt::Array{};
}

bool comboTextMatchesARow(const rt::Value& rows, const std::string& text) {
    if (!rows.isArray())
        return false;
    for (const auto& row : rows.array()) {
        const rt::Value t = comboRowElement(row, 1);
        if (t.isText() && t.text().compare(0, text.size(), text) == 0 &&
            t.text().size() >= text.size())
            return true;
    }
    return false;
}

int comboRowOfText(const std::vector<std::string>& items, const std::string& text, int selected,
                   int shownLength) {
    const auto shows = [&](const std::string& item) {
        if (shownLength <= 0)
            return item == text;
        const std::u32string chars = rt::ToChars(item);
        return rt::FromChars(std::u32string_view(chars).substr(
                   0, static_cast<std::size_t>(shownLength))) == text;
    };
    if (selected >= 1 && static_cast<std::size_t>(selected) <= items.size() &&
        shows(items[static_cast<std::size_t>(selected - 1)]))
        return selected;
    const auto at = std::find_if(items.begin(), items.end(), shows);
    return at == items.end() ? 0 : static_cast<int>(at - items.begin()) + 1;
}

int comboFindItem(const std::vector<std::string>& items, const std::string& text) {
    const std::string want = rt::Upper(rt::RTrim(text));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (rt::Upper(rt::RTrim(items[i])) == want)
            return static_cast<int>(i + 1);
    return 0;
}

ComboKeyResult comboKeyTranslate(int key, const ComboKeyState& s) {
    if (!s.enabled)
        return {key == rt::KEY_TAB || key == rt::KEY_SHIFT_TAB ? key : 0, false, false};
    if (key == rt::KEY_ENTER)
        return s.listFocused ? ComboKeyResult{key, true, false}
                             : ComboKeyResult{rt::KEY_TAB, false, true};
    if (!s.listFocused) {
        switch (key) {
        case rt::KEY_UP:
            return {rt::KEY_SHIFT_TAB};
        case rt::KEY_DOWN:
            return {rt::KEY_TAB};
        case rt::KEY_LEFT:
            return {rt::KEY_UP};
        case rt::KEY_RIGHT:
            return {rt::KEY_DOWN};
        default:
            break;
        }
    }
    if (s.allUpperCase || (s.upperFirstChar && s.markStart == 1))
        return {entry::upperKey(key)};
    return {key};
}

} // namespace controls::entry
