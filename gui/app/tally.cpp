// The dispatcher's own tally handlers. Each is tested in turn; a handler that ends the message
// returns 1, the others let it go on to the next handler and then the hooks.
#include "app/tally.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/banks.h"
#include "base/busnames.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "util/log.h"
#include "app/mainloop.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/saver.h"
#include "base/setupmenu.h"
#include "app/startup.h"
#include "base/tallyparse.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/me/me_hooks.h"
#include "services/filexfer.h"
#include "widgets/ba.h"
#include "widgets/kf.h"
#include "widgets/st.h"


// Applies incoming path and value messages to the shared switcher, effects and device globals, and
// turns some of them into page changes. GlobalTally_Proc offers a message to the handlers in table
// order; a handler compares the path, parses the value and stores the result. Page changes are not
// carried out here: they are left in GL_CreatePage. Handlers that alter device data finish with
// DeviceStructure, and handlers whose setting is visible on the current page request that same
// page again. GlobalTally_Reset returns part of this state to its start values, while the device
// tables and the panel and switcher assignments keep their contents.
void GlobalTally_Reset()
{
    GL_DeviceNo = 0;
    SYS_FXUChannel = 0;
    SYS_FrameRate = 30;
    memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
    memset(SYS_Combine, 0, sizeof SYS_Combine);
    memset(SYS_CombineDP, 0, sizeof SYS_CombineDP);
    SYS_Simul = 0;
    memset(SYS_MEOperation, 0, sizeof SYS_MEOperation);
    SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = SYS_KeyTransitionPP = 0;
    SYS_AutoStore = SYS_StoreFree = SYS_StoreFree2 = 0;
    SYS_DWSubEnable = SYS_MP2ReEntry = SYS_CCRReEntry = 0;
    memset(GL_FxuModelDP, 0, sizeof GL_FxuModelDP);
    memset(GL_FxuSdiIFDP, 0, sizeof GL_FxuSdiIFDP);
    SYS_FrameDelayMode = 0;
    GL_Torvelin = 0;
    SYS_ConnectorPair = 0;
    memset(GL_FMDataPortDisable, 0, sizeof GL_FMDataPortDisable);
    memset(SYS_XptAssignV, 0, sizeof SYS_XptAssignV);
    memset(SYS_XptAssignK, 0, sizeof SYS_XptAssignK);
    // Zero is a valid region index, so an empty place has to be -1; clearing this table with
    // memset to 0 would assign region 0 everywhere.
    for (auto& row : BtnAssign)
        for (int& r : row)
            r = -1;
    GL_SelectButtonID = GL_ShortCutMenu = 0;
    GL_UtlAsgnSelectButtonID = GL_UtlAsgnShortCutMenu = 0;
    GL_XptAsgnSelectButtonID = GL_XptAsgnShortCutMenu = 0;
    GL_SysConfigWarnPaneID = 0;
}

using namespace tallyparse;

namespace {

// GlobalTally_Proc tests only for ENDS, so NO_MATCH and GO_ON have the same effect there. A
// handler that rejects a value still returns GO_ON through ignored, which lets the later handlers
// and hooks see the message.
enum { NO_MATCH = -1, GO_ON = 0, ENDS = 1 };

// A value that does not fit its path: logged (outside text as arguments only) and dropped.
int ignored(const char* path, const char* value)
{
    // A daemon that sends what does not fit sends it again: the first of a period are enough.
    Log_Repeat("Tally ignored", kTallyIgnoredLogged, 3, 16, "Tally ignored: %s#%s", path, value);
    return GO_ON;
}

bool decimal(const char* s, int* out) { return number(s, 10, out); }

// strtoul stops at the first character that is not a hex digit and gives 0 when there is none, so
// bad text is not reported. "1F" gives 31.
int hexValue(const char* s) { return (int)strtoul(s, nullptr, 16); }

// The index doubles as the bank's position in SYS_MEOperation and as the offset of its page group
// from 0x11. A null or unknown name gives -1, which callers must test before indexing.
int bankIndex(const char* name)
{
    for (int i = 0; name && i < ME_BANKS; ++i)
        if (strcmp(name, MeBankWords[i]) == 0)
            return i;
    return -1;
}

// Only records the wanted page. GL_NowPage stays as it is, so later tests in the same message
// still see the current page, and a second request replaces the first.
void request(PageId id) { GL_CreatePage = id; }

// Compares whole page ids, including the low 16 bits, so 0x42110001 does not match an entry
// 0x42110000.
bool nowIn(std::initializer_list<PageId> pages)
{
    for (PageId p : pages)
        if (GL_NowPage == p)
            return true;
    return false;
}

// 1. -----------------------------------------------------------------------
int topMenu(const char* path, const char* value)
{
    if (strcmp(path, "TopMenu") != 0)
        return NO_MATCH;
    // The panel's answer to a menu kw4 set itself: following it late would take the operator
    // back from a page opened since.
    if (!Tally_IsLocal() && TopMenu_OwnEcho(value)) {
        Log_Output(1, 16, "TopMenu#%s: the answer to our own menu, not followed", value);
        return ENDS;
    }
    // The refusals come before the focus change and the screen saver call, so a menu that is not
    // followed has neither effect. They return ENDS, which also keeps the message from the hooks.
    if (GetWindow())
        return ENDS;
    // During a background file transfer these three menus are refused; any other value closes the
    // transfer's pane and carries on to the menu change.
    if (BkgdFileTransfer_Check(GL_NowPage)) {
        if (!strcmp(value, "SP") || !strcmp(value, "File") || !strcmp(value, "User setup"))
            return ENDS;
        BkgdFileTransfer_PaneQuit();
    } else if (BkgdHDDTransfer_Check(GL_NowPage)) {
        if (!strcmp(value, "SP") || !strcmp(value, "User setup"))
            return ENDS;
        // Frame Memory is the one menu that goes on without closing the HDD transfer's pane.
        if (strcmp(value, "Frame Memory") != 0)
            BkgdHDDTransfer_PaneQuit();
    } else if (Pane_GetActiveID()) {
        return ENDS;
    }
    Diag_FocusKW4();
    EndScreenSaver();
    // This value names no fixed page. It flips OmoteFlag and asks for the page remembered for that
    // side: a flag of 0 becomes 1 and GL_OmoteNowPage is requested.
    if (strcmp(value, "SubMenuSite") == 0) {
        OmoteFlag = !OmoteFlag;
        OmoteChange = 1;
        const PageId page = OmoteFlag ? GL_OmoteNowPage : GL_UraNowPage;
        Log_Output(5, 16, OmoteFlag ? "Create Omote Page: %Xh" : "Create Ura Page: %Xh", page);
        request(page);
        return ENDS;
    }
    // The menu on screen is left as it is. A page kept out of the history (an editor, a
    // set-up sub-page) leaves its menu's row naming the page it was opened from, so comparing
    // the row's page alone would send such a page back there, for instance when the panel
    // echoes kw4's own "set TopMenu#...".
    const int onScreen = TopMenu_RowOf(GL_NowPage);
    // The search ends at a null name or at the end of the array, whichever comes first. A name
    // that is not in the table requests nothing, but the message still ends.
    for (int r = 0; r < (int)(sizeof TopMenu / sizeof TopMenu[0]) && TopMenu[r].name; ++r) {
        if (strcmp(TopMenu[r].name, value) == 0) {
            if (TopMenu[r].page != GL_NowPage && r != onScreen)
                request(TopMenu[r].page);
            break;
        }
    }
    return ENDS;
}

// 2. -----------------------------------------------------------------------
int pageRequest(const char* path, const char* value)
{
    if (strcmp(path, "Page") != 0)
        return NO_MATCH;
    Fields v(value, 2);
    int device = -1;
    // The optional second field is a letter D or F and a hex number from 1 to 100h, kept
    // zero-based: "D1" gives 0 and "F10" gives 15. A second field with another first letter leaves
    // device at -1, so GL_DeviceNo is not touched.
    if (v.n == 2 && (v.f[1][0] == 'D' || v.f[1][0] == 'F')) {
        char* end = nullptr;
        const long n = strtol(v.f[1] + 1, &end, 16);
        // Refuses a letter without digits, trailing text and numbers out of range. Nothing has
        // been changed at this point.
        if (end == v.f[1] + 1 || *end || n < 1 || n > 256) {
            ignored(path, value);
            return ENDS;
        }
        device = (int)n - 1;
    }
    // "%4x.%x": up to four hex digits of page number, then an optional sub-page.
    unsigned page = 0, sub = 0;
    int used = 0, usedSub = 0;
    const char* text = v.f[0];
    // sscanf would accept leading blanks or a sign before the number, so the first character is
    // tested separately. %4x stops after four characters; a fifth digit is left at text[used] and
    // fails the end test below.
    bool ok = sscanf(text, "%4x%n", &page, &used) == 1 && isxdigit((unsigned char)text[0]);
    if (ok && text[used] == '.')
        ok = sscanf(text + used + 1, "%x%n", &sub, &usedSub) == 1 &&
             isxdigit((unsigned char)text[used + 1]) && !text[used + 1 + usedSub] && sub <= 0xFFFF;
    else if (ok)
        ok = !text[used];
    if (!ok) {
        ignored(path, value);
        return ENDS;
    }
    // A valid request can still be refused here, and the device number is stored only after these
    // tests, so a refused request does not switch the device under the current page.
    if (GetWindow())
        return ENDS;
    if (BkgdFileTransfer_Check(GL_NowPage))
        BkgdFileTransfer_PaneQuit();
    else if (BkgdHDDTransfer_Check(GL_NowPage))
        BkgdHDDTransfer_PaneQuit();
    else if (Pane_GetActiveID())
        return ENDS;
    if (device >= 0)
        GL_DeviceNo = device;
    EndScreenSaver();
    // The page number fills the upper 16 bits and the sub-page the lower 16, which is why sub may
    // not exceed 0xFFFF. "7324.1" becomes 0x73240001.
    request((PageId)page << 16 | sub);
    return ENDS;
}

// 3., 4. -------------------------------------------------------------------
int fxuChannel(const char* path, const char* value)
{
    if (strcmp(path, "Info@FXU@RefCH") == 0) {
        // The old value is kept so that LMSG_FXUREFCHANGE goes out only on a real change. The
        // title and device structure are refreshed even when the same channel is repeated, and
        // both before the message is sent.
        const int old = SYS_FXUReference;
        SYS_FXUReference = hexValue(value);
        BA_RedrawTitle();
        DeviceStructure();
        if (SYS_FXUReference != old)
            SendMessage(LMSG_FXUREFCHANGE, SYS_FXUReference, 0, 0, 0);
        return ENDS;
    }
    if (strcmp(path, "Info@FXU@SelCH") == 0) {
        SYS_FXUChannel = hexValue(value);
        BA_RedrawTitle();
        return ENDS;
    }
    return NO_MATCH;
}

// 5. -----------------------------------------------------------------------
int systemConfigWarning(const char* path, const char* value)
{
    if (strcmp(path, "WARNING@System Config") != 0)
        return NO_MATCH;
    // Keeps to one warning pane at a time: while the last one still exists, or a window is open,
    // no new pane is made. The message goes on in either case.
    if ((GL_SysConfigWarnPaneID && Pane_Exist(GL_SysConfigWarnPaneID)) || GetWindow())
        return GO_ON;
    GL_SysConfigWarnPaneID = PaneMessage_Create("Warning (System Config)", 2, value);
    return GO_ON;
}

// 6. -----------------------------------------------------------------------
int videoFormat(const char* path, const char* value)
{
    const char* name = after(path, "Engineering Setup@System@Format@Video Format@");
    if (!name)
        return NO_MATCH;
    static const struct {
        const char* name;
        int kind;
    } kDevices[] = {
        {"PNL1", DEVKIND_PNL}, {"PNL2", DEVKIND_PNL}, {"PNL3", DEVKIND_PNL}, {"PNL4", DEVKIND_PNL},
        {"SWR1", DEVKIND_SWR}, {"SWR2", DEVKIND_SWR}, {"FXU1", DEVKIND_FXU}, {"FXU2", DEVKIND_FXU},
        {"FXU3", DEVKIND_FXU}, {"FXU4", DEVKIND_FXU},
    };
    int kind = -1;
    // A name outside the table, such as "PNL5", leaves kind at -1 and counts as no match, so it is
    // not logged.
    for (const auto& d : kDevices)
        if (strcmp(name, d.name) == 0)
            kind = d.kind;
    if (kind < 0)
        return NO_MATCH;
    Fields v(value, 3);
    if (v.n != 2)
        return ignored(path, value);
    // Two figures per rate: the exact one for the device record and a whole number for
    // SYS_FrameRate. "29.97/59.94" gives 29.97 and 30.
    static const struct {
        const char* text;
        double rate;
        int sysRate;
    } kRates[] = {{"30/60", 30.0, 30}, {"29.97/59.94", 29.97, 30}, {"25/50", 25.0, 25},
                  {"24", 24.0, 24},    {"23.976", 23.976, 24}};
    static const char* const kFormats[] = {"480i", "576i", "720p", "1080i", "1080PsF", "1080p"};
    // A rate of -1 and a line of 0 mean that the text was not recognised; the record is then not
    // overwritten with them.
    double rate = -1;
    int sysRate = 60;
    for (const auto& r : kRates)
        if (strcmp(v.f[0], r.text) == 0)
            rate = r.rate, sysRate = r.sysRate;
    int line = 0;
    // Stored one-based to keep 0 free for "unknown": "480i" is 1 and "1080i" is 4.
    for (int i = 0; i < 6; ++i)
        if (strcmp(v.f[1], kFormats[i]) == 0)
            line = i + 1;
    // Only panel formats set SYS_FrameRate. "25/50" with "1080i" gives 25, while an unknown format
    // falls back to 30.
    if (kind == DEVKIND_PNL) {
        SYS_FrameRate = line ? sysRate : 30;
        if (rate < 0)
            rate = 30.0;
    }
    // Rate and line are stored independently, so for a switcher or FXU an unknown one keeps its
    // earlier value. With no record found nothing is stored, yet the structure is still rebuilt.
    if (DeviceRecord* r = Device_Find(kind, name)) {
        if (rate >= 0)
            r->frame_rate = rate;
        if (line)
            r->active_line = line;
    }
    DeviceStructure();
    return GO_ON;
}

// 7. -----------------------------------------------------------------------
int aspect(const char* path, const char* value)
{
    int kind, words;
    // words is the number of aspect entries that follow the device name: five for a switcher, four
    // for an FXU.
    if (strcmp(path, "Engineering Setup@System@Format@Switcher Aspect") == 0)
        kind = DEVKIND_SWR, words = 5;
    else if (strcmp(path, "Engineering Setup@System@Format@FXU Aspect") == 0)
        kind = DEVKIND_FXU, words = 4;
    else
        return NO_MATCH;
    // One field for the device name plus the aspects are expected. The limit is one higher, so
    // that a surplus field shows in the count; most handlers here size Fields this way.
    Fields v(value, words + 2);
    if (v.n != words + 1)
        return ignored(path, value);
    // Only the exact text "4:3" gives 0; everything else is stored as 1.
    if (DeviceRecord* r = Device_Find(kind, v.f[0]))
        for (int i = 0; i < words; ++i)
            r->screen_aspect[i] = strcmp(v.f[i + 1], "4:3") == 0 ? 0 : 1;
    DeviceStructure();
    return GO_ON;
}

// 8. -----------------------------------------------------------------------
int networkList(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@System@Network Config@List") != 0)
        return NO_MATCH;
    // Only the counts go to zero; the records keep their contents. A device listed again into the
    // same slot is therefore not fresh and keeps its format, aspect and model.
    if (strcmp(value, "KILL") == 0) {
        SYS_PnlMax = SYS_SwrMax = SYS_FxuMax = 0;
        DeviceStructure();
        return GO_ON;
    }
    Fields v(value, 6);
    if (v.n != 5)
        return ignored(path, value);
    DeviceRecord* recs;
    int* count;
    if (begins(v.f[0], "PNL"))
        recs = DEV_Pnl, count = &SYS_PnlMax;
    else if (begins(v.f[0], "SWR"))
        recs = DEV_Swr, count = &SYS_SwrMax;
    else if (begins(v.f[0], "FXU"))
        recs = DEV_Fxu, count = &SYS_FxuMax;
    else
        return ignored(path, value);
    int at = -1;
    // The last slot is left out of the search because it is the overflow slot: with a full table
    // an id not found before it lands there anyway, whether or not it is the same device.
    for (int i = 0; i < *count && i < DEV_MAX - 1; ++i)
        if (strncmp(recs[i].id, v.f[0], 15) == 0)
            at = i;
    // A new id takes the next free slot and raises the count. Once DEV_MAX is reached, each
    // further device replaces the one in the last slot and the count stays, so the index never
    // leaves the array.
    if (at < 0) {
        if (*count < DEV_MAX)
            at = (*count)++;
        else
            at = DEV_MAX - 1;
    }
    DeviceRecord& r = recs[at];
    // A slot that changes hands starts empty: nothing of the old device carries over.
    const bool fresh = strncmp(r.id, v.f[0], 15) != 0;
    if (fresh)
        memset(&r, 0, sizeof r);
    // Ids are cut to 15 characters, the same length the comparisons above use. With a different
    // length a long id would never match its own record and would look new each time.
    snprintf(r.id, sizeof r.id, "%.15s", v.f[0]);
    snprintf(r.name, sizeof r.name, "%.15s", v.f[1]);
    // The value carries address2 before address1, so the field order must not be sorted to follow
    // the member names.
    snprintf(r.address2, sizeof r.address2, "%.23s", v.f[2]);
    snprintf(r.address1, sizeof r.address1, "%.23s", v.f[3]);
    snprintf(r.address3, sizeof r.address3, "%.23s", v.f[4]);
    // Presets are applied after the slot was cleared, and only to a fresh one, so a repeated
    // listing does not overwrite a function table or model type that was set since.
    if (recs == DEV_Swr && fresh)
        for (int k = 0; k < 2; ++k)
            if (strcmp(r.name, k ? "SWR2" : "SWR1") == 0) {
                memcpy(r.function, SYS_PresetSwrFunction[k], sizeof r.function);
                r.model_type = SYS_PresetSwrModelType[k];
            }
    // The name must be exactly PNL1 to PNL4, since its digit becomes the preset index: "PNL3"
    // reads entry 2. The test for the end of the name keeps "PNL12" out.
    if (recs == DEV_Pnl && fresh && begins(r.name, "PNL") && r.name[3] >= '1' && r.name[3] <= '4' && !r.name[4])
        r.model_type = SYS_PresetPnlModelType[r.name[3] - '1'];
    DeviceStructure();
    return GO_ON;
}

// 9. -----------------------------------------------------------------------
const char* myPanelName() { return (unsigned)SYS_MyPnl < DEV_NAMES ? SYS_PnlName[SYS_MyPnl] : "PNL1"; }

// Moves this panel to another number. The remove command has to be sent before SYS_MyPnl changes
// and the add command after it, because myPanelName builds the path from the current value;
// operationMode accepts only the path with that name.
int menuCpu(const char* path, const char* value)
{
    if (strcmp(path, "Info@IP Address@Menu CPU") != 0)
        return NO_MATCH;
    const size_t len = strlen(value);
    // Only the last character counts: a value ending in 2 sets SYS_MyPnl to 2. An empty value
    // gives 0 here, fails the digit test and is dropped.
    const char last = len ? value[len - 1] : 0;
    if (last < '0' || last > '9')
        return ignored(path, value);
    Net_SendCommandFormat("remove Engineering Setup@System@System Config@System Operation Mode@%s", myPanelName());
    SYS_MyPnl = last - '0';
    Net_SendCommandFormat("add Engineering Setup@System@System Config@System Operation Mode@%s", myPanelName());
    DeviceStructure();
    return GO_ON;
}

// 10., 11. -----------------------------------------------------------------
int assignRow(const char* path, const char* value, const char* text)
{
    // Returns a zero-based row, or -1 for text that is no number or out of range. The refusal is
    // already logged then, so callers just leave.
    int row;
    if (!decimal(text, &row) || row < 0 || row >= DEV_NAMES) {
        ignored(path, value);
        return -1;
    }
    return row;
}

// In C++ the remainder of a negative number is negative or zero, hence the added 256 and the
// second division: -1 gives 255, and 300 gives 44.
int mod256(const char* s) { return ((atoi(s) % 256) + 256) % 256; }

// Six fields are required, but only the row and the two after it are stored. "KILL" clears the
// whole table and still goes through DeviceStructure.
int panelAssign(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@System@System Config@Panel Assign") != 0)
        return NO_MATCH;
    if (strcmp(value, "KILL") == 0) {
        memset(SYS_PnlAssign, 0, sizeof SYS_PnlAssign);
    } else {
        Fields v(value, 7);
        if (v.n != 6)
            return ignored(path, value);
        const int row = assignRow(path, value, v.f[0]);
        if (row < 0)
            return GO_ON;
        SYS_PnlAssign[row][0] = mod256(v.f[1]);
        SYS_PnlAssign[row][1] = mod256(v.f[2]);
    }
    DeviceStructure();
    return GO_ON;
}

// Accepts a short form of three fields and a long form of five, which adds two further numbers for
// columns 2 and 3.
int switcherAssign(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@System@System Config@Switcher Assign") != 0)
        return NO_MATCH;
    if (strcmp(value, "KILL") == 0) {
        memset(SYS_SwrAssign, 0, sizeof SYS_SwrAssign);
    } else {
        Fields v(value, 6);
        if (v.n != 3 && v.n != 5)
            return ignored(path, value);
        const int row = assignRow(path, value, v.f[0]);
        if (row < 0)
            return GO_ON;
        SYS_SwrAssign[row][0] = atoi(v.f[1]);
        SYS_SwrAssign[row][1] = atoi(v.f[2]);
        // The two extra numbers count only in row 1, in the long form and while is1080P_3G holds.
        // Otherwise the columns are set to 0, so that earlier values do not linger.
        const bool subs = v.n == 5 && row == 1 && is1080P_3G();
        SYS_SwrAssign[row][2] = subs ? atoi(v.f[3]) : 0;
        SYS_SwrAssign[row][3] = subs ? atoi(v.f[4]) : 0;
    }
    DeviceStructure();
    return GO_ON;
}

// 12. ----------------------------------------------------------------------
int operationMode(const char* path, const char* value)
{
    const char* name = after(path, "Engineering Setup@System@System Config@System Operation Mode@");
    // Modes sent for other panels are passed over without logging.
    if (!name || strcmp(name, myPanelName()) != 0)
        return NO_MATCH;
    // The layout call and the flags test the value differently: "Single Proc 3G" passes true here
    // but leaves SYS_DualProc at 0, while "Dual Proc" passes true and sets it to 1.
    Startup_CombineLayout(!strcmp(value, "Single Proc 3G") || !strcmp(value, "Dual Proc"));
    SYS_DualProc = strstr(value, "Dual") ? 1 : 0;
    SYS_Simul = strstr(value, "Single Simul") ? 1 : 0;
    DeviceStructure();
    // The top byte of a page id is its group: 0x12110000 belongs to group 0x12. In simul mode
    // pages of groups 0x11 and 0x12 are left for 0x13110000.
    const PageId group = GL_NowPage >> 24;
    if (SYS_Simul && (group == 0x11 || group == 0x12))
        request(0x13110000);
    return GO_ON;
}

// 13. ----------------------------------------------------------------------
void deriveCombine()
{
    // Each group of four channels is worked out alone. A channel's flag marks both itself and the
    // channel before it: with only channel 3 flagged, the group's four results are 0, 1, 1, 0. The
    // flag of a group's first channel is not read.
    for (int g = 0; g < 8; g += 4) {
        const int* k = SYS_CombineCh + g;  // k[1] to k[3]: flags of the group's channels 2 to 4
        SYS_Combine[g + 0] = k[1];
        SYS_Combine[g + 1] = k[1] || k[2];
        SYS_Combine[g + 2] = k[2] || k[3];
        SYS_Combine[g + 3] = k[3];
    }
}

int combine(const char* path, const char* value)
{
    const char* n = after(path, "Global Effect@Ch1-Ch4@Combine@Ch");
    int first = 1;
    if (!n) {
        n = after(path, "Global Effect@Ch5-Ch8@Combine@Ch");
        first = 5;
    }
    if (!n)
        return NO_MATCH;
    int ch;
    // The number in the path is absolute, so the second path takes 5 to 8 and channel 6 is stored
    // at index 5. A channel under the wrong group's path is refused.
    if (!decimal(n, &ch) || ch < first || ch > first + 3)
        return ignored(path, value);
    const int flag = strcmp(value, "true") == 0;
    // A repeated tally stops here, so the page is not rebuilt for nothing.
    if (SYS_CombineCh[ch - 1] == flag)
        return GO_ON;
    SYS_CombineCh[ch - 1] = flag;
    deriveCombine();
    // Asking for the page already shown makes it be built again with the new flags; only pages of
    // the affected channel group need that.
    if (ch <= 4 ? nowIn({0x42000000, 0x42110000, 0x42120000, 0x42130000, 0x42170000})
                : nowIn({0x42000000, 0x42210000, 0x42220000, 0x42230000, 0x42270000}))
        request(GL_NowPage);
    return GO_ON;
}

// 14. ----------------------------------------------------------------------
int combineDP(const char* path, const char* value)
{
    static const char* const kPaths[4] = {
        "Global Effect@Ch1-Ch2@Combine@Ch2", "Global Effect@Ch3-Ch4@Combine@Ch2",
        "Global Effect@Ch5-Ch6@Combine@Ch2", "Global Effect@Ch7-Ch8@Combine@Ch2"};
    int pair = -1;
    for (int i = 0; i < 4; ++i)
        if (strcmp(path, kPaths[i]) == 0)
            pair = i;
    if (pair < 0)
        return NO_MATCH;
    // Both entries of a pair always get the same flag, and both are compared, so a pair that
    // differs is brought into line.
    const int flag = strcmp(value, "true") == 0;
    if (SYS_CombineDP[pair][0] == flag && SYS_CombineDP[pair][1] == flag)
        return GO_ON;
    SYS_CombineDP[pair][0] = SYS_CombineDP[pair][1] = flag;
    if (pair < 2 ? nowIn({0x42000000, 0x42110000, 0x42130000, 0x42170000})
                 : nowIn({0x42000000, 0x42210000, 0x42230000, 0x42270000}))
        request(GL_NowPage);
    // Pages of groups 0x11 to 0x14 are not requested again; only their status area is redrawn.
    const PageId group = GL_NowPage >> 24;
    if (group >= 0x11 && group <= 0x14)
        GL_ST_area_update_draw(0);
    return GO_ON;
}

// 15. ----------------------------------------------------------------------
int meOperation(const char* path, const char* value)
{
    const char* bank = after(path, "Engineering Setup@Panel@Config@M/E Operation@");
    if (!bank)
        return NO_MATCH;
    const int i = bankIndex(bank);
    if (i < 0)
        return ignored(path, value);
    // Disable is 1, Inhibit is 2 and everything else 0. The steps below treat both non-zero values
    // alike, as a bank whose pages are to be left.
    SYS_MEOperation[i] = !strcmp(value, "Disable") ? 1 : !strcmp(value, "Inhibit") ? 2 : 0;
    // Each step reads GL_NowPage as the step before left it, so one tally passes over
    // several unusable banks.
    static const PageId kNext[3] = {0x12110000, 0x13110000, 0x14110000};
    // With banks 0 and 1 unusable and a page of group 0x11 showing, the first pass moves to
    // 0x12110000 and the second to 0x13110000. The last request is the one that stands.
    for (int b = 0; b < 3; ++b)
        if ((GL_NowPage >> 24) == (PageId)(0x11 + b) && SYS_MEOperation[b]) {
            request(kNext[b]);
            GL_NowPage = kNext[b];
        }
    // The last group has no successor, so it goes round to the first.
    if ((GL_NowPage >> 24) == 0x14 && SYS_MEOperation[3])
        request(0x11110000);
    return GO_ON;
}

// 16. ----------------------------------------------------------------------
int busName(const char* path, const char* value)
{
    // first and last bound the index in the value, fields is the exact field count, and nameField
    // is the position of the name among the fields.
    static const struct {
        const char* path;
        char** table;
        int size, first, last, fields, nameField;
    } kLists[] = {
        {"Engineering Setup@Panel@Config@External Bus Link@Master Bus List", BUS_ExtMaster,
         BUS_EXTMASTER_MAX, 0, 128, 2, 1},
        {"Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List", BUS_IntMaster,
         BUS_INTMASTER_MAX, 0, 202, 2, 1},
        {"Engineering Setup@Panel@Config@External Bus Link@Z-BUS Src Name List", BUS_ZBusSrc,
         BUS_ZBUS_MAX, 1, 1024, 2, 1},
        {"Engineering Setup@Panel@Config@External Bus Link@Z-BUS Dst Name List", BUS_ZBusDst,
         BUS_ZBUS_MAX, 1, 1024, 2, 1},
        {"Engineering Setup@Panel@Xpt Assign@Source@List", BUS_XptSrc, BUS_XPTSRC_MAX, 1, 128, 4, 2},
    };
    for (const auto& l : kLists) {
        if (strcmp(path, l.path) != 0)
            continue;
        Fields v(value, l.fields + 1);
        int index;
        if (v.n != l.fields || !decimal(v.f[0], &index) || index < l.first || index > l.last)
            return ignored(path, value);
        // Subtracting first turns the sent index into a slot from 0: Z-BUS entry 1 goes to slot 0,
        // while the master lists already start at 0.
        BusNames_Set(l.table, l.size, index - l.first, v.f[l.nameField]);
        return GO_ON;
    }
    return NO_MATCH;
}

// 17. ----------------------------------------------------------------------
int xptAssign(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@Panel@Xpt Assign@Assign") != 0)
        return NO_MATCH;
    Fields v(value, 4);
    int button, video, key;
    // Everything is checked before either array is written, so a bad key number cannot leave half
    // an assignment. Buttons count from 1, video and key from 0; button 128 is stored at index
    // 127.
    if (v.n != 3 || !decimal(v.f[0], &button) || !decimal(v.f[1], &video) || !decimal(v.f[2], &key) ||
        button < 1 || button > 128 || video < 0 || video > 127 || key < 0 || key > 127)
        return ignored(path, value);
    SYS_XptAssignV[button - 1] = video;
    SYS_XptAssignK[button - 1] = key;
    return GO_ON;
}

// 18. ----------------------------------------------------------------------
int frameStore(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@Switcher@Key/Wipe@FM Auto Store") == 0)
        SYS_AutoStore = strcmp(value, "true") == 0;
    else if (strcmp(path, "Frame Mem@Status@Store Number Sense") == 0)
        SYS_StoreFree = atoi(value);
    else if (strcmp(path, "Frame Mem@Status@Store Number2 Sense") == 0)
        SYS_StoreFree2 = atoi(value);
    else
        return NO_MATCH;
    // Reached for any of the three settings, even when the value did not change.
    BA_RedrawTitle();
    return GO_ON;
}

// 19. ----------------------------------------------------------------------
int keyTransition(const char* path, const char* value)
{
    const char* bank = after(path, "Engineering Setup@Switcher@Transition@Key Transition@");
    if (!bank)
        return NO_MATCH;
    // In the order of the bank index, with PP last. A flag becomes 0 only for a value starting
    // with a capital S; an empty value gives 1.
    int* const kFlags[4] = {&SYS_KeyTransitionME1, &SYS_KeyTransitionME2, &SYS_KeyTransitionME3,
                            &SYS_KeyTransitionPP};
    const int i = bankIndex(bank);
    if (i < 0)
        return ignored(path, value);
    *kFlags[i] = value[0] != 'S';
    // Bank i has its pages in group 0x11 + i. These and page 0x33110000 are built again if one is
    // showing.
    if ((GL_NowPage >> 24) == (PageId)(0x11 + i) || GL_NowPage == 0x33110000)
        request(GL_NowPage);
    return GO_ON;
}

// 20. ----------------------------------------------------------------------
int switcherSwitches(const char* path, const char* value)
{
    // The three paths differ only in the variable they set. Just the exact text "true" turns it
    // on.
    int* flag;
    if (strcmp(path, "Engineering Setup@Switcher@Config@FXU Wipe Sub Enable") == 0)
        flag = &SYS_DWSubEnable;
    else if (strcmp(path, "Engineering Setup@Switcher@Config@MP2 Re-Entry") == 0)
        flag = &SYS_MP2ReEntry;
    else if (strcmp(path, "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl") == 0)
        flag = &SYS_CCRReEntry;
    else
        return NO_MATCH;
    *flag = strcmp(value, "true") == 0;
    return GO_ON;
}

// 21. ----------------------------------------------------------------------
int panelSelect(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@Panel@Prefs/Utility@Panel Select") != 0)
        return NO_MATCH;
    // The row is picked by the kind number in the value. limit is the number of buttons for which
    // the page is opened: kind 1 with button 95 requests 0x73240001, with button 96 it only stores
    // the selection.
    static const struct {
        PageId page;
        int limit;
        int* button;
        int* menu;
    } kKinds[3] = {
        {0x73240000, 16, &GL_SelectButtonID, &GL_ShortCutMenu},
        {0x73240001, 96, &GL_UtlAsgnSelectButtonID, &GL_UtlAsgnShortCutMenu},
        {0x73240002, 160, &GL_XptAsgnSelectButtonID, &GL_XptAsgnShortCutMenu},
    };
    Fields v(value, 3);
    int kind, button;
    // kind indexes the table below, so its range has to be checked first. The button needs no
    // upper bound, as it is only stored and compared.
    if (v.n != 2 || !decimal(v.f[0], &kind) || !decimal(v.f[1], &button) || kind < 0 || kind > 2 ||
        button < 0)
        return ignored(path, value);
    *kKinds[kind].button = button;
    *kKinds[kind].menu = (int)GL_NowPage;
    if (button < kKinds[kind].limit)
        request(kKinds[kind].page);
    return GO_ON;
}

// 22. ----------------------------------------------------------------------
int fxuModel(const char* path, const char* value)
{
    const char* unit = after(path, "Engineering Setup@Switcher@SDI I/F@");
    if (unit) {
        // The SDI setting exists for two units; another name under this path is no match. Each
        // value goes into both copies.
        const int u = !strcmp(unit, "FXU1") ? 0 : !strcmp(unit, "FXU2") ? 1 : -1;
        if (u < 0)
            return NO_MATCH;
        GL_FxuSdiIF[u] = GL_FxuSdiIFDP[u] = strcmp(value, "SDI") == 0;
    } else if ((unit = after(path, "Engineering Setup@FXU@Model@"))) {
        int u = -1;
        for (int i = 0; i < 4; ++i)
            if (strncmp(unit, "FXU", 3) == 0 && unit[3] == '1' + i && !unit[4])
                u = i;
        if (u < 0)
            return NO_MATCH;
        const int model = atoi(value);
        GL_FxuModelDP[u] = model;
        // GL_FxuModelDP holds four units, but GL_FxuModel is only used for the first two, so units
        // 3 and 4 stop here, before the lock test.
        if (u >= 2)
            return GO_ON;
        GL_FxuModel[u] = model;
    } else {
        return NO_MATCH;
    }
    // Looks at both units after either kind of change, because model 4 counts only together with
    // its SDI flag and the two can arrive in any order. The lock is only ever switched on here.
    for (int u = 0; u < 2; ++u)
        if (GL_FxuModel[u] == 2 || (GL_FxuModel[u] == 4 && GL_FxuSdiIF[u]))
            SetupMenu_SetLockable(SETUP_POS_MONITOROUT, 1);
    return GO_ON;
}

// 23. ----------------------------------------------------------------------
int fcSignalFormat(const char* path, const char* value)
{
    if (strcmp(path, "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format") != 0)
        return NO_MATCH;
    // Cleared first, so a wrong field count, a missing board or another switcher type leaves the
    // mode off without a log entry.
    SYS_FrameDelayMode = 0;
    Fields v(value, 10);
    const int t = SYS_RefSwrType;
    if (v.n != 9 || !isFCBoardExist(2) || !(t == 0x40 || t == 0x80 || t == 0x200 || t == 0x400))
        return GO_ON;
    // Shifted by one so that the indexes are the field positions counted from 1; f[0] is not used.
    int f[10];
    for (int i = 0; i < 9; ++i)
        f[i + 1] = atoi(v.f[i]);
    // Fields 5 and 8 must both be 1 or both be 2, with fields 4, 6, 7 and 9 at 0. Fields 1 to 3 do
    // not matter: 5 at 1 with 8 at 2 leaves the mode off.
    if (f[4] == 0 && f[9] == 0 && f[6] == 0 && f[7] == 0 &&
        ((f[5] == 1 && f[8] == 1) || (f[5] == 2 && f[8] == 2)))
        SYS_FrameDelayMode = 1;
    return GO_ON;
}

// 24. ----------------------------------------------------------------------
int fileAutoConvert(const char* path, const char* value)
{
    if (strcmp(path, "Info@System Setup Data@File Auto Convert") != 0)
        return NO_MATCH;
    GL_Torvelin = atoi(value);
    return GO_ON;
}

// 25. ----------------------------------------------------------------------
int regionAssign(const char* path, const char* value)
{
    const char* rowText = after(path, "Engineering Setup@Panel@Config@10 Key Region Assign@Set@");
    if (!rowText)
        return NO_MATCH;
    int row;
    Fields v(value, 5);
    if (!decimal(rowText, &row) || row < 1 || row > 22 || v.n != 4)
        return ignored(path, value);
    // Each place is emptied before the search, so an unknown name ends as -1. "RTR" is skipped on
    // purpose and also stays -1, even if it is among the region names.
    for (int i = 0; i < 4; ++i) {
        BtnAssign[row - 1][i] = -1;
        for (int r = 0; r < 48; ++r)
            if (strcmp(v.f[i], KF_RegionNames[r]) == 0 && strcmp(v.f[i], "RTR") != 0)
                BtnAssign[row - 1][i] = r;
    }
    // The marks are rebuilt from the whole table, not just from the changed row: a region dropped
    // from this row may still be assigned in another.
    for (int r = 0; r < 48; ++r)
        KF_SetRegionAssigned(r, 0);
    for (const auto& line : BtnAssign)
        for (int r : line) {
            if (r < 0)
                continue;
            KF_SetRegionAssigned(r, 1);
            // Regions 12 to 19 also mark the region 8 places higher: 12 brings 20 and 19 brings
            // 27.
            if (r >= 12 && r <= 19)  // FXU1 to FXU8 bring their group regions
                KF_SetRegionAssigned(r + 8, 1);
        }
    return GO_ON;
}

// 26. to 29. ---------------------------------------------------------------
int menuMacroRun(const char* path, const char* value)
{
    if (strcmp(path, "Info@Menu Macro@Run") != 0)
        return NO_MATCH;
    mm_macro_run(atoi(value));
    return GO_ON;
}

int ccrConfig(const char* path, const char* value)
{
    // The leading "16@" is part of the compared path; the same path without it does not match.
    if (strcmp(path, "16@Engineering Setup@System@Install@Unit Config@CCR Config") != 0)
        return NO_MATCH;
    // The two settings are separate bits: 20 sets both, 4 only the first and 16 only the second.
    // Other bits are ignored.
    const int v = atoi(value);
    SYS_FmemAncillary = (v & 4) ? 1 : 0;
    SYS_ConnectorPair = (v & 16) ? 1 : 0;
    return GO_ON;
}

int fmDataPortDisable(const char* path, const char* value)
{
    if (!begins(path, "Info@System Setup Data@FM Data Port Disable@SWR"))
        return NO_MATCH;
    // The prefix tested above contains '@', so strrchr cannot return null here.
    const char* last = strrchr(path, '@') + 1;
    const int s = !strcmp(last, "SWR1") ? 0 : !strcmp(last, "SWR2") ? 1 : -1;
    Fields v(value, 3);
    if (s < 0 || v.n != 2)
        return ignored(path, value);
    // The first field fills the low seven bits and the second starts at bit 7: 3 and 1 give 131.
    // The shift binds tighter than the OR.
    GL_FMDataPortDisable[s] = atoi(v.f[1]) << 7 | (atoi(v.f[0]) & 0x7F);
    return GO_ON;
}

int procKeyRotation(const char* path, const char* value)
{
    // The text may stand anywhere in the path, so this matches a whole family of paths; those
    // beginning with "LOCAL" are left alone.
    if (!strstr(path, "@Processed Key@Rotation") || begins(path, "LOCAL"))
        return NO_MATCH;
    GL_ProcKey_Rotation(path, value);
    return GO_ON;
}

int presetColorMixFill(const char* path, const char* value)
{
    // The path test is left to Me_PstColMixFilTally, whose non-zero result counts as a match.
    return Me_PstColMixFilTally(path, value) ? GO_ON : NO_MATCH;
}

// Handlers may use both pointers without a test, because GlobalTally_Proc rules out null first.
typedef int (*Handler)(const char* path, const char* value);
const Handler kHandlers[] = {
    topMenu,        pageRequest,    fxuChannel,      systemConfigWarning, videoFormat,
    aspect,         networkList,    menuCpu,         panelAssign,         switcherAssign,
    operationMode,  combine,        combineDP,       meOperation,         busName,
    xptAssign,      frameStore,     keyTransition,   switcherSwitches,    panelSelect,
    fxuModel,       fcSignalFormat, fileAutoConvert, regionAssign,        menuMacroRun,
    ccrConfig,      fmDataPortDisable, procKeyRotation, presetColorMixFill,
};

}  // namespace

int GlobalTally_Proc(const char* path, const char* value, int)
{
    if (!path)
        return 0;
    // Handlers compare the value and read its first character directly, so a missing one becomes
    // an empty string.
    if (!value)
        value = "";
    for (Handler h : kHandlers)
        if (h(path, value) == ENDS)
            return 1;
    // Also the result when a handler has applied the message and let it go on, so 0 does not mean
    // that the path was unknown.
    return 0;
}
