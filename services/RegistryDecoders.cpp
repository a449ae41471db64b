#include "services/RegistryDecoders.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

#include <algorithm>

namespace services {

namespace {

// The byte at 1-based position `pos`, 0 past the end of the text.
unsigned byteAt(const std::string& s, std::size_t pos) {
    return pos >= 1 && pos <= s.size() ? static_cast<unsigned char>(s[pos - 1]) : 0u;
}

// Bytes of the Latin-1 range written as UTF-8, the text encoding of this system.
std::string latin1ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Splits off the part of `t` up to and including its first blank and answers
// its number; `t` keeps what follows the blank (all of it when there is none).
double takeNumber(std::string& t) {
    const auto blank = t.find(' ');
    if (blank == std::string::npos) {
        return 0;
    }
    const double n = rt::Val(rt::AllTrim(t.substr(0, blank + 1)));
    t.erase(0, blank + 1);
    return n;
}

} // namespace

std::string ESTRAI_FONT(const std::string& logFont) {
    const unsigned weight = byteAt(logFont, 18) * 256 + byteAt(logFont, 17);
    const unsigned italic = byteAt(logFont, 22) * 256 + byteAt(logFont, 21);
    std::string suffix;
    if (weight == 700) {
        suffix += " Bold";
    }
    if (italic == 1) {
        suffix += " Italic";
    }
    std::string face = logFont.size() > 28 ? logFont.substr(28) : std::string();
    const auto pair = face.find(std::string(2, '\0'));
    // Without the terminating zero pair the face name is taken as empty.
    face = pair == std::string::npos ? std::string() : face.substr(0, pair + 1);
    face.erase(std::remove(face.begin(), face.end(), '\0'), face.end());
    return latin1ToUtf8(face) + suffix;
}

RgbColor ESTRAI_COLOR(const std::string& text) {
    std::string t = text;
    const double red = takeNumber(t);
    const double green = takeNumber(t);
    const double blue = rt::Val(rt::AllTrim(t));
    return {red, green, blue};
}

} // namespace services
