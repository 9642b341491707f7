#pragma once
// Drives kw4 in-process, pass by pass: a temporary board root, a working folder with kw4.ini
// and the resources, a fake clock, and SDL events injected into the queue.
// SDL runs with the dummy video driver (the test environment sets SDL_VIDEODRIVER=dummy).
#include <SDL.h>
#include <poll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "support/devicefacts.h"
#include "support/testroot.h"

// A clock the test moves: Kw4_GetTicks() returns now, Kw4_Delay(ms) adds ms to it.
class FakeClock {
public:
    static void install();
    static void uninstall();
    static uint32_t now;
    static uint64_t delayed;       // sum of all delays
    static uint32_t delayCalls;
    // Called after every delay, with the delay asked for (tests play outside actors here).
    static std::function<void(uint32_t)> onDelay;
    // The loop's waits while idle (Kw4_Wait): counted, the last one's length and descriptor
    // count kept. They move the clock only through onWait, so that passes stay 10 ms apart
    // for tests that do not look at them.
    static uint32_t waitCalls;
    static uint32_t lastWaitMs;
    static int lastWaitFds;
    static std::function<void(pollfd* fds, int n, uint32_t ms)> onWait;
};

class Kw4Harness {
public:
    // The daemon address given to kw4: nothing listens there, so no test's fake daemon or
    // daemon gets an unexpected client.
    static constexpr const char* kNoDaemon = "127.0.0.2";

    explicit Kw4Harness(const std::string& ini = defaultIni());
    ~Kw4Harness();

    static std::string defaultIni();

    TestRoot& root() { return *root_; }
    const std::string& workDir() const { return work_; }

    // main's start-up sequence (init, first page, progress pane), as kw4 runs it, on the daemon
    // at `address`.
    void start(const char* address = kNoDaemon);
    // Runs n passes; each pass first moves the clock by `step` ms. Returns false when the
    // loop asked to end.
    bool pass(int n = 1, uint32_t step = 10);
    // Called after every pass: a road test keeps there what the installation it plays does
    // not tell kw4 (its own switcher), which a late answer of the start may take away again.
    std::function<void()> afterPass;
    // Runs passes until the staged start-up has ended and the initial page is shown.
    void finishStartup();

    // Queues SDL events as the board's input would produce them.
    static void mouseDown(int x, int y, int button = 1);
    static void mouseUp(int x, int y, int button = 1);
    static void mouseMotion(int x, int y, int state = 0);
    static void key(SDLKey sym, SDLMod mod = KMOD_NONE);
    static void quitEvent();
    static void flushEvents();

private:
    // Made first and put back last: the device facts this run's tallies set go with it.
    DeviceFactsKeeper facts_;
    std::unique_ptr<TestRoot> root_;
    std::string work_;
    std::string oldCwd_;
};
