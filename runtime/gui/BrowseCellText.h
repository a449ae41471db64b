#pragma once
// How a browse shows a cell's value as text: a text as it is, a number in
// the runtime's default number form (ten places for the integer part, more
// when its integer part needs them, plus its decimals: a field's number has
// its field's, any other the decimals its value has), a date in the
// runtime's date format, a logical as "T" or "F"; NIL and other values as an
// empty text.

#include "runtime/core/Value.h"

#include <string>

namespace rt {

std::string browseCellText(const Value& v);
// The runtime's default number form of n (see above).
std::string defaultNumberText(const Value& n);

} // namespace rt
