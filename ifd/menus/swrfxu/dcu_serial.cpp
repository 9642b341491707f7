/*
 * Turns requests on the DCU serial port and P-Bus menu rows into panel messages, and stored
 * answers back into text. The public encoders hand encode() an Item with their command, keys and
 * kind of value; encode() appends a node once verb, keys and plain values have passed, and looks a
 * coded value up in the node itself. The decoders that show a value fetch their record through
 * record(), which also decides whether there is anything to show. The constant row tables at the
 * end tie menu names to these functions, and a TreeArea object hangs them into the menu tree.
 */
#include "menus/swrfxu/dcu_serial.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/bytes.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"

namespace {

// kPortName also sizes the value buffer in encode(), so it must stay the widest value; the 8-byte
// P-Bus name shares that buffer.
enum { kModule = 12, kPorts = 30, kPortName = 16, kPbusName = 8, kPbusDevices = 24, kPbusCommands = 18 };

// What follows the command word: the keys and the value a put carries.
enum Key { kPort, kPortConstant, kNoKey, kScuDevice, kScuDeviceCommand };
// kNumber and kDelay differ only in their upper limit, 255 against 60. The two clear kinds send a
// name of zero bytes, and kStatus can only be read.
enum Value { kCoded, kNumber, kName, kNameClear, kStatus, kPbusName8, kPbusNameClear, kDelay };

// One encoder's whole description, passed to encode() as a braced temporary, so the callers depend
// on the order of the fields.
struct Item {
    uint16_t cmd;  // DCU1 (or the P-Bus) command
    Key key;
    Value value;
    int lo, hi;  // constant numbers taken (kPortConstant)
    // Put in front of the log lines; the macros below take it from the function name through #fn.
    const char* who;
};

// CMD_ADD and CMD_REMOVE count as reads too: for all five verbs encode() sends the keys with
// neither a value nor the write bit.
bool is_read(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ || id == CMD_INITREAD;
}

// A plain decimal 0 to max (blanks around it allowed); -1 for anything else.
long decimal_upto(const char* text, long max)
{
    while (*text == ' ') ++text;
    // strtol would take a sign or other white space by itself. Asking for a digit first keeps "-5"
    // and "+5" out and makes an empty text fail.
    if (*text < '0' || *text > '9')
        return -1;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    long v = strtol(text, &end, 10);
    while (*end == ' ') ++end;
    // With max 60, "60 " gives 60, while "61" and "6x" give -1.
    if (errno == ERANGE || *end != '\0' || v > max)
        return -1;
    return v;
}

// A name goes into the panel as it stands, so it holds printable characters only: a control
// character or DEL would reach the device's name field (and every line that later shows it).
bool printable(const char* text)
{
    // Walked as unsigned char, so that bytes from 0x80 up, negative where char is signed, do not
    // count as control characters.
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p)
        if (*p < 0x20 || *p == 0x7F)
            return false;
    return true;
}

// Adds n bytes at the node's end. The caller answers for the room (encode() adds at most 3 key and
// 16 value bytes) and must rewrite the message's own length word afterwards.
void append(CmdData_t* node, const void* bytes, int n)
{
    memcpy(node->data + node->length, bytes, (size_t)n);
    node->length = (uint16_t)(node->length + n);
}

// Builds one message: header, command word at byte 6, keys from byte 8, then the value. What gives
// -1 is tested before the node is appended, so a refusal leaves the chain as it was. Example: a
// put of "7" to VTR constant 3 of port 5 on DCU2 has command 0x3210, 0xB210 with the write bit,
// then the bytes 05 03 07.
int encode(ClientReqData_t* req, CmdData_t** out, const Item& it)
{
    if (!req || !out || !req->cmdargp)
        return -1;
    const int id = req->cmdid;
    const bool write = id == CMD_PUT || id == CMD_SET;
    if (!write && id != CMD_ASSIGN && !is_read(id))
        return -1;
    // The P-Bus table is kept per SCU: num_arg1 is then a key byte, so it must not pick the
    // command as it does for the two DCUs.
    const bool pbus = it.key == kScuDevice || it.key == kScuDeviceCommand;
    uint16_t cmd = it.cmd;
    if (!pbus) {
        if (req->num_arg1 != 1 && req->num_arg1 != 2)
            return -1;
        if (req->num_arg1 == 2)
            cmd = (uint16_t)(cmd + 0x10);
    }
    // Catches assign, which the verb test above lets through.
    if (it.value == kStatus && !is_read(id))
        return -1;
    const int second = req->cmdargp->cmd2;
    // These limits are the encoder's own and do not follow the rows: DDR ZD9P takes 0 to 9, though
    // its menu lists 1 to 5.
    if (it.key == kPortConstant && (second < it.lo || second > it.hi))
        return -1;
    // Devices count from 0 and commands from 1, hence >= here and > in the next test.
    if (pbus && req->num_arg2 >= kPbusDevices)
        return -1;
    if (it.key == kScuDeviceCommand && (second < 1 || second > kPbusCommands))
        return -1;

    // The value first, so that a refused one leaves nothing behind.
    uint8_t value[kPortName] = {};
    int valueLen = 0;
    // Set only by a put or set of a name clear, whose value is the port; the other port items take
    // num_arg2.
    int clearedPort = -1;
    if (write) {
        const char* v = req->value;
        switch (it.value) {
        case kCoded:
            break;  // through the item's table, below
        case kNumber:
        case kDelay: {
            long n = decimal_upto(v, it.value == kDelay ? 60 : 255);
            if (n < 0)
                return -1;
            value[0] = (uint8_t)n;
            valueLen = 1;
            break;
        }
        case kName:
        case kPbusName8: {
            const int max = it.value == kName ? kPortName : kPbusName;
            // Length alone refuses only the empty name; a name that is too long is cut below.
            if (!*v || !printable(v)) {
                Log_Output(0, kModule, "%s: ERROR, invalid %s name", it.who,
                           it.value == kName ? "serial port" : "device");
                return -1;
            }
            // The whole field is sent whatever the name's length. The buffer starts out zeroed, so
            // a short name also wipes the rest of a longer old one, and a name of full width goes
            // out without a NUL.
            valueLen = max;
            memcpy(value, v, strnlen(v, (size_t)max));
            break;
        }
        case kNameClear: {
            // Port 0 and the -1 of a bad number both fail the next test. The value buffer stays
            // zeroed, so only its length needs setting.
            long port = decimal_upto(v, kPorts);
            if (port < 1)
                return -1;
            clearedPort = (int)port;
            valueLen = kPortName;
            break;
        }
        case kPbusNameClear:
            // Any other text is refused, so a name entered on the clear row does not wipe the
            // entry.
            if (strcmp(v, "null") != 0) {
                Log_Output(0, kModule, "%s: ERROR, invalid value", it.who);
                return -1;
            }
            valueLen = kPbusName;
            break;
        case kStatus:
            return -1;
        }
    }

    // From here on the chain holds the new node. The one refusal left, a coded text not found,
    // therefore empties the node instead of returning -1.
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    put_be16(node->data + 6, cmd);
    // A read or assign of the name clear row has no port to name, so it goes out without a key.
    const bool keys = it.value != kNameClear || clearedPort > 0;
    if (keys) {
        // Three bytes hold the longest key: SCU, device and command.
        uint8_t k[3];
        int n = 0;
        switch (it.key) {
        case kPort: k[n++] = (uint8_t)(clearedPort > 0 ? clearedPort : req->num_arg2); break;
        case kPortConstant: k[n++] = (uint8_t)req->num_arg2; k[n++] = (uint8_t)second; break;
        case kNoKey: break;
        case kScuDevice: k[n++] = (uint8_t)req->num_arg1; k[n++] = (uint8_t)req->num_arg2; break;
        case kScuDeviceCommand:
            k[n++] = (uint8_t)req->num_arg1;
            k[n++] = (uint8_t)req->num_arg2;
            k[n++] = (uint8_t)second;
            break;
        }
        append(node, k, n);
    }
    // Counts the bytes behind the length word: with one port key the node is 9 bytes long and this
    // word is 5. It is written again once a value follows.
    put_be16(node->data + 2, (uint16_t)(node->length - 4));
    if (write) {
        if (it.value == kCoded) {
            if (pnl_convert_byte_std(node->data + 1, req->value, PNL_CONV_TOMSG, 0) != 0) {
                // A text the table lacks: nothing goes out, and that is no failure.
                node->length = 0;
                return 0;
            }
            valueLen = 1;
            // The converted code stands just behind the keys, where the node's length does not
            // cover it yet; append() puts it back in the same place and counts it.
            value[0] = node->data[node->length];
        }
        append(node, value, valueLen);
        put_be16(node->data + 2, (uint16_t)(node->length - 4));
    }
    // The write bit goes on last, so the table lookup above still sees the plain command word.
    // 0x3000 leaves as 0xB000.
    if (write || id == CMD_ASSIGN)
        node->data[6] |= 0x80;
    return 0;
}

// The read record of the block's stored read: the item's flag, or -1 (logged under who).
int record(ClientReqDataQueue_t* blk, uint8_t* rec, char* value, int size, const char* who)
{
    // Emptied first, so the early returns here and in the callers leave no old text behind.
    if (value && size > 0)
        value[0] = '\0';
    const int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    // 1 when there is something to show and room for it: in TallyMode any record read counts,
    // otherwise the item must carry BUFHEAD_NEEDSEND. On 0 the callers return 0 with an empty
    // text.
    return (TallyMode || (flag & BUFHEAD_NEEDSEND)) && value && size > 0 ? 1 : 0;
}

// The name behind lead bytes of the record (at most max, up to the first NUL).
int name_text(ClientReqDataQueue_t* blk, char* value, int size, int lead, int max, const char* who)
{
    // One buffer for all calls, so the name is copied to value before returning and two calls must
    // not overlap.
    static uint8_t rec[BRIDGE_MSG_MAX];
    const int due = record(blk, rec, value, size, who);
    if (due <= 0)
        return due;
    // The length word covers 4 bytes of head, then the keys, then the name. A full port name
    // record says 21, and 21 - 4 - 1 leaves 16.
    const int n = be16(rec + 2) - 4 - lead;
    if (n <= 0)
        return 0;
    const char* name = (const char*)rec + 8 + lead;
    // A full field has no NUL, so the precision has to bound the copy; strnlen stops it early at a
    // shorter name's padding.
    snprintf(value, (size_t)size, "%.*s", (int)strnlen(name, (size_t)(n < max ? n : max)), name);
    return 0;
}

// The limits are 0 because encode() looks at them for kPortConstant only.
#define CODED(fn, c) \
    int fn(ClientReqData_t* req, CmdData_t** out) { return encode(req, out, {c, kPort, kCoded, 0, 0, #fn}); }
#define CONSTANT(fn, c, lo, hi) \
    int fn(ClientReqData_t* req, CmdData_t** out) { return encode(req, out, {c, kPortConstant, kNumber, lo, hi, #fn}); }

}  // namespace

// Only DCU1 commands are listed. encode() adds 0x10 for DCU2, so a new item needs that second
// number free as well.
CODED(pnl_enc_dcu_serialtype, 0x3000)
CODED(pnl_enc_dcu_serialscu, 0x3002)
CODED(pnl_enc_dcu_serialvtrtcsrc, 0x3201)
CODED(pnl_enc_dcu_serialddrzd9ptype, 0x3301)
CODED(pnl_enc_dcu_serialddrzd9ptcsrc, 0x3302)
CODED(pnl_enc_dcu_serialddrvdcptype, 0x3401)
CODED(pnl_enc_dcu_serialddrvdcptcsense, 0x3402)
CODED(pnl_enc_dcu_serialddrvdcpnamemode, 0x3403)
CODED(pnl_enc_dcu_serialddrvdcp_framectrmode, 0x3404)
CODED(pnl_enc_dcu_serialddrvdcp_loop, 0x3405)
CODED(pnl_enc_dcu_serialddrvdcp_recue, 0x3406)
CODED(pnl_enc_dcu_serialddrodeticstcsense, 0x3802)
CONSTANT(pnl_enc_dcu_serialvtrconstant, 0x3200, 0, 16)
CONSTANT(pnl_enc_dcu_serialddrzd9pconstant, 0x3300, 0, 9)
CONSTANT(pnl_enc_dcu_serialddrvdcpconstant, 0x3400, 0, 9)
CONSTANT(pnl_enc_dcu_serialdveousconstant, 0x3500, 0, 4)
CONSTANT(pnl_enc_dcu_serialddrodeticsconstant, 0x3800, 1, 12)
#undef CODED
#undef CONSTANT

int pnl_enc_dcu_serialname(ClientReqData_t* req, CmdData_t** out)
{
    return encode(req, out, {0x3001, kPort, kName, 0, 0, "pnl_enc_dcu_serialname"});
}

int pnl_dec_dcu_serialname(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    // One lead byte, the port key, stands before the name.
    return name_text(blk, value, size, 1, kPortName, "pnl_dec_dcu_serialname");
}

int pnl_enc_dcu_serialnameclear(ClientReqData_t* req, CmdData_t** out)
{
    // Same command as the name itself: clearing is a name write of zero bytes.
    return encode(req, out, {0x3001, kPort, kNameClear, 0, 0, "pnl_enc_dcu_serialnameclear"});
}

// A clear has nothing to read back; the text is emptied and the record is not looked at.
int pnl_dec_dcu_serialnameclear(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    if (value && size > 0)
        value[0] = '\0';
    return 0;
}

int pnl_enc_dcu_serialstatus(ClientReqData_t* req, CmdData_t** out)
{
    // No key, since one answer covers all the ports.
    return encode(req, out, {0x300F, kNoKey, kStatus, 0, 0, "pnl_enc_dcu_serialstatus"});
}

int pnl_dec_dcu_serialstatus(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    const int due = record(blk, rec, value, size, "pnl_dec_dcu_serialstatus");
    if (due <= 0)
        return due;
    // A length word of 34 gives 30 ports. A shorter record gives fewer numbers, and one below 4 an
    // empty text.
    int n = be16(rec + 2) - 4;
    n = n < 0 ? 0 : n > kPorts ? kPorts : n;
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i)
            text += ',';
        text += std::to_string(rec[8 + i]);
    }
    snprintf(value, (size_t)size, "%s", text.c_str());
    return 0;
}

int pnl_enc_dcu_serialpbusname(ClientReqData_t* req, CmdData_t** out)
{
    return encode(req, out, {0x3101, kScuDevice, kPbusName8, 0, 0, "pnl_enc_dcu_serialpbusname"});
}

// Logged under the port name decoder's name, as the log readers know it.
int pnl_dec_dcu_serialpbusname(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    // Two lead bytes here, SCU and device.
    return name_text(blk, value, size, 2, kPbusName, "pnl_dec_dcu_serialname");
}

int pnl_enc_dcu_serialpbusnameclear(ClientReqData_t* req, CmdData_t** out)
{
    return encode(req, out, {0x3101, kScuDevice, kPbusNameClear, 0, 0, "pnl_enc_dcu_serialpbusnameclear"});
}

int pnl_dec_dcu_serialpbusnameclear(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return pnl_dec_dcu_serialnameclear(blk, node, value, size);
}

int pnl_enc_dcu_serialpbusdelay(ClientReqData_t* req, CmdData_t** out)
{
    return encode(req, out, {0x3100, kScuDeviceCommand, kDelay, 0, 0, "pnl_enc_dcu_serialpbusdelay"});
}

int pnl_dec_dcu_serialpbusdelay(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    const int due = record(blk, rec, value, size, "pnl_dec_dcu_serialpbusdelay");
    if (due <= 0)
        return due;
    // Picks the record's last byte: with three key bytes and one value the length word is 8, and
    // index 11 lies just behind the keys at 8 to 10.
    snprintf(value, (size_t)size, "%u", rec[be16(rec + 2) + 3]);
    return 0;
}

// ---- Rows ---------------------------------------------------------------------------------

namespace {

// A row holds little more than its command; aid, DCU and port come from the levels above it.
#define SERIAL(name, cmd1, enc, dec) MENU_LEAF_READ(name, 0, cmd1, 0, enc, dec, 0x1)
#define CODED_ROW(name, cmd1, enc) SERIAL(name, cmd1, enc, pnl_dec_byte_std)

// Rows first to first + Count - 1 of an item whose number is the row's cmd2 (constants, P-Bus
// commands).
template <int Count>
constexpr std::array<CmdArg_t, Count + 1> by_cmd2(int first, CmdArg_t proto)
{
    // The one element beyond Count stays zeroed and closes the table, as CMDARG_END does in the
    // written-out ones.
    std::array<CmdArg_t, Count + 1> rows{};
    for (int i = 0; i < Count; ++i) {
        rows[i] = proto;
        rows[i].name = valentry_number_text(first + i);
        rows[i].cmd2 = (uint16_t)(first + i);
    }
    return rows;
}

// Ports 1 to 30, each a row of the item or a level opening the port's items.
#define PORT_ROWS(proto) menu_numbered<kPorts>(1, CW_NUMARG2, 0, proto)

// These tables must be constants at namespace scope, because the nodes below keep their data()
// pointers.
constexpr auto kTypes = PORT_ROWS(CODED_ROW("", 0x3000, pnl_enc_dcu_serialtype));
constexpr auto kScus = PORT_ROWS(CODED_ROW("", 0x3002, pnl_enc_dcu_serialscu));
constexpr auto kNames = PORT_ROWS(SERIAL("", 0x3001, pnl_enc_dcu_serialname, pnl_dec_dcu_serialname));

// CODED_ROW is used here for its decoder; the encoder sends a plain number.
constexpr auto kVtrConstants = by_cmd2<16>(1, CODED_ROW("", 0x3200, pnl_enc_dcu_serialvtrconstant));
constexpr CmdArg_t kVtrItems[] = {
    CODED_ROW("TC Source", 0x3201, pnl_enc_dcu_serialvtrtcsrc),
    MENU_NODE("Constant", 0, kVtrConstants.data()),
    CMDARG_END,
};
// All thirty port rows open the same item table; only num_arg2 tells them apart.
constexpr auto kVtr = PORT_ROWS(MENU_NODE("", 0, kVtrItems));

constexpr auto kZd9pConstants = by_cmd2<5>(1, CODED_ROW("", 0x3300, pnl_enc_dcu_serialddrzd9pconstant));
constexpr CmdArg_t kZd9pItems[] = {
    CODED_ROW("DDR Type", 0x3301, pnl_enc_dcu_serialddrzd9ptype),
    CODED_ROW("TC Source", 0x3302, pnl_enc_dcu_serialddrzd9ptcsrc),
    MENU_NODE("Constant", 0, kZd9pConstants.data()),
    CMDARG_END,
};
constexpr auto kZd9p = PORT_ROWS(MENU_NODE("", 0, kZd9pItems));

// The encoder sends 0x3400 for every constant row, whatever the row's own word says.
constexpr auto kVdcpConstants = by_cmd2<9>(1, CODED_ROW("", 0x3400, pnl_enc_dcu_serialddrvdcpconstant));
constexpr CmdArg_t kVdcpItems[] = {
    CODED_ROW("DDR Type", 0x3401, pnl_enc_dcu_serialddrvdcptype),
    MENU_NODE("Constant", 0, kVdcpConstants.data()),
    CODED_ROW("TC Sense", 0x3402, pnl_enc_dcu_serialddrvdcptcsense),
    CODED_ROW("Name Mode", 0x3403, pnl_enc_dcu_serialddrvdcpnamemode),
    CODED_ROW("Frame Control Mode", 0x3404, pnl_enc_dcu_serialddrvdcp_framectrmode),
    CODED_ROW("Loop", 0x3405, pnl_enc_dcu_serialddrvdcp_loop),
    CODED_ROW("Recue", 0x3406, pnl_enc_dcu_serialddrvdcp_recue),
    CMDARG_END,
};
// Serves both "DDR VDCP" and "Simple VDCP", so a change shows in both menus.
constexpr auto kVdcp = PORT_ROWS(MENU_NODE("", 0, kVdcpItems));

// Counted from 0, unlike the other constant tables: the rows are 0 to 3.
constexpr auto kExtVtrConstants = by_cmd2<4>(0, CODED_ROW("", 0x3500, pnl_enc_dcu_serialdveousconstant));
constexpr CmdArg_t kExtVtrItems[] = {MENU_NODE("Constant", 0, kExtVtrConstants.data()), CMDARG_END};
constexpr auto kExtVtr = PORT_ROWS(MENU_NODE("", 0, kExtVtrItems));

// Thirteen rows; the encoder takes constants 1 to 12 only.
constexpr auto kOdeticsConstants = by_cmd2<13>(1, CODED_ROW("", 0x3800, pnl_enc_dcu_serialddrodeticsconstant));
constexpr CmdArg_t kOdeticsItems[] = {
    MENU_NODE("Constant", 0, kOdeticsConstants.data()),
    CODED_ROW("TC Sense", 0x3802, pnl_enc_dcu_serialddrodeticstcsense),
    CMDARG_END,
};
constexpr auto kOdetics = PORT_ROWS(MENU_NODE("", 0, kOdeticsItems));

// "Name Clear" and "Active Status" are single rows, not levels of ports: the first gets its port
// in the value, the second covers all ports.
constexpr CmdArg_t kAssign[] = {
    MENU_NODE("Device Type Set", 0, kTypes.data()),
    MENU_NODE("SCU Select", 0, kScus.data()),
    MENU_NODE("Name Set", 0, kNames.data()),
    SERIAL("Name Clear", 0x3001, pnl_enc_dcu_serialnameclear, pnl_dec_dcu_serialnameclear),
    SERIAL("Active Status", 0x300F, pnl_enc_dcu_serialstatus, pnl_dec_dcu_serialstatus),
    MENU_NODE("VTR", 0, kVtr.data()),
    MENU_NODE("DDR ZD9P", 0, kZd9p.data()),
    MENU_NODE("DDR VDCP", 0, kVdcp.data()),
    MENU_NODE("Simple VDCP", 0, kVdcp.data()),
    MENU_NODE("Extended VTR", 0, kExtVtr.data()),
    MENU_NODE("DDR Odetics", 0, kOdetics.data()),
    CMDARG_END,
};
// One table serves both DCUs: the encoders take the DCU from num_arg1.
constexpr CmdArg_t kSerialRows[] = {MENU_NODE("Serial Port Assign", CW(CW_AID, 12), kAssign), CMDARG_END};

constexpr auto kPbusDelays = by_cmd2<kPbusCommands>(
    1, SERIAL("", 0x3100, pnl_enc_dcu_serialpbusdelay, pnl_dec_dcu_serialpbusdelay));
constexpr CmdArg_t kPbusItems[] = {
    SERIAL("Name Set", 0x3101, pnl_enc_dcu_serialpbusname, pnl_dec_dcu_serialpbusname),
    SERIAL("Name Clear", 0x3101, pnl_enc_dcu_serialpbusnameclear, pnl_dec_dcu_serialpbusnameclear),
    MENU_NODE("Delay", 0, kPbusDelays.data()),
    CMDARG_END,
};
constexpr auto kPbusDeviceRows = menu_numbered<kPbusDevices>(0, CW_NUMARG2, 0, MENU_NODE("", 0, kPbusItems));
// The SCU goes into num_arg1, the argument that holds the DCU number in the other branches; the
// "DCU" node therefore sets none.
constexpr auto kPbusScus = menu_numbered<3>(1, CW_NUMARG1, 0, MENU_NODE("", 0, kPbusDeviceRows.data()));
constexpr CmdArg_t kPbusAssign[] = {MENU_NODE("P-Bus", 0, kPbusScus.data()), CMDARG_END};
constexpr CmdArg_t kPbusRows[] = {MENU_NODE("Serial Port Assign", CW(CW_AID, 12), kPbusAssign), CMDARG_END};

#undef PORT_ROWS
#undef CODED_ROW
#undef SERIAL

constexpr CmdArg_t kDcuSerialRows[] = {
    MENU_NODE("DCU1", CW(CW_NUMARG1, 1), kSerialRows),
    MENU_NODE("DCU2", CW(CW_NUMARG1, 2), kSerialRows),
    MENU_NODE("DCU", 0, kPbusRows),
    CMDARG_END,
};

// The rows are constant-initialised, so they are complete whatever order static objects are built
// in.
TreeArea gDcuSerialArea("Engineering Setup", kDcuSerialRows);

}  // namespace
