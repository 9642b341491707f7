/*
 * Forms one-line text notices and queues them to the text clients whose bit is set in the bitmap
 * for that kind of notice. The registration functions change a bit through register_client; the
 * senders format a line and pass it, with the bitmap, to notice_queue_line, which adds the line
 * end. Initial-read notices take another path: the state of each unit is stored, so that a client
 * can be sent the present states as it registers, and the line is formed per client. Client
 * numbers are slots that are used again, so notices_forget_client has to run when a client goes.
 */
#include "core/notices.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/log.h"
#include "core/menu_hooks.h"
#include "core/sendq.h"

uint32_t StatusReport_cid = 0;
uint32_t MenuMacroRun_cid = 0;
uint32_t InitreadNotify_cid = 0;
uint32_t PanelGPIInStatus_cid = 0;
uint32_t MacroEventData_cid = 0;
uint32_t FMemHDDEvent_cid = 0;
uint32_t FMemAutoExtract_cid = 0;
uint32_t FMemFieldInvert_cid = 0;
uint32_t FMemFolderMoveStill_cid = 0;
uint32_t FMemAncillaryPlaybackEnable_cid = 0;
// Entry 0 starts at -1, which send_initreadnotify_cid refuses with -3. The other units start at 0,
// so a client that registers before any change gets "#1,end" to "#6,end" and nothing for unit 0.
int32_t InitreadNotify_status[7] = {-1, 0, 0, 0, 0, 0, 0};

namespace {
enum { kNoticeModule = 91, kLineMax = 16368 };

// Text for the kind of a type 2 report; 0 is not here because the caller writes ",OK" for it. The
// codes have gaps (10 to 31, 131), which give the default text. The strings go out to clients as
// they stand, so an edit here changes what clients receive.
const char* result_text(int code)
{
    switch (code) {
    case 1: return "ERROR: NOT SUPPORTED";
    case 2: return "ERROR: DESTINATION NG";
    case 3: return "ERROR: OUT OF MEMORY";
    case 4: return "ERROR: ILLEGAL BLOCK ID";
    case 5: return "ERROR: CANNOT PROCESS";
    case 6: return "ERROR: CLF CHECK SUM ERROR";
    case 7: return "ERROR: SEQUENCE ERROR";
    case 8: return "ERROR: OUT OF BUFFER";
    case 9: return "ERROR: PACKET FORMAT ERROR";
    case 32: return "ERROR: UPLOAD DATA SIZE";
    case 33: return "ERROR: CANNOT CREATE HEADER";
    case 34: return "ERROR: INVALIDE REGISTER NO.";
    case 35: return "ERROR: DOWNLOAD FILE SIZE";
    case 36: return "ERROR: INVALID VERSION";
    case 37: return "ERROR: INVALID FORMAT";
    case 38: return "ERROR: INVALID MODEL";
    case 39: return "ERROR: INVALID CATEGORY";
    case 40: return "ERROR: WRONG FILE SIZE";
    case 41: return "ERROR: UNCOMPRESS ERROR";
    case 42: return "ERROR: CHECK SUM ERROR";
    case 43: return "ERROR: BROKEN DATA";
    case 44: return "ERROR: LOCKED REGISTER";
    case 128: return "ERROR: LOCAL STORAGE ACCESS";
    case 129: return "ERROR: OPERATION BUSY";
    case 130: return "ERROR: ILLEGAL FILENAME";
    case 132: return "ERROR: NO FREE SPACE";
    default: return "ERROR: UNDEFINED ERROR";
    }
}

// Type 4 reports have their own code set: 16 is "ERASE ERROR" here but undefined in result_text.
// There is no success code, so 0 also gives the default text.
const char* erase_result_text(int code)
{
    switch (code) {
    case 1: return "ERROR: NOT SUPPORTED";
    case 16: return "ERROR: ERASE ERROR";
    case 17: return "ERROR: WRITE ERROR";
    case 18: return "ERROR: NOT DOWNLOADED";
    default: return "ERROR: UNDEFINED ERROR";
    }
}

// Turns null into an empty string, so that send_statusreport can append or test the text without a
// null check.
const char* text_of(const void* data) { return data ? (const char*)data : ""; }

// Name of a unit of this panel's connection record: hosts 1, 2 switchers, 3 to 6 effects units.
int unit_name(int type, int host, std::string* name)
{
    bool fxu = type == 9 || type == 12;
    bool known = fxu ? (host >= 3 && host <= 6) : (host >= 1 && host <= 2);
    // Switcher hosts 1 and 2 give 0 and 1, effects hosts 3 to 6 give 2 to 5. A host of the wrong
    // family, such as 3 with type 10, is not known and is looked up as -1.
    int idx = fxu ? 2 + (host - 3) : host - 1;  // the record's unit
    const char* text = nullptr;
    size_t size = 0;
    // The record is looked for first, whatever the host.
    int found = gMenuHooks.unit_name(known ? idx : -1, &text, &size);
    // A negative result is reported before an illegal host is, so with no connection record the
    // log names the missing record even when the host number is wrong too.
    if (found < 0) {
        Log_Output(3, kNoticeModule, "send_statusreport: sys_search_my_connection error.");
        return -1;
    }
    if (!known) {
        if (type == 12)
            Log_Output(3, kNoticeModule,
                       "send_statusreport: [FXU File Process Progress] received from illegal "
                       "host == [%02X].",
                       host);
        else if (type == 13)
            Log_Output(3, kNoticeModule,
                       "send_statusreport: [SWR File Process Progress] Error received from "
                       "illegal host == [%02X].",
                       host);
        else
            Log_Output(3, kNoticeModule,
                       "send_statusreport: Error received from illegal host == [%02X].", host);
        return -1;
    }
    if (found == 0) {
        Log_Output(3, kNoticeModule,
                   "send_statusreport: illegal connection info for host_id == [%02X].", host);
        return -1;
    }
    // The length is bounded by the size the hook gave, so a name that fills its field without a
    // terminator is not read past its end.
    name->assign(text, strnlen(text, size));
    return 0;
}
}  // namespace

namespace {
// "put"/"set" of "true" sets the client's bit, any other value clears it.
int register_client(uint32_t* bitmap, int cid, const char* verb, const char* value)
{
    // The range check must come before the shift: shifting a 32-bit value by 32 or more, or by a
    // negative count, is undefined.
    if (cid < 0 || cid > 31 || !verb || (strcmp(verb, "put") != 0 && strcmp(verb, "set") != 0))
        return -1;
    // The match is exact, so "TRUE", "1" and a null value all clear the bit.
    if (value && strcmp(value, "true") == 0)
        *bitmap |= 1u << cid;
    else
        *bitmap &= ~(1u << cid);
    return 0;
}

const char* const kInitreadStateText[3] = {"end", "start", "process"};
}  // namespace

int info_enc_statusreport(int cid, const char* verb, const char* value)
{
    return register_client(&StatusReport_cid, cid, verb, value);
}

int info_enc_menumacroreport(int cid, const char* verb, const char* value)
{
    return register_client(&MenuMacroRun_cid, cid, verb, value);
}

int pnl_enc_panelgpiinstatus(int cid, const char* verb, const char* value)
{
    return register_client(&PanelGPIInStatus_cid, cid, verb, value);
}

int info_enc_initreadnotify(int cid, const char* verb, const char* value)
{
    if (register_client(&InitreadNotify_cid, cid, verb, value) != 0)
        return -1;
    // After a registration that cleared the bit this loop sends nothing, since
    // send_initreadnotify_cid tests the bit itself.
    for (int unit = 0; unit < 7; ++unit)
        send_initreadnotify_cid(unit, cid);  // units without a state are skipped
    return 0;
}

int send_initreadnotify_cid(int unit, int cid)
{
    if (unit < 0 || unit >= 7)
        return -1;
    if (cid < 0 || cid >= 32)
        return -2;
    int state = InitreadNotify_status[unit];
    // Tested before the client's bit, so -3 comes back for an unregistered client as well. The
    // test also keeps the index into kInitreadStateText within its three entries.
    if (state < 0 || state > 2)
        return -3;
    if (!(InitreadNotify_cid & (1u << cid)))
        return 0;
    char line[64];
    // The line end is part of the format because this path does not go through notice_queue_line.
    // The longest line, "#6,process" with its heading and CR LF, is 36 characters, so n is the
    // true length.
    int n = snprintf(line, sizeof line, "%s#%d,%s\r\n", "Info@Initial Read Status", unit,
                     kInitreadStateText[state]);
    ifd_queue_client_text(cid, line, n);
    return 0;
}

int send_initreadnotify(int unit)
{
    if (unit < 0 || unit >= 7)
        return -1;
    // Results of the single sends are dropped: a unit still at -1 sends nothing and the return is
    // 0.
    for (int cid = 0; cid < 32; ++cid)
        if (InitreadNotify_cid & (1u << cid))
            send_initreadnotify_cid(unit, cid);
    return 0;
}

int change_initreadnotify_status(int unit, int state)
{
    if (unit < 0 || unit > 6)
        return -1;
    if (state < 0 || state > 2)
        return -2;
    // Stored before sending, since the senders read the state from the array. An unchanged state
    // is sent again, and -1 cannot be set back through here.
    InitreadNotify_status[unit] = state;
    return send_initreadnotify(unit);
}

int send_menumacroreport(int8_t n)
{
    char line[48];
    snprintf(line, sizeof line, "%s%d", "Info@Menu Macro@Run#", n);
    notice_queue_line(MenuMacroRun_cid, line);
    return 0;
}

int send_panelgpiinstatus(int n)
{
    if (n < 0 || n >= 8)
        return -1;
    char line[48];
    snprintf(line, sizeof line, "%s%d", "Panel@Panel GPI IN Status#", n);
    notice_queue_line(PanelGPIInStatus_cid, line);
    return 0;
}

int send_accesslamp_message(const char* path, int on)
{
    bool usb = path && strncmp(path, "/mnt/usb/", 9) == 0;
    // Packs path and lamp into the kind of a type 6 report: 0 USB on, 1 USB off, 2 transfer on, 3
    // transfer off. The prefix includes its last slash, so "/mnt/usb" alone counts as transfer, as
    // does a null path.
    send_statusreport(6, (usb ? 0 : 2) + (on ? 0 : 1), nullptr);
    return 0;
}

void notice_queue_line(uint32_t bitmap, const char* line)
{
    std::string out = line;
    out += "\r\n";
    for (int cid = 0; cid < 32; ++cid)
        if (bitmap & (1u << cid))
            ifd_queue_client_text(cid, out.data(), (int)out.size());
}

// What kind means depends on type: a result code for 2 and 4, a flag for 5 and 6, an error word
// for 8, a host number for 9, 10, 12 and 13. Where data is used it must be NUL-terminated text.
int send_statusreport(int type, int kind, const void* data)
{
    std::string line;
    std::string name;
    const char* text = text_of(data);
    switch (type) {
    case 1:
    case 3:
        if (kind != 0 || !*text)
            return -1;
        line = std::string("FILEXFER@Progress#") + text;
        break;
    case 2:
        line = std::string("FILEXFER@Result#") + text;
        // With text "a" and kind 5 the line is "FILEXFER@Result#a,NG(ERROR: CANNOT PROCESS)".
        line += kind == 0 ? std::string(",OK") : std::string(",NG(") + result_text(kind) + ")";
        break;
    case 4:
        line = std::string("FILEXFER@Result#") + text + ",NG(" + erase_result_text(kind) + ")";
        break;
    case 5:
        if (kind != 0 && kind != 1)
            return -1;
        line = std::string("CONNECT@Status#") + (kind == 0 ? "OK" : "NG");
        break;
    case 6:
        if (kind < 0 || kind > 3)
            return -1;
        line = kind < 2 ? "FILEXFER@Access Lamp@USB Storage#" : "FILEXFER@Access Lamp@Transfer#";
        line += (kind % 2 == 0) ? "true" : "false";
        break;
    case 7:
        line = "WARNING@No Switcher#true";
        break;
    case 8: {
        char hex[16];
        // The mask keeps the field at four digits: -1 prints as FFFF and 0x12345 as 2345.
        snprintf(hex, sizeof hex, "%04X", (unsigned)kind & 0xFFFF);
        line = std::string("WARNING@Panel Error Status#") + hex;
        break;
    }
    case 9:
    case 10:
    case 12:
    case 13:
        // On failure unit_name has already logged the reason, and no line goes out.
        if (unit_name(type, kind, &name) != 0)
            return -1;
        if (type == 9)
            line = "WARNING@FXU Error Status#" + name;
        else if (type == 10)
            line = "WARNING@Switcher Error Status#" + name;
        else if (type == 12)
            line = "INFORMATION@FXU File Process Progress#" + name + "," + text;
        else
            line = "INFORMATION@SWR File Process Progress#" + name + "," + text;
        break;
    case 11:
        line = std::string("WARNING@System Config#") + text;
        break;
    case 14:
        line = std::string("INFORMATION@PNL File Process Progress#") + text;
        break;
    case 15:
    case 16:
        // The caller supplies the whole line, heading included.
        line = text;
        break;
    default:
        return -1;
    }
    // The cut is made before the line end is added, so a long text still ends in CR LF: 20000
    // characters become 16367 and then CR LF.
    if (line.size() >= kLineMax)
        line.resize(kLineMax - 1);
    notice_queue_line(StatusReport_cid, line.c_str());
    return 0;
}

void notices_forget_client(int cid)
{
    if (cid < 0 || cid > 31)
        return;
    // For client 3 this is 0xFFFFFFF7. A new kind of notice needs its bitmap cleared here too.
    // InitreadNotify_status stays as it is, because it belongs to the units and not to a client.
    uint32_t keep = ~(1u << cid);
    StatusReport_cid &= keep;
    MenuMacroRun_cid &= keep;
    InitreadNotify_cid &= keep;
    PanelGPIInStatus_cid &= keep;
    MacroEventData_cid &= keep;
    // A later client in the same slot must not inherit the frame-memory notices either.
    FMemHDDEvent_cid &= keep;
    FMemAutoExtract_cid &= keep;
    FMemFieldInvert_cid &= keep;
    FMemFolderMoveStill_cid &= keep;
    FMemAncillaryPlaybackEnable_cid &= keep;
}
