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

} // namespace rt
