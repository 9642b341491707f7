// Device > DDR/VTR > Cueup&Play: one list row per device, filled from the
// "Device@DDR/VTR@Cueup&Play" tallies; the start and stop codes and the delay entered on the
// time-code keypad (absolute, or relative to the present value) and sent as BCD words, and the
// Loop and Recue mode buttons that toggle back to Normal.
#include "pages/opsetup/device_ddr_cueup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/timecode.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/kf.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Indexed by device number minus one. showRow passes these texts to the list, and the present
// start, stop and delay texts are also the base for a keypad entry.
VtrEntry Vtr[12];
// The mode a button press is compared with. It holds the word "Normal" where Vtr's mode text is
// empty, and takes a requested mode before any tally confirms it.
char CmdMode[12][16];
const char ModeStr[3][16] = {"Normal", "Recue", "Loop"};
// Zero-based row, while the knob and the device number in commands count from 1. Row 2 is
// therefore knob value 3 and "@3".
int VtrSelect;

namespace {

// Must agree with the sizes of Vtr and CmdMode and with the knob's upper limit, since checked row
// and knob values index those arrays directly.
constexpr int kDevices = 12;
constexpr const char* kItem = "Device@DDR/VTR@Cueup&Play@";
constexpr const char* kLocal = "LOCAL@Device@VTR@VTR@";
// The device items, in the order the page subscribes them.
const char* const kItems[6] = {"Current Status", "Current Time", "Start TC", "Stop TC", "Delay", "Mode"};
// The order is shared with the column headings of the list and the cells array in showRow; moving
// one means moving all three.
enum Column { COL_DEV, COL_REG, COL_STATUS, COL_CURRENT, COL_START, COL_STOP, COL_DELAY, COL_MODE };

KnobDef nb_device_vtr_vtr[] = {
    NB_ROW(0x01, "DEV", NBF_INT, 1, 12, "Panel@Common@Knob0", 10),
    NB_END,
};

ListDef ls_device_vtr_vtr[] = {
    LS_ROW(1, 8, 11, 100, 76, LS_COLS("DEV", "Reg", "Status", "Current", "Start TC", "Stop TC", "Delay", "Mode"),
           LS_COLS(35, 35, 85, 80, 80, 80, 80, 70), LS_COLS(1, 1, 1, 1, 1, 1, 1, 999), 0, 1, 0, 76, 340, 0),
    LS_END,
};

// The paths must match what pressed() builds from kLocal and the entry names, and the numbers 49
// and 50 are used again in modeTally to disable the mode buttons.
ButtonDef bt_device_vtr_vtr[] = {
    BT_BUTTON(33, "Set", "@Start TC", BTT_TENKEY, BT_GRID(33), "LOCAL@Device@VTR@VTR@Timecode Set@Start TC#*"),
    BT_BUTTON(34, "Clear", "@Start TC", BTT_EXECUTE, BT_GRID(34), "LOCAL@Device@VTR@VTR@Timecode Clear@Start TC#*"),
    BT_BUTTON(35, "Set", "@Stop TC", BTT_TENKEY, BT_GRID(35), "LOCAL@Device@VTR@VTR@Timecode Set@Stop TC#*"),
    BT_BUTTON(36, "Clear", "@Stop TC", BTT_EXECUTE, BT_GRID(36), "LOCAL@Device@VTR@VTR@Timecode Clear@Stop TC#*"),
    BT_BUTTON(37, "Set", "@Delay", BTT_TENKEY, BT_GRID(37), "LOCAL@Device@VTR@VTR@Timecode Set@Delay#*"),
    BT_BUTTON(38, "Clear", "@Delay", BTT_EXECUTE, BT_GRID(38), "LOCAL@Device@VTR@VTR@Timecode Clear@Delay#*"),
    BT_BUTTON(49, "Loop", "@Mode", BTT_SELECT, BT_GRID(49), "LOCAL@Device@VTR@VTR@Mode#Loop"),
    BT_BUTTON(50, "Recue", "@Mode", BTT_SELECT, BT_GRID(50), "LOCAL@Device@VTR@VTR@Mode#Recue"),
    BT_END,
};

// The keypad's column while it is open: the item, its cell text and its largest frame count.
struct Entry {
    const char* item;
    int column;
    // Kept as text because the keypad takes it in that form; timecodeEntered converts it to a
    // number for the range argument.
    const char* maxFrames;
};
const Entry kEntries[3] = {{"Start TC", COL_START, "2591999"}, {"Stop TC", COL_STOP, "2591999"}, {"Delay", COL_DELAY, "1799"}};
// Set just before the keypad opens, and cleared when an entry arrives or the page closes, so an
// entry arriving after that sends nothing.
const Entry* gEntry = nullptr;

char* cellText(VtrEntry& v, int column)
{
    switch (column) {
    case COL_START: return v.start;
    case COL_STOP: return v.stop;
    case COL_DELAY: return v.delay;
    default: return v.current;
    }
}

// Sends one command per device and item, 72 in all; "remove" on closing walks the same set that
// "add" did on opening.
void subscribe(const char* verb)
{
    for (int d = 1; d <= kDevices; ++d)
        for (const char* item : kItems)
            Net_SendCommandFormat("%s %s%s@%d", verb, kItem, item, d);
}

// Fills the cells without redrawing, so the caller follows with LS_RedrawData once its rows are
// done.
void showRow(int i)
{
    VtrEntry& v = Vtr[i];
    const char* cells[8] = {v.device, v.reg, v.status, v.current, v.start, v.stop, v.delay, v.mode};
    for (int c = 0; c < 8; ++c)
        LS_SetData(1, c, i, cells[c]);
    LS_SetStatus(1, COL_STATUS, i, strcmp(v.status, "Rec") == 0 ? LST_RED : LST_NORMAL);
}

void regionStatus(const KFRegion* r)
{
    // A negative result means the region belongs to no row here, and the table is left alone.
    const int d = DevVtr_RegionDevice(r);
    if (d < 0)
        return;
    snprintf(Vtr[d].reg, sizeof Vtr[d].reg, "%d", r->effect_no);
    LS_SetData(1, COL_REG, d, Vtr[d].reg);
}

void readMode(int device) { Net_SendCommandFormat("read %sMode@%d", kItem, device + 1); }

// Reached from a list touch, so only the knob has to follow. The mode is read again because
// modeTally sets the buttons only for the selected device.
void selectRow(int row)
{
    VtrSelect = row;
    NB_SetVar(1, row + 1);
    readMode(row);
}

// The counterpart of selectRow: the knob has already moved, so the list follows. Value 1 selects
// row 0.
void selectKnob(int value)
{
    VtrSelect = value - 1;
    LS_SetNowLine(1, VtrSelect);
    LS_RedrawData(1);
    readMode(VtrSelect);
}

// The word goes out in hexadecimal without leading zeros; the cast makes -1 go out as FFFFFFFF and
// 0 as a single 0.
void sendWord(const char* item, int word) { Net_SendCommandFormat("put %s%s@%d#%X", kItem, item, VtrSelect + 1, (unsigned)word); }

void timecodeEntered(const char* text)
{
    // The entry is taken and cleared first, so each opening of the keypad yields at most one
    // command, even when the text is rejected.
    const Entry* e = gEntry;
    gEntry = nullptr;
    int word;
    if (e && DevVtr_EnteredWord(text, cellText(Vtr[VtrSelect], e->column), atoi(e->maxFrames), &word))
        sendWord(e->item, word);
}

// The mode lights its button (none for Normal); a "Grayout_" mode takes both buttons away.
void modeTally(int d, const char* value)
{
    char mode[16];
    qlx_strncpy(mode, DevVtr_ModeName(value), sizeof mode);
    char line[64];
    if (!strcmp(mode, "Normal")) {
        // Normal is shown as a blank Mode cell, and the "#null" tally leaves neither button lit.
        Vtr[d].mode[0] = 0;
        snprintf(line, sizeof line, "%sMode#null", kLocal);
    } else {
        qlx_strncpy(Vtr[d].mode, mode, sizeof Vtr[d].mode);
        snprintf(line, sizeof line, "%sMode#%s", kLocal, mode);
    }
    qlx_strncpy(CmdMode[d], mode, sizeof CmdMode[d]);
    if (d == VtrSelect) {
        SendDummyTally(line);
        // Tests the raw value, since mode holds the converted name. A press sends "Grayout_Loop",
        // so a tally with that value disables both buttons until one without the prefix arrives.
        const int grey = strncmp(value, "Grayout", 7) == 0;
        BT_SetDisable(49, grey);
        BT_SetDisable(50, grey);
    }
}

// Splits the path into prefix, item and device: "Device@DDR/VTR@Cueup&Play@Start TC@3" gives k = 2
// and dev = 3, so Vtr[2].start changes. Paths that don't fit are ignored.
void tally(const char* path, const char* value)
{
    const size_t n = strlen(kItem);
    if (strncmp(path, kItem, n) != 0)
        return;
    for (int k = 0; k < 6; ++k) {
        const size_t m = strlen(kItems[k]);
        const char* rest = path + n;
        // The '@' after the name is required so that a longer item name with the same beginning
        // does not match.
        if (strncmp(rest, kItems[k], m) != 0 || rest[m] != '@')
            continue;
        char* end = nullptr;
        const long dev = strtol(rest + m + 1, &end, 10);
        // Rejects a missing number, trailing characters and devices outside 1 to 12 before the
        // number is used as an index.
        if (end == rest + m + 1 || *end || dev < 1 || dev > kDevices)
            return;
        VtrEntry& v = Vtr[dev - 1];
        int word = 0;
        switch (k) {
        case 0: qlx_strncpy(v.status, value, sizeof v.status); break;
        case 1:
        case 2:
        case 3:
            if (!DevVtr_ReadWord(value, &word))
                return;  // not a time-code word: the cell keeps what it showed
            qlx_strncpy(k == 1 ? v.current : k == 2 ? v.start : v.stop, BTC2TC(word, 4), 16);
            break;
        case 4:
            if (!DevVtr_ReadWord(value, &word))
                return;
            // Zero means no delay and shows as a blank cell, which matches the 0 that the Clear
            // button sends.
            qlx_strncpy(v.delay, word == 0 ? "" : BTC2TC(word, 2), sizeof v.delay);
            break;
        default: modeTally(dev - 1, value); break;
        }
        showRow(dev - 1);
        LS_RedrawData(1);
        return;
    }
}

bool isPath(MsgArg ax, const char* what)
{
    char want[96];
    snprintf(want, sizeof want, "%s%s", kLocal, what);
    return IsPath(ax, want);
}

void pressed(MsgArg ax, MsgArg bx)
{
    for (const Entry& e : kEntries) {
        char set[48], clear[48];
        snprintf(set, sizeof set, "Timecode Set@%s", e.item);
        snprintf(clear, sizeof clear, "Timecode Clear@%s", e.item);
        if (isPath(ax, set)) {
            // Must be set before the keypad opens, because timecodeEntered learns from it which
            // item the text belongs to.
            gEntry = &e;
            DevVtr_OpenTimecodePad(e.item, e.maxFrames, &timecodeEntered);
            return;
        }
        if (isPath(ax, clear)) {
            sendWord(e.item, e.column == COL_DELAY ? 0 : -1);  // no delay; no time code
            return;
        }
    }
    if (isPath(ax, "Mode") && bx) {
        const char* m = (const char*)bx;
        if (strcmp(m, "Loop") != 0 && strcmp(m, "Recue") != 0)
            return;
        // Pressing the mode already in force goes back to Normal: Loop during Loop sends
        // "Grayout_Normal", while Recue during Loop sends "Grayout_Recue".
        const char* next = strcmp(m, CmdMode[VtrSelect]) == 0 ? ModeStr[0] : m;
        // Stored at once, so a second press before the tally compares with the requested mode.
        qlx_strncpy(CmdMode[VtrSelect], next, sizeof CmdMode[VtrSelect]);
        Net_SendCommandFormat("put %sMode@%d#Grayout_%s", kItem, VtrSelect + 1, next);
    }
}

int pc_device_vtr_vtr_create(int on)
{
    if (!on) {
        Net_SendCommand("put Device@DDR/VTR@Cueup&Play@Tally Back#false");
        subscribe("remove");
        SelectDevNo = VtrSelect;
        gEntry = nullptr;
        return 1;
    }
    Net_SendCommand("put Device@DDR/VTR@Cueup&Play@Tally Back#true");
    subscribe("add");
    for (int d = 0; d < kDevices; ++d)
        readMode(d);
    for (int d = 0; d < kDevices; ++d) {
        qlx_strncpy(CmdMode[d], ModeStr[0], sizeof CmdMode[d]);
        // Wipes the register text too, so the pass over the regions has to come after this loop.
        memset(&Vtr[d], 0, sizeof Vtr[d]);
        snprintf(Vtr[d].device, sizeof Vtr[d].device, "%d", d + 1);
        showRow(d);
    }
    LS_SetNData(1, kDevices);
    for (int r = 0; r < KF_REGIONS; ++r)
        regionStatus(&Region[r]);
    // The selection is settled before the list line and the knob are set from it, which keeps all
    // three on the same device.
    VtrSelect = DevVtr_OpeningDevice();
    LS_SetNowLine(1, VtrSelect);
    LS_RedrawData(1);
    NB_SetVar(1, VtrSelect + 1);
    return 0;
}

int pc_device_vtr_vtr_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        // List rows run from 0 to 11 and knob values from 1 to 12, hence the different limits in
        // the two cases.
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < kDevices)
            selectRow((int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= kDevices)
            selectKnob((int)bx);
        break;
    case LMSG_REGIONSTATUS:
        if (ax) {
            regionStatus((const KFRegion*)ax);
            LS_RedrawData(1);
        }
        break;
    case LMSG_BTNSEL: pressed(ax, bx); break;
    default: break;
    }
    return 0;
}

ProcDef pc_device_vtr_vtr = {pc_device_vtr_vtr_proc, pc_device_vtr_vtr_create};

}  // namespace

// Clears the stored state without sending commands or touching widgets. CmdMode stays empty until
// the page opens and fills in "Normal".
void Vtr_ResetState()
{
    memset(Vtr, 0, sizeof Vtr);
    memset(CmdMode, 0, sizeof CmdMode);
    VtrSelect = 0;
    SelectDevNo = 0;
    gEntry = nullptr;
}

// Has to stay in this file, because the tables and the ProcDef it names are local to the unnamed
// namespace above.
const PageRecord PageRows_DeviceDdrCueup[] = {
    PAGE_LIST_ROW(0x53310000, PAGE_NAMES("Device", "DDR/VTR", "Cueup&Play"),
                  PAGE_MAIN_FRAME(vf_device, 3, hf_device_vtr, 1), ls_device_vtr_vtr, bt_device_vtr_vtr,
                  nb_device_vtr_vtr, pc_device_vtr_vtr),
    PAGE_ROWS_END,
};
