#include "runtime/gui/XbpFont.h"

#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/TextMetrics.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include "tests/support/Installers.h"

using namespace rt;

namespace {

TEST(XbpFontTest, FromCompoundNameOrAttributes) {
    struct Case {
        const char* name;
        double points;
        const char* face;
        bool bold, italic;
    };
    const Case cases[] = {{"8.TAHOMA", 8, "TAHOMA", false, false},
                          {"11.Arial Bold", 11, "Arial", true, false},
                          {"10.5.Courier New Bold Italic", 10.5, "Courier New", true, true},
                          {"0.Arial", 9, "Arial", false, false}}; // size 0: the default's
    for (const auto& c : cases) {
        XbpFont f;
        ASSERT_TRUE(f.create(std::string(c.name)));
        EXPECT_EQ(f.font(), (Font{c.points, c.face, c.bold, c.italic})) << c.name;
    }
    XbpFont a;
    a.nominalPointSize = 13.5;
    a.familyName = " Arial ";
    a.italic = true;
    a.create();
    EXPECT_EQ(a.compoundName(), Font({13.5, "Arial", false, true}).compoundName());
}

TEST(XbpFontTest, MetricsOnlyWhileCreated) {
    testutil::TextMetricsScope metrics(std::make_shared<FixedTextMetrics>(7, 13, 3));
    XbpFont f;
    EXPECT_EQ(f.textExtent("abc"), (Size{}));
    f.create(std::string("12.Arial"));
    EXPECT_EQ(f.textExtent("abc"), (Size{21, 13}));
    EXPECT_EQ(f.height(), 13);
    f.destroy();
    EXPECT_EQ(f.height(), 0);
}

} // namespace

namespace {

// The faces the programs name ("Courier New" for the screen font, "Arial"
// for buttons and captions) resolve to installed faces of the same metrics,
// the fixed-pitch one fixed-pitch.
TEST(XbpFontTest, NamedFacesResolveToMetricCompatibleOnes) {
    ensureGuiApplication();
    const struct {
        const char* face;
        const char* resolved;
        bool fixedPitch;
    } cases[] = {{"Courier New", "Liberation Mono", true},
                 {"Arial", "Liberation Sans", false},
                 {"Times New Roman", "Liberation Serif", false}};
    for (const auto& c : cases) {
        Font f;
        f.face = c.face;
        f.points = 10;
        const QFontInfo shown(toQFont(f));
        EXPECT_EQ(shown.family().toStdString(), c.resolved) << c.face;
        EXPECT_EQ(shown.fixedPitch(), c.fixedPitch) << c.face;
    }
}

} // namespace
