#include "controls/entry/DateEditRules.h"

#include "runtime/core/DateFormat.h"
#include "runtime/core/Text.h"

namespace controls::entry {

namespace {

constexpr int kYearPos = 7; // the year follows "mm/dd/"
constexpr int kShortYearDigits = 2;
constexpr int kFullYearDigits = 4;
constexpr std::size_t kFormatSeparatorIndex = 2;

bool blank(std::u32string_view t) {
    return t.find_first_not_of(U' ') == std::u32string_view::npos;
}

std::string yearDigits(int year, int digits) {
    std::string y = std::to_string(year);
    if (static_cast<int>(y.size()) < digits)
        y.insert(0, static_cast<std::size_t>(digits) - y.size(), '0');
    return y.substr(y.size() - static_cast<std::size_t>(digits));
}

// A part between separators that holds both digits and blanks was left half
// typed ("2 " as a year, "2 " as a day): such a text is no date.
bool halfTyped(std::u32string_view t, char32_t separator) {
    std::size_t from = 0;
    while (from <= t.size()) {
        const std::size_t to = std::min(t.find(separator, from), t.size());
        const std::u32string_view part = t.substr(from, to - from);
        const bool hasBlank = part.find(U' ') != std::u32string_view::npos;
        const bool hasOther = part.find_first_not_of(U' ') != std::u32string_view::npos;
        if (hasBlank && hasOther)
            return true;
        from = to + 1;
    }
    return false;
}

} // namespace

rt::Date fieldDate(std::string_view text) {
    if (halfTyped(rt::ToChars(text), dateLayout(dateFieldLength()).separator))
        return {};
    return rt::CToD(std::string(text));
}

int dateFieldLength() {
    return rt::century() ? kDateLengthWithCentury : kDateLength;
}

SeparatedLayout dateLayout(int length) {
    const std::string fmt = rt::dateFormat();
    const char32_t sep = fmt.size() > kFormatSeparatorIndex
                             ? static_cast<char32_t>(fmt[kFormatSeparatorIndex])
                             : U'/';
    return {sep, length};
}

std::string dateText(const rt::Value& value) {
    if (value.isText())
        return value.text();
    return rt::DToC(value.isDate() ? value.date() : rt::Date());
}

std::string dateLinkText(const rt::Value& linked) {
    if (linked.isText())
        return rt::DToC(fieldDate(linked.text()));
    return dateText(linked.isDate() ? linked : rt::Value());
}

DateCheck dateCheck(std::string_view text, bool checkEmpty) {
    const std::u32string t = rt::ToChars(text);
    const int digits = rt::century() ? kFullYearDigits : kShortYearDigits;
    std::string candidate(text);
    const std::size_t n = static_cast<std::size_t>(digits);
    if (t.size() >= n && blank(std::u32string_view(t).substr(t.size() - n)))
        candidate =
            rt::FromChars(t.substr(0, kYearPos - 1)) + yearDigits(rt::Today().year(), digits);
    const rt::Date d = fieldDate(candidate);
    if (!d.empty())
        return {rt::DToC(d), true};
    return {rt::DToC(rt::Date()), !checkEmpty};
}

SeparatedRules dateRules(int length, bool deleteWithSpace) {
    return {dateLayout(length), [](const std::string& text) { return fieldDate(text).empty(); },
            deleteWithSpace};
}

} // namespace controls::entry
