#include "runtime/gui/XbpFont.h"

#include "runtime/gui/TextMetrics.h"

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
