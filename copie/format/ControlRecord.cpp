#include "copie/format/ControlRecord.h"

#include "runtime/core/Text.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace copie {

namespace {

void putInt32(char* out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
}

std::int32_t getInt32(const char* in) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// ASCII letters only: every other byte of a path stays as it is.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

ControlRecord::Bytes ControlRecord::encode() const {
    Bytes out;
    out.fill(' ');
    std::memcpy(out.data(), NameArchivio.data(),
                std::min<std::size_t>(NameArchivio.size(), kNameFieldLength));
    putInt32(out.data() + 125, InitPositionArchivio);
    putInt32(out.data() + 129, InitByteArchivio);
    putInt32(out.data() + 133, Byte2WriteArchivio);
    putInt32(out.data() + 137, SizeArchivio);
    return out;
}

ControlRecord ControlRecord::decode(std::string_view bytes) {
    ControlRecord r;
    std::string name(bytes.substr(0, kNameFieldLength));
    std::replace(name.begin(), name.end(), '\0', ' ');
    r.NameArchivio = rt::AllTrim(name);
    r.InitPositionArchivio = getInt32(bytes.data() + 125);
    r.InitByteArchivio = getInt32(bytes.data() + 129);
    r.Byte2WriteArchivio = getInt32(bytes.data() + 133);
    r.SizeArchivio = getInt32(bytes.data() + 137);
    return r;
}

std::string CONTROLFILENAME(const std::string& folder, int volume) {
    std::string digits = std::to_string(volume);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return folder + "FCTRL" + digits + ".REC";
}

std::string DATAFILENAME(const std::string& controlPath) {
    const auto cut = controlPath.find_last_of("\\/:");
    const std::size_t nameAt = cut == std::string::npos ? 0 : cut + 1;
    return controlPath.substr(0, nameAt) +
           rt::StrTran(upper(controlPath.substr(nameAt)), "CTRL", "BACK");
}

std::string LEGACY_DATAFILENAME(const std::string& controlPath) {
    return rt::StrTran(upper(controlPath), "CTRL", "BACK");
}

std::int32_t clampToField(std::int64_t value) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kMax));
}

} // namespace copie
