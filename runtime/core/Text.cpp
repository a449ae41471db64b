#include "runtime/core/Text.h"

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
