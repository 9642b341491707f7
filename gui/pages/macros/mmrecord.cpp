// The menu macro recorder: every line the menu program queues passes here; the lines of the
// latest touch that may be replayed are held as the current event, and while a register is
// edited they go into its working copy. The editing operations on that copy and the editing
// state in the page frame's title area live here too.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/macros/mmrecord.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb.h"

// Filters and groups queued lines into the current event and edits a working copy of one register.
// mm_protcol_get starts a new event when the touch count changes and appends to it otherwise; with
// automatic insertion on, each new event is copied into the working copy and rewritten there as it
// grows. mm_edit_start fills the working copy and selects its last event, the editing operations
// work at that selection, and mm_register_store or an exit ends the edit. Every operation must
// keep the chain, register_event_max and the selection in step.
MenuMacroEvent current_event_data;
// Setting this to the touch count less one is how the code forces the next line to open a new
// event, since mm_protcol_get only tests whether the two differ.
int current_TouchCount = -1;
int sel_event_no, sel_list_point, str_move_point = 1;
int GL_MM_AT_Store_Enable, GL_MenuMacro_Store, GL_MenuMacro_SetAll;
uint32_t mm_exit_menu_no;
int SL_Reg_Pause_Auto_Insert, SL_Reg_Recycle, SL_Reg_Event, SL_Reg_PauseTime;
double event_pause_sec = 0.5;
int GL_MenuMacroUnrestrict;
int event_draw_f;
int mm_store_refusal;
int register_list1 = 1, register_list_num = 1, register_from_list = 1, register_to_list = 1, mm_copy_name_frag;
int CurrentDataWait = MM_DEFAULT_INTERVAL;

namespace {
const int kModule = 28;
const char kPauseLine[] = "Event@Pause Set";

const char* const valid_protcol[] = {"Event@Pause Set", "put ", "default "};

// Entries are looked for anywhere in the line, not just at its start, so an entry also refuses
// every longer path that contains it. The count in the assertion below has to follow any change to
// the table.
const char* const invalid_put_protcol[] = {
    "Engineering Setup@System",
    "Frame Mem@External HDD",
    "put Device@DDR/VTR@File List",
    "put Engineering Setup@System",
    "put Engineering Setup@Panel@Maintenance",
    "put File@",
    "put Frame Mem@File",
    "put Frame Mem@Folder",
    "put Info@Active Indicator@",
    "put Info@Operation Setup Data@SRAM Map KeyCode",
    "put Info@Operation Setup Data@Group Name",
    "put Info@Operation Setup Data@Shortcut Name",
    "put Info@Status Report",
    "put Info@System Setup Data",
    "put Info@Initial Read Status",
    "put Info@Menu Macro@Report",
    "put Info@Self Diagnosis Notice@",
    "put Info@Menu Macro@Run",
    "put Info@Auto Load@",
    "put Info@Operation Setup Data@Screen Saver",
    "put Info@Operation Setup Data@Touch Buzz",
    "put Info@Operation Setup Data@Initial Menu Set",
    "put Info@Operation Setup Data@Import Path",
    "put Macro@",
    "put Option@Debug",
    "put Register@All Delete@Effect",
    "put TopMenu@SubMenuSite",
    "put 16@Frame Mem@Status",
    "put 32@Frame Mem@Status",
    "put Device@GPI Timeline@Tally Back",
    "put Device@P-BUS Timeline@Tally Back",
    "put Device@DDR/VTR@Cueup&Play@Tally Back",
    "Device@DDR/VTR@Timeline@Tally Back",
    "Engineering Setup@FXU@Device Interface@FXU2 GPI Input@GPI Enable",
    "Info@Operation Setup Data@Timeline Region Display",
    "Info@Operation Setup Data@Timeline Region Priority",
    "Engineering Setup@Panel@Config@10 Key Region Assign@Wbt",
    "Engineering Setup@Panel@Xpt Assign@Button Enable",
    "Frame Mem@Clip@Delete",
    "Frame Mem@Clip@Rename",
    "Info@Operation Setup Data@Auto Load",
    "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format",
    "Engineering Setup@Switcher@Output@FC Adjust@FC Signal Format",
    "Frame Mem@Clip@Auto Extract",
};
static_assert(sizeof invalid_put_protcol / sizeof invalid_put_protcol[0] == 44, "the refusal table");

// While the service page lifts the restriction: the one text it still refuses.
const char* const mmu_invalid_put_protcol[] = {"put TopMenu@SubMenuSite"};

// Asked before the refusal table, and only on two pages: without it "put Frame Mem@File" above
// would refuse the thumbnail deletion as well.
const char* const enable_put_protcol[] = {"Frame Mem@File@Delete Thumbnail"};

bool startsWith(const char* s, const char* p) { return strncmp(s, p, strlen(p)) == 0; }

template <size_t N>
bool holdsAny(const char* line, const char* const (&table)[N])
{
    for (const char* t : table)
        if (strstr(line, t))
            return true;
    return false;
}

// ---- the current event

void eventStart(const char* line)
{
    // Reuses the buffer of the previous event; if it cannot be resized, that event stays as it
    // was. The FXU state is taken here once, so lines appended later share the values of the first
    // line.
    MenuMacroEvent& e = current_event_data;
    const size_t n = strlen(line) + 1;
    char* text = (char*)GDL_Realloc(e.text, n);
    if (!text)
        return;
    memcpy(text, line, n);
    e.text = text;
    e.length = uint16_t(n);
    e.count = 1;
    e.fxu_reference = uint32_t(SYS_FXUReference);
    e.fxu_select = uint32_t(SYS_FXUChannel);
}

// Lines lie one after another, each with its own terminating zero, and length counts those zeros.
// "put A#1\n" takes 9 bytes; appending "Event@Pause Set#0.5\n" adds 21, which makes length 30 and
// count 2.
void eventAppend(const char* line)
{
    MenuMacroEvent& e = current_event_data;
    if (!e.text)
        return eventStart(line);
    const size_t n = strlen(line) + 1;
    if (size_t(e.length) + n > 0xFFFF)
        return;  // the length field could not hold it
    char* text = (char*)GDL_Realloc(e.text, e.length + n);
    if (!text)
        return;
    memcpy(text + e.length, line, n);
    e.text = text;
    e.length = uint16_t(e.length + n);
    e.count = uint16_t(e.count + 1);
}

bool autoInsert() { return GL_MenuMacro_Edit == 1 && GL_MenuMacro_AT_Store == 1; }

void changed()
{
    if (GL_MenuMacro_Edit == 1) {
        BA_RedrawMenuMacro();
        event_draw_f = 1;
    }
}

// ---- the working copy

MenuMacroEvent* nodeOfCurrent()
{
    // The node gets its own text, because the current event goes on changing and its buffer is
    // resized with the next lines. At least one byte is asked for, so a null result always means
    // failure.
    const MenuMacroEvent& c = current_event_data;
    MenuMacroEvent* e = (MenuMacroEvent*)GDL_Calloc(1, sizeof *e);
    char* text = (char*)GDL_Malloc(c.length ? c.length : 1);
    if (!e || !text) {
        GDL_Free(e);
        GDL_Free(text);
        return nullptr;
    }
    if (c.length)
        memcpy(text, c.text, c.length);
    else
        text[0] = '\0';
    e->fxu_reference = c.fxu_reference;
    e->fxu_select = c.fxu_select;
    e->count = c.count;
    e->length = c.length;
    e->text = text;
    return e;
}

// Event n (from 1) of the working copy, walking from the first and stopping at the last.
MenuMacroEvent* eventAt(int n)
{
    // A number past the end gives the last event; null comes back only for an empty working copy.
    MenuMacroEvent* e = current_register_data;
    for (int i = 1; e && e->next && i < n; i++)
        e = e->next;
    return e;
}

// Command number (from 1) of the first command of event n.
int firstLineOf(int n)
{
    // With events of 3, 2 and 4 commands, event 3 begins at command 1 + 3 + 2 = 6.
    int line = 1, i = 1;
    for (MenuMacroEvent* e = current_register_data; e && i < n; e = e->next, i++)
        line += e->count;
    return line;
}

void freeNode(MenuMacroEvent* e)
{
    if (e) {
        GDL_Free(e->text);
        GDL_Free(e);
    }
}

bool limitRefused()
{
    // The result is also kept in GL_MM_AT_Store_Enable. When a new event was refused,
    // mm_protcol_get must not pass on its later lines, since mm_event_set_contnue would write them
    // over the event that happens to be selected.
    const bool refused = mm_edit_at_limit() != 0;
    GL_MM_AT_Store_Enable = refused ? 0 : 1;
    return refused;
}
}  // namespace

int mm_edit_at_limit()
{
    return mm_real_time_event_cnt() > MM_EVENTS_MAX - 1 || mm_current_protcol_sum(0) > MM_REG_EVENTS_MAX ||
           register_event_max > MM_REG_STEPS_MAX - 1;
}

// Gives 1 for a pause line, 0 for a line that may be recorded and -1 for a refused one. Only "put
// " lines go through the tables; a "default " line is accepted as it is, and a line with any other
// beginning is refused.
int mm_protcol_invalid_check(const char* line)
{
    if (!line)
        return -1;
    if (startsWith(line, valid_protcol[0]))
        return 1;
    if (startsWith(line, valid_protcol[1])) {
        if ((GL_NowPage == 0x21210000 || GL_NowPage == 0x25120000) && holdsAny(line, enable_put_protcol))
            return 0;
        const bool refused = GL_MenuMacroUnrestrict ? holdsAny(line, mmu_invalid_put_protcol)
                                                    : holdsAny(line, invalid_put_protcol);
        return refused ? -1 : 0;
    }
    if (startsWith(line, valid_protcol[2]))
        return 0;
    return -1;
}

int mm_protcol_get(const char* line)
{
    if (!line)
        return -1;
    // Lines sent by a running macro come through here too and are not recorded again unless
    // SL_Reg_Recycle is set. The 0 says that the line was passed over, not that it was refused.
    if ((GL_MenuMacro_Run == 1 && !SL_Reg_Recycle) || GL_MM_Knob_Protcol == 1)
        return 0;
    const int kind = mm_protcol_invalid_check(line);
    if (kind < 0)
        return -1;
    if (kind == 1) {
        eventStart(line);
        // A pause line that arrives by itself stays an event of its own: the count set back by one
        // makes the next line open a new event, even within the same touch.
        current_TouchCount = MenuMacro_TouchCount - 1;
        if (autoInsert())
            mm_event_set_after();
        changed();
        return 0;
    }
    // An event that has reached MM_EVENT_SPLIT commands is closed, so a long touch is spread over
    // several events.
    if (current_event_data.count > MM_EVENT_SPLIT - 1)
        current_TouchCount = MenuMacro_TouchCount - 1;
    Log_Output(0, kModule, "* Macro Event * Page[%8X], TouchCount[%d], Cmd [%s] ", GL_NowPage, MenuMacro_TouchCount,
               line);
    Log_Output(0, kModule, "* FXU   EVENT * SYS_FXUChannel[%d] / SYS_FXUReference[%d] ", SYS_FXUChannel,
               SYS_FXUReference);
    if (MenuMacro_TouchCount != current_TouchCount) {
        eventStart(line);
        current_TouchCount = MenuMacro_TouchCount;
        if (autoInsert())
            mm_event_set_after();
    } else {
        eventAppend(line);
        if (autoInsert() && GL_MM_AT_Store_Enable)
            mm_event_set_contnue();
    }
    bool paused = false;
    // A position command brings its own fixed half second, whatever event_pause_sec says. As this
    // case comes first, it never gets a second pause from the automatic insertion below.
    if (strstr(line, "@Position")) {
        eventAppend("Event@Pause Set#0.5\n");
        paused = true;
    } else if (SL_Reg_Pause_Auto_Insert && startsWith(line, "put ")) {
        char pause[48];
        snprintf(pause, sizeof pause, "Event@Pause Set#%.1f\n", event_pause_sec);
        eventAppend(pause);
        paused = true;
    }
    // The node in the working copy was written before the pause was appended, so it is brought up
    // to date once more.
    if (paused && autoInsert() && GL_MM_AT_Store_Enable)
        mm_event_set_contnue();
    changed();
    return 0;
}

void mm_pause_set(double seconds)
{
    char line[48];
    snprintf(line, sizeof line, "Event@Pause Set#%.1f\n", seconds);
    mm_protcol_get(line);
    // Counts as a change even if automatic insertion is off, so that leaving the editor asks
    // first.
    GL_MenuMacro_Store = 1;
}

// ---- editing operations

namespace {
// A node of the current event for an insertion, null when refused; an empty working copy takes
// it as its only event, event 1 and line 1 selected (*placed set).
MenuMacroEvent* insertionNode(bool* placed)
{
    *placed = false;
    // Null means no memory. With *placed set the node is already the whole chain; otherwise it
    // belongs to the caller, who has to link it in. The caller raises register_event_max in both
    // cases.
    MenuMacroEvent* node = nodeOfCurrent();
    if (node && !current_register_data) {
        current_register_data = node;
        sel_event_no = 1;
        sel_list_point = 1;
        *placed = true;
    }
    return node;
}
}  // namespace

int mm_event_set_after()
{
    if (limitRefused() || !current_event_data.text || current_event_data.count == 0)
        return -1;
    bool placed;
    MenuMacroEvent* node = insertionNode(&placed);
    if (!node)
        return -1;
    if (!placed) {
        MenuMacroEvent* at = eventAt(sel_event_no < 1 ? 1 : sel_event_no);
        node->prev = at;
        node->next = at->next;
        if (at->next)
            at->next->prev = node;
        at->next = node;
        // The selection moves on to the new event, so repeated inserts come out in the order they
        // were made: with event 2 selected, the new ones become 3, then 4.
        sel_event_no = (sel_event_no < 1 ? 1 : sel_event_no) + 1;
        sel_list_point = firstLineOf(sel_event_no);
    }
    register_event_max++;
    GL_MenuMacro_Store = 1;
    return 0;
}

int mm_event_set_before()
{
    if (limitRefused())
        return -1;
    bool placed;
    MenuMacroEvent* node = insertionNode(&placed);
    if (!node)
        return -1;
    if (!placed) {
        // The selected number stays the same and now means the new event; the old one moves up by
        // one. An insert before event 2 thus makes the new event number 2 and the old one number
        // 3.
        if (sel_event_no < 1)
            sel_event_no = 1;
        MenuMacroEvent* at = eventAt(sel_event_no);
        node->next = at;
        node->prev = at->prev;
        (at->prev ? at->prev->next : current_register_data) = node;
        // This must come last of the links, since the lines above still read the old at->prev to
        // find the neighbour or the head.
        at->prev = node;
        sel_list_point = firstLineOf(sel_event_no);
    }
    register_event_max++;
    return 0;
}

int mm_event_set_modify()
{
    if (!current_register_data)
        return -1;
    // The node is replaced whole, so text, counts and FXU values change together. The event count
    // is untouched, and the old node is freed only after both neighbours point to the new one.
    MenuMacroEvent* node = nodeOfCurrent();
    if (!node)
        return -1;
    if (sel_event_no < 1)
        sel_event_no = 1;
    MenuMacroEvent* old = eventAt(sel_event_no);
    node->prev = old->prev;
    node->next = old->next;
    (old->prev ? old->prev->next : current_register_data) = node;
    if (old->next)
        old->next->prev = node;
    freeNode(old);
    sel_list_point = firstLineOf(sel_event_no);
    return 0;
}

// With everything selected, the whole working copy goes and the selection of all is switched off
// again. Otherwise one event goes and the selected number then means the event that moved up;
// after the last event it drops by one. Of three events, deleting 2 leaves 2 selected (the former
// 3), and deleting 3 also leaves 2.
int mm_event_del()
{
    if (GL_MenuMacro_SetAll) {
        mm_current_register_all_dele();
        sel_event_no = sel_list_point = 0;
        str_move_point = 1;
        mm_event_set_all(0);
        return 0;
    }
    if (!current_register_data) {
        sel_event_no = sel_list_point = 0;
        return 0;
    }
    if (sel_event_no < 1)
        sel_event_no = 1;
    MenuMacroEvent* old = eventAt(sel_event_no);
    MenuMacroEvent* next = old->next;
    MenuMacroEvent* prev = old->prev;
    (prev ? prev->next : current_register_data) = next;
    if (next)
        next->prev = prev;
    freeNode(old);
    register_event_max--;
    if (!current_register_data) {
        sel_event_no = register_event_max = sel_list_point = 0;
    } else if (next) {
        sel_list_point = firstLineOf(sel_event_no);
    } else {
        sel_event_no--;
        sel_list_point = firstLineOf(sel_event_no);
    }
    str_move_point = 1;
    return 0;
}

int mm_event_set_contnue()
{
    // Writes the whole current event over the selected one, not just the newest line. It therefore
    // relies on the selection still resting on the event that mm_event_set_after put there for
    // this touch. If the buffer cannot be resized, the event keeps its old text and counts.
    MenuMacroEvent* at = eventAt(sel_event_no < 1 ? 1 : sel_event_no);
    const MenuMacroEvent& c = current_event_data;
    if (!at || !c.text)
        return -1;
    char* text = (char*)GDL_Realloc(at->text, c.length ? c.length : 1);
    if (!text)
        return -1;
    memcpy(text, c.text, c.length);
    at->text = text;
    at->count = c.count;
    at->length = c.length;
    return 0;
}

int mm_event_set_all(int flag)
{
    GL_MenuMacro_SetAll = flag ? 1 : 0;
    SendDummyTally("LOCAL@Menu Macro@Reg@All Event Select", flag ? "true" : "false");
    return 0;
}

int mm_event_insert() { return mm_event_set_after(); }

void mm_current_register_store(int number)
{
    // The old working copy goes first in any case, so a number outside the registers leaves an
    // empty one.
    mm_current_register_all_dele();
    if (number >= 1 && number <= MM_REGISTERS) {
        current_register_data = mm_chain_copy(reg_data[number - 1].first);
        register_event_max = mm_chain_events(current_register_data);
    }
}

// ---- starting and ending an edit

void mm_edit_start(uint32_t returnPage)
{
    GL_MenuMacro_Current_No = register_list1 >= 1 && register_list1 <= MM_REGISTERS ? register_list1 : 1;
    mm_current_register_store(GL_MenuMacro_Current_No);
    // Lines of a touch made before the edit must not be joined by new ones.
    current_TouchCount = MenuMacro_TouchCount - 1;
    GL_MenuMacro_Edit = 1;
    // The last event is selected, so the first insert goes to the end of the register.
    sel_event_no = register_event_max;
    sel_list_point = mm_current_protcol_sum(0);
    str_move_point = 1;
    GL_MenuMacro_Store = 0;
    GL_MenuMacro_AT_Store = 1;
    GL_MenuMacro_SetAll = 0;
    mm_exit_menu_no = returnPage;
}

namespace {
void endEdit()
{
    GL_MenuMacro_Edit = 0;
    GL_MenuMacro_Store = 0;
    GL_MenuMacro_SetAll = 0;
    // Leaving goes through a page request; with 0 the page on screen stays.
    if (mm_exit_menu_no)
        GL_CreatePage = mm_exit_menu_no;
}

int exitYes(MsgArg)
{
    mm_current_register_exit();
    return 0;
}
}  // namespace

int mm_register_store(int n)
{
    if (n < 1 || n > MM_REGISTERS)
        return -1;
    if (reg_data[n - 1].lock) {
        mm_store_refusal = 1;
        return -1;
    }
    if (mm_real_time_store_event_cnt(n) >= MM_EVENTS_MAX + 1) {
        mm_store_refusal = 2;
        return -1;
    }
    // Copied before the old events are released, so a failed copy leaves the register as it was.
    // The working copy itself is dropped only at the end, after a successful store.
    MenuMacroEvent* copy = mm_chain_copy(current_register_data);
    if (current_register_data && !copy) {
        mm_store_refusal = 2;
        return -1;
    }
    mm_register_release(n - 1);
    reg_data[n - 1].first = copy;
    reg_data[n - 1].count = mm_chain_count(copy);
    if (reg_data[n - 1].name[0] == '\0')
        snprintf(reg_data[n - 1].name, sizeof reg_data[n - 1].name, "MMCR%d", n);
    RegDataWaitList[n - 1] = CurrentDataWait;
    // An emptied register keeps no file: the next start would bring the old events back.
    if (copy)
        mm_macro_file_save(n - 1);
    else
        mm_macro_file_del(n - 1);
    GL_MenuMacro_Current_No = n;
    mm_current_register_all_dele();
    endEdit();
    return 0;
}

void mm_current_register_exit()
{
    mm_current_register_all_dele();
    endEdit();
}

void mm_register_exit()
{
    if (GL_MenuMacro_Store == 1)
        CreateWindow(WIN_MBOXYESNO, "Menu Macro", 1,
                     (MsgArg) "This operation will cause the data not to be\n stored in the Register.\n\nContinue?",
                     (MsgArg)&exitYes, 0);
    else
        mm_current_register_exit();
}

// ---- the title area

int mm_edit_on_draw()
{
    if (GL_MenuMacro_Edit != 1)
        return 0;
    TDL_FillRectS(572, 6, 797, 63, 0x45425B);
    TDL_PutS(572, 6, G_TIT_off_short_r);
    const int n = GL_MenuMacro_Current_No;
    char name[16] = "";
    if (n >= 1 && n <= MM_REGISTERS)
        qlx_strncpy(name, mm_regster_tbl[n - 1].name, sizeof name);
    char text[96];
    snprintf(text, sizeof text, "Menu Macro#:%d ( %s )", n, name);
    TDL_SymbolS(580, 18, text, 3, 0xFFFFFF);
    const int total = mm_real_time_event_cnt();
    if (SL_Reg_Event == 1) {
        snprintf(text, sizeof text, "Evt: %3d/%3d", mm_current_protcol_sum(0), total);
    } else {
        // Finds the event that holds the selected command. With events of 3, 2 and 4 commands and
        // command 5 selected, the sums 3 and 5 stop the walk at event 2.
        int line = 0, event = 0;
        for (MenuMacroEvent* e = current_register_data; e; e = e->next) {
            event++;
            line += e->count;
            if (line >= sel_list_point)
                break;
        }
        snprintf(text, sizeof text, "Evt: %3d/%3d", current_register_data ? event : 0, register_event_max);
    }
    TDL_SymbolS(580, 35, text, 3, 0xFFFFFF);
    // Held at the limit when single events are shown, so the remainder does not fall below 0.00%.
    const int counted = SL_Reg_Event == 0 && total > MM_EVENTS_MAX - 1 ? MM_EVENTS_MAX : total;
    snprintf(text, sizeof text, "Remain: %4.2f%%", 100.0 - counted * 100.0 / MM_EVENTS_MAX);
    TDL_SymbolS(690, 35, text, 3, 0xFFFFFF);
    return 0;
}

void MM_Recorder_Reset()
{
    mm_current_register_all_dele();
    GDL_Free(current_event_data.text);
    // Clears the freed text pointer along with the counts; eventStart would otherwise hand it to
    // the reallocation.
    memset(&current_event_data, 0, sizeof current_event_data);
    current_TouchCount = -1;
    sel_event_no = sel_list_point = 0;
    str_move_point = 1;
    GL_MenuMacro_Edit = 0;
    GL_MenuMacro_Current_No = 0;
    GL_MM_AT_Store_Enable = 0;
    GL_MenuMacro_Store = 0;
    GL_MenuMacro_SetAll = 0;
    GL_MenuMacro_AT_Store = 1;
    mm_exit_menu_no = 0;
    SL_Reg_Pause_Auto_Insert = SL_Reg_Recycle = SL_Reg_Event = SL_Reg_PauseTime = 0;
    event_pause_sec = 0.5;
    GL_MenuMacroUnrestrict = 0;
    event_draw_f = 0;
    mm_store_refusal = 0;
    register_list1 = register_list_num = register_from_list = register_to_list = 1;
    mm_copy_name_frag = 0;
    CurrentDataWait = MM_DEFAULT_INTERVAL;
}

void mm_cmd_display(const char* cmd, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    std::string s = cmd ? cmd : "";
    // "put A@B#1\n" is shown as "A@B#1" and "default A@B\n" as "A@B#default". In the second case
    // the line feed has to go before "#default" is added, or it would end up in the middle of the
    // text.
    if (s.find("put") != std::string::npos && s.size() >= 4) {
        s.erase(0, 4);
    } else if (s.find("default") != std::string::npos && s.size() >= 8) {
        s.erase(0, 8);
        if (!s.empty() && s.back() == '\n')
            s.pop_back();
        s += "#default";
    }
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    qlx_strncpy(out, s.c_str(), unsigned(size));
}
