// procsim: plays the control panel, the switchers and the effects units towards the daemon,
// for tests and the demo. See --help.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "forms_regfile.h"
#include "sim.h"

// A type that a signal handler may write; run() holds a reference to it and reads it at the head
// of its loop.
static volatile sig_atomic_t g_stop = 0;

static void OnStop(int)
{
    g_stop = 1;
}

static void Usage(FILE* f)
{
    std::fprintf(f,
                 "usage: procsim [--host H] [--panel-port P] [--proc-port P] [--control-port P]\n"
                 "               [--log FILE] [--script FILE] [--no-tick] [--tick-ms N] [--check]\n"
                 "       procsim --register-file HOST FILE NAME [DURATION]\n"
                 "Listens on --host:panel-port as the control panel (default 127.0.0.1:9801), connects to\n"
                 "--host:proc-port as the processors (default 9800), control lines on --host:control-port\n"
                 "(default 9811): send|raw|split|drop|restore|wait|tick|sleep|status|received|quit.\n"
                 "--tick-ms N: the panel's VD every N ms (1 to 100, default 17).\n"
                 "--register-file: writes on stdout the file processor HOST (its device id) saves of a\n"
                 "register stored under NAME, FILE its register file name (ME1_005.SKF), as a fetch does.\n");
}

// The whole text must be a number: "17x" leaves `end` at the x and is refused, as is empty text. A
// number too big for long comes back from strtol as its limit and fails the range test. On failure
// `ms` keeps its value.
static bool ParseTickMs(const char* text, int& ms)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 1 || v > kTickMsMax)
        return false;
    ms = static_cast<int>(v);
    return true;
}

// Follows the same rules as ParseTickMs; port 0 is refused, so the system never picks a port by
// itself.
static bool ParsePort(const char* text, uint16_t& port)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 1 || v > 65535)
        return false;
    port = static_cast<uint16_t>(v);
    return true;
}

int main(int argc, char** argv)
{
    // Line buffering lets a reader on a pipe see each message as soon as its line ends.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    Options opt;
    // Recognised only as the first argument with three or four operands; otherwise it falls
    // through to the loop below and is reported as a bad argument. Exit status 2 means a bad
    // argument, 1 a failure.
    if (argc >= 5 && argc <= 6 && std::strcmp(argv[1], "--register-file") == 0) {
        char* end = nullptr;
        const long duration = argc == 6 ? std::strtol(argv[5], &end, 10) : 0;
        // `end` is set only when a duration was given, so argc is tested before it is read.
        if (argc == 6 && (!*argv[5] || *end || duration < 0 || duration > 0xFFFF)) {
            std::fprintf(stderr, "procsim: bad duration '%s' (0 to 65535 frames)\n", argv[5]);
            return 2;
        }
        Bytes file;
        std::string why;
        if (!NewRegisterFile(argv[2], argv[3], argv[4], static_cast<uint16_t>(duration), &file, &why)) {
            std::fprintf(stderr, "procsim: %s:%s: %s\n", argv[2], argv[3], why.c_str());
            return 1;
        }
        // The flush brings out a write error that would otherwise stay in the buffer, so the exit
        // status tells whether the file went out whole.
        return std::fwrite(file.data(), 1, file.size(), stdout) == file.size() && std::fflush(stdout) == 0 ? 0 : 1;
    }
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that needs a value but comes last matches no branch below and ends as a bad
        // argument.
        bool hasValue = i + 1 < argc;
        if (a == "--no-tick") {
            opt.tick = false;
        } else if (a == "--check") {
            opt.checkOnly = true;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else if (hasValue && a == "--tick-ms") {
            if (!ParseTickMs(argv[++i], opt.tickMs)) {
                std::fprintf(stderr, "procsim: bad VD period '%s' (1 to %d ms)\n", argv[i], kTickMsMax);
                return 2;
            }
        } else if (hasValue && a == "--host") {
            opt.host = argv[++i];
        } else if (hasValue && a == "--log") {
            opt.logFile = argv[++i];
        } else if (hasValue && a == "--script") {
            opt.scriptFile = argv[++i];
        } else if (hasValue && (a == "--panel-port" || a == "--proc-port" || a == "--control-port")) {
            uint16_t& port = a == "--panel-port" ? opt.panelPort : a == "--proc-port" ? opt.procPort : opt.controlPort;
            if (!ParsePort(argv[++i], port)) {
                std::fprintf(stderr, "procsim: bad port '%s'\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "procsim: bad argument '%s'\n", a.c_str());
            Usage(stderr);
            return 2;
        }
    }

    // Writing to a pipe whose reader has gone then returns an error instead of ending the process.
    signal(SIGPIPE, SIG_IGN);
    // SIGTERM and SIGINT are held except inside pselect(), so a stop is never missed.
    sigset_t stopSet, waitMask;
    sigemptyset(&stopSet);
    sigaddset(&stopSet, SIGTERM);
    sigaddset(&stopSet, SIGINT);
    // waitMask receives the mask that was in force before. Both signals are then taken out of it,
    // since they may have been blocked already when the process was started.
    sigprocmask(SIG_BLOCK, &stopSet, &waitMask);
    sigdelset(&waitMask, SIGTERM);
    sigdelset(&waitMask, SIGINT);
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnStop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    ProcSim sim(opt);
    std::string why;
    if (!sim.start(why)) {
        std::fprintf(stderr, "procsim: %s\n", why.c_str());
        return 1;
    }
    // start() has run the script's check by now and returned before opening the log or a port.
    if (opt.checkOnly) {
        std::printf("procsim: %s reads\n", opt.scriptFile.c_str());
        return 0;
    }
    sim.run(g_stop, waitMask);
    std::printf("procsim: stopped\n");
    return 0;
}
