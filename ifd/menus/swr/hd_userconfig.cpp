#include "menus/swr/hd_userconfig.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/log.h"
#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"

using namespace swrhd;

namespace {

const int kModule = 7;

// The codes a user's list may hold, each written as its own decimal text: none, the two
// colour backgrounds, the aux buses and monitors, the frame-memory outputs, the colour
// correctors.
bool is_code(int c) { return c == 0 || c == 106 || c == 107 || (c >= 46 && c <= 103) || (c >= 110 && c <= 117) || c == 104 || c == 105; }

// A code's text: digits only, no sign, no leading zero (the table holds "46", not "046").
int code_of(const std::string& text)
{
    if (text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0'))
        return -1;
    int v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return -1;
        v = v * 10 + (ch - '0');
    }
    return is_code(v) ? v : -1;
}

}  // namespace

int qlx_enc_setup_userconfig(ClientReqData_t* req, CmdData_t** out)
{
    Trace t(kModule, "qlx_enc_setup_userconfig");
    CmdData_t* node = own_node(req, out, byte_ids, "qlx_enc_setup_userconfig");
    if (!node) return -1;
    append(node, (uint8_t)(req->num_arg1 & 0xFF));
    int rc = 0;
    if (put_or_set(req->cmdid)) {
        const std::string value = req->value;
        // One byte an entry; the message holds at most what a switcher message carries.
        int entries = 0;
        for (size_t at = 0; rc == 0 && at <= value.size(); ++entries) {
            const size_t comma = value.find(',', at);
            const std::string field = value.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            const int code = code_of(field);
            if (code < 0 || entries >= 127) {
                Log_Output(3, kModule, "qlx_enc_setup_userconfig: could not found [%s].", field.c_str());
                rc = -1;
                break;
            }
            append(node, (uint8_t)code);
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        node->data[4] |= QLX_WRITEBIT;
    } else if (req->cmdid == QLX_CMD_ASSIGN) {
        node->data[4] |= QLX_WRITEBIT;
    }
    qlx_update_cmddata_host(req, *out);
    return rc;
}

int qlx_dec_setup_userconfig(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    Trace t(kModule, "qlx_dec_setup_userconfig");
    static uint8_t rec[BRIDGE_MSG_MAX];
    copy_text(value, "", size);
    if (framed_repack(blk, node, 0, rec) != 0) {
        Log_Output(3, kModule, "qlx_dec_setup_userconfig: qlx_dec_pack_qlxcommand returns -1");
        return -1;
    }
    // ea, cmd1, cmd2 and the user byte; the mirror adds the codes behind them.
    const int head = rec[2];
    const int flag = qlx_bridgefunc_bufaccess(RD_DATA, rec);
    if (flag < 0) return -1;
    if (!gate(flag)) return 0;
    const int n = rec[2] - head;
    const uint8_t* codes = rec + 3 + head;
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (!is_code(codes[i])) {
            Log_Output(3, kModule, "qlx_dec_setup_userconfig: could not found [0x%02X].", codes[i]);
            copy_text(value, "", size);
            return -1;
        }
        if (i) text += ",";
        text += std::to_string(codes[i]);
    }
    copy_text(value, text.c_str(), size);
    return 0;
}
