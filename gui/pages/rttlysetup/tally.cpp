// Engineering Setup > Router/Tally > Parallel Tally and its Set sub-page.
#include "pages/rttlysetup/tally.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/rttlysetup/rttly_shared.h"
#include "pages/swrsetup/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

#define PARA "Engineering Setup@Router/Tally@Parallel Tally"
// The daemon takes Clear under this spelling.
#define PARA_CLEAR "Engineering Setup@Router/Tally@Paralell Tally@Clear"

ParallelTallyRecord ParaTly[RTTLY_PARA_DCUS][RTTLY_PARA_ROWS];
int ParaTlyDevice = 0, ParaTlySelect = 0;
ParallelTallySetRecord ParaTlySet;

// ================================================================ tables

#define PARA_SHOW(id, rows, y, header) \
    LS_ROW(id, 2, rows, 100, y, LS_COLS(header, ""), LS_COLS(150, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0)

ListDef ls_engsetup_rttly_paratly[] = {
    LS_ROW(1, 6, 15, 100, 76, LS_COLS("Slot #", "Port #", "Src/Dest", "Name", "Level", "Tally Type"),
           LS_COLS(60, 60, 100, 150, 80, 100), LS_COLS(1, 999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
ButtonDef bt_engsetup_rttly_paratly[] = {
    BT_BUTTON(49, "DCU1", "Device", BTT_SELECT, BT_RECT(112, 448, 196, 513), "LOCAL@" PARA "@Device#DCU1"),
    BT_BUTTON(50, "DCU2", "Device", BTT_SELECT, BT_RECT(210, 448, 294, 513), "LOCAL@" PARA "@Device#DCU2"),
    BT_JUMPTO(51, "Set", nullptr, BT_RECT(308, 448, 392, 513), "73660001"),
    BT_BUTTON(52, "Clear", nullptr, BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL@" PARA "@Clear#*"),
    BT_END,
};
KnobDef nb_engsetup_rttly_paratly[] = {
    NB_ROW(1, "Slot No", NBF_INT, 2, 6, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Port No", NBF_INT, 1, 54, "Panel@Common@Knob1", 10),
    NB_END,
};

ListDef ls_engsetup_rttly_paratly_set[] = {
    PARA_SHOW(1, 3, 76, "Port"),
    PARA_SHOW(2, 3, 174, "Src/Dest"),
    PARA_SHOW(3, 1, 272, "Tally Type"),
    LS_END,
};
ButtonDef bt_engsetup_rttly_paratly_set[] = {
    BT_BUTTON(33, "Src", "Source / Destination", BTT_SELECT, BT_RECT(112, 360, 196, 425),
              "LOCAL@" PARA "@Set@Src/Dest#Src"),
    BT_BUTTON(34, "Dest", "Source / Destination", BTT_SELECT, BT_RECT(210, 360, 294, 425),
              "LOCAL@" PARA "@Set@Src/Dest#Dest"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@" PARA "@Set@Execute#*"),
    BT_END,
};
KnobDef nb_engsetup_rttly_paratly_set[] = {
    NB_ROW(1, "Address", NBF_INT, 1, 1024, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Level", NBF_INT, 1, 8, "Panel@Common@Knob1", 10),
    NB_ROW(3, "Type", NBF_INT, 1, 16, "Panel@Common@Knob2", 10),
    NB_END,
};
#undef PARA_SHOW

// ================================================================ steps

namespace {

EngSetupSubs g_paraSubs;

template <size_t N>
void put(char (&field)[N], const char* text)
{
    qlx_strncpy(field, text ? text : "", N);
}
const char* dcuText() { return ParaTlyDevice == 1 ? "DCU2" : "DCU1"; }
bool isPath(MsgArg ax, const char* path) { return ax && strcmp((const char*)ax, path) == 0; }

void writeSlotsAndPorts()
{
    for (auto& dcu : ParaTly)
        for (int r = 0; r < RTTLY_PARA_ROWS; ++r) {
            snprintf(dcu[r].slot, sizeof dcu[r].slot, "%d", r / 54 + 2);
            snprintf(dcu[r].port, sizeof dcu[r].port, "%d", r % 54 + 1);
        }
}

void unassign(ParallelTallyRecord& p)
{
    p.src_dest[0] = p.address[0] = p.name[0] = p.level[0] = p.tally_type[0] = '\0';
}

// The list's cells pointed at the shown DCU's records.
void pointCells()
{
    for (int r = 0; r < RTTLY_PARA_ROWS; ++r) {
        const ParallelTallyRecord& p = ParaTly[ParaTlyDevice][r];
        int c = 0;
        for (const char* f : {p.slot, p.port, p.src_dest, p.name, p.level, p.tally_type})
            LS_SetData(1, c++, r, f);
    }
    LS_SetNData(1, RTTLY_PARA_ROWS);
}

void selectRow(int row)
{
    ParaTlySelect = row;
    LS_SetNowLine(1, row);
    NB_SetVar(1, row / 54 + 2);
    NB_SetVar(2, row % 54 + 1);
}

void showDevice(const char* value)
{
    const int dcu = strcmp(value, "DCU1") == 0 ? 0 : strcmp(value, "DCU2") == 0 ? 1 : ParaTlyDevice;
    if (dcu != ParaTlyDevice) {
        ParaTlyDevice = dcu;
        pointCells();
        LS_RedrawData(1);
    }
    SendDummyTally("LOCAL@" PARA "@Device", value);
}

}  // namespace

int RtTly_ParaRow(int slot, int port)
{
    const int r = slot * 54 + port - 109;
    return r < 0 ? 0 : r >= RTTLY_PARA_ROWS ? RTTLY_PARA_ROWS - 1 : r;
}

int RtTly_ParaLine(const char* value)
{
    if (value && strcmp(value, "KILL") == 0) {
        for (auto& dcu : ParaTly)
            for (auto& p : dcu)
                unassign(p);
        LS_RedrawData(1);
        return -1;
    }
    EngSetupFields f(value, 8);
    if (!value || f.n < 8)
        return -1;
    const int dcu = atoi(f.at(0));
    if (dcu != 1 && dcu != 2)
        return -1;
    const int r = RtTly_ParaRow(atoi(f.at(1)), atoi(f.at(2)));
    ParallelTallyRecord& p = ParaTly[dcu - 1][r];
    put(p.slot, f.at(1));
    put(p.port, f.at(2));
    put(p.src_dest, f.at(3));
    put(p.address, f.at(4));
    put(p.name, f.at(5));
    put(p.level, f.at(6));
    put(p.tally_type, f.at(7));
    LS_RedrawData(1);
    return r;
}

void RtTly_ParaReset()
{
    for (auto& dcu : ParaTly)
        for (auto& p : dcu)
            unassign(p);
    writeSlotsAndPorts();
    ParaTlyDevice = 0;
    ParaTlySelect = 0;
}

namespace {

// ---- Parallel Tally ----

int paratly_create(int on)
{
    if (!on)
        return g_paraSubs.removeAll();
    g_paraSubs.add("%s", PARA "@List");
    writeSlotsAndPorts();
    pointCells();
    selectRow(ParaTlySelect);
    SendDummyTally("LOCAL@" PARA "@Device", dcuText());
    EngSetup_LockButtons({49, 50, 52});
    return 0;
}

int paratly_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && isPath(ax, PARA "@List")) {
        RtTly_ParaLine((const char*)bx);
    } else if (type == LMSG_LISTSEL && (int)ax == 1) {
        const int r = (int)bx;
        if (r >= 0 && r < RTTLY_PARA_ROWS)
            selectRow(r);
    } else if (type == LMSG_BTNSEL && isPath(ax, "LOCAL@" PARA "@Device")) {
        showDevice(bx ? (const char*)bx : "");
    } else if (type == LMSG_BTNSEL && isPath(ax, "LOCAL@" PARA "@Clear")) {
        const ParallelTallyRecord& p = ParaTly[ParaTlyDevice][ParaTlySelect];
        Net_SendCommandFormat("put " PARA_CLEAR "#%d,%s,%s", ParaTlyDevice + 1, p.slot, p.port);
    } else if (type == LMSG_KNOBVAR && ((int)ax == 1 || (int)ax == 2)) {
        const int slot = ParaTlySelect / 54 + 2, port = ParaTlySelect % 54 + 1, v = (int)bx;
        const int r = (int)ax == 1 ? RtTly_ParaRow(v, port) : RtTly_ParaRow(slot, v);
        ParaTlySelect = r;
        LS_SetNowLine(1, r);
    }
    return 0;
}

// ---- Set ----

void setShow()
{
    const char* const cells[3][3][2] = {
        {{"Device", ParaTlySet.dcu}, {"Slot", ParaTlySet.slot}, {"Output", ParaTlySet.port}},
        {{"Src/Dest", ParaTlySet.src_dest}, {"Address", ParaTlySet.address}, {"Level", ParaTlySet.level}},
        {{"Type", ParaTlySet.tally_type}, {nullptr, nullptr}, {nullptr, nullptr}},
    };
    for (int l = 0; l < 3; ++l) {
        const int rows = l == 2 ? 1 : 3;
        for (int r = 0; r < rows; ++r) {
            LS_SetData(l + 1, 0, r, cells[l][r][0]);
            LS_SetData(l + 1, 1, r, cells[l][r][1]);
        }
        LS_SetNData(l + 1, rows);
        LS_RedrawData(l + 1);
    }
}

int paratlyset_create(int on)
{
    if (!on)
        return 0;
    const ParallelTallyRecord& p = ParaTly[ParaTlyDevice][ParaTlySelect];
    put(ParaTlySet.dcu, dcuText());
    put(ParaTlySet.slot, p.slot);
    put(ParaTlySet.port, p.port);
    put(ParaTlySet.src_dest, *p.src_dest ? p.src_dest : "Src");
    put(ParaTlySet.address, *p.address ? p.address : "1");
    put(ParaTlySet.level, *p.level && strcmp(p.level, "-") != 0 ? p.level : "1");
    put(ParaTlySet.tally_type, *p.tally_type ? p.tally_type : "R1");
    setShow();
    NB_SetVar(1, atoi(ParaTlySet.address));
    NB_SetVar(2, atoi(ParaTlySet.level));
    NB_SetVar(3, tlygroup_getnum(ParaTlySet.tally_type));
    SendDummyTally("LOCAL@" PARA "@Set@Src/Dest", ParaTlySet.src_dest);
    EngSetup_LockButtons({33, 34, 54});
    if (EngSetup_Locked())
        for (int i = 0; i < 3; ++i)
            NB_PopTable();
    return 0;
}

int paratlyset_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL && isPath(ax, "LOCAL@" PARA "@Set@Src/Dest")) {
        put(ParaTlySet.src_dest, bx ? (const char*)bx : "");
        LS_RedrawData(2);
        SendDummyTally("LOCAL@" PARA "@Set@Src/Dest", ParaTlySet.src_dest);
    } else if (type == LMSG_BTNSEL && isPath(ax, "LOCAL@" PARA "@Set@Execute")) {
        Net_SendCommandFormat("put " PARA "@Set#%d,%s,%s,%s,%s,%s,%s", ParaTlyDevice + 1, ParaTlySet.slot,
                              ParaTlySet.port, ParaTlySet.src_dest, ParaTlySet.address, ParaTlySet.level,
                              ParaTlySet.tally_type);
        GL_CreatePage = RTTLY_PARA_PAGE;
    } else if (type == LMSG_KNOBVAR) {
        const int v = (int)bx;
        switch ((int)ax) {
        case 1: snprintf(ParaTlySet.address, sizeof ParaTlySet.address, "%d", v); break;
        case 2: ParaTlySet.level[0] = (char)('0' + (v < 0 ? 0 : v % 10)), ParaTlySet.level[1] = '\0'; break;
        case 3: put(ParaTlySet.tally_type, tlygroup_getname(v)); break;
        default: return 0;
        }
        LS_RedrawData(2);
        LS_RedrawData(3);
    }
    return 0;
}

}  // namespace

// ================================================================ pages

ProcDef pc_engsetup_rttly_paratly = {paratly_proc, paratly_create};
ProcDef pc_engsetup_rttly_paratly_set = {paratlyset_proc, paratlyset_create};

#define RTTLY_OUT_ROW(id, frame, name, ...)                                                                      \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "Router/Tally", __VA_ARGS__), frame,                     \
                   PAGE_LS(ls_engsetup_rttly_##name), PAGE_BT(bt_engsetup_rttly_##name),                        \
                   PAGE_NB(nb_engsetup_rttly_##name), PAGE_PC(pc_engsetup_rttly_##name))

const PageRecord PageRows_RtTlyOut[] = {
    RTTLY_OUT_ROW(RTTLY_PARA_PAGE, ENGSETUP_RTTLY_MAIN(6), paratly, "Parallel Tally"),
    RTTLY_OUT_ROW(RTTLY_PARA_SET_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_PARA_PAGE, 6), paratly_set, "Parallel Tally", "Set"),
    PAGE_ROWS_END,
};
#undef RTTLY_OUT_ROW
