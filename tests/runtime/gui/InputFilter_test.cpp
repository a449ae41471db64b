// Typed input on a form of three entry fields: where typed-ahead keys go, and
// how characters of every code point arrive.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/InputFilter.h"
#include "runtime/gui/NativeInput.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpSLE.h"
#include "tests/support/DesktopTest.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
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

// A character above U+FFFF is text, whatever special key its code point
// would stand for: typed (one key press carrying it, or input-method text)
// it goes in at the caret, as a pasted one would, and no key block runs.
TEST_F(TypedInputTest, CharactersAboveUFFFFAreTypedText) {
    struct Case {
        char32_t cp;
        const char* lookalike; // the special key its code point equals
    };
    const Case cases[] = {
        {0x1F600, "none (an emoji)"},
        {0x20009, "Shift+Tab"},
        {0x10025, "Left"},
        {0x10070, "F1"},
        {0x1007B, "F12"},
        {0x40041, "Alt+A"},
        {0x8000D, "Ctrl+Enter"},
        {0x10FFFD, "none (the last plane)"},
    };
    for (const bool inputMethod : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.lookalike) + (inputMethod ? ", input method" : ", key"));
            logKey(static_cast<int>(c.cp));
            auto& f = fields[1];
            f->setData(Value("ab"));
            f->setMarked({3, 3});
            SetAppFocus(f);
            const QString typed = QString::fromUcs4(&c.cp, 1);
            if (inputMethod) {
                QInputMethodEvent commit;
                commit.setCommitString(typed);
                QCoreApplication::sendEvent(f->control(), &commit);
            } else {
                QTest::sendKeyEvent(QTest::Click, f->control(), Qt::Key_unknown, typed,
                                    Qt::NoModifier);
            }
            processAppEvents();
            EXPECT_EQ(text(1), "ab" + typed.toStdString());
            EXPECT_EQ(f->queryMarked(), (std::array<int, 2>{4, 4}));
            EXPECT_EQ(focused(), 1);
            EXPECT_TRUE(blocksRun.empty());
            blocksRun.clear();
        }
    }
}

// The character a key code types, at the edges of what counts as one:
// control codes, Delete and the UTF-16 surrogates type nothing.
TEST(KeyCodes, CharacterOfACodeAtTheEdges) {
    const struct {
        int code;
        char32_t want;
    } cases[] = {
        {31, 0},
        {32, U' '},
        {126, U'~'},
        {127, 0},
        {0xD7FF, 0xD7FF},
        {0xD800, 0},
        {0xDFFF, 0},
        {0xE000, 0xE000},
        {KEY_TEXT + 0x10000, 0x10000},
        {KEY_TEXT + 0x10FFFF, 0x10FFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyChar(c.code), c.want) << c.code;
}

// A key's code and the key the runtime makes of it for a control agree:
// characters come back as the same text, special keys as the same key.
TEST(KeyCodes, TypedCharactersAndSpecialKeysRoundTrip) {
    // Before the first key event: Qt's keyboard device belongs to the application.
    testutil::application();
    for (const char32_t cp : {U'a', U'\u00e8', U'\u20ac', U'\U0001F600', U'\U00020009'}) {
        const QString text = QString::fromUcs4(&cp, 1);
        const int code = InputFilter::keyCode(Qt::Key_unknown, Qt::NoModifier, text);
        EXPECT_EQ(keyChar(code), cp);
        auto ev = keyEventFor(code);
        ASSERT_TRUE(ev);
        EXPECT_EQ(ev->text(), text);
    }
    struct Special {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    const Special specials[] = {
        {Qt::Key_Backtab, Qt::ShiftModifier, KEY_SHIFT_TAB},
        {Qt::Key_Left, Qt::NoModifier, KEY_LEFT},
        {Qt::Key_F12, Qt::NoModifier, KEY_F12},
        {Qt::Key_Return, Qt::ControlModifier, KEY_CTRL + KEY_ENTER},
    };
    for (const Special& s : specials) {
        const int code = InputFilter::keyCode(s.key, static_cast<int>(s.mods), QString());
        EXPECT_EQ(code, s.code);
        EXPECT_EQ(keyChar(code), 0u);
        auto ev = keyEventFor(code);
        ASSERT_TRUE(ev);
        EXPECT_EQ(ev->key(), s.key);
    }
}

} // namespace
