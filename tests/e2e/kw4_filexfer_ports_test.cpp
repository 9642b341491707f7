// kw4's file-transfer engine against the real daemon, procsim and the file-access helper's
// stand-in: a transfer list moves real files in batches, a failing copy is retried and ends
// NG, and the daemon going away ends the list for the page.
#include "e2e/kw4_daemon_fixture.h"

using namespace fxfix;
using namespace kw4road;

namespace {

class Kw4FileXfer : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (!HasFatalFailure())
            ASSERT_NO_FATAL_FAILURE(readInstallation());
    }
    // n stills on my switcher, listed to the card's FM folder.
    void stillsToCard(int n)
    {
        const std::string swr = mySwitcher();
        for (int i = 1; i <= n; i++) {
            char src[64], dst[64], file[64];
            snprintf(file, sizeof file, "/.hosts/%s/FMEM_%03d.ZFM", swr.c_str(), i);
            h_.root().write(file, "still " + std::to_string(i));
            snprintf(src, sizeof src, "%s:FMEM_%03d.ZFM", swr.c_str(), i);
            snprintf(dst, sizeof dst, "MYHOST:/mnt/usb/FM/ST%02d.ZFM", i);
            ASSERT_EQ(File_XferList_Add(&list_, src, dst), 0);
        }
    }
};

TEST_F(Kw4FileXfer, TwentyStillsReachTheCardInBatchesOfEight)
{
    stillsToCard(20);
    const int label = File_ExecTransferList(&list_, recordCall, 5);
    ASSERT_TRUE(pump([&] { return ended(); })) << sentText() << log();

    const std::vector<FileMsg> end = msgsOf(LMSG_FILESTATUS);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].kind, FREQ_XFER_LIST);
    EXPECT_EQ(end[0].label, label);
    EXPECT_EQ(end[0].states, std::vector<int>(20, XFER_OK));
    EXPECT_EQ(end[0].results[0], "FMEM_001.ZFM: OK");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].arg, 5);
    EXPECT_EQ(File_QueueCount(), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    for (int i = 1; i <= 20; i++) {
        char card[64], staged[64];
        snprintf(card, sizeof card, "/mnt/usb/FM/ST%02d.ZFM", i);
        snprintf(staged, sizeof staged, "/var/tmp/FM/ST%02d.ZFM", i);
        EXPECT_EQ(ReadFile(h_.root().at(card)), "still " + std::to_string(i)) << card;
        EXPECT_FALSE(h_.root().exists(staged)) << staged;
    }
    // Batches: the ninth Get leaves only after the first eight nodes have ended, the
    // seventeenth only after the second eight.
    for (int batch = 0; batch < 2; batch++) {
        const size_t next = sentAt("put File@Frame Memory@Get#L" + std::to_string(batch * 8 + 9) + ",");
        ASSERT_NE(next, std::string::npos);
        for (int i = batch * 8 + 1; i <= batch * 8 + 8; i++) {
            const size_t removed = sentAt("put File@Access@Remove#L" + std::to_string(i) + ",");
            ASSERT_NE(removed, std::string::npos) << i;
            EXPECT_LT(removed, next) << "node " << i << " before the next batch";
            if (batch == 0) {
                EXPECT_LT(sentAt("put File@Frame Memory@Get#L" + std::to_string(i) + ","), sentAt("put File@Access@Copy#L"))
                    << "the first eight leave together";
            }
        }
    }
}

TEST_F(Kw4FileXfer, AFailedCopyIsRetriedThreeTimesThenReportsNG)
{
    // The card copy of ST02 fails for good, that of ST03 twice, with a reason the engine retries.
    h_.root().write("/qumo-fail", "F000000B ST02.ZFM 43 99\nF000000B ST03.ZFM 43 2\n");
    stillsToCard(3);
    File_ExecTransferList(&list_, recordCall, 0);
    ASSERT_TRUE(pump([&] { return ended(); })) << sentText() << log();

    const std::vector<FileMsg> end = msgsOf(LMSG_FILESTATUS);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].states, (std::vector<int>{XFER_OK, XFER_NG, XFER_OK}));
    EXPECT_EQ(end[0].results[1], "FMEM_002.ZFM: NG([Error] Transfer Result.)");
    EXPECT_EQ(sentCount("put File@Access@Copy#L2,MYHOST:/var/tmp/FM/ST02.ZFM,MYHOST:/mnt/usb/FM/ST02.ZFM\n"), 4)
        << "the first attempt and three retries";
    EXPECT_EQ(sentCount("put File@Access@Copy#L3,"), 3);
    EXPECT_EQ(ReadFile(h_.root().at("/mnt/usb/FM/ST03.ZFM")), "still 3");
    EXPECT_FALSE(h_.root().exists("/mnt/usb/FM/ST02.ZFM"));
    // The staging file of the failed node is removed by an unlabelled line.
    EXPECT_NE(sentAt("put File@Access@Remove#Lx,MYHOST:/var/tmp/FM/ST02.ZFM\n"), std::string::npos);
    EXPECT_TRUE(pump([&] { return !h_.root().exists("/var/tmp/FM/ST02.ZFM"); }, kEventWaitMs));
}

TEST_F(Kw4FileXfer, TheDaemonGoingAwayEndsTheListForThePage)
{
    stillsToCard(20);
    const int label = File_ExecTransferList(&list_, recordCall, 0);
    h_.pass();  // the first batch leaves
    tessind_.stop();
    ASSERT_TRUE(pump([&] { return ended(); }, kEventWaitMs));
    const std::vector<FileMsg> end = msgsOf(LMSG_FILESTATUS);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].label, label);
    EXPECT_EQ(end[0].states.back(), XFER_ERROR);
    EXPECT_EQ(end[0].results.back(), "FMEM_020.ZFM: " FILE_TEXT_LINK_LOST);
    EXPECT_EQ(File_QueueCount(), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

}  // namespace
