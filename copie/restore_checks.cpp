#include "copie/restore_checks.h"

#include <cctype>

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

bool restorePieceNameIsSafe(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '\\' || c == '/' || c == ':')
            return false;
    }
    return true;
}

bool restoreFolderIsSafe(const std::string& folder) {
    if (folder.size() < 3 || !std::isalpha(static_cast<unsigned char>(folder[0])) ||
        folder[1] != ':' || !isSeparator(folder[2]) || folder.back() != '\\')
        return false;
    std::string component;
    for (std::size_t i = 3; i <= folder.size(); ++i) {
        if (i == folder.size() || isSeparator(folder[i])) {
            if (component == "..")
                return false;
            component.clear();
        } else {
            if (folder[i] == '\0')
                return false;
            component += folder[i];
        }
    }
    return true;
}

bool restorePieceIsPlausible(const ControlRecord& piece) {
    return piece.InitPositionArchivio >= 0 && piece.InitByteArchivio >= 0 &&
           piece.Byte2WriteArchivio >= 0 && piece.SizeArchivio >= 0 &&
           piece.Byte2WriteArchivio <= piece.SizeArchivio;
}

bool restoreHeaderIsPlausible(const ControlRecord& header) {
    return header.InitPositionArchivio >= 0 && header.InitByteArchivio >= 0 &&
           header.Byte2WriteArchivio >= 0 && header.SizeArchivio >= 0;
}
