/*
 * Matches button paths, sets the selected row of a list, opens the message for a missing setting
 * and keeps a GPI page's sources. The caller owns the source rows and must provide count + 1 of
 * them, because row 0 is the blank one. GpiPage_ResetSources numbers the rows first,
 * GpiPage_TakeSource then puts names into rows 1 to count, and GpiPage_ShowSource shows one of
 * them in list 3.
 */
#include "pages/setupkit/gpi_page.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/tallyparse.h"
#include "draw/window.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"

bool GpiPage_Matches(const char* local, const char* suffix, GpiButtonMatch match, const char* path)
{
    // The suffix alone decides here; local is not looked at.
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
    // The window gets a pointer to the text, so the buffer has to outlive this call; the next call
    // overwrites it.
    static char text[160];
    snprintf(text, sizeof text, "Please Set %s.", missing);
    CreateWindow(WIN_MBOX, caption, 0, (MsgArg)text, 0, 0);
    return true;
}

void GpiPage_ResetSources(GpiSourceRow* rows, int count)
{
    snprintf(rows[0].number, sizeof rows[0].number, " ");
    snprintf(rows[0].name, sizeof rows[0].name, " ");
    for (int n = 1; n <= count && n < 1000; ++n) {  // three digits fill a number
        snprintf(rows[n].number, sizeof rows[n].number, "%d", n);
        snprintf(rows[n].name, sizeof rows[n].name, " ");
    }
}

bool GpiPage_TakeSource(GpiSourceRow* rows, int count, const char* value)
{
    EngSetupFields f(value, 4);
    if (!f.ok)
        return false;
    char* end = nullptr;
    const long n = strtol(f.at(0), &end, 10);
    // The number must fill its whole field: "12" passes when count is at least 12, "12x" and "0"
    // do not.
    if (end == f.at(0) || *end || n < 1 || n > count)
        return false;
    snprintf(rows[n].name, sizeof rows[n].name, "%.16s", f.at(2));
    return true;
}

void GpiPage_ShowSource(const GpiSourceRow* rows, int count, int n, bool aux)
{
    // The list shows from a copy of its own: the row it copies may change under it.
    static GpiSourceRow shown;
    shown = rows[n >= 1 && n <= count ? n : 0];
    LS_SetData(3, 0, 0, shown.number);
    LS_SetData(3, 1, 0, shown.name);
    LS_SetNData(3, 1);
    LS_SetHStatus(3, 0, aux ? 0 : 1);
    LS_RedrawData(3);
}
