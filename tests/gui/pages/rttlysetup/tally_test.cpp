// Router/Tally Parallel Tally page and its Set sub-page: slot and port to row, the daemon's lines
// kept per DCU, "KILL" keeping the slot and port cells, the DCU switch, what Clear and Set send,
// the Set page's defaults, the setup lock, the pages reached by tab, button and page number,
// and pictures at 800 x 600.
#include "pages/rttlysetup/tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/swrsetup_frame.h"
#include "support/screenshot.h"
#include "tables/pagetable.h"
#include "widgets/nb.h"

namespace {

const std::string P = "Engineering Setup@Router/Tally@Parallel Tally@";
using Lines = std::vector<std::string>;

const KnobRecord* paraKnob(int id)
{
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}

class RtTlyParaPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        RtTly_ParaReset();
        installGroups({PageRows_RtTlyOut, PageRows_EngSetupFrame});
    }
    void TearDown() override
    {
        RtTly_ParaReset();
        SwrConfigTest::TearDown();
    }
    static Lines mine() { return wfix::queued("@Router/Tally@"); }
    static void line(const std::string& v) { tally(P + "List", v); }
    static void turn(int id, int v)
    {
        if (paraKnob(id))
            NB_SendValue2(id, v);
        else
            SendMessage(LMSG_KNOBVAR, id, v, 0, 0);
    }
    static double value(int id) { return paraKnob(id) ? paraKnob(id)->value : -99; }
    static std::string row(int dcu, int r)
    {
        const ParallelTallyRecord& p = ParaTly[dcu][r];
        return std::string(p.slot) + "/" + p.port + " " + p.src_dest + " " + p.address + " " + p.name + " " +
               p.level + " " + p.tally_type;
    }
};

TEST_F(RtTlyParaPages, TwoRowsWithTheirFramesAndNeitherLeftUnbuilt)
{
    const uint32_t ids[2] = {RTTLY_PARA_PAGE, RTTLY_PARA_SET_PAGE};
    int n = 0;
    for (const PageRecord* r = PageRows_RtTlyOut; r->id != PAGE_END; ++r, ++n) {
        ASSERT_LT(n, 2);
        EXPECT_EQ(r->id, ids[n]);
        EXPECT_STREQ(r->names[0], "Engineering Setup");
        EXPECT_STREQ(r->names[1], "Router/Tally");
        EXPECT_STREQ(r->names[2], "Parallel Tally");
        const int kinds[7] = {OBJ_BA, OBJ_VF, OBJ_HF, OBJ_LS, OBJ_BT, OBJ_NB, OBJ_PC};
        for (int s = 0; s < 7; ++s)
            EXPECT_EQ(r->slots[s].type, kinds[s]) << std::hex << r->id << " slot " << s;
        // The Parallel Tally tab lit on both.
        EXPECT_EQ(r->slots[2].argument, 6) << std::hex << r->id;
        for (const PageId* u = PageTable_NotYetBuilt; *u; ++u)
            EXPECT_NE(*u, r->id) << std::hex << r->id;
    }
    EXPECT_EQ(n, 2);
}

TEST_F(RtTlyParaPages, SlotAndPortGiveTheRowHeldToTheTable)
{
    const struct {
        int slot, port, row;
    } cases[] = {{2, 1, 0}, {3, 1, 54}, {6, 54, 269}, {3, 2, 55}, {6, 55, 269}, {1, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RtTly_ParaRow(c.slot, c.port), c.row) << c.slot << " " << c.port;
}

TEST_F(RtTlyParaPages, LinesFillTheirDcusRowAndKillKeepsSlotAndPort)
{
    enter(RTTLY_PARA_PAGE);
    EXPECT_EQ(mine(), (Lines{"add " + P + "List"}));
    line("KILL");
    line("1,2,1,Src,5,IN005,-,R1");
    line("2,6,54,Dest,20,OUT020,3,G8");
    const struct {
        const char* value;
    } ignored[] = {{"3,2,1,Src,5,IN005,-,R1"}, {"1,2,1,Src,5,IN005,-"}, {"0,2,1,Src,5,IN005,-,R1"}, {""}};
    for (const auto& i : ignored)
        EXPECT_EQ(RtTly_ParaLine(i.value), -1) << i.value;
    EXPECT_EQ(row(0, 0), "2/1 Src 5 IN005 - R1");
    EXPECT_EQ(row(1, 269), "6/54 Dest 20 OUT020 3 G8");
    EXPECT_EQ(row(0, 269), "6/54     ");
    // The shown DCU's cells.
    EXPECT_STREQ(LS_GetData(1, 3, 0), "IN005");
    EXPECT_STREQ(LS_GetData(1, 3, 269), "");
    press("LOCAL@" + P + "Device", "DCU2");
    EXPECT_EQ(ParaTlyDevice, 1);
    EXPECT_STREQ(LS_GetData(1, 3, 269), "OUT020");
    press("LOCAL@" + P + "Device", "DCU3");
    EXPECT_EQ(ParaTlyDevice, 1) << "another value keeps the DCU";
    line("KILL");
    EXPECT_EQ(row(1, 269), "6/54     ");
    EXPECT_EQ(row(0, 0), "2/1     ");
}

TEST_F(RtTlyParaPages, SelectionByListAndKnobsAndClearOfTheSelectedPort)
{
    enter(RTTLY_PARA_PAGE);
    SendMessage(LMSG_LISTSEL, 1, 55, 0, 0);
    EXPECT_EQ(ParaTlySelect, 55);
    EXPECT_EQ(value(1), 3);
    EXPECT_EQ(value(2), 2);
    turn(1, 4);
    turn(2, 10);
    EXPECT_EQ(ParaTlySelect, 4 * 54 + 10 - 109);
    press("LOCAL@" + P + "Device", "DCU2");
    Net_TestReset();
    press("LOCAL@" + P + "Clear", "*");
    EXPECT_EQ(mine(), (Lines{"put Engineering Setup@Router/Tally@Paralell Tally@Clear#2,4,10"}));
}

TEST_F(RtTlyParaPages, SetStartsFromTheRowOrItsDefaultsAndSendsTheEdit)
{
    enter(RTTLY_PARA_PAGE);
    line("KILL");
    line("1,3,2,Dest,77,OUT077,4,G2");
    enter(RTTLY_PARA_SET_PAGE);
    EXPECT_STREQ(ParaTlySet.dcu, "DCU1");
    EXPECT_STREQ(ParaTlySet.src_dest, "Src");
    EXPECT_STREQ(ParaTlySet.address, "1");
    EXPECT_STREQ(ParaTlySet.level, "1");
    EXPECT_STREQ(ParaTlySet.tally_type, "R1");
    EXPECT_EQ(value(3), 1);
    Net_TestReset();
    turn(1, 5);
    press("LOCAL@" + P + "Set@Execute", "*");
    EXPECT_EQ(mine(), (Lines{"put " + P + "Set#1,2,1,Src,5,1,R1"}));

    enter(RTTLY_PARA_PAGE);
    SendMessage(LMSG_LISTSEL, 1, 55, 0, 0);
    enter(RTTLY_PARA_SET_PAGE);
    EXPECT_STREQ(ParaTlySet.src_dest, "Dest");
    EXPECT_STREQ(ParaTlySet.address, "77");
    EXPECT_STREQ(ParaTlySet.level, "4");
    EXPECT_EQ(value(3), 4);
    press("LOCAL@" + P + "Set@Src/Dest", "Src");
    turn(2, 8);
    turn(3, 16);
    Net_TestReset();
    press("LOCAL@" + P + "Set@Execute", "*");
    EXPECT_EQ(mine(), (Lines{"put " + P + "Set#1,3,2,Src,77,8,G8"}));
}

TEST_F(RtTlyParaPages, LockedPagesGreyTheirEditsAndStillFollowTheList)
{
    lock(RTTLY_PARA_PAGE);
    lock(RTTLY_PARA_SET_PAGE);
    enter(RTTLY_PARA_PAGE);
    for (int id : {49, 50, 52})
        EXPECT_TRUE(grey(id)) << id;
    EXPECT_FALSE(grey(51));
    line("KILL");
    line("1,2,1,Src,5,IN005,-,R1");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "IN005");
    enter(RTTLY_PARA_SET_PAGE);
    for (int id : {33, 34, 54})
        EXPECT_TRUE(grey(id)) << id;
    EXPECT_LE(Knob[0].id, 0);
}

TEST_F(RtTlyParaPages, ThePagesAreReachedByButtonAndPageNumber)
{
    tally("Page", "7366.00");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_PARA_PAGE);
    const ButtonRecord* b = FindButton(51);
    ASSERT_NE(b, nullptr);
    pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_PARA_SET_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7366.01"));
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_PARA_SET_PAGE);
    enter(RTTLY_PARA_PAGE);
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(mine(), (Lines{"remove " + P + "List"}));
}

long paraPicture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/rttlysetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_RTTLY_WRITE_REFERENCE");
}

TEST_F(RtTlyParaPages, PicturesOfBothPages)
{
    shot::BoardDepthScreen screen;
    enter(RTTLY_PARA_PAGE);
    line("KILL");
    for (int p = 1; p <= 12; ++p)
        line("1,2," + std::to_string(p) + (p % 3 ? ",Src," : ",Dest,") + std::to_string(p * 7) +
             (p % 3 ? ",IN0" : ",OUT0") + std::to_string(10 + p * 7 % 90) + (p % 3 ? ",-," : ",2,") + "R" +
             std::to_string(1 + p % 8));
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    h_.pass(5);
    EXPECT_EQ(paraPicture("paratly.png"), 0);
    enter(RTTLY_PARA_SET_PAGE);
    h_.pass(5);
    EXPECT_EQ(paraPicture("paratly_set.png"), 0);
}

}  // namespace
