// Presentation parameters, colour numbers and fonts.

#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/Application.h"
#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace rt;

namespace {

const double kRed = GraMakeRGBColor(255, 0, 0);
const double kBlue = GraMakeRGBColor(0, 0, 255);
const double kGreen = GraMakeRGBColor(0, 255, 0);

class PresParamTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{300, 200});
        dlg->create();
        dlg->drawingArea()->setColorBG(kGreen);
        st = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{50, 20});
    }
    void TearDown() override { dlg->destroy(); }
    std::shared_ptr<XbpDialog> dlg;
    std::shared_ptr<XbpStatic> st;
};

TEST(ColorTest, ColourNumbers) {
    EXPECT_EQ(GraMakeRGBColor(0, 0, 0), 16777216.0);
    EXPECT_EQ(GraMakeRGBColor(8, 8, 250), 16777216.0 + 8 + 256 * 8 + 65536.0 * 250);
    EXPECT_EQ(GraMakeRGBColor(Value(Array{217, 193, 150})), GraMakeRGBColor(217, 193, 150));
    EXPECT_EQ(GraMakeRGBColor(300, -5, 0), GraMakeRGBColor(255, 0, 0)); // clamped
    int r = 0, g = 0, b = 0;
    ASSERT_TRUE(colorToRGB(GraMakeRGBColor(1, 2, 3), r, g, b));
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{1, 2, 3}));
    EXPECT_FALSE(colorToRGB(COLOR_GROUND, r, g, b));
}

TEST(FontTest, CompoundNames) {
    struct Case {
        std::string name;
        double points;
        std::string face;
        std::string back;
    };
    const std::vector<Case> cases = {
        {"11.Arial", 11, "Arial", "11.Arial"},
        {"8.Tahoma", 8, "Tahoma", "8.Tahoma"},
        {"10.5.Courier New", 10.5, "Courier New", "10.5.Courier New"},
        {"Arial", 0, "Arial", "Arial"},
        {"12.Arial Bold", 12, "Arial", "12.Arial Bold"},
    };
    // The same in a locale with a decimal comma: the GUI library sets the
    // process locale from the environment, an Italian user's among them.
    for (const bool comma : {false, true}) {
        std::optional<testutil::CommaLocale> locale;
        if (comma) {
            locale.emplace();
            ASSERT_NE(locale->chosen(), nullptr) << "no locale with a decimal comma installed";
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + (comma ? " (decimal comma)" : ""));
            Font f = Font::fromCompoundName(c.name);
            EXPECT_EQ(f.points, c.points);
            EXPECT_EQ(f.face, c.face);
            EXPECT_EQ(f.compoundName(), c.back);
        }
    }
    EXPECT_FALSE(Font::fromCompoundName("").isSet());
}

TEST_F(PresParamTest, ReplaceAnswersTheOldListVerbatim) {
    const PresParams first = {{PP_FOREGROUND, kRed},
                              {PP_BACKGROUND, kBlue},
                              {PP_DISABLED_BACKGROUND, kBlue},
                              {PP_DISABLED_BACKGROUND, kRed}};
    st->create(nullptr, nullptr, std::nullopt, std::nullopt, first);
    EXPECT_EQ(st->presParam(), first); // duplicates and order kept
    const PresParams second = {{PP_BACKGROUND, kRed}};
    EXPECT_EQ(st->setPresParam(second), first);
    EXPECT_EQ(st->presParam(), second);
    EXPECT_EQ(toValue(second).array().size(), 1u);
    EXPECT_EQ(presParamsFrom(toValue(first)), first);
}

TEST_F(PresParamTest, MissingColourReturnsToTheDefault) {
    st->create(nullptr, nullptr, std::nullopt, std::nullopt, PresParams{{PP_BACKGROUND, kBlue}});
    EXPECT_EQ(st->pixelAt(5, 5), kBlue);
    st->setPresParam({{PP_FOREGROUND, kRed}});
    EXPECT_EQ(st->colorBG(), kGreen); // the ground it stands on
    EXPECT_EQ(st->pixelAt(5, 5), kGreen);
}

TEST_F(PresParamTest, LastRepeatedPairIsShownAndDisabledColoursApply) {
    st->create(nullptr, nullptr, std::nullopt, std::nullopt,
               PresParams{{PP_BACKGROUND, kBlue},
                          {PP_BACKGROUND, kRed},
                          {PP_DISABLED_BACKGROUND, kGreen}});
    EXPECT_EQ(st->pixelAt(1, 1), kRed);
    st->disable();
    EXPECT_EQ(st->pixelAt(1, 1), kGreen);
    st->enable();
    EXPECT_EQ(st->pixelAt(1, 1), kRed);
}

TEST_F(PresParamTest, FontChangesOnlyWithIdFifteen) {
    st->create();
    st->setPresParam({{PP_FONT, "11.Arial"}});
    EXPECT_EQ(st->setFontCompoundName(), "11.Arial");
    st->setPresParam({{PP_FOREGROUND, kRed}});
    EXPECT_EQ(st->setFontCompoundName(), "11.Arial"); // kept
    st->setPresParam({{PP_FONT, "8.Tahoma"}});
    EXPECT_EQ(st->font().face, "Tahoma");
}

TEST_F(PresParamTest, SettersAnswerTheOldValue) {
    st->create(nullptr, nullptr, std::nullopt, std::nullopt, PresParams{{PP_FOREGROUND, kBlue}});
    EXPECT_EQ(st->setColorFG(kRed), kBlue);
    EXPECT_EQ(st->setColorFG(), kRed);
    EXPECT_EQ(st->presParam(), (PresParams{{PP_FOREGROUND, kRed}})); // first pair updated in place
    EXPECT_EQ(st->setColorBG(kBlue), kGreen); // effective colour before: the ground
    EXPECT_EQ(st->setColorBG(), kBlue);
    EXPECT_EQ(st->setFontCompoundName("9.Arial"), dlg->drawingArea()->font().compoundName());
    EXPECT_EQ(st->setFont(Font{12, "Tahoma"}).compoundName(), "9.Arial");
    EXPECT_EQ(st->setFontCompoundName(), "12.Tahoma");
}

TEST_F(PresParamTest, ChildInheritsTheParentsFont) {
    dlg->drawingArea()->setFontCompoundName("14.Arial");
    st->create();
    EXPECT_EQ(st->font().points, 14);
}

} // namespace
