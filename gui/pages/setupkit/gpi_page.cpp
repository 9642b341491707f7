#include "pages/setupkit/gpi_page.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/tallyparse.h"
#include "draw/window.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"

namespace {

void button(const GpiPageKind& k, const char* path, const char* value)
{
    for (int i = 0; i < GPI_PAGE_BUTTONS && k.buttons[i].suffix; ++i) {
        if (i == 1 && k.beforeOthers)
            k.beforeOthers();
        if (GpiPage_Matches(k.localOf ? k.localOf() : k.local, k.buttons[i].suffix, k.buttons[i].match, path)) {
            k.buttons[i].run(value);
            return;
        }
    }
}

}  // namespace

int GpiPage_Proc(const GpiPageKind& k, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        if (k.tally)
            k.tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && k.port)
            k.port((int)bx);
        else if ((int)ax == 2 && k.action)
            k.action((int)bx);
        break;
    case LMSG_KNOBVAR:
        if (k.knob)
            k.knob((int)ax, (int)bx);
        break;
    case LMSG_KNOBUPPER:
    case LMSG_KNOBLOWER:
        if ((int)ax == 2 && k.portStep)
            k.portStep(type == LMSG_KNOBUPPER ? 1 : -1);
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        const char* value = (const char*)bx;
        if (!path || !value || (k.scope && !strstr(path, k.scope)))
            break;
        button(k, path, value);
        break;
    }
    default: break;
    }
    return 0;
}

bool GpiPage_Matches(const char* local, const char* suffix, GpiButtonMatch match, const char* path)
{
    if (match == GPI_MATCH_HOLDS)
        return strstr(path, suffix) != nullptr;
    const std::string full = std::string(local ? local : "") + suffix;
    if (match == GPI_MATCH_BEGINS)
        return tallyparse::begins(path, full.c_str());
    return IsPath((MsgArg)path, full.c_str());
}

void GpiPage_SelectRow(int list, int row)
{
    for (int i = 0; i < LS_GetNData(list); ++i)
        LS_SetSelected(list, i, i == row ? 1 : 0);
    if (row >= 0)
        LS_SetNowLine(list, row);
    LS_RedrawData(list);
}

bool GpiPage_PleaseSet(const char* caption, const char* missing)
{
    if (!missing[0])
        return false;
    static char text[160];
    snprintf(text, sizeof text, "Please Set %s.", missing);
    CreateWindow(WIN_MBOX, caption, 0, (MsgArg)text, 0, 0);
    return true;
}
