#pragma once
// What the panel-side set-up rows share: the put ids, the numeric fields of a put value, the
// panel message a row sends, and the answer of a mirror item reader that is due.
#include <cstddef>
#include <cstdint>

#include "core/tree.h"
#include "menus/syspnl/setupcache.h"

// Put and set both write.
bool setup_put_id(int cmdid);
// Numeric fields of a value: each run of commas and blanks ends one. The count (at most max), or
// -1 when a field is not a whole decimal number.
int setup_number_fields(const char* value, long* out, int max);
// Text fields of a value, cut the same way, field i copied into fields[i] and
// cut to room[i] - 1 characters. The count (at most max).
int setup_text_fields(const char* value, char* const fields[], const size_t* room, int max);
// Appends [0][4][length][req's aid][cmd, 0x8000 on a write][d] to *out.
CmdData_t* setup_panel_msg(const ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const uint8_t* d, int n,
                           bool write);
// An item reader's answer (0 changed, 1 unchanged) that asks for a line: changed, or any value
// while TallyMode asks for all.
bool setup_item_due(int r);

// Ids of the "Option@Setup" writers: 2 to 12 without 9 to 11.
bool setup_commandsetup_id(int cmdid);
// A [key][byte] writer of "Option@Setup": the key from num_arg1 (0 to key_max), a put's number
// 0 to value_max (the lines log a refused key or value); 6 sends the key with the write flag.
int setup_commandsetup_byte(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, int key_max, int value_max,
                            const char* key_line, const char* value_line);

// The counts of a cache-backed list's entries (each with its item head h) for the command ids
// that carry no message: 2 and 8 make every entry due for its subscribers, 10 and 11 count a
// subscriber in and out, 3 does nothing (0); any other id -1. 2, 8 and 10 also raise *changed
// when given.
template <typename E>
int setup_entries_enc(E* e, int n, int cmdid, int32_t* changed)
{
    if (cmdid != 2 && cmdid != 8 && cmdid != 10 && cmdid != 11 && cmdid != 3)
        return -1;
    for (int i = 0; i < n && cmdid != 3; ++i) {
        if (cmdid == 10)
            setup_ref_up(&e[i].h);
        else if (cmdid == 11)
            setup_ref_down(&e[i].h);
        else
            setup_mark(&e[i].h);
    }
    if (changed && cmdid != 3 && cmdid != 11)
        *changed = 1;
    return 0;
}
