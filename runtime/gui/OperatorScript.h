#pragma once
// The answers file of the scripted operator: one answer a line, one of
// yes no ok cancel retry abort ignore (any case). "yes then A=/tmp/t/vol2"
// re-maps a drive before answering; what follows "then" is one drive-map
// entry, options included. Blank lines and lines whose first non-blank
// character is "#" are skipped. A UTF-8 byte-order mark at the start is
// ignored.

#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct OperatorAnswer {
    std::string word;       // the answer word as written, lower-cased
    int code = 0;           // its answer code 1..7; 0 for a word that is none
    std::string driveEntry; // the entry after "then"; empty when none
    int line = 0;           // 1-based line number in the file
};

// The answer code of a word (1 ok ... 7 no, any case); 0 when unknown.
int answerCode(std::string_view word);

// The word of an answer code ("ok" ... "no"); "" for any other number.
std::string answerWord(int code);

// The answers of a file's text, in order.
std::vector<OperatorAnswer> parseOperatorScript(std::string_view text);

} // namespace rt
