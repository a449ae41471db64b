// The multi-line edit's lines: the line of a position, and scrolling a
// position's line to the top of the view.

#include "runtime/core/Text.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpMLE.h"
#include "tests/support/DesktopTest.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace rt;

namespace {

class XbpMLETest : public testutil::DesktopTest {
protected:
    std::shared_ptr<XbpMLE> mle_;
    void SetUp() override {
        DesktopTest::SetUp();
        auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{300, 200});
        dlg->create();
        mle_ = make<XbpMLE>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{200, 60});
        mle_->create();
    }
};

TEST_F(XbpMLETest, LineFromCharCountsTheBreaksBeforeThePosition) {
    struct Case {
        std::string text;
        int pos;
        int line;
    };
    const Case cases[] = {
        {"", 0, 1},          {"", 5, 1},         {"abc", 3, 1},
        {"ab\r\ncd", 3, 1},  {"ab\r\ncd", 4, 1}, {"ab\r\ncd", 5, 2}, // the break ends line 1
        {"ab\r\ncd", 99, 2}, {"ab\r\n", 4, 1},   {"ab\r\n", 5, 2},
        {"\r\n  1 a", 7, 2}, {"à\nè\nì", 5, 3},  {"x\ny", -3, 1},
    };
    for (const Case& c : cases) {
        mle_->setData(Value(c.text));
        EXPECT_EQ(mle_->lineFromChar(c.pos), c.line) << c.text << " @" << c.pos;
    }
}

TEST_F(XbpMLETest, SetFirstCharScrollsThatLineToTheTop) {
    std::string text = "riga 1";
    for (int i = 2; i <= 40; ++i)
        text += "\r\nriga " + std::to_string(i);
    mle_->setData(Value(text));
    EXPECT_EQ(mle_->queryFirstChar(), 1);
    const int line10 = static_cast<int>(text.find("riga 10")) + 1;
    EXPECT_TRUE(mle_->setFirstChar(line10 + 2)); // any position inside line 10
    EXPECT_EQ(mle_->queryFirstChar(), line10);
    EXPECT_EQ(mle_->queryMarked(), (std::array<int, 2>{1, 1})); // the mark stays
    // The last line: the view goes as far as the text reaches, the end in view.
    mle_->setFirstChar(CharLen(text));
    const int firstLine = mle_->lineFromChar(mle_->queryFirstChar());
    EXPECT_GT(firstLine, 30);
    EXPECT_LE(firstLine, 40);
}

// One notch of the mouse wheel over the edit's text, through the runtime's
// queue: away from the reader (up) or towards (down).
void wheel(XbpMLE& mle, bool down) {
    auto* edit = mle.controlAs<QPlainTextEdit>();
    QWidget* view = edit->viewport();
    const QPointF at(view->rect().center());
    QWheelEvent e(at, view->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &e);
    processAppEvents();
}

// The lines the view shows cut by its bottom edge, as "line N: top..bottom
// of a view H high"; none when every line shown is whole.
std::vector<std::string> cutLines(XbpMLE& mle) {
    auto* edit = mle.controlAs<QPlainTextEdit>();
    const int height = edit->viewport()->height();
    std::vector<std::string> cut;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        const QRect r = edit->cursorRect(QTextCursor(b));
        if (r.top() < height && r.bottom() >= height)
            cut.push_back("line " + std::to_string(b.blockNumber() + 1) + ": " +
                          std::to_string(r.top()) + ".." + std::to_string(r.bottom()) +
                          " of a view " + std::to_string(height) + " high");
    }
    return cut;
}

// However high the edit, the wheel scrolls its view by lines and every line
// it shows is whole, with and without a horizontal scroll bar (a line longer
// than the view).
TEST_F(XbpMLETest, TheWheelScrollsWholeLines) {
    std::string lines = "riga 1";
    for (int i = 2; i <= 40; ++i)
        lines += "\r\nriga " + std::to_string(i);
    const std::string wide = lines + "\r\n" + std::string(120, 'x');
    for (const auto& [text, height] : std::vector<std::pair<std::string, double>>{{lines, 60},
                                                                                  {lines, 61},
                                                                                  {lines, 67},
                                                                                  {lines, 73},
                                                                                  {lines, 100},
                                                                                  {wide, 60},
                                                                                  {wide, 65},
                                                                                  {wide, 90}}) {
        SCOPED_TRACE(std::to_string(height) + (text == wide ? " with a long line" : ""));
        mle_->setSize({200, height});
        mle_->setData(Value(text));
        auto* edit = mle_->controlAs<QPlainTextEdit>();
        auto* bar = edit->verticalScrollBar();
        bar->setValue(0);
        QCoreApplication::processEvents(); // the edit lays out its scroll bars
        EXPECT_EQ(edit->horizontalScrollBar()->isVisibleTo(edit), text == wide);
        EXPECT_EQ(cutLines(*mle_), std::vector<std::string>{}) << "at the top";
        wheel(*mle_, true);
        EXPECT_GT(bar->value(), 0) << "the wheel scrolls";
        for (int notch = 0; notch < 20 && bar->value() < bar->maximum(); ++notch) {
            wheel(*mle_, true);
            EXPECT_EQ(cutLines(*mle_), std::vector<std::string>{})
                << "scrolled to " << bar->value();
        }
        EXPECT_EQ(bar->value(), bar->maximum());
        wheel(*mle_, false);
        EXPECT_EQ(cutLines(*mle_), std::vector<std::string>{}) << "back to " << bar->value();
    }
}

} // namespace
