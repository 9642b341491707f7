/*
 * Builds the messages and menu tables for panel items addressed by one or two numbers of the menu
 * path, and for the router cross-points and names. A table row fixes num_arg1 or num_arg2, the
 * command number and the encoder and decoder to use. Most encoders here only choose the address
 * bytes and hand over to enc_item, which adds the head, the address and, for put and set, the
 * value; the block read and the default recall build their node directly. Names come back through
 * pnl_dec_data17. The areas at the end place the tables below their root paths.
 */
#include "menus/fxupnl/pnl_router.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"

namespace {

enum { kModule = 1016 };

// Appends bytes after the node's message and counts them in its length field.
void append(CmdData_t* node, const uint8_t* b, int n)
{
    memcpy(node->data + node->length, b, (size_t)n);
    node->length = (uint16_t)(node->length + n);
    // The big-endian field at bytes 2 and 3 counts what follows the first four bytes, so a message
    // of 14 bytes holds 10 there. It has to follow every change of node->length.
    put_be16(node->data + 2, (uint16_t)(node->length - 4));
}

// The top bit of the big-endian command word at bytes 6 and 7: 0x1064 goes out as 0x9064. Without
// it the message is a read.
void set_write_bit(CmdData_t* node) { node->data[6] |= 0x80; }

bool served(int cmdid)
{
    return cmdid >= CMD_ADD && cmdid <= CMD_INITREAD && cmdid != CMD_UNKNOWN &&
           cmdid != CMD_SUBSCRIBED && cmdid != CMD_UNSUBSCRIBED;
}

// Head and address bytes; then the value of put/set: a byte item's converted byte (a value the
// conversion does not know empties the command) or a name's 17 bytes. assign: the write bit.
int enc_item(ClientReqData_t* req, CmdData_t** out, std::initializer_list<uint8_t> addr, bool name)
{
    // Refused before a node is appended, so a command that is not served leaves the caller's chain
    // as it was.
    if (!served(req->cmdid))
        return -1;
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    append(node, addr.begin(), (int)addr.size());
    // Commands other than put, set and assign fall through with head and address only, which makes
    // them reads.
    if (req->cmdid == CMD_PUT || req->cmdid == CMD_SET) {
        if (name) {
            uint8_t text[PNL_ROUTER_NAME] = {};
            // A short name keeps the zeros behind it: "CAM1" gives four letters and 13 NULs. A
            // name of 17 characters or more fills the field and has no NUL.
            memcpy(text, req->value, strnlen(req->value, PNL_ROUTER_NAME));
            append(node, text, PNL_ROUTER_NAME);
        } else if (node->length + 1 > CMDDATA_SIZE ||
                   pnl_convert_byte_std(node->data + 1, req->value, PNL_CONV_TOMSG, 0) != 0) {
            // The node stays in the chain with length 0 and the result is still 0, so a caller
            // cannot tell an unknown value from the return code.
            memset(node->data, 0, sizeof node->data);
            node->length = 0;
            return 0;
        } else {
            node->length = (uint16_t)(node->length + 1);
            put_be16(node->data + 2, (uint16_t)(node->length - 4));
        }
        set_write_bit(node);
    } else if (req->cmdid == CMD_ASSIGN) {
        // An assign carries the write bit but no value, only the address bytes.
        set_write_bit(node);
    }
    return 0;
}

}  // namespace

int pnl_enc_byte_std_with_numarg12(ClientReqData_t* req, CmdData_t** out)
{
    // Both numbers are cut to their low byte, so a "Default" leaf (255) goes out as 0xFF.
    return enc_item(req, out, {(uint8_t)req->num_arg1, (uint8_t)req->num_arg2}, false);
}

// Sends the same bytes as pnl_enc_byte_std_with_numarg12 and only adds trace lines around it.
int pnl_enc_devctrlbtnassign(ClientReqData_t* req, CmdData_t** out)
{
    Log_Output(0, kModule, "pnl_enc_devctrlbtnassign: ENTER");
    int r = pnl_enc_byte_std_with_numarg12(req, out);
    Log_Output(0, kModule, "pnl_enc_devctrlbtnassign: EXIT");
    return r;
}

int pnl_enc_byte_with_xpt(ClientReqData_t* req, CmdData_t** out)
{
    return enc_item(req, out, {0x00, (uint8_t)req->num_arg1}, false);
}

int pnl_enc_data17_name_with_router(ClientReqData_t* req, CmdData_t** out)
{
    return enc_item(req, out, {0x00, (uint8_t)req->num_arg1}, true);
}

int pnl_enc_data17_name_tbl_with_router(ClientReqData_t* req, CmdData_t** out)
{
    return enc_item(req, out, {0x00, (uint8_t)req->num_arg1, (uint8_t)req->num_arg2}, true);
}

int pnl_enc_data17_name_block_with_router(ClientReqData_t* req, CmdData_t** out)
{
    // Blocks of 24 buttons; the sixth holds the last eight.
    if (req->cmdid != CMD_ADD || req->num_arg2 > 5)
        return -1;
    // Block 0 gives 1 to 24 and block 4 gives 97 to 120. Block 5 starts at 121 and would end at
    // 144, so it is cut to 128, the last button.
    int first = 24 * req->num_arg2 + 1, last = first + 23 > 128 ? 128 : first + 23;
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    const uint8_t addr[] = {0x00, (uint8_t)req->num_arg1, (uint8_t)first, (uint8_t)last};
    // The write bit is not set: the message asks for the range of names and carries none.
    append(node, addr, (int)sizeof addr);
    return 0;
}

// The "Select" leaves use the same command, 0x1043, with a region number. This message adds
// nothing after the head, so the two must keep separate encoders.
int pnl_enc_regselall_defaultrecall(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return -1;
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    set_write_bit(node);
    return 0;
}

int pnl_dec_data17(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    // Cleared first, so each early return below leaves an empty text and not the caller's old one.
    if (value && size > 0)
        value[0] = '\0';
    // One static buffer serves all calls, so a second decode must not start before the name has
    // been copied out.
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = pnl_dec_read_record(blk, rec, "pnl_dec_data17");
    if (flag < 0)
        return -1;
    int len = be16(rec + 2);
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || len < 4 + PNL_ROUTER_NAME || !value || size <= 0)
        return 0;
    // Counting back from the end makes the number of address bytes irrelevant: [0][n] and
    // [0][t][b] decode alike. With len 27 the name starts at byte 14. The check on len keeps the
    // start at byte 8 or later, behind the aid and command words.
    const char* name = (const char*)rec + 4 + len - PNL_ROUTER_NAME;
    // The name may fill its 17 bytes without a NUL, so the precision limits the read; snprintf
    // cuts to size and terminates.
    snprintf(value, (size_t)size, "%.*s", (int)strnlen(name, PNL_ROUTER_NAME), name);
    return 0;
}

namespace {

// Numbered leaves (num_arg2, or the kind given) first to first + Count - 1 and a "Default" leaf
// (255) after them.
template <int Count>
constexpr std::array<CmdArg_t, Count + 2> with_default(int first, CmdArg_t proto, uint32_t kind = CW_NUMARG2)
{
    std::array<CmdArg_t, Count + 2> rows{};
    const std::array<CmdArg_t, Count + 1> numbered = menu_numbered<Count>(first, kind, 0, proto);
    // Only Count rows are copied: the end row of the numbered table gives way to "Default", and
    // the extra element of rows takes over as the end.
    for (int i = 0; i < Count; ++i) rows[i] = numbered[i];
    rows[Count] = proto;
    rows[Count].name = "Default";
    rows[Count].common = proto.common | CW(kind, 255);
    return rows;  // the last row stays empty: the end of the table
}

// L1 is a level that fixes num_arg1, L2 a leaf that fixes num_arg2. BANKS takes either one as ROW
// and passes its remaining arguments on, so both need the name and the value first.
#define L1(name, value, sub) MENU_NODE(name, CW(CW_NUMARG1, value), sub)
#define L2(name, value, cmd1, enc) MENU_LEAF(name, CW(CW_NUMARG2, value), cmd1, 0, enc, pnl_dec_byte_std)
// The banks, as levels (num_arg1) or as leaves (num_arg2).
#define BANKS(ROW, ...)                                                                         \
    ROW("P/P", 0, __VA_ARGS__), ROW("M/E-1", 1, __VA_ARGS__), ROW("M/E-2", 2, __VA_ARGS__),     \
        ROW("M/E-3", 3, __VA_ARGS__), ROW("P/P Sub", 4, __VA_ARGS__), ROW("M/E-1 Sub", 5, __VA_ARGS__), \
        ROW("M/E-2 Sub", 6, __VA_ARGS__), ROW("M/E-3 Sub", 7, __VA_ARGS__)
constexpr CmdEncFunc kEnc12 = pnl_enc_byte_std_with_numarg12;

// ---- Panel@Bank: each register kind's bank.
const CmdArg_t kBankBanks[] = {BANKS(L2, 0x0011, kEnc12), CMDARG_END};
// The six kinds can share one leaf table because the kind comes from the level: "WIPE@M/E-2" sends
// command 0x0011 with [1][2].
const CmdArg_t kBank[] = {
    L1("Snapshot", 0, kBankBanks), L1("WIPE", 1, kBankBanks), L1("Shotbox", 2, kBankBanks),
    L1("Macro", 3, kBankBanks),    L1("EFF", 4, kBankBanks),  L1("FXU", 5, kBankBanks),
    CMDARG_END,
};
const CmdArg_t kPanelRows[] = {MENU_NODE("Bank", CW(CW_AID, 11), kBank), CMDARG_END};

// ---- Engineering Setup@Panel@Config: the program buttons of the modules.
constexpr auto kTranstypeLeaves = menu_numbered<6>(0, CW_NUMARG2, 0, MENU_LEAF("", 0, 0x1064, 0, kEnc12, pnl_dec_byte_std));
// The four levels point at the same six leaves, so "3@5" sends [3][5]. The leaf array has to be
// defined first, as its address is taken here.
constexpr auto kTranstype = menu_numbered<4>(0, CW_NUMARG1, 0, MENU_NODE("", 0, kTranstypeLeaves.data()));
constexpr auto kEffMacroLeaves = with_default<16>(0, MENU_LEAF("", 0, 0x1069, 0, kEnc12, pnl_dec_byte_std));
const CmdArg_t kEffMacro[] = {
    L1("Effect P1", 0x00, kEffMacroLeaves.data()),
    L1("Effect P2", 0x01, kEffMacroLeaves.data()),
    L1("Macro", 0x10, kEffMacroLeaves.data()),
    CMDARG_END,
};
// Compact key transition buttons "00" to "27": four a row of the module, row r at 16 * r.
constexpr auto kCompactLeaves = with_default<8>(0, MENU_LEAF("", 0, 0x106A, 0, kEnc12, pnl_dec_byte_std));
#define C(name, value) L1(name, value, kCompactLeaves.data())
// Button n has the value 16 * (n / 4) + n % 4: "13" is row 3, place 1, so 0x31.
const CmdArg_t kCompactKey[] = {
    C("00", 0x00), C("01", 0x01), C("02", 0x02), C("03", 0x03),
    C("04", 0x10), C("05", 0x11), C("06", 0x12), C("07", 0x13),
    C("08", 0x20), C("09", 0x21), C("10", 0x22), C("11", 0x23),
    C("12", 0x30), C("13", 0x31), C("14", 0x32), C("15", 0x33),
    C("16", 0x40), C("17", 0x41), C("18", 0x42), C("19", 0x43),
    C("20", 0x50), C("21", 0x51), C("22", 0x52), C("23", 0x53),
    C("24", 0x60), C("25", 0x61), C("26", 0x62), C("27", 0x63),
    CMDARG_END,
};
#undef C
// Both devices use command 0x105A and differ in num_arg1 (0 or 1). They need separate leaf tables
// because one has 17 numbered choices and the other 12.
constexpr auto kJoystickLeaves =
    with_default<17>(0, MENU_LEAF("", 0, 0x105A, 0, pnl_enc_devctrlbtnassign, pnl_dec_byte_std));
constexpr auto kSearchDialLeaves =
    with_default<12>(0, MENU_LEAF("", 0, 0x105A, 0, pnl_enc_devctrlbtnassign, pnl_dec_byte_std));
const CmdArg_t kDevice[] = {
    L1("Joystick/Trackball Module", 0, kJoystickLeaves.data()),
    L1("Search Dial", 1, kSearchDialLeaves.data()),
    CMDARG_END,
};
// The bus values do not follow the order of the names. "M/E-1@Key2" sends [1][4].
const CmdArg_t kInhibitBuses[] = {
    L2("Util1 Bus", 10, 0x1059, kEnc12), L2("Util2 Bus", 11, 0x1059, kEnc12), L2("Key1", 2, 0x1059, kEnc12),
    L2("Key2", 4, 0x1059, kEnc12),       L2("Key3", 6, 0x1059, kEnc12),       L2("Key4", 8, 0x1059, kEnc12),
    CMDARG_END,
};
const CmdArg_t kInhibit[] = {BANKS(L1, kInhibitBuses), CMDARG_END};
// The module's limit and direction groups, one byte a bank (P/P is 0).
#define L1_ITEM(cmd1) MENU_LEAF("", 0, cmd1, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std)
constexpr auto kTransLimit = menu_numbered<4>(0, CW_NUMARG1, 0, L1_ITEM(0x1038));
constexpr auto kTransNorm = menu_numbered<4>(0, CW_NUMARG1, 0, L1_ITEM(0x1039));
const CmdArg_t kTransition[] = {
    MENU_NODE("Transtype", 0, kTranstype.data()),
    MENU_NODE("Limit", 0, kTransLimit.data()),
    MENU_NODE("Norm", 0, kTransNorm.data()),
    CMDARG_END,
};
// These items have a single index, so the kind is given as CW_NUMARG1; with the default kind the
// number would land in num_arg2, which the one-number encoder is not built around. The rows are 0,
// 1 and "Default".
constexpr auto kDskFtbButtons = with_default<2>(0, L1_ITEM(0x1053), CW_NUMARG1);
constexpr auto kFtbButtons = with_default<11>(1, L1_ITEM(0x1055), CW_NUMARG1);
const CmdArg_t kDskFtb[] = {MENU_NODE("Set", 0, kDskFtbButtons.data()), CMDARG_END};
const CmdArg_t kFtb[] = {MENU_NODE("Set", 0, kFtbButtons.data()), CMDARG_END};
const CmdArg_t kMulti[] = {MENU_NODE("Eff Macro Edit Assign", 0, kEffMacro), CMDARG_END};
const CmdArg_t kProgram[] = {
    MENU_NODE("Transition Module", 0, kTransition),
    MENU_NODE("Multi Function Module", 0, kMulti),
    MENU_NODE("Compact Key Transition Module", 0, kCompactKey),
    MENU_NODE("Device Control Module", 0, kDevice),
    MENU_NODE("DSK/FTB Module", 0, kDskFtb),
    MENU_NODE("Fade To Black Module", 0, kFtb),
    CMDARG_END,
};
// The selection of each region on the panel by its ten-key code (0 to 128).
constexpr auto kRegionSelect = menu_numbered<129>(0, CW_NUMARG1, 0, L1_ITEM(0x1043));
#undef L1_ITEM
// The recall has no decoder, as there is no value to read back.
const CmdArg_t kRecall[] = {
    MENU_LEAF("Default Recall", 0, 0x1043, 0, pnl_enc_regselall_defaultrecall, nullptr),
    MENU_NODE("Select", 0, kRegionSelect.data()),
    CMDARG_END,
};
// The set-up rows of the panel use the same root path and also have a "Program Button" node with
// aid 10, so the aid sits on each row here and the two have to agree.
const CmdArg_t kConfigRows[] = {
    MENU_NODE("Program Button", CW(CW_AID, 10), kProgram),
    MENU_NODE("M/E Operation Inhibit", CW(CW_AID, 10), kInhibit),
    MENU_NODE("10 Key Region Assign", CW(CW_AID, 10), kRecall),
    CMDARG_END,
};

// ---- Router@Router Control: cross-points 0 to 64, the tables' buttons and blocks.
constexpr auto kXpt = menu_numbered<65>(0, CW_NUMARG1, 0, MENU_LEAF("", 0, 0x0002, 0, pnl_enc_byte_with_xpt, pnl_dec_byte_std));
constexpr auto kDest =
    menu_numbered<65>(0, CW_NUMARG1, 0, MENU_LEAF("", 0, 0x0003, 0, pnl_enc_data17_name_with_router, pnl_dec_data17));
constexpr auto kSrc =
    menu_numbered<65>(0, CW_NUMARG1, 0, MENU_LEAF("", 0, 0x0004, 0, pnl_enc_data17_name_with_router, pnl_dec_data17));
// Buttons count from 1 to 128, the same numbering the block encoder uses for first and last.
constexpr auto kBtnLeaves =
    menu_numbered<128>(1, CW_NUMARG2, 0, MENU_LEAF("", 0, 0x0005, 0, pnl_enc_data17_name_tbl_with_router, pnl_dec_data17));
#define TBLS(sub) L1("TBL 1", 1, sub), L1("TBL 2", 2, sub), L1("TBL 3", 3, sub), L1("TBL 4", 4, sub), L1("TBL 5", 5, sub)
const CmdArg_t kBtn[] = {TBLS(kBtnLeaves.data()), CMDARG_END};
#define BLOCK(name, value) \
    MENU_LEAF(name, CW(CW_NUMARG2, value), 0x0006, 0, pnl_enc_data17_name_block_with_router, pnl_dec_data17)
// The value is the block number the encoder turns into a button range; a row above 5 would be
// refused there.
const CmdArg_t kBlockLeaves[] = {
    BLOCK("BLOCK 0", 0), BLOCK("BLOCK 1", 1), BLOCK("BLOCK 2", 2),
    BLOCK("BLOCK 3", 3), BLOCK("BLOCK 4", 4), BLOCK("BLOCK 5", 5),
    CMDARG_END,
};
#undef BLOCK
const CmdArg_t kBlock[] = {TBLS(kBlockLeaves), CMDARG_END};
#undef TBLS
const CmdArg_t kControl[] = {
    MENU_NODE("Xpt Select", 0, kXpt.data()),
    MENU_NODE("Dest Name", 0, kDest.data()),
    MENU_NODE("Src Name", 0, kSrc.data()),
    MENU_NODE("Src Btn Name", 0, kBtn),
    MENU_NODE("Src Btn Name Read", 0, kBlock),
    CMDARG_END,
};
const CmdArg_t kRouterRows[] = {MENU_NODE("Router Control", CW(CW_AID, 22), kControl), CMDARG_END};

#undef BANKS
#undef L2
#undef L1

TreeArea gPanelBankArea("Panel", kPanelRows);
TreeArea gPanelConfigButtonsArea("Engineering Setup@Panel@Config", kConfigRows);
TreeArea gRouterControlArea("Router", kRouterRows);

}  // namespace
