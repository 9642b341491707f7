// The snapshot register address's plain on/off row through the parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrSnapshotRows : public SwrQueueTest {};

TEST_F(SwrSnapshotRows, MP2AutoCorrectIsAnOnOffItem)
{
    // Each message is the switcher number, protocol 3, a count of the bytes after it, then
    // address, command, sub-command and value. A put sets bit 7 of the command, so 0x09 becomes
    // 0x89; a get carries no value, so its count drops from 4 to 3.
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put Snapshot@Snapshot@MP2 Auto Correct#true", {{1, 3, 4, 0x21, 0x89, 0, 1}}},
        {"put Snapshot@Snapshot@MP2 Auto Correct#false", {{1, 3, 4, 0x21, 0x89, 0, 0}}},
        {"get Snapshot@Snapshot@MP2 Auto Correct", {{1, 3, 3, 0x21, 0x09, 0}}},
        {"put Snapshot@Snapshot@MP2 Auto Correct#yes", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
    // The tally direction: the echoed value 1 must come back to client 4 as the word true.
    EXPECT_EQ(echoed_line("Snapshot@Snapshot@MP2 Auto Correct", {1, 3, 4, 0x21, 0x89, 0, 1}, 4),
              "Snapshot@Snapshot@MP2 Auto Correct#true\r\n");
}

}  // namespace
