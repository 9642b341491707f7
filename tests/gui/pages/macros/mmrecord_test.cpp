// The menu macro recorder, the editing operations on the working copy, the store, and the
// player's timing and lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/mainloop.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/tally.h"
#include "base/cmdtext.h"
#include "pages/macros/mmpages.h"
#include "pages/macros/mmrecord.h"
#include "support/testroot.h"
#include "util/alloc.h"
#include "widgets/nb.h"

namespace {

std::vector<std::string> commandsOf(const MenuMacroEvent* e)
{
    std::vector<std::string> out;
    for (int i = 1; e && i <= e->count; i++)
        out.push_back(mm_event_command(e, i) ? mm_event_command(e, i) : "<none>");
    return out;
}

class MenuMacroRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        reset();  // the recorder holds whatever earlier tests sent
        used_ = UsedMemPtr;
        GL_NowPage = 0x11110000;
        MenuMacro_TouchCount = 100;
        root_.write("/mnt/data/Menu_Macro_tmp/.folder", "");
    }
    void TearDown() override
    {
        reset();
        Net_TestReset();
        GL_NowPage = 0;
        MenuMacro_TouchCount = 0;
        EXPECT_EQ(used_, UsedMemPtr);  // every event block given back
    }
    static void reset()
    {
        MM_Macros_Reset();
        SYS_FXUReference = 0;
        SYS_FXUChannel = 0;
        GL_MM_Knob_Protcol = 0;
    }
    // A touch: the next lines belong to a new event.
    static void touch() { MenuMacro_TouchCount++; }
    static void send(const std::string& line) { Net_SendCommand(line.c_str()); }
    // A register of events, each a list of commands (with their line feeds).
    static void makeRegister(int number, const std::vector<std::vector<std::string>>& events)
    {
        for (const auto& ev : events) {
            touch();
            for (const auto& c : ev)
                mm_protcol_get(c.c_str());
            if (!GL_MenuMacro_Edit) {
                register_list1 = number;
                mm_edit_start(0);
                GL_MenuMacro_AT_Store = 0;
            }
            mm_event_set_after();
        }
        ASSERT_EQ(0, mm_register_store(number));
    }
    int used_ = 0;
    TestRoot root_;
};

TEST_F(MenuMacroRecorderTest, FilterTakesPausesPutsAndDefaultsOnly)
{
    struct Case {
        const char* line;
        int want;
    } cases[] = {
        {"Event@Pause Set#0.5\n", 1},
        {"put M/E-1@Key1@Key#On\n", 0},
        {"default M/E-1@Key1@Clip\n", 0},
        {"add M/E-1@Key1@Key\n", -1},
        {"read M/E-1@Key1@Key\n", -1},
        {"remove M/E-1@Key1@Key\n", -1},
        {"KW4WAIT#10\n", -1},
        // the texts are looked for anywhere in the line
        {"put 16@Frame Mem@Clip@Delete#1\n", -1},
        {"put Device@Router@Engineering Setup@System@X#1\n", -1},
        // "put File@" only at the start: a path holding "File@" further in is recorded
        {"put Frame Mem@Still@File@Name#x\n", 0},
        {"put File@Load#x\n", -1},
        {"put Info@Menu Macro@Run#3\n", -1},
        {"put Info@Operation Setup Data@Group Name@1#,x\n", -1},
        {"put Info@Operation Setup Data@Shortcut Name@1#1,0,0,0,\n", -1},
        {"put TopMenu@SubMenuSite#1\n", -1},
        {"put Frame Mem@File@Delete Thumbnail#1\n", -1},  // not on its own pages
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.want, mm_protcol_invalid_check(c.line)) << c.line;

    // The two frame-memory pages record the thumbnail delete whatever the tables say.
    for (PageId p : {0x21210000u, 0x25120000u}) {
        GL_NowPage = p;
        EXPECT_EQ(0, mm_protcol_invalid_check("put Frame Mem@File@Delete Thumbnail#1\n")) << std::hex << p;
    }
    GL_NowPage = 0x11110000;

    // Unrestricted: only the one text of the short table is refused.
    GL_MenuMacroUnrestrict = 1;
    EXPECT_EQ(0, mm_protcol_invalid_check("put File@Load#x\n"));
    EXPECT_EQ(0, mm_protcol_invalid_check("put Info@Menu Macro@Run#3\n"));
    EXPECT_EQ(-1, mm_protcol_invalid_check("put TopMenu@SubMenuSite#1\n"));
    EXPECT_EQ(-1, mm_protcol_invalid_check("read M/E-1@Key1@Key\n"));
}

TEST_F(MenuMacroRecorderTest, OneTouchIsOneEventSplitAfter255Commands)
{
    touch();
    send("add M/E-1@Key1@Key");  // refused lines change nothing
    for (int i = 0; i < 255; i++)
        send("put M/E-1@Key1@Gain#" + std::to_string(i));
    EXPECT_EQ(255, current_event_data.count);
    const uint16_t firstCount = current_event_data.count;
    // Insert the full event: the working copy then takes the rest as a second event.
    register_list1 = 4;
    GL_MenuMacro_Edit = 0;
    mm_edit_start(0x11110000);
    ASSERT_EQ(0, mm_event_set_after());
    for (int i = 255; i < 300; i++)
        send("put M/E-1@Key1@Gain#" + std::to_string(i));
    EXPECT_EQ(45, current_event_data.count);
    EXPECT_EQ("put M/E-1@Key1@Gain#255\n", commandsOf(&current_event_data).at(0));
    ASSERT_NE(nullptr, current_register_data);
    EXPECT_EQ(firstCount, current_register_data->count);
    ASSERT_NE(nullptr, current_register_data->next);
    EXPECT_EQ(45, current_register_data->next->count);  // auto insert took the new event
    EXPECT_EQ(2, register_event_max);
    EXPECT_EQ(300, mm_current_protcol_sum(0));
}

TEST_F(MenuMacroRecorderTest, AutomaticPausesAndWhatIsNotRecorded)
{
    touch();
    send("put M/E-1@Key1@Position#1.0");
    send("default M/E-1@Key1@Gain");
    EXPECT_EQ((std::vector<std::string>{"put M/E-1@Key1@Position#1.0\n", "Event@Pause Set#0.5\n",
                                        "default M/E-1@Key1@Gain\n"}),
              commandsOf(&current_event_data));
    SL_Reg_Pause_Auto_Insert = 1;
    event_pause_sec = 1.5;
    touch();
    send("put A#1");
    send("default B");
    send("put C@Position#2");  // the position's pause wins
    EXPECT_EQ((std::vector<std::string>{"put A#1\n", "Event@Pause Set#1.5\n", "default B\n", "put C@Position#2\n",
                                        "Event@Pause Set#0.5\n"}),
              commandsOf(&current_event_data));
    // A pause line is an event of its own, and the next line starts another.
    send("Event@Pause Set#3.0");
    EXPECT_EQ((std::vector<std::string>{"Event@Pause Set#3.0\n"}), commandsOf(&current_event_data));
    send("put D#1");
    EXPECT_EQ("put D#1\n", commandsOf(&current_event_data).at(0));

    // Knob turns from the panel, and a playing macro, are not recorded; Run Recycle records.
    const auto before = commandsOf(&current_event_data);
    touch();
    GL_MM_Knob_Protcol = 1;
    send("put E#1");
    GL_MM_Knob_Protcol = 0;
    GL_MenuMacro_Run = 1;
    send("put F#1");
    EXPECT_EQ(before, commandsOf(&current_event_data));
    SL_Reg_Recycle = 1;
    send("put G#1");
    EXPECT_EQ("put G#1\n", commandsOf(&current_event_data).at(0));
    SL_Reg_Recycle = 0;
    touch();
    send("put H#1");
    EXPECT_EQ("put G#1\n", commandsOf(&current_event_data).at(0));
    GL_MenuMacro_Run = 0;
}

TEST_F(MenuMacroRecorderTest, EditingOperationsKeepTheSelectionRight)
{
    register_list1 = 9;
    mm_edit_start(0x11110000);
    GL_MenuMacro_AT_Store = 0;
    // Insert After on an empty copy: one event, event 1 and line 1 selected.
    touch();
    send("put A#1");
    send("put A#2");
    ASSERT_EQ(0, mm_event_set_after());
    EXPECT_EQ(1, register_event_max);
    EXPECT_EQ(1, sel_event_no);
    EXPECT_EQ(1, sel_list_point);
    touch();
    send("put B#1");
    ASSERT_EQ(0, mm_event_set_after());
    EXPECT_EQ(2, sel_event_no);
    EXPECT_EQ(3, sel_list_point);
    touch();
    send("put C#1");
    ASSERT_EQ(0, mm_event_set_before());  // before B, taking its number
    EXPECT_EQ(2, sel_event_no);
    EXPECT_EQ(3, sel_list_point);
    EXPECT_EQ("put C#1\n", commandsOf(current_register_data->next).at(0));
    touch();
    send("put D#1");
    ASSERT_EQ(0, mm_event_set_modify());  // C replaced by D
    EXPECT_EQ("put D#1\n", commandsOf(current_register_data->next).at(0));
    EXPECT_EQ(3, register_event_max);
    // Delete: the next event takes the place; the last one removed moves the selection back.
    ASSERT_EQ(0, mm_event_del());
    EXPECT_EQ("put B#1\n", commandsOf(current_register_data->next).at(0));
    EXPECT_EQ(2, sel_event_no);
    EXPECT_EQ(3, sel_list_point);
    ASSERT_EQ(0, mm_event_del());
    EXPECT_EQ(1, sel_event_no);
    EXPECT_EQ(1, sel_list_point);
    ASSERT_EQ(0, mm_event_del());  // the only event
    EXPECT_EQ(nullptr, current_register_data);
    EXPECT_EQ(0, sel_event_no);
    EXPECT_EQ(0, register_event_max);
    EXPECT_EQ(0, sel_list_point);
    // Modify without a copy is refused.
    EXPECT_EQ(-1, mm_event_set_modify());
}

TEST_F(MenuMacroRecorderTest, StoreRefusesALockedRegisterAndEmptyingRemovesTheFile)
{
    makeRegister(12, {{"put A#1\n"}, {"put B#1\n", "put B#2\n"}});
    EXPECT_EQ(3, reg_data[11].count);
    EXPECT_TRUE(root_.exists("/mnt/data/Menu_Macro_tmp/mm_reg12.tmp"));
    EXPECT_EQ(0, GL_MenuMacro_Edit);
    EXPECT_EQ(12, GL_MenuMacro_Current_No);

    reg_data[4].first = mm_chain_copy(reg_data[11].first);
    reg_data[4].count = 3;
    reg_data[4].lock = 1;
    register_list1 = 12;
    mm_edit_start(0x54310000);
    EXPECT_EQ(-1, mm_register_store(5));
    EXPECT_EQ(1, mm_store_refusal);
    EXPECT_EQ(1, GL_MenuMacro_Edit);

    // Storing the working copy emptied removes the register's file (through the runner).
    mm_store_refusal = 0;
    while (current_register_data)
        mm_event_del();
    EXPECT_EQ(0, mm_register_store(12));
    EXPECT_EQ(1, MM_macro_data_enpty(12));
    EXPECT_EQ(0x54310000u, GL_CreatePage);
    GL_CreatePage = 0;
}

TEST_F(MenuMacroRecorderTest, InsertionStopsAtTheLimits)
{
    register_list1 = 1;
    mm_edit_start(0);
    GL_MenuMacro_AT_Store = 0;
    for (int i = 0; i < 99; i++) {
        touch();
        send("put A#" + std::to_string(i));
        const int r = mm_event_set_after();
        EXPECT_EQ(i < 99 ? 0 : -1, r) << i;
    }
    EXPECT_EQ(99, register_event_max);
    touch();
    send("put Z#1");
    EXPECT_EQ(-1, mm_event_set_after());  // above 98 events
    EXPECT_EQ(0, GL_MM_AT_Store_Enable);
    EXPECT_EQ(-1, mm_event_set_before());
}

// ---- player

class MenuMacroPlayerTest : public MenuMacroRecorderTest {
protected:
    // The lines queued since the last call, line feeds dropped, empty ones left out.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        auto all = Net_PeekTextQueue();
        for (size_t i = seen_; i < all.size(); i++) {
            std::string s = all[i];
            while (!s.empty() && s.back() == '\n')
                s.pop_back();
            if (!s.empty())
                out.push_back(s);
        }
        seen_ = all.size();
        return out;
    }
    size_t seen_ = 0;
};

TEST_F(MenuMacroPlayerTest, EventsFollowTheIntervalAndTheRunEnds)
{
    makeRegister(3, {{"put A#1\n"}, {"put B#1\n"}, {"put C#1\n"}});
    sent();
    ASSERT_EQ(0, mm_macro_run(3));
    EXPECT_EQ(1, GL_MenuMacro_Run);
    EXPECT_EQ(-1, mm_macro_run(3));  // one run at a time
    std::vector<std::pair<int, std::string>> at;
    int ms = 0;
    for (; ms <= 2000 && GL_MenuMacro_Run; ms += 10) {
        mm_auto_run_exec(10);
        for (auto& s : sent())
            at.push_back({ms, s});
    }
    ASSERT_EQ(3u, at.size());
    EXPECT_EQ("put A#1", at[0].second);
    EXPECT_EQ("put B#1", at[1].second);
    EXPECT_EQ("put C#1", at[2].second);
    EXPECT_EQ(0, at[0].first);
    EXPECT_EQ(500, at[1].first);
    EXPECT_EQ(1000, at[2].first);
    EXPECT_EQ(1500, ms - 10);  // the run ends one interval after the last event
    EXPECT_EQ(1, register_list3);
}

TEST_F(MenuMacroPlayerTest, PausesPositionsChannelsAndTheRunReport)
{
    SYS_FXUReference = 1;
    SYS_FXUChannel = 1;
    makeRegister(5, {{"Event@Pause Set#2.0\n"}, {"put FXU@Key#1\n", "put M/E-1@Key1@Position#3\n"}});
    // the recorder's masks were the ones set above; the player compares with the present ones
    SYS_FXUReference = 2;
    sent();
    RegDataWaitList[4] = 100;
    ASSERT_EQ(0, mm_macro_run(5));
    mm_auto_run_exec(10);  // the pause event: nothing sent, 2000 ms wait
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(2000, GL_MenuMacro_Pause);
    int waited = 0;
    while (sent().empty() && waited < 5000) {
        mm_auto_run_exec(10);
        waited += 10;
    }
    EXPECT_EQ(2000, waited);
    // (sent() above already took the event's lines; look at the queue whole.)
    std::vector<std::string> all;
    for (auto s : Net_PeekTextQueue()) {
        while (!s.empty() && s.back() == '\n')
            s.pop_back();
        if (!s.empty())
            all.push_back(s);
    }
    EXPECT_EQ((std::vector<std::string>{"put Info@FXU@RefCH#00000001", "put FXU@Key#1", "put M/E-1@Key1@Position#3",
                                        "read M/E-1@Key1@Position"}),
              std::vector<std::string>(all.end() - 4, all.end()));
    for (const auto& s : all)
        EXPECT_EQ(std::string::npos, s.find("Info@Menu Macro@Run")) << s;  // not from the panel's start
    while (GL_MenuMacro_Run)
        mm_auto_run_exec(10);

    // A start from Recall & Run reports the run.
    sent();
    GL_MenuMacro_Current_No = 5;
    ASSERT_EQ(0, mm_current_macro_run(0, 1));
    EXPECT_EQ((std::vector<std::string>{"put Info@Menu Macro@Run#5"}), sent());
}

TEST_F(MenuMacroPlayerTest, EmptyRegistersOutOfRangeAndEditing)
{
    sent();
    for (int n : {0, 100, -1})
        EXPECT_EQ(-1, mm_macro_run(n)) << n;
    ASSERT_EQ(0, mm_macro_run(12));  // empty: the run ends at the next tick
    EXPECT_EQ(1, GL_MenuMacro_Run);
    mm_auto_run_exec(10);
    EXPECT_EQ(0, GL_MenuMacro_Run);
    EXPECT_TRUE(sent().empty());
    while (GL_MenuMacro_Pause)
        mm_auto_run_exec(10);
    register_list1 = 1;
    mm_edit_start(0);
    EXPECT_EQ(-1, mm_macro_run(12));
    EXPECT_EQ(0, GL_MenuMacro_Run);
}

// The panel's run tally with values that name no register starts nothing; one that names an
// empty register ends at the next tick without a line.
TEST_F(MenuMacroPlayerTest, RunTallyValuesOutsideTheRegisters)
{
    sent();
    for (const char* v : {"0", "100", "abc", "-1", ""}) {
        GlobalTally_Proc("Info@Menu Macro@Run", v, Hash("Info@Menu Macro@Run"));
        EXPECT_EQ(0, GL_MenuMacro_Run) << v;
    }
    GlobalTally_Proc("Info@Menu Macro@Run", "12", Hash("Info@Menu Macro@Run"));
    EXPECT_EQ(1, GL_MenuMacro_Run);
    EXPECT_EQ(12, GL_MenuMacro_Current_No);
    mm_auto_run_exec(10);
    EXPECT_EQ(0, GL_MenuMacro_Run);
    EXPECT_TRUE(sent().empty());
}

// Pause commands whose seconds are no number or negative wait nothing: the next event plays on
// the next pass.
TEST_F(MenuMacroPlayerTest, BadPauseValuesWaitNothing)
{
    // (The recorder makes a pause line an event of its own; a file may hold them inside one.)
    root_.write("/mnt/data/Menu_Macro_tmp/mm_reg08.tmp",
                "Header:P,0,5\nFXU CH:0,0\nEvent:put A#1\nContnue:Event@Pause Set#abc\n"
                "FXU CH:0,0\nEvent:put B#1\nContnue:Event@Pause Set#-1\nFXU CH:0,0\nEvent:put C#1\n");
    mm_macro_file_load(7);
    sent();
    ASSERT_EQ(0, mm_macro_run(8));
    std::vector<std::string> got;
    for (int i = 0; i < 3; i++) {
        mm_auto_run_exec(10);
        for (auto& l : sent())
            got.push_back(l);
    }
    EXPECT_EQ((std::vector<std::string>{"put A#1", "put B#1", "put C#1"}), got);
}

TEST_F(MenuMacroPlayerTest, StopKeepsTheStepAndRunContinuesFromTheNextEvent)
{
    std::vector<std::vector<std::string>> events;
    for (int e = 0; e < 10; e++)
        events.push_back({"put E" + std::to_string(e) + "#1\n", "put E" + std::to_string(e) + "#2\n"});
    RegDataWaitList[6] = 0;
    makeRegister(7, events);
    RegDataWaitList[6] = 0;
    ASSERT_EQ(0, mm_macro_run(7));
    for (int i = 0; i < 4; i++)
        mm_auto_run_exec(10);  // four events: eight commands
    EXPECT_EQ(9, register_list3);
    ASSERT_EQ(0, mm_current_macro_stop());
    mm_auto_run_exec(10);
    EXPECT_EQ(0, GL_MenuMacro_Run);
    EXPECT_EQ(9, register_list3);
    // From command 8 (inside the fourth event) the run starts at the fifth event's first.
    sent();
    ASSERT_EQ(0, mm_current_macro_run(1, 8));
    EXPECT_EQ(9, register_list3);
    mm_auto_run_exec(10);
    EXPECT_EQ((std::vector<std::string>{"put E4#1", "put E4#2"}), sent());
    mm_current_macro_stop();
    mm_auto_run_exec(10);
}

}  // namespace
