#include "core/frame.h"

#include <cstdio>
#include <cstring>

#include "core/log.h"

enum { kClientRecvModule = 29 };

void lineslot_reset(LineSlot* s)
{
    s->cur = 0;
    s->buf[0] = '\0';
}

int lineslot_ask(const LineSlot* s, int limit)
{
    int room = RECV_SLOT_SIZE - s->cur - 1;
    int n = limit < room ? limit : room;
    return n > 0 ? n : 0;
}

static bool is_eol(char c) { return c == '\r' || c == '\n'; }

void lineslot_take(LineSlot* s, int nread, LineSink sink, void* ctx)
{
    int total = s->cur + nread;
    s->buf[total] = '\0';
    int p = 0;
    while (p < total) {
        int q = p;
        while (q < total && !is_eol(s->buf[q]))
            ++q;
        if (q == total)
            break;  // no line end yet: the rest waits for the next receive
        int r = q + 1;
        while (r < total && is_eol(s->buf[r]))
            ++r;
        s->buf[q] = '\0';
        int len = q - p;
        int from = p;
        p = r;
        if (len > 0 && sink(ctx, s->buf + from, len) < 0)
            return;  // the client went away; its slot has been emptied
    }
    int rest = total - p;
    if (rest > 0) {
        memmove(s->buf, s->buf + p, (size_t)rest);
        s->buf[rest] = '\0';
        s->cur = rest;
        Log_Output(1, kClientRecvModule,
                   "recv_client_command: strings don't include CRLF, wait next packet.");
    } else {
        s->cur = 0;
    }
}

namespace {
struct KindInfo {
    const char* fn;
    int module;
    bool little_endian;
};

const KindInfo kKinds[] = {
    {"recv_panel_command", 86, false},
    {"recv_proc_command", 87, false},
    {"recv_bin_command", 52, true},
    {"recv_pie_command", 92, false},
};

int read_count(const uint8_t* p, bool le) { return le ? (p[0] | p[1] << 8) : (p[0] << 8 | p[1]); }

// The panel's VD tick comes 60 times a second: it stays out of the dumps.
bool is_vd_item(const uint8_t* msg, int count)
{
    return count == 9 && msg[6] == 0x80 && msg[7] == 0x00;
}

void dump_item(ItemLinkKind kind, const KindInfo& k, const uint8_t* item, int count)
{
    // One line an item: under load that is hundreds of KB a second, which would push the
    // refusals, link changes and errors out of the rotated log within seconds. The line's
    // prefix is made only for an item that is dumped.
    const int level = kind == LINK_BIN ? 1 : LOG_TRACE;
    if (log_get_loglevel() > level || (kind == LINK_PANEL && is_vd_item(item + 2, count)))
        return;
    char prefix[64];
    snprintf(prefix, sizeof prefix, "%s: data == ", k.fn);
    ifd_log_dump(level, k.module, prefix, item + 2, count);
}
}  // namespace

void itemslot_reset(ItemSlot* s)
{
    s->cur = 0;
    s->skip = 0;
}

int itemslot_room(const ItemSlot* s) { return RECV_SLOT_SIZE - s->cur; }

void itemslot_take(ItemSlot* s, int nread, ItemLinkKind kind, ItemSink sink, void* ctx)
{
    const KindInfo& k = kKinds[kind];
    if (s->skip > 0) {
        // Still inside an item no slot can hold: drop its bytes, keep what follows it.
        int drop = s->skip < nread ? s->skip : nread;
        memmove(s->buf + s->cur, s->buf + s->cur + drop, (size_t)(nread - drop));
        s->skip -= drop;
        nread -= drop;
        if (nread == 0)
            return;
    }
    if (s->cur > 0) {
        int need = s->cur >= 2 ? read_count(s->buf, k.little_endian) + 2 - s->cur : 2 - s->cur;
        Log_Output(1, k.module,
                   "%s: this must be sequential packet, must read more [%d] bytes, nread == [%d].",
                   k.fn, need, nread);
    }
    if (kind == LINK_BIN)
        Log_Output(0, k.module, "recv_bin_command: start new command analyse.");
    int total = s->cur + nread;
    int pos = 0;
    while (total - pos >= 3) {
        int rest = total - pos;
        int count = read_count(s->buf + pos, k.little_endian);
        if (kind == LINK_BIN)
            Log_Output(0, k.module, "recv_bin_command: bc == [%d].", count);
        if (count + 2 > RECV_SLOT_SIZE) {
            // An item larger than the slot can never be completed: skip it whole, so that the
            // stream stays in step instead of reading its middle as counts.
            Log_Output(4, k.module, "%s: item of [%d] bytes exceeds the receive slot, dropped.",
                       k.fn, count);
            s->skip = count + 2 - rest;
            pos = total;
            break;
        }
        if (count > rest - 2)
            break;
        dump_item(kind, k, s->buf + pos, count);
        int rc = sink(ctx, s->buf + pos, count);
        pos += 2 + count;
        if (rc == -1 && (kind == LINK_PANEL || kind == LINK_PROC)) {
            Log_Report(REPORT_STDOUT, 4, k.module, "##### ERROR PACKET #####");
            Log_Report(REPORT_STDOUT, 4, k.module,
                       "%s: process_proc_command returns -1, ignore this packet.", k.fn);
            Log_Report(REPORT_STDOUT, 4, k.module, "##### ERROR PACKET #####");
            // Only this item is dropped: the byte counts still frame what follows, and which
            // items share a receive with a bad one is chance, not a reason to lose them.
        }
    }
    int rest = total - pos;
    if (rest <= 0) {
        s->cur = 0;
        return;
    }
    memmove(s->buf, s->buf + pos, (size_t)rest);
    s->cur = rest;
    if (kind == LINK_PROC || kind == LINK_PIE) {
        Log_Report(REPORT_STDOUT, 1, k.module,
                   "%s: rest of data == [%d] bytes, commands must to be continued, wait next "
                   "packet. bufsize will be [%d].",
                   k.fn, rest, RECV_SLOT_SIZE - rest);
    } else if (rest > 2) {
        Log_Output(1, k.module,
                   "%s: rest of data == [%d] bytes, commands must to be continued, wait next "
                   "packet.",
                   k.fn, rest);
    } else {
        Log_Output(1, k.module, "%s: commands must to be continued, wait next packet.", k.fn);
    }
}
