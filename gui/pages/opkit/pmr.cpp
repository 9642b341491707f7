// The panel macro file: its symbol and value tables, the reader and the writer.
#include "pages/opkit/pmr.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

#define P(symbol, caption, name, list) {symbol, caption, name, list, 1}

// Rows in symbol order; the static binding is the single-program one, pmr_bind_lists rebinds.
PmrParam SymbolParamTable[PMR_SYMBOLS][PMR_PARAMS] = {
    {P("MEXpt", "ME", "ME", PMR_ME), P("MEXpt", "ME\nBus", "MEBus", PMR_MEBus), P("MEXpt", "Xpt", "Xpt", PMR_Xpt), P("MEXpt", "V/K", "VideoKey", PMR_VideoKey)},
    {P("AuxXpt", "Aux\nBus", "AuxBus", PMR_AuxBus), P("AuxXpt", "Xpt", "Xpt", PMR_Xpt), P("AuxXpt", "V/K", "VideoKey", PMR_VideoKey)},
    {P("MEAutoTransition", "ME", "ME", PMR_ME), P("MEAutoTransition", "Time", "Time", PMR_Time), P("MEAutoTransition", "Abus\nXpt", "ABusXpt", PMR_ABusXpt), P("MEAutoTransition", "Bbus\nXpt", "BBusXpt", PMR_BBusXpt)},
    {P("MECut", "ME", "ME", PMR_ME)},
    {P("KeyAutoTransition", "ME", "ME", PMR_ME), P("KeyAutoTransition", "Key", "Key", PMR_Key), P("KeyAutoTransition", "Time", "Time", PMR_Time), P("KeyAutoTransition", "Dir", "Direction", PMR_Direction)},
    {P("KeyCut", "ME", "ME", PMR_ME), P("KeyCut", "Key", "Key", PMR_Key), P("KeyCut", "Dir", "Direction", PMR_Direction)},
    {P("Play", "Dev", "Device", PMR_Device), P("Play", "Mode", "Mode", PMR_Mode)},
    {P("Cue", "Dev", "Device", PMR_Device), P("Cue", "Time\ncode", "Timecode", PMR_Timecode)},
    {P("Stop", "Dev", "Device", PMR_Device)},
    {P("DiskFileLoad", "Dev", "Device", PMR_DeviceNum), P("DiskFileLoad", "File", "FileName", PMR_File)},
    {P("Snapshot", "Re\ngion", "Region", PMR_Region), P("Snapshot", "Regi\nster", "Register", PMR_Register), P("Snapshot", "Atri\nbute", "Attribute", PMR_Attribute), P("Snapshot", "Time", "Time", PMR_Time)},
    {P("KeySnapshot", "ME", "ME", PMR_ME), P("KeySnapshot", "Key", "Key", PMR_Key), P("KeySnapshot", "Regi\nster", "Register", PMR_Register)},
    {P("WipeSnapshot", "ME", "ME", PMR_ME), P("WipeSnapshot", "Regi\nster", "Register", PMR_Register)},
    {P("FXUWipeSnapshot", "ME", "ME", PMR_ME), P("FXUWipeSnapshot", "Regi\nster", "Register", PMR_Register)},
    {P("TimelineRecall", "Re\ngion", "Region", PMR_Region), P("TimelineRecall", "Regi\nster", "Register", PMR_Register)},
    {P("TimelineRun", "Re\ngion", "Region", PMR_Region)},
    {P("TimelineRewind", "Re\ngion", "Region", PMR_Region)},
    {P("TimelineFF", "Re\ngion", "Region", PMR_Region)},
    {P("ShotBox", "Regi\nster", "Register", PMR_Register)},
    {P("Pause", "Time", "Time", PMR_Time_Pause)},
    {P("StartTc", "Dev", "Device", PMR_Device)},
    {P("MasterSnapshot", "Regi\nster", "Register", PMR_Register)},
    {P("MasterTimelineRecall", "Regi\nster", "Register", PMR_Register)},
    {P("RouterXpt", "Dest\nBtn", "DestinationButton", PMR_DestinationButton), P("RouterXpt", "Src", "Source", PMR_Source), P("RouterXpt", "Lvl", "Level", PMR_Level)},
    {P("PatternLimit", "ME", "ME", PMR_ME), P("PatternLimit", "Stus", "Status", PMR_Status)},
    {P("TransitionType", "ME", "ME", PMR_ME), P("TransitionType", "Tran\nType", "TransitionType", PMR_TransitionType)},
    {P("KeyTransitionType", "ME", "ME", PMR_ME), P("KeyTransitionType", "Key", "Key", PMR_Key), P("KeyTransitionType", "Dir", "Direction", PMR_Direction_KTT), P("KeyTransitionType", "Key\nTran", "KeyTransitionType", PMR_KeyTransitionType)},
    {P("NextTransition", "ME", "ME", PMR_ME), P("NextTransition", "All", "All", PMR_OnOff_All), P("NextTransition", "Key\nPri", "KeyPriority", PMR_OnOff_KeyPriority), P("NextTransition", "BKGD", "BKGD", PMR_OnOff_BKGD), P("NextTransition", "Key1", "Key1", PMR_OnOff_Key1), P("NextTransition", "Key2", "Key2", PMR_OnOff_Key2), P("NextTransition", "Key3", "Key3", PMR_OnOff_Key3), P("NextTransition", "Key4", "Key4", PMR_OnOff_Key4)},
    {P("FadeToBlack", "Time", "Time", PMR_Time)},
    {P("TimelineDirectionNormal", "Re\ngion", "Region", PMR_Region)},
    {P("TimelineDirectionReverse", "Re\ngion", "Region", PMR_Region)},
    {P("TimelineNormalReverseOn", "Re\ngion", "Region", PMR_Region)},
    {P("TimelineNormalReverseOff", "Re\ngion", "Region", PMR_Region)},
    {P("UtilityButton", "Util", "UtilityModule", PMR_UtilityModule), P("UtilityButton", "Btn", "Button", PMR_Button), P("UtilityButton", "Util\nStus", "UtilityStatus", PMR_UtilityStatus)},
    {P("Rewind", "Dev", "Device", PMR_Device)},
    {P("FF", "Dev", "Device", PMR_Device)},
    {P("FMLoop", "Dev", "Device", PMR_DeviceFM), P("FMLoop", "FMLoop\nMode", "FMLoopMode", PMR_OnOff_FMLoopMode)},
    {P("MenuMacroRun", "Regi\nster", "Register", PMR_Register)},
    {P("KeyBusUtilityButton", "ME", "ME", PMR_ME), P("KeyBusUtilityButton", "Bank", "Bank", PMR_Bank), P("KeyBusUtilityButton", "KeyBus\nBtn", "KeyBusButton", PMR_KeyBusBtn), P("KeyBusUtilityButton", "Util\nStus", "UtilityStatus", PMR_UtilityStatus)},
    {P("ClipRecall", "Dev", "Device", PMR_DeviceFM), P("ClipRecall", "Clip\nType", "ClipType", PMR_ClipType), P("ClipRecall", "Clip", "Clip", PMR_Clip)},
    {P("DeviceRecord", "Dev", "Device", PMR_DeviceNum)},
};
const char* const EVNT[PMR_SYMBOLS] = {"MEXpt", "AuxXpt", "MEAutoTransition", "MECut", "KeyAutoTransition", "KeyCut", "Play", "Cue", "Stop", "DiskFileLoad", "Snapshot", "KeySnapshot", "WipeSnapshot", "FXUWipeSnapshot", "TimelineRecall", "TimelineRun", "TimelineRewind", "TimelineFF", "ShotBox", "Pause", "StartTc", "MasterSnapshot", "MasterTimelineRecall", "RouterXpt", "PatternLimit", "TransitionType", "KeyTransitionType", "NextTransition", "FadeToBlack", "TimelineDirectionNormal", "TimelineDirectionReverse", "TimelineNormalReverseOn", "TimelineNormalReverseOff", "UtilityButton", "Rewind", "FF", "FMLoop", "MenuMacroRun", "KeyBusUtilityButton", "ClipRecall", "DeviceRecord"};
const char* const Continue[25] = {"MEXpt", "MEAutoTransition", "KeyAutoTransition", "KeyCut", "Play", "Cue", "Stop", "Snapshot", "KeySnapshot", "WipeSnapshot", "FXUWipeSnapshot", "TimelineRecall", "TimelineRun", "TimelineRewind", "TimelineFF", "StartTc", "RouterXpt", "TimelineDirectionNormal", "TimelineDirectionReverse", "TimelineNormalReverseOn", "TimelineNormalReverseOff", "Rewind", "FF", "FMLoop", "DeviceRecord"};
const char* const Continue_Gray[16] = {"AuxXpt", "MECut", "DiskFileLoad", "ShotBox", "Pause", "MasterSnapshot", "MasterTimelineRecall", "PatternLimit", "TransitionType", "KeyTransitionType", "NextTransition", "FadeToBlack", "UtilityButton", "MenuMacroRun", "KeyBusUtilityButton", "ClipRecall"};
#undef P

const char* const LineEndChr[3] = {"\n", "\r", "\r\n"};
char MacroFileName[1024];
int OsType = -1;
int MacroFileDropped = 0;

namespace {

void copyText(char* dst, const char* src, size_t size)
{
    size_t n = strnlen(src, size - 1);
    memcpy(dst, src, n);
    dst[n] = '\0';
}

bool readAll(int fd, std::string* out)
{
    char buf[8192];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out->append(buf, size_t(n));
    }
}

// Fills an entry from the fields after its first one; false when the line is skipped.
bool readEntry(char* rest, bool comment, PanelMacroEvent* e)
{
    char* next = nullptr;
    if (comment) {
        split_word(",", rest, &next);
        copyText(e->values[0], rest, PMR_COMMENT + 1);
        return true;
    }
    // A line that ends after its symbol is not an entry.
    if (split_word(",", rest, &next) < 0)
        return false;
    copyText(e->symbol, rest, PMR_TEXT);
    const int row = pmr_symbol_row(e->symbol);
    const int count = row < 0 ? 0 : get_param_count(e->symbol);
    for (int p = 0; p < count; p++)
        strcpy(e->values[p], "-");
    for (int p = 0; p < count && *next; p++) {
        char* name = next;
        int r = split_word(",", name, &next);
        if (name[0] == ' ' || r < 0)
            break;
        char* value = next;
        r = split_word(",", value, &next);
        if (value[0] == ' ')
            break;
        if (value[0])
            copyText(e->values[p], value, PMR_TEXT);
        if (r < 0)
            break;
    }
    // The panel's PatternLimit status reads inverted.
    if (strcmp(e->symbol, "PatternLimit") == 0) {
        if (strcmp(e->values[1], "On") == 0)
            strcpy(e->values[1], "ToOff");
        else if (strcmp(e->values[1], "Off") == 0)
            strcpy(e->values[1], "ToOn");
    }
    return true;
}

}  // namespace

PanelMacroEvent* pmr_new_event()
{
    return static_cast<PanelMacroEvent*>(GDL_Calloc(1, sizeof(PanelMacroEvent)));
}

void pmr_append(PmrList& list, PanelMacroEvent* e)
{
    e->prev = list.tail;
    e->next = nullptr;
    (list.tail ? list.tail->next : list.head) = e;
    list.tail = e;
    list.count++;
}

void pmr_free(PmrList& list)
{
    for (PanelMacroEvent* e = list.head; e;) {
        PanelMacroEvent* next = e->next;
        GDL_Free(e);
        e = next;
    }
    list = PmrList{};
}

int split_word(const char* separators, char* text, char** rest)
{
    char set[17];
    copyText(set, separators, sizeof set);
    char* cut = strpbrk(text, set);
    if (!cut) {
        *rest = text + strlen(text);
        return -1;
    }
    const int first = *cut == set[0] ? 1 : 0;
    *cut++ = '\0';
    while (*cut && strchr(set, *cut))
        cut++;
    *rest = cut;
    return first;
}

int pmr_symbol_row(const char* symbol)
{
    if (!symbol || !symbol[0])
        return -1;
    for (int i = 0; i < PMR_SYMBOLS; i++)
        if (strcmp(EVNT[i], symbol) == 0)
            return i;
    return -1;
}

int get_param_count(const char* symbol)
{
    const int row = pmr_symbol_row(symbol);
    if (row < 0)
        return -1;
    int n = 0;
    while (n < PMR_PARAMS && SymbolParamTable[row][n].name && SymbolParamTable[row][n].name[0])
        n++;
    return n;
}

int get_param_name(const char* symbol, char names[PMR_PARAMS][PMR_TEXT])
{
    const int n = get_param_count(symbol);
    if (n < 0)
        return -1;
    const int row = pmr_symbol_row(symbol);
    for (int p = 0; p < PMR_PARAMS; p++)
        copyText(names[p], p < n ? SymbolParamTable[row][p].name : "", PMR_TEXT);
    return n;
}

int get_param_value(const PanelMacroEvent* e, char values[PMR_PARAMS][PMR_TEXT])
{
    int n = 0;
    for (int p = 0; p < PMR_PARAMS; p++)
        values[p][0] = '\0';
    while (n < PMR_PARAMS && e->values[n][0]) {
        copyText(values[n], e->values[n], PMR_TEXT);
        n++;
    }
    return n;
}

int check_macrofilename(const char* line)
{
    if (strnlen(line, 20) < 20)
        return -1;
    return strncmp(line, "PNL", 3) == 0 && strncmp(line + 8, "PNL_", 4) == 0 && strncmp(line + 16, ".PMR", 4) == 0
               ? 0
               : -1;
}

int read_macro_text(const char* text, long size, PmrList& list)
{
    pmr_free(list);
    MacroFileName[0] = '\0';
    MacroFileDropped = 0;
    OsType = -1;
    if (size <= 0)
        return -1;
    const std::string all(text, size_t(size));
    size_t pos = 0;
    bool header = false;
    while (pos < all.size()) {
        const size_t lf = all.find('\n', pos), cr = all.find('\r', pos);
        // The first cut decides the file's line end: CR LF when both occur.
        if (OsType < 0)
            OsType = lf != std::string::npos && cr != std::string::npos ? 2 : cr != std::string::npos ? 1
                     : lf != std::string::npos                             ? 0
                                                                           : -1;
        const size_t end = std::min(lf, cr) == std::string::npos ? all.size() : std::min(lf, cr);
        std::string line = all.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() > PMR_LINE_MAX) {
            Log_Output(1, 0, "macro file: a line of %zu characters, file refused", line.size());
            pmr_free(list);
            return -1;
        }
        if (line.empty())
            continue;
        if (!header) {
            if (check_macrofilename(line.c_str()) != 0) {
                Log_Output(1, 0, "macro file: no header line, file refused");
                return -1;
            }
            copyText(MacroFileName, line.c_str(), sizeof MacroFileName);
            header = true;
            continue;
        }
        char* first = &line[0];
        char* rest = nullptr;
        if (split_word(",", first, &rest) < 0)
            continue;
        const bool event = strcmp(first, "Event?") == 0, cont = strcmp(first, "Continue?") == 0,
                   comment = strcmp(first, "#?") == 0;
        if (!event && !cont && !comment)
            continue;
        if (list.count >= PMR_ENTRIES_MAX) {
            MacroFileDropped++;
            continue;
        }
        PanelMacroEvent* e = pmr_new_event();
        if (!e) {
            pmr_free(list);
            return -1;
        }
        strcpy(e->kind, event ? "Event" : cont ? "Continue" : "#");
        if (!readEntry(rest, comment, e)) {
            GDL_Free(e);
            continue;
        }
        pmr_append(list, e);
    }
    if (!header)
        return -1;
    if (MacroFileDropped)
        Log_Output(1, 0, "macro file: %d entries after the %dth dropped", MacroFileDropped, PMR_ENTRIES_MAX);
    return list.count;
}

int read_macro_file(int fd, PmrList& list)
{
    std::string text;
    if (fd < 0 || !readAll(fd, &text)) {
        pmr_free(list);
        return -1;
    }
    return read_macro_text(text.data(), long(text.size()), list);
}

bool pmr_format(const PmrList& list, int storeReg, int fromReg, std::string* text)
{
    if (!list.head)
        return false;
    const char* eol = LineEndChr[OsType >= 0 && OsType <= 2 ? OsType : 0];
    std::string out;
    if (storeReg == fromReg && MacroFileName[0]) {
        out = MacroFileName;
    } else {
        char h[64];
        snprintf(h, sizeof h, "PNL 0001PNL_%04d.PMRMCRO%d", storeReg + 1, storeReg + 1);
        out = h;
    }
    out += eol;
    for (const PanelMacroEvent* e = list.head; e; e = e->next) {
        if (strcmp(e->kind, "#") == 0) {
            out += "#?,";
            out += e->values[0];
        } else if (strcmp(e->kind, "Event") == 0 || strcmp(e->kind, "Continue") == 0) {
            const int row = pmr_symbol_row(e->symbol);
            if (row < 0) {
                Log_Output(1, 0, "macro file: entry with the unknown symbol \"%s\", nothing written", e->symbol);
                return false;
            }
            out += e->kind;
            out += "?,";
            out += e->symbol;
            for (int p = 0; p < get_param_count(e->symbol); p++) {
                out += ",";
                out += SymbolParamTable[row][p].name;
                out += "?,";
                out += e->values[p];
            }
        } else {
            Log_Output(1, 0, "macro file: entry without a kind, nothing written");
            return false;
        }
        out += eol;
    }
    *text = out;
    return true;
}

int pmr_work_dir()
{
    const std::string dir = PanelPath(MacroEditDir);
    const int made = board_mkdir(dir, 0700);
    if (made != 0 && made != EEXIST)
        return -1;
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        Log_Output(1, 0, "macro work folder refused: not a folder of ours");
        return -1;
    }
    // A folder of ours left open by another program is closed again.
    if ((st.st_mode & 0077) != 0 && chmod(dir.c_str(), 0700) != 0)
        return -1;
    return 0;
}

int pmr_open_work_file()
{
    if (pmr_work_dir() != 0)
        return -1;
    // A plain file only: never through a link, never waiting on a FIFO.
    return board_open_read(PanelPath(MacroEditFile));
}

namespace {
// The whole text into a new file beside the work file, renamed over it when complete.
// The work file replaced whole or not at all: a full disk keeps the old one.
int replaceWorkFile(const std::string& text)
{
    return save_file_replace(PanelPath(MacroEditFile), text.data(), text.size()) == 0 ? 0 : -1;
}
}  // namespace

int event_store_listA_process(const PmrList& list, int storeReg, int fromReg)
{
    struct stat st;
    if (pmr_work_dir() != 0 || lstat(PanelPath(MacroEditFile).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        printf("File:%s--Func:%s--Line:%d--Open macro file failure, check it exist!\n", __FILE__, __func__, __LINE__);
        return -1;
    }
    std::string text;
    if (!pmr_format(list, storeReg, fromReg, &text))
        return -1;
    return replaceWorkFile(text);
}

int pmr_create_new_file(int n)
{
    if (n < 1 || n > 250 || pmr_work_dir() != 0)
        return -1;
    char h[64];
    const int len = snprintf(h, sizeof h, "PNL 0001PNL_%04d.PMRMCRO%d\n", n, n);
    return replaceWorkFile(std::string(h, size_t(len)));
}

namespace {
void rebind(const char* symbol, const char* param, PmrWord* list)
{
    const int row = pmr_symbol_row(symbol);
    for (int p = 0; row >= 0 && p < PMR_PARAMS; p++)
        if (SymbolParamTable[row][p].name && strcmp(SymbolParamTable[row][p].name, param) == 0)
            SymbolParamTable[row][p].list = list;
}
}  // namespace

void pmr_bind_lists(int refSwrType)
{
    rebind("AuxXpt", "AuxBus", refSwrType == 512 || refSwrType == 1024 ? PMR_AuxBus_NoMon : PMR_AuxBus);
    for (const char* s : {"Play", "Cue", "Stop", "StartTc", "Rewind", "FF", "FMLoop"})
        rebind(s, "Device", PMR_Device);
    for (const char* s : {"MEXpt", "MEAutoTransition", "MECut", "KeyAutoTransition", "TransitionType",
                          "KeyTransitionType", "NextTransition"})
        rebind(s, "ME", PMR_ME_MP2);
    for (const char* s : {"WipeSnapshot", "FXUWipeSnapshot"})
        rebind(s, "ME", PMR_ME_MP2_WipeFXU);
    rebind("Snapshot", "Region", PMR_Region_SS_MP2);
    rebind("TimelineRecall", "Region", PMR_Region_TL_MP2);
    for (const char* s : {"TimelineRun", "TimelineRewind", "TimelineFF", "TimelineDirectionReverse",
                          "TimelineNormalReverseOn", "TimelineNormalReverseOff"})
        rebind(s, "Region", PMR_Region_MP2);
}
