#pragma once
// The compact key modules of the panel's key units:
// - Engineering Setup > Panel > Config > Compact Key Module Assign (0x73210015): the four main
//   base units (one per bank row) and three extension port units with their module places,
//   each place given a pair of keys by the buttons below the tables;
// - Link/Program Button > Compact Key Transition Module (0x73210025): the eight transition
//   buttons of each of the 28 modules, chosen by bank and place, with a copy to all modules.
#include <string>

#include "base/page.h"
#include "pages/setupkit/tenkey_layout.h"

// ---- Compact Key Module Assign. Place p = unit * 4 + slot (0..15 main base, 16..27 extension).
struct CpChangeRow {
    char name[16];
    char first[16];
    char second[16];
    char label[16];
};
extern const CpChangeRow cmd_change_tbl[6], cmd_ex_change_tbl[6];
extern const BtnRect CpTransBtn[16], CpTransBtnEx[12];
extern int CpTranslineCnt[7];
extern int CpTransBtnAssign[4];
extern char CpTransBtnData[28][16];
extern const char* const AssignStrList[5];
extern int select_btn, change_btn, now_posi;

// The modules a unit configuration value gives: the number of its two-character codes that
// are "14" or "3A" (only the whole codes a short value holds count).
int CompactKey_ModuleCount(const char* value);
bool CompactKey_PlaceExists(int place);
// The place at (x, y) (main base first, then extension); -1 none.
int CompactKey_PlaceAt(int x, int y);

// ---- Compact Key Transition Module. Module m = place + bank * 4 (0..27).
struct CompactBankRecord {
    char number[4];
    const char* caption;
    char bank[20];
    char mainsub[20];
};
struct CompactModuleRecord {
    char number[4];
    const char* caption;
};
struct CompactKeyTransRecord {
    char number[4];
    char label[16];
};
extern CompactBankRecord Compact_BankSelect_BtnNo[7];
extern CompactModuleRecord Compact_ModuleSelect_BtnNo[4];
extern CompactKeyTransRecord Compact_KeyTrans_BtnNo[28][8];
extern const char Compact_KeyTrans_RegName[7][3][15];
extern const BtnRect Compact_BankSelect_Pos[7], Compact_ModuleSelect_Pos[4], Compact_KeyTrans_Pos[8];
extern int Compact_BankSelect_BtnSel, Compact_ModuleSelect_BtnSel, Compact_KeyTrans_BtnSel, Compact_KeyTrans_ListSel;

// The caption a bank button shows (caption, bank text and main/sub text as the M/E runs).
std::string CompactKey_BankCaption(int bank);

extern const PageRecord PageRows_PnlCompactKey[];
