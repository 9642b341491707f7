#pragma once
// Unsolicited lines to the text clients that registered for them. Every kind of notice has a
// 32-bit client bitmap (bit n = text client n); a client sets its bit with "put" or "set" of
// "true" on the registration path and clears it with any other value.
#include <cstdint>

extern uint32_t StatusReport_cid;
extern uint32_t MenuMacroRun_cid;
extern uint32_t InitreadNotify_cid;
extern uint32_t PanelGPIInStatus_cid;
// Clients that asked for the on-line macro event lines (the macro menus set it).
extern uint32_t MacroEventData_cid;
// Frame-memory notices (the switcher bridge's frame-memory decoders read them; the frame-memory
// menus' "add" and "remove" change them).
extern uint32_t FMemHDDEvent_cid;
extern uint32_t FMemAutoExtract_cid;
extern uint32_t FMemFieldInvert_cid;
extern uint32_t FMemFolderMoveStill_cid;
extern uint32_t FMemAncillaryPlaybackEnable_cid;

// State of each unit's initial read (0 the panel, 1-2 the switchers, 3-6 the effects units):
// 0 "end", 1 "start", 2 "process"; the panel's starts at -1 (no notice until it is set).
extern int32_t InitreadNotify_status[7];

// Registration of a client for a kind of notice: "Info@Status Report", "Info@Menu Macro@Report",
// "Info@Initial Read Status", "Panel@Panel GPI IN Status". verb is the command word ("put" or
// "set"; anything else gives -1); the value "true" (exactly) sets the client's bit, any other
// clears it. 0. A client registering for the initial-read notices is sent every unit's state.
int info_enc_statusreport(int cid, const char* verb, const char* value);
int info_enc_menumacroreport(int cid, const char* verb, const char* value);
int info_enc_initreadnotify(int cid, const char* verb, const char* value);
int pnl_enc_panelgpiinstatus(int cid, const char* verb, const char* value);

// One status line of report type 1 to 16 to every client in StatusReport_cid; 0 when the line
// was formed (also with no client registered), -1 when not.
int send_statusreport(int type, int kind, const void* data);

// The access lamp of a path: USB storage for paths under "/mnt/usb/", else transfer. 0.
int send_accesslamp_message(const char* path, int on);
// "Info@Menu Macro@Run#<n>" to the registered clients. 0.
int send_menumacroreport(int8_t n);
// Stores unit's state and sends it to the registered clients: -1 for a unit above 6, -2 for a
// state above 2.
int change_initreadnotify_status(int unit, int state);
// The unit's state to every registered client (-1 for a unit above 6), or to one client: -1 for
// a unit of 7 or more, -2 for a client of 32 or more, -3 when the unit's state is not 0 to 2.
int send_initreadnotify(int unit);
int send_initreadnotify_cid(int unit, int cid);
// "Panel@Panel GPI IN Status#<n>" for n 0 to 7 to the registered clients; -1 for n of 8 or more.
int send_panelgpiinstatus(int n);

// Queues "line" CR LF to every client whose bit is set in bitmap.
void notice_queue_line(uint32_t bitmap, const char* line);

// Clears a text client's bit in every notice bitmap (its connection closed).
void notices_forget_client(int cid);
