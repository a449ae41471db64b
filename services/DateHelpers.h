#pragma once
// Dates written in fixed digit layouts.

#include "runtime/core/Date.h"

#include <string>

namespace services {

// The date as the current date format writes it, with every "/" removed
// ("071309" under "mm/dd/yy"); blanks only for the empty date.
std::string DWOB(const rt::Date& date);

// Day, month and year as "ddmmyyyy", whatever the date format; "00000000"
// for the empty date.
std::string DTOSIT(const rt::Date& date);

// The year's last two characters (of the year written in four places), then
// month and day: "yymmdd"; " 00000" for the empty date.
std::string DTOSSHORT(const rt::Date& date);

} // namespace services
