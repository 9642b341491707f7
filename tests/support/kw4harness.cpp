#include "support/kw4harness.h"

#include "draw/region.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "base/clock.h"
#include "base/device.h"
#include "app/mainloop.h"
#include "base/message.h"
#include "app/saver.h"
#include "services/dropdirs.h"
#include "app/page.h"
#include "base/files.h"
#include "widgets/ba.h"
#include "widgets/bt_knob.h"
#include "app/startup.h"
#include "app/status.h"
#include "services/autoload.h"
#include "services/filexfer.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "util/log.h"

uint32_t FakeClock::now = 100000;
uint64_t FakeClock::delayed = 0;
uint32_t FakeClock::delayCalls = 0;
std::function<void(uint32_t)> FakeClock::onDelay;
uint32_t FakeClock::waitCalls = 0;
uint32_t FakeClock::lastWaitMs = 0;
int FakeClock::lastWaitFds = 0;
std::function<void(pollfd*, int, uint32_t)> FakeClock::onWait;

static uint32_t fakeTicks() { return FakeClock::now; }

static void fakeDelay(uint32_t ms)
{
    FakeClock::now += ms;
    FakeClock::delayed += ms;
    FakeClock::delayCalls++;
    if (FakeClock::onDelay)
        FakeClock::onDelay(ms);
}

// The loop's wait while idle: recorded; the clock moves only as onWait moves it.
static void fakeWait(pollfd* fds, int n, uint32_t ms)
{
    FakeClock::waitCalls++;
    FakeClock::lastWaitMs = ms;
    FakeClock::lastWaitFds = n;
    if (FakeClock::onWait)
        FakeClock::onWait(fds, n, ms);
}

void FakeClock::install()
{
    now = 100000;
    delayed = 0;
    delayCalls = 0;
    waitCalls = 0;
    lastWaitMs = 0;
    lastWaitFds = 0;
    Kw4_SetClock(fakeTicks, fakeDelay);
    Kw4_SetWait(fakeWait);
}

void FakeClock::uninstall()
{
    onDelay = nullptr;
    onWait = nullptr;
    Kw4_SetClock(nullptr, nullptr);
    Kw4_SetWait(nullptr);
}

std::string Kw4Harness::defaultIni()
{
    return "# test settings\n"
           "I/FAddress=127.0.0.2\n"
           "ChatteringTime=130\n";
}

Kw4Harness::Kw4Harness(const std::string& ini) : root_(new TestRoot)
{
    root_->layOutBoard();
    work_ = root_->path() + "/work";
    ::mkdir(work_.c_str(), 0755);
    std::ofstream(work_ + "/kw4.ini") << ini;
    // The generated font and graphics, as the program finds them in its working folder.
    for (const char* name : {"font.dat", "font_ofs.dat", "graphics"}) {
        std::string src = std::string(PANEL_RESOURCE_DIR) + "/" + name;
        if (access(src.c_str(), F_OK) == 0 && symlink(src.c_str(), (work_ + "/" + name).c_str()) != 0) {
        }
    }
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd))
        oldCwd_ = cwd;
    if (chdir(work_.c_str()) != 0) {
    }
    FakeClock::install();
    flushEvents();
}

namespace {
// Closes what a run leaves over the page (panes, the window, the saver): tests that run later
// in the same process find the screen as the program starts it.
void clearScreenState()
{
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
    CloseWindow();
    Saver_Reset();  // the saver off, its count and patterns as the program starts them
    // The drop-folder check counts time across passes: an earlier test's passes must not move
    // when it next looks (its Find would land in a later test's queue).
    DropDirs_Reset();
    // A file an earlier test left counted, or an access lamp it left lit, would show in a later
    // test's pictures: the program starts with none.
    FileCounter = 0;
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    // The corner pinning words outlive their page: a later test's pinning tally without a
    // corner select would build an earlier test's corner.
    BT_ResetCornerPinning();
}
}  // namespace

Kw4Harness::~Kw4Harness()
{
    clearScreenState();
    // The auto-load search the first Auto Load tally starts asks the daemon for files: left
    // waiting, a later test's link drop would end them and send their answer on its link.
    AutoLoad_Reset();
    File_Reset();
    flushEvents();
    FakeClock::uninstall();
    if (!oldCwd_.empty() && chdir(oldCwd_.c_str()) != 0) {
    }
}

void Kw4Harness::start(const char* address)
{
    // Several tests may run in one process: start each from the program's start state.
    Page_ResetState();
    PaneRegion_ResetState();
    UnHackMessage(0);
    clearScreenState();
    MBDown = 0;
    MBDownBefore = MBDownNow = 0;
    TCStampCount = 0;
    // The switcher configuration the standing tallies keep (the program list holds 24 and
    // refuses more): an earlier test's list would keep a later test's rows out, and its key
    // assign would mark a later page's tabs.
    Status_ResetSwitcherConfig();
    // The reference channel comes with the daemon's first tallies; until then there is none (a
    // channel an earlier test left would move a later test's register look-ups to its group).
    SYS_FXUReference = 0;
    // The log level is the program's from its start: a start that found the disk in error raised
    // it for good (a later start only sets it from a LogLevel line).
    Log_SetLevel(0);
    char prog[] = "kw4";
    char addr[32];
    snprintf(addr, sizeof addr, "%s", address);
    char* argv[] = {prog, addr, nullptr};
    Kw4_Start(2, argv);
}

bool Kw4Harness::pass(int n, uint32_t step)
{
    for (int i = 0; i < n; ++i) {
        FakeClock::now += step;
        if (Kw4_Pass())
            return false;
        if (afterPass)
            afterPass();
    }
    return true;
}

void Kw4Harness::finishStartup()
{
    while (GL_InitProgress)
        pass();
    pass();  // the initial page is created on the next pass
}

static void pushButton(Uint8 type, int x, int y, int button)
{
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void Kw4Harness::mouseDown(int x, int y, int button) { pushButton(SDL_MOUSEBUTTONDOWN, x, y, button); }

void Kw4Harness::mouseUp(int x, int y, int button) { pushButton(SDL_MOUSEBUTTONUP, x, y, button); }

void Kw4Harness::mouseMotion(int x, int y, int state)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void Kw4Harness::key(SDLKey sym, SDLMod mod)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void Kw4Harness::quitEvent()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void Kw4Harness::flushEvents()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}
