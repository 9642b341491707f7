#include "menus/fxupnl/pnl_router.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/row_tables.h"

namespace {

enum { kModule = 1016 };

// Appends bytes after the node's message and counts them in its length field.
void append(CmdData_t* node, const uint8_t* b, int n)
{
    memcpy(node->data + node->length, b, (size_t)n);
    node->length = (uint16_t)(node->length + n);
    put_be16(node->data + 2, (uint16_t)(node->length - 4));
}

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
    if (!served(req->cmdid))
        return -1;
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    append(node, addr.begin(), (int)addr.size());
    if (req->cmdid == CMD_PUT || req->cmdid == CMD_SET) {
        if (name) {
            uint8_t text[PNL_ROUTER_NAME] = {};
            memcpy(text, req->value, strnlen(req->value, PNL_ROUTER_NAME));
            append(node, text, PNL_ROUTER_NAME);
        } else if (node->length + 1 > CMDDATA_SIZE ||
                   pnl_convert_byte_std(node->data + 1, req->value, PNL_CONV_TOMSG, 0) != 0) {
            memset(node->data, 0, sizeof node->data);
            node->length = 0;
            return 0;
        } else {
            node->length = (uint16_t)(node->length + 1);
            put_be16(node->data + 2, (uint16_t)(node->length - 4));
        }
        set_write_bit(node);
    } else if (req->cmdid == CMD_ASSIGN) {
        set_write_bit(node);
    }
    return 0;
}

}  // namespace

int pnl_enc_byte_std_with_numarg12(ClientReqData_t* req, CmdData_t** out)
{
    return enc_item(req, out, {(uint8_t)req->num_arg1, (uint8_t)req->num_arg2}, false);
}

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
    int first = 24 * req->num_arg2 + 1, last = first + 23 > 128 ? 128 : first + 23;
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    const uint8_t addr[] = {0x00, (uint8_t)req->num_arg1, (uint8_t)first, (uint8_t)last};
    append(node, addr, (int)sizeof addr);
    return 0;
}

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
    if (value && size > 0)
        value[0] = '\0';
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = pnl_dec_read_record(blk, rec, "pnl_dec_data17");
    if (flag < 0)
        return -1;
    int len = be16(rec + 2);
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || len < 4 + PNL_ROUTER_NAME || !value || size <= 0)
        return 0;
    const char* name = (const char*)rec + 4 + len - PNL_ROUTER_NAME;
    snprintf(value, (size_t)size, "%.*s", (int)strnlen(name, PNL_ROUTER_NAME), name);
    return 0;
}

namespace {

// The two-number rows are many and regular: their tables are built once, before the tree is.
struct Level {
    std::string name;
    int value;
};

const char* keep(const std::string& s) { return rowtable_keep(s); }
const CmdArg_t* finish(std::vector<CmdArg_t> rows) { return rowtable_finish(std::move(rows)); }

std::vector<Level> numbers(int from, int to, bool withDefault = false, const char* prefix = "")
{
    std::vector<Level> v;
    for (int i = from; i <= to; ++i)
        v.push_back({prefix + std::to_string(i), i});
    if (withDefault)
        v.push_back({"Default", 255});
    return v;
}

// Leaves (num_arg2) under each num_arg1 level.
const CmdArg_t* leaves(const std::vector<Level>& l2, uint16_t cmd1, CmdEncFunc enc, CmdDecFunc dec)
{
    std::vector<CmdArg_t> rows;
    for (const Level& l : l2)
        rows.push_back({keep(l.name), CW(CW_NUMARG2, l.value), cmd1, 0, nullptr, enc, dec, -1, 0, 0, 0});
    return finish(rows);
}
const CmdArg_t* leaves1(const std::vector<Level>& l1, uint16_t cmd1, CmdEncFunc enc, CmdDecFunc dec)
{
    std::vector<CmdArg_t> rows;
    for (const Level& l : l1)
        rows.push_back({keep(l.name), CW(CW_NUMARG1, l.value), cmd1, 0, nullptr, enc, dec, -1, 0, 0, 0});
    return finish(rows);
}
std::vector<CmdArg_t> levels(const std::vector<Level>& l1, const CmdArg_t* sub)
{
    std::vector<CmdArg_t> rows;
    for (const Level& l : l1)
        rows.push_back({keep(l.name), CW(CW_NUMARG1, l.value), 0, 0, sub, nullptr, nullptr, -1, 0, 0, 0});
    return rows;
}
CmdArg_t node(const char* name, uint32_t common, const CmdArg_t* sub)
{
    return {name, common, 0, 0, sub, nullptr, nullptr, -1, 0, 0, 0};
}

const std::vector<Level> kBanks = {{"P/P", 0},     {"M/E-1", 1},     {"M/E-2", 2},     {"M/E-3", 3},
                                   {"P/P Sub", 4}, {"M/E-1 Sub", 5}, {"M/E-2 Sub", 6}, {"M/E-3 Sub", 7}};

const CmdArg_t* pair_family(const std::vector<Level>& l1, const std::vector<Level>& l2, uint16_t cmd1,
                            CmdEncFunc enc = pnl_enc_byte_std_with_numarg12)
{
    return finish(levels(l1, leaves(l2, cmd1, enc, pnl_dec_byte_std)));
}

const CmdArg_t* panel_rows()
{
    const CmdArg_t* bank = pair_family({{"Snapshot", 0}, {"WIPE", 1}, {"Shotbox", 2}, {"Macro", 3}, {"EFF", 4}, {"FXU", 5}},
                                       kBanks, 0x0011);
    return finish({node("Bank", CW(CW_AID, 11), bank)});
}

const CmdArg_t* config_rows()
{
    const CmdArg_t* transtype = pair_family(numbers(0, 3), numbers(0, 5), 0x1064);
    const CmdArg_t* effmacro =
        pair_family({{"Effect P1", 0x00}, {"Effect P2", 0x01}, {"Macro", 0x10}}, numbers(0, 15, true), 0x1069);
    std::vector<Level> compact;
    for (int nn = 0; nn <= 27; ++nn) {
        char name[4];
        snprintf(name, sizeof name, "%02d", nn);
        compact.push_back({name, 16 * (nn / 4) + nn % 4});
    }
    const CmdArg_t* compactkey = pair_family(compact, numbers(0, 7, true), 0x106A);
    std::vector<CmdArg_t> dev = levels({{"Joystick/Trackball Module", 0}}, leaves(numbers(0, 16, true), 0x105A, pnl_enc_devctrlbtnassign, pnl_dec_byte_std));
    std::vector<CmdArg_t> dial = levels({{"Search Dial", 1}}, leaves(numbers(0, 11, true), 0x105A, pnl_enc_devctrlbtnassign, pnl_dec_byte_std));
    dev.push_back(dial[0]);
    const CmdArg_t* device = finish(dev);
    const CmdArg_t* inhibit = pair_family(
        kBanks, {{"Util1 Bus", 10}, {"Util2 Bus", 11}, {"Key1", 2}, {"Key2", 4}, {"Key3", 6}, {"Key4", 8}}, 0x1059);

    const CmdArg_t* transition = finish({node("Transtype", 0, transtype)});
    const CmdArg_t* multi = finish({node("Eff Macro Edit Assign", 0, effmacro)});
    const CmdArg_t* program = finish({
        node("Transition Module", 0, transition),
        node("Multi Function Module", 0, multi),
        node("Compact Key Transition Module", 0, compactkey),
        node("Device Control Module", 0, device),
    });
    static const CmdArg_t kRecall[] = {
        {"Default Recall", 0, 0x1043, 0, nullptr, pnl_enc_regselall_defaultrecall, nullptr, -1, 0, 0, 0},
        CMDARG_END,
    };
    return finish({node("Program Button", CW(CW_AID, 10), program),
                   node("M/E Operation Inhibit", CW(CW_AID, 10), inhibit),
                   node("10 Key Region Assign", CW(CW_AID, 10), kRecall)});
}

const CmdArg_t* router_rows()
{
    std::vector<Level> points = numbers(0, 64), tbls = numbers(1, 5, false, "TBL ");
    const CmdArg_t* xpt = leaves1(points, 0x0002, pnl_enc_byte_with_xpt, pnl_dec_byte_std);
    const CmdArg_t* dest = leaves1(points, 0x0003, pnl_enc_data17_name_with_router, pnl_dec_data17);
    const CmdArg_t* src = leaves1(points, 0x0004, pnl_enc_data17_name_with_router, pnl_dec_data17);
    const CmdArg_t* btn = finish(levels(tbls, leaves(numbers(1, 128), 0x0005, pnl_enc_data17_name_tbl_with_router, pnl_dec_data17)));
    const CmdArg_t* block = finish(levels(
        tbls, leaves(numbers(0, 5, false, "BLOCK "), 0x0006, pnl_enc_data17_name_block_with_router, pnl_dec_data17)));
    const CmdArg_t* control = finish({node("Xpt Select", 0, xpt), node("Dest Name", 0, dest), node("Src Name", 0, src),
                                      node("Src Btn Name", 0, btn), node("Src Btn Name Read", 0, block)});
    return finish({node("Router Control", CW(CW_AID, 22), control)});
}

TreeArea gPanelBankArea("Panel", panel_rows());
TreeArea gPanelConfigButtonsArea("Engineering Setup@Panel@Config", config_rows());
TreeArea gRouterControlArea("Router", router_rows());

}  // namespace
