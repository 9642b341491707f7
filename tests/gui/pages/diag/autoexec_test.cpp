// The Auto Execute page: what a file of raw commands loads to, the run with its waits and the
// pass counter, the unrestricted-recorder toggle and the continuous-load knob.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ini.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/diag/autoexec.h"
#include "pages/macros/mmrecord.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Writes a command file to the medium, has the page load it, and checks both the loaded entries
// and what a run of them queues. Entering the page or pressing Refresh reads the file, so a test
// that writes it after entering must press Refresh before Start. A run advances only as the
// harness makes main-loop passes, and its output is read back from the queued "raw " lines. The
// path below serves both as the page's import path and as the place file() writes to, and the two
// must agree.
const char kMedium[] = "/mnt/usb/usb1";

class SvcAutoExecTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install({PageRows_DiagAutoExec[0]});
        AutoExec_Reset();
        GL_USB_AutoScan = 0;
        snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", kMedium);
        GL_MenuMacroUnrestrict = 0;
        // Handed over before any test changes the value, as the knob test stores several of its
        // own.
        keep(GL_ContinuousLoad);
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        AutoExec_Reset();
        GL_MenuMacroUnrestrict = 0;
    }
    void file(const std::string& text) { h_.root().write(std::string(kMedium) + "/autoexec.txt", text); }
    void button(const char* item)
    {
        // The joined path is a temporary that lives until SendMessage returns, so its pointer is
        // good only for the length of the call.
        SendMessage(LMSG_BTNSEL, (MsgArg)(std::string("LOCAL@Auto Execute Menu@") + item).c_str(), (MsgArg) "*", 0, 0);
    }
    // The raw lines queued so far, in order.
    static std::vector<std::string> raws() { return queued("raw "); }
};

}  // namespace

TEST_F(SvcAutoExecTest, FileLinesLoadOnlyWhenSoundAndBounded)
{
    // Far longer than any command kept here, yet its two waits are sound, so only its length can
    // get it refused. The line behind it must still be read from its own start.
    const std::string longLine = std::string(2000, 'a') + ",1,2";
    std::string file_text = "#comment,1,2\n"                         // skipped: comment
                            "put A#1,100,300\n"                      // kept
                            "only,one comma\n"                       // skipped: one comma
                            + longLine + "\n"                        // skipped whole
                            "tail,3,4\n"                             // kept: not the long line's tail
                            "neg,-5,10\n"                            // negative
                            "rev,300,100\n"                          // reversed
                            "word,ten,20\n"                          // not a number
                            "big,1,12345678\n"                       // eight digits
                            "ctl\tx,1,2\n"                           // control character
                            "crlf,7,8\r\n"                           // kept, CR dropped
                            "spaces, 5 , 6 \n";                      // kept
    file(file_text);
    enter(PAGE_AUTOEXEC);
    struct Want {
        const char *cmd, *w1, *w2;
    } want[] = {{"put A#1", "100", "300"}, {"tail", "3", "4"}, {"crlf", "7", "8"}, {"spaces", "5", "6"}};
    // Fatal on purpose: the loop below indexes four entries and would read rows that were not
    // loaded.
    ASSERT_EQ(Menu5555_Max, 4);
    ASSERT_EQ(LS_GetNData(1), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(Menu5555[i].line, want[i].cmd) << i;
        // Every row shows the entry it holds.
        EXPECT_STREQ(LS_GetData(1, 0, i), Menu5555[i].line) << i;
        EXPECT_STREQ(LS_GetData(1, 1, i), want[i].w1) << i;
        EXPECT_STREQ(LS_GetData(1, 2, i), want[i].w2) << i;
        // Compares the number with the text, so " 5 " must have been parsed to 5 and not merely
        // shown without its blanks.
        EXPECT_EQ(std::to_string(Menu5555[i].wait1), want[i].w1);
    }
}

TEST_F(SvcAutoExecTest, AtMost128EntriesAndAMissingFileLeavesTheListEmpty)
{
    // Entered before the file exists, so the list must be empty and not left over from elsewhere.
    enter(PAGE_AUTOEXEC);
    EXPECT_EQ(Menu5555_Max, 0);
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += "c" + std::to_string(i) + ",1,2\n";
    file(many);
    button("Refresh");
    // Of the 200 lines the first 128 stay, c0 to c127; the rest are dropped and do not push out
    // earlier ones.
    ASSERT_EQ(Menu5555_Max, MENU5555_MAX);
    EXPECT_STREQ(Menu5555[127].line, "c127");
}

TEST_F(SvcAutoExecTest, StartOnAnEmptyListIsRefused)
{
    enter(PAGE_AUTOEXEC);
    button("Start");
    // Twenty passes give a run that had started by mistake the time to send something.
    h_.pass(20);
    // -1 means that no entry is running.
    EXPECT_EQ(Menu5555_ExecLine, -1);
    EXPECT_TRUE(raws().empty());
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(52), BTE_DISABLED);
}

TEST_F(SvcAutoExecTest, RunSendsRawLinesWithWaitsInRangeAndCountsPasses)
{
    file("put A#1,100,300\nput B#2,20,20\nput C#3,0,0\n");
    enter(PAGE_AUTOEXEC);
    button("Start");
    // While a run goes on, Start (51) and the unrestrict toggle (54) are off, and Stop (52) is the
    // one that can be pressed.
    for (int id : {49, 51, 54})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    EXPECT_EQ(BT_GetVisible(52), BTE_ENABLED);
    // Pass by pass (10 ms each): the time each raw line leaves.
    std::vector<std::pair<int, std::string>> sent;
    std::vector<int> counterAt;
    int now = 0;
    // Nine lines are three passes through the list. By the upper limits below the eight gaps take
    // at most 310 + 30 + 10 + 310 + 30 + 10 + 310 + 30 = 1040 ms, so 5000 ms only ends a run that
    // has stalled.
    while (sent.size() < 9 && now < 5000) {
        // The queue is only read, never emptied, so new lines are found by comparing its length
        // before and after the pass.
        const size_t before = raws().size();
        h_.pass();
        now += 10;
        const auto r = raws();
        for (size_t i = before; i < r.size(); ++i) {
            sent.push_back({now, r[i]});
            counterAt.push_back(Menu5555_ExecCounter);
        }
    }
    ASSERT_EQ(sent.size(), 9u);
    const char* order[3] = {"raw put A#1", "raw put B#2", "raw put C#3"};
    const int lo[3] = {100, 20, 0}, hi[3] = {300, 20, 0};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].second, order[i % 3]) << i;
        // The pass counter rises as entry 0 runs, once a pass through the list.
        EXPECT_EQ(counterAt[i], int(i / 3) + 1) << i;
        if (i + 1 < sent.size()) {
            const int gap = sent[i + 1].first - sent[i].first;
            // The wait counts down by whole ticks of 10 ms; one tick more at most.
            EXPECT_GE(gap, lo[i % 3] < 10 ? 10 : lo[i % 3]) << i;
            EXPECT_LE(gap, hi[i % 3] + 10) << i;
        }
    }
    button("Stop");
    const size_t n = raws().size();
    // Fifty passes are 500 ms, longer than the longest wait of 300, so a run that had not stopped
    // would have sent another line.
    h_.pass(50);
    EXPECT_EQ(raws().size(), n);
    EXPECT_EQ(BT_GetVisible(52), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
}

TEST_F(SvcAutoExecTest, UnrestrictToggleHandsItsStateBack)
{
    enter(PAGE_AUTOEXEC);
    // The flag starts at 0 from SetUp, so the two presses turn it on and off again and leave it 0
    // for the check during a run.
    for (int want : {1, 0}) {
        Net_TestReset();
        button("MenuMacroUnrestrict");
        h_.pass();
        EXPECT_EQ(GL_MenuMacroUnrestrict, want);
        EXPECT_EQ(BT_GetOnOff(54), want);
    }
    // Not while a run goes on.
    file("x,1000,1000\n");
    button("Refresh");
    button("Start");
    button("MenuMacroUnrestrict");
    EXPECT_EQ(GL_MenuMacroUnrestrict, 0);
}

TEST_F(SvcAutoExecTest, ContinuousLoadKnobInSeconds)
{
    struct Case {
        // Stored in milliseconds, shown in whole seconds. A part of a second counts as a full one,
        // and the stored value follows: 500 shows 1 and becomes 1000, while 0 stays 0.
        int stored, shown, after;
    } cases[] = {{500, 1, 1000}, {0, 0, 0}, {5000, 5, 5000}, {999, 1, 1000}};
    for (const Case& c : cases) {
        GL_ContinuousLoad = c.stored;
        enter(PAGE_AUTOEXEC);
        EXPECT_EQ(GL_ContinuousLoad, c.after) << c.stored;
        double v = -1;
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == 3)
                v = Knob[i].value;
        EXPECT_EQ(v, c.shown) << c.stored;
    }
    SendMessage(LMSG_KNOBVAR, 3, 5, 1, 0);
    EXPECT_EQ(GL_ContinuousLoad, 5000);
    // 250 would be 250000 ms; the knob stops at 100 seconds.
    SendMessage(LMSG_KNOBVAR, 3, 250, 1, 0);
    EXPECT_EQ(GL_ContinuousLoad, 100000) << "held to the knob's range";
}

TEST_F(SvcAutoExecTest, ScreenWithALoadedList)
{
    file("put Misc@Test@One#1,100,300\nput Misc@Test@Two#2,50,80\nraw-looking 01 02 03,0,10\n");
    enter(PAGE_AUTOEXEC);
    button("Start");
    // Forty passes, 400 ms, let the run get under way, so the counter has left 0 when the screen
    // is read.
    h_.pass(40);
    EXPECT_GE(Menu5555_ExecCounter, 1);
    EXPECT_EQ(screen(505, 475), rgb(0xE48B1B)) << "the pass counter box";
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/auto_execute.png", 800, 600, shot::grab(0, 0, 800, 600));
}
