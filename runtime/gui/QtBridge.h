#pragma once
// Conversions between the layer's types and Qt's (layer-internal).

#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/PresParam.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace rt {

QFont toQFont(const Font& f);
// A colour number as a QColor; invalid for the special values.
QColor toQColor(double color);
double fromQColor(const QColor& c);
// A caption value as a button shows it: a text as it is, anything else empty.
QString captionText(const Value& c);

} // namespace rt
