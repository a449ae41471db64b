#include "runtime/platform/StructLibrary.h"

#include <algorithm>
#include <cstring>

namespace rt {

namespace {

std::size_t sizeOf(BaKind kind) {
    return kind == BaKind::Long ? 4 : sizeof(void*);
}

std::size_t alignUp(std::size_t n, std::size_t a) {
    return (n + a - 1) / a * a;
}

} // namespace

BaStructure BaInit(std::size_t members) {
    BaStructure s;
    s.declaredMembers = members;
    s.members.reserve(members);
    return s;
}

void BaStruct(BaStructure& s, BaLong n) {
    s.members.push_back({BaKind::Long, static_cast<std::uint32_t>(n.value)});
}

void BaStruct(BaStructure& s, BaPointer p) {
    s.members.push_back({BaKind::Pointer, p.value});
}

void BaStruct(BaStructure& s, const std::string& text) {
    std::string& copy = s.texts.emplace_back(text);
    if (copy.empty() || copy.back() != '\0')
        copy.push_back('\0');
    s.members.push_back({BaKind::Pointer, reinterpret_cast<std::uintptr_t>(copy.data())});
}

void BaStruct(BaStructure& s, std::string& buffer, BaByRefTag) {
    s.members.push_back({BaKind::Pointer, reinterpret_cast<std::uintptr_t>(buffer.data())});
}

std::vector<std::size_t> BaOffsets(const BaStructure& s) {
    std::vector<std::size_t> offsets;
    std::size_t at = 0;
    for (const auto& m : s.members) {
        at = alignUp(at, sizeOf(m.kind));
        offsets.push_back(at);
        at += sizeOf(m.kind);
    }
    return offsets;
}

std::size_t BaSize(const BaStructure& s) {
    std::size_t end = 0;
    std::size_t largest = 1;
    auto offsets = BaOffsets(s);
    for (std::size_t i = 0; i < s.members.size(); ++i) {
        end = offsets[i] + sizeOf(s.members[i].kind);
        largest = std::max(largest, sizeOf(s.members[i].kind));
    }
    return alignUp(end, largest);
}

std::string BaAccess(const BaStructure& s) {
    std::string block(BaSize(s), '\0');
    auto offsets = BaOffsets(s);
    for (std::size_t i = 0; i < s.members.size(); ++i) {
        const auto& m = s.members[i];
        if (m.kind == BaKind::Long) {
            auto v = static_cast<std::uint32_t>(m.value);
            std::memcpy(block.data() + offsets[i], &v, sizeof v);
        } else {
            auto v = static_cast<std::uintptr_t>(m.value);
            std::memcpy(block.data() + offsets[i], &v, sizeof v);
        }
    }
    return block;
}

std::vector<std::int64_t> BaExtract(const BaStructure& s, const std::string& block) {
    std::vector<std::int64_t> out;
    auto offsets = BaOffsets(s);
    for (std::size_t i = 0; i < s.members.size(); ++i) {
        const auto& m = s.members[i];
        std::size_t size = sizeOf(m.kind);
        if (offsets[i] + size > block.size()) {
            out.push_back(0);
            continue;
        }
        if (m.kind == BaKind::Long) {
            std::int32_t v;
            std::memcpy(&v, block.data() + offsets[i], sizeof v);
            out.push_back(v);
        } else {
            std::uintptr_t v;
            std::memcpy(&v, block.data() + offsets[i], sizeof v);
            out.push_back(static_cast<std::int64_t>(v));
        }
    }
    return out;
}

std::uintptr_t BaAddress(const std::string& block) {
    return reinterpret_cast<std::uintptr_t>(block.data());
}

} // namespace rt
