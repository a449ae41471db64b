#pragma once
// The date and time of day of the server that holds a network path.

#include "runtime/core/Date.h"

#include <string>

namespace services {

// Asks the server of `unc` ("\\SERVER\share\...", or "\\SERVER") for its date
// and time of day and writes them, in this workstation's local time, into
// `date` and `time` ("hh.mm"). When the server cannot be asked or gives no
// usable answer, the workstation's own date and time are written instead;
// the caller cannot tell which answered.
void RETRIEVE_DATETIMESERVER(std::string& time, rt::Date& date, const std::string& unc);

// Every byte of `text` followed by a zero byte ("AB" gives 65 0 66 0).
std::string CONVSTRUNICODE(const std::string& text);

} // namespace services
