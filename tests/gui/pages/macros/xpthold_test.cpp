// The Xpt Hold pages: each region kind's encoder against the decoders the list lines go
// through, the examples of every kind, and the page's ON and OFF on the reference region's
// register (M/E, user without monitors, effects-unit channel, router levels and destinations).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "gui/page_fixture.h"
#include "gui/pages/macros/snapshot_rows.h"
#include "gui/pages/register_pages.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/macros/snapshot.h"
#include "pages/macros/xpthold.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

struct Kind {
    int layout, count, region;  // region index whose decoder reads the string back
};

int decode(int layout, const char* hold, uint8_t* flags)
{
    switch (layout) {
    case XPT_SUB: return snapshot_xpthold_me_mp2(hold, flags);
    case XPT_USER52:
    case XPT_USER60: return snapshot_xpthold_user(hold, flags);
    case XPT_FXU: return snapshot_xpthold_fxu(hold, flags);
    case XPT_ROUTER: return snapshot_xpthold_router(hold, flags);
    default: return snapshot_xpthold_me(hold, flags);
    }
}

// Entry i of a layout reads flag i, but on the 52-entry user layout Aux 1 on read i + 8.
int flagOf(int layout, int i) { return layout == XPT_USER52 && i >= 2 ? i + 8 : i; }

TEST(XptHoldEncoders, EveryPatternReadsBackThroughItsDecoder)
{
    SnapshotList.Region1 = 0;
    const Kind kinds[] = {{XPT_ME, 9, 0}, {XPT_SUB, 7, 4}, {XPT_USER60, 60, 8},
                          {XPT_USER52, 52, 8}, {XPT_FXU, 1, 16}, {XPT_ROUTER, 1024, 24}};
    for (const Kind& k : kinds)
        for (unsigned seed : {0u, 1u, 0x5A5A5A5Au, 0xFFFFFFFFu, 0x12345678u}) {
            uint8_t entries[1024] = {}, flags[1024];
            for (int i = 0; i < k.count; ++i)
                entries[i] = ((seed >> (i % 32)) ^ ((unsigned)i / 32)) & 1;
            const std::string hold = xpthold_encode(k.layout, entries);
            decode(k.layout, hold.c_str(), flags);
            for (int i = 0; i < k.count; ++i)
                ASSERT_EQ(flags[flagOf(k.layout, i)], entries[i]) << k.layout << " " << seed << " " << i << " " << hold;
        }
}

TEST(XptHoldEncoders, ExamplesOfEveryKind)
{
    auto enc = [](int layout, std::vector<int> on) {
        uint8_t e[1024] = {};
        for (int i : on)
            e[i] = 1;
        return xpthold_encode(layout, e);
    };
    EXPECT_EQ(enc(XPT_ME, {0, 1, 3, 4}), "AB23");
    EXPECT_EQ(enc(XPT_ME, {6, 7, 8}), "U1U2D2");
    EXPECT_EQ(enc(XPT_ME3, {7}), "D2");
    EXPECT_EQ(enc(XPT_ME256, {7, 8}), "D2");  // "Util 2" is never sent there
    EXPECT_EQ(enc(XPT_SUB, {0, 3, 6}), "2U1D2");
    EXPECT_EQ(enc(XPT_USER60, {0, 2, 10, 42, 59}), "01" "01" "00000001" "00000001" "10");
    EXPECT_EQ(enc(XPT_USER52, {1, 2}), "10" "00" "00000000" "00000001" "00");
    EXPECT_EQ(enc(XPT_FXU, {0}), "FvFkBvBk");
    EXPECT_EQ(enc(XPT_FXU, {}), "");
    const std::string r = enc(XPT_ROUTER, {0, 2, 8, 10, 8 * 127 + 7});
    ASSERT_EQ(r.size(), 256u);
    EXPECT_EQ(r.substr(0, 2), "80");      // destination 128 first
    EXPECT_EQ(r.substr(252), "0505");  // destination 2, then destination 1 last
}

class XptHoldPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows = snapshotRows();
        for (const PageRecord* r = PageRows_SnapshotXptHold; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        // The region selections live for the run: the pages may change them, the next test finds them as they were.
        kept_.reset(new regpages::RegionRowsKept({27, 15, 30, 31, 19}));
        keep(SYS_RefSwrType);
        SYS_RefSwrType = 0;
        Snapshot_ResetState();
        Register_FreeAll();
        SnapshotRTRLvl = 0xFF;
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageFixture::TearDown();
        kept_.reset();
        Snapshot_ResetState();
        Register_FreeAll();
        SnapshotRTRLvl = 0xFF;
    }
    // Register n of the region with its hold string, the region made the reference, the page
    // of the region's kind shown.
    void open(int region, const char* word, int n, const std::string& hold)
    {
        const std::string path = std::string("Snapshot@Snapshot@Attribute@") + word + "@List";
        tally(path.c_str(), (std::to_string(n) + ",Reg," "," + hold + ",n,n,n").c_str());
        SnapshotList.Region1 = region;
        SnapshotList.ListSel1 = n - 1;
        enter(region == 24 ? 0x63210101 : 0x63210001);
    }
    static void only(std::vector<int> rows)
    {
        LS_SetMS(1, rows.size() > 1);
        for (int r = 0; r < LS_GetNData(1); ++r)
            LS_SetSelected(1, r, 0);
        for (int r : rows)
            LS_SetSelected(1, r, 1);
        SendMessage(LMSG_LISTSEL, 1, rows.empty() ? 0 : rows[0], 0, 0);  // as the list reports a touch
    }
    static void press(const char* value)
    {
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold", (MsgArg)value, 0, 0);
    }
    static std::vector<std::string> sent() { return queued("put Snapshot@Snapshot@Attribute@Xpt Hold#"); }
    std::unique_ptr<regpages::RegionRowsKept> kept_;
};

TEST_F(XptHoldPages, MainMeShowsItsHoldsAndSendsTheNewString)
{
    open(0, "M/E-1", 3, "AB2");
    ASSERT_EQ(XptHold_Max, 9);
    std::string on;
    for (int i = 0; i < XptHold_Max; ++i)
        on += XptHold[i].state[0] ? "1" : "0";
    EXPECT_EQ(on, "110100000");
    only({4});  // Key 3
    press("ON");
    EXPECT_EQ(sent(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#2,3,3,AB23"});
    only({0, 3});  // BKGD A and Key 2 off; BKGD B stays as shown
    press("OFF");
    EXPECT_EQ(sent().back(), "put Snapshot@Snapshot@Attribute@Xpt Hold#2,3,3,B");
    // The page changes nothing itself: the list line does.
    EXPECT_STREQ(XptHold[4].state, "");
    tally("Snapshot@Snapshot@Attribute@M/E-1@List", "3,Reg,,AB23,n,n,n");
    EXPECT_STREQ(XptHold[4].state, "ON");
    // A knob value outside the registers changes nothing.
    SendMessage(LMSG_KNOBVAR, 1, 100, 0, 0);
    EXPECT_EQ(SnapshotList.ListSel1, 2);
}

TEST_F(XptHoldPages, UserWithoutMonitorsKeepsItsFrameMemoryHolds)
{
    SYS_RefSwrType = 512;
    open(8, "User1", 1, "1100000000000000000000");  // FM 2 and FM 1 held
    ASSERT_EQ(XptHold_Max, 52);
    EXPECT_STREQ(XptHold[0].state, "ON");
    EXPECT_STREQ(XptHold[1].state, "ON");
    EXPECT_STREQ(XptHold[2].name, "Aux 1");
    only({2});
    press("ON");
    EXPECT_EQ(sent(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#10,1,1,11" "00" "00000000"
                                                "00000001" "00"});
}

TEST_F(XptHoldPages, EffectsUnitChannelHasOneEntry)
{
    open(16, "FXU1", 2, "");
    ASSERT_EQ(XptHold_Max, 1);
    only({0});
    press("ON");
    press("OFF");
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#1000,2,2,FvFkBvBk",
                                                "put Snapshot@Snapshot@Attribute@Xpt Hold#1000,2,2,"}));
}

TEST_F(XptHoldPages, RouterChangesOnlyTheSelectedLevelsOfTheSelectedDestinations)
{
    open(24, "RTR", 5, std::string(256, '0'));
    SnapshotRTRLvl = 0x05;  // levels 1 and 3
    only({0, 1});
    press("ON");
    ASSERT_EQ(sent().size(), 1u);
    const std::string line = sent()[0];
    const std::string hold = line.substr(line.rfind(',') + 1);
    ASSERT_EQ(hold.size(), 256u);
    EXPECT_EQ(hold.substr(252), "0505");
    EXPECT_EQ(hold.find_first_not_of('0'), 253u);  // four entries changed, nothing else
    // No level selected: nothing is sent.
    SnapshotRTRLvl = 0;
    press("ON");
    EXPECT_EQ(sent().size(), 1u);
    // Ungreyed columns follow the levels after the level pane closes.
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Snapshot@Attribute@Xpt Hold@RTR Level Select", (MsgArg) "", 0, 0);
    ASSERT_NE(SnapshotRTRLvlID, 0);
    const int pane = SnapshotRTRLvlID;
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 0, 0, 0);
    EXPECT_EQ(SnapshotRTRLvlID, 0);
}

TEST_F(XptHoldPages, PagesDrawnWhole)
{
    shot::BoardDepthScreen deep;
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    open(0, "M/E-1", 3, "AB2U1D2");
    only({4});
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/xpthold_me.png", 0, 0, 800, 600,
                                         "KW4_MACRO_WRITE_REFERENCE"),
              0);
    SnapshotRTRLvl = 0x05;
    open(24, "RTR", 5, std::string(252, '0') + "FF05");
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/macros/data/xpthold_router.png", 0, 0, 800, 600,
                                         "KW4_MACRO_WRITE_REFERENCE"),
              0);
}

}  // namespace
