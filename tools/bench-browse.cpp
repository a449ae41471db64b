// Benchmark: the browse against a QTableView over a model of the same rows.
//
//   bench-browse [records] [dbf-records]   (default 1000000 and 100000)
//
// For a work area held in memory and for a table file: open, page down 1000
// times and jump to the end, repainting the screen (offscreen) after every
// move; the same moves on a QTableView. Prints both times (best of three),
// their ratio (the aim is at most 1.5) and the resident memory before and
// after browsing (the aim: no growth beyond the table itself).

#include "controls/browse/DbBrowse.h"
#include "runtime/db/DbFunctions.h"
#include "runtime/db/Table.h"
#include "runtime/db/WorkAreas.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <shapefil.h>
#include <string>
#include <unistd.h>

using namespace controls;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPages = 1000;
constexpr int kRuns = 3;
const QSize kWindow(640, 400);

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

long residentKiB() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            in >> kib;
            return kib;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

std::vector<rt::db::Field> fields() {
    using rt::db::FieldType;
    return {{"NAME", FieldType::Character, 20, 0},
            {"AMOUNT", FieldType::Numeric, 12, 2},
            {"DAY", FieldType::Date, 8, 0},
            {"PAID", FieldType::Logical, 1, 0}};
}

rt::Array recordValues(long n) {
    return {rt::Value("Cliente " + std::to_string(n)), rt::Value(double(n % 100000) / 4),
            rt::Value(rt::Date::fromYmd(2024, 1, 1).addDays(n % 365)), rt::Value(n % 3 == 0)};
}

std::shared_ptr<rt::db::Table> memoryTable(long records) {
    auto t = std::make_shared<rt::db::Table>(fields());
    t->reserve(static_cast<std::uint32_t>(records));
    for (long n = 1; n <= records; ++n)
        t->append(recordValues(n));
    return t;
}

void writeDbf(const std::string& path, long records) {
    DBFHandle h = DBFCreate(path.c_str());
    DBFAddField(h, "NAME", FTString, 20, 0);
    DBFAddField(h, "AMOUNT", FTDouble, 12, 2);
    DBFAddNativeFieldType(h, "DAY", 'D', 8, 0);
    DBFAddNativeFieldType(h, "PAID", 'L', 1, 0);
    char day[] = "20240101";
    for (long n = 1; n <= records; ++n) {
        const int i = static_cast<int>(n - 1);
        DBFWriteStringAttribute(h, i, 0, ("Cliente " + std::to_string(n)).c_str());
        DBFWriteDoubleAttribute(h, i, 1, double(n % 100000) / 4);
        DBFWriteAttributeDirectly(h, i, 2, day);
        DBFWriteLogicalAttribute(h, i, 3, n % 3 == 0 ? 'T' : 'F');
    }
    DBFClose(h);
}

class TableModel : public QAbstractTableModel {
public:
    explicit TableModel(const rt::db::Table& t) : t_(t) {}
    int rowCount(const QModelIndex& = {}) const override { return int(t_.recCount()); }
    int columnCount(const QModelIndex& = {}) const override { return int(t_.fields().size()); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        const rt::Value v = t_.fieldGet(t_.recordAt(std::uint32_t(i.row() + 1)), i.column() + 1);
        if (v.isText())
            return QString::fromStdString(v.text());
        if (v.isNumber())
            return v.number();
        if (v.isLogical())
            return v.logical() ? "T" : "F";
        return QString::number(v.date().julian());
    }

private:
    const rt::db::Table& t_;
};

// The library's table browse in a dialog, its cells read from the work area.
double runBrowse() {
    const auto t0 = Clock::now();
    auto dlg = rt::make<rt::XbpDialog>(
        nullptr, nullptr, rt::Point{0, 0},
        rt::Size{double(kWindow.width()) + 20, double(kWindow.height()) + 20});
    dlg->create();
    auto b = rt::make<DbBrowse>(dlg->drawingArea(), nullptr, rt::Point{0, 0},
                                rt::Size{double(kWindow.width()), double(kWindow.height())});
    b->pointerChanal = rt::Value("BENCH");
    const char* headings[] = {"Nome", "Importo", "Data", "Pagato"};
    const double widths[] = {180, 120, 100, 60};
    for (int c = 1; c <= 4; ++c) {
        auto col = std::make_shared<rt::XbpColumn>();
        col->headingCaption = rt::Value(headings[c - 1]);
        col->width = widths[c - 1];
        col->dataLink = rt::Value(rt::Block([c](const std::vector<rt::Value>&) {
            return rt::db::inArea(rt::Value("BENCH"), [c] { return rt::db::FieldGet(c); });
        }));
        b->addColumn(col);
    }
    b->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, true);
    dlg->show();
    b->hilite();
    QWidget* w = b->widget();
    w->repaint();
    for (int i = 0; i < kPages; ++i) {
        b->navigate(rt::NAV_PAGEDOWN);
        w->repaint();
    }
    b->navigate(rt::NAV_BOTTOM);
    w->repaint();
    dlg->destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds(t0, Clock::now());
}

double runTableView(const rt::db::Table& t) {
    const auto t0 = Clock::now();
    TableModel model(t);
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->setDefaultSectionSize(18);
    view.verticalHeader()->hide();
    view.resize(kWindow);
    view.show();
    view.setCurrentIndex(model.index(0, 0));
    view.repaint();
    for (int i = 0; i < kPages; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
        view.repaint();
    }
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&view, &end);
    view.repaint();
    return seconds(t0, Clock::now());
}

void compare(const char* what, const std::shared_ptr<rt::db::Table>& t, long tableKiB) {
    rt::db::DbCloseAll();
    rt::db::DbUseArea(t, "BENCH");
    double browse = runBrowse(); // the first run also warms up Qt's fonts and caches
    const long before = residentKiB();
    for (int run = 1; run < kRuns; ++run)
        browse = std::min(browse, runBrowse());
    const long afterBrowse = residentKiB();
    double view = 1e9;
    for (int run = 0; run < kRuns; ++run)
        view = std::min(view, runTableView(*t));
    const long afterView = residentKiB();
    std::printf("%-28s %8u records  table %7ld KiB\n", what, t->recCount(), tableKiB);
    std::printf("  browse %8.3f s   table view %8.3f s   ratio %.2f (aim <= 1.5)\n", browse, view,
                browse / view);
    std::printf("  resident growth while browsing %ld KiB; during the table views %ld KiB\n",
                afterBrowse - before, afterView - afterBrowse);
    rt::db::DbCloseAll();
}

} // namespace

int main(int argc, char** argv) {
    rt::ensureGuiApplication();
    const long records = argc > 1 ? std::atol(argv[1]) : 1000000;
    const long dbfRecords = argc > 2 ? std::atol(argv[2]) : 100000;

    long base = residentKiB();
    auto mem = memoryTable(records);
    compare("work area in memory", mem, residentKiB() - base);
    mem.reset();

    const std::string path = "/tmp/bench-browse-" + std::to_string(::getpid()) + ".dbf";
    writeDbf(path, dbfRecords);
    base = residentKiB();
    auto dbf = rt::db::Table::open(path);
    compare("table file", dbf, residentKiB() - base);
    dbf.reset();
    std::remove(path.c_str());
    return 0;
}
