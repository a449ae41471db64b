#include "runtime/platform/RegistryFile.h"

#include "runtime/core/Text.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <vector>

namespace rt {

namespace {

constexpr struct {
    HKEY root;
    const char* name;
} kRoots[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},     {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},   {HKEY_USERS, "HKEY_USERS"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
};

void appendUtf8(std::string& out, char32_t cp) {
    out += FromChars(std::u32string_view(&cp, 1));
}

// UTF-16LE bytes to UTF-8 (an odd last byte is dropped, a lone surrogate
// becomes U+FFFD). Zero characters stay zero bytes.
std::string utf16leToUtf8(std::string_view bytes) {
    std::string out;
    std::size_t n = bytes.size() / 2;
    auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    for (std::size_t i = 0; i < n; ++i) {
        char16_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < n && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) < 0xE000) {
            char32_t cp =
                0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            appendUtf8(out, cp);
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           registryFold(s.substr(0, prefix.size())) == registryFold(prefix);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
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

// A comma-separated list of hex bytes ("01,ab, 2f"); false when malformed.
bool parseHexList(std::string_view s, std::string& out) {
    s = trimSpace(s);
    if (s.empty())
        return true;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = s.find(',', start);
        std::string_view item =
            trimSpace(s.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (item.empty() || item.size() > 2)
            return false;
        int v = 0;
        for (char c : item) {
            int d = hexDigit(c);
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        out += static_cast<char>(v);
        if (comma == std::string_view::npos)
            return true;
        start = comma + 1;
    }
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

RegistryFile RegistryFile::load(const std::filesystem::path& path) {
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Report a file's faults once, not at every open.
    static std::mutex mutex;
    static std::size_t reported = 0;
    std::size_t stamp = std::hash<std::string>()(path.string() + '\n' + text);
    std::ostringstream diag;
    RegistryFile file = parse(text, path.string(), &diag);
    std::lock_guard lock(mutex);
    if (stamp != reported) {
        reported = stamp;
        std::cerr << diag.str();
    }
    return file;
}

bool RegistryFile::find(const std::string& path, RegistryKey& out) const {
    out.path = path;
    out.values.clear();
    auto it = keys_.lower_bound(path);
    if (it != keys_.end() && it->first == path) {
        out.values = it->second;
        return true;
    }
    if (path.find('\\') == std::string::npos)
        return registryRootFromName(path) != 0;
    return it != keys_.end() && it->first.rfind(path + "\\", 0) == 0;
}

std::filesystem::path registryFilePath() {
    if (const char* env = std::getenv("VAULT_REGISTRY"); env && *env)
        return env;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vault" / "registry.reg";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "vault" / "registry.reg";
    return {};
}

const char* registryRootName(HKEY root) {
    for (const auto& r : kRoots)
        if (r.root == root)
            return r.name;
    return nullptr;
}

HKEY registryRootFromName(std::string_view name) {
    std::string folded = registryFold(trimSpace(name));
    for (const auto& r : kRoots)
        if (folded == r.name)
            return r.root;
    return 0;
}

std::string registryFold(std::string_view text) {
    return upperAscii(text);
}

std::string registryJoin(std::string_view base, std::string_view subKey) {
    std::string out = registryFold(base);
    std::size_t start = 0;
    while (start <= subKey.size()) {
        std::size_t sep = subKey.find('\\', start);
        std::string_view part =
            subKey.substr(start, sep == std::string_view::npos ? sep : sep - start);
        if (!part.empty())
            out += '\\' + registryFold(part);
        if (sep == std::string_view::npos)
            break;
        start = sep + 1;
    }
    return out;
}

std::string registryKeyPath(HKEY root, std::string_view subKey) {
    const char* name = registryRootName(root);
    return registryJoin(name ? name : "", subKey);
}

} // namespace rt
