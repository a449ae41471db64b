#pragma once
// The transcript of the boxes: one JSON object a line, appended for every box:
// {"title":…,"text":…,"buttons":4,"style":64,"default":0,"answer":6}
// followed, when they apply, by
//   "unanswered":true       the script had no answer left (or no operator)
//   "unfit":"retry"         the scripted word does not fit the button set,
//                           or is no answer word; the box got its Escape answer
//   "remap":"A=/x"          the drive entry applied before the answer
//   "remapFailed":"A=/x"    an entry that could not be applied; the box got
//                           its Escape answer instead of the scripted one

#include <string>
#include <string_view>

namespace rt {

struct BoxRecord {
    std::string title;
    std::string text; // as shown: line breaks as "\n"
    int buttons = 0;
    int style = 0;
    int defaultButton = 0;
    int answer = 0;
    bool unanswered = false;
    std::string unfit;
    std::string remap;
    std::string remapFailed;
};

// A JSON string literal (with its quotes) of UTF-8 text: quote, backslash and
// control characters escaped; bytes that are not valid UTF-8 become U+FFFD.
std::string jsonQuote(std::string_view utf8);

// The record as one JSON line, without the line end.
std::string transcriptLine(const BoxRecord& record);

// Appends the line and a line end to the file at `path` (created when
// missing); false when it cannot be written or is no ordinary file
// (OperatorFiles.h).
bool appendTranscript(const std::string& path, const BoxRecord& record);

} // namespace rt
