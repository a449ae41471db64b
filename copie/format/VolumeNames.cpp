#include "copie/format/VolumeNames.h"

#include "copie/format/ControlRecord.h"
#include "runtime/core/Text.h"

#include <algorithm>
#include <cctype>

namespace copie {

namespace {

constexpr std::string_view kReserved = "?*\"<>|";

bool isControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// A character no component of a stored path may hold.
bool refusedInComponent(char c) {
    return isControl(c) || kReserved.find(c) != std::string_view::npos || c == ':';
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

bool volumeNameIsValid(std::string_view name) {
    if (name.empty() || name.size() > static_cast<std::size_t>(kNameFieldLength))
        return false;
    if (name == "." || name == "..")
        return false;
    if (name.front() == ' ' || name.back() == ' ' || name.back() == '.')
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return refusedInComponent(c) || isSeparator(c); });
}

std::string volumeNameKey(std::string_view name) {
    return rt::Upper(name);
}

bool recordedFolderIsValid(std::string_view folder) {
    if (folder.size() < 3 || !std::isalpha(static_cast<unsigned char>(folder[0])) ||
        folder[1] != ':' || !isSeparator(folder[2]) || folder.back() != '\\')
        return false;
    std::size_t start = 3;
    for (std::size_t i = 3; i <= folder.size(); ++i) {
        if (i < folder.size() && !isSeparator(folder[i])) {
            if (refusedInComponent(folder[i]))
                return false;
            continue;
        }
        const std::string_view component = folder.substr(start, i - start);
        if (component == "." || component == "..")
            return false;
        start = i + 1;
    }
    return true;
}

} // namespace copie
