#pragma once
// The plug-in editor link on TCP 10003: the port exists while the panel link is up; each
// editor (slots 0 to 30) first gets the current value of every item of the editor item set,
// a few frames a loop pass once the initial reads of the panel and switcher 1 are done, and
// from then on every change of a marked item (the bridges call pie_send_piedata_all).
#include <sys/select.h>

#include <cstdint>

struct SOCK_SET;
struct PieInquiryRow_t;
struct ClientReqData_t;

// Per editor slot: state -3 new or free, -1 waiting for the initial reads, 0 working (begin the
// next row), 1 working (resume inside the row), -2 all-data notify done.
struct PieCommStatus_t {
    int32_t state;
    uint16_t row;
    uint16_t index;
};
enum { PIE_SLOTS = 32 };
extern PieCommStatus_t pie_comm_status[PIE_SLOTS];

// Every slot to state -3, row 0, index 0.
void pie_comm_initialize();

// The port: opened when the panel link comes up (0, or -1 logged when it cannot be made; an
// open port stays), closed with every editor when the panel link goes.
int pie_panel_connection_opened(SOCK_SET* ss);
int pie_create_listen_socket(SOCK_SET* ss);
int pie_panel_connection_closed(SOCK_SET* ss);
// Accepts one editor into the lowest free slot 0 to 30 and takes its first step; 0.
int accept_inet_plug_in_editor(SOCK_SET* ss);
// Reads every ready editor; a closed one is dropped.
void pie_recv_step(SOCK_SET* ss, fd_set* ready);
// Closes editor slot pie as if its peer had closed, logging why.
void net_drop_pie(SOCK_SET* ss, int pie, const char* why);

// One step of the all-data notify of editor slot pie (at most "PieProcDataCnt" frames); 0.
int pie_alldata_notify(int pie);
// The loop's pass: a step for every connected editor that has not finished.
void pie_notify_pass();
// The editor slots the receive and notify steps have looked at since the start: only those of
// connected editors.
uint64_t pie_slots_looked();

// Applies WR_PIEINQUIRY_ON / WR_PIEINQUIRY_OFF to every item of the set; 0.
int pie_data_set_inquiry(int mode);
// Runs the row's encoder for the request and applies mode to each command through the bridge
// of its protocol (3, 4, 8); 1, or 0 when nothing was built or a command of another protocol.
int pie_set_inquiry_onoff(int mode, const PieInquiryRow_t& row, ClientReqData_t* req);
// Runs the row's encoder and sends each command's current value to the request's editor
// (req->cid); the number of frames sent.
int pie_create_piedata_notify(const PieInquiryRow_t& row, ClientReqData_t* req);

// The editor frame of a message of len bytes: [len + 8][00][04][len + 4][F0 01][len][message]
// into out (room for len + 10 bytes); *outlen its size. 0, or -1 for a message that does not fit
// a 16-bit count.
int pie_create_piedata(const uint8_t* msg, int len, uint8_t* out, int* outlen);
// The frame queued to one connected editor (a slot outside 0 to 31 or not connected: nothing);
// to every connected editor, each with its own copy. 0, or -1 for a message too long.
int pie_send_piedata_one(int pie, const uint8_t* msg, int len);
int pie_send_piedata_all(const uint8_t* msg, int len);
