// The whole-corrector unity against the fake daemon: the pause line never reaches the daemon,
// and the re-read lines leave only after kw4's clock has moved on by the pause.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <string>
#include <vector>

#include "draw/pane.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/ccr/ccr_frame.h"
#include "pages/pagegroups.h"

using namespace wfix;

namespace {

// Each write on the text link with kw4's clock at that moment.
struct Write {
    uint32_t at;
    std::string text;
};
std::vector<Write>& writes()
{
    static std::vector<Write> w;
    return w;
}
long timedWriter(int link, int fd, const void* data, size_t n)
{
    const long w = (long)send(fd, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (link == NET_TEXT && w > 0)
        writes().push_back({FakeClock::now, std::string((const char*)data, (size_t)w)});
    return w;
}

class CcrUnityPortsTest : public DaemonPageTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_Ccr; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        writes().clear();
    }
    void TearDown() override
    {
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        Ccr_PaneID = 0;
        DaemonPageTest::TearDown();
    }
};

TEST_F(CcrUnityPortsTest, ReadsLeaveHalfASecondAfterTheUnityWrite)
{
    ASSERT_TRUE(connect());
    ASSERT_EQ(CreatePage(0x24110000), 0);
    ASSERT_TRUE(until([] { return Net_PeekTextQueue().empty(); }));
    h_.pass(20, 10);
    Kw4Harness::mouseDown(252, 304);  // 18 "Unity" of the corrector
    Kw4Harness::mouseUp(252, 304);
    ASSERT_TRUE(until([] { return Ccr_PaneID != 0; }));
    const int pane = Ccr_PaneID;
    Net_TestSetWriter(timedWriter);
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    const std::string last = "read CCR@CCR1@YUV Clip@YUV Clip Adjust@Chroma@V Nega";
    ASSERT_TRUE(until([&] {
        for (const auto& l : daemon_.lines())
            if (l == last)
                return true;
        return false;
    }));
    // On the wire: the unity, then the reads; never the pause line.
    std::vector<std::string> ccr;
    for (const auto& l : daemon_.lines())
        if (l.find("CCR@CCR1@") != std::string::npos && l.rfind("add ", 0) != 0 && l.rfind("remove ", 0) != 0)
            ccr.push_back(l);
    ASSERT_EQ(ccr.size(), 135u);
    EXPECT_EQ(ccr[0], "put CCR@CCR1@Input Process@CCR@Unity#true");
    EXPECT_EQ(ccr[1], "read CCR@CCR1@Primary CCR@Primary Mask@Mask 1@Box@Top");
    EXPECT_EQ(ccr.back(), last);
    EXPECT_EQ(daemon_.textBytes().find("KW4WAIT"), std::string::npos);
    // kw4's clock at the writes: every read at least 500 ms after the unity.
    uint32_t unityAt = 0, firstReadAt = 0;
    bool unity = false, read = false;
    for (const auto& w : writes()) {
        if (!unity && w.text.find("@CCR@Unity#true") != std::string::npos) {
            unity = true;
            unityAt = w.at;
            EXPECT_EQ(w.text.find("read CCR@"), std::string::npos) << "a read left with the unity";
        } else if (unity && !read && w.text.find("read CCR@") != std::string::npos) {
            read = true;
            firstReadAt = w.at;
        }
    }
    ASSERT_TRUE(unity && read);
    EXPECT_GE(firstReadAt - unityAt, 500u);
}

}  // namespace
