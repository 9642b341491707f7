#pragma once
// The display test page 7777 "Background Color Checker": twelve test panes that show every
// kind of status pane content, four buttons that switch them between the normal, highlighted,
// inverted and greyed looks and switch the small pane font, and six knobs that set the
// highlight colour, the grey-out alpha and the image offset every status pane of the program
// uses. The settings last until the program ends.
#include <SDL.h>

#include "widgets/st.h"

#define PAGE_COLORCHECKER 0x77770000u

// The test flags: test panes highlighted, their demonstration texts inverted, their panes
// greyed out. Only the test drawers read them; all 0 at start.
extern int bgcen, inven, gryen;

// The test images, null until the page is first entered (loaded once).
extern SDL_Surface *tst_bmp, *tst_bmp_pattern1, *tst_bmp_pattern2, *tst_bmp_pattern3;

// The page procedure: its create function (run entering and leaving the page) and its
// message function.
int pc_bg_colorchecker_create(int flag);
int pc_bg_colorchecker_proc(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d);
// The button callbacks: flip the flag, hand its path back as a tally, redraw every pane. 0.
int background_color_sel();
int display_invert_sel();
int display_grayout_sel();
int display_msall_font_sel();

// The test drawers. Each updates its own rectangle. 0.
int st_drw_status_image(StatusPane* pane);
int st_drw_status_string_type(StatusPane* pane);
int st_drw_status_value_type(StatusPane* pane);
int st_drw_put_bmp_ptn1(StatusPane* pane);
int st_drw_put_bmp_ptn2(StatusPane* pane);
int st_drw_put_bmp_ptn3(StatusPane* pane);
int st_drw_status_bmp(StatusPane* pane);
int st_drw_status_string_type_wide(StatusPane* pane);
int st_drw_test_1(StatusPane* pane);
int st_drw_test_2(StatusPane* pane);
int st_drw_test_3(StatusPane* pane);
int st_drw_test_4(StatusPane* pane);

// Back to the start state: flags and look settings as at start, images kept (tests).
void ColorChecker_Reset();
