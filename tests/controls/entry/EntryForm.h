#pragma once
// A form for the entry-field tests: a dialog with the PUBLIC colours set, and
// real Qt key events typed into the focused part and dispatched through the
// runtime's queue.

#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpNativePart.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The names of the blocks that ran, in order.
using Log = std::vector<std::string>;

// A block that appends `what` to the log and answers `answer`.
inline rt::Value logBlock(Log& log, std::string what, rt::Value answer = rt::Value()) {
    return rt::Value(rt::Block([&log, what, answer](const std::vector<rt::Value>&) {
        log.push_back(what);
        return answer;
    }));
}

// Real input for the focused part, each followed by a run of the queue.
// The widget that receives the keys: the focused part's control.
inline QWidget* keyTarget() {
    auto f = std::dynamic_pointer_cast<rt::XbpNativePart>(rt::SetAppFocus());
    return f ? f->control() : nullptr;
}
// A click with the right button on a part's control.
inline void rightClick(const rt::PartRef& part, QPoint at = QPoint(5, 5)) {
    auto* control = std::dynamic_pointer_cast<rt::XbpNativePart>(part)->control();
    QTest::mousePress(control, Qt::RightButton, {}, at);
    rt::processAppEvents();
    QTest::mouseRelease(control, Qt::RightButton, {}, at);
    rt::processAppEvents();
}
// One key, as the keyboard gives it, then the queue is run.
inline void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(keyTarget(), k, mods);
    rt::processAppEvents();
}
// Characters typed one by one (each a key press carrying its text, one code
// point, as the keyboard gives a character above U+FFFF).
inline void type(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
        rt::processAppEvents();
    }
}

// Chooses the item with `text` in the popup menu that opens next, with a real
// Return key (Escape when no enabled item has the text). Records the enabled
// items it saw. Installed before the menu opens; acts once it is shown.
class MenuChooser : public QObject {
public:
    explicit MenuChooser(QString text, QStringList* enabledSeen = nullptr)
        : text_(std::move(text)), seen_(enabledSeen) {
        qApp->installEventFilter(this);
    }
    ~MenuChooser() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* menu = qobject_cast<QMenu*>(o);
        if (!menu || e->type() != QEvent::Show || done_)
            return false;
        done_ = true;
        QMetaObject::invokeMethod(
            menu, [this, menu] { choose(*menu); }, Qt::QueuedConnection);
        return false;
    }

private:
    void choose(QMenu& menu) {
        QAction* target = nullptr;
        for (QAction* a : menu.actions()) {
            if (!a->isSeparator() && a->isEnabled() && seen_)
                seen_->push_back(a->text());
            if (a->text() == text_ && a->isEnabled())
                target = a;
        }
        if (target) {
            menu.setActiveAction(target);
            QTest::keyClick(&menu, Qt::Key_Return);
        } else {
            QTest::keyClick(&menu, Qt::Key_Escape); // the item is not there: the menu closes
        }
    }
    QString text_;
    QStringList* seen_;
    bool done_ = false;
};

// Right button pressed and released on the part, the menu answered.
inline void chooseFromMenu(const rt::PartRef& part, const QString& text,
                           QStringList* seen = nullptr) {
    MenuChooser chooser(text, seen);
    rightClick(part);
}

// Distinct colour numbers, so that tests can tell the colour sets apart.
namespace entrycolours {
inline constexpr double kFgInput = 16777216 + 1;
inline constexpr double kBgInput = 16777216 + 2;
inline constexpr double kFgDisabled = 16777216 + 3;
inline constexpr double kBgDisabled = 16777216 + 4;
inline constexpr double kFgVideo = 16777216 + 5;
inline constexpr double kBgVideo = 16777216 + 6;
} // namespace entrycolours

// Declares the PUBLIC colours with those numbers; rt::publics().clear()
// takes them away again.
inline void declareDistinctColours() {
    using namespace entrycolours;
    auto& p = rt::publics();
    p.set("p_ColFGInput", kFgInput);
    p.set("p_ColBGInput", kBgInput);
    p.set("p_ColFGDisableInput", kFgDisabled);
    p.set("p_ColBGDisableInput", kBgDisabled);
    p.set("p_ColFGVideo", kFgVideo);
    p.set("p_ColBGVideo", kBgVideo);
}

class EntryForm : public ::testing::Test {
protected:
    static constexpr double kFgInput = entrycolours::kFgInput;
    static constexpr double kBgInput = entrycolours::kBgInput;
    static constexpr double kFgDisabled = entrycolours::kFgDisabled;
    static constexpr double kBgDisabled = entrycolours::kBgDisabled;
    static constexpr double kFgVideo = entrycolours::kFgVideo;
    static constexpr double kBgVideo = entrycolours::kBgVideo;

    void SetUp() override {
        rt::ensureGuiApplication();
        declareDistinctColours();
        dialog = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{50, 50}, rt::Size{500, 300});
        dialog->create();
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        rt::SetAppFocus(nullptr);
        for (auto& c : rt::AppDesktop()->childList())
            c->destroy();
        rt::clearAppEvents();
        rt::publics().clear();
    }

    rt::PartRef area() const { return dialog->drawingArea(); }

    std::shared_ptr<rt::XbpDialog> dialog;
};
