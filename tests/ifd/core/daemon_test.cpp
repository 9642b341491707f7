// Command line, signals and the status report lines of the daemon.
#include <gtest/gtest.h>
#include "build_stamp.h"
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/daemon.h"
#include "core/notices.h"
#include "core/sendq.h"
#include "core/wiring.h"
#include "menus/fxupnl/headers.h"
#include "menus/syspnl/sysconf.h"

// Drives the daemon's start-up and reporting helpers directly: argument parsing into an address
// buffer, signal handlers under sent signals and real faults, status report lines, and the byte
// layout of records and headers. The notice tests set the global mask StatusReport_cid, where bit
// n stands for client n, call send_statusreport and read that client's queue. Mask and queues
// outlive a test, so these tests clear them themselves. Handlers are kept from the rest of the
// program, either by restoring the old ones or by installing them in a child process.
TEST(IfdCommandLine, ParameterCheck)
{
    struct Case {
        std::vector<const char*> args;
        int rc;
        const char* addr;
        const char* out;
    } cases[] = {
        {{"Tessind"}, 0, "localhost", ""},
        {{"Tessind", "10.0.0.7"}, 0, "10.0.0.7", ""},
        {{"Tessind", "server.local"}, 0, "server.local", ""},
        {{"Tessind", "--version"}, -1, "",
         "Tessind [" TESSIND_VERSION "], built on [" TESSIND_BUILD_DATE "]\n"},
        {{"Tessind", "a", "b"}, -1, "", "usage: Tessind [SRV_ADDR (hostname or IP)]\n"},
        // an option is never a server address
        {{"Tessind", "--help"}, -1, "", "usage: Tessind [SRV_ADDR (hostname or IP)]\n"},
        {{"Tessind", "-h"}, -1, "", "usage: Tessind [SRV_ADDR (hostname or IP)]\n"},
        {{"Tessind", "-"}, -1, "", "usage: Tessind [SRV_ADDR (hostname or IP)]\n"},
        {{"Tessind", "--versio"}, -1, "", "usage: Tessind [SRV_ADDR (hostname or IP)]\n"},
        {{"Tessind", "-10.0.0.7"}, -1, "", "usage: Tessind [SRV_ADDR (hostname or IP)]\n"},
        {{"Tessind", "host-1"}, 0, "host-1", ""},
    };
    for (const Case& c : cases) {
        // The buffer starts empty for every case, so the refused command lines also prove that
        // nothing was written to it.
        char addr[512] = "";
        testing::internal::CaptureStdout();
        int rc = parameter_check((int)c.args.size(), const_cast<char**>(c.args.data()), addr,
                                 sizeof addr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out);
        EXPECT_EQ(rc, c.rc);
        EXPECT_STREQ(addr, c.addr);
    }
    // 600 characters go into a 512-byte buffer: 511 are kept and the last byte is the terminator.
    std::string longAddr(600, 'h');
    const char* args[] = {"Tessind", longAddr.c_str()};
    char addr[512];
    parameter_check(2, const_cast<char**>(args), addr, sizeof addr);
    EXPECT_EQ(strlen(addr), 511u);
}

namespace {
// The daemon's handlers stay with the process they are installed in: the test program gets its
// own back when a test that installs them ends (the daemon's child reaper would take a later
// death test's child from under it).
class IfdSignalsKept {
public:
    IfdSignalsKept()
    {
        // The C library may reserve some signal numbers and refuse to report them; kept_ remembers
        // which ones were read, so the destructor never installs an entry of old_ that was not
        // filled. Its restore ignores failures, because SIGKILL and SIGSTOP cannot be changed.
        for (int sig = 1; sig < NSIG; ++sig)
            kept_[sig] = sigaction(sig, nullptr, &old_[sig]) == 0;
    }
    ~IfdSignalsKept()
    {
        for (int sig = 1; sig < NSIG; ++sig)
            if (kept_[sig])
                sigaction(sig, &old_[sig], nullptr);
    }

private:
    struct sigaction old_[NSIG] = {};
    bool kept_[NSIG] = {};
};
}  // namespace

TEST(IfdSignals, PipeAndSentSignalsAreSurvived)
{
    IfdSignalsKept kept;
    register_sighandler();
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    // With the peer closed, the write below raises SIGPIPE, whose default action would end the
    // whole test program.
    close(sv[1]);
    testing::internal::CaptureStdout();
    EXPECT_EQ(write(sv[0], "x", 1), -1);  // SIGPIPE: the write fails, the process goes on
    raise(SIGFPE);                        // sent, not a processor fault
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("sig_handler: signal == [0x0D] received."), std::string::npos);
    EXPECT_NE(out.find("sig_handler: signal == [0x08] received."), std::string::npos);
    close(sv[0]);
}

// Real processor faults. The undefined-behaviour checks would report them before the processor
// does, so these two are left unchecked: the test is about the fault reaching the handler.
static __attribute__((no_sanitize("undefined"))) void storeThroughNull()
{
    // The volatile target keeps the compiler from dropping the store, so the processor really
    // faults.
    volatile int* p = nullptr;
    *p = 1;
}

static __attribute__((no_sanitize("undefined"))) void divideByZero()
{
    // Reading the divisor through a volatile leaves the division to run time instead of letting it
    // be folded away.
    volatile int zero = 0;
    volatile int x = 1000 / zero;
    (void)x;
}

TEST(IfdSignalsDeathTest, FaultsEndTheProcess)
{
    // The threadsafe style starts the test program afresh for the child, which then runs only this
    // test up to the death statement. The handlers are registered inside that statement, so the
    // parent keeps its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // KilledBySignal wants the child to die of the signal itself: a handler that ended in exit()
    // would fail here, and one that simply returned would meet the same fault again.
    EXPECT_EXIT(
        {
            register_sighandler();
            storeThroughNull();
        },
        testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EXIT(
        {
            register_sighandler();
            divideByZero();
        },
        testing::KilledBySignal(SIGFPE), "");
}

namespace {
// Copies the lines and leaves them queued, so the caller has to empty the queue before the next
// case.
std::vector<std::string> queued(int cid)
{
    std::vector<std::string> out;
    for (SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
        out.emplace_back(n->data, (size_t)n->length);
    return out;
}
}  // namespace

TEST(IfdNotices, StatusReportRegistration)
{
    StatusReport_cid = 0;
    EXPECT_EQ(info_enc_statusreport(3, "put", "true"), 0);
    EXPECT_EQ(info_enc_statusreport(5, "set", "true"), 0);
    // Clients 3 and 5 give 0x08 and 0x20, together 0x28; a registration adds its own bit and
    // leaves the others alone.
    EXPECT_EQ(StatusReport_cid, (1u << 3) | (1u << 5));
    EXPECT_EQ(info_enc_statusreport(5, "put", "TRUE"), 0);  // compared exactly: clears
    EXPECT_EQ(StatusReport_cid, 1u << 3);
    EXPECT_EQ(info_enc_statusreport(3, "get", "true"), -1);
    notices_forget_client(3);
    EXPECT_EQ(StatusReport_cid, 0u);
}

TEST(IfdNotices, StatusReportLines)
{
    menu_encdec_init();
    ifd_install_hooks();
    StatusReport_cid = 1u << 2;
    remove_all_client_sendqueue(2);
    // A null line means that nothing may be queued, which goes with rc -1 in this table. Type 5
    // reads kind 0 as OK and 1 as NG and refuses 2; type 8 prints its kind as hex digits, so
    // 0x12AB becomes 12AB.
    struct Case {
        int type, kind;
        const char* data;
        int rc;
        const char* line;
    } cases[] = {
        {5, 1, nullptr, 0, "CONNECT@Status#NG\r\n"},
        {5, 0, nullptr, 0, "CONNECT@Status#OK\r\n"},
        {5, 2, nullptr, -1, nullptr},
        {1, 0, "", -1, nullptr},
        {1, 0, "50%", 0, "FILEXFER@Progress#50%\r\n"},
        {2, 0, "a.dat", 0, "FILEXFER@Result#a.dat,OK\r\n"},
        {2, 131, "a.dat", 0, "FILEXFER@Result#a.dat,NG(ERROR: UNDEFINED ERROR)\r\n"},
        {2, 44, "a.dat", 0, "FILEXFER@Result#a.dat,NG(ERROR: LOCKED REGISTER)\r\n"},
        {4, 16, "b", 0, "FILEXFER@Result#b,NG(ERROR: ERASE ERROR)\r\n"},
        {6, 3, nullptr, 0, "FILEXFER@Access Lamp@Transfer#false\r\n"},
        {8, 0x12AB, nullptr, 0, "WARNING@Panel Error Status#12AB\r\n"},
        {9, 3, nullptr, -1, nullptr},  // no connection record yet
        {17, 0, nullptr, -1, nullptr},
    };
    for (const Case& c : cases) {
        remove_all_client_sendqueue(2);
        EXPECT_EQ(send_statusreport(c.type, c.kind, c.data), c.rc) << c.type << "/" << c.kind;
        std::vector<std::string> want;
        if (c.line)
            want.push_back(c.line);
        EXPECT_EQ(queued(2), want) << c.type << "/" << c.kind;
    }
    remove_all_client_sendqueue(2);
    StatusReport_cid = 0;
}

TEST(IfdNotices, UnitNamesFromTheConnectionRecord)
{
    menu_encdec_init();
    ifd_install_hooks();
    StatusReport_cid = 1u;
    SysConfCount = 1;
    // The record's conn_id has to equal gPnlOwnHostId below for this host's names to be found.
    // Only host 3 is entered, so kind 3 comes out as FXU1 while kind 4 is refused and queues
    // nothing.
    SysConf[0].conn_id = 9;
    SysConf[0].host_id[2] = 3;  // FXU1
    strcpy(SysConf[0].name[3], "FXU1");
    gPnlOwnHostId = 9;
    remove_all_client_sendqueue(0);
    EXPECT_EQ(send_statusreport(9, 3, nullptr), 0);
    EXPECT_EQ(send_statusreport(9, 4, nullptr), -1);  // FXU2 not assigned
    EXPECT_EQ(send_statusreport(10, 3, nullptr), -1);  // not a switcher host
    EXPECT_EQ(send_statusreport(12, 3, "10%"), 0);
    std::vector<std::string> want = {"WARNING@FXU Error Status#FXU1\r\n",
                                     "INFORMATION@FXU File Process Progress#FXU1,10%\r\n"};
    EXPECT_EQ(queued(0), want);
    remove_all_client_sendqueue(0);
    StatusReport_cid = 0;
    menu_encdec_init();
}

TEST(IfdLayouts, ConnectionRecordAndHeads)
{
    // These structures are laid over raw bytes, so a member added or padding inserted would shift
    // what follows. The name table, for instance, fills bytes 28 to 139 of the 140.
    EXPECT_EQ(sizeof(ConnectionInfo_t), 140u);
    EXPECT_EQ(offsetof(ConnectionInfo_t, host_id), 4u);
    EXPECT_EQ(offsetof(ConnectionInfo_t, name), 28u);
    EXPECT_EQ(sizeof(PnlHeader_t), 8u);
    EXPECT_EQ(offsetof(PnlHeader_t, count), 2u);
    EXPECT_EQ(offsetof(PnlHeader_t, aid), 4u);
    EXPECT_EQ(offsetof(PnlHeader_t, cmd), 6u);
    EXPECT_EQ(sizeof(FxuHeader_t), 7u);
    EXPECT_EQ(offsetof(FxuHeader_t, chmap), 3u);
    EXPECT_EQ(offsetof(FxuHeader_t, cmd2), 5u);
    uint8_t b[2];
    // The high byte goes first whatever the host's own order; reading 0x1234 back also proves the
    // low byte, which is not compared by itself.
    put_be16(b, 0x1234);
    EXPECT_EQ(b[0], 0x12);
    EXPECT_EQ(be16(b), 0x1234);
}
