#pragma once
// The socket set: four listeners (processors 9800, text clients 10001, binary clients 10000,
// emergency stop 9999), the panel link the daemon opens to the server address on 9801, the
// processor link the processors open to 9800, and up to 31 text, 31 binary and 31 plug-in
// editor clients. Descriptor value 0 means "not open".
#include <sys/select.h>

#include <cstdint>

#include "core/frame.h"

enum { CLIENT_TABLE = 32, MAX_CLIENTS = 31 };
enum {
    PORT_PROC = 9800,
    PORT_PANEL = 9801,
    PORT_EMERG = 9999,
    PORT_BIN = 10000,
    PORT_TEXT = 10001,
    PORT_PIE = 10003
};
// Result of a receive function when the peer has closed.
enum { ERR_CONN_CLOSED = 10001 };
// gConnectStatus bits.
enum { CONNECT_PANEL = 1, CONNECT_PROC = 2 };

struct SOCK_SET {
    char srv_addr[512];
    int maxfd;
    fd_set readfds;
    int emerg_listen_fd;
    int proc_listen_fd;
    int proc_fd;
    int panel_fd;
    int client_listen_fd;
    int client_fd[CLIENT_TABLE];
    int bin_client_listen_fd;
    int bin_client_fd[CLIENT_TABLE];
    int pie_listen_fd;
    int pie_fd[CLIENT_TABLE];
};

extern SOCK_SET sock_set;
extern int gConnectStatus;
// The panel's processor status: 128 while the panel link is closed, 129 after link-up.
extern uint8_t procstatus_pnl;
// Per text client: the network-configuration flag.
extern int ClientNetConf[CLIENT_TABLE];

// A text client's unfinished line between its receives (cur bytes at text, a heap block of its
// own; none: null). The receive itself goes to one slot all text clients share, so that a client
// keeps a few bytes between receives rather than pages of a slot of its own.
struct ClientRest {
    char* text;
    int cur;
};
extern ClientRest Clientbuf[CLIENT_TABLE];
void client_rest_reset(ClientRest* r);
// Receive slots, one a connection (text clients: the rest above).
extern ItemSlot BinClientbuf[CLIENT_TABLE];
extern ItemSlot PIEbuf[CLIENT_TABLE];
extern ItemSlot Procbuf;
extern ItemSlot Panelbuf;

// Where received data goes. Later layers (parser, mirrors, timeline link) set these; the
// defaults log at trace level and drop.
struct IfdHooks {
    // One complete text line of client cid (terminated at line[len]).
    int (*client_line)(int cid, char* line, int len);
    // One host message of the panel (host 0, count + 4 bytes).
    int (*panel_msg)(const uint8_t* msg, int len);
    // One host message of a switcher (hosts 1, 2, 128; count + 3 bytes).
    int (*swr_msg)(const uint8_t* msg, int len);
    // One host message of an effects unit (hosts 3 to 6, 129, 130; count + 3 bytes).
    int (*fxu_msg)(const uint8_t* msg, int len);
    // One binary client frame, count bytes included.
    int (*bin_frame)(const uint8_t* frame, int len, int cid);
    // A text client is gone: drop what the daemon keeps for it (subscriptions).
    void (*client_closed)(int cid);
};
extern IfdHooks gIfdHooks;
// Puts the default hooks back.
void ifd_reset_hooks();

// Clears the socket set and stores the server address.
void sockset_clear(SOCK_SET* ss, const char* srv_addr);
// Every receive cursor at its slot's start, every client queue empty.
int recvbuf_initialize();

// Opens the four listeners and starts the panel link; 0, or -1 (logged) when a listener cannot
// be made.
int socket_initialize(SOCK_SET* ss);
// Opens (or goes on opening) the panel link when it is not open; always 0. The connect never
// blocks: it is started, checked on later wake-ups, given up after a bound, and retried at a
// bounded interval.
int restore_panel_connection(SOCK_SET* ss);
// Milliseconds the loop may sleep before the panel link wants another look (-1: no limit).
int net_panel_wait_ms(const SOCK_SET* ss);
// Descriptor of a panel connect in progress, or 0.
int net_panel_connecting_fd();
// Accepts on every ready listener; -1 after an emergency connection, else 0.
int treat_connect_request(SOCK_SET* ss, fd_set* ready);
// Whether a connection on 9800 from addr (IPv4, host order; 0 when not IPv4) may be the
// processor link: 127.0.0.1 (procsim, tests), a switcher or effects unit of the hosts file, or
// an address of "ProcessorPeers". Whether a link is open or not: anyone else could pose as the
// processors, or cut them off.
bool net_proc_peer_allowed(uint32_t addr);
// A connection from addr refused on 9800, with the processor link open or down. Logged across
// all peers: in a run of refusals the first few peers get a line each; every other refusal is
// counted and the count logged at most once a minute (then, or at the next wake-up after it). A
// minute without refusals ends the run.
void net_note_proc_refusal(uint32_t addr, bool link_open);
// The clock of the socket layer (monotonic milliseconds); null restores the real one. Forgets
// the refusals.
void net_set_clock(long long (*now)());

int accept_inet_client(SOCK_SET* ss);
int accept_inet_bin_client(SOCK_SET* ss);
int accept_proc_connection(SOCK_SET* ss);
int accept_emerg_connection(SOCK_SET* ss);
// Closes everything; 0.
int close_all_socket(SOCK_SET* ss);
// Reads every ready connection, dispatches, and handles closes; 0.
int recv_command(SOCK_SET* ss, fd_set* ready);
// 0, or ERR_CONN_CLOSED when the peer has closed.
int recv_client_command(int sock, int cid);
int recv_bin_command(int sock, int cid);
int recv_panel_command(int sock);
int recv_proc_command(int sock);
// Splits one panel or processor message by host into the mirrors; 0, or -1 for a bad message.
int process_proc_command(int len, const uint8_t* msg);
// Drops the panel file-transfer contexts and request queue; 0.
int initial_panel_transfer_queue();
// Link-up actions, run when the second of the panel and processor links opens.
void ifd_panel_connection_opened();

// Closes a text (binary) client as if its peer had closed, logging why.
void net_drop_client(SOCK_SET* ss, int cid, const char* why);
void net_drop_bin_client(SOCK_SET* ss, int cid, const char* why);
