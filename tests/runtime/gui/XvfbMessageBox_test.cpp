// The confirmation box on a real X display with a window manager, opened the
// way the programs open it (modal to a main window, run until a button is
// clicked): every kind of box, many times over, is as large as its laid-out
// contents once the window manager has framed it, its text and its buttons
// inside it whole, whatever the timing of the server and the window manager.

#include "runtime/gui/MessageBox.h"
#include "runtime/gui/MessageBoxDialog.h"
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

#include <gtest/gtest.h>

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

// The box as the server has it: shown, framed by the window manager, drawn,
// and its size the one the program fixed, with nothing of the window system
// left to handle.
bool settled(QMessageBox& box) {
    QGuiApplication::sync();
    const QWindow* w = box.windowHandle();
    return box.isVisible() && w != nullptr && w->isExposed() && w->frameMargins().top() > 0 &&
           box.minimumSize() == box.size() && box.maximumSize() == box.size();
}

// The confirmation box on the screen, if any.
QMessageBox* shownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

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
    mainWindow.setWindowTitle(QStringLiteral("Ripristino"));
    mainWindow.resize(750, 160);
    mainWindow.show();
    ASSERT_TRUE(
        testutil::waitFor([&] { return mainWindow.windowHandle()->isExposed(); }, kSettleMs));

    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        for (int n = 0; n < kOpenings; ++n) {
            SCOPED_TRACE(n);
            bool checked = false;
            // Looked at once open, then answered with a click on its default
            // button, as a person would.
            QTimer::singleShot(0, [&] {
                QMessageBox* box = nullptr;
                const bool open = testutil::waitFor(
                    [&] {
                        box = shownBox();
                        return box != nullptr;
                    },
                    kSettleMs);
                if (!open) {
                    ADD_FAILURE() << "no box opened";
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* hidden = qobject_cast<QMessageBox*>(w))
                            hidden->done(0);
                    return;
                }
                const bool ready = testutil::waitFor([&] { return settled(*box); }, kSettleMs);
                EXPECT_TRUE(ready) << layoutOf(*box);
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

} // namespace
