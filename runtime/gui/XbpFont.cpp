#include "runtime/gui/XbpFont.h"

#include "runtime/core/Text.h"
#include "runtime/gui/TextMetrics.h"

namespace rt {

bool XbpFont::create(std::optional<std::string> name) {
    if (name) {
        const Font f = Font::fromCompoundName(*name);
        nominalPointSize = f.points;
        familyName = f.face;
        bold = f.bold;
        italic = f.italic;
    }
    created_ = true;
    return true;
}

void XbpFont::destroy() {
    created_ = false;
}

Font XbpFont::font() const {
    Font f;
    f.points = nominalPointSize > 0 ? nominalPointSize : defaultFont().points;
    f.face = AllTrim(familyName);
    f.bold = bold;
    f.italic = italic;
    return f;
}

double XbpFont::height() const {
    return created_ ? textMetrics().textSize(font(), "").h : 0;
}

Size XbpFont::textExtent(const std::string& text) const {
    return created_ ? textMetrics().textSize(font(), text) : Size{};
}

} // namespace rt
