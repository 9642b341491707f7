#pragma once
// Panel messages handled by functions of their own: the events the daemon passes on (file
// transfer steps aid 1, operate-device progress aid 6, the end of an FTP transfer aid 21,
// timeline commands aid 0x1000, editor commands aid 0xF000), the reports (error messages with
// the panel's second boot aid 7, panel log lines aid 16) and two items (the page switch
// request aid 5, the effects channel information aid 8). Handlers take (mode, message from its
// host byte) and return the item's flag, 0, or -1.
#include <cstdint>

int panel_dec_filexfer(int mode, uint8_t* msg);
int panel_dec_pageswitch(int mode, uint8_t* msg);
int panel_dec_operatedevice(int mode, uint8_t* msg);
int panel_dec_errormessage(int mode, uint8_t* msg);
int panel_dec_fxuchannelinfo(int mode, uint8_t* msg);
int panel_dec_panellog(int mode, uint8_t* msg);
int panel_dec_filexfer_via_ftp(int mode, uint8_t* msg);
int panel_dec_piecmd(int mode, uint8_t* msg);

// The page switch texts that came before the item's own since it last reached every subscriber,
// oldest first (the i-th, or null): each subscriber is sent them ahead of the item's text.
int panel_pageswitch_earlier_count();
const char* panel_pageswitch_earlier(int i);

typedef int (*PnlEventFunc)(int mode, uint8_t* msg);
// The handler of an aid of this family (the timeline's too), or null.
PnlEventFunc panel_event_handler(int aid);

// What these handlers call in the panel menus and the subscriptions. The menus and the
// subscription layer fill it at start-up; until then each answers as with nothing in hand
// (no transfer, no upload, no job: -1; the register caches: 0; the channel rebuild: nothing).
struct PnlEventHooks {
    int (*filexfer_ready)(int status);
    int (*fileupload_ready)(int status, int size);
    int (*fileupload_block)(int block, int length, const uint8_t* data);
    int (*operatedevice_finished)(int status);
    int (*operatedevice_status)(int done, int total);
    int (*filexferviaftp_end)(int status);
    // From the message's protocol byte.
    int (*timelinecmd_tally)(const uint8_t* msg);
    void (*fxuch_assign_tally)(int flag);
};
extern PnlEventHooks gPnlEventHooks;
void pnl_reset_event_hooks();

// Page switch item and effects channel item back to zero.
void panel_events_clear();
