#include "pages/ccr/ccr_frame.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "pages/opkit/me_frame.h"
#include "widgets/bt.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

int Ccr_PaneID = 0;

const char* Ccr_Name() { return me_tree_name(1); }

bool Ccr_Model9444x() { return RefSwr_9444X(); }

bool Ccr_Restricted()
{
    return strcmp(Ccr_Name(), "CCR2") == 0 && (isSingleProc_DualLink() || SYS_3DMode == 1);
}

void Ccr_Disable(std::initializer_list<int> ids, int disable)
{
    for (int id : ids)
        BT_SetDisable(id, disable);
}

// ================================================================ re-read lists

namespace {
// "read" + below + "@" + item for each item; below is a format of the corrector (and section).
struct ReadGroup {
    const char* below;
    const char* items[7];
};

void readGroups(const ReadGroup* groups, int n, const char* ccr, const char* section = "")
{
    for (int g = 0; g < n; ++g) {
        char below[CMD_LINE_SIZE];
        snprintf(below, sizeof below, groups[g].below, ccr, section);
        for (const char* item : groups[g].items)
            if (item)
                Net_SendCommandFormat("read %s@%s", below, item);
    }
}

template <int N>
void readGroups(const ReadGroup (&groups)[N], const char* ccr, const char* section = "")
{
    readGroups(groups, N, ccr, section);
}

#define VIDEO_ITEMS {"V Gain", "Y Gain", "C Gain", "Hue", "Black"}
#define ALL_RGB {"All", "Red", "Green", "Blue"}
#define LSH {"Lum", "Sat", "Hue"}
#define TONE {"Tint Lum", "Sat", "Hue", "Col Lum", "C Gain", "Hue Delay"}
#define BOUNDS {"Over B", "Mid B", "Dark Mid", "Under D"}
#define ADJUST(m)                                                      \
    {"CCR@%s@Primary CCR@" m "@Position", {"Pos H", "Pos V"}},         \
        {"CCR@%s@Primary CCR@" m "@Multi", {"H Multi", "V Multi"}},    \
        {"CCR@%s@Primary CCR@" m "@Aspect", {"Aspect"}},               \
        {"CCR@%s@Primary CCR@" m "@Rotation@Angle", {"Angle"}},        \
        {"CCR@%s@Primary CCR@" m "@Rotation@Speed", {"Speed"}}
#define MASK(m)                                                                              \
    {"CCR@%s@Primary CCR@Primary Mask@" m "@Box", {"Top", "Left", "Right", "Bottom", "Soft"}}, \
        {"CCR@%s@Primary CCR@Primary Mask@" m "@Pattern", {"Size", "Soft"}}
const ReadGroup kMask[] = {MASK("Mask 1"), MASK("Mask 2"), ADJUST("Mask 1 Adjust"), ADJUST("Mask 2 Adjust")};
const ReadGroup kInput[] = {{"CCR@%s@Input Process@Input Process@Input Process", VIDEO_ITEMS}};
const ReadGroup kPrimary[] = {
    {"CCR@%s@Primary CCR@Primary CCR Adjust@Black", ALL_RGB},
    {"CCR@%s@Primary CCR@Primary CCR Adjust@White", ALL_RGB},
    {"CCR@%s@Primary CCR@Primary CCR Adjust@Gamma", ALL_RGB},
    {"CCR@%s@Primary CCR@Primary CCR Adjust@Knee", ALL_RGB},
};
const ReadGroup kSecondary[] = {
    {"CCR@%s@Secondary CCR@2nd CCR Adj@Blue", LSH},   {"CCR@%s@Secondary CCR@2nd CCR Adj@Cyan", LSH},
    {"CCR@%s@Secondary CCR@2nd CCR Adj@Green", LSH},  {"CCR@%s@Secondary CCR@2nd CCR Adj@Yellow", LSH},
    {"CCR@%s@Secondary CCR@2nd CCR Adj@Red", LSH},    {"CCR@%s@Secondary CCR@2nd CCR Adj@Magenta", LSH},
};
const ReadGroup kRgbClip[] = {
    {"CCR@%s@%s@RGB Clip Adjust@Dark", ALL_RGB},
    {"CCR@%s@%s@RGB Clip Adjust@White", ALL_RGB},
};
const ReadGroup kLumProc[] = {
    {"CCR@%s@Luminance Process@Bound@Level", BOUNDS},
    {"CCR@%s@Luminance Process@Bound@Soft", BOUNDS},
    {"CCR@%s@Luminance Process@Mode@Y Modify", {"White", "Black", "Y Lift", "Y Dark"}},
    {"CCR@%s@Luminance Process@Lum Proc Adj@Dark", TONE},
    {"CCR@%s@Luminance Process@Lum Proc Adj@Mid", TONE},
    {"CCR@%s@Luminance Process@Lum Proc Adj@Bright", TONE},
};
const ReadGroup kOutput[] = {{"CCR@%s@Spot CCR/Output@Out Proc@Out Proc", VIDEO_ITEMS}};
const ReadGroup kOuter[] = {{"CCR@%s@Spot CCR/Output@Outer Proc@Outer Proc", VIDEO_ITEMS}};
const ReadGroup kSpot[] = {
    {"CCR@%s@Spot CCR/Output@Spot CCR@Spot CCR", LSH},
    {"CCR@%s@Spot CCR/Output@Auto@Sample Mark", {"Pos H", "Pos V", "Size"}},
    {"CCR@%s@Spot CCR/Output@Key Adjust", {"Lum", "Sat", "Hue", "Gain"}},
    {"CCR@%s@Spot CCR/Output@Window", LSH},
};
const ReadGroup kYuvClip[] = {
    {"CCR@%s@%s@YUV Clip Adjust@Luminance", {"White", "Dark"}},
    {"CCR@%s@%s@YUV Clip Adjust@Chroma", {"U Posi", "U Nega", "V Posi", "V Nega"}},
};
#undef VIDEO_ITEMS
#undef ALL_RGB
#undef LSH
#undef TONE
#undef BOUNDS
#undef ADJUST
#undef MASK
}  // namespace

void ccr_read_analog_mask(const char* ccr) { readGroups(kMask, ccr); }
void ccr_read_analog_inputprocess(const char* ccr) { readGroups(kInput, ccr); }
void ccr_read_analog_primary(const char* ccr) { readGroups(kPrimary, ccr); }
void ccr_read_analog_secondary(const char* ccr) { readGroups(kSecondary, ccr); }
void ccr_read_analog_rgbclip(const char* ccr, const char* section) { readGroups(kRgbClip, ccr, section); }
void ccr_read_analog_luminanceprocess(const char* ccr) { readGroups(kLumProc, ccr); }
void ccr_read_analog_output(const char* ccr) { readGroups(kOutput, ccr); }
void ccr_read_analog_outer(const char* ccr) { readGroups(kOuter, ccr); }
void ccr_read_analog_spot(const char* ccr) { readGroups(kSpot, ccr); }
void ccr_read_analog_yuvclip(const char* ccr, const char* section) { readGroups(kYuvClip, ccr, section); }

const char* Ccr_ClipSection(bool rgb)
{
    static const char kBoth[] = "YUV Clip/RGB Clip";
    const char* own = rgb ? "RGB Clip" : "YUV Clip";
    const char* now = me_tree_name(2);
    if (strcmp(now, kBoth) == 0 || strcmp(now, own) == 0)
        return now;
    // Another section page names no clip items of its own: the model's clip page holds them.
    return Ccr_Model9444x() ? kBoth : own;
}

// ================================================================ unity

namespace {
void readList(int list, const char* ccr)
{
    switch (list) {
    case CCRL_INPUT: ccr_read_analog_inputprocess(ccr); break;
    case CCRL_PRIMARY: ccr_read_analog_primary(ccr); break;
    case CCRL_SECONDARY: ccr_read_analog_secondary(ccr); break;
    case CCRL_RGBCLIP: ccr_read_analog_rgbclip(ccr, Ccr_ClipSection(true)); break;
    case CCRL_LUMPROC: ccr_read_analog_luminanceprocess(ccr); break;
    case CCRL_OUTPUT: ccr_read_analog_output(ccr); break;
    case CCRL_OUTER: ccr_read_analog_outer(ccr); break;
    case CCRL_SPOT: ccr_read_analog_spot(ccr); break;
    case CCRL_YUVCLIP: ccr_read_analog_yuvclip(ccr, Ccr_ClipSection(false)); break;
    default: break;
    }
}

void wholeUnity(const char* ccr)
{
    Net_SendCommandFormat("put CCR@%s@Input Process@CCR@Unity#true", ccr);
    Net_SendCommand("KW4WAIT#500");
    ccr_read_analog_mask(ccr);
    for (int list = CCRL_INPUT; list < CCRL_NONE; ++list)
        readList(list, ccr);
}

bool isLocal(const char* path, const char* head, const char* tail)
{
    const size_t n = strlen(head);
    return strncmp(path, head, n) == 0 && strcmp(path + n, tail) == 0;
}
}  // namespace

int Ccr_UnityMessage(const char* word, const CcrUnity* unities, int type, MsgArg ax, MsgArg bx)
{
    if (type == LMSG_PANEQUIT) {
        if (!Ccr_PaneID || (int)ax != Ccr_PaneID)
            return 0;
        Ccr_PaneID = 0;
        if ((int)bx == 1)
            wholeUnity(Ccr_Name());
        return 1;
    }
    if (type != LMSG_BTNSEL || !ax || !word)
        return 0;
    const char* path = (const char*)ax;
    char head[CMD_LINE_SIZE];
    snprintf(head, sizeof head, "LOCAL@%s@", word);
    if (isLocal(path, head, "CCR@Unity")) {
        static char text[CMD_LINE_SIZE];
        snprintf(text, sizeof text, "This operation will cause %s data to be cleared.\n\nContinue?", Ccr_Name());
        Ccr_PaneID = PaneYesNo_Create("CCR", 1, text);
        return 1;
    }
    for (const CcrUnity* u = unities; u && u->local; ++u) {
        if (strcmp(path, u->local) != 0)
            continue;
        char line[CMD_LINE_SIZE];
        snprintf(line, sizeof line, u->command, Ccr_Name(), me_tree_name(2));
        Net_SendCommand(line);
        Net_SendCommand("KW4WAIT#300");
        readList(u->list, Ccr_Name());
        return 1;
    }
    return 0;
}
