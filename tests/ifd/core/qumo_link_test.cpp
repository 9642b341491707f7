// The link to the file-access helper inside the daemon: channel records in a real Common Area,
// ready notices (split, repeated, refused FIFOs), the messages to the main and panel
// processes, the helper's forwarded processor messages, the send chains, and a whole link with
// the helper's stand-in started as the daemon starts it.
#include "core/qumo_link.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/commonarea.h"
#include "core/filemenu.h"
#include "core/net.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/tree.h"
#include "daemon_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

// Fixes the byte positions of three words of the channel record at compile time, so adding or
// resizing a field ahead of one of them stops the build.
static_assert(offsetof(QumoChannel_t, number) == 12, "number word");
static_assert(offsetof(QumoChannel_t, fd) == 16, "descriptor words");
static_assert(offsetof(QumoChannel_t, ready) == 32, "ready word");

// Joins the used part of each block in chain order, without taking anything off. A test can look
// at what is queued and still let the send step write it out. An empty chain gives an empty
// vector.
std::vector<uint8_t> chain_bytes(const QumoSendChain& c)
{
    std::vector<uint8_t> out;
    for (QumoSendBlock* b = c.top; b; b = b->next)
        out.insert(out.end(), b->data, b->data + b->used);
    return out;
}

// Builds a whole ready notice of 7 bytes. The length word 5 counts what follows it: source,
// destination, command and the two number bytes, high byte first. Number 300 goes out as 1, 44.
std::vector<uint8_t> notice(int src, int cmd, int number)
{
    return {0, 5, (uint8_t)src, QUMO_ID_DAEMON, (uint8_t)cmd, (uint8_t)(number >> 8),
            (uint8_t)number};
}

std::vector<std::string> take(int cid) { return TakeClientLines(cid); }

// Serves as the panel_ipaddr hook. Its four bytes come back unchanged in the IP message that the
// main process is sent.
int ipaddr_7(uint8_t* out)
{
    const uint8_t ip[4] = {10, 0, 0, 7};
    memcpy(out, ip, 4);
    return 0;
}
// The connection record's entries: switcher 1 and effects unit 1 (unit number 1, processor
// host 3); nothing else assigned.
int switcher1_unit1(int type) { return type == 1 || type == 3 ? 1 : -1; }

// Gives each test its own directory tree with a fresh Common Area and a cleared link state. The
// link, its hooks and the send queues are globals, so they are reset on the way out as well as on
// the way in, and a test that stops early leaves nothing for the next one.
class QumoLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.write("/bin/Tessind", "program");
        root_.mkdir("/tmp");
        ASSERT_EQ(commonarea_create(root_.at("/bin/Tessind").c_str(), "127.0.0.1"), 0);
        sockset_clear(&sock_set, "127.0.0.1");
        ifd_qumo_reset();
        ifd_reset_qumo_hooks();
        filexfer_reset();
    }
    void TearDown() override
    {
        // Only a test that started a helper has a pid here. The check matters because kill with
        // pid 0 signals the whole process group, this test program included. The child is also
        // reaped before the link state and the directories it works in go away.
        if (gQumoSet.pid > 0) {
            kill(gQumoSet.pid, SIGTERM);
            waitpid(gQumoSet.pid, nullptr, 0);
        }
        ifd_qumo_reset();
        ifd_reset_qumo_hooks();
        filexfer_reset();
        for (int cid = 0; cid < 32; ++cid)
            remove_all_client_sendqueue(cid);
        initial_panel_sendqueue();
        sockset_clear(&sock_set, "");
        commonarea_release(1);
        for (int fd : readers_)
            close(fd);
    }
    // A FIFO of number n that the helper would make and read.
    int helperFifo(int n)
    {
        // The number in the file name is the one a ready notice carries, which is how the daemon
        // finds the FIFO.
        std::string p = root_.at("/tmp/kvtmain.1.1." + std::to_string(n) + ".0");
        EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
        // A non-blocking open for reading returns at once even with no writer. It also gives the
        // FIFO the reader that a non-blocking open for writing needs. The descriptor stays open
        // until TearDown, so the daemon's end keeps its reader for the whole test.
        int fd = open(p.c_str(), O_RDONLY | O_NONBLOCK);
        readers_.push_back(fd);
        return fd;
    }
    // Plays the helper: writes into fd[0] of the notify pair, then has the daemon read its own
    // end. The pair must exist, so ifd_qumo_pipe_connection comes first. The receive call is
    // expected to return 0 for a partial or ignored notice too, so callers judge the effect by the
    // channel record.
    void feedNotify(const std::vector<uint8_t>& bytes)
    {
        int helper = ifd_qumo_channel(QUMO_CH_NOTIFY).fd[0];
        ASSERT_EQ(write(helper, bytes.data(), bytes.size()), (ssize_t)bytes.size());
        ASSERT_EQ(ifd_recv_qumo_notify_command(gQumoSet.notify_fd, ifd_analyze_qumo_notify_command,
                                               &sock_set),
                  0);
    }
    TestRoot root_;
    std::vector<int> readers_;
};

TEST_F(QumoLink, SocketPairsAreRecordedInTheCommonArea)
{
    ASSERT_EQ(ifd_qumo_pipe_connection(), 0);
    for (int ch : {QUMO_CH_NOTIFY, QUMO_CH_REQUEST}) {
        QumoChannel_t r = ifd_qumo_channel(ch);
        // Above 2 means that neither end has taken the place of a standard stream. fd[0] is the
        // helper's end and fd[1] the daemon's, which is why only fd[1] must be close-on-exec.
        EXPECT_GT(r.fd[0], 2);
        EXPECT_GT(r.fd[1], 2);
        EXPECT_EQ(r.ready, 0);
        EXPECT_EQ(fcntl(r.fd[1], F_GETFD) & FD_CLOEXEC, FD_CLOEXEC)
            << "no other child gets the daemon's end";
    }
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_NOTIFY).fd[1], gQumoSet.notify_fd);
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_REQUEST).fd[1], gQumoSet.request_fd);
}

// The helper opens its ends of the index channel within a second of reading the daemon's pid:
// the daemon does not wait for it inside a pass, it registers and comes back for its own ends.
TEST_F(QumoLink, IndexChannelIsOpenedWithoutWaitingInsideAPass)
{
    const std::string server = root_.at("/tmp/kvtmain.2");
    ASSERT_EQ(mkfifo(server.c_str(), 0600), 0);
    // The server FIFO needs a reader before the daemon registers, since a non-blocking open for
    // writing fails without one.
    int srv = open(server.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(srv, 0);
    readers_.push_back(srv);
    // A result of 1 means registered but still waiting for the helper, and 0, further down, means
    // that both index descriptors are open.
    EXPECT_EQ(ifd_qumo_fifo_connection(&sock_set), 1);
    char buf[64] = {};
    ASSERT_GT(read(srv, buf, sizeof buf - 1), 0);
    EXPECT_EQ(std::string(buf), std::to_string(getpid()) + "\n");
    EXPECT_EQ(gQumoSet.indx_rfd, 0);
    // Within the helper's second: nothing opened, the pid not written again.
    EXPECT_EQ(ifd_qumo_fifo_connection(&sock_set), 1);
    // Either 0 (no writer left) or -1 (a writer but no data) is fine here; both show that no
    // second pid arrived.
    EXPECT_LT(read(srv, buf, sizeof buf), 1);
    EXPECT_EQ(gQumoSet.indx_rfd, 0);
    // A command queued meanwhile (a file job's index entry) waits for the channel.
    uint8_t cmd[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    ASSERT_EQ(ifd_add_to_qumo_indxcmd_sendbuf(cmd, sizeof cmd), 0);
    ifd_qumo_send_step(&sock_set);
    EXPECT_NE(qumo_indxcmd_sendbuf.top, nullptr) << "not dropped while the channel is opening";
    // The helper has opened its read end of ".1"; the second is over.
    int helper = open(root_.at("/tmp/kvtmain.2." + std::to_string(getpid()) + ".1").c_str(),
                      O_RDONLY | O_NONBLOCK);
    ASSERT_GE(helper, 0);
    readers_.push_back(helper);
    // Moves the start of the wait far into the past, so the test need not sleep through the
    // second. It is 1 and not 0 because 0 is what the field holds once the opening is finished.
    gQumoSet.indx_open_ms = 1;
    EXPECT_EQ(ifd_qumo_fifo_connection(&sock_set), 0);
    EXPECT_GT(gQumoSet.indx_rfd, 0);
    EXPECT_GT(gQumoSet.indx_wfd, 0);
    EXPECT_EQ(gQumoSet.indx_open_ms, 0);
    ifd_qumo_send_step(&sock_set);
    uint8_t got[32] = {};
    // The 14 bytes queued before the channel existed now arrive whole and in one read.
    ASSERT_EQ(read(helper, got, sizeof got), (ssize_t)sizeof cmd);
    EXPECT_EQ(memcmp(got, cmd, sizeof cmd), 0);
}

TEST_F(QumoLink, SplitNoticeIsTakenOnceWholeAndWithoutPanelLinkSendsNothing)
{
    ASSERT_EQ(ifd_qumo_pipe_connection(), 0);
    int reader = helperFifo(300);
    std::vector<uint8_t> m = notice(QUMO_ID_MAIN, QUMO_CMD_MAINREADY, 300);
    // Cuts the 7-byte notice after its length word and source byte. The 3 bytes have to stay in
    // the receive buffer, with no channel marked ready, until the other 4 complete the message.
    feedNotify({m.begin(), m.begin() + 3});
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_MAIN).ready, 0);
    EXPECT_EQ(qumo_notify_recvbuf.fill, 3);
    feedNotify({m.begin() + 3, m.end()});
    QumoChannel_t r = ifd_qumo_channel(QUMO_CH_MAIN);
    EXPECT_EQ(r.ready, 1);
    EXPECT_EQ(r.number, 300);
    EXPECT_EQ(r.id, 0x40);
    EXPECT_GT(r.fd[1], 0);
    EXPECT_EQ(gQumoSet.main.fd[1], r.fd[1]);
    EXPECT_EQ(qumo_notify_recvbuf.fill, 0);
    // No panel link is up in this test (panel_fd is 0), so a ready main process is sent neither
    // address nor statuses.
    EXPECT_TRUE(chain_bytes(qumo_intcmd_qummain_sendbuf).empty());
    struct stat st;
    // The reader is a descriptor on the same FIFO, so its mode shows that the daemon's opening
    // left the permissions alone.
    ASSERT_EQ(fstat(reader, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A repeated notice replaces the descriptor.
    helperFifo(301);
    feedNotify(notice(QUMO_ID_MAIN, QUMO_CMD_MAINREADY, 301));
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_MAIN).number, 301);
    // The panel process announces itself from any panel channel id.
    helperFifo(302);
    feedNotify(notice(0x43, QUMO_CMD_PANELREADY, 302));
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_PANEL).ready, 1);
    // Wrong command for the source: ignored.
    feedNotify(notice(QUMO_ID_MAIN, QUMO_CMD_PANELREADY, 303));
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_MAIN).number, 301);
    // This FIFO exists and has a reader, so the notice is turned down for its command and not
    // because the file cannot be opened. The same holds for the unknown source below.
    helperFifo(304);
    feedNotify(notice(QUMO_ID_PANEL, QUMO_CMD_MAINREADY, 304));
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_PANEL).number, 302);
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_MAIN).number, 301);
    // A source that is neither process: nothing is announced.
    feedNotify(notice(0x30, QUMO_CMD_MAINREADY, 304));
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_MAIN).number, 301);
}

TEST_F(QumoLink, MainNoticeWithThePanelLinkUpSendsAddressAndStatuses)
{
    ASSERT_EQ(ifd_qumo_pipe_connection(), 0);
    gQumoHooks.panel_ipaddr = ipaddr_7;
    gQumoHooks.proc_hostid = switcher1_unit1;
    // The processor statuses are globals that the fixture does not restore, so the test saves them
    // and puts them back itself.
    uint8_t pnl = procstatus_pnl, q0 = procstatus_qlx[0], f0 = procstatus_fxu[0];
    procstatus_pnl = 129;
    procstatus_qlx[0] = 1;
    procstatus_fxu[0] = 0x81;
    sock_set.panel_fd = 99;  // only looked at for being open
    int reader = helperFifo(40);
    feedNotify(notice(QUMO_ID_MAIN, QUMO_CMD_MAINREADY, 40));
    // Everything is put back before the send step on purpose. The messages are built while the
    // notice is handled, so the bytes read below still carry 129, 1 and 0x81. Restoring ahead of
    // the assertions also means that a failed one cannot leave changed statuses behind.
    sock_set.panel_fd = 0;
    procstatus_pnl = pnl;
    procstatus_qlx[0] = q0;
    procstatus_fxu[0] = f0;
    ifd_qumo_send_step(&sock_set);
    uint8_t got[64];
    ssize_t n = read(reader, got, sizeof got);
    // Each message starts with a length that leaves out its own two bytes: 7 for source,
    // destination, command and four address bytes, 5 for a status with its host and value. The
    // effects unit is named by its processor host 3, not by its unit number 1.
    const std::vector<uint8_t> want = {0, 7, 2, 0x40, 5, 10, 0, 0, 7,  // IP ready
                                       0, 5, 2, 0x40, 2, 0, 129,       // the panel
                                       0, 5, 2, 0x40, 2, 1, 1,         // switcher 1
                                       0, 5, 2, 0x40, 2, 3, 0x81};     // effects unit 1
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::vector<uint8_t>(got, got + n), want);
    EXPECT_TRUE(chain_bytes(qumo_intcmd_qummain_sendbuf).empty());
    // The hook answers 1 for types 1 and 3 and -1 for the rest, so type 2 has no unit and no
    // message is queued.
    EXPECT_EQ(ifd_send_procsts_to_qumo(2, 1), -1) << "switcher 2 is not assigned";
    EXPECT_EQ(ifd_send_fm_dataport_disable_to_qumo(1, 1), 0);
    EXPECT_EQ(chain_bytes(qumo_intcmd_qummain_sendbuf),
              std::vector<uint8_t>({0, 5, 2, 0x40, 60, 1, 1}));
}

TEST_F(QumoLink, AnnouncedFifoThatIsNotTheHelpersIsRefused)
{
    ASSERT_EQ(ifd_qumo_pipe_connection(), 0);
    // A plain file, a link to a FIFO elsewhere, a FIFO nobody reads: none is written.
    root_.write("/tmp/kvtmain.1.1.50.0", "");
    std::string elsewhere = root_.at("/fifo");
    ASSERT_EQ(mkfifo(elsewhere.c_str(), 0600), 0);
    int r = open(elsewhere.c_str(), O_RDONLY | O_NONBLOCK);
    readers_.push_back(r);
    // The FIFO behind the link has a live reader, so opening it would succeed; the link itself is
    // the reason for the refusal. Number 53 below has no file at all.
    ASSERT_EQ(symlink(elsewhere.c_str(), root_.at("/tmp/kvtmain.1.1.51.0").c_str()), 0);
    ASSERT_EQ(mkfifo(root_.at("/tmp/kvtmain.1.1.52.0").c_str(), 0600), 0);
    for (int n : {50, 51, 52, 53}) {
        feedNotify(notice(QUMO_ID_MAIN, QUMO_CMD_MAINREADY, n));
        EXPECT_EQ(ifd_qumo_channel(QUMO_CH_MAIN).ready, 0) << n;
    }
    EXPECT_EQ(ReadFile(root_.at("/tmp/kvtmain.1.1.50.0")), "");
    EXPECT_FALSE(root_.exists("/tmp/kvtmain.1.1.53.0")) << "never created by the daemon";
}

TEST_F(QumoLink, ForwardedRunStopsAtTheFirstBadMessage)
{
    uint8_t pnl = procstatus_pnl, q0 = procstatus_qlx[0];
    procstatus_pnl = 129;
    procstatus_qlx[0] = 1;
    std::vector<uint8_t> run = {0, 4, 0, 2, 0xAA, 0xBB,  // panel message
                                1, 3, 2, 0x10, 0x20,     // switcher 1
                                7, 3, 1, 0};             // host 7
    // The length is 15 bytes of run plus 3 for source, destination and command, 18 in all.
    std::vector<uint8_t> m = {0, (uint8_t)(run.size() + 3), QUMO_ID_MAIN, QUMO_ID_DAEMON_REQ,
                              QUMO_CMD_FWD_VIAFTP};
    m.insert(m.end(), run.begin(), run.end());
    // The walk fails at host 7, yet the two messages ahead of it stay queued: an error ends the
    // run but does not undo it.
    EXPECT_EQ(ifd_analyze_qumo_intcmd_command(m.data()), -1);
    EXPECT_EQ(Panelsendqueue.nodes, 1);
    EXPECT_EQ(Procsendqueue.nodes, 1);
    ASSERT_NE(Panelsendqueue.head, nullptr);
    // The queued panel message gains a two-byte length in front: 6, for the forwarded bytes 0, 4,
    // 0, 2, 0xAA, 0xBB.
    EXPECT_EQ(std::string(Panelsendqueue.head->data, 8),
              std::string("\x00\x06\x00\x04\x00\x02\xAA\xBB", 8));
    // Clears the processor queue along with the panel queue; the zero count at the end relies on
    // that.
    initial_panel_sendqueue();
    // A protocol byte that does not fit the host ends the walk before anything is queued.
    const uint8_t bad[] = {1, 4, 2, 0x10, 0x20};
    EXPECT_EQ(ifd_add_to_sendqueue_from_qumo(bad, sizeof bad), -1);
    // So does a message that claims more than the run holds.
    const uint8_t cut[] = {1, 3, 9, 0x10};
    // The third byte claims 9 data bytes where only one follows.
    EXPECT_EQ(ifd_add_to_sendqueue_from_qumo(cut, sizeof cut), -1);
    EXPECT_EQ(Procsendqueue.nodes, 0);
    procstatus_pnl = pnl;
    procstatus_qlx[0] = q0;
}

TEST_F(QumoLink, PanelMessagesNeedBothProcessesReady)
{
    const uint8_t pnlmsg[] = {0, 4, 0, 3, 1, 2, 3};
    EXPECT_EQ(ifd_send_pnl_process_filexfer_to_qum(pnlmsg), -1);
    EXPECT_TRUE(chain_bytes(qumo_intcmd_qumpanel_sendbuf).empty());
    ASSERT_EQ(ifd_qumo_pipe_connection(), 0);
    helperFifo(60);
    helperFifo(61);
    feedNotify(notice(QUMO_ID_MAIN, QUMO_CMD_MAINREADY, 60));
    EXPECT_EQ(ifd_send_pnl_process_operatedevice_to_qum(pnlmsg), -1) << "panel not ready";
    feedNotify(notice(QUMO_ID_PANEL, QUMO_CMD_PANELREADY, 61));
    // Both processes are ready now, so the message is wrapped and queued. The length 10 is 3
    // header bytes plus the 7 of the panel message, which follows unchanged. The two refused calls
    // left nothing in the chain.
    EXPECT_EQ(ifd_send_pnl_process_file_viaFTP_to_qum(pnlmsg), 0);
    EXPECT_EQ(chain_bytes(qumo_intcmd_qumpanel_sendbuf),
              std::vector<uint8_t>({0, 10, 2, 0x49, 58, 0, 4, 0, 3, 1, 2, 3}));
}

TEST_F(QumoLink, ChainsKeepMessagesWholeAndDropWhatHasNoChannel)
{
    std::vector<uint8_t> big(10000, 0);
    big[1] = 0x10;
    EXPECT_EQ(ifd_add_to_qumo_indxcmd_sendbuf(big.data(), (int)big.size()), 0);
    EXPECT_EQ(ifd_add_to_qumo_indxcmd_sendbuf(big.data(), (int)big.size()), 0);
    // The size is chosen so that one message fits a block and two do not; the second opens a new
    // block instead of filling up the first.
    EXPECT_EQ(qumo_indxcmd_sendbuf.blocks, 2) << "a message never spans two blocks";
    std::vector<uint8_t> huge(QUMO_BUF_SIZE + 1, 0);
    // One byte over the limit is refused outright rather than split.
    EXPECT_EQ(ifd_add_to_qumo_indxcmd_sendbuf(huge.data(), (int)huge.size()), -1);
    // The index channel is not open: the next send pass drops what was queued for it.
    ifd_qumo_send_step(&sock_set);
    // Dropping applies because no opening is under way. While the daemon waits for the helper to
    // open its end, the same send step keeps the chain.
    EXPECT_EQ(qumo_indxcmd_sendbuf.top, nullptr);
    EXPECT_EQ(qumo_indxcmd_sendbuf.blocks, 0);
}

TEST_F(QumoLink, DataLanHostInfo)
{
    gQumoHooks.ctrllanid = [] { return 5; };
    gQumoHooks.unitid = [] { return 12; };
    ASSERT_EQ(ifd_cal_datalan_hostinfo(&sock_set), 0);
    // Both ids are padded to three digits: 5 becomes 005 and 12 becomes 012.
    EXPECT_STREQ(gQumoSet.datalan_name, "PNL005D012");
    EXPECT_STREQ(gQumoSet.datalan_addr, "10.133.1.12");
}

// Walks to the tail, where the newest job stands, and gives 0 for an empty queue. Call it right
// after the command that queued the job, before another one joins.
uint32_t job_id_of_last()
{
    FileXferReq_t* r = filequeue_top;
    while (r && r->next)
        r = r->next;
    return r ? r->id : 0;
}

// The stand-in as the daemon starts it; the loop's three helper steps pumped here.
class QumoHelper : public QumoLink {
protected:
    void SetUp() override
    {
        QumoLink::SetUp();
        root_.mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root_.at("/usr/local/sbin/qumo").c_str()), 0);
        root_.mkdir("/mnt/data");
        root_.mkdir("/mnt/usb");
        root_.mkdir("/var/tmp");
        tree_build();
        ASSERT_EQ(ifd_qumo_pipe_connection(), 0);
        ASSERT_EQ(ifd_exec_qumo(&sock_set), 0);
        ASSERT_GT(gQumoSet.pid, 0);
        // The index write end opens last in this exchange, after the helper has answered the
        // daemon's pid, so it serves as the sign that the link is up. If it does not come, the
        // helper's log goes into the failure message.
        ASSERT_TRUE(pumpUntil([] { return gQumoSet.indx_wfd > 0; }, 8000))
            << ReadFile(root_.at("/qumo.log"));
    }
    // Runs passes of the loop until the condition holds, testing it before each pass and once more
    // after the last. The time is counted as 20 ms a pass, so 8000 allows 400 passes; select
    // returns early when data is there, which makes the real wait shorter.
    template <class F>
    bool pumpUntil(F done, int ms)
    {
        for (int t = 0; t < ms; t += 20) {
            if (done())
                return true;
            // select overwrites the set it is given, and the opening step can add descriptors, so
            // each pass starts from a new copy. The timeout is set anew for the same reason, as
            // Linux changes it too.
            fd_set rd = sock_set.readfds;
            struct timeval tv = {0, 20000};
            // After a failed select the set means nothing, so it is emptied and the receive step
            // finds no descriptor ready.
            if (select(sock_set.maxfd + 1, &rd, nullptr, nullptr, &tv) < 0)
                FD_ZERO(&rd);
            // Sending comes last, so what the opening and receiving steps queue can go out in the
            // same pass.
            ifd_qumo_open_step(&sock_set);
            ifd_qumo_recv_step(&sock_set, &rd);
            ifd_qumo_send_step(&sock_set);
        }
        return done();
    }
    // The condition has a side effect: each check takes the client's queued lines and adds them to
    // the text, so no line is lost between passes. After 5 seconds the text gathered so far is
    // returned, and the caller has to check it.
    std::string linesUntil(int cid, const std::string& want)
    {
        std::string got;
        pumpUntil([&] {
            for (auto& l : take(cid))
                got += l;
            return got.find(want) != std::string::npos;
        }, 5000);
        return got;
    }
};

TEST_F(QumoHelper, CopiesRealBytesAndChecksPlacesAgainBeforeActing)
{
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_MAIN).ready, 1);
    EXPECT_EQ(ifd_qumo_channel(QUMO_CH_PANEL).ready, 1);
    // The explicit length 10 keeps the zero byte and what follows it; a plain literal would end at
    // "real".
    root_.write("/mnt/data/a.dat", std::string("real\0bytes", 10));
    ASSERT_EQ(process_client_command(
                  "put File@Access@Copy#L1,MYHOST:/mnt/data/a.dat,MYHOST:/mnt/usb/b.dat", 2),
              0);
    std::string id = std::to_string(job_id_of_last());
    // Waits for the job's status whatever its outcome, so a refusal shows up at once in the next
    // check instead of running into the timeout.
    std::string got = linesUntil(2, "File@Access@Status#" + id + ",");
    EXPECT_NE(got.find("File@Access@Status#" + id + ",OK\r\n"), std::string::npos) << got;
    EXPECT_EQ(ReadFile(root_.at("/mnt/usb/b.dat")), std::string("real\0bytes", 10));

    // A link planted after the daemon looked: the helper refuses and touches nothing.
    root_.write("/outside/keep", "keep");
    root_.write("/mnt/data/dir/keep", "inside");
    ASSERT_EQ(process_client_command("put File@Access@Remove#L2,MYHOST:/mnt/data/dir/keep", 2), 0);
    id = std::to_string(job_id_of_last());
    // Nothing is pumped between the command and this swap, so the helper has not yet acted on the
    // job. When it does, the path it was given leads through the link to /outside/keep.
    ASSERT_EQ(rename(root_.at("/mnt/data/dir").c_str(), root_.at("/mnt/data/was").c_str()), 0);
    ASSERT_EQ(symlink(root_.at("/outside").c_str(), root_.at("/mnt/data/dir").c_str()), 0);
    got = linesUntil(2, "File@Access@Status#" + id + ",");
    EXPECT_NE(got.find("File@Access@Status#" + id + ",NG([Error] Path Info)\r\n"),
              std::string::npos)
        << got;
    // The link's target has a file of the same name, so a removal that followed the link would
    // show here.
    EXPECT_EQ(ReadFile(root_.at("/outside/keep")), "keep");
}

}  // namespace
