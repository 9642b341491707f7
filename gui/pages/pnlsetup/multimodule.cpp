#include "pages/pnlsetup/multimodule.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// ---------------------------------------------------------------- tables

const MultiFunc RegName_ModeSel_Tbl[11] = {
    {"Effect", "Effect", "EFF"},
    {"Snapshot", "Snapshot", "SNAP\nSHOT"},
    {"Shotbox", "Shotbox", "SHOT\n BOX"},
    {"Macro", "Macro", "MCRO"},
    {"Wipe Snapshot", "Wipe Snapshot", "WIPE"},
    {"FXU Wipe Snapshot", "FXU Wipe Snapshot", "FXU\nWIPE"},
    {"Transition Rate", "Transition Rate", "TRANS\n RATE"},
    {"Key Adjust", "Key Adjust", "KEY\nADJ"},
    {"Key Snapshot", "Key Snapshot", "KEY\n SS"},
    {"NO ASSIGN", "NO ASSIGN", ""},
    {"", "", ""},
};
const MultiFunc RegName_EffEdit_Tbl[18] = {
    {"Undo", "Undo", "UNDO"},
    {"Pause", "Pause", "PAUS"},
    {"Copy", "Copy", "COPY"},
    {"Paste", "Paste/Paste Before", "PSTE"},
    {"All", "All", "ALL"},
    {"Insert", "Insert/Insert Before", "INS"},
    {"Modify", "Modify/Relative Modify", "MOD"},
    {"Delete", "Delete", "DEL"},
    {"Key Frame Loop", "Key Frame Loop", "  KF\nLOOP"},
    {"Effect Duration", "Effect Duration", "EFF\nDUR"},
    {"Key Frame Duration", "Key Frame Duration", " KF\nDUR"},
    {"Delay", "Delay", "DLY"},
    {"Constant Duration", "Constant Duration", "CNST\n DUR"},
    {"Goto Timecode", "Goto Timecode", "GOTO\n   TC"},
    {"Goto Key Frame", "Goto Key Frame(Event)", "GOTO\n   KF"},
    {"From To", "From To", "FROM\n  TO"},
    {"NO ASSIGN", "NO ASSIGN", ""},
    {"", "", ""},
};
const MultiFunc RegName_MacroEdit_Tbl[13] = {
    {"Undo", "Undo", "UNDO"},
    {"Pause", "Pause", "PAUS"},
    {"Auto Insert", "Auto Insert", "AUTO\nINS"},
    {"Copy", "Copy", "COPY"},
    {"Paste", "Paste/Paste Before", "PSTE"},
    {"All", "All", "ALL"},
    {"Insert", "Insert/Insert Before", "INS"},
    {"Modify", "Modify/Relative Modify", "MOD"},
    {"Delete", "Delete", "DEL"},
    {"From To", "From To", "FROM\n  TO"},
    {"Goto Event", "Goto Key Frame(Event)", "GOTO\nEVNT"},
    {"NO ASSIGN", "NO ASSIGN", ""},
    {"", "", ""},
};

#define SQ(t, l, s) {t, l, l + s, t + s}
const BtnRect RegBtn_ModeSel_Rect[8] = {
    SQ(106, 120, 46), SQ(106, 180, 46), SQ(106, 240, 46), SQ(182, 120, 46),
    SQ(182, 180, 46), SQ(182, 240, 46), SQ(258, 180, 46), SQ(258, 240, 46),
};
#define ROW4(t) SQ(t, 110, 56), SQ(t, 174, 56), SQ(t, 238, 56), SQ(t, 302, 56)
const BtnRect Memory_Recall_Rect[16] = {ROW4(110), ROW4(196), ROW4(282), ROW4(368)};
#undef ROW4
#undef SQ

const char* const Btn_EffEdit_PageSel[2] = {"Effect P1", "Effect P2"};

namespace {

const char MultiModeSelPath[] = "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Mode Sel Assign";
const char MultiEffMacroEditPath[] =
    "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign";

const char* const EffEddit_BtnGray[2][16] = {
    {"EXIT", "", "", "NEXT\nPAGE", "", "", "", "STOR", "", "", "", "  RE\nWIND", "SHFT", "<<\nPREV", "    >>\nNEXT",
     "RUN"},
    {"EXIT", "", "", "NEXT\nPAGE", "", "", "", "STOR", "", "", "", "  RE\nWIND", "", "<<\nPREV", "    >>\nNEXT", "RUN"},
};
const char* const MacroEdit_BtnGroy[1][16] = {
    {"EXIT", "", "", "", "", "", "", "STOR", "", "", "", "", "SHFT", "<<\nPREV", "    >>\nNEXT", ""},
};

MultiButton Btn_ModeSel_No[1][16], Btn_EffEdit_No[2][16], Btn_MacroEdit_No[1][16];
MultiBlockState ModeSelState, EffEditState, MacroEditState;

}  // namespace

//                                   path, block, places, rects, workpad, funcs, list, compare, max, arrow,
//                                   fixed, pages, records, state
const MultiBlock MultiModeSelBlock = {MultiModeSelPath, "Set", 8, RegBtn_ModeSel_Rect, false, RegName_ModeSel_Tbl,
                                      9, 9, 17, 346, 190, nullptr, 1, Btn_ModeSel_No, &ModeSelState};
const MultiBlock MultiEffEditBlock = {MultiEffMacroEditPath, nullptr, 16, Memory_Recall_Rect, true,
                                      RegName_EffEdit_Tbl, 16, 16, 24, 385, 254, EffEddit_BtnGray, 2,
                                      Btn_EffEdit_No, &EffEditState};
const MultiBlock MultiMacroEditBlock = {MultiEffMacroEditPath, "Macro", 16, Memory_Recall_Rect, true,
                                        RegName_MacroEdit_Tbl, 11, 11, 21, 385, 254, MacroEdit_BtnGroy, 1,
                                        Btn_MacroEdit_No, &MacroEditState};

bool MultiBlock_Fixed(const MultiBlock& m, int page, int p)
{
    if (p < 0 || p >= m.places)
        return true;
    if (!m.fixed)
        return false;
    return m.fixed[page < 0 || page >= m.pages ? 0 : page][p][0] != '\0';
}

namespace {

const unsigned kWhite = 0xFFFFFF, kCyan = 0x00DDD4, kFixedGrey = 0x787878, kBackground = 0x100E18;

int currentPage(const MultiBlock& m) { return m.pages > 1 ? m.state->pageSel : 0; }
const char* blockName(const MultiBlock& m, int page) { return m.block ? m.block : Btn_EffEdit_PageSel[page]; }
int firstAssignable(const MultiBlock& m)
{
    for (int p = 0; p < m.places; ++p)
        if (!MultiBlock_Fixed(m, currentPage(m), p))
            return p;
    return 0;
}

void drawPlace(const MultiBlock& m, int p, bool on)
{
    if (p < 0 || p >= m.places)
        return;
    const BtnRect& r = m.rects[p];
    const int page = currentPage(m);
    const bool fixed = MultiBlock_Fixed(m, page, p);
    on = on && !fixed;
    SDL_Surface* img = m.workpad ? (on ? G_PSELs_workpad_on : G_PSELs_workpad_off) : (on ? G_PSELs_on : G_PSELs_off);
    if (img)
        TDL_PutS(r.x1, r.y1, img);
    if (fixed) {
        TDL_SymbolCS(r.x1, r.y1, r.x2, r.y2, m.fixed[page][p], 3, kFixedGrey);
    } else {
        TDL_RectS(r.x1 - 3, r.y1 - 20, r.x2 + 3, r.y2 + 3, on ? kWhite : kBackground);
        const int s = on ? 2 : 0;
        TDL_SymbolCS(r.x1 + s, r.y1 + s, r.x2 - 2, r.y2 - 1, m.records[page][p].label, 3, on ? kCyan : kWhite);
    }
    TDL_UpdateRect(r.x1 - 3, r.y1 - 20, r.x2 + 3, r.y2 + 3);
}

// The number strips over the current block page's assignable places, 1, 2, ... in place order.
void drawNumbers(const MultiBlock& m)
{
    const int page = currentPage(m);
    int number = 0;
    for (int p = 0; p < m.places; ++p) {
        const BtnRect& r = m.rects[p];
        if (MultiBlock_Fixed(m, page, p)) {
            TDL_FillRectS(r.x1 + 2, r.y1 - 14, r.x2, r.y1 - 1, kBackground);
            continue;
        }
        TDL_FillRectS(r.x1 + 2, r.y1 - 14, r.x2, r.y1 - 1, kBackground);
        TDL_SymbolCS(r.x1 + 2, r.y1 - 14, r.x2, r.y1, NumStr((unsigned)++number), 3, kWhite);
    }
}

void resetRecords(const MultiBlock& m)
{
    for (int g = 0; g < m.pages; ++g)
        for (int p = 0; p < m.places; ++p) {
            MultiButton& b = m.records[g][p];
            snprintf(b.number, sizeof b.number, "%s", NumStr((unsigned)p));
            snprintf(b.label, sizeof b.label, "%s", m.fixed ? m.fixed[g][p] : "");
        }
}

void fillList(const MultiBlock& m)
{
    for (int r = 0; r < m.listRows; ++r) {
        LS_SetData(1, 0, r, NumStr(r + 1));
        LS_SetData(1, 1, r, m.funcs[r].list);
    }
    LS_SetNData(1, m.listRows);
    NB_SetMinMax(1, 1, m.listRows);
}

void subscribe(const MultiBlock& m, const char* verb)
{
    for (int p = 0; p < m.places; ++p)
        for (int g = 0; g < m.pages; ++g)
            Net_SendCommandFormat("%s %s@%s@%d", verb, m.path, blockName(m, g), p);
}

// Shows block page g: its numbers, its places off and its remembered selection touched.
void showPage(const MultiBlock& m, int g)
{
    MultiBlockState& s = *m.state;
    char line[256];
    snprintf(line, sizeof line, "LOCAL@%s@Page#%s", m.path, Btn_EffEdit_PageSel[g]);
    SendDummyTally(line);
    s.pageSel = g;
    if (g == 0)
        snprintf(m.records[0][12].label, sizeof m.records[0][12].label, "%s", m.fixed[0][12]);
    drawNumbers(m);
    for (int p = 0; p < m.places; ++p)
        drawPlace(m, p, false);
    s.select = s.pageSelBtn[g];
    drawPlace(m, s.select, true);
    s.redraw = 1;
}

void chooseRow(const MultiBlock& m, int row)
{
    if (row >= 0 && row < m.listRows)
        m.state->assignSelect = row;
}

void buttonSelected(const MultiBlock& m, MsgArg ax, MsgArg bx)
{
    const char* path = (const char*)ax;
    if (!path || !strstr(path, "LOCAL"))
        return;
    MultiBlockState& s = *m.state;
    const int page = currentPage(m);
    const char* b = blockName(m, page);
    if (strstr(path, "@Set")) {
        Net_SendCommandFormat("put %s@%s@%s#%s", m.path, b, m.records[page][s.noSet].number,
                              m.funcs[s.assignSelect].value);
    } else if (strstr(path, "@Clear")) {
        Net_SendCommandFormat("put %s@%s@%s#NO ASSIGN", m.path, b, m.records[page][s.noSet].number);
    } else if (strstr(path, "@Default")) {
        Net_SendCommandFormat("put %s@%s@Default#NO ASSIGN", m.path, b);
        s.select = firstAssignable(m);
        if (m.pages > 1)
            s.pageSelBtn[page] = s.select;
        s.redraw = 1;
    } else if (m.pages > 1 && strstr(path, "Page") && bx) {
        for (int g = 0; g < m.pages; ++g)
            if (strcmp((const char*)bx, Btn_EffEdit_PageSel[g]) == 0)
                showPage(m, g);
    }
}

int blockCreate(const MultiBlock& m, int on)
{
    MultiBlockState& s = *m.state;
    if (!on) {
        subscribe(m, "remove");
        return 1;
    }
    if (s.pageSel < 0 || s.pageSel >= m.pages)
        s.pageSel = 0;
    if (m.pages > 1) {
        char line[256];
        snprintf(line, sizeof line, "LOCAL@%s@Page#%s", m.path, Btn_EffEdit_PageSel[s.pageSel]);
        SendDummyTally(line);
    }
    subscribe(m, "add");
    fillList(m);
    resetRecords(m);
    drawNumbers(m);
    if (s.assignSelect < 0 || s.assignSelect >= m.listRows)
        s.assignSelect = 0;
    LS_SetNowLine(1, s.assignSelect);
    NB_SetVar(1, s.assignSelect + 1);
    const int first = firstAssignable(m);
    s.noSet = s.select = s.change = first;
    s.pageSelBtn[0] = s.pageSelBtn[1] = 1;
    s.redraw = 0;
    for (int p = 0; p < m.places; ++p)
        drawPlace(m, p, p == first);
    if (G_hidariya)
        TDL_PutS(m.arrowX, m.arrowY, G_hidariya);
    TDL_UpdateRect(100, 74, 700, 440);
    EngSetup_LockButtons({49, 50, 51});
    return 0;
}

int blockProc(const MultiBlock& m, int type, MsgArg ax, MsgArg bx)
{
    MultiBlockState& s = *m.state;
    switch (type) {
    case MSG_TICK:
        if (s.redraw) {
            drawPlace(m, s.noSet, false);
            drawPlace(m, s.select, true);
            s.noSet = s.select;
            s.redraw = 0;
        }
        return 0;
    case MSG_DOWN: {
        if (EngSetup_Locked())
            return 0;
        const int hit = MultiBlock_HitTest(m, (int)ax, (int)bx);
        if (hit < 0)
            return 0;
        if (m.pages > 1)
            s.pageSelBtn[currentPage(m)] = hit;
        if (hit != s.select) {
            s.select = hit;
            s.redraw = 1;
        }
        return 0;
    }
    case MSG_TALLY: {
        if (GL_ScreenSaver_Now)
            return 0;
        const int n = MultiBlock_Tally(m, (const char*)ax, (const char*)bx);
        if (n >= 0)
            drawPlace(m, n, n == s.noSet);
        return 0;
    }
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < m.listRows) {
            NB_SetVar(1, (int)bx + 1);
            chooseRow(m, (int)bx);  // the row the list has just made current
        }
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            LS_SetNowLine(1, (int)bx - 1);
            chooseRow(m, LS_GetNowLine(1));
        }
        return 0;
    case LMSG_BTNSEL: buttonSelected(m, ax, bx); return 0;
    default: return 0;
    }
}

}  // namespace

int MultiBlock_HitTest(const MultiBlock& m, int x, int y)
{
    for (int p = 0; p < m.places; ++p) {
        const BtnRect& r = m.rects[p];
        if (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2)
            return MultiBlock_Fixed(m, currentPage(m), p) ? -1 : p;
    }
    return -1;
}

int MultiBlock_Tally(const MultiBlock& m, const char* path, const char* value)
{
    if (!path || !value)
        return -1;
    for (int g = 0; g < m.pages; ++g) {
        const std::string prefix = std::string(m.path) + "@" + blockName(m, g) + "@";
        if (strncmp(path, prefix.c_str(), prefix.size()) != 0)
            continue;
        const char* digits = path + prefix.size();
        if (*digits < '0' || *digits > '9')
            return -1;
        char* end = nullptr;
        const long n = strtol(digits, &end, 10);
        if (*end || n >= m.places || MultiBlock_Fixed(m, g, (int)n))
            return -1;
        for (int r = 0; r <= m.compareRows; ++r)
            if (strcmp(value, m.funcs[r].value) == 0) {
                MultiButton& b = m.records[g][n];
                const int cut = m.labelMax < (int)sizeof b.label - 1 ? m.labelMax : (int)sizeof b.label - 1;
                snprintf(b.label, (size_t)cut + 1, "%s", m.funcs[r].label);
                break;
            }
        m.state->change = (int)n;
        return (int)n;
    }
    return -1;
}

// ---------------------------------------------------------------- pages

ButtonDef bt_engsetup_panel_config_multimodule[] = {
    BT_JUMPTO(17, "Mode Sel\nAssign", nullptr, BT_GRID(17), "73210021"),
    BT_JUMPTO(18, "Eff Edit\nAssign", nullptr, BT_GRID(18), "73210022"),
    BT_JUMPTO(19, "Macro Edit\nAssign", nullptr, BT_GRID(19), "73210023"),
    BT_END,
};
#define MS "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function@Mode Sel Assign@"
#define EM "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign@"
#define SET_CLEAR_DEFAULT(p)                                                     \
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, BT_GRID(49), p "Set#*"),         \
        BT_BUTTON(50, "Clear", nullptr, BTT_EXECUTE, BT_GRID(50), p "Clear#*"), \
        BT_BUTTON(51, "Default", nullptr, BTT_EXECUTE, BT_GRID(51), p "Default#*")
ButtonDef bt_engsetup_panel_config_programbutton_multimodule_modeselassign[] = {SET_CLEAR_DEFAULT(MS), BT_END};
ButtonDef bt_engsetup_panel_config_programbutton_multimodule_effeditassign[] = {
    SET_CLEAR_DEFAULT(EM),
    BT_BUTTON(53, "1", "Page Select", BTT_SELECT, BT_GRID(53), EM "Page#Effect P1"),
    BT_BUTTON(54, "2", "Page Select", BTT_SELECT, BT_GRID(54), EM "Page#Effect P2"),
    BT_END,
};
ButtonDef bt_engsetup_panel_config_programbutton_multimodule_macroeditassign[] = {SET_CLEAR_DEFAULT(EM), BT_END};
#undef SET_CLEAR_DEFAULT
#undef EM
#undef MS

ListDef ls_engsetup_panel_config_programbutton_multimodule_modeselassign[] = {
    LS_ROW(1, 2, 9, 438, 76, LS_COLS("No", "Mode Select Assign"), LS_COLS(50, 160), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_engsetup_panel_config_programbutton_multimodule_effeditassign[] = {
    LS_ROW(1, 2, 15, 438, 76, LS_COLS("No", "Button Assign"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_engsetup_panel_config_programbutton_multimodule_macroeditassign[] = {
    LS_ROW(1, 2, 11, 438, 76, LS_COLS("No", "Button Assign"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
KnobDef nb_engsetup_panel_config_programbutton_multimodule_modeselassign[] = {
    NB_ROW(1, "Mode Sel\nAssign", NBF_INT, 1, 9, "Panel@Common@Knob0", 1),
    NB_END,
};
KnobDef nb_engsetup_panel_config_programbutton_multimodule_effeditassign[] = {
    NB_ROW(1, "Button\nAssign", NBF_INT, 1, 16, "Panel@Common@Knob0", 1),
    NB_END,
};
KnobDef nb_engsetup_panel_config_programbutton_multimodule_macroeditassign[] = {
    NB_ROW(1, "Button\nAssign", NBF_INT, 1, 11, "Panel@Common@Knob0", 1),
    NB_END,
};

namespace {

#define BLOCK_PAGE(name, block)                                                                          \
    int name##_create(int on) { return blockCreate(block, on); }                                        \
    int name##_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return blockProc(block, type, ax, bx); }
BLOCK_PAGE(pc_engsetup_panel_config_programbutton_multimodule_modeselassign, MultiModeSelBlock)
BLOCK_PAGE(pc_engsetup_panel_config_programbutton_multimodule_effeditassign, MultiEffEditBlock)
BLOCK_PAGE(pc_engsetup_panel_config_programbutton_multimodule_macroeditassign, MultiMacroEditBlock)
#undef BLOCK_PAGE

}  // namespace

#define BLOCK_PROC(name) ProcDef name = {name##_proc, name##_create}
BLOCK_PROC(pc_engsetup_panel_config_programbutton_multimodule_modeselassign);
BLOCK_PROC(pc_engsetup_panel_config_programbutton_multimodule_effeditassign);
BLOCK_PROC(pc_engsetup_panel_config_programbutton_multimodule_macroeditassign);
#undef BLOCK_PROC

#define MULTI_NAMES(...) \
    PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", "Multi Function Module", __VA_ARGS__)
#define BLOCK_ROW(id, name, kind)                                                                             \
    PAGE_GROUP_ROW(id, MULTI_NAMES(name), ENGSETUP_PANEL_SUB(0x73210020, 1),                                 \
                   PAGE_LS(ls_engsetup_panel_config_programbutton_multimodule_##kind),                       \
                   PAGE_BT(bt_engsetup_panel_config_programbutton_multimodule_##kind),                       \
                   PAGE_NB(nb_engsetup_panel_config_programbutton_multimodule_##kind),                       \
                   PAGE_PC(pc_engsetup_panel_config_programbutton_multimodule_##kind))
const PageRecord PageRows_PnlMultiModule[] = {
    PAGE_GROUP_ROW(0x73210020,
                   PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", "Multi Function Module"),
                   ENGSETUP_PANEL_SUB(0x73210008, 1), PAGE_BT(bt_engsetup_panel_config_multimodule)),
    BLOCK_ROW(0x73210021, "Mode Sel Assign", modeselassign),
    BLOCK_ROW(0x73210022, "Eff Edit Assign", effeditassign),
    BLOCK_ROW(0x73210023, "Macro Edit Assign", macroeditassign),
    PAGE_ROWS_END,
};
#undef BLOCK_ROW
#undef MULTI_NAMES
