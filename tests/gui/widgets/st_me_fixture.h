#pragma once
// The M/E status drawers' tests: kw4 started on a test page table, the switches the drawers
// read kept and put back, panes filled by hand, and what a drawer drew compared with the
// same pane drawn by the generic routines it is expected to use.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/busnames.h"
#include "base/device.h"
#include "app/page.h"
#include "app/tally.h"
#include "draw/graphics.h"
#include "gui/page_fixture.h"
#include "widget_fixture.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"
#include "widgets/st_me.h"

namespace mefix {

using namespace wfix;

constexpr uint32_t kBack = 0x45425B;  // what lies under the panes
// Set to write the reference images again after a deliberate change of the look.
constexpr const char* kWrite = "KW4_ST_WRITE_REFERENCE";

// Menu paths of the test pages (the drawers read the bank and key names of the page shown).
inline const char* const* names(const char* a, const char* b, const char* c)
{
    static std::vector<std::vector<const char*>> keep;
    keep.push_back({a, b, c, nullptr, nullptr, nullptr, nullptr, nullptr});
    return keep.back().data();
}

class MeStatusTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        // Panes remembered by earlier tests would show in place of a page's missing values.
        ST_ForgetRemembered();
        install(pages());
        ST_ResetState();
        keep(SYS_RefSwrType, SYS_FrameRate, SYS_Combine, SYS_CombineCh, SYS_CombineDP, SYS_XptAssignV, SYS_XptAssignK,
             SYS_KeyTransitionME1, SYS_KeyTransitionME2, SYS_KeyTransitionME3, SYS_KeyTransitionPP, GL_ProcStatus);
        SYS_RefSwrType = 0;
        SYS_FrameRate = 30;
        clearScreen();
    }
    void TearDown() override
    {
        leaveThenRestore();
        ST_ResetState();
    }
    // The page rows the test shows; none by default.
    virtual std::vector<PageRecord> pages() { return {}; }

    static void clearScreen() { TDL_FillRect(0, 0, 799, 599, kBack); }

    // The page the drawers take as the one shown (nothing is created).
    static void at(PageId id, const char* const* tree)
    {
        GL_NowPage = id;
        GL_NowTree = tree;
    }

    // A pane at (x1, y1), w x h, with the values given by slot.
    static StatusPane& pane(std::initializer_list<std::pair<int, const char*>> values, int x1 = 100,
                            int y1 = 75, int w = 100, int h = 90)
    {
        static StatusPane p;
        memset(&p, 0, sizeof p);
        p.id = 1;
        p.x1 = x1, p.y1 = y1, p.x2 = x1 + w - 1, p.y2 = y1 + h - 1;
        for (const auto& v : values)
            snprintf(p.value[v.first], ST_TEXT_SIZE, "%s", v.second);
        return p;
    }

    // The pixels of the pane's rectangle after fn drew it on the background.
    static std::vector<uint32_t> drawn(StatusPane& p, const std::function<void(StatusPane*)>& fn)
    {
        TDL_FillRect(p.x1 - 2, p.y1 - 2, p.x2 + 2, p.y2 + 2, kBack);
        fn(&p);
        std::vector<uint32_t> out;
        for (int y = p.y1; y <= p.y2; ++y)
            for (int x = p.x1; x <= p.x2; ++x)
                out.push_back(screen(x, y));
        return out;
    }
    // The drawer's picture of the pane, and its result in *result.
    static std::vector<uint32_t> drawer(StatusPane& p, StatusDrawFn fn, int* result = nullptr)
    {
        return drawn(p, [&](StatusPane* q) {
            const int r = fn(q);
            if (result)
                *result = r;
        });
    }
    // True when the rectangle holds only the background.
    static bool untouched(const StatusPane& p)
    {
        for (int y = p.y1; y <= p.y2; ++y)
            for (int x = p.x1; x <= p.x2; ++x)
                if (screen(x, y) != rgb(kBack))
                    return false;
        return true;
    }

    // A crosspoint button n (1 to 128) with the source name; video and key assignment both.
    static void source(int n, const char* name)
    {
        SYS_XptAssignV[n - 1] = n - 1;
        SYS_XptAssignK[n - 1] = n - 1;
        BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, n - 1, name);
    }

    static void tally(const char* path, const char* value)
    {
        SendMessage(MSG_TALLY, (MsgArg)path, (MsgArg)value, Hash(path), 0);
    }
    // Every live pane drawn once on the background.
    void drawAll()
    {
        clearScreen();
        for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
            Status[i].dirty = 1;
        h_.pass();
    }
};

}  // namespace mefix
