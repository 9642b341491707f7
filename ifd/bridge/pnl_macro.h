#pragma once
// The panel's macro operation items (aid 17): the macro attachment list (which macro register is
// attached to which panel button), its all clear, the on-line edit event lines of the register
// being edited (passed straight to the clients in MacroEventData_cid), the menu macro run report
// and a few macro settings, 12 rows.
#include <cstdint>

#include "bridge/access.h"

enum { MACRO_ATTACH_ENTRIES = 1000, MACRO_ATTACH_KEY = 5, MACRO_ATTACH_DATA = 7,
       MACRO_EVENT_REGISTERS = 100, MACRO_EVENT_LINE_MAX = 1024 };

#pragma pack(push, 1)
// Key: block code, first and second button codes (big-endian); value: register (0 = no
// attachment), timing.
struct MacroAttachEntry_t {
    BufHead_t h;
    uint8_t data[MACRO_ATTACH_DATA];
    uint8_t spare;
};
#pragma pack(pop)
// The attachment list the macro menus read.
extern MacroAttachEntry_t MacroAttachData[MACRO_ATTACH_ENTRIES];

// Told by the macro items (the macro menus fill these at start-up; empty: no one is told):
// an attachment of block code block changed; the list was cleared and must be read again.
struct PnlMacroHooks_t {
    void (*attach_changed)(int block);
    void (*reread)();
};
extern PnlMacroHooks_t gPnlMacroHooks;

// The table dispatch of aid 17: (mode, message) -> the item's flag, or -1.
int panel_dec_macroope(int mode, uint8_t* msg);
// Zeroes the macro items, the attachment list and the event line counts.
void panel_macro_clear();
// Queues "<path>#<text>" CR LF to every client in MacroEventData_cid (text cut at 1200 bytes).
void panel_dec_macro_eventdata_addqueue(const char* text);
