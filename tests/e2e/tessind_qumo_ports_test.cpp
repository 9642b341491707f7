// The daemon, procsim and the file-access helper's stand-in as real processes: the daemon
// starts the helper, the File menu's jobs move real files in the test root, a listing arrives
// line by line before its "OK", a conversion tool runs as an argument vector, and places a job
// may not name are refused with an NG line while nothing is touched. A FIFO in a data folder
// holds no job, a folder job never takes a data folder itself nor lands inside its own source,
// and a listing never splits one name into two entries.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

class TessindQumo : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.layOutBoard();
        root_.write("/usr/local/lib/Tessind/Tessind.ini", "LogInitLevel=0\nInitialRead=0\n");
        root_.mkdir("/usr/local/sbin");
        ASSERT_EQ(symlink(PANEL_BIN_DIR "/qumo", root_.at("/usr/local/sbin/qumo").c_str()), 0);
        root_.mkdir("/mnt/data");
        sim_ = Proc(root_.path(), "procsim", RoadSimArgs({"--no-tick"}));
        ASSERT_TRUE(ctl_.open());
        tessind_ = Proc(root_.path(), "Tessind", {"127.0.0.1"});
        ASSERT_EQ(ctl_.send("wait panel 15000\nwait proc 15000\ntick on", "ok\nok\nok\n", 32000),
                  "ok\nok\nok\n");
        // Jobs are handed on once the helper has registered the index channel.
        ASSERT_TRUE(Eventually(
            [&] { return log().find("index channel open") != std::string::npos; }, kEventWaitMs))
            << log() << ReadFile(root_.at("/qumo.log"));
        client_.reset(ConnectPort(10001));
        ASSERT_GE(client_.get(), 0);
    }
    void TearDown() override
    {
        client_.reset();
        tessind_.stop();
        sim_.stop();
    }
    std::string log() const { return ReadFile(root_.at("/var/log2/Tessind.log")); }
    std::vector<std::string> jobFiles() const
    {
        std::vector<std::string> out;
        if (DIR* d = opendir(root_.at("/var/tmp/.qumo").c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    out.push_back(e->d_name);
            closedir(d);
        }
        return out;
    }

    // Sends a File line; its job id from the acknowledgement and every line up to the job's
    // last one (the first whose value after the id starts with "OK" or "NG").
    std::vector<std::string> job(const std::string& line, std::string* id = nullptr)
    {
        SendAll(client_, line + "\n");
        std::string path = line.substr(line.find(' ') + 1, line.find('#') - line.find(' ') - 1);
        std::string label = line.substr(line.find('#') + 1);
        label = label.substr(0, label.find(','));
        std::string ack = path + "#" + label + ",";
        // Generous: on a loaded machine the helper may take a while to answer.
        std::string got = ReadUntil(client_, "\r\n", kEventWaitMs);
        size_t at = got.find(ack);
        EXPECT_EQ(at, 0u) << got;
        if (at != 0)
            return {};
        std::string jid = got.substr(ack.size(), got.find("\r\n") - ack.size());
        if (id)
            *id = jid;
        got = got.substr(got.find("\r\n") + 2);
        std::vector<std::string> lines;
        for (int i = 0; i < 100; ++i) {
            size_t end;
            while ((end = got.find("\r\n")) == std::string::npos) {
                std::string more = ReadUntil(client_, "\r\n", kEventWaitMs);
                if (more.empty())
                    return lines;
                got += more;
            }
            lines.push_back(got.substr(0, end));
            got = got.substr(end + 2);
            std::string last = lines.back();
            size_t comma = last.find("#" + jid + ",");
            if (comma != std::string::npos) {
                std::string rest = last.substr(comma + jid.size() + 2);
                if (rest.rfind("OK", 0) == 0 || rest.rfind("NG", 0) == 0)
                    break;
            }
        }
        return lines;
    }

    // A job's lines, one a line, with its job id written as "ID".
    std::string answer(const std::string& line)
    {
        std::string id, out;
        for (std::string l : job(line, &id)) {
            const size_t at = l.find("#" + id + ",");
            if (!id.empty() && at != std::string::npos)
                l.replace(at + 1, id.size(), "ID");
            out += (out.empty() ? "" : "\n") + l;
        }
        return out;
    }

    TestRoot root_;
    Proc sim_, tessind_;
    SimControl ctl_;
    Fd client_;
};

TEST_F(TessindQumo, CopyAndMoveCarryRealBytes)
{
    std::vector<std::string> calls = root_.calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("qumo ", 0) == 0 && c.size() > 8 && c.substr(c.size() - 3) == " -1";
    })) << "started as \"qumo <shmid> -1\"";

    root_.write("/mnt/data/a.dat", std::string("payload\0with\nbytes", 18));
    std::string id;
    std::vector<std::string> lines =
        job("put File@Access@Copy#L12,MYHOST:/mnt/data/a.dat,SWR1:/tmp/a.dat", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Access@Status#" + id + ",OK"});
    EXPECT_EQ(ReadFile(root_.at("/.hosts/SWR1/tmp/a.dat")), std::string("payload\0with\nbytes", 18));

    lines = job("set File@Access@Move#L13,MYHOST:/mnt/data/a.dat,MYHOST:/mnt/usb/moved/", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Access@Status#" + id + ",OK"});
    EXPECT_FALSE(root_.exists("/mnt/data/a.dat"));
    EXPECT_EQ(ReadFile(root_.at("/mnt/usb/moved/a.dat")), std::string("payload\0with\nbytes", 18));

    // A source that is not there: the helper's reason.
    lines = job("put File@Access@Copy#L14,MYHOST:/mnt/data/none,MYHOST:/mnt/usb/x", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Access@Status#" + id +
                                              ",NG([Error] Source File Open)"});
}

// A copy onto a disk that fills up: the helper answers "Destination File Write" and leaves
// nothing under the file's name nor a private file beside it; the file that was there before
// stays whole. A save in progress under its private name is passed over by finds and listings.
TEST_F(TessindQumo, ACopyOntoAFullDiskLeavesNoHalfFile)
{
    root_.write("/.hosts/SWR1/ME1_005.SKF", std::string(200000, 'm'));
    root_.write("/.hosts/SWR1/PP_005.SKF", std::string(200000, 'p'));
    root_.write("/mnt/data/show/PP/OPEN.PP_005.SKF", "the save before");
    root_.write("/qumo-space", "8192\n");
    std::string id;
    const struct {
        const char *from, *to;
    } cases[] = {{"SWR1:ME1_005.SKF", "/mnt/data/show/ME1/OPEN.ME1_005.SKF"},
                 {"SWR1:PP_005.SKF", "/mnt/data/show/PP/OPEN.PP_005.SKF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        const std::vector<std::string> lines =
            job(std::string("put File@Access@Copy#L20,") + c.from + ",MYHOST:" + c.to, &id);
        EXPECT_EQ(lines, std::vector<std::string>{"File@Access@Status#" + id + ",NG([Error] Destination File Write)"});
    }
    EXPECT_FALSE(root_.exists("/mnt/data/show/ME1/OPEN.ME1_005.SKF"));
    EXPECT_EQ(ReadFile(root_.at("/mnt/data/show/PP/OPEN.PP_005.SKF")), "the save before");
    for (const char* dir : {"/mnt/data/show/ME1", "/mnt/data/show/PP"}) {
        std::vector<std::string> names;
        if (DIR* d = opendir(root_.at(dir).c_str())) {
            while (dirent* e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                    names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, std::string(dir).back() == '1' ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"OPEN.PP_005.SKF"})
            << dir;
    }
    // With room again the copy lands whole.
    root_.remove("/qumo-space");
    const std::vector<std::string> again =
        job("put File@Access@Copy#L21,SWR1:ME1_005.SKF,MYHOST:/mnt/data/show/ME1/OPEN.ME1_005.SKF", &id);
    EXPECT_EQ(again, std::vector<std::string>{"File@Access@Status#" + id + ",OK"});
    EXPECT_EQ(ReadFile(root_.at("/mnt/data/show/ME1/OPEN.ME1_005.SKF")).size(), 200000u);
    // A private file of a save in progress is no file of the finds and listings.
    root_.write("/mnt/data/show/ME1/.OPEN.ME1_006.SKF.Ab12Cd", "half");
    for (const char* line : {"put File@Access@Find#L22,MYHOST:/mnt/data/show/ME1/,*.*.*",
                             "put File@Access@List#L23,MYHOST:/mnt/data/show/ME1"}) {
        SCOPED_TRACE(line);
        const std::vector<std::string> got = job(line, &id);
        ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
        EXPECT_NE(got[0].find("/OPEN.ME1_005.SKF,"), std::string::npos) << got[0];
        EXPECT_EQ(got[1], "File@Access@Status#" + id + ",OK");
    }
}

TEST_F(TessindQumo, MakeVectorWritesATextureFileFromAPicture)
{
    std::string bmp(54 + 6, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[10] = 54;
    bmp[18] = 2;  // 2 x 1 pixels
    bmp[22] = 1;
    bmp[28] = 24;
    bmp.replace(54, 6, "abcdef");
    root_.write("/mnt/usb/usb1/pics/a.bmp", bmp);
    std::string deep = bmp;
    deep[28] = 32;
    root_.write("/mnt/usb/usb1/pics/b.bmp", deep);
    std::string id;
    std::vector<std::string> lines =
        job("put File@Access@MakeVector#L20,MYHOST:/mnt/usb/usb1/pics/a.bmp,MYHOST:/mnt/usb/usb1/pics/a.zsp", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Access@Status#" + id + ",OK"});
    EXPECT_EQ(ReadFile(root_.at("/mnt/usb/usb1/pics/a.zsp")),
              std::string("ZSP1\0\0\0\x02\0\0\0\x01", 12) + "abcdef");
    // No 24-bit picture: the helper's reason, and no texture file.
    lines = job("put File@Access@MakeVector#L21,MYHOST:/mnt/usb/usb1/pics/b.bmp,MYHOST:/mnt/usb/usb1/pics/b.zsp", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Access@Status#" + id + ",NG([Error] Illegal Format)"});
    EXPECT_FALSE(root_.exists("/mnt/usb/usb1/pics/b.zsp"));
}

TEST_F(TessindQumo, ListGivesTheEntriesThenOk)
{
    root_.write("/mnt/data/list/one.txt", "1");
    root_.write("/mnt/data/list/two.txt", "22");
    std::string id;
    std::vector<std::string> lines = job("put File@Access@List#L3,MYHOST:/mnt/data/list", &id);
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    std::sort(lines.begin(), lines.begin() + 2);
    std::string head = "File@Access@Status#" + id + ",";
    EXPECT_EQ(lines[0].rfind(head + "/mnt/data/list/one.txt,", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(head + "/mnt/data/list/two.txt,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], head + "OK");
    // The date in the C library's layout: "Thu Dec 15 09:32:43 2026".
    EXPECT_EQ(lines[0].size(), (head + "/mnt/data/list/one.txt,").size() + 24) << lines[0];
    EXPECT_EQ(jobFiles(), std::vector<std::string>{}) << "request and status files removed";
}

// The Maintenance page's USB requests name no place: the refresh lists each mounted USB medium
// of the board (index, device, size, used and free in KB, mount point), the reload answers OK.
TEST_F(TessindQumo, UsbStorageRefreshListsTheMountedMedia)
{
    root_.mkdir("/mnt/usb/usb0");
    root_.mkdir("/mnt/usb/usb2");
    std::vector<std::string> mounted;
    for (int i = 0; i < 4; ++i)
        if (root_.exists("/mnt/usb/usb" + std::to_string(i)))
            mounted.push_back(std::to_string(i));
    std::string id;
    std::vector<std::string> lines = job("put File@Access@USB Storage Refresh#L8,", &id);
    ASSERT_EQ(lines.size(), mounted.size() + 1) << ::testing::PrintToString(lines) << log();
    const std::string head = "File@Access@Status#" + id + ",";
    for (size_t i = 0; i < mounted.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        ASSERT_EQ(lines[i].rfind(head, 0), 0u);
        std::vector<std::string> f;
        std::istringstream in(lines[i].substr(head.size()));
        for (std::string x; std::getline(in, x, ',');)
            f.push_back(x);
        ASSERT_EQ(f.size(), 6u);
        EXPECT_EQ(f[0], mounted[i]);
        EXPECT_EQ(f[5], "/mnt/usb/usb" + mounted[i]);
        EXPECT_GE(std::stoull(f[2]), std::stoull(f[4])) << "free within the size";
    }
    EXPECT_EQ(lines.back(), head + "OK");
    lines = job("put File@Access@USB Storage Reload#L9,", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Access@Status#" + id + ",OK"});
    EXPECT_EQ(jobFiles(), std::vector<std::string>{});
}

TEST_F(TessindQumo, AListedFolderEndsWithASlash)
{
    root_.write("/mnt/data/tree/News/SWR000D001/MA.FMEM_001.ZFM", "1");
    root_.write("/mnt/data/tree/note.txt", "2");
    std::string id;
    std::vector<std::string> lines = job("put File@Access@List#L5,MYHOST:/mnt/data/tree/", &id);
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    std::sort(lines.begin(), lines.begin() + 2);
    std::string head = "File@Access@Status#" + id + ",";
    EXPECT_EQ(lines[0].rfind(head + "/mnt/data/tree/News/,", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(head + "/mnt/data/tree/note.txt,", 0), 0u) << lines[1];
    // ListDir gives the folders alone.
    lines = job("put File@Access@ListDir#L6,MYHOST:/mnt/data/tree/", &id);
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    head = "File@Access@Status#" + id + ",";
    EXPECT_EQ(lines[0].rfind(head + "/mnt/data/tree/News/,", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], head + "OK");
}

TEST_F(TessindQumo, AStillsStagingCopyGoesThereAndBack)
{
    root_.write("/mnt/data/MSKY.FMEM_001.ZFM", "still");
    std::string id;
    std::vector<std::string> lines = job("put File@Frame Memory@Compress#L7,MYHOST:/mnt/data/MSKY.FMEM_001.ZFM,"
                                         "MYHOST:/var/tmp/FMXfer/SWR000D001/MSKY.FMEM_001.ZFM",
                                         &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Frame Memory@Status#" + id + ",OK"});
    EXPECT_EQ(ReadFile(root_.at("/var/tmp/FMXfer/SWR000D001/MSKY.FMEM_001.ZFM")), "still");
    lines = job("put File@Frame Memory@Uncompress#L8,MYHOST:/var/tmp/FMXfer/SWR000D001/MSKY.FMEM_001.ZFM,"
                "MYHOST:/mnt/data/back.ZFM",
                &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Frame Memory@Status#" + id + ",OK"});
    EXPECT_EQ(ReadFile(root_.at("/mnt/data/back.ZFM")), "still");
}

TEST_F(TessindQumo, PicturesBecomeStillsAndComeBackAndFieldsInvert)
{
    const std::string tif = std::string("II*\0\x08\0\0\0", 8) + "tif pixels";
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(21, '\0') + "png pixels";
    png[25] = 6;  // colour with alpha: a key channel
    root_.write("/mnt/usb/usb1/CITY.TIF", tif);
    root_.write("/mnt/usb/usb1/SKY.PNG", png);
    root_.write("/mnt/usb/usb1/NOTE.TIF", "just text");
    const std::string x = "MYHOST:/var/tmp/XPORT/SWR001D001/";
    struct Case {
        std::string line, result;
        std::vector<std::string> made, absent;
    };
    const Case cases[] = {
        {"put File@Frame Memory@TIF2ZFM with Compress#L30,MYHOST:/mnt/usb/usb1/CITY.TIF," + x + "MCITY.FMEM_001.ZF2," +
             x + "SCITY.FMEM_002.ZF2,3,0,0",
         "OK", {"MCITY.FMEM_001.ZF2"}, {"SCITY.FMEM_002.ZF2"}},
        {"put File@Frame Memory@PNG2ZFM#L31,MYHOST:/mnt/usb/usb1/SKY.PNG," + x + "MSKY.FMEM_001.ZFM," + x +
             "SSKY.FMEM_002.ZFM,3,0,0",
         "OK", {"MSKY.FMEM_001.ZFM", "SSKY.FMEM_002.ZFM"}, {}},
        {"put File@Frame Memory@TIF2ZFM#L32,MYHOST:/mnt/usb/usb1/NOTE.TIF," + x + "MNOTE.FMEM_001.ZFM," + x +
             "SNOTE.FMEM_002.ZFM,3,0,0",
         "NG([Error] Illegal Format)", {}, {"MNOTE.FMEM_001.ZFM"}},
        // A key place outside the data folders: nothing written at all.
        {"put File@Frame Memory@PNG2ZFM#L33,MYHOST:/mnt/usb/usb1/SKY.PNG," + x + "MSKY2.FMEM_001.ZFM,MYHOST:/etc/x,3,0,0",
         "NG", {}, {"MSKY2.FMEM_001.ZFM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string id;
        const std::vector<std::string> lines = job(c.line, &id);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind("File@Frame Memory@Status#" + id + "," + c.result, 0), 0u) << lines.back();
        for (const std::string& f : c.made)
            EXPECT_TRUE(root_.exists("/var/tmp/XPORT/SWR001D001/" + f)) << f;
        for (const std::string& f : c.absent)
            EXPECT_FALSE(root_.exists("/var/tmp/XPORT/SWR001D001/" + f)) << f;
    }
    EXPECT_FALSE(root_.exists("/etc/x"));
    EXPECT_EQ(ReadFile(root_.at("/var/tmp/XPORT/SWR001D001/MCITY.FMEM_001.ZF2")), std::string("ZST1\0\0\0\0", 8) + tif);
    EXPECT_EQ(ReadFile(root_.at("/var/tmp/XPORT/SWR001D001/SSKY.FMEM_002.ZFM")), std::string("ZST1\1\0\0\0", 8) + png);

    // Back to a picture: the bytes that were imported.
    std::string id;
    std::vector<std::string> lines =
        job("put File@Frame Memory@ZFM2TIF#L34," + x + "MCITY.FMEM_001.ZF2,MYHOST:/mnt/usb/usb1/TOWN.TIF", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Frame Memory@Status#" + id + ",OK"});
    EXPECT_EQ(ReadFile(root_.at("/mnt/usb/usb1/TOWN.TIF")), tif);
    // A file that is no still is not exported.
    lines = job("put File@Frame Memory@ZFM2TIF#L35,MYHOST:/mnt/usb/usb1/NOTE.TIF,MYHOST:/mnt/usb/usb1/N2.TIF", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Frame Memory@Status#" + id + ",NG([Error] Illegal Format)"});
    EXPECT_FALSE(root_.exists("/mnt/usb/usb1/N2.TIF"));

    // Field inversion: an inverting copy in place; twice gives the file back.
    root_.write("/mnt/data/MSEA.FMEM_001.ZFM", std::string("\x00\x0f\xf0\xff", 4));
    lines = job("put File@Frame Memory@FieldInvert#L36,MYHOST:/mnt/data/MSEA.FMEM_001.ZFM", &id);
    EXPECT_EQ(lines, std::vector<std::string>{"File@Frame Memory@Status#" + id + ",OK"});
    EXPECT_EQ(ReadFile(root_.at("/mnt/data/MSEA.FMEM_001.ZFM")), std::string("\xff\xf0\x0f\x00", 4));
    job("put File@Frame Memory@FieldInvert#L37,MYHOST:/mnt/data/MSEA.FMEM_001.ZFM", &id);
    EXPECT_EQ(ReadFile(root_.at("/mnt/data/MSEA.FMEM_001.ZFM")), std::string("\x00\x0f\xf0\xff", 4));
    EXPECT_FALSE(root_.exists("/mnt/data/MSEA.FMEM_001.ZFM.inv"));
}

TEST_F(TessindQumo, ConversionToolRunsAsAnArgumentVector)
{
    root_.installTool("/usr/local/sbin/tq_setup");
    root_.answer("tq_setup", 0, "converted\n");
    root_.write("/mnt/usb/a.SST", "setup");
    std::string id;
    std::vector<std::string> lines = job(
        "put File@Access@Raw#L4,MYHOST:/usr/local/sbin/tq_setup 5.42 /mnt/usb/a.SST /var/tmp/a.SST",
        &id);
    EXPECT_EQ(lines, std::vector<std::string>({"File@Access@Status#" + id + ",converted",
                                               "File@Access@Status#" + id + ",OK"}));
    std::vector<std::string> calls = root_.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "tq_setup 5.42 /mnt/usb/a.SST /var/tmp/a.SST"),
              calls.end())
        << ::testing::PrintToString(calls);
}

TEST_F(TessindQumo, HostilePlacesAreRefusedAndNothingIsTouched)
{
    root_.write("/outside/victim", "untouched");
    ASSERT_EQ(symlink(root_.at("/outside").c_str(), root_.at("/mnt/data/out").c_str()), 0);
    root_.write("/mnt/data/a.dat", "a");
    const char* lines[] = {
        "put File@Access@Copy#L1,MYHOST:../../etc/passwd,MYHOST:/mnt/data/p",
        "put File@Access@Copy#L2,MYHOST:/mnt/data/../../etc/passwd,MYHOST:/mnt/data/p",
        "put File@Access@Remove#L3,MYHOST:/mnt/data/out/victim",
        "put File@Access@Copy#L4,MYHOST:/mnt/data/a.dat,MYHOST:/mnt/data/out/victim",
        "put File@Access@Rmdir#L5,MYHOST:/mnt/data/out",
        "put File@Access@Raw#L6,MYHOST:/bin/rm -rf /mnt/data/a.dat /mnt/data",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::string id;
        std::vector<std::string> got = job(line, &id);
        EXPECT_EQ(got, std::vector<std::string>{"File@Access@Status#" + id +
                                                ",NG([Error] Path Info)"});
    }
    EXPECT_EQ(ReadFile(root_.at("/outside/victim")), "untouched");
    EXPECT_EQ(ReadFile(root_.at("/mnt/data/a.dat")), "a");
    EXPECT_FALSE(root_.exists("/mnt/data/p"));
    EXPECT_NE(log().find("refused"), std::string::npos) << "each refusal is logged";
    // The daemon carries on serving jobs.
    std::string id;
    std::vector<std::string> got = job("put File@Access@Mkdir#L7,MYHOST:/mnt/data/new/dir", &id);
    EXPECT_EQ(got, std::vector<std::string>{"File@Access@Status#" + id + ",OK"});
    EXPECT_TRUE(root_.exists("/mnt/data/new/dir"));
}

// A FIFO planted in a data folder (the data disk, a USB medium, the NFS share) is no source of any
// job: each is refused at once, and the helper goes on serving later jobs.
TEST_F(TessindQumo, AFifoInADataFolderHoldsNoJob)
{
    const char* fifos[] = {"/mnt/data/fifo", "/mnt/usb/usb0/fifo", "/var/nfs/fifo"};
    for (const char* f : fifos) {
        root_.mkdir(std::string(f).substr(0, std::string(f).rfind('/')));
        ASSERT_EQ(mkfifo(root_.at(f).c_str(), 0600), 0) << f;
    }
    // Whatever happens, no helper is left waiting in an open of one of them.
    struct Release {
        const TestRoot& root;
        const char* const* names;
        size_t n;
        ~Release()
        {
            for (size_t i = 0; i < n; ++i) {
                const int fd = open(root.at(names[i]).c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    close(fd);
            }
        }
    } release{root_, fifos, sizeof fifos / sizeof fifos[0]};
    struct Case {
        std::string line, result;
    };
    const std::string x = "MYHOST:/var/tmp/XPORT/SWR001D001/";
    const Case cases[] = {
        {"put File@Access@Copy#L1,MYHOST:/mnt/data/fifo,MYHOST:/mnt/usb/usb0/copy", "NG([Error] Source File Open)"},
        {"put File@Access@Copy#L2,MYHOST:/mnt/usb/usb0/fifo,SWR1:/tmp/a.dat", "NG([Error] Source File Open)"},
        {"put File@Access@Copy#L3,MYHOST:/var/nfs/fifo,MYHOST:/mnt/data/copy", "NG([Error] Source File Open)"},
        {"put File@Access@MakeVector#L4,MYHOST:/mnt/data/fifo,MYHOST:/mnt/data/a.zsp", "NG([Error] Source File Open)"},
        {"put File@Frame Memory@TIF2ZFM#L5,MYHOST:/mnt/usb/usb0/fifo," + x + "MA.FMEM_001.ZFM," + x +
             "SA.FMEM_002.ZFM,3,0,0",
         "NG([Error] Source File Open)"},
        {"put File@Frame Memory@ZFM2TIF#L6,MYHOST:/var/nfs/fifo,MYHOST:/mnt/data/a.tif", "NG([Error] Source File Open)"},
        {"put File@Frame Memory@FieldInvert#L7,MYHOST:/mnt/data/fifo", "NG([Error] Source File Open)"},
        {"put File@Access@Copydir#L8,MYHOST:/mnt/data/fifo,MYHOST:/mnt/usb/usb0/tree", "NG([Error] Source File Open)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string id;
        const std::vector<std::string> lines = job(c.line, &id);
        ASSERT_FALSE(lines.empty()) << "the helper answers " << ReadFile(root_.at("/qumo.log"));
        EXPECT_EQ(lines.back().substr(lines.back().find('#')), "#" + id + "," + c.result);
    }
    for (const char* made : {"/mnt/usb/usb0/copy", "/mnt/data/copy", "/mnt/data/a.zsp", "/mnt/data/a.tif",
                             "/mnt/usb/usb0/tree", "/.hosts/SWR1/tmp/a.dat"})
        EXPECT_FALSE(root_.exists(made)) << made;
    struct stat st;
    EXPECT_TRUE(lstat(root_.at("/mnt/data/fifo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    // Later jobs are served.
    root_.write("/mnt/data/a.dat", "a");
    EXPECT_EQ(answer("put File@Access@Copy#L9,MYHOST:/mnt/data/a.dat,MYHOST:/mnt/usb/usb0/a.dat"), "File@Access@Status#ID,OK");
    EXPECT_EQ(ReadFile(root_.at("/mnt/usb/usb0/a.dat")), "a");
}

// A data folder itself is never the source of a Move or a Copydir (nor the folder of a Rmdir),
// and a folder is never copied or moved into itself: the daemon refuses what it can see from the
// line, the helper what only the folders show (a destination that is the source's own parent, a
// host's whole folder). Nothing moves, nothing nests, and the job folder stays where it is.
TEST_F(TessindQumo, AFolderJobNeverTakesADataFolderNorLandsInsideItsSource)
{
    root_.write("/mnt/usb/usb0/show.dat", "medium");
    root_.write("/mnt/data/d/one.dat", "1");
    root_.mkdir("/mnt/data/d/sub");
    ASSERT_EQ(symlink(root_.at("/mnt/data/d/sub").c_str(), root_.at("/mnt/data/tosub").c_str()), 0);
    root_.write("/.hosts/SWR1/dir/reg.dat", "r");
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"put File@Access@Move#L1,MYHOST:/var/tmp,MYHOST:/mnt/data/x", "[Error] Path Info"},
        {"put File@Access@Move#L2,MYHOST:/mnt/usb,MYHOST:/mnt/data/x", "[Error] Path Info"},
        {"put File@Access@Move#L3,MYHOST:/mnt/usb/,MYHOST:/mnt/data/x", "[Error] Path Info"},
        {"put File@Access@Copydir#L4,MYHOST:/mnt/data,MYHOST:/mnt/usb/usb0/x", "[Error] Path Info"},
        {"put File@Access@Copydir#L5,MYHOST:/var/nfs/,MYHOST:/mnt/data/x", "[Error] Path Info"},
        {"put File@Access@Rmdir#L6,MYHOST:/mnt/usb", "[Error] Path Info"},
        {"put File@Access@Copydir#L7,MYHOST:/mnt/data/d,MYHOST:/mnt/data/d/sub", "[Error] Path Info"},
        {"put File@Access@Copydir#L8,MYHOST:/mnt/data/d/,MYHOST:/mnt/data/d", "[Error] Path Info"},
        {"put File@Access@Copydir#L9,MYHOST:/mnt/data/d,MYHOST:/mnt/data/tosub/", "[Error] Path Info"},
        {"put File@Access@Move#L10,MYHOST:/mnt/data/d,MYHOST:/mnt/data/d/sub/", "[Error] Path Info"},
        {"put File@Access@Copydir#L11,SWR1:/dir,SWR1:dir/./sub", "[Error] Path Info"},
        // What only the helper sees: the destination is the source's parent folder (the copy
        // would land on the source), or the source is a host's whole folder.
        {"put File@Access@Copydir#L12,MYHOST:/mnt/data/d,MYHOST:/mnt/data/", "[Error] Dir Operation"},
        {"put File@Access@Move#L13,SWR1:/,MYHOST:/mnt/data/swr1", "[Error] Dir Operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(answer(c.line), std::string("File@Access@Status#ID,NG(") + c.why + ")");
    }
    EXPECT_EQ(ReadFile(root_.at("/mnt/usb/usb0/show.dat")), "medium");
    EXPECT_FALSE(root_.exists("/mnt/data/x"));
    EXPECT_FALSE(root_.exists("/mnt/usb/usb0/x"));
    EXPECT_FALSE(root_.exists("/mnt/data/d/sub/d"));
    EXPECT_FALSE(root_.exists("/mnt/data/d/sub/sub"));
    EXPECT_FALSE(root_.exists("/mnt/data/swr1"));
    EXPECT_EQ(ReadFile(root_.at("/.hosts/SWR1/dir/reg.dat")), "r");
    EXPECT_FALSE(root_.exists("/.hosts/SWR1/dir/sub"));
    // The job folder is where it was: jobs go on, and a folder copies and moves elsewhere.
    EXPECT_EQ(answer("put File@Access@Copydir#L14,MYHOST:/mnt/data/d,MYHOST:/mnt/usb/usb0/"), "File@Access@Status#ID,OK");
    EXPECT_EQ(ReadFile(root_.at("/mnt/usb/usb0/d/one.dat")), "1");
    EXPECT_EQ(answer("put File@Access@Move#L15,MYHOST:/mnt/data/d,MYHOST:/mnt/data/e"), "File@Access@Status#ID,OK");
    EXPECT_EQ(ReadFile(root_.at("/mnt/data/e/one.dat")), "1");
    EXPECT_EQ(answer("put File@Access@Copydir#L16,SWR1:/dir,SWR1:/dir2"), "File@Access@Status#ID,OK");
    EXPECT_EQ(ReadFile(root_.at("/.hosts/SWR1/dir2/reg.dat")), "r");
}

// A name a listing cannot give as one whole entry (a line break in it, or one too long for the
// daemon's line) is left out, and noted in the helper's log; it never becomes two entries. A
// comma in a name stays in it: the date, which holds none, is always the entry's last field.
TEST_F(TessindQumo, AListingNeverSplitsANameIntoTwoEntries)
{
    const std::string dir = "/mnt/data/names/";
    root_.write(dir + "plain.txt", "1");
    root_.write(dir + "c,d.txt", "2");
    root_.write(dir + "a\nINJECTED,Thu Dec 15 09:32:43 2026", "3");
    root_.write(dir + "b\rINJECTED", "4");
    root_.write(dir + std::string(240, 'n'), "5");
    // The longest name that still lists whole: its line is the daemon's longest.
    const std::string longest(255 - dir.size() - 1 - 24, 'm');
    root_.write(dir + longest, "6");
    for (const char* line : {"put File@Access@List#L1,MYHOST:/mnt/data/names", "put File@Access@ListFile#L2,MYHOST:/mnt/data/names/",
                             "put File@Access@Find#L3,MYHOST:/mnt/data/names,*"}) {
        SCOPED_TRACE(line);
        std::string id;
        std::vector<std::string> lines = job(line, &id);
        ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
        const std::string head = "File@Access@Status#" + id + ",";
        EXPECT_EQ(lines.back(), head + "OK");
        lines.pop_back();
        std::vector<std::string> names;
        for (const std::string& l : lines) {
            ASSERT_EQ(l.rfind(head + dir, 0), 0u) << l;
            const size_t comma = l.rfind(',');
            EXPECT_EQ(l.size() - comma - 1, 24u) << "a date in the C library's layout: " << l;
            names.push_back(l.substr(head.size() + dir.size(), comma - head.size() - dir.size()));
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"c,d.txt", longest, "plain.txt"}));
    }
    const std::string notes = ReadFile(root_.at("/qumo.log"));
    EXPECT_NE(notes.find("a\\x0AINJECTED"), std::string::npos) << notes;
    EXPECT_NE(notes.find(std::string(240, 'n')), std::string::npos) << notes;
}

// The helper's log of its messages and jobs never follows a link planted at its name.
TEST_F(TessindQumo, TheHelpersLogNeverFollowsALink)
{
    root_.write("/outside/target", "keep\n");
    root_.remove("/qumo.log");
    ASSERT_EQ(symlink(root_.at("/outside/target").c_str(), root_.at("/qumo.log").c_str()), 0);
    EXPECT_EQ(answer("put File@Access@Mkdir#L1,MYHOST:/mnt/data/new"), "File@Access@Status#ID,OK");
    EXPECT_EQ(ReadFile(root_.at("/outside/target")), "keep\n");
}

}  // namespace
