#include "runtime/files/CaseFold.h"

#include "runtime/core/Text.h"

#include <algorithm>

namespace rt {

std::string foldCase(std::string_view text) {
    return Upper(text);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Folding never changes the byte length.
    return a.size() == b.size() && foldCase(a) == foldCase(b);
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return out;
}

} // namespace rt
