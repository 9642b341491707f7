// Page 9994, USB Storage Check.
#include "pages/diag/usbcheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/files.h"
#include "common/boardfs.h"
#include "common/savefile.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "services/filexfer.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

namespace {

const char kStart[] = "LOCAL@USB Storage Check@Start";
const char kStartNonStop[] = "LOCAL@USB Storage Check@Start (Non Stop)";
const char kStop[] = "LOCAL@USB Storage Check@Stop";
const char kTitle[] = "USB Storage Check";
// The pattern and its read-back copy: fixed names in a shared folder, so each is made anew
// (never through a link found there) and removed when the page is left.
const char kPattern[] = "/var/tmp/usbcheck.a";
const char kReadBack[] = "/var/tmp/usbcheck.b";
const char kHost[] = "MYHOST:";

ButtonDef bt_usbcheck[] = {
    BT_BUTTON(49, "Start\n(Normal)", nullptr, BTT_EXECUTE, BT_GRID(49), "LOCAL@USB Storage Check@Start#*"),
    BT_BUTTON(50, "Start\n(Non Stop)", nullptr, BTT_EXECUTE, BT_GRID(50), "LOCAL@USB Storage Check@Start (Non Stop)#*"),
    BT_BUTTON(52, "Stop", nullptr, BTT_EXECUTE, BT_GRID(52), "LOCAL@USB Storage Check@Stop#*"),
    BT_END,
};

ListDef ls_usbcheck[] = {
    LS_ROW(1, 2, 7, 100, 76, LS_COLS("", ""), LS_COLS(150, 400), LS_COLS(1, 1), 0, 1, 0, 76, 280, 0),
    LS_END,
};

KnobDef nb_usbcheck[] = {NB_END};

ProcDef pc_usbcheck = {pc_usbcheck_proc, pc_usbcheck_create};

UsbCheckState S = {USBCHK_STOP, 0, 0, 0, 0, 0, "No Error"};
std::unique_ptr<uint8_t[]> g_pattern;
int g_waiting = 0;     // label of the copy the step waits for, 0 none
int g_boxDrawn = -1;   // the look of the "Checking now..." box on screen, -1 to draw

bool onPage() { return GL_NowPage == USBCHECK_PAGE; }

std::string testFile(int n)
{
    char name[16];
    snprintf(name, sizeof name, "/%08d.tmp", n);
    return UsbCheck_Folder() + name;
}

// A fresh file of the pattern, whole or not at all: a link planted in its place is replaced as
// the link, its target untouched.
bool writePattern()
{
    const std::string path = PanelPath(kPattern);
    if (save_file_replace(path, g_pattern.get(), USBCHK_PATTERN_BYTES, SaveFile::kNoSync | SaveFile::kReplaceLink) != 0) {
        Log_Output(5, 16, "USB check: cannot create %s", kPattern);
        return false;
    }
    return true;
}

// df of the import path: the fourth field (available 1 KB blocks) of its second line. Output
// missing or without that field leaves the figure as it was.
void readFree()
{
    const char* argv[] = {"/bin/df", GL_ImportDataPath, nullptr};
    FILE* f = qlx_popenv(argv, "r");
    if (!f)
        return;
    char line[512];
    int n = 0;
    bool found = false;
    while (fgets(line, sizeof line, f)) {
        if (++n != 2 || found)
            continue;
        char fields[4][128];
        if (sscanf(line, "%127s %127s %127s %127s", fields[0], fields[1], fields[2], fields[3]) == 4) {
            char* end = nullptr;
            const long kb = strtol(fields[3], &end, 10);
            if (end != fields[3] && *end == 0 && kb >= 0 && kb <= 0x7FFFFFFF) {
                S.free_kb = (int)kb;
                found = true;
            }
        }
    }
    qlx_pclose(f);
}

int run(const char* tool, const char* a, const char* b = nullptr)
{
    const char* argv[] = {tool, a, b, nullptr};
    return qlx_systemv(argv);
}

void syncAndUnmount()
{
    const char* sync[] = {"/bin/sync", nullptr};
    qlx_systemv(sync);
    run("/bin/umount", GL_ImportDataPath);
}

void drawBox()
{
    const int running = S.action != USBCHK_STOP;
    if (running == g_boxDrawn)
        return;
    g_boxDrawn = running;
    TDL_FillRect(150, 300, 330, 322, running ? 0xFF0000 : 0x000000);
    if (running)
        TDL_SymbolS(155, 302, "Checking now...", 9, 0xFFFFFF);
    TDL_UpdateRect(150, 300, 330, 322);
}

void display()
{
    static const char* const kActions[] = {"Stop", "Write", "Read", "Compare"};
    // The list keeps the pointers: the texts live as long as the page.
    static char free[24], count[16], errors[40];
    snprintf(free, sizeof free, "%d kB", S.free_kb);
    snprintf(count, sizeof count, "%d", S.count);
    snprintf(errors, sizeof errors, "%d (%s)", S.errors, S.failed);
    const bool known = S.action >= USBCHK_STOP && S.action <= USBCHK_COMPARE;
    LS_SetData(1, 1, 0, GL_ImportDataPath);
    LS_SetData(1, 1, 1, free);
    LS_SetData(1, 1, 2, count);
    LS_SetData(1, 1, 3, errors);
    LS_SetStatus(1, 1, 3, S.errors ? LST_RED : LST_NORMAL);
    LS_SetData(1, 1, 4, known ? kActions[S.action] : "Unknown");
    LS_SetStatus(1, 1, 4, S.action != USBCHK_STOP ? LST_YELLOW : LST_NORMAL);
    LS_SetData(1, 1, 5, S.nonstop ? "Non Stop" : "Normal");
    LS_RedrawData(1);
    const int running = S.action != USBCHK_STOP;
    BT_SetDisable(49, running);
    BT_SetDisable(50, running);
    BT_SetDisable(52, !running);
    g_boxDrawn = -1;
    drawBox();
}

// The pane keeps what lies under it and puts it back when it closes: the stopped look is drawn
// first.
void stop(int icon, const char* text)
{
    S.action = USBCHK_STOP;
    S.due = 0;
    display();
    PaneMessage_Create(kTitle, icon, text);
}

// A failed step: counted; the next write in non-stop mode, else the end of the test.
void failed(const char* action)
{
    ++S.errors;
    qlx_strncpy(S.failed, action, sizeof S.failed);
    if (S.nonstop) {
        S.action = USBCHK_WRITE;
        S.due = 1;
    } else {
        stop(2, "Error, This USB Storage can not be used.");
    }
}

int copyAnswered(int label, const char* text, int action, int next, const char* what)
{
    if (!onPage() || S.action != action || label <= 0 || label != g_waiting)
        return -1;
    g_waiting = 0;
    readFree();
    if (text && text[0] == 'O') {
        S.action = next;
        S.due = 1;
    } else {
        failed(what);
    }
    syncAndUnmount();
    display();
    return 0;
}

void startCopy(const std::string& from, const std::string& to, FileCallback cb, const char* what)
{
    g_waiting = File_ExecCopy((kHost + from).c_str(), (kHost + to).c_str(), cb, S.count);
    if (g_waiting <= 0) {
        // A path the request line cannot carry: the step fails as a copy would.
        g_waiting = 0;
        failed(what);
    }
}

void compare()
{
    const int status = run("/usr/bin/cmp", kPattern, kReadBack);
    const bool stoppedHere = !S.nonstop && status != 0;
    if (status == 0) {
        S.action = USBCHK_WRITE;
        S.due = 1;
    } else {
        failed("Compare");
    }
    run("/bin/umount", GL_ImportDataPath);
    readFree();
    if (S.free_kb <= USBCHK_FULL_KB) {
        RemoveTree(UsbCheck_Folder().c_str());
        readFree();
        // A test that a difference has just ended never reports the medium usable.
        if (!S.nonstop && !stoppedHere)
            stop(0, "OK, This USB Storage can be used.");
    }
}

void step()
{
    switch (S.action) {
    case USBCHK_WRITE:
        ++S.count;
        startCopy(kPattern, testFile(S.count), usbcheck_write_result, "Write");
        break;
    case USBCHK_READ:
        board_remove(PanelPath(kReadBack));
        startCopy(testFile(S.count), kReadBack, usbcheck_read_result, "Read");
        break;
    case USBCHK_COMPARE: compare(); break;
    default: break;
    }
    display();
}

void start(int nonstop)
{
    S.action = USBCHK_WRITE;
    S.due = 1;
    S.nonstop = nonstop;
    display();
}

void removeLocalFiles()
{
    board_remove(PanelPath(kPattern));
    board_remove(PanelPath(kReadBack));
}

}  // namespace

const UsbCheckState& UsbCheck_State() { return S; }

std::string UsbCheck_Folder()
{
    std::string p = GL_ImportDataPath;
    if (p.empty() || p.back() != '/')
        p += '/';
    return p + "__uSBcHK";
}

int usbcheck_write_result(int label, int, const char* text, const char*)
{
    return copyAnswered(label, text, USBCHK_WRITE, USBCHK_READ, "Write");
}

int usbcheck_read_result(int label, int, const char* text, const char*)
{
    return copyAnswered(label, text, USBCHK_READ, USBCHK_COMPARE, "Read");
}

int pc_usbcheck_create(int on)
{
    S = UsbCheckState{USBCHK_STOP, 0, 0, 0, 0, 0, "No Error"};
    g_waiting = 0;
    if (!on) {
        g_pattern.reset();
        removeLocalFiles();
        return 1;
    }
    g_pattern.reset(new uint8_t[USBCHK_PATTERN_BYTES]);
    for (size_t i = 0; i < USBCHK_PATTERN_BYTES; ++i)
        g_pattern[i] = (uint8_t)(i % 256);
    writePattern();
    RemoveTree(UsbCheck_Folder().c_str());
    static const char* const kLabels[] = {"Device", "Free", "Count", "Error", "Action", "Stop Mode"};
    LS_ClearData(1);
    for (int i = 0; i < 6; ++i)
        LS_SetData(1, 0, i, kLabels[i]);
    LS_SetNData(1, 6);
    readFree();
    display();
    return 0;
}

int pc_usbcheck_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (!onPage())
            break;
        if (S.due) {
            S.due = 0;
            step();
        }
        drawBox();
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kStart))
            start(0);
        else if (IsPath(ax, kStartNonStop))
            start(1);
        else if (IsPath(ax, kStop)) {
            S.action = USBCHK_STOP;
            S.due = 0;
            display();
        }
        break;
    default: break;
    }
    return 0;
}

// Out of the menus and the histories: reached by page jump or the service list.
const PageRecord PageRows_DiagUsbCheck[] = {
    PAGE_ROW(USBCHECK_PAGE, PAGE_NAMES("USB Storage Check"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_LS(ls_usbcheck), PAGE_BT(bt_usbcheck),
                        PAGE_NB(nb_usbcheck), PAGE_PC(pc_usbcheck))),
    PAGE_ROWS_END,
};
