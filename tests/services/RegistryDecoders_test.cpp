#include "services/EnvironmentExpansion.h"
#include "services/RegistryDecoders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace services;

namespace {

// A window-metrics font description: weight, italic and underline flags and a
// UTF-16 face name from byte 29, ended by a zero character.
std::string logFont(unsigned weight, int italic, int underline, const std::string& face) {
    std::string blob(28, '\0');
    blob[16] = static_cast<char>(weight & 0xFF);
    blob[17] = static_cast<char>(weight >> 8);
    blob[20] = static_cast<char>(italic);
    blob[21] = static_cast<char>(underline);
    for (char c : face) {
        blob += c;
        blob += '\0';
    }
    blob += std::string(2, '\0');
    blob += std::string(64 - 2 * face.size() - 2, '\0');
    return blob;
}

TEST(EstraiFont, FaceAndStyleSuffixes) {
    const struct {
        unsigned weight;
        int italic;
        int underline;
        const char* out;
    } cases[] = {
        {400, 0, 0, "Tahoma"},        {700, 0, 0, "Tahoma Bold"}, {700, 1, 0, "Tahoma Bold Italic"},
        {400, 1, 0, "Tahoma Italic"}, {400, 1, 1, "Tahoma"}, // italic and underlined: no suffix
        {700, 1, 1, "Tahoma Bold"},   {701, 0, 0, "Tahoma"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ESTRAI_FONT(logFont(c.weight, c.italic, c.underline, "Tahoma")), c.out)
            << c.weight << "/" << c.italic << "/" << c.underline;
    }
}

TEST(EstraiFont, ShortOrUnterminatedInputNeverReadsPastTheEnd) {
    EXPECT_EQ(ESTRAI_FONT(""), "");
    // Weight 700 in bytes 17-18 but the description ends there.
    std::string shortBlob(17, '\0');
    shortBlob[16] = static_cast<char>(700 & 0xFF);
    EXPECT_EQ(ESTRAI_FONT(shortBlob), "");
    shortBlob += static_cast<char>(700 >> 8);
    EXPECT_EQ(ESTRAI_FONT(shortBlob), " Bold");
    // A face without its terminating zero pair reads as empty.
    std::string open(28, '\0');
    open += "A";
    open += '\0';
    open += "B";
    EXPECT_EQ(ESTRAI_FONT(open), "");
}

TEST(EstraiColor, ThreeNumbersSeparatedByBlanks) {
    const struct {
        const char* in;
        RgbColor out;
    } cases[] = {
        {"212 208 200", {212, 208, 200}}, {"255", {0, 0, 255}}, {"", {0, 0, 0}},
        {"0 128 255", {0, 128, 255}},     {"1 2", {1, 0, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ESTRAI_COLOR(c.in), c.out) << c.in;
    }
}

TEST(EstraiVarEnv, FirstTokenOrNothing) {
    EXPECT_EQ(ESTRAI_VARENV("x%A%y%B%"), "%A%");
    EXPECT_EQ(ESTRAI_VARENV("%WINDIR%\\media"), "%WINDIR%");
    EXPECT_EQ(ESTRAI_VARENV("50%"), std::nullopt);
    EXPECT_EQ(ESTRAI_VARENV("plain"), std::nullopt);
    EXPECT_EQ(ESTRAI_VARENV("%%"), "%%");
}

class EstraiFullName : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* n : {"VT_MEDIA", "VT_ROOT", "VT_SELF", "VT_GROW", "VT_UNSET"}) {
            unsetenv(n);
        }
    }
};

TEST_F(EstraiFullName, ExpandsEveryTokenAndNestedValues) {
    setenv("VT_ROOT", "/opt/win", 1);
    setenv("VT_MEDIA", "%VT_ROOT%\\media", 1);
    unsetenv("VT_UNSET");
    EXPECT_EQ(ESTRAI_FULLNAME("%VT_MEDIA%\\ding.wav"), "/opt/win\\media\\ding.wav");
    EXPECT_EQ(ESTRAI_FULLNAME("%VT_ROOT%;%VT_ROOT%"), "/opt/win;/opt/win");
    EXPECT_EQ(ESTRAI_FULLNAME("a%VT_UNSET%b"), "ab");
    EXPECT_EQ(ESTRAI_FULLNAME("100% sure"), "100% sure");
    EXPECT_EQ(ESTRAI_FULLNAME(""), "");
}

TEST_F(EstraiFullName, SelfReferenceTerminates) {
    setenv("VT_SELF", "%VT_SELF%", 1);
    EXPECT_EQ(ESTRAI_FULLNAME("%VT_SELF%"), "%VT_SELF%");
    setenv("VT_GROW", "x%VT_GROW%", 1);
    const std::string grown = ESTRAI_FULLNAME("%VT_GROW%");
    EXPECT_NE(grown.find("%VT_GROW%"), std::string::npos);
    EXPECT_LT(grown.size(), 100u);
}

} // namespace
