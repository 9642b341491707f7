// The page procedure object: installed with the page, told when the page is entered and left,
// sees every message after the page's widgets and never stops one.
#include "widgets/pc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_fixture.h"

using namespace wfix;

namespace {
std::vector<std::string> g_log;

int onCreate(int on)
{
    // The buttons of the page are gone by the time the page procedure is told it is left.
    g_log.push_back(std::string(on ? "enter" : "leave") + (Button[0].id > 0 ? " with buttons" : ""));
    return 0;
}
int consumeAll(int type, MsgArg, MsgArg, MsgArg, MsgArg)
{
    if (type == MSG_DOWN)
        g_log.push_back("down");
    return 1;  // ignored: a page procedure never stops a message
}
int lateObserver(int type, MsgArg, MsgArg, MsgArg, MsgArg)
{
    if (type == MSG_DOWN)
        g_log.push_back("after");
    return 0;
}

ProcDef g_full = {consumeAll, onCreate};
ProcDef g_noCreate = {lateObserver, nullptr};
ButtonDef bt_one[] = {
    {1, "X", nullptr, BTT_TOGGLE, 100, 100, 183, 157, bt_sel_normal, bt_drw_normal, bt_tly_normal,
     {"Pc@X#", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {nullptr}, 0, 0},
};

class PageProcTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({
            {0x32110000, {"Misc"}, {{OBJ_BT, bt_one, 0}, {OBJ_PC, &g_full, 0}, {0, nullptr, 0}}, 0},
        });
        g_log.clear();
    }
};

TEST_F(PageProcTest, CreateOneOnEnteringAndZeroAfterTheWidgetsAreGone)
{
    ASSERT_EQ(CreatePage(0x32110000), 0);
    ASSERT_EQ(CreatePage(0x00110000), 0);
    std::vector<std::string> expect = {"enter with buttons", "leave"};
    EXPECT_EQ(g_log, expect);
    EXPECT_EQ(Proc.create, nullptr);
}

TEST_F(PageProcTest, ResultOfTheProcIsIgnored)
{
    ASSERT_EQ(CreatePage(0x32110000), 0);
    g_log.clear();
    SendMessage(MSG_DOWN, 10, 10, 0, 0);
    EXPECT_EQ(PC_Proc(MSG_DOWN, 10, 10, 0, 0), 0);
    std::vector<std::string> expect = {"down", "down"};
    EXPECT_EQ(g_log, expect);
}

TEST_F(PageProcTest, NullCreateIsStillInstalledAndNullDestroyCallsNothing)
{
    PC_Create(nullptr, 0);
    g_log.clear();
    EXPECT_EQ(PC_Create(nullptr, 0), 1);  // nothing installed: nothing called
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(PC_Create(&g_noCreate, 0), 0);
    EXPECT_EQ(Proc.proc, lateObserver);
    PC_Proc(MSG_DOWN, 0, 0, 0, 0);
    EXPECT_EQ(PC_Create(nullptr, 0), 1);
    EXPECT_EQ(Proc.proc, nullptr);
    PC_Proc(MSG_DOWN, 0, 0, 0, 0);
    std::vector<std::string> expect = {"after"};
    EXPECT_EQ(g_log, expect);
}
}  // namespace
