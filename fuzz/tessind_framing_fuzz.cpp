// The daemon's receive framers fed arbitrary bytes in arbitrary receive sizes: text lines of a
// client slot and count-framed items of every link kind. Checks what every handed-out line and
// item must satisfy and that the slot cursors stay inside their slots.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/frame.h"
#include "core/log.h"
#include "fuzz_check.h"
#include "tessind_fuzz_start.h"

namespace {

LineSlot gLines;
ItemSlot gItems;

int line_sink(void* ctx, char* line, int len)
{
    check(len > 0 && len < RECV_SLOT_SIZE);
    check(line >= gLines.buf && line + len < gLines.buf + RECV_SLOT_SIZE);
    check(line[len] == '\0' && (int)strlen(line) <= len);
    check(!memchr(line, '\r', (size_t)len) && !memchr(line, '\n', (size_t)len));
    // A sink may stop the walk (the client went away): the caller then empties the slot.
    int* stop_after = (int*)ctx;
    if (*stop_after > 0 && --*stop_after == 0) {
        lineslot_reset(&gLines);
        return -1;
    }
    return 0;
}

int item_sink(void* ctx, const uint8_t* item, int count)
{
    check(item >= gItems.buf && item + 2 + count <= gItems.buf + RECV_SLOT_SIZE);
    check(count >= 0);
    // Every eighth item is "bad": the panel and processor links log it and go on.
    unsigned* n = (unsigned*)ctx;
    return (++*n % 8 == 0) ? -1 : 0;
}

}  // namespace

// Input: byte 0 picks the framer (0 text, 1 to 4 the item kinds) and byte 1 the receive size;
// the rest is what the peer sends.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool init = [] {
        tessind_fuzz_quiet();  // only the framers are under test
        return true;
    }();
    (void)init;
    if (size < 2)
        return 0;
    int which = data[0] % 5;
    size_t chunk = (size_t)data[1] * 67 + 1;  // 1 to about 17000 bytes a receive
    data += 2;
    size -= 2;
    if (which == 0) {
        lineslot_reset(&gLines);
        int stop_after = (int)(size % 13);
        for (size_t pos = 0; pos < size;) {
            int ask = lineslot_ask(&gLines, (int)chunk);
            check(ask >= 0 && gLines.cur + ask < RECV_SLOT_SIZE);
            if (ask == 0) {
                lineslot_reset(&gLines);  // the daemon closes such a client
                continue;
            }
            size_t n = size - pos < (size_t)ask ? size - pos : (size_t)ask;
            memcpy(gLines.buf + gLines.cur, data + pos, n);
            lineslot_take(&gLines, (int)n, line_sink, &stop_after);
            check(gLines.cur >= 0 && gLines.cur < RECV_SLOT_SIZE);
            pos += n;
        }
        return 0;
    }
    static const ItemLinkKind kinds[] = {LINK_PANEL, LINK_PROC, LINK_BIN, LINK_PIE};
    ItemLinkKind kind = kinds[which - 1];
    itemslot_reset(&gItems);
    unsigned items = 0;
    for (size_t pos = 0; pos < size;) {
        int room = itemslot_room(&gItems);
        check(room >= 0 && room <= RECV_SLOT_SIZE);
        if (room == 0) {
            itemslot_reset(&gItems);  // as the link readers do with a full slot
            continue;
        }
        size_t n = size - pos < chunk ? size - pos : chunk;
        if (n > (size_t)room)
            n = (size_t)room;
        memcpy(gItems.buf + gItems.cur, data + pos, n);
        itemslot_take(&gItems, (int)n, kind, item_sink, &items);
        check(gItems.cur >= 0 && gItems.cur <= RECV_SLOT_SIZE && gItems.skip >= 0);
        pos += n;
    }
    return 0;
}
