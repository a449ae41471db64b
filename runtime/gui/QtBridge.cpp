#include "runtime/gui/QtBridge.h"

namespace rt {

QFont toQFont(const Font& f) {
    QFont q(QString::fromStdString(f.face.empty() ? defaultFont().face : f.face));
    q.setPointSizeF(f.points > 0 ? f.points : defaultFont().points);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

QColor toQColor(double color) {
    int r = 0, g = 0, b = 0;
    if (!colorToRGB(color, r, g, b))
        return {};
    return QColor(r, g, b);
}

double fromQColor(const QColor& c) {
    return GraMakeRGBColor(c.red(), c.green(), c.blue());
}

QString captionText(const Value& c) {
    return c.isText() ? QString::fromStdString(c.text()) : QString();
}

} // namespace rt
