// Frame Memory / File of the first generation: delete by thumbnail and list (one "All" command
// when everything is marked), rename of a pair or a lone side, the list's greyed buttons, and
// the Delete List drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/fmem/fm1_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace fmfix;

namespace {

// Drives the delete and rename pages through button paths, touches and list turns, and checks the
// text commands they queue. A test fills the model with registers, opens a page with show, which
// empties the queue, marks or picks registers, then answers the question window or the keyboard.
// Reading the queue also empties it, so a check sees only the lines sent since the previous read.
// The last test compares the drawn page with a stored picture instead.
constexpr PageId kDelThumb = 0x21410000, kDelList = 0x21420000, kRenThumb = 0x21430000, kRenList = 0x21440000;
constexpr const char* kWrite = "KW4_FMEM_WRITE_REFERENCE";

class Fm1File : public fm1fix::Fm1PageTest {
protected:
    // Answers the open question window. The window is asserted first, so a page that does not ask
    // fails here instead of receiving a stray key; a failed ASSERT leaves only this helper, and
    // the calling test runs on.
    void yes()
    {
        ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
        effwin::press(16);
        h_.pass(20);
    }
    // Empties the whole queue and keeps the lines holding the marker anywhere. The others are
    // lost, so two markers cannot be looked up by two calls in a row.
    static std::vector<std::string> sent(const char* marker)
    {
        std::vector<std::string> out;
        for (const std::string& l : takeLines())
            if (l.find(marker) != std::string::npos)
                out.push_back(l);
        return out;
    }
};

TEST_F(Fm1File, DeleteSendsAllWhenEveryRegisterIsMarkedElseEachMarkedOne)
{
    model_.reg("Mimg", 0);
    model_.reg("Simg", 0);
    model_.reg("Mlogo", 0);  // with a placeholder sub
    show(kDelThumb);
    btn("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
    EXPECT_EQ(GetWindow(), 0) << "nothing marked: no question";
    btn("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
    btn("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
    yes();
    EXPECT_EQ(sent("@File@Delete"), std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@All#true"});
    EXPECT_EQ(FM_GetRegSelect(0), 0) << "the marks are cleared";
    // Two of three by touch: one command each, in list order.
    SendMessage(LMSG_FMREGSEL, 2, 2, (MsgArg) "Mlogo", 0);
    // Position 2 was marked before position 0, yet Mimg is expected first: the order comes from
    // the positions, not from the touches.
    SendMessage(LMSG_FMREGSEL, 0, 0, (MsgArg) "Mimg", 0);
    btn("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
    yes();
    EXPECT_EQ(sent("@File@Delete"), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Mimg",
                                                              "put Frame Mem@File@Delete Thumbnail@Single#Mlogo"}));
}

TEST_F(Fm1File, DeleteListGreysTheMissingSideAndMarksByRow)
{
    model_.reg("Mimg", 0);
    model_.reg("Simg", 0);
    model_.reg("Mlogo", 0);
    show(kDelList);
    // Three registers make two rows, because Mimg and Simg share the name after their first letter
    // and so one row.
    ASSERT_EQ(LS_GetNData(1), 2);
    turn(1, 2);  // row 1: logo, no sub
    const int subState = BT_GetVisible(177), mainState = BT_GetVisible(161);
    EXPECT_NE(subState, mainState) << "Sub greyed on a placeholder row, Main not";
    takeLines();
    btn("LOCAL@Frame Mem@File@Delete List@Select@Sub");
    // Marks count two positions a row, main then sub: row 1 owns 2 and 3. Position 3 is the
    // placeholder, so its button must leave it unmarked.
    EXPECT_EQ(FM_GetRegSelect(3), 0);
    btn("LOCAL@Frame Mem@File@Delete List@Select@Main");
    EXPECT_EQ(FM_GetRegSelect(2), 1);
    btn("LOCAL@Frame Mem@File@Delete List@Delete");
    yes();
    EXPECT_EQ(sent("@File@Delete"), std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Mlogo"});
}

TEST_F(Fm1File, RenameSendsBothSidesOfAPairAndOnlyTheStoredSideOfALoneOne)
{
    model_.reg("Mimg", 0);
    model_.reg("Simg", 0);
    model_.reg("Mlogo", 0);
    // Only here to collide: typing taken on the img row would give Mtaken, which is already
    // stored.
    model_.reg("Mtaken", 0);
    const struct {
        PageId page;
        int pick;  // touched position (thumbnail) or row (list)
        // Typed without the side letter, which the page puts in front: new becomes Mnew for the
        // main and Snew for the sub.
        const char* typed;
        std::vector<std::string> want;
    } cases[] = {
        {kRenThumb, 1, "new", {"put Frame Mem@File@Rename Thumbnail@Single#Mimg,Mnew",
                               "put Frame Mem@File@Rename Thumbnail@Single#Simg,Snew"}},
        {kRenList, 1, "pic", {"put Frame Mem@File@Rename Thumbnail@Single#Mlogo,Mpic"}},
        {kRenList, 0, "taken", {}},  // exists already
        {kRenList, 0, "**", {}},     // nothing left of the name
    };
    for (auto& c : cases) {
        show(c.page);
        if (c.page == kRenThumb) {
            SendMessage(LMSG_FMREGSEL, c.pick, 0, 0, 0);
            EXPECT_EQ(FM_GetRegSelect(0), 1) << "the touched sub's main is marked too";
            btn("LOCAL@Frame Mem@File@Rename Thumbnail@Rename");
        } else {
            turn(1, c.pick + 1);
            btn("LOCAL@Frame Mem@File@Rename List@Rename");
        }
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD) << "case " << (&c - cases);
        effwin::type(c.typed);
        h_.pass(3);
        EXPECT_EQ(sent("@File@Rename"), c.want) << "case " << (&c - cases);
        if (c.want.empty()) {
            EXPECT_EQ(GetWindow(), WIN_MBOX) << "case " << (&c - cases);
        }
        CloseWindow();
    }
}

TEST_F(Fm1File, DeleteListMatchesItsReference)
{
    // Stays in scope until the comparison, so the page is both drawn and compared under it.
    shot::BoardDepthScreen deep;
    model_.reg("Mimage001", 0);
    model_.reg("Simage001", 0);
    model_.reg("Mlogo", 0);
    model_.reg("Sbars", 0);
    show(kDelList);
    // The current row outlives the page: start from the first, whatever an earlier test left.
    touchRow(1, 0);
    turn(1, 2);
    btn("LOCAL@Frame Mem@File@Delete List@Select@Main");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem1_delete_list.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
