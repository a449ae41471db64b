#pragma once
// What the library's check box, radio button and 3-state box share: a runtime
// toggle part created without text, whose caption is shown by a separate
// caption label (a staticSetting) standing right of the box, sharing its
// bottom edge. Box and label move, show, hide and change colours and fonts
// together; the label takes the focus colours and can be clicked like the box.
// Enter, Down and Right act as Tab, Up and Left as Shift+Tab.
//
// NativeBase is the runtime part (XbpCheckBox, XbpRadioButton, Xbp3State): it
// offers `caption`, `autoSize`, editBuffer() and setData(value). Each class
// adds what differs through the hooks at the end.

#include "controls/base/PresParamSets.h"
#include "controls/base/StaticSetting.h"
#include "controls/buttons/ButtonKeys.h"
#include "runtime/core/Value.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace controls {

template <class NativeBase> class LabelledBox : public NativeBase {
public:
    // Free for the application; never read here (a check group copies its
    // own hint into it).
    rt::Value hint = std::string();
    rt::Value pointer;
    rt::Value myJollyVar;
    // Evaluated with the box after it took / lost the focus, when enabled.
    rt::Value postSetFocus;
    rt::Value postKillFocus;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override {
        NativeBase::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
        stCaption = rt::make<staticSetting>();
        pointer = myJollyVar = postSetFocus = postKillFocus = rt::Value();
        arPresParamNoFocus.reset();
        hint = std::string();
    }

    // Makes the native box without text, gives it the disabled background of
    // the library, then the label beside it with the box's parameters, and
    // hands the kept caption to the label.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override {
        if (!stCaption) // create without init
            stCaption = rt::make<staticSetting>();
        const rt::Value kept = this->caption;
        const bool shown = visible.value_or(true);
        this->autoSize = true;
        this->caption = std::string();
        NativeBase::create(std::move(parent), std::move(owner), pos, size, std::move(pp), shown);
        setPresParam(CHECK_PRESPARAM(*this));
        arPresParamNoFocus = NativeBase::presParam();

        std::weak_ptr<LabelledBox> weak =
            std::static_pointer_cast<LabelledBox>(this->shared_from_this());
        const rt::Value onClick(rt::Block([weak](const std::vector<rt::Value>&) {
            if (auto box = weak.lock(); box && box->isCreated())
                box->labelClicked();
            return rt::Value();
        }));
        stCaption->setSlot(labelClickCallback(), onClick);
        // The second press of a double click arrives as the double click
        // alone: a label that acts on the press acts on it too.
        if (labelClickCallback() == rt::Cb::LbDown)
            stCaption->setSlot(rt::Cb::LbDblClick, onClick);
        // The label is a sibling of the box, whatever parent the box was
        // given (through init or create).
        stCaption->create(this->parent(), this->self(), labelPosition(), std::nullopt,
                          *arPresParamNoFocus, shown);
        setCaption(kept);
    }

    void destroy() override {
        if (stCaption)
            stCaption->destroy();
        stCaption.reset();
        pointer = myJollyVar = postSetFocus = postKillFocus = hint = rt::Value();
        arPresParamNoFocus.reset();
        NativeBase::destroy();
    }

    // The label shows the text (sized to it); the box keeps no text of its own.
    bool setCaption(const rt::Value& cCaption) {
        staticSetting* captionLabel = labelFor("setCaption");
        if (!captionLabel)
            return false;
        const bool done = captionLabel->setCaption(cCaption);
        if (done)
            this->caption = cCaption;
        return done;
    }

    bool disable() override {
        const bool done = NativeBase::disable();
        if (done)
            setPresParam(presParamVideo());
        return done;
    }
    bool enable() override {
        const bool done = NativeBase::enable();
        if (done && arPresParamNoFocus)
            setPresParam(*arPresParamNoFocus);
        return done;
    }

    // Old-value setters: box and label take the value, then the label is
    // re-measured in its new look from the box's own caption.
    double setColorFG(std::optional<double> color = std::nullopt) override {
        return oldValueSetter(
            "setColorFG", color, [this](auto v) { return NativeBase::setColorFG(v); },
            &rt::XbpIWindow::setColorFG);
    }
    double setColorBG(std::optional<double> color = std::nullopt) override {
        return oldValueSetter(
            "setColorBG", color, [this](auto v) { return NativeBase::setColorBG(v); },
            &rt::XbpIWindow::setColorBG);
    }
    rt::Font setFont(std::optional<rt::Font> font = std::nullopt) override {
        return oldValueSetter(
            "setFont", font, [this](auto v) { return NativeBase::setFont(v); },
            &rt::XbpIWindow::setFont);
    }
    std::string setFontCompoundName(std::optional<std::string> name = std::nullopt) override {
        return oldValueSetter(
            "setFontCompoundName", name,
            [this](auto v) { return NativeBase::setFontCompoundName(v); },
            &rt::XbpIWindow::setFontCompoundName);
    }

    // Moves the box; the label follows to the box's bottom right corner.
    bool setPos(const rt::Point& pos, bool repaint = true) override {
        staticSetting* captionLabel = labelFor("setPos");
        if (!captionLabel)
            return false;
        const bool done = NativeBase::setPos(pos, repaint);
        if (done)
            captionLabel->setPos(labelPosition(), repaint);
        return done;
    }
    // The box keeps the size its native part gives itself, the label the size
    // of its text.
    bool setSize(const rt::Size&, bool = true) override { return true; }
    bool setPosAndSize(const rt::Point& pos, const rt::Size&, bool repaint = true) override {
        return setPos(pos, repaint);
    }

    // Box and label take the list; the label is not re-measured. Answers the
    // box's list before the call.
    rt::PresParams setPresParam(const rt::PresParams& pp) override {
        staticSetting* captionLabel = labelFor("setPresParam");
        if (!captionLabel)
            return {};
        rt::PresParams old = NativeBase::setPresParam(pp);
        captionLabel->setPresParam(pp);
        return old;
    }

    // Box and label together.
    rt::Size currentSize() const override {
        const rt::Size box = NativeBase::currentSize();
        const rt::Size label = stCaption ? stCaption->currentSize() : rt::Size{};
        return {box.w + label.w, std::max(box.h, label.h)};
    }

    bool show() override { return withLabel(NativeBase::show(), &rt::XbpIWindow::show); }
    bool hide() override { return withLabel(NativeBase::hide(), &rt::XbpIWindow::hide); }
    bool toBack() override { return withLabel(NativeBase::toBack(), &rt::XbpIWindow::toBack); }
    bool toFront() override { return withLabel(NativeBase::toFront(), &rt::XbpIWindow::toFront); }

    // The top right corner of box and label together.
    rt::Point endXbp() const {
        const rt::Point p = this->currentPos();
        const rt::Size s = currentSize();
        return {p.x + s.w, p.y + s.h};
    }

    void keyboard(int nKey) override {
        if (rt::PartRef owningGroup = keyGroup()) {
            owningGroup->keyboard(nKey); // untranslated; the box does nothing with it
            return;
        }
        NativeBase::keyboard(toggleNavigationKey(nKey));
    }

    void setInputFocus() override {
        staticSetting* captionLabel = labelFor("setInputFocus");
        if (!captionLabel || !groupFocusGained())
            return;
        const bool enabled = this->isEnabled();
        const rt::PresParams set = enabled ? presParamFocus() : presParamVideo();
        if (this->caption.empty())
            setPresParam(set);
        else
            captionLabel->setPresParam(set);
        NativeBase::setInputFocus();
        if (enabled && postSetFocus.isBlock())
            postSetFocus.eval({rt::Value(this->self())});
    }

    void killInputFocus() override {
        staticSetting* captionLabel = labelFor("killInputFocus");
        if (!captionLabel)
            return;
        const bool enabled = this->isEnabled();
        const rt::PresParams set =
            enabled && arPresParamNoFocus ? *arPresParamNoFocus : presParamVideo();
        setPresParam(set);
        captionLabel->setPresParam(set);
        NativeBase::killInputFocus();
        if (enabled && postKillFocus.isBlock())
            postKillFocus.eval({rt::Value(this->self())});
        groupFocusLost();
    }

    // The box's own parameters as they stood after create.
    const std::optional<rt::PresParams>& noFocusPresParam() const { return arPresParamNoFocus; }
    // The caption label.
    const std::shared_ptr<staticSetting>& label() const { return stCaption; }

protected:
    std::shared_ptr<staticSetting> stCaption;
    std::optional<rt::PresParams> arPresParamNoFocus;

    // The parent when it is this control's group (keys go to it).
    virtual rt::PartRef keyGroup() const { return nullptr; }
    // Group work when the box takes the focus, before its colours; answers
    // false when the focus has moved on meanwhile (nothing more is done).
    virtual bool groupFocusGained() { return true; }
    // Group work after the box lost the focus.
    virtual void groupFocusLost() {}
    // The label callback that carries the click (lbDown or lbClick).
    virtual rt::Cb labelClickCallback() const = 0;
    // A click on the label of the created box.
    virtual void labelClicked() = 0;

    // Queues EVENT_SELECTED with the box's value for the box, as a click on
    // the native box does.
    void postSelected() {
        rt::PostAppEvent(rt::EVENT_SELECTED, this->editBuffer(), rt::Value(), this->self());
    }

    // The parent, when it derives from `groupClass`.
    rt::PartRef parentDerivedFrom(const char* groupClass) const {
        rt::PartRef p = this->parent();
        return p && p->isDerivedFrom(groupClass) ? p : nullptr;
    }

private:
    // The label, for an operation of the box that needs it. Without one (the
    // box was destroyed, or never made) the operation is refused by the
    // runtime; nullptr when an error block lets the program go on.
    staticSetting* labelFor(const char* operation) const {
        if (!stCaption)
            this->refuseNotCreated(operation);
        return stCaption.get();
    }

    // The label's bottom left corner: the bottom right corner of the box alone.
    rt::Point labelPosition() const {
        const rt::Point p = this->currentPos();
        return {p.x + NativeBase::currentSize().w, p.y};
    }

    bool withLabel(bool done, bool (rt::XbpIWindow::*op)()) {
        if (done && stCaption)
            ((*stCaption).*op)();
        return done;
    }

    template <class T, class BaseOp, class R>
    R oldValueSetter(const char* operation, const std::optional<T>& value, BaseOp baseOp,
                     R (rt::XbpIWindow::*labelOp)(std::optional<T>)) {
        staticSetting* captionLabel = labelFor(operation);
        if (!captionLabel)
            return R();
        R old = baseOp(std::optional<T>());
        if (value) {
            baseOp(value);
            (captionLabel->*labelOp)(value);
            // Re-measure from the caption as the application gave it: the
            // label's own caption already has every "&" doubled.
            setCaption(this->caption);
        }
        return old;
    }
};

} // namespace controls
