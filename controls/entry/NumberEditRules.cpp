#include "controls/entry/NumberEditRules.h"

#include "controls/entry/EntryKeyRules.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/gui/EventCodes.h"
#include "services/TextHelpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace services;

namespace controls::entry {

namespace {

constexpr int kThousandsGroup = 3;
constexpr int kLastPrintable = 126;
constexpr char32_t kComma = U',';

// 1-based position of the first "," in the text, 0 when there is none.
int commaPos(const std::u32string& t) {
    const auto i = t.find(kComma);
    return i == std::u32string::npos ? 0 : static_cast<int>(i) + 1;
}

// Whether typing `c` over the mark leaves a text that reads back as the number
// it shows; when it does not, the key is refused with a beep.
bool typedKeepsTheNumber(TypedFieldTarget& field, char32_t c) {
    const Mark m = field.queryMarked();
    std::u32string t = rt::ToChars(field.editBuffer());
    const auto lo = std::min(t.size(), static_cast<std::size_t>(std::max(1, m.lo()) - 1));
    const auto hi = std::min(t.size(), static_cast<std::size_t>(std::max(1, m.hi()) - 1));
    t.replace(lo, hi - lo, 1, c);
    if (readsAsShown(rt::FromChars(t)))
        return true;
    field.beep();
    return false;
}

void signKey(TypedFieldTarget& field, int key) {
    const Mark m = field.queryMarked();
    const std::u32string t = rt::ToChars(field.editBuffer());
    const std::size_t from = static_cast<std::size_t>(std::max(1, m.hi()) - 1);
    const bool signAfter = from < t.size() && t.find_first_of(U"+-", from) != std::u32string::npos;
    const std::u32string before =
        t.substr(0, std::min(t.size(), std::size_t(std::max(0, m.lo() - 1))));
    const bool blanksBefore = before.find_first_not_of(U' ') == std::u32string::npos;
    if (!signAfter && blanksBefore && typedKeepsTheNumber(field, static_cast<char32_t>(key)))
        field.baseKeyboard(key);
}

void commaKey(TypedFieldTarget& field, const NumberShape& shape) {
    if (!field.queryMarked().empty())
        field.deleteMarked();
    if (commaPos(rt::ToChars(field.editBuffer())) != 0 || shape.nDecim <= 0)
        return;
    if (!typedKeepsTheNumber(field, kComma))
        return;
    field.baseKeyboard(static_cast<int>(kComma));
    const std::u32string t = rt::ToChars(field.editBuffer());
    const int c = commaPos(t);
    if (c == 0)
        return; // the comma was refused: there is nothing to count decimals from
    const int len = static_cast<int>(t.size());
    if (len - c >= shape.nDecim) {
        field.setMarked({c + shape.nDecim + 1, len + 1});
        field.deleteMarked();
    }
}

void digitKey(TypedFieldTarget& field, int key, const NumberShape& shape) {
    Mark m = field.queryMarked();
    if (!m.empty()) {
        field.deleteMarked();
        m = field.queryMarked();
    }
    const std::u32string t = rt::ToChars(field.editBuffer());
    const int c = commaPos(t);
    const int p = m.second;
    const int len = static_cast<int>(t.size());
    const int capacity = integerCapacity(shape.aLength, shape.nDecim);
    if (c > 0 && p > c && len - c >= shape.nDecim) {
        field.beep(); // the decimals are full
        return;
    }
    if (c > 0 && p <= c && c == capacity + 1) {
        field.beep(); // the integer part is full
        return;
    }
    if (!typedKeepsTheNumber(field, static_cast<char32_t>(key)))
        return;
    field.baseKeyboard(key);
    if (p == capacity)
        numberKeyboard(field, static_cast<int>(kComma), shape);
}

} // namespace

NumberPictures makePicture(int aLength, int nDecim, bool thousands) {
    const int len = std::max(0, aLength);
    NumberPictures p;
    p.input.assign(static_cast<std::size_t>(len), '9');
    if (nDecim > 0 && nDecim < len - 1)
        p.input[static_cast<std::size_t>(len - nDecim - 1)] = '.';
    if (!thousands) {
        p.show = p.input;
        return p;
    }
    const auto dot = p.input.find('.');
    const int n = dot == std::string::npos || dot == 0 ? len : static_cast<int>(dot);
    for (int i = 1; i <= n; ++i) {
        p.show += p.input[static_cast<std::size_t>(i - 1)];
        if ((n - i) % kThousandsGroup == 0 && i < n)
            p.show += ',';
    }
    p.show += p.input.substr(static_cast<std::size_t>(n));
    return p;
}

int integerCapacity(int aLength, int nDecim) {
    return nDecim == 0 ? aLength : aLength - nDecim - 1;
}

bool readsAsShown(std::string_view text) {
    const std::string t = rt::AllTrim(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool commaSeen = false;
    for (; i < t.size(); ++i) {
        if (t[i] == ',' && !commaSeen)
            commaSeen = true;
        else if ((t[i] < '0' || t[i] > '9') && !(t[i] == '.' && !commaSeen))
            return false;
    }
    return true;
}

double numberOfText(std::string_view text) {
    return rt::Val(UNTRANSF(std::string(text)));
}

std::string numberText(double value, std::string_view picture) {
    return rt::TransformItalian(value, picture);
}

bool showsExactly(double value, std::string_view picture) {
    constexpr int significantDigits = 15;
    if (!std::isfinite(value))
        return false;
    const auto point = picture.find('.');
    const int decimals = point == std::string_view::npos
                             ? 0
                             : static_cast<int>(std::count(
                                   picture.begin() + static_cast<long>(point), picture.end(), '9'));
    std::array<char, 512> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::fixed, decimals);
    if (res.ec != std::errc())
        return false;
    const std::string_view exact(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const auto first = exact.find_first_of("123456789");
    const auto digits = first == std::string_view::npos
                            ? 0
                            : std::count_if(exact.begin() + static_cast<long>(first), exact.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
    if (digits <= significantDigits)
        return true;
    double exactValue = 0;
    std::from_chars(exact.data(), exact.data() + exact.size(), exactValue);
    return numberOfText(numberText(value, picture)) == exactValue;
}

std::optional<std::string> numberDataText(const rt::Value& value, double conversion,
                                          std::string_view showPicture) {
    if (value.isNumber())
        return numberText(value.number() * conversion, showPicture);
    if (value.isText())
        return value.text();
    return std::nullopt;
}

std::optional<std::string> numberLinkText(const rt::Value& linked, double conversion,
                                          std::string_view showPicture) {
    if (linked.isText())
        return numberText(numberOfText(linked.text()) * conversion, showPicture);
    if (linked.isNumber())
        return numberText(linked.number() * conversion, showPicture);
    return std::nullopt;
}

void numberKeyboard(TypedFieldTarget& field, int key, const NumberShape& shape) {
    if (!field.mayEdit()) {
        field.baseKeyboard(key);
        return;
    }
    if (key == rt::KEY_LEFT) {
        field.postKeyToSelf(rt::KEY_BACKSPACE);
    } else if (key == rt::KEY_RIGHT || key == rt::KEY_BACKSPACE ||
               (key >= rt::KEY_F1 && key <= rt::KEY_F12)) {
        field.baseKeyboard(key);
    } else if (key == rt::KEY_DEL) {
        const Mark m = field.queryMarked();
        if (m.empty())
            field.setMarked({m.second, m.second + 1});
        field.deleteMarked();
        field.baseKeyboard(0);
    } else if (key == '+' || key == '-') {
        signKey(field, key);
    } else if (isDigitKey(key)) {
        digitKey(field, key, shape);
    } else if (key == '.' || key == ',') {
        commaKey(field, shape);
    } else if (key >= rt::kFirstPrintable && key <= kLastPrintable) {
        return; // dropped
    } else if (field.inCellGroup()) {
        field.postKeyToParent(key);
    } else {
        field.baseKeyboard(key);
    }
}

} // namespace controls::entry
