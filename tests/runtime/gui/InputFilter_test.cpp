// Typed input on a form of three entry fields: where typed-ahead keys go, and
// how characters of every code point arrive.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpSLE.h"
#include "tests/support/DesktopTest.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace rt;

namespace {

class TypedInputTest : public testutil::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{400, 200});
        dlg->create();
        for (int i = 0; i < 3; ++i) {
            auto f =
                make<XbpSLE>(dlg->drawingArea(), nullptr, Point{10, 150.0 - 40 * i}, Size{200, 22});
            f->tabStop = true;
            f->create();
            fields[static_cast<std::size_t>(i)] = f;
        }
    }
    void TearDown() override {
        for (int code : blockCodes)
            SetAppEvent(code, Value());
        DesktopTest::TearDown();
    }

    std::string text(std::size_t i) const { return fields[i]->editBuffer().text(); }
    // The field that has the focus (-1: none of them).
    int focused() const {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (SetAppFocus() == fields[i])
                return static_cast<int>(i);
        return -1;
    }
    // A key block that logs its code.
    void logKey(int code) {
        blockCodes.push_back(code);
        SetAppEvent(code, Value(Block([this, code](const std::vector<Value>&) {
                        blocksRun.push_back(code);
                        return Value();
                    })));
    }

    std::array<std::shared_ptr<XbpSLE>, 3> fields;
    std::vector<int> blockCodes;
    std::vector<int> blocksRun;
};

// Keys typed faster than the runtime dispatches them all reach Qt's focus
// widget of the moment, the field where typing began. Each goes to the field
// that has the focus when it is dispatched, after the keys before it.
TEST_F(TypedInputTest, KeysTypedBehindTabReachTheFieldTheTabFocused) {
    constexpr char16_t kBacktab = u'<'; // stands for Shift+Tab in a script
    struct Case {
        std::size_t start;
        std::u16string script;
        std::array<std::string, 3> texts;
        int focus;
    };
    const Case cases[] = {
        {0, u"12\t345\t6", {"12", "345", "6"}, 2},
        {2, u"7<8<9", {"9", "8", "7"}, 0},
        {1, u"\t\tx\ty", {"x", "y", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.script).toStdString());
        for (auto& f : fields)
            f->setData(Value(""));
        SetAppFocus(fields[c.start]);
        processAppEvents();
        QWidget* typedInto = fields[c.start]->control();
        for (char16_t k : c.script) {
            if (k == u'\t')
                QTest::keyClick(typedInto, Qt::Key_Tab);
            else if (k == kBacktab)
                QTest::keyClick(typedInto, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::sendKeyEvent(QTest::Click, typedInto, Qt::Key_unknown, QString(QChar(k)),
                                    Qt::NoModifier);
        }
        processAppEvents();
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(text(i), c.texts[i]) << "field " << i;
        EXPECT_EQ(focused(), c.focus);
    }
}

} // namespace
