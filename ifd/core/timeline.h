#pragma once
// The binary timeline link: binary clients (TCP 10000) subscribe to key-frame timelines by id,
// send timeline commands to the panel and get the panel's timeline messages of their ids.
//
// Client frame, both ways: [count LE 16][command][0xAA][0][timeline id][0][data]; a client frame
// whose count is not 5 ends with the trailer 0xFF 0xFF, which the count includes. Frames to the
// clients carry command 0x84 and no trailer. Panel timeline message: host 0, protocol 4, count BE,
// aid 0x1000, timeline id, data.
#include <cstdint>

enum { BINDMB_IDS = 256 };
// Bit n of entry id: binary client n subscribed to timeline id.
extern uint32_t Bindmb[BINDMB_IDS];

// The most data bytes a timeline command to the panel can carry (its 1152-byte work buffer),
// and the most a panel timeline message may pass on to the clients.
enum { TIMELINE_CMD_DATA_MAX = 1143, TIMELINE_MSG_DATA_MAX = 2048 };

// One complete client frame of client cid (frame from its count bytes; the count's bytes all
// present). 0, or -1 for a frame that was refused (logged).
int process_bin_command(const uint8_t* frame, int cid);
// A timeline frame (count = its count less the trailer): commands 0 and 4 go to the panel,
// 1 subscribes, 2 unsubscribes. 0 or -1.
int process_timeline_command(const uint8_t* frame, int count, int cid);
// Set or clear client cid's bit of the frame's timeline id; -1 for a cid of 32 or more.
int add_to_bindmb(const uint8_t* frame, int cid);
int remove_from_bindmb(const uint8_t* frame, int cid);
// Builds the panel message of a timeline command and queues it for the panel; 0 or -1.
int create_timeline_command(const uint8_t* frame, int count);
// A panel timeline message from its second byte (protocol byte); len the bytes there (so the
// message's own count can be checked against what arrived). Queues the client frame for every
// subscriber of its id. 0, or -1 for a message too short or with over 2048 data bytes.
int read_timeline_command(const uint8_t* msg, int len);
// A binary client is gone: it subscribes to nothing any more.
void timeline_forget_client(int cid);
// Every bitmap empty (start-up, tests).
void timeline_reset();
