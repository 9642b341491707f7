// The File menu inside the daemon: acknowledgements with job ids, request files in the private
// job folder, index commands for the helper, the helper's replies turned into status lines,
// cancel and port status, and the refusal of places a job may not name.
#include "core/filemenu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/datapath.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/qumo_link.h"
#include "core/sendq.h"
#include "core/tree.h"
#include "daemon_fixture.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

// Sends File menu lines through process_client_command as a text client would and plays the
// helper's part itself. A command leaves traces in several places: lines in the client's queue, an
// index command in qumo_indxcmd_sendbuf, a request file in the job folder and an entry in
// filequeue_top. The tests read these, then call reply to feed a made-up helper answer into the
// daemon, which turns it into status lines and, when it is final, ends the job. All of this but
// the files is global state, so the fixture resets it before and after a test. The last test
// checks the path rules directly.
std::vector<std::string> take(int cid) { return TakeClientLines(cid); }

// Joins the blocks of the send buffer without taking anything off, so commands pile up over a
// test; a test that wants only the newest one has to skip the earlier bytes.
std::vector<uint8_t> index_bytes()
{
    std::vector<uint8_t> out;
    for (QumoSendBlock* b = qumo_indxcmd_sendbuf.top; b; b = b->next)
        out.insert(out.end(), b->data, b->data + b->used);
    return out;
}

// The upper half holds 15 bits of the process id, the lower half the counter doubled, which leaves
// bit 0 free as a mark. Counter 1 gives a lower half of 0x0002, and the largest counter, 0x7FFF,
// gives 0xFFFE, so the counter never reaches the upper half.
uint32_t job_id(uint16_t counter) { return (uint32_t)(getpid() & 0x7FFF) << 16 | counter * 2u; }

// Eight digits with leading zeros and capital letters, the form job files use for their names.
// Client lines carry the same id in decimal.
std::string hex8(uint32_t v)
{
    char b[16];
    snprintf(b, sizeof b, "%08X", v);
    return b;
}

int pending()
{
    int n = 0;
    for (FileXferReq_t* r = filequeue_top; r; r = r->next)
        ++n;
    return n;
}

class FileMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.mkdir("/mnt/data");
        root_.mkdir("/mnt/usb");
        root_.mkdir("/var/tmp");
        tree_build();
        reset();
    }
    void TearDown() override { reset(); }
    void reset()
    {
        // Tests that expect job_id(1) rely on this starting the job counter over.
        filexfer_reset();
        ifd_qumo_reset();
        StatusReport_cid = 0;
        // 32 clients, one for each bit of the StatusReport_cid mask.
        for (int cid = 0; cid < 32; ++cid)
            remove_all_client_sendqueue(cid);
    }
    // The helper's reply to the last pending job.
    void reply(uint32_t code, uint32_t idfield, int b13, int result)
    {
        // The source id 7 is an arbitrary value that the daemon is expected to take over. The
        // length handed on leaves out the first two bytes of the message, just as an index command
        // of 14 bytes carries 12 in its length field.
        uint8_t m[QUMO_INDEXREPLY_SIZE];
        qumo_index_head(m, sizeof m, QUMO_ID_MAIN, 7, code, idfield);
        m[13] = (uint8_t)b13;
        m[14] = (uint8_t)result;
        ifd_analyze_qumo_indxcmd_command(QUMO_INDEXREPLY_SIZE - 2, m, nullptr);
    }
    TestRoot root_;
};

TEST_F(FileMenu, CopyIsAcknowledgedWrittenAndHandedToTheHelper)
{
    ASSERT_EQ(process_client_command(
                  "put File@Access@Copy#L12,MYHOST:/mnt/data/a.dat,SWR1:/tmp/a.dat", 3),
              0);
    uint32_t id = job_id(1);
    EXPECT_EQ(take(3), std::vector<std::string>{"File@Access@Copy#L12," + std::to_string(id) +
                                                "\r\n"});
    std::string req = root_.at("/var/tmp/.qumo/" + hex8(id) + ".req");
    // The file is named after the plain id, but its text carries the id with bit 0 set, the form
    // in which the final reply comes back.
    EXPECT_EQ(ReadFile(req), hex8(id | 1) + ",MYHOST:/mnt/data/a.dat,SWR1:/tmp/a.dat\n");
    struct stat st;
    ASSERT_EQ(stat(req.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(root_.at("/var/tmp/.qumo").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the job folder is private";

    std::vector<uint8_t> want = {0x00, 0x0C, 0x00, 0x40, 0x02, 0xF0, 0x00, 0x00, 0x0B};
    // The id follows high byte first and with bit 0 clear, unlike the cancel and port status
    // commands, where bit 0 is set.
    for (int s = 24; s >= 0; s -= 8)
        want.push_back((uint8_t)(id >> s));
    want.push_back(1);
    EXPECT_EQ(index_bytes(), want);
    ASSERT_EQ(pending(), 1);
    EXPECT_EQ(filequeue_top->kind, 0xF000000Bu);
    EXPECT_EQ(filequeue_top->class_, 2);
    EXPECT_EQ(filequeue_top->cid, 3);
    EXPECT_STREQ(filequeue_top->dst_host, "SWR1");

    // The final reply ends the job: its line, its request file gone, the source id taken over.
    reply(0xF000000B, id | 1, 0, 0);
    EXPECT_EQ(take(3), std::vector<std::string>{"File@Access@Status#" + std::to_string(id) +
                                                ",OK\r\n"});
    EXPECT_FALSE(root_.exists("/var/tmp/.qumo/" + hex8(id) + ".req"));
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(ifd_qumo_srcid, 7);
}

TEST_F(FileMenu, FinalRepliesByGroup)
{
    // b13 is 1 only in the case that has a status file; its lines are sent before the closing OK,
    // and the blank one is left out. Result 1 reads as Canceled for a copy or a USB refresh but as
    // an empty NG for a list, and 200, which has no text, gives Undefined.
    struct Case {
        const char* line;
        int b13, result;
        std::vector<std::string> status;  // lines of the status file
        std::vector<std::string> want;    // after "<header><id>,"
    } cases[] = {
        {"put File@Access@List#L1,MYHOST:/mnt/data", 0, 0, {}, {"OK"}},
        {"put File@Access@List#L1,MYHOST:/mnt/data",
         1,
         0,
         {"/mnt/data/a,Thu Dec 15 09:32:43 2026", "", "/mnt/data/b,x", "/mnt/data/c,y"},
         {"/mnt/data/a,Thu Dec 15 09:32:43 2026", "/mnt/data/b,x", "/mnt/data/c,y", "OK"}},
        {"put File@Access@List#L1,MYHOST:/mnt/data", 0, 1, {}, {"NG()"}},
        {"put File@Access@ListDir#L1,MYHOST:/mnt/data", 0, 9, {}, {"NG([Error] No Space)"}},
        {"set File@Access@Copy#L1,MYHOST:/mnt/data/a,MYHOST:/mnt/usb/a", 0, 1, {}, {"Canceled"}},
        {"put File@Access@Copy#L1,MYHOST:/mnt/data/a,MYHOST:/mnt/usb/a", 0, 10, {},
         {"NG([Error] Copy Result)"}},
        {"put File@Access@Remove#L1,MYHOST:/mnt/data/a", 0, 200, {}, {"NG(Undefined)"}},
        {"put File@Access@USB Storage Refresh#L1,MYHOST:/mnt/usb", 0, 1, {}, {"Canceled"}},
        {"put File@Frame Memory@Get#L1,SWR1:M0001.ZFM,MYHOST:/var/tmp/M0001.ZFM", 0, 0, {},
         {"OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(process_client_command(c.line, 5), 0);
        take(5);
        // The counter moves on with every case, so the id is read from the queue. The previous
        // case's job has ended by then, which makes the head of the queue this case's job.
        uint32_t id = filequeue_top->id;
        // The status file is named with bit 0 set, the request file with it clear, so the two
        // names of one job differ in the last digit as well as the ending.
        std::string status = root_.at("/var/tmp/.qumo/" + hex8(id | 1) + ".status");
        if (!c.status.empty()) {
            std::string text;
            for (auto& l : c.status)
                text += l + "\n";
            root_.write("/var/tmp/.qumo/" + hex8(id | 1) + ".status", text);
        }
        std::string head = std::string(c.line).find("Frame Memory") != std::string::npos
                               ? "File@Frame Memory@Status#"
                               : "File@Access@Status#";
        reply(filequeue_top->kind, id | 1, c.b13, c.result);
        std::vector<std::string> want;
        for (auto& w : c.want)
            want.push_back(head + std::to_string(id) + "," + w + "\r\n");
        EXPECT_EQ(take(5), want);
        EXPECT_FALSE(root_.exists("/var/tmp/.qumo/" + hex8(id | 1) + ".status"));
        EXPECT_EQ(pending(), 0);
    }
}

TEST_F(FileMenu, ProgressAndRouteGoToTheReportingClientsAndKeepTheJob)
{
    // Client 6 is registered for reports and client 4 owns the job, so the two kinds of line can
    // be told apart by the queue they land in.
    StatusReport_cid = 1u << 6;
    ASSERT_EQ(process_client_command("put File@Transfer@Transfer#L2,MYHOST:/mnt/data/a.SST,"
                                     "SWR000D001:a.SST",
                                     4),
              0);
    take(4);
    uint32_t id = filequeue_top->id;
    // Both replies carry the id with bit 0 clear, so they report and leave the job pending. The
    // values 3 and 8 come out as 3/8.
    reply(QUMO_KIND_PROGRESS, id, 3, 8);
    reply(QUMO_KIND_ROUTE, id, 0, 1);
    EXPECT_EQ(take(6), std::vector<std::string>({"FILEXFER@Progress#/mnt/data/a.SST,3/8\r\n",
                                                 "FILEXFER@Transfer Route#" + std::to_string(id) +
                                                     ",/mnt/data/a.SST,1\r\n"}));
    EXPECT_TRUE(take(4).empty());
    // A reply without bit 0 and with result 0 is no final reply.
    reply(0xF0000000, id, 0, 0);
    EXPECT_EQ(pending(), 1);
    // The same reply as before except for bit 0, which alone makes it final.
    reply(0xF0000000, id | 1, 0, 0);
    EXPECT_EQ(take(4), std::vector<std::string>{"File@Transfer@Status#" + std::to_string(id) +
                                                ",OK\r\n"});

    // A local copy has no direction: its progress gives no line.
    ASSERT_EQ(process_client_command(
                  "put File@Access@Copy#L3,MYHOST:/mnt/data/a,MYHOST:/mnt/data/b", 4),
              0);
    take(4);
    reply(QUMO_KIND_PROGRESS, filequeue_top->id, 1, 2);
    EXPECT_TRUE(take(6).empty());
    EXPECT_EQ(pending(), 1);
    // A reply that matches no job is dropped.
    reply(0xF000000B, 0x12340001, 0, 0);
    EXPECT_EQ(pending(), 1);
}

TEST_F(FileMenu, FindPassesTheFirstFifteenCharactersOfItsPattern)
{
    // The pattern has 20 letters, a to t; the request file keeps a to o and the command is still
    // accepted.
    ASSERT_EQ(process_client_command(
                  "put File@Access@Find#L7,MYHOST:/mnt/data/,abcdefghijklmnopqrst", 2),
              0);
    uint32_t id = filequeue_top->id;
    EXPECT_EQ(ReadFile(root_.at("/var/tmp/.qumo/" + hex8(id) + ".req")),
              hex8(id | 1) + ",MYHOST:/mnt/data/,abcdefghijklmno\n");
}

TEST_F(FileMenu, Find2CarriesItsNumberBeforeThePattern)
{
    ASSERT_EQ(process_client_command("put File@Access@Find2#L8,MYHOST:/mnt/usb/usb1/,1,*.TIF.SUB", 2), 0);
    uint32_t id = filequeue_top->id;
    EXPECT_EQ(ReadFile(root_.at("/var/tmp/.qumo/" + hex8(id) + ".req")),
              hex8(id | 1) + ",MYHOST:/mnt/usb/usb1/,1,*.TIF.SUB\n");
    // A number that is none is refused: no job.
    const int before = pending();
    // The text x1 is not a number. The first job is still pending, so the count is compared with
    // the one before and not with zero.
    process_client_command("put File@Access@Find2#L9,MYHOST:/mnt/usb/usb1/,x1,*.TIF", 2);
    EXPECT_EQ(pending(), before);
}

// The menu program asks for the board's USB media with a label and no place: a job whose
// request names no place; any other row still needs one, and the media rows keep taking one.
TEST_F(FileMenu, UsbStorageRequestsNeedNoPlace)
{
    for (const char* line : {"put File@Access@USB Storage Reload#L3,", "put File@Access@USB Storage Refresh#L4,",
                             "put File@Access@USB Storage Refresh#L5,MYHOST:/mnt/usb"}) {
        SCOPED_TRACE(line);
        const int before = pending();
        ASSERT_EQ(process_client_command(line, 2), 0);
        ASSERT_EQ(pending(), before + 1);
        const uint32_t id = filequeue_top->id;
        // Without a place, host and path are both empty and the request ends in a bare colon
        // between them.
        const bool placed = strstr(line, "MYHOST") != nullptr;
        EXPECT_EQ(ReadFile(root_.at("/var/tmp/.qumo/" + hex8(id) + ".req")),
                  hex8(id | 1) + (placed ? ",MYHOST:/mnt/usb\n" : ",:\n"));
        // The final reply empties the queue again, so filequeue_top is the new job in the next
        // round as well.
        reply(filequeue_top->kind, id | 1, 0, 0);
        take(2);
        ASSERT_EQ(pending(), before);
    }
    // ListDir gets no place at all, and the reload gets one without a host, which is refused
    // although the row could do without.
    for (const char* line : {"put File@Access@ListDir#L6,", "put File@Access@USB Storage Reload#L7,x"}) {
        SCOPED_TRACE(line);
        const int before = pending();
        EXPECT_NE(process_client_command(line, 2), 0);
        EXPECT_NE(take(2).back().find(",NG("), std::string::npos);
        EXPECT_EQ(pending(), before);
    }
}

TEST_F(FileMenu, OnlyPutAndSetOfAHandledRowStartAJob)
{
    // No line may come back, not even an acknowledgement: the first two use verbs that start
    // nothing, the last two name rows without a job. The return code is left open here.
    for (const char* line : {"get File@Access@Copy", "add File@Access@List",
                             "put File@Access@Chmod#L1,MYHOST:/mnt/data/a",
                             "put File@Frame Memory@Make Thumbnail#L1,MYHOST:/mnt/data/a"}) {
        SCOPED_TRACE(line);
        process_client_command(line, 2);
        EXPECT_TRUE(take(2).empty());
        EXPECT_TRUE(index_bytes().empty());
        EXPECT_EQ(pending(), 0);
    }
}

TEST_F(FileMenu, CancelOfAPendingJobAndOfOneThatIsNotThere)
{
    ASSERT_EQ(process_client_command(
                  "put File@Access@Copy#L1,MYHOST:/mnt/data/a,MYHOST:/mnt/usb/a", 1),
              0);
    take(1);
    uint32_t job = filequeue_top->id;
    // The copy's own command is still in the buffer, so the cancel command is looked for behind
    // it.
    size_t before = index_bytes().size();
    ASSERT_EQ(process_client_command(("put File@Transfer@Cancel#Lx," + std::to_string(job)).c_str(),
                                     1),
              0);
    // A cancel takes a number from the same counter as the jobs, and its acknowledgement and
    // status line carry that number, not the id of the job to be cancelled.
    uint32_t cancel = job_id(2);
    EXPECT_EQ(take(1), std::vector<std::string>(
                           {"File@Transfer@Cancel#Lx," + std::to_string(cancel) + "\r\n",
                            "File@Access@Status#" + std::to_string(cancel) + ",OK\r\n"}));
    std::vector<uint8_t> idx = index_bytes();
    ASSERT_EQ(idx.size(), before + QUMO_INDEXCMD_SIZE);
    const uint8_t* m = idx.data() + before;
    EXPECT_EQ(be16(m), 12);
    // The command names the target job with bit 0 set in bytes 9 to 12, high byte first, like the
    // kind in bytes 5 to 8.
    EXPECT_EQ(m[4], 2);
    EXPECT_EQ((uint32_t)(m[5] << 24 | m[6] << 16 | m[7] << 8 | m[8]), QUMO_KIND_CANCEL);
    EXPECT_EQ((uint32_t)(m[9] << 24 | m[10] << 16 | m[11] << 8 | m[12]), job | 1);
    EXPECT_EQ(m[13], 0);
    EXPECT_EQ(pending(), 1) << "the job's own final reply ends it";

    // No job has the id 123, yet the command is acknowledged and uses up counter 3. The refusal is
    // headed File@Transfer, while the successful cancel of a copy was headed File@Access.
    EXPECT_NE(process_client_command("put File@Transfer@Cancel#Ly,123", 1), 0);
    uint32_t cancel2 = job_id(3);
    EXPECT_EQ(take(1), std::vector<std::string>(
                           {"File@Transfer@Cancel#Ly," + std::to_string(cancel2) + "\r\n",
                            "File@Transfer@Status#" + std::to_string(cancel2) +
                                ",NG(ACK_NO [123] NOT EXIST)\r\n"}));
}

TEST_F(FileMenu, PortStatusOfTheSecondSwitcher)
{
    ASSERT_EQ(process_client_command("put File@Status@FM Data Port Status@SWR2#L4", 8), 0);
    uint32_t id = job_id(1);
    EXPECT_EQ(take(8), std::vector<std::string>{"File@Status@FM Data Port Status@SWR2#L4," +
                                                std::to_string(id) + "\r\n"});
    std::vector<uint8_t> idx = index_bytes();
    ASSERT_EQ(idx.size(), (size_t)QUMO_INDEXCMD_SIZE);
    // Byte 8 is the lowest byte of the kind and byte 13 the switcher number taken from the SWR2 in
    // the row. The job needs no request file, because the command already says everything.
    EXPECT_EQ(idx[8], 0x2E);
    EXPECT_EQ(idx[12], (uint8_t)(id | 1));
    EXPECT_EQ(idx[13], 2);
    EXPECT_FALSE(root_.exists("/var/tmp/.qumo/" + hex8(id) + ".req"));
    ASSERT_EQ(pending(), 1);
    EXPECT_EQ(filequeue_top->class_, 4);
    // The status line repeats the row with its switcher, followed by the id and the result byte 1.
    reply(QUMO_KIND_PORTSTATUS, id | 1, 2, 1);
    EXPECT_EQ(take(8), std::vector<std::string>{"File@Status@FM Data Port Status@SWR2#" +
                                                std::to_string(id) + ",1\r\n"});
}

// A status-file line reaches the client as the one line it is, or not at all: a line longer
// than the daemon reads as one, or holding a control character (a client would take a carriage
// return for a line end), is dropped whole instead of becoming a cut name and a second entry.
TEST_F(FileMenu, AStatusLineIsPassedWholeOrDropped)
{
    ASSERT_EQ(process_client_command("put File@Access@List#L1,MYHOST:/mnt/data", 5), 0);
    take(5);
    const uint32_t id = filequeue_top->id;
    // The comma and date take 25 characters and the folder 10, so 220 letters bring the longest
    // line to exactly 255. The next one has 10 + 240 + 25 = 275 and must vanish whole.
    const std::string date = ",Thu Dec 15 09:32:43 2026";
    const std::string longest = "/mnt/data/" + std::string(255 - 10 - date.size(), 'w') + date;
    ASSERT_EQ(longest.size(), 255u);
    const std::string tooLong = "/mnt/data/" + std::string(240, 'n') + date;
    // The explicit length 14 keeps the zero byte after the 13 visible characters, which a plain C
    // string would lose. A carriage return inside a name drops the line, but one right before the
    // newline counts as part of the line end, so d is passed. The file ends in 550 characters
    // without a newline, to show that an unfinished long line gives no entry either.
    root_.write("/var/tmp/.qumo/" + hex8(id | 1) + ".status",
                "/mnt/data/a" + date + "\n" + longest + "\n" + tooLong + "\n" + "/mnt/data/b\rINJECTED" + date +
                    "\n" + "/mnt/data/c\x01" + date + "\n" + std::string("/mnt/data/nul\0", 14) + date + "\n" +
                    "/mnt/data/d" + date + "\r\n" + tooLong + tooLong);
    reply(filequeue_top->kind, id | 1, 1, 0);
    const std::string head = "File@Access@Status#" + std::to_string(id) + ",";
    EXPECT_EQ(take(5), (std::vector<std::string>{head + "/mnt/data/a" + date + "\r\n", head + longest + "\r\n",
                                                  head + "/mnt/data/d" + date + "\r\n", head + "OK\r\n"}));
    EXPECT_FALSE(root_.exists("/var/tmp/.qumo/" + hex8(id | 1) + ".status"));
}

TEST_F(FileMenu, PlacesAJobMayNotNameAreRefusedWithItsNgLine)
{
    root_.write("/mnt/data/a.dat", "data");
    std::string outside = root_.at("/outside");
    root_.write("/outside/passwd", "secret");
    // Both links sit inside a data folder but lead out of it: one to an existing folder, the other
    // to a file that does not exist yet and that a copy would create.
    ASSERT_EQ(symlink(outside.c_str(), root_.at("/mnt/data/out").c_str()), 0);
    ASSERT_EQ(symlink((outside + "/new").c_str(), root_.at("/mnt/data/dangling").c_str()), 0);
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"put File@Access@Copy#L1,MYHOST:/mnt/data/../../etc/passwd,MYHOST:/mnt/usb/p",
         "[Error] Path Info"},
        {"put File@Access@Copy#L1,MYHOST:../../etc/passwd,MYHOST:/mnt/usb/p", "[Error] Path Info"},
        {"put File@Access@Copy#L1,MYHOST:/mnt/data/out/passwd,MYHOST:/mnt/usb/p",
         "[Error] Path Info"},
        {"put File@Access@Copy#L1,MYHOST:/mnt/data/a.dat,MYHOST:/mnt/data/dangling",
         "[Error] Path Info"},
        {"put File@Access@Remove#L1,MYHOST:/etc/passwd", "[Error] Path Info"},
        {"put File@Access@Remove#L1,MYHOST:/var/tmp/.qumo/00000000.req", "[Error] Path Info"},
        {"put File@Access@Copy#L1,MYHOST:/mnt/data/a.dat,SWR1:../../x", "[Error] Path Info"},
        {"put File@Access@Copy#L1,MY HOST:/mnt/data/a.dat,SWR1:x", "[Error] Illegal Host"},
        {"put File@Access@Copy#L1,SWITCHER_NUMBER_1:x,MYHOST:/mnt/data/x", "[Error] Illegal Host"},
        {"put File@Access@Copy#L1,MYHOST/mnt/data/a.dat", "[Error] Packet Format"},
        {"put File@Access@Raw#L1,MYHOST:/bin/sh -c reboot /mnt/usb/a", "[Error] Path Info"},
        {"put File@Access@Raw#L1,MYHOST:/usr/local/sbin/tq_setup 5.42;reboot /mnt/usb/a.SST "
         "/var/tmp/a.SST",
         "[Error] Path Info"},
        {"put File@Access@Raw#L1,MYHOST:/usr/local/sbin/tq_setup 5.42 /etc/passwd /var/tmp/a",
         "[Error] Path Info"},
    };
    // A refused command is still acknowledged, so two lines are expected: the acknowledgement with
    // the id and the NG line with the reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_NE(process_client_command(c.line, 9), 0);
        std::vector<std::string> got = take(9);
        ASSERT_EQ(got.size(), 2u);
        // Cuts the id out of the acknowledgement: everything after the first comma, less the two
        // characters of the line end.
        std::string id = got[0].substr(got[0].find(',') + 1);
        id = id.substr(0, id.size() - 2);
        EXPECT_EQ(got[1], "File@Access@Status#" + id + ",NG(" + c.why + ")\r\n");
        EXPECT_TRUE(index_bytes().empty());
        EXPECT_EQ(pending(), 0);
        EXPECT_FALSE(root_.exists("/var/tmp/.qumo/" + hex8((uint32_t)std::stoul(id)) + ".req"));
    }
    // A path longer than its field is refused rather than cut into another path.
    std::string longdst = "/mnt/usb/" + std::string(130, 'x');
    EXPECT_NE(process_client_command(
                  ("put File@Access@Copy#L1,MYHOST:/mnt/data/a.dat,MYHOST:" + longdst).c_str(), 9),
              0);
    EXPECT_NE(take(9).back().find("NG([Error] Path Info)"), std::string::npos);
    // A conversion with a tool of the list and two data paths is a job.
    EXPECT_EQ(process_client_command("put File@Access@Raw#L1,MYHOST:/usr/local/sbin/tq_setup "
                                     "5.42 /mnt/usb/a.SST /var/tmp/a.SST",
                                     9),
              0);
    // Exactly one job, which also shows that the refused copy before it left nothing behind.
    EXPECT_EQ(pending(), 1);
    EXPECT_EQ(ReadFile(root_.at("/outside/passwd")), "secret");
}

TEST_F(FileMenu, JobCounterStaysInsideItsFifteenBits)
{
    // The next job gets 0x7FFF, the highest counter. One more would be 0x8000, and doubled that
    // would carry into the process id half, so the counter goes back to 1, not to 0.
    Unique_ID_Num = 0x7FFE;
    ASSERT_EQ(process_client_command("put File@Access@Mkdir#L1,MYHOST:/mnt/data/d", 0), 0);
    EXPECT_EQ(filequeue_top->id, job_id(0x7FFF));
    ASSERT_EQ(process_client_command("put File@Access@Mkdir#L2,MYHOST:/mnt/data/e", 0), 0);
    EXPECT_EQ(filequeue_top->next->id, job_id(1)) << "wraps past 0, the pid part unchanged";
    EXPECT_EQ(filequeue_top->next->id >> 16, (uint32_t)(getpid() & 0x7FFF));
}

TEST_F(FileMenu, TestRowAnswersByItself)
{
    // In this row the label comes last instead of first. The number in the answer depends on the
    // verb, 0 for put and 1 for set, and no job id is drawn.
    ASSERT_EQ(process_client_command("put File@Transfer@Transfer_test#MYHOST:/a,SWR1:/b,L5", 3),
              0);
    ASSERT_EQ(process_client_command("set File@Transfer@Transfer_test#MYHOST:/a,SWR1:/b,L6", 3),
              0);
    EXPECT_EQ(take(3), std::vector<std::string>(
                           {"File@Transfer@Transfer_test#L5,0\r\n", "File@Transfer@Status#0,OK\r\n",
                            "File@Transfer@Transfer_test#L6,1\r\n", "File@Transfer@Status#1,OK\r\n"}));
    EXPECT_TRUE(index_bytes().empty());
}

TEST_F(FileMenu, ReplyHeaders)
{
    FileXferReq_t r{};
    char h[64];
    EXPECT_EQ(ifd_qumo_get_replyheader_str(nullptr, nullptr, h, sizeof h), -1);
    EXPECT_EQ(ifd_qumo_get_replyheader_str(&r, nullptr, nullptr, 0), -1);
    // The kind picks the header, except in the last row: with the top bit of the id set, a copy is
    // headed as a file transfer result. Ids made from the process id never have that bit, since
    // only 15 bits of it are used.
    struct {
        uint32_t kind, id;
        const char* want;
    } cases[] = {
        {0xF0000000, 2, "File@Transfer@Status#"},   {0xF0000001, 2, "File@Transfer@Status#"},
        {0xF0000006, 2, "File@Access@Status#"},     {0xF0000031, 2, "File@Frame Memory@Status#"},
        {0xF000002E, 2, "File@Status@FM Data Port Status"},
        {0xF000000B, 0x80000002, "FILEXFER@Result#"},
    };
    for (auto& c : cases) {
        r.kind = c.kind;
        r.id = c.id;
        ASSERT_EQ(ifd_qumo_get_replyheader_str(&r, nullptr, h, sizeof h), 0);
        EXPECT_STREQ(h, c.want);
    }
    // This kind has no header of its own, so the request alone gives -1. With the progress message
    // passed along, the same request gets a header, because the message's kind decides.
    r.kind = 0xF0000099;
    r.id = 2;
    EXPECT_EQ(ifd_qumo_get_replyheader_str(&r, nullptr, h, sizeof h), -1);
    uint8_t progress[QUMO_INDEXREPLY_SIZE] = {0, 13, 0x40, 2, 2, 0xF0, 0, 0, 2};
    ASSERT_EQ(ifd_qumo_get_replyheader_str(&r, progress, h, sizeof h), 0);
    EXPECT_STREQ(h, "FILEXFER@Progress#");
    // 45 has a text and 46 has none, so the fallback starts right after it.
    EXPECT_STREQ(filexfer_result_text(45), "[Error] Compress");
    EXPECT_STREQ(filexfer_result_text(46), "Undefined");
}

TEST(DataPath, PlacesOnThisHost)
{
    TestRoot root;
    root.mkdir("/mnt/data/sub");
    root.mkdir("/elsewhere");
    // One link stays within the data folders and the other replaces a data folder itself; both
    // must be accepted, unlike a link that leads out from inside one.
    ASSERT_EQ(symlink(root.at("/mnt/data/sub").c_str(), root.at("/mnt/data/in").c_str()), 0);
    ASSERT_EQ(symlink(root.at("/elsewhere").c_str(), root.at("/mnt/usb").c_str()), 0);
    // A folder matches only up to a slash, so /mnt/database is not taken for /mnt/data. The path
    // need not exist yet, as sub/new/file shows. Dot parts are refused even where they would stay
    // inside: /mnt/data/sub/../x would only be /mnt/data/x.
    struct {
        const char* path;
        int want;
    } cases[] = {
        {"/mnt/data", 0},           {"/mnt/data/", 0},          {"/mnt/data/sub/new/file", 0},
        {"/mnt/data/in/x", 0},      {"/var/nfs/x", 0},          {"/tmp/FTPIF/Command/a", 0},
        {"/mnt/database", -1},      {"/mnt/data/./x", -1},      {"/mnt/data/sub/../x", -1},
        {"mnt/data/x", -1},         {"/mnt/data/a\tb", -1},     {"/tmp/x", -1},
        {"/var/tmp/.qumo", -1},     {"", -1},
        // A data folder that is itself a link is the board's own layout.
        {"/mnt/usb/x", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(datapath_check_local(c.path), c.want) << c.path;
    std::vector<std::string> argv;
    EXPECT_EQ(datapath_split_convert("/usr/local/sbin/tq_keyss 5.9 /mnt/data/a /var/tmp/a", &argv),
              0);
    EXPECT_EQ(argv, std::vector<std::string>({"/usr/local/sbin/tq_keyss", "5.9", "/mnt/data/a",
                                              "/var/tmp/a"}));
    // In order: a doubled space, an option where the number belongs, a tool that is not on the
    // list, and a missing second path.
    for (const char* bad : {"/usr/local/sbin/tq_keyss  5.9 /mnt/data/a /var/tmp/a",
                            "/usr/local/sbin/tq_keyss -rf /mnt/data/a /var/tmp/a",
                            "/usr/local/sbin/tq_other 5.9 /mnt/data/a /var/tmp/a",
                            "/usr/local/sbin/tq_keyss 5.9 /mnt/data/a"})
        EXPECT_EQ(datapath_split_convert(bad, &argv), -1) << bad;
}

}  // namespace
