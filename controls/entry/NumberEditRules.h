#pragma once
// The number field's pictures, texts and key rules. Texts are in the Italian
// form: "," before the decimals, "." between thousands.

#include "controls/entry/TypedFieldTarget.h"
#include "runtime/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace controls::entry {

struct NumberPictures {
    std::string input; // shown while the field has the focus: "9999999.99"
    std::string show;  // shown otherwise, with thousands separators when asked: "9,999,999.99"
    bool operator==(const NumberPictures&) const = default;
};

// aLength digit places with "." at position aLength - nDecim when
// 0 < nDecim < aLength - 1; the display picture adds "," every three
// integer places when `thousands`.
NumberPictures makePicture(int aLength, int nDecim, bool thousands);

// The integer places the keyboard allows: aLength without decimals, else
// aLength - nDecim - 1.
int integerCapacity(int aLength, int nDecim);

// Whether a field text reads back as the number it shows: blanks only
// before and after an optional sign, digits (with "." between thousands)
// and at most one comma ("  -12,5", "1.234,5"). "5 -1234,50" or "-  12" do not: the reading stops
// at the blank and gives another number.
bool readsAsShown(std::string_view text);

// The number a field text stands for (UNTRANSF, then Val): "1.234,5" is 1234.5.
double numberOfText(std::string_view text);

// `value` in the Italian form of `picture`. A value too large for the
// picture is written whole rather than in stars, so reading the text back
// never gives another number.
std::string numberText(double value, std::string_view picture);

// Whether `value` in `picture` shows its own digits: true when, rounded to
// the picture's decimals, it needs at most 15 significant digits (the
// rounding then is the picture's), or when the text still reads back as the
// same value; false when the text would stand for another number
// ("123456789012346000,00" for 123456789012345678) and for an infinite or
// undefined value.
bool showsExactly(double value, std::string_view picture);

// The text setData shows for `value`: a number times `conversion` in the
// display picture; a text unchanged. Anything else (a date, a logical, an
// array) is no number: nothing, and the field keeps its text.
std::optional<std::string> numberDataText(const rt::Value& value, double conversion,
                                          std::string_view showPicture);

// The text for a value read from the data link: a number, or a text read as
// a number, times `conversion` in the display picture. Anything else:
// nothing, and the field keeps its text.
std::optional<std::string> numberLinkText(const rt::Value& linked, double conversion,
                                          std::string_view showPicture);

struct NumberShape {
    int aLength = 10;
    int nDecim = 0;
};

// One key of a number field. A field that may not be edited hands every key
// to its entry field. Otherwise: Left posts Backspace to the field; Right,
// Backspace and F1-F12 go to the entry field; Del deletes the marked text or
// the character after the caret; a sign only in front of the figures; a
// digit when its part has room (a beep otherwise), followed at once by the
// decimal comma when it fills the integer part; "." and "," insert the one
// decimal comma and cut the decimals beyond nDecim. A sign, digit or comma
// that would leave a text that does not read back as the number it shows
// (readsAsShown) is refused with a beep; other characters up to
// 126 are dropped; any other key goes to a cell-group parent when the field
// is in one, else to the entry field.
void numberKeyboard(TypedFieldTarget& field, int key, const NumberShape& shape);

} // namespace controls::entry
