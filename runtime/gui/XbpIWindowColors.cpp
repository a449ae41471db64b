#include "runtime/gui/XbpIWindow.h"

#include "runtime/gui/PartImpl.h"

// Colours, presentation parameters, fonts and the presentation space.

namespace rt {

namespace {
constexpr double kWindowGrey = 16777216.0 + 240 + 256.0 * 240 + 65536.0 * 240;
constexpr QRgb kFallbackGrey = qRgb(240, 240, 240);
} // namespace

const PresParamPair* lastPair(const PresParams& pp, int id) {
    const PresParamPair* found = nullptr;
    for (const auto& p : pp)
        if (p.id == id)
            found = &p;
    return found;
}

QRgb backgroundRgb(const XbpIWindow& part) {
    return toQRgb(resolvedBackground(part), kFallbackGrey);
}

// ---- colours -----------------------------------------------------------------

QRgb toQRgb(double color, QRgb fallback) {
    int r = 0, g = 0, b = 0;
    if (!colorToRGB(color, r, g, b))
        return fallback;
    return qRgb(r, g, b);
}

double groundColor(const XbpIWindow& part) {
    auto parent = part.parent();
    if (!parent || parent->isRoot())
        return kWindowGrey;
    return resolvedBackground(*parent);
}

double resolvedBackground(const XbpIWindow& part) {
    const PresParams& pp = part.presParamList();
    const PresParamPair* p = nullptr;
    if (part.isCreated() && !part.isEnabled())
        p = lastPair(pp, PP_DISABLED_BACKGROUND);
    if (!p)
        p = lastPair(pp, PP_BACKGROUND);
    if (p && p->value.isNumber() && p->value.number() >= 16777216.0)
        return p->value.number();
    return groundColor(part);
}

double resolvedForeground(const XbpIWindow& part) {
    const PresParams& pp = part.presParamList();
    const PresParamPair* p = nullptr;
    if (part.isCreated() && !part.isEnabled())
        p = lastPair(pp, PP_DISABLED_FOREGROUND);
    if (!p)
        p = lastPair(pp, PP_FOREGROUND);
    if (p && p->value.isNumber() && p->value.number() >= 16777216.0)
        return p->value.number();
    return GraMakeRGBColor(0, 0, 0);
}

// The presentation spaces keep the colours they resolved; a change of a part's
// colours or enabling reaches them and the ones of everything below it.
void colorsChanged(XbpIWindow& part) {
    if (part.impl().ps)
        psColorsChanged(*part.impl().ps);
    for (const auto& c : part.childList())
        colorsChanged(*c);
}

// ---- presentation parameters ---------------------------------------------------

PresParams XbpIWindow::setPresParam(const PresParams& pp) {
    PresParams old = pp_;
    pp_ = pp;
    colorsChanged(*this);
    if (const PresParamPair* f = lastPair(pp_, PP_FONT); f && f->value.isText())
        font_ = Font::fromCompoundName(f->value.text());
    if (created_) {
        onPresParamChanged();
        applyToWidget();
        paintBackground();
        if (impl_->widget)
            impl_->widget->update();
    }
    return old;
}

PresParams XbpIWindow::presParam() const {
    return pp_;
}

static double setColorPair(PresParams& pp, int id, double color) {
    for (auto& p : pp)
        if (p.id == id) {
            p.value = color;
            return color;
        }
    pp.emplace_back();
    pp.back().id = id;
    pp.back().value = color;
    return color;
}

double XbpIWindow::colorFG() const {
    if (const PresParamPair* p = lastPair(pp_, PP_FOREGROUND); p && p->value.isNumber())
        return p->value.number();
    return resolvedForeground(*this);
}

double XbpIWindow::colorBG() const {
    if (const PresParamPair* p = lastPair(pp_, PP_BACKGROUND); p && p->value.isNumber())
        return p->value.number();
    return resolvedBackground(*this);
}

double XbpIWindow::setColorFG(std::optional<double> color) {
    const double old = colorFG();
    if (color) {
        setColorPair(pp_, PP_FOREGROUND, *color);
        colorsChanged(*this);
        if (created_) {
            onPresParamChanged();
            if (impl_->widget)
                impl_->widget->update();
        }
    }
    return old;
}

double XbpIWindow::setColorBG(std::optional<double> color) {
    const double old = colorBG();
    if (color) {
        setColorPair(pp_, PP_BACKGROUND, *color);
        colorsChanged(*this);
        if (created_) {
            onPresParamChanged();
            paintBackground();
            for (const auto& c : children_)
                c->paintBackground();
            if (impl_->widget)
                impl_->widget->update();
        }
    }
    return old;
}

Font XbpIWindow::font() const {
    if (font_.isSet())
        return font_;
    if (auto p = parent(); p && !p->isRoot())
        return p->font();
    return defaultFont();
}

Font XbpIWindow::setFont(std::optional<Font> f) {
    const Font old = font();
    if (f) {
        font_ = *f;
        for (auto& p : pp_)
            if (p.id == PP_FONT) {
                p.value = f->compoundName();
                break;
            }
        if (created_) {
            applyToWidget();
            onPresParamChanged();
            if (impl_->widget)
                impl_->widget->update();
        }
    }
    return old;
}

std::string XbpIWindow::setFontCompoundName(std::optional<std::string> name) {
    const std::string old = font().compoundName();
    if (name)
        setFont(Font::fromCompoundName(*name));
    return old;
}

// ---- presentation space ------------------------------------------------------

std::shared_ptr<XbpPresSpace> XbpIWindow::lockPS() {
    if (!impl_->ps) {
        impl_->ps = std::make_shared<XbpPresSpace>();
        impl_->ps->create(self());
    }
    if (impl_->lockDepth++ == 0)
        psLocked(*impl_->ps, this);
    return impl_->ps;
}

void XbpIWindow::unlockPS(const std::shared_ptr<XbpPresSpace>&) {
    if (impl_->lockDepth > 0 && --impl_->lockDepth == 0 && impl_->ps)
        psLocked(*impl_->ps, nullptr);
    if (created_)
        impl_->surface->present();
}

double XbpIWindow::pixelAt(int x, int y) const {
    auto& s = *impl_->surface;
    if (!created_ || x < 0 || y < 0 || x >= s.width() || y >= s.height())
        return COLOR_DEFAULT;
    const QRgb p = s.pixel(x, y);
    return GraMakeRGBColor(qRed(p), qGreen(p), qBlue(p));
}

void XbpIWindow::paintBackground() {
    impl_->surface->fill(backgroundRgb(*this));
}

void XbpIWindow::drawNative(QPainter&, int, int) {}

} // namespace rt
