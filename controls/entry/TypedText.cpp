#include "controls/entry/TypedText.h"

#include <QString>

namespace entry {

std::u32string toChars(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String();
}

std::string fromChars(std::u32string_view chars) {
    return QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size())).toStdString();
}

int charCount(std::string_view utf8) {
    return static_cast<int>(toChars(utf8).size());
}

} // namespace entry
