#include "runtime/gui/MessageBoxDialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace rt {

namespace {

const char* kAnswerProperty = "vaultAnswer";

QMessageBox::Icon iconOf(int style) {
    switch (style & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton standardButtonOf(int answer) {
    switch (answer) {
    case IDOK:
        return QMessageBox::Ok;
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDABORT:
        return QMessageBox::Abort;
    case IDRETRY:
        return QMessageBox::Retry;
    case IDIGNORE:
        return QMessageBox::Ignore;
    case IDYES:
        return QMessageBox::Yes;
    default:
        return QMessageBox::No;
    }
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBoxDialog(QWidget* owner, const BoxRequest& request) {
    auto box = std::make_unique<QMessageBox>(owner);
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(boxText(request.text)));
    box->setWindowTitle(QString::fromStdString(request.title));
    box->setIcon(iconOf(request.style));
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);

    const int escape = escapeAnswer(request.buttons);
    const int preferred = defaultAnswer(request.buttons, request.defaultButton);
    for (int answer : buttonAnswers(request.buttons)) {
        QPushButton* button = box->addButton(standardButtonOf(answer));
        button->setProperty(kAnswerProperty, answer);
        if (answer == preferred) {
            box->setDefaultButton(button);
        }
        if (answer == escape) {
            box->setEscapeButton(button);
        }
    }
    return box;
}

int messageBoxDialogAnswer(const QMessageBox& box, int buttons) {
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked != nullptr) {
        bool ok = false;
        const int answer = clicked->property(kAnswerProperty).toInt(&ok);
        if (ok) {
            return answer;
        }
    }
    return escapeAnswer(buttons);
}

int runMessageBoxDialog(QWidget* owner, const BoxRequest& request) {
    std::unique_ptr<QMessageBox> box = makeMessageBoxDialog(owner, request);
    box->exec();
    return messageBoxDialogAnswer(*box, request.buttons);
}

} // namespace rt
