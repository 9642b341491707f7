#pragma once
// The pattern selector tests: the configuration globals the selectors read, put back after
// each test, and the main/sub assignment of M/E-1.
#include <cstring>
#include <initializer_list>

#include "base/device.h"
#include "app/status.h"
#include "app/tally.h"
#include "gui/page_fixture.h"
#include "services/regcache.h"
#include "widget_fixture.h"
#include "widgets/ba.h"
#include "widgets/nb.h"
#include "widgets/psel.h"

namespace pfix {

// Keeps the globals on construction and puts them back on destruction.
class ConfigGuard : public pagefix::Kept {
public:
    ConfigGuard()
        : Kept(SYS_RefSwrType, SYS_3DMode, SYS_DWSubEnable, SYS_FXUReference, SYS_SignalFormat, SYS_ScreenAspect,
               GL_AllPageDisplayMode, GL_MEConfigType, GL_MEAssign, GL_MainSubAssign)
    {
    }
    ~ConfigGuard()
    {
        restore();
        BA_SetDefaultButton(0);
        Register_FreeAll();
    }
};

// M/E-1 runs multi program 2 with its one panel row on the given side (0 main, 1 sub).
inline void assignME1(int side)
{
    GL_AllPageDisplayMode = 0;
    SYS_RefSwrType = 0x40;
    GL_MEConfigType[1] = 3;
    for (int r = 0; r < 4; ++r)
        GL_MEAssign[r] = -1;
    GL_MEAssign[0] = 1;
    GL_MainSubAssign[0] = side;
}

// A selector's test page: frame, the selector (object type, definition, argument), an empty
// knob column and the page procedure.
inline PageRecord selectorPage(PageId id, std::initializer_list<const char*> names, int type,
                               void* def, int argument, ProcDef* proc)
{
    static KnobDef nb_none[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
    PageRecord r{id, {nullptr}, {{OBJ_BA, &base_main, 0}, {type, def, argument}, {OBJ_NB, nb_none, 0},
                                 {OBJ_PC, proc, 0}, {0, nullptr, 0}},
                 0};
    int i = 0;
    for (const char* n : names)
        r.names[i++] = n;
    return r;
}

// Pixels of one colour in a rectangle of the screen.
inline int count(uint32_t colour, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += wfix::screen(x, y) == colour;
    return n;
}

// Average brightness of a rectangle of the screen (0 to 255), to tell a veiled icon.
inline int brightness(int x1, int y1, int x2, int y2)
{
    long sum = 0, n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x, ++n) {
            const uint32_t p = wfix::screen(x, y);
            sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        }
    return n ? (int)(sum / (3 * n)) : 0;
}

}  // namespace pfix
