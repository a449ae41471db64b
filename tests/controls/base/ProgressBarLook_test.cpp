// The progress area as the programs build it, checked on the widget's real
// screen image. With VAULT_SCREENSHOT=<file.png> the image is also saved, and
// with VAULT_SCREENSHOT_HOLD=<ms> the window stays up that long (for a look
// at a real display).

#include "controls/base/MyDialog.h"
#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace controls;

namespace {

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (t.elapsed() < ms);
}

TEST(ProgressBarLook, HalfFullBarOnTheScreenImage) {
    auto dlg = rt::make<MyDialog>(nullptr, nullptr, rt::Point{137, 304}, rt::Size{750, 160});
    dlg->title = "Copie di sicurezza archivi";
    dlg->create();
    auto area = dlg->drawingArea();
    area->setColorBG(rt::GraMakeRGBColor(217, 193, 150));
    const double width = area->currentSize().w;

    auto bar = rt::make<ProgressBar>();
    bar->minimum(0);
    bar->create(area, nullptr, rt::Point{3, 20}, rt::Size{width - 6, 30});
    auto line = rt::make<MyStatic>();
    line->options = 4;
    line->setFontCompoundName("11.Arial");
    line->create(area, nullptr, rt::Point{3, bar->endXbp().y + 10}, rt::Size{width - 6, 30});
    line->setCaption("Copia archivio C:\\DATI\\CLIENTI.DBF");

    bar->maximum(1000);
    bar->current(0);
    for (int n = 0; n <= 500; n += 10) // as a job does, without an event loop
        bar->display(n);
    settle(100);

    QWidget* w = area->widget();
    ASSERT_NE(w, nullptr);
    const QImage img = w->grab().toImage();
    if (const char* file = std::getenv("VAULT_SCREENSHOT"))
        img.save(QString::fromLocal8Bit(file));
    if (const char* hold = std::getenv("VAULT_SCREENSHOT_HOLD"))
        settle(std::atoi(hold));

    const int h = img.height();
    const int barMidRow = h - 1 - 35; // bar from y 20 to 50, bottom-left coordinates
    const QColor fill = img.pixelColor(3 + int(width / 4), barMidRow);
    const QColor empty = img.pixelColor(3 + int(width * 3 / 4), barMidRow);
    EXPECT_EQ(fill, QColor(8, 8, 250));
    EXPECT_EQ(empty, QColor(217, 193, 150));
    // The filled part ends about half way.
    EXPECT_EQ(img.pixelColor(3 + int(width / 2) - 6, barMidRow), QColor(8, 8, 250));
    EXPECT_EQ(img.pixelColor(3 + int(width / 2) + 3, barMidRow), QColor(217, 193, 150));
    dlg->destroy();
}

} // namespace

namespace {

// The frame a progress bar (a recessed box) gets from the static it stands
// on: sunken, in the outermost row and column the bar never draws, whatever
// the bar shows.
TEST(ProgressBarLook, SunkenFrameAroundEmptyAndHalfFullBar) {
    auto dlg = rt::make<MyDialog>(nullptr, nullptr, rt::Point{100, 100}, rt::Size{300, 100});
    dlg->create();
    auto area = dlg->drawingArea();
    area->setColorBG(rt::GraMakeRGBColor(217, 193, 150));
    auto bar = rt::make<ProgressBar>();
    bar->create(area, nullptr, rt::Point{10, 10}, rt::Size{200, 20});

    const QColor shadow(128, 128, 128), light(255, 255, 255), ground(217, 193, 150),
        blue(8, 8, 250);
    for (int value : {0, 50}) {
        SCOPED_TRACE(value);
        bar->display(value);
        settle(20);
        const QImage img = bar->widget()->grab().toImage();
        ASSERT_EQ(img.size(), QSize(200, 20));
        // Qt's rows count from the top: row 0 is the bar's top row (y 19).
        for (int x = 0; x < 200; x += 11) {
            EXPECT_EQ(img.pixelColor(x, 0), shadow) << "top " << x;
            EXPECT_EQ(img.pixelColor(x, 19), x == 0 ? shadow : light) << "bottom " << x;
        }
        for (int row = 0; row < 20; row += 3) {
            EXPECT_EQ(img.pixelColor(0, row), shadow) << "left " << row;
            EXPECT_EQ(img.pixelColor(199, row), row == 0 ? shadow : light) << "right " << row;
        }
        // The same on the retained surface the program draws into.
        EXPECT_EQ(bar->pixelAt(0, 10), rt::GraMakeRGBColor(128, 128, 128));
        EXPECT_EQ(bar->pixelAt(199, 10), rt::GraMakeRGBColor(255, 255, 255));
        // Inside: the filled part from x 2 (one column when empty), then the
        // ground the bar stands on.
        EXPECT_EQ(img.pixelColor(1, 10), ground);
        EXPECT_EQ(img.pixelColor(2, 10), blue);
        EXPECT_EQ(img.pixelColor(value == 0 ? 3 : 97, 10), value == 0 ? ground : blue);
        EXPECT_EQ(img.pixelColor(value == 0 ? 100 : 101, 10), ground);
        EXPECT_EQ(img.pixelColor(198, 10), ground);
    }
    dlg->destroy();
}

// A raised box: the lit and shaded edges the other way round.
TEST(ProgressBarLook, RaisedBoxStaticHasTheFrameTheOtherWayRound) {
    auto dlg = rt::make<MyDialog>(nullptr, nullptr, rt::Point{100, 100}, rt::Size{300, 100});
    dlg->create();
    auto box = rt::make<MyStatic>();
    box->type = rt::STATIC_RAISEDBOX;
    box->create(dlg->drawingArea(), nullptr, rt::Point{10, 10}, rt::Size{40, 30});
    const double light = rt::GraMakeRGBColor(255, 255, 255),
                 shadow = rt::GraMakeRGBColor(128, 128, 128);
    EXPECT_EQ(box->pixelAt(0, 15), light);  // left
    EXPECT_EQ(box->pixelAt(20, 29), light); // top
    EXPECT_EQ(box->pixelAt(39, 15), shadow);
    EXPECT_EQ(box->pixelAt(20, 0), shadow);
    EXPECT_NE(box->pixelAt(1, 1), light);
    EXPECT_NE(box->pixelAt(1, 1), shadow);
    // A text static draws no frame.
    auto text = rt::make<MyStatic>();
    text->create(dlg->drawingArea(), nullptr, rt::Point{60, 10}, rt::Size{40, 30});
    EXPECT_EQ(text->pixelAt(0, 15), text->pixelAt(5, 15));
    dlg->destroy();
}

} // namespace
