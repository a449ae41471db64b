#pragma once
// Text helpers the drive map's own files share (DriveMap.cpp,
// DriveMapParse.cpp, DriveMapResolve.cpp); nothing outside this folder
// includes it.

#include <string>
#include <string_view>
#include <vector>

namespace rt {

inline std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = s.find(sep, start);
        parts.push_back(
            s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos)
            return parts;
        start = p + 1;
    }
}

inline bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline std::string joinComponents(const std::vector<std::string>& comps) {
    std::string out;
    for (const auto& c : comps) {
        if (!out.empty())
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace rt
