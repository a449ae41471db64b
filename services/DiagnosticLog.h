#pragma once
// Lines for the application's diagnostic log file.

#include <string>

namespace services {

// Appends `text` and a carriage return and line feed, in one write, at the
// current position of the file whose handle the PRIVATE pr_HandleLog holds.
// Does nothing when pr_HandleLog is NIL or was never declared. The write's
// result is not examined.
void WRITECHANALLOG(const std::string& text);

} // namespace services
