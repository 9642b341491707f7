// The Link/Program Button module pages with the real programs: on the Compact Key Transition
// Module page one module's buttons are set and copied to all modules, and procsim's panel
// receives every one of the 224 writes, whose echoes label the other modules; on Mode Sel
// Assign a button's write reaches the panel and its echo labels the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/device.h"
#include "e2e/road_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/compactkey.h"
#include "pages/pnlsetup/multimodule.h"
#include "support/buttons.h"
#include "widgets/bt.h"

using namespace road;

namespace {

constexpr const char* kLinkModRoadWrite = "KW4_LINKMODULES_ROAD_WRITE_REFERENCE";

std::vector<PageRecord> linkModRoadRows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_EngSetupFrame, PageRows_PnlProgButton,
                                     PageRows_PnlMultiModule, PageRows_PnlCompactKey})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

size_t countOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

class Kw4LinkModulesRoad : public RoadTest {
protected:
    void SetUp() override
    {
        *MultiModeSelBlock.state = ProgModuleState{};
        Compact_BankSelect_BtnSel = Compact_ModuleSelect_BtnSel = Compact_KeyTrans_ListSel = 0;
        openRoad(linkModRoadRows(), {});
        deep_.reset(new shot::BoardDepthScreen);
    }
    void TearDown() override
    {
        deep_.reset();
        RoadTest::TearDown();
    }
    void tapButton(int id)
    {
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr) << id;
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    void tapRect(const BtnRect& r) { tap(r.x1 + 10, r.y1 + 10); }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(Kw4LinkModulesRoad, CopyToAllReachesThePanelWholeAndItsEchoesLabelEveryModule)
{
    const std::string path = "Engineering Setup@Panel@Config@Program Button@Compact Key Transition Module@";
    SendDummyTally("Page#7321.25");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73210025u; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([&] { return sent("add " + path + "27@7"); })) << sentText();

    // Module 00: button 1 WIPE, button 6 MIX, through the panel and back.
    tapRect(Compact_KeyTrans_Pos[0]);
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    ASSERT_NO_FATAL_FAILURE(tapButton(49));
    tapRect(Compact_KeyTrans_Pos[5]);
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    ASSERT_NO_FATAL_FAILURE(tapButton(49));
    ASSERT_TRUE(pump([] {
        return strcmp(Compact_KeyTrans_BtnNo[0][0].label, "WIPE") == 0 &&
               strcmp(Compact_KeyTrans_BtnNo[0][5].label, "MIX") == 0;
    })) << sentText();
    control_.received();

    ASSERT_NO_FATAL_FAILURE(tapButton(53));
    EXPECT_EQ(countOf(sentText(), "put " + path), 2u + 224u);
    // Aid 10, command 0x106A with the write bit, the module's row key and the button, then the
    // value: WIPE 1, MIX 0, NO ASSIGN FF. Module 27 is key 0x63; its button 8 comes last.
    const std::string last = "panel 00 04 00 07 00 0A 90 6A 63 07 FF";
    // kw4 writes its queue pass by pass: the passes run while procsim's listing is gathered.
    std::string got;
    ASSERT_TRUE(pump([&] {
        got += control_.received();
        return HasFailure() || got.find(last) != std::string::npos;
    }, 4 * kEventWaitMs)) << got;
    ASSERT_FALSE(HasFailure()) << got << "procsim:\n" << sim_.output();
    EXPECT_EQ(countOf(got, "00 0A 90 6A"), 224u) << got;
    EXPECT_EQ(countOf(got, "00 0A 90 6A 12 00 01\n"), 1u) << got;  // module 06, button 1 WIPE
    EXPECT_EQ(countOf(got, "00 0A 90 6A 12 05 00\n"), 1u) << got;  // module 06, button 6 MIX
    EXPECT_EQ(countOf(got, " FF\n"), 28u * 6u) << got;

    // The echoes label the module on Ext3, 4th place.
    ASSERT_TRUE(pump([] {
        return strcmp(Compact_KeyTrans_BtnNo[27][0].label, "WIPE") == 0 &&
               strcmp(Compact_KeyTrans_BtnNo[27][5].label, "MIX") == 0;
    }));
    tapRect(Compact_BankSelect_Pos[6]);
    tapRect(Compact_ModuleSelect_Pos[3]);
    h_.pass(3, 20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/compactkey_trans_road.png", 0, 0, 800, 600,
                                         kLinkModRoadWrite),
              0);
}

TEST_F(Kw4LinkModulesRoad, AModeSelectWriteReachesThePanelAndItsEchoLabelsTheButton)
{
    const std::string path = "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Mode Sel Assign@Set@";
    SendDummyTally("Page#7321.21");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73210021u; })) << std::hex << GL_NowPage;
    ASSERT_TRUE(pump([&] { return sent("add " + path + "7"); })) << sentText();
    control_.received();

    tapRect(RegBtn_ModeSel_Rect[3]);
    ASSERT_TRUE(pump([] { return MultiModeSelBlock.state->noSet == 3; }));
    SendMessage(LMSG_LISTSEL, 1, 3, 0, 0);  // "Macro"
    ASSERT_NO_FATAL_FAILURE(tapButton(49));
    ASSERT_TRUE(sent("put " + path + "3#Macro")) << sentText();
    // Aid 10, command 0x1068 with the write bit, button 3, Macro (3).
    const std::string write = "panel 00 04 00 06 00 0A 90 68 03 03";
    const std::string got = control_.receivedUntil(write);
    EXPECT_NE(got.find(write), std::string::npos) << got;
    ASSERT_TRUE(pump([] { return strcmp(ProgModule_Record(MultiModeSelBlock, 0, 3).label, "MCRO") == 0; })) << sentText();
    h_.pass(3, 20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/multimodule_modesel_road.png", 0, 0, 800, 600,
                                         kLinkModRoadWrite),
              0);
}

}  // namespace
