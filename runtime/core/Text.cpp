#include "runtime/core/Text.h"

#include "runtime/core/CodePoints.h"
#include "runtime/core/Numbers.h"

#include <algorithm>

namespace rt {

namespace {
// UTF-8 lead byte of U+00C0..U+00FF; the second byte is 0x80..0xBF.
constexpr unsigned char kLatin1Lead = 0xC3;

template <class Map> std::string mapCase(std::string_view s, Map ascii, bool toUpper) {
    std::string r(s);
    for (std::size_t i = 0; i < r.size(); ++i) {
        auto c = static_cast<unsigned char>(r[i]);
        if (c < 0x80) {
            r[i] = static_cast<char>(ascii(c));
        } else if (c == kLatin1Lead && i + 1 < r.size()) {
            auto n = static_cast<unsigned char>(r[i + 1]);
            // Lower-case à..þ is 0xA0..0xBE (0xB7 is ÷); upper-case À..Þ is
            // 0x80..0x9E (0x97 is ×).
            if (toUpper && n >= 0xA0 && n <= 0xBE && n != 0xB7)
                r[i + 1] = static_cast<char>(n - 0x20);
            else if (!toUpper && n >= 0x80 && n <= 0x9E && n != 0x97)
                r[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return r;
}
} // namespace

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = upperAscii(c);
    return out;
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lowerAscii(c);
    return out;
}

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimSpace(std::string_view s) {
    while (!s.empty() && isAsciiSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isAsciiSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Upper(std::string_view s) {
    return mapCase(
        s, [](unsigned char c) { return upperAscii(static_cast<char>(c)); }, true);
}

std::string Lower(std::string_view s) {
    return mapCase(
        s, [](unsigned char c) { return lowerAscii(static_cast<char>(c)); }, false);
}

std::string LTrim(std::string_view s) {
    const auto p = s.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}

std::string RTrim(std::string_view s) {
    const auto p = s.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string AllTrim(std::string_view s) {
    return LTrim(RTrim(s));
}

std::string PadR(std::string_view s, int len, char fill) {
    if (len <= 0)
        return {};
    const auto n = static_cast<std::size_t>(len);
    if (s.size() >= n)
        return std::string(s.substr(0, n));
    return std::string(s) + std::string(n - s.size(), fill);
}

std::string PadL(std::string_view s, int len, char fill) {
    if (len <= 0)
        return {};
    const auto n = static_cast<std::size_t>(len);
    if (s.size() >= n)
        return std::string(s.substr(0, n));
    return std::string(n - s.size(), fill) + std::string(s);
}

std::string PadC(std::string_view s, int len, char fill) {
    if (len <= 0)
        return {};
    const auto n = static_cast<std::size_t>(len);
    if (s.size() >= n)
        return std::string(s.substr(0, n));
    const std::size_t left = (n - s.size()) / 2;
    return std::string(left, fill) + std::string(s) + std::string(n - s.size() - left, fill);
}

std::string StrTran(std::string_view s, std::string_view search, std::string_view replace) {
    if (search.empty())
        return std::string(s);
    std::string r;
    std::size_t pos = 0;
    for (;;) {
        const auto hit = s.find(search, pos);
        if (hit == std::string_view::npos)
            break;
        r.append(s.substr(pos, hit - pos));
        r.append(replace);
        pos = hit + search.size();
    }
    r.append(s.substr(pos));
    return r;
}

int At(std::string_view search, std::string_view s) {
    if (search.empty())
        return 0;
    const auto p = s.find(search);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int RAt(std::string_view search, std::string_view s) {
    if (search.empty())
        return 0;
    const auto p = s.rfind(search);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Left(std::string_view s, int n) {
    if (n <= 0)
        return {};
    return std::string(s.substr(0, std::min<std::size_t>(s.size(), static_cast<std::size_t>(n))));
}

std::string Right(std::string_view s, int n) {
    if (n <= 0)
        return {};
    const auto k = std::min<std::size_t>(s.size(), static_cast<std::size_t>(n));
    return std::string(s.substr(s.size() - k));
}

std::string SubStr(std::string_view s, int start, int count) {
    const auto size = static_cast<long long>(s.size());
    long long from = start;
    if (from < 0)
        from = size + from + 1; // -1 is the last byte
    if (from < 1)
        from = 1;
    if (from > size)
        return {};
    long long n = count < 0 ? size - from + 1 : count;
    n = std::min(n, size - from + 1);
    return std::string(s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(n)));
}

std::string Replicate(std::string_view s, int times) {
    std::string r;
    if (times <= 0)
        return r;
    r.reserve(s.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        r.append(s);
    return r;
}

std::string Space(int n) {
    return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), ' ');
}

std::string StrZero(double n, int len, int dec) {
    std::string s = Str(n, len, dec);
    if (s.find('*') != std::string::npos)
        return s;
    const auto minus = s.find('-');
    if (minus != std::string::npos)
        s[minus] = ' ';
    std::replace(s.begin(), s.end(), ' ', '0');
    if (minus != std::string::npos)
        s[0] = '-';
    return s;
}

std::string ConvToOemCP(std::string_view s) {
    return std::string(s);
}
std::string ConvToAnsiCP(std::string_view s) {
    return std::string(s);
}

} // namespace rt

// ---- Character positions ----------------------------------------------------
namespace rt {

namespace {
// Length of the valid UTF-8 sequence at s[i] and its code point; 0 when the
// bytes there are not one (overlong forms and surrogates are not valid).
std::size_t decodeOne(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t n = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
        min = kFirstSupplementary;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > kLastCodePoint || isSurrogate(cp))
        return 0;
    return n;
}

// Byte length of the character at s[i] (an invalid byte counts as one).
std::size_t charBytes(std::string_view s, std::size_t i) {
    char32_t cp = 0;
    const std::size_t n = decodeOne(s, i, cp);
    return n == 0 ? 1 : n;
}
} // namespace

std::u32string ToChars(std::string_view utf8) {
    std::u32string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = decodeOne(utf8, i, cp);
        if (n == 0) {
            r.push_back(kEscapedByteBase + static_cast<unsigned char>(utf8[i]));
            ++i;
        } else {
            r.push_back(cp);
            i += n;
        }
    }
    return r;
}

std::string FromChars(std::u32string_view chars) {
    std::string r;
    r.reserve(chars.size());
    for (char32_t cp : chars) {
        if (cp >= kEscapedByteBase + 0x80 && cp <= kEscapedByteBase + 0xFF) {
            r.push_back(static_cast<char>(cp - kEscapedByteBase));
        } else if (cp < 0x80) {
            r.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < kFirstSupplementary) {
            r.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return r;
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const std::size_t n = decodeOne(bytes, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

int CharLen(std::string_view utf8) {
    int n = 0;
    for (std::size_t i = 0; i < utf8.size(); i += charBytes(utf8, i))
        ++n;
    return n;
}

std::size_t CharToByte(std::string_view utf8, int pos) {
    std::size_t i = 0;
    for (int p = 1; p < pos && i < utf8.size(); ++p)
        i += charBytes(utf8, i);
    return i;
}

int ByteToChar(std::string_view utf8, std::size_t offset) {
    int pos = 1;
    for (std::size_t i = 0; i < utf8.size(); ++pos) {
        const std::size_t next = i + charBytes(utf8, i);
        if (offset < next)
            return pos;
        i = next;
    }
    return pos;
}

int CharToUtf16(std::u32string_view chars, int pos) {
    const auto end =
        static_cast<std::size_t>(std::clamp(pos, 1, static_cast<int>(chars.size()) + 1) - 1);
    int index = 0;
    for (std::size_t i = 0; i < end; ++i)
        index += chars[i] >= kFirstSupplementary ? 2 : 1;
    return index;
}

int Utf16ToChar(std::u32string_view chars, int index16) {
    int index = 0;
    int pos = 1;
    for (char32_t cp : chars) {
        index += cp >= kFirstSupplementary ? 2 : 1;
        if (index16 < index)
            return pos;
        ++pos;
    }
    return pos;
}

} // namespace rt
