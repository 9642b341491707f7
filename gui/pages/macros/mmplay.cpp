// The menu macro player: sends a register's recorded lines again, one event a tick, with the
// register's interval (or a pause command's wait) after each event.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "pages/macros/mmrecord.h"
#include "services/filexfer.h"
#include "util/alloc.h"

// Plays a register from a private copy of its event chain, playing and freeing the head at each
// step. A start either goes straight into mm_current_macro_run or, with the run page on screen, is
// left as a request flag that the page takes up on its next tick. After that mm_auto_run_exec
// counts the wait down by the elapsed time and plays one event when it is over. A stop only
// empties the copy; the next call then finds nothing to play and ends the run.
MenuMacroEvent* run_register_data;
int GL_MenuMacro_Stop, GL_MenuMacro_Pause, local_tick_counter, register_list3 = 1;
MMRunPage mm_run_page;
int mm_run_request, mm_run_report;

namespace {
const char PANEL_CMD[] = "Info@Menu Macro@Run";
const char kPause[] = "Event@Pause Set#";  // 16 characters
const PageId kRunPage = 0x54310000;

// Sends one recorded command (its own line feed is cut by the sender).
void sendRecorded(const MenuMacroEvent& e, const char* cmd)
{
    // The event carries the FXU reference and channel that were set when it was recorded. Where
    // they differ from the present ones they are sent first, so that the command meets the same
    // selection as before.
    if (strstr(cmd, "FXU@")) {
        if (e.fxu_reference != uint32_t(SYS_FXUReference))
            Net_SendCommandFormat("put Info@FXU@RefCH#%08lX", (unsigned long)e.fxu_reference);
        if (e.fxu_select != uint32_t(SYS_FXUChannel))
            Net_SendCommandFormat("put Info@FXU@SelCH#%08lX", (unsigned long)e.fxu_select);
        Net_SendCommand(cmd);
    } else if (strstr(cmd, "@Position")) {
        Net_SendCommand(cmd);
        // The daemon reports where the position ended up.
        const char* path = strlen(cmd) > 4 ? cmd + 4 : "";
        const size_t n = strcspn(path, "#\n");
        Net_SendCommandFormat("read %.*s", int(n), path);
    } else {
        Net_SendCommand(cmd);
    }
    Net_SendCommandQueue();
}

// Plays the head of the run copy; false when none is left. Sets *waited when a pause command
// set the wait.
bool playOne(bool* waited)
{
    // All commands of the event go out in this one call. A pause among them does not split the
    // event but sets the wait that follows it, the last one winning: "Event@Pause Set#0.5" gives
    // 500 ms, a line without a number gives 0.
    MenuMacroEvent* e = run_register_data;
    if (!e)
        return false;
    for (int i = 1; i <= e->count; i++) {
        const char* cmd = mm_event_command(e, i);
        if (!cmd || !cmd[0])
            break;
        if (strstr(cmd, "Event@Pause Set")) {
            const double s = strlen(cmd) >= 16 ? atof(cmd + strlen(kPause)) : 0.0;
            GL_MenuMacro_Pause = int(s * 1000.0);
            *waited = true;
        } else {
            sendRecorded(*e, cmd);
        }
        register_list3++;
    }
    run_register_data = e->next;
    if (run_register_data)
        run_register_data->prev = nullptr;
    // Cut loose first, or the release would take the rest of the chain, which is still to be
    // played.
    e->next = nullptr;
    mm_chain_release(e);
    return true;
}
}  // namespace

int mm_macro_run(int number)
{
    if (GL_MenuMacro_Run == 1 || GL_MenuMacro_Edit == 1 || number < 1 || number > MM_REGISTERS)
        return -1;
    if (KW4_CALL(ScreenSaver_ShowsHook, 0))
        KW4_CALL(ScreenSaver_EndHook, 0);
    CurrentDataWait = RegDataWaitList[number - 1];
    register_list1 = number;
    GL_MenuMacro_Current_No = number;
    register_list3 = 1;
    // With the page on screen, 0 means that the run is asked for, not that it has begun; the
    // transfer check comes only with the page's tick. Report 1 keeps the run report from being
    // sent.
    if (GL_NowPage == kRunPage && mm_run_page.runStarted) {
        mm_run_request = 1;
        mm_run_report = 1;
        mm_run_page.runStarted();
        return 0;
    }
    if (mm_run_page.redraw)
        mm_run_page.redraw();
    return mm_current_macro_run(1, 1);
}

int mm_current_macro_run(int report, int from)
{
    if (BkgdFileTransfer_Check(0) || BkgdHDDTransfer_Check(0))
        return -1;
    const int n = GL_MenuMacro_Current_No;
    mm_chain_release(run_register_data);
    run_register_data = nullptr;
    if (n >= 1 && n <= MM_REGISTERS && mm_current_protcol_sum(n) >= from) {
        const MenuMacroEvent* e = reg_data[n - 1].first;
        int first = 1;
        // A run starts on a whole event. With events of 3, 2 and 4 commands, from 4 starts at
        // event 2, from 5 moves on to event 3 and step 6, and from 8 also ends at event 3, since
        // none follows it.
        while (e->next && first < from) {
            first += e->count;
            e = e->next;
        }
        register_list3 = first;
        // The copy from this event to the end.
        MenuMacroEvent* rest = mm_chain_copy(e);
        run_register_data = rest;
    }
    // Set even when nothing was copied: the next mm_auto_run_exec then finds no event and ends the
    // run.
    GL_MenuMacro_Run = 1;
    GL_MenuMacro_Stop = 0;
    local_tick_counter = 0;
    if (report == 0)
        Net_SendCommandFormat("put %s#%d", PANEL_CMD, n);
    return 0;
}

int mm_current_macro_stop()
{
    GL_MenuMacro_Pause = 0;
    local_tick_counter = 0;
    if (!run_register_data)
        return -1;
    mm_chain_release(run_register_data);
    run_register_data = nullptr;
    // GL_MenuMacro_Run stays 1 until the next mm_auto_run_exec, which sees this flag and leaves
    // the step counter where the run stopped instead of setting it to 1.
    GL_MenuMacro_Stop = 1;
    return 0;
}

int MM_macro_ext_stop() { return mm_current_macro_stop(); }

int mm_auto_run_exec(int elapsed)
{
    if (GL_MenuMacro_Pause > 0) {
        local_tick_counter += elapsed;
        if (local_tick_counter >= GL_MenuMacro_Pause)
            GL_MenuMacro_Pause = local_tick_counter = 0;
    }
    if (GL_MenuMacro_Run != 1 || GL_MenuMacro_Pause > 0)
        return 0;
    const bool onPage = GL_NowPage == kRunPage;
    const int previous = register_list3;
    bool waited = false;
    const bool played = playOne(&waited);
    if (played && onPage && mm_run_page.stepShown)
        mm_run_page.stepShown(previous);
    if (!played) {
        GL_MenuMacro_Run = 0;
        if (GL_MenuMacro_Stop == 1)
            GL_MenuMacro_Stop = 0;
        else
            register_list3 = 1;
        if (onPage && mm_run_page.runEnded)
            mm_run_page.runEnded();
    }
    if (!waited) {
        GL_MenuMacro_Pause = SL_Reg_PauseTime == 1 ? int(event_pause_sec * 1000.0) : CurrentDataWait;
        local_tick_counter = 0;
    }
    if (onPage && mm_run_page.redraw)
        mm_run_page.redraw();
    return 0;
}

void MM_Player_Reset()
{
    mm_chain_release(run_register_data);
    run_register_data = nullptr;
    GL_MenuMacro_Run = GL_MenuMacro_Stop = GL_MenuMacro_Pause = local_tick_counter = 0;
    register_list3 = 1;
    mm_run_request = mm_run_report = 0;
}

void MM_Macros_Reset()
{
    MM_Player_Reset();
    MM_Recorder_Reset();
    MM_Register_FreeAll();
    memset(reg_data, 0, sizeof reg_data);
    for (int32_t& w : RegDataWaitList)
        w = MM_DEFAULT_INTERVAL;
}
