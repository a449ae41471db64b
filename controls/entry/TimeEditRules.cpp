#include "controls/entry/TimeEditRules.h"

#include "runtime/core/Text.h"

namespace controls::entry {

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPos = 4;
constexpr int kSecondsPos = 7;

// The two-digit part at 1-based `pos` when its first digit is at most
// `maxFirst` and its value below `limit`.
bool validPart(const std::u32string& t, int pos, char32_t maxFirst, int limit) {
    if (static_cast<int>(t.size()) < pos + 1)
        return false;
    const char32_t a = t[static_cast<std::size_t>(pos - 1)];
    const char32_t b = t[static_cast<std::size_t>(pos)];
    if (a < U'0' || a > maxFirst || b < U'0' || b > U'9')
        return false;
    return static_cast<int>((a - U'0') * 10 + (b - U'0')) < limit;
}

} // namespace

SeparatedLayout timeLayout(bool showSeconds) {
    return {U':', showSeconds ? kTimeLengthWithSeconds : kTimeLength};
}

std::string timeText(const rt::Value& value, bool showSeconds) {
    const SeparatedLayout layout = timeLayout(showSeconds);
    if (!value.isText())
        return blankText(layout);
    std::u32string t = rt::ToChars(value.text());
    t.resize(static_cast<std::size_t>(layout.length), U' ');
    for (char32_t& c : t)
        if (c == U'.')
            c = U':';
    return rt::FromChars(t);
}

bool timeIsBlank(std::string_view text) {
    for (char32_t c : rt::ToChars(text))
        if (c != U' ' && c != U':')
            return false;
    return true;
}

bool timeValid(std::string_view text, bool showSeconds, bool checkEmpty) {
    if (timeIsBlank(text))
        return !checkEmpty;
    const std::u32string t = rt::ToChars(text);
    return validPart(t, 1, U'2', kHoursPerDay) &&
           validPart(t, kMinutesPos, U'5', kMinutesPerHour) &&
           (!showSeconds || validPart(t, kSecondsPos, U'5', kMinutesPerHour));
}

SeparatedRules timeRules(bool showSeconds, bool deleteWithSpace) {
    return {timeLayout(showSeconds), [](const std::string& text) { return timeIsBlank(text); },
            deleteWithSpace};
}

} // namespace controls::entry
