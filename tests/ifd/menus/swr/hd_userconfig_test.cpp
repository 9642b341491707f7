// The users' region lists of the switcher set-up through the parser: the code bytes a put
// writes after the user byte, the lines refused whole, and the list a subscriber gets back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kUser = "Engineering Setup@Switcher@Config@User1-8 Config@User";

class SwrUserConfigRows : public SwrQueueTest {};

TEST_F(SwrUserConfigRows, PutWritesOneCodeAnEntryAfterTheUserByte)
{
    struct {
        std::string line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put " + kUser + "1#46,0,117", {{1, 3, 7, 0x20, 0x91, 0x60, 5, 46, 0, 117}}},
        {"put " + kUser + "8#110", {{1, 3, 5, 0x20, 0x91, 0x60, 12, 110}}},
        {"put " + kUser + "3#106,107,103,104,105,111", {{1, 3, 10, 0x20, 0x91, 0x60, 7, 106, 107, 103, 104, 105, 111}}},
        {"read " + kUser + "8", {{1, 3, 4, 0x20, 0x11, 0x60, 12}}},
        {"get " + kUser + "2", {{1, 3, 4, 0x20, 0x11, 0x60, 6}}},
        // a code the table does not hold refuses the whole line
        {"put " + kUser + "1#45", {}},
        {"put " + kUser + "1#110,118", {}},
        {"put " + kUser + "1#110,,111", {}},
        {"put " + kUser + "1#046", {}},
        {"put " + kUser + "1#-1", {}},
        {"put " + kUser + "1#", {}},
        {"put " + kUser + "1#110 ", {}},
        // users are 1 to 8
        {"put " + kUser + "9#110", {}},
        {"read " + kUser + "0", {}},
    };
    for (const auto& c : cases) {
        process_client_command(c.line.c_str(), 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrUserConfigRows, SubscribersGetTheUsersCodes)
{
    struct {
        int user;
        Bytes echo;
        std::string line;
    } cases[] = {
        {2, {1, 3, 6, 0x20, 0x91, 0x60, 6, 112, 113}, kUser + "2#112,113\r\n"},
        {5, {1, 3, 7, 0x20, 0x91, 0x60, 9, 46, 103, 117}, kUser + "5#46,103,117\r\n"},
        {8, {1, 3, 5, 0x20, 0x91, 0x60, 12, 110}, kUser + "8#110\r\n"},
        // no entries: the lone "none" code
        {3, {1, 3, 4, 0x20, 0x91, 0x60, 7}, kUser + "3#0\r\n"},
        // a byte that is no code: nothing goes out
        {4, {1, 3, 6, 0x20, 0x91, 0x60, 8, 110, 45}, ""},
    };
    int cid = 1;
    for (const auto& c : cases)
        EXPECT_EQ(echoed_line(kUser + std::to_string(c.user), c.echo, cid++), c.line) << c.user;
}

}  // namespace
