#include "core/qumo_link.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "common/boardfs.h"
#include "core/bytes.h"
#include "core/commonarea.h"
#include "core/filemenu.h"
#include "core/log.h"
#include "core/net.h"
#include "core/runner.h"
#include "core/sendpace.h"
#include "core/syspath.h"
#include "core/util.h"

QumoSet_t gQumoSet;
uint8_t ifd_qumo_srcid = 0;
QumoRecvBuf qumo_notify_recvbuf, qumo_intcmd_recvbuf, qumo_indxcmd_recvbuf;
QumoSendChain qumo_intcmd_qummain_sendbuf, qumo_intcmd_qumpanel_sendbuf, qumo_indxcmd_sendbuf;

namespace {
enum { kLinkModule = 62 };
// After an index open that waited in vain (or found no server), the next try waits this long,
// so a helper that does not answer cannot keep the loop asleep.
const int kIndexRetryMs = 1000;
const int kIndexWaitMs = 1000;

int no_ipaddr(uint8_t* out)
{
    memset(out, 0, 4);
    return -1;
}
int no_hostid(int) { return -1; }
int no_id() { return 0; }
int no_sramope()
{
    Log_Output(3, kLinkModule, "ifd_analyze_qumo_intcmd_command: no operation set-up data to read.");
    return -1;
}
const QumoHooks kDefaultHooks = {no_ipaddr, no_hostid, no_id, no_id, no_sramope};

// The helper's ends of the two socket pairs, closed in the daemon once the helper runs.
int gHelperEnd[2];

long long now_ms() { return ifd_monotonic_ms(); }

void set_cloexec(int fd)
{
    int f = fcntl(fd, F_GETFD);
    if (f >= 0)
        fcntl(fd, F_SETFD, f | FD_CLOEXEC);
}

// Changes one Common Area record under the semaphore (only the local copy without an area).
template <class F>
void update_record(int ch, F change)
{
    if (!CommonArea)
        return;
    int semid = commonarea_semid();
    if (semaphore_lock(semid) != 0)
        return;
    QumoChannel_t rec;
    memcpy(&rec, CommonArea->channel[ch], sizeof rec);
    change(rec);
    memcpy(CommonArea->channel[ch], &rec, sizeof rec);
    semaphore_unlock(semid);
}

std::string index_fifo(int end)
{
    char tail[48];
    snprintf(tail, sizeof tail, ".%ld.%d", (long)getpid(), end);
    return ifd_path(QUMO_INDEX_FIFO_BASE) + tail;
}

std::string process_fifo(long number)
{
    char tail[48];
    snprintf(tail, sizeof tail, ".1.%ld.0", number);
    return ifd_path(QUMO_MAIN_FIFO_BASE) + tail;
}

// A FIFO of this user (not a link: the opens never follow one).
bool own_fifo(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) && st.st_uid == geteuid();
}

// Makes the FIFO owner-only; an existing one is taken when it is this user's FIFO.
bool make_fifo(const std::string& path)
{
    if (mkfifo(path.c_str(), 0600) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode) || st.st_uid != geteuid()) {
        errno = EEXIST;
        return false;
    }
    chmod(path.c_str(), 0600);
    return true;
}

// Raw on purpose: these are the FIFOs the daemon made itself (owner-only), opened as FIFOs
// without blocking or following a link, and checked to be ours; the board's file calls take
// plain files only.
int open_fifo(const std::string& path, int mode)
{
    int fd = open(path.c_str(), mode | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (!own_fifo(fd)) {
        close(fd);
        errno = EPERM;
        return -1;
    }
    fchmod(fd, 0600);
    return fd;
}

void add_read_fd(SOCK_SET* ss, int fd) { fd_set_max_set(0, fd, &ss->maxfd, &ss->readfds); }

void drop_read_fd(SOCK_SET* ss, int* fd)
{
    if (*fd <= 0)
        return;
    fd_set_max_set(1, *fd, &ss->maxfd, &ss->readfds);
    remove_socket(fd, &ss->readfds);
}

void chain_free(QumoSendChain* c)
{
    while (QumoSendBlock* b = c->top) {
        c->top = b->next;
        ifd_free(b);
    }
    c->last = nullptr;
    c->blocks = 0;
}

void chain_drop_top(QumoSendChain* c)
{
    QumoSendBlock* b = c->top;
    c->top = b->next;
    if (c->top)
        c->top->prev = nullptr;
    else
        c->last = nullptr;
    --c->blocks;
    ifd_free(b);
}

int chain_add(QumoSendChain* c, const uint8_t* msg, int len, const char* who)
{
    if (!msg || len < QUMO_HEAD_SIZE || len > QUMO_BUF_SIZE) {
        Log_Output(3, kLinkModule, "%s: message of [%d] bytes not queued.", who, len);
        return -1;
    }
    QumoSendBlock* b = c->last;
    if (!b || b->free < len) {
        // A helper that stops reading must not take the daemon's memory with it.
        if (c->blocks >= QUMO_CHAIN_MAX_BLOCKS) {
            Log_Output(3, kLinkModule, "%s: chain full, message dropped.", who);
            return -1;
        }
        b = static_cast<QumoSendBlock*>(ifd_malloc(sizeof(QumoSendBlock)));
        b->free = QUMO_BUF_SIZE;
        b->prev = c->last;
        if (c->last)
            c->last->next = b;
        else
            c->top = b;
        c->last = b;
        ++c->blocks;
    }
    memcpy(b->data + b->used, msg, (size_t)len);
    b->used += len;
    b->free -= len;
    return 0;
}

// Writes the chain; false when the descriptor is dead (its reader went) and must be closed.
bool chain_send(QumoSendChain* c, int fd, const char* who)
{
    while (c->top) {
        QumoSendBlock* b = c->top;
        if (fd == 0) {
            chain_drop_top(c);
            continue;
        }
        ssize_t n = write(fd, b->data, (size_t)b->used);
        if (n < 1) {
            int e = errno;
            if (n < 0 && (e == EAGAIN || e == EWOULDBLOCK || e == EINTR))
                return true;
            Log_Output(5, kLinkModule, "%s: ERROR on send() returns [%d], errno [%d].", who, (int)n,
                       e);
            return !(n < 0 && (e == EPIPE || e == EBADF));
        }
        if (n < b->used) {
            memmove(b->data, b->data + n, (size_t)(b->used - n));
            b->used -= (int32_t)n;
            b->free += (int32_t)n;
            Log_Output(3, kLinkModule, "%s: [%d] of the block written, the rest waits.", who,
                       (int)n);
            return true;
        }
        chain_drop_top(c);
    }
    return true;
}

int recv_channel(int fd, QumoRecvBuf* b, QumoAnalyser f, SOCK_SET* ss, bool sock, const char* who)
{
    if (b->fill >= QUMO_BUF_SIZE) {
        Log_Output(3, kLinkModule, "%s: receive buffer full, reset.", who);
        b->fill = 0;
    }
    int room = QUMO_BUF_SIZE - b->fill;
    ssize_t n = sock ? recv(fd, b->buf + b->fill, (size_t)room, 0)
                     : read(fd, b->buf + b->fill, (size_t)room);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    if (n <= 0) {
        Log_Output(2, kLinkModule, "%s: read returns [%d], errno [%d].", who, (int)n, errno);
        return ERR_CONN_CLOSED;
    }
    b->fill += (int)n;
    int pos = 0;
    while (b->fill - pos > 2) {
        int count = be16(b->buf + pos);
        if (b->fill - pos < count + 2)
            break;
        if (f && f(count, b->buf + pos, ss) == -1) {
            Log_Output(3, kLinkModule, "%s: error packet, the rest of the read dropped.", who);
            pos = b->fill;
            break;
        }
        pos += count + 2;
    }
    memmove(b->buf, b->buf + pos, (size_t)(b->fill - pos));
    b->fill -= pos;
    return 0;
}

// Closes a socket-pair end after its peer went; the record keeps no descriptor.
void close_pair_end(SOCK_SET* ss, int ch, int* fd, QumoRecvBuf* b)
{
    Log_Output(3, kLinkModule, "ifd_qumo: channel [%d] closed.", ch);
    drop_read_fd(ss, fd);
    update_record(ch, [](QumoChannel_t& r) { r.fd[1] = 0; });
    b->fill = 0;
}

void close_index(SOCK_SET* ss)
{
    drop_read_fd(ss, &gQumoSet.indx_rfd);
    if (gQumoSet.indx_wfd > 0)
        close(gQumoSet.indx_wfd);
    gQumoSet.indx_wfd = 0;
    board_remove(index_fifo(0));
    board_remove(index_fifo(1));
    qumo_indxcmd_recvbuf.fill = 0;
}

void close_process_fifo(int ch)
{
    QumoChannel_t& mine = ch == QUMO_CH_MAIN ? gQumoSet.main : gQumoSet.panel;
    if (mine.fd[1] > 0)
        close(mine.fd[1]);
    mine.fd[1] = 0;
    update_record(ch, [](QumoChannel_t& r) { r.fd[1] = 0; });
}

bool ready_word(int ch) { return ifd_qumo_channel(ch).ready == 1; }

// Header of a message to the helper.
void put_head(uint8_t* m, int total, int dst, int cmd)
{
    QumoCmd_t* head = (QumoCmd_t*)m;
    put_be16(head->length, (uint16_t)(total - 2));
    head->srcid = QUMO_ID_DAEMON;
    head->dstid = (uint8_t)dst;
    head->cmd = (uint8_t)cmd;
}

int send_panel_msg(const uint8_t* pnlmsg, int cmd, const char* who)
{
    if (!pnlmsg || !ready_word(QUMO_CH_MAIN) || !ready_word(QUMO_CH_PANEL))
        return -1;
    int plen = be16(pnlmsg + 2) + 4;
    int total = plen + QUMO_HEAD_SIZE;
    if (total > QUMO_BUF_SIZE) {
        Log_Output(3, kLinkModule, "%s: panel message of [%d] bytes too long.", who, plen);
        return -1;
    }
    uint8_t m[QUMO_BUF_SIZE];
    put_head(m, total, QUMO_ID_PANEL, cmd);
    memcpy(m + QUMO_HEAD_SIZE, pnlmsg, (size_t)plen);
    return ifd_add_to_qumo_intcmd_qumpanel_sendbuf(m, total);
}

// A process announced number n: its FIFO opened for writing, its record made ready.
int process_ready(int ch, long n, SOCK_SET* ss)
{
    QumoChannel_t& mine = ch == QUMO_CH_MAIN ? gQumoSet.main : gQumoSet.panel;
    if (mine.fd[1] > 0)
        close_process_fifo(ch);
    std::string path = process_fifo(n);
    // The helper makes its FIFO and reads it before it announces it; a FIFO with no reader
    // or anything but this user's FIFO is refused rather than created or written.
    int fd = open_fifo(path, O_WRONLY);
    if (fd < 0) {
        Log_Output(3, kLinkModule, "ifd_qumo: cannot open [%s], errno [%d].", path.c_str(), errno);
        return 0;
    }
    update_record(ch, [&](QumoChannel_t& r) {
        r.fd[1] = fd;
        r.ready = 1;
        r.number = (int32_t)n;
        r.id = QUMO_ID_MAIN;
    });
    mine = ifd_qumo_channel(ch);
    mine.fd[1] = fd;
    mine.ready = 1;
    mine.number = (int32_t)n;
    mine.id = QUMO_ID_MAIN;
    Log_Output(2, kLinkModule, "ifd_qumo: process [%d] ready, number [%ld].", ch, n);
    if (ch == QUMO_CH_MAIN && ss && ss->panel_fd != 0) {
        ifd_send_ipreadycmd_to_qumo();
        ifd_send_procsts_to_qumo(0, procstatus_pnl);
        for (int type = 1; type <= 6; ++type)
            if (gQumoHooks.proc_hostid(type) >= 0)
                ifd_send_procsts_to_qumo(type, type <= 2 ? procstatus_qlx[type - 1]
                                                         : procstatus_fxu[type - 3]);
    }
    return 0;
}
}  // namespace

QumoHooks gQumoHooks = kDefaultHooks;

void ifd_reset_qumo_hooks() { gQumoHooks = kDefaultHooks; }

QumoChannel_t ifd_qumo_channel(int ch)
{
    QumoChannel_t r;
    memset(&r, 0, sizeof r);
    if (CommonArea && ch >= 0 && ch < 4)
        memcpy(&r, CommonArea->channel[ch], sizeof r);
    return r;
}

void ifd_qumo_reset()
{
    for (int* fd : {&gQumoSet.notify_fd, &gQumoSet.request_fd, &gQumoSet.indx_rfd,
                    &gQumoSet.indx_wfd, &gQumoSet.main.fd[1], &gQumoSet.panel.fd[1],
                    &gHelperEnd[0], &gHelperEnd[1]})
        if (*fd > 0) {
            close(*fd);
            *fd = 0;
        }
    memset(&gQumoSet, 0, sizeof gQumoSet);
    chain_free(&qumo_intcmd_qummain_sendbuf);
    chain_free(&qumo_intcmd_qumpanel_sendbuf);
    chain_free(&qumo_indxcmd_sendbuf);
    qumo_notify_recvbuf.fill = qumo_intcmd_recvbuf.fill = qumo_indxcmd_recvbuf.fill = 0;
    ifd_qumo_srcid = 0;
}

int ifd_qumo_pipe_connection()
{
    int* mine[2] = {&gQumoSet.notify_fd, &gQumoSet.request_fd};
    for (int ch = QUMO_CH_NOTIFY; ch <= QUMO_CH_REQUEST; ++ch) {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) {
            Log_Output(4, kLinkModule, "ifd_qumo_pipe_connection: socketpair failed, errno [%d].",
                       errno);
            continue;
        }
        // Only the helper inherits its end; other children (tools, the initial-read client)
        // get neither.
        set_cloexec(sv[0]);
        set_cloexec(sv[1]);
        update_record(ch, [&](QumoChannel_t& r) {
            r.fd[0] = sv[0];
            r.fd[1] = sv[1];
        });
        gHelperEnd[ch] = sv[0];
        *mine[ch] = sv[1];
    }
    return 0;
}

int ifd_exec_qumo(SOCK_SET* ss)
{
    if (ready_word(QUMO_CH_MAIN) || gQumoSet.pid > 0)
        return 0;
    std::string prog = ifd_path(QUMO_PROGRAM);
    char shmid[24];
    snprintf(shmid, sizeof shmid, "%d", CommonArea ? CommonArea->shmid : -1);
    pid_t pid = fork();
    if (pid < 0) {
        Log_Output(4, kLinkModule, "ifd_exec_qumo: fork failed, errno [%d].", errno);
        return 0;
    }
    if (pid == 0) {
        // Everything of the daemon but the helper's two ends goes at the exec; the log stays
        // open until then for the one line a failed exec writes.
        int n = ifd_open_max();
        for (int fd = 3; fd < n; ++fd)
            if (fd != gHelperEnd[0] && fd != gHelperEnd[1])
                set_cloexec(fd);
        for (int fd : {gHelperEnd[0], gHelperEnd[1]})
            if (fd > 0) {
                int f = fcntl(fd, F_GETFD);
                fcntl(fd, F_SETFD, f & ~FD_CLOEXEC);
            }
        if (gQumoSet.notify_fd > 0)
            close(gQumoSet.notify_fd);
        if (gQumoSet.request_fd > 0)
            close(gQumoSet.request_fd);
        if (ss) {
            for (int fd : {ss->emerg_listen_fd, ss->proc_listen_fd, ss->proc_fd, ss->panel_fd,
                           ss->client_listen_fd, ss->bin_client_listen_fd, ss->pie_listen_fd})
                if (fd > 0)
                    close(fd);
            for (int i = 0; i < CLIENT_TABLE; ++i)
                for (int fd : {ss->client_fd[i], ss->bin_client_fd[i], ss->pie_fd[i]})
                    if (fd > 0)
                        close(fd);
        }
        char name[] = "qumo";
        char last[] = "-1";
        char* argv[] = {name, shmid, last, nullptr};
        execv(prog.c_str(), argv);
        Log_Output(4, kLinkModule, "ifd_exec_qumo: can not exec [%s], errno [%d].", prog.c_str(),
                   errno);
        _exit(0);
    }
    gQumoSet.pid = pid;
    for (int ch = QUMO_CH_NOTIFY; ch <= QUMO_CH_REQUEST; ++ch)
        if (gHelperEnd[ch] > 0) {
            close(gHelperEnd[ch]);
            gHelperEnd[ch] = 0;
        }
    for (int fd : {gQumoSet.notify_fd, gQumoSet.request_fd}) {
        if (fd <= 0)
            continue;
        if (fd_set_nbio(fd, 1) != 0)
            Log_Output(3, kLinkModule, "ifd_exec_qumo: ERROR on fd_set_nbio [%d].", fd);
        if (ss)
            add_read_fd(ss, fd);
    }
    Log_Output(2, kLinkModule, "ifd_exec_qumo: [%s] started, pid [%d].", prog.c_str(), (int)pid);
    return 0;
}

namespace {
int open_index_ends(SOCK_SET* ss, const std::string& rd, const std::string& wr);
}  // namespace

int ifd_qumo_fifo_connection(SOCK_SET* ss)
{
    std::string rd = index_fifo(0);
    std::string wr = index_fifo(1);
    // The helper opens its ends within a second of reading the pid: the loop comes back for
    // ours then rather than wait inside a pass, which would hold up every client and link.
    if (gQumoSet.indx_open_ms != 0) {
        if (now_ms() < gQumoSet.indx_open_ms)
            return 1;
        gQumoSet.indx_open_ms = 0;
        return open_index_ends(ss, rd, wr);
    }
    if (!make_fifo(rd)) {
        Log_Report(REPORT_STDOUT, 3, kLinkModule, "mkfifo: %s errno = %d.", rd.c_str(), errno);
        return -1;
    }
    if (!make_fifo(wr)) {
        Log_Report(REPORT_STDOUT, 3, kLinkModule, "mkfifo: %s errno = %d.", wr.c_str(), errno);
        board_remove(rd);
        return -2;
    }
    std::string server = ifd_path(QUMO_INDEX_FIFO_BASE);
    int sfd = open_fifo(server, O_WRONLY);
    if (sfd < 0) {
        Log_Report(REPORT_STDOUT, 3, kLinkModule, "Unable to open [%s], Server not ready.",
                   server.c_str());
        board_remove(rd);
        board_remove(wr);
        return -3;
    }
    char line[32];
    int n = snprintf(line, sizeof line, "%ld\n", (long)getpid());
    ssize_t w = write(sfd, line, (size_t)n);
    close(sfd);
    if (w != n)
        Log_Output(3, kLinkModule, "ifd_qumo_fifo_connection: pid not written, errno [%d].", errno);
    gQumoSet.indx_open_ms = now_ms() + kIndexWaitMs;
    return 1;
}

namespace {
int open_index_ends(SOCK_SET* ss, const std::string& rd, const std::string& wr)
{
    int rfd = open_fifo(rd, O_RDONLY);
    if (rfd < 0) {
        board_remove(rd);
        board_remove(wr);
        return -4;
    }
    int wfd = open_fifo(wr, O_WRONLY);
    if (wfd < 0) {
        close(rfd);
        board_remove(rd);
        board_remove(wr);
        return -5;
    }
    if (ss)
        add_read_fd(ss, rfd);
    gQumoSet.indx_rfd = rfd;
    gQumoSet.indx_wfd = wfd;
    Log_Output(2, kLinkModule, "ifd_qumo_fifo_connection: index channel open [%d]/[%d].", rfd, wfd);
    return 0;
}
}  // namespace

void ifd_qumo_open_step(SOCK_SET* ss)
{
    if (gQumoSet.indx_rfd != 0 || !ready_word(QUMO_CH_MAIN) || now_ms() < gQumoSet.indx_retry_ms)
        return;
    if (ifd_qumo_fifo_connection(ss) < 0)
        gQumoSet.indx_retry_ms = now_ms() + kIndexRetryMs;
}

void ifd_qumo_recv_step(SOCK_SET* ss, fd_set* rd)
{
    auto readable = [rd](int fd) { return fd > 0 && fd < FD_SETSIZE && FD_ISSET(fd, rd); };
    if (readable(gQumoSet.notify_fd) &&
        ifd_recv_qumo_notify_command(gQumoSet.notify_fd, ifd_analyze_qumo_notify_command, ss) ==
            ERR_CONN_CLOSED)
        close_pair_end(ss, QUMO_CH_NOTIFY, &gQumoSet.notify_fd, &qumo_notify_recvbuf);
    if (readable(gQumoSet.request_fd) &&
        ifd_recv_qumo_intcmd_command(gQumoSet.request_fd, ifd_process_qumo_intcmd, ss) ==
            ERR_CONN_CLOSED)
        close_pair_end(ss, QUMO_CH_REQUEST, &gQumoSet.request_fd, &qumo_intcmd_recvbuf);
    if (readable(gQumoSet.indx_rfd) &&
        ifd_recv_qumo_indxcmd_command(gQumoSet.indx_rfd, ifd_analyze_qumo_indxcmd_command, ss) ==
            ERR_CONN_CLOSED)
        close_index(ss);
}

void ifd_qumo_send_step(SOCK_SET* ss)
{
    if (!chain_send(&qumo_intcmd_qummain_sendbuf, gQumoSet.main.fd[1],
                    "ifd_send_qumo_intcmd_qummain_command"))
        close_process_fifo(QUMO_CH_MAIN);
    if (!chain_send(&qumo_intcmd_qumpanel_sendbuf, gQumoSet.panel.fd[1],
                    "ifd_send_qumo_intcmd_qumpanel_command"))
        close_process_fifo(QUMO_CH_PANEL);
    // Commands queued while our ends are still being opened wait for them; with no channel
    // and none coming they go nowhere.
    if (gQumoSet.indx_wfd == 0 && gQumoSet.indx_open_ms != 0)
        return;
    if (!chain_send(&qumo_indxcmd_sendbuf, gQumoSet.indx_wfd, "ifd_send_qumo_indxcmd_command"))
        close_index(ss);
}

int ifd_recv_qumo_notify_command(int fd, QumoAnalyser f, SOCK_SET* ss)
{
    return recv_channel(fd, &qumo_notify_recvbuf, f, ss, true, "ifd_recv_qumo_notify_command");
}

int ifd_recv_qumo_intcmd_command(int fd, QumoAnalyser f, SOCK_SET* ss)
{
    return recv_channel(fd, &qumo_intcmd_recvbuf, f, ss, true, "ifd_recv_qumo_intcmd_command");
}

int ifd_recv_qumo_indxcmd_command(int fd, QumoAnalyser f, SOCK_SET* ss)
{
    return recv_channel(fd, &qumo_indxcmd_recvbuf, f, ss, false, "ifd_recv_qumo_indxcmd_command");
}

int ifd_analyze_qumo_notify_command(int len, const uint8_t* msg, SOCK_SET* ss)
{
    if (len <= 2) {
        Log_Output(3, kLinkModule, "ifd_analyze_qumo_notify_command: illegal packet, length [%d].",
                   len);
        return -1;
    }
    const QumoCmd_t* head = (const QumoCmd_t*)msg;
    int src = head->srcid, dst = head->dstid;
    if (src < QUMO_ID_MAIN || src > QUMO_ID_PANEL || dst != QUMO_ID_DAEMON)
        Log_Output(3, kLinkModule, "ifd_analyze_qumo_notify_command: source [0x%02X], dest [0x%02X].",
                   src, dst);
    if (src == QUMO_ID_MAIN)
        return ifd_analyze_qummain_cmd(len, msg, ss);
    if (src >= QUMO_ID_PANEL_FIRST && src <= QUMO_ID_PANEL)
        return ifd_analyze_qumpanel_cmd(len, msg, ss);
    return 0;
}

namespace {
// A ready notice of command cmd for the process of record ch: its number (bytes 5-6) announced.
int ready_notice(int len, const uint8_t* msg, SOCK_SET* ss, int cmd, const char* who,
                 int (*notify)(long, SOCK_SET*))
{
    const QumoCmd_t* head = (const QumoCmd_t*)msg;
    if (head->cmd != cmd) {
        Log_Output(3, kLinkModule, "%s: Illegal command [%d].", who, head->cmd);
        return 0;
    }
    if (len < 5) {
        Log_Output(3, kLinkModule, "%s: ready notice without number.", who);
        return 0;
    }
    return notify(be16(msg + 5), ss);
}
}  // namespace

int ifd_analyze_qummain_cmd(int len, const uint8_t* msg, SOCK_SET* ss)
{
    return ready_notice(len, msg, ss, QUMO_CMD_MAINREADY, "ifd_analyze_qummain_cmd",
                        ifd_qummainreadynotify);
}

int ifd_analyze_qumpanel_cmd(int len, const uint8_t* msg, SOCK_SET* ss)
{
    return ready_notice(len, msg, ss, QUMO_CMD_PANELREADY, "ifd_analyze_qumpanel_cmd",
                        ifd_qumpanelreadynotify);
}

int ifd_qummainreadynotify(long number, SOCK_SET* ss) { return process_ready(QUMO_CH_MAIN, number, ss); }
int ifd_qumpanelreadynotify(long number, SOCK_SET* ss)
{
    return process_ready(QUMO_CH_PANEL, number, ss);
}

int ifd_process_qumo_intcmd(int len, const uint8_t* msg, SOCK_SET*)
{
    if (len <= 2) {
        Log_Output(3, kLinkModule, "ifd_process_qumo_intcmd: illegal packet, length [%d].", len);
        return -1;
    }
    const QumoCmd_t* head = (const QumoCmd_t*)msg;
    int src = head->srcid, dst = head->dstid;
    if (src < QUMO_ID_MAIN || src > QUMO_ID_PANEL || dst != QUMO_ID_DAEMON_REQ)
        Log_Output(3, kLinkModule, "ifd_process_qumo_intcmd: source [0x%02X], dest [0x%02X].", src,
                   dst);
    if (src >= QUMO_ID_MAIN && src <= QUMO_ID_PANEL)
        ifd_analyze_qumo_intcmd_command(msg);
    return 0;
}

int ifd_analyze_qumo_intcmd_command(const uint8_t* msg)
{
    const QumoCmd_t* head = (const QumoCmd_t*)msg;
    int len = be16(head->length);
    switch (head->cmd) {
    case QUMO_CMD_FWD_FILEXFER:
    case QUMO_CMD_FWD_OPERATE:
    case QUMO_CMD_FWD_VIAFTP:
        return ifd_add_to_sendqueue_from_qumo(msg + QUMO_HEAD_SIZE, len - 3);
    case QUMO_CMD_SRAMOPE:
        return gQumoHooks.update_sramopedata();
    default:
        Log_Output(3, kLinkModule, "ifd_analyze_qumo_intcmd_command: Illegal command [%d].", head->cmd);
        return 0;
    }
}

int ifd_add_to_sendqueue_from_qumo(const uint8_t* data, int len)
{
    int pos = 0;
    while (pos < len) {
        const uint8_t* m = data + pos;
        int rest = len - pos;
        if (rest < 3)
            return -1;
        int host = m[0], want, size;
        if (host == 0) {
            want = 4;
            size = rest >= 4 ? be16(m + 2) + 4 : rest + 1;
        } else if (host == 1 || host == 2 || host == 128) {
            want = 3;
            size = m[2] + 3;
        } else if ((host >= 3 && host <= 6) || host == 129 || host == 130) {
            want = 8;
            size = m[2] + 3;
        } else {
            return -1;
        }
        if (m[1] != want) {
            Log_Output(3, kLinkModule, "ifd_add_to_sendqueue_from_qumo: Invalid PID[%d].", m[1]);
            return -1;
        }
        if (size > rest) {
            Log_Output(3, kLinkModule, "ifd_add_to_sendqueue_from_qumo: message of [%d] bytes cut.",
                       size);
            return -1;
        }
        uint8_t framed[QUMO_BUF_SIZE + 2];
        put_be16(framed, (uint16_t)size);
        memcpy(framed + 2, m, (size_t)size);
        add_to_sendqueue(size + 2, framed, SENDQUE_MODE_NORMAL);
        pos += size;
    }
    return 0;
}

int ifd_add_to_qumo_intcmd_qummain_sendbuf(const uint8_t* msg, int len)
{
    return chain_add(&qumo_intcmd_qummain_sendbuf, msg, len,
                     "ifd_add_to_qumo_intcmd_qummain_sendbuf");
}

int ifd_add_to_qumo_intcmd_qumpanel_sendbuf(const uint8_t* msg, int len)
{
    return chain_add(&qumo_intcmd_qumpanel_sendbuf, msg, len,
                     "ifd_add_to_qumo_intcmd_qumpanel_sendbuf");
}

int ifd_add_to_qumo_indxcmd_sendbuf(const uint8_t* msg, int len)
{
    return chain_add(&qumo_indxcmd_sendbuf, msg, len, "ifd_add_to_qumo_indxcmd_sendbuf");
}

int ifd_send_qumo_intcmd_qummain_command(int fd)
{
    chain_send(&qumo_intcmd_qummain_sendbuf, fd, "ifd_send_qumo_intcmd_qummain_command");
    return 0;
}

int ifd_send_qumo_intcmd_qumpanel_command(int fd)
{
    chain_send(&qumo_intcmd_qumpanel_sendbuf, fd, "ifd_send_qumo_intcmd_qumpanel_command");
    return 0;
}

int ifd_send_qumo_indxcmd_command(int fd)
{
    chain_send(&qumo_indxcmd_sendbuf, fd, "ifd_send_qumo_indxcmd_command");
    return 0;
}

int ifd_send_procsts_to_qumo(int type, int status)
{
    if (!ready_word(QUMO_CH_MAIN) || type < 0 || type > 6)
        return -1;
    int proc = 0;
    if (type >= 1) {
        int host = gQumoHooks.proc_hostid(type);
        if (host < 0)
            return -1;
        proc = type <= 2 ? host : host + 2;
    }
    uint8_t m[7];
    put_head(m, sizeof m, QUMO_ID_MAIN, QUMO_CMD_PROCSTS);
    m[5] = (uint8_t)proc;
    m[6] = (uint8_t)status;
    return ifd_add_to_qumo_intcmd_qummain_sendbuf(m, sizeof m);
}

int ifd_send_ipreadycmd_to_qumo()
{
    if (!ready_word(QUMO_CH_MAIN))
        return -1;
    uint8_t m[9];
    put_head(m, sizeof m, QUMO_ID_MAIN, QUMO_CMD_IPREADY);
    gQumoHooks.panel_ipaddr(m + 5);
    return ifd_add_to_qumo_intcmd_qummain_sendbuf(m, sizeof m);
}

int ifd_send_fm_dataport_disable_to_qumo(int port, int flag)
{
    if (!ready_word(QUMO_CH_MAIN))
        return -1;
    uint8_t m[7];
    put_head(m, sizeof m, QUMO_ID_MAIN, QUMO_CMD_FM_DATAPORT);
    m[5] = (uint8_t)port;
    m[6] = (uint8_t)flag;
    return ifd_add_to_qumo_intcmd_qummain_sendbuf(m, sizeof m);
}

int ifd_send_pnl_process_filexfer_to_qum(const uint8_t* pnlmsg)
{
    return send_panel_msg(pnlmsg, QUMO_CMD_PNL_FILEXFER, "ifd_send_pnl_process_filexfer_to_qum");
}

int ifd_send_pnl_process_operatedevice_to_qum(const uint8_t* pnlmsg)
{
    return send_panel_msg(pnlmsg, QUMO_CMD_PNL_OPERATE,
                          "ifd_send_pnl_process_operatedevice_to_qum");
}

int ifd_send_pnl_process_file_viaFTP_to_qum(const uint8_t* pnlmsg)
{
    return send_panel_msg(pnlmsg, QUMO_CMD_PNL_VIAFTP, "ifd_send_pnl_process_file_viaFTP_to_qum");
}

int ifd_cal_datalan_hostinfo(SOCK_SET*)
{
    return ifd_set_datalan_hostinfo(gQumoHooks.ctrllanid(), gQumoHooks.unitid());
}

int ifd_set_datalan_hostinfo(int ctrllanid, int unitid)
{
    gQumoSet.ctrllan_id = (uint16_t)ctrllanid;
    gQumoSet.unit_id = (uint16_t)unitid;
    // The data LAN is a private network of its own: 10.<control LAN | 0x80>.1.<unit>.
    uint8_t* ip = gQumoSet.datalan_ip;
    ip[0] = 10;
    ip[1] = (uint8_t)((gQumoSet.ctrllan_id | 0x80) & 0xFF);
    ip[2] = 1;
    ip[3] = (uint8_t)(gQumoSet.unit_id & 0xFF);
    snprintf(gQumoSet.datalan_addr, sizeof gQumoSet.datalan_addr, "%u.%u.%u.%u", ip[0], ip[1],
             ip[2], ip[3]);
    snprintf(gQumoSet.datalan_name, sizeof gQumoSet.datalan_name, "PNL%03dD%03d",
             gQumoSet.ctrllan_id % 1000, gQumoSet.unit_id % 1000);
    return 0;
}
