#include "runtime/core/Text.h"
#include "runtime/platform/RegistryDecode.h"

namespace rt {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool parseHexList(std::string_view s, std::string& out) {
    s = trimSpace(s);
    if (s.empty())
        return true;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = s.find(',', start);
        std::string_view item =
            trimSpace(s.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (item.empty() || item.size() > 2)
            return false;
        int v = 0;
        for (char c : item) {
            int d = hexDigit(c);
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        out += static_cast<char>(v);
        if (comma == std::string_view::npos)
            return true;
        start = comma + 1;
    }
}

} // namespace rt
