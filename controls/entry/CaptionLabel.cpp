#include "controls/entry/CaptionLabel.h"

#include "controls/base/PresParamSets.h"

namespace controls {

void CaptionLabel::resetCaptionLabel() {
    caption = rt::Value();
    optionsCaption = 6;
    dimCaption.reset();
    presParamCaption.reset();
    xbpCaption.reset();
}

rt::Point CaptionLabel::createCaptionLabel(const rt::PartRef& parent, const rt::PartRef& owner,
                                           const rt::Point& at, bool shown) {
    if (caption.isNil() || !dimCaption)
        return at;
    xbpCaption = std::make_shared<MyStatic>();
    xbpCaption->init();
    xbpCaption->options = optionsCaption;
    xbpCaption->caption = caption;
    xbpCaption->create(parent, owner, at, *dimCaption, rt::PresParams{}, shown);
    return {at.x + xbpCaption->currentSize().w + kCaptionGap, at.y};
}

void CaptionLabel::colourCaptionLabel() {
    if (!xbpCaption)
        return;
    if (!presParamCaption)
        presParamCaption = presParamVideo();
    xbpCaption->setPresParam(*presParamCaption);
}

void CaptionLabel::destroyCaptionLabel() {
    if (xbpCaption && xbpCaption->status() == 1)
        xbpCaption->destroy();
    xbpCaption.reset();
}

bool CaptionLabel::setCaptionLabelText(const rt::Value& text) {
    if (!xbpCaption)
        return false;
    const bool done = xbpCaption->setCaption(text);
    caption = text;
    return done;
}

void CaptionLabel::placeCaptionLabel(const rt::Point& level, bool repaint) {
    if (!xbpCaption)
        return;
    xbpCaption->setPos({level.x - xbpCaption->currentSize().w - kCaptionGap, level.y});
    if (repaint)
        xbpCaption->invalidateRect();
}

void CaptionLabel::showCaptionLabel(bool shown) {
    if (!xbpCaption)
        return;
    if (shown)
        xbpCaption->show();
    else
        xbpCaption->hide();
}

} // namespace controls
