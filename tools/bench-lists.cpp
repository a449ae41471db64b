// Benchmark: the library's list box and combo boxes given many rows, against
// a bare QListWidget told that its rows are all one height (the widget at its
// best) given the same rows in the same run.
//
//   bench-lists [rows ...]   (default 10000 100000)
//
// Each run fills the control, shows it (the combo boxes open their list) and
// repaints, then selects the last row and repaints again. The runs alternate
// (the bare widget, the list box, the combo box, the own drop-down, then
// again) five times; the table gives each one's median and its ratio to the
// bare widget (the aim is at most 1.2). Last, the time a combo box with its
// own drop-down takes to gain the focus again with rows that did not change.

#include "controls/entry/MyComboBox.h"
#include "controls/entry/MyComboBoxExt.h"
#include "controls/entry/MyListBox.h"
#include "runtime/core/Process.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"

#include <QApplication>
#include <QListView>
#include <QListWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace controls;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 5;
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

double runBare(const QStringList& texts) {
    const auto t0 = Clock::now();
    {
        QListWidget w;
        w.setUniformItemSizes(true);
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

// Fills, focuses (which fills the drop-down), opens, selects the last row.
// Answers the whole time and, in `refocus`, the time the combo box takes to
// gain the focus a second time, its rows unchanged.
double runComboExt(const rt::Value& items, long rows, double* refocus) {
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
    const auto t1 = Clock::now();
    if (refocus) {
        rt::SetAppFocus(c);
        *refocus = seconds(t1, Clock::now());
        rt::SetAppFocus(nullptr);
    }
    const auto t2 = Clock::now();
    c->destroy();
    dlg->destroy();
    settle();
    return seconds(t0, t1) + seconds(t2, Clock::now());
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void measure(long rows) {
    QStringList texts;
    rt::Array items;
    texts.reserve(rows);
    items.reserve(std::size_t(rows));
    for (long n = 1; n <= rows; ++n) {
        texts.append(QString::fromStdString(rowText(n)));
        items.push_back(rt::Array{rt::Value(rowText(n)), rt::Value(double(n))});
    }
    const rt::Value rowsValue(items);

    // A round to warm up Qt's fonts and caches, not counted.
    runBare(texts);
    runListBox(rows);
    runCombo(rowsValue, rows);
    runComboExt(rowsValue, rows, nullptr);

    std::array<std::vector<double>, 5> t;
    for (int i = 0; i < kRounds; ++i) {
        t[0].push_back(runBare(texts));
        t[1].push_back(runListBox(rows));
        t[2].push_back(runCombo(rowsValue, rows));
        double refocus = 0;
        t[3].push_back(runComboExt(rowsValue, rows, &refocus));
        t[4].push_back(refocus);
    }
    const double bare = median(t[0]);
    std::printf("%ld rows: fill, show or open, select the last (median of %d, alternated)\n", rows,
                kRounds);
    std::printf("  list widget, uniform rows   %8.4f s\n", bare);
    const char* names[] = {"list box", "combo box", "combo box, own drop-down"};
    for (std::size_t i = 1; i <= 3; ++i)
        std::printf("  %-27s %8.4f s   ratio %.2f (aim <= 1.2)\n", names[i - 1], median(t[i]),
                    median(t[i]) / bare);
    std::printf("  own drop-down, focus again  %8.4f s   (rows unchanged)\n", median(t[4]));
}

} // namespace

int main(int argc, char** argv) {
    rt::ensureGuiApplication();
    // The pause the combo box with its own drop-down takes while it makes the
    // window is no part of filling or opening.
    rt::setSleeper([](double) {});
    std::vector<long> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atol(argv[i]));
    if (counts.empty())
        counts = {10000, 100000};
    for (const long rows : counts)
        measure(rows);
    return 0;
}
