#include "runtime/platform/StructMemory.h"

#include <algorithm>
#include <cstring>

namespace rt {

void RtlMoveMemory(void* destination, const void* source, std::size_t length) {
    if (length > 0)
        std::memmove(destination, source, length);
}

void moveIntoBuffer(std::string& destination, std::uintptr_t source, long long length) {
    if (source == 0 || length < 1 || destination.empty())
        return;
    auto n = std::min<std::size_t>(static_cast<std::size_t>(length), destination.size());
    RtlMoveMemory(destination.data(), reinterpret_cast<const void*>(source), n);
}

} // namespace rt
