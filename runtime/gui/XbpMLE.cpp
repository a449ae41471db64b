#include "runtime/gui/XbpMLE.h"

#include "runtime/gui/EditDisplay.h"

#include <QFontMetrics>
#include <QMargins>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace rt {

namespace {

// Room between the frame and the text: left, and above the first line.
constexpr int kTextInsetLeft = 4;
constexpr int kTextInsetTop = 2;

// A plain-text edit whose view shows whole lines only: the lines start at the
// top of the view (scrolled or not) and the view is as high as the whole
// lines that fit; what is left below them stays empty, in the text's
// background. The vertical scroll bar counts lines, so every scroll lands
// on a whole line and the last line shown is never cut.
class WholeLineEdit : public QPlainTextEdit {
public:
    explicit WholeLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
        document()->setDocumentMargin(0);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        // The horizontal bar comes and goes with the longest line.
        connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fitLines(); });
        fitLines();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QPlainTextEdit::resizeEvent(e);
        fitLines();
    }
    void changeEvent(QEvent* e) override {
        QPlainTextEdit::changeEvent(e);
        if (e->type() == QEvent::FontChange)
            fitLines();
    }

private:
    int lineHeight() const {
        const QTextBlock first = document()->firstBlock();
        const int block = first.isValid() ? int(blockBoundingRect(first).height()) : 0;
        return std::max(1, block > 0 ? block : fontMetrics().lineSpacing());
    }
    // The bottom margin takes what a whole line does not fill.
    void fitLines() {
        const QScrollBar* h = horizontalScrollBar();
        const bool barShown = h->isVisibleTo(this);
        const int room =
            contentsRect().height() - kTextInsetTop - (barShown ? h->sizeHint().height() : 0);
        const int rest = room > 0 ? room % lineHeight() : 0;
        const QMargins wanted(kTextInsetLeft, kTextInsetTop, 0, rest);
        if (viewportMargins() != wanted)
            setViewportMargins(wanted);
    }
};

} // namespace

QWidget* XbpMLE::makeControl(QWidget* box) {
    auto* edit = new WholeLineEdit(box);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setUndoRedoEnabled(false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

EditKeyOptions XbpMLE::keyOptions() const {
    EditKeyOptions o;
    o.multiLine = true;
    o.tabInserts = !ignoreTab;
    if (auto* edit = controlAs<QPlainTextEdit>()) {
        const int lineHeight = std::max(1, QFontMetrics(edit->font()).lineSpacing());
        o.pageLines = std::max(1, edit->viewport()->height() / lineHeight);
    }
    return o;
}

void XbpMLE::showModel() {
    if (auto* edit = controlAs<QPlainTextEdit>())
        showEditModel(*edit, model());
}

bool XbpMLE::controlMark(QString& text, int& anchor, int& caret) const {
    auto* edit = controlAs<QPlainTextEdit>();
    if (!edit)
        return false;
    text = edit->toPlainText();
    const QTextCursor cursor = edit->textCursor();
    anchor = cursor.anchor();
    caret = cursor.position();
    return true;
}

int XbpMLE::lineFromChar(int pos) const {
    const std::u32string& chars = model().chars();
    const auto end = std::clamp(pos - 1, 0, int(chars.size()));
    return 1 + static_cast<int>(std::count(chars.begin(), chars.begin() + end, U'\n'));
}

bool XbpMLE::setFirstChar(int pos) {
    auto* edit = controlAs<QPlainTextEdit>();
    if (!edit)
        return false;
    // Without line wrapping the vertical scroll bar counts whole lines.
    edit->verticalScrollBar()->setValue(lineFromChar(pos) - 1);
    return true;
}

int XbpMLE::queryFirstChar() const {
    auto* edit = controlAs<QPlainTextEdit>();
    if (!edit)
        return 1;
    const QTextBlock top = edit->document()->findBlockByNumber(edit->verticalScrollBar()->value());
    return editModelPos(model().chars(), top.isValid() ? top.position() : 0, true);
}

} // namespace rt
