// The file-transfer engine in a running kw4: labels, single requests and their replies,
// finds, transfer lists in batches with their staging steps, retries, conversions, imports,
// result texts, Cancel, route lamps, the install put and the loss of the daemon link.
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "app/tally.h"
#include "app/version.h"
#include "filexfer_fixture.h"
#include "support/kw4harness.h"
#include "util/log.h"

using namespace fxfix;

namespace {

// Appends n nodes, FMEM_001.ZFM upwards on SWR000D001, each bound for ST01.ZFM upwards. dstDir is
// joined to the name as it stands, so it must carry its host and end in a slash. The result holds
// the destination paths in list order.
std::vector<std::string> stills(XferNode** list, int n, const char* dstDir)
{
    std::vector<std::string> names;
    for (int i = 1; i <= n; i++) {
        char src[64], dst[96];
        snprintf(src, sizeof src, "SWR000D001:FMEM_%03d.ZFM", i);
        snprintf(dst, sizeof dst, "%sST%02d.ZFM", dstDir, i);
        File_XferList_Add(list, src, dst);
        names.push_back(dst);
    }
    return names;
}

}  // namespace

TEST_F(FileTest, LabelsNumberNodesThenTheEntry)
{
    EXPECT_EQ(File_ExecMkdir("MYHOST:/mnt/data/a", recordCall, 0), 1);  // the first label
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "MYHOST:/mnt/data/x", "MYHOST:/mnt/usb/x");
    File_XferList_Add(&list, "MYHOST:/mnt/data/y", "MYHOST:/mnt/usb/y");
    File_XferList_Add(&list, "MYHOST:/mnt/data/z", "MYHOST:/mnt/usb/z");
    // The Mkdir above took label 1. The list then labels its nodes before itself, 2, 3 and 4, and
    // the entry gets the next one, 5. Callers know the list by 5, while the daemon only sees the
    // node labels.
    const int label = File_ExecCopyList(&list, recordCall, 7);
    EXPECT_EQ(label, 5);  // nodes 2, 3, 4, then the entry
    EXPECT_EQ(list->label, 2u);
    EXPECT_EQ(list->next->next->label, 4u);
    const int pane = Pane_GetActiveID();
    std::string title;
    ASSERT_TRUE(topProgress(&title));
    EXPECT_EQ(title, "Copy");
    EXPECT_EQ(topMessage(), "Just a moment, please...");
    // The same list again (a next batch) keeps its entry, label and pane.
    EXPECT_EQ(File_ExecCopyList(&list, recordCall, 7), 5);
    EXPECT_EQ(Pane_GetActiveID(), pane);
    // Two entries: the Mkdir, still unanswered, and the one copy list. The second call found its
    // own entry by the list and added none.
    EXPECT_EQ(File_QueueCount(), 2);
    // The list was executed twice, yet each node has one line here: a node that is already out is
    // not sent again.
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "put File@Access@Mkdir#L1,MYHOST:/mnt/data/a",
                          "put File@Access@Copy#L2,MYHOST:/mnt/data/x,MYHOST:/mnt/usb/x",
                          "put File@Access@Copy#L3,MYHOST:/mnt/data/y,MYHOST:/mnt/usb/y",
                          "put File@Access@Copy#L4,MYHOST:/mnt/data/z,MYHOST:/mnt/usb/z",
                      }));
    XferNode* empty = nullptr;
    EXPECT_EQ(File_ExecCopyList(&empty, recordCall, 0), -1);
    // The active pane is still that of the first list, so the refused call neither opened nor
    // closed one.
    EXPECT_EQ(Pane_GetActiveID(), pane) << "an empty list opens no pane";
}

TEST_F(FileTest, SingleRequestsSendTheirLineAndEndOnTheirStatus)
{
    // Each op is a lambda without captures, so it fits a plain function pointer. Each line is a
    // printf format whose %d takes the label the call returns, and kind is what the status message
    // must report.
    struct Case {
        int (*op)();
        const char* line;
        int kind;
    } cases[] = {
        {[] { return File_ExecTransfer("MYHOST:/mnt/data/a", "SWR000D001:a", recordCall, 3); },
         "put File@Transfer@Transfer#L%d,MYHOST:/mnt/data/a,SWR000D001:a", FREQ_TRANSFER},
        {[] { return File_ExecFmPut("MYHOST:/var/tmp/a.ZFM", "SWR000D001:FMEM_001.ZFM", recordCall, 3); },
         "put File@Frame Memory@PutV3#L%d,MYHOST:/var/tmp/a.ZFM,SWR000D001:FMEM_001.ZFM", FREQ_PUTV3},
        {[] { return File_ExecFmGet("SWR000D001:FMEM_001.ZFM", "MYHOST:/var/tmp/a.ZFM", recordCall, 3); },
         "put File@Frame Memory@Get#L%d,SWR000D001:FMEM_001.ZFM,MYHOST:/var/tmp/a.ZFM", FREQ_GET},
        {[] { return File_ExecFmCtrlGet("SWR000D001:FMEM.ZFC", "MYHOST:/var/tmp/c", recordCall, 3); },
         "put File@Frame Memory@GetCtrl#L%d,SWR000D001:FMEM.ZFC,MYHOST:/var/tmp/c", FREQ_GETCTRL},
        {[] { return File_ExecMkdir("MYHOST:/mnt/usb/d", recordCall, 3); }, "put File@Access@Mkdir#L%d,MYHOST:/mnt/usb/d",
         FREQ_MKDIR},
        {[] { return File_ExecCopy("MYHOST:/mnt/data/a", "MYHOST:/mnt/usb/a", recordCall, 3); },
         "put File@Access@Copy#L%d,MYHOST:/mnt/data/a,MYHOST:/mnt/usb/a", FREQ_COPY},
        {[] { return File_ExecCopydir("MYHOST:/mnt/data/d/", "MYHOST:/mnt/usb/", recordCall, 3); },
         "put File@Access@Copydir#L%d,MYHOST:/mnt/data/d/,MYHOST:/mnt/usb/", FREQ_COPYDIR},
        {[] { return File_ExecRmdir("MYHOST:/mnt/usb/d", recordCall, 3); }, "put File@Access@Rmdir#L%d,MYHOST:/mnt/usb/d",
         FREQ_RMDIR},
        {[] { return File_ExecMove("MYHOST:/mnt/usb/a", "MYHOST:/mnt/usb/b", recordCall, 3); },
         "put File@Access@Move#L%d,MYHOST:/mnt/usb/a,MYHOST:/mnt/usb/b", FREQ_MOVE},
        {[] { return File_ExecRemove("MYHOST:/mnt/usb/b", recordCall, 3); }, "put File@Access@Remove#L%d,MYHOST:/mnt/usb/b",
         FREQ_REMOVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Both records are emptied for each case, because the checks below expect exactly one
        // callback and one message.
        fileMsgs().clear();
        calls().clear();
        const int label = c.op();
        char want[256];
        snprintf(want, sizeof want, c.line, label);
        const std::vector<std::string> lines = take();
        ASSERT_EQ(lines, std::vector<std::string>{want});
        // Labels keep counting from case to case, so 900 + label gives every request a job number
        // of its own.
        answer(lines[0], 900 + label, "NG([Error] Source File Open)");
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].label, label);
        EXPECT_EQ(calls()[0].arg, 3);
        // The daemon's text reaches the callback unchanged, NG and brackets included. The request
        // ends on a failure just as it would on OK.
        EXPECT_EQ(calls()[0].text, "NG([Error] Source File Open)");
        ASSERT_EQ(msgsOf(LMSG_FILESTATUS).size(), 1u);
        EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].kind, c.kind);
        EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].label, label);
        EXPECT_EQ(File_QueueCount(), 0);
    }
}

TEST_F(FileTest, FieldsTheLineCannotCarryAreRefused)
{
    // A comma separates the fields of a line, so this name would read as one field too many.
    EXPECT_EQ(File_ExecCopy("MYHOST:/mnt/data/a,b", "MYHOST:/mnt/usb/", recordCall, 0), -1);
    // A line feed ends a command. Sent as it is, the rest of this path would be a second command,
    // an Rmdir of /mnt/data.
    EXPECT_EQ(File_ExecRemove("MYHOST:/mnt/usb/a\nput File@Access@Rmdir#L1,MYHOST:/mnt/data", recordCall, 0), -1);
    EXPECT_EQ(File_ExecFind2("MYHOST:/mnt/usb", 3, "*,*", recordCall, 0), -1);
    // The prefix has 16 characters, so the path comes to 128. A shortened path would name another
    // directory, which is why the call must fail instead.
    EXPECT_EQ(File_ExecMkdir(("MYHOST:/mnt/usb/" + std::string(112, 'd')).c_str(), recordCall, 0), -1)
        << "over its field: refused, not cut";
    // A refusal must leave nothing behind: no entry waiting for an answer that cannot come, and no
    // line to the daemon.
    EXPECT_EQ(File_QueueCount(), 0);
    EXPECT_TRUE(take().empty());
}

TEST_F(FileTest, AFolderListKeepsANameWithACommaWhole)
{
    // The date (last) holds no comma; the name before it may.
    XferNode*& list = list_;
    File_XferList_Add(&list, "MYHOST:/mnt/usb/d1", "");
    File_ExecListDirList(&list, recordCall, 0);
    const std::vector<std::string> lines = take();
    ASSERT_EQ(lines.size(), 1u);
    // The acknowledgement ties label to job 78. Status lines carry only the job number, so without
    // this step the next line would belong to no request.
    reply(pathOf(lines[0]), "L" + std::to_string(labelOf(lines[0])) + ",78");
    reply(statusOf(lines[0]), "78,/mnt/usb/d1/a,b.txt,Thu Dec 15 09:32:43 2026");
    const std::vector<FileMsg> got = msgsOf(LMSG_FILESTATUS);
    ASSERT_EQ(got.size(), 1u);
    // The split is at the last comma: what follows it is the date, and "a,b.txt" stays in one
    // piece.
    EXPECT_EQ(got[0].text, "/mnt/usb/d1/a,b.txt");
}

TEST_F(FileTest, FindGivesEntriesWithTheirDateThenEnds)
{
    const int label = File_ExecFind("MYHOST:/mnt/usb", "*.*.*", recordCall, 4);
    std::vector<std::string> lines = take();
    EXPECT_EQ(lines, std::vector<std::string>{"put File@Access@Find#L" + std::to_string(label) + ",MYHOST:/mnt/usb,*.*.*"});
    // From here on job 77 stands for this find. The status lines below name the job and not the
    // label.
    reply("File@Access@Find", "L" + std::to_string(label) + ",77");
    reply("File@Access@Status", "77,/mnt/usb/A.B.C,Thu Dec 15 09:32:43 2026");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].text, "/mnt/usb/A.B.C");
    // The weekday and the seconds are dropped: "Thu Dec 15 09:32:43 2026" becomes "Dec.15.2026
    // 09:32".
    EXPECT_EQ(calls()[0].extra, "Dec.15.2026 09:32");
    ASSERT_EQ(msgsOf(LMSG_FILESTATUS).size(), 1u);
    EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].text, "/mnt/usb/A.B.C");
    // A bare OK is the end and not an entry. The callback is told by a null text, the page by
    // LMSG_FINDSTATUS instead of LMSG_FILESTATUS.
    reply("File@Access@Status", "77,OK");
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_TRUE(calls()[1].nullText);
    ASSERT_EQ(msgsOf(LMSG_FINDSTATUS).size(), 1u);
    EXPECT_EQ(msgsOf(LMSG_FINDSTATUS)[0].kind, FREQ_FIND);
    EXPECT_EQ(msgsOf(LMSG_FINDSTATUS)[0].text, "") << "a find that ran carries no answer";
    EXPECT_EQ(File_QueueCount(), 0);

    // FindZFM: seven fields are one entry, split in place; anything shorter ends it.
    const int z = File_ExecFindZFM("MYHOST:/mnt/usb", "*.ZFM", recordCall, 0);
    take();
    reply("File@Access@FindZFM", "L" + std::to_string(z) + ",78");
    // The job number is not counted: the path and six numbers make the seven fields.
    reply("File@Access@Status", "78,/mnt/usb/A.ZFM,1,2,3,4,5,6");
    reply("File@Access@Status", "78,1,2,3");
    // Two calls came from the first find and two from this one: its entry, then the null text that
    // ends it.
    ASSERT_EQ(calls().size(), 4u);
    EXPECT_EQ(calls()[2].text, "/mnt/usb/A.ZFM");
    EXPECT_TRUE(calls()[3].nullText);
    EXPECT_EQ(File_QueueCount(), 0);
    // Unlabelled lines and unknown jobs change nothing.
    reply("File@Access@Remove", "Lx,79");
    // "Lx" carries no number, so job 79 was tied to no request and its status is dropped.
    reply("File@Access@Status", "79,OK");
    EXPECT_EQ(calls().size(), 4u);

    // A find the helper could not run ends as well, and its end carries the helper's answer.
    const int missing = File_ExecFind2("MYHOST:/mnt/usb/gone/", 1, "*.TIF", recordCall, 0);
    take();
    reply("File@Access@Find2", "L" + std::to_string(missing) + ",80");
    reply("File@Access@Status", "80,NG([Error] Dir Operation)");
    // One message is from the first find and one from this. The FindZFM between them ended through
    // its callback without posting LMSG_FINDSTATUS.
    ASSERT_EQ(msgsOf(LMSG_FINDSTATUS).size(), 2u);
    EXPECT_EQ(msgsOf(LMSG_FINDSTATUS)[1].label, missing);
    EXPECT_EQ(msgsOf(LMSG_FINDSTATUS)[1].text, "NG([Error] Dir Operation)");
    // The callback gets the same null text after a failure as after a complete find. Only the
    // message tells the two apart.
    EXPECT_TRUE(calls().back().nullText);
    EXPECT_EQ(File_QueueCount(), 0);

}

// 20 stills from a switcher to the card: 8 Gets to staging files, each followed by the copy to
// the card and the removal of its staging file; the next 8 only once the first have ended.
TEST_F(FileTest, StillsToTheCardRunInBatchesOfEight)
{
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    stills(&list, 20, "MYHOST:/mnt/usb/FM/");
    const int label = File_ExecTransferList(&list, recordCall, 9);
    const int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    unsigned job = 100;
    int batches = 0;
    // The batches start at nodes 1, 9 and 17. The lines taken at the top of a turn were sent when
    // the last removal of the turn before was answered.
    for (int first = 1; first <= 20; first += 8) {
        batches++;
        std::vector<std::string> lines = take();
        // For first = 17, 17 + 8 = 25 is past 21, so the last batch has 21 - 17 = 4 nodes. The
        // earlier ones have 8.
        const int n = first + 8 > 21 ? 21 - first : 8;
        ASSERT_EQ((int)lines.size(), n) << "batch from " << first;
        for (int i = 0; i < n; i++) {
            char want[160];
            snprintf(want, sizeof want, "put File@Frame Memory@Get#L%d,SWR000D001:FMEM_%03d.ZFM,MYHOST:/var/tmp/FM/ST%02d.ZFM",
                     first + i, first + i, first + i);
            EXPECT_EQ(lines[i], want);
        }
        // Each node goes through its own chain of Get, Copy and Remove. Every OK must bring out
        // exactly one new line, the next step of that same node, while the other nodes of the
        // batch wait for their answers.
        for (int i = 0; i < n; i++) {
            answer(lines[i], ++job, "OK");
            std::vector<std::string> copy = take();
            char want[160];
            // The copy goes out under the label its Get had, so a node keeps one label through its
            // steps. Nodes 1 to 20 were labelled first, hence label = node number.
            snprintf(want, sizeof want, "put File@Access@Copy#L%d,MYHOST:/var/tmp/FM/ST%02d.ZFM,MYHOST:/mnt/usb/FM/ST%02d.ZFM",
                     first + i, first + i, first + i);
            ASSERT_EQ(copy, std::vector<std::string>{want});
            answer(copy[0], ++job, "OK");
            std::vector<std::string> rm = take();
            ASSERT_EQ(rm.size(), 1u);
            EXPECT_EQ(rm[0].rfind("put File@Access@Remove#L", 0), 0u) << rm[0];
            // False only for the fourth node of the batch from 17, the last of the list. For every
            // other node the pane must still be the one opened at the start.
            if (i < n - 1 || first + 8 <= 20) {
                EXPECT_EQ(Pane_GetActiveID(), pane) << "the pane stays open across batches";
            }
            // This answer finishes the node. When it is the last open one of its batch, the next
            // batch is sent, or the list ends if no node is left.
            answer(rm[0], ++job, "OK");
        }
    }
    EXPECT_EQ(batches, 3);
    // The callback belongs to the list, not to its nodes: 20 stills and 60 answers give one call,
    // with the entry's label.
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].label, label);
    EXPECT_EQ(calls()[0].arg, 9);
    const std::vector<FileMsg> end = msgsOf(LMSG_FILESTATUS);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].kind, FREQ_XFER_LIST);
    ASSERT_EQ(end[0].results.size(), 20u);
    // A result line is the file name of the source, a colon and the answer. The staging and card
    // names do not show up in it.
    EXPECT_EQ(end[0].results[19], "FMEM_020.ZFM: OK");
    EXPECT_EQ(end[0].states, std::vector<int>(20, XFER_OK));
    EXPECT_FALSE(Pane_Exist(pane));
    // The engine clears the caller's pointer through the address it was given when the list ends.
    // It therefore holds that address for as long as the list runs.
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(File_QueueCount(), 0);
}

TEST_F(FileTest, OnARamDiskStillsGoOneAtATime)
{
    GL_IsRamDisk = 1;
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    stills(&list, 3, "MYHOST:/mnt/usb/");
    File_ExecTransferList(&list, recordCall, 0);
    // With the RAM disk flag set the first batch is one still. Without it all three would go out
    // at once, as they are fewer than eight.
    EXPECT_EQ(take().size(), 1u);
    GL_IsRamDisk = 0;
}

TEST_F(FileTest, DotParenthesisFailuresAreRetriedThreeTimes)
{
    // Three failures still leave the last attempt to succeed; a fourth uses it up. That is one
    // first send and three retries.
    for (int failures : {3, 4}) {
        SCOPED_TRACE(failures);
        // Labels start at 1 again after the reset, so both turns can expect the same "#L1" line.
        File_Reset();
        calls().clear();
        fileMsgs().clear();
        XferNode*& list = list_;  // outlives the test body: the engine may still hold it
        File_XferList_Add(&list, "MYHOST:/mnt/data/setup.SST", "SWR000D001:setup.SST");
        File_ExecTransferList(&list, recordCall, 0);
        const std::vector<std::string> first = take();
        ASSERT_EQ(first, std::vector<std::string>{"put File@Transfer@Transfer#L1,MYHOST:/mnt/data/setup.SST,SWR000D001:setup.SST"});
        unsigned job = 10;
        for (int i = 0; i < failures; i++) {
            // The full stop before the closing bracket is what makes this failure one to retry.
            // "No Space)" in the next test lacks it and stands at once.
            answer(first[0], ++job, "NG([Error] Transfer Result.)");
            // The failures at i = 0, 1 and 2 bring attempts 2, 3 and 4, under the same label and
            // with the same text. The failure at i = 3 brings nothing more.
            if (i < 3) {
                EXPECT_EQ(take(), first) << "attempt " << i + 2 << " sends the same line";
            }
        }
        if (failures == 3) {
            answer(first[0], ++job, "OK");
            ASSERT_EQ(msgsOf(LMSG_FILESTATUS).size(), 1u);
            EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].states, std::vector<int>{XFER_OK});
        } else {
            EXPECT_TRUE(take().empty()) << "a fourth NG stands";
            ASSERT_EQ(msgsOf(LMSG_FILESTATUS).size(), 1u);
            EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].states, std::vector<int>{XFER_NG});
            EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].results[0], "setup.SST: NG([Error] Transfer Result.)");
        }
        EXPECT_EQ(File_QueueCount(), 0);
    }
}

TEST_F(FileTest, FailuresGoToThePaneAndPercentCountsDoneNodes)
{
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "MYHOST:/mnt/data/a", "SWR000D001:a");
    File_XferList_Add(&list, "MYHOST:/mnt/data/b", "SWR000D001:b");
    File_ExecTransferList(&list, recordCall, 0);
    const std::vector<std::string> lines = take();
    ASSERT_EQ(lines.size(), 2u);
    answer(lines[0], 21, "NG([Error] No Space)");
    std::string title, text;
    int percent = -1;
    ASSERT_TRUE(topProgress(&title, &text, &percent));
    EXPECT_EQ(title, "Transfer");
    EXPECT_EQ(text, "a: NG([Error] No Space)\n");
    // One node of two has ended. A failed node counts as done, since the percentage shows progress
    // and not success.
    EXPECT_EQ(percent, 50);
    EXPECT_EQ(topMessage(), "a: NG([Error] No Space)");
    h_.pass();
    const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR");
    // The picture is written only when the variable names a directory, so an ordinary run leaves
    // no file.
    if (dir)
        SDL_SaveBMP(Screen, (std::string(dir) + "/filexfer_progress.bmp").c_str());
}

TEST_F(FileTest, RegisterDataIsConvertedForOlderSwitcherSoftware)
{
    // The conversion depends on this flag together with the software version and model of the
    // target switcher. Entry 0 of DEV_Swr is SWR000D001.
    GL_Torvelin = 1;
    strcpy(DEV_Swr[0].version, "5.45");
    DEV_Swr[0].model_type = 1;
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "MYHOST:/mnt/usb/SETUP.SST", "SWR000D001:SETUP.SST");
    File_XferList_Add(&list, "MYHOST:/mnt/usb/MY SETUP.SST", "SWR000D001:OTHER.SST");  // a blank: never on a command line
    File_ExecTransferList(&list, recordCall, 0);
    std::vector<std::string> lines = take();
    ASSERT_EQ(lines.size(), 2u);
    // The converter is run with the switcher's version, the source and a staging file in /var/tmp.
    // It gets plain paths, without the host in front.
    EXPECT_EQ(lines[0], "put File@Access@Raw#L1,MYHOST:/usr/local/sbin/tq_setup 5.45 /mnt/usb/SETUP.SST /var/tmp/SETUP.SST");
    // Blanks separate the arguments of a command line, so this path would fall apart into two. The
    // file goes to its staging place by a Copy, whose fields are separated by commas.
    EXPECT_EQ(lines[1], "put File@Access@Copy#L2,MYHOST:/mnt/usb/MY SETUP.SST,MYHOST:/var/tmp/MY SETUP.SST");
    std::string text;
    ASSERT_TRUE(topProgress(nullptr, &text));
    EXPECT_EQ(text, "File Converting...\n");
    // The conversion fails: the file goes unconverted and says so.
    answer(lines[0], 31, "NG([Error] Command Result)");
    std::vector<std::string> plain = take();
    // After the failed conversion the source is the original on the card, not the staging file,
    // which may be missing or incomplete.
    EXPECT_EQ(plain, std::vector<std::string>{"put File@Transfer@Transfer#L1,MYHOST:/mnt/usb/SETUP.SST,SWR000D001:SETUP.SST"});
    answer(plain[0], 32, "OK");
    XferNode* first = list;
    EXPECT_STREQ(first->result, "SETUP.SST: Can't convert file. It is not supported version.");
    // The result text and the state differ on purpose here: the file did arrive, and the text only
    // warns that it went unconverted.
    EXPECT_EQ(first->state, XFER_OK);
    GL_Torvelin = 0;
}

TEST_F(FileTest, ImportNumbersItsStillsAndCountsItsSteps)
{
    TestRoot& root = h_.root();
    SYS_FmemV6 = 0;
    // The counter starts at 5, so the first still takes the table entry with i = 4, register 41 +
    // 4 = 45, and the second takes 46.
    File_ExecFmImportStartRegNoSet(5);
    for (int i = 0; i < 10; i++)
        File_ExecFmImportRegNoSet(40 + i, i);  // counter value i + 1 imports to register 41 + i
    // The index is outside the table, so the call is refused and the registers set above stay as
    // they are.
    EXPECT_EQ(File_ExecFmImportRegNoSet(41, 5662), -1);
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_ImportAdd(&list, "MYHOST:/mnt/usb/PICTURE1.TIF", "SWR000D002", 0);
    File_XferList_ImportAdd(&list, "MYHOST:/mnt/usb/PHOTO.JPG", "SWR000D002", 0);
    const int label = File_ExecFmImportList(&list, recordCall, 0);
    std::vector<std::string> lines = take();
    const std::string work = "MYHOST:/var/tmp/XPORT/SWR000D002/MPICTURE1.FMEM_001.ZFM,MYHOST:/var/tmp/XPORT/SWR000D002/SPICTURE1.FMEM_002.ZFM";
    // One TIFF gives two stills, an M and an S file, in a staging directory named after the target
    // switcher. One line makes both, under the node's label.
    ASSERT_EQ(lines, std::vector<std::string>{"put File@Frame Memory@TIF2ZFM#L1,MYHOST:/mnt/usb/PICTURE1.TIF," + work + ",3,0,0"});
    // The JPEG is marked at once and gets no line, but it does not stop the TIFF before it.
    EXPECT_EQ(list->next->state, XFER_ERROR) << "a JPEG cannot be imported";
    // No helper runs in this test, so the files the conversion would leave are written by hand
    // before its OK is given.
    root.write("/var/tmp/XPORT/SWR000D002/MPICTURE1.FMEM_001.ZFM", "m");
    root.write("/var/tmp/XPORT/SWR000D002/SPICTURE1.FMEM_002.ZFM", "s");
    answer(lines[0], 41, "OK");
    lines = take();
    EXPECT_EQ(lines, std::vector<std::string>{"put File@Frame Memory@PutV3#L1,MYHOST:/var/tmp/XPORT/SWR000D002/MPICTURE1.FMEM_001.ZFM,SWR000D002:FMEM_045.ZFM"});
    // Already 7 although only the first put is out: both stills draw their number, 5 and 6, before
    // the first is sent.
    EXPECT_EQ(File_ImportCounter(2), 7);
    // Three steps count: the conversion and the two puts. The removals that follow are not part of
    // the total, so the text reads [3/3] before they begin.
    EXPECT_STREQ(list->result, "PICTURE1.TIF: OK [1/3]");
    answer(lines[0], 42, "OK");
    lines = take();
    EXPECT_EQ(lines, std::vector<std::string>{"put File@Frame Memory@PutV3#L1,MYHOST:/var/tmp/XPORT/SWR000D002/SPICTURE1.FMEM_002.ZFM,SWR000D002:FMEM_046.ZFM"});
    EXPECT_STREQ(list->result, "PICTURE1.TIF: OK [2/3]");
    answer(lines[0], 43, "OK");
    lines = take();
    EXPECT_EQ(lines, std::vector<std::string>{"put File@Access@Remove#L1,MYHOST:/var/tmp/XPORT/SWR000D002/MPICTURE1.FMEM_001.ZFM"});
    EXPECT_STREQ(list->result, "PICTURE1.TIF: OK [3/3]");
    // The daemon's part again: the file goes before its removal is answered, as it would on the
    // machine.
    root.remove("/var/tmp/XPORT/SWR000D002/MPICTURE1.FMEM_001.ZFM");
    answer(lines[0], 44, "OK");
    lines = take();
    EXPECT_EQ(lines, std::vector<std::string>{"put File@Access@Remove#L1,MYHOST:/var/tmp/XPORT/SWR000D002/SPICTURE1.FMEM_002.ZFM"});
    root.remove("/var/tmp/XPORT/SWR000D002/SPICTURE1.FMEM_002.ZFM");
    answer(lines[0], 45, "OK");
    ASSERT_EQ(msgsOf(LMSG_FILESTATUS).size(), 1u);
    EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].label, label);
    // The states are in list order, one for each node, with the JPEG's error kept beside the
    // TIFF's success.
    EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].states, (std::vector<int>{XFER_OK, XFER_ERROR}));
}

TEST_F(FileTest, AListThatCannotBeSentEndsOnTheNextTick)
{
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_ImportAdd(&list, "MYHOST:/mnt/usb/PHOTO.JPG", "SWR000D001", 0);
    const int label = File_ExecFmImportList(&list, recordCall, 0);
    // The only node is a JPEG, so there is nothing to send and no answer will ever come to end the
    // list.
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(msgsOf(LMSG_FILESTATUS).empty()) << "the page gets its label first";
    // One pass of the main loop ends the list. Ending it inside the call would post a message with
    // a label the caller has not yet been given.
    h_.pass();
    ASSERT_EQ(msgsOf(LMSG_FILESTATUS).size(), 1u);
    EXPECT_EQ(msgsOf(LMSG_FILESTATUS)[0].label, label);
    EXPECT_EQ(File_QueueCount(), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(FileTest, ResultTextsKeepTheirLimit)
{
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    const std::string name(110, 'N');
    File_XferList_Add(&list, ("SWR000D001:" + name).c_str(), "MYHOST:/mnt/data/x");
    File_ExecTransferList(&list, recordCall, 0);
    std::vector<std::string> lines = take();
    ASSERT_EQ(lines.size(), 1u);
    answer(lines[0], 51, "NG([Error] Destination File Write and a long reason after it)");
    ASSERT_EQ(msgsOf(LMSG_FILESTATUS).size(), 1u);
    const std::string r = msgsOf(LMSG_FILESTATUS)[0].results[0];
    // 110 characters of name and 2 for ": " make 112, which leaves 10 for the answer. The name is
    // kept whole and the reason is cut.
    EXPECT_EQ(r.size(), 122u);
    EXPECT_EQ(r.substr(0, 112), name + ": ");
}

TEST_F(FileTest, CancelStopsAcknowledgedNodesAndEndsTheList)
{
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "MYHOST:/mnt/data/a", "MYHOST:/mnt/usb/a");
    File_XferList_Add(&list, "MYHOST:/mnt/data/b", "MYHOST:/mnt/usb/b");
    File_XferList_Add(&list, "MYHOST:/mnt/data/c", "MYHOST:/mnt/usb/c");
    const int label = File_ExecCopyList(&list, recordCall, 2);
    std::vector<std::string> lines = take();
    ASSERT_EQ(lines.size(), 3u);
    // The three nodes are now in three different states: a is running as job 61, b is sent but has
    // no job number yet, and c is about to be finished.
    reply("File@Access@Copy", "L1,61");            // acknowledged
    answer(lines[2], 63, "OK");                     // done
    // The pane has closed with Cancel.
    const int pane = Pane_GetActiveID();
    Pane_Quit(pane);
    // Quitting the pane does not itself cancel the list. This message does, and it names the pane
    // so that the engine can find the request shown in it.
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    // Only a can be cancelled at the daemon. There is no job number to name for b, and c has
    // nothing left to stop.
    EXPECT_EQ(take(), std::vector<std::string>{"put File@Access@Cancel#Lx,61"});
    // The list ends at once, without waiting for the daemon to answer the Cancel.
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].label, label);
    const std::vector<FileMsg> end = msgsOf(LMSG_FILESTATUS);
    ASSERT_EQ(end.size(), 1u);
    // Cancel marks the unfinished nodes, acknowledged or not, and leaves c with the result it had.
    EXPECT_EQ(end[0].results, (std::vector<std::string>{"a: Canceled", "b: Canceled", "c: OK"}));
    EXPECT_EQ(File_QueueCount(), 0);
}

TEST_F(FileTest, TransferRouteLinesSetTheLamp)
{
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "SWR000D001:FMEM_001.ZFM", "MYHOST:/mnt/data/FM/a.ZFM");
    File_ExecTransferList(&list, recordCall, 0);
    std::vector<std::string> lines = take();
    EXPECT_EQ(topLamp(), 2) << "the data port is not in use";
    // Route lines name the job, so the engine must know that 77 is this list's Get before they can
    // reach its lamp.
    reply("File@Frame Memory@Get", "L1,77");
    // The last field decides: 1 sets the lamp to 3, 0 sets it back to 2, and 2 leaves it alone.
    reply("FILEXFER@Transfer Route", "77,x,1");
    EXPECT_EQ(topLamp(), 3);
    reply("FILEXFER@Transfer Route", "77,x,2");
    EXPECT_EQ(topLamp(), 3) << "other routes change nothing";
    reply("FILEXFER@Transfer Route", "77,x,0");
    EXPECT_EQ(topLamp(), 2);
}

TEST_F(FileTest, DataPortInUseLightsTheLampAndHoldsThumbnails)
{
    // Index 0 of both arrays is the first switcher, the source of the still below. They are set
    // before the list starts, because the lamp is checked before any line comes in.
    GL_FMDataPortStatus[0] = 1;
    GL_FMDataPortDisable[0] = 3;
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "SWR000D001:FMEM_001.ZFM", "MYHOST:/mnt/data/FM/a.ZFM");
    File_ExecTransferList(&list, recordCall, 0);
    EXPECT_EQ(topLamp(), 3);
    EXPECT_EQ(GL_FMThumbnailGetAfter, 1);
    std::vector<std::string> lines = take();
    // One answer ends this list: a still bound for /mnt/data goes there directly, without the copy
    // and removal that the card needs.
    answer(lines[0], 81, "OK");
    EXPECT_EQ(GL_FMThumbnailGetAfter, 0) << "the end of the list releases the thumbnails";
    // These globals outlive the test, so they go back to 0 for the tests after it.
    GL_FMDataPortStatus[0] = 0;
    GL_FMDataPortDisable[0] = 0;
}

TEST_F(FileTest, DirectoryListsPostEntriesAndCloseTheirPane)
{
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "MYHOST:/mnt/usb/A", "");
    File_XferList_Add(&list, "MYHOST:/mnt/usb/B", "");
    const int label = File_ExecListDirList(&list, recordCall, 0);
    std::string title, text;
    ASSERT_TRUE(topProgress(&title, &text));
    EXPECT_EQ(title, "Scanning Directory");
    EXPECT_EQ(text, "Just a moment, please...");
    std::vector<std::string> lines = take();
    ASSERT_EQ(lines.size(), 2u);
    reply("File@Access@ListDir", "L1,91");
    reply("File@Access@ListDir", "L2,92");
    reply("File@Access@Status", "91,/mnt/usb/A/x,Mon Jan  5 10:00:00 2026");
    reply("File@Access@Status", "91,OK");
    // One folder has ended and the other is still being read, so the pane must stay.
    EXPECT_NE(Pane_GetActiveID(), 0);
    reply("File@Access@Status", "92,NG([Error] Dir Operation)");
    const std::vector<FileMsg> m = msgsOf(LMSG_FILESTATUS);
    // Only the entry was posted. Neither the OK of the first folder nor the NG of the second gives
    // a message of its own.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].label, label);
    EXPECT_EQ(m[0].text, "/mnt/usb/A/x");
    // A day below 10 keeps its leading blank, which gives "Jan. 5." and a text of constant width.
    EXPECT_EQ(m[0].extra, "Jan. 5.2026 10:00");
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // The callback is passed in but a directory list does not use it: its entries arrive as
    // messages only.
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(File_QueueCount(), 0);
}

TEST_F(FileTest, ExportChainsItsStepsWithCompressedStills)
{
    // With this flag the still is fetched in its compressed form, ZF2, although the node names a
    // ZFM. That adds the Uncompress step and a second staging file to remove.
    SYS_FmemV6 = 1;
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "SWR000D001:FMEM_003.ZFM", "MYHOST:/mnt/usb/IMG.BMP");
    File_ExecFmExportList(&list, recordCall, 0);
    const char* want[] = {
        "put File@Frame Memory@Get#L1,SWR000D001:FMEM_003.ZF2,MYHOST:/var/tmp/MIMG.FMEM_000.ZF2",
        "put File@Frame Memory@Uncompress#L1,MYHOST:/var/tmp/MIMG.FMEM_000.ZF2,MYHOST:/var/tmp/MIMG.FMEM_000.ZFM",
        "put File@Access@Remove#L1,MYHOST:/var/tmp/MIMG.FMEM_000.ZF2",
        "put File@Frame Memory@ZFM2BMP#L1,MYHOST:/var/tmp/MIMG.FMEM_000.ZFM,MYHOST:/mnt/usb/IMG.BMP",
        "put File@Access@Remove#L1,MYHOST:/var/tmp/MIMG.FMEM_000.ZFM",
    };
    unsigned job = 200;
    for (const char* w : want) {
        // Exactly one line may be out at a time, as each step reads the file the one before it
        // made. Each staging file is removed only after the step that reads it has ended.
        std::vector<std::string> lines = take();
        ASSERT_EQ(lines, std::vector<std::string>{w});
        answer(lines[0], ++job, "OK");
    }
    EXPECT_EQ(msgsOf(LMSG_FILESTATUS).size(), 1u);
    SYS_FmemV6 = 0;
}

TEST_F(FileTest, BackgroundTransferKeepsThePaneCopyCurrent)
{
    BkgdFileTransfer_Set(0x71210000, 1);
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    File_XferList_Add(&list, "MYHOST:/mnt/data/a", "SWR000D001:a");
    File_XferList_Add(&list, "MYHOST:/mnt/data/b", "SWR000D001:b");
    File_ExecTransferList(&list, recordCall, 0);
    const int pane = Pane_GetActiveID();
    std::vector<std::string> lines = take();
    // The operator leaves the pane: the page shows the kept copy again later.
    Pane_Quit(pane);
    const int again = PaneProgress_RestoreCreate(1);
    // The restored pane has a new ID. The engine must be told of it, because the progress updates
    // and the closing at the end go by that ID.
    BkgdFileTransfer_ReplacePaneID(again);
    answer(lines[0], 301, "NG([Error] No Space)");
    std::string text;
    int percent = 0;
    ASSERT_TRUE(topProgress(nullptr, &text, &percent));
    EXPECT_EQ(Pane_GetActiveID(), again);
    // The first node ended while the restored pane was up: one of two done, with its failure in
    // the text.
    EXPECT_EQ(percent, 50);
    EXPECT_EQ(text, "a: NG([Error] No Space)\n");
    answer(lines[1], 302, "OK");
    EXPECT_EQ(Pane_GetActiveID(), 0) << "the end closes the pane that shows the request";
    PaneProgress_RestoreQuit();
}

TEST_F(FileTest, LosingTheDaemonEndsEveryRequest)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // pair[0] takes the place of the link to the daemon, and pair[1] is the daemon's end, held by
    // the test.
    Net_TestAttach(NET_TEXT, pair[0]);
    XferNode*& list = list_;  // outlives the test body: the engine may still hold it
    stills(&list, 3, "MYHOST:/mnt/usb/");
    const int xfer = File_ExecTransferList(&list, recordCall, 1);
    const int copy = File_ExecCopy("MYHOST:/mnt/data/a", "MYHOST:/mnt/usb/a", recordCall, 2);
    const int find = File_ExecFind("MYHOST:/mnt/usb", "*", recordCall, 3);
    // The lines are written out while the other end is still open, so the requests count as sent
    // when the link goes.
    Net_SendCommandQueue();
    close(pair[1]);  // the daemon is gone
    // Reading from a socket whose other end is closed reports the end of the stream. That is where
    // the engine learns of the loss and ends its requests.
    ReceiveCommand_Management();
    EXPECT_EQ(File_QueueCount(), 0);
    // The callbacks come in the order the requests were made. Each kind ends in its usual way: the
    // copy with the loss as its text, the find with a null text.
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0].label, xfer);
    EXPECT_EQ(calls()[1].label, copy);
    EXPECT_EQ(calls()[1].text, FILE_TEXT_LINK_LOST);
    EXPECT_EQ(calls()[2].label, find);
    EXPECT_TRUE(calls()[2].nullText);
    const std::vector<FileMsg> end = msgsOf(LMSG_FILESTATUS);
    // The list and the copy end by LMSG_FILESTATUS, the find by LMSG_FINDSTATUS, so no page is
    // left waiting for its message.
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[0].states, std::vector<int>(3, XFER_ERROR));
    // The name and FILE_TEXT_LINK_LOST are joined by the compiler, so the macro must stay a string
    // literal.
    EXPECT_EQ(end[0].results[0], "FMEM_001.ZFM: " FILE_TEXT_LINK_LOST);
    EXPECT_EQ(end[1].text, FILE_TEXT_LINK_LOST);
    EXPECT_EQ(msgsOf(LMSG_FINDSTATUS).size(), 1u);
    EXPECT_EQ(Pane_GetActiveID(), 0) << "no page waits behind a progress pane";
}

TEST_F(FileTest, InstallPutWaitsForItsResult)
{
    struct Case {
        const char* status;
        int want;
    } cases[] = {{"OK", 0}, {"NG([Error] No Space)", -1}};
    for (const Case& c : cases) {
        // The reply text below is fixed to label 1, so the labels must start again for each case.
        File_Reset();
        const std::string lines = std::string("File@Transfer@Transfer#L1,5\r\nFile@Transfer@Status#5,") + c.status + "\r\n";
        int delays = 0;
        // File_InstallPut returns only when it has its result, so the reply has to arrive from
        // inside its wait. The clock's delay hook feeds it on the third delay, which shows that
        // the call keeps waiting until then.
        FakeClock::onDelay = [&](uint32_t) {
            if (++delays == 3)
                Net_TestFeed(NET_TEXT, lines.data(), lines.size());
        };
        EXPECT_EQ(File_InstallPut("/var/tmp/pkg.rpm", "pkg.rpm", "PNL000D001"), c.want) << c.status;
        // The hook refers to locals of this turn, lines and delays, so it must be taken out before
        // they go.
        FakeClock::onDelay = nullptr;
        EXPECT_EQ(Net_PeekTextQueue().size(), 1u);
        EXPECT_EQ(Net_PeekTextQueue()[0], "put File@Transfer@Transfer#L1,MYHOST:/var/tmp/pkg.rpm,PNL000D001:pkg.rpm\n");
        quiet();
    }
    EXPECT_EQ(File_InstallPut(std::string(130, 'a').c_str(), "x", "PNL000D001"), -1) << "too long: refused";
}

TEST_F(FileTest, InstallPutEndsWhenTheDaemonGoes)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    Net_TestAttach(NET_TEXT, pair[0]);
    FakeClock::onDelay = [&](uint32_t) {
        if (pair[1] >= 0) {
            // The descriptor is closed on the first delay and marked with -1, so later delays do
            // not close it again, or close another file that has since been given the same number.
            close(pair[1]);
            pair[1] = -1;
        }
    };
    // With the link gone no status can come. The call must give up with -1, otherwise this test
    // would not return.
    EXPECT_EQ(File_InstallPut("/var/tmp/pkg.rpm", "pkg.rpm", "PNL000D001"), -1);
    FakeClock::onDelay = nullptr;
}

namespace {
// The card callback is a plain function without a context argument, so what it receives is
// gathered here. The test clears it first.
std::vector<std::string> g_card;
// Takes only the text, with no label or argument. The text is copied at once, so the engine may
// reuse its buffer, but it must not be null.
int onCard(const char* text)
{
    g_card.push_back(text);
    return 0;
}
}  // namespace

TEST_F(FileTest, CardReloadStreamsProgressUntilItsLastLine)
{
    g_card.clear();
    const int label = File_ExecUSBReload(nullptr, onCard, 0);
    // The null argument is sent as an empty field, so the comma after the label stays.
    EXPECT_EQ(take(), std::vector<std::string>{"put File@Access@USB Storage Reload#L" + std::to_string(label) + ","});
    reply("File@Access@USB Storage Reload", "L" + std::to_string(label) + ",71");
    // The callback gets all that follows the job number as one text, commas included. As it is not
    // a final answer, the request stays queued for more lines.
    reply("File@Access@Status", "71,a,b,c,d,e,f");
    EXPECT_EQ(File_QueueCount(), 1);
    // OK is passed on like any other line, so the caller sees the end in the same stream, and then
    // the request is removed.
    reply("File@Access@Status", "71,OK");
    EXPECT_EQ(g_card, (std::vector<std::string>{"a,b,c,d,e,f", "OK"}));
    EXPECT_EQ(msgsOf(LMSG_FILESTATUS).size(), 2u);
    EXPECT_EQ(File_QueueCount(), 0);

    // Withdrawn: a later answer finds nothing.
    const int again = File_ExecUSBRefresh(nullptr, onCard, 0);
    reply("File@Access@USB Storage Refresh", "L" + std::to_string(again) + ",72");
    // The job is already known at this point, so the withdrawal must also make its number lead
    // nowhere.
    File_ExecUSBReload_cancel(again);
    reply("File@Access@Status", "72,OK");
    EXPECT_EQ(g_card.size(), 2u);
    EXPECT_EQ(File_QueueCount(), 0);
}

TEST_F(FileTest, CancelTransferAsksTheDaemonOnceTheJobIsKnown)
{
    const int label = File_ExecTransfer("MYHOST:/mnt/data/a", "SWR000D001:a", recordCall, 0);
    take();
    File_CancelTransfer(label);
    EXPECT_TRUE(take().empty()) << "no job id yet";
    reply("File@Transfer@Transfer", "L" + std::to_string(label) + ",88");
    // The first call had no job number to name and sent nothing. It is not remembered either, as
    // the acknowledgement brought out no Cancel, so the caller has to ask again.
    File_CancelTransfer(label);
    // The Cancel is sent with "Lx" and names the job, so a reply to it cannot be taken for an
    // answer to a labelled request.
    EXPECT_EQ(take(), std::vector<std::string>{"put File@Transfer@Cancel#Lx,88"});
    // A single transfer differs here from a cancelled list: it stays queued until the daemon
    // confirms, and the daemon's own word becomes its result.
    EXPECT_EQ(File_QueueCount(), 1) << "the daemon's status line ends it";
    reply("File@Transfer@Status", "88,Canceled");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].text, "Canceled");
}
