// The VAULT_DRIVES grammar: "LETTER=/folder[,capacity=N][,cluster=N][,mount]"
// entries separated by ';'.
#include "runtime/files/DriveMap.h"

#include "runtime/core/Text.h"
#include "runtime/files/DriveMapText.h"

#include <charconv>
#include <iostream>
#include <set>
#include <system_error>

namespace rt {

namespace fs = std::filesystem;

namespace {

bool parseCount(std::string_view text, std::uint64_t& out) {
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

void reportEntry(std::string_view entry, std::string_view reason) {
    std::cerr << "VAULT_DRIVES: entry \"" << entry << "\" ignored: " << reason << '\n';
}

} // namespace

bool DriveMap::parseInto(std::string_view text, std::map<char, DriveSpec>& out,
                         std::set<char>* sized) const {
    bool ok = true;
    // A letter named twice could stand for either folder: neither is taken.
    std::set<char> named;
    std::set<char> twice;
    for (std::string_view raw : split(text, ';')) {
        std::string_view entry = trimSpace(raw);
        if (entry.empty())
            continue;
        auto fields = split(entry, ',');
        std::string_view head = trimSpace(fields[0]);
        std::size_t eq = head.find('=');
        if (eq == std::string_view::npos) {
            reportEntry(entry, "expected LETTER=/folder");
            ok = false;
            continue;
        }
        std::string_view letter = trimSpace(head.substr(0, eq));
        if (letter.size() == 2 && letter[1] == ':')
            letter.remove_suffix(1);
        std::string_view dir = trimSpace(head.substr(eq + 1));
        if (letter.size() != 1 || !isLetter(letter[0])) {
            reportEntry(entry, "the drive must be one letter A-Z");
            ok = false;
            continue;
        }
        if (const char upper = upperAscii(letter[0]); !named.insert(upper).second) {
            reportEntry(entry, std::string("the drive ") + upper +
                                   " is named by another entry too; neither maps it");
            twice.insert(upper);
            ok = false;
            continue;
        }
        if (dir.empty() || dir.front() != '/' || dir.find('\0') != std::string_view::npos) {
            reportEntry(entry, "the folder must be an absolute path");
            ok = false;
            continue;
        }
        DriveSpec driveInfo;
        driveInfo.letter = upperAscii(letter[0]);
        driveInfo.root = fs::path(std::string(dir)).lexically_normal();
        if (!driveInfo.root.has_filename() && driveInfo.root != driveInfo.root.root_path())
            driveInfo.root = driveInfo.root.parent_path();
        bool good = true;
        bool namesSize = false;
        for (std::size_t i = 1; i < fields.size() && good; ++i) {
            std::string_view opt = trimSpace(fields[i]);
            std::size_t oeq = opt.find('=');
            std::string key = upperAscii(trimSpace(opt.substr(0, oeq)));
            std::string_view value =
                oeq == std::string_view::npos ? std::string_view() : trimSpace(opt.substr(oeq + 1));
            std::uint64_t n = 0;
            if (key == "CAPACITY" && parseCount(value, n)) {
                driveInfo.capacity = n;
                namesSize = true;
            } else if (key == "CLUSTER" && parseCount(value, n)) {
                driveInfo.cluster = n;
                namesSize = true;
            } else if (key == "MOUNT" && oeq == std::string_view::npos) {
                driveInfo.mountPoint = true;
            } else {
                reportEntry(entry, "unknown option or bad number \"" + std::string(opt) +
                                       "\" (capacity=N, cluster=N, mount)");
                good = false;
            }
        }
        if (good &&
            (driveInfo.capacity > kLargestCapacity || driveInfo.cluster > kLargestCluster)) {
            reportEntry(entry,
                        "capacity or cluster beyond what a medium can be (capacity at most " +
                            std::to_string(kLargestCapacity) + ", cluster at most " +
                            std::to_string(kLargestCluster) + ")");
            good = false;
        }
        if (!good) {
            ok = false;
            continue;
        }
        if (sized && namesSize)
            sized->insert(driveInfo.letter);
        out[driveInfo.letter] = std::move(driveInfo);
    }
    for (const char letter : twice) {
        out.erase(letter);
        if (sized)
            sized->erase(letter);
    }
    return ok;
}

} // namespace rt
