#pragma once
// The caption label that a data-entry control (entry field, spin button,
// combo box) may have at its left: a MyStatic made at the position given for
// the control, which then starts 5 units right of the label. The controls
// hold it as a base class, so its members are theirs; each control says
// where the label stands level with (its bottom edge, or its entry part).
//
// create takes the position and size either as values or, as the caller's
// own variables, by reference: then it writes back where it put the control
// (right of the label; the combo box also its width and yPosSle) in place.

#include "controls/base/MyStatic.h"
#include "runtime/gui/Geometry.h"
#include "runtime/gui/PresParam.h"

#include <memory>
#include <optional>

namespace controls {

class CaptionLabel {
public:
    rt::Value caption;                              // NIL: no label
    int optionsCaption = 6;                         // the label's options
    std::optional<rt::Size> dimCaption;             // empty: no label
    std::optional<rt::PresParams> presParamCaption; // empty at create: presParamVideo
    std::shared_ptr<MyStatic> xbpCaption;

protected:
    static constexpr double kCaptionGap = 5; // between the label's right edge and the control

    // The position and size create gave the control, as the caller's own
    // variables read after it.
    struct CreatePlace {
        rt::Point pos;
        rt::Size size;
    };
    CreatePlace createdAt_;

    // The members as init gives them.
    void resetCaptionLabel();
    // Makes the label at `at` when caption and dimCaption are both set, and
    // answers where the control goes (at, or right of the label).
    rt::Point createCaptionLabel(const rt::PartRef& parent, const rt::PartRef& owner,
                                 const rt::Point& at, bool shown);
    // The label's colours: presParamCaption, presParamVideo when empty.
    void colourCaptionLabel();
    // Destroys a created label; an uncreated one is only let go.
    void destroyCaptionLabel();
    // The label's text; false without a label, and caption stays.
    bool setCaptionLabelText(const rt::Value& text);
    // Moves the label so that its bottom right lies 5 left of `level`.
    void placeCaptionLabel(const rt::Point& level, bool repaint);
    void showCaptionLabel(bool shown);
};

// A control class with the caption label: moving, hiding and showing the
// control moves, hides and shows the label when the control's own operation
// was carried out. The label stands level with captionLevel(): the
// control's bottom left unless a class says otherwise.
template <class Base> class Captioned : public Base, public CaptionLabel {
public:
    using Base::create;
    // create with the caller's position and size, which it updates in place.
    void create(rt::PartRef parent, rt::PartRef owner, rt::Point& pos, rt::Size& size,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) {
        this->create(std::move(parent), std::move(owner), std::optional<rt::Point>(pos),
                     std::optional<rt::Size>(size), std::move(pp), visible);
        pos = createdAt_.pos;
        size = createdAt_.size;
    }

    bool setCaption(const rt::Value& text) { return setCaptionLabelText(text); }
    void setPosCaption(bool repaint) { placeCaptionLabel(captionLevel(), repaint); }
    bool setPos(const rt::Point& pos, bool repaint = true) override {
        const bool done = Base::setPos(pos, repaint);
        if (done)
            setPosCaption(repaint);
        return done;
    }
    bool setPosAndSize(const rt::Point& pos, const rt::Size& size, bool repaint = true) override {
        const bool done = Base::setPosAndSize(pos, size, repaint);
        if (done)
            setPosCaption(repaint);
        return done;
    }
    bool hide() override {
        const bool done = Base::hide();
        if (done)
            showCaptionLabel(false);
        return done;
    }
    bool show() override {
        const bool done = Base::show();
        if (done)
            showCaptionLabel(true);
        return done;
    }
    // The control's top right corner (the label not counted).
    rt::Point endXbp() const {
        const rt::Point at = this->currentPos();
        const rt::Size size = this->currentSize();
        return {at.x + size.w, at.y + size.h};
    }

protected:
    virtual rt::Point captionLevel() const { return this->currentPos(); }

    // The start of create: visible NIL is true; with caption and dimCaption
    // set the label is made at the position (init's when none is given) and
    // the position moves right of it. Answers the visibility.
    bool startCreate(const rt::PartRef& parent, const rt::PartRef& owner,
                     std::optional<rt::Point>& pos, const std::optional<rt::Size>& size,
                     std::optional<bool> visible) {
        const bool shown = visible.value_or(true);
        createdAt_ = {pos.value_or(this->initPos_.value_or(rt::Point{})),
                      size.value_or(this->initSize_.value_or(rt::Size{}))};
        if (!caption.isNil() && dimCaption) {
            createdAt_.pos =
                createCaptionLabel(parent ? parent : this->initParent_.lock(),
                                   owner ? owner : this->initOwner_.lock(), createdAt_.pos, shown);
            pos = createdAt_.pos;
        }
        return shown;
    }
};

} // namespace controls
