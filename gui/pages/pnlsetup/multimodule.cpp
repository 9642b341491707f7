/*
 * Describes a panel module's three assignable button blocks as data and builds the setup pages
 * that edit them, one hub page and one page per block. A block ties a path, button rectangles, a
 * function table and its own record and state storage into one ProgModule. The generated page
 * functions do no work themselves: they pass their block to ProgModule_Create and ProgModule_Proc,
 * so the pages differ in data and not in code. Function table, block row count, list and knob
 * range describe the same choices and have to be changed together.
 */
#include "pages/pnlsetup/multimodule.h"

#include "pages/setupkit/engsetup_frame.h"
#include "widgets/rows.h"

// ---------------------------------------------------------------- tables

const ProgModuleFunc RegName_ModeSel_Tbl[11] = {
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
// Sixteen functions come first, then NO ASSIGN at index 16 and an empty entry at index 17. The
// block's row count of 16 covers just the functions, so a new function goes in before NO ASSIGN
// and raises the count, the array size here and in the header, and the knob limit.
const ProgModuleFunc RegName_EffEdit_Tbl[18] = {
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
// Eleven functions, then NO ASSIGN and the empty entry, which makes 13. The order differs from the
// effect table (Auto Insert sits third here), so an index from one table means something else in
// the other.
const ProgModuleFunc RegName_MacroEdit_Tbl[13] = {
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

// Builds a square from its top, left and side, in the order top, left, right, bottom: SQ(106, 120,
// 46) gives {106, 120, 166, 152}.
#define SQ(t, l, s) {t, l, l + s, t + s}
// Eight 46-wide squares, 60 apart across and 76 apart down. The third row has two squares and
// starts at the second column, so positions 6 and 7 do not line up under 3 and 4.
const BtnRect RegBtn_ModeSel_Rect[8] = {
    SQ(106, 120, 46), SQ(106, 180, 46), SQ(106, 240, 46), SQ(182, 120, 46),
    SQ(182, 180, 46), SQ(182, 240, 46), SQ(258, 180, 46), SQ(258, 240, 46),
};
// Four 56-wide squares, 64 apart, which leaves gaps of 8. The four rows below start 86 apart, and
// the index runs left to right, then down: index 5 is the second square of the second row.
#define ROW4(t) SQ(t, 110, 56), SQ(t, 174, 56), SQ(t, 238, 56), SQ(t, 302, 56)
const BtnRect Memory_Recall_Rect[16] = {ROW4(110), ROW4(196), ROW4(282), ROW4(368)};
#undef ROW4
#undef SQ

// The same words follow "Page#" in the commands of buttons 53 and 54 below, so a renamed page
// needs both places changed.
const char* const Btn_EffEdit_PageSel[2] = {"Effect P1", "Effect P2"};

namespace {

// Path of the mode select block alone; the two editing blocks share the next one.
const char MultiModeSelPath[] = "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Mode Sel Assign";
// Shared by effect and macro editing. Their blocks are told apart by the second field, null for
// effect editing, which has page names instead, and "Macro" for macro editing.
const char MultiEffMacroEditPath[] =
    "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign";

// Captions by page and button position; an empty string marks a position without a fixed caption.
// The first page has eight such positions. The second has nine, because position 12 loses SHFT
// there.
const char* const EffEddit_BtnGray[2][16] = {
    {"EXIT", "", "", "NEXT\nPAGE", "", "", "", "STOR", "", "", "", "  RE\nWIND", "SHFT", "<<\nPREV", "    >>\nNEXT",
     "RUN"},
    {"EXIT", "", "", "NEXT\nPAGE", "", "", "", "STOR", "", "", "", "  RE\nWIND", "", "<<\nPREV", "    >>\nNEXT", "RUN"},
};
// Five fixed captions, at positions 0, 7, 12, 13 and 14, which leaves eleven positions without
// one. The outer dimension is 1 so that the table has the same shape as the two-page effect table.
const char* const MacroEdit_BtnGroy[1][16] = {
    {"EXIT", "", "", "", "", "", "", "STOR", "", "", "", "", "SHFT", "<<\nPREV", "    >>\nNEXT", ""},
};

// One record per button and page, hence 2 * 16 for the effect block and its two pages. The size
// has to follow the button and page counts in the block.
ProgModuleButton Btn_ModeSel_No[8], Btn_EffEdit_No[2 * 16], Btn_MacroEdit_No[16];
// Each block has its own state, so that what is done on one page does not disturb another.
ProgModuleState ModeSelState, EffEditState, MacroEditState;

}  // namespace

//                path, block, buttons, first, rects, funcs, rows, empty, max, clear, arrow,
//                saver, set, default, leave, strip, offsets, columns, extra, records, state,
//                workpad, framed, pages, page names, fixed
const ProgModule MultiModeSelBlock = {MultiModeSelPath, "Set", 8, 0, RegBtn_ModeSel_Rect, RegName_ModeSel_Tbl,
                                      9, false, 17, true, 346, 190, false, false, PM_DEFAULT_FIRST_TOUCH, false,
                                      2, 0, ProgModule_PressOffset, 2, nullptr, Btn_ModeSel_No, &ModeSelState,
                                      false, true, 1, nullptr, nullptr};
// The fields are filled by position, so a value added or dropped in the middle shifts the rest.
// Two pages go with two page names, two rows of fixed captions and 32 button records.
const ProgModule MultiEffEditBlock = {MultiEffMacroEditPath, nullptr, 16, 0, Memory_Recall_Rect,
                                      RegName_EffEdit_Tbl, 16, false, 24, true, 385, 254, false, false,
                                      PM_DEFAULT_FIRST_TOUCH, false, 2, 0, ProgModule_PressOffset, 2, nullptr,
                                      Btn_EffEdit_No, &EffEditState, true, true, 2, Btn_EffEdit_PageSel,
                                      EffEddit_BtnGray};
// Uses the same rectangles as the effect block, but has one page, no page names and 11 choices.
const ProgModule MultiMacroEditBlock = {MultiEffMacroEditPath, "Macro", 16, 0, Memory_Recall_Rect,
                                        RegName_MacroEdit_Tbl, 11, false, 21, true, 385, 254, false, false,
                                        PM_DEFAULT_FIRST_TOUCH, false, 2, 0, ProgModule_PressOffset, 2, nullptr,
                                        Btn_MacroEdit_No, &MacroEditState, true, true, 1, nullptr,
                                        MacroEdit_BtnGroy};

// ---------------------------------------------------------------- pages

ButtonDef bt_engsetup_panel_config_multimodule[] = {
    BT_JUMPTO(17, "Mode Sel\nAssign", nullptr, BT_GRID(17), "73210021"),
    BT_JUMPTO(18, "Eff Edit\nAssign", nullptr, BT_GRID(18), "73210022"),
    BT_JUMPTO(19, "Macro Edit\nAssign", nullptr, BT_GRID(19), "73210023"),
    BT_END,
};
#define MS "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function@Mode Sel Assign@"
#define EM "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign@"
// The prefix has to be a string literal, since the compiler joins it to "Set#*" and the others.
#define SET_CLEAR_DEFAULT(p)                                                     \
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, BT_GRID(49), p "Set#*"),         \
        BT_BUTTON(50, "Clear", nullptr, BTT_EXECUTE, BT_GRID(50), p "Clear#*"), \
        BT_BUTTON(51, "Default", nullptr, BTT_EXECUTE, BT_GRID(51), p "Default#*")
ButtonDef bt_engsetup_panel_config_programbutton_multimodule_modeselassign[] = {SET_CLEAR_DEFAULT(MS), BT_END};
// Carries the page select buttons because its block has two pages. Set, Clear and Default have the
// same paths as on the macro page; which block acts on them depends on the page function that gets
// the press.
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
// The list has 15 rows for 16 choices, so they do not fit in it all at once; the knob does go to
// 16.
ListDef ls_engsetup_panel_config_programbutton_multimodule_effeditassign[] = {
    LS_ROW(1, 2, 15, 438, 76, LS_COLS("No", "Button Assign"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_engsetup_panel_config_programbutton_multimodule_macroeditassign[] = {
    LS_ROW(1, 2, 11, 438, 76, LS_COLS("No", "Button Assign"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// The range counts from 1 and ends at the block's number of choices, here 9.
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

// Makes the create and message functions of one page with its block bound in. The last two message
// arguments are dropped, as ProgModule_Proc takes just the type and two values.
#define BLOCK_PAGE(name, block)                                                                          \
    int name##_create(int on) { return ProgModule_Create(block, on); }                                  \
    int name##_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return ProgModule_Proc(block, type, ax, bx); }
BLOCK_PAGE(pc_engsetup_panel_config_programbutton_multimodule_modeselassign, MultiModeSelBlock)
BLOCK_PAGE(pc_engsetup_panel_config_programbutton_multimodule_effeditassign, MultiEffEditBlock)
BLOCK_PAGE(pc_engsetup_panel_config_programbutton_multimodule_macroeditassign, MultiMacroEditBlock)
#undef BLOCK_PAGE

}  // namespace

// The message function comes first and the create function second. The pasted names have to match
// those made by BLOCK_PAGE.
#define BLOCK_PROC(name) ProcDef name = {name##_proc, name##_create}
BLOCK_PROC(pc_engsetup_panel_config_programbutton_multimodule_modeselassign);
BLOCK_PROC(pc_engsetup_panel_config_programbutton_multimodule_effeditassign);
BLOCK_PROC(pc_engsetup_panel_config_programbutton_multimodule_macroeditassign);
#undef BLOCK_PROC

#define MULTI_NAMES(...) \
    PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", "Multi Function Module", __VA_ARGS__)
// The kind is pasted onto four names, so modeselassign picks the ls_, bt_, nb_ and pc_ objects
// with that ending. A new block page needs the four of them under one ending.
#define BLOCK_ROW(id, name, kind)                                                                             \
    PAGE_GROUP_ROW(id, MULTI_NAMES(name), ENGSETUP_PANEL_SUB(0x73210020, 1),                                 \
                   PAGE_LS(ls_engsetup_panel_config_programbutton_multimodule_##kind),                       \
                   PAGE_BT(bt_engsetup_panel_config_programbutton_multimodule_##kind),                       \
                   PAGE_NB(nb_engsetup_panel_config_programbutton_multimodule_##kind),                       \
                   PAGE_PC(pc_engsetup_panel_config_programbutton_multimodule_##kind))
// The hub has buttons but no list, knob or page functions. Its jump buttons name the other pages
// by their ids written as text, so a changed id has to be changed there too.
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
