// Network Config and NFS Config: the network table's tally rule and its bad values, the lines
// of entering and leaving, Auto Config and Define behind their panes with their waits on the
// fake clock, the NFS mount through the tools' stand-ins, the typed NFS settings (control
// characters dropped, shown only when the tally returns), Default and the setup lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/netconf.h"
#include "tables/pagetable.h"
#include "util/runner.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

// The page subscribes its list under this path, and the device tallies come in under the same
// path. The tests use it both to build the expected "remove" and "add" lines and to feed rows.
const char kList[] = "Engineering Setup@System@Network Config@List";

// Joins the five fields with bars so that a whole row compares as one string. A cleared row reads
// "||||", four bars with nothing between them.
std::string row(int r)
{
    const NetConfRow& n = NetConf[r];
    return std::string(n.id) + "|" + n.name + "|" + n.control + "|" + n.data + "|" + n.peripheral;
}

// The cases share one table and run in order, so each depends on the rows left by those before it.
// D1 takes row 0 and D2 row 1; the three refused values must leave row 2 empty, and the long id
// then takes it.
TEST(NetConfTable, TalliesFillRowsByDeviceIdAndBadValuesChangeNothing)
{
    // The table is global. Only a zeroed one makes row 0 the first free row, which the expected
    // return values count on.
    memset(NetConf, 0, sizeof NetConf);
    // Longer than any field of a row, so the stored text is cut. The name keeps one character more
    // than the other fields.
    const std::string id40(40, 'D'), name40(40, 'N');
    struct Case {
        const char* name;
        std::string value;
        // The number of the row written, or -1 when the value is refused.
        int rc;
        // The row to look at afterwards. For a refused value it is the one a new device would have
        // taken.
        int row;
        const char* want;  // the row afterwards
    } cases[] = {
        {"first device", "D1,PNL1,10.0.0.1,10.1.0.1,10.2.0.1", 0, 0, "D1|PNL1|10.0.0.1|10.1.0.1|10.2.0.1"},
        {"the same id renamed", "D1,PNL9,10.0.0.9,10.1.0.9,", 0, 0, "D1|PNL9|10.0.0.9|10.1.0.9|"},
        {"a new id", "D2, SWR1, 10.0.0.2, 10.1.0.2, x", 1, 1, "D2|SWR1|10.0.0.2|10.1.0.2|x"},
        {"four fields", "D3,FXU1,10.0.0.3,10.1.0.3", -1, 2, "||||"},
        {"six fields", "D3,FXU1,10.0.0.3,10.1.0.3,10.2.0.3,extra", -1, 2, "||||"},
        {"no device id", ",FXU1,a,b,c", -1, 2, "||||"},
        {"40-character fields", id40 + "," + name40 + "," + id40 + "," + id40 + "," + id40, 2, 2,
         "DDDDDDDDDDDDDDD|NNNNNNNNNNNNNNNN|DDDDDDDDDDDDDDD|DDDDDDDDDDDDDDD|DDDDDDDDDDDDDDD"},
        {"the long id again finds its cut row", id40 + ",PNL2,a,b,c", 2, 2, "DDDDDDDDDDDDDDD|PNL2|a|b|c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetConf_Update(c.value.c_str()), c.rc) << c.name;
        EXPECT_EQ(row(c.row), c.want) << c.name;
    }
    // Neither the refused values nor the cut ones may touch a neighbour. Row 3 still being empty
    // also shows that the repeated 40-character id was matched in its cut form; compared at full
    // length it would have looked new and taken row 3.
    EXPECT_EQ(row(0), "D1|PNL9|10.0.0.9|10.1.0.9|");
    EXPECT_EQ(row(3), "||||");
    EXPECT_EQ(NetConf_Update(nullptr), -1);

    // 64 devices fill the table; a 65th is ignored, a known one still updates.
    EXPECT_EQ(NetConf_Update("KILL"), -2);
    // -2 sets "KILL" apart from a refusal (-1) and from a row number, and the rows are gone at
    // once.
    EXPECT_EQ(row(0), "||||");
    // D0 to D63 must land in rows 0 to 63. A failure stops the test here, because the next two
    // checks mean nothing unless the table is full.
    for (int i = 0; i < NETCONF_ROWS; ++i)
        ASSERT_EQ(NetConf_Update(("D" + std::to_string(i) + ",N,a,b,c").c_str()), i);
    EXPECT_EQ(NetConf_Update("D64,N,a,b,c"), -1);
    // D5 went into row 5 above, so the full table still finds it by its id and only the name
    // changes from N to M.
    EXPECT_EQ(NetConf_Update("D5,M,a,b,c"), 5);
    EXPECT_EQ(row(5), "D5|M|a|b|c");
    // "KILL" then rows: the list starts again at row 0.
    NetConf_Update("KILL");
    // D9 sat in row 9 before the "KILL". Row 0 now shows that no earlier position is remembered.
    EXPECT_EQ(NetConf_Update("D9,N,a,b,c"), 0);
    memset(NetConf, 0, sizeof NetConf);
}

// Only control characters are dropped: blanks, semicolons, commas and a leading dash go through
// unchanged. What remains must fit the buffer with its closing null.
TEST(NetConfTable, TypedSettingsLoseControlCharactersAndStayWithin31)
{
    const std::string thirtyOne(31, 's');
    struct Case {
        // The literal with \x7f is split in two because a hex escape takes in every hex digit that
        // follows, and the "d" would become part of it. 0x7F counts as a control character, as do
        // those below the blank.
        std::string typed, sent;
    } cases[] = {
        {"-oX", "-oX"},  // the daemon's check refuses it; the page only cleans the text
        {"a b", "a b"},
        {"srv;rm", "srv;rm"},
        {thirtyOne + "\n", thirtyOne},
        {"a\nb\tc\x7f" "d\x01", "abcd"},
        {"suid,exec", "suid,exec"},
        {thirtyOne + "tail", thirtyOne},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[32];
        // 32 bytes hold 31 characters and the null, so the "tail" after 31 letters is lost, while
        // a line feed in that place is simply dropped.
        NetConf_TypedText(c.typed.c_str(), out, sizeof out);
        EXPECT_EQ(out, c.sent) << c.typed;
    }
    // The limit comes from the size passed in, not from a fixed 31: four bytes leave room for
    // "abc".
    char small[4];
    NetConf_TypedText("abcdef", small, sizeof small);
    EXPECT_STREQ(small, "abc");
    // The buffer still holds "abc" from the call before, so the empty result shows that a null
    // input writes the buffer too.
    NetConf_TypedText(nullptr, small, sizeof small);
    EXPECT_STREQ(small, "");
}

// ---------------------------------------------------------------- the pages

class NetConfPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_NetConf}));
        for (const char* t : {"/bin/mkdir", "/bin/umount", "/bin/mount", "/bin/ping", "/usr/sbin/rpcinfo"})
            h_.root().installTool(t);
        // These are globals that the tests overwrite. GL_NFS_Mounted and NetConf are not among
        // them, so TearDown resets those two by hand.
        keep(GL_NFS_Server, GL_NFS_MountPoint, GL_NFS_MountOption, SetupLock, EngSetup_DeviceTypeHook);
        qlx_strncpy(GL_NFS_Server, "10.0.0.50", 32);
        GL_NFS_Mounted = 0;
    }
    void TearDown() override
    {
        // Windows and panes go first, then the page is left, and the rows are cleared last,
        // because leaving the page still works on the table.
        EngSetupTest_CloseAll();
        leaveThenRestore();
        GL_NFS_Mounted = 0;
        memset(NetConf, 0, sizeof NetConf);
    }
    static void local(const char* path) { press(path, "*"); }
    // Sends the pane's closing message directly instead of clicking a button. Button 1 confirms
    // and 2 declines. The pane itself stays open, which is why the tests call Pane_Quit before
    // answering.
    static void answer(int pane, int button) { SendMessage(LMSG_PANEQUIT, pane, button, 0, 0); }
    static std::vector<std::string> lines() { return EngSetupTest_Lines(); }
    static std::string paneText() { return EngSetupTest_PaneText(); }
    // The names of the tools run so far, in order, each as "[/bin/ping]" with its arguments cut
    // off. With no log yet the list is empty, and a line without "]" gives an empty entry, since
    // npos + 1 is 0.
    std::vector<std::string> toolCalls()
    {
        std::vector<std::string> out;
        std::istringstream in(h_.root().exists("/platform-argv.log") ? readFile("/platform-argv.log") : "");
        for (std::string l; std::getline(in, l);)
            out.push_back(l.substr(0, l.find(']') + 1));
        return out;
    }
    // A file that can't be opened reads as empty text, so a caller can't tell it from an empty
    // file.
    std::string readFile(const std::string& board)
    {
        FILE* f = fopen(h_.root().at(board).c_str(), "r");
        std::string s;
        if (f) {
            char b[512];
            size_t n;
            while ((n = fread(b, 1, sizeof b, f)) > 0)
                s.append(b, n);
            fclose(f);
        }
        return s;
    }
    // The keyboard window open with its start text, confirmed by the keyboard's Enter.
    void enterKeyboard(const char* wantCaption, const char* wantStart)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
        EXPECT_STREQ(Window_Caption(), wantCaption);
        EXPECT_STREQ(Window_Input(), wantStart);
        // Return is pressed with nothing typed, so the text sent afterwards is the start text as
        // the page cleans it.
        Kw4Harness::key(SDLK_RETURN);
        h_.pass(30, 10);
        EXPECT_EQ(GetWindow(), 0);
    }
};

TEST_F(NetConfPage, EnteringSubscribesTheListAfreshAndTalliesFillIt)
{
    memset(NetConf, 0, sizeof NetConf);
    enter(0x73110000);
    // The page's lines follow the frame's.
    const std::vector<std::string> all = lines();
    // The frame's own lines come first and are not checked here; the search skips to the page's
    // first one.
    auto from = std::find(all.begin(), all.end(), "remove " + std::string(kList));
    // Three lines have to be there from the found one on before the range is copied.
    ASSERT_LE(from + 3, all.end());
    EXPECT_EQ(std::vector<std::string>(from, from + 3), (std::vector<std::string>{"remove " + std::string(kList), "add " + std::string(kList),
                                               "read Info@System Setup Data@NFS Server"}));
    // List 1 holds the devices and list 2 the server address. LS_GetData takes the list, the
    // column and then the line, so (1, 1, 0) is the name of the first device.
    EXPECT_EQ(LS_GetNData(1), 0);
    EXPECT_STREQ(LS_GetData(2, 0, 0), "10.0.0.50");
    tally(kList, "KILL");
    tally(kList, "D1,PNL1,10.0.0.1,10.1.0.1,10.2.0.1");
    tally(kList, "D2,SWR1,10.0.0.2,10.1.0.2,");
    tally(kList, "D1,PNL2,10.0.0.1,10.1.0.1,10.2.0.1");  // renamed: overwritten in place
    tally(kList, "D3,FXU1,10.0.0.3");                     // refused
    // Of the four values after the "KILL", one renamed D1 in place and one had only three fields,
    // which leaves D1 and D2.
    EXPECT_EQ(LS_GetNData(1), 2);
    EXPECT_STREQ(LS_GetData(1, 1, 0), "PNL2");
    EXPECT_STREQ(LS_GetData(1, 0, 1), "D2");
    EXPECT_STREQ(LS_GetData(1, 4, 1), "");
    tally(kList, "KILL");
    EXPECT_EQ(LS_GetNData(1), 0);
    tally(kList, "D2,SWR1,10.0.0.2,10.1.0.2,");
    // D2 was on the second line before. After the "KILL" it is the first to arrive and takes the
    // first line.
    EXPECT_STREQ(LS_GetData(1, 0, 0), "D2");
    // Leaving empties the table and sends no remove; entering again starts empty.
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(row(0), "||||");
    // The lines were reset just before leaving, so a remove sent on entering can't be mistaken for
    // one sent here.
    EXPECT_TRUE(queued("remove " + std::string(kList)).empty());
    enter(0x73110000);
    EXPECT_EQ(LS_GetNData(1), 0);
}

TEST_F(NetConfPage, AutoConfigAsksThenConfiguresWaitsAndRebuildsThePage)
{
    enter(0x73110000);
    // Declining comes first. It must send nothing, and the second pass shows that the question can
    // still be asked and confirmed afterwards.
    for (int button : {2, 1}) {
        Net_TestReset();
        local("LOCAL@Engineering Setup@System@Network Config@Auto Config");
        ASSERT_GT(NetConfAutoConf_PaneID, 0);
        EXPECT_STREQ(pane_top()->title, "Auto Config");
        EXPECT_EQ(paneText(), "Are you sure?");
        // The answer must carry the number of the pane that asked, so it is copied before that
        // pane is closed.
        const int pane = NetConfAutoConf_PaneID;
        Pane_Quit(pane);
        // The fake clock adds up all delays since it started, so only the difference belongs to
        // this answer.
        const uint64_t before = FakeClock::delayed;
        // Zero stands for no page asked for. It stays zero after declining and becomes this page's
        // own number after confirming, which builds the page again.
        GL_CreatePage = 0;
        answer(pane, button);
        if (button == 2) {
            EXPECT_TRUE(lines().empty());
            EXPECT_EQ(GL_CreatePage, 0u);
            continue;
        }
        EXPECT_EQ(lines(), (std::vector<std::string>{
                               "put Engineering Setup@System@Network Config@Network Auto Config#true",
                               "read Engineering Setup@Switcher@SDI I/F@FXU1",
                               "read Engineering Setup@Switcher@SDI I/F@FXU2"}));
        // 3000 in all. Only the sum is checked, so the length of the single steps could change
        // without failing here.
        EXPECT_EQ(FakeClock::delayed - before, 100u * 30u);
        EXPECT_EQ(GetWindow(), 0);
        EXPECT_EQ(GL_CreatePage, 0x73110000u);
    }
}

// Lives outside the test because the hook's lambda captures nothing and so can't reach a local
// variable.
int g_deviceTypes = 0;

TEST_F(NetConfPage, DefineWritesFlashAfterConfirmationAndLeavingReadsTheModels)
{
    EngSetup_DeviceTypeHook = [] { return ++g_deviceTypes; };
    g_deviceTypes = 0;
    enter(0x73110000);
    local("LOCAL@Engineering Setup@System@Network Config@Define");
    EXPECT_EQ(paneText(), "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?");
    const int pane = NetConfDefine_PaneID;
    Pane_Quit(pane);
    // Reset after the pane has opened, so that the lines compared below come from the answer
    // alone.
    Net_TestReset();
    const uint64_t before = FakeClock::delayed;
    answer(pane, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"put Engineering Setup@System@Network Config@Define#true"}));
    EXPECT_EQ(FakeClock::delayed - before, 50u * 98u);
    // Define only sets this flag; the device types are read once, when the page is left with it
    // set. Entering the page clears it, which is why the second leaving keeps the count at 1.
    EXPECT_EQ(NetConfChanged, 1);
    EXPECT_EQ(GetWindow(), 0);
    CreatePage(0x00110000);
    EXPECT_EQ(g_deviceTypes, 1);
    // Entering clears the flag: leaving without a Define reads nothing.
    enter(0x73110000);
    EXPECT_EQ(NetConfChanged, 0);
    CreatePage(0x00110000);
    EXPECT_EQ(g_deviceTypes, 1);
}

TEST_F(NetConfPage, AFailedMountShowsTheErrorAndMountsNothing)
{
    enter(0x73110000);
    h_.root().answer("ping", 0);
    // The server answers the ping, but its only nfs line is version 3 over tcp; the udp line
    // belongs to the portmapper. The mounting test gets through with version 3 over udp, so both
    // words appearing somewhere in the output is not enough.
    h_.root().answer("rpcinfo", 0, "   100000    2   udp    111  portmapper\n   100003    3   tcp   2049  nfs\n");
    local("LOCAL@Engineering Setup@System@Network Config@NFS Mount");
    EXPECT_EQ(GL_NFS_Mounted, 0);
    ASSERT_NE(pane_top(), nullptr);
    EXPECT_STREQ(pane_top()->title, "Error");
    EXPECT_EQ(paneText(), "It failed.\nPlease confirm the server address.");
    const std::vector<std::string> calls = toolCalls();
    // Position of a tool's first call, or -1 when it never ran. The brackets match the form
    // toolCalls returns.
    auto at = [&](const std::string& tool) {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == "[" + tool + "]")
                return (int)i;
        return -1;
    };
    // Has to stop the test: with ping at -1, any call of rpcinfo would pass the order check below.
    ASSERT_GE(at("/bin/ping"), 0);
    EXPECT_GT(at("/usr/sbin/rpcinfo"), at("/bin/ping"));
    EXPECT_EQ(at("/bin/mount"), -1);
    // Button 52 is the mount button, lit while mounted, and 51 opens the server address. After a
    // failure the address stays open to change.
    EXPECT_EQ(BT_GetOnOff(52), 0);
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
}

TEST_F(NetConfPage, MountAndUnmountLightTheButtonAndGuardTheServer)
{
    enter(0x73110000);
    h_.root().answer("ping", 0);
    h_.root().answer("rpcinfo", 0, "   100003    3   udp   2049  nfs\n");
    local("LOCAL@Engineering Setup@System@Network Config@NFS Mount");
    EXPECT_EQ(GL_NFS_Mounted, 1);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(BT_GetOnOff(52), 1);
    // While the share is mounted the server address can't be edited; unmounting opens it again.
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);
    // Mounted: pressed again, it unmounts without asking.
    local("LOCAL@Engineering Setup@System@Network Config@NFS Mount");
    EXPECT_EQ(GL_NFS_Mounted, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(BT_GetOnOff(52), 0);
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
}

TEST_F(NetConfPage, TheServerIsTypedOnAKeyboardAndShownOnlyFromItsTally)
{
    enter(0x73110000);
    // A server text holding control characters (as a stray tally could leave it) is sent
    // without them.
    qlx_strncpy(GL_NFS_Server, "srv\x01;rm\n", 32);
    Net_TestReset();
    local("LOCAL@Engineering Setup@System@Network Config@NFS Server");
    // The keyboard starts with the stored text as it is, control characters included. Cleaning
    // happens only on the way out.
    enterKeyboard("Server Address", "srv\x01;rm\n");
    // 0x01 and the line feed are gone, while the semicolon stays: the page does not judge what the
    // text means.
    EXPECT_EQ(lines(), (std::vector<std::string>{"put Info@System Setup Data@NFS Server#srv;rm"}));
    qlx_strncpy(GL_NFS_Server, "10.0.0.50", 32);
    tally("Info@System Setup Data@NFS Server", "10.0.0.50");
    EXPECT_STREQ(LS_GetData(2, 0, 0), "10.0.0.50");
    // The stored address is set by hand here, and the tally then makes the page show it.
    qlx_strncpy(GL_NFS_Server, "10.0.0.60", 32);
    tally("Info@System Setup Data@NFS Server", "10.0.0.60");
    EXPECT_STREQ(LS_GetData(2, 0, 0), "10.0.0.60");
}

TEST_F(NetConfPage, TheSetupLockGreysTheEditingButtonsButNotTheTabs)
{
    // The lock is set before entering, so the buttons are already grey when the page is first
    // built.
    EngSetupTest_LockPage(0x73110000);
    enter(0x73110000);
    for (int id : {33, 38, 51, 52})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    // A mount state change keeps the server button grey.
    tally("Info@System Setup Data@NFS Server", "10.0.0.50");
    // Nothing is mounted, so without the lock this update would leave the server button enabled.
    // The lock has to win in the update path as well as on entering.
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);
    // Asks for the other page in the same deferred way as the page itself does, and the passes
    // that follow carry it out. A lock that also stopped page changes would leave the old number
    // standing.
    GL_CreatePage = 0x73110098;
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, 0x73110098u);
    // Unlocking is checked by entering again, not by expecting the buttons to change on the spot.
    SetupLock.enabled = 0;
    enter(0x73110000);
    for (int id : {33, 38, 51, 52})
        EXPECT_EQ(BT_GetVisible(id), BTE_ENABLED) << id;
}

TEST_F(NetConfPage, NfsConfigReadsShowsAndSendsItsThreeSettings)
{
    qlx_strncpy(GL_NFS_MountPoint, "/qlxfiles", 32);
    qlx_strncpy(GL_NFS_MountOption, "retrans=5,soft,tcp", 32);
    enter(0x73110098);
    // Filtering by the common start of the path leaves out the frame's lines; the three reads must
    // still come in this order.
    EXPECT_EQ(queued("Info@System Setup Data"), (std::vector<std::string>{"read Info@System Setup Data@NFS Server",
                                                 "read Info@System Setup Data@NFS Mount Point",
                                                 "read Info@System Setup Data@NFS Mount Option"}));
    EXPECT_STREQ(LS_GetData(1, 0, 1), "Shared Directory");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "retrans=5,soft,tcp");
    struct Case {
        const char* button;
        const char* caption;
        const char* start;
        const char* line;
    } cases[] = {
        {"Server", "Server Address", "10.0.0.50", "put Info@System Setup Data@NFS Server#10.0.0.50"},
        {"Mount Point", "Shared Directory", "/qlxfiles", "put Info@System Setup Data@NFS Mount Point#/qlxfiles"},
        {"Mount Option", "Mount Option", "retrans=5,soft,tcp",
         "put Info@System Setup Data@NFS Mount Option#retrans=5,soft,tcp"},
    };
    // Each setting is confirmed unchanged, so the line must carry the start text whole. Resetting
    // first keeps the previous setting's line out of the comparison.
    for (const Case& c : cases) {
        Net_TestReset();
        local(("LOCAL@Engineering Setup@System@Network Config@NFS Config@" + std::string(c.button)).c_str());
        enterKeyboard(c.caption, c.start);
        EXPECT_EQ(lines(), (std::vector<std::string>{c.line})) << c.button;
    }
    // A 31-character directory with a line feed typed after it: the line feed never travels.
    const std::string thirty(30, 'd');
    // The slash and 30 letters make 31 characters, the most the 32-byte setting can hold.
    qlx_strncpy(GL_NFS_MountPoint, ("/" + thirty).c_str(), 32);
    Net_TestReset();
    local("LOCAL@Engineering Setup@System@Network Config@NFS Config@Mount Point");
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    // Code 10 is a different key from SDLK_RETURN, which is 13. It goes in as a typed character
    // and does not confirm, so enterKeyboard can't be used here.
    Kw4Harness::key((SDLKey)'\n');
    Kw4Harness::key(SDLK_RETURN);
    h_.pass(30, 10);
    EXPECT_EQ(lines(), (std::vector<std::string>{"put Info@System Setup Data@NFS Mount Point#/" + thirty}));
    // The shown setting follows the tallies only.
    qlx_strncpy(GL_NFS_MountOption, "hard", 32);
    tally("Info@System Setup Data@NFS Mount Option", "hard");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "hard");
}

TEST_F(NetConfPage, DefaultSendsTheThreeDefaultsAndDefineAsksFirst)
{
    enter(0x73110098);
    // Pressed twice because the second press must send all three again, though the defaults were
    // sent just before. No pane may come up, unlike for Define.
    for (int i = 0; i < 2; ++i) {
        Net_TestReset();
        local("LOCAL@Engineering Setup@System@Network Config@NFS Config@Default");
        EXPECT_EQ(lines(), (std::vector<std::string>{"put Info@System Setup Data@NFS Server#" + std::string(GL_NFS_DefaultServer),
                                                     "put Info@System Setup Data@NFS Mount Point#/qlxfiles",
                                                     "put Info@System Setup Data@NFS Mount Option#retrans=5,soft,tcp"}));
    }
    EXPECT_EQ(Pane_GetActiveID(), 0);
    Net_TestReset();
    local("LOCAL@Engineering Setup@System@Network Config@NFS Config@Define");
    const int pane = NetConfDefine_PaneID;
    ASSERT_GT(pane, 0);
    Pane_Quit(pane);
    answer(pane, 2);
    EXPECT_TRUE(lines().empty());
    local("LOCAL@Engineering Setup@System@Network Config@NFS Config@Define");
    Pane_Quit(NetConfDefine_PaneID);
    // The pane's number is still in the variable after Pane_Quit, and the answer relies on that.
    // The line sent is the same one that Define on the other page sends.
    answer(NetConfDefine_PaneID, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"put Engineering Setup@System@Network Config@Define#true"}));
}

// Both pages as drawn, compared with references checked by eye (KW4_NETCONF_WRITE_REFERENCE
// writes them again).
TEST_F(NetConfPage, BothPagesMatchTheirReferences)
{
    enter(0x73110000);
    tally(kList, "KILL");
    tally(kList, "PNL001D001,PNL1,10.1.1.1,10.129.1.1,");
    tally(kList, "SWR001D001,SWR1,10.1.2.1,10.129.2.1,");
    tally(kList, "SWR001D002,SWR2,10.1.2.2,10.129.2.2,");
    tally(kList, "FXU001D001,FXU1,10.1.3.1,10.129.3.1,");
    tally(kList, "FXU001D002,FXU2,10.1.3.2,10.129.3.2,");
    // A few passes let the tallied rows reach the screen before it is compared. A result of 0 is a
    // match over the full 800 by 600.
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/syssetup/data/netconf.png", 0, 0, 800, 600,
                                         "KW4_NETCONF_WRITE_REFERENCE"),
              0);
    // Both settings are drawn on the page, so they are pinned to fixed texts; the server address
    // comes from SetUp.
    qlx_strncpy(GL_NFS_MountPoint, "/qlxfiles", 32);
    qlx_strncpy(GL_NFS_MountOption, "retrans=5,soft,tcp", 32);
    enter(0x73110098);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/syssetup/data/nfsconf.png", 0, 0, 800, 600,
                                         "KW4_NETCONF_WRITE_REFERENCE"),
              0);
}

// The whole program's table: the top menu's Engineering Setup field, the page jump, the left
// and the bottom tabs all lead to the pages.
TEST(NetConfReach, TopMenuFieldPageJumpAndTabsOpenThePages)
{
    Page_SetTable(nullptr);
    Kw4Harness h;
    h.start();
    h.finishStartup();
    // Bottom tabs are 86 apart from x = 101, and 42 more lands near the middle of one: the first
    // is clicked at 143, the third at 101 + 172 + 42 = 315.
    auto tab = [&](int x, int y) { pagejump::click(h, x, y); };
    SendDummyTally("TopMenu#Engineering Setup");
    h.pass(3);
    EXPECT_EQ(GL_NowPage, 0x73110000u);
    // An ASSERT that fails inside the helper ends only the helper. This wrapper stops the test
    // too, so later clicks don't run on the wrong page.
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h, "7311.98"));
    EXPECT_EQ(GL_NowPage, 0x73110098u);
    tab(101 + 42, 563);  // bottom tab 1
    EXPECT_EQ(GL_NowPage, 0x73110000u);
    // Goes back to the sub-page first; otherwise the left tab would lead to the page already shown
    // and prove nothing.
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h, "7311.98"));
    tab(48, 100);  // left tab 1: the group's page last shown, sub-page cleared
    EXPECT_EQ(GL_NowPage, 0x73110000u);
    tab(101 + 86 * 2 + 42, 563);  // Format
    // Only the upper half is compared, so whichever sub-page Format opens is accepted.
    EXPECT_EQ(GL_NowPage & 0xFFFF0000u, 0x73130000u);
    tab(101 + 42, 563);
    EXPECT_EQ(GL_NowPage, 0x73110000u);
    // The pad takes the page as "7311" (a sub-page beginning with 0 is refused there); the
    // panel's page request names it "7311.00".
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h, "7311.98"));
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h, "7311"));
    EXPECT_EQ(GL_NowPage, 0x73110000u);
    EXPECT_EQ(GetWindow(), 0);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h, "7311.98"));
    SendDummyTally("Page#7311.00");
    h.pass(3);
    EXPECT_EQ(GL_NowPage, 0x73110000u);
    CreatePage(0x00110000);
    Page_ResetState();
    // The group remembers the page last shown, and that outlives the harness. Its first entry is
    // put back so that later tests start from the same page.
    vf_engsetup[0].page = 0x73110000;
}

}  // namespace
