#include "runtime/files/CaseFold.h"

#include "runtime/core/Text.h"

namespace rt {

std::string foldCase(std::string_view text) {
    return Upper(text);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Folding never changes the byte length.
    return a.size() == b.size() && foldCase(a) == foldCase(b);
}

} // namespace rt
