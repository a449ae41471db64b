#include "runtime/gui/TextMetrics.h"

#include "runtime/gui/QtBridge.h"

#include <QFontMetricsF>
#include <QGuiApplication>

namespace rt {

namespace {

std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

class QtTextMetrics : public TextMetrics {
public:
    Size textSize(const Font& font, const std::string& text) const override {
        ensureGuiApplication();
        QFontMetricsF fm(toQFont(font));
        return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
    }
    double descent(const Font& font) const override {
        ensureGuiApplication();
        return QFontMetricsF(toQFont(font)).descent();
    }
};

std::shared_ptr<TextMetrics>& current() {
    static std::shared_ptr<TextMetrics> m = std::make_shared<QtTextMetrics>();
    return m;
}

} // namespace

Size FixedTextMetrics::textSize(const Font&, const std::string& text) const {
    return {cw_ * static_cast<double>(codePoints(text)), lh_};
}
double FixedTextMetrics::descent(const Font&) const {
    return desc_;
}

const TextMetrics& textMetrics() {
    return *current();
}

void setTextMetrics(std::shared_ptr<TextMetrics> m) {
    current() = m ? std::move(m) : std::make_shared<QtTextMetrics>();
}

} // namespace rt
