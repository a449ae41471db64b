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
