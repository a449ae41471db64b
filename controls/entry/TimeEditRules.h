#pragma once
// The time field's texts and checks: "hh:mm" or, with seconds, "hh:mm:ss".

#include "controls/entry/SeparatedEditRules.h"
#include "runtime/core/Value.h"

#include <string>
#include <string_view>

namespace controls::entry {

inline constexpr int kTimeLength = 5;
inline constexpr int kTimeLengthWithSeconds = 8;

SeparatedLayout timeLayout(bool showSeconds);

// The text a time field shows for `value`: padded with blanks or cut to the
// length, every "." turned into ":" ("12.30" shows "12:30"). No separator is
// added to a text without them. Anything that is not a text (NIL from a
// data link, a number, a date) shows the blank mask.
std::string timeText(const rt::Value& value, bool showSeconds);

// Blanks only, once every ":" counts as a blank.
bool timeIsBlank(std::string_view text);

// Hours 00-23, minutes 00-59 and, with seconds, seconds 00-59, each with both
// digits; a blank time is valid unless checkEmpty.
bool timeValid(std::string_view text, bool showSeconds, bool checkEmpty);

SeparatedRules timeRules(bool showSeconds, bool deleteWithSpace);

} // namespace controls::entry
