// The status receivers of the info module, called for every message in a fixed order.
#include "app/status.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/routes.h"
#include "base/tallyparse.h"
#include "base/device.h"
#include "base/files.h"
#include "base/ini.h"
#include "util/log.h"
#include "app/mainloop.h"
#include "base/netlink.h"
#include "app/startup.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/diag/diag_hooks.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "pages/groupcalls/macro_hooks.h"
#include "services/autoload.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "widgets/fm2.h"
#include "widgets/kf.h"
#include "widgets/pagekit.h"


using namespace tallyparse;

namespace {

// SLOTS sizes both the initial-read flags and the file-progress arrays, so index 0 to 6 is the
// valid range for each. PROGRAM_ROWS caps the sorted program table; a new program beyond it is
// logged and dropped.
enum { SLOTS = 7, PROGRAM_ROWS = 24 };

// Initial read.
int g_readRunning[SLOTS];
// Result of the last scan of g_readRunning, kept so that the pane is touched only when the first
// read starts or the last one ends.
bool g_anyReading = false;
// 0 means no pane. A non-zero id may belong to a pane that has since gone, hence the Pane_Exist
// test before it is closed.
int g_initReadPane = 0;

// File-processing progress, slot 0 panel, 1 and 2 SWR1 and SWR2, 3 to 6 FXU1 to FXU4.
int FileProc_PID[SLOTS] = {-1, -1, -1, -1, -1, -1, -1};
// Work left per slot, where 65535 counts as all of it and 0 as idle. FileProc_PID holds the
// matching job number, or -1 when idle.
int FileProc_Prog[SLOTS];
int g_fileProcPane = 0;

// Power-on auto load.
int g_autoConnected = 1, g_autoRequest = 0;

// Key assignment of multi program 2.
struct OutputRow {
    // One bank's output names, cut to seven characters. The row number in g_outputs is the bank's
    // position in kBankNames.
    char bank[8];
    char out[6][8];
};
OutputRow g_outputs[4];
struct ProgramRow {
    // The sort key from programKey; it is unique within the table and decides the row's place.
    int key;
    char name[16], source[16], keys[4][8];
};
// Rows 0 to g_programCount - 1 are valid and ascend by key. Rows past the count hold leftovers and
// must not be read.
ProgramRow g_programs[PROGRAM_ROWS];
int g_programCount = 0;

// Macro editor aids: the position drawn last.
int g_cursorX = 0, g_cursorY = 0, g_gridX = 0, g_gridY = 0;

// A reference to the whole array rather than a pointer, so its length ME_BANKS stays part of the
// type.
const char* const (&kBankNames)[ME_BANKS] = MeBankWords;

// A value that does not parse: logged (outside text as arguments only) and dropped.
void ignored(const char* path, const char* value) { Log_Output(3, 11, "Status tally ignored: %s#%s", path, value); }

// Cuts text that is too long and still terminates it, as snprintf does for any size above 0.
void copyText(char* dst, size_t size, const char* src) { snprintf(dst, size, "%s", src); }

// 1. ------------------------------------------------------------------------------------------
void procstatus_proc(const char* path, const char* value)
{
    // Entry 0 of GL_ProcStatus is the daemon link and 1 to 6 are the processors. A value other
    // than "OK" or "NG" changes nothing.
    if (strcmp(path, "CONNECT@Status") == 0) {
        if (strcmp(value, "OK") == 0) {
            GL_ProcStatus[0] = 1;
            Startup_ConnectStatus(true);
        } else if (strcmp(value, "NG") == 0) {
            // Losing the link clears the six processor entries as well, so each processor counts
            // as off line until it is reported again.
            memset(GL_ProcStatus, 0, sizeof GL_ProcStatus);
            GL_FMThumbFetchDeferred = 0;
            Startup_ConnectStatus(false);
        }
        return;
    }
    const char* n = after(path, "Info@Processor Status@");
    if (!n)
        return;
    int proc;
    if (!number(n, 10, &proc) || proc < 1 || proc > 6)
        return ignored(path, value);
    // Both the plain state and the change form are accepted: "NG->OK" ends in the same state as
    // "OK", and "OK->NG" in the same as "NG".
    if (!strcmp(value, "OK") || !strcmp(value, "NG->OK")) {
        GL_ProcStatus[proc] = 1;
        // The panel's report of a processor on line came over the daemon's links: they are up.
        // A program that connected after they opened never hears "CONNECT@Status#OK".
        GL_ProcStatus[0] = 1;
    } else if (!strcmp(value, "NG") || !strcmp(value, "OK->NG")) {
        // Entry 0 stays as it is: one processor going off line says nothing about the link. Only
        // processor 1 also drops the deferred thumbnail fetch.
        GL_ProcStatus[proc] = 0;
        if (proc == 1)
            GL_FMThumbFetchDeferred = 0;
    }
}

// 2. ------------------------------------------------------------------------------------------
void initreadstatus_proc(const char* path, const char* value)
{
    if (strcmp(path, "Info@Initial Read Status") != 0)
        return;
    Fields v(value, 3);
    int proc;
    if (v.n != 2 || !number(v.f[0], 10, &proc) || proc < 0 || proc >= SLOTS)
        return ignored(path, value);
    // Only the first letter counts: 'e' ends the read, 'p' and 's' mark it as running, and another
    // letter leaves the flag alone.
    const char state = v.f[1][0];
    if (state == 'e')
        g_readRunning[proc] = 0;
    else if (state == 'p' || state == 's')
        g_readRunning[proc] = 1;
    bool any = false;
    for (int r : g_readRunning)
        any = any || r;
    // Acts on a change of the overall state only. With processors 1 and 3 reading, the end of 1
    // leaves any true and the pane open; the end of 3 closes it.
    if (any == g_anyReading)
        return;
    // Stored before the popup conditions are tested, so a popup suppressed at the start of a read
    // is not tried again until all reads have ended and a new one begins.
    g_anyReading = any;
    if (!any) {
        if (g_initReadPane && Pane_Exist(g_initReadPane))
            Pane_Quit(g_initReadPane);
        g_initReadPane = 0;
    } else if (!GL_InitialReadPopupDisable && GL_NowPage != 0x99990000u && !GetWindow()) {
        g_initReadPane = PaneMessage_Create("Initial Read", 0, "Initializing now...");
    }
}

// 3. ------------------------------------------------------------------------------------------
void fxufileprocessprogress_proc(const char* path, const char* value)
{
    // first is the index of the job field. The panel tally is job and remainder, so it is 0; the
    // switcher and effects tallies put the unit name ahead, so it becomes 1.
    int slot = -1, first = 0;
    Fields v(value, 4);
    if (strcmp(path, "INFORMATION@PNL File Process Progress") == 0) {
        if (v.n != 2)
            return ignored(path, value);
        slot = 0;
    } else if (strcmp(path, "INFORMATION@SWR File Process Progress") == 0 ||
               strcmp(path, "INFORMATION@FXU File Process Progress") == 0) {
        static const char* const kNames[SLOTS] = {"", "SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
        // The field count sits in the loop condition: with a count other than 3 the loop never
        // runs, slot stays -1 and the value is rejected below.
        for (int s = 1; s < SLOTS && v.n == 3; ++s)
            if (strcmp(v.f[0], kNames[s]) == 0)
                slot = s;
        if (slot < 0)
            return ignored(path, value);
        first = 1;
    } else {
        return;
    }
    int job, remain;
    // Both numbers are hexadecimal, unlike the decimal processor number of the initial read.
    if (!number(v.f[first], 16, &job) || !number(v.f[first + 1], 16, &remain))
        return ignored(path, value);
    // A tally of an older job must not overwrite a newer one. While job 5 runs, job 4 is dropped,
    // and 5 or 6 is taken. An idle slot holds -1, so it takes any job from 0 up.
    if (job < FileProc_PID[slot])
        return;
    if (remain > 0) {
        FileProc_PID[slot] = job;
        FileProc_Prog[slot] = remain;
    } else {
        // Back to -1, so that the next job is accepted even if its number is lower than that of
        // the one just finished.
        FileProc_PID[slot] = -1;
        FileProc_Prog[slot] = 0;
    }
    // Sum of the remainders of the busy slots, with j as their number. The wide type keeps the sum
    // and its product with 100 from overflowing an int.
    long long e = 0;
    int j = 0;
    for (int s = 0; s < SLOTS; ++s)
        if (FileProc_Prog[s] > 0) {
            e += FileProc_Prog[s];
            ++j;
        }
    if (j >= 1) {
        // A pane that was closed elsewhere is created again by the next progress tally, as long as
        // some slot is busy.
        if (!g_fileProcPane || !Pane_Exist(g_fileProcPane))
            g_fileProcPane = PaneProgress_Create("File Processing", "", GL_NowPage != 0x71610000u);
        GL_FileProcessing = 1;
        // Percentage done, averaged over the busy slots; idle ones count in neither the sum nor
        // the divisor. With 16384 and 32768 left, e is 49152 and j is 2: 4915200 / 131070 gives
        // 37, so the bar shows 63.
        PaneProgress_SetProg(g_fileProcPane, (int)(100 - (e * 100) / ((long long)j * 65535)), "");
    } else {
        if (g_fileProcPane && Pane_Exist(g_fileProcPane))
            Pane_Quit(g_fileProcPane);
        g_fileProcPane = 0;
        GL_FileProcessing = 0;
    }
}

// 4. ------------------------------------------------------------------------------------------
void autoload_proc(int type, MsgArg a, MsgArg b, MsgArg c)
{
    // A pending request is tried on every tick and stays pending for as long as AutoLoad_DataExist
    // returns 1.
    if (type == MSG_TICK) {
        if (g_autoRequest && AutoLoad_DataExist("PNL") != 1)
            g_autoRequest = 0;
        return;
    }
    // These messages carry numbers in a and b, not text. They are taken only when a is 64 and b
    // equals the current search label; label 0 means there is nothing to match, so late answers to
    // an earlier search are dropped.
    if (type == LMSG_FILESTATUS || type == LMSG_FINDSTATUS) {
        const int label = AutoLoad_FindLabel();
        if ((int)a != 64 || !label || (int)b != label)
            return;
        if (type == LMSG_FILESTATUS)
            AutoLoadFind_Tally((const char*)c);
        else
            AutoLoadFindEnd_Tally();
        return;
    }
    // Past this point a and b are read as text pointers, which holds for tallies only.
    if (type != MSG_TALLY)
        return;
    const char* path = (const char*)a;
    const char* value = (const char*)b;
    if (strcmp(path, "Info@Operation Setup Data@Auto Load") == 0) {
        GL_AutoLoad = IsTrue(value) ? 1 : 0;
        // The first setting received after a connection raises one request and disarms itself.
        // Later changes of the setting only update GL_AutoLoad and start nothing.
        if (g_autoConnected) {
            g_autoRequest = 1;
            g_autoConnected = 0;
        }
    } else if (strcmp(path, "CONNECT@Status") == 0) {
        // GL_AutoLoad is -1 while the setting is unknown. Losing the link sets -1, "OK" then arms
        // g_autoConnected, the following Auto Load tally raises the request and the next tick acts
        // on it. If the setting is already known as 1, "OK" raises the request at once.
        if (strcmp(value, "OK") == 0) {
            if (GL_AutoLoad == -1)
                g_autoConnected = 1;
            else if (GL_AutoLoad == 1)
                g_autoRequest = 1;
        } else {
            GL_AutoLoad = -1;
            g_autoConnected = 0;
        }
    } else if (const char* dev = after(path, "Info@Auto Load@Data Exist@")) {
        AutoLoad_DataExist(dev);
    } else if (const char* dev2 = after(path, "Info@Auto Load@Start@")) {
        AutoLoad_Start(dev2);
    }
}

// 5. ------------------------------------------------------------------------------------------
void meconfig_proc(const char* path, const char* value)
{
    const char* name = after(path, "Engineering Setup@Switcher@Config@M/E Config@");
    if (!name)
        return;
    // Turns the position in kBankNames into the index of the M/E tables: the first three names go
    // to 1, 2 and 3, the fourth to 0. GL_SwConfKeyAssign is different: it uses the position
    // itself.
    static const int kBank[4] = {1, 2, 3, 0};
    int bank = -1;
    for (int i = 0; i < 4; ++i)
        if (strcmp(name, kBankNames[i]) == 0)
            bank = kBank[i];
    if (bank < 0)
        return ignored(path, value);
    const int mp2 = strcmp(value, "Multi Program 2") == 0;
    static const char* const kTypes[5] = {"", "Standard", "Multi Program", "Multi Program 2", "DSK"};
    // 0 stands for an unknown type and remains when no name matches; otherwise the type is its
    // position in kTypes, so "Multi Program 2" gives 3.
    GL_MEConfigType[bank] = 0;
    for (int t = 1; t <= 4; ++t)
        if (strcmp(value, kTypes[t]) == 0)
            GL_MEConfigType[bank] = t;
    // The page asks again only when the bank enters or leaves Multi Program 2. Changes among the
    // other types update GL_MEConfigType and stop here.
    if (mp2 == GL_MEConfigMP2[bank])
        return;
    GL_MEConfigMP2[bank] = mp2;
    if (GL_NowPage && GL_NowPage != 0x73310000u)
        Page_AskAgain();
}

// 6. ------------------------------------------------------------------------------------------
void workKeyAssign()
{
    // Rebuilt from zero each time because bits are only ever added below; an assignment that has
    // been withdrawn would otherwise stay set.
    memset(GL_SwConfKeyAssign, 0, sizeof GL_SwConfKeyAssign);
    for (int bank = 0; bank < 4; ++bank)
        for (const char* out : g_outputs[bank].out) {
            // Only PGM1 to PGM4 go on. Once the first three characters match, out[3] is at worst
            // the terminator, so reading it stays inside the text.
            if (strncmp(out, "PGM", 3) != 0 || out[3] < '1' || out[3] > '4')
                continue;
            char program[24];
            // Joins bank and output into the start of a program name, such as "M/E-1 PGM3". Four
            // characters of the output are enough, and the rows are matched by this prefix.
            snprintf(program, sizeof program, "%s %.4s", kBankNames[bank], out);
            for (int r = 0; r < g_programCount; ++r) {
                const ProgramRow& row = g_programs[r];
                if (!begins(row.name, program))
                    continue;
                const char* s = row.source;
                // The two groups cannot both match, since the text is compared from its start:
                // "Sub Clean" does not begin with "Clean". A source in neither group sets no bit.
                const bool main = begins(s, "Clean") || begins(s, "BkgdA") || begins(s, "BkgdB");
                const bool sub = begins(s, "Sub Clean") || begins(s, "Utility2") || begins(s, "Utility3");
                for (int key = 0; key < 4; ++key) {
                    if (!begins(row.keys[key], "Enable"))
                        continue;
                    // Four entries per bank: bank 1, key 2 is entry 6. Bit 1 marks main use and
                    // bit 2 sub use; if two outputs of the bank give one each, the entry ends as
                    // 3.
                    if (main)
                        GL_SwConfKeyAssign[bank * 4 + key] |= 1;
                    // The first key of a bank never gets the sub bit, even when its column says
                    // "Enable".
                    if (sub && key != 0)
                        GL_SwConfKeyAssign[bank * 4 + key] |= 2;
                }
            }
        }
}

// Sort key of a program name (M/E-1 PGM3 gives 13), -1 when the name does not fit.
int programKey(const char* name)
{
    // base separates the banks by tens and digitAt is where the program number stands: index 9 in
    // "M/E-1 PGM3", index 7 in "P/P PGM2". The latter gives 2 and so sorts ahead of the M/E rows.
    // P/P and DSK share base 0, so the same number under either name means the same row.
    int base, digitAt;
    if (begins(name, "M/E-1"))
        base = 10, digitAt = 9;
    else if (begins(name, "M/E-2"))
        base = 20, digitAt = 9;
    else if (begins(name, "M/E-3"))
        base = 30, digitAt = 9;
    else if (begins(name, "P/P") || begins(name, "DSK"))
        base = 0, digitAt = 7;
    else
        return -1;
    // The length is tested first, so a short name is refused without reading past its end. Digit 0
    // is refused too, which keeps keys of neighbouring banks apart.
    if ((int)strlen(name) <= digitAt || name[digitAt] < '1' || name[digitAt] > '9')
        return -1;
    return base + name[digitAt] - '0';
}

// Keeps the output list and the program list, and works out the key bits afresh after each
// accepted tally of either. The two lists may therefore arrive in any order. A malformed value
// returns early and leaves tables and bits as they were.
void keyassign_proc(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@Switcher@Config@M/E Output Assign@List") == 0) {
        Fields v(value, 8);
        if (v.n != 7)
            return ignored(path, value);
        // Every bank gets its name, but only the one named in the first field takes the six
        // outputs. An unknown bank name changes no outputs and is not logged.
        for (int bank = 0; bank < 4; ++bank) {
            copyText(g_outputs[bank].bank, sizeof g_outputs[bank].bank, kBankNames[bank]);
            if (strcmp(v.f[0], kBankNames[bank]) == 0)
                for (int o = 0; o < 6; ++o)
                    snprintf(g_outputs[bank].out[o], sizeof g_outputs[bank].out[o], "%.7s", v.f[o + 1]);
        }
    } else if (strcmp(path, "Engineering Setup@Switcher@Config@PGM Config@List") == 0) {
        // "KILL" empties the list before new rows come in. Resetting the count is enough, as rows
        // past it are not read.
        if (strcmp(value, "KILL") == 0) {
            g_programCount = 0;
        } else {
            Fields v(value, 7);
            if (v.n != 6)
                return ignored(path, value);
            const int key = programKey(v.f[0]);
            if (key < 0)
                return ignored(path, value);
            int at = 0;
            // Finds the first row whose key is not below the new one, which is either the same
            // program or the place to insert it.
            while (at < g_programCount && g_programs[at].key < key)
                ++at;
            // A known key is overwritten in place, so a full table still takes updates; the
            // capacity counts only for a new row.
            if (at == g_programCount || g_programs[at].key != key) {
                if (g_programCount >= PROGRAM_ROWS)
                    return ignored(path, value);
                // Opens a gap while keeping the order. With keys 1, 11 and 21 and a new 13, at is
                // 2 and one row moves up. Source and target overlap, so memcpy would not do; at
                // the end of the table nothing is moved.
                memmove(&g_programs[at + 1], &g_programs[at], (g_programCount - at) * sizeof g_programs[0]);
                ++g_programCount;
            }
            ProgramRow& row = g_programs[at];
            row.key = key;
            snprintf(row.name, sizeof row.name, "%.15s", v.f[0]);
            snprintf(row.source, sizeof row.source, "%.15s", v.f[1]);
            for (int k = 0; k < 4; ++k)
                snprintf(row.keys[k], sizeof row.keys[k], "%.7s", v.f[k + 2]);
        }
    } else {
        return;
    }
    workKeyAssign();
}

// 7., 8. --------------------------------------------------------------------------------------
int rowIndex(const char* name)
{
    static const char* const kRows[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
    for (int i = 0; i < 4; ++i)
        if (strcmp(name, kRows[i]) == 0)
            return i;
    return -1;
}

// Stores the code of value's name in table[row]; other values change nothing.
void rowAssign(const char* path, const char* value, const char* prefix, int* table,
               const char* const* names, const int* codes, int count)
{
    const char* name = after(path, prefix);
    if (!name)
        return;
    const int row = rowIndex(name);
    if (row < 0)
        return ignored(path, value);
    for (int i = 0; i < count; ++i)
        if (strcmp(value, names[i]) == 0)
            table[row] = codes[i];
}

// kNames and kCodes run in parallel and must keep the same order and length. The codes are the M/E
// table indexes used by meconfig_proc, and 255 means no assignment, the same value a reset stores.
void meassign_proc(const char* path, const char* value)
{
    static const char* const kNames[] = {ME_BANK_WORDS, "No Assign"};
    static const int kCodes[] = {1, 2, 3, 0, 255};
    rowAssign(path, value, "Engineering Setup@Panel@Config@M/E Assign@", GL_MEAssign, kNames, kCodes, 5);
}

// Works through rowAssign like the M/E assignment: "Main&Sub" on "2nd Row" stores 2 in entry 1. An
// unknown row name is logged, an unknown value is not.
void mainsubassign_proc(const char* path, const char* value)
{
    static const char* const kNames[] = {"Main", "Sub", "Main&Sub", "No Assign"};
    static const int kCodes[] = {0, 1, 2, 255};
    rowAssign(path, value, "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@",
              GL_MainSubAssign, kNames, kCodes, 4);
}

// 9. to 14. -----------------------------------------------------------------------------------
void allpagedisp_ifdmem_proc(const char* path, const char* value)
{
    if (strcmp(path, "Option@Debug@Memory count") == 0)
        ifd_memcnt_info(value);
}

void setuptarget_proc(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@System@System Config@Setup Target") != 0)
        return;
    // Stored before DeviceStructure runs, so that the new target is in place when the device
    // tables are worked out. Text that is not a number gives 0.
    SYS_SetupTarget = atoi(value);
    DeviceStructure();
}

void modelcodeid_proc(const char* path, const char* value)
{
    const char* name = after(path, "Engineering Setup@System@Install@License@Model Code ID@");
    if (!name)
        return;
    const int kind = begins(name, "PNL") ? DEVKIND_PNL : begins(name, "SWR") ? DEVKIND_SWR
                   : begins(name, "FXU") ? DEVKIND_FXU : -1;
    // The code starts at the sixth character of the value.
    if (kind < 0 || strlen(value) < 6)
        return ignored(path, value);
    // A device that is not in the table is passed over without a log line, unlike a malformed name
    // or value.
    DeviceRecord* r = Device_Find(kind, name);
    if (!r)
        return;
    // The length test above ensures that value + 5 points at a real character. The type has to be
    // stored before DeviceStructure is called.
    r->model_type = Device_ModelType(kind, value + 5);
    DeviceStructure();
}

void circuitboardid_proc(const char* path, const char* value)
{
    if (strcmp(path, "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID") != 0)
        return;
    Fields v(value, 5);
    int slot;
    if (v.n != 4 || !number(v.f[1], 10, &slot))
        return ignored(path, value);
    // Boards are tracked for my first switcher only; reports from other switchers, or before it is
    // known, are dropped without a log line.
    if (SYS_MySwrMax < 1 || !DEV_MySwr[0] || strcmp(v.f[0], DEV_MySwr[0]->name) != 0)
        return;
    // Only the first letter of the third field is looked at: 'O' means present, anything else
    // absent.
    const int present = v.f[2][0] == 'O' ? 1 : 0;
    struct SlotBoard {
        int type, slot;
        int* flag;
    };
    // The same slot number means different boards on different models, so type and slot must both
    // match. Slot 4 is GL_FCBoard[1] on type 128 but GL_FCBoard[0] on type 256. A pair without a
    // row changes no flag.
    const SlotBoard kSlots[] = {
        {64, 9, &GL_FCBoard[1]},  {64, 10, &GL_FCBoard[0]}, {64, 11, &GL_OutBoard[1]},
        {64, 13, &GL_OutBoard[0]}, {128, 2, &GL_OutBoard[0]}, {128, 4, &GL_FCBoard[1]},
        {128, 5, &GL_FCBoard[0]}, {256, 0, &GL_OutBoard[0]}, {256, 4, &GL_FCBoard[0]},
    };
    const int type = DEV_MySwr[0]->model_type;
    for (const SlotBoard& s : kSlots)
        if (s.type == type && s.slot == slot)
            *s.flag = present;
    Log_Output(0, 26, "*** FC Board 0 == %d", GL_FCBoard[0]);
    Log_Output(0, 26, "*** FC Board 1 == %d", GL_FCBoard[1]);
    Log_Output(0, 26, "*** Out Board 0 == %d", GL_OutBoard[0]);
    Log_Output(0, 26, "*** Out Board 1 == %d", GL_OutBoard[1]);
}

void xpt_button_count_proc(const char* path, const char* value)
{
    if (!strstr(path, "Info@Xpt Button Count"))
        return;
    // The panels have 16, 24 or 32 buttons a row; the row colouring takes the count as the
    // bounds of a layer, so a count outside them is held to them.
    const int n = atoi(value ? value : "0");
    // 0 is kept as it is, while other counts are held to 16 to 32: 12 becomes 16, 40 becomes 32
    // and 20 stays 20.
    GL_XptButtonCount = n == 0 ? 0 : n < 16 ? 16 : n > 32 ? 32 : n;
}

void init_menu_set_proc(const char* path, const char* value)
{
    // The page number is sent as hexadecimal text; text without leading hexadecimal digits gives
    // page 0.
    if (strstr(path, "Info@Operation Setup Data@Initial Menu Set"))
        GL_InitialPage = (PageId)strtoul(value, nullptr, 16);
}

// 15. -----------------------------------------------------------------------------------------
void menu_macro_run_proc(int type, MsgArg elapsed)
{
    if (type != MSG_TICK)
        return;
    // Runs on every tick, whether or not the drawing aids are on. The position is read after it,
    // so a move made in this call would be drawn in the same tick.
    mm_auto_run_exec((int)elapsed);
    const int x = MenuDspPos_X, y = MenuDspPos_Y;
    if (GL_MenuMacro_EditCursor && (x != g_cursorX || y != g_cursorY)) {
        char label[32];
        // The previous cross and label are painted over in the first pair of colours, then the new
        // ones in the second, so only the newest stands out. The stored position must therefore be
        // updated after the drawing, not before.
        TDL_LineV(g_cursorX, 0, 600, 0x0000FF);
        TDL_LineH(0, g_cursorY, 800, 0x0000FF);
        snprintf(label, sizeof label, "X:%d,Y:%d", g_cursorX, g_cursorY);
        TDL_Symbol(g_cursorX + 2, g_cursorY + 2, label, 3, 0xB4B4B4);
        TDL_LineV(x, 0, 600, 0xFF0000);
        TDL_LineH(0, y, 800, 0xFF0000);
        snprintf(label, sizeof label, "X:%d,Y:%d", x, y);
        TDL_Symbol(x + 2, y + 2, label, 3, 0xFFFFFF);
        TDL_UpdateScreen();
        g_cursorX = x, g_cursorY = y;
    }
    // Has its own last position, so the grid and the cursor each redraw independently. It is drawn
    // after the cross and repeats only when the position moves; every tenth line uses the stronger
    // colour.
    if (GL_MenuMacro_EditGrid && (x != g_gridX || y != g_gridY)) {
        for (int gx = 10; gx <= 800; gx += 10)
            TDL_LineV(gx, 0, 600, gx % 100 == 0 ? 0xFF0000 : 0x787878);
        for (int gy = 10; gy <= 600; gy += 10)
            TDL_LineH(0, gy, 800, gy % 100 == 0 ? 0xFF0000 : 0x787878);
        TDL_UpdateScreen();
        g_gridX = x, g_gridY = y;
    }
}

// 16. to 18. ----------------------------------------------------------------------------------
struct Notice {
    // One row per unit kind: the path prefix and the three diagnosis functions that take its
    // notices. A fourth kind would need only another row.
    const char* prefix;
    int (*maintenance)(const char*, const char*);
    int (*selfdiag)(const char*, const char*);
    int (*ethernet)(const char*);
};
// No prefix here is the start of another, so a path matches at most one row.
const Notice kNotices[3] = {
    {"INFORMATION@SWR Self Diagnosis Notice@", SD_SWR_MaintenanceInfo, SelfDiag_SWR_Tally, MAC_Swr_ethernet_status},
    {"INFORMATION@FXU Self Diagnosis Notice@", SD_FXU_MaintenanceInfo, SelfDiag_FXU_Tally, MAC_Fxu_ethernet_status},
    {"INFORMATION@PNL Self Diagnosis Notice@", SD_PNL_MaintenanceInfo, SelfDiag_PNL_Tally, MAC_Pnl_ethernet_status},
};

// Acts on the "Ethernet Status" item alone and passes just the value. The same tally still reaches
// maintenance_info_proc and selfdiag_proc, as no receiver uses a message up.
void diag_ethernet_info_proc(const char* path, const char* value)
{
    for (const Notice& n : kNotices) {
        const char* rest = after(path, n.prefix);
        if (rest && strcmp(rest, "Ethernet Status") == 0)
            n.ethernet(value);
    }
}

// Hands over the path without its prefix, so the functions compare item names only.
void maintenance_info_proc(const char* path, const char* value)
{
    for (const Notice& n : kNotices)
        if (const char* rest = after(path, n.prefix))
            n.maintenance(rest, value);
}

void selfdiag_proc(const char* path, const char* value)
{
    for (const Notice& n : kNotices)
        if (const char* rest = after(path, n.prefix))
            n.selfdiag(rest, value);
    // The error-status paths start with none of the notice prefixes, so a tally is handled either
    // by the loop above or here, not by both.
    if (strcmp(path, "WARNING@Switcher Error Status") == 0) {
        SelfDiag_GetStatusDat_SWR(value);
    } else if (strcmp(path, "WARNING@FXU Error Status") == 0) {
        SelfDiag_GetStatusDat_FXU(value);
    } else if (strcmp(path, "WARNING@Panel Error Status") == 0) {
        const long code = strtol(value, nullptr, 16);
        // The code is hexadecimal and only 6 to 8 concern this function, which numbers them from
        // 0: "7" is passed on as 1. Other codes are ignored without a log line.
        if (code >= 6 && code <= 8)
            SelfDiag_GetStatusDat_PNL((int)code - 6);
    }
}

// 19. -----------------------------------------------------------------------------------------
void framememory_proc(const char* path, const char* value)
{
    // Remembered for the store step below, which can only tell a pair from a single image by this
    // flag.
    if (strcmp(path, "Frame Mem@Recall@Recall Thumbnail@Pair") == 0) {
        GL_FMPair = IsTrue(value);
        return;
    }
    // Frame and field freezes are treated alike; after either prefix only the processor number is
    // left in n.
    const char* n = after(path, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC");
    if (!n)
        n = after(path, "Frame Mem@Edit@Freeze@Freeze@Field@PROC");
    if (!n)
        return;
    const int proc = !strcmp(n, "1") ? 1 : !strcmp(n, "2") ? 2 : 0;
    if (!proc)
        return ignored(path, value);
    // Goes on only when storing is switched on, a freeze is waiting to be stored and the value
    // begins with 't'. A freeze being released does nothing.
    if (!GL_FreezeStore || !GL_FreezeStore_Exec || value[0] != 't')
        return;
    // Cleared before anything is sent. With a pair both processors may report their freeze, and
    // the second report must not store the images again. A negative register result also uses up
    // the request.
    GL_FreezeStore_Exec = 0;
    if (FMCtrl_EmptyRegNo(0) < 0)
        return;
    const char* base = FM2_GetDefaultFname();
    // Room for the leading letter, ten characters of the default name and the terminator; a longer
    // name is cut.
    char mName[12], sName[12];
    snprintf(mName, sizeof mName, "M%s", base);
    snprintf(sName, sizeof sName, "S%s", base);
    // The fields after the name select the image: ",0,0" is used for processor 1 and ",,0" for
    // processor 2. A pair sends both under the same base name with M and S in front; a single
    // image takes the M name whichever processor it came from.
    if (GL_FMPair) {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", mName);
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", sName);
    } else if (proc == 1) {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", mName);
    } else {
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", mName);
    }
}

// 20. -----------------------------------------------------------------------------------------
// An import path is a board folder: absolute, no ".." step, no control character.
bool safeFolder(const char* s)
{
    // Besides demanding an absolute path, this ensures that a ".." found below has a character
    // before it, so p[-1] stays inside the text. An empty string is refused here too.
    if (s[0] != '/')
        return false;
    // The cast keeps bytes from 128 up from counting as negative, so non-ASCII folder names pass.
    for (const char* p = s; *p; ++p)
        if ((unsigned char)*p < 32 || *p == 127)
            return false;
    // Only a whole step of two dots is refused: "/mnt/../x" and "/mnt/.." fail, "/mnt/a..b"
    // passes. The search resumes one character on, so overlapping dots are looked at as well.
    for (const char* p = strstr(s, ".."); p; p = strstr(p + 1, ".."))
        if (p[-1] == '/' && (p[2] == '/' || p[2] == 0))
            return false;
    return true;
}

// "r,n" with the region 1 to 64: its index and n; false for anything else.
bool regionPair(const char* path, const char* value, int* region, int* n)
{
    // The range of n is left to the caller, as it differs between the items. On false, region has
    // not been written and n may have been, so neither may be used.
    Fields v(value, 3);
    int r;
    if (v.n != 2 || !number(v.f[0], 10, &r) || !number(v.f[1], 10, n) || r < 1 || r > 64) {
        ignored(path, value);
        return false;
    }
    *region = r - 1;
    return true;
}

using routes::EXACT;
using routes::PREFIX;
// An item of a set-up data tally: what follows the item's text, the whole path (for the log)
// and the value.
using ItemHandler = bool (*)(const char* rest, const char* path, const char* value);

// "Group Name@n" and "Shortcut Name@n", n 1 to 10.
template <void (*F)(int, const char*)>
bool shortcutItem(const char* rest, const char* path, const char* value)
{
    // Returns true for a rejected number as well: the item itself was recognised and only its
    // value is dropped.
    int n;
    if (!number(rest, 10, &n) || n < 1 || n > 10)
        ignored(path, value);
    else
        F(n, value);
    return true;
}

// The target is a template argument, so each variable gets a plain function that fits the
// ItemHandler table. Text that is not a number stores 0.
template <int* Field>
bool numberItem(const char*, const char*, const char* value)
{
    *Field = atoi(value);
    return true;
}

// Only the exact lower-case word "true" gives 1; any other text switches the setting off.
template <int* Field>
bool trueItem(const char*, const char*, const char* value)
{
    *Field = !strcmp(value, "true");
    return true;
}

// Gives the tally function the exact signature that shortcutItem takes as its template argument;
// shortcutName does the same.
void groupName(int n, const char* value) { shortcut_menu_group_name_tally(n, value); }
void shortcutName(int n, const char* value) { shortcut_menu_data_tally(n, value); }

// A PREFIX row leaves the text after its name to the handler, here the number in "Group Name@3";
// an EXACT row needs the whole item to match. A new item needs only a new row.
const routes::Route<ItemHandler> kOperationSetup[] = {
    {"Group Name@", PREFIX, shortcutItem<groupName>},
    {"Shortcut Name@", PREFIX, shortcutItem<shortcutName>},
    {"Screen Saver", EXACT, numberItem<&GL_ScreenSaverInterval>},
    {"Touch Buzz", EXACT, [](const char*, const char*, const char* value) {
         // The setting is stored first, since SetTouchBeep takes no argument and can learn of it
         // only through the variable.
         GL_TouchBuzz = atoi(value);
         SetTouchBeep();
         return true;
     }},
    {"Import Path", EXACT, [](const char*, const char* path, const char* value) {
         // A refused folder is logged and the previous import path stays in force.
         if (!safeFolder(value))
             ignored(path, value);
         else
             snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", value);
         return true;
     }},
    {"Timeline Display Priority", EXACT, numberItem<&GL_TimelineDisplayPriority>},
    {"Error Status", EXACT, numberItem<&GL_ErrorPopup>},
    {"Timeline Region Display", EXACT, [](const char*, const char* path, const char* value) {
         int region, n;
         // Only 0 to 2 are passed on, other numbers are dropped without a log line. The region
         // priority below has no such limit.
         if (regionPair(path, value, &region, &n) && n >= 0 && n <= 2)
             KF_SetRegionDisplay(region, n);
         return true;
     }},
    {"Timeline Region Priority", EXACT, [](const char*, const char* path, const char* value) {
         int region, n;
         if (regionPair(path, value, &region, &n))
             KF_SetRegionPriority(region, n);
         return true;
     }},
    {"SRAM Map KeyCode", EXACT, trueItem<&GL_SRAM_12K_Extension>},
    {"Usb Auto Scan", EXACT, trueItem<&GL_USB_AutoScan>},
    {"Unnecessary Thumbnail", EXACT, numberItem<&GL_UnnecessaryThumb>},
    {"Mouse Wheel Direction", EXACT, [](const char*, const char*, const char* value) {
         GL_MouseWheelDirection = !strcmp(value, "Scrl Up Clockwise");
         return true;
     }},
    {"Mouse Slider Control", EXACT, [](const char*, const char*, const char* value) {
         GL_MouseSliderControl = !strcmp(value, "Left Button");
         return true;
     }},
    {"Reg Name Display", EXACT, numberItem<&GL_RegNameDisplay>},
};

void operationsetup_proc(const char* path, const char* value)
{
    // Items under this prefix such as "Auto Load" and "Initial Menu Set" have no row in the table
    // because autoload_proc and init_menu_set_proc take them from the same tally.
    if (const char* item = after(path, "Info@Operation Setup Data@"))
        routes::dispatch(kOperationSetup, item, path, value);
}

// 21., 22. ------------------------------------------------------------------------------------
template <char* Field, size_t Size>
bool textItem(const char*, const char*, const char* value)
{
    // Size has to be given separately: as a template argument Field is only a pointer and no
    // longer knows the length of its array.
    copyText(Field, Size, value);
    return true;
}

const routes::Route<ItemHandler> kSystemSetup[] = {
    {"NFS Server", EXACT, textItem<GL_NFS_Server, sizeof GL_NFS_Server>},
    {"NFS Mount Point", EXACT, textItem<GL_NFS_MountPoint, sizeof GL_NFS_MountPoint>},
    {"NFS Mount Option", EXACT, textItem<GL_NFS_MountOption, sizeof GL_NFS_MountOption>},
    {"File Load Lock", EXACT, [](const char*, const char* path, const char* value) {
         char* end = nullptr;
         const unsigned long bits = strtoul(value, &end, 16);
         // The whole value must be one hexadecimal number of at most eight characters. Empty text,
         // trailing characters or a longer value leave all the locks as they were.
         if (end == value || *end || strlen(value) > 8) {
             ignored(path, value);
             return true;
         }
         // Locks are read from the top bit down: bit 31 is lock 0 and bit 19 is lock 12.
         // "A0000000" sets locks 0 and 2 and clears the other eleven.
         for (int i = 0; i < 13; ++i)
             GL_FileLock[i] = (bits >> (31 - i)) & 1;
         return true;
     }},
};

void systemsetup_proc(const char* path, const char* value)
{
    if (const char* item = after(path, "Info@System Setup Data@"))
        routes::dispatch(kSystemSetup, item, path, value);
}

void workpadmodule_proc(const char* path, const char* value)
{
    const char* unit = after(path, "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@");
    if (!unit)
        return;
    int u;
    if (!number(unit, 10, &u) || u < 0 || u > 7)
        return ignored(path, value);
    Fields v(value, 9);
    // One matching module is enough to set the flag. A unit without one leaves it alone, since its
    // tally says nothing about the other units.
    for (int i = 0; i < v.n && i < 8; ++i)
        if (strcmp(v.f[i], "43") == 0)
            SYS_PnlMFFP = 1;
}

// 23. -----------------------------------------------------------------------------------------
void bkgdexternalhdd_protcol_bkup_proc(const char* path, const char* value)
{
    // Searched for anywhere in the path, because the text in front of it is not fixed here; item
    // is what follows.
    const char* at = strstr(path, "@Frame Mem@External HDD@");
    if (!at)
        return;
    // Works only while a transfer is marked for page 0x25620000 and another page is on screen.
    // With that page showing, the tally is left alone here.
    if (!BkgdHDDTransfer_Check(0x25620000u) || GL_NowPage == 0x25620000u)
        return;
    const char* item = at + strlen("@Frame Mem@External HDD@");
    if (!strcmp(item, "Progress Restore") || !strcmp(item, "Progress Backup")) {
        GL_ExternalHDD_Progress_Tly_Check(!strcmp(item, "Progress Backup"), path, value);
    } else if (!strcmp(item, "Restore Cancel") || !strcmp(item, "Backup Cancel")) {
        // Only "0" completes a cancel. The collected results are then freed, the transfer mark
        // cleared and its pane closed before the current page asks for its data again.
        if (strcmp(value, "0") != 0)
            return;
        ExtHDDResults_Free();
        BkgdHDDTransfer_Set(0x25620000u, 0);
        BkgdHDDTransfer_PaneQuit();
        Page_AskAgain();
    } else if (!strcmp(item, "Restore") || !strcmp(item, "Restore Append") || !strcmp(item, "Backup") ||
               !strcmp(item, "Backup Append")) {
        GL_ExternalHDD_Error_Tly_Check(path, value);
        // Zeroed memory makes next null, so the node can end the list as it is. If there is no
        // memory the result is dropped, but the error check has already run.
        ExtHDDResult* node = (ExtHDDResult*)calloc(1, sizeof(ExtHDDResult));
        if (!node)
            return;
        node->type = MSG_TALLY;
        snprintf(node->path, sizeof node->path, "%.256s", path);
        snprintf(node->value, sizeof node->value, "%.128s", value);
        // Walks to the last link and appends there, which keeps the results in order of arrival
        // and needs no special case for an empty list. The nodes belong to the list until
        // ExtHDDResults_Free.
        ExtHDDResult** tail = &GL_ExtHDDResults;
        while (*tail)
            tail = &(*tail)->next;
        *tail = node;
    }
}

// 24. -----------------------------------------------------------------------------------------
void mode_3d_proc(const char* path, const char* value)
{
    const char* name = after(path, "Engineering Setup@System@Format@3D Mode@");
    // Only the mode of my first switcher counts; before that switcher is known the tally is
    // dropped. Any value other than "3D" means off.
    if (name && SYS_MySwrMax > 0 && DEV_MySwr[0] && strcmp(name, DEV_MySwr[0]->name) == 0)
        SYS_3DMode = strcmp(value, "3D") == 0;
}

}  // namespace

// Forgets what the configuration tallies have built up. The output rows, the program count and the
// key bits go together, because the bits are derived from the other two.
void Status_ResetSwitcherConfig()
{
    memset(g_outputs, 0, sizeof g_outputs);
    g_programCount = 0;
    memset(GL_SwConfKeyAssign, 0, sizeof GL_SwConfKeyAssign);
    memset(GL_MEConfigMP2, 0, sizeof GL_MEConfigMP2);
    memset(GL_MEConfigType, 0, sizeof GL_MEConfigType);
    // 255 is the code of "No Assign"; 0 would be a real bank or "Main".
    for (int i = 0; i < 4; ++i)
        GL_MEAssign[i] = GL_MainSubAssign[i] = 255;
}

void Status_Reset()
{
    memset(g_readRunning, 0, sizeof g_readRunning);
    g_anyReading = false;
    g_initReadPane = 0;
    for (int s = 0; s < SLOTS; ++s)
        FileProc_PID[s] = -1, FileProc_Prog[s] = 0;
    g_fileProcPane = 0;
    GL_FileProcessing = 0;
    // Armed as after a fresh connection, so the first Auto Load tally raises a request even if
    // "CONNECT@Status#OK" is never heard. GL_AutoLoad at 0 keeps an early "OK" from raising one
    // itself.
    g_autoConnected = 1, g_autoRequest = 0;
    GL_AutoLoad = 0;
    Status_ResetSwitcherConfig();
    GL_FMPair = 0;
    GL_FMThumbFetchDeferred = 0;
    GL_InitialPage = 0x110000;
    copyText(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb1");
    GL_MouseWheelDirection = GL_MouseSliderControl = 0;
    memset(GL_FileLock, 0, sizeof GL_FileLock);
    ExtHDDResults_Free();
}

namespace {

// One message as the receivers take it: a tally's path and value ("" for none) beside the
// message itself.
struct InfoMessage {
    // ax, bx and cx stay as received for receivers that handle other message types. path and value
    // are never null, so tally receivers can compare them directly.
    int type;
    MsgArg ax, bx, cx;
    bool tally;
    const char* path;
    const char* value;
};
using Receiver = void (*)(const InfoMessage&);

// Wraps a path-and-value function as a Receiver and filters out everything but tallies, so those
// functions need no type check of their own.
template <void (*F)(const char*, const char*)>
void onTally(const InfoMessage& m)
{
    if (m.tally)
        F(m.path, m.value);
}

// The receivers in the order InfoProc calls them; each sees every message.
const Receiver kReceivers[] = {
    onTally<procstatus_proc>,
    onTally<initreadstatus_proc>,
    onTally<fxufileprocessprogress_proc>,
    [](const InfoMessage& m) {
        // The one receiver that needs both tallies and other messages: a tally gets the text with
        // "" for a missing value, other types get their raw arguments.
        autoload_proc(m.type, m.tally ? (MsgArg)m.path : m.ax, m.tally ? (MsgArg)m.value : m.bx, m.cx);
    },
    onTally<meconfig_proc>,
    onTally<keyassign_proc>,
    onTally<meassign_proc>,
    onTally<mainsubassign_proc>,
    onTally<allpagedisp_ifdmem_proc>,
    onTally<setuptarget_proc>,
    onTally<modelcodeid_proc>,
    onTally<circuitboardid_proc>,
    onTally<xpt_button_count_proc>,
    onTally<init_menu_set_proc>,
    [](const InfoMessage& m) { menu_macro_run_proc(m.type, m.ax); },
    onTally<diag_ethernet_info_proc>,
    onTally<maintenance_info_proc>,
    onTally<selfdiag_proc>,
    onTally<framememory_proc>,
    onTally<operationsetup_proc>,
    onTally<systemsetup_proc>,
    onTally<workpadmodule_proc>,
    onTally<bkgdexternalhdd_protcol_bkup_proc>,
    onTally<mode_3d_proc>,
};

}  // namespace

// Builds one InfoMessage and offers it to every receiver. A receiver cannot stop the message, so
// several may act on one path: "CONNECT@Status" first updates the processor states and queues the
// start-up sets, then reaches autoload_proc.
int InfoProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    // A tally without a path does not count as one, so the onTally receivers skip it.
    const bool tally = type == MSG_TALLY && ax;
    const InfoMessage m{type, ax, bx, cx, tally, tally ? (const char*)ax : "", tally && bx ? (const char*)bx : ""};
    for (Receiver r : kReceivers)
        r(m);
    return 0;
}
