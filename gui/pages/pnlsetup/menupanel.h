#pragma once
// Engineering Setup > Panel > Config > Link/Program Button > Menu Panel (0x73210019): the 38
// programmable buttons of the panel's menu section, shown twenty-odd at a time in five scroll
// groups; the list (and knob 3) chooses what the touched button calls up.
#include "base/page.h"
#include "pages/setupkit/tenkey_layout.h"

struct MenuPanelFunc {
    char list[15];
    char value[15];
    char label[18];
};
struct MenuPanelButton {
    char number[4];  // "0".."37", used in paths
    char label[18];
};

extern const MenuPanelFunc RegName_MenuPanel_Tbl[43];
extern const BtnRect MenuPanelBtn[22];
extern MenuPanelButton Btn_MenuPanel_No[38];
extern int Btn_MenuPanel_GroupBtnSelect, Btn_MenuPanel_NoSet, RegBtn_MenuPanel_select, RegBtn_MenuPanel_change,
    Btn_MenuPanel_AssignSelect, RegBtn_MenuPanel_redraw;

// The button group g shows at place p; -1 an empty place (or p, g out of range).
int MenuPanel_ButtonAt(int group, int place);
// The place of button b in group g; -1 when the group does not show it.
int pc_engsetup_panel_config_programbutton_meunpanel_selbutton(int group, int button);

extern const PageRecord PageRows_PnlMenuPanel[];
