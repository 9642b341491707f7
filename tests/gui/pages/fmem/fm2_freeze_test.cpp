// Frame Memory / Still / Freeze/Store and the composite pages: which processor each control
// addresses (pair mode, mask link, the selected output), the freeze states from the tallies,
// the store with its names, room and overwrite check, Freeze & Store, and the pages drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "draw/scrollbar.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_animation.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "support/screenshot.h"
#include "widgets/ba.h"
#include "widgets/fm2_anim.h"
#include "widgets/nb.h"
#include "support/buttons.h"

using namespace fm2fix;

namespace {

// The upper four hex digits are the number typed to jump to a page, so 2512 opens 0x25120000. The
// pages with a low part, such as 0x25130001, are reached below through buttons of their parent
// page.
constexpr PageId kRepos = 0x25310000, kLock = 0x25320000, kAnimation = 0x25140000, kCreateKf = 0x25150000;
constexpr PageId kFreeze = 0x25120000, kComposite = 0x25130000, kInputAdj = 0x25130001, kPtrnAdj = 0x25130002,
                 kPtrnSel = 0x25130003;
constexpr const char* kWrite = "KW4_FMEM_WRITE_REFERENCE";

// An unknown button gives an empty path, so a comparison fails with a readable message instead of
// following a null pointer. Slot 0 is the button's own path; the reposition test also reads slot
// 1.
std::string path(int id, int slot = 0)
{
    const ButtonRecord* b = FindButton(id);
    return b ? std::string(b->slot[slot].path) : "";
}
bool disabled(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
// Centre of a button.
int cx(int id) { return (FindButton(id)->x1 + FindButton(id)->x2) / 2; }
// Like cx, this needs a button that exists on the current page, since the pointer is not checked
// here. press() asserts that before it calls either one.
int cy(int id) { return (FindButton(id)->y1 + FindButton(id)->y2) / 2; }

// Sets up one switcher, a model with 64 registers and 100 free store places, and offers the steps
// the tests share: show a page, select an output, set the pair, freeze a processor, store. The
// pages keep their state in globals, so SetUp and TearDown both reset it, and a new global touched
// by a test has to be added to TearDown.
class Fm2FreezePages : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        Fm2Freeze_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        model_.reset(64);
        std::vector<PageRecord> rows;
        // The table ends with a PAGE_END row, which is not copied; the vector carries its own
        // length.
        for (const PageRecord* r = PageRows_Fmem2; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        SYS_FmemV6 = 1;
        Device_Preset();
        strcpy(DEV_Swr[0].id, "SWR000D001");
        // Line code 4 leaves the Field freeze available; codes 3, 5 and 6 would grey it.
        DEV_Swr[0].active_line = 4;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        SYS_StoreFree = 100;
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
    }
    // Panes and windows are closed before the base class tears down. The globals follow, since a
    // leftover such as SYS_RefSwrType 512 would grey the composite page of the next test.
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        CloseWindow();
        PageObjectTest::TearDown();
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        model_.clear();
        FM2_ResetState();
        Fm2Freeze_Reset();
        Fm2Animation_Reset();
        Fm2CreateKf_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        SYS_FmemV6 = 0;
        SYS_StoreFree = 0;
        SYS_RefSwrType = 0;
        SYS_RefSwrActiveLine = 0;
        GL_FreezeStore = GL_FreezeStore_Exec = 0;
        Device_Preset();
        Net_TestReset();
        fmMsgs().clear();
    }
    // Creating the page again also makes it pick up globals that a test has just written. The
    // ASSERT leaves only this method, so the calling test runs on after a failure.
    void show(PageId id)
    {
        CloseWindow();
        quietLink();
        ASSERT_EQ(CreatePage(id), 0) << SYS_FmemV6 << " " << std::hex << GL_NowPage;
        h_.pass(2);
    }
    // Touches the middle of the button and then runs enough passes for its pressed look to end
    // before the next step.
    void press(int id)
    {
        ASSERT_NE(FindButton(id), nullptr) << id;
        touch(cx(id), cy(id));
        h_.pass(20);
    }
    // Selects FM n (1 to 8): its pair by the Select tally, the output by its PROC pane.
    void select(int n)
    {
        // The integer division finds the odd output of the pair: n = 4 gives 3 / 2 = 1, times 2
        // plus 1 = 3, so FM3&4 is tallied. n = 3 gives the same pair.
        const int first = (n - 1) / 2 * 2 + 1;
        tally("Frame Mem@Recall@Recall Thumbnail@Select",
              ("FM" + std::to_string(first) + "&" + std::to_string(first + 1)).c_str());
        h_.pass(20);
        // Within the pair the odd output is the left pane and the even one the right.
        touch(n % 2 ? 130 : 262, 170);  // the PROC1 or PROC2 pane
        h_.pass(20);
        // FM2_GetSelect counts outputs from 0, so FM4 is 3.
        ASSERT_EQ(FM2_GetSelect(), n - 1);
    }
    // Sets the pair of the recall outputs. The animation record page follows the clip pair
    // instead, which its test tallies itself.
    void pair(bool on)
    {
        tally("Frame Mem@Recall@Recall Thumbnail@Pair", on ? "true" : "false");
        h_.pass(3);
    }
    // Freeze enabled and frozen (frame) on processor n.
    void frozen(int n)
    {
        // The freeze enable and the composite enable are both sent, so the same helper serves the
        // Freeze and the Composite page.
        tally(("Frame Mem@Edit@Freeze@Freeze Enable@PROC" + std::to_string(n)).c_str(), "true");
        tally(("Frame Mem@Edit@Composite@Edit Enable@PROC" + std::to_string(n)).c_str(), "true");
        tally(("Frame Mem@Edit@Freeze@Freeze@Frame@PROC" + std::to_string(n)).c_str(), "true");
        h_.pass(2);
    }
    // The store: Store pressed, the name typed; the lines sent.
    std::vector<std::string> store(const char* name)
    {
        h_.pass(20);  // the last press's look ends only while no window is open
        // Drops what earlier steps sent, so that the returned lines belong to this store.
        takeLines();
        EXPECT_FALSE(disabled(53));
        press(53);
        // The name is typed into this keyboard, so it has to be open before type() runs.
        EXPECT_EQ(GetWindow(), WIN_KEYBOARD);
        effwin::type(name);
        h_.pass(3);
        return takeLines();
    }
    fm2fix::Model model_;
    fm2fix::TabMemory tabs_;
};

TEST_F(Fm2FreezePages, EachControlAddressesTheProcessorOfItsRule)
{
    // Without pair or mask link the processor follows from the output: odd outputs use PROC1, even
    // ones PROC2, so FM4 is PROC2. The rows with pair or maskLink set list the controls that leave
    // this rule beside some that keep it.
    struct Case {
        PageId page;
        int output;
        bool pair, maskLink;
        std::vector<std::pair<int, std::string>> paths;
    } cases[] = {
        {kFreeze, 1, false, false,
         {{17, "Frame Mem@Edit@Freeze@Freeze Enable@PROC1"}, {33, "Frame Mem@Edit@Freeze@Video Process@PROC1"},
          {35, "Frame Mem@Edit@Freeze@Box Mask@PROC1"}, {49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC1"}}},
        {kFreeze, 4, false, false,
         {{17, "Frame Mem@Edit@Freeze@Freeze Enable@PROC2"}, {34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC2"},
          {35, "Frame Mem@Edit@Freeze@Box Mask@PROC2"}, {50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC2"},
          {52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC2"}}},
        // Pair mode, FM4: the freeze follows PROC1, the picture controls the selected processor.
        {kFreeze, 4, true, false,
         {{17, "Frame Mem@Edit@Freeze@Freeze Enable@PROC1"}, {49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC1"},
          {51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC1"}, {33, "Frame Mem@Edit@Freeze@Video Process@PROC2"},
          {34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC2"}}},
        // Mask link: PROC1's box mask serves both.
        {kFreeze, 2, false, true,
         {{35, "Frame Mem@Edit@Freeze@Box Mask@PROC1"}, {33, "Frame Mem@Edit@Freeze@Video Process@PROC2"}}},
        {kComposite, 4, true, false,
         {{17, "Frame Mem@Edit@Composite@Edit Enable@PROC1"}, {19, "Frame Mem@Edit@Composite@Frgd Color@PROC2"},
          {20, "Frame Mem@Edit@Composite@Bkgd Black@PROC1"}, {33, "Frame Mem@Edit@Composite@Type@PROC1"},
          {49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC1"}}},
        {kComposite, 2, false, false,
         {{19, "Frame Mem@Edit@Composite@Frgd Color@PROC2"}, {36, "Frame Mem@Edit@Composite@Type@PROC2"}}},
        // The mask link does not reach the Input Adjust page.
        {kInputAdj, 2, false, true,
         {{35, "Frame Mem@Edit@Freeze@Box Mask@PROC2"}, {33, "Frame Mem@Edit@Freeze@Video Process@PROC2"},
          {17, "Frame Mem@Edit@Composite@Edit Enable@PROC2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " FM" + std::to_string(c.output) + (c.pair ? " pair" : "") +
                     (c.maskLink ? " mask link" : ""));
        // The page comes first, because select() touches panes that are drawn on it.
        show(c.page);
        select(c.output);
        pair(c.pair);
        tally("Frame Mem@Edit@Freeze@Mask Link", c.maskLink ? "true" : "false");
        h_.pass(2);
        for (const auto& [id, want] : c.paths)
            EXPECT_EQ(path(id), want) << "button " << id;
        // Both modes are switched off again, so that the next case selects its output outside
        // them.
        pair(false);
        tally("Frame Mem@Edit@Freeze@Mask Link", "false");
    }
}

TEST_F(Fm2FreezePages, KnobsFollowTheOwnerAndTheMaskLink)
{
    show(kFreeze);
    select(2);
    // With FM2 selected the link moves the Box Mask knobs to PROC1, while the Video Process knobs
    // stay with PROC2. Both are read from the same page to show that the owner is decided for each
    // knob group.
    tally("Frame Mem@Edit@Freeze@Mask Link", "true");
    h_.pass(2);
    press(35);  // Box Mask takes the knob column
    char p[128];
    double v;
    ASSERT_GE(NB_GetKnob_info("Top", p, &v, sizeof p), 0);
    EXPECT_STREQ(p, "Frame Mem@Edit@Freeze@Box Mask@Top@PROC1");
    press(33);
    ASSERT_GE(NB_GetKnob_info("Black Level", p, &v, sizeof p), 0);
    EXPECT_STREQ(p, "Frame Mem@Edit@Freeze@Video Process@Black Level@PROC2");
    show(kComposite);
    select(2);
    // Also switches on the composite edit of PROC2 before its foreground colour button is pressed.
    frozen(2);
    press(19);
    ASSERT_GE(NB_GetKnob_info("Hue", p, &v, sizeof p), 0);
    EXPECT_STREQ(p, "Frame Mem@Edit@Composite@Frgd Color@Hue@PROC2");
}

TEST_F(Fm2FreezePages, FreezeStatesComeFromTheTalliesOfTheCurrentProcessor)
{
    show(kFreeze);
    select(1);
    // These are Frame, Field, Off, Undo and Store, which stay grey until the processor's freeze is
    // enabled.
    for (int id : {49, 50, 51, 52, 53})
        EXPECT_TRUE(disabled(id)) << id << " before the enable";
    // The value is compared in lower case: "TRUE" does not count as on, while the "t" sent further
    // down does.
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "TRUE");  // a "t" first
    h_.pass(2);
    EXPECT_TRUE(disabled(49)) << "TRUE is not on";
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC3", "true");  // ignored
    h_.pass(2);
    EXPECT_FALSE(disabled(49));
    EXPECT_FALSE(disabled(50));
    EXPECT_TRUE(disabled(51)) << "nothing frozen";
    EXPECT_FALSE(disabled(54));
    tally("Frame Mem@Edit@Freeze@Freeze@Field@PROC1", "t");
    h_.pass(2);
    // Index 0 is PROC1's record. The value 2 stands for a field freeze and 0 for none.
    EXPECT_EQ(Fm2Freeze.Freeze[0].freeze, 2);
    EXPECT_FALSE(disabled(51));
    EXPECT_FALSE(disabled(53));
    EXPECT_TRUE(disabled(54)) << "Freeze & Store only while nothing is frozen";
    // A "false" of another kind keeps the field freeze; of the field kind ends it.
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1", "false");
    // Frame and Field have separate tallies for one state. If any "false" cleared it, the late
    // "false" of the kind just left would end a freeze that is still running.
    EXPECT_EQ(Fm2Freeze.Freeze[0].freeze, 2);
    tally("Frame Mem@Edit@Freeze@Freeze@Field@PROC1", "false");
    EXPECT_EQ(Fm2Freeze.Freeze[0].freeze, 0);
    // PROC2's state does not touch the FM1 page.
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC2", "false");
    h_.pass(2);
    EXPECT_FALSE(disabled(49));
    select(2);
    EXPECT_TRUE(disabled(49)) << "FM2: PROC2's record";
    // Field on progressive line codes.
    for (int line : {3, 5, 6}) {
        // The line code is written directly and announces nothing, so the enable tally that
        // follows makes the page work out its buttons again.
        DEV_Swr[0].active_line = line;
        tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC2", "true");
        h_.pass(2);
        EXPECT_TRUE(disabled(50)) << line;
        EXPECT_FALSE(disabled(49)) << line;
    }
}

TEST_F(Fm2FreezePages, StoreSendsTheNamesOfItsCase)
{
    // The typed "my pic" is cleaned to my_pic. The main (M) and sub (S) picture of that name are
    // deleted before the store, each with a wait. FM2 alone leaves the first field after the name
    // empty; in pair mode it sends the same line as FM1. In dual link the deletes carry the suffix
    // A while the store line keeps the plain name.
    struct Case {
        int output;
        bool pair;
        bool dualLink;  // two processors in dual link
        std::vector<std::string> lines;
    } cases[] = {
        {1, false, false,
         {"put Frame Mem@File@Delete Thumbnail@Single#Mmy_pic", "KW4WAIT#1",
          "put Frame Mem@File@Delete Thumbnail@Single#Smy_pic", "KW4WAIT#1",
          "put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0"}},
        {2, false, false,
         {"put Frame Mem@File@Delete Thumbnail@Single#Mmy_pic", "KW4WAIT#1",
          "put Frame Mem@File@Delete Thumbnail@Single#Smy_pic", "KW4WAIT#1",
          "put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,,0"}},
        {2, true, false,
         {"put Frame Mem@File@Delete Thumbnail@Single#Mmy_pic", "KW4WAIT#1",
          "put Frame Mem@File@Delete Thumbnail@Single#Smy_pic", "KW4WAIT#1",
          "put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0"}},
        {1, false, true,
         {"put Frame Mem@File@Delete Thumbnail@Single#Mmy_picA", "KW4WAIT#1",
          "put Frame Mem@File@Delete Thumbnail@Single#Smy_picA", "KW4WAIT#1",
          "put Frame Mem@Edit@Freeze@StoreV3#Mmy_pic,0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("FM" + std::to_string(c.output) + (c.pair ? " pair" : "") + (c.dualLink ? " dual link" : ""));
        // A dual link case sets the function flag and a second own switcher. The flag and the
        // switcher count are written in each case, so a case without dual link also undoes the one
        // before.
        DEV_Swr[0].function[26] = c.dualLink;
        DEV_MySwr[1] = &DEV_Swr[1];
        SYS_MySwrMax = c.dualLink ? 2 : 1;
        show(kFreeze);
        select(c.output);
        pair(c.pair);
        // Freezes the selected output's processor and then PROC1 as well, because in pair mode the
        // freeze follows PROC1 whichever output is selected.
        frozen(c.output % 2 ? 1 : 2);
        frozen(1);
        ASSERT_FALSE(disabled(53));
        std::vector<std::string> got = store("my pic");
        std::vector<std::string> stores;
        // Opening the keyboard and storing may send other lines, which are left out here. The kept
        // ones stay in their order, so the comparison also proves that the deletes precede the
        // store.
        for (const std::string& l : got)
            if (l.find("Delete Thumbnail") != std::string::npos || l.find("StoreV3") != std::string::npos ||
                l == "KW4WAIT#1")
                stores.push_back(l);
        EXPECT_EQ(stores, c.lines);
        pair(false);
    }
}

TEST_F(Fm2FreezePages, StoreRefusesEmptyNamesFullStoresAndAsksBeforeOverwriting)
{
    show(kFreeze);
    select(1);
    frozen(1);
    // An empty name.
    std::vector<std::string> got = store("");
    // The refusal is a plain message box with no choice. It has to be closed before the next
    // store, which needs the page without a window.
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_Caption(), "Invalid Name");
    CloseWindow();
    for (const std::string& l : got)
        EXPECT_EQ(l.find("StoreV3"), std::string::npos) << l;
    // Twelve characters: the keyboard takes eight.
    got = store("abcdefghijkl");
    bool stored = false;
    // One matching line anywhere in the batch is enough, since the deletes come before it.
    for (const std::string& l : got)
        stored |= l == "put Frame Mem@Edit@Freeze@StoreV3#Mabcdefgh,0,0";
    EXPECT_TRUE(stored);
    // The main name exists: the question first, its Yes stores.
    model_.still("old");
    got = store("old");
    // This is a Yes/No box, unlike the refusals. No store line may have gone out while the
    // question is open.
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_Caption(), "Store");
    for (const std::string& l : got)
        EXPECT_EQ(l.find("StoreV3"), std::string::npos) << l;
    effwin::press(16);
    // Lets the key's pressed look run out, the answer be handled and the store be sent before the
    // lines are read.
    h_.pass(30);
    got = takeLines();
    stored = false;
    for (const std::string& l : got)
        stored |= l == "put Frame Mem@Edit@Freeze@StoreV3#Mold,0,0";
    EXPECT_TRUE(stored);
    // Every register in use.
    model_.reset(1);
    // One register holding one still leaves no room. "new" is not an existing name, so the refusal
    // cannot come from the overwrite check; the caption is "Store" in both cases, and the window
    // type tells them apart.
    model_.still("full");
    got = store("new");
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_Caption(), "Store");
    for (const std::string& l : got)
        EXPECT_EQ(l.find("StoreV3"), std::string::npos) << l;
}

TEST_F(Fm2FreezePages, FreezeAndStoreSwitchesOffWithoutRoomAndStoresOnTheNextFreeze)
{
    show(kFreeze);
    select(1);
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    h_.pass(2);
    press(54);
    // GL_FreezeStore is the mode and stays on until it is switched off. GL_FreezeStore_Exec arms a
    // single store: the Frame button sets it and the store clears it.
    EXPECT_EQ(GL_FreezeStore, 1);
    EXPECT_TRUE(disabled(52));
    // The Frame button's freeze arms the store; the tally stores under the default name.
    takeLines();
    press(49);
    EXPECT_EQ(GL_FreezeStore_Exec, 1);
    // Read before the tally, because that tally triggers the store and the expected line needs the
    // name valid at that moment.
    const std::string name = FM2_GetDefaultFname();
    tally("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1", "true");
    h_.pass(2);
    EXPECT_TRUE(tookLine("put Frame Mem@Edit@Freeze@StoreV3#M" + name + ",0,0"));
    EXPECT_EQ(GL_FreezeStore_Exec, 0);
    // Grey because the picture is frozen now, not for lack of room.
    EXPECT_TRUE(disabled(54));
    // Ends the freeze first. Otherwise the button would be grey for that reason and the room
    // checks below would prove nothing.
    tally("Frame Mem@Edit@Freeze@Freeze@Off@PROC1", "true");
    h_.pass(2);
    // Pair mode needs two free registers: with one the mode switches itself off.
    SYS_StoreFree = 1;
    // A pair stores two pictures, so one free register is too few.
    pair(true);
    EXPECT_EQ(GL_FreezeStore, 0);
    EXPECT_TRUE(disabled(53));
    EXPECT_TRUE(disabled(54));
    // No free register at all.
    SYS_StoreFree = 0;
    // Without the pair one register would do, so zero is needed to keep the button grey.
    pair(false);
    EXPECT_TRUE(disabled(54));
}

TEST_F(Fm2FreezePages, ACompositeLessSwitcherLeavesOnlyPair)
{
    // With this switcher type the page greys its controls except button 1, the pair, and does not
    // subscribe to the freeze folder.
    SYS_RefSwrType = 512;
    show(kComposite);
    bool subscribed = false;
    for (const std::string& l : takeLines())
        subscribed |= l == "add Frame Mem@Folder@Freeze Folder Set";
    EXPECT_FALSE(subscribed);
    // The button table ends at the first id that is not positive.
    for (ButtonRecord* b = Button; b->id > 0; ++b)
        EXPECT_EQ(BT_GetVisible(b->id), b->id == 1 ? BTE_ENABLED : BTE_DISABLED) << b->id;
    // Runs the same check with the ordinary type, to show that the missing subscription above came
    // from the type.
    SYS_RefSwrType = 0;
    show(kComposite);
    subscribed = false;
    for (const std::string& l : takeLines())
        subscribed |= l == "add Frame Mem@Folder@Freeze Folder Set";
    EXPECT_TRUE(subscribed);
}

TEST_F(Fm2FreezePages, EachPageIsReachedByItsTabButtonAndNumber)
{
    struct Case {
        const char* digits;
        PageId page;
    } cases[] = {{"2512", kFreeze}, {"2513", kComposite}};
    for (const Case& c : cases) {
        // Starts on a different page each time, so that the page compared below can only be the
        // result of the jump.
        show(0x25110000);
        ASSERT_EQ(effwin::jump(h_, c.digits), 0);
        EXPECT_EQ(GL_NowPage, c.page) << c.digits;
    }
    show(kComposite);
    press(21);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, kInputAdj);
    show(kComposite);
    press(22);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, kPtrnAdj);
    // Button ids belong to a page: 17 is the enable on the Freeze page, but here it opens the
    // pattern selection.
    press(17);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, kPtrnSel);
}

TEST_F(Fm2FreezePages, PagesMatchTheirReferences)
{
    // Declared before the first page is shown and kept to the end of the test, so that the drawing
    // and the comparison use the same screen depth.
    shot::BoardDepthScreen deep;
    Model::folders({"Default.", "Logos", "Sports"});
    model_.still("LOGO");
    show(kFreeze);
    select(1);
    frozen(1);
    // Lets the page finish its redraws, since the comparison covers the whole 800 by 600 screen.
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_freeze.png", 0, 0, 800, 600, kWrite), 0);
    pair(true);
    frozen(1);  // the answers to the reads of the pair's paths
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_freeze_pair.png", 0, 0, 800, 600, kWrite),
              0);
    pair(false);
    show(kComposite);
    select(1);
    frozen(1);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_composite.png", 0, 0, 800, 600, kWrite), 0);
}

TEST_F(Fm2FreezePages, RepositionAndLockAddressThePairsFirstOutputAndTheKnobsTheSelectedOne)
{
    // In pair mode the buttons address the odd output of the pair, so FM4 sends to FM3, while the
    // position knob stays with FM4. The edit enable belongs to a processor, which is why FM5 uses
    // PROC1.
    struct Case {
        int output;
        bool pair;
        const char *normal, *enable, *center, *lock, *knobH;
    } cases[] = {
        {4, true, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM3", "Frame Mem@Edit@Composite@Edit Enable@PROC1",
         "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM3", "Frame Mem@Reposition/Lock@Lock@Lock@FM3",
         "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM4"},
        {4, false, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM4", "Frame Mem@Edit@Composite@Edit Enable@PROC2",
         "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM4", "Frame Mem@Reposition/Lock@Lock@Lock@FM4",
         "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM4"},
        {5, false, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM5", "Frame Mem@Edit@Composite@Edit Enable@PROC1",
         "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM5", "Frame Mem@Reposition/Lock@Lock@Lock@FM5",
         "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("FM" + std::to_string(c.output) + (c.pair ? " pair" : ""));
        show(kRepos);
        select(c.output);
        pair(c.pair);
        EXPECT_EQ(path(33), c.normal);
        // Slot 0 is what the button switches; slot 1 carries the enable path it depends on.
        EXPECT_EQ(path(33, 1), c.enable);
        EXPECT_EQ(path(34, 1), c.enable);
        EXPECT_EQ(path(35), c.center);
        // The composite edit of the processor enables Normal and Black & White.
        tally(c.enable, "true");
        // Without this enable button 33 is grey, and the press below could not bring up its knobs.
        h_.pass(2);
        press(33);
        char p[128];
        double v;
        ASSERT_GE(NB_GetKnob_info("Position H", p, &v, sizeof p), 0);
        EXPECT_STREQ(p, c.knobH);
        show(kLock);
        select(c.output);
        pair(c.pair);
        EXPECT_EQ(path(33), c.lock);
        pair(false);
    }
}

TEST_F(Fm2FreezePages, RepositionNeedsTheCompositeEditAndTheModelAndLockIsOffInDualLink)
{
    show(kRepos);
    select(1);
    tally("Frame Mem@Edit@Composite@Edit Enable@PROC1", "false");
    h_.pass(2);
    EXPECT_TRUE(disabled(33));
    EXPECT_TRUE(disabled(34));
    EXPECT_FALSE(disabled(35)) << "Center";
    tally("Frame Mem@Edit@Composite@Edit Enable@PROC1", "true");
    h_.pass(2);
    EXPECT_FALSE(disabled(33));
    // The type is written directly, so the page is created again to take it into account.
    SYS_RefSwrType = 1024;
    show(kRepos);
    for (ButtonRecord* b = Button; b->id > 0; ++b)
        EXPECT_EQ(BT_GetVisible(b->id), b->id == 1 ? BTE_ENABLED : BTE_DISABLED) << b->id;
    // Back to the ordinary type, so that dual link is the one thing that changes between the two
    // Lock pages below.
    SYS_RefSwrType = 0;
    show(kLock);
    EXPECT_FALSE(disabled(33));
    DEV_Swr[0].function[26] = 1;
    DEV_MySwr[1] = &DEV_Swr[1];
    SYS_MySwrMax = 2;
    show(kLock);
    EXPECT_TRUE(disabled(33)) << "dual link";
}

TEST_F(Fm2FreezePages, RepositionPageMatchesItsReference)
{
    shot::BoardDepthScreen deep;
    show(kRepos);
    select(2);
    tally("Frame Mem@Edit@Composite@Edit Enable@PROC2", "true");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_reposition.png", 0, 0, 800, 600, kWrite), 0);
}

TEST_F(Fm2FreezePages, AnimationRoomHalvesInPairModeAndAgainWithClipSkip)
{
    // The pair halving rounds down and the clip skip halving, which comes after it, rounds up. 10
    // with both gives 5 and then 3; 11 with clip skip gives 6; 3 with the pair gives 1; 5 with
    // both gives 2 and then 1. Rooms of 1 and 0 count as blocked, as a clip needs two frames.
    struct Case {
        int free;
        bool pair, clipSkip;
        int room;
        bool blocked;
    } cases[] = {
        {10, false, false, 10, false}, {10, true, false, 5, false}, {10, true, true, 3, false},
        {11, false, true, 6, false},   {3, true, false, 1, true},   {5, true, true, 1, true},
        {0, false, false, 0, true},
    };
    show(kAnimation);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + (c.pair ? " pair" : "") + (c.clipSkip ? " clip skip" : ""));
        SYS_StoreFree = c.free;
        // Line code 3 of the reference switcher brings clip skip; code 4 does not.
        SYS_RefSwrActiveLine = c.clipSkip ? 3 : 4;
        // The page's pair is the clip pair of the selected outputs.
        tally("Frame Mem@Clip@Pair@FM1&2", c.pair ? "true" : "false");
        h_.pass(3);
        // Confirms that the clip pair tally has reached the page, as the room is worked out from
        // it.
        ASSERT_EQ(FM2_IsPair(), c.pair ? 1 : 0);
        EXPECT_EQ(animation_room(), c.room);
        EXPECT_EQ(animation_room_blocked(), c.blocked);
    }
}

TEST_F(Fm2FreezePages, AnimationDurationNameAndRecordLines)
{
    SYS_StoreFree = 100;
    show(kAnimation);
    select(2);
    // Recording needs the freeze enable of the processor and its box mask off.
    tally("Frame Mem@Edit@Freeze@Box Mask@PROC2", "false");
    // The two tallies together set RecordEnable, which in turn frees the Record button.
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC2", "true");
    h_.pass(2);
    EXPECT_EQ(Fm2Animation.RecordEnable, 1);
    EXPECT_FALSE(disabled(49));
    // The order of the rows matters: the leading T adds to the current duration, so 5 on top of
    // the 20 from the row before gives 25. A duration of 0 stays stored as 0, yet the line sent
    // carries the room, 100. The last row exceeds the room and is cut to 100.
    struct Case {
        const char* text;
        int frames;
        const char* line;
    } cases[] = {
        {"00:00:00:01", 2, "put Frame Mem@Clip@Rec Len@PROC2#0,2"},  // at least two frames
        {"00:00:00:00", 0, "put Frame Mem@Clip@Rec Len@PROC2#0,100"},  // Undefined: the room
        {"-5", 0, "put Frame Mem@Clip@Rec Len@PROC2#0,100"},
        {"00:00:00:20", 20, "put Frame Mem@Clip@Rec Len@PROC2#0,20"},
        {"T00:00:00:05", 25, "put Frame Mem@Clip@Rec Len@PROC2#0,25"},
        {"100000", 100, "put Frame Mem@Clip@Rec Len@PROC2#0,100"},
    };
    for (const Case& c : cases) {
        takeLines();
        animation_duration_sel_core(c.text);
        EXPECT_EQ(Fm2Animation.AnmFrameNum, c.frames) << c.text;
        const std::vector<std::string> got = takeLines();
        // The last line is the one compared, and an empty batch is turned into "" so that back()
        // is not called on it.
        EXPECT_EQ(got.empty() ? "" : got.back(), c.line) << c.text;
    }
    // The name: four characters at most, cleaned; the tally of the processor shows it.
    takeLines();
    press(35);
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    effwin::type("a b");
    h_.pass(3);
    EXPECT_TRUE(tookLine("put Frame Mem@Clip@Rec Name@PROC2#0,Ma_b"));
    tally("Frame Mem@Clip@Rec Name@PROC2", "0,Mclip");
    tally("Frame Mem@Clip@Rec Name@PROC1", "0,Mnot");   // another processor
    tally("Frame Mem@Clip@Rec Name@PROC2", "0,Mx,y");   // three fields
    // The leading M is the main picture's letter and is not part of the name shown. The tallies
    // for PROC1 and with a second comma leave "clip" in place.
    EXPECT_STREQ(Fm2Animation.AnmFileName, "clip");
    // Record and Stop: processor, pair flag, output, 1 or 0, frames.
    takeLines();
    press(49);
    press(50);
    std::vector<std::string> recs;
    for (const std::string& l : takeLines())
        if (l.rfind("put Frame Mem@Clip@Rec@", 0) == 0)
            recs.push_back(l);
    // The output counts from 0, so FM2 appears as 1. Both lines carry the 100 frames left by the
    // last duration row.
    EXPECT_EQ(recs, (std::vector<std::string>{"put Frame Mem@Clip@Rec@PROC2#0,1,1,100", "put Frame Mem@Clip@Rec@PROC2#0,1,0,100"}));
}

TEST_F(Fm2FreezePages, AnimationRecordRefusesTheHundredthClip)
{
    SYS_StoreFree = 300;
    // The default 64 registers could not hold 100 clips. With 300 free store places the refusal
    // below cannot be blamed on room either.
    model_.reset(128);
    for (int i = 0; i < 100; ++i)
        model_.clip(("c" + std::to_string(100 + i)).c_str(), 1);
    show(kAnimation);
    select(1);
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    h_.pass(2);
    takeLines();
    press(49);
    for (const std::string& l : takeLines())
        EXPECT_EQ(l.rfind("put Frame Mem@Clip@Rec@", 0), std::string::npos) << l;
    // The button stays usable and the refusal is given in a pane, so its text is read from there.
    int kind = 0, percent = 0;
    const char *title = nullptr, *text = nullptr;
    ASSERT_TRUE(Pane_Describe(Pane_GetActiveID(), &kind, &title, &text, &percent));
    EXPECT_STREQ(text, "Cannot be executed.\nMaximum number of clips are created.");
}

TEST_F(Fm2FreezePages, AnimationRecordPageMatchesItsReference)
{
    shot::BoardDepthScreen deep;
    SYS_StoreFree = 100;
    show(kAnimation);
    select(1);
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    tally("Frame Mem@Clip@Rec Name@PROC1", "0,Mclip");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_animationrecord.png", 0, 0, 800, 600, kWrite),
              0);
}

namespace {
// Joins title and text with a bar, so one comparison covers both. Without an active pane the
// result is empty.
std::string activePaneText()
{
    int kind = 0, percent = 0;
    const char *title = nullptr, *text = nullptr;
    const int id = Pane_GetActiveID();
    if (!id || !Pane_Describe(id, &kind, &title, &text, &percent))
        return "";
    return std::string(title ? title : "") + "|" + (text ? text : "");
}
}  // namespace

TEST_F(Fm2FreezePages, CreateKeyFrameNeedsTheOutputsUserRegionAndSendsAfterTheQuestion)
{
    // Stills that share the first five characters and differ in the number form one animation, so
    // these two give a total of 2.
    model_.still("abcde001");
    model_.still("abcde002");
    show(kCreateKf);
    select(3);
    EXPECT_STREQ(Fm2CreateKf.KFName, "Mabcde001") << "the first animation, chosen on its rebuild";
    EXPECT_EQ(Fm2CreateKf.KFTotal, 2);
    takeLines();
    press(33);
    EXPECT_EQ(activePaneText(), "Create Key Frame|[Create Key Frame]cannot be executed.\nFM3 is not assigned to a user region.");
    for (const std::string& l : takeLines())
        EXPECT_EQ(l.find("Create Key Frame@Create"), std::string::npos) << l;
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    // FM3 (field 112) and FM4 (113) belong to user region 2.
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User2", "112,113,5");
    // Knob 5 sets the key frame register, which appears as 7 in the question and in the line sent.
    SendMessage(LMSG_KNOBVAR, 5, 7, 0, 0);
    h_.pass(20);
    press(49);  // Append
    const std::string question = activePaneText();
    // rfind with position 0 tests for a prefix. The texts checked below must match the page letter
    // by letter, including "Regiter".
    EXPECT_EQ(question.rfind("Append Key Frame|Append Key Frame.", 0), 0u) << question;
    EXPECT_NE(question.find("Region : User2 (FM3)"), std::string::npos) << question;
    EXPECT_NE(question.find("Regiter : 7"), std::string::npos) << question;
    EXPECT_NE(question.find("File       : abcde001 -"), std::string::npos) << question;
    takeLines();
    // The pane's answer arrives as a message with its id: 1 is Yes and 2 is No. Nothing is created
    // before it.
    SendMessage(LMSG_PANEQUIT, Fm2CreateKf.Create_PaneID, 1, 0, 0);  // Yes
    h_.pass(2);
    EXPECT_TRUE(tookLine("put Frame Mem@Animation@Create Key Frame@Append@FM3#7,Mabcde001"));
}

TEST_F(Fm2FreezePages, CreateKeyFrameStatusesShowProgressAndEveryError)
{
    model_.still("abcde001");
    model_.still("abcde002");
    show(kCreateKf);
    select(3);
    // FM3 and FM4 are put in different regions, so that the error texts below show which output's
    // region was looked up.
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User2", "112");
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User5", "113");
    const char* clip = "Frame Mem@Animation@Create Key Frame@Clip Data@FM3";
    tally(clip, "0");
    h_.pass(2);
    EXPECT_NE(activePaneText().find("Creating now..."), std::string::npos) << activePaneText();
    tally(clip, "1");
    // The tally reports the frames done. "0" opens the progress pane, and the count that reaches
    // the total of 2 closes it.
    EXPECT_EQ(Fm2CreateKf.KFClipCnt, 1);
    tally(clip, "2");  // the end
    h_.pass(2);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // Codes from 176 repeat those from 160 sixteen higher, so 177 reads like 161 and 191 like 175.
    // In pair mode the higher ones name the second output's region, User5; without the pair, 176
    // still names User2.
    struct Case {
        const char* v;
        bool pair;
        const char* text;
    } cases[] = {
        {"160", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is locked. (User2)"},
        {"161", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is being edited. (User2)"},
        {"162", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is full. (User2)"},
        {"163", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is busy. (User2)"},
        {"168", false, "[Create Key Frame] cannot be executed.\nThere are no empty Key Frame Registers. (User2)"},
        {"175", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is not active. (User2)"},
        {"176", false, "[Create Key Frame] cannot be executed.\nKey Frame Register is locked. (User2)"},
        {"177", true, "[Create Key Frame] cannot be executed.\nKey Frame Register is being edited. (User5)"},
        {"191", true, "[Create Key Frame] cannot be executed.\nKey Frame Register is not active. (User5)"},
    };
    for (const Case& c : cases) {
        pair(c.pair);
        // Starts a creation first, so that each error arrives while one is running.
        tally(clip, "0");
        tally(clip, c.v);
        h_.pass(2);
        EXPECT_EQ(activePaneText(), std::string("Create Key Frame|") + c.text) << c.v;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
    }
    pair(false);
    // A count of no frames shows 0 % instead of dividing by zero.
    Fm2CreateKf.KFTotal = 0;
    tally(clip, "0");
    tally(clip, "1");
    // Begins at -1, so the 0 checked below must have come from the pane.
    int kind = 0, percent = -1;
    const char *title = nullptr, *text = nullptr;
    ASSERT_TRUE(Pane_Describe(Pane_GetActiveID(), &kind, &title, &text, &percent));
    EXPECT_EQ(percent, 0);
}

TEST_F(Fm2FreezePages, CreateKeyFrameWithoutAnimationsIsGreyed)
{
    show(kCreateKf);
    // Create and Append need an animation to work on; button 1, the pair, stays usable without
    // one.
    EXPECT_TRUE(disabled(33));
    EXPECT_TRUE(disabled(49));
    EXPECT_FALSE(disabled(1));
}

}  // namespace

namespace {

// The animation list of Create Key Frame: one row an animation, main picture left and sub
// picture right, in the file area at (450, 317) with a row pitch of 73.
int aniX(int side) { return 450 + 80 * side + 34; }
// Aims inside the picture of a shown row: row 1 is 317 + 73 + 28 = 418. The row counts from the
// top of the visible list, not from the first animation.
int aniY(int row) { return 317 + 73 * row + 28; }

// Adds the animation list to the freeze fixture. The list keeps its lines and its choice in
// globals, while the page keeps a copy of the chosen name and frame count; expectChosen compares
// the two sides.
class Fm2AnimationList : public Fm2FreezePages {
protected:
    // Four animations: two frames, three frames, a sub picture only, two frames.
    void fourAnimations()
    {
        // The eight names form four animations by their first five characters, in the order a, b,
        // c, d that the line numbers in the tests rely on.
        for (const char* n : {"aaaaa001", "aaaaa002", "bbbbb001", "bbbbb002", "bbbbb003"})
            model_.still(n);
        // The last two arguments are the main and the sub picture, so this still has a sub picture
        // only.
        model_.still("ccccc001", 0, false, true);
        for (const char* n : {"ddddd001", "ddddd002"})
            model_.still(n);
    }
    // The page holds the line the list calls current: its name (side letter and first frame),
    // its frames, and it is the only line marked.
    void expectChosen(int line, const char* name, int frames)
    {
        EXPECT_EQ(Ani_lineID, line);
        EXPECT_STREQ(Fm2CreateKf.KFName, name);
        EXPECT_EQ(Fm2CreateKf.KFTotal, frames);
        EXPECT_EQ(FM2_GetAniSelect(), line);
        for (int i = line + 1; i < Ani_max; ++i)
            EXPECT_FALSE(Ani[i].main_selected || Ani[i].sub_selected) << i;
    }
    // Looks a knob up by id rather than by position in the column. The -1 for a missing knob
    // differs from each value the tests expect.
    static double knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id != -1; ++i)  // the column ends at id -1
            if (Knob[i].id == id)
                return Knob[i].value;
        return -1;
    }
};

TEST_F(Fm2AnimationList, TouchChoosesAPictureAndDrawsItPressedForAWhile)
{
    fourAnimations();
    show(kCreateKf);
    select(1);
    // Has to hold before the lines are indexed, so the test stops here otherwise.
    ASSERT_EQ(Ani_max, 4);
    expectChosen(0, "Maaaaa001", 2);
    touch(aniX(0), aniY(1));
    expectChosen(1, "Mbbbbb001", 3);
    // The pressed look is a counter that runs down with the passes; the 20 passes below bring it
    // to 0.
    EXPECT_GT(Ani[1].main_pressed, 0);
    EXPECT_EQ(knob(3), 1);
    h_.pass(20);
    EXPECT_EQ(Ani[1].main_pressed, 0) << "pressed look over";
    EXPECT_EQ(Ani[1].redraw, 0) << "drawn again";
    // The third animation has no main picture: its main cell refuses, its sub cell takes it.
    touch(aniX(0), aniY(2));
    expectChosen(1, "Mbbbbb001", 3);
    touch(aniX(1), aniY(2));
    expectChosen(2, "Sccccc001", 1);
    EXPECT_TRUE(Ani[2].sub_selected);
    EXPECT_GT(Ani[2].sub_pressed, 0);
    // Between the cards and below the shown rows nothing is chosen.
    touch(450 + 74, aniY(0));
    // The fourth animation exists, but three rows are shown, so a touch at its would-be place must
    // not choose it.
    touch(aniX(0), 317 + 73 * 3 + 28);
    expectChosen(2, "Sccccc001", 1);
}

TEST_F(Fm2AnimationList, KnobOneAndTheScrollBarShowAndChooseTheFirstRow)
{
    fourAnimations();
    show(kCreateKf);
    select(1);
    struct Case {
        int value, top;
        const char* name;
        int frames;
    } knobs[] = {
        {4, 3, "Mddddd001", 2}, {0, 0, "Maaaaa001", 2}, {99, 3, "Mddddd001", 2},
        {3, 2, "Sccccc001", 1}, {2, 1, "Mbbbbb001", 3},
    };
    for (const Case& c : knobs) {
        SendMessage(LMSG_KNOBVAR, 1, c.value, 0, 0);
        h_.pass(2);
        EXPECT_EQ(Ani_topline, c.top) << c.value;
        expectChosen(c.top, c.name, c.frames);
        EXPECT_EQ(SB_GetInfo(1).position, c.top) << c.value;
    }
    // The scroll bar: its track (part 0, the row from 1) and its arrows (parts 1 and 2, steps).
    struct Bar {
        int part, value, top;
    } bars[] = {{2, 1, 2}, {2, 5, 3}, {1, -1, 2}, {0, 1, 0}, {1, -3, 0}, {0, 9, 3}};
    SendMessage(LMSG_SBSEL, 2, 2, 1, 0);  // another bar
    EXPECT_EQ(Ani_topline, 1);
    for (const Bar& b : bars) {
        SendMessage(LMSG_SBSEL, b.part, 1, b.value, 0);
        h_.pass(2);
        EXPECT_EQ(Ani_topline, b.top) << b.part << " " << b.value;
        EXPECT_EQ(Ani_lineID, b.top);
        EXPECT_EQ(knob(1), b.top + 1) << "knob 1 shows the first row";
    }
    // Create takes the animation chosen, not the folder's first.
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User4", "110");
    takeLines();
    press(33);
    SendMessage(LMSG_PANEQUIT, Fm2CreateKf.Create_PaneID, 1, 0, 0);
    h_.pass(2);
    EXPECT_TRUE(tookLine("put Frame Mem@Animation@Create Key Frame@Create@FM1#1,Mddddd001"));
}

TEST_F(Fm2AnimationList, WithoutAnimationsTheListIgnoresTouchesAndKnobs)
{
    model_.still("aaaaa001", 1);  // another folder
    show(kCreateKf);
    // The still lies in another folder, so the list is empty. Knob 1 nevertheless shows 1, its
    // lowest value.
    ASSERT_EQ(Ani_max, 0);
    touch(aniX(0), aniY(0));
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    SendMessage(LMSG_SBSEL, 2, 1, 1, 0);
    h_.pass(3);
    EXPECT_EQ(Ani_topline, 0);
    EXPECT_STREQ(Fm2CreateKf.KFName, "");
    EXPECT_EQ(knob(1), 1);
    EXPECT_EQ(knob(3), 0);
}

TEST_F(Fm2AnimationList, PairModeKeepsOnlyStillsWithBothPicturesAndDoublesTheFrames)
{
    model_.still("aaaaa001");  // main only
    for (const char* n : {"bbbbb001", "bbbbb002"})
        model_.still(n, 0, true, true);
    show(kCreateKf);
    select(1);
    ASSERT_EQ(Ani_max, 2);
    pair(true);
    ASSERT_EQ(Ani_max, 1);
    expectChosen(0, "Mbbbbb001", 4);
    EXPECT_TRUE(Ani[0].main_selected && Ani[0].sub_selected);
    // In pair mode a touch on either picture marks both.
    touch(aniX(1), aniY(0));
    // The touched side still decides the letter: S here, although both pictures are marked.
    expectChosen(0, "Sbbbbb001", 4);
    EXPECT_TRUE(Ani[0].main_selected && Ani[0].sub_selected);
    pair(false);
    EXPECT_EQ(Ani_max, 2);
    expectChosen(0, "Maaaaa001", 1);
}

TEST_F(Fm2AnimationList, AThumbnailChangeRedrawsOnlyTheShownRowOfItsStill)
{
    fourAnimations();
    show(kCreateKf);
    h_.pass(3);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Ani[i].redraw, 0) << "shown row " << i << " drawn";
    Ani[3].redraw = 0;  // the unshown line keeps its mark from the first drawing
    // A register id belongs to one picture, with 0 for the main and 1 for the sub. This is the
    // only one of the four messages that names the current frame of a shown row with a thumbnail
    // change.
    const int sub = FMCtrl_GetStillRegId(Ani[2].frame[0].still, 1);
    const int hidden = FMCtrl_GetStillRegId(Ani[3].frame[0].still, 0);  // the fourth row is not shown
    const int other = FMCtrl_GetStillRegId(Ani[1].frame[1].still, 0);  // not the current frame
    SendMessage(LMSG_FMCTRLCHANGE, sub, 1, 0, 0);
    SendMessage(LMSG_FMCTRLCHANGE, hidden, 1, 0, 0);
    SendMessage(LMSG_FMCTRLCHANGE, other, 1, 0, 0);
    SendMessage(LMSG_FMCTRLCHANGE, FMCtrl_GetStillRegId(Ani[0].frame[0].still, 0), 2, 0, 0);  // a clip's flag
    EXPECT_EQ(Ani[0].redraw, 0);
    EXPECT_EQ(Ani[1].redraw, 0);
    EXPECT_EQ(Ani[2].redraw, 1);
    EXPECT_EQ(Ani[3].redraw, 0);
}

TEST_F(Fm2AnimationList, CreateKeyFramePageMatchesItsReference)
{
    shot::BoardDepthScreen deep;
    fourAnimations();
    show(kCreateKf);
    select(1);
    touch(aniX(1), aniY(2));  // the sub picture of the third animation chosen
    // Lets the pressed look end, so that the picture is compared in its chosen state and not in
    // its pressed one.
    h_.pass(20);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_still_createkeyframe.png", 0, 0, 800, 600, kWrite),
              0);
}

}  // namespace
