#pragma once
// Text measuring behind an interface: Qt font metrics in the programs, a fixed
// fake in layout tests.

#include "runtime/gui/Geometry.h"
#include "runtime/gui/PresParam.h"

#include <memory>
#include <string>

namespace rt {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width and height of the text's box in the font (height = line height).
    virtual Size textSize(const Font& font, const std::string& text) const = 0;
    // Distance from the baseline down to the bottom of the box.
    virtual double descent(const Font& font) const = 0;
};

// charWidth units a character (code point), lineHeight high, descent 3.
class FixedTextMetrics : public TextMetrics {
public:
    explicit FixedTextMetrics(double charWidth = 7, double lineHeight = 13, double descent = 3)
        : cw_(charWidth), lh_(lineHeight), desc_(descent) {}
    Size textSize(const Font& font, const std::string& text) const override;
    double descent(const Font& font) const override;

private:
    double cw_, lh_, desc_;
};

// The metrics in use (Qt's by default). setTextMetrics(nullptr) restores Qt's.
const TextMetrics& textMetrics();
void setTextMetrics(std::shared_ptr<TextMetrics> m);

} // namespace rt
