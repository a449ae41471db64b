// The structure packer: blocks read back as the C structures the stand-ins
// take, members come back as they went in, and copies move only what fits.

#include "runtime/platform/StructLibrary.h"
#include "runtime/platform/StructMemory.h"
#include "runtime/platform/StructWindows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

TEST(StructLibrary, MembersComeBackAsPacked) {
    rt::BaStructure s = rt::BaInit(5);
    rt::BaStruct(s, rt::BaLong{7});
    rt::BaStruct(s, rt::BaLong{-1});
    rt::BaStruct(s, rt::BaPointer{0x1234});
    rt::BaStruct(s, rt::BaLong{-60});
    rt::BaStruct(s, rt::BaLong{0x7FFFFFFF});
    std::string block = rt::BaAccess(s);
    // 4 + 4, then the pointer aligned to 8, then 4 + 4: padded to 8.
    EXPECT_EQ(block.size(), 24u);
    EXPECT_EQ(rt::BaOffsets(s), (std::vector<std::size_t>{0, 4, 8, 16, 20}));
    EXPECT_EQ(rt::BaExtract(s, block), (std::vector<std::int64_t>{7, -1, 0x1234, -60, 0x7FFFFFFF}));
    // -1 sets all 32 bits (an attachment position "not in the text").
    EXPECT_EQ(block.substr(4, 4), std::string(4, '\xFF'));
    // A block cut short gives 0 for what it lacks.
    EXPECT_EQ(rt::BaExtract(s, block.substr(0, 12)), (std::vector<std::int64_t>{7, -1, 0, 0, 0}));
}

TEST(StructLibrary, TextsBecomeAddressesOfZeroTerminatedBytes) {
    std::string buffer(10, 'x');
    rt::BaStructure s = rt::BaInit(3);
    rt::BaStruct(s, std::string("by value"));
    rt::BaStruct(s, buffer, rt::BaByRef);
    rt::BaStruct(s, std::string("ends\0", 5));
    auto m = rt::BaExtract(s, rt::BaAccess(s));
    ASSERT_EQ(m.size(), 3u);
    // A copy ended by one zero byte, also when the text had one already.
    EXPECT_STREQ(reinterpret_cast<const char*>(m[0]), "by value");
    EXPECT_EQ(s.texts[1].size(), 5u);
    // By reference: the caller's own buffer, so a write through it reaches the caller.
    EXPECT_EQ(static_cast<std::uintptr_t>(m[1]), reinterpret_cast<std::uintptr_t>(buffer.data()));
    reinterpret_cast<char*>(m[1])[0] = 'Y';
    EXPECT_EQ(buffer[0], 'Y');
}

TEST(StructLibrary, PackedMapiBlocksReadAsTheCStructures) {
    std::string name = std::string("Mario") + '\0';
    std::string address = std::string("m@x.it") + '\0';
    rt::BaStructure recip = rt::BaInit(6);
    rt::BaStruct(recip, rt::BaLong{0});
    rt::BaStruct(recip, rt::BaLong{1});
    rt::BaStruct(recip, name, rt::BaByRef);
    rt::BaStruct(recip, address, rt::BaByRef);
    rt::BaStruct(recip, rt::BaLong{0});
    rt::BaStruct(recip, rt::BaPointer{0});
    std::string recipBlock = rt::BaAccess(recip);
    ASSERT_EQ(recipBlock.size(), sizeof(rt::MapiRecipDesc));

    // Two file descriptions back to back read as an array.
    std::string p1 = std::string("A:\\one") + '\0', p2 = std::string("A:\\two") + '\0';
    rt::BaStructure files = rt::BaInit(12);
    for (std::string* p : {&p1, &p2}) {
        rt::BaStruct(files, rt::BaLong{0});
        rt::BaStruct(files, rt::BaLong{0});
        rt::BaStruct(files, rt::BaLong{-1});
        rt::BaStruct(files, *p, rt::BaByRef);
        rt::BaStruct(files, rt::BaPointer{0});
        rt::BaStruct(files, rt::BaPointer{0});
    }
    std::string filesBlock = rt::BaAccess(files);
    ASSERT_EQ(filesBlock.size(), 2 * sizeof(rt::MapiFileDesc));

    std::string subject = std::string("Oggetto") + '\0';
    rt::BaStructure msg = rt::BaInit(12);
    rt::BaStruct(msg, rt::BaLong{0});
    rt::BaStruct(msg, subject, rt::BaByRef);
    for (int i = 0; i < 4; ++i)
        rt::BaStruct(msg, rt::BaPointer{0});
    rt::BaStruct(msg, rt::BaLong{0});
    rt::BaStruct(msg, recipBlock, rt::BaByRef);
    rt::BaStruct(msg, rt::BaLong{1});
    rt::BaStruct(msg, recipBlock, rt::BaByRef);
    rt::BaStruct(msg, rt::BaLong{2});
    rt::BaStruct(msg, filesBlock, rt::BaByRef);
    // The note, type, date and conversation texts above are null pointers.
    auto m = rt::structFromBlock<rt::MapiMessage>(rt::BaAccess(msg));
    ASSERT_TRUE(m.has_value());
    EXPECT_STREQ(m->lpszSubject, "Oggetto");
    EXPECT_EQ(m->lpszNoteText, nullptr);
    EXPECT_EQ(m->nRecipCount, 1u);
    EXPECT_STREQ(m->lpRecips->lpszAddress, "m@x.it");
    EXPECT_EQ(m->lpRecips->ulRecipClass, 1u);
    ASSERT_EQ(m->nFileCount, 2u);
    EXPECT_STREQ(m->lpFiles[0].lpszPathName, "A:\\one");
    EXPECT_STREQ(m->lpFiles[1].lpszPathName, "A:\\two");
    EXPECT_EQ(m->lpFiles[1].nPosition, 0xFFFFFFFFu);
    EXPECT_EQ(m->lpFiles[1].lpszFileName, nullptr);

    // A block of another size is refused.
    EXPECT_FALSE(rt::structFromBlock<rt::MapiMessage>(recipBlock).has_value());
}

TEST(StructLibrary, BrowseInfoAndTimeOfDayLayouts) {
    std::string buffer(260, '\0');
    std::string title = std::string("Titolo") + '\0';
    rt::BaStructure s = rt::BaInit(8);
    rt::BaStruct(s, rt::BaPointer{42});
    rt::BaStruct(s, rt::BaPointer{0});
    rt::BaStruct(s, buffer, rt::BaByRef);
    rt::BaStruct(s, title, rt::BaByRef);
    rt::BaStruct(s, rt::BaLong{48});
    rt::BaStruct(s, rt::BaPointer{0});
    rt::BaStruct(s, rt::BaPointer{0});
    rt::BaStruct(s, rt::BaLong{0});
    auto bi = rt::structFromBlock<rt::BROWSEINFOA>(rt::BaAccess(s));
    ASSERT_TRUE(bi.has_value());
    EXPECT_EQ(bi->hwndOwner, 42u);
    EXPECT_EQ(bi->pszDisplayName, buffer.data());
    EXPECT_STREQ(bi->lpszTitle, "Titolo");
    EXPECT_EQ(bi->ulFlags, 48u);

    // Twelve 32-bit members copied from a system buffer and read back.
    rt::TIME_OF_DAY_INFO tod{};
    tod.tod_hours = 7;
    tod.tod_mins = 5;
    tod.tod_timezone = -60;
    tod.tod_year = 2009;
    rt::BaStructure t = rt::BaInit(12);
    for (int i = 0; i < 12; ++i)
        rt::BaStruct(t, rt::BaLong{0});
    std::string block = rt::BaAccess(t);
    ASSERT_EQ(block.size(), 48u);
    rt::moveIntoBuffer(block, reinterpret_cast<std::uintptr_t>(&tod), 48);
    auto m = rt::BaExtract(t, block);
    EXPECT_EQ(m[2], 7);
    EXPECT_EQ(m[3], 5);
    EXPECT_EQ(m[6], -60);
    EXPECT_EQ(m[10], 2009);
}

TEST(StructMemory, CopiesNeverPastTheDestination) {
    const char source[] = "abcdefgh";
    struct Case {
        std::size_t destSize;
        long long length;
        std::uintptr_t from;
        std::string expected;
    } cases[] = {
        {4, 8, reinterpret_cast<std::uintptr_t>(source), "abcd"},   // cut to the buffer
        {6, 3, reinterpret_cast<std::uintptr_t>(source), "abc..."}, // only what was asked
        {4, 0, reinterpret_cast<std::uintptr_t>(source), "...."},   // nothing
        {4, -5, reinterpret_cast<std::uintptr_t>(source), "...."},  {4, 4, 0, "...."}, // no source
        {0, 4, reinterpret_cast<std::uintptr_t>(source), ""},
    };
    for (const auto& c : cases) {
        std::string dest(c.destSize, '.');
        rt::moveIntoBuffer(dest, c.from, c.length);
        EXPECT_EQ(dest, c.expected) << c.destSize << " " << c.length;
    }
}

} // namespace
