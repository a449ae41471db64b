#include "runtime/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt {

namespace {

// A non-negative number rounded half away from zero at `dec` decimals, as
// decimal digits: value = 0.<digits> x 10^point. The digits come from the
// number written with 15 significant digits, so a typed 0.285 (stored as
// 0.28499999...) rounds as the 0.285 it stands for. digits has exactly
// max(0, point + dec) characters.
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal roundDecimal(double a, int dec) {
    Decimal r;
    if (a == 0.0 || !std::isfinite(a)) {
        r.point = -dec;
        return r;
    }
    // Locale-free: "d.dddddddddddddde±xx".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    std::string mant;
    mant += sci[0];
    mant.append(sci, 2, 14);
    const int exp = std::stoi(sci.substr(sci.find('e') + 1));
    r.point = exp + 1;
    const long keep = static_cast<long>(r.point) + dec;
    if (keep < 0) {
        r.point = -dec;
        return r; // rounds to zero
    }
    if (keep < static_cast<long>(mant.size())) {
        const bool up = mant[static_cast<std::size_t>(keep)] >= '5';
        mant.resize(static_cast<std::size_t>(keep));
        if (up) {
            long i = keep - 1;
            for (; i >= 0; --i) {
                auto& c = mant[static_cast<std::size_t>(i)];
                if (c == '9') {
                    c = '0';
                } else {
                    ++c;
                    break;
                }
            }
            if (i < 0) {
                mant.insert(mant.begin(), '1');
                ++r.point;
            }
        }
    }
    const long total = static_cast<long>(r.point) + dec;
    mant.resize(static_cast<std::size_t>(std::max(0L, total)), '0');
    r.digits = mant;
    return r;
}

// Integer and fraction digits of |n| rounded at dec >= 0 decimals.
struct Parts {
    bool negative = false;
    std::string integer;  // at least "0"
    std::string fraction; // exactly dec digits
};

Parts split(double n, int dec) {
    Parts p;
    Decimal d = roundDecimal(std::fabs(n), dec);
    if (d.point <= 0) {
        p.integer.assign(1, '0');
        p.fraction = std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    } else {
        p.integer = d.digits.substr(0, static_cast<std::size_t>(d.point));
        p.fraction = d.digits.substr(static_cast<std::size_t>(d.point));
        const auto nz = p.integer.find_first_not_of('0');
        if (nz == std::string::npos)
            p.integer.assign(1, '0');
        else
            p.integer.erase(0, nz);
    }
    p.fraction.resize(static_cast<std::size_t>(dec), '0');
    const bool zero = p.integer == "0" && p.fraction.find_first_not_of('0') == std::string::npos;
    p.negative = n < 0 && !zero; // a value that rounds to zero shows no sign
    return p;
}

// Reads a number written in the C form, whatever the process's locale says.
double parseC(const std::string& text) {
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The number with up to 15 significant digits, no padding.
std::string plainText(double n) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::general, 15);
    return std::string(buf, res.ptr);
}

} // namespace

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::string num;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            num += '-';
        ++i;
    }
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digit = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digit)
        return 0.0;
    return parseC(num);
}

double Round(double n, int dec) {
    if (!std::isfinite(n))
        return n;
    Decimal d = roundDecimal(std::fabs(n), dec);
    if (d.digits.find_first_not_of('0') == std::string::npos)
        return 0.0;
    const double v = parseC("0." + d.digits + "e" + std::to_string(d.point));
    return n < 0 ? -v : v;
}

std::string Str(double n, int len, int dec) {
    if (len <= 0)
        return {};
    if (dec < 0)
        dec = 0;
    std::string s;
    if (std::isfinite(n)) {
        Parts p = split(n, dec);
        s = (p.negative ? "-" : "") + p.integer;
        if (dec > 0)
            s += "." + p.fraction;
    }
    if (s.empty() || s.size() > static_cast<std::size_t>(len))
        return std::string(static_cast<std::size_t>(len), '*');
    return std::string(static_cast<std::size_t>(len) - s.size(), ' ') + s;
}

std::string Transform(double n, std::string_view picture) {
    if (picture.empty())
        return plainText(n);
    const auto dot = picture.find('.');
    const std::string_view intPic = picture.substr(0, dot);
    const std::string_view fracPic =
        dot == std::string_view::npos ? std::string_view() : picture.substr(dot + 1);
    int dec = 0;
    for (char c : fracPic)
        if (c == '9')
            ++dec;

    const std::string stars(picture.size(), '*');
    if (!std::isfinite(n))
        return stars;
    Parts p = split(n, dec);
    std::string out(picture);
    long digit = static_cast<long>(p.integer.size()) - 1;
    bool signPlaced = !p.negative;
    for (long i = static_cast<long>(intPic.size()) - 1; i >= 0; --i) {
        const char c = intPic[static_cast<std::size_t>(i)];
        char& o = out[static_cast<std::size_t>(i)];
        if (c == '9') {
            if (digit >= 0) {
                o = p.integer[static_cast<std::size_t>(digit--)];
            } else if (!signPlaced) {
                o = '-';
                signPlaced = true;
            } else {
                o = ' ';
            }
        } else if (c == ',') {
            if (digit >= 0) {
                o = ',';
            } else if (!signPlaced) {
                o = '-';
                signPlaced = true;
            } else {
                o = ' ';
            }
        }
    }
    // A zero integer part before a fraction gives way when there is no room
    // for it, or for the sign: ".29" and "-.29" still read back right.
    const long lastNine = static_cast<long>(intPic.find_last_of('9'));
    if (p.integer == "0" && dec > 0) {
        if (digit == 0) {
            digit = -1;
            if (!signPlaced && lastNine < 0)
                return stars;
        }
        if (!signPlaced && lastNine >= 0) {
            out[static_cast<std::size_t>(lastNine)] = '-';
            signPlaced = true;
        }
    }
    if (digit >= 0 || !signPlaced)
        return stars;
    std::size_t f = 0;
    for (std::size_t i = 0; i < fracPic.size(); ++i)
        if (fracPic[i] == '9')
            out[dot + 1 + i] = p.fraction[f++];
    return out;
}

namespace {

// The number written whole in the Italian form with `dec` decimals:
// "-1234567,50". Used where a picture has no room for it.
std::string wholeItalian(double n, int dec) {
    const Parts p = split(n, dec);
    std::string s = (p.negative ? "-" : "") + p.integer;
    if (dec > 0)
        s += "," + p.fraction;
    return s;
}

// The fewest decimals (at most 15) that keep the number's value.
int decimalsNeeded(double n) {
    constexpr int maxDecimals = 15;
    int dec = 0;
    while (dec < maxDecimals && Round(n, dec) != n)
        ++dec;
    return dec;
}

} // namespace

std::string TransformItalian(double n, std::string_view picture) {
    if (!std::isfinite(n))
        return Transform(n, picture); // no text reads back as these
    if (picture.empty())
        return wholeItalian(n, decimalsNeeded(n));
    std::string out = Transform(n, picture);
    const bool fits =
        picture.find('9') == std::string_view::npos || out != std::string(picture.size(), '*');
    if (!fits) {
        const auto dot = picture.find('.');
        int dec = 0;
        if (dot != std::string_view::npos)
            for (char c : picture.substr(dot + 1))
                dec += c == '9' ? 1 : 0;
        const std::string whole = wholeItalian(n, dec);
        if (whole.size() >= picture.size())
            return whole;
        return std::string(picture.size() - whole.size(), ' ') + whole;
    }
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] == '.' && out[i] == '.')
            out[i] = ',';
        else if (picture[i] == ',' && out[i] == ',')
            out[i] = '.';
    }
    return out;
}

} // namespace rt
