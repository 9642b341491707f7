#include "core/daemon.h"
#include "build_stamp.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/commonarea.h"
#include "core/ini.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/menu_hooks.h"
#include "core/pie_link.h"
#include "core/qumo_link.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "core/wiring.h"

int Pnl2ndboot = 0;

namespace {
enum { kStartModule = 1, kLoopModule = 15 };

// Signal handlers print with write() only.
void say(const char* s)
{
    ssize_t w = write(1, s, strlen(s));
    (void)w;
}

void say_signal(const char* head, int sig)
{
    static const char hex[] = "0123456789ABCDEF";
    char line[96];
    size_t n = strlen(head);
    memcpy(line, head, n);
    const char* mid = "signal == [0x";
    memcpy(line + n, mid, strlen(mid));
    n += strlen(mid);
    line[n++] = hex[(sig >> 4) & 15];
    line[n++] = hex[sig & 15];
    const char* tail = "] received.\n";
    memcpy(line + n, tail, strlen(tail));
    n += strlen(tail);
    line[n] = '\0';
    say(line);
}

// Ends the process with the signal's own default action (core dump where enabled).
[[noreturn]] void die_of(int sig)
{
    signal(sig, SIG_DFL);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, sig);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void sig_segv(int sig, siginfo_t*, void*)
{
    say("sig_segv: signal == SIGSEGV received.\n");
    Log_FatalLine("sig_segv: signal == SIGSEGV received, Tessind ends.");
    sleep(1);
    // Going back would run the faulting code again.
    die_of(sig);
}

void sig_handler(int sig, siginfo_t* si, void*)
{
    int saved = errno;
    say_signal("sig_handler: ", sig);
    // A bus error, arithmetic fault or illegal instruction raised by the processor cannot be
    // carried on from: the instruction would fault again. Only a sent one is survived.
    if ((sig == SIGBUS || sig == SIGFPE || sig == SIGILL) && si && si->si_code > 0) {
        Log_FatalLine("sig_handler: fatal processor fault, Tessind ends.");
        die_of(sig);
    }
    errno = saved;
}

void sig_chld(int, siginfo_t*, void*)
{
    int saved = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = saved;
}

void install(int sig, void (*action)(int, siginfo_t*, void*), int flags)
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = action;
    sa.sa_flags = SA_SIGINFO | flags;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}
}  // namespace

int parameter_check(int argc, char** argv, char* addr, int size)
{
    if (argc <= 1) {
        ifd_strncpy(addr, "localhost", (size_t)size);
        return 0;
    }
    if (argc == 2) {
        if (strcmp(argv[1], "--version") == 0) {
            printf("Tessind [%s], built on [%s]\n", TESSIND_VERSION, TESSIND_BUILD_DATE);
            fflush(stdout);
            return -1;
        }
        // An option is never a host name ("--help" is not a server to connect to).
        if (argv[1][0] != '-') {
            ifd_strncpy(addr, argv[1], (size_t)size);
            return 0;
        }
    }
    printf("usage: Tessind [SRV_ADDR (hostname or IP)]\n");
    fflush(stdout);
    return -1;
}

int register_sighandler()
{
    for (int sig : {SIGBUS, SIGFPE, SIGILL, SIGPIPE, SIGIO, SIGPROF, SIGQUIT, SIGSYS, SIGTRAP,
                    SIGXCPU, SIGXFSZ})
        install(sig, sig_handler, SA_RESTART);
    install(SIGSEGV, sig_segv, 0);
    install(SIGCHLD, sig_chld, SA_RESTART | SA_NOCLDSTOP);
    return 0;
}

int Tessind_Startup(int argc, char** argv)
{
    ifd_guard_std_fds();
    load_inifile();
    log_initialize();
    inifile_log_refusals();
    char addr[512];
    sockset_clear(&sock_set, "");
    if (parameter_check(argc, argv, addr, sizeof addr) != 0)
        return 1;
    ifd_strncpy(sock_set.srv_addr, addr, sizeof sock_set.srv_addr);
    ifd_resolver_bound();
    // The file-access helper finds everything through the Common Area: without it the daemon
    // cannot serve, so it ends.
    if (commonarea_create(argv[0], sock_set.srv_addr) != 0) {
        Log_Output(4, kStartModule, "Tessind: no Common Area, Tessind ends.");
        return 1;
    }
    tallybuf_initialize();
    recvbuf_initialize();
    pie_comm_initialize();
    register_sighandler();
    if (socket_initialize(&sock_set) != 0)
        return 1;
    ifd_qumo_pipe_connection();
    // The menu tree's build-time levels and the start-up's scratch are freed by now: give their
    // pages back rather than keep them resident for the daemon's life.
    malloc_trim(0);
    return 0;
}

int socket_io_wakeup(SOCK_SET* ss, int max_wait_ms)
{
    fd_set rd = ss->readfds;
    fd_set wr;
    FD_ZERO(&wr);
    int maxfd = ss->maxfd;
    int cfd = net_panel_connecting_fd();
    if (cfd > 0 && cfd < FD_SETSIZE) {
        FD_SET(cfd, &wr);
        if (cfd > maxfd)
            maxfd = cfd;
    }
    // A client whose socket was full when its queue was written wakes the loop as soon as it
    // can take more, so that a backlog drains at the pace the clients read, not the loop's.
    maxfd = sendq_watch_full_sockets(ss, &wr, maxfd);
    // Without the panel link the loop wakes up to retry it; with it, the panel's traffic
    // (and its VD tick) paces the loop.
    int wait = net_panel_wait_ms(ss);
    if (Pnl2ndboot == 1 && (wait < 0 || wait > 16))
        wait = 16;
    if (max_wait_ms >= 0 && (wait < 0 || wait > max_wait_ms))
        wait = max_wait_ms;
    struct timeval tv;
    tv.tv_sec = wait / 1000;
    tv.tv_usec = (wait % 1000) * 1000;
    int nready = select(maxfd + 1, &rd, &wr, nullptr, wait < 0 ? nullptr : &tv);
    if (nready < 0) {
        int e = errno;
        printf("nready == %d.\n", nready);
        printf("errno == %d.\n", e);
        Log_Output(1, kLoopModule, "Tessind: select returns [%d].", nready);
        Log_Output(1, kLoopModule, "Tessind: errno = [%d].", e);
        return 0;
    }
    if (ss->panel_fd == 0)
        restore_panel_connection(ss);
    if (treat_connect_request(ss, &rd) == -1)
        return -1;
    ifd_qumo_open_step(ss);
    recv_command(ss, &rd);
    if (ss->panel_fd == 0)
        restore_panel_connection(ss);
    read_analogdata();
    initread_check_all(ss);
    read_tallydata();
    initread_step_all();
    gMenuHooks.loop_pass();
    pie_notify_pass();
    send_command(ss);
    ifd_qumo_send_step(ss);
    return 0;
}

int socket_io(SOCK_SET* ss)
{
    Log_Output(0, kLoopModule, "socket_io: ENTER");
    ifd_exec_qumo(ss);
    while (socket_io_wakeup(ss, -1) == 0) {
    }
    return 0;
}

int Tessind_Main(int argc, char** argv)
{
    if (Tessind_Startup(argc, argv) != 0)
        return 0;
    Log_Output(2, kStartModule, "Tessind: started, server address [%s].", sock_set.srv_addr);
    socket_io(&sock_set);
    // What held text clients' lines past their pass: only a client's own slow reading does.
    const SendHeldLines held = sendq_held_lines();
    if (held.waited || held.dropped)
        Log_Output(2, kStartModule,
                   "Tessind: [%llu] client lines waited for a full client socket, [%llu] went with "
                   "clients dropped over their queue bound.",
                   (unsigned long long)held.waited, (unsigned long long)held.dropped);
    return 0;
}
