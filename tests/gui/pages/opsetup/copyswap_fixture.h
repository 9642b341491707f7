#pragma once
// The Copy/Swap pages on a kw4 in-process: the group's page rows installed, the configuration
// the grey-out rules read kept and put back, and helpers to touch the page's buttons, choose
// rows and read the lists.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/opsetup/copyswap.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "widgets/ls.h"

namespace csfix {

using namespace wfix;

inline ListRecord* list(int id)
{
    for (int i = 0; i < LS_MAX; ++i)
        if (List[i].id == id)
            return &List[i];
    return nullptr;
}
inline std::string cell(int id, int column, int row)
{
    const ListRecord* l = list(id);
    return l && l->cell[row][column] ? l->cell[row][column] : "";
}
inline bool grey(int id, int row)
{
    const ListRecord* l = list(id);
    return l && l->status[row][0] == LST_GREY;
}
inline bool enabled(int button) { return BT_GetVisible(button) == BTE_ENABLED; }

// The program log written to the root's /var/log2/kw4.log while it lives, every level and the
// pages' module on; the log as it was afterwards.
class LogCapture {
public:
    explicit LogCapture(TestRoot& root) : root_(root)
    {
        root_.mkdir("/var/log2");
        root_.mkdir("/mnt/data/log");
        Log_Init("/var/log2/kw4.log", 1000000);
        Log_SetLevel(0);
        set_modulesw(31, 1);
    }
    ~LogCapture()
    {
        Log_SetLevel(level_);
        set_modulesw(31, sw_);
        Log_Init(nullptr, 1000000);
    }
    std::string text() const
    {
        std::ifstream in(root_.at("/var/log2/kw4.log"));
        std::stringstream b;
        b << in.rdbuf();
        return b.str();
    }

private:
    TestRoot& root_;
    int level_ = Log_GetLevel(), sw_ = get_modulesw(31);
};

class CopySwapTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_OpSetup}));
        // Everything the pages' grey-out rules read from the configuration.
        keep(SYS_RefSwrType, SYS_TargetSwrType, SYS_RefSwrActiveLine, SYS_3DMode, SYS_RefFxuActiveLine,
             SYS_FrameDelayMode, GL_FCBoard, GL_OutBoard, GL_MEConfigType, GL_ProcStatus[3], SYS_MySwrMax,
             SYS_MyFxuMax, DEV_MySwr[0], DEV_MyFxu[0], DEV_Swr[0], DEV_Fxu[0]);
        plainConfig();
    }
    void TearDown() override
    {
        leaveThenRestore();  // the page's subscriptions go by the configuration they were made on
        SelectA = SelectB = 0;
        WipeWhich = FXUWipeWhich = FXUWhich = 0;
    }
    // One switcher and one effects unit of mine, single link, no 3D, both boards of each kind.
    static void plainConfig()
    {
        strcpy(DEV_Swr[0].name, "SWR1");
        strcpy(DEV_Fxu[0].name, "FXU1");
        DEV_MySwr[0] = &DEV_Swr[0];
        DEV_MyFxu[0] = &DEV_Fxu[0];
        SYS_MySwrMax = 1;
        SYS_MyFxuMax = 1;
        DEV_Swr[0].function[26] = 0;
        DEV_Swr[0].function[31] = 0;
        DEV_Fxu[0].function[129] = 0;
        GL_ProcStatus[3] = 1;
        SYS_RefSwrType = 1;
        SYS_TargetSwrType = 1;
        SYS_RefSwrActiveLine = 4;
        SYS_RefFxuActiveLine[0] = SYS_RefFxuActiveLine[1] = 4;
        SYS_3DMode = 0;
        SYS_FrameDelayMode = 0;
        GL_FCBoard[0] = GL_FCBoard[1] = 1;
        GL_OutBoard[0] = GL_OutBoard[1] = 1;
    }
    // Touches a button of the bottom row (ids 49 to 54), clear of the press time.
    void pressBottom(int id)
    {
        h_.pass(25, 10);
        touch(154 + 98 * (id - 49), 480);
        h_.pass();
    }
    // Lines queued since the page was entered that start with head.
    static std::vector<std::string> sent(const std::string& head)
    {
        std::vector<std::string> out;
        for (const auto& l : queued(""))
            if (l.rfind(head, 0) == 0)
                out.push_back(l);
        return out;
    }
};

}  // namespace csfix
