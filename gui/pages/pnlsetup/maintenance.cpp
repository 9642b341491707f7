// Panel Maintenance and Touch Panel Calibration.
#include "pages/pnlsetup/maintenance.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/setupmenu.h"
#include "common/savefile.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

int Mainte_LCDBright, Mainte_LEDBright, Mainte_SWBright;
int AX = -999, AY = -999, BX = -999, BY = -999;
int AXdush = 50, AYdush = 50, BXdush = 750, BYdush = 550;
int FirstTick = 1;
int PaneID_2346;
const char PnlCalibrationFile[] = "/usr/local/etc/calibration.cfg";

#define MAINTE "Engineering Setup@Panel@Maintenance"

// ================================================================ tables

ListDef ls_engsetup_panel_maintenance[] = {
    LS_ROW(1, 2, 1, 100, 76, LS_COLS("Item", "Setting"), LS_COLS(110, 110), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

KnobDef nb_engsetup_panel_maintenance_screensaver[] = {
    NB_ROW(0x01, "Sleep Time\n(min)", NBF_INT, 1, 300, "LOCAL", 10),
    NB_END,
};
KnobDef nb_engsetup_panel_maintenance_brightness[] = {
    NB_ROW(0x01, "Brightness", NBF_INT, 1, 5, "LOCAL", 20),
    NB_END,
};

#define KNOBBED(id, caption, type, knob, command) \
    BT_ROW(id, caption, nullptr, type, BT_GRID(id), BT_NORMAL, knob, 0, command)
ButtonDef bt_engsetup_panel_maintenance[] = {
    KNOBBED(33, "Screen\nSaver", BTT_TOGGLE, nb_engsetup_panel_maintenance_screensaver,
            "LOCAL@" MAINTE "@Screensaver#*"),
    KNOBBED(35, "LCD\nBrightness", BTT_KNOB_TARGET, nb_engsetup_panel_maintenance_brightness,
            "LOCAL@" MAINTE "@LCD Brightness#*"),
    KNOBBED(36, "LED\nBrightness", BTT_KNOB_TARGET, nb_engsetup_panel_maintenance_brightness,
            "LOCAL@" MAINTE "@LED Brightness#*"),
    KNOBBED(37, "Switch\nBrightness", BTT_KNOB_TARGET, nb_engsetup_panel_maintenance_brightness,
            "LOCAL@" MAINTE "@Switch Brightness#*"),
    BT_BUTTON(50, "Touch\nBeep", nullptr, BTT_TOGGLE, BT_GRID(50), "LOCAL@" MAINTE "@Touch Beep#*"),
    BT_JUMPTO(51, "Touch\nPanel\nCalibration", nullptr, BT_GRID(51), "73270001"),
    BT_BUTTON(52, "Initial Menu\nSet", nullptr, BTT_TENKEY, BT_GRID(52), "LOCAL@" MAINTE "@Initial Menu Set#*"),
    BT_BUTTON(53, "Scrl Down=\nClockwise", "Mouse Wheel Direction", BTT_SELECT, BT_GRID(53),
              "Info@Operation Setup Data@Mouse Wheel Direction#Scrl Down Clockwise"),
    BT_BUTTON(54, "Scrl Up=\nClockwise", "Mouse Wheel Direction", BTT_SELECT, BT_GRID(54),
              "Info@Operation Setup Data@Mouse Wheel Direction#Scrl Up Clockwise"),
    BT_BUTTON(21, "Left\nButton", "Mouse Slider Control", BTT_SELECT, BT_GRID(21),
              "Info@Operation Setup Data@Mouse Slider Control#Left Button"),
    BT_BUTTON(22, "Right\nButton", "Mouse Slider Control", BTT_SELECT, BT_GRID(22),
              "Info@Operation Setup Data@Mouse Slider Control#Right Button"),
    BT_END,
};
#undef KNOBBED

namespace {

// ================================================================ Panel Maintenance

// The three brightness kinds: button, item, the page's value.
struct Brightness {
    int button;
    const char* item;
    int* value;
};
const Brightness kBright[3] = {
    {35, MAINTE "@LCD Brightness", &Mainte_LCDBright},
    {36, MAINTE "@LED Brightness", &Mainte_LEDBright},
    {37, MAINTE "@Switch Brightness", &Mainte_SWBright},
};

char gInitialText[16];
const char kEmpty[] = "";

void endSaver() { KW4_CALL(ScreenSaver_EndHook, 0); }

const Brightness* brightOf(int button)
{
    for (const Brightness& b : kBright)
        if (b.button == button)
            return &b;
    return nullptr;
}

void saverLamp() { SendDummyTally("LOCAL@" MAINTE "@Screensaver", Bool(GL_ScreenSaverInterval >= 1)); }

// Knob 1 for the button that owns the knob column.
void knobFor(int button)
{
    if (const Brightness* b = brightOf(button)) {
        NB_SetVar(1, *b->value);
    } else if (button == 33) {
        NB_SetVar(1, GL_ScreenSaverInterval / 60);
        endSaver();
    }
}

void putSaver()
{
    Net_SendCommandFormat("put Info@Operation Setup Data@Screen Saver#%d", GL_ScreenSaverInterval);
    endSaver();
}

// The initial page as the list shows it: "7327", then "." and the last two digits without a
// leading "0" when they are not "00".
void initialText(const char* hex)
{
    char t[16] = "";
    if (strlen(hex) == 8) {
        if (strcmp(hex + 6, "00") == 0)
            snprintf(t, sizeof t, "%.4s", hex);
        else
            snprintf(t, sizeof t, "%.4s.%s", hex, hex + (hex[6] == '0' ? 7 : 6));
    }
    qlx_strncpy(gInitialText, t, sizeof gInitialText);
    LS_SetData(1, 1, 0, gInitialText);
    LS_RedrawData(1);
}

int mainte_create(int on)
{
    if (!on) {
        for (const Brightness& b : kBright)
            Net_SendCommandFormat("remove %s", b.item);
        Net_SendCommand("add Info@Operation Setup Data@Mouse Wheel Direction");
        Net_SendCommand("add Info@Operation Setup Data@Mouse Slider Control");
        return 1;
    }
    for (const Brightness& b : kBright)
        Net_SendCommandFormat("add %s", b.item);
    saverLamp();
    SendDummyTally("LOCAL@" MAINTE "@Touch Beep", Bool(GL_TouchBuzz));
    const int owner = Page_GetKnobAssign();
    if (owner == 33 || brightOf(owner))
        knobFor(owner);
    LS_SetData(1, 0, 0, "Initial Menu");
    LS_SetData(1, 1, 0, kEmpty);
    LS_SetNData(1, 1);
    char line[96];
    snprintf(line, sizeof line, "LOCAL@" MAINTE "@Initial_Menu_Set#%08x", (unsigned)GL_InitialPage);
    SendDummyTally(line);
    if (SYS_RefPnlType == 1)
        for (int id : {53, 54, 21, 22})
            BT_SetCutoff(id, 1);
    EngSetup_LockButtons({33, 35, 36, 37, 50, 52, 53, 54, 21, 22});
    return 0;
}

void maintePress(const char* a, bool knobOnly)
{
    if (strcmp(a, "LOCAL@" MAINTE "@Screensaver") == 0) {
        if (!knobOnly) {
            GL_ScreenSaverInterval = GL_ScreenSaverInterval >= 1 ? 0 : 1200;
            saverLamp();
            Net_SendCommandFormat("put Info@Operation Setup Data@Screen Saver#%d", GL_ScreenSaverInterval);
        }
        knobFor(33);
    } else if (strcmp(a, "LOCAL@" MAINTE "@Touch Beep") == 0) {
        GL_TouchBuzz = GL_TouchBuzz ? 0 : 1;
        SendDummyTally("LOCAL@" MAINTE "@Touch Beep", Bool(GL_TouchBuzz));
        SetTouchBeep();
        Net_SendCommandFormat("put Info@Operation Setup Data@Touch Buzz#%d", GL_TouchBuzz);
    } else if (strcmp(a, "LOCAL@" MAINTE "@Initial Menu Set") == 0) {
        CreateWindow(WIN_PAGEINI, "Initial Page", (MsgArg) "0001", (MsgArg) "9999", 0, 0);
    } else {
        for (const Brightness& b : kBright)
            if (("LOCAL@" + std::string(b.item)) == a)
                knobFor(b.button);
    }
}

void mainteKnob(int value)
{
    const int owner = BT_GetKnobAssign();
    if (const Brightness* b = brightOf(owner)) {
        Net_SendCommandFormat("put %s#%d", b->item, value);
    } else if (owner == 33) {
        GL_ScreenSaverInterval = value * 60;
        putSaver();
    }
}

int mainte_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    const char* a = (const char*)ax;
    switch (type) {
    case MSG_TALLY: {
        const char* v = (const char*)bx;
        if (!a || !v)
            break;
        if (strcmp(a, "LOCAL@" MAINTE "@Initial_Menu_Set") == 0) {
            initialText(v);
            break;
        }
        for (const Brightness& b : kBright) {
            if (strcmp(a, b.item) != 0)
                continue;
            char* end = nullptr;
            const long n = strtol(v, &end, 10);
            if (end != v && *end == 0 && n >= 1 && n <= 5)
                *b.value = (int)n;
        }
        break;
    }
    case LMSG_BTNSEL:
        if (a)
            maintePress(a, cx != 0);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            mainteKnob((int)bx);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Touch Panel Calibration

const unsigned kMarkGrey = 0x828264, kWhite = 0xFFFFFF, kBlack = 0x000000;
int gStartPane;  // the start pane or the inhibition message
bool gInhibited;

void plusA(unsigned c)
{
    TDL_FillRect(49, 0, 51, 49, c);
    TDL_FillRect(0, 49, 49, 51, c);
    TDL_FillRect(51, 49, 100, 51, c);
    TDL_FillRect(49, 51, 51, 100, c);
    TDL_UpdateRect(0, 0, 100, 100);
}

void plusB(unsigned c)
{
    TDL_FillRect(749, 500, 751, 549, c);
    TDL_FillRect(700, 549, 749, 551, c);
    TDL_FillRect(751, 549, 799, 551, c);
    TDL_FillRect(749, 551, 751, 599, c);
    TDL_UpdateRect(700, 500, 799, 599);
}

// The page's lockable row, which a frame would find for other pages.
void findLockRow()
{
    for (int k = 0; k < SetupMenu_Max; ++k)
        if (SetupMenu[k].lockable && SetupMenu[k].id == PNLCALIBRATION_PAGE) {
            SetupLock_id = k;
            return;
        }
}

int calibration_create(int on)
{
    if (!on) {
        if (gStartPane && Pane_Exist(gStartPane))
            Pane_Quit(gStartPane);
        gStartPane = 0;
        return 1;
    }
    AX = AY = BX = BY = -999;
    FirstTick = 1;
    gStartPane = 0;
    gInhibited = false;
    PnlCalibration_Read();
    TDL_FillRect(0, 0, 799, 599, kBlack);
    TDL_UpdateScreen();
    plusA(kMarkGrey);
    findLockRow();
    return 0;
}

void firstTick()
{
    if (BkgdFileTransfer_Check(0) || BkgdHDDTransfer_Check(0)) {
        gStartPane = PaneMessage_Create("Touch Panel Calibration", 1,
                                        "Operation in this button is inhibited\nduring file transfer.");
        gInhibited = true;
        FirstTick = -1;
        return;
    }
    if (!EngSetup_Locked())
        gStartPane = PaneYesNo_Create("Touch Panel Calibration", 1,
                                      "To Perform calibration,\nplease touch the center of each plus sign.");
    FirstTick = 0;
}

void touch(int x, int y)
{
    if (EngSetup_Locked()) {
        GL_CreatePage = PNLMAINTE_PAGE;
        return;
    }
    if (FirstTick != 0 || (gStartPane && Pane_Exist(gStartPane)))
        return;
    if (AX == -999) {
        if (x < 0 || x > 150 || y < 0 || y > 150)
            return;
        AX = x, AY = y;
        plusA(kWhite);
        Kw4_Delay(500);
        plusA(kBlack);
        plusB(kMarkGrey);
        return;
    }
    if (BX != -999 || x < 650 || x > 799 || y < 450 || y > 599)
        return;
    BX = x, BY = y;
    plusB(kWhite);
    Kw4_Delay(500);
    plusB(kBlack);
    CreateWindow(WIN_MBOXYESNO, "Touch Panel Calibration", 1,
                 (MsgArg) "New setup will take effect after restart.\nSelecting No will discard the new setup.\n"
                          "Do you want to restart the panel software\nnow?",
                 (MsgArg)calibration_write_reboot, 0);
    GL_CreatePage = PNLMAINTE_PAGE;
}

int calibration_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (FirstTick == 1)
            firstTick();
        break;
    case MSG_DOWN: touch((int)ax, (int)bx); break;
    case LMSG_PANEQUIT:
        if ((int)ax == gStartPane && gStartPane) {
            gStartPane = 0;
            if (gInhibited || (int)bx != 1)
                GL_CreatePage = PNLMAINTE_PAGE;
        }
        break;
    default: break;
    }
    (void)cx;
    return 0;
}

// ---------------------------------------------------------------- the restart

int run(std::initializer_list<const char*> words)
{
    std::string line;
    for (const char* w : words)
        line += std::string(line.empty() ? "" : " ") + w;
    std::vector<const char*> argv(words);
    argv.push_back(nullptr);
    Log_Output(5, 10, "Execute: %s", line.c_str());
    return qlx_systemv(argv.data());
}

void writable()
{
    if (GL_Krb045_OsMode == 0) {
        run({"/bin/mount", "-o", "rw,remount", "/dev/hda3"});
    } else if (GL_Krb045_BootMode) {
        run({"/bin/mkdir", "-p", "/mnt/normal2"});
        run({"/bin/mount", "/dev/hda3", "/mnt/normal2"});
    } else {
        run({"/bin/mount", "-o", "rw,remount", "/"});
        run({"/bin/mount", "-o", "rw,remount", "/dev/hda3"});
        run({"/bin/mkdir", "-p", "/mnt/recovery"});
        run({"/bin/mount", "/dev/hdc4", "/mnt/recovery"});
    }
}

// Copies the written file to the other system and puts the file systems back; a file not
// written is not copied.
void restore(bool written)
{
    if (GL_Krb045_OsMode == 0) {
        run({"/bin/mount", "-o", "ro,remount", "/dev/hda3"});
    } else if (GL_Krb045_BootMode) {
        if (written)
            run({"/bin/cp", PnlCalibrationFile, "/mnt/normal2/usr/local/etc"});
        if (run({"/bin/umount", "/dev/hda3"}) == 0)
            run({"/bin/rm", "-fr", "/mnt/normal2"});
    } else {
        if (written)
            run({"/bin/cp", PnlCalibrationFile, "/mnt/recovery/usr/local/etc"});
        if (run({"/bin/umount", "/dev/hdc4"}) == 0)
            run({"/bin/rm", "-fr", "/mnt/recovery"});
        run({"/bin/mount", "-o", "ro,remount", "/dev/hda3"});
        run({"/bin/mount", "-o", "ro,remount", "/"});
    }
}

}  // namespace

int PnlCalibration_Read()
{
    FILE* f = board_fopen_read(PanelPath(PnlCalibrationFile));
    if (!f)
        return 0;
    int a[8];
    const int n = fscanf(f, "A  : %d %d\nB  : %d %d\nA' : %d %d\nB' : %d %d", &a[0], &a[1], &a[2], &a[3], &a[4],
                         &a[5], &a[6], &a[7]);
    fclose(f);
    if (n != 8)
        return 0;
    AXdush = a[4], AYdush = a[5], BXdush = a[6], BYdush = a[7];
    return 1;
}

void PnlCalibration_Text(char* out, int size)
{
    snprintf(out, (size_t)size, "A  : 50 50\nB  : 750 550\nA' : %d %d\nB' : %d %d\n", AXdush + AX - 50,
             AYdush + AY - 50, BXdush + BX - 750, BYdush + BY - 550);
}

int calibration_write_reboot(MsgArg)
{
    char text[128];
    PnlCalibration_Text(text, sizeof text);
    Log_Output(5, 10, "Touch Panel Calibration: AX=%d AY=%d BX=%d BY=%d", AXdush + AX - 50, AYdush + AY - 50,
               BXdush + BX - 750, BYdush + BY - 550);
    writable();
    const int err = save_file_replace(PanelPath(PnlCalibrationFile), text, strlen(text));
    restore(err == 0);
    if (err != 0) {
        // Restarting would only bring the old calibration back: the engineer is told instead.
        Log_Output(3, 10, "Touch Panel Calibration: %s cannot be written (%s)", PnlCalibrationFile, strerror(err));
        CreateWindow(WIN_MBOX, "Touch Panel Calibration", 2,
                     (MsgArg) "The calibration file cannot be written.\nThe panel is not restarted.", 0, 0);
        return -1;
    }
    TDL_SymbolS(20, 20, "Restarting now...", 0, kWhite);
    TDL_UpdateScreen();
    Net_SendCommand("put File@Download@ControlPanel@Reboot#true");
    for (int i = 0; i < 300; ++i) {
        Net_SendCommandQueue();
        Kw4_Delay(9);
    }
    // What was written reaches the disk before the restart.
    UsbSync();
    run({"/sbin/reboot", "-f"});
    return 0;
}

ProcDef pc_engsetup_panel_maintenance = {mainte_proc, mainte_create};
ProcDef pc_engsetup_panel_maintenance_calibration = {calibration_proc, calibration_create};

const PageRecord PageRows_PnlMaintenance[] = {
    PAGE_GROUP_ROW(PNLMAINTE_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Maintenance"), ENGSETUP_PANEL_MAIN(7),
                   PAGE_LS(ls_engsetup_panel_maintenance), PAGE_BT(bt_engsetup_panel_maintenance),
                   PAGE_PC(pc_engsetup_panel_maintenance)),
    PAGE_ROW(PNLCALIBRATION_PAGE,
             PAGE_NAMES("Engineering Setup", "Panel", "Maintenance", "Touch Panel Calibration"),
             PAGE_SLOTS(PAGE_PC(pc_engsetup_panel_maintenance_calibration))),
    PAGE_ROWS_END,
};
