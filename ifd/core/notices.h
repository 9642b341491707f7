#pragma once
// Unsolicited lines to the text clients that registered for them. Every kind of notice has a
// 32-bit client bitmap (bit n = text client n); a client sets its bit with "put" or "set" of
// "true" on the registration path and clears it with any other value.
#include <cstdint>

extern uint32_t StatusReport_cid;
extern uint32_t MenuMacroRun_cid;
extern uint32_t InitreadNotify_cid;
extern uint32_t PanelGPIInStatus_cid;

// Registration of a client for the status reports ("Info@Status Report"); verb is the command
// word ("put" or "set"; anything else gives -1). 0.
int info_enc_statusreport(int cid, const char* verb, const char* value);

// One status line of report type 1 to 16 to every client in StatusReport_cid; 0 when the line
// was formed (also with no client registered), -1 when not.
int send_statusreport(int type, int kind, const void* data);

// Queues "line" CR LF to every client whose bit is set in bitmap.
void notice_queue_line(uint32_t bitmap, const char* line);

// Clears a text client's bit in every notice bitmap (its connection closed).
void notices_forget_client(int cid);
