#pragma once
// setData on a static: shows the value as the static's caption through the
// base static, so a subclass's caption conversion is not applied a second time.
// A text is a value, not a caption: it is shown as given, every "&" included.

#include "runtime/gui/XbpStatic.h"

namespace rt {

bool setData(XbpStatic& st, const Value& value);

} // namespace rt
