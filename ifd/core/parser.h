#pragma once
// The text command parser: a line is cut into verb and path, the path is walked through the
// menu tree one "@" level at a time to its row, the row's encoder builds the processor
// messages, and the verb decides whether they are queued, subscribed, or both. Dropped lines
// are logged; no reply ever goes back for them.
#include <cstdint>

#include "core/tree.h"

// Command ids of the verbs (and of the subscription calls to encoders).
enum {
    CMD_LOGIN = 0, CMD_LOGOUT = 1, CMD_ADD = 2, CMD_REMOVE = 3, CMD_PUT = 4, CMD_GET = 5,
    CMD_ASSIGN = 6, CMD_SET = 7, CMD_READ = 8, CMD_UNKNOWN = 9, CMD_SUBSCRIBED = 10,
    CMD_UNSUBSCRIBED = 11, CMD_INITREAD = 12, CMD_RAW = 13, CMD_DEFAULT = 14
};
enum { PARSER_WORK_SIZE = 16368, FRAMED_MAX = 73728, RAW_MAX_BYTES = 1150, KNOB_MAX = 5 };

// The last "assign" request of knobs 0 to 4.
extern ClientReqData_t Knobdmb[KNOB_MAX];

int process_client_command(const char* line, int cid);
// Verb id (or CMD_UNKNOWN); *rest points behind the blanks after the verb.
int analyze_client_command(const char* line, const char** rest);
int analyze_client_arg(int cmdid, ClientReqData_t* req, const char* rest);
// Knob id of the text before "#" (255 when unknown); *rest behind the "#".
int analyze_knobid(const char* text, const char** rest);
// Appends "#" unless the text (up to its first CR or LF) already ends with one.
void add_separator(char* text, int size);
int abstract_commondata(uint32_t common, ClientReqData_t* req);
int create_command(ClientReqData_t* req, CmdData_t** chain);
int encode_command(ClientReqData_t* req);
// Writes every non-empty node as a 16-bit big-endian count and its bytes into out (at most
// outsize bytes; nodes that do not fit are left out and logged); *total the bytes written.
int create_readwrite_command(const CmdData_t* chain, int* total, uint8_t* out, int outsize);
int create_assign_command(const ClientReqData_t* req, const CmdData_t* chain, int* len,
                          uint8_t* out, int outsize);
int add_to_knobdmb(const ClientReqData_t* req);
// "assign KnobN#null": the knob is bound to nothing. Its record is cleared (so nothing sends it
// again) and the panel gets the knob's assignment without messages, so that a turn of the
// physical knob writes nothing. 0, or -1 for a knob id outside the knob table.
int release_knob(int knob);

// The relative step of a client's value (scv_diff_step). A refused step is logged under who,
// once a request: an encoder that builds several messages from one value leaves one line.
int client_diff_step(const char* text, int32_t lo, int32_t hi, int32_t* step, const char* who);
// The same for a 16-bit item: the step as the word that travels.
int client_diff_step16(const char* text, uint16_t* word, const char* who);
int process_raw_command(const char* rest);
// 1 when the separator found is the first of the list, 0 another, -1 none (*next at the end).
int word_abstraction(const char* seps, char* text, char** next);
int one_word_abstraction(const char* seps, char* text, char** next);

// A new node of the chain, appended at its end (ifd_malloc, zero-filled).
CmdData_t* cmddata_append(CmdData_t** chain);
void cmddata_free(CmdData_t* chain);

// A row that registers its client for notices ("add" sets the client's bit in bitmap, "remove"
// clears it) answers -1, so that the line is neither subscribed nor sent; through this call the
// parser knows that the line was served and does not log it as refused. Always -1.
int client_notice_registration(const ClientReqData_t* req, uint32_t* bitmap);

// A line whose path was refused before is refused without a word (its first refusal was logged
// in full); this forgets those paths (and the paths whose request was dumped) and fills every
// client's bucket (below), as a new daemon would.
void parser_forget_refusals();

// Refused lines are logged per client from a bucket: kClientRefusalBurst lines at once, refilled
// by kClientRefusalsPerMinute a minute. A client whose bucket is empty has its refused lines
// handled quietly and counted, the count written at most once a minute, so that one client
// sending garbage cannot roll the log history away while another client's refusals still show.
// (A page's refused paths are each logged once anyway; kw4 stays well inside the bucket.) The
// daemon's loop calls the flush every wake-up; a test gives the clock (null: the monotonic
// clock), which also fills every bucket again.
enum { kClientRefusalBurst = 400, kClientRefusalsPerMinute = 240, kClientRefusalCountMs = 60000 };
// All clients together have a bucket too, twice one client's: a client that reconnects starts
// with a full bucket of its own, and without it reconnects would log without bound. What it
// leaves out is counted in a line of its own ("... of all clients"), also at most once a minute.
enum { kAllRefusalBurst = 2 * kClientRefusalBurst, kAllRefusalsPerMinute = 2 * kClientRefusalsPerMinute };
void parser_flush_client_refusals();
void parser_set_clock(long long (*now)());
// A closed client's run ends: its count (if any) written, the slot's next client starts anew.
void parser_forget_client_refusals(int cid);

// Gives the socket layer's complete client lines to the parser (the parser only parses lines:
// link messages and closed clients are wired elsewhere, see core/wiring.h).
void parser_install_hooks();
