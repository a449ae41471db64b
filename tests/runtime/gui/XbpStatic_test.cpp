// A static of type 5 whose caption is a bitmap object shows what the bitmap
// holds, from its bottom-left corner.

#include "runtime/gui/Resources.h"
#include "runtime/gui/StaticData.h"
#include "runtime/gui/XbpBitmap.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/DesktopTest.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>

using namespace rt;

namespace {

class StaticBitmapTest : public testutil::DesktopTest {
protected:
    static constexpr int kW = 60, kH = 50;
    std::shared_ptr<XbpStatic> st_;
    std::shared_ptr<XbpBitmap> bmp_ = std::make_shared<XbpBitmap>();
    void SetUp() override {
        DesktopTest::SetUp();
        auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{200, 200});
        dlg->create();
        st_ = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{kW, kH},
                              PresParams{{PP_BACKGROUND, GraMakeRGBColor(0, 255, 0)}});
        st_->type = STATIC_BITMAP;
        bmp_->create();
        st_->caption = Value(bmp_);
        st_->create();
    }
    QImage shot() const { return st_->widget()->grab().toImage(); }
    // An opaque pixel of the bitmap that differs from the background, with
    // where it lands in the static (bottom-left aligned).
    struct Probe {
        QPoint at;
        QColor color;
    };
    std::optional<Probe> probe() const {
        const QImage img = bmp_->image();
        const QColor bg(0, 255, 0);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (const QColor c = img.pixelColor(x, y); c.alpha() == 255 && c.rgb() != bg.rgb())
                    return Probe{{x, kH - img.height() + y}, c};
        return std::nullopt;
    }
};

TEST_F(StaticBitmapTest, ShowsWhatTheBitmapObjectHolds) {
    EXPECT_EQ(shot().pixelColor(kW / 2, kH / 2), QColor(0, 255, 0)); // empty: background

    for (const int id : {ICON_CHECKED, ICON_UNCHECKED}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(bmp_->load(id));
        ASSERT_LE(bmp_->ySize(), kH);
        EXPECT_TRUE(st_->setCaption(Value(bmp_))); // the same object shows the new picture
        const auto p = probe();
        ASSERT_TRUE(p);
        EXPECT_EQ(shot().pixelColor(p->at), p->color);
    }

    // The same caption in a text static draws nothing of it.
    st_->type = STATIC_TEXT;
    const auto p = probe();
    ASSERT_TRUE(p);
    EXPECT_EQ(shot().pixelColor(p->at), QColor(0, 255, 0));
}

// The columns of the widget's picture that hold something other than the
// background: {first, last}, or {-1, -1}.
std::pair<int, int> inkColumns(const QImage& img, const QColor& bg) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) != bg) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(StaticBitmapTest, TextOptionsAlignTheCaption) {
    constexpr int kWide = 300;
    st_->setSize({kWide, kH});
    st_->type = STATIC_TEXT;
    st_->setCaption("Attendere");
    const QColor bg(0, 255, 0);
    enum Where { Left, Centre, Right };
    struct Case {
        int options;
        Where where;
    };
    for (const Case c : {Case{0, Left}, Case{4, Left}, Case{1, Centre}, Case{5, Centre},
                         Case{2, Right}, Case{6, Right}}) {
        SCOPED_TRACE(c.options);
        st_->options = c.options;
        const auto [first, last] = inkColumns(shot(), bg);
        ASSERT_GE(first, 0);
        const int leftGap = first, rightGap = kWide - 1 - last;
        switch (c.where) {
        case Left:
            EXPECT_LT(leftGap, 5);
            EXPECT_GT(rightGap, 50);
            break;
        case Centre:
            EXPECT_LE(std::abs(leftGap - rightGap), 4);
            EXPECT_GT(leftGap, 50);
            break;
        case Right:
            EXPECT_LT(rightGap, 5);
            EXPECT_GT(leftGap, 50);
            break;
        }
    }
}

// A caption reads a lone "&" as the mark of a key and "&&" as one "&"; a
// value given with setData is text, shown as given with every "&".
TEST_F(StaticBitmapTest, ValuesShowEveryAmpersandCaptionsMarkKeys) {
    st_->setSize({300, kH});
    st_->type = STATIC_TEXT;
    const auto pictureOfCaption = [&](const std::string& caption) {
        st_->setCaption(caption);
        return shot();
    };
    struct Case {
        std::string value;
        std::string sameAsCaption; // the caption that shows the value as given
    };
    for (const Case& c : {Case{"Rossi & Figli", "Rossi && Figli"}, Case{"R&&D", "R&&&&D"},
                          Case{"&", "&&"}, Case{"fine&", "fine&&"}}) {
        SCOPED_TRACE(c.value);
        const QImage expected = pictureOfCaption(c.sameAsCaption);
        EXPECT_TRUE(setData(*st_, c.value));
        EXPECT_EQ(st_->caption.text(), c.value);
        EXPECT_TRUE(shot() == expected);
        // A caption after it marks keys again.
        EXPECT_FALSE(pictureOfCaption(c.value) == expected);
    }
}

} // namespace
