// The multi-line edit's lines: the line of a position, and scrolling a
// position's line to the top of the view.

#include "runtime/core/Text.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpMLE.h"
#include "tests/support/DesktopTest.h"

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

} // namespace
