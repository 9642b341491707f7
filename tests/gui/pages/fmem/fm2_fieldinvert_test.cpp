// Frame Memory / Still / Field Invert: the marks, the bank lines sent one after the other as
// the switcher's tallies come, the re-send, the time-out, the tallies it refuses and the
// registers beyond the bitmap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_fieldinvert.h"
#include "pages/fmem/fm2_pages.h"
#include "support/screenshot.h"
#include "widgets/ba.h"

using namespace fm2fix;

namespace {

constexpr PageId kFieldInvert = 0x25170000;
constexpr const char* kWrite = "KW4_FMEM_WRITE_REFERENCE";
const std::string kLine = "put Frame Mem@Recall@Field Invert#";

// The bank line: bank, then byte 0 of the bitmap and fifteen zero bytes.
std::string bankLine(int bank, int byte0)
{
    char head[8];
    snprintf(head, sizeof head, "%02X%02X", bank, byte0);
    std::string s = kLine + head;
    for (int i = 0; i < 15; ++i)
        s += "00";
    return s;
}

// Centre of card cell c of the 6 x 4 grid.
int cardX(int c) { return 114 + 84 * (c % 6) + 30; }
int cardY(int c) { return 150 + 70 * (c / 6) + 20; }

// Runs the page against a model of the stills: a test fills the model, calls show() to build the
// page from it, touches buttons and cards, then plays the switcher's part with tally() and reads
// what the page sent. The stills must be in place before show().
class Fm2FieldInvertPage : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        Fm2FieldInvert_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        model_.reset(1000);
        std::vector<PageRecord> rows;
        // The row table has no count; the record with PAGE_END closes it and is not installed
        // itself.
        for (const PageRecord* r = PageRows_Fmem2; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        SYS_FmemV6 = 1;
        SYS_RefSwrType = 1;  // a model with the page
        SYS_FmemAncillary = 0;  // a switcher with ancillary data shows another page instead
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
    }
    void TearDown() override
    {
        // Pane_GetActiveID() gives 0 once no pane is left, which ends the loop. Panes go first,
        // while the page objects they were opened from still exist.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        CloseWindow();
        PageObjectTest::TearDown();
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        model_.clear();
        // The page state and the SYS_ switches are globals, so whatever a test leaves in them
        // would carry over into the next one.
        FM2_ResetState();
        Fm2FieldInvert_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        SYS_FmemV6 = 0;
        SYS_RefSwrType = 0;
        Net_TestReset();
        fmMsgs().clear();
    }
    // A main-only still on register reg.
    void stillAt(const char* name, int reg)
    {
        // The model puts the next still on the register in next, so setting it first picks the
        // bank and bit the still will have.
        model_.next = reg;
        model_.still(name);
    }
    void show()
    {
        quietLink();
        ASSERT_EQ(CreatePage(kFieldInvert), 0);
        h_.pass(2);
        ASSERT_EQ(GL_NowPage, kFieldInvert);
    }
    void press(int x, int y)
    {
        touch(x, y);
        h_.pass(20);
    }
    // Takes the whole queue and keeps the bank lines alone, so a second call straight after gives
    // an empty list, and other lines waiting at that moment are lost to later checks.
    static std::vector<std::string> banks()
    {
        std::vector<std::string> out;
        for (const std::string& l : takeLines())
            if (l.rfind(kLine, 0) == 0)
                out.push_back(l);
        return out;
    }
    // Title and text joined by a bar, or an empty string when no pane is up. A test can thus
    // compare both at once.
    static std::string paneText()
    {
        int kind = 0, percent = 0;
        const char *title = nullptr, *text = nullptr;
        const int id = Pane_GetActiveID();
        if (!id || !Pane_Describe(id, &kind, &title, &text, &percent))
            return "";
        return std::string(title ? title : "") + "|" + (text ? text : "");
    }
    fm2fix::Model model_;
    fm2fix::TabMemory tabs_;
};

}  // namespace

// Two stills in different banks make a run of two lines. Bank 1 may go out only after bank 0 has
// been answered, and the button and the pane follow the run from start to end.
TEST_F(Fm2FieldInvertPage, BanksGoOneAfterTheOtherAsTheSwitcherAnswers)
{
    stillAt("aaa", 5);
    stillAt("bbb", 130);
    show();
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED) << "nothing marked";
    press(cardX(0), cardY(0));  // aaa, main
    press(cardX(2), cardY(2));  // bbb, main
    EXPECT_EQ(BT_GetStatus(54), BTS_ON) << "every card with a register is marked";
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    takeLines();
    press(150, 480);  // Field Invert
    EXPECT_EQ(banks(), std::vector<std::string>{bankLine(0, 0x20)});
    // One bit for each bank of the run: banks 0 and 1 give 1 + 2 = 3. The value stays 3 between
    // the banks and falls to 0 when the run is over.
    EXPECT_EQ(GL_RegBankSel, 3);
    ASSERT_NE(Pane_GetActiveID(), 0);
    // Pressed again during the run: nothing.
    press(150, 480);
    EXPECT_TRUE(banks().empty());
    // Refused tallies: banks 4 and 255, no hexadecimal, a bank never sent.
    for (const char* v : {"0x0400", "0xFF00", "zz", "0x0200", ""})
        tally("Frame Mem@Recall@Field Invert", v);
    h_.pass(2);
    EXPECT_TRUE(banks().empty());
    EXPECT_EQ(GL_RegBankSel, 3);
    // Status 1 followed by status 0 for bank 0. Both arrive before the loop runs, and still bank 1
    // is sent just once.
    tally("Frame Mem@Recall@Field Invert", "0x0001");
    tally("Frame Mem@Recall@Field Invert", "0x0000");
    h_.pass(2);
    EXPECT_EQ(banks(), std::vector<std::string>{bankLine(1, 0x04)});
    tally("Frame Mem@Recall@Field Invert", "0x0116");
    h_.pass(2);
    EXPECT_EQ(banks(), std::vector<std::string>{bankLine(1, 0x04)}) << "status 0x16 sends the bank again";
    tally("Frame Mem@Recall@Field Invert", "0x0101");
    tally("Frame Mem@Recall@Field Invert", "0x0100");
    h_.pass(5);
    EXPECT_EQ(GL_RegBankSel, 0);
    EXPECT_EQ(Fm2FieldInvert.timeout, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0) << "the pane closes after the last bank";
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
}

// No tally is given at all, so the run can end only through its time-out.
TEST_F(Fm2FieldInvertPage, ASilentSwitcherTimesOutAndTheRunIsDropped)
{
    stillAt("aaa", 5);
    stillAt("bbb", 130);
    show();
    press(cardX(0), cardY(0));
    press(cardX(2), cardY(2));
    takeLines();
    press(150, 480);
    ASSERT_EQ(banks().size(), 1u);
    // The loop hands on at most 5 s a pass.
    h_.pass(82, 5000);
    EXPECT_EQ(GL_RegBankSel, 3) << "410 s: still waiting";
    h_.pass(3, 5000);
    h_.pass(5);
    EXPECT_EQ(GL_RegBankSel, 0);
    EXPECT_EQ(paneText(), "Field Invert|Time out.");
    EXPECT_TRUE(banks().empty()) << "bank 1 is not sent";
}

// Four banks of 128 registers end at register 511. Register 600 can be marked but has no bit, so
// the page names the still in its pane instead of sending it.
TEST_F(Fm2FieldInvertPage, SelectAllCountsOnlyCardsWithARegisterAndRegistersBeyondTheBitmapAreSkipped)
{
    stillAt("aaa", 5);
    stillAt("zzz", 600);  // beyond the 512 registers of the bitmap
    show();
    press(640, 480);  // Select All
    EXPECT_EQ(BT_GetStatus(54), BTS_ON);
    takeLines();
    press(150, 480);
    EXPECT_EQ(banks(), std::vector<std::string>{bankLine(0, 0x20)}) << "register 600 is not written";
    EXPECT_NE(paneText().find("Mzzz was not inverted."), std::string::npos) << paneText();
    // Status 0 alone is enough to finish the bank, and with it this run of one bank.
    tally("Frame Mem@Recall@Field Invert", "0x0000");
    h_.pass(5);
    EXPECT_EQ(GL_RegBankSel, 0);
    // Only the register beyond the bitmap marked: nothing goes out, the window says why.
    press(640, 480);
    press(640, 480);
    EXPECT_EQ(BT_GetStatus(54), BTS_ON);
    press(cardX(0), cardY(0));  // aaa unmarked
    takeLines();
    press(150, 480);
    EXPECT_TRUE(banks().empty());
    EXPECT_EQ(paneText(), "Field Invert|Mzzz was not inverted.\n");
}

// A touch on a card marks it and also recalls its picture to FM1. When the switcher reports pair
// mode as on, the page answers with a line that turns it off.
TEST_F(Fm2FieldInvertPage, ATouchRecallsThePictureAndPairModeIsSwitchedOff)
{
    stillAt("aaa", 5);
    show();
    takeLines();
    press(cardX(0), cardY(0));
    EXPECT_TRUE(tookLine("put Frame Mem@Recall@Recall Thumbnail@FM1#Maaa"));
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "true");
    h_.pass(2);
    EXPECT_TRUE(tookLine("put Frame Mem@Recall@Recall Thumbnail@Pair#false"));
}

TEST_F(Fm2FieldInvertPage, PageMatchesItsReference)
{
    // Declared first so that the screen is in place before the page is drawn and stays until the
    // comparison is done.
    shot::BoardDepthScreen deep;
    stillAt("aaa", 5);
    model_.next = 6;
    model_.still("bbb", 0, true, true);
    stillAt("ccc", 130);
    show();
    press(cardX(0), cardY(0));
    // Cell 3 is the second card of bbb, the only still here with both halves, so the picture shows
    // a mark on a main card and one on the other half.
    press(cardX(3), cardY(3));
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_fieldinvert.png", 0, 0, 800, 600, kWrite),
              0);
}
