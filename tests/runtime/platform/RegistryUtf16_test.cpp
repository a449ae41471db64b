#include "runtime/platform/RegistryDecode.h"

#include <gtest/gtest.h>

#include <string>

using namespace rt;

namespace {

// Little-endian code units as the bytes of a REG_SZ value.
std::string unitsLe(std::initializer_list<char16_t> units) {
    std::string bytes;
    for (const char16_t u : units) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

} // namespace

// A surrogate pair decodes to its character; a surrogate without its partner
// becomes U+FFFD; the code points just outside the surrogates are characters.
TEST(RegistryUtf16, SurrogatePairsAndLoneSurrogates) {
    struct Case {
        const char* what;
        std::initializer_list<char16_t> units;
        std::string want;
    };
    const Case cases[] = {
        {"pair", {0xD83D, 0xDE00}, "\U0001F600"},
        {"first and last pair", {0xD800, 0xDC00, 0xDBFF, 0xDFFF}, "\U00010000\U0010FFFF"},
        {"lone high", {0xD800, u'A'}, "\uFFFDA"},
        {"lone low", {0xDC00, u'A'}, "\uFFFDA"},
        {"last low alone", {0xDFFF}, "\uFFFD"},
        {"high then high", {0xDBFF, 0xD800, 0xDC00}, "\uFFFD\U00010000"},
        {"around the surrogates", {0xD7FF, 0xE000}, "\uD7FF\uE000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16leToUtf8(unitsLe(c.units)), c.want) << c.what;
}
