#pragma once
// Shared by the pane tests: kw4 started in-process on a 32-bit screen (exact colours) with
// the generated graphics and font, a page under the panes that records what reaches it, and
// screen snapshots. Set KW4_TEST_SCREENSHOT_DIR to keep PNG screenshots of what is drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../../tools/gen/png_write.h"
#include "base/message.h"
#include "app/page.h"
#include "app/startup.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/tdl.h"
#include "support/kw4harness.h"
#include "widgets/pc.h"

namespace panetest {

struct Msg {
    int type;
    long a, b;
    std::string textA, textB;  // the texts of a pull-down choice, copied while they live
};

inline std::vector<Msg>& msgs()
{
    static std::vector<Msg> m;
    return m;
}

inline int pageProc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    Msg m{type, (long)a, (long)b, "", ""};
    if (type == LMSG_PULLDOWNSEL) {
        m.textA = a ? (const char*)a : "";
        m.textB = b ? (const char*)b : "";
    }
    msgs().push_back(m);
    return 0;
}

inline PageRecord* pageTable()
{
    static ProcDef proc = {pageProc, nullptr};
    static PageRecord table[] = {
        {0x00110000, {"Top"}, {{OBJ_PC, &proc, 0}, {0, nullptr, 0}}, 0},
        {PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0},
    };
    return table;
}

inline std::vector<Msg> of(int type)
{
    std::vector<Msg> out;
    for (const Msg& m : msgs())
        if (m.type == type)
            out.push_back(m);
    return out;
}

// The page was told of exactly one closing: of that pane, with that reason.
inline void expectOneQuit(int id, long reason)
{
    const std::vector<Msg> q = of(LMSG_PANEQUIT);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].a, id);
    EXPECT_EQ(q[0].b, reason);
}

// Kind, title and rectangle of the top pane.
inline void expectTop(int kind, const char* title, int x, int y, int w, int h)
{
    const PaneRecord* p = pane_top();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, kind);
    EXPECT_STREQ(p->title, title);
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(p->y, y);
    EXPECT_EQ(p->w, w);
    EXPECT_EQ(p->h, h);
}

inline void closeAllPanes()
{
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);
}

inline unsigned rgb(int x, int y)
{
    const Uint8* p = (const Uint8*)Screen->pixels + y * Screen->pitch + x * Screen->format->BytesPerPixel;
    Uint32 raw = 0;
    memcpy(&raw, p, Screen->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(raw, Screen->format, &r, &g, &b);
    return (unsigned)r << 16 | (unsigned)g << 8 | b;
}

// The colour of a face's pixel, read in the face's own format.
inline unsigned faceRgb(SDL_Surface* face, int x, int y)
{
    Uint32 raw = 0;
    memcpy(&raw, (Uint8*)face->pixels + y * face->pitch + x * face->format->BytesPerPixel,
           face->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(raw, face->format, &r, &g, &b);
    return (unsigned)r << 16 | (unsigned)g << 8 | b;
}

// Pixels of the face that the screen shows at (X, Y).
inline int faceMatch(SDL_Surface* face, int X, int Y)
{
    int n = 0;
    for (int y = 0; y < face->h; ++y)
        for (int x = 0; x < face->w; ++x)
            n += rgb(X + x, Y + y) == faceRgb(face, x, y);
    return n;
}

// True when the rectangle (corners included) is all of one colour.
inline bool allOf(int x1, int y1, int x2, int y2, unsigned colour)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (rgb(x, y) != colour)
                return false;
    return true;
}

// An item table of n names "Item 1" ... with ids 1 to n and its end mark.
struct Items {
    std::vector<std::string> names;
    std::vector<PaneItem> items;
    explicit Items(int n)
    {
        names.reserve(n);
        for (int i = 1; i <= n; ++i)
            names.push_back("Item " + std::to_string(i));
        for (int i = 0; i < n; ++i)
            items.push_back({i + 1, names[i].c_str(), 0});
        items.push_back({-1, nullptr, 0});
    }
    PaneItem* data() { return items.data(); }
};

using Shot = std::vector<uint32_t>;

inline Shot snapshot()
{
    Shot s;
    s.reserve(800 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            s.push_back(rgb(x, y));
    return s;
}

// Pixels that differ between two snapshots.
inline int differing(const Shot& a, const Shot& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i];
    return n;
}

inline void savePng(const std::string& name)
{
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/" + name + ".png", 800, 600, snapshot());
}

// Pixels in the rectangle (corners included) darker than the colour limit: text strokes.
inline int darkPixels(int x1, int y1, int x2, int y2, unsigned limit = 0x606060)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += rgb(x, y) < limit;
    return n;
}

class PaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page_SetTable(pageTable());
        h_.start();
        GL_InitProgress = 0;  // no start-up progress pane here
        closeAllPanes();
        bpp_ = Screen->format->BitsPerPixel;
        Screen = SDL_SetVideoMode(800, 600, 32, 0);
        ASSERT_NE(Screen, nullptr);
        ASSERT_EQ(TDL_Init(Screen), 0);
        LoadGraphics();  // in the screen's format
        paintPage();
        msgs().clear();
    }
    void TearDown() override
    {
        closeAllPanes();
        Page_SetTable(nullptr);
        msgs().clear();
        // Later tests find the screen of the program's own start.
        Screen = SDL_SetVideoMode(800, 600, bpp_, 0);
        TDL_Init(Screen);
    }
    // A page picture with something in every row and column, so that a restore that misses
    // a pixel shows.
    static void paintPage()
    {
        for (int y = 0; y < 600; y += 4)
            TDL_FillRectS(0, y, 799, y + 3, (unsigned)(y * 0x010203) & 0xFFFFFF);
        for (int x = 0; x < 800; x += 50)
            TDL_LineVS(x, 0, 600, 0x40FF40);
        TDL_UpdateScreen();
    }
    static void tick(int n = 1, int ms = 10)
    {
        for (int i = 0; i < n; ++i)
            SendMessage(MSG_TICK, ms, 0, 0, 0);
    }
    static void down(int x, int y) { SendMessage(MSG_DOWN, x, y, 1, 0); }
    static void up(int x, int y) { SendMessage(MSG_UP, x, y, 0, 0); }
    static void touch(int x, int y)
    {
        down(x, y);
        up(x, y);
    }
    // Touches the button of the top pane with that id at its middle.
    static void touchButton(int buttonId)
    {
        PaneRecord* t = pane_top();
        ASSERT_NE(t, nullptr);
        for (PaneButton* b = t->buttons; b && b->id >= 0; ++b)
            if (b->id == buttonId) {
                touch(t->x + (b->x + b->x2) / 2, t->y + (b->y + b->y2) / 2);
                return;
            }
        FAIL() << "no button " << buttonId;
    }
    Kw4Harness h_;
    int bpp_ = 0;
};

}  // namespace panetest
