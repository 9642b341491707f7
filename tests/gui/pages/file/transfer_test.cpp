// Saving, loading and copying between the two lists of a category page: what goes into the
// transfer list, what of the destination is removed first (and what never is), the set-up
// version files, the evaluation of a finished list and the inhibit page of a running one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/page.h"
#include "app/pagelookup.h"
#include "gui/pages/file/file_fixture.h"
#include "draw/pane_internal.h"
#include "util/log.h"

using namespace filefix;
using namespace regpages;

namespace {

constexpr PageId kSetup = 0x71110000, kEffect = 0x71210000;
const std::string kEffDir = "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/";

struct Pair {
    std::string source, destination;
    bool operator==(const Pair& o) const { return source == o.source && destination == o.destination; }
};
std::ostream& operator<<(std::ostream& os, const Pair& p) { return os << p.source << " -> " << p.destination; }

class Transfers : public FilePages {
protected:
    static std::vector<Pair> pairs()
    {
        std::vector<Pair> out;
        for (const XferNode* n = FileXferList; n; n = n->next)
            out.push_back({n->source, n->destination});
        return out;
    }
    // Effect register 5 in the cache and a disk slot 5 that holds files of ME1 and ME2.
    void effectSlot()
    {
        reg(RegEffect[0][4], "OPEN");
        reg(RegEffect[1][4], "OPEN2");
        h_.root().write(kEffDir + "ME1/OLD.ME1_005.SKF", "old me1");
        h_.root().write(kEffDir + "ME2/OLD.ME2_005.SKF", "old me2");
        enter(kEffect);
        found(1, kEffDir + "ME1/OLD.ME1_005.SKF");
        found(1, kEffDir + "ME2/OLD.ME2_005.SKF");
        pick(1, 4);
        pick(2, 4);
    }
    bool there(const std::string& p) { return h_.root().exists(p); }
    static bool topProgressTitle(std::string* title)
    {
        int kind = 0, pc = 0;
        const char *t = nullptr, *x = nullptr;
        if (!Pane_Describe(Pane_GetActiveID(), &kind, &t, &x, &pc) || kind != PANE_PROGRESS)
            return false;
        *title = t ? t : "";
        return true;
    }
};

// Only the selected regions of the destination slot are replaced.
TEST_F(Transfers, SaveReplacesOnlyTheSelectedRegions)
{
    select(28, {257});  // M/E-1 alone
    effectSlot();
    EXPECT_EQ(ListB[4].cells ? existnum(&ListB[4]) : 0, 1);
    press(FILE_CMD "L to R");
    EXPECT_FALSE(there(kEffDir + "ME1/OLD.ME1_005.SKF"));
    EXPECT_TRUE(there(kEffDir + "ME2/OLD.ME2_005.SKF"));
    EXPECT_EQ(pairs(), (std::vector<Pair>{{"SWR001D001:ME1_005.SKF", hdd("SYSTEM/EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF")}}));
    const auto sent = lines("File@Transfer@");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("SWR001D001:ME1_005.SKF"), std::string::npos);
    // A register transfer runs in the background: the group tops stand in meanwhile.
    EXPECT_EQ(BkgdFileTransfer_Check(kEffect), 1);
    EXPECT_EQ(PageLookup_Transfer(0x71310000), 0x71300000u);
    EXPECT_EQ(PageLookup_Transfer(kEffect), kEffect);
}

// A background save that ends while another group's page is shown leaves that page alone: the
// marks go, the lists wait for the next entry of the File page.
TEST_F(Transfers, BackgroundListEndingElsewhere)
{
    select(28, {257});
    effectSlot();
    press(FILE_CMD "L to R");
    ASSERT_EQ(BkgdFileTransfer_Check(kEffect), 1);
    enter(0x00110000);
    ASSERT_EQ(ListA[4].cells, nullptr);  // the page's lists went with it
    dual_a2b_result(1, 0, nullptr, nullptr);
    EXPECT_EQ(BkgdFileTransfer_Check(0), 0);
    EXPECT_EQ(ListA[4].cells, nullptr);
    EXPECT_EQ(GL_CreatePage, 0x00110000u);  // the page on screen is asked for again
    enter(kEffect);
    EXPECT_NE(ListA[4].cells, nullptr);
}

// Coming back to the page whose transfer runs shows its progress again; other pages do not.
TEST_F(Transfers, ReturningToTheRunningPageReopensItsProgress)
{
    PaneProgress_RestoreInit("Transfer", "SWR001D001:ME1_005.SKF");
    BkgdFileTransfer_Set(0x71310000, 1);
    enter(kEffect);  // another File page: shown as its group top
    EXPECT_EQ(Pane_GetActiveID(), 0);
    enter(0x71310000);
    EXPECT_NE(Pane_GetActiveID(), 0);
    std::string title;
    EXPECT_TRUE(topProgressTitle(&title));
    EXPECT_EQ(title, "Transfer");
    PaneProgress_RestoreQuit();
}

TEST_F(Transfers, LoadAndCopyDirections)
{
    select(28, {257, 258});
    effectSlot();
    // R to L loads the disk slot into the registers: no local file is removed.
    press(FILE_CMD "R to L");
    EXPECT_TRUE(there(kEffDir + "ME1/OLD.ME1_005.SKF"));
    EXPECT_EQ(pairs(), (std::vector<Pair>{{hdd("SYSTEM/EFFECT/SWR000D001/ME1/OLD.ME1_005.SKF"), "SWR001D001:ME1_005.SKF"},
                                          {hdd("SYSTEM/EFFECT/SWR000D001/ME2/OLD.ME2_005.SKF"), "SWR001D001:ME2_005.SKF"}}));
}

TEST_F(Transfers, NothingToSendSendsNothing)
{
    select(28, {257});
    effectSlot();
    struct Case {
        const char* what;
        int rowA, rowB;
    } cases[] = {
        {"an empty register slot", 7, 4},
        {"the same list, device and row", -1, -1},
    };
    for (const Case& c : cases) {
        if (c.rowA < 0) {
            DevA = FDEV_HDD;
            list_init(0);
            pick(1, 4);
        } else {
            pick(1, c.rowA);
            pick(2, c.rowB);
        }
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        EXPECT_EQ(dual_a2b_sel(), -1) << c.what;
        EXPECT_EQ(FileXferList, nullptr) << c.what;
        EXPECT_TRUE(lines("File@").empty()) << c.what;
        EXPECT_TRUE(there(kEffDir + "ME1/OLD.ME1_005.SKF")) << c.what;
    }
}

// A link in the data tree that points out of it never carries a removal there.
TEST_F(Transfers, CleaningNeverFollowsALinkOutOfTheTree)
{
    select(28, {257});
    reg(RegEffect[0][4], "OPEN");
    h_.root().write("/elsewhere/ME1/OLD.ME1_005.SKF", "not ours");
    h_.root().mkdir("/mnt/data/user/root/SYSTEM/EFFECT");
    ASSERT_EQ(symlink(h_.root().at("/elsewhere").c_str(), h_.root().at(kEffDir.substr(0, kEffDir.size() - 1)).c_str()), 0);
    enter(kEffect);
    found(1, kEffDir + "ME1/OLD.ME1_005.SKF");
    pick(1, 4);
    pick(2, 4);
    press(FILE_CMD "L to R");
    EXPECT_TRUE(h_.root().exists("/elsewhere/ME1/OLD.ME1_005.SKF"));
    // Straight refusals: outside the device's root, or climbing out of it.
    EXPECT_EQ(FileXfer_RemoveLocal("MYHOST:/etc/passwd", "MYHOST:/mnt/data/user/root/"), -1);
    EXPECT_EQ(FileXfer_RemoveLocal("MYHOST:/mnt/data/user/root/../../../etc/x", "MYHOST:/mnt/data/user/root/"), -1);
    EXPECT_EQ(FileXfer_RemoveLocal("SWR001D001:ME1_005.SKF", "MYHOST:/mnt/data/user/root/"), -1);
    unlink(h_.root().at(kEffDir.substr(0, kEffDir.size() - 1)).c_str());
}

TEST_F(Transfers, SetupSaveCarriesTheVersionFiles)
{
    devices(1, 1);
    for (int id : {896, 512, 516, 1152})
        (void)id;
    enter(kSetup);
    press(FILE_CMD "L to R");
    const std::string dir = hdd("SYSTEM/SETUP/");
    const auto p = pairs();
    auto has = [&](const Pair& want) {
        for (const Pair& q : p)
            if (q == want)
                return true;
        return false;
    };
    EXPECT_TRUE(has({"PNL001D001:VERSION.SCU", dir + "CTRLCPU/VERSION.PNL"}));
    EXPECT_TRUE(has({"SWR001D001:VERSION.DAT", dir + "SWR000D001/VERSION.SWR"}));
    EXPECT_TRUE(has({"FXU001D001:VERSION.DAT", dir + "FXU000D001/VERSION.FXU"}));
    EXPECT_TRUE(has({"PNL001D001:PNL_0000.PST", dir + "CTRLCPU/SETUP.PNL_0000.PST"}));
    const auto copies = lines("File@Access@Copy#");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0].find("MYHOST:/var/tmp/version2/MENU," + dir + "CTRLCPU/VERSION.GUI"), std::string::npos)
        << copies[0];
}

// A register saved as two files (its M/E-1 and M/E-2 regions): when one file fails, the error
// list names it with its answer and then the register's file that did arrive, so the operator
// reads that register 5 stands only in part on the disk; a register wholly failed or wholly
// saved lists no arrived part.
TEST_F(Transfers, AHalfSavedRegisterIsListedWithTheFileThatArrived)
{
    const char* const kMe1 = "ME1_005.SKF: OK";
    const char* const kMe2Ng = "ME2_005.SKF: NG([Error] Destination File Write)";
    const char* const kMe1Ng = "ME1_005.SKF: NG([Error] Destination File Write)";
    struct Case {
        int state1, state2;
        std::vector<std::string> listed;
    } cases[] = {
        {XFER_OK, XFER_NG, {kMe2Ng, kMe1}},
        {XFER_NG, XFER_NG, {kMe1Ng, kMe2Ng}},
        {XFER_OK, XFER_OK, {}},
    };
    select(28, {257, 258});
    for (const Case& c : cases) {
        effectSlot();
        press(FILE_CMD "L to R");
        ASSERT_EQ(pairs().size(), 2u);
        XferNode* n1 = FileXferList;
        XferNode* n2 = n1->next;
        n1->state = c.state1;
        snprintf(n1->result, sizeof n1->result, "%s", c.state1 == XFER_OK ? kMe1 : kMe1Ng);
        n2->state = c.state2;
        snprintf(n2->result, sizeof n2->result, "%s", c.state2 == XFER_OK ? "ME2_005.SKF: OK" : kMe2Ng);
        dual_a2b_result(1, 0, nullptr, nullptr);
        std::vector<std::string> listed;
        for (int i = 0; i < Err_GetMax(); i++)
            listed.push_back(Err_GetText(i));
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(GL_CreatePage, c.listed.empty() ? kEffect : 0x99000000u);
        reset();  // the engine gives the list back
        GL_CreatePage = 0;
    }
}

// The evaluation of a finished list: failures listed, the GUI set-up load announced.
TEST_F(Transfers, ResultsOfAFinishedList)
{
    struct Node {
        std::string source, destination;
        int state;
        const char* result;
    };
    struct Case {
        std::vector<Node> nodes;
        int listed;
        size_t errors;
        bool keycode;
    } cases[] = {
        {{{"a", "b", XFER_OK, "OK"}, {"c", "d", XFER_NG, "d: NG(No File)"}}, 1, 1, false},
        {{{hdd("SYSTEM/SETUP/CTRLCPU/S.GUI_0000.PST"), "PNL001D001:GUI_0000.PST", XFER_OK, "OK"}}, 0, 0, true},
        {{{"PNL001D001:GUI_0000.PST", hdd("x.GUI_0000.PST"), XFER_OK, "OK"}}, 0, 0, false},
        {{{"a", "b", XFER_ERROR, "cancelled"}}, 0, 0, false},
    };
    h_.root().mkdir("/var/log2");
    Log_Init("/var/log2/kw4.log", 1000000);
    for (const Case& c : cases) {
        XferNode* list = nullptr;
        for (const Node& n : c.nodes) {
            File_XferList_Add(&list, n.source.c_str(), n.destination.c_str());
            XferNode* last = list;
            while (last->next)
                last = last->next;
            last->state = n.state;
            snprintf(last->result, sizeof last->result, "%s", n.result);
        }
        FileXferList = list;
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        GL_CreatePage = 0;
        EXPECT_EQ(xferlist_result_display(), c.listed);
        EXPECT_EQ((size_t)Err_GetMax(), c.errors);
        EXPECT_EQ(GL_CreatePage, c.listed ? 0x99000000u : 0u);
        EXPECT_EQ(lines("SRAM Map KeyCode#true").size(), c.keycode ? 1u : 0u);
        File_XferList_RemoveAll(&list);
        FileXferList = nullptr;
        Err_Clear();
    }
    Log_Init(nullptr, 1000000);
    // The failed file of the half-failed list is logged with where it was going and why.
    std::ifstream in(h_.root().at("/var/log2/kw4.log"));
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("transfer failed: c -> d: d: NG(No File)"), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("transfer failed: a ->"), std::string::npos);
}

// A failed transfer to this panel's disk leaves nothing under the destination's name (a helper
// that stopped half way may have left part of the file): no list takes it for a saved register.
// Good files, other panels' files and folders stay.
TEST_F(Transfers, AFailedTransferLeavesNoFileUnderItsName)
{
    const std::string half = kEffDir + "ME1/OPEN.ME1_005.SKF", good = kEffDir + "PP/OPEN.PP_005.SKF",
                      folder = "/mnt/data/user/root/SHOW2/EFFECT/";
    h_.root().write(half, std::string(8192, 'm'));
    h_.root().write(good, "whole");
    h_.root().mkdir(folder);
    XferNode* list = nullptr;
    File_XferList_Add(&list, "SWR001D001:ME1_005.SKF", ("MYHOST:" + half).c_str());
    File_XferList_Add(&list, "SWR001D001:PP_005.SKF", ("MYHOST:" + good).c_str());
    File_XferList_Add(&list, ("MYHOST:" + good).c_str(), "PNL002D001:/mnt/data/x.SKF");
    File_XferList_Add(&list, hdd("SYSTEM/EFFECT/").c_str(), ("MYHOST:" + folder).c_str());
    const int states[] = {XFER_NG, XFER_OK, XFER_NG, XFER_NG};
    int i = 0;
    for (XferNode* n = list; n; n = n->next, i++) {
        n->state = states[i];
        snprintf(n->result, sizeof n->result, "%s", states[i] == XFER_OK ? "OK" : "NG([Error] Destination File Write)");
    }
    FileXferList = list;
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    EXPECT_EQ(xferlist_result_display(), 1);
    EXPECT_EQ(Err_GetMax(), 3);
    EXPECT_FALSE(there(half));
    EXPECT_TRUE(there(good));
    EXPECT_TRUE(there(folder));
    File_XferList_RemoveAll(&list);
    FileXferList = nullptr;
    GL_CreatePage = 0;
    Err_Clear();
}

// While a background transfer runs a group's pages show its top page with the inhibit text.
TEST_F(Transfers, GroupTopShowsTheInhibitText)
{
    BkgdFileTransfer_Set(kEffect, 1);
    ASSERT_EQ(CreatePage(0x71310000), 0);
    h_.pass(3);
    EXPECT_EQ(Page ? Page->id : 0, 0x71300000u);
    int white = 0;
    for (int y = 100; y < 150; y++)
        for (int x = 120; x < 500; x++)
            white += wfix::screen(x, y) == 0xFFFFFF;
    EXPECT_GT(white, 200);
    BkgdFileTransfer_Set(0, 0);
    ASSERT_EQ(CreatePage(0x71310000), 0);
    h_.pass();
    EXPECT_EQ(Page ? Page->id : 0, 0x71310000u);
}

}  // namespace
