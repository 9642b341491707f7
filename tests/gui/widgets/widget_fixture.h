#pragma once
// A kw4 in-process with a test page table of widget pages, the page procedure recording what
// the page receives, and helpers to read the screen. Shared by the widget tests.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cmdtext.h"
#include "core/message.h"
#include "core/netlink.h"
#include "core/page.h"
#include "core/startup.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/pc.h"

namespace wfix {

struct Msg {
    int type;
    std::string a, b;  // texts for LMSG_BTNSEL
    long c, d;
    long ia, ib;       // the first two arguments as numbers
};

inline std::vector<Msg>& messages()
{
    static std::vector<Msg> m;
    return m;
}

inline int recordProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    if (type == LMSG_BTNSEL)
        messages().push_back({type, (const char*)ax, (const char*)bx, (long)cx, (long)dx, 0, 0});
    else if (type == LMSG_SBSEL || type == LMSG_LISTSEL || type == LMSG_LISTAREASEL ||
             type == LMSG_LISTFLASH)
        messages().push_back({type, "", "", (long)cx, (long)dx, (long)ax, (long)bx});
    return 0;
}

inline ProcDef& recorder()
{
    static ProcDef p = {recordProc, nullptr};
    return p;
}

inline std::vector<Msg> of(int type)
{
    std::vector<Msg> out;
    for (auto& m : messages())
        if (m.type == type)
            out.push_back(m);
    return out;
}

// The screen pixel as 0xRRGGBB.
inline uint32_t pixel(SDL_Surface* s, int x, int y) { return shot::at(s, x, y); }

inline uint32_t screen(int x, int y) { return pixel(Screen, x, y); }

// A colour as the screen can show it (the display format may hold fewer colours).
inline uint32_t rgb(uint32_t c)
{
    uint8_t r, g, b;
    SDL_GetRGB(SDL_MapRGB(Screen->format, c >> 16, (c >> 8) & 0xFF, c & 0xFF), Screen->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

// Lines queued for the daemon that start with one of the verbs and hold the marker text.
inline std::vector<std::string> queued(const std::string& marker)
{
    std::vector<std::string> out;
    for (auto line : Net_PeekTextQueue()) {
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (line.find(marker) != std::string::npos)
            out.push_back(line);
    }
    return out;
}

// kw4 started, the start-up pane gone, and a test page table installed.
class PageObjectTest : public ::testing::Test {
protected:
    explicit PageObjectTest(const std::string& ini = Kw4Harness::defaultIni()) : h_(ini) {}

    void install(std::vector<PageRecord> rows)
    {
        rows.push_back({0x00110000, {"Top"}, {{OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0});
        rows.push_back({PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0});
        table_ = rows;
        Page_SetTable(table_.data());
        h_.start();
        GL_InitProgress = 0;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        messages().clear();
    }
    void TearDown() override
    {
        CreatePage(0x00110000);
        Page_SetTable(nullptr);
    }
    // Shows the page and draws it once; the queue starts empty.
    void enter(PageId id)
    {
        Net_TestReset();
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass();
    }
    static void tally(const char* path, const char* value)
    {
        SendMessage(MSG_TALLY, (MsgArg)path, (MsgArg)value, Hash(path), 0);
    }
    static void touch(int x, int y) { SendMessage(MSG_DOWN, x, y, 0, 0); }

    std::vector<PageRecord> table_;
    Kw4Harness h_;
};

}  // namespace wfix
