#pragma once
// Copying bytes between a system buffer and a packed block.

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

// Copies `length` bytes from `source` to `destination` (the areas may
// overlap).
void RtlMoveMemory(void* destination, const void* source, std::size_t length);

// Copies bytes from the address `source` into the buffer `destination`,
// writing in place: at most `length` bytes and never more than the buffer
// holds. Nothing is copied from address 0 or for a length below 1.
void moveIntoBuffer(std::string& destination, std::uintptr_t source, long long length);

} // namespace rt
