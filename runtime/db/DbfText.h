#pragma once
// How a table file holds its text: in the code page its header's
// language-driver byte names.
//
// A byte that names no code page of its own (0, or 0x57 "the ANSI code page of
// the machine that wrote the file") leaves each text to tell: text that is
// valid UTF-8 was written on a system like this one, where the ANSI code page
// is UTF-8; any other text was written on Windows, in Windows-1252. A byte
// naming a code page this runtime does not hold (the double-byte East Asian
// ones, the Macintosh ones) is read the same way.

#include "runtime/core/CodePage.h"

#include <optional>
#include <string>
#include <string_view>

namespace rt::db {

class DbfText {
public:
    explicit DbfText(unsigned char languageDriver = 0);

    // The code page the language driver names; none when it leaves each text
    // to tell.
    std::optional<CodePage> codePage() const { return codePage_; }
    // The text (UTF-8) of a text field's bytes.
    std::string toUtf8(std::string_view stored) const;

private:
    std::optional<CodePage> codePage_;
};

} // namespace rt::db
