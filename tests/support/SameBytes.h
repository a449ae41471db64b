#pragma once
// Comparisons of bytes that may be too many to print: a file's or a buffer's
// whole contents, and files by name with their contents. On a mismatch the
// failure says the sizes and the first offset where the bytes differ, never
// the bytes themselves: gtest's own message for EXPECT_EQ prints both
// operands in full and diffs them, which for megabytes of data takes
// gigabytes of memory. Use as EXPECT_TRUE(testutil::sameBytes(actual, expected)).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace testutil {

/// The first offset where `a` and `b` differ, within the shorter of the two;
/// its length when one is the head of the other.
inline std::size_t firstDifference(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    return static_cast<std::size_t>(
        std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin()).first -
        a.begin());
}

/// The same bytes; otherwise a failure naming both sizes and the first offset
/// where they differ, with the byte found and the one expected there.
inline ::testing::AssertionResult sameBytes(std::string_view actual, std::string_view expected) {
    const std::size_t common = std::min(actual.size(), expected.size());
    const std::size_t at = firstDifference(actual, expected);
    if (at == common && actual.size() == expected.size())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure()
                   << actual.size() << " bytes where " << expected.size()
                   << " were expected, the first difference at offset " << at;
    if (at < common)
        failure << " (byte " << static_cast<int>(static_cast<unsigned char>(actual[at]))
                << " where " << static_cast<int>(static_cast<unsigned char>(expected[at]))
                << " was expected)";
    return failure;
}

/// The same names, each with the same bytes (the files of a folder by name);
/// otherwise a failure with a line for each name missing, not expected, or
/// whose bytes differ.
inline ::testing::AssertionResult sameBytes(const std::map<std::string, std::string>& actual,
                                            const std::map<std::string, std::string>& expected) {
    std::string problems;
    for (const auto& [name, bytes] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end())
            problems += "\n  " + name + ": missing";
        else if (const auto same = sameBytes(found->second, bytes); !same)
            problems += "\n  " + name + ": " + same.message();
    }
    for (const auto& entry : actual)
        if (!expected.count(entry.first))
            problems += "\n  " + entry.first + ": not expected";
    if (problems.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the files differ:" << problems;
}

/// The same bytes in two files, read a block at a time, so that files of any
/// size are compared in little memory; otherwise a failure naming the files
/// and the first offset where they differ.
inline ::testing::AssertionResult sameFileBytes(const std::filesystem::path& actual,
                                                const std::filesystem::path& expected) {
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::ifstream in[2]{std::ifstream(actual, std::ios::binary),
                        std::ifstream(expected, std::ios::binary)};
    if (!in[0] || !in[1])
        return ::testing::AssertionFailure() << (in[0] ? expected : actual) << " cannot be read";
    std::string block[2]{std::string(kBlock, '\0'), std::string(kBlock, '\0')};
    for (std::uint64_t at = 0;;) {
        std::size_t got[2];
        for (int k = 0; k < 2; ++k) {
            in[k].read(block[k].data(), static_cast<std::streamsize>(kBlock));
            got[k] = static_cast<std::size_t>(in[k].gcount());
        }
        const std::string_view a(block[0].data(), got[0]), b(block[1].data(), got[1]);
        const std::size_t same = firstDifference(a, b);
        if (same < a.size() || same < b.size())
            return ::testing::AssertionFailure()
                   << actual << " and " << expected << " differ from byte " << at + same;
        if (got[0] == 0)
            return ::testing::AssertionSuccess();
        at += same;
    }
}

} // namespace testutil
