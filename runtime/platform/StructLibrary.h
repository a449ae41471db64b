#pragma once
// The structure library: packs C structures member by member into a block of
// bytes that can be passed by address to a Windows library function, and
// reads the members of such a block back.
//
//   BaStructure s = BaInit(3);
//   BaStruct(s, BaLong(0));            // a 32-bit integer member
//   BaStruct(s, std::string("title")); // a text: the member is its address
//   BaStruct(s, buffer, BaByRef);      // the address of the caller's buffer
//   std::string block = BaAccess(s);   // the packed bytes
//   std::vector<std::int64_t> members = BaExtract(s, block);
//
// The layout is the platform's C layout: 32-bit members take 4 bytes,
// pointer-sized members (addresses, handles) take the size of a pointer, each
// aligned to its size, and the whole block is padded to its largest member,
// so that a block packed here reads as the matching C structure.
//
// A text given by value is copied into the structure, zero byte included, and
// the member holds the copy's address: the packed block is valid only while
// the structure lives. A text given by reference (BaByRef) points at the
// caller's own buffer, which must then outlive the block and keep its size.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace rt {

// The kinds of member a structure holds.
enum class BaKind {
    Long,    // a 32-bit integer (LONG, ULONG, UINT, DWORD, int)
    Pointer, // a pointer-sized integer: an address or a handle
};

// A 32-bit member value, as distinct from a pointer-sized one.
struct BaLong {
    std::int64_t value = 0; // stored as its low 32 bits (-1 sets them all)
};
// A pointer-sized member given as a number (a handle, or 0 for no address).
struct BaPointer {
    std::uintptr_t value = 0;
};
// Marks a text passed by reference.
struct BaByRefTag {};
inline constexpr BaByRefTag BaByRef{};

class BaStructure {
public:
    struct Member {
        BaKind kind = BaKind::Long;
        std::uint64_t value = 0; // the bits stored in the block
    };

    std::size_t declaredMembers = 0; // the count BaInit was given
    std::vector<Member> members;
    // Copies of texts passed by value; a deque keeps their addresses stable.
    std::deque<std::string> texts;
};

// Starts a structure that will hold `members` members.
BaStructure BaInit(std::size_t members);

// Appends a member.
void BaStruct(BaStructure& s, BaLong n);
void BaStruct(BaStructure& s, BaPointer p);
// A text by value: the structure keeps a copy ended by a zero byte (one is
// added unless the text already ends with one); the member is its address.
void BaStruct(BaStructure& s, const std::string& text);
// A text by reference: the member is the address of the caller's buffer.
void BaStruct(BaStructure& s, std::string& buffer, BaByRefTag);

// The byte offset of each member and the size of the packed block.
std::vector<std::size_t> BaOffsets(const BaStructure& s);
std::size_t BaSize(const BaStructure& s);

// The packed block.
std::string BaAccess(const BaStructure& s);

// Reads the members of `block` back, laid out as `s` describes. 32-bit
// members come back sign-extended, pointer-sized ones as unsigned values.
// A block shorter than the layout gives 0 for the members it lacks.
std::vector<std::int64_t> BaExtract(const BaStructure& s, const std::string& block);

// The address of a packed block's bytes, to store in another structure.
std::uintptr_t BaAddress(const std::string& block);

} // namespace rt
