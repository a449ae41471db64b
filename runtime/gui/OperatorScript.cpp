#include "runtime/gui/OperatorScript.h"

#include <array>
#include <cctype>

namespace rt {

namespace {

constexpr std::array<std::string_view, 8> kWords = {"",      "ok",     "cancel", "abort",
                                                    "retry", "ignore", "yes",    "no"};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Splits off the first blank-separated token of `s` (already trimmed).
std::string_view takeToken(std::string_view& s) {
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end])) {
        ++end;
    }
    std::string_view token = s.substr(0, end);
    s = trim(s.substr(end));
    return token;
}

} // namespace

int answerCode(std::string_view word) {
    const std::string w = lower(word);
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

        line = trim(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        OperatorAnswer answer;
        answer.line = lineNo;
        answer.word = lower(takeToken(line));
        answer.code = answerCode(answer.word);
        if (!line.empty()) {
            // Only "then <drive entry>" may follow the word; anything else
            // makes the line no answer, so a typo never passes for a "yes".
            std::string_view keyword = takeToken(line);
            if (lower(keyword) == "then" && !line.empty()) {
                answer.driveEntry = std::string(line);
            } else {
                answer.word += ' ';
                answer.word += lower(keyword);
                if (!line.empty()) {
                    answer.word += ' ';
                    answer.word += lower(line);
                }
                answer.code = 0;
            }
        }
        answers.push_back(std::move(answer));
    }
    return answers;
}

} // namespace rt
