#pragma once
// A kw4 in-process with a test page table of widget pages, the page procedure recording what
// the page receives, and helpers to read the screen. Shared by the widget tests.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/startup.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "support/fake_daemon.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/pc.h"
#include "widgets/vf.h"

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

// The screen pixels of the rectangle (corners included), row by row.
inline std::vector<uint32_t> screenRect(int x1, int y1, int x2, int y2)
{
    std::vector<uint32_t> out;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            out.push_back(screen(x, y));
    return out;
}

// A colour as the screen can show it (the display format may hold fewer colours).
inline uint32_t rgb(uint32_t c)
{
    uint8_t r, g, b;
    SDL_GetRGB(SDL_MapRGB(Screen->format, c >> 16, (c >> 8) & 0xFF, c & 0xFF), Screen->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

// Compares the screen rectangle of w x h from (x1, y1) pixel by pixel with the reference image
// tests/gui/widgets/data/<name>.bmp, checked by eye. With the environment variable writeVar
// set the reference is written again (after a deliberate change); KW4_TEST_SCREENSHOT_DIR
// receives a copy of what was drawn.
inline void expectScreenMatches(const char* name, int x1, int y1, int w, int h, const char* writeVar)
{
    SDL_Surface* cut = SDL_CreateRGBSurface(0, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(cut, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = screen(x1 + x, y1 + y);
            uint8_t* q = (uint8_t*)cut->pixels + y * cut->pitch + x * 3;
            q[0] = p & 0xFF, q[1] = (p >> 8) & 0xFF, q[2] = p >> 16;
        }
    const std::string file = std::string(name) + ".bmp";
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        SDL_SaveBMP(cut, (std::string(dir) + "/" + file).c_str());
    const std::string ref = std::string(PANEL_SOURCE_DIR) + "/tests/gui/widgets/data/" + file;
    if (getenv(writeVar))
        SDL_SaveBMP(cut, ref.c_str());
    SDL_Surface* want = SDL_LoadBMP(ref.c_str());
    int differ = -1;  // no reference of that size
    if (want && want->w == w && want->h == h) {
        differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differ += pixel(want, x, y) != pixel(cut, x, y);
    }
    EXPECT_EQ(differ, 0) << ref;
    if (want)
        SDL_FreeSurface(want);
    SDL_FreeSurface(cut);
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
        // Left tabs remember the page last shown under them in their (static) tables; a test
        // that visits made-up pages must not leave a tab pointing at one for the next test.
        for (const PageRecord& r : table_)
            for (int s = 0; s < 8 && r.slots[s].type > 0; ++s)
                if (r.slots[s].type == OBJ_VF && r.slots[s].definition)
                    for (VFDef* d = static_cast<VFDef*>(r.slots[s].definition); d->id > 0; ++d)
                        tabs_.push_back({&d->page, d->page});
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
        // The shown page is a row of table_, which goes with this test: nothing may point
        // into it once the test is over.
        Page_ResetState();
        for (auto t = tabs_.rbegin(); t != tabs_.rend(); ++t)
            *t->first = t->second;
        tabs_.clear();
    }
    // Shows the page and draws it once; the queue starts empty. A page asked for before (a
    // remake a tally asked for while no pass ran) is dropped: the main loop would have made it
    // before this page, which is the one asked for last.
    void enter(PageId id)
    {
        Net_TestReset();
        GL_CreatePage = 0;
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass();
    }
    static void tally(const char* path, const char* value)
    {
        SendMessage(MSG_TALLY, (MsgArg)path, (MsgArg)value, Hash(path), 0);
    }
    static void touch(int x, int y) { SendMessage(MSG_DOWN, x, y, 0, 0); }

    std::vector<PageRecord> table_;
    std::vector<std::pair<uint32_t*, uint32_t>> tabs_;
    Kw4Harness h_;
};

// A PageObjectTest whose kw4 talks to the fake daemon on loopback (for *_ports_test.cpp only).
class DaemonPageTest : public PageObjectTest {
protected:
    using PageObjectTest::PageObjectTest;
    // After install(): the fake daemon listens and kw4's text link to it is up. False if not.
    bool connect()
    {
        if (!daemon_.start())
            return false;
        strcpy(saved_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
        linked_ = true;
        Net_TestReset();  // the links come up on the daemon at the next passes
        return until([&] { return daemon_.textClients() == 1; });
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        Net_TestReset();
        if (linked_)
            strcpy(GL_ServerAddress, saved_);
        daemon_.stop();
    }
    // Passes of kw4 and polls of the daemon until cond holds (5 s at most); cond at the end.
    bool until(const std::function<bool()>& cond)
    {
        return daemon_.pollUntil(cond, 5000, [&] { h_.pass(); });
    }

    FakeDaemon daemon_;
    char saved_[sizeof GL_ServerAddress];
    bool linked_ = false;
};

}  // namespace wfix
