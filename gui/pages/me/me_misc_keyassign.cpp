// The Key Assign page of each bank's Misc menu: per program of the bank its output and
// background, and the toggles of Key1 to Key4 per program, kept in the switcher's PGM
// configuration. The page keeps a copy of the PGM configuration lines sorted by bank and
// program, and draws its table on the tick after a change.
#include "pages/me/me_misc_keyassign.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/setupmenu.h"
#include "draw/tdl.h"
#include "pages/opkit/me_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

// Shows the four programs of one bank with their output, background and key toggles, and turns a
// key press into a put command. Incoming tallies are sorted by path in tally(), whose parsers fill
// key_assign_list_wk and set List_redraw; the next tick then draws the table and greys the
// buttons. A press changes nothing on screen by itself: it sends the opposite of the stored value,
// and the toggle moves when the configuration line comes back as a tally. Now_disp_draw picks the
// bank for the parsers, so it has to be set before the reads go out.
static_assert(sizeof(KeyAssignWork) == 108, "work area layout");

KeyAssignWork key_assign_list_wk;
int Recall_ME_Conf = 0;
int List_redraw = 0;

namespace {
const char* const (&me_data)[ME_BANKS] = MeBankWords;
const char* const pgm_data[4] = {"PGM1", "PGM2", "PGM3", "PGM4"};
const char* const set_data[2] = {"Enable", "Disable"};
const char* const kNoKey1[3] = {"Sub Clean", "Utility2", "Utility3"};

#define CONFIG "Engineering Setup@Switcher@Config@"
const char kRecall[] = CONFIG "Recall M/E Config";
const char kMeConfig[] = CONFIG "M/E Config@";
const char kOutputList[] = CONFIG "M/E Output Assign@List";
const char kPgmList[] = CONFIG "PGM Config@List";
#undef CONFIG

const unsigned kDim = 0x45425b, kWhite = 0xffffff, kClear = 0x100e18, kFrame = 0xb4b4b4;

// Index of the bank on screen, set when the page is created. It indexes both me_data and notMp2,
// so it must stay within 0 to 3.
int Now_disp_draw = 0;

int bankOfPage()
{
    // A negative answer falls back to the first bank, which keeps the array index valid.
    const int bank = me_tree_bank();
    return bank < 0 ? 0 : bank;
}

// A null text is kept as an empty one, so callers can pass a tally value on without a test.
void keep(char* out, size_t size, const char* text) { qlx_strncpy(out, text ? text : "", (unsigned)size); }

// The display step of one PGM configuration line of the page's bank.
void pgmconf_list(char** f, int n)
{
    // The six fields are the name with bank and program, the background and the four key states.
    // Lines of other banks stop here.
    if (n != 6 || !strstr(f[0], me_data[Now_disp_draw]))
        return;
    for (int p = 0; p < 4; ++p) {
        if (!strstr(f[0], pgm_data[p]))
            continue;
        keep(key_assign_list_wk.bkgd[p], sizeof key_assign_list_wk.bkgd[p], f[1]);
        for (int k = 0; k < 4; ++k) {
            char line[CMD_LINE_SIZE];
            // The line has the path of the toggle in bt_me_misc_keyassign, so the tally sets that
            // button. For PGM2, f[3] "Enable" gives "LOCAL@Misc@Key Assign@PGM2@Key2#true"; a text
            // other than "Enable" gives false.
            snprintf(line, sizeof line, "LOCAL@Misc@Key Assign@%s@Key%d#%s", pgm_data[p], k + 1,
                     strcmp(f[2 + k], "Enable") == 0 ? "true" : "false");
            SendDummyTally(line);
        }
        List_redraw = 1;
        return;
    }
}

void swcnfpgm_set(const char* value)
{
    // KILL goes to the record store alone; no redraw is asked for here.
    if (strcmp(value, "KILL") == 0) {
        SwcnfPgm_Kill();
        return;
    }
    char copy[CMD_LINE_SIZE];
    keep(copy, sizeof copy, value);
    // One slot more than the six fields wanted, so a line with a seventh field does not pass as a
    // good one.
    char* f[7];
    if (SplitVars(copy, f, 7) != 6)
        return;
    // The store takes the lines of every bank before pgmconf_list() filters by the bank shown,
    // because keyassign_key_sel() looks up its records there. A line the store refuses is not
    // displayed either.
    if (SwcnfPgm_Store(f, nullptr) < 0)
        return;
    pgmconf_list(f, 6);
}

void pgmout_list(const char* value)
{
    char copy[CMD_LINE_SIZE];
    keep(copy, sizeof copy, value);
    char* f[8];
    // Seven fields are the bank and the words for outputs 1 to 6.
    if (SplitVars(copy, f, 8) != 7 || strcmp(f[0], me_data[Now_disp_draw]) != 0)
        return;
    for (int p = 0; p < 4; ++p) {
        char* out = key_assign_list_wk.out[p];
        // "(N/A)" is written first and stays if no output carries the program. With "PGM3" in
        // f[2], out[2] becomes "(OUT2)"; if several outputs carry it, the lowest number wins.
        snprintf(out, sizeof key_assign_list_wk.out[p], "(N/A)");
        for (int o = 1; o <= 6; ++o)
            if (strncmp(f[o], pgm_data[p], 4) == 0) {
                snprintf(out, sizeof key_assign_list_wk.out[p], "(OUT%d)", o);
                break;
            }
    }
    List_redraw = 1;
}

// The flag is 0 until an M/E Config tally says otherwise, so a bank counts as Multi Program 2 at
// first.
bool notMp2() { return key_assign_list_wk.notMp2[Now_disp_draw] != 0; }

void buttons()
{
    // A setup lock, the recall state or a bank outside Multi Program 2 greys the sixteen keys at
    // once, whatever the single rows say.
    if (IsSetupLock(0x73310002) == 1 || Recall_ME_Conf || notMp2()) {
        for (int p = 0; p < 4; ++p)
            for (int k = 0; k < 4; ++k)
                BT_SetDisable(19 + 16 * p + k, 1);
        return;
    }
    for (int p = 0; p < 4; ++p) {
        // Button numbers step by 16 per program and by 1 per key, as in the button table: PGM3
        // Key2 is 19 + 32 + 1 = 52.
        const int first = 19 + 16 * p;
        // A program without an output has no key to set, so its whole row is greyed.
        if (strstr(key_assign_list_wk.out[p], "(N/A)")) {
            for (int k = 0; k < 4; ++k)
                BT_SetDisable(first + k, 1);
            continue;
        }
        bool noKey1 = false;
        for (const char* b : kNoKey1)
            noKey1 = noKey1 || strstr(key_assign_list_wk.bkgd[p], b);
        // The backgrounds in kNoKey1 take away Key1 alone; Key2 to Key4 are enabled again below,
        // which also undoes an earlier grey row.
        BT_SetDisable(first, noKey1 ? 1 : 0);
        for (int k = 1; k < 4; ++k)
            BT_SetDisable(first + k, 0);
    }
}

void keyassign_list_draw()
{
    const unsigned colour = notMp2() ? kDim : kWhite;
    for (int r = 0; r < 4; ++r) {
        const int dy = 73 * r;
        // The cleared area lies two pixels inside the cell. The frame lines are drawn once by
        // drawFrame() and would be wiped by a larger fill.
        TDL_FillRect(110, 263 + dy, 204, 296 + dy, kClear);
        TDL_SymbolC(108, 261 + dy, 206, 298 + dy, key_assign_list_wk.out[r], 3, colour);
        TDL_FillRect(208, 227 + dy, 302, 296 + dy, kClear);
        TDL_SymbolC(206, 225 + dy, 304, 298 + dy, key_assign_list_wk.bkgd[r], 3, colour);
    }
    TDL_UpdateRect(108, 225, 304, 517);
}

void drawFrame()
{
    TDL_Rect(108, 189, 690, 517, kFrame);
    TDL_LineV(206, 189, 328, kFrame);
    TDL_LineV(304, 189, 328, kFrame);
    // 223 and 225 make the double line under the headings; from 225 on the rows are 73 high, which
    // puts the last one's bottom on the frame at 517.
    for (int y : {223, 225, 298, 371, 444})
        TDL_LineH(108, y, 582, kFrame);
    TDL_SymbolC(108, 189, 206, 225, " PGM ", 5, kWhite);
    TDL_SymbolC(206, 189, 304, 225, " Bkgd ", 5, kWhite);
    TDL_SymbolC(304, 189, 690, 225, " Key Enable ", 5, kWhite);
    static const char* const kRows[4] = {" PGM1 ", " PGM2 ", " PGM3 ", " PGM4 "};
    for (int r = 0; r < 4; ++r)
        TDL_SymbolC(108, 225 + 73 * r, 206, 261 + 73 * r, kRows[r], 3, kWhite);
    TDL_UpdateRect(108, 189, 690, 517);
}

void keyassign_key_sel(const char* path)
{
    int p = -1, k = -1;
    for (int i = 0; i < 4; ++i) {
        char at[16];
        // The closing @ ties the number to the program part of the path. "LOCAL@Misc@Key
        // Assign@PGM2@Key3" gives p = 1 and k = 2.
        snprintf(at, sizeof at, "@PGM%d@", i + 1);
        if (strstr(path, at))
            p = i;
        snprintf(at, sizeof at, "@Key%d", i + 1);
        if (strstr(path, at))
            k = i;
    }
    if (p < 0 || k < 0)
        return;
    char name[32];
    snprintf(name, sizeof name, "%s %s", me_data[Now_disp_draw], pgm_data[p]);
    // The new value is worked out from the stored record, not from the button. Records with a
    // negative key are passed over, and without a matching record no command is sent.
    for (const SwcnfPgmRecord& r : SwcnfPgm) {
        if (r.key < 0 || strncmp(r.name, name, strlen(name)) != 0)
            continue;
        const char* next = strncmp(r.keys[k], "Enable", 6) == 0 ? set_data[1] : set_data[0];
        Net_SendCommandFormat("put Engineering Setup@Switcher@Config@PGM Config@Key%d@%s#%s", k + 1, name, next);
        return;
    }
}

void tally(const char* path, const char* value)
{
    if (strncmp(path, kMeConfig, sizeof kMeConfig - 1) == 0) {
        const char* bank = path + sizeof kMeConfig - 1;
        for (int i = 0; i < 4; ++i)
            if (strcmp(bank, me_data[i]) == 0) {
                // The flag is kept for each of the four banks, but a change asks for a redraw just
                // for the one on screen.
                key_assign_list_wk.notMp2[i] = strcmp(value, "Multi Program 2") == 0 ? 0 : 1;
                if (i == Now_disp_draw)
                    List_redraw = 1;
            }
    } else if (strcmp(path, kOutputList) == 0) {
        pgmout_list(value);
    } else if (strcmp(path, kPgmList) == 0) {
        swcnfpgm_set(value);
    } else if (strcmp(path, kRecall) == 0) {
        Recall_ME_Conf = strcmp(value, "true") == 0 ? 0 : 1;
    }
}

int pc_me_misc_keyassign_create(int on)
{
    if (!on) {
        // The recall path is the one path that was added; the others were read, so there is
        // nothing more to remove.
        Net_SendCommandFormat("remove %s", kRecall);
        return 1;
    }
    // The bank comes first because the answers to the reads below are filtered by it.
    Now_disp_draw = bankOfPage();
    Net_SendCommandFormat("add %s", kRecall);
    for (const char* bank : me_data)
        Net_SendCommandFormat("read %s%s", kMeConfig, bank);
    Net_SendCommandFormat("read %s", kOutputList);
    Net_SendCommandFormat("read %s", kPgmList);
    drawFrame();
    return 0;
}

int pc_me_misc_keyassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        if (!ax || !bx)
            break;
        // The LOCAL tallies handed on reuse one static buffer: work on copies.
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        keep(path, sizeof path, (const char*)ax);
        keep(value, sizeof value, (const char*)bx);
        tally(path, value);
        break;
    }
    case LMSG_BTNSEL:
        if (ax && strstr((const char*)ax, "LOCAL@Misc@Key Assign@PGM"))
            keyassign_key_sel((const char*)ax);
        break;
    case MSG_TICK:
        // Several tallies between two ticks cost one drawing. The buttons follow the table because
        // both depend on the same work area.
        if (List_redraw) {
            keyassign_list_draw();
            buttons();
            List_redraw = 0;
        }
        break;
    default: break;
    }
    return 0;
}
}  // namespace

void KeyAssign_ResetState()
{
    // Zeroed texts are empty strings, and zeroed flags count the banks as Multi Program 2.
    memset(&key_assign_list_wk, 0, sizeof key_assign_list_wk);
    SwcnfPgm_Kill();
    Recall_ME_Conf = 0;
    List_redraw = 0;
    Now_disp_draw = 0;
}

// ================================================================ tables and rows

#define KEY(id, p, k)                                                                            \
    BT_BUTTON(id, "Key" #k, nullptr, BTT_TOGGLE, BT_RECT(308 + 98 * (k - 1), 229 + 73 * (p - 1), \
                                                         392 + 98 * (k - 1), 294 + 73 * (p - 1)), \
              "LOCAL@Misc@Key Assign@PGM" #p "@Key" #k "#*")
// The first number of each row has to agree with the 19 + 16 * p used in buttons(). PGM2 Key3
// becomes button 37 at x 504 to 588, y 302 to 367.
#define PGM_ROW(p, id) KEY(id, p, 1), KEY(id + 1, p, 2), KEY(id + 2, p, 3), KEY(id + 3, p, 4)
ButtonDef bt_me_misc_keyassign[] = {
    PGM_ROW(1, 19), PGM_ROW(2, 35), PGM_ROW(3, 51), PGM_ROW(4, 67), BT_END,
};
#undef PGM_ROW
#undef KEY

ProcDef pc_me_misc_keyassign = {pc_me_misc_keyassign_proc, pc_me_misc_keyassign_create};

namespace {
// The Key Assign page of bank n; the end mark past PGM/PST.
PageRecord keyAssignRow(int bank)
{
    if (bank >= ME_BANKS)
        return PAGE_ROWS_END;
    PageRowMaker r(0x11750000 + MeOffset(bank, 0));
    r.name(MeBankNames[bank]).name("Misc").name("Key Assign");
    r.base(0, 0).slot(OBJ_VF, me_frame_vf(bank), 7).slot(OBJ_HF, hf_me_misc, 5);
    r.slot(OBJ_BT, bt_me_misc_keyassign).slot(OBJ_NB, nb_non).slot(OBJ_ST, st_me_misc);
    return r.slot(OBJ_PC, &pc_me_misc_keyassign).done();
}
}  // namespace

// The extra call with ME_BANKS yields the end mark that closes the table.
const PageRecord PageRows_MeMiscKeyAssign[] = {PAGE_ROWS4(keyAssignRow, 0), keyAssignRow(ME_BANKS)};
