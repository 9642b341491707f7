// The demo page, laid out as every area file of gui/pages is: its definition tables static to
// the file, its page procedure, and its own rows. Toggles on switcher on/off items and a knob
// on a switcher level item, so the road from a touch to the switcher and back can be watched.
#include "demo_page.h"

#include "draw/tdl.h"
#include "widgets/rows.h"

namespace {

ButtonDef bt_demo[] = {
    BT_BUTTON(1, "M/E-1\nKey1", "Key Invert", BTT_TOGGLE, BT_RECT(40, 120, 123, 177),
              "M/E-1@Key1@Type@Key Invert#"),
    BT_BUTTON(2, "M/E-1\nKey2", "Key Invert", BTT_TOGGLE, BT_RECT(140, 120, 223, 177),
              "M/E-1@Key2@Type@Key Invert#"),
    BT_BUTTON(3, "M/E-2\nKey1", "Key Invert", BTT_TOGGLE, BT_RECT(240, 120, 323, 177),
              "M/E-2@Key1@Type@Key Invert#"),
    BT_BUTTON(4, "M/E-2\nKey2", "Key Invert", BTT_TOGGLE, BT_RECT(340, 120, 423, 177),
              "M/E-2@Key2@Type@Key Invert#"),
    BT_END,
};

KnobDef nb_demo[] = {
    NB_ROW(0x01, "Border\nWidth", NBF_2DEC, 0, 16, "M/E-1@Key1@Edge@Edge@Border@Width", 0),
    NB_END,
};

// The page has no frame object yet: its own code clears what the page before it left on the
// screen and writes the heading, once on entering. Its slot comes first, so the buttons and the
// knob column draw over the cleared screen.
int pc_demo_create(int on)
{
    if (on) {
        TDL_FillRect(0, 0, 799, 599, 0x000000);
        TDL_Symbol(20, 20, "Demo: switcher 1 through Tessind and procsim", 8, 0xFFFFFF);
    }
    return 0;
}

ProcDef pc_demo = {nullptr, pc_demo_create};

}  // namespace

const PageRecord PageRows_Demo[] = {
    PAGE_ROW(DEMO_PAGE, PAGE_NAMES("Top", "Demo"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_PC, &pc_demo, 0), PAGE_SLOT(OBJ_BT, bt_demo, 0),
                        PAGE_SLOT(OBJ_NB, nb_demo, 0))),
    PAGE_ROWS_END,
};
