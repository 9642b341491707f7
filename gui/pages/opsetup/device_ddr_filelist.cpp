// Device > DDR/VTR > File List: the port tables from the DCU serial-port set-up tell which port
// and same-file-list group serve the selected device and what kind of device it is; a fetch
// fills the group's list from the "Notice Info" tallies with its percentage in a progress pane,
// and the list is sorted, loaded from, unloaded and extended by a new file.
#include "pages/opsetup/device_ddr_filelist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/rows.h"

// Keeps the file lists of twelve controlled devices and runs the page that fetches, sorts, loads
// and extends them. Tallies dispatched through kTallies fill the port tables, and
// ddrvtr_knob_device turns those tables into the selected device's port, kind and list group. A
// fetch frees that group, raises UpdateExecFlag and sends the request; the info notices then
// append one record at a time until the completion notice lowers the flag. The group's list,
// FileListMax and NoSelect are shared by the list, the knob and the buttons, so they have to
// change together. Rows and knob values count from 0 for an extended VTR and from 1 otherwise.
DdrFileRecord* DdrFileList[12][DDR_FILES];
int FileListMax[12];
char currentbuf[12][25];
int DDREnable[12];
char inputddrfile[12][25];
int DevDDRAssign[60], SameFileDev[60];
char DevDDRType[60][24], DevDDRTypeZD9P[60][16], DevDDRTypeVDCP[60][16];
int DevDDRNameMode[60];
int DevSelect, DevTypeID, SameID, NoSelect, FileSum, PaneProcID, StatusError, UpdateExecFlag;
int DDROpType, DDRDevType, DDRDevNameMode;

// Each byte of the two words holds two decimal digits, so hex formatting prints them as they read.
// The words 20090305 and 08150000 give "Mar.05.2009 08:15" and the key "2009030508150000".
void DdrFile_UpdateTexts(uint32_t date1, uint32_t date2, char* update, int updateSize, char* key, int keySize)
{
    if (date1 == 0xFFFFFFFFu && date2 == 0xFFFFFFFFu) {
        update[0] = key[0] = 0;
        return;
    }
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const unsigned b[8] = {date1 >> 24, (date1 >> 16) & 0xFF, (date1 >> 8) & 0xFF, date1 & 0xFF,
                           date2 >> 24, (date2 >> 16) & 0xFF, (date2 >> 8) & 0xFF, date2 & 0xFF};
    // The month byte is BCD 01 to 12; anything else has no name.
    const unsigned m = b[2];
    // The BCD byte 0x12 gives 1 * 10 + 2 = 12. The low digit is checked on the next line because a
    // byte such as 0x0A would otherwise come out as 10 and be shown as October.
    const int month = (m >> 4) * 10 + (m & 0xF);
    const char* name = (m & 0xF) <= 9 && month >= 1 && month <= 12 ? kMonths[month - 1] : "???";
    snprintf(update, updateSize, "%s.%02X.%02X%02X %02X:%02X", name, b[3], b[0], b[1], b[4], b[5]);
    snprintf(key, keySize, "%02X%02X%02X%02X%02X%02X%02X%02X", b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
}

namespace {

// Tells whether x belongs ahead of the present candidate. Equal records answer false, so a tie
// does not cause an exchange.
bool sortsBefore(const DdrFileRecord* x, const DdrFileRecord* cand, int key)
{
    switch (key) {
    case 0: return x->number < cand->number;
    case 1: return strcmp(x->name, cand->name) < 0;
    // The keys have a fixed width with the year first, so text order is time order and the larger
    // key is the newer file. Records without a date go behind the dated ones.
    default: return x->updateKey[0] && (!cand->updateKey[0] || strcmp(x->updateKey, cand->updateKey) > 0);
    }
}

// Four digits and the terminator fill the field exactly, which is enough for row numbers up to
// DDR_FILES, 5120.
void setRow(DdrFileRecord* r, int n) { snprintf(r->row, sizeof r->row, "%d", n); }

}  // namespace

// Carries the best record found so far in cand and drops the one it displaces into the slot just
// read. Numbers 3, 1, 2 become 1, 3, 2 after the first pass and 1, 2, 3 after the second. The
// first count entries must not be null, as the comparison reads them unchecked.
void DdrFile_Sort(DdrFileRecord** rec, int count, int key)
{
    for (int i = 0; i + 1 < count; ++i) {
        DdrFileRecord* cand = rec[i];
        for (int j = i + 1; j < count; ++j)
            if (sortsBefore(rec[j], cand, key)) {
                DdrFileRecord* was = rec[j];
                rec[j] = cand;
                // The row text belongs to the record and not to the slot, so it is rewritten
                // whenever a record moves. These texts count from 1.
                setRow(cand, j + 1);
                cand = was;
            }
        rec[i] = cand;
        setRow(cand, i + 1);
    }
}

namespace {

constexpr int kDevices = 12, kPorts = 60;
constexpr const char* kAssign = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
// The same words stand in the kTallies prefixes. A notice whose spelling differs between the two
// would be subscribed and then not recognised.
const char* const kNotices[5] = {"Notice Start", "Notice Info", "Notice Complet", "Status", "File Name"};
enum Column { COL_NO, COL_NAME, COL_LENGTH, COL_UPDATE };

// The range of knob 2 is just a start value; knobRows and fillList set it to suit the list and the
// kind of device.
KnobDef nb_device_ddrvtr_filelist[] = {
    NB_ROW(0x01, "DEV", NBF_INT, 1, 12, "Panel@Common@Knob0", 15),
    NB_ROW(0x02, "No", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_END,
};

ListDef ls_device_ddrvtr_filelist[] = {
    LS_ROW(1, 2, 1, 100, 76, LS_COLS("", "File Name"), LS_COLS(100, 180), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 4, 11, 100, 160, LS_COLS("No", "File Name", "Length", "Update"), LS_COLS(50, 210, 120, 170),
           LS_COLS(1, 1, 1, 999), 0, 1, 0, 160, 424, 0),
    LS_END,
};

// The ids 49 to 54 run without a gap because disableAll walks them as a range. The paths in front
// of the "#" are the keys of kButtons.
ButtonDef bt_device_ddrvtr_filelist[] = {
    BT_BUTTON(49, "File List\nUpdate", "", BTT_EXECUTE, BT_GRID(49), "LOCAL@Device@DDR/VTR@File List@File List Update#*"),
    BT_BUTTON(50, "New File", "", BTT_KEYBOARD, BT_GRID(50), "LOCAL@Device@DDR/VTR@File List@New File#*"),
    BT_BUTTON(51, "File No", "Sort", BTT_EXECUTE, BT_GRID(51), "LOCAL@Device@DDR/VTR@File List@Sort@File No#*"),
    BT_BUTTON(52, "File Name", "Sort", BTT_EXECUTE, BT_GRID(52), "LOCAL@Device@DDR/VTR@File List@Sort@File Name#*"),
    BT_BUTTON(53, "Update", "Sort", BTT_EXECUTE, BT_GRID(53), "LOCAL@Device@DDR/VTR@File List@Sort@Update#*"),
    BT_BUTTON(54, "Load", "", BTT_EXECUTE, BT_GRID(54), "LOCAL@Device@DDR/VTR@File List@Load#*"),
    BT_END,
};

char gHeader[8];
char gProgress[32];
bool gRecorder = false;
int gGrey = 0;  // bit per list 2 column greyed for the device's kind

void disableAll()
{
    for (int id = 49; id <= 54; ++id)
        BT_SetDisable(id, 1);
}

// The name a device gave or the operator typed, as the daemon takes it: a leading "#" is sent
// as the byte 0x81. False for a name that would break the command line.
bool wireName(const char* name, char* out, int size)
{
    if (strpbrk(name, "\r\n"))
        return false;
    // The line-break test above sees the whole name, while the test for "#" below sees the copy,
    // after its first byte was replaced. So "#12" passes and "a#1" is refused, because "#"
    // separates path and value in a command.
    qlx_strncpy(out, name, size);
    if (out[0] == '#')
        out[0] = (char)0x81;
    return !strchr(out, '#');
}

// Sends one line per item with the verb "add" or "remove", so that opening and closing the page
// cover the same set. The device types go out in port order with DCU2 port 30 at the end, which
// deviceType relies on.
void subscribe(const char* verb)
{
    for (int i = 0; i < kPorts; ++i) {
        Net_SendCommandFormat("%s %s%d@Device Assign", verb, kAssign, i);
        Net_SendCommandFormat("%s %s%d@Same File List Set", verb, kAssign, i);
    }
    for (int dcu = 1; dcu <= 2; ++dcu)
        for (int n = 1; n <= 30; ++n)
            Net_SendCommandFormat("%s Engineering Setup@DCU%d@Serial Port Assign@Device Type Set@%d", verb, dcu, n);
    for (const char* kind : {"DDR ZD9P", "DDR VDCP"})
        for (int dcu = 1; dcu <= 2; ++dcu)
            for (int n = 1; n <= 30; ++n)
                Net_SendCommandFormat("%s Engineering Setup@DCU%d@Serial Port Assign@%s@%d@DDR Type", verb, dcu, kind, n);
    for (int d = 1; d <= kDevices; ++d) {
        // The old name is wiped before the device's File Name line is requested, so a name that
        // arrives afterwards is kept.
        if (!strcmp(verb, "add"))
            currentbuf[d - 1][0] = 0;
        for (const char* n : kNotices)
            Net_SendCommandFormat("%s Device@DDR/VTR@File List@%s@%d", verb, n, d);
    }
    for (int dcu = 1; dcu <= 2; ++dcu)
        for (int n = 1; n <= 30; ++n)
            Net_SendCommandFormat("%s Engineering Setup@DCU%d@Serial Port Assign@DDR VDCP@%d@Name Mode", verb, dcu, n);
}

bool extended() { return DDRDevType == 2; }

void showRecord(int row, const DdrFileRecord* r)
{
    LS_SetData(2, COL_NO, row, r->row);
    LS_SetData(2, COL_NAME, row, r->name);
    LS_SetData(2, COL_LENGTH, row, r->length);
    LS_SetData(2, COL_UPDATE, row, r->update);
}

void applyGrey()
{
    for (int c : {COL_LENGTH, COL_UPDATE})
        LS_SetVStatus(2, c, (gGrey >> c) & 1);
}

// An empty list still gets a valid range, 0 to 0 or 1 to 1. For an extended VTR the knob runs to
// 99 however short the list is, and knobRow ignores values beyond the last row.
void knobRows(int count)
{
    if (extended())
        NB_SetMinMax(2, 0, count > 0 ? 99 : 0);
    else
        NB_SetMinMax(2, 1, count > 0 ? count : 1);
}

void showSelection()
{
    NB_SetVar(2, extended() ? NoSelect : NoSelect + 1);
    LS_SetNowLine(2, NoSelect);
    LS_RedrawData(2);
}

// Redraws the group's stored records without asking the device. Lists stay in memory when the knob
// moves on or the page closes, so devices of one group see the same rows.
void fillList()
{
    LS_ClearData(2);
    const int n = FileListMax[SameID];
    for (int r = 0; r < n; ++r)
        if (DdrFileList[SameID][r])
            showRecord(r, DdrFileList[SameID][r]);
    LS_SetNData(2, n);
    applyGrey();
    if (n > 0) {
        NoSelect = 0;
        if (extended())
            NB_SetMinMax(2, 0, 99);
        else
            NB_SetMinMax(2, 1, n);
        showSelection();
    }
    LS_RedrawData(2);
}

// The group owns its records. The whole array is walked and not just FileListMax rows; deleting a
// null pointer does nothing, and cleared slots keep a later delete from hitting the same record
// twice.
void freeGroup(int group)
{
    for (int r = 0; r < DDR_FILES; ++r) {
        delete DdrFileList[group][r];
        DdrFileList[group][r] = nullptr;
    }
    FileListMax[group] = 0;
}

bool startsWith(const char* s, const char* p) { return strncmp(s, p, strlen(p)) == 0; }

// The device knob (also run when the last port's type arrives).
void ddrvtr_knob_device(int n)
{
    // Info notices are stored under SameID and accepted for DevSelect, so the device must not
    // change in the middle of a fetch. The knob is set back to the device being fetched.
    if (UpdateExecFlag) {
        NB_SetVar(1, DevSelect + 1);
        return;
    }
    // The buttons go off before the early returns below, so a device without a usable port or
    // group is left with none of them enabled.
    disableAll();
    LS_SetVStatus(2, COL_LENGTH, 0);
    LS_SetVStatus(2, COL_UPDATE, 0);
    if (n < 1 || n > kDevices)
        return;
    snprintf(gHeader, sizeof gHeader, "DEV%d", n);
    LS_SetHeadStr(1, 0, gHeader);
    DevSelect = n - 1;
    // The first port that is assigned to the device and has a file-list type wins; further ports
    // of the same device are not looked at.
    int port = -1;
    for (int i = 0; i < kPorts && port < 0; ++i) {
        const char* t = DevDDRType[i];
        if (DevDDRAssign[i] == DevSelect && (startsWith(t, "DDR") || startsWith(t, "Simple VDCP") ||
                                             !strcmp(t, "Extended VTR") || !strcmp(t, "AS ES-BUS")))
            port = i;
    }
    if (port >= 0 && (SameFileDev[port] < 0 || SameFileDev[port] >= kDevices))
        return;  // no group: the page keeps what it showed, and nothing can be done
    if (port < 0) {
        // Just the display is emptied here. The records stay with their group, and the cleared
        // enable flag keeps currentFile from drawing a name for this device.
        DDREnable[DevSelect] = 0;
        LS_SetData(1, 1, 0, "");
        LS_RedrawData(1);
        LS_ClearData(2);
        return;
    }
    DevTypeID = port;
    SameID = SameFileDev[port];
    LS_SetData(1, 1, 0, currentbuf[DevSelect]);
    LS_RedrawData(1);
    DDREnable[DevSelect] = 1;
    const char* t = DevDDRType[port];
    bool names = true, byUpdate = false;
    gRecorder = false;
    // The port search accepts whatever starts with "DDR", while this test wants the exact kinds.
    // Other types keep the kind, greyed columns and caption set before.
    const bool known = !strcmp(t, "DDR ZD9P") || !strcmp(t, "DDR VDCP") || !strcmp(t, "Simple VDCP") ||
                       !strcmp(t, "DDR Odetics") || !strcmp(t, "Extended VTR") || !strcmp(t, "AS ES-BUS");
    if (!strcmp(t, "DDR ZD9P") || !strcmp(t, "AS ES-BUS")) {
        DDRDevType = 0;
        // "AS ES-BUS" shares this branch but has "S" at index 4, where "DDR ZD9P" has "Z". The
        // test keeps the ZD9P sub-type of the port from making an ES-BUS device a recorder.
        gRecorder = t[4] == 'Z' && !strcmp(DevDDRTypeZD9P[port], "Recorder");
        byUpdate = true;
        gGrey = 0;
    } else if (!strcmp(t, "Extended VTR")) {
        DDRDevType = 2;
        names = false;
        // One bit per column number: columns 2 and 3 give 4 | 8 = 12, which applyGrey shifts back
        // out. DDR VDCP sets bit 3 alone, as its records carry a length.
        gGrey = 1 << COL_LENGTH | 1 << COL_UPDATE;
    } else if (known) {
        DDRDevType = 1;
        gRecorder = strcmp(t, "DDR Odetics") != 0 && !strcmp(DevDDRTypeVDCP[port], "Recorder");
        gGrey = !strcmp(t, "DDR VDCP") ? 1 << COL_UPDATE : 1 << COL_LENGTH | 1 << COL_UPDATE;
        DDRDevNameMode = DevDDRNameMode[port];
    }
    if (known) {
        DDROpType = gRecorder ? 1 : 0;
        BT_SetCaption(54, gRecorder ? "Unload" : "Load");
    }
    fillList();
    BT_SetDisable(49, 0);
    BT_SetDisable(50, !gRecorder);
    BT_SetDisable(51, !names);
    BT_SetDisable(52, !names);
    BT_SetDisable(53, !byUpdate);
    BT_SetDisable(54, FileListMax[SameID] == 0);
}

// The returned text is either a literal or lies in buf, so buf has to outlive its use. The flag
// complete matters because code 2 reads differently in a start and in a completion notice.
const char* errorText(int status, bool complete, char* buf, int size)
{
    if (status == 255)
        return "ERROR (FF): No target device has been assigned";
    if (status == 1 && !complete)
        return "ERROR (01): Device Busy";
    if (status == 2)
        return complete ? "ERROR (02): Communication Error" : "ERROR (02): Not Connected";
    snprintf(buf, size, "ERROR (%02X)", status);
    return buf;
}

// Appends one record to the group being fetched. The fields are number, announced total, two date
// words, length word and name.
void infoTally(const char* value)
{
    char buf[160];
    qlx_strncpy(buf, value, sizeof buf);
    // Room for a seventh pointer lets a line with one field too many be told from a proper one of
    // six.
    char* f[7] = {};
    if (SplitVars(buf, f, 7) != 6) {
        // Said, not dropped without a word: the rows after it would stand under other numbers.
        Log_Output(9, 18, "File list: a line that is no file record is dropped: %s", value);
        return;
    }
    const long total = strtol(f[1], nullptr, 10);
    if (FileSum >= DDR_FILES) {
        Log_Output(9, 18, "File list: more than %d files, the rest dropped", DDR_FILES);
        return;
    }
    // The parentheses zero the record, so length stays an empty string when the length word is
    // FFFFFFFF. A word of 01023014 becomes "01:02:30:14".
    DdrFileRecord* r = new DdrFileRecord();
    r->number = (int32_t)strtol(f[0], nullptr, 10);
    DdrFile_UpdateTexts((uint32_t)strtoul(f[2], nullptr, 16), (uint32_t)strtoul(f[3], nullptr, 16), r->update,
                        sizeof r->update, r->updateKey, sizeof r->updateKey);
    const uint32_t len = (uint32_t)strtoul(f[4], nullptr, 16);
    if (len != 0xFFFFFFFFu)
        snprintf(r->length, sizeof r->length, "%02X:%02X:%02X:%02X", len >> 24, (len >> 16) & 0xFF, (len >> 8) & 0xFF,
                 len & 0xFF);
    qlx_strncpy(r->name, f[5], sizeof r->name);
    setRow(r, extended() ? FileSum : FileSum + 1);
    delete DdrFileList[SameID][FileSum];
    DdrFileList[SameID][FileSum] = r;
    showRecord(FileSum, r);
    ++FileSum;
    // The rows are the records that came, whatever total the device announced.
    FileListMax[SameID] = FileSum;
    LS_SetNData(2, FileSum);
    LS_RedrawData(2);
    // The total comes from the device and may be 0, which must not reach the division. With 50
    // records of 200 the pane shows 25 percent.
    if (PaneProcID && total > 0) {
        qlx_strncpy(gProgress, r->name, sizeof gProgress);
        PaneProgress_SetProg(PaneProcID, (int)((long long)FileSum * 100 / total), gProgress);
    }
}

// Codes 0 and 1 both keep the rows received, but just 0 closes the progress pane; with 1 it stays
// open. Other codes throw the partial list away and leave the pane up with the error text.
void completeTally(int status)
{
    char buf[32];
    if (status == 0 || status == 1) {
        const int n = FileListMax[SameID] = FileSum;
        knobRows(n);
        if (n == 0) {
            NB_SetVar(2, extended() ? 0 : 1);
        } else {
            // A fetch does not move the selection by itself, so a row chosen in the old list is
            // kept unless the new list is too short for it.
            if (NoSelect >= n)
                NoSelect = 0;
            applyGrey();
            showSelection();
            BT_SetDisable(54, 0);
        }
        if (status == 0 && PaneProcID) {
            Pane_Quit(PaneProcID);
            PaneProcID = 0;
        }
        UpdateExecFlag = 0;
        return;
    }
    if (PaneProcID)
        Pane_AppendMessage(PaneProcID, errorText(status, true, buf, sizeof buf));
    freeGroup(SameID);
    LS_ClearData(2);
    NoSelect = 0;
    // A non-zero value tells the pane-quit handler that the device has already ended the fetch, so
    // no Cancel is sent.
    StatusError = status;
    UpdateExecFlag = 0;
}

// The device number 1..12 that ends a file-list notice's path, 0 for none.
int noticeDevice(const char* rest)
{
    char* end = nullptr;
    const long d = strtol(rest, &end, 10);
    // The text must be a number to its last character: "12" gives 12, while "13", "3x" and an
    // empty text give 0.
    return end == rest || *end || d < 1 || d > kDevices ? 0 : (int)d;
}

// Notices of a fetch count only for the device being fetched.
bool fetching(int d) { return UpdateExecFlag && d == DevSelect + 1; }

// Zero means the fetch has started and needs no message. After an error the fetch flag stays up
// until the pane is closed or a completion notice comes, so the device knob remains locked until
// then.
void noticeStart(int d, const char* value)
{
    const int status = atoi(value);
    if (!fetching(d) || status == 0)
        return;
    char buf[64];
    if (PaneProcID)
        Pane_AppendMessage(PaneProcID, errorText(status, false, buf, sizeof buf));
    StatusError = status;
}

void noticeInfo(int d, const char* value)
{
    if (fetching(d))
        infoTally(value);
}

void noticeComplete(int d, const char* value)
{
    if (fetching(d))
        completeTally(atoi(value));
}

// The device number is not looked at, so a status from a device other than the selected one also
// opens a message pane.
void openStatus(int, const char* value)
{
    const int status = atoi(value);
    if (status == 0)
        return;
    char buf[64];
    if (status == 255)
        qlx_strncpy(buf, "ERROR (FF): No target device has been assigned", sizeof buf);
    else
        snprintf(buf, sizeof buf, "ERROR (%02X)", status);
    PaneMessage_Create("File Open Status", 2, buf);
}

// The name is stored for whichever device sent it, so turning the knob can show it at once.
// Drawing is limited to the selected device, and to when it has a port.
void currentFile(int d, const char* value)
{
    qlx_strncpy(currentbuf[d - 1], value, sizeof currentbuf[d - 1]);
    if (d - 1 == DevSelect && DDREnable[DevSelect]) {
        LS_SetData(1, 1, 0, currentbuf[DevSelect]);
        LS_RedrawData(1);
    }
}

// A file-list notice of one device: a path out of range ends there.
template <void (*F)(int, const char*)>
bool notice(const char* rest, const char*, const char* value)
{
    if (const int d = noticeDevice(rest))
        F(d, value);
    return true;
}

// The levels of a port set-up path: at most 8.
struct Levels {
    char buf[160];
    char* lv[8] = {};
    int n;
    explicit Levels(const char* path)
    {
        qlx_strncpy(buf, path, sizeof buf);
        n = SplitCmds(buf, lv, 8);
    }
};

// A port's device assignment or same-file-list group ("No Assign" -1).
template <int* Table>
bool portAssign(const char*, const char* path, const char* value)
{
    Levels l(path);
    if (l.n != 6)
        return true;
    char* end = nullptr;
    const long port = strtol(l.lv[4], &end, 10);
    if (end == l.lv[4] || *end || port < 0 || port >= kPorts)
        return true;
    // The -1 equals no device index, and as a group it fails the range test in ddrvtr_knob_device.
    Table[port] = strcmp(value, "No Assign") == 0 ? -1 : atoi(value);
    return true;
}

// A serial port of DCU1 (ports 0 to 29) or DCU2 (30 to 59), from a path of `levels` levels.
template <int Depth, void (*F)(int port, const char* value)>
bool serialPort(const char*, const char* path, const char* value)
{
    Levels l(path);
    if (l.n != Depth)
        return true;
    char* end = nullptr;
    const long n = strtol(l.lv[4], &end, 10);
    if (end == l.lv[4] || *end || n < 1 || n > 30)
        return true;
    // The path counts ports from 1 and the tables from 0: DCU1 port 1 gives -1 + 1 = 0, DCU2 port
    // 1 gives 29 + 1 = 30 and DCU2 port 30 gives 59.
    F((strcmp(l.lv[1], "DCU1") == 0 ? -1 : 29) + (int)n, value);
    return true;
}

void deviceType(int port, const char* value)
{
    qlx_strncpy(DevDDRType[port], value, 24);
    // Port 59 is the last type subscribed, so its arrival is taken as the sign that the type table
    // is filled and the page can be worked out. A type change on another port is just stored until
    // the knob handler runs again.
    if (port == kPorts - 1)
        ddrvtr_knob_device(DevSelect + 1);
}

void zd9pType(int port, const char* value) { qlx_strncpy(DevDDRTypeZD9P[port], value, 16); }
void vdcpType(int port, const char* value) { qlx_strncpy(DevDDRTypeVDCP[port], value, 16); }
void vdcpNameMode(int port, const char* value) { DevDDRNameMode[port] = strcmp(value, "Variable") == 0 ? 1 : 0; }

// Both kinds of path contain "DDR VDCP" and so reach the same route; the last level decides which
// table is written.
bool vdcp(const char* rest, const char* path, const char* value)
{
    if (strstr(path, "DDR Type"))
        return serialPort<6, vdcpType>(rest, path, value);
    if (strstr(path, "Name Mode"))
        return serialPort<6, vdcpNameMode>(rest, path, value);
    return true;
}

using routes::CONTAINS;
using routes::PREFIX;
using Handler = bool (*)(const char* rest, const char* path, const char* value);

// The page's tallies, in the order they are tested.
const routes::Route<Handler> kTallies[] = {
    {"Device@DDR/VTR@File List@Notice Start@", PREFIX, notice<noticeStart>},
    {"Device@DDR/VTR@File List@Notice Info@", PREFIX, notice<noticeInfo>},
    {"Device@DDR/VTR@File List@Notice Complet@", PREFIX, notice<noticeComplete>},
    {"Device@DDR/VTR@File List@Status@", PREFIX, notice<openStatus>},
    {"Device@DDR/VTR@File List@File Name@", PREFIX, notice<currentFile>},
    {"Device Assign", CONTAINS, portAssign<DevDDRAssign>},
    {"Same File List Set", CONTAINS, portAssign<SameFileDev>},
    {"Device Type Set", CONTAINS, serialPort<5, deviceType>},
    {"DDR ZD9P", CONTAINS, serialPort<6, zd9pType>},
    {"DDR VDCP", CONTAINS, vdcp},
};

void tally(const char* path, const char* value) { routes::dispatch(kTallies, path, path, value); }

// The group is emptied and UpdateExecFlag raised before the request goes out, because notices that
// arrive while the flag is down are ignored.
void fetch()
{
    LS_ClearData(2);
    BT_SetDisable(54, 1);
    freeGroup(SameID);
    FileSum = 0;
    UpdateExecFlag = 1;
    PaneProcID = PaneProgress_Create("File List Update", "", 1);
    Net_SendCommandFormat("put Device@DDR/VTR@File List@File List Update@%d#true", DevSelect + 1);
}

// Sorting moves the records and changes their row texts, so the rows are written again and the
// selection returns to the top. Knob value 1 is the first row here, since the sort buttons are off
// for lists counted from 0.
void sortBy(int key)
{
    DdrFile_Sort(DdrFileList[SameID], FileListMax[SameID], key);
    for (int r = 0; r < FileListMax[SameID]; ++r)
        if (DdrFileList[SameID][r])
            showRecord(r, DdrFileList[SameID][r]);
    NoSelect = 0;
    LS_SetNowLine(2, 0);
    LS_RedrawData(2);
    NB_SetVar(2, 1);
}

void load()
{
    if (DDROpType == 1) {
        Net_SendCommandFormat("put Device@DDR/VTR@File List@Unload@%d#true", DevSelect + 1);
        return;
    }
    // NoSelect may still point past the end after a switch to a shorter or empty list, so it is
    // checked before the record is read.
    const DdrFileRecord* r = NoSelect < FileListMax[SameID] ? DdrFileList[SameID][NoSelect] : nullptr;
    char name[24];
    if (!r)
        return;
    if (!wireName(r->name, name, sizeof name)) {
        Log_Output(9, 18, "File list: the name of row %d cannot be sent", NoSelect + 1);
        return;
    }
    Net_SendCommandFormat("put Device@DDR/VTR@File List@Load@%d#%s", DevSelect + 1, name);
}

// Set when the keyboard opens and read when the text comes back, because the callback receives
// nothing but the text.
int gNewFileLimit = 23;

void newFileEntered(const char* text)
{
    char name[32];
    qlx_strncpy(name, text, gNewFileLimit + 1);
    StrRegName(name);
    const char* s = name;
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // make them count as blanks.
    while (*s && (unsigned char)*s <= ' ')
        ++s;
    qlx_strncpy(inputddrfile[DevSelect], s, sizeof inputddrfile[DevSelect]);
    char wire[32];
    if (wireName(inputddrfile[DevSelect], wire, sizeof wire))
        Net_SendCommandFormat("put Device@DDR/VTR@File List@New File@%d#%s", DevSelect + 1, wire);
}

void newFile()
{
    if (UpdateExecFlag || extended())
        return;
    if (!inputddrfile[DevSelect][0])
        qlx_strncpy(inputddrfile[DevSelect], "src001", sizeof inputddrfile[DevSelect]);
    // Devices of kind 1 take 8 characters unless their port's name mode is variable; the others
    // take 23.
    gNewFileLimit = DDRDevType == 1 && DDRDevNameMode != 1 ? 8 : 23;
    CreateWindow(WIN_KEYBOARD, "New File", (MsgArg)inputddrfile[DevSelect], (MsgArg)&newFileEntered,
                 (MsgArg)(intptr_t)gNewFileLimit, 0);
}

// The inverse of knobRow: list row 4 becomes knob value 5, or stays 4 for an extended VTR.
void selectRow(int r)
{
    if (r < 0 || r >= FileListMax[SameID])
        return;
    NoSelect = r;
    NB_SetVar(2, extended() ? r : r + 1);
}

void knobRow(int v)
{
    const int n = FileListMax[SameID];
    const int r = extended() ? v : v - 1;
    if (r < 0 || r >= n)
        return;
    NoSelect = r;
    LS_SetNowLine(2, r);
    LS_RedrawData(2);
}

// The page's buttons.
const routes::Route<bool (*)(const char*)> kButtons[] = {
    {"LOCAL@Device@DDR/VTR@File List@File List Update", routes::EXACT, [](const char*) { return fetch(), true; }},
    {"LOCAL@Device@DDR/VTR@File List@New File", routes::EXACT, [](const char*) { return newFile(), true; }},
    {"LOCAL@Device@DDR/VTR@File List@Sort@File No", routes::EXACT, [](const char*) { return sortBy(0), true; }},
    {"LOCAL@Device@DDR/VTR@File List@Sort@File Name", routes::EXACT, [](const char*) { return sortBy(1), true; }},
    {"LOCAL@Device@DDR/VTR@File List@Sort@Update", routes::EXACT, [](const char*) { return sortBy(2), true; }},
    {"LOCAL@Device@DDR/VTR@File List@Load", routes::EXACT, [](const char*) { return load(), true; }},
};

int pc_device_ddrvtr_filelist_create(int on)
{
    if (!on) {
        subscribe("remove");
        SelectDevNo = DevSelect;
        return 1;
    }
    DevSelect = SelectDevNo < 0 || SelectDevNo >= kDevices ? 0 : SelectDevNo;
    // The buttons stay off until the subscribed device types have come in and the knob handler has
    // found a port for the device.
    disableAll();
    subscribe("add");
    LS_SetData(1, 0, 0, "Current");
    LS_SetNData(1, 1);
    snprintf(gHeader, sizeof gHeader, "DEV%d", DevSelect + 1);
    LS_SetHeadStr(1, 0, gHeader);
    LS_RedrawData(1);
    NB_SetVar(1, DevSelect + 1);
    return 0;
}

int pc_device_ddrvtr_filelist_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 2)
            selectRow((int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            ddrvtr_knob_device((int)bx);
        else if ((int)ax == 2)
            knobRow((int)bx);
        break;
    case LMSG_PANEQUIT:
        // StatusError is read before it is cleared below: a pane closed with no error noted
        // cancels the fetch at the device, while one that already shows an error does not.
        if (StatusError == 0)
            Net_SendCommandFormat("put Device@DDR/VTR@File List@Cancel@%d#true", DevSelect + 1);
        if ((int)ax == PaneProcID)
            PaneProcID = 0;
        StatusError = 0;
        UpdateExecFlag = 0;
        break;
    case LMSG_BTNSEL:
        if (ax)
            routes::dispatch(kButtons, (const char*)ax);
        break;
    default: break;
    }
    return 0;
}

ProcDef pc_device_ddrvtr_filelist = {pc_device_ddrvtr_filelist_proc, pc_device_ddrvtr_filelist_create};

}  // namespace

void DdrFile_ResetState()
{
    for (int g = 0; g < kDevices; ++g)
        freeGroup(g);
    memset(currentbuf, 0, sizeof currentbuf);
    memset(DDREnable, 0, sizeof DDREnable);
    memset(inputddrfile, 0, sizeof inputddrfile);
    // Zero would be a valid entry meaning DEV1 or the first group, so unassigned ports are marked
    // with -1.
    for (int i = 0; i < kPorts; ++i)
        DevDDRAssign[i] = SameFileDev[i] = -1;
    memset(DevDDRType, 0, sizeof DevDDRType);
    memset(DevDDRTypeZD9P, 0, sizeof DevDDRTypeZD9P);
    memset(DevDDRTypeVDCP, 0, sizeof DevDDRTypeVDCP);
    memset(DevDDRNameMode, 0, sizeof DevDDRNameMode);
    DevSelect = DevTypeID = SameID = NoSelect = FileSum = PaneProcID = StatusError = UpdateExecFlag = 0;
    DDROpType = DDRDevType = DDRDevNameMode = 0;
    gGrey = 0;
    gRecorder = false;
}

const PageRecord PageRows_DeviceDdrFileList[] = {
    PAGE_LIST_ROW(0x53330000, PAGE_NAMES("Device", "DDR/VTR", "File List"),
        PAGE_MAIN_FRAME(vf_device, 3, hf_device_vtr, 3), ls_device_ddrvtr_filelist, bt_device_ddrvtr_filelist,
        nb_device_ddrvtr_filelist, pc_device_ddrvtr_filelist),
    PAGE_ROWS_END,
};
