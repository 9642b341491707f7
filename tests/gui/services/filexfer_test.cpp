// File-transfer engine: transfer lists, the background list, the data-port request and the
// background marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/message.h"
#include "base/netlink.h"
#include "services/filexfer.h"
#include "util/alloc.h"

namespace {
// Drives the file-transfer engine with the text link held down, so that each line it writes stays
// queued for Net_PeekTextQueue. reply hands a tally straight to FileProc, which matches it to a
// waiting request by label or job id. The callbacks onDone and onPort leave what they were given
// in globals, which the tests read after each reply. Every test starts from a reset engine and
// must end with the same count of allocated blocks.
void reply(const char* path, const char* value) { FileProc(MSG_TALLY, (MsgArg)path, (MsgArg)value, 0, 0); }

// SetUp zeroes both, so a label of 0 means that the callback has not run yet.
int g_doneLabel, g_doneArg;
int onDone(int label, int arg, const char*, const char*)
{
    g_doneLabel = label;
    g_doneArg = arg;
    return 0;
}

std::string g_portPath, g_portValue;
int onPort(const char* path, const char* value, int)
{
    g_portPath = path;
    g_portValue = value;
    return 0;
}

class FileXferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        File_Reset();
        Net_TestReset();
        Net_TestSetAutoConnect(false);
        // Taken after both resets, so blocks left by an earlier test do not enter the balance.
        used_ = UsedMemPtr;
        g_doneLabel = g_doneArg = 0;
    }
    void TearDown() override
    {
        File_Reset();
        Net_TestReset();  // queued lines are counted blocks too
        // Compared only after the engine and the text queue have given back their blocks; a list
        // node that a test leaves behind shows here as a difference.
        EXPECT_EQ(used_, UsedMemPtr);
    }
    int used_ = 0;
};
}  // namespace

TEST_F(FileXferTest, ListBuildersRefuseAppendAndRemove)
{
    XferNode* list = nullptr;
    // A name over its field is refused, never cut (a cut name is another file).
    std::string longName = "MYHOST:/var/tmp/" + std::string(200, 'a');
    // 16 characters of host and directory and 200 letters make 216; the longest name accepted
    // below has 127. Source and destination are both checked, and a refused name leaves the head
    // null.
    EXPECT_EQ(-1, File_XferList_Add(&list, longName.c_str(), "SWR000D001:X.SST"));
    EXPECT_EQ(-1, File_XferList_Add(&list, "A", longName.c_str()));
    EXPECT_EQ(nullptr, list);
    std::string longest = "MYHOST:/var/tmp/" + std::string(111, 'a');  // 127 characters
    EXPECT_EQ(0, File_XferList_Add(&list, longest.c_str(), "SWR000D001:X.SST"));
    EXPECT_EQ(0, File_XferList_Add(&list, "A", "B"));
    EXPECT_EQ(-1, File_XferList_Add(&list, "A,B", "C"));   // a comma would add a field
    // Each queued line ends with a line feed, so one inside a name would split the request into
    // two lines.
    EXPECT_EQ(-1, File_XferList_Add(&list, "A", "C\nput x"));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(127u, strlen(list->source));
    EXPECT_EQ(XFER_NEW, list->state);
    EXPECT_EQ(9999, list->import_no[0]);
    ASSERT_NE(nullptr, list->next);
    EXPECT_EQ(nullptr, list->next->next);

    // Both names must match before a node goes: "A" with another destination removes nothing, "A"
    // with "B" removes the second node.
    File_XferList_Remove(&list, "A", "nothing");
    EXPECT_NE(nullptr, list->next);
    File_XferList_Remove(&list, "A", "B");
    EXPECT_EQ(nullptr, list->next);
    File_XferList_RemoveAll(&list);
    EXPECT_EQ(nullptr, list);
}

TEST_F(FileXferTest, BackgroundListLabelsLinesAndEnd)
{
    XferNode* list = nullptr;
    File_XferList_Add(&list, "SWR000D001:VERSION.DAT", "MYHOST:/var/tmp/version2/SWR1");
    File_XferList_Add(&list, "FXU000D001:VERSION.DAT", "MYHOST:/var/tmp/version2/FXU1");
    XferNode* empty = nullptr;
    // An empty list is refused and uses up no label, since the next list still gets labels 1 to 3.
    EXPECT_EQ(-1, File_ExecTransferList_BG(&empty, onDone, 0));

    int label = File_ExecTransferList_BG(&list, onDone, 42);
    EXPECT_EQ(3, label);  // nodes take 1 and 2, the request 3
    std::vector<std::string> want = {
        "put File@Transfer@Transfer#L1,SWR000D001:VERSION.DAT,MYHOST:/var/tmp/version2/SWR1\n",
        "put File@Transfer@Transfer#L2,FXU000D001:VERSION.DAT,MYHOST:/var/tmp/version2/FXU1\n",
    };
    // Both lines are queued at once; the second does not wait for the answer to the first.
    EXPECT_EQ(want, Net_PeekTextQueue());

    // The acknowledgement ties label 1 to job 77. The status lines that follow carry only the job
    // number, so a node without one could not be matched.
    reply("File@Transfer@Transfer", "L1,77");
    reply("File@Transfer@Transfer", "L2");     // no job id: dropped
    reply("File@Transfer@Transfer", "Lx,78");  // belongs to no request
    EXPECT_EQ(XFER_ACK, list->state);
    EXPECT_EQ(XFER_SENT, list->next->state);
    reply("File@Transfer@Transfer", "L2,78");
    reply("File@Transfer@Status", "99,OK");    // unknown job
    reply("File@Transfer@Status", "77,OK");
    EXPECT_EQ(XFER_OK, list->state);
    EXPECT_STREQ("VERSION.DAT: OK", list->result);
    // One of two nodes has ended, so the callback still waits.
    EXPECT_EQ(0, g_doneLabel);
    reply("File@Transfer@Status", "78,NG(no such file)");
    // A failed file ends its node as well. With both nodes ended the callback gets the request's
    // label, not a node's.
    EXPECT_EQ(3, g_doneLabel);
    EXPECT_EQ(42, g_doneArg);
    // The engine clears the caller's own pointer when the list ends, so that variable must live as
    // long as the request.
    EXPECT_EQ(nullptr, list);  // nodes given back, head cleared
    EXPECT_EQ(0, File_QueueCount());
}

TEST_F(FileXferTest, DataPortStatusRequestAndAnswer)
{
    // "@" separates the parts of a path, so a device name that holds one is refused.
    EXPECT_EQ(-1, File_StatusFMDataPort("SWR1@x", onPort, 0));
    int label = File_StatusFMDataPort("SWR1", onPort, 5);
    ASSERT_GT(label, 0);
    // Written at once: with the link down the line stays queued.
    EXPECT_EQ(std::vector<std::string>{"put File@Status@FM Data Port Status@SWR1#L" + std::to_string(label) + "\n"},
              Net_PeekTextQueue());
    std::string ack = "L" + std::to_string(label) + ",31";
    reply("File@Status@FM Data Port Status@SWR1", ack.c_str());
    reply("File@Status@FM Data Port Status@SWR1", "31,1,2");  // three fields: dropped
    EXPECT_EQ(1, File_QueueCount());
    reply("File@Status@FM Data Port Status@SWR1", "31,1");
    // The callback gets the full path and the value as it came, job number included.
    EXPECT_EQ("File@Status@FM Data Port Status@SWR1", g_portPath);
    EXPECT_EQ("31,1", g_portValue);
    EXPECT_EQ(0, File_QueueCount());
}

TEST_F(FileXferTest, BackgroundMarks)
{
    struct Case {
        uint32_t setPage;
        int value;
        uint32_t checkPage;
        int want;
    } cases[] = {
        {0, 1, 0x71620000, 0},  // "all" leaves the last File page clear
        {0, 1, 0, 1},
        {0, 1, 0x71210000, 1},
        {0x71230000, 1, 0x7123AB00, 1},  // variant byte ignored
        {0x71230000, 1, 0x71230001, 0},  // a sub-page is another page
        {0x12340000, 1, 0, 0},           // not a File page
        {0x71230000, 2, 0, 0},           // value above 1 refused
    };
    for (const Case& c : cases) {
        // Page 0 addresses all File pages at once, which makes each case independent of the one
        // before.
        BkgdFileTransfer_Set(0, 0);
        BkgdFileTransfer_Set(c.setPage, c.value);
        EXPECT_EQ(c.want, BkgdFileTransfer_Check(c.checkPage)) << std::hex << c.setPage << " " << c.checkPage;
    }
    EXPECT_EQ(-1, BkgdFileTransfer_Set(0x71230000, 2));
    // Disk marks are kept apart from File marks: page 0 finds this one, a File page does not.
    BkgdHDDTransfer_Set(0x25620000, 1);
    EXPECT_EQ(1, BkgdHDDTransfer_Check(0));
    EXPECT_EQ(1, BkgdHDDTransfer_Check(0x25620000));
    EXPECT_EQ(0, BkgdHDDTransfer_Check(0x71230000));
    EXPECT_EQ(0, BkgdFileTransfer_PaneQuit());
}
