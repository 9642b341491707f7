// The body of kw4: init, main's start-up sequence, one pass of the loop, and shutdown.
#include "app/mainloop.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "base/clock.h"
#include "base/device.h"
#include "base/files.h"
#include "base/ini.h"
#include "app/inputfd.h"
#include "base/message.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/wiring.h"
#include "base/hooks.h"
#include "app/saver.h"
#include "base/setupmenu.h"
#include "app/startup.h"
#include "app/status.h"
#include "app/version.h"
#include "app/windowenv.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/scrollbar.h"
#include "draw/sdl_draw.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/diag/diag_hooks.h"
#include "pages/groupcalls/macro_hooks.h"
#include "services/mmregs.h"
#include "services/regcache.h"
#include "services/services.h"
#include "tables/pagetable.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/fm2.h"
#include "widgets/st_me.h"
#include "widgets/kf.h"
#include "widgets/st_fxu.h"

uint32_t TickNow, TickBefore;
int TCStampCount = 0;
int MBDown = 0;
uint32_t MBDownBefore, MBDownNow;
int MenuDspPos_X, MenuDspPos_Y;
char GL_Version[64] = "--";
char GL_VerDate[32], GL_VerTime[32];
int cpid = 0;

static int initcommand1 = 0, initcommand2 = 0, init_menu_macro = 0;
static bool g_quit = false;
static bool g_ombrelStarted = false;
// SIGINT or SIGTERM taken: the next pass ends the loop as the quit event does.
static volatile sig_atomic_t g_stopSignal = 0;

static void sig_stop(int signo) { g_stopSignal = signo; }

static bool fileExists(const char* boardPath)
{
    struct stat st;
    return stat(PanelPath(boardPath).c_str(), &st) == 0;
}

// ------------------------------------------------------------------ build stamp

void ReformatBuildDate(const char* date, char* out, unsigned size)
{
    std::string d = date ? date : "";
    if (d.size() > 4 && d[4] == ' ')
        d.erase(4, 1);
    for (char& c : d)
        if (c == ' ')
            c = '.';
    qlx_strncpy(out, d.c_str(), size);
}

void ReformatBuildTime(const char* time, char* out, unsigned size)
{
    std::string t = time ? time : "";
    if (t.size() > 5)
        t.resize(5);
    if (!t.empty() && t[0] == '0')
        t.erase(0, 1);
    qlx_strncpy(out, t.c_str(), size);
}

// ------------------------------------------------------------------ init and exit

void sig_chld(int)
{
    if (cpid) {
        int status;
        wait(&status);
        cpid = 0;
    }
}

void quit()
{
    BusNames_Free();
    FMCtrl_Quit();
    Register_FreeAll();
    MM_Register_FreeAll();
}

static void tdlQuit() { TDL_Quit(); }

static void sdlQuit() { SDL_Quit(); }

int init()
{
    signal(SIGCHLD, sig_chld);

    if (LoadIniFile() != 0) {
        printf("Fatal Error: Couldn't load kw4.ini.\n");
        fflush(stdout);
        exit(1);
    }
    Log_Init(GL_LogFileName, 1000000);
    IniLogRefusals();

    // A page id twice would leave its second row unreachable: refuse to start instead.
    PageId bad = 0;
    if (PageTable_Assemble(&bad) < 0) {
        Log_Output(0, 16, "PageTable: page %Xh twice or beyond %d rows", bad, PAGE_TABLE_ROWS);
        printf("Fatal Error: PageTable: page %Xh twice or beyond %d rows.\n", bad, PAGE_TABLE_ROWS);
        fflush(stdout);
        exit(1);
    }

    if (is_hdderror() && !GL_DebugMode) {
        Log_SetLevel(100);
        GL_IsRamDisk = 1;
    } else {
        GL_IsRamDisk = 0;
    }

    // Video (with its events) only: no SDL timer is used, and SDL_GetTicks and SDL_Delay work
    // without the timer subsystem, whose thread would wake every millisecond.
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        printf("Couldn't initialize SDL: %s\n", SDL_GetError());
        fflush(stdout);
        exit(1);
    }
    atexit(sdlQuit);

    SDL_Surface* screen = SDL_SetVideoMode(800, 600, 0, 0);
    if (!screen) {
        printf("Couldn't set video mode: %s\n", SDL_GetError());
        fflush(stdout);
        exit(1);
    }
    Draw_Init();
    SDL_WM_SetCaption("Zelk QLX-9444 GUI", "GUI");
    SDL_EnableKeyRepeat(500, 30);

    if (TDL_Init(screen) != 0) {
        printf("Couldn't initialize TDL.\n");
        fflush(stdout);
        exit(1);
    }
    atexit(tdlQuit);

    Device_Preset();

    qlx_strncpy(GL_Version, "--", sizeof GL_Version);
    if (FILE* f = board_fopen_read(PanelPath("/usr/local/etc/VERSION"))) {
        char line[64];
        if (fgets(line, sizeof line, f)) {
            for (char* p = line; *p; ++p)
                if ((unsigned char)*p < 32) {
                    *p = 0;
                    break;
                }
            qlx_strncpy(GL_Version, line, sizeof GL_Version);
        }
        fclose(f);
    }

    ReformatBuildDate(__DATE__, GL_VerDate, sizeof GL_VerDate);
    ReformatBuildTime(__TIME__, GL_VerTime, sizeof GL_VerTime);

    BusNames_Create();

    setupmenu_init();
    Window_InstallEnv();
    ST_MeDrawers_Install();
    ST_FxuInstallTables();
    SetTouchBeep();
    EndScreenSaver();
    KF_Init();
    FMCtrl_InitClipStillList();
    FM2_Init();

    Maintenance_Preset();

    atexit(quit);
    return 0;
}

// ------------------------------------------------------------------ disk and recovery checks

int is_hdderror()
{
    if (fileExists("/var/log/.tmpdiskerror"))
        return 1;
    if (fileExists("/var/log/.datadiskerror"))
        return 1;
    if (!fileExists("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0"))
        return 1;
    if (qlx_system("/sbin/sfdisk -l /dev/hdc") != 0)
        return 1;
    return 0;
}

int check_error()
{
    int ret = qlx_system("/sbin/sfdisk -l /dev/hdc");
    Log_Output(1, 14, "sfdisk -l /dev/hdc : ret = %d", ret);
    if (fileExists("/var/log/.alldiskerror"))
        ret = -1;

    if (ret == 0) {
        if (fileExists("/var/log/.tmpdiskerror"))
            PaneMessage_Create("Internal Error: Temporary HDD", 2,
                               "The system data partition of hard disk drive\nis damaged. The hard disk drive needs to be\nreformatted. Please execute HDD format\non Page 9999.\n\nPlease make sure to save all data in the\nuser data partition of hard disk drive to any\nother device or media, before reformatted.");
        if (fileExists("/var/log/.datadiskerror") || !fileExists("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0"))
            PaneMessage_Create("Internal Error: Data HDD", 2,
                               "The user data partition of hard disk drive is\ndamaged, and all data is lost. The hard disk\ndrive needs to be reformatted.\nPlease execute HDD format on Page 7317.");
        if (fileExists("/var/log/.RECOVERYNONE")) {
            PaneMessage_Create("Internal Error: Recovery HDD", 2,
                               "The recovery data partition of hard disk is damaged, and all data is lost.\nThe data needs to be recovered.\nPlease execute Restore Data on Page 9999.");
            qlx_system("/bin/rm -f /var/log/.RECOVERYNONE");
        }
    }
    if (GL_Krb045_BootMode == 1)
        PaneMessage_Create("Recovery Complete", 1,
                           "System disk has been damaged, and then \nrecovered.\nShutdown and restart the system is\nrecommended to exit from recovery mode.");
    if (ret != 0)
        PaneMessage_Create("Internal Error: HDD is incorrect", 2,
                           "Harddisk is incorrect or not formatted.\nTo format the harddisk, please execute\n HDD format on Page 9999.");
    return 0;
}

int krb045_recovery_check()
{
    GL_Krb045_BootMode = qlx_system("/bin/grep \"Recovery\" /proc/cmdline") == 0 ? 1 : 0;
    GL_Krb045_OsMode = qlx_system("/bin/grep \"2.4.17\" /proc/version") == 0 ? 0 : 1;

    if (GL_Krb045_OsMode == 1 && GL_Krb045_BootMode == 0) {
        qlx_system("/sbin/modprobe krb044_wexlt");
        qlx_system("/usr/local/zelk/bin/wexolt -bootdone");
        qlx_system("/sbin/rmmod krb044_wexlt");
        Log_Output(1, 14, "KRB-045 Watch Dog Timer Reset");
    }

    if (fileExists("/var/tmp/.RECOVERYNOW")) {
        // The outside recovery script watches these markers; the loop does not run meanwhile.
        CreateWindow(WIN_PROGBOX, "Data Recovery", (MsgArg) "Recovering now...", 0, 0, 0);
        qlx_system("/bin/rm -f /var/tmp/.RECOVERYNOW");
        qlx_system("/bin/touch /var/tmp/.RECOVERYSTART");
        for (int i = 1; i <= 99; ++i) {
            Kw4_Delay(1111);
            ProgBox_RedrawProgress("Recovering now...", i);
        }
        while (!fileExists("/var/tmp/.RECOVERYDONE"))
            Kw4_Delay(1000);
        qlx_system("/bin/rm -f /var/tmp/.RECOVERYDONE");
        ProgBox_RedrawProgress("Recovering now...", 100);
        Kw4_Delay(500);
        CloseWindow();
    }
    return 0;
}

int Diag_FocusKW4()
{
    printf("Diag_FocusKW4:: start. cpid = %d\n", cpid);
    if (cpid) {
        kill(cpid, SIGTERM);
        Kw4_Delay(1000);
        cpid = 0;
    }
    return 0;
}

// The plug-in editor program of the panel, started once a run in the background.
static void startOmbrel()
{
    if (g_ombrelStarted)
        return;
    g_ombrelStarted = true;
    std::string prog = PanelPath("/usr/local/bin/Ombrel");
    if (access(prog.c_str(), X_OK) != 0)
        return;
    SDL_OutputExtDisplay_krb045(0);
    pid_t pid = fork();
    if (pid == 0) {
        // Detach like "&": the grandchild is adopted by init and reaped there.
        if (fork() == 0) {
            setsid();
            execl(prog.c_str(), "Ombrel", "HNQ-9474A", (char*)nullptr);
            _exit(127);
        }
        _exit(0);
    }
    if (pid > 0)
        waitpid(pid, nullptr, 0);
}

// ------------------------------------------------------------------ waiting while idle

// Once nothing has happened for a second, the wait before a pass grows from 10 ms to up to
// IDLE_WAIT_MS, ended at once by the daemon's links and by input where the driver lets it be
// watched; where it does not, the wait stays short, so that a touch is not held long. A page
// object's timer that falls due within such a wait runs at its end (the elapsed time handed on
// stays exact).
namespace {
constexpr uint32_t IDLE_AFTER_MS = 1000;
constexpr uint32_t IDLE_WAIT_MS = 200;
constexpr uint32_t IDLE_WAIT_BLIND_MS = 30;

struct IdleState {
    uint32_t quietSince = 0;  // start of the last pass in which something happened
    uint32_t writes = 0, updates = 0;  // to the links, to the screen
    bool eventTaken = false;
    int input = -1;  // the driver's input descriptor and whether input shows on it
    bool inputWatched = false;
};
IdleState g_idle;

// True when this pass did nothing that a later pass may have to follow up soon: no input,
// nothing written or queued for a link that is up, nothing shown, no start-up or page change
// under way. (What waits for a link that is down waits for its next connect, NET_RETRY_MS.)
// A line that arrives and changes nothing leaves the loop quiet: the daemon sends polled items
// again and again with the same value.
bool passWasQuiet()
{
    const uint32_t writes = Net_Writes(), updates = TDL_UpdateCount();
    const bool queued = (SockFD1 > 0 && Net_TextQueueCount()) || (SockFD2 > 0 && Net_BinQueueCount());
    const bool quiet = !g_idle.eventTaken && writes == g_idle.writes && updates == g_idle.updates &&
                       !queued && !GL_InitProgress && !GL_CreatePage && !GL_LoopCounter &&
                       !GL_AllPageDisplayMode && !MBDown;
    g_idle.writes = writes;
    g_idle.updates = updates;
    g_idle.eventTaken = false;
    return quiet;
}

// Waits for the daemon or input while the loop has been quiet long enough. True when it waited.
bool idleWait(uint32_t now, uint32_t elapsed)
{
    if (now - g_idle.quietSince < IDLE_AFTER_MS)
        return false;
    SDL_Event queued;
    if (Net_Pending() || SDL_PeepEvents(&queued, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0)
        return false;
    pollfd fds[3];
    int n = Net_WaitFds(fds, 2);
    if (g_idle.input >= 0)
        fds[n++] = {g_idle.input, POLLIN, 0};
    const uint32_t most = g_idle.inputWatched ? IDLE_WAIT_MS : IDLE_WAIT_BLIND_MS;
    Kw4_Wait(fds, n, most - elapsed);
    return true;
}
}  // namespace

// ------------------------------------------------------------------ start and loop

void Kw4_CatchStopSignals()
{
    // Set whatever was inherited: a program started in the background of a shell finds SIGINT
    // ignored, and SDL leaves a signal alone that is not at its default, so Ctrl-C or a kill
    // -INT would leave kw4 running. Installed before SDL starts, which then keeps ours.
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = sig_stop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

int Kw4_Start(int argc, char** argv)
{
    g_quit = false;
    g_ombrelStarted = false;  // once a run, and each start is a run
    Startup_ResetMemory();
    init();
    TDL_FillRect(0, 0, 799, 599, 0x000000);
    TDL_Symbol(20, 20, "Initializing now...", 8, 0xFFFFFF);
    Log_Output(9, 14, "Version: %s, %s\n", GL_VerDate, GL_VerTime);
    Kw4_Wire();
    Hooks_ReportMissing();
    if (argc > 1 && argv[1])
        qlx_strncpy(GL_ServerAddress, argv[1], sizeof GL_ServerAddress);
    Net_Init();
    Kw4_Delay(3000);
    LoadGraphics();
    InitialCommand0();
    krb045_recovery_check();
    GetMenuDetailInfo();
    CreatePage(0x110000);
    InitialProgress(1);
    TickBefore = Kw4_GetTicks();
    g_idle = IdleState();
    g_idle.quietSince = TickBefore;
    g_idle.input = Input_WaitFd(&g_idle.inputWatched);
    return 0;
}

static void screenshot()
{
    Usb_Auto_Scan();
    std::string dir = PanelPath(GL_ImportDataPath);
    struct stat st;
    if (stat(dir.c_str(), &st) != 0)
        return;
    for (int n = 1; n <= 9; ++n) {
        char name[512];
        snprintf(name, sizeof name, "%s/menuss_%04X_%02X_%d.bmp", dir.c_str(),
                 (GL_NowPage >> 16) & 0xFFFF, GL_NowPage & 0xFF, n);
        if (stat(name, &st) == 0)
            continue;
        // Whole or not at all: a full medium leaves no cut picture under the name.
        SaveFile save(name);
        SDL_RWops* rw = save.stream() ? SDL_RWFromFP(save.stream(), 0) : nullptr;
        if (!rw || SDL_SaveBMP_RW(Screen, rw, 1) != 0)
            save.abandon();
        if (!save.commit())
            Log_Output(5, 11, "%s: not saved, errno [%d].", name, save.error());
        sync();
        sync();
        return;
    }
}

static void setVideoMode(bool fullscreen)
{
    TDL_PushScreen(0, 0, 800, 600);
    SDL_Surface* s = SDL_SetVideoMode(800, 600, 0, fullscreen ? SDL_FULLSCREEN : 0);
    if (s)
        Screen = s;
    TDL_PopScreen();
}

static void keyDown(const SDL_KeyboardEvent& k)
{
    SendMessage(MSG_KEY, k.keysym.sym, k.keysym.mod, 0, 0);
    if (GL_DebugMode) {
        switch (k.keysym.sym) {
        case SDLK_F1: exit(0);
        case SDLK_F3: setVideoMode(true); break;
        case SDLK_F4: setVideoMode(false); break;
        case SDLK_F5: KF_Init(); break;
        default: break;
        }
    }
    if (k.keysym.sym == SDLK_F10)
        screenshot();
}

static void motion(const SDL_MouseMotionEvent& m)
{
    SendMessage(MSG_MOTION, m.x, m.y, m.state & 1, m.state & 4);
    SDL_Event more;
    for (int i = 0; i < 8; ++i) {
        if (SDL_PeepEvents(&more, 1, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) != 1)
            break;
        SendMessage(MSG_MOTION, more.motion.x, more.motion.y, more.motion.state & 1, more.motion.state & 4);
    }
    if (EndScreenSaver()) {
        MBDown = 1;
        MBDownBefore = Kw4_GetTicks();
    }
}

static void buttonDown(const SDL_MouseButtonEvent& b)
{
    if (MBDown == 1)
        return;
    uint32_t now = Kw4_GetTicks();
    MBDownNow = now;
    bool backwards = now < MBDownBefore;
    // Signed, as the setting is: a negative chattering time lets every touch through.
    const int64_t gap = (int64_t)now - (int64_t)MBDownBefore;
    if ((gap > (int64_t)GL_ChatteringTime || backwards) && !EndScreenSaver()) {
        SendMessage(MSG_DOWN, b.x, b.y, b.button, 0);
        MBDown = 1;
    }
    MBDownBefore = MBDownNow;
    MenuMacro_TouchCount += 1;
    MenuDspPos_X = b.x;
    MenuDspPos_Y = b.y;
}

// Conversions a test put in place of a type's own (null: the type's own).
static WheelConv g_wheelOverride[OBJ_TYPE_MAX + 1];

void MainLoop_SetWheelConv(int type, WheelConv conv)
{
    if (type >= 1 && type <= OBJ_TYPE_MAX)
        g_wheelOverride[type] = conv;
}

static void wheel(const SDL_MouseButtonEvent& b)
{
    if (MBDown == 1)
        return;
    int button = b.button;
    if (GL_MouseWheelDirection == 1)
        button = button == 4 ? 5 : 4;
    SendMessage(button == 4 ? MSG_WHEELUP : MSG_WHEELDOWN, b.x, b.y, 0, 0);

    int16_t x = b.x, y = b.y;
    int order[OBJ_TYPE_MAX];
    const int n = Object_TypesInOrder(&ObjectFuncs::wheel, order);
    for (int i = 0; i < n; ++i) {
        const int type = order[i];
        if (!IsObjetype(type))
            continue;
        WheelConv conv = g_wheelOverride[type] ? g_wheelOverride[type] : Object_Funcs(type)->conv;
        if (conv(&x, &y, button)) {
            if (!EndScreenSaver()) {
                SB_IgnoreRedraw(1);
                SendMessage(MSG_DOWN, x, y, 0, 0);
            }
            return;
        }
    }
}

static void translate(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN: keyDown(e.key); break;
    case SDL_MOUSEMOTION: motion(e.motion); break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == 4 || e.button.button == 5)
            wheel(e.button);
        else
            buttonDown(e.button);
        break;
    case SDL_MOUSEBUTTONUP: SendMessage(MSG_UP, e.button.x, e.button.y, 0, 0); break;
    case SDL_QUIT: g_quit = true; break;
    default: break;
    }
}

static void stagedStartup()
{
    if (!GL_InitProgress)
        return;
    if (GL_MainCounter >= 5501) {
        GL_InitProgress = 0;
        Pane_Quit(GL_InitProgress_PaneID);
        GL_CreatePage = GL_InitialPage;
        init_menu_macro = 1;
        check_error();
        startOmbrel();
    } else {
        if (GL_MainCounter <= 500)
            initcommand1 = 1;
        else if (initcommand1) {
            InitialCommand1();
            initcommand1 = 0;
        }
        if (GL_MainCounter <= 3500)
            initcommand2 = 1;
        else if (initcommand2) {
            InitialCommand2();
            initcommand2 = 0;
        }
        PaneProgress_SetProg(GL_InitProgress_PaneID, GL_MainCounter / 55, "");
    }
    if (init_menu_macro == 1) {
        init_menu_macro = 0;
        for (int i = 0; i <= 98; ++i)
            mm_macro_file_load(i);
    }
}

int Kw4_Pass()
{
    // 1. Pacing: at least 10 ms a pass; what is handed on never exceeds 5000 ms.
    uint32_t now = Kw4_GetTicks();
    uint32_t elapsed = now >= TickBefore ? now - TickBefore : 0;
    if (elapsed <= 9 && idleWait(now, elapsed)) {
        now = Kw4_GetTicks();
        elapsed = now >= TickBefore ? now - TickBefore : 0;
    }
    TickNow = now;
    if (elapsed <= 9) {
        Kw4_Delay(10 - elapsed);
        elapsed = 10;
    } else if (elapsed > 5000) {
        elapsed = 5000;
    }
    TickBefore = Kw4_GetTicks();

    // 2. Hourly hardware clock stamp.
    TCStampCount -= (int)elapsed;
    if (TCStampCount <= 0) {
        TCStampCount = 3600000;
        HW_Clock_Stamp();
    }

    ReceiveCommand_Management();
    Startup_Relink();
    Net_SendCommandQueue();
    Net_SendBinCommandQueue();

    SDL_Event e;
    if (SDL_PollEvent(&e)) {
        translate(e);
        g_idle.eventTaken = true;
    } else {
        MBDown = 0;
    }

    if (GL_CreatePage && !GL_ScreenSaver_Now && !GetWindow() && !Pane_GetActiveID()) {
        CreatePage(GL_CreatePage);
        GL_CreatePage = 0;
    }

    SendMessage(MSG_TICK, (MsgArg)elapsed, 0, 0, 0);

    if (GL_ErrorPopup_On)
        EndScreenSaver();
    else
        ScreenSaver((int)elapsed);

    GL_MainCounter += 1;
    if (GL_LoopCounter) {
        char text[16];
        snprintf(text, sizeof text, "%d", GL_MainCounter);
        TDL_FillRectS(730, 2, 799, 11, 0x000000);
        TDL_SymbolS(730, 2, text, 0, 0xFFFFFF);
    }

    stagedStartup();

    if (GL_AllPageDisplayMode)
        GL_AllPageSet();

    if (!passWasQuiet())
        g_idle.quietSince = TickBefore;
    if (g_stopSignal)
        g_quit = true;
    return g_quit ? 1 : 0;
}

void Kw4_End()
{
    // Lines still queued for a daemon that never came are given back before the count.
    Net_Shutdown();
    // So do the panes still open (the start-up progress of a short run).
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    printf("UsedMemPtr = %d\n", UsedMemPtr);
    fflush(stdout);
}
