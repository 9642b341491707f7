#include "pages/dcusetup/portconf_kit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "pages/setupkit/gpi_tables.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"

void DcuPortConf_Subscribe(const DcuPortConfPage& page, const char* verb)
{
    for (const char* p : page.paths)
        DcuPortConf_SubscribeRows(verb, p, page.ports);
}

void DcuPortConf_SubscribeRows(const char* verb, const char* path, int count)
{
    for (int i = 1; i <= count; ++i)
        Net_SendCommandFormat("%s %s@%d", verb, path, i);
}

bool DcuPortConf_Value(const char* text, long* value)
{
    if (!text)
        return false;
    char* end = nullptr;
    const long v = strtol(text, &end, 16);
    if (end == text || *end || v < 0 || v > 0xFF)
        return false;
    *value = v;
    return true;
}

void DcuPortConf_GpiRow(int g, const char* number, const char* title, bool fed)
{
    LS_SetData(2, 0, g, number);
    LS_SetData(2, 1, g, title);
    LS_SetHStatus(2, g, fed ? 1 : 0);
}

void DcuPortConf_Deselect(const DcuPortConfPage& page)
{
    for (int r = 0; r < page.ports; ++r)
        LS_SetSelected(1, r, 0);
}

void DcuPortConf_Buttons(const DcuPortConfPage& page, bool gpiMode, int nowDcu)
{
    EngSetup_Light(page.modePath, gpiMode ? "true" : "false");
    BT_SetDisable(52, gpiMode ? 0 : 1);
    BT_SetDisable(51, gpiMode ? 1 : 0);
    EngSetup_Light(page.dcuSelectPath, nowDcu == 2 ? "DCU2" : "DCU1");
    EngSetup_LockButtons({50, 51, 52, 53, 54});
}

bool DcuPortConf_PortOf(const char* const paths[2], int ports, const char* path, int* d, int* row)
{
    for (int i = 0; i < 2; ++i) {
        char prefix[64];
        snprintf(prefix, sizeof prefix, "%s@", paths[i]);
        if (EngSetup_IndexedPath(path, prefix, ports, nullptr, row)) {
            *d = i;
            return true;
        }
    }
    return false;
}

namespace {

void tally(const DcuPortConfPage& page, const char* path, const char* value)
{
    if (!path || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    int d = 0, r = 0;
    if (DcuPortConf_PortOf(page.paths, page.ports, path, &d, &r))
        page.take(d + 1, r + 1, value);
}

}  // namespace

int DcuPortConf_Proc(const DcuPortConfPage& page, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY: tally(page, (const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            page.list1Touch((int)bx);
        else if ((int)ax == 2)
            page.list2Touch((int)bx);
        break;
    case LMSG_KNOBVAR: page.knob((int)ax, (int)bx); break;
    case LMSG_BTNSEL: {
        const char* b = (const char*)bx;
        if (!ax)
            break;
        if (IsPath(ax, page.noAssignPath))
            page.noAssign();
        else if (IsPath(ax, page.setPath))
            page.set();
        else if (IsPath(ax, page.dcuSelectPath) && b)
            page.dcuSelect(b);
        else if (IsPath(ax, page.modePath))
            page.mode();
        break;
    }
    default: break;
    }
    return 0;
}

void DcuGpi_MarkAction(int* line, int count, int row)
{
    *line = row;
    if (row >= 0 && row < count) {
        LS_SetNowLine(2, row);
        LS_SetSelected(2, row, 1);
    }
    LS_RedrawData(2);
}

bool DcuGpi_HexFields(const EngSetupFields& f, int count, long* w)
{
    if (!f.ok)
        return false;
    for (int i = 0; i < count; ++i)
        if ((w[i] = dcu_gpi_hex(f.at(i))) < 0)
            return false;
    return true;
}
