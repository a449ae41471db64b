// The confirmation box's codes and its window, driven the way a person would:
// Escape, closing, Enter, the keys of the buttons and clicks.

#include "runtime/gui/MessageBox.h"
#include "runtime/gui/MessageBoxDialog.h"
#include "tests/support/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

QApplication& app() {
    return testutil::application();
}

// Runs the box modally and lets `act` answer it once it is open.
int runBox(const rt::BoxRequest& request, const std::function<void(QMessageBox&)>& act) {
    testutil::application();
    auto box = rt::makeMessageBoxDialog(nullptr, request);
    QMessageBox* raw = box.get();
    QTimer::singleShot(0, raw, [raw, act] { act(*raw); });
    box->exec();
    return rt::messageBoxDialogAnswer(*box, request.buttons);
}

// The answers of the box's buttons, sorted (the platform's style decides
// their order on screen).
std::vector<int> shownAnswers(QMessageBox& box) {
    std::vector<int> answers;
    for (QAbstractButton* b : box.buttons()) {
        answers.push_back(b->property("vaultAnswer").toInt());
    }
    std::sort(answers.begin(), answers.end());
    return answers;
}

QAbstractButton* buttonFor(QMessageBox& box, int answer) {
    for (QAbstractButton* b : box.buttons()) {
        if (b->property("vaultAnswer").toInt() == answer) {
            return b;
        }
    }
    return nullptr;
}

struct SetCase {
    int buttons;
    std::vector<int> answers; // in Windows order
    int escape;
};

const std::vector<SetCase> kSets = {
    {rt::MB_OK, {rt::IDOK}, rt::IDOK},
    {rt::MB_OKCANCEL, {rt::IDOK, rt::IDCANCEL}, rt::IDCANCEL},
    {rt::MB_ABORTRETRYIGNORE, {rt::IDABORT, rt::IDRETRY, rt::IDIGNORE}, rt::IDABORT},
    {rt::MB_YESNOCANCEL, {rt::IDYES, rt::IDNO, rt::IDCANCEL}, rt::IDCANCEL},
    {rt::MB_YESNO, {rt::IDYES, rt::IDNO}, rt::IDNO},
    {rt::MB_RETRYCANCEL, {rt::IDRETRY, rt::IDCANCEL}, rt::IDCANCEL},
    {6, {rt::IDOK}, rt::IDOK},  // unknown set: a plain OK box
    {-1, {rt::IDOK}, rt::IDOK}, // likewise
};

TEST(MessageBoxCodes, ButtonSetsAndTheirEscapeAnswer) {
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(rt::buttonAnswers(c.buttons), c.answers);
        EXPECT_EQ(rt::escapeAnswer(c.buttons), c.escape);
        EXPECT_NE(rt::escapeAnswer(c.buttons), rt::IDYES);
    }
}

TEST(MessageBoxCodes, DefaultButtonCodes) {
    struct Case {
        int buttons, code, expected;
    };
    const std::vector<Case> cases = {
        {rt::MB_YESNOCANCEL, rt::MB_DEFBUTTON1, rt::IDYES},
        {rt::MB_YESNOCANCEL, rt::MB_DEFBUTTON2, rt::IDNO},
        {rt::MB_YESNOCANCEL, rt::MB_DEFBUTTON3, rt::IDCANCEL},
        {rt::MB_YESNO, rt::MB_DEFBUTTON3, rt::IDYES}, // no third button: the first
        {rt::MB_OK, rt::MB_DEFBUTTON2, rt::IDOK},
        // Only the default-button bits count; icon bits mixed in are ignored.
        {rt::MB_YESNO, rt::MB_DEFBUTTON2 | rt::MB_ICONERROR, rt::IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buttons << "/" << c.code);
        EXPECT_EQ(rt::defaultAnswer(c.buttons, c.code), c.expected);
    }
}

TEST(MessageBoxCodes, LineBreaksOfEveryKindBecomeOneNewline) {
    EXPECT_EQ(rt::boxText("ATTENZIONE!\r\rtesto"), "ATTENZIONE!\n\ntesto");
    EXPECT_EQ(rt::boxText("a\r\nb\nc\r"), "a\nb\nc\n");
    EXPECT_EQ(rt::boxText(""), "");
}

// A set with Cancel and an OK box answer Escape and closing with their
// Escape answer; a set without Cancel ignores both and waits for a button.
TEST(MessageBoxDialog, EscapeAndClosingPerButtonSet) {
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(c.buttons);
        const bool closes = c.buttons != rt::MB_YESNO && c.buttons != rt::MB_ABORTRETRYIGNORE;
        EXPECT_EQ(rt::escapeCloses(c.buttons), closes);
        const rt::BoxRequest request{"text", "title", c.buttons, rt::MB_ICONQUESTION, 0};
        std::vector<int> shown;
        bool stillOpen = false;
        // Answered by a button when Escape and closing left it open: the last
        // one of the set, which is never the Escape answer of a set without
        // Cancel.
        const int last = c.answers.back();
        const auto tryToLeave = [&](const std::function<void(QMessageBox&)>& leave) {
            return runBox(request, [&](QMessageBox& box) {
                shown = shownAnswers(box);
                leave(box);
                QApplication::processEvents();
                stillOpen = box.isVisible();
                if (stillOpen)
                    buttonFor(box, last)->click();
            });
        };
        EXPECT_EQ(tryToLeave([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
                  closes ? c.escape : last);
        EXPECT_EQ(stillOpen, !closes);
        std::vector<int> expected = c.answers;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(tryToLeave([](QMessageBox& box) { box.close(); }), closes ? c.escape : last);
        EXPECT_EQ(stillOpen, !closes);
    }
}

// The buttons read in Italian, carry no icon (even where the style would
// give them one), and a set without Cancel shows no close button.
TEST(MessageBoxDialog, ItalianButtonsWithoutIconsAndCloseButtonPerSet) {
    app();
    // A style that puts icons on dialog buttons, as some desktops do.
    class IconStyle : public QProxyStyle {
    public:
        int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w,
                      QStyleHintReturn* r) const override {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, o, w, r);
        }
    };
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new IconStyle);
    const std::map<int, QString> texts = {
        {rt::IDOK, "OK"},         {rt::IDCANCEL, "Annulla"}, {rt::IDABORT, "Interrompi"},
        {rt::IDRETRY, "Riprova"}, {rt::IDIGNORE, "Ignora"},  {rt::IDYES, QString::fromUtf8("&Sì")},
        {rt::IDNO, "&No"}};
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(c.buttons);
        auto box = rt::makeMessageBoxDialog(nullptr, {"t", "Avviso", c.buttons, 0, 0});
        for (int answer : c.answers) {
            QAbstractButton* b = buttonFor(*box, answer);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), texts.at(answer));
            EXPECT_TRUE(b->icon().isNull()) << answer;
        }
        // A box that refuses closing asks for no title bar (a window
        // manager's title bar offers to close) and shows its title itself.
        const bool closes = rt::escapeCloses(c.buttons);
        EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowCloseButtonHint), closes);
        EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowTitleHint), closes);
        const auto* title = box->findChild<QLabel*>(QString::fromLatin1(rt::kOwnTitleName));
        EXPECT_EQ(title != nullptr, !closes);
        if (title) {
            EXPECT_EQ(title->text(), QStringLiteral("Avviso"));
        }
    }
    QApplication::setStyle(styleName);
}

// The key of the underlined letter answers: "s" for Sì, "n" for No.
TEST(MessageBoxDialog, AcceleratorKeyAnswers) {
    const rt::BoxRequest request{"Continuare?", "Avviso", rt::MB_YESNO, rt::MB_ICONINFORMATION, 0};
    EXPECT_EQ(runBox(request, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_S); }),
              rt::IDYES);
    EXPECT_EQ(runBox(request, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_N); }),
              rt::IDNO);
}

// A box with a short text is still wide enough for its title.
TEST(MessageBoxDialog, AtLeastAsWideAsItsTitle) {
    const QString title = QStringLiteral("Avviso di Vessimo per Windows");
    int shortTitled = 0, longTitled = 0;
    runBox({"Ok.", "", rt::MB_OK, 0, 0}, [&](QMessageBox& box) {
        shortTitled = box.width();
        box.close();
    });
    runBox({"Ok.", title.toStdString(), rt::MB_OK, 0, 0}, [&](QMessageBox& box) {
        longTitled = box.width();
        box.close();
    });
    EXPECT_GE(longTitled, rt::messageBoxTitleWidth(title));
    EXPECT_GT(rt::messageBoxTitleWidth(title), shortTitled);
    EXPECT_GT(rt::messageBoxTitleWidth(title + title), rt::messageBoxTitleWidth(title));
}

TEST(MessageBoxDialog, EnterAnswersWithTheDefaultButton) {
    for (int code : {rt::MB_DEFBUTTON1, rt::MB_DEFBUTTON2, rt::MB_DEFBUTTON3}) {
        SCOPED_TRACE(code);
        const rt::BoxRequest request{"text", "title", rt::MB_YESNOCANCEL, 0, code};
        EXPECT_EQ(runBox(request, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }),
                  rt::defaultAnswer(rt::MB_YESNOCANCEL, code));
    }
}

TEST(MessageBoxDialog, EachButtonAnswersItsCode) {
    for (const SetCase& c : kSets) {
        for (int answer : c.answers) {
            SCOPED_TRACE(testing::Message() << c.buttons << " button " << answer);
            const rt::BoxRequest request{"t", "", c.buttons, 0, 0};
            EXPECT_EQ(runBox(request,
                             [answer](QMessageBox& box) {
                                 QAbstractButton* b = buttonFor(box, answer);
                                 if (b != nullptr) {
                                     b->click();
                                 } else {
                                     ADD_FAILURE() << "no button";
                                     box.close();
                                 }
                             }),
                      answer);
        }
    }
}

TEST(MessageBoxDialog, ShowsTextAsPlainTextTitleAndIcon) {
    testutil::application();
    struct Case {
        int style;
        QMessageBox::Icon icon;
    };
    const std::vector<Case> cases = {{16, QMessageBox::Critical}, {32, QMessageBox::Question},
                                     {48, QMessageBox::Warning},  {64, QMessageBox::Information},
                                     {0, QMessageBox::NoIcon},    {80, QMessageBox::NoIcon}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto box = rt::makeMessageBoxDialog(
            nullptr, {"<b>Salvo</b> è\rfatto", "Avviso di prova", rt::MB_OK, c.style, 0});
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), QString::fromUtf8("<b>Salvo</b> è\nfatto"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Avviso di prova"));
    }
}

TEST(MessageBoxDialog, OwnedBoxIsModalToItsOwner) {
    testutil::application();
    QWidget owner;
    auto owned = rt::makeMessageBoxDialog(&owner, {"t", "", rt::MB_OK, 0, 0});
    EXPECT_EQ(owned->parentWidget(), &owner);
    EXPECT_EQ(owned->windowModality(), Qt::WindowModal);
    auto ownerless = rt::makeMessageBoxDialog(nullptr, {"t", "", rt::MB_OK, 0, 0});
    EXPECT_EQ(ownerless->parentWidget(), nullptr);
    EXPECT_EQ(ownerless->windowModality(), Qt::ApplicationModal);
}

} // namespace
