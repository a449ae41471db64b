// The confirmation box on a real X display with a window manager, opened the
// way the programs open it (modal to a main window, run until a button is
// clicked): every kind of box, many times over, is as large as its laid-out
// contents once the window manager has framed it, its text and its buttons
// inside it whole, whatever the timing of the server and the window manager.

#include "runtime/gui/MessageBox.h"
#include "runtime/gui/MessageBoxDialog.h"
#include "tests/runtime/gui/MessageBoxOnScreen.h"
#include "tests/support/XvfbDisplay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <string>
#include <vector>

namespace {

constexpr int kOpenings = 25;    // each kind of box opened this many times
constexpr int kSettleMs = 20000; // the window manager framing and sizing a box

struct Kind {
    const char* what;
    rt::BoxRequest request;
};

const std::string kRestoreText = "ATTENZIONE!\nNon esiste la cartella di copia degli archivi su "
                                 "questo supporto.\n\nRiprovare?";
const std::string kTitle = "Avviso di Vessimo per Windows";

const std::vector<Kind> kKinds = {
    {"the restore's missing folder", {kRestoreText, kTitle, rt::MB_YESNO, rt::MB_ICONERROR}},
    {"short text, title wider than it", {"Fatto.", kTitle, rt::MB_OK, rt::MB_ICONINFORMATION}},
    {"two buttons with Cancel", {"Sostituire il file?", kTitle, rt::MB_OKCANCEL, 0}},
    {"three buttons",
     {"Errore di lettura.", kTitle, rt::MB_ABORTRETRYIGNORE, rt::MB_ICONWARNING,
      rt::MB_DEFBUTTON2}},
    {"yes, no, cancel", {"Salvare?", kTitle, rt::MB_YESNOCANCEL, rt::MB_ICONQUESTION}},
    {"retry, cancel, no icon", {"Inserire il supporto.", "", rt::MB_RETRYCANCEL, 0}},
    {"text that wraps",
     {std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z'), kTitle,
      rt::MB_OK, rt::MB_ICONWARNING}},
};

using XvfbMessageBox = testutil::XvfbTest;

// Where the box's contents lie, for a failure's message.
std::string layoutOf(QMessageBox& box) {
    std::string s = "box " + std::to_string(box.width()) + "x" + std::to_string(box.height());
    for (const QWidget* w : box.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(&box, QPoint(0, 0)), w->size());
        s += "; " + std::string(w->metaObject()->className()) + " " + std::to_string(r.x()) + "," +
             std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
             std::to_string(r.height());
    }
    return s;
}

// The box's text and buttons inside it, none of them squeezed below the
// size its contents need; the box as large as its layout asks.
void expectWhole(QMessageBox& box, const rt::BoxRequest& request) {
    const QRect inside = box.rect();
    const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().toStdString(), rt::boxText(request.text));
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(inside.contains(text->geometry())) << layoutOf(box);
    const int textHeight =
        text->hasHeightForWidth() ? text->heightForWidth(text->width()) : text->sizeHint().height();
    EXPECT_GE(text->height(), textHeight) << layoutOf(box);
    const auto buttons = box.buttons();
    EXPECT_EQ(static_cast<std::size_t>(buttons.size()), rt::buttonAnswers(request.buttons).size());
    for (const QAbstractButton* b : buttons) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(inside.contains(QRect(b->mapTo(&box, QPoint(0, 0)), b->size())))
            << layoutOf(box);
        EXPECT_GE(b->height(), b->minimumSizeHint().height()) << layoutOf(box);
        EXPECT_GE(b->width(), b->minimumSizeHint().width()) << layoutOf(box);
    }
    const QLayout* layout = box.layout();
    ASSERT_NE(layout, nullptr);
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(box.width())
                                                   : layout->totalMinimumSize().height();
    EXPECT_GE(box.height(), needed) << layoutOf(box);
    EXPECT_GE(box.width(), rt::messageBoxTitleWidth(box.windowTitle())) << layoutOf(box);
}

TEST_F(XvfbMessageBox, EveryKindIsSizedFromItsContentsEachTimeItOpens) {
    QWidget mainWindow;
    ASSERT_TRUE(testutil::showMainWindow(mainWindow, kSettleMs));

    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        for (int n = 0; n < kOpenings; ++n) {
            SCOPED_TRACE(n);
            bool checked = false;
            // Looked at once open, then answered with a click on its default
            // button, as a person would.
            QTimer::singleShot(0, [&] {
                QMessageBox* box = testutil::waitForBox(kSettleMs);
                if (box == nullptr) {
                    QMessageBox* shown = testutil::shownBox();
                    ADD_FAILURE() << "no box opened and settled"
                                  << (shown ? ": " + layoutOf(*shown) : std::string());
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* hidden = qobject_cast<QMessageBox*>(w))
                            hidden->done(0);
                    return;
                }
                expectWhole(*box, kind.request);
                checked = true;
                QAbstractButton* answer = box->defaultButton();
                if (answer == nullptr)
                    answer = box->buttons().front();
                QTest::mouseClick(answer, Qt::LeftButton);
                if (box->isVisible()) {
                    ADD_FAILURE() << "the click did not answer the box";
                    box->done(0);
                }
            });
            const int answer = rt::runMessageBoxDialog(&mainWindow, kind.request);
            ASSERT_TRUE(checked) << "the box was not the modal window";
            EXPECT_EQ(answer, rt::defaultAnswer(kind.request.buttons, kind.request.defaultButton));
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// ---- what the window manager is asked and what it does ------------------------

// What the window manager does on its close button or Alt+F4: the
// WM_DELETE_WINDOW message to the box's window.
void askToClose(const QWidget& box) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(box.winId());
    e.type = testutil::atom("WM_PROTOCOLS");
    e.data.data32[0] = testutil::atom("WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(testutil::qtXConnection(), 0, e.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(testutil::qtXConnection());
}

// _MOTIF_WM_HINTS: flags, functions, decorations; bits of the decorations.
constexpr std::uint32_t kMwmDecorationsGiven = 2;
constexpr std::uint32_t kMwmDecorAll = 1, kMwmDecorTitle = 8;

// A box without Cancel refuses closing, so the screen offers no close: the
// box asks for no title bar, the window manager frames it without one (its
// frame extents leave no room above it), the box shows its title itself,
// and a close request (the window manager's Alt+F4) leaves it open. A box
// with Cancel keeps the window manager's title bar and its close button.
TEST_F(XvfbMessageBox, ABoxThatRefusesClosingOffersNoClose) {
    if (testutil::qtXConnection() == nullptr)
        GTEST_SKIP() << "not an X11 application";
    QWidget mainWindow;
    ASSERT_TRUE(testutil::showMainWindow(mainWindow, kSettleMs));
    const std::vector<Kind> kinds = {kKinds[0], kKinds[3], kKinds[4]}; // yes/no, 3 buttons, +cancel
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const bool refuses = !rt::escapeCloses(kind.request.buttons);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = testutil::waitForBox(kSettleMs);
            checked = true;
            if (box == nullptr) {
                ADD_FAILURE() << "the box was not framed";
                if (QMessageBox* shown = testutil::shownBox())
                    shown->done(0);
                return;
            }
            const auto hints = testutil::property(*box, "_MOTIF_WM_HINTS");
            ASSERT_GE(hints.size(), 3u);
            const bool decorationsGiven = (hints[0] & kMwmDecorationsGiven) != 0;
            const bool titleAsked =
                !decorationsGiven || (hints[2] & (kMwmDecorAll | kMwmDecorTitle)) != 0;
            EXPECT_EQ(titleAsked, !refuses);
            const auto extents =
                testutil::property(*box, "_NET_FRAME_EXTENTS"); // left right top bottom
            ASSERT_EQ(extents.size(), 4u);
            EXPECT_EQ(extents[2] > 0, !refuses) << "title bar " << extents[2];
            const auto* title = box->findChild<QLabel*>(QString::fromLatin1(rt::kOwnTitleName));
            EXPECT_EQ(title != nullptr, refuses);
            if (title) {
                EXPECT_TRUE(title->isVisible());
                EXPECT_EQ(title->text(), QString::fromStdString(kind.request.title));
                EXPECT_TRUE(box->rect().contains(title->geometry()));
                EXPECT_GE(title->width(), title->sizeHint().width());
            }
            if (refuses) {
                askToClose(*box);
                // The request has come back from the server and been handled.
                for (int i = 0; i < 2; ++i) {
                    QGuiApplication::sync();
                    QCoreApplication::processEvents();
                }
                EXPECT_TRUE(box->isVisible()) << "a close request answered the box";
            }
            if (box->isVisible())
                QTest::mouseClick(box->buttons().back(), Qt::LeftButton);
        });
        rt::runMessageBoxDialog(&mainWindow, kind.request);
        ASSERT_TRUE(checked);
    }
}

} // namespace
