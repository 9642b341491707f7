/*
 * Cuts the text value of a set-up command into fields and frames a key and a byte as a panel
 * message. setup_commandsetup_byte runs the whole path: it checks the id and the key, has
 * setup_number_fields parse a put's value, and hands one or two data bytes to setup_panel_msg,
 * which appends the framed node to the caller's list. Both field readers share one cutter and
 * differ in the callback that takes a field.
 */
#include "menus/syspnl/setup_panel.h"

#include <cstdlib>
#include <cstring>

#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "menus/fxupnl/headers.h"

bool setup_put_id(int id) { return id == CMD_PUT || id == CMD_SET; }

namespace {
// Calls take(i, start, length) for each field of the value (each run of commas and blanks ends
// one), at most max; the count, or -1 as soon as take refuses a field.
template <typename Take>
int each_field(const char* value, int max, Take take)
{
    int n = 0;
    const char* p = value;
    while (n < max) {
        // Separators are skipped before the end test, so "5, ,7" gives two fields and a trailing
        // comma adds none.
        p += strspn(p, ", ");
        if (!*p)
            break;
        const size_t len = strcspn(p, ", ");
        if (!take(n, p, len))
            return -1;
        ++n;
        p += len;
    }
    return n;
}
}  // namespace

int setup_number_fields(const char* value, long* out, int max)
{
    return each_field(value, max, [out](int i, const char* field, size_t len) {
        char* end = nullptr;
        out[i] = strtol(field, &end, 10);
        // strtol must stop exactly at the field's end: "12" passes, while "12x" or "x" ends the
        // whole parse with -1.
        return end != field && end == field + len;
    });
}

int setup_text_fields(const char* value, char* const fields[], const size_t* room, int max)
{
    return each_field(value, max, [fields, room](int i, const char* field, size_t len) {
        // One place is kept for the terminator: 20 characters in a room of 16 keep 15. The room
        // must be at least 1, as the subtraction is unsigned.
        const size_t keep = len < room[i] - 1 ? len : room[i] - 1;
        memcpy(fields[i], field, keep);
        fields[i][keep] = '\0';
        return true;
    });
}

CmdData_t* setup_panel_msg(const ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const uint8_t* d, int n,
                           bool write)
{
    CmdData_t* node = cmddata_append(out);
    uint8_t* p = node->data;
    p[0] = 0;
    p[1] = PID_PANEL;
    // The length counts the aid, the command and the data, not the four bytes up to itself: two
    // data bytes give 6 here and a node length of 10.
    put_be16(p + 2, (uint16_t)(4 + n));
    put_be16(p + 4, req->aid);
    put_be16(p + 6, (uint16_t)(write ? (cmd | 0x8000) : cmd));
    if (n)
        memcpy(p + 8, d, (size_t)n);
    node->length = (uint16_t)(8 + n);
    return node;
}

bool setup_item_due(int r) { return r == 0 || (r == 1 && TallyMode); }

bool setup_commandsetup_id(int id)
{
    return id >= CMD_ADD && id <= CMD_INITREAD && (id < CMD_UNKNOWN || id > CMD_UNSUBSCRIBED);
}

int setup_commandsetup_byte(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, int key_max, int value_max,
                            const char* key_line, const char* value_line)
{
    enum { kModule = 1110 };
    if (!setup_commandsetup_id(req->cmdid))
        return -1;
    int key = req->num_arg1;
    if (key > key_max) {
        Log_Output(0, kModule, key_line, (unsigned)key);
        return -1;
    }
    uint8_t d[2] = {(uint8_t)key, 0};
    int n = 1;
    if (setup_put_id(req->cmdid)) {
        long f[2] = {};
        // Fewer than one field covers an empty value (0) as well as a bad field (-1). A second
        // number must parse too, but is not sent.
        if (setup_number_fields(req->value, f, 2) < 1 || f[0] < 0 || f[0] > value_max) {
            Log_Output(0, kModule, value_line, (unsigned)f[0]);
            return -1;
        }
        d[1] = (uint8_t)f[0];
        n = 2;
    }
    setup_panel_msg(req, out, cmd, d, n, setup_put_id(req->cmdid) || req->cmdid == CMD_ASSIGN);
    return 0;
}
