#pragma once
// Environment variables written as %NAME% inside a text (registry values
// such as sound file paths).

#include <optional>
#include <string>

namespace services {

// The first %NAME% token of `text`, both percent signs included; nothing when
// the text holds fewer than two percent signs.
std::optional<std::string> ESTRAI_VARENV(const std::string& text);

// `text` with every %NAME% token replaced by the value of the environment
// variable NAME ("" when it is undefined). Values that hold tokens are
// expanded in turn; the expansion stops when a pass changes nothing or after
// a bounded number of passes, so a variable that names itself cannot loop.
std::string ESTRAI_FULLNAME(const std::string& text);

} // namespace services
