#pragma once
// The Yes/No box dragged by its title line on a real X display, with and
// without a window manager: the drags are the X server's own pointer input
// (xdotool), and where the box is comes from the X server itself, never from
// Qt's idea of it, which is what goes stale when a window manager moves a
// frame behind Qt's back.

#include "runtime/gui/MessageBox.h"
#include "runtime/gui/MessageBoxDialog.h"
#include "tests/runtime/gui/MessageBoxOnScreen.h"
#include "tests/support/XvfbDisplay.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testutil {

// The fixture of these tests: the display (with or without a window
// manager) made, and xdotool there, or the test skipped.
class TitleLineDragTest : public XvfbTest {
protected:
    explicit TitleLineDragTest(WindowManager wm) : XvfbTest(wm) {}
    void SetUp() override {
        XvfbTest::SetUp();
        if (!IsSkipped() && !hasXdotool())
            GTEST_SKIP() << "xdotool is missing";
    }
};

inline constexpr int kBoxSettleMs = 20000; // the server showing (and framing) a window
inline constexpr int kToldMs = 2000;       // the box handling what it was told
// The box following motions of the pointer; else they are made again.
inline constexpr int kFollowMs = 100;
inline constexpr int kDragMs = 10000;     // a drag until the box follows
inline constexpr int kAfterDragMs = 2000; // the box coming to rest after the button is up

inline std::string str(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

// Where a child of the box is on the screen as the X server has the box.
inline QPoint onServer(const QWidget& box, const QWidget& child, QPoint inChild) {
    return frameOnServer(box).value_or(QPoint()) + (box.geometry().topLeft() - box.pos()) +
           child.mapTo(&box, inChild);
}

// What Qt learns when a window manager reparents the box into a frame at the
// screen's origin and moves the frame a moment later, and Qt's query of
// where its window is falls between the two: that the frame is at 0,0. Told
// as the window manager tells a window where it is (a ConfigureNotify sent to
// the box's window, for Qt alone), and handled before this returns; the X
// server and the window manager still have the box where it is.
inline bool makeQtThinkTheFrameIsAtTheOrigin(QMessageBox& box) {
    xcb_connection_t* c = qtXConnection();
    if (c == nullptr)
        return false;
    const QMargins frame = box.windowHandle()->frameMargins();
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = e.window = static_cast<xcb_window_t>(box.winId());
    e.x = static_cast<std::int16_t>(frame.left());
    e.y = static_cast<std::int16_t>(frame.top());
    e.width = static_cast<std::uint16_t>(box.width());
    e.height = static_cast<std::uint16_t>(box.height());
    xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    const QPoint told(e.x, e.y);
    return waitFor([&] { return box.windowHandle()->position() == told; }, kToldMs);
}

inline std::vector<std::string> pointerAt(QPoint p) {
    return {"mousemove", std::to_string(p.x()), std::to_string(p.y())};
}

// Waits, as a person's next press does, until no window manager's move holds
// the pointer any longer; one that still holds it then runs with no button
// held.
inline void expectPointerFree() {
    EXPECT_TRUE(waitFor(pointerFree, kAfterDragMs))
        << "the pointer is still held: a window manager's move runs with the button up";
}

// Counts the presses of a mouse button the application has handled.
class PressCount : public QObject {
public:
    PressCount() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress)
            ++count;
        return QObject::eventFilter(watched, e);
    }
};

// A person's drag of the box by the point `from` on the screen to `from +
// by`: the left button pressed, the pointer moved, the button released once
// the box follows. A window manager takes the move only after the program,
// having seen the press, asks it to, and only the pointer's motions from then
// on move the box: so, as a person watching the box would, the pointer goes
// on between the middle and the end of the way until the box has moved, and
// is released at the end. False when the box never followed.
inline bool dragFollowed(const QWidget& box, QPoint from, QPoint by) {
    expectPointerFree();
    const std::optional<QPoint> start = frameOnServer(box);
    PressCount presses;
    std::vector<std::string> press = pointerAt(from);
    press.insert(press.end(), {"mousedown", "1"});
    if (!start || !xdotool(press) || !waitFor([&] { return presses.count > 0; }, kDragMs))
        return false;
    std::vector<std::string> motions = pointerAt(from + by / 2);
    for (const auto& arg : pointerAt(from + by))
        motions.push_back(arg);
    const QDeadlineTimer deadline(kDragMs);
    bool moved = false;
    while (!moved && !deadline.hasExpired()) {
        if (!xdotool(motions))
            break;
        moved = waitFor([&] { return frameOnServer(box) != start; }, kFollowMs);
    }
    // The pointer rests at the end of the way before the button comes up, as
    // a hand does: what the window manager told the box of its move has been
    // handled, and what the box asked in return has reached the server.
    for (int i = 0; i < 2; ++i) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
    return xdotool({"mouseup", "1"}) && moved;
}

// Drags the box by its title line by `by` and expects it at `expected`,
// both as the X server has it and as Qt has it once the box is at rest.
inline void expectDragTo(QMessageBox& box, QPoint by, QPoint expected) {
    const auto* title = box.findChild<QLabel*>(QString::fromLatin1(rt::kOwnTitleName));
    ASSERT_NE(title, nullptr);
    const QPoint start = frameOnServer(box).value_or(QPoint());
    const QPoint grip = onServer(box, *title, title->rect().center());
    EXPECT_TRUE(dragFollowed(box, grip, by)) << "the box did not follow the drag";
    const bool atRest = waitFor(
        [&] { return frameOnServer(box) == expected && box.pos() == expected; }, kAfterDragMs);
    EXPECT_TRUE(atRest) << "dragged from " << str(start) << " by " << str(by) << ": at "
                        << str(frameOnServer(box).value_or(QPoint())) << " (Qt: " << str(box.pos())
                        << "), expected " << str(expected);
}

// Opens the Yes/No box the way the programs do, over their main window, and
// runs `check` once the box is on the screen; then answers it with a real
// click on No, which must answer it.
inline void withYesNoBox(const std::function<void(QMessageBox&)>& check) {
    QWidget mainWindow;
    ASSERT_TRUE(showMainWindow(mainWindow, kBoxSettleMs));
    const rt::BoxRequest request{"Sostituire il supporto?", "Avviso", rt::MB_YESNO,
                                 rt::MB_ICONQUESTION};
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = waitForBox(kBoxSettleMs);
        checked = true;
        if (box == nullptr) {
            ADD_FAILURE() << "no box opened and settled";
            if (QMessageBox* shown = shownBox())
                shown->done(0);
            return;
        }
        // Placed: under a window manager, its frame moved from the origin of
        // the screen, where the window manager first puts it, to where the
        // program placed it.
        waitFor([&] { return frameOnServer(*box).value_or(QPoint()) != QPoint(); }, kBoxSettleMs);
        check(*box);
        expectPointerFree();
        const QAbstractButton* no = box->buttons().back();
        const QPoint click = onServer(*box, *no, no->rect().center());
        std::vector<std::string> args = pointerAt(click);
        args.insert(args.end(), {"click", "1"});
        EXPECT_TRUE(xdotool(args));
        if (!waitFor([&] { return !box->isVisible(); }, kAfterDragMs)) {
            ADD_FAILURE() << "a click on No at " << str(click) << " did not answer the box";
            box->done(0);
        }
    });
    const int answer = rt::runMessageBoxDialog(&mainWindow, request);
    ASSERT_TRUE(checked);
    EXPECT_EQ(answer, rt::IDNO);
}

// ---- the cases, each run with and without a window manager ------------------

// Every drag moves the box by exactly the drag, the first included, whether
// Qt has the box where it is or, as when it misses a window manager's move
// of the frame, at the origin of the screen.
inline void expectEveryDragExact() {
    for (const bool missed : {false, true}) {
        SCOPED_TRACE(missed ? "Qt has the frame at the origin" : "as Qt found the box");
        withYesNoBox([&](QMessageBox& box) {
            if (missed) {
                ASSERT_TRUE(makeQtThinkTheFrameIsAtTheOrigin(box))
                    << "Qt still has the box at " << str(box.windowHandle()->position());
            }
            for (const QPoint by : {QPoint(50, 30), QPoint(-120, 90)}) {
                SCOPED_TRACE("by " + str(by));
                const QPoint from = frameOnServer(box).value_or(QPoint());
                expectDragTo(box, by, from + by);
                if (::testing::Test::HasFailure())
                    return;
            }
        });
    }
}

// Drags that would take the box past the edges of the screen (the pointer
// to near an edge, then to a corner) leave it whole on the screen, moved in
// just enough, once the drag has ended.
inline void expectKeptOnScreen() {
    const int right = XvfbDisplay::kWidth - 1, bottom = XvfbDisplay::kHeight - 1;
    withYesNoBox([&](QMessageBox& box) {
        const auto* title = box.findChild<QLabel*>(QString::fromLatin1(rt::kOwnTitleName));
        ASSERT_NE(title, nullptr);
        const QRect area = box.screen()->availableGeometry();
        const QSize size = frameSize(box);
        const QPoint last = area.bottomRight() - QPoint(size.width(), size.height()) + QPoint(1, 1);
        for (const QPoint to : {QPoint(right - 5, 384), QPoint(5, 384), QPoint(512, bottom - 5),
                                QPoint(right, bottom), QPoint(0, 0)}) {
            SCOPED_TRACE("to " + str(to));
            const QPoint from = frameOnServer(box).value_or(QPoint());
            const QPoint by = to - onServer(box, *title, title->rect().center());
            const QPoint expected(std::clamp(from.x() + by.x(), area.left(), last.x()),
                                  std::clamp(from.y() + by.y(), area.top(), last.y()));
            expectDragTo(box, by, expected);
            if (::testing::Test::HasFailure())
                return;
        }
    });
}

// A click on the title line, the pointer then moved away: the box stays
// where it was, and a click on No still answers it (no move of the box is
// left running with the button up, to take the pointer and the next click).
// `click` is xdotool's command for the click: "click 1" holds the button a
// moment as a hand does; "mousedown 1 mouseup 1" sends the press and the
// release together, as a remote desktop's client or an input tool does.
inline void expectAClickLeavesTheBox(const std::vector<std::string>& click) {
    withYesNoBox([&](QMessageBox& box) {
        const auto* title = box.findChild<QLabel*>(QString::fromLatin1(rt::kOwnTitleName));
        ASSERT_NE(title, nullptr);
        const QPoint start = frameOnServer(box).value_or(QPoint());
        const QPoint at = onServer(box, *title, title->rect().center());
        std::vector<std::string> args = pointerAt(at);
        args.insert(args.end(), click.begin(), click.end());
        for (const auto& arg : pointerAt(at + QPoint(90, 60)))
            args.push_back(arg);
        EXPECT_TRUE(xdotool(args));
        for (int i = 0; i < 2; ++i) {
            QGuiApplication::sync();
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(xdotool(pointerAt(at + QPoint(-70, 40))));
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        const QPoint end = frameOnServer(box).value_or(QPoint());
        EXPECT_EQ(end, start) << "from " << str(start) << " to " << str(end);
    });
}

inline void expectAClickLeavesTheBox() {
    expectAClickLeavesTheBox({"click", "1"});
}

// The press and the release of the click arrive together.
inline void expectAQuickClickLeavesTheBox() {
    expectAClickLeavesTheBox({"mousedown", "1", "mouseup", "1"});
}

} // namespace testutil
