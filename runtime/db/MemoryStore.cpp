#include "runtime/db/MemoryStore.h"

#include "runtime/core/Errors.h"

#include <cstdint>
#include <limits>

namespace rt::db {

std::string_view MemoryStore::record(std::uint32_t recNo, const char* /*operation*/) const {
    if (recNo < 1 || recNo > count_)
        return {};
    return std::string_view(bytes_).substr((recNo - 1) * length_, length_);
}

char* MemoryStore::writableRecord(std::uint32_t recNo) {
    if (recNo < 1 || recNo > count_)
        return nullptr;
    return bytes_.data() + (recNo - 1) * length_;
}

std::uint32_t MemoryStore::append(std::string_view record) {
    if (count_ == static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        throw RuntimeError(EG_WRITE, "Too many records", 0, "DbAppend");
    bytes_.append(record.substr(0, length_));
    bytes_.append(length_ - std::min(length_, record.size()), ' ');
    return ++count_;
}

} // namespace rt::db
