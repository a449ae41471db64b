#pragma once
// The date field's texts and its check at focus loss, under the runtime's
// date format ("mm/dd/yy", or "mm/dd/yyyy" with the century setting), its
// two-digit-year window and today's date (all in runtime/core/DateFormat.h).

#include "controls/entry/SeparatedEditRules.h"
#include "runtime/core/Value.h"

#include <string>
#include <string_view>

namespace controls::entry {

inline constexpr int kDateLength = 8;
inline constexpr int kDateLengthWithCentury = 10;

// The field's length under the century setting of this moment.
int dateFieldLength();

// The layout of a field of `length` characters; the separator is the date
// format's (the character after the month).
SeparatedLayout dateLayout(int length);

// The date a text in the field reads as: the empty date for a blank text, a
// text that is no date, and a text with a part left half typed (digits and
// blanks between two separators, as in "12/25/201 " or "12/2 /09").
rt::Date fieldDate(std::string_view text);

// The text for setData(value): a date in the date format, a text unchanged;
// anything else (NIL, a number) the blank date text.
std::string dateText(const rt::Value& value);

// The text for a value read from the data link: a date in the date format,
// a text rewritten in the date format (blank when it is no date); anything
// else the blank date text.
std::string dateLinkText(const rt::Value& linked);

struct DateCheck {
    std::string text; // what the field shows afterwards
    bool valid = false;
};

// The check at focus loss. A text whose year (its last two or four
// characters) is blank gets the current year, four digits with the century
// setting, else the last two, before it is read (fieldDate); a text that
// reads as a date is shown in the date format and is valid; any other text
// is cleared to the blank date text, which is valid unless checkEmpty.
DateCheck dateCheck(std::string_view text, bool checkEmpty);

SeparatedRules dateRules(int length, bool deleteWithSpace);

} // namespace controls::entry
