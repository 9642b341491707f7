#pragma once
// Shared by the window tests: the window's view of the program replaced by recorders (page
// table, tallies, commands, the favourites entries), touches on keys by id, and reference
// images of what a window draws.
#include <SDL_image.h>

#include <string>
#include <vector>

#include "app/windowenv.h"
#include "draw/window.h"
#include "pages/me/me_hooks.h"
#include "pane_fixture.h"

namespace windowtest {

using namespace panetest;

inline std::vector<std::string>& tallies()
{
    static std::vector<std::string> t;
    return t;
}
inline std::vector<std::string>& commands()
{
    static std::vector<std::string> c;
    return c;
}
inline uint32_t g_created = 0;
inline uint32_t g_nowPage = 0x00110000;
inline std::vector<uint32_t> g_shortcutPages, g_shortcutMacros;
inline const uint32_t kPages[] = {0x00110000, 0x73210020, 0x73210000, 0x58270000, 0x63190000, 0x01000000};

class WindowTest : public PaneTest {
protected:
    // The window's view of the program: recorders and a small page table.
    static WindowEnv testEnv()
    {
        WindowEnv e{};
        e.ticks = []() -> uint32_t { return FakeClock::now; };
        e.pageExists = [](uint32_t id) {
            for (uint32_t p : kPages)
                if (p == id)
                    return 1;
            return 0;
        };
        e.createPage = [](uint32_t id) { g_created = id; };
        e.sendDummyTally = [](const char* l) {
            tallies().push_back(l);
            return 0;
        };
        e.sendCommand = [](const char* l) {
            commands().push_back(l);
            return 0;
        };
        e.refSwrType = []() { return 256; };
        e.pnlMFFP = []() { return 1; };  // the work pad is fitted: 7321.20 may be reached
        e.favouriteFree = []() { return 1; };
        e.nowPage = []() { return g_nowPage; };
        // Every page but the hidden ones may be a favourite.
        e.isUserPages = [](uint32_t id) { return id == 0x58270000 || id == 0x63190000 ? 0 : 1; };
        e.putShortcutPage = [](uint32_t id) { g_shortcutPages.push_back(id); };
        e.putShortcutMacro = [](uint32_t m) { g_shortcutMacros.push_back(m); };
        e.convBarToRet = [](int, const char* src, char* dst) {
            for (; *src; ++src)
                *dst++ = *src == '|' ? '\n' : *src;
            *dst = 0;
        };
        e.hslToRgb = HSLtoRGB;
        e.signalFormat = []() { return 0; };
        return e;
    }
    void SetUp() override
    {
        PaneTest::SetUp();
        Window_SetEnv(testEnv());
        tallies().clear();
        commands().clear();
        g_created = 0;
        g_nowPage = 0x00110000;
        g_shortcutPages.clear();
        g_shortcutMacros.clear();
    }
    void TearDown() override
    {
        CloseWindow();
        Window_InstallEnv();
        PaneTest::TearDown();
    }
    // Touches the key with the id at its middle, then lets its pressed look run out.
    static void press(int id)
    {
        int x, y;
        Window_Origin(&x, &y);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id) {
                down(x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2);
                wait();
                return;
            }
        FAIL() << "no key " << id;
    }
    static void wait(int ms = 200)
    {
        FakeClock::now += ms;
        tick();
    }
    // Types the text on the pad ("." is key 26) and presses Enter (id 32).
    static void enter(const char* text, int enterId = 32)
    {
        for (const char* c = text; *c; ++c)
            press(*c == '.' ? 26 : 16 + (*c - '0'));
        press(enterId);
    }
};

// Compares the screen rectangle with the reference image tests/gui/draw/data/<name>.png,
// checked by eye when it was written (KW4_WINDOW_WRITE_REFERENCE writes it again after a
// deliberate change). Returns the differing pixels, -1 without a reference of that size.
inline int differsFromReference(const std::string& name, int x1, int y1, int w, int h)
{
    std::vector<uint32_t> cut;
    cut.reserve((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cut.push_back(rgb(x1 + x, y1 + y));
    const std::string ref = std::string(PANEL_SOURCE_DIR) + "/tests/gui/draw/data/" + name + ".png";
    if (getenv("KW4_WINDOW_WRITE_REFERENCE"))
        gen::writePng(ref, w, h, cut);
    SDL_Surface* want = IMG_Load(ref.c_str());
    if (!want)
        return -1;
    int differ = -1;
    if (want->w == w && want->h == h) {
        differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differ += faceRgb(want, x, y) != cut[(size_t)y * w + x];
    }
    SDL_FreeSurface(want);
    return differ;
}

}  // namespace windowtest
