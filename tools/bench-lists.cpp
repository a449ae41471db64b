// Benchmark: the library's list box and combo boxes given many rows, against
// a bare QListWidget given the same rows in the same run.
//
//   bench-lists [rows]   (default 100000)
//
// Each run fills the control, shows it (the combo boxes open their list) and
// repaints, then selects the last row and repaints again. Prints the times
// (best of three) and each ratio to the bare widget (the aim is at most 1.5),
// and for reference the bare widget told that its rows are all one height.

#include "controls/entry/MyComboBox.h"
#include "controls/entry/MyComboBoxExt.h"
#include "controls/entry/MyListBox.h"
#include "runtime/core/Process.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"

#include <QApplication>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 3;
const rt::Size kDialog{400, 300};
const rt::Size kList{200, 240};

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

std::string rowText(long n) {
    return "Provincia " + std::to_string(n);
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double runBare(const QStringList& texts, bool uniform) {
    const auto t0 = Clock::now();
    {
        QListWidget w;
        w.setUniformItemSizes(uniform);
        w.resize(int(kList.w), int(kList.h));
        w.addItems(texts);
        w.show();
        w.repaint();
        w.setCurrentRow(int(texts.size()) - 1);
        w.repaint();
    }
    settle();
    return seconds(t0, Clock::now());
}

std::shared_ptr<rt::XbpDialog> dialog() {
    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{0, 0}, kDialog);
    dlg->create();
    dlg->show();
    return dlg;
}

double runListBox(long rows) {
    const auto t0 = Clock::now();
    auto dlg = dialog();
    auto lb = rt::make<MyListBox>(dlg->drawingArea(), nullptr, rt::Point{10, 10}, kList);
    lb->create();
    for (long n = 1; n <= rows; ++n)
        lb->addItem(rowText(n));
    lb->widget()->repaint();
    lb->setData(rt::Array{double(rows)});
    lb->widget()->repaint();
    dlg->destroy();
    settle();
    return seconds(t0, Clock::now());
}

double runCombo(const rt::Value& items, long rows) {
    const auto t0 = Clock::now();
    auto dlg = dialog();
    auto c = rt::make<MyComboBox>(dlg->drawingArea(), nullptr, rt::Point{10, 10}, kList);
    c->create();
    c->fillListItem(items);
    c->listBoxFocus(true);
    c->widget()->repaint();
    c->setData(rt::Array{double(rows)});
    c->widget()->repaint();
    dlg->destroy();
    settle();
    return seconds(t0, Clock::now());
}

double runComboExt(const rt::Value& items, long rows) {
    const auto t0 = Clock::now();
    auto dlg = dialog();
    auto c =
        rt::make<MyComboBoxExt>(dlg->drawingArea(), nullptr, rt::Point{10, 200}, rt::Size{200, 30});
    c->listBoxWidth = kList.w;
    c->create();
    c->show();
    c->fillListItem(items);
    rt::SetAppFocus(c); // fills the drop-down list
    c->leftDownButton();
    c->listBoxChild->widget()->repaint();
    c->listBoxChild->setData(rt::Array{double(rows)});
    c->listBoxChild->widget()->repaint();
    rt::SetAppFocus(nullptr);
    c->destroy();
    dlg->destroy();
    settle();
    return seconds(t0, Clock::now());
}

double best(const std::function<double()>& run) {
    double t = run(); // the first run also warms up Qt's fonts and caches
    for (int i = 1; i < kRuns; ++i)
        t = std::min(t, run());
    return t;
}

} // namespace

int main(int argc, char** argv) {
    rt::ensureGuiApplication();
    // The pause the combo box with its own drop-down takes while it makes the
    // window is no part of filling or opening.
    rt::setSleeper([](double) {});
    const long rows = argc > 1 ? std::atol(argv[1]) : 100000;
    QStringList texts;
    rt::Array items;
    texts.reserve(rows);
    items.reserve(std::size_t(rows));
    for (long n = 1; n <= rows; ++n) {
        texts.append(QString::fromStdString(rowText(n)));
        items.push_back(rt::Array{rt::Value(rowText(n)), rt::Value(double(n))});
    }
    const rt::Value rowsValue(items);

    const double bare = best([&] { return runBare(texts, false); });
    const double uniform = best([&] { return runBare(texts, true); });
    const double list = best([&] { return runListBox(rows); });
    const double combo = best([&] { return runCombo(rowsValue, rows); });
    const double ext = best([&] { return runComboExt(rowsValue, rows); });
    std::printf("%ld rows, fill, show or open, select the last (best of %d)\n", rows, kRuns);
    std::printf("  bare list widget            %8.3f s\n", bare);
    std::printf("  the same, uniform rows      %8.3f s   (for reference)\n", uniform);
    std::printf("  list box                    %8.3f s   ratio %.2f (aim <= 1.5)\n", list,
                list / bare);
    std::printf("  combo box                   %8.3f s   ratio %.2f (aim <= 1.5)\n", combo,
                combo / bare);
    std::printf("  combo box, own drop-down    %8.3f s   ratio %.2f (aim <= 1.5)\n", ext,
                ext / bare);
    return 0;
}
