#include "runtime/gui/OperatorScript.h"

#include "runtime/core/Text.h"

#include <array>

namespace rt {

namespace {

constexpr std::array<std::string_view, 8> kWords = {"",      "ok",     "cancel", "abort",
                                                    "retry", "ignore", "yes",    "no"};

// Splits off the first blank-separated token of `s` (already trimmed).
std::string_view takeToken(std::string_view& s) {
    std::size_t end = 0;
    while (end < s.size() && !isAsciiSpace(s[end])) {
        ++end;
    }
    std::string_view token = s.substr(0, end);
    s = trimSpace(s.substr(end));
    return token;
}

} // namespace

int answerCode(std::string_view word) {
    const std::string w = lowerAscii(word);
    for (std::size_t i = 1; i < kWords.size(); ++i) {
        if (w == kWords[i]) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

std::string answerWord(int code) {
    if (code < 1 || code >= static_cast<int>(kWords.size())) {
        return {};
    }
    return std::string(kWords[static_cast<std::size_t>(code)]);
}

std::vector<OperatorAnswer> parseOperatorScript(std::string_view text) {
    std::vector<OperatorAnswer> answers;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3); // a byte-order mark some editors write
    }
    int lineNo = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++lineNo;

        line = trimSpace(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        OperatorAnswer answer;
        answer.line = lineNo;
        answer.word = lowerAscii(takeToken(line));
        answer.code = answerCode(answer.word);
        if (!line.empty()) {
            // Only "then <drive entry>" may follow the word; anything else
            // makes the line no answer, so a typo never passes for a "yes".
            std::string_view keyword = takeToken(line);
            if (lowerAscii(keyword) == "then" && !line.empty()) {
                answer.driveEntry = std::string(line);
            } else {
                answer.word += ' ';
                answer.word += lowerAscii(keyword);
                if (!line.empty()) {
                    answer.word += ' ';
                    answer.word += lowerAscii(line);
                }
                answer.code = 0;
            }
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}

} // namespace rt
