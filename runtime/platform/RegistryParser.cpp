// The .reg grammar: keys, values and their data, line by line.
#include "runtime/platform/RegistryFile.h"

#include "runtime/core/Text.h"
#include "runtime/platform/RegistryDecode.h"

#include <ostream>
#include <vector>

namespace rt {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           registryFold(s.substr(0, prefix.size())) == registryFold(prefix);
}

// A quoted text starting at s[0] == '"': \" and \\ are escapes; answers the
// position after the closing quote, or npos when the quote is missing.
std::size_t parseQuoted(std::string_view s, std::string& out) {
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
            out += s[++i];
        } else if (c == '"') {
            return i + 1;
        } else {
            out += c;
        }
    }
    return std::string_view::npos;
}

std::string printable(std::string_view line) {
    std::string out;
    for (char c : line.substr(0, 120))
        out += (static_cast<unsigned char>(c) < 32) ? '?' : c;
    if (line.size() > 120)
        out += "...";
    return out;
}

} // namespace

class RegistryParser {
public:
    RegistryParser(RegistryFile& file, std::string_view source, std::ostream* diag)
        : file_(file), source_(source), diag_(diag) {}

    void run(std::string_view text) {
        std::vector<std::string_view> lines;
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t nl = text.find('\n', start);
            if (nl == std::string_view::npos) {
                lines.push_back(text.substr(start));
                break;
            }
            lines.push_back(text.substr(start, nl - start));
            start = nl + 1;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::size_t lineNo = i + 1;
            std::string line(trimSpace(lines[i]));
            if (line.empty() || line[0] == ';')
                continue;
            // A hex list may continue on the next lines after a final "\".
            if (isHexValueLine(line)) {
                while (!line.empty() && line.back() == '\\' && i + 1 < lines.size()) {
                    line.pop_back();
                    line += trimSpace(lines[++i]);
                }
            }
            handleLine(line, lineNo);
        }
    }

private:
    static bool isHexValueLine(std::string_view line) {
        if (line.empty() || (line[0] != '"' && line[0] != '@'))
            return false;
        std::size_t eq = line[0] == '@' ? 1 : std::string_view::npos;
        if (line[0] == '"') {
            std::string name;
            std::size_t end = parseQuoted(line, name);
            eq = end;
        }
        if (eq == std::string_view::npos)
            return false;
        std::string_view rest = trimSpace(line.substr(eq));
        if (rest.empty() || rest[0] != '=')
            return false;
        return startsWithNoCase(trimSpace(rest.substr(1)), "hex");
    }

    void report(std::size_t lineNo, std::string_view reason, std::string_view line) {
        if (diag_)
            *diag_ << source_ << ':' << lineNo << ": " << reason
                   << ", line ignored: " << printable(line) << '\n';
    }

    void handleLine(std::string_view line, std::size_t lineNo) {
        if (line == "Windows Registry Editor Version 5.00") {
            unicodeHex_ = true;
            return;
        }
        if (line == "REGEDIT4") {
            unicodeHex_ = false;
            return;
        }
        if (line[0] == '[') {
            handleKey(line, lineNo);
            return;
        }
        if (line[0] == '"' || line[0] == '@') {
            handleValue(line, lineNo);
            return;
        }
        report(lineNo, "not a key, a value or a comment", line);
    }

    void handleKey(std::string_view line, std::size_t lineNo) {
        current_.clear();
        if (line.back() != ']' || line.size() < 3) {
            report(lineNo, "key without closing \"]\"", line);
            return;
        }
        std::string_view inner = line.substr(1, line.size() - 2);
        bool remove = !inner.empty() && inner[0] == '-';
        if (remove)
            inner.remove_prefix(1);
        std::size_t sep = inner.find('\\');
        HKEY root = registryRootFromName(inner.substr(0, sep));
        if (!root) {
            report(lineNo, "unknown registry root", line);
            return;
        }
        std::string path =
            registryKeyPath(root, sep == std::string_view::npos ? "" : inner.substr(sep + 1));
        if (remove) {
            auto& keys = file_.keys_;
            for (auto it = keys.lower_bound(path); it != keys.end();) {
                if (it->first == path || it->first.rfind(path + "\\", 0) == 0)
                    it = keys.erase(it);
                else
                    break;
            }
            return;
        }
        current_ = path;
        file_.keys_[current_];
    }

    void handleValue(std::string_view line, std::size_t lineNo) {
        if (current_.empty()) {
            report(lineNo, "value outside a valid key", line);
            return;
        }
        std::string name;
        std::size_t pos = 1;
        if (line[0] == '"') {
            pos = parseQuoted(line, name);
            if (pos == std::string_view::npos) {
                report(lineNo, "value name without closing quote", line);
                return;
            }
        }
        std::string_view rest = trimSpace(line.substr(pos));
        if (rest.empty() || rest[0] != '=') {
            report(lineNo, "missing \"=\"", line);
            return;
        }
        rest = trimSpace(rest.substr(1));
        auto& values = file_.keys_[current_];
        std::string key = registryFold(name);
        if (rest == "-") {
            values.erase(key);
            return;
        }
        RegistryValue v;
        if (!parseData(rest, v)) {
            report(lineNo, "malformed value data", line);
            return;
        }
        values[key] = std::move(v);
    }

    bool parseData(std::string_view s, RegistryValue& v) {
        if (!s.empty() && s[0] == '"') {
            std::string text;
            std::size_t end = parseQuoted(s, text);
            if (end == std::string_view::npos || !trimSpace(s.substr(end)).empty())
                return false;
            v.type = REG_SZ;
            v.data = text + '\0';
            return true;
        }
        if (startsWithNoCase(s, "dword:")) {
            std::string_view digits = trimSpace(s.substr(6));
            if (digits.empty() || digits.size() > 8)
                return false;
            std::uint32_t n = 0;
            for (char c : digits) {
                int d = hexDigit(c);
                if (d < 0)
                    return false;
                n = n * 16 + static_cast<std::uint32_t>(d);
            }
            v.type = REG_DWORD;
            for (int i = 0; i < 4; ++i)
                v.data += static_cast<char>((n >> (8 * i)) & 0xFF);
            return true;
        }
        if (startsWithNoCase(s, "hex:")) {
            v.type = REG_BINARY;
            return parseHexList(s.substr(4), v.data);
        }
        if (startsWithNoCase(s, "hex(")) {
            std::size_t close = s.find(')');
            if (close == std::string_view::npos || close == 4 || close > 12 ||
                close + 1 >= s.size() || s[close + 1] != ':')
                return false;
            std::uint32_t type = 0;
            for (char c : s.substr(4, close - 4)) {
                int d = hexDigit(c);
                if (d < 0)
                    return false;
                type = type * 16 + static_cast<std::uint32_t>(d);
            }
            std::string bytes;
            if (!parseHexList(s.substr(close + 2), bytes))
                return false;
            v.type = type;
            // Text types are exported as UTF-16LE; the ANSI query answers them
            // in this system's code page (UTF-8).
            bool text = type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
            v.data = (text && unicodeHex_) ? utf16leToUtf8(bytes) : bytes;
            return true;
        }
        return false;
    }

    RegistryFile& file_;
    std::string source_;
    std::ostream* diag_;
    std::string current_;
    bool unicodeHex_ = true;
};

RegistryFile RegistryFile::parse(std::string_view text, std::string_view source,
                                 std::ostream* diagnostics) {
    std::string decoded;
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF &&
        static_cast<unsigned char>(text[1]) == 0xFE) {
        decoded = utf16leToUtf8(text.substr(2));
        text = decoded;
    } else if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    RegistryFile file;
    RegistryParser(file, source, diagnostics).run(text);
    return file;
}

} // namespace rt
