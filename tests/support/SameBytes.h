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
#include <map>
#include <string>
#include <string_view>

namespace testutil {

/// The same bytes; otherwise a failure naming both sizes and the first offset
/// where they differ, with the byte found and the one expected there.
inline ::testing::AssertionResult sameBytes(std::string_view actual, std::string_view expected) {
    const std::size_t common = std::min(actual.size(), expected.size());
    const auto at = static_cast<std::size_t>(
        std::mismatch(actual.begin(), actual.begin() + static_cast<std::ptrdiff_t>(common),
                      expected.begin())
            .first -
        actual.begin());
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

} // namespace testutil
