// The register operations controller's selection rules for a family with one changed step:
// which messages move the selection, what values they take, what is refused, and the changed
// flag the one-list pages give back.
#include <gtest/gtest.h>

#include <vector>

#include "widgets/regops.h"

namespace {

// Plain globals because RegOpsGlobalSelection takes their addresses as template arguments; the
// tests read the selection and block size back from here, and the family's callbacks write gNum
// directly.
int gSelA, gSelB, gSelC, gNum;
std::vector<int> gChanges;  // the op of every changed step
int gNoDetail;

using Regs = RegOpsGlobalSelection<&gSelA, &gSelB, &gSelC, &gNum>;
Regs gRegs;

// Builds a family of 10 registers whose "all" callbacks toggle the block: any gNum below 10
// becomes 10, and 10 falls back to 1. selFirst is the number stored for the top list row, so row 4
// is kept as 4 or as 5.
RegOpsFamily<Regs> family(int selFirst)
{
    RegOpsFamily<Regs> d{};
    d.local = "LOCAL@Test";
    d.detailRedraw = &gNoDetail;
    d.regs = [](const Regs&) { return 10; };
    d.first = [](const Regs&) { return 1; };
    d.singleAll = [](Regs&) { gNum = gNum < 10 ? 10 : 1; };
    d.dualAll = [](Regs&, int) { gNum = gNum < 10 ? 10 : 1; };
    d.quietLamps = true;
    d.selFirst = selFirst;
    d.changed = [](Regs&, int op) { gChanges.push_back(op); };
    return d;
}

// One message and the state expected after it. Steps run on the state left by the one before, so a
// refused step repeats the previous selC and num, and reordering the rows breaks the table.
struct Step {
    int type, ax, bx;
    bool changes;
    int selC, num;  // afterwards
};

// The globals outlive a test and each selFirst pass, so this must run before the first message;
// the expected values start from a block of 1.
void reset()
{
    gSelA = gSelB = gSelC = 0;
    gNum = 1;
    gChanges.clear();
}

TEST(RegOps, OneListSelectionTakesRowsAndKnobValuesWithinTheRegisters)
{
    // Rows count from 0, the Register knob from 1; a family counting from 1 keeps 1 to 10.
    for (int selFirst : {0, 1}) {
        const RegOpsFamily<Regs> d = family(selFirst);
        const Step steps[] = {
            {LMSG_LISTSEL, 1, 4, true, 4 + selFirst, 1},  {LMSG_LISTSEL, 1, 10, false, 4 + selFirst, 1},
            {LMSG_LISTSEL, 1, -1, false, 4 + selFirst, 1}, {LMSG_LISTSEL, 2, 3, false, 4 + selFirst, 1},
            {LMSG_KNOBVAR, 1, 10, true, 9 + selFirst, 1}, {LMSG_KNOBVAR, 1, 0, false, 9 + selFirst, 1},
            {LMSG_KNOBVAR, 1, 11, false, 9 + selFirst, 1}, {LMSG_KNOBVAR, 3, 7, true, 9 + selFirst, 7},
            {LMSG_KNOBVAR, 3, 11, false, 9 + selFirst, 7}, {LMSG_KNOBVAR, 2, 5, false, 9 + selFirst, 7},
            {LMSG_LISTFLASH, 1, 0, true, 9 + selFirst, 10}, {LMSG_LISTFLASH, 1, 0, true, 9 + selFirst, 1},
        };
        reset();
        for (const Step& s : steps) {
            const size_t before = gChanges.size();
            EXPECT_EQ(RegOps_SingleProc(d, gRegs, REGOP_DELETE, s.type, s.ax, s.bx, 0), s.changes)
                << "type " << s.type << " ax " << s.ax << " bx " << s.bx;
            // An accepted message reports exactly one change, a refused one none.
            EXPECT_EQ(gChanges.size(), before + (s.changes ? 1 : 0));
            EXPECT_EQ(gSelC, s.selC);
            EXPECT_EQ(gNum, s.num);
        }
    }
}

TEST(RegOps, RenamePageTakesNoBlock)
{
    const RegOpsFamily<Regs> d = family(0);
    reset();
    // The same block messages are accepted under REGOP_DELETE; here they must leave gNum at 1.
    EXPECT_FALSE(RegOps_SingleProc(d, gRegs, REGOP_RENAME, LMSG_KNOBVAR, 3, 5, 0));
    EXPECT_FALSE(RegOps_SingleProc(d, gRegs, REGOP_RENAME, LMSG_LISTFLASH, 1, 0, 0));
    EXPECT_EQ(gNum, 1);
    EXPECT_TRUE(RegOps_SingleProc(d, gRegs, REGOP_RENAME, LMSG_KNOBVAR, 1, 5, 0));
    EXPECT_EQ(gSelC, 4);
    // Also proves that the two refused messages above reported nothing.
    EXPECT_EQ(gChanges, std::vector<int>{REGOP_RENAME});
}

TEST(RegOps, TwoListSelectionMovesEachListAndTheBlock)
{
    const RegOpsFamily<Regs> d = family(1);
    reset();
    RegOps_DualProc(d, gRegs, REGOP_COPY, LMSG_LISTSEL, 1, 2, 0);
    RegOps_DualProc(d, gRegs, REGOP_COPY, LMSG_KNOBVAR, 2, 8, 0);
    RegOps_DualProc(d, gRegs, REGOP_COPY, LMSG_KNOBVAR, 3, 4, 0);   // the block is no row
    RegOps_DualProc(d, gRegs, REGOP_COPY, LMSG_KNOBVAR, 2, 11, 0);  // outside: refused
    RegOps_DualProc(d, gRegs, REGOP_COPY, LMSG_LISTSEL, 3, 1, 0);   // no third list
    // With selFirst 1, row 2 is stored as 3, while knob value 8 stays 8.
    EXPECT_EQ(gSelA, 3);
    EXPECT_EQ(gSelB, 8);
    EXPECT_EQ(gNum, 4);
    EXPECT_EQ(gSelC, 0);
    // Three of the five messages were accepted.
    EXPECT_EQ(gChanges.size(), 3u);
    RegOps_DualProc(d, gRegs, REGOP_COPY, LMSG_LISTFLASH, 2, 0, 0);
    // The flash raised the block from 4 to 10 through dualAll.
    EXPECT_EQ(gNum, 10);
    EXPECT_EQ(gChanges.size(), 4u);
}

}  // namespace
