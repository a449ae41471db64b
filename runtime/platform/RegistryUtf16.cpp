#include "runtime/platform/RegistryDecode.h"

#include "runtime/core/CodePoints.h"
#include "runtime/core/Text.h"

namespace rt {

namespace {

void appendUtf8(std::string& out, char32_t cp) {
    out += FromChars(std::u32string_view(&cp, 1));
}

} // namespace

std::string utf16leToUtf8(std::string_view bytes) {
    std::string out;
    std::size_t n = bytes.size() / 2;
    auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    for (std::size_t i = 0; i < n; ++i) {
        char16_t u = unit(i);
        if (u >= kSurrogateFirst && u < kLowSurrogateFirst && i + 1 < n &&
            unit(i + 1) >= kLowSurrogateFirst && unit(i + 1) <= kSurrogateLast) {
            char32_t cp = kFirstSupplementary +
                          ((static_cast<char32_t>(u) - kSurrogateFirst) << 10) +
                          (unit(i + 1) - kLowSurrogateFirst);
            appendUtf8(out, cp);
            ++i;
        } else if (isSurrogate(u)) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

} // namespace rt
