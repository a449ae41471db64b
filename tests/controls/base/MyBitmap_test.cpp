#include "controls/base/MyBitmap.h"

#include "runtime/gui/XbpDialog.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace controls;

namespace {

using Kind = rt::GraPrimitive::Kind;

class BitmapProbe : public MyBitmap {
public:
    rt::PresSpaceRef presSpace() const { return o_PS; }
    bool empty() const { return lIsEmpty; }
};

class MyBitmapTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{600, 400});
        dialog->create();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { dialog->destroy(); }

    std::string bitmapFile(int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(0, 160, 0));
        const QString path = dir.filePath(QString("bmp_%1x%2.bmp").arg(w).arg(h));
        img.save(path, "BMP");
        return path.toStdString();
    }

    std::shared_ptr<BitmapProbe> makeView(rt::Size size, std::optional<bool> scale) {
        auto view = rt::make<BitmapProbe>(dialog->drawingArea(), nullptr, rt::Point{5, 5}, size);
        view->autoScale = scale;
        view->create();
        view->presSpace()->setRecording(true);
        return view;
    }

    static std::vector<rt::GraPrimitive> drawn(const BitmapProbe& v, Kind kind) {
        std::vector<rt::GraPrimitive> out;
        for (const auto& p : v.presSpace()->recorded())
            if (p.kind == kind)
                out.push_back(p);
        return out;
    }

    std::shared_ptr<rt::XbpDialog> dialog;
    QTemporaryDir dir;
};

TEST_F(MyBitmapTest, TargetRectangleAtNaturalSizeAndScaled) {
    struct Case {
        const char* name;
        rt::Size control;
        int bw, bh;
        bool scale;
        rt::Rect target;
    };
    const Case cases[] = {
        {"natural size centred", {202, 102}, 100, 50, false, {51, 26, 150, 75}},
        {"wide scaled to the inside", {202, 102}, 100, 50, true, {1, 1, 200, 100}},
        {"tall scaled to the inside height", {202, 102}, 50, 100, true, {76, 1, 125, 100}},
        {"square scaled", {202, 102}, 40, 40, true, {51, 1, 150, 100}},
        {"wider overflows upward", {402, 102}, 200, 150, true, {1, 1, 400, 300}},
        {"larger than the inside not moved", {102, 52}, 300, 200, false, {1, 1, 300, 200}},
        {"ratio 3 keeps fractions",
         {202, 102},
         300,
         100,
         true,
         {1, 1 + (100 - 200.0 / 3) / 2, 200, 200.0 / 3 + (100 - 200.0 / 3) / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = makeView(c.control, c.scale);
        ASSERT_TRUE(view->loadFile(bitmapFile(c.bw, c.bh)));
        auto bitmaps = drawn(*view, Kind::Bitmap);
        ASSERT_EQ(bitmaps.size(), 1u);
        EXPECT_DOUBLE_EQ(bitmaps[0].p1.x, c.target.x1);
        EXPECT_DOUBLE_EQ(bitmaps[0].p1.y, c.target.y1);
        EXPECT_DOUBLE_EQ(bitmaps[0].p2.x, c.target.x2);
        EXPECT_DOUBLE_EQ(bitmaps[0].p2.y, c.target.y2);
        EXPECT_EQ(bitmaps[0].source, (rt::Rect{0, 0, double(c.bw), double(c.bh)}));
        view->destroy();
    }
}

TEST_F(MyBitmapTest, DrawClipsClearsAndDrawsInOrder) {
    auto view = makeView({202, 102}, false);
    ASSERT_TRUE(view->loadFile(bitmapFile(100, 50)));
    view->presSpace()->clearRecorded();

    EXPECT_TRUE(view->draw());
    const auto& rec = view->presSpace()->recorded();
    ASSERT_EQ(rec.size(), 5u);
    EXPECT_EQ(rec[0].kind, Kind::Box); // the clip path
    EXPECT_TRUE(rec[0].inPath);
    EXPECT_EQ(rec[0].p1, (rt::Point{0, 0}));
    EXPECT_EQ(rec[0].p2, (rt::Point{202, 102}));
    EXPECT_EQ(rec[1].kind, Kind::ClipOn);
    EXPECT_EQ(rec[2].kind, Kind::Box); // the grey clearing
    EXPECT_EQ(rec[2].p1, (rt::Point{1, 1}));
    EXPECT_EQ(rec[2].p2, (rt::Point{200, 100}));
    EXPECT_EQ(rec[2].color, rt::GraMakeRGBColor(223, 223, 223));
    EXPECT_EQ(rec[3].kind, Kind::Bitmap);
    EXPECT_EQ(rec[4].kind, Kind::ClipOff);

    // A repaint of part of the control clips one unit beyond the rectangle.
    view->presSpace()->clearRecorded();
    view->dispatch(rt::Cb::Paint, rt::toValue(rt::Rect{10, 20, 30, 40}));
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(rec[0].p1, (rt::Point{9, 19}));
    EXPECT_EQ(rec[0].p2, (rt::Point{31, 41}));

    // Pixels: the bitmap in its target, grey around it.
    view->draw();
    EXPECT_EQ(view->pixelAt(100, 50), rt::GraMakeRGBColor(0, 160, 0));
    EXPECT_EQ(view->pixelAt(20, 50), rt::GraMakeRGBColor(223, 223, 223));
}

TEST_F(MyBitmapTest, EmptyViewOnlyClears) {
    auto view = makeView({202, 102}, true);
    EXPECT_FALSE(view->draw());
    EXPECT_TRUE(drawn(*view, Kind::Bitmap).empty());
    EXPECT_EQ(drawn(*view, Kind::Box).size(), 2u);

    ASSERT_TRUE(view->loadFile(bitmapFile(20, 20)));
    EXPECT_FALSE(view->empty());
    view->presSpace()->clearRecorded();
    // A failed load after a good one empties the view.
    EXPECT_FALSE(view->loadFile(dir.filePath("missing.bmp").toStdString()));
    EXPECT_TRUE(view->empty());
    EXPECT_TRUE(drawn(*view, Kind::Bitmap).empty());
    EXPECT_EQ(view->pixelAt(100, 50), rt::GraMakeRGBColor(223, 223, 223));
}

TEST_F(MyBitmapTest, InitAndDestroy) {
    auto view = rt::make<BitmapProbe>();
    EXPECT_EQ(view->type, rt::STATIC_RAISEDBOX);
    EXPECT_TRUE(view->empty());
    EXPECT_TRUE(view->activateBlock.isNil());
    EXPECT_FALSE(view->autoScale.has_value());
    view->create(dialog->drawingArea(), nullptr, rt::Point{0, 0}, rt::Size{50, 50});
    view->autoScale = true;
    view->destroy();
    EXPECT_EQ(view->presSpace(), nullptr);
    EXPECT_FALSE(view->autoScale.has_value());
    EXPECT_FALSE(view->draw()); // harmless after destroy
}

} // namespace
