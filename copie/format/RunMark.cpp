#include "copie/format/RunMark.h"

#include "copie/format/FileHandle.h"
#include "runtime/core/Text.h"
#include "runtime/files/Directory.h"
#include "runtime/files/Files.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

namespace copie {

namespace {

constexpr std::string_view kMarkPrefix = "FMARK";
constexpr std::string_view kMarkSuffix = ".RUN";
constexpr std::size_t kMarkDigits = 16;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// "FMARK" + 16 hexadecimal digits + ".RUN", upper case.
bool wellFormed(std::string_view upper) {
    if (upper.size() != kMarkPrefix.size() + kMarkDigits + kMarkSuffix.size() ||
        !upper.starts_with(kMarkPrefix) || !upper.ends_with(kMarkSuffix))
        return false;
    const std::string_view digits = upper.substr(kMarkPrefix.size(), kMarkDigits);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return kHexDigits.find(c) != std::string_view::npos; });
}

} // namespace

RunMark RunMark::fresh() {
    std::random_device device;
    const std::uint64_t bits =
        (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
    std::string name(kMarkPrefix);
    for (int shift = 60; shift >= 0; shift -= 4)
        name += kHexDigits[(bits >> shift) & 0xF];
    name += kMarkSuffix;
    return RunMark(Kind::One, std::move(name));
}

RunMark RunMark::among(const std::vector<std::string>& names) {
    std::vector<std::string> marks;
    for (const std::string& name : names)
        if (rt::MatchesMask(name, kRunMarkMask))
            marks.push_back(rt::Upper(name));
    if (marks.empty())
        return RunMark();
    if (marks.size() == 1 && wellFormed(marks.front()))
        return RunMark(Kind::One, std::move(marks.front()));
    return RunMark(Kind::Unknown, {});
}

RunMark RunMark::ofFolder(std::string_view winFolder) {
    std::string mask(winFolder);
    if (mask.empty() || (mask.back() != '\\' && mask.back() != '/'))
        mask += '\\';
    mask += kRunMarkMask;
    const auto listed = rt::Directory(mask);
    if (rt::FError() != 0)
        return RunMark(Kind::Unknown, {});
    std::vector<std::string> names;
    names.reserve(listed.size());
    for (const auto& entry : listed)
        names.push_back(entry.name);
    return among(names);
}

bool RunMark::sameRunAs(const RunMark& first) const {
    return kind_ != Kind::Unknown && kind_ == first.kind_ && fileName_ == first.fileName_;
}

bool RunMark::write(const rt::OpenFolder& folder) const {
    if (kind_ != Kind::One)
        return false;
    FileHandle file(rt::FCreateIn(folder, fileName_));
    return file && file.close();
}

} // namespace copie
