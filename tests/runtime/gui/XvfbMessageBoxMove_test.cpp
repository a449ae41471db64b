// The Yes/No box on a real X display without a window manager: it asks for no
// title bar and draws its own title line, by which a person moves it. With
// nobody to ask for the move the box follows the drag itself, by exactly the
// drag from where the X server has it and within the screen; a drag on its
// text leaves it where it is. Driven by the X server's own pointer input
// (xdotool).

#include "runtime/gui/MessageBox.h"
#include "runtime/gui/MessageBoxDialog.h"
#include "tests/runtime/gui/MessageBoxOnScreen.h"
#include "tests/runtime/gui/TitleLineDrag.h"
#include "tests/support/XvfbDisplay.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kSettleMs = 20000; // the server showing and moving a window

class XvfbMessageBoxMove : public testutil::TitleLineDragTest {
protected:
    XvfbMessageBoxMove() : TitleLineDragTest(testutil::WindowManager::None) {}
};

// A left-button drag on the screen from `from` by `by`, in two motions.
bool drag(QPoint from, QPoint by) {
    std::vector<std::string> args = testutil::pointerAt(from);
    for (const auto& step :
         {std::vector<std::string>{"mousedown", "1"}, testutil::pointerAt(from + by / 2),
          testutil::pointerAt(from + by), std::vector<std::string>{"mouseup", "1"}})
        args.insert(args.end(), step.begin(), step.end());
    return testutil::xdotool(args);
}

TEST_F(XvfbMessageBoxMove, TheBoxFollowsADragOnItsTitleLine) {
    QWidget mainWindow;
    ASSERT_TRUE(testutil::showMainWindow(mainWindow, kSettleMs));
    const rt::BoxRequest request{"Sostituire il supporto?", "Avviso", rt::MB_YESNO,
                                 rt::MB_ICONQUESTION};
    const QPoint by(-150, 200);
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = testutil::waitForBox(kSettleMs);
        checked = true;
        if (box == nullptr) {
            ADD_FAILURE() << "no box opened";
            return;
        }
        const auto* title = box->findChild<QLabel*>(QString::fromLatin1(rt::kOwnTitleName));
        const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (title == nullptr || text == nullptr) {
            ADD_FAILURE() << "no title line or no text";
            box->done(0);
            return;
        }
        // A drag on the text: the box stays.
        const QPoint start = box->pos();
        EXPECT_TRUE(drag(text->mapToGlobal(text->rect().center()), by));
        // Every event of the drag has come back from the server and been
        // handled.
        for (int i = 0; i < 2; ++i) {
            QGuiApplication::sync();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(box->pos(), start);

        // A drag on the title line: the box moves with it, still open.
        EXPECT_TRUE(drag(title->mapToGlobal(title->rect().center()), by));
        EXPECT_TRUE(testutil::waitFor([&] { return box->pos() == start + by; }, 2000))
            << "at " << box->x() << "," << box->y() << ", expected " << (start + by).x() << ","
            << (start + by).y();
        EXPECT_TRUE(box->isVisible());
        QTest::mouseClick(box->buttons().back(), Qt::LeftButton);
        if (box->isVisible())
            box->done(0);
    });
    const int answer = rt::runMessageBoxDialog(&mainWindow, request);
    ASSERT_TRUE(checked);
    EXPECT_EQ(answer, rt::IDNO);
}

TEST_F(XvfbMessageBoxMove, EveryDragOfTheTitleLineMovesTheBoxByExactlyTheDrag) {
    testutil::expectEveryDragExact();
}

TEST_F(XvfbMessageBoxMove, ADragPastTheScreenEdgesLeavesTheBoxWholeOnTheScreen) {
    testutil::expectKeptOnScreen();
}

TEST_F(XvfbMessageBoxMove, AClickOnTheTitleLineLeavesTheBoxWhereItIs) {
    testutil::expectAClickLeavesTheBox();
}

TEST_F(XvfbMessageBoxMove, AClickWhosePressAndReleaseArriveTogetherLeavesTheBoxWhereItIs) {
    testutil::expectAQuickClickLeavesTheBox();
}

} // namespace
