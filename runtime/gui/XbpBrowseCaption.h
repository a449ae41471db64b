#pragma once
// A helper the browse's own files share (XbpBrowse.cpp, XbpBrowseLayout.cpp);
// nothing outside this folder includes it.

#include "runtime/core/Value.h"

namespace rt {

// Whether a heading or footing caption shows anything.
inline bool hasText(const Value& v) {
    return v.isText() && !v.text().empty();
}

} // namespace rt
