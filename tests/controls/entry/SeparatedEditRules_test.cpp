#include "controls/entry/DateEditRules.h"
#include "controls/entry/TimeEditRules.h"

#include "FakeEntryLine.h"
#include "runtime/core/DateFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace controls;

namespace {

// Whatever the operator types, clicks or marks, a time or date field's text
// keeps its length and its separators, and digits never land on a separator.
TEST(SeparatedEditRules, EveryKeySequenceKeepsTheShape) {
    rt::resetDateSettings();
    const std::vector<int> keys = {'0',
                                   '1',
                                   '2',
                                   '5',
                                   '9',
                                   ' ',
                                   ':',
                                   '/',
                                   'a',
                                   rt::KEY_DEL,
                                   rt::KEY_BACKSPACE,
                                   rt::KEY_LEFT,
                                   rt::KEY_RIGHT,
                                   rt::KEY_HOME,
                                   rt::KEY_END,
                                   rt::KEY_SHIFT + rt::KEY_LEFT,
                                   rt::KEY_SHIFT + rt::KEY_RIGHT,
                                   rt::KEY_SHIFT + rt::KEY_END,
                                   rt::KEY_TAB,
                                   0};
    const entry::SeparatedRules rules[] = {entry::timeRules(false, false),
                                           entry::timeRules(true, true),
                                           entry::dateRules(entry::kDateLength, false),
                                           entry::dateRules(entry::kDateLengthWithCentury, true)};
    std::mt19937 random(20261216);
    for (const auto& r : rules) {
        const std::string blank = entry::blankText(r.layout);
        const char sep = static_cast<char>(r.layout.separator);
        for (int run = 0; run < 200; ++run) {
            FakeEntryLine line(blank, {1, r.layout.length + 1}, r.layout.length);
            std::string trail;
            for (int step = 0; step < 40; ++step) {
                if (random() % 5 == 0) { // a click somewhere, or a mark
                    const int a =
                        1 + static_cast<int>(random() % static_cast<unsigned>(r.layout.length + 1));
                    const int b =
                        1 + static_cast<int>(random() % static_cast<unsigned>(r.layout.length + 1));
                    line.setMarked({a, random() % 2 ? a : b});
                }
                const int key = keys[random() % keys.size()];
                trail += std::to_string(key) + "@" + std::to_string(line.mark().first) + "," +
                         std::to_string(line.mark().second) + " ";
                entry::separatedKeyboard(line, key, r);
                const std::string t = line.text();
                ASSERT_EQ(static_cast<int>(t.size()), r.layout.length) << trail << "-> " << t;
                for (int p : {entry::kFirstSeparator, entry::kSecondSeparator})
                    if (p <= r.layout.length) {
                        ASSERT_EQ(t[static_cast<std::size_t>(p - 1)], sep) << trail << "-> " << t;
                    }
                ASSERT_EQ(t.find_first_not_of(std::string("0123456789 ") + sep), std::string::npos)
                    << trail << "-> " << t;
            }
        }
    }
}

} // namespace
