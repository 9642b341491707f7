// Device > GPI Timeline and its Rewind Action page: list 1 the 8 outputs and their ports, list
// 2 the port kinds (OFF, SCU, DCU) with the port chosen for each, the port knob of the chosen
// kind; Set, All OFF and Test Fire as "Device@GPI Timeline" commands, the outputs from the
// tallies. Both pages run on one controller over their own state.
#include "pages/opsetup/device_gpi_timeline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

GpiTLOut GpiTL_Out[8], GpiTL_Rwact_Out[8];
GpiTLDev GpiTL_Dev[3], GpiTL_Rwact_Dev[3];
// Indexed by kind like kKind: 1 SCU, 2 DCU. Entry 0 stands for OFF and only fills the place, so
// that a kind can be used as the index directly.
int GpiTL_DevPort[3] = {1, 1, 1}, GpiTL_Rwact_DevPort[3] = {1, 1, 1};
int GpiTL_OutSel, GpiTL_Rwact_OutSel;
int GpiTL_DevSel, GpiTL_Rwact_DevSel;
// The kind whose port knob table is pushed at the moment, 0 when none is. It differs from the
// selected kind only until gpitl_devcomplete has run.
int GpiTL_Knob, GpiTL_Rwact_Knob;

namespace {

// Knobs 1 and 2 follow the two lists. Number 3 is left free for the port knob, which comes from
// the SCU or DCU table pushed on top.
KnobDef nb_device_gpitl_gpitl[] = {
    NB_ROW(0x01, "GPI Output\nNo", NBF_INT, 1, 8, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "GPI Port\nNo", NBF_INT, 1, 3, "Panel@Common@Knob1", 20),
    NB_END,
};
KnobDef nb_device_gpitl_gpitl_rwact[] = {
    NB_ROW(0x01, "GPI\nR-Action No", NBF_INT, 1, 8, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "GPI Port\nNo", NBF_INT, 1, 3, "Panel@Common@Knob1", 20),
    NB_END,
};
// These ranges are the bound on a port, 1 to 8 for SCU and 1 to 50 for DCU; proc stores the value
// of knob 3 as it comes.
KnobDef nb_device_gpitl_gpitl_scu[] = {NB_ROW(0x03, "SCU\nPort No", NBF_INT, 1, 8, "Panel@Common@Knob2", 10), NB_END};
KnobDef nb_device_gpitl_gpitl_dcu[] = {NB_ROW(0x03, "DCU\nPort No", NBF_INT, 1, 50, "Panel@Common@Knob2", 10), NB_END};
KnobDef nb_device_gpitl_rwact_scu[] = {NB_ROW(0x03, "SCU\nPort No", NBF_INT, 1, 8, "Panel@Common@Knob2", 10), NB_END};
KnobDef nb_device_gpitl_rwact_dcu[] = {NB_ROW(0x03, "DCU\nPort No", NBF_INT, 1, 50, "Panel@Common@Knob2", 10), NB_END};

// Both pages use the same list numbers, 1 for outputs and 2 for kinds, because the shared
// controller addresses the lists by these numbers.
#define GPI_LISTS(title)                                                                                   \
    LS_ROW(1, 2, 8, 100, 76, LS_COLS("No", title), LS_COLS(50, 180), LS_COLS(1, 999), 0, 1, 0, 76, 320, 0), \
        LS_ROW(2, 2, 3, 420, 100, LS_COLS("No", "GPI Port"), LS_COLS(50, 180), LS_COLS(1, 999), 0, 1, 0, 100, 190, 0)
ListDef ls_device_gpitl_gpitl[] = {GPI_LISTS("GPI Output"), LS_END};
ListDef ls_device_gpitl_gpitl_rwact[] = {GPI_LISTS("GPI Rewind Action"), LS_END};
#undef GPI_LISTS

// The part of each command before "#" has to equal the page's local prefix plus the word proc asks
// for, so a renamed button must be changed in both places.
ButtonDef bt_device_gpitl_gpitl[] = {
    BT_BUTTON(49, "Set", "", BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Device@GPI Timeline@GPI Timeline@Set#*"),
    BT_BUTTON(50, "All OFF", "", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Device@GPI Timeline@GPI Timeline@All OFF#*"),
    BT_JUMPTO(52, "Rewind\nAction", "", BT_RECT(406, 448, 490, 513), "53110001"),
    BT_BUTTON(54, "Test Fire", "", BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Device@GPI Timeline@GPI Timeline@Test Fire#*"),
    BT_END,
};
ButtonDef bt_device_gpitl_gpitl_rwact[] = {
    BT_BUTTON(49, "Rewind\nAction Set", "", BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Device@GPI Timeline@Rewind Action@Set#*"),
    BT_BUTTON(50, "All OFF", "", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Device@GPI Timeline@Rewind Action@All OFF#*"),
    BT_BUTTON(54, "Test Fire", "", BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Device@GPI Timeline@Rewind Action@Test Fire#*"),
    BT_END,
};

// What tells the two pages apart.
struct GpiPage {
    // The state is reached through pointers to the page's globals, so the controller holds none of
    // its own and the selections and ports outlive a closed page.
    GpiTLOut* out;
    GpiTLDev* dev;
    int* devPort;
    int* outSel;
    int* devSel;
    int* knob;
    const KnobDef* scuKnob;
    const KnobDef* dcuKnob;
    const char* itemPath;   // the outputs' items, "%d" the output
    const char* local;      // prefix of the page's LOCAL buttons
    const char* testFire;   // the whole Test Fire line
    bool tallyBack;         // the main page switches the tally back on and off
};
// The values are positional and must keep the order of the struct's fields.
const GpiPage kMain = {GpiTL_Out, GpiTL_Dev, GpiTL_DevPort, &GpiTL_OutSel, &GpiTL_DevSel, &GpiTL_Knob,
                       nb_device_gpitl_gpitl_scu, nb_device_gpitl_gpitl_dcu,
                       "Device@GPI Timeline@GPI Output Assign@", "LOCAL@Device@GPI Timeline@GPI Timeline@",
                       "put Device@GPI Timeline@Test Fire@GPI#true", true};
const GpiPage kRwact = {GpiTL_Rwact_Out, GpiTL_Rwact_Dev, GpiTL_Rwact_DevPort, &GpiTL_Rwact_OutSel,
                        &GpiTL_Rwact_DevSel, &GpiTL_Rwact_Knob, nb_device_gpitl_rwact_scu, nb_device_gpitl_rwact_dcu,
                        "Device@GPI Timeline@Rewind Action@Set@", "LOCAL@Device@GPI Timeline@Rewind Action@",
                        "put Device@GPI Timeline@Rewind Action@Test Fire@GPI#0", false};

// The words serve both the put commands and the duplicate test in gpitl_set_sel, so they must
// match the kind words that arrive in the tallies.
const char* const kKind[3] = {"OFF", "SCU", "DCU"};

void subscribe(const GpiPage& p, const char* verb)
{
    // The path is a prefix and the output number is appended: "add" and 3 on the main page give
    // "add Device@GPI Timeline@GPI Output Assign@3".
    for (int i = 1; i <= 8; ++i)
        Net_SendCommandFormat("%s %s%d", verb, p.itemPath, i);
}

void showOutputs(const GpiPage& p)
{
    for (int i = 0; i < 8; ++i) {
        LS_SetData(1, 0, i, p.out[i].number);
        LS_SetData(1, 1, i, p.out[i].shown);
    }
    LS_SetNData(1, 8);
    LS_RedrawData(1);
}

// The kind texts with their ports, and the port knob of the chosen kind.
void gpitl_devcomplete(const GpiPage& p)
{
    snprintf(p.dev[0].shown, sizeof p.dev[0].shown, "OFF");
    snprintf(p.dev[1].shown, sizeof p.dev[1].shown, "SCU-%d", p.devPort[1]);
    snprintf(p.dev[2].shown, sizeof p.dev[2].shown, "DCU-%d", p.devPort[2]);
    for (int i = 0; i < 3; ++i) {
        LS_SetData(2, 0, i, p.dev[i].number);
        LS_SetData(2, 1, i, p.dev[i].shown);
    }
    LS_SetNData(2, 3);
    LS_RedrawData(2);
    // The table is swapped only when the kind has changed, since this function also runs on each
    // turn of the port knob. From SCU to DCU it pops one table and pushes the other; to OFF it
    // only pops. At most one port table is therefore pushed by this page.
    if (*p.devSel != *p.knob) {
        if (*p.knob)
            NB_PopTable();
        if (*p.devSel == 1)
            NB_PushTable(p.scuKnob);
        else if (*p.devSel == 2)
            NB_PushTable(p.dcuKnob);
        *p.knob = *p.devSel;
    }
    // Knob 3 exists only while a port table is pushed, so it is set after the swap and not for
    // OFF.
    if (*p.devSel)
        NB_SetVar(3, p.devPort[*p.devSel]);
}

void chooseOutput(const GpiPage& p, int row)
{
    *p.outSel = row;
    // List rows count from 0 and knob values from 1: row 4 is output 5. Every way of choosing an
    // output passes here, which keeps list and knob on the same one.
    LS_SetNowLine(1, row);
    LS_RedrawData(1);
    NB_SetVar(1, row + 1);
}

void chooseKind(const GpiPage& p, int row)
{
    *p.devSel = row;
    // List 2 is not redrawn here because gpitl_devcomplete does that after it has renewed the
    // texts.
    LS_SetNowLine(2, row);
    NB_SetVar(2, row + 1);
    gpitl_devcomplete(p);
}

void sendAssign(const GpiPage& p, int output, int kind, int port)
{
    // OFF goes out with port 0 whatever port the caller passes. Nothing is written to the output
    // records here; the list changes when the tally comes back.
    if (kind == 0)
        Net_SendCommandFormat("put %s%d#OFF,0", p.itemPath, output);
    else
        Net_SendCommandFormat("put %s%d#%s,%d", p.itemPath, output, kKind[kind], port);
}

// A port goes to at most one output from this page: one that shows it already is chosen instead.
void gpitl_set_sel(const GpiPage& p)
{
    // With DCU and port 12 the text is "DCU-12". If output 5 already shows it, row 4 is selected
    // and nothing is sent, and the same holds when that output is the current one. OFF skips the
    // search, as several outputs may be off together.
    const int kind = *p.devSel;
    if (kind == 1 || kind == 2) {
        char text[16];
        snprintf(text, sizeof text, "%s-%d", kKind[kind], p.devPort[kind]);
        for (int i = 0; i < 8; ++i)
            if (!strcmp(p.out[i].shown, text)) {
                chooseOutput(p, i);
                return;
            }
    }
    sendAssign(p, *p.outSel + 1, kind, p.devPort[kind]);
}

int create(const GpiPage& p, int on)
{
    // Closing undoes what opening asked for: the tally back on the main page and the eight
    // subscriptions. The records, selections and ports stay for the next opening.
    if (!on) {
        if (p.tallyBack)
            Net_SendCommand("put Device@GPI Timeline@Tally Back#false");
        subscribe(p, "remove");
        return 1;
    }
    if (p.tallyBack)
        Net_SendCommand("put Device@GPI Timeline@Tally Back#true");
    subscribe(p, "add");
    // The output records start blank except for their numbers, so the list shows no assignments
    // until tallies fill it in.
    for (int i = 0; i < 8; ++i) {
        memset(&p.out[i], 0, sizeof p.out[i]);
        snprintf(p.out[i].number, sizeof p.out[i].number, "%d", i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        snprintf(p.dev[i].number, sizeof p.dev[i].number, "%d", i + 1);
        if (p.devPort[i] < 1)
            p.devPort[i] = 1;
    }
    showOutputs(p);
    // The selections are kept from the last visit and checked before they serve as array indexes.
    if (*p.outSel < 0 || *p.outSel > 7)
        *p.outSel = 0;
    chooseOutput(p, *p.outSel);
    if (*p.devSel < 0 || *p.devSel > 2)
        *p.devSel = 0;
    *p.knob = 0;
    // With the knob kind just set to 0, a kept SCU or DCU choice counts as a change, so its table
    // is pushed for the newly opened page without a pop first.
    gpitl_devcomplete(p);  // the kind rows first: a current row needs them
    LS_SetNowLine(2, *p.devSel);
    NB_SetVar(2, *p.devSel + 1);
    if (G_hidariya) {
        TDL_PutS(385, 150, G_hidariya);
        TDL_UpdateRect(385, 150, 385 + G_hidariya->w, 150 + G_hidariya->h);
    }
    return 0;
}

// Takes one output's assignment into its record. A path ending in 3 with the parts "SCU" and "5"
// sets entry 2 to kind "SCU", port 5 and the text "SCU-5". Paths of other items, numbers outside 1
// to 8 and values without exactly two parts leave the records as they are.
void tally(const GpiPage& p, const char* path, const char* value)
{
    const size_t n = strlen(p.itemPath);
    if (strncmp(path, p.itemPath, n) != 0)
        return;
    char* end = nullptr;
    const long out = strtol(path + n, &end, 10);
    // A missing number and trailing text are refused as well as a number out of range.
    if (end == path + n || *end || out < 1 || out > 8)
        return;
    char buf[64];
    qlx_strncpy(buf, value, sizeof buf);
    char* f[3] = {};
    if (SplitVars(buf, f, 3) != 2)
        return;
    GpiTLOut& o = p.out[out - 1];
    qlx_strncpy(o.kind, f[0], sizeof o.kind);
    o.port = atoi(f[1]);
    // The text must have the form that gpitl_set_sel builds, kind, hyphen and port, or its search
    // for a port in use finds no match. Other kinds, such as OFF, show without a port.
    if (f[0][0] == 'S' || f[0][0] == 'D')
        snprintf(o.shown, sizeof o.shown, "%s-%s", o.kind, f[1]);
    else
        snprintf(o.shown, sizeof o.shown, "%s", o.kind);
    showOutputs(p);
}

bool button(const GpiPage& p, MsgArg ax, const char* what)
{
    char want[96];
    snprintf(want, sizeof want, "%s%s", p.local, what);
    return IsPath(ax, want);
}

int proc(const GpiPage& p, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        // Messages carry different things in ax and bx: texts for a tally, list and row for a
        // selection, knob and value for a knob. The type must be known before either is cast.
        if (ax && bx)
            tally(p, (const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx <= 7)
            chooseOutput(p, (int)bx);
        else if ((int)ax == 2 && (int)bx >= 0 && (int)bx <= 2)
            chooseKind(p, (int)bx);
        break;
    case LMSG_KNOBVAR: {
        const int v = (int)bx;
        if ((int)ax == 1 && v >= 1 && v <= 8) {
            chooseOutput(p, v - 1);
        } else if ((int)ax == 2 && v >= 1 && v <= 3) {
            chooseKind(p, v - 1);
        } else if ((int)ax == 3 && *p.devSel > 0) {
            // The port is stored under the selected kind, so SCU and DCU each remember their own
            // when the user switches between them.
            p.devPort[*p.devSel] = v;
            gpitl_devcomplete(p);
        }
        break;
    }
    case LMSG_BTNSEL:
        if (button(p, ax, "Set")) {
            gpitl_set_sel(p);
        } else if (button(p, ax, "All OFF")) {
            // Each output gets its own OFF command, without the search for duplicates that Set
            // makes.
            for (int i = 1; i <= 8; ++i)
                sendAssign(p, i, 0, 0);
        } else if (button(p, ax, "Test Fire")) {
            Net_SendCommand(p.testFire);
        }
        break;
    default: break;
    }
    return 0;
}

// The procedure tables take functions without a page argument, so these wrappers bind the
// controller to one page each.
int pc_device_gpitl_gpitl_create(int on) { return create(kMain, on); }
int pc_device_gpitl_gpitl_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(kMain, type, ax, bx); }
int pc_device_gpitl_gpitl_rwact_create(int on) { return create(kRwact, on); }
int pc_device_gpitl_gpitl_rwact_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(kRwact, type, ax, bx); }

ProcDef pc_device_gpitl_gpitl = {pc_device_gpitl_gpitl_proc, pc_device_gpitl_gpitl_create};
ProcDef pc_device_gpitl_gpitl_rwact = {pc_device_gpitl_gpitl_rwact_proc, pc_device_gpitl_gpitl_rwact_create};

}  // namespace

void GpiTL_ResetState()
{
    // The records are reached through pointers, whose sizeof is not that of the arrays, so the
    // counts 8 and 3 are written out and must follow the declarations.
    for (const GpiPage* p : {&kMain, &kRwact}) {
        memset(p->out, 0, sizeof(GpiTLOut) * 8);
        memset(p->dev, 0, sizeof(GpiTLDev) * 3);
        for (int i = 0; i < 3; ++i)
            p->devPort[i] = 1;
        *p->outSel = *p->devSel = *p->knob = 0;
    }
}

// The number 0x53110001 is also the target of the main page's Rewind Action button, so the two
// have to change together.
const PageRecord PageRows_DeviceGpiTimeline[] = {
    PAGE_LIST_ROW(0x53110000, PAGE_NAMES("Device", "GPI Timeline", "GPI Timeline"),
                  PAGE_MAIN_FRAME(vf_device, 1, hf_device_gpitl, 1), ls_device_gpitl_gpitl, bt_device_gpitl_gpitl,
                  nb_device_gpitl_gpitl, pc_device_gpitl_gpitl),
    PAGE_LIST_ROW(0x53110001, PAGE_NAMES("Device", "GPI Timeline", "GPI Timeline", "Rewind Action"),
                  PAGE_FRAME(base_sub, 0x53110000, vf_device, 1, hf_device_gpitl, 1), ls_device_gpitl_gpitl_rwact,
                  bt_device_gpitl_gpitl_rwact, nb_device_gpitl_gpitl_rwact, pc_device_gpitl_gpitl_rwact),
    PAGE_ROWS_END,
};
