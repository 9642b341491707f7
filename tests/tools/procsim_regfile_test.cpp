// procsim reading the register files the file-access stand-in puts on a processor's side, with
// the test playing the daemon: the forwarded load request makes the register take the file's
// name, lock and contents, reported as a changed register; a file it cannot read is dropped
// with a line on stdout and the register keeps what it held.
#include "procsim_fixture.h"

#include <dirent.h>

#include <cstring>
#include <iterator>
#include <fstream>
#include <sstream>

#include "support/testroot.h"

namespace {
using psfix::Bytes;

class ProcsimRegFile : public psfix::ProcsimForms {
protected:
    std::string outputFile() const override { return root_.at("/procsim.out"); }

    // The load (0x10) or fetch (0x12) request as the daemon forwards it to the panel link.
    void request(uint8_t action, const std::string& hostAndFile)
    {
        const size_t count = 4 + hostAndFile.size();
        Bytes m = {0, 4, (uint8_t)(count >> 8), (uint8_t)count, 0x00, 0x01, action, 0x00};
        m.insert(m.end(), hostAndFile.begin(), hostAndFile.end());
        send_item(panel_, m);
    }
    void load(const std::string& hostAndFile) { request(0x10, hostAndFile); }
    // A fetch and procsim's answer to it, as the panel answers an upload.
    Bytes fetch(const std::string& hostAndFile)
    {
        request(0x12, hostAndFile);
        return next_item(panel_);
    }
    static Bytes uploadReady(uint8_t status, size_t size, const std::string& text)
    {
        const size_t count = 6 + text.size();
        Bytes m = {0, 4, (uint8_t)(count >> 8), (uint8_t)count, 0, 1, 0x11, status, (uint8_t)(size >> 8), (uint8_t)size};
        m.insert(m.end(), text.begin(), text.end());
        return m;
    }
    Bytes hostFile(const std::string& file, const std::string& host = "SWR001D001")
    {
        std::ifstream in(root_.at("/.hosts/" + host + "/" + file), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void put(const std::string& file, const Bytes& data) { putOn("SWR001D001", file, data); }
    void putOn(const std::string& host, const std::string& file, const Bytes& data)
    {
        root_.write("/.hosts/" + host + "/" + file, std::string(data.begin(), data.end()));
    }
    // What came on the panel link for the messages sent so far: a read of the current shotbox
    // register is answered in order, so whatever came before its answer came from them. The
    // answers to the loads (download ready) are kept apart, in loadAnswers_.
    std::vector<Bytes> itemsBeforeProbe()
    {
        send_item(panel_, panelItem(13, 6, {}));
        const Bytes answer = panelItem(13, 6, {0, 0});
        std::vector<Bytes> got;
        for (Bytes m = next_item(panel_); !m.empty() && m != answer; m = next_item(panel_))
            (m.size() >= 8 && m[4] == 0 && m[5] == 1 && m[6] == 0x01 ? loadAnswers_ : got).push_back(m);
        return got;
    }
    // The load answers that came since the last call.
    std::vector<Bytes> loadAnswers()
    {
        std::vector<Bytes> got;
        got.swap(loadAnswers_);
        return got;
    }
    // procsim's answer to a load, as the panel answers a download: status 0 taken, 2 refused.
    static Bytes downloadReady(uint8_t status, const std::string& text)
    {
        const size_t count = 4 + text.size();
        Bytes m = {0, 4, (uint8_t)(count >> 8), (uint8_t)count, 0, 1, 0x01, status};
        m.insert(m.end(), text.begin(), text.end());
        return m;
    }
    std::vector<Bytes> loadAnswers_;
    // The effect registers procsim holds, as its refresh lists them.
    std::vector<Bytes> effectRegisters()
    {
        send_item(panel_, timeline(0x81, {}));
        std::vector<Bytes> got = itemsBeforeProbe();
        if (!got.empty() && got.front() == timeline(0x02, Bytes(7, 0)))
            got.erase(got.begin());
        return got;
    }
    // What came on the processor link for the panel messages sent so far: once the panel
    // link's probe is answered they have been carried out, and whatever came on the processor
    // link before the answer to a read of switcher 1's label of bank snapshot 99 of P/P came
    // from them.
    std::vector<Bytes> procItemsBeforeProbe()
    {
        EXPECT_EQ(itemsBeforeProbe(), std::vector<Bytes>{});
        send_item(proc_, {1, 3, 8, 0x21, 0x08, 0x0D, 99, 0x01, 0x00, 0, 0});
        const Bytes answer = {1, 3, 6, 0x21, 0x88, 0x0D, 99, 0x01, 0x00};
        std::vector<Bytes> got;
        for (Bytes m = next_item(proc_); !m.empty() && m != answer; m = next_item(proc_))
            got.push_back(m);
        return got;
    }
    std::string output()
    {
        std::ifstream in(outputFile());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static Bytes timeline(int id, const Bytes& data) { return psfix::timeline(id, data); }
    static Bytes status(int region, int reg, const char* name, uint8_t attr, int duration)
    {
        return psfix::effectStatus(region, reg, name, attr, duration);
    }
    static Bytes panelItem(int aid, int cmd, const Bytes& data)
    {
        const size_t count = data.size() + 4;
        Bytes m = {0, 4, (uint8_t)(count >> 8), (uint8_t)count, (uint8_t)(aid >> 8), (uint8_t)aid,
                   (uint8_t)(cmd >> 8), (uint8_t)cmd};
        m.insert(m.end(), data.begin(), data.end());
        return m;
    }

    TestRoot root_;  // made before SetUp starts procsim, which finds its files below it
};

// A register file: flags, name, duration and contents; `lengthDelta` misstates the length.
Bytes regfile(uint8_t flags, const char* name, int duration, const Bytes& contents, int lengthDelta = 0)
{
    Bytes f = {'Z', 'R', 'E', 'G', 1, flags};
    char n[8] = {};
    memcpy(n, name, strlen(name) < 8 ? strlen(name) : 8);
    f.insert(f.end(), n, n + 8);
    f.push_back((uint8_t)(duration >> 8));
    f.push_back((uint8_t)duration);
    const uint32_t len = (uint32_t)((int)contents.size() + lengthDelta);
    for (int s = 24; s >= 0; s -= 8)
        f.push_back((uint8_t)(len >> s));
    f.insert(f.end(), contents.begin(), contents.end());
    return f;
}

Bytes with(Bytes b, size_t at, uint8_t v)
{
    b[at] = v;
    return b;
}

TEST_F(ProcsimRegFile, GoodFilesSetTheRegisterAndReportIt)
{
    struct Case {
        const char* file;
        Bytes data;
        std::vector<Bytes> notices;
    };
    Bytes label = {'S', 'H', 'O', 'T', '7', 0, 0, 0};
    Bytes shotContents(136, 0);
    shotContents[0] = 0xAB;
    Bytes shotIndex = {0, 7};
    auto idx = [&](const Bytes& tail) {
        Bytes d = shotIndex;
        d.insert(d.end(), tail.begin(), tail.end());
        return d;
    };
    const Case cases[] = {
        {"ME1_005.SKF", regfile(0x01, "DISK5", 0, {1, 2, 3}), {status(1, 5, "DISK5", 0x03, 0)}},
        {"pps_099.skf", regfile(0x80, "SUB99", 30, {}), {status(4, 99, "SUB99", 0x81, 30)}},
        {"USR8_001.SKF", regfile(0x00, "", 0, {}), {status(15, 1, "", 0x01, 0)}},
        {"DVC_0250.PTL", regfile(0x00, "DEV12", 12, {9}), {status(59, 250, "DEV12", 0x01, 12)}},
        {"MTL_0099.PTL", regfile(0x01, "MACRO", 0, {}), {status(69, 99, "MACRO", 0x03, 0)}},
        {"PNL_0007.PSB", regfile(0x01, "SHOT7", 0, {0xAB}),
         {panelItem(13, 0x8000, idx(label)), panelItem(13, 0x8001, idx({0x03})),
          panelItem(13, 0x8002, idx(shotContents))}},
    };
    for (const Case& c : cases) {
        put(c.file, c.data);
        load(std::string("SWR001D001:") + c.file);
        EXPECT_EQ(itemsBeforeProbe(), c.notices) << c.file;
        // Each load is answered as taken, after the register's notices.
        EXPECT_EQ(loadAnswers(), std::vector<Bytes>{downloadReady(0, std::string("SWR001D001:") + c.file)}) << c.file;
    }
    load("SWR001D001:ME1_005.SKF");  // unchanged: nothing to report, but taken all the same
    EXPECT_EQ(itemsBeforeProbe(), std::vector<Bytes>{});
    EXPECT_EQ(loadAnswers(), std::vector<Bytes>{downloadReady(0, "SWR001D001:ME1_005.SKF")});
    const std::vector<Bytes> held = {status(1, 5, "DISK5", 0x03, 0), status(4, 99, "SUB99", 0x81, 30),
                                     status(15, 1, "", 0x01, 0), status(59, 250, "DEV12", 0x01, 12),
                                     status(69, 99, "MACRO", 0x03, 0)};
    EXPECT_EQ(effectRegisters(), held);
    EXPECT_EQ(output().find("dropped"), std::string::npos) << output();
}

TEST_F(ProcsimRegFile, EachLoadSendsTheRegistersNotices)
{
    put("ME2_010.SKF", regfile(0x01, "TEN", 0, {}));
    load("SWR001D001:ME2_010.SKF");
    EXPECT_EQ(itemsBeforeProbe(), std::vector<Bytes>{status(2, 10, "TEN", 0x03, 0)});
    put("PNL_0003.PMT", regfile(0x00, "MTL3", 0, {5}));
    load("SWR001D001:PNL_0003.PMT");
    Bytes contents(90, 0);
    contents[0] = 5;
    const std::vector<Bytes> master = {
        panelItem(15, 0x8000, {1, 0, 3, 'M', 'T', 'L', '3', 0, 0, 0, 0}), panelItem(15, 0x8001, {1, 0, 3, 0x02}),
        [&] {
            Bytes d = {1, 0, 3};
            d.insert(d.end(), contents.begin(), contents.end());
            return panelItem(15, 0x8003, d);
        }()};
    EXPECT_EQ(itemsBeforeProbe(), master);
}

TEST_F(ProcsimRegFile, BadFilesAreDroppedAndTheRegisterKeepsWhatItHeld)
{
    put("ME1_005.SKF", regfile(0x01, "KEEP", 0, {}));
    load("SWR001D001:ME1_005.SKF");
    ASSERT_EQ(itemsBeforeProbe(), std::vector<Bytes>{status(1, 5, "KEEP", 0x03, 0)});
    EXPECT_EQ(loadAnswers(), std::vector<Bytes>{downloadReady(0, "SWR001D001:ME1_005.SKF")});
    const std::vector<Bytes> kept = {status(1, 5, "KEEP", 0x03, 0)};

    const Bytes good = regfile(0x00, "OTHER", 0, {1, 2, 3, 4});
    struct Case {
        const char* request;  // host and file the load names
        const char* file;     // written under the switcher's folder (null: nothing written)
        Bytes data;
        const char* why;
    };
    const Case cases[] = {
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", Bytes(good.begin(), good.begin() + 10), "short file"},
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", with(good, 0, 'X'), "not a register file"},
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", with(good, 4, 2), "layout 2"},
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", with(good, 5, 0x02), "unknown flags"},
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", with(good, 7, 0x07), "name unreadable"},
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", with(with(good, 8, 0), 9, 'X'), "name unreadable"},
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", regfile(0, "OTHER", 0, {1, 2, 3}, 1), "in a file of"},
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", regfile(0, "OTHER", 0, {1, 2, 3}, -1), "in a file of"},
        {"SWR001D001:ME1_005.SKF", "ME1_005.SKF", regfile(0, "OTHER", 0, {}, 5000), "contents of 5000"},
        {"SWR001D001:ME1_000.SKF", "ME1_000.SKF", good, "no register 000"},
        {"SWR001D001:ME1_05.SKF", "ME1_05.SKF", good, "no register 05"},
        {"SWR001D001:GPI_0100.PTL", "GPI_0100.PTL", good, "no register 0100"},
        {"SWR001D001:ME4_005.SKF", "ME4_005.SKF", good, "no region ME4"},
        {"SWR001D001:ME1_006.SKF", nullptr, {}, "cannot be read"},
        {"SWR001D001:../ME1_005.SKF", nullptr, {}, "own folder"},
        {"..:ME1_005.SKF", nullptr, {}, "own folder"},
        {"SWR001D001", nullptr, {}, "own folder"},
    };
    for (const Case& c : cases) {
        const size_t before = output().size();
        if (c.file)
            put(c.file, c.data);
        load(c.request);
        EXPECT_EQ(itemsBeforeProbe(), std::vector<Bytes>{}) << c.request << " " << c.why;
        // The processor's refusal is its answer: the helper ends the transfer in error on it.
        EXPECT_EQ(loadAnswers(), std::vector<Bytes>{downloadReady(2, c.request)}) << c.request << " " << c.why;
        const std::string said = output().substr(before);
        EXPECT_NE(said.find("dropped"), std::string::npos) << c.request << " " << c.why;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
    }
    // A file of a kind that no register list shows is left alone, without a drop.
    const size_t before = output().size();
    put("DEV_0000.SST", {'s', 'e', 't'});
    load("SWR001D001:DEV_0000.SST");
    EXPECT_EQ(itemsBeforeProbe(), std::vector<Bytes>{});
    EXPECT_EQ(loadAnswers(), std::vector<Bytes>{}) << "a file of no register is not answered";
    EXPECT_EQ(output().substr(before), "");
    EXPECT_EQ(effectRegisters(), kept);
}

// A fetch writes the register procsim holds as its file, in the layout a load reads, and the
// file loaded back after the registers were cleared restores name, lock, dissolve, duration and
// contents. A register not held writes nothing and leaves the file that lay there.
TEST_F(ProcsimRegFile, AFetchWritesTheHeldRegisterAsItsFile)
{
    Bytes shot(136, 0);
    shot[0] = 0xAB;
    shot[135] = 0xCD;
    Bytes master(90, 0x5A);
    put("PNL_0007.PSB", regfile(0x01, "SHOT7", 0, shot));
    load("SWR001D001:PNL_0007.PSB");
    put("PNL_0003.PMS", regfile(0x00, "MS3", 0, master));
    load("SWR001D001:PNL_0003.PMS");
    ASSERT_EQ(control("effect store 1 5 OPEN 83 25"), "ok");
    ASSERT_EQ(control("effect store 59 250 DEV12 01"), "ok");
    itemsBeforeProbe();

    struct Case {
        const char* file;
        Bytes expected;
        std::vector<Bytes> restored;  // what loading it back reports after the clear
    };
    const Case cases[] = {
        {"ME1_005.SKF", regfile(0x81, "OPEN", 25, {}), {status(1, 5, "OPEN", 0x83, 25)}},
        {"DVC_0250.PTL", regfile(0x00, "DEV12", 0, {}), {status(59, 250, "DEV12", 0x01, 0)}},
        {"PNL_0007.PSB", regfile(0x01, "SHOT7", 0, shot), {}},
        {"PNL_0003.PMS", regfile(0x00, "MS3", 0, master), {}},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("SWR001D001:") + c.file;
        EXPECT_EQ(fetch(text), uploadReady(0, c.expected.size(), text)) << c.file;
        EXPECT_EQ(hostFile(c.file), c.expected) << c.file;
    }
    ASSERT_EQ(control("effect clear"), "ok");
    for (const Case& c : cases) {
        if (c.restored.empty())
            continue;
        load(std::string("SWR001D001:") + c.file);
        EXPECT_EQ(itemsBeforeProbe(), c.restored) << c.file;
    }
    // Loading the fetched shotbox file over a changed register brings the saved one back.
    put("PNL_0007.PSB", regfile(0x00, "OTHER", 0, {}));
    load("SWR001D001:PNL_0007.PSB");
    itemsBeforeProbe();
    put("PNL_0007.PSB", cases[2].expected);
    load("SWR001D001:PNL_0007.PSB");
    itemsBeforeProbe();
    EXPECT_EQ(fetch("SWR001D001:PNL_0007.PSB"), uploadReady(0, cases[2].expected.size(), "SWR001D001:PNL_0007.PSB"));
    EXPECT_EQ(hostFile("PNL_0007.PSB"), cases[2].expected);

    // Nothing held: status 1, the file that lay there stays; a name outside a processor's
    // folder: status 2 and a drop line.
    ASSERT_EQ(control("effect clear"), "ok");
    put("ME1_006.SKF", {'o', 'l', 'd'});
    put("DEV_0000.SST", {'s', 'e', 't'});
    struct Refused {
        const char* request;
        uint8_t status;
    };
    const Refused refused[] = {
        {"SWR001D001:ME1_006.SKF", 1}, {"SWR001D001:ME1_005.SKF", 1}, {"SWR001D001:DEV_0000.SST", 1},
        {"SWR001D001:ME4_005.SKF", 1}, {"SWR001D001:../ME1_005.SKF", 2}, {"SWR001D001", 2},
    };
    const Bytes me1 = hostFile("ME1_005.SKF");
    for (const Refused& r : refused)
        EXPECT_EQ(fetch(r.request), uploadReady(r.status, 0, r.request)) << r.request;
    EXPECT_EQ(hostFile("ME1_006.SKF"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(hostFile("DEV_0000.SST"), (Bytes{'s', 'e', 't'}));
    EXPECT_EQ(hostFile("ME1_005.SKF"), me1);
    EXPECT_NE(output().find("SWR001D001:../ME1_005.SKF] dropped"), std::string::npos) << output();
    // Every file was written whole under its own name: no private file is left beside them.
    DIR* d = opendir(root_.at("/.hosts/SWR001D001").c_str());
    ASSERT_NE(d, nullptr);
    for (dirent* e; (e = readdir(d));)
        EXPECT_TRUE(e->d_name[0] != '.' || !strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) << e->d_name;
    closedir(d);
}

// The snapshot kinds: each good file loads into its own register, which then answers the
// processor's reads and, fetched, is written back as the same file; a bad one is dropped with
// its reason and the register keeps what it held.
TEST_F(ProcsimRegFile, SnapshotFilesLoadAndFetchBackAsTheyWere)
{
    // dissolve, auto transition, GPI, pattern 0x0123, eleven hold bytes
    Bytes body = {1, 1, 3, 0x01, 0x23};
    for (int i = 0; i < 11; ++i)
        body.push_back((uint8_t)(0x10 + i));
    struct Case {
        const char* host;
        const char* file;
        Bytes data;
    };
    const Case cases[] = {
        {"SWR001D001", "ME1_012.SSS", regfile(0x01, "NEWS", 30, body)},
        {"SWR002D001", "usr3_099.sss", regfile(0x00, "USER3", 0, body)},
        {"SWR001D001", "PPS_010.SWS", regfile(0x00, "WIPE10", 5, body)},
        {"SWR001D001", "ME3S_001.SDS", regfile(0x01, "FXWIPE", 0, body)},
        {"SWR001D001", "ME2_4_03.SKS", regfile(0x00, "KEY4", 0, body)},
        {"FXU001D002", "CH4_0005.DSS", regfile(0x01, "UNIT2", 90, body)},
    };
    for (const Case& c : cases) {
        putOn(c.host, c.file, c.data);
        load(std::string(c.host) + ":" + c.file);
        EXPECT_FALSE(procItemsBeforeProbe().empty()) << c.file << ": the load sent no notice";
    }
    // The switcher answers the bank snapshot's label as loaded.
    send_item(proc_, {1, 3, 8, 0x21, 0x08, 0x0D, 12, 0x02, 0x00, 0, 0});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 10, 0x21, 0x88, 0x0D, 12, 0x02, 0x00, 'N', 'E', 'W', 'S'}));
    for (const Case& c : cases) {
        root_.remove("/.hosts/" + std::string(c.host) + "/" + c.file);
        const std::string text = std::string(c.host) + ":" + c.file;
        EXPECT_EQ(fetch(text), uploadReady(0, c.data.size(), text)) << c.file;
        EXPECT_EQ(hostFile(c.file, c.host), c.data) << c.file;
    }
    EXPECT_EQ(output().find("dropped"), std::string::npos) << output();

    const Bytes other = regfile(0x00, "OTHER", 0, body);
    struct Bad {
        const char* host;
        const char* file;
        Bytes data;
        const char* why;
    };
    const Bad bad[] = {
        {"SWR001D001", "ME1_012.SSS", regfile(0x00, "OTHER", 0, Bytes(body.begin(), body.end() - 1)), "a snapshot holds 16"},
        {"SWR001D001", "ME1_012.SSS", regfile(0x00, "OTHER", 0, {}), "a snapshot holds 16"},
        {"SWR001D001", "ME1_012.SSS", with(other, 5, 0x80), "unknown flags"},
        {"SWR001D001", "ME1_012.SSS", Bytes(other.begin(), other.begin() + 12), "short file"},
        {"PNL001D001", "ME1_012.SSS", other, "not a file of a switcher"},
        {"SWR001D003", "ME1_012.SSS", other, "not a file of a switcher"},
        {"SWR001D001", "PPS_011.SWS", other, "no register 011"},
        {"SWR001D001", "ME1_5_01.SKS", other, "no region ME1_5"},
        {"SWR001D001", "ME1_05.SKS", other, "no region ME1 of a .SKS"},
        {"SWR001D001", "ME1_1_05.SKS", other, "no register 05"},
        {"FXU001D005", "CH1_0001.DSS", other, "not a file of an effects unit"},
        {"FXU001D002", "CH5_0001.DSS", other, "no region CH5"},
    };
    for (const Bad& b : bad) {
        const size_t before = output().size();
        putOn(b.host, b.file, b.data);
        load(std::string(b.host) + ":" + b.file);
        EXPECT_EQ(procItemsBeforeProbe(), std::vector<Bytes>{}) << b.file << " " << b.why;
        const std::string said = output().substr(before);
        EXPECT_NE(said.find("dropped"), std::string::npos) << b.file << " " << b.why;
        EXPECT_NE(said.find(b.why), std::string::npos) << said;
    }
    // Every register kept what the good files gave it.
    for (const Case& c : cases) {
        const std::string text = std::string(c.host) + ":" + c.file;
        EXPECT_EQ(fetch(text), uploadReady(0, c.data.size(), text)) << c.file;
        EXPECT_EQ(hostFile(c.file, c.host), c.data) << c.file;
    }
}

// An effects unit's effect register files name the unit and its channel; the panel keeps them
// under the unit's regions, and a fetch writes them back as they were.
TEST_F(ProcsimRegFile, UnitEffectRegisterFilesGoToTheUnitsRegions)
{
    struct Case {
        const char* request;
        Bytes data;
        Bytes notice;  // null name: dropped, with the reason in why
        const char* why;
    };
    const Bytes good = regfile(0x01, "WAVE", 12, {});
    const Case cases[] = {
        {"FXU001D002:CH2_0007.DKF", good, status(21, 7, "WAVE", 0x03, 12), nullptr},
        {"FXU001D001:CHF_0101.DKF", good, status(16, 101, "WAVE", 0x03, 12), nullptr},
        {"FXU001D004:chf_0399.dkf", good, status(36, 399, "WAVE", 0x03, 12), nullptr},
        {"FXU001D003:CH4_0099.DKF", good, status(35, 99, "WAVE", 0x03, 12), nullptr},
        {"FXU001D001:CHF_0100.DKF", good, {}, "no register 0100"},
        {"FXU001D001:CH1_0101.DKF", good, {}, "no register 0101"},
        {"SWR001D001:CH1_0001.DKF", good, {}, "not a file of an effects unit"},
        {"FXU001D001:CH1_0001.DKF", with(good, 5, 0x02), {}, "unknown flags"},
    };
    for (const Case& c : cases) {
        const std::string text = c.request, host = text.substr(0, text.find(':')),
                          file = text.substr(text.find(':') + 1);
        const size_t before = output().size();
        putOn(host, file, c.data);
        load(text);
        if (!c.why) {
            EXPECT_EQ(itemsBeforeProbe(), std::vector<Bytes>{c.notice}) << text;
            root_.remove("/.hosts/" + host + "/" + file);
            EXPECT_EQ(fetch(text), uploadReady(0, c.data.size(), text)) << text;
            EXPECT_EQ(hostFile(file, host), c.data) << text;
        } else {
            EXPECT_EQ(itemsBeforeProbe(), std::vector<Bytes>{}) << text;
            EXPECT_NE(output().substr(before).find(c.why), std::string::npos) << text << ": " << output().substr(before);
        }
    }
}
}  // namespace

namespace {

// The panel's macro registers: seeded ones are fetched as their text file, a file put on the
// panel's side becomes the register (its name, its entry lines in its own line ends), a copy
// carries the lines, and a bad file is dropped with its reason while the register keeps them.
class ProcsimRegFilePanelMacro : public ProcsimRegFile {
protected:
    std::string pnl(const std::string& file) { return "PNL001D001:" + file; }
    std::string fetchText(const std::string& file)
    {
        const Bytes data = hostFileAfterFetch(file);
        return std::string(data.begin(), data.end());
    }
    Bytes hostFileAfterFetch(const std::string& file)
    {
        const std::string text = pnl(file);
        const Bytes answer = fetch(text);
        const Bytes data = hostFile(file, "PNL001D001");
        EXPECT_EQ(answer, uploadReady(0, data.size(), text)) << file;
        return data;
    }
    void putText(const std::string& file, const std::string& text)
    {
        putOn("PNL001D001", file, Bytes(text.begin(), text.end()));
    }
};

TEST_F(ProcsimRegFilePanelMacro, SeededMacrosFetchAsTheirFile)
{
    ASSERT_EQ(control("macro store 7 Seven"), "ok");
    ASSERT_EQ(control("macro line 7 Event?,MECut,ME?,ME1"), "ok");
    ASSERT_EQ(control("macro line 7 #?,a note  "), "ok");
    ASSERT_EQ(control("macro store 20 Guarded locked"), "ok");
    EXPECT_EQ(itemsBeforeProbe(), (std::vector<Bytes>{status(68, 7, "Seven", 0x01, 0), status(68, 7, "Seven", 0x01, 0),
                                                      status(68, 7, "Seven", 0x01, 0),
                                                      status(68, 20, "Guarded", 0x03, 0)}));
    EXPECT_EQ(fetchText("PNL_0007.PMR"), "PNL 0001PNL_0007.PMRSeven\nEvent?,MECut,ME?,ME1\n#?,a note\n");
    EXPECT_EQ(fetchText("PNL_0020.PMR"), "PNL 0001PNL_0020.PMRGuarded\n");
    // Never stored: nothing written.
    EXPECT_EQ(fetch(pnl("PNL_0021.PMR")), uploadReady(1, 0, pnl("PNL_0021.PMR")));

    struct Refused {
        std::string line;
        const char* why;
    };
    const Refused refused[] = {
        {"macro line 21 Event?,MECut,ME?,ME1", "not stored"},
        {"macro line 7 Snapshot,PP", "usage"},
        {"macro line 251 Event?,MECut", "usage"},
        {"macro store 0 Zero", "usage"},
        {"macro store 9 Nine open", "usage"},
        {"macro line 7 Event?," + std::string(1100, 'x'), "too long"},
    };
    for (const Refused& r : refused)
        EXPECT_NE(control(r.line).find(r.why), std::string::npos) << r.line;
}

TEST_F(ProcsimRegFilePanelMacro, APutFileBecomesTheRegisterAndBadOnesAreDropped)
{
    putText("PNL_0012.PMR", "\r\n\r\nPNL 0001PNL_0005.PMRMyMacro\r\nEvent?,MECut,ME?,ME3\r\nSnapshot,PP\r\n"
                            "Continue?,MECut,ME?,ME2\r\n");
    load(pnl("PNL_0012.PMR"));
    ASSERT_EQ(itemsBeforeProbe(), std::vector<Bytes>{status(68, 12, "MyMacro", 0x01, 0)});
    // The file's name gives the register and the header is written with it; a line that is no
    // entry is not kept; CR LF stays.
    const std::string held = "PNL 0001PNL_0012.PMRMyMacro\r\nEvent?,MECut,ME?,ME3\r\nContinue?,MECut,ME?,ME2\r\n";
    EXPECT_EQ(fetchText("PNL_0012.PMR"), held);
    // A copy to 13 (names kept with the lines) carries them.
    send_item(panel_, timeline(0xA0, {68, 0, 12, 0, 12, 68, 0, 13, 0}));
    ASSERT_EQ(itemsBeforeProbe(), std::vector<Bytes>{status(68, 13, "MyMacro", 0x01, 0)});
    EXPECT_EQ(fetchText("PNL_0013.PMR"),
              "PNL 0001PNL_0013.PMRMyMacro\r\nEvent?,MECut,ME?,ME3\r\nContinue?,MECut,ME?,ME2\r\n");
    // CR alone, and a header alone (an empty macro).
    putText("PNL_0014.PMR", "PNL 0001PNL_0014.PMRCr\rEvent?,MECut,ME?,PP\r");
    load(pnl("PNL_0014.PMR"));
    putText("PNL_0015.PMR", "PNL 0001PNL_0015.PMRBare");
    load(pnl("PNL_0015.PMR"));
    ASSERT_EQ(itemsBeforeProbe(),
              (std::vector<Bytes>{status(68, 14, "Cr", 0x01, 0), status(68, 15, "Bare", 0x01, 0)}));
    EXPECT_EQ(fetchText("PNL_0014.PMR"), "PNL 0001PNL_0014.PMRCr\rEvent?,MECut,ME?,PP\r");
    EXPECT_EQ(fetchText("PNL_0015.PMR"), "PNL 0001PNL_0015.PMRBare\n");

    ASSERT_EQ(control("macro store 20 Guarded locked"), "ok");
    ASSERT_EQ(control("macro line 20 Event?,MECut,ME?,ME1"), "ok");
    itemsBeforeProbe();
    loadAnswers();  // the good loads above, each taken
    const std::string good = "PNL 0001PNL_0012.PMROther\nEvent?,MECut,ME?,ME1\n";
    struct Case {
        const char* file;
        std::string data;
        const char* why;
    };
    const Case cases[] = {
        {"PNL_0012.PMR", "", "empty file"},
        {"PNL_0012.PMR", "\n\n", "no macro file header"},
        {"PNL_0012.PMR", "PNL_0012.PMR\nEvent?,MECut,ME?,ME1\n", "no macro file header"},
        {"PNL_0012.PMR", "PNL 0001PNL_0012.PM", "no macro file header"},
        {"PNL_0012.PMR", "PNX 0001PNL_0012.PMROther\n", "no macro file header"},
        {"PNL_0012.PMR", "PNL 0001PNL_0012.SKFOther\n", "no macro file header"},
        {"PNL_0012.PMR", "PNL 0001PNL_0012.PMROt\x01her\n", "name unreadable"},
        {"PNL_0012.PMR", good + "#?," + std::string(1021, 'x') + "\n", "of 1024 characters"},
        {"PNL_0012.PMR", good + std::string(70000, '\n'), "bytes"},
        {"PNL_0000.PMR", good, "no register 0000"},
        {"PNL_0251.PMR", good, "no register 0251"},
        {"PNL_012.PMR", good, "no register 012"},
        {"PNL_0020.PMR", "PNL 0001PNL_0020.PMROther\n", "register locked"},
    };
    for (const Case& c : cases) {
        const size_t before = output().size();
        putText(c.file, c.data);
        load(pnl(c.file));
        EXPECT_EQ(itemsBeforeProbe(), std::vector<Bytes>{}) << c.why;
        EXPECT_EQ(loadAnswers(), std::vector<Bytes>{downloadReady(2, pnl(c.file))}) << c.why;
        const std::string said = output().substr(before);
        EXPECT_NE(said.find("dropped"), std::string::npos) << c.why;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
    }
    EXPECT_EQ(fetchText("PNL_0012.PMR"), held);
    EXPECT_EQ(fetchText("PNL_0020.PMR"), "PNL 0001PNL_0020.PMRGuarded\nEvent?,MECut,ME?,ME1\n");
}

}  // namespace
