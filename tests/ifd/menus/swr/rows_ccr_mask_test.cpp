// Colour-corrector mask and auto-start rows through the parser: the messages of both masks of
// both corrections of both correctors, the position halves, the refusals, the read-backs, and a
// walk that reads every mask row's item from the mirror.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/swr_mirror.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_ccrmask.h"
#include "menus/swr/std.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrCcrMaskRows : public SwrQueueTest {
protected:
    // Puts an item into the mirror as if the switcher had reported it. The message is taken by
    // value, so padding it to the full bridge buffer leaves the caller's bytes alone.
    void write_item(Bytes msg)
    {
        msg.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg.data()), 0);
    }
    // Checks what each line queues, not the parser's return value; an empty list means that the
    // line is refused. queued() drains the queue, so one case cannot leak into the next.
    void expect_lines(const std::vector<std::pair<std::string, std::vector<Bytes>>>& cases)
    {
        for (const auto& [line, sent] : cases) {
            process_client_command(line.c_str(), 0);
            EXPECT_EQ(queued(), sent) << line;
        }
    }
};

// The command byte picks the mask: 0xD1 becomes 0xD2, 0xD3 becomes 0xD4 and 0xC1 becomes 0xC2,
// while 0x16 or 0x17 picks the corrector. Reads drop the top bit, so 0xD2 is read as 0x52. On the
// 16-bit values, bit 0x08 of the item marks an absolute value: Aspect#100 writes 0xA8, and diff1
// writes 0xA0 with the step as a signed word. Pattern numbers are up to four hex digits.
TEST_F(SwrCcrMaskRows, MaskTwoIsOneCommandAboveMaskOne)
{
    const std::string p1 = "CCR@CCR1@Primary CCR@", s2 = "CCR@CCR2@Secondary CCR@";
    expect_lines({
        {"put CCR@CCR2@Primary CCR@Mask 2 Adjust@Aspect@Aspect#100",
         {{1, 3, 5, 0x17, 0xD2, 0xA8, 0xFF, 0xFF}}},
        {"put " + p1 + "Mask 1 Adjust@Aspect@Aspect#diff1", {{1, 3, 5, 0x16, 0xD1, 0xA0, 0, 1}}},
        {"get " + s2 + "Mask 2 Adjust@Aspect@Aspect", {{1, 3, 3, 0x17, 0x52, 0xA8}}},
        {"put " + p1 + "Primary Mask@Mask 1@Box@Top#diff-1", {{1, 3, 5, 0x16, 0xD3, 0x00, 0xFF, 0xFF}}},
        {"get " + s2 + "Primary Mask@Mask 2@Box@Soft", {{1, 3, 3, 0x17, 0x54, 0x0C}}},
        {"default " + p1 + "Primary Mask@Mask 1@Box@Top",
         {{1, 3, 7, 0x20, 0x85, 0x01, 3, 0x16, 0xD3, 0x08}}},
        {"put " + p1 + "Primary Mask@Mask 2@Pattern@Pattern#1234", {{1, 3, 5, 0x16, 0xC2, 0, 0x12, 0x34}}},
        {"put " + p1 + "Primary Mask@Mask 2@Pattern@Pattern#12345", {}},
        // The mask pattern selector page below an adjust page reaches the same mask's items.
        {"put " + p1 + "Mask 2 Adjust@Mask Ptn Select@Pattern#1234", {{1, 3, 5, 0x16, 0xC2, 0, 0x12, 0x34}}},
        {"put " + s2 + "Mask 1 Adjust@Mask Ptn Select@Soft#diff2", {{1, 3, 5, 0x17, 0xD1, 0xF0, 0, 2}}},
        {"put " + p1 + "Primary Mask@Mask 1@Pattern@Soft#diff2", {{1, 3, 5, 0x16, 0xD1, 0xF0, 0, 2}}},
        {"put " + s2 + "Mask 1 Adjust@Mask Source#Box", {{1, 3, 4, 0x17, 0xC1, 0xFF, 0}}},
        {"put " + s2 + "Mask 1 Adjust@Mask Source#Wipe", {}},
        {"put " + s2 + "Mask 1 Adjust@Position#true", {{1, 3, 4, 0x17, 0xC1, 0x15, 1}}},
        {"put " + p1 + "Mask 2 Adjust@Multi@Invert Type#4", {{1, 3, 4, 0x16, 0xC2, 0x17, 6}}},
        {"put " + p1 + "Mask 2 Adjust@Multi@H Multi#diff1", {{1, 3, 5, 0x16, 0xD2, 0xB4, 0, 1}}},
        {"put " + p1 + "Mask 1 Adjust@Rotation@Speed@Speed#diff1", {{1, 3, 5, 0x16, 0xD1, 0xB1, 0, 1}}},
        {"put " + p1 + "Mask 1 Adjust@Rotation@Angle@Angle#diff1", {{1, 3, 5, 0x16, 0xD1, 0xB3, 0, 1}}},
        // the multi switch writes both of its items
        {"put " + s2 + "Mask 2 Adjust@Multi#true",
         {{1, 3, 4, 0x17, 0xC2, 0x22, 1}, {1, 3, 4, 0x17, 0xC2, 0x23, 1}}},
        {"default " + s2 + "Mask 2 Adjust@Multi",
         {{1, 3, 7, 0x20, 0x85, 0x01, 3, 0x17, 0xC2, 0x2A}, {1, 3, 7, 0x20, 0x85, 0x01, 3, 0x17, 0xC2, 0x2B}}},
        {"put " + p1 + "Mask 1 Adjust@Aspect@Aspect#abc", {}},
    });
}

TEST_F(SwrCcrMaskRows, PositionKeepsTheOtherHalf)
{
    // One item holds both halves, H as 0x1234 and V as 0x5678, so a write of one half must take
    // the other from the mirror.
    write_item({1, 3, 7, 0x16, 0xD1, 0x8E, 0x12, 0x34, 0x56, 0x78});
    const std::string pos = "CCR@CCR1@Primary CCR@Mask 1 Adjust@Position@";
    process_client_command(("put " + pos + "Pos V#0").c_str(), 0);
    std::vector<Bytes> sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    // Only the header and the kept H half are compared; the converted V value is left out.
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 8), (Bytes{1, 3, 7, 0x16, 0xD1, 0x8E, 0x12, 0x34}));
    // The V write above was queued but did not alter the mirror, so the half kept here is still
    // 0x5678.
    process_client_command(("put " + pos + "Pos H#0").c_str(), 0);
    sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Bytes(sent[0].begin() + 8, sent[0].end()), (Bytes{0x56, 0x78}));
    // Relative steps need nothing from the mirror: the other half goes out as a zero step and the
    // item drops from 0x8E to 0x86. "diff-5.00" counts as -5, or 0xFFFB. A step must have digits
    // and fit a signed word, so 40000 is refused.
    expect_lines({
        {"put " + pos + "Pos V#diff5", {{1, 3, 7, 0x16, 0xD1, 0x86, 0, 0, 0, 5}}},
        {"put " + pos + "Pos H#diff-1", {{1, 3, 7, 0x16, 0xD1, 0x86, 0xFF, 0xFF, 0, 0}}},
        {"get CCR@CCR2@Secondary CCR@Mask 2 Adjust@Position@Pos H", {{1, 3, 3, 0x17, 0x52, 0x8E}}},
        {"put " + pos + "Pos V#diff-5.00", {{1, 3, 7, 0x16, 0xD1, 0x86, 0, 0, 0xFF, 0xFB}}},
        {"put " + pos + "Pos V#diff", {}},
        {"put " + pos + "Pos V#diffx", {}},
        {"put " + pos + "Pos V#diff40000", {}},
        {"put CCR@CCR1@Primary CCR@Mask 1 Adjust@Aspect@Aspect#diff", {}},
        {"put " + pos + "Pos H#9999", {}},
    });
}

// The row acts as a trigger: true writes 2, while false, an empty value and default queue nothing.
// A read is still allowed.
TEST_F(SwrCcrMaskRows, AutoStartWritesOnlyTheStart)
{
    const std::string as = "CCR@CCR2@Spot CCR/Output@Auto@Auto Start";
    expect_lines({
        {"put " + as + "#true", {{1, 3, 4, 0x17, 0x96, 0x31, 2}}},
        {"put " + as + "#false", {}},
        {"put CCR@CCR1@Spot CCR/Output@Auto@Auto Start#", {}},
        {"get " + as, {{1, 3, 3, 0x17, 0x16, 0x31}}},
        {"default " + as, {}},
    });
    // On the way back 2 reads as true and 0 as false, though false cannot be written. A value
    // outside the two, here 7, produces no line at all.
    EXPECT_EQ(echoed_line(as, {1, 3, 4, 0x17, 0x96, 0x31, 2}, 2), as + "#true\r\n");
    EXPECT_EQ(echoed_line(as, {1, 3, 4, 0x17, 0x96, 0x31, 0}, 3), as + "#false\r\n");
    EXPECT_EQ(echoed_line(as, {1, 3, 4, 0x17, 0x96, 0x31, 7}, 4), "");
}

TEST_F(SwrCcrMaskRows, SubscribersSeeTheMaskValues)
{
    // Pattern numbers come back in hex without leading zeros, so 0x01 0x07 reads as 107.
    const std::string pat = "CCR@CCR2@Secondary CCR@Primary Mask@Mask 2@Pattern@Pattern";
    EXPECT_EQ(echoed_line(pat, {1, 3, 5, 0x17, 0xC2, 0, 0x01, 0x07}, 2), pat + "#107\r\n");
    // The type is translated both ways: text 4 is written as 6 in the mask test above, and 6 has
    // to return as 4.
    const std::string inv = "CCR@CCR1@Primary CCR@Mask 2 Adjust@Multi@Invert Type";
    EXPECT_EQ(echoed_line(inv, {1, 3, 4, 0x16, 0xC2, 0x17, 6}, 3), inv + "#4\r\n");
}

// Both correctors, both corrections, both masks: every mask row reads one item the mirror
// holds, at its corrector and at the command of its mask.
TEST_F(SwrCcrMaskRows, EveryMaskRowReadsItsItem)
{
    // The tree must be built before the walk, which collects its leaves from the finished table.
    tree_build();
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    int rows = 0;
    for (const SwrLeaf& l : leaves) {
        if (l.path.rfind("CCR@", 0) != 0) continue;
        // Mask rows sit under two kinds of page, the Primary Mask pages and the Adjust pages, and
        // both name their mask in the path.
        bool mask = l.path.find("@Primary Mask@Mask ") != std::string::npos ||
                    l.path.find("@Mask 1 Adjust@") != std::string::npos ||
                    l.path.find("@Mask 2 Adjust@") != std::string::npos;
        if (!mask) continue;
        ++rows;
        bool two = l.path.find("Mask 2") != std::string::npos;
        uint8_t ea = l.path.find("CCR2") != std::string::npos ? 0x17 : 0x16;
        std::string line = "read " + l.path;
        ASSERT_EQ(process_client_command(line.c_str(), 0), 0) << line;
        std::vector<Bytes> sent = queued();
        ASSERT_FALSE(sent.empty()) << line;
        // A row may queue more than one read, as the multi switch covers two items, so each
        // message is checked.
        for (const Bytes& m : sent) {
            EXPECT_EQ(m[3], ea) << line;
            // The row's cmd1 is the mask 1 command in read form, and mask 2 is reached by adding
            // one.
            EXPECT_EQ(m[4], l.row->cmd1 + (two ? 1 : 0)) << line;
            Bytes probe = m;
            probe.resize(BRIDGE_MSG_MAX);
            EXPECT_GE(qlx_bridgefunc_bufaccess(RD_DATA, probe.data()), 0) << line;
            // The access fills the value in behind the request and raises the length byte. An
            // unchanged length would mean that the mirror has no value for the item.
            EXPECT_GT(probe[2], m[2]) << line;
        }
    }
    // 24 rows a mask (box 5, pattern 3, adjust 13, the pattern selector's 3), 2 masks, 2
    // corrections, 2 correctors
    EXPECT_EQ(rows, 24 * 2 * 2 * 2);
}

}  // namespace
