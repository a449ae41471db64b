#include "services/TextHelpers.h"

#include "runtime/core/Text.h"

#include <algorithm>

namespace services {

std::string TOGLI_CHRZERO(const std::string& text) {
    std::string result = text;
    std::replace(result.begin(), result.end(), '\0', ' ');
    return result;
}

std::string UNTRANSF(const std::string& text) {
    return rt::StrTran(rt::StrTran(text, ".", ""), ",", ".");
}

std::string MASTER_CHAR(const std::string& faceName) {
    std::string name = rt::Upper(faceName);
    for (const char* word : {"BOLD", "ITALIC", "GRASSETTO", "CORSIVO"}) {
        name = rt::StrTran(name, word, "");
    }
    return rt::AllTrim(name);
}

} // namespace services
