// Frame Memory / Recall of the first generation: recall from thumbnails and from the list with
// the pair rules, placeholders that send nothing, Field Invert by banks, how the pages are
// reached, and the pages drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "gui/page_fixture.h"
#include "gui/pages/fmem/fm1_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/ls.h"

using namespace fmfix;

namespace {

// Plays the operator and the device against the recall pages: touches, button paths and list turns
// go in, reported values arrive through tally, and the queued commands are compared with the
// expected text. In pair mode a recall goes to the pair's first output with the main register,
// whichever side was picked. The Field Invert tests step its bank exchange by hand with reported
// codes, and the remaining tests cover navigation and the drawn pages. Reading the queue empties
// it, so tests drop earlier lines before the step they check.
constexpr PageId kThumb = 0x21110000, kList = 0x21120000, kField = 0x21170000;
constexpr const char* kWrite = "KW4_FMEM_WRITE_REFERENCE";

// Touch point across for thumbnail cell i in a grid of four columns, with 10 extra pixels between
// the second and third. Cell 1 gives 110 + 130 + 60 = 300, cell 2 gives 110 + 260 + 10 + 60 = 440.
int cellX(int i) { return 110 + 130 * (i % 4) + 10 * ((i % 4) / 2) + 60; }
// A new row every four cells, 110 apart: cells 0 to 3 are touched at 280 + 40 = 320, cell 4 at
// 430.
int cellY(int i, int top = 280) { return top + 110 * (i / 4) + 40; }

class Fm1Recall : public fm1fix::Fm1PageTest {
protected:
    // Replaces the base set-up rather than extending it, since storeAt writes at indexes up to 600
    // and the base opens with only 64 registers. keep comes before the assignment, while the
    // variable still holds its earlier value.
    void SetUp() override
    {
        open({}, 1024);
        keep(SYS_RefSwrType);
        SYS_RefSwrType = 1;  // a model with Field Invert
    }
    void TearDown() override
    {
        Fm1PageTest::TearDown();
    }
    // A stored register at a model index.
    void storeAt(int index, const char* name)
    {
        // Writes the table directly instead of going through the model, so registers can stand at
        // chosen indexes with gaps between them, as the bank tests need.
        FmemRegRecord& r = FmemReg[index];
        r.stored = 1;
        snprintf(r.name, sizeof r.name, "%s", name);
    }
    // Hides the press that takes a path inside this class; btn is resolved in the base class and
    // still reaches that one.
    void press(int x, int y)
    {
        touch(x, y);
        h_.pass(20);
    }
    // Matches at the start of a line, so a read or add line on the same path is not returned,
    // though it is taken off the queue.
    static std::vector<std::string> sent(const char* prefix)
    {
        std::vector<std::string> out;
        for (const std::string& l : takeLines())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    static void pair(bool on) { tally("Frame Mem@Recall@Recall Thumbnail@Pair", on ? "true" : "false"); }
    static void select(const char* p) { tally("Frame Mem@Recall@Recall Thumbnail@Select", p); }
};

TEST_F(Fm1Recall, ThumbnailRecallFollowsThePairRule)
{
    model_.reg("Mimage003", 0);
    model_.reg("Simage003", 0);
    const struct {
        bool pair;
        int proc;  // 0 or 1 of the FM3&4 pair
        int cell;
        const char* want;
    } cases[] = {
        {false, 1, 1, "put Frame Mem@Recall@Recall Thumbnail@FM4#Simage003"},
        {false, 0, 0, "put Frame Mem@Recall@Recall Thumbnail@FM3#Mimage003"},
        {true, 1, 1, "put Frame Mem@Recall@Recall Thumbnail@FM3#Mimage003"},
        {true, 0, 0, "put Frame Mem@Recall@Recall Thumbnail@FM3#Mimage003"},
    };
    for (auto& c : cases) {
        FM_ResetState();
        show(kThumb);
        pair(c.pair);
        select("FM3&4");
        // proc 0 is touched at y 104 and proc 1 at 192; with FM3&4 chosen these select outputs 2
        // and 3, counted from zero.
        touch(150, 84 + 88 * c.proc + 20);  // the processor's output pane
        h_.pass(20);
        ASSERT_EQ(FM_GetSelect(), 2 + c.proc);
        takeLines();
        press(cellX(c.cell), cellY(c.cell));
        EXPECT_EQ(sent("put Frame Mem@Recall@Recall Thumbnail@FM"), std::vector<std::string>{c.want})
            << "case " << (&c - cases);
    }
}

TEST_F(Fm1Recall, ThumbnailPageMarksWhatTheSelectedOutputsShow)
{
    model_.reg("Mabc", 0);
    model_.reg("Sabc", 0);
    model_.reg("Mxyz", 0);
    show(kThumb);
    fm2fix::outTally(1, "Mxyz");
    EXPECT_EQ(FM_GetRegSelect(2), 1);
    EXPECT_EQ(FM_GetRegSelect(0), 0);
    pair(true);
    fm2fix::outTally(1, "Mabc");
    EXPECT_EQ(FM_GetRegSelect(0), 1);
    EXPECT_EQ(FM_GetRegSelect(1), 1) << "the partner shows the sub side";
}

TEST_F(Fm1Recall, ListRecallSkipsPlaceholdersAndGoesToThePairsFirstOutputInPairMode)
{
    model_.reg("Mlogo", 0);
    model_.reg("Simage001", 0);
    model_.reg("Mimage001", 0);
    show(kList);
    ASSERT_EQ(LS_GetNData(1), 2);
    select("FM3&4");
    // Row 0 is image001 (pair), row 1 logo with a placeholder sub.
    const struct {
        bool pair;
        // row counts from zero while turn counts from one; split 1 is the main column and 2 the
        // sub.
        int row, split;
        std::vector<std::string> want;
    } cases[] = {
        {false, 1, 1, {"put Frame Mem@Recall@Recall Thumbnail@FM3#Mlogo"}},
        {false, 1, 2, {}},  // the placeholder
        {false, 0, 2, {"put Frame Mem@Recall@Recall Thumbnail@FM3#Simage001"}},
        {true, 0, 2, {"put Frame Mem@Recall@Recall Thumbnail@FM3#Mimage001"}},
    };
    for (auto& c : cases) {
        pair(c.pair);
        turn(1, c.row + 1);
        LS_SetSplitSel(1, c.split);
        takeLines();
        btn("LOCAL@Frame Mem@Recall@Recall List@Recall");
        EXPECT_EQ(sent("put Frame Mem@Recall@Recall Thumbnail@FM"), c.want) << "case " << (&c - cases);
    }
    turn(1, 7);  // beyond the rows: ignored
    EXPECT_EQ(LS_GetNowLine(1), 0);
}

TEST_F(Fm1Recall, FieldInvertSendsOneCommandABankAndFinishesOnTheEndCodes)
{
    storeAt(0, "Ma");
    storeAt(9, "Mb");
    storeAt(130, "Mc");
    storeAt(600, "Md");
    show(kField);
    ASSERT_EQ(GL_NowPage, kField);
    btn("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    takeLines();
    btn("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    // Two hex digits of bank, then 32 digits for its 128 registers, lowest bit first in each byte.
    // Index 0 sets 01 in the first byte and index 9 sets 02 in the second.
    const std::string bank0 = "put Frame Mem@Recall@Field Invert#000102" + std::string(28, '0');
    // Index 130 is register 130 - 128 = 2 of bank 1, hence 04 in the first byte.
    const std::string bank1 = "put Frame Mem@Recall@Field Invert#0104" + std::string(30, '0');
    EXPECT_EQ(sent("put Frame Mem@Recall@Field Invert"), std::vector<std::string>{bank0});
    EXPECT_EQ(fm1::RegBankSel, 3) << "register 600 lies beyond the bank table";
    ASSERT_NE(Pane_GetActiveID(), 0);
    tally("Frame Mem@Recall@Field Invert", "0016");  // busy: the same bank again
    EXPECT_EQ(sent("put Frame Mem@Recall@Field Invert"), std::vector<std::string>{bank0});
    // A report carries the bank and then a code. Code 02 ends a bank and lets the next one go, so
    // over these three reports bank 1 is expected exactly once.
    tally("Frame Mem@Recall@Field Invert", "0001");
    tally("Frame Mem@Recall@Field Invert", "0502");  // bank 5: ignored
    tally("Frame Mem@Recall@Field Invert", "0002");
    EXPECT_EQ(sent("put Frame Mem@Recall@Field Invert"), std::vector<std::string>{bank1});
    tally("Frame Mem@Recall@Field Invert", "0102");
    EXPECT_EQ(fm1::RegBankSel, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0) << "the progress pane closes";
}

TEST_F(Fm1Recall, FieldInvertTimesOutAndSwitchesThePairOff)
{
    storeAt(3, "Ma");
    pair(true);
    fm2fix::quietLink();
    // Opened without show, which would empty the queue and lose the read and add lines checked
    // below.
    ASSERT_EQ(CreatePage(kField), 0);
    auto lines = takeLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "read Frame Mem@Recall@Recall Thumbnail@Pair"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "add Frame Mem@Recall@Field Invert"), lines.end());
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    EXPECT_EQ(sent("put Frame Mem@Recall@Recall Thumbnail@Pair"),
              std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@Pair#false"});
    pair(false);
    FM_SetRegSelect(0, 1);
    btn("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_EQ(fm1::RegBankSel, 1);
    // The ticks add up: 419999 leaves the wait running and 1 more reaches 420000, which ends it.
    SendMessage(MSG_PANETICK, 419999, 0, 0, 0);
    EXPECT_EQ(fm1::RegBankSel, 1);
    SendMessage(MSG_PANETICK, 1, 0, 0, 0);
    EXPECT_EQ(fm1::RegBankSel, 0);
    ASSERT_NE(Pane_GetActiveID(), 0) << "the time-out message";
}

TEST_F(Fm1Recall, PagesAreReachedByTabAndPageJump)
{
    show(kList);
    press(140, 560);  // bottom tab 1, Recall (Thumbnail)
    EXPECT_EQ(GL_NowPage, kThumb);
    press(230, 560);  // bottom tab 2, Recall (List)
    EXPECT_EQ(GL_NowPage, kList);
    EXPECT_EQ(win_field_page_id("2111"), kThumb);
    ASSERT_EQ(CreatePage(0x25110000), 0);
    EXPECT_EQ(GL_NowPage, kThumb) << "a folder-generation request without folders";
    // Field Invert without a model that has it.
    SYS_RefSwrType = 0x100;
    ASSERT_EQ(CreatePage(kField), 0);
    EXPECT_EQ(GL_NowPage, kThumb);
    // The External HDD tabs' requests: shown on a model of the list, sent to the External HDD
    // top page on any other, like the plain ids.
    for (PageId id : {0x21610099u, 0x21620099u}) {
        SYS_RefSwrType = 0x10;
        ASSERT_EQ(CreatePage(id), 0);
        EXPECT_EQ(GL_NowPage, id);
        SYS_RefSwrType = 0x100;
        // Leaves the page first, so that the page number found afterwards comes from the next
        // request and not from the one before.
        CreatePage(kThumb);
        ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
        EXPECT_EQ(GL_NowPage, 0x21600000u) << std::hex << id;
    }
}

// Every page of the group opens from its number in the page-jump window, on a model that has
// all of them (the disk and Field Invert).
TEST_F(Fm1Recall, EveryPageOfTheGroupOpensFromItsNumber)
{
    SYS_RefSwrType = 0x10;
    int rows = 0;
    for (const PageRecord* r = PageRows_Fmem1; r->id != PAGE_END; ++r, ++rows) {
        char field[16];
        // The low half is written only when it is not zero: 0x21610099 becomes 2161.99 and
        // 0x21110000 becomes 2111.
        if (r->id & 0xFFFF)
            snprintf(field, sizeof field, "%04X.%X", r->id >> 16, r->id & 0xFFFF);
        else
            snprintf(field, sizeof field, "%04X", r->id >> 16);
        ASSERT_EQ(CreatePage(win_field_page_id(field)), 0) << field;
        EXPECT_EQ(GL_NowPage, r->id) << field;
        h_.pass(2);
    }
    EXPECT_EQ(rows, 20) << "the group's twenty pages";
}

TEST_F(Fm1Recall, PagesMatchTheirReferences)
{
    shot::BoardDepthScreen deep;
    model_.reg("Mimage001", 0);
    model_.reg("Simage001", 0);
    model_.reg("Mlogo", 0);
    model_.reg("Sbars", 0);
    show(kThumb);
    fm2fix::outTally(1, "Mlogo");
    fm2fix::outTally(2, "Through");
    tally("Frame Mem@Reposition/Lock@Lock@Lock@FM2", "true");
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem1_recall_thumbnail.png", 0, 0, 800, 600, kWrite), 0);
    pair(true);
    // Opens with the pair mode already on, since the report came while the thumbnail page was up.
    show(kList);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem1_recall_list_pair.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
