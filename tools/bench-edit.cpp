// Benchmark: typing and moving the caret in a long text, in the library's
// single-line entry field and multi-line edit (keys through the runtime's
// queue), against a bare QLineEdit and QPlainTextEdit given the same keys and
// the control's font in the same run.
//
//   bench-edit [kilobytes] [runs]   (default 64 KB, best of 3)
//
// The default takes a few minutes; 1024 (1 MB) takes far longer, mostly in
// the bare QLineEdit, which lays out the whole line again at every key.
//
// Each run puts the text in (one line; for the multi-line edit, lines of 80
// characters), gives the control the focus with the caret in the middle,
// then times 1,000 typed characters and 1,000 caret moves (Left and Right in
// turn, so the caret stays among the text), each key followed by a run of
// the event loop. Prints the times (the best of the runs) and each ratio to the
// bare widget (the aim is at most 1.5).

#include "controls/entry/MyXbpMLE.h"
#include "controls/entry/MyXbpSLE.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using namespace controls;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDefaultRuns = 3;
constexpr long kDefaultKilobytes = 64;
constexpr int kKeys = 1000;
constexpr int kLine = 80;
const rt::Size kDialog{600, 400};
const rt::Size kEdit{500, 300};

struct Times {
    double typing = 0;
    double moving = 0;
};

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

std::string longText(long bytes, bool lines) {
    std::string t;
    t.reserve(std::size_t(bytes));
    for (long i = 0; i < bytes; ++i)
        t += (lines && i % kLine == kLine - 1) ? '\n' : char('a' + i % 26);
    return t;
}

// One key pressed and released, as the keyboard gives it.
void press(QWidget* w, Qt::Key key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

// The keys, each sent to `target` (whatever widget shows the focus) and
// followed by `run`.
Times drive(const std::function<QWidget*()>& target, const std::function<void()>& run) {
    Times t;
    auto t0 = Clock::now();
    for (int i = 0; i < kKeys; ++i) {
        press(target(), Qt::Key_X, QStringLiteral("x"));
        run();
    }
    t.typing = seconds(t0, Clock::now());
    t0 = Clock::now();
    for (int i = 0; i < kKeys; ++i) {
        press(target(), i % 2 ? Qt::Key_Right : Qt::Key_Left);
        run();
    }
    t.moving = seconds(t0, Clock::now());
    return t;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Times runBareLine(const QString& text, const QFont& font) {
    Times t;
    {
        QWidget window; // a window as large as the library's dialog
        window.resize(int(kDialog.w), int(kDialog.h));
        QLineEdit w(&window);
        w.setMaxLength(INT_MAX);
        w.setFont(font);
        w.setGeometry(10, 10, int(kEdit.w), 24);
        w.setText(text);
        window.show();
        window.activateWindow();
        w.setFocus();
        w.setCursorPosition(int(text.size() / 2));
        settle();
        t = drive([&w]() -> QWidget* { return &w; }, [] { QCoreApplication::processEvents(); });
    }
    settle();
    return t;
}

Times runBareMulti(const QString& text, const QFont& font) {
    Times t;
    {
        QWidget window;
        window.resize(int(kDialog.w), int(kDialog.h));
        QPlainTextEdit w(&window);
        w.setLineWrapMode(QPlainTextEdit::NoWrap);
        w.setUndoRedoEnabled(false);
        w.setFont(font);
        w.setGeometry(10, 10, int(kEdit.w), int(kEdit.h));
        w.setPlainText(text);
        window.show();
        window.activateWindow();
        w.setFocus();
        QTextCursor c = w.textCursor();
        c.setPosition(int(text.size() / 2));
        w.setTextCursor(c);
        settle();
        t = drive([&w]() -> QWidget* { return &w; }, [] { QCoreApplication::processEvents(); });
    }
    settle();
    return t;
}

template <class Part> Times runPart(const std::string& text, rt::Size size) {
    Times t;
    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{0, 0}, kDialog);
    dlg->create();
    dlg->show();
    auto part = rt::make<Part>(dlg->drawingArea(), nullptr, rt::Point{10, 10}, size);
    part->bufferLength = 0; // no limit
    part->create();
    part->setData(rt::Value(text));
    rt::SetAppFocus(part);
    const int middle = int(part->model().length() / 2);
    part->setMarked({middle, middle});
    rt::processAppEvents();
    t = drive([&part]() -> QWidget* { return part->control(); }, [] { rt::processAppEvents(); });
    rt::SetAppFocus(nullptr);
    part->destroy();
    dlg->destroy();
    settle();
    return t;
}

// The font the library gives the control (a fixed-pitch one), so that the
// bare widget lays out the same glyphs.
template <class Part> QFont partFont(rt::Size size) {
    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{0, 0}, kDialog);
    dlg->create();
    auto part = rt::make<Part>(dlg->drawingArea(), nullptr, rt::Point{10, 10}, size);
    part->create();
    const QFont font = part->control()->font();
    part->destroy();
    dlg->destroy();
    settle();
    return font;
}

Times best(int runs, const std::function<Times()>& run) {
    Times b = run(); // the first run also warms up Qt's fonts and caches
    for (int i = 1; i < runs; ++i) {
        const Times t = run();
        b.typing = std::min(b.typing, t.typing);
        b.moving = std::min(b.moving, t.moving);
    }
    return b;
}

void report(const char* what, const Times& bare, const Times& part) {
    std::printf("  %-22s bare %8.3f s   library %8.3f s   ratio %.2f (aim <= 1.5)\n",
                (std::string(what) + ", typing").c_str(), bare.typing, part.typing,
                part.typing / bare.typing);
    std::printf("  %-22s bare %8.3f s   library %8.3f s   ratio %.2f (aim <= 1.5)\n",
                (std::string(what) + ", caret").c_str(), bare.moving, part.moving,
                part.moving / bare.moving);
}

} // namespace

int main(int argc, char** argv) {
    rt::ensureGuiApplication();
    const long kilobytes = argc > 1 ? std::atol(argv[1]) : kDefaultKilobytes;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultRuns;
    const long bytes = kilobytes * 1024;
    const std::string line = longText(bytes, false);
    const std::string lines = longText(bytes, true);

    const rt::Size lineSize{kEdit.w, 24};
    const QFont lineFont = partFont<MyXbpSLE>(lineSize);
    const QFont multiFont = partFont<MyXbpMLE>(kEdit);

    const Times bareLine =
        best(runs, [&] { return runBareLine(QString::fromStdString(line), lineFont); });
    const Times sle = best(runs, [&] { return runPart<MyXbpSLE>(line, lineSize); });
    const Times bareMulti =
        best(runs, [&] { return runBareMulti(QString::fromStdString(lines), multiFont); });
    const Times mle = best(runs, [&] { return runPart<MyXbpMLE>(lines, kEdit); });
    std::printf("fonts: single line %s, multi-line %s\n", qPrintable(lineFont.family()),
                qPrintable(multiFont.family()));
    std::printf("%ld KB of text, %d typed characters and %d caret moves (best of %d)\n", kilobytes,
                kKeys, kKeys, runs);
    report("single line", bareLine, sle);
    report("multi-line", bareMulti, mle);
    return 0;
}
