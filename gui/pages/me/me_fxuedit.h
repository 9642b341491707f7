#pragma once
// The channel editor of the FXU wipe pages: which effects-unit channels an operation applies
// to, the per-channel on/off items, the live knob groups and their subscriptions, panel-knob
// turns as relative "diff" steps, typed values, the border / soft border state machine and the
// crop with its 4:3 rule. Three page groups use it, each with its own constant family (paths,
// LOCAL states, button ids) and its own state: the key transition FXU Wipe Adjust pages, the
// FXU Wipe Edge/Direction page and the FXU Wipe Modify pages.
#include "base/message.h"

enum FxuEditKind { FXE_KEYTRANS = 0, FXE_EDGEDIR = 1, FXE_MODIFY = 2 };

// What differs between the three copies.
struct FxuEditFamily {
    int kind;
    const char* base;       // below the prefix, ends with "@": "@Transition@FXU Wipe Adjust@"
    const char* pattern;    // the pattern item below the prefix
    const char* edge;       // "Edge2@" or "Edge@"; null without edges
    const char* localCrop;  // LOCAL states; null where the family has none
    const char* local43;
    const char* localEdge;
    const char* localCh[3];
    int btnCrop, btn43, btnBorder, btnSoft;  // owners of the knob groups; 0 for none
};

extern const FxuEditFamily FxuEdit_KeyTrans, FxuEdit_EdgeDir, FxuEdit_Modify;

// One copy of the editor state; kept for the whole run, rebuilt from tallies after entry.
struct FxuEditState {
    char reg[24];        // register prefix: "M/E-1@Key1", "M/E-2", "M/E-2 SUB"
    int ptn;             // channel count of the current pattern, 0 before the first
    int ch;              // current channel, 0-based
    int chsel[4];        // selected channels
    int cropactive[4];   // crop on, by channel
    int edgeactive[8];   // 0-3 Border on, 4-7 Soft Border on, by channel
    int posactive[4], sizeactive[4];
    int liveCrop, liveEdge[2], livePos, liveSize;  // groups whose items are subscribed
    int border[2];       // Border on and Soft Border on of the current channel
    int type;            // edge shown: 0 none, 1 Border, 2 Soft
    int croprect[4];     // Top, Left, Right, Bottom of the current channel (cut to integers)
    int nextcrop[4];     // 4:3 crop allowed, by pattern channel
    int fxuMe[8], fxuFunc[8];  // FXU status by effects-unit channel: bank, function; -1 free
    char fxuAsp[8][8];   // FXU aspect by effects-unit channel
    int pattern;         // pattern number as tallied
    int brick;           // Modify: a two-channel brick (only V is edited)
};

FxuEditState& FxuEdit_State(int kind);
// Back to the start state, all three copies (tests).
void FxuEdit_ResetAll();

// Knob acceleration: the step of detents reported in one tally, by |detents| (18 and more
// share the last step).
extern const int knob_calc_tbl[19];
// The signed step of a detent text ("-3"); *detents gets the number read.
int FxuEdit_Step(const char* text, int* detents);
// Channel count by the pattern text's first character ("1"/"7" one, "2", "3"); -1 otherwise.
int FxuEdit_PatternChannels(const char* value);
// 7001 to 7999 count as 1001 to 1999.
int FxuEdit_MapPattern(int n);
// The channel (1 to 4) named by the last "@" part of path, when the path has exactly `parts`
// parts; -1 otherwise.
int FxuEdit_Channel(const char* path, int parts);
// The page on screen is main/sub forbidden or a SUB page with the FXU wipe sub disabled.
bool FxuEdit_Blocked();

// Commands with the family's prefix: verb, blank, reg + base + the formatted tail.
void FxuEdit_Send(const FxuEditFamily& f, const FxuEditState& s, const char* verb, const char* tail, ...)
    __attribute__((format(printf, 4, 5)));

// A Remove From Begin touch ("LOCAL@Crop Trans" or "LOCAL@Crop After Trans"): its value put
// to every selected channel. Other paths send nothing.
void FxuEdit_RemoveFromBeginTouch(const FxuEditFamily& f, const FxuEditState& s, const char* path,
                                  const char* value);

// The Remove From Begin items of channels 1 to count, each with verb ("add", "remove").
void FxuEdit_RemoveFromBeginItems(const FxuEditFamily& f, const FxuEditState& s, const char* verb, int count);

// Channels 1 to count selected, channel 1 current.
void FxuEdit_SetupChannels(FxuEditState& s, int count);
// Sends "remove" for what every live group subscribed and clears the flags.
void FxuEdit_Release(const FxuEditFamily& f, FxuEditState& s);
// Releases the live groups whose owner is not `owner` (key transition page only).
void FxuEdit_ReleaseOthers(const FxuEditFamily& f, FxuEditState& s, int owner);
// Assigns the crop or edge group of the knob column's owner.
void FxuEdit_AssignOwner(const FxuEditFamily& f, FxuEditState& s, int owner);
void FxuEdit_AssignCrop(const FxuEditFamily& f, FxuEditState& s);
void FxuEdit_AssignEdge(const FxuEditFamily& f, FxuEditState& s, int soft);
// Channel button c (0 to 2) of the Edge/Direction and Modify pages; the caller adds the new
// current channel's items afterwards. False when nothing happened (one channel).
bool FxuEdit_ChannelSelect(const FxuEditFamily& f, FxuEditState& s, int c);

// Edges (soft: 0 Border, 1 Soft Border).
void FxuEdit_EdgeTally(const FxuEditFamily& f, FxuEditState& s, const char* path, const char* value, int soft);
void FxuEdit_EdgeButton(const FxuEditFamily& f, FxuEditState& s, const char* value);
void FxuEdit_EdgeKnob(const FxuEditFamily& f, const FxuEditState& s, int soft, int k, const char* detents);
void FxuEdit_EdgeInput(const FxuEditFamily& f, const FxuEditState& s, int soft, int id, double v);
void FxuEdit_EdgeDefault(const FxuEditFamily& f, const FxuEditState& s, int soft, int item);
// Item index (0 Width to 4 Hue) of an edge item value path, -1 for none.
int FxuEdit_EdgeItemOf(const char* path);

// Crop.
void FxuEdit_CropTally(const FxuEditFamily& f, FxuEditState& s, const char* path, const char* value);
void FxuEdit_CropRectTally(FxuEditState& s, int edge, const char* value);
void FxuEdit_CropButton(const FxuEditFamily& f, FxuEditState& s);
void FxuEdit_Crop43Button(const FxuEditFamily& f, const FxuEditState& s);
void FxuEdit_CropKnob(const FxuEditFamily& f, const FxuEditState& s, int k, const char* detents);
void FxuEdit_CropInput(const FxuEditFamily& f, const FxuEditState& s, int id, double v);
void FxuEdit_CropWheel(const FxuEditFamily& f, const FxuEditState& s, int id, double v);
void FxuEdit_CropDefault(const FxuEditFamily& f, const FxuEditState& s, int index);
// Crop edge index of a crop edge path (0 Top to 3 Bottom), -1 for none.
int FxuEdit_CropEdgeOf(const char* path);
// The route rows (base/routes.h: rest, path, value) of the crop tallies of the state of kind K
// (and family F), tried in this order: a crop edge's rectangle (a path of no such edge is left
// to the rows below), then the crop itself.
template <int K>
bool FxuEdit_CropEdgeRow(const char*, const char* path, const char* value)
{
    const int edge = FxuEdit_CropEdgeOf(path);
    if (edge < 0)
        return false;
    FxuEdit_CropRectTally(FxuEdit_State(K), edge, value);
    return true;
}
template <const FxuEditFamily& F, int K>
bool FxuEdit_CropRow(const char*, const char* path, const char* value)
{
    FxuEdit_CropTally(F, FxuEdit_State(K), path, value);
    return true;
}

// FXU status and aspect, the 4:3 rule, and the screen aspect copy taken on entry.
void FxuEdit_StatusTally(FxuEditState& s, const char* value);
void FxuEdit_AspectTally(FxuEditState& s, const char* value);
void FxuEdit_CropMask(const FxuEditFamily& f, FxuEditState& s);
void FxuEdit_TakeScreenAspect();
// True (and the page requested again) when the screen aspect changed since entry.
bool FxuEdit_ScreenAspectChanged();
extern int Old_SYS_RefSwrScreenAspect[5];
// The page's FXU status, aspect and pattern subscriptions on entry and leaving.
void FxuEdit_EnterCommon(const FxuEditFamily& f, const FxuEditState& s);
void FxuEdit_LeaveCommon(const FxuEditFamily& f, const FxuEditState& s);
