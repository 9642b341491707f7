#pragma once
// Engineering Setup > Panel > Config > Link/Program Button > Multi Function Module (0x73210020):
// the multi-function module's three pages, its mode select block (0x73210021), its sixteen
// buttons for effect editing on two block pages (0x73210022) and for macro editing
// (0x73210023). Each is a ProgModule: it draws its block, takes the touched button and sends
// what the list chose.
#include "base/page.h"
#include "pages/pnlsetup/progmodule.h"

extern const ProgModule MultiModeSelBlock, MultiEffEditBlock, MultiMacroEditBlock;
extern const char* const Btn_EffEdit_PageSel[2];
extern const ProgModuleFunc RegName_ModeSel_Tbl[11], RegName_EffEdit_Tbl[18], RegName_MacroEdit_Tbl[13];
extern const BtnRect RegBtn_ModeSel_Rect[8], Memory_Recall_Rect[16];

extern const PageRecord PageRows_PnlMultiModule[];
