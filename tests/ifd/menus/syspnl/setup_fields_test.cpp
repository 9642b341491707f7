// The field cutter of the set-up rows: numbers and texts are cut alike (each run of commas and
// blanks ends a field), numbers must be whole decimals, texts are cut to their room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/syspnl/setup_panel.h"

namespace {

TEST(SetupFields, NumbersAndTextsAreCutAlike)
{
    const struct {
        const char* value;
        int count;  // number fields, -1 refused
        std::vector<std::string> texts;
    } cases[] = {
        {"3,2,0,17,0", 5, {"3", "2", "0", "17", "0"}},
        {" ,, 3 ,  4,", 2, {"3", "4"}},
        {"", 0, {}},
        {", ,", 0, {}},
        {"-3,+4", 2, {"-3", "+4"}},
        {"5,FM3", -1, {"5", "FM3"}},
        {"12x,1", -1, {"12x", "1"}},
        {"1,2,3,4,5,6,7", 6, {"1", "2", "3", "4", "5", "6"}},  // at most six taken
    };
    for (const auto& c : cases) {
        long n[6];
        EXPECT_EQ(setup_number_fields(c.value, n, 6), c.count) << c.value;
        char buf[6][8];
        char* to[6];
        size_t room[6];
        for (int i = 0; i < 6; ++i) {
            to[i] = buf[i];
            room[i] = sizeof buf[i];
        }
        const int got = setup_text_fields(c.value, to, room, 6);
        ASSERT_EQ(got, (int)c.texts.size()) << c.value;
        for (int i = 0; i < got; ++i) {
            EXPECT_EQ(buf[i], c.texts[i]) << c.value << " " << i;
            if (c.count > 0) {
                EXPECT_EQ(n[i], std::stol(c.texts[i])) << c.value << " " << i;
            }
        }
    }
}

TEST(SetupFields, TextsAreCutToTheirRoom)
{
    char a[4], b[2];
    char* to[2] = {a, b};
    const size_t room[2] = {sizeof a, sizeof b};
    EXPECT_EQ(setup_text_fields("ABCDEFG,XYZ", to, room, 2), 2);
    EXPECT_STREQ(a, "ABC");
    EXPECT_STREQ(b, "X");
}

}  // namespace
