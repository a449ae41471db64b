#include "runtime/core/Errors.h"
#include "runtime/core/Text.h"
#include "runtime/db/Table.h"
#include "tests/runtime/db/DbfFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

using namespace rt;
using namespace rt::db;
using dbtest::TempDir;

namespace {

// Opens the file; answers the runtime error's general code, EG_NONE when it opened.
int openCode(const std::string& path, std::string* description = nullptr) {
    try {
        Table::open(path);
    } catch (const RuntimeError& e) {
        if (description)
            *description = e.description;
        return e.genCode;
    }
    return EG_NONE;
}

} // namespace

TEST(DbfTable, FieldsValuesDeletedFlagsAndOrderAsTheFileHoldsThem) {
    TempDir dir;
    const std::string path = dir.file("clienti.dbf");
    dbtest::writeSampleDbf(path, 9);
    auto t = Table::open(path);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->readOnly());
    EXPECT_EQ(t->fields(), (std::vector<Field>{{"NAME", FieldType::Character, 12, 0},
                                               {"AMOUNT", FieldType::Numeric, 9, 2},
                                               {"DAY", FieldType::Date, 8, 0},
                                               {"PAID", FieldType::Logical, 1, 0}}));
    ASSERT_EQ(t->recCount(), 9u);
    for (std::uint32_t n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(t->fieldGet(n, 1).text(), PadR("R" + std::to_string(n), 12));
        EXPECT_DOUBLE_EQ(t->fieldGet(n, 2).number(), n * 1.5);
        EXPECT_EQ(t->fieldGet(n, 3).date(), Date::fromYmd(2024, 1, static_cast<int>(n)));
        EXPECT_EQ(t->fieldGet(n, 4).logical(), n % 2 == 1);
        EXPECT_EQ(t->deleted(n), n % 4 == 0);
    }
    // Reading backwards re-reads the records from the file.
    EXPECT_EQ(t->fieldGet(2, 1).text(), PadR("R2", 12));
    EXPECT_THROW(t->fieldPut(1, 1, Value("x")), RuntimeError);
    EXPECT_THROW(t->append(), RuntimeError);
}

TEST(DbfTable, NameWithoutExtensionAndUpperCaseExtension) {
    TempDir dir;
    dbtest::writeSampleDbf(dir.file("a.dbf"), 2);
    EXPECT_EQ(Table::open(dir.file("a"))->recCount(), 2u);
    dbtest::writeSampleDbf(dir.file("b.DBF"), 3);
    EXPECT_EQ(Table::open(dir.file("b.DBF"))->recCount(), 3u);
}

TEST(DbfTable, WhatIsNotATableFileIsARuntimeError) {
    TempDir dir;
    EXPECT_EQ(openCode(dir.file("missing.dbf")), EG_OPEN);
    std::filesystem::create_directory(dir.file("folder.dbf"));
    EXPECT_EQ(openCode(dir.file("folder.dbf")), EG_OPEN);
    dbtest::writeAll(dir.file("data.dat"), "");
    EXPECT_EQ(openCode(dir.file("data.dat")), EG_OPEN);
    dbtest::writeAll(dir.file("text.dbf"), "just some text, not a table at all\n");
    EXPECT_EQ(openCode(dir.file("text.dbf")), EG_OPEN);
}

TEST(DbfTable, TruncatedAndCorruptedHeadersAreRuntimeErrors) {
    TempDir dir;
    const std::string bytes = dbtest::sampleDbfBytes(dir, 5);
    const std::size_t headerLength = dbtest::kSampleHeaderLength;
    const std::size_t recordLength = dbtest::kSampleRecordLength;
    ASSERT_GE(bytes.size(), headerLength + 5 * recordLength);

    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
    };
    auto setByte = [](std::size_t at, unsigned char v) {
        return [=](std::string b) {
            b[at] = static_cast<char>(v);
            return b;
        };
    };
    auto cut = [](std::size_t n) { return [=](std::string b) { return b.substr(0, n); }; };
    const std::vector<Case> cases = {
        {"empty file", cut(0)},
        {"shorter than the file header", cut(20)},
        {"header without descriptors", cut(33)},
        {"cut inside the descriptors", cut(100)},
        {"cut before the end mark", cut(headerLength - 1)},
        {"cut inside the last record", cut(headerLength + 5 * recordLength - 1)},
        {"unknown version", setByte(0, 0x00)},
        {"record count beyond the file", setByte(4, 6)},
        {"huge record count", setByte(7, 0x7f)},
        {"header length past the file", setByte(9, 0xff)},
        {"header length too small",
         [](std::string b) {
             b[8] = 40;
             b[9] = 0;
             return b;
         }},
        {"record length off by one", setByte(10, recordLength + 1)},
        {"memo field", setByte(32 + 11, 'M')},
        {"zero-length field", setByte(32 + 16, 0)},
        {"date field 9 long", setByte(32 + 2 * 32 + 16, 9)},
        {"number with decimals >= length", setByte(32 + 32 + 17, 9)},
        {"no end mark", setByte(headerLength - 1, 'X')},
        {"field name with a control character", setByte(33, 0x01)},
        {"field without a name", setByte(32, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("bad.dbf");
        dbtest::writeAll(path, c.damage(bytes));
        std::string description;
        EXPECT_EQ(openCode(path, &description), EG_OPEN);
        EXPECT_FALSE(description.empty());
    }
}

TEST(DbfTable, AnyDamagedHeaderByteOpensOrFailsCleanly) {
    // Every byte of the header set to a few values: the open either succeeds
    // (and every record then reads) or raises a runtime error; never a crash.
    TempDir dir;
    const std::string bytes = dbtest::sampleDbfBytes(dir, 3);
    const std::size_t headerLength = dbtest::kSampleHeaderLength;
    const std::string path = dir.file("fuzz.dbf");
    for (std::size_t at = 0; at < headerLength; ++at) {
        for (int v : {0x00, 0x0d, 0x20, 0x7f, 0xff}) {
            std::string b = bytes;
            b[at] = static_cast<char>(v);
            dbtest::writeAll(path, b);
            try {
                auto t = Table::open(path);
                for (std::uint32_t r = 1; r <= t->recCount(); ++r)
                    for (int f = 1; f <= static_cast<int>(t->fields().size()); ++f)
                        (void)t->fieldGet(r, f);
            } catch (const RuntimeError&) {
            }
        }
    }
}

namespace {

// One C(width) field; record n holds `fill` repeated to the width.
void writeTextTable(const std::string& path, int width, char fill, int records) {
    DBFHandle h = DBFCreate(path.c_str());
    ASSERT_NE(h, nullptr);
    DBFAddField(h, "TEXT", FTString, width, 0);
    for (int i = 0; i < records; ++i)
        DBFWriteStringAttribute(h, i, 0,
                                std::string(static_cast<std::size_t>(width), fill).c_str());
    DBFClose(h);
}

} // namespace

TEST(DbfTable, ATableReplacedWhileItOpensIsReadAsOneFile) {
    // Another program keeps replacing the file by one of the same counts but
    // other widths: every open reads one file or the other whole, never a
    // header of one with the records of the other.
    TempDir dir;
    writeTextTable(dir.file("wide.dbf"), 250, 'W', 3);
    writeTextTable(dir.file("narrow.dbf"), 9, 'n', 3);
    const std::string path = dir.file("t.dbf");
    std::filesystem::copy_file(dir.file("wide.dbf"), path);
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        for (int i = 0; !stop; ++i) {
            const std::string from = dir.file(i % 2 ? "wide.dbf" : "narrow.dbf");
            const std::string link = dir.file("next.dbf");
            std::error_code ec;
            std::filesystem::create_hard_link(from, link, ec);
            std::filesystem::rename(link, path, ec);
        }
    });
    const std::string wide(250, 'W'), narrow(9, 'n');
    for (int round = 0; round < 3000; ++round) {
        try {
            auto t = Table::open(path);
            for (std::uint32_t r = 1; r <= t->recCount(); ++r) {
                const std::string v = t->fieldGet(r, 1).text();
                if (v != wide && v != narrow) {
                    ADD_FAILURE() << "record " << r << " read as " << v.size() << " characters";
                    round = 3000;
                    break;
                }
            }
        } catch (const RuntimeError&) {
        }
    }
    stop = true;
    swapper.join();
}

TEST(DbfTable, AFailedReadSaysWhyAndLeavesNoStaleRecord) {
    TempDir dir;
    const std::string path = dir.file("righe.dbf");
    dbtest::writeSampleDbf(path, 400);
    auto t = Table::open(path);
    ASSERT_EQ(t->fieldGet(1, 1).text(), PadR("R1", 12));
    // The file loses its last records while the table is open; record 301 is
    // cut in half.
    const std::size_t headerLength = dbtest::kSampleHeaderLength;
    const std::size_t recordLength = dbtest::kSampleRecordLength;
    std::filesystem::resize_file(path, headerLength + 300 * recordLength + recordLength / 2);
    testing::internal::CaptureStderr();
    try {
        (void)t->fieldGet(301, 1);
        ADD_FAILURE() << "record 301 read from a file that no longer holds it";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.genCode, EG_READ);
        EXPECT_EQ(e.operation, "FieldGet");
        // The reader's own words, in the error rather than on the standard error.
        EXPECT_NE(e.description.find("fread"), std::string::npos) << e.description;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(t->fieldGet(1, 1).text(), PadR("R1", 12));
    EXPECT_DOUBLE_EQ(t->fieldGet(1, 2).number(), 1.5);
    EXPECT_EQ(t->fieldGet(300, 1).text(), PadR("R300", 12));
    try {
        (void)t->deleted(302);
        ADD_FAILURE() << "record 302 read from a file that no longer holds it";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.genCode, EG_READ);
        EXPECT_EQ(e.operation, "Deleted");
    }
}

TEST(DbfTable, HeadersPaddedAfterTheEndMarkOpen) {
    TempDir dir;
    const std::string bytes = dbtest::sampleDbfBytes(dir, 3);
    const std::size_t headerLength = dbtest::kSampleHeaderLength;
    struct Case {
        const char* what;
        unsigned char version;
        std::size_t padding;
    };
    for (const Case& c : {Case{"later variant with its 263-byte trailer", 0x30, 263},
                          Case{"plain header padded by 32 bytes", 0x03, 32},
                          Case{"plain header padded by 7 bytes", 0x03, 7}}) {
        SCOPED_TRACE(c.what);
        std::string b = bytes.substr(0, headerLength) + std::string(c.padding, '\0') +
                        bytes.substr(headerLength);
        b[0] = static_cast<char>(c.version);
        const std::size_t padded = headerLength + c.padding;
        b[8] = static_cast<char>(padded & 0xff);
        b[9] = static_cast<char>(padded >> 8);
        const std::string path = dir.file("padded.dbf");
        dbtest::writeAll(path, b);
        std::string why;
        ASSERT_EQ(openCode(path, &why), EG_NONE) << why;
        auto t = Table::open(path);
        EXPECT_EQ(t->fields().size(), 4u);
        ASSERT_EQ(t->recCount(), 3u);
        EXPECT_EQ(t->fieldGet(3, 1).text(), PadR("R3", 12));
        EXPECT_DOUBLE_EQ(t->fieldGet(3, 2).number(), 4.5);
    }
}

TEST(DbfTable, TheExtensionMatchesInAnyCase) {
    TempDir dir;
    // The writer always names its file ".dbf": rename it.
    dbtest::writeSampleDbf(dir.file("t.dbf"), 2);
    std::filesystem::rename(dir.file("t.dbf"), dir.file("Tabella.Dbf"));
    EXPECT_EQ(Table::open(dir.file("Tabella.Dbf"))->recCount(), 2u);
    EXPECT_EQ(Table::open(dir.file("Tabella"))->recCount(), 2u);
    EXPECT_EQ(Table::open(dir.file("Tabella.dbf"))->recCount(), 2u);
}

TEST(DbfTable, RefusalsSayWhatIsWrong) {
    TempDir dir;
    std::string b = dbtest::sampleDbfBytes(dir, 2);
    b[33] = static_cast<char>(0xC8); // "NÈME": a letter outside ASCII
    const std::string path = dir.file("accent.dbf");
    dbtest::writeAll(path, b);
    std::string why;
    EXPECT_EQ(openCode(path, &why), EG_OPEN);
    EXPECT_EQ(why.find("control"), std::string::npos) << why;
    EXPECT_NE(why.find("ASCII"), std::string::npos) << why;
}

TEST(DbfTable, ARecordLengthOtherThanTheFieldsIsRefusedHoweverLongTheFile) {
    // The file is long enough for every record the header counts at the
    // header's record length, so only the fields' sum shows the header wrong:
    // records padded to the header's length, or records at the fields' length
    // followed by other bytes (read at the header's length, every record after
    // the first would come back shifted).
    TempDir dir;
    const std::string bytes = dbtest::sampleDbfBytes(dir, 5);
    const std::size_t headerLength = dbtest::kSampleHeaderLength;
    const std::size_t recordLength = dbtest::kSampleRecordLength;
    struct Case {
        const char* what;
        int delta; // declared record length minus the fields' sum
        bool paddedRecords;
    };
    for (const Case& c :
         {Case{"one byte more, records padded", 1, true},
          Case{"a field's width more, records padded", 12, true},
          Case{"256 bytes more, records padded", 256, true},
          Case{"12 bytes more, records unpadded", 12, false}, Case{"one byte less", -1, false}}) {
        SCOPED_TRACE(c.what);
        const std::size_t declared = recordLength + static_cast<std::size_t>(c.delta);
        std::string b = bytes.substr(0, headerLength);
        b[10] = static_cast<char>(declared & 0xff);
        b[11] = static_cast<char>(declared >> 8);
        for (std::size_t r = 0; r < 5; ++r) {
            std::string rec = bytes.substr(headerLength + r * recordLength, recordLength);
            if (c.paddedRecords)
                rec.resize(declared, ' ');
            b += rec;
        }
        b.resize(std::max(b.size(), headerLength + 5 * declared), ' ');
        b += '\x1a';
        const std::string path = dir.file("stride.dbf");
        dbtest::writeAll(path, b);
        std::string why;
        EXPECT_EQ(openCode(path, &why), EG_OPEN);
        EXPECT_NE(why.find("record length"), std::string::npos) << why;
    }
}

TEST(DbfTable, TextIsReadInTheCodePageTheHeaderNames) {
    // Two records of one C(12) field, written as the bytes given, with the
    // language-driver byte given.
    struct Case {
        const char* what;
        unsigned char languageDriver;
        const char* stored[2];
        const char* text[2];
    };
    const Case cases[] = {
        {"none named, Windows bytes", 0x00, {"Forl\xEC", "Citt\xE0"}, {"Forlì", "Città"}},
        {"none named, UTF-8", 0x00, {"Forlì", "Città"}, {"Forlì", "Città"}},
        {"the writer's ANSI, Windows bytes", 0x57, {"Forl\xEC", "Citt\xE0"}, {"Forlì", "Città"}},
        {"the writer's ANSI, UTF-8", 0x57, {"Forlì", "Città"}, {"Forlì", "Città"}},
        {"Windows-1252", 0x03, {"Forl\xEC", "Citt\xE0 \x80"}, {"Forlì", "Città €"}},
        {"Windows-1252 bytes that are also UTF-8", 0x03, {"\xC3\xA8", "x"}, {"Ã¨", "x"}},
        {"DOS 437", 0x01, {"Forl\x8D", "Citt\x85"}, {"Forlì", "Città"}},
        {"DOS 850, Italian", 0x12, {"Forl\x8D", "\x9D"}, {"Forlì", "Ø"}},
        {"Windows-1251", 0xC9, {"\xCC\xEE\xF1\xEA\xE2\xE0", "x"}, {"Москва", "x"}},
        {"a byte that names no code page", 0xF0, {"Forl\xEC", "Città"}, {"Forlì", "Città"}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("comuni.dbf");
        DBFHandle h = DBFCreate(path.c_str());
        ASSERT_NE(h, nullptr);
        DBFAddField(h, "NAME", FTString, 12, 0);
        for (int i = 0; i < 2; ++i)
            DBFWriteStringAttribute(h, i, 0, c.stored[i]);
        DBFClose(h);
        std::string bytes = dbtest::readAll(path);
        bytes[29] = static_cast<char>(c.languageDriver);
        dbtest::writeAll(path, bytes);

        auto t = Table::open(path);
        for (std::uint32_t r = 1; r <= 2; ++r) {
            // The blanks that fill the field follow the text.
            std::string expected = c.text[r - 1];
            expected.append(12 - std::strlen(c.stored[r - 1]), ' ');
            EXPECT_EQ(t->fieldGet(r, 1).text(), expected);
        }
        EXPECT_EQ(dbtest::readAll(path), bytes);
    }
}
