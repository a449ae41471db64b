// The confirmation box's codes and its window, driven the way a person would:
// Escape, closing, Enter and clicks.

#include "runtime/gui/MessageBox.h"
#include "runtime/gui/MessageBoxDialog.h"
#include "tests/support/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

void sendKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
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

TEST(MessageBoxDialog, EscapeAndClosingGiveTheEscapeAnswerOfEverySet) {
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(c.buttons);
        const rt::BoxRequest request{"text", "title", c.buttons, rt::MB_ICONQUESTION, 0};
        std::vector<int> shown;
        EXPECT_EQ(runBox(request,
                         [&](QMessageBox& box) {
                             shown = shownAnswers(box);
                             sendKey(&box, Qt::Key_Escape);
                         }),
                  c.escape);
        std::vector<int> expected = c.answers;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(runBox(request, [](QMessageBox& box) { box.close(); }), c.escape);
    }
}

TEST(MessageBoxDialog, EnterAnswersWithTheDefaultButton) {
    for (int code : {rt::MB_DEFBUTTON1, rt::MB_DEFBUTTON2, rt::MB_DEFBUTTON3}) {
        SCOPED_TRACE(code);
        const rt::BoxRequest request{"text", "title", rt::MB_YESNOCANCEL, 0, code};
        EXPECT_EQ(runBox(request, [](QMessageBox& box) { sendKey(&box, Qt::Key_Return); }),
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
