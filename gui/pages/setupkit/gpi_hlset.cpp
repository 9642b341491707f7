/*
 * Serves the H/L Set pages in two ways: GpiHL_Proc routes a page's messages to the callbacks in
 * its GpiHLKind, and the remaining functions are helpers such callbacks can call. The label boxes
 * are shared global state: HLDraw requests them, and GpiHL_LabelsTick draws them, updates the
 * screen and clears the request. GpiHL_KeepFormats stores frame and line texts of the kind
 * GpiInput_FormatCode turns into codes. GpiHL_FcSet and GpiHL_FrameDelayButtons both rely on
 * GpiHL_NearFrameDelay, so a change to that test alters what is sent as well as which buttons
 * light.
 */
#include "pages/setupkit/gpi_hlset.h"

#include <cstdio>
#include <cstring>

#include "base/device.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "draw/tdl.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/pagekit.h"

// Values run top, left, right, bottom, so the first box spans x 100 to 133 and y 150 to 237.
GpiHLHeader H_L_header[2] = {{150, 100, 133, 237}, {250, 100, 133, 337}};
int32_t H_L_hight = 64;
int HLDraw = 0;
char SWRFrame[64], SWRLine[64], FXU1Frame[64], FXU1Line[64], FXU2Frame[64], FXU2Line[64];

const char* const wk_HighLow[2] = {"H", "L"};

void GpiHL_SetFormatFlagsOf(GpiFormatEntry* table, int swrType, bool fcPage)
{
    const bool wide = swrType == 512 || swrType == 1024;
    // The table must be non-null and end with a row of code -1, which is what stops the loop.
    for (GpiFormatEntry* r = table; r->code != -1; ++r)
        switch (r->code) {
        case 0x1080: case 0x1081: case 0x1089: case 0x108B: case 0x108F: case 0x1090: case 0x1091:
            r->allowed = wide ? 0 : 1;
            break;
        case 0x1092: case 0x1093: r->allowed = 1; break;
        case GPIHL_FRAME_DELAY:
            // Off a converter page the Frame Delay flag keeps whatever it held before.
            if (fcPage)
                r->allowed = isFCBoardExist(2) && (swrType == 64 || swrType == 128) ? 1 : 0;
            break;
        default: break;
        }
}

bool GpiHL_FrameDelayType()
{
    const int t = SYS_TargetSwrType;
    return isFCBoardExist(2) && (t == 64 || t == 128 || t == 512 || t == 1024);
}

bool GpiHL_NearFrameDelay(int code) { return code == 0x1087 || code == 0x1088; }

void GpiHL_KeepFormats(const char* value)
{
    EngSetupFields f(value, 5);
    if (!f.ok)
        return;
    // The assignment indexes the name and assignment tables below, so an out-of-range one drops
    // the tally.
    const int swr = SYS_PnlAssign[1][0];
    if (swr < 0 || swr >= DEV_NAMES)
        return;
    auto keep = [&](char* frame, char* line) {
        snprintf(frame, 64, "%.63s", f.at(1));
        snprintf(line, 64, "%.63s", f.at(2));
    };
    // The three name tests are independent, so units sharing a name all take the texts.
    if (SameText(f.at(0), SYS_SwrName[swr]))
        keep(SWRFrame, SWRLine);
    const int fxu1 = SYS_SwrAssign[swr][0], fxu2 = SYS_SwrAssign[swr][1];
    if (fxu1 >= 0 && fxu1 < DEV_NAMES && SameText(f.at(0), SYS_FxuName[fxu1]))
        keep(FXU1Frame, FXU1Line);
    if (fxu2 >= 0 && fxu2 < DEV_NAMES && SameText(f.at(0), SYS_FxuName[fxu2]))
        keep(FXU2Frame, FXU2Line);
}

void GpiHL_FrameDelayButtons(bool frameDelay, int last, int high, int low)
{
    if (!frameDelay) {
        for (int id = 49; id <= last; ++id)
            BT_SetDisable(id, 0);
        return;
    }
    // With last below 54 only these four buttons change; 53 and 54 are left alone.
    for (int id = 49; id <= 52; ++id)
        BT_SetDisable(id, 1);
    if (last >= 54) {
        // With high 0x1087 and low 0x1089, button 53 is enabled and 54 disabled.
        BT_SetDisable(53, GpiHL_NearFrameDelay(high) ? 0 : 1);
        BT_SetDisable(54, GpiHL_NearFrameDelay(low) ? 0 : 1);
    }
}

void GpiHL_FcSet(const char* fcPath, int g, int n, bool high, int32_t code, int main, int32_t* pair,
                 void (*shown)())
{
    // The swap comes before the store, so the pair, the shown callback and the command all carry
    // the same code.
    if (g == 1 && GpiHL_FrameDelayType() && code == GPIHL_FRAME_DELAY && GpiHL_NearFrameDelay(main))
        code = main;
    pair[high ? 0 : 1] = code;
    if (shown)
        shown();
    // Zero marks an unset side and stays zero in the pair; only the command replaces it. For g 1,
    // n 0 and a pair of 0x1088 and 0, the text ends "@FC2@1#0x1088,0x1080".
    Net_SendCommandFormat("put %s@FC%d@%d#0x%04X,0x%04X", fcPath, g + 1, n + 1, (unsigned)(pair[0] ? pair[0] : 0x1080),
                          (unsigned)(pair[1] ? pair[1] : 0x1080));
    if (GpiHL_FrameDelayType())
        Net_SendCommandFormat("read %s", "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
}

// Bottom and height must change together: height is bottom - top - 23, as in 237 - 150 - 23 = 64
// or 215 - 150 - 23 = 42. Otherwise the side lines no longer meet the bottom line.
void GpiHL_SetLabelGeometry(bool oneGroup)
{
    H_L_header[0].bottom = oneGroup ? 215 : 237;
    H_L_header[1].bottom = oneGroup ? 315 : 337;
    H_L_hight = oneGroup ? 42 : 64;
}

void GpiHL_DrawLabels() { GpiHL_DrawBoxes(H_L_header, H_L_hight); }

void GpiHL_UpdateLabels() { GpiHL_UpdateBoxes(H_L_header); }

void GpiHL_LabelsTick(bool fcPage)
{
    // A request raised while fcPage is false stays pending until a tick with it true.
    if (fcPage && HLDraw) {
        GpiHL_DrawLabels();
        GpiHL_UpdateLabels();
        HLDraw = 0;
    }
}

GpiFormatEntry* GpiHL_Find(GpiFormatEntry* table, int code)
{
    for (GpiFormatEntry* r = table; r && r->code != -1; ++r)
        if (r->code == code)
            return r;
    return nullptr;
}

void GpiHL_DrawBoxes(const GpiHLHeader* boxes, int height)
{
    for (int i = 0; i < 2; ++i) {
        const GpiHLHeader& h = boxes[i];
        TDL_FillRectS(h.left, h.top, h.right, h.top + 21, 0x003241);
        TDL_FillRectS(h.left, h.top + 23, h.right - 1, h.bottom - 1, 0x005A6E);
        TDL_LineVS(h.right + 1, h.top, 21, 0x00141E);
        TDL_LineVS(h.right, h.top + 23, height, 0x003246);
        TDL_LineVS(h.right + 1, h.top + 23, height, 0x328CA0);
        TDL_LineHS(h.left, h.top + 22, 35, 0x146E82);
        TDL_LineHS(h.left, h.bottom, 35, 0x00465A);
        TDL_SymbolCS(h.left, h.top + 27, h.right, h.bottom, wk_HighLow[i], 5, 0xFFFFFF);
    }
}

void GpiHL_UpdateBoxes(const GpiHLHeader* boxes)
{
    // The extra column takes in the edge lines drawn at right + 1.
    for (int i = 0; i < 2; ++i)
        TDL_UpdateRect(boxes[i].left, boxes[i].top, boxes[i].right + 1, boxes[i].bottom);
}

// Matching is exact and case-sensitive. A null frame counts as empty and gets the line's fallback:
// "1080PsF" alone gives 0x1090, while "1080i" with "30/60" gives 0x1089.
unsigned GpiInput_FormatCode(const char* line, const char* frame)
{
    if (!line)
        return 0x1088;
    if (!frame)
        frame = "";
    if (!strcmp(line, "480i"))
        return 0x1080;
    if (!strcmp(line, "576i"))
        return 0x1081;
    if (!strcmp(line, "720p"))
        return 0x1083;
    if (!strcmp(line, "1080i"))
        return !strcmp(frame, "30/60") ? 0x1089 : !strcmp(frame, "25/50") ? 0x1087 : 0x1088;
    if (!strcmp(line, "1080PsF"))
        return !strcmp(frame, "30/60")    ? 0x1091
               : !strcmp(frame, "25/50")  ? 0x108F
               : !strcmp(frame, "24")     ? 0x108B
               : !strcmp(frame, "23.976") ? 0x108A
                                     : 0x1090;
    if (!strcmp(line, "1080p"))
        return !strcmp(frame, "25/50") ? 0x1092 : !strcmp(frame, "29.97/59.94") ? 0x1093 : 0x1088;
    return 0x1088;
}

int GpiHL_Proc(const GpiHLKind& k, int type, MsgArg ax, MsgArg bx)
{
    if (k.live && !k.live())
        return 0;
    switch (type) {
    case MSG_TICK:
        if (k.tick)
            k.tick();
        break;
    case MSG_TALLY:
        if (k.tally)
            k.tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if (k.listTouched)
            k.listTouched((int)ax, (int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && k.knob)
            k.knob((int)bx);
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        // The scope test runs before refused, so that callback is asked only about the page's own
        // paths.
        if (!path || (k.scope && !tallyparse::begins(path, k.scope)) || (k.refused && k.refused()))
            break;
        // The count bound lets a kind fill all its button slots without a null suffix at the end.
        for (int i = 0; i < GPIHL_BUTTONS && k.buttons[i].suffix; ++i)
            if (GpiPage_Matches(k.local, k.buttons[i].suffix, k.buttons[i].match, path)) {
                k.buttons[i].run(path);
                break;
            }
        break;
    }
    default: break;
    }
    return 0;
}
