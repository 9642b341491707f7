// The Auto Execute page.
#include "pages/diag/autoexec.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/syspath.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

Menu5555Entry Menu5555[MENU5555_MAX];
int Menu5555_Max = 0;
int Menu5555_ExecLine = -1;
int Menu5555_WaitCounter = 0;
int Menu5555_ExecCounter = 0;

namespace {

constexpr int kLogModule = 10;
const char kUnrestrict[] = "LOCAL@Auto Execute Menu@MenuMacroUnrestrict";

ButtonDef bt_5555[] = {
    BT_BUTTON(49, "Refresh", "", BTT_EXECUTE, BT_GRID(49), "LOCAL@Auto Execute Menu@Refresh#*"),
    BT_BUTTON(51, "Start", "", BTT_EXECUTE, BT_GRID(51), "LOCAL@Auto Execute Menu@Start#*"),
    BT_BUTTON(52, "Stop", "", BTT_EXECUTE, BT_GRID(52), "LOCAL@Auto Execute Menu@Stop#*"),
    BT_BUTTON(54, "MenuMacro\nUnrestrict", "", BTT_TOGGLE, BT_GRID(54), "LOCAL@Auto Execute Menu@MenuMacroUnrestrict#*"),
    BT_END,
};

KnobDef nb_5555[] = {
    NB_ROW(3, "Continuous\nLoad  (sec)", NBF_INT, 0, 100, "Panel@Common@Knob2", 10),
    NB_END,
};

ListDef ls_5555[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Raw Command", "Wait1", "Wait2"), LS_COLS(455, 70, 70), LS_COLS(1, 1, 1), 0, 1,
           0, 76, 428, 0),
    LS_END,
};

ProcDef pc_5555 = {pc_5555_proc, pc_5555_create};

void handBackUnrestrict() { SendDummyTally(kUnrestrict, Bool(GL_MenuMacroUnrestrict)); }

void updateButtons()
{
    const bool running = Menu5555_ExecLine >= 0;
    BT_SetDisable(49, running);
    BT_SetDisable(51, running);
    BT_SetDisable(54, running);
    BT_SetDisable(52, !running);
}

// A wait: one to seven decimal digits, spaces around allowed. -1 when it is not one.
int parseWait(std::string text)
{
    while (!text.empty() && isspace((unsigned char)text.back()))
        text.pop_back();
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return -1;
    text.erase(0, i);
    if (text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return atoi(text.c_str());
}

// The command goes into one text line of the daemon link: nothing that could end or split it.
bool commandSound(const std::string& cmd)
{
    for (unsigned char c : cmd)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

void refuse(int lineNo, const char* why)
{
    Log_Output(1, kLogModule, "menu5555_listinit: line %d skipped: %s", lineNo, why);
}

// One text line of the file: 1 entry stored, 0 skipped.
int storeLine(const std::string& text, int lineNo)
{
    if (text.empty() || text[0] == '#')
        return 0;
    const size_t c1 = text.find(',');
    const size_t c2 = c1 == std::string::npos ? c1 : text.find(',', c1 + 1);
    if (c2 == std::string::npos) {
        refuse(lineNo, "fewer than two commas");
        return 0;
    }
    const std::string cmd = text.substr(0, c1);
    const int w1 = parseWait(text.substr(c1 + 1, c2 - c1 - 1));
    const int w2 = parseWait(text.substr(c2 + 1));
    if (cmd.size() + strlen("raw \n") > NET_LINE_MAX) {
        refuse(lineNo, "the command does not fit one line of the daemon link");
        return 0;
    }
    if (!commandSound(cmd)) {
        refuse(lineNo, "control character in the command");
        return 0;
    }
    if (w1 < 0 || w2 < 0) {
        refuse(lineNo, "a wait that is not a decimal count of milliseconds");
        return 0;
    }
    if (w2 < w1) {
        refuse(lineNo, "the longest wait is shorter than the shortest");
        return 0;
    }
    Menu5555Entry& e = Menu5555[Menu5555_Max];
    snprintf(e.line, sizeof e.line, "%s", cmd.c_str());
    e.wait1 = w1;
    e.wait2 = w2;
    snprintf(e.wait1_s, sizeof e.wait1_s, "%d", w1);
    snprintf(e.wait2_s, sizeof e.wait2_s, "%d", w2);
    LS_SetData(1, 0, Menu5555_Max, e.line);
    LS_SetData(1, 1, Menu5555_Max, e.wait1_s);
    LS_SetData(1, 2, Menu5555_Max, e.wait2_s);
    ++Menu5555_Max;
    return 1;
}

}  // namespace

int menu5555_counter_draw()
{
    char text[16];
    snprintf(text, sizeof text, "%d", Menu5555_ExecCounter);
    TDL_FillRectS(500, 460, 590, 482, 0xE48B1B);
    TDL_SymbolS(510, 462, text, 9, 0x000000);
    return TDL_UpdateRect(500, 460, 590, 482);
}

int menu5555_listinit()
{
    LS_ClearData(1);
    Menu5555_Max = 0;
    Menu5555_ExecCounter = 0;
    menu5555_counter_draw();
    char name[300];
    snprintf(name, sizeof name, "%s/autoexec.txt", GL_ImportDataPath);
    // A file of the import medium: a plain file only, never through a link nor waiting on a FIFO.
    FILE* f = board_fopen_read(PanelPath(name));
    if (!f && errno != ENOENT)
        Log_Output(5, 24, "autoexec.txt: not read, errno [%d]", errno);
    if (f) {
        char buf[MENU5555_LINE];
        int lineNo = 0;
        while (Menu5555_Max < MENU5555_MAX && fgets(buf, sizeof buf, f)) {
            ++lineNo;
            size_t n = strlen(buf);
            const bool whole = (n > 0 && buf[n - 1] == '\n') || feof(f);
            if (!whole) {
                // Longer than an entry holds: its tail must not come back as a line of its own.
                int ch;
                while ((ch = fgetc(f)) != EOF && ch != '\n') {
                }
                refuse(lineNo, "longer than 1023 bytes");
                continue;
            }
            while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r'))
                buf[--n] = '\0';
            storeLine(std::string(buf, n), lineNo);
        }
        fclose(f);
    }
    LS_SetNData(1, Menu5555_Max);
    LS_SetNowLine(1, -1);
    LS_RedrawData(1);
    return Menu5555_Max;
}

int menu5555_start()
{
    if (Menu5555_Max <= 0) {
        Log_Output(1, kLogModule, "menu5555_start: no command loaded, nothing to run");
        return -1;
    }
    Menu5555_ExecLine = 0;
    Menu5555_WaitCounter = 0;
    updateButtons();
    return 0;
}

int menu5555_stop()
{
    Menu5555_ExecLine = -1;
    LS_SetNowLine(1, -1);
    LS_RedrawData(1);
    updateButtons();
    return 0;
}

int menu5555_exec()
{
    if (Menu5555_ExecLine < 0 || Menu5555_ExecLine >= Menu5555_Max)
        return -1;
    const int i = Menu5555_ExecLine;
    const Menu5555Entry& e = Menu5555[i];
    Net_SendCommandFormat("raw %s", e.line);
    const double r = (double)rand() / 2147483647.0;
    Menu5555_WaitCounter = e.wait1 + (int)((e.wait2 - e.wait1) * r);
    LS_SetNowLine(1, i);
    LS_RedrawData(1);
    if (i == 0) {
        ++Menu5555_ExecCounter;
        menu5555_counter_draw();
    }
    Menu5555_ExecLine = i + 1 < Menu5555_Max ? i + 1 : 0;
    return 0;
}

int pc_5555_create(int flag)
{
    if (!flag)
        return 1;
    srand(Kw4_GetTicks());
    menu5555_listinit();
    menu5555_stop();
    if (GL_ContinuousLoad > 0 && GL_ContinuousLoad < 1000)
        GL_ContinuousLoad = 1000;
    NB_SetVar(3, GL_ContinuousLoad / 1000);
    handBackUnrestrict();
    return 0;
}

int pc_5555_proc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (Menu5555_ExecLine >= 0) {
            if (Menu5555_WaitCounter <= 0) {
                Menu5555_WaitCounter = 0;
                menu5555_exec();
            }
            Menu5555_WaitCounter -= (int)a;
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)a == 3) {
            const int sec = (int)b < 0 ? 0 : (int)b > 100 ? 100 : (int)b;
            GL_ContinuousLoad = sec * 1000;
            Log_Output(2, kLogModule, "GL_ContinuousLoad = [%d]", GL_ContinuousLoad);
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(a, "LOCAL@Auto Execute Menu@Refresh")) {
            if (Menu5555_ExecLine < 0)
                menu5555_listinit();
        } else if (IsPath(a, "LOCAL@Auto Execute Menu@Start")) {
            if (Menu5555_ExecLine < 0)
                menu5555_start();
        } else if (IsPath(a, "LOCAL@Auto Execute Menu@Stop")) {
            menu5555_stop();
        } else if (IsPath(a, kUnrestrict)) {
            if (Menu5555_ExecLine < 0) {
                GL_MenuMacroUnrestrict = !GL_MenuMacroUnrestrict;
                handBackUnrestrict();
            }
        }
        break;
    default:
        break;
    }
    return 0;
}

void AutoExec_Reset()
{
    memset(Menu5555, 0, sizeof Menu5555);
    Menu5555_Max = 0;
    Menu5555_ExecLine = -1;
    Menu5555_WaitCounter = 0;
    Menu5555_ExecCounter = 0;
}

// Out of the menus and the histories: reached by page jump or the service page list.
const PageRecord PageRows_DiagAutoExec[] = {
    PAGE_ROW(PAGE_AUTOEXEC, PAGE_NAMES("Auto Execute Menu"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_LS(ls_5555), PAGE_BT(bt_5555), PAGE_NB(nb_5555),
                        PAGE_PC(pc_5555))),
    PAGE_ROWS_END,
};
