// The router set-up rows through the parser: what the matrix, box, group and "Option@Setup"
// writers send to the panel and what they refuse, what the decoders read back from the mirror,
// that every row reads its own place, and Execute Load's confined folder and stored copy.
#include "menus/swrfxu/router.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/initread.h"
#include "core/parser.h"
#include "menus/syspnl/hosts.h"
#include "support/bounded.h"
#include "support/procs.h"
#include "support/testroot.h"
#include "../fxupnl/pnl_rows_fixture.h"
#include "../syspnl/syspnl_fixture.h"
#include "tally_rows_support.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Prefixes of the row paths on the two set-up pages. The rows under "Option@Setup" have another
// root, so the tests write those out in full.
const std::string kRtr = "Engineering Setup@Router/Tally@Router@";
const std::string kGrp = "Engineering Setup@Router/Tally@Group Tally@";

// The write form of a command has the top bit of the command word set, so item 0x110 goes out as
// 0x8110. The decoder test feeds the same form back in as the panel's report of a new value.
Bytes wr(uint16_t cmd, const Bytes& data) { return pnl_message(12, (uint16_t)(cmd | 0x8000), data); }
// The read form leaves the top bit clear and has no data. Two rows that read the same item
// therefore give identical bytes, which is what lets EveryRowReadsItsOwnPlace use the message as a
// map key.
Bytes rd(uint16_t cmd) { return pnl_message(12, cmd, {}); }

// Fixture for the set-up rows: a line goes in through process_client_command, and panel() hands
// back the messages it queued for the panel. Decoding runs the other way, with report() bringing
// in a panel message, read_tallydata() working it off and values() giving what one subscriber was
// sent.
class RouterSetupRows : public SysPnlTest {
protected:
    void SetUp() override
    {
        SysPnlTest::SetUp();
        // The panel has to be owned before a row can be tested against it. Whatever that queues is
        // taken away by the panel() call that follows, so that the first case of a test is
        // compared with its own messages alone.
        own_panel({1, 2, 0, 0, 0, 0}, 2);
        panel();
    }
    static void report(Bytes m) { tally_panel_reports(std::move(m)); }
    // NetConf with the switcher of this unit number alone.
    static void only_switcher(int unit)
    {
        // The list is emptied first, so the switcher added below is the only host and a decoder
        // that looks for any other unit finds none.
        conf_queue_free(&NetConf);
        ConfQueue_t* q = pnl_add_queue(&NetConf);
        // calloc leaves every field not set here at zero. The entry belongs to NetConf once it
        // hangs on the queue, and TearDown empties that list again so that no later test inherits
        // the host.
        HostInfo_t* h = (HostInfo_t*)calloc(1, sizeof(HostInfo_t));
        h->pid = 3;
        h->hostid = unit;
        q->data = h;
    }
    void TearDown() override
    {
        conf_queue_free(&NetConf);
        SysPnlTest::TearDown();
    }
    static std::vector<std::string> values(int cid, const std::string& path) { return tally_line_values(cid, path); }
};

TEST_F(RouterSetupRows, WritersSendTheirItemsAndRefuseBadValues)
{
    // Each line is paired with the exact messages expected, in order; an empty list means the line
    // is refused whole. A Matrix put sends five items, with the last field, the level, going
    // first. Two-byte values go high byte first: 889 is 0x0379, sent as {3, 0x79}. Switcher 2 uses
    // the items of switcher 1 plus 0x10. A range such as 889-1024 sends only its start, and
    // "Undefined", in exactly that spelling, sends 0xFFFF. External box n has its items at 0x200 +
    // (n - 1) * 0x10, so the source address of box 4 is 0x233.
    const struct {
        std::string line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put " + kRtr + "Matrix#SWR2,136x138,889,1024,3",
         {wr(0x110, {3}), wr(0x111, {0, 136}), wr(0x112, {0, 138}), wr(0x113, {3, 0x79}), wr(0x114, {4, 0})}},
        {"set " + kRtr + "Matrix#SWR1 128x128 1 897 1",
         {wr(0x100, {1}), wr(0x101, {0, 128}), wr(0x102, {0, 128}), wr(0x103, {0, 1}), wr(0x104, {3, 0x81})}},
        {"put " + kRtr + "Matrix#SWR1,128x128,65535,1,1",
         {wr(0x100, {1}), wr(0x101, {0, 128}), wr(0x102, {0, 128}), wr(0x103, {0xFF, 0xFF}), wr(0x104, {0, 1})}},
        {"put " + kRtr + "Matrix#SWR3,128x128,1,1,1", {}},
        {"put " + kRtr + "Matrix#swr1,128x128,1,1,1", {}},
        {"put " + kRtr + "Matrix#SWR1,128x128,65536,1,1", {}},
        {"put " + kRtr + "Matrix#SWR1,128x128,1,1,256", {}},
        {"put " + kRtr + "Matrix#SWR1,128,1,1,1", {}},
        {"put " + kRtr + "Matrix#SWR1,128x128,1,1", {}},
        // What the Router page sends before it has read the matrix.
        {"put " + kRtr + "Matrix#SWR1,136x138,,,,", {}},
        {"put " + kRtr + "Matrix#SWR1,136x138,889-1024,1-138,2",
         {wr(0x100, {2}), wr(0x101, {0, 136}), wr(0x102, {0, 138}), wr(0x103, {3, 0x79}), wr(0x104, {0, 1})}},
        {"put " + kRtr + "Matrix#SWR1,136x138,9-1,1,2", {}},
        {"put " + kRtr + "Matrix#SWR1,136x138,1-,1,2", {}},
        {"put " + kRtr + "Matrix#SWR1,136x138,1,-5,2", {}},
        {"put " + kRtr + "Matrix#SWR2,128x128,Undefined,1-128,2",
         {wr(0x110, {2}), wr(0x111, {0, 128}), wr(0x112, {0, 128}), wr(0x113, {0xFF, 0xFF}), wr(0x114, {0, 1})}},
        {"put " + kRtr + "Matrix#SWR1,136x138,undefined,1,2", {}},
        {"put " + kRtr + "External Box 2@Src Width#16", {wr(0x211, {16})}},
        {"put " + kRtr + "External Box Assign@2@Dst Width#1", {wr(0x212, {1})}},
        {"put " + kRtr + "External Box Assign@External Box 2@Src Width#16", {wr(0x211, {16})}},
        {"put " + kRtr + "External Box Assign@External Box 4@Src Addr#900", {wr(0x233, {3, 0x84})}},
        {"put " + kRtr + "External Box Assign@External Box 5@Level#1", {}},
        {"put " + kRtr + "External Box 2@Enable#true", {wr(0x215, {1})}},
        {"put " + kRtr + "External Box 1@Enable#false", {wr(0x205, {0})}},
        {"put " + kRtr + "External Box 3@Level#2", {wr(0x220, {2})}},
        {"put " + kRtr + "External Box 4@Dst Addr#1000", {wr(0x234, {3, 0xE8})}},
        {"put " + kRtr + "External Box 4@Dst Addr#70000", {}},
        {"put " + kRtr + "External Box 1@Enable#maybe", {}},
        {"put " + kRtr + "External Box 5@Level#1", {}},
        {"put " + kRtr + "Name Grop Assign#4", {wr(0x300, {4})}},
        {"put " + kGrp + "Tally Group#Gp1-45-8", {wr(0x1001, {177})}},
        {"put " + kGrp + "Tally Group#Gp5-8", {wr(0x1001, {11})}},
        {"put " + kGrp + "Tally Group#Gp5-7", {wr(0x1001, {32})}},
        {"put " + kGrp + "Tally Group#Gp0", {wr(0x1001, {0})}},
        {"put " + kGrp + "Tally Group#Gp9", {}},
        {"put " + kGrp + "Tally Group#Gp1-45-8 ", {}},
        {"put " + kGrp + "Z-Bus Tally#true", {wr(0x1002, {1})}},
        {"put Option@Setup@Router@Swr2@Xpt Control@5#false", {wr(0x410, {5, 1})}},
        {"put Option@Setup@Router@SWR1@Xpt Control@138#true", {wr(0x400, {138, 0})}},
        {"put Option@Setup@Router@Swr1@Xpt Control@1#on", {}},
        {"get Option@Setup@Router@Swr1@Xpt Control@1#true", {}},
        {"put Option@Setup@Tally@Swr1@Level#7", {wr(0x100, {7})}},
        {"put Option@Setup@Tally@Swr1@DstAddr#513", {wr(0x104, {2, 1})}},
        {"put Option@Setup@Tally@ExtBox4@SrcAddr#258", {wr(0x233, {1, 2})}},
        {"put Option@Setup@Tally@ExtBox2@Enable#1", {wr(0x215, {1})}},
        {"put Option@Setup@Tally@GrpCombine#3", {wr(0x1003, {3})}},
        {"put Option@Setup@Tally@GrpAssign#300", {}},
    };
    // One bad field must stop all five Matrix items, not just its own, which is why the whole list
    // is compared and not only the item in question. In the Xpt Control cases the value byte is
    // inverted: true sends 0 and false sends 1, after the number from the path.
    for (const auto& k : cases) {
        process_client_command(k.line.c_str(), 0);
        EXPECT_EQ(panel(), k.sent) << k.line;
    }
}

// A group name joins a part for groups 1 to 4 with a part for groups 5 to 8, and either part may
// be absent. The test builds each name from the two lists and checks the table in both directions,
// text to code and code to text.
TEST_F(RouterSetupRows, GroupTableHoldsEveryCombinationOnce)
{
    // Eleven choices on each side, counting "absent", make 121 pairs, and 120 without the empty
    // one. The other rows hold further codes, such as 0 for Gp0 and the second codes 12 and 20
    // checked at the end.
    EXPECT_EQ(valentry_count(val_tallygroupassign), 131);
    // The order of both lists matters, because a part's position plus one is its index in the
    // code. Sorting them would change every expected number.
    const std::string low[] = {"1-4", "1-3", "1-2", "1", "2-4", "2-3", "2", "3-4", "3", "4"};
    const std::string high[] = {"5-7", "5-6", "5", "6-8", "6-7", "6", "7-8", "7", "8", "5-8"};
    // Every combination's code carries its two indexes, whatever row it sits in.
    for (int l = 0; l <= 10; ++l)
        for (int h = 0; h <= 10; ++h) {
            // With both parts absent the name would be a bare "Gp", which is no combination; the
            // table's name for no group is Gp0.
            if (!l && !h)
                continue;
            const std::string name = "Gp" + (l ? low[l - 1] : "") + (h ? high[h - 1] : "");
            const int code = valentry_find_text(val_tallygroupassign, name.c_str());
            // With a high part the code is (h + 1) * 16 + l. Gp1-45-8 has l = 1 and h = 10, so it
            // is 11 * 16 + 1 = 177, and Gp5-7 has l = 0 and h = 1, so it is 32. Without a high
            // part the code is just l, from 1 to 10.
            const int want = h ? (h + 1) * 16 + l : l;
            // Gp5-8 is the one name that is written with another code than the formula gives:
            // looking up the text yields 11, while the formula gives 176.
            EXPECT_EQ(code, (l == 0 && h == 10) ? 11 : want) << name;
            if (code >= 0) {
                // Looks up the formula's code and not the one found by text, so for Gp5-8 this
                // proves that 176 reads back as the same name although 11 is what gets written.
                EXPECT_EQ(valentry_find_num(val_tallygroupassign, want), name) << want;
            }
        }
    // Some high-only names have a second, low code that is understood when read but not used when
    // writing. Gp5-7 is written as 32, yet 12 reads back as Gp5-7 too.
    EXPECT_STREQ(valentry_find_num(val_tallygroupassign, 12), "Gp5-7");
    EXPECT_STREQ(valentry_find_num(val_tallygroupassign, 20), "Gp8");
}

TEST_F(RouterSetupRows, DecodersReadWhatThePanelReports)
{
    // Only unit 2 is in the host list, so the Matrix row may report SWR2 and must stay silent
    // about SWR1, as the last case shows.
    only_switcher(2);
    // Each row gets a client of its own, so the lines one report causes can be told apart by
    // client number.
    ASSERT_EQ(process_client_command(("add " + kGrp + "Tally Group").c_str(), 3), 0);
    ASSERT_EQ(process_client_command(("add " + kRtr + "External Box 4@Dst Addr").c_str(), 4), 0);
    ASSERT_EQ(process_client_command(("add " + kRtr + "Matrix").c_str(), 5), 0);
    // Subscribing queues reads to the panel and may leave first lines for the clients. All of that
    // is cleared here, so each case below sees only what its own report causes.
    panel();
    read_tallydata();
    take_lines(3), take_lines(4), take_lines(5);
    // The cases run in this order on one mirror, so a value stays once it is reported. The Matrix
    // line shows it: {1, 0} sets the destination start to 256, and the later level report still
    // prints 256 next to the new level 4. Fields not yet reported print as 0.
    const struct {
        Bytes report;
        int cid;
        std::string path;
        std::vector<std::string> values;
    } cases[] = {
        {wr(0x1001, {177}), 3, kGrp + "Tally Group", {"Gp1-45-8"}},
        {wr(0x1001, {176}), 3, kGrp + "Tally Group", {"Gp5-8"}},
        {wr(0x1001, {12}), 3, kGrp + "Tally Group", {"Gp5-7"}},
        {wr(0x234, {0x03, 0xE8}), 4, kRtr + "External Box 4@Dst Addr", {"1000"}},
        {wr(0x114, {0x01, 0x00}), 5, kRtr + "Matrix", {"SWR2,0x0,0,256,0"}},
        {wr(0x110, {4}), 5, kRtr + "Matrix", {"SWR2,0x0,0,256,4"}},
        // Switcher 1 is not in the host list: its change sends no line.
        {wr(0x101, {0, 128}), 5, kRtr + "Matrix", {}},
    };
    for (const auto& k : cases) {
        report(k.report);
        read_tallydata();
        EXPECT_EQ(values(k.cid, k.path), k.values) << k.path;
    }
    // A code the table does not hold sends nothing.
    report(wr(0x1001, {0xFF}));
    read_tallydata();
    EXPECT_TRUE(take_lines(3).empty());
}

// Guards against two rows wired to the same item. Each row is subscribed alone, the single read it
// sends is recorded under its path, and a second row with the same bytes is reported together with
// the row that had them first.
TEST_F(RouterSetupRows, EveryRowReadsItsOwnPlace)
{
    std::map<Bytes, std::string> owner;
    // The option rows stand last of these five on purpose: the first path to claim a message keeps
    // it, so a shared item stays recorded under the group row's path.
    std::vector<std::string> paths = {kRtr + "Name Grop Assign", kGrp + "Tally Group", kGrp + "Z-Bus Tally",
                                      "Option@Setup@Tally@GrpAssign", "Option@Setup@Tally@GrpCombine"};
    for (int b = 1; b <= 4; ++b)
        for (const char* item : {"Level", "Src Width", "Dst Width", "Src Addr", "Dst Addr", "Enable"})
            paths.push_back(kRtr + "External Box " + std::to_string(b) + "@" + item);
    for (const std::string& p : paths) {
        // Subscriptions are cleared before and after each row, so every add starts from the same
        // state and none is left behind for the next row.
        subscribe_clear_all();
        process_client_command(("add " + p).c_str(), 1);
        const std::vector<Bytes> m = panel();
        subscribe_clear_all();
        ASSERT_EQ(m.size(), 1u) << p;
        EXPECT_EQ(m[0].size(), 8u) << p << ": a read carries no data";
        // The two groups' rows share their items with the option rows, which are not listed.
        auto [it, fresh] = owner.emplace(m[0], p);
        EXPECT_TRUE(fresh || p.rfind("Option", 0) == 0) << p << " reads the place of " << it->second;
    }
    // The twins of a box read the same place.
    for (int b = 1; b <= 4; ++b) {
        for (const std::string& twin : {std::to_string(b), "External Box " + std::to_string(b)}) {
            process_client_command(("get " + kRtr + "External Box Assign@" + twin + "@Src Addr").c_str(), 1);
            // A message no row owns makes operator[] insert an empty path, which fails the
            // comparison. at(0) throws if the get sent nothing at all, so silence cannot pass
            // either.
            EXPECT_EQ(owner[panel().at(0)], kRtr + "External Box " + std::to_string(b) + "@Src Addr") << twin;
        }
        process_client_command(("get Option@Setup@Tally@ExtBox" + std::to_string(b) + "@Enable").c_str(), 1);
        EXPECT_EQ(owner[panel().at(0)], kRtr + "External Box " + std::to_string(b) + "@Enable");
    }
    // The matrix reads both switchers' five items.
    process_client_command(("get " + kRtr + "Matrix").c_str(), 1);
    std::vector<Bytes> want;
    for (uint16_t c : {0x100, 0x101, 0x102, 0x103, 0x104, 0x110, 0x111, 0x112, 0x113, 0x114})
        want.push_back(rd(c));
    EXPECT_EQ(panel(), want);
}

// ---------------------------------------------------------------- Execute Load

class RouterExecLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        // A board whose disk keeps the log, with the recording stand-in as the replay client.
        root_.layOutBoard();
        root_.installTool("/usr/local/sbin/dravik");
        root_.mkdir("/mnt/data");
        // A LOGLEVEL inherited from the shell could change what gets logged, and the refusal lines
        // are part of what is checked.
        unsetenv("LOGLEVEL");
        ASSERT_EQ(log_initialize(), 0);
        // A request an earlier test had refused is refused again without a word.
        parser_forget_refusals();
        // Zero means no load is running. A pid left over from another test could otherwise be
        // taken for a replay still in progress.
        gExecLoadPid = 0;
    }
    // The daemon log's lines written since `seen` bytes of it.
    std::string logged_since(size_t seen) { return ReadFile(root_.at("/var/log2/Tessind.log")).substr(seen); }
    size_t log_size() { return ReadFile(root_.at("/var/log2/Tessind.log")).size(); }
    void TearDown() override
    {
        finish();
        inifile_set_defaults(&InitInfo);
    }
    // Waits for the started client and reaps it.
    void finish()
    {
        if (gExecLoadPid > 0)
            waitpid(gExecLoadPid, nullptr, 0);
        gExecLoadPid = 0;
    }
    std::vector<std::string> dravik_calls()
    {
        // The root records the calls of whatever tools are installed in it, so only those that
        // mention dravik are kept. Tests compare the count before and after a line, not an
        // absolute number.
        std::vector<std::string> out;
        for (const std::string& c : root_.calls())
            if (c.find("dravik") != std::string::npos)
                out.push_back(c);
        return out;
    }
    std::string read_file(const std::string& board)
    {
        // A file that cannot be opened reads as an empty string. The load files written by the
        // tests have content, so a missing stored copy still differs from its source.
        std::ifstream in(root_.at(board));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    TestRoot root_;
};

TEST_F(RouterExecLoad, LoadsOnlyFilesOnTheUsbMedia)
{
    root_.write("/mnt/usb/usb1/tallyinit.dat", "put Option@Setup@Tally@GrpAssign#5\n");
    root_.write("/mnt/usb/usb1/auxinit.dat", "aux\n");
    root_.write("/etc/tallyinit.dat", "outside\n");
    root_.mkdir("/mnt/usb/usb2");
    // The link lies below /mnt/usb by name but leads to /etc, where a tallyinit.dat really exists.
    // A check on the spelling of the path alone would let that file be loaded.
    ASSERT_EQ(symlink(root_.at("/etc").c_str(), root_.at("/mnt/usb/usb2/out").c_str()), 0);
    // The folder is 314 characters long: 14 for the prefix and 300 for the name. The refusal is
    // expected to log only the first 300 of them.
    const std::string long_dir = "/mnt/usb/usb1/" + std::string(300, 'a');
    const std::string refused = "commandsetup_enc_execload: refused load folder [";
    // The value "true" stands for /mnt/usb/usb1; anything else is taken as a folder, so "TRUE" and
    // "true " are refused as folders. The row picks the file name, tallyinit.dat or auxinit.dat.
    // The usb3 case passes the folder check and fails only when the file is opened, hence its
    // different log line.
    const struct {
        std::string line;
        std::string replayed;  // the file dravik got, "" none
        std::string copy;      // the stored copy's board path
        std::string logged;    // what a refusal logs
    } cases[] = {
        {"put " + kRtr + "Tally Load#true", "/mnt/usb/usb1/tallyinit.dat", "/mnt/data/tallyinit.dat", ""},
        {"set " + kRtr + "Tally Load#/mnt/usb/usb1", "/mnt/usb/usb1/tallyinit.dat", "/mnt/data/tallyinit.dat", ""},
        {"put " + kRtr + "Aux Load#/mnt/usb/usb1/", "/mnt/usb/usb1/auxinit.dat", "/mnt/data/auxinit.dat", ""},
        {"put " + kRtr + "Tally Load#TRUE", "", "", refused + "TRUE]."},
        {"put " + kRtr + "Tally Load#true ", "", "", refused + "true ]."},
        {"put " + kRtr + "Tally Load#../etc", "", "", refused + "../etc]."},
        {"put " + kRtr + "Tally Load#/mnt/usb/usb1/../../../etc", "", "", refused + "/mnt/usb/usb1/../../../etc]."},
        {"put " + kRtr + "Tally Load#/mnt/usb/usb2/out", "", "", refused + "/mnt/usb/usb2/out]."},
        {"put " + kRtr + "Tally Load#" + long_dir, "", "", refused + long_dir.substr(0, 300) + "]."},
        {"put " + kRtr + "Tally Load#/mnt/usb/usb3", "", "",  // no such file
         "initial_read: ERROR, could not open file [/mnt/usb/usb3/tallyinit.dat]."},
        {"get " + kRtr + "Tally Load#true", "", "", "commandsetup_enc_execload: only PUT/SET are available."},
    };
    for (const auto& k : cases) {
        // Copies stored by an earlier case are removed, so one found afterwards was made by this
        // line and a refusal can be checked by its absence.
        root_.remove("/mnt/data/tallyinit.dat");
        root_.remove("/mnt/data/auxinit.dat");
        const size_t before = dravik_calls().size(), seen = log_size();
        process_client_command(k.line.c_str(), 0);
        finish();
        const std::vector<std::string> calls = dravik_calls();
        if (k.replayed.empty()) {
            EXPECT_EQ(calls.size(), before) << k.line;
            // The added newline ties the match to the end of the log line, so extra text after the
            // expected message would fail.
            EXPECT_NE(logged_since(seen).find(k.logged + "\n"), std::string::npos) << k.line << "\n" << logged_since(seen);
            EXPECT_FALSE(root_.exists("/mnt/data/tallyinit.dat")) << k.line;
            EXPECT_FALSE(root_.exists("/mnt/data/auxinit.dat")) << k.line;
            continue;
        }
        ASSERT_EQ(calls.size(), before + 1) << k.line;
        // The spaces on both sides make the path match as a whole argument and not as part of a
        // longer one.
        EXPECT_NE(calls.back().find(" " + k.replayed + " "), std::string::npos) << calls.back();
        EXPECT_EQ(read_file(k.copy), read_file(k.replayed)) << k.line;
    }
}

TEST_F(RouterExecLoad, ASecondLoadWaitsForTheFirstReplay)
{
    root_.write("/mnt/usb/usb1/tallyinit.dat", "one\n");
    // A client that is still replaying: this test's own child, ended below.
    const pid_t busy = fork();
    ASSERT_GE(busy, 0);
    if (busy == 0) {
        pause();
        _exit(0);
    }
    gExecLoadPid = busy;
    const size_t before = dravik_calls().size(), seen = log_size();
    process_client_command(("put " + kRtr + "Tally Load#true").c_str(), 0);
    // A refused load must leave no trace: no client started, no copy stored, and one log line that
    // names the pid still running.
    EXPECT_EQ(dravik_calls().size(), before);
    EXPECT_NE(logged_since(seen).find("commandsetup_enc_execload: a load still replays (pid " + std::to_string(busy) +
                                      "), refused.\n"),
              std::string::npos)
        << logged_since(seen);
    EXPECT_FALSE(root_.exists("/mnt/data/tallyinit.dat"));
    kill(busy, SIGTERM);
    waitpid(busy, nullptr, 0);
    // Puts back a pid whose process is already gone. The next load has to notice that and start,
    // or one finished replay would block all later loads.
    gExecLoadPid = busy;  // reaped already: the next load goes ahead
    process_client_command(("put " + kRtr + "Tally Load#true").c_str(), 0);
    finish();
    EXPECT_EQ(dravik_calls().size(), before + 1);
    EXPECT_TRUE(root_.exists("/mnt/data/tallyinit.dat"));
}

// A FIFO named like the load files on the medium (or the stored copy a backup would read)
// never holds the daemon: the load is refused with a line and nothing is replayed or stored.
TEST_F(RouterExecLoad, AFifoInPlaceOfTheFileIsRefusedWithoutHoldingTheDaemon)
{
    // mkfifo does not create parent folders, so the medium's folder has to exist first.
    root_.mkdir("/mnt/usb/usb1");
    for (const char* name : {"/mnt/usb/usb1/tallyinit.dat", "/mnt/usb/usb1/auxinit.dat"})
        ASSERT_EQ(mkfifo(root_.at(name).c_str(), 0600), 0) << name;
    const struct {
        std::string line, fifo;
    } cases[] = {
        {"put " + kRtr + "Tally Load#true", "/mnt/usb/usb1/tallyinit.dat"},
        {"put " + kRtr + "Aux Load#/mnt/usb/usb1", "/mnt/usb/usb1/auxinit.dat"},
    };
    for (const auto& k : cases) {
        const size_t before = dravik_calls().size(), seen = log_size();
        // Opening a FIFO for reading normally blocks until a writer appears, and none ever does
        // here. The time limit turns such a hang into a failed check instead of a stuck test run.
        EXPECT_TRUE(ReturnsWithin(10, [&] { process_client_command(k.line.c_str(), 0); })) << k.line;
        EXPECT_EQ(dravik_calls().size(), before) << k.line;
        EXPECT_NE(logged_since(seen).find("initial_read: ERROR, [" + k.fifo + "] is not a plain file, refused.\n"),
                  std::string::npos)
            << k.line << "\n" << logged_since(seen);
        EXPECT_FALSE(root_.exists("/mnt/data/tallyinit.dat"));
        EXPECT_FALSE(root_.exists("/mnt/data/auxinit.dat"));
    }
    // The stored copies the daemon replays whenever the panel link opens.
    for (const char* name : {"/mnt/data/tallyinit.dat", "/mnt/data/auxinit.dat"})
        ASSERT_EQ(mkfifo(root_.at(name).c_str(), 0600), 0) << name;
    InitInfo.InitialRead = 0;
    const size_t before = dravik_calls().size(), at = log_size();
    // Both names must be refused in the same call: a FIFO in the first place must not keep the
    // second file from being tried.
    EXPECT_TRUE(ReturnsWithin(10, [] { initial_load_data(); }));
    EXPECT_EQ(dravik_calls().size(), before);
    for (const char* name : {"/mnt/data/tallyinit.dat", "/mnt/data/auxinit.dat"})
        EXPECT_NE(logged_since(at).find(std::string("initial_read: ERROR, [") + name + "] is not a plain file, refused.\n"),
                  std::string::npos)
            << logged_since(at);
    for (const char* name : {"/mnt/data/tallyinit.dat", "/mnt/data/auxinit.dat"})
        root_.remove(name);

    // The backup reads the name again after the replay started: a FIFO put there meanwhile.
    const size_t seen = log_size();
    // Called directly, as no replay has to come first. The source is still the FIFO made above,
    // and the refusal is reported as EINVAL without creating the target.
    EXPECT_TRUE(ReturnsWithin(10, [] { backup_initfile("/mnt/usb/usb1/tallyinit.dat", "/mnt/data/tallyinit.dat"); }));
    EXPECT_NE(logged_since(seen).find("backup_initfile: could not read [/mnt/usb/usb1/tallyinit.dat], errno " +
                                      std::to_string(EINVAL) + "."),
              std::string::npos)
        << logged_since(seen);
    EXPECT_FALSE(root_.exists("/mnt/data/tallyinit.dat"));
}

}  // namespace
