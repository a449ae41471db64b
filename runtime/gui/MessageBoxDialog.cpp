#include "runtime/gui/MessageBoxDialog.h"

#include "runtime/gui/WindowManagerMove.h"
#include "runtime/gui/WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace rt {

namespace {

const char* kAnswerProperty = "vaultAnswer";

// A box without a close: its own frame line, and the room above and below
// the title in its own title line.
constexpr int kOwnFrame = 1;
constexpr int kTitlePadding = 3;

// Room the title bar takes beside the title: its icon and up to three buttons,
// and the margins at both ends.
constexpr int kTitleBarButtons = 4;
constexpr int kTitleBarButtonWidth = 24;
constexpr int kTitleBarMargins = 16;

// How long a box waits after it was last moved before it looks whether it
// is whole on the screen, and how often it asks to be put back when a window
// manager ignores the request.
constexpr int kSettleMs = 100;
constexpr int kMostPutBacks = 10;

// Where the top left of the frame of `box` is on the screen, as the X server
// has it where it says (Qt's own idea of it can be stale under a window
// manager: WindowManagerMove.h).
QPoint frameOnScreen(const QWidget& box) {
    const QWindow* handle = box.windowHandle();
    const std::optional<QPoint> origin = handle ? windowOriginOnServer(*handle) : std::nullopt;
    if (!origin)
        return box.pos();
    const QMargins frame = handle->frameMargins();
    return *origin - QPoint(frame.left(), frame.top());
}

// Where the frame of `box` goes instead of `frame` so that the box stays
// whole within the available area of the screen under `anchor` (its own
// screen when none is): moved in just enough; a box larger than the area
// keeps its top left corner, where its title is, inside.
QPoint keptOnScreen(const QWidget& box, QPoint frame, QPoint anchor) {
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    if (screen == nullptr)
        screen = box.screen();
    if (screen == nullptr)
        return frame;
    const QRect area = screen->availableGeometry();
    // The frame's margins as the window has them now (the widget's copy of
    // them can still be those of a frame the window manager had just made).
    const QWindow* handle = box.windowHandle();
    const QSize size =
        handle ? box.size().grownBy(handle->frameMargins()) : box.frameGeometry().size();
    return QPoint(std::max(area.left(), std::min(frame.x(), area.right() + 1 - size.width())),
                  std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - size.height())));
}

// The title line a box without a close draws itself: the title in the bold
// title font; a drag on it asks the window manager to move the box. When
// there is none to ask, the box follows the drag itself, by exactly the drag
// and within the screen. A drag starts only once the pointer has gone the
// platform's drag distance with the button held: a click, however quick,
// moves nothing.
class TitleLine : public QLabel {
public:
    explicit TitleLine(QWidget* box) : QLabel(box) {
        setObjectName(QString::fromLatin1(kOwnTitleName));
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        setFont(font);
        setAlignment(Qt::AlignCenter);
        setTextFormat(Qt::PlainText);
        setBackgroundRole(QPalette::Button);
        setAutoFillBackground(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) {
            QLabel::mousePressEvent(e);
            return;
        }
        // The pointer's place on the screen comes with the event from the
        // X server; where the box is is asked of the server too.
        press_ = Press{e->globalPosition().toPoint(), frameOnScreen(*window())};
        grip_.reset();
        askedWindowManager_ = false;
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!press_ || !e->buttons().testFlag(Qt::LeftButton)) {
            QLabel::mouseMoveEvent(e);
            return;
        }
        e->accept();
        const QPoint pointer = e->globalPosition().toPoint();
        if (!grip_ && !askedWindowManager_) {
            if ((pointer - press_->pointer).manhattanLength() <
                QGuiApplication::styleHints()->startDragDistance())
                return;
            // The window manager's move runs until it sees the button come
            // up. A press and a release that came together can reach the
            // line with a motion between them that Qt takes as made with the
            // button held: asked then, the move would run with no button
            // held. So it is asked only while the server has the button
            // down. It moves the box by the pointer's motion from the press,
            // so the box catches up with the way gone already.
            QWindow* handle = window()->windowHandle();
            const bool managerMoves = handle != nullptr && windowManagerMoves(*handle);
            if (managerMoves && !leftButtonDown(*handle))
                return;
            askedWindowManager_ = managerMoves && startWindowManagerMove(*handle, press_->pointer);
            if (!askedWindowManager_)
                grip_ = press_->pointer - press_->frame;
        }
        if (grip_)
            window()->move(keptOnScreen(*window(), pointer - *grip_, pointer));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !press_) {
            QLabel::mouseReleaseEvent(e);
            return;
        }
        // The window manager never took the pointer: no move may start
        // after the button is up.
        if (askedWindowManager_ && window()->windowHandle() != nullptr)
            cancelWindowManagerMove(*window()->windowHandle());
        press_.reset();
        grip_.reset();
        askedWindowManager_ = false;
        e->accept();
    }

private:
    struct Press {
        QPoint pointer; // on the screen
        QPoint frame;   // the top left of the box's frame then
    };
    // The left button's press on the line, while the button is held.
    std::optional<Press> press_;
    // Where the pointer holds the box, from the top left of its frame, while
    // the box moves itself.
    std::optional<QPoint> grip_;
    // The window manager was asked to move the box during this press.
    bool askedWindowManager_ = false;
};

// A message box that keeps the rules of its button set: without Cancel,
// neither Escape nor a close request answers it, and since a window
// manager's title bar offers to close whatever the window asks (openbox
// keeps its close button), such a box asks for no title bar and draws its
// title line and frame itself. Once shown it is wide enough for its title.
class ConfirmationBox : public QMessageBox {
public:
    ConfirmationBox(QWidget* owner, bool escapeCloses)
        : QMessageBox(owner), escapeCloses_(escapeCloses) {
        if (!escapeCloses) {
            title_ = new TitleLine(this);
            const int line = title_->sizeHint().height() + 2 * kTitlePadding;
            // The layout, and with it the box's fixed size, leaves the room.
            setContentsMargins(kOwnFrame, kOwnFrame + line, kOwnFrame, kOwnFrame);
            settle_.setSingleShot(true);
            settle_.setInterval(kSettleMs);
            connect(&settle_, &QTimer::timeout, this, [this] { keepWholeOnScreen(); });
        }
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QMessageBox::resizeEvent(e);
        if (title_) {
            const QMargins m = contentsMargins();
            title_->setGeometry(kOwnFrame, kOwnFrame, width() - 2 * kOwnFrame, m.top() - kOwnFrame);
        }
    }
    void paintEvent(QPaintEvent* e) override {
        QMessageBox::paintEvent(e);
        if (!title_)
            return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const int below = contentsMargins().top() - 1;
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(kOwnFrame, below, width() - 1 - kOwnFrame, below);
    }
    // Wherever the box is moved to, by the window manager's move or by
    // anyone, it is put whole on the screen its title line is on once it has
    // come to rest.
    void moveEvent(QMoveEvent* e) override {
        QMessageBox::moveEvent(e);
        if (title_ && isVisible())
            settle_.start();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!escapeCloses_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!escapeCloses_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
    // QMessageBox fixes its size for the text when shown; the title's width
    // is added after it then and at every layout request.
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        widenToTitle();
    }
    bool event(QEvent* e) override {
        const bool result = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest)
            widenToTitle();
        if (e->type() == QEvent::WindowTitleChange && title_)
            title_->setText(windowTitle());
        return result;
    }

private:
    // Puts the box whole on the screen if it is not, as the X server has it,
    // once no move by a window manager can be running: a window manager
    // ignores a move asked during its own (xfwm4 does), and its move runs
    // while the button is held. A put-back the window manager ignored
    // anyway is asked again.
    void keepWholeOnScreen() {
        if (!isVisible())
            return;
        if (windowHandle() != nullptr && leftButtonDown(*windowHandle())) {
            settle_.start();
            return;
        }
        const QPoint at = frameOnScreen(*this);
        const QPoint kept = keptOnScreen(
            *this, at, at + (geometry().topLeft() - pos()) + title_->geometry().center());
        if (kept == at) {
            putBacks_ = 0;
            return;
        }
        if (++putBacks_ > kMostPutBacks)
            return;
        // Qt takes a put-back the window manager ignored for done: it is
        // asked from where the box is.
        if (pos() == kept)
            move(at);
        move(kept);
        settle_.start();
    }

    // The width fixed for the text (QMessageBox makes minimum and maximum
    // alike) widened to the title, with the layout's height for that width.
    // Only the laid-out contents count, never the box's present size: a
    // resize the window system reports late (the size the window had before
    // it was fixed) may be passing when the layout asks again.
    void widenToTitle() {
        const int needed = messageBoxTitleWidth(windowTitle());
        const int fixed = minimumWidth();
        if (!isVisible() || fixed >= needed)
            return;
        QLayout* contents = layout();
        contents->activate();
        const int h = contents->hasHeightForWidth() ? contents->totalHeightForWidth(needed)
                                                    : contents->totalMinimumSize().height();
        setFixedSize(needed, h);
        move(x() - (needed - fixed) / 2, y()); // still centred where it was placed
    }

    bool escapeCloses_;
    TitleLine* title_ = nullptr; // without a close: the title line drawn by the box
    QTimer settle_;              // runs from the box's last move until it is looked at
    int putBacks_ = 0;           // put-backs asked since the box was last whole
};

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

QString messageBoxButtonText(int answer) {
    switch (answer) {
    case IDOK:
        return QStringLiteral("OK");
    case IDCANCEL:
        return QStringLiteral("Annulla");
    case IDABORT:
        return QStringLiteral("Interrompi");
    case IDRETRY:
        return QStringLiteral("Riprova");
    case IDIGNORE:
        return QStringLiteral("Ignora");
    case IDYES:
        return QString::fromUtf8("&Sì");
    default:
        return QStringLiteral("&No");
    }
}

int messageBoxTitleWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtons * kTitleBarButtonWidth +
           kTitleBarMargins;
}

std::unique_ptr<QMessageBox> makeMessageBoxDialog(QWidget* owner, const BoxRequest& request) {
    const bool closes = escapeCloses(request.buttons);
    auto box = std::make_unique<ConfirmationBox>(owner, closes);
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(boxText(request.text)));
    box->setWindowTitle(QString::fromStdString(request.title));
    box->setIcon(iconOf(request.style));
    // The modality resets the window flags: the close button goes after it.
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (!closes) {
        // No title bar from the window manager, so no close button either;
        // the box shows its title itself.
        Qt::WindowFlags flags = box->windowFlags();
        flags |= Qt::CustomizeWindowHint;
        flags &= ~(Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowContextHelpButtonHint);
        box->setWindowFlags(flags);
    }

    const int escape = escapeAnswer(request.buttons);
    const int preferred = defaultAnswer(request.buttons, request.defaultButton);
    for (int answer : buttonAnswers(request.buttons)) {
        QPushButton* button = box->addButton(standardButtonOf(answer));
        button->setProperty(kAnswerProperty, answer);
        // The same texts whether or not Qt's translation could be loaded.
        button->setText(messageBoxButtonText(answer));
        button->setIcon(QIcon());
        if (answer == preferred) {
            box->setDefaultButton(button);
        }
        if (closes && answer == escape) {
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
    const int answer = messageBoxDialogAnswer(*box, request.buttons);
    box.reset();
    // What the box covered is painted again now, not when the job next draws.
    flushWindowSystem();
    return answer;
}

} // namespace rt
