#pragma once
// The link to the file-access helper `qumo`: started once as a child, it announces its main
// and panel processes on the notify socket pair, sends requests on the request socket pair,
// reads the daemon's commands from the FIFO each process announced, and exchanges the File
// menu's index commands over a FIFO pair named by the daemon's pid. Every channel carries the
// same message: a big-endian 16-bit count of the bytes that follow, source id, destination id,
// command, data. The channel records live in the Common Area (written under its semaphore).
// Every descriptor is non-blocking and close-on-exec; the FIFOs are owner-only and are opened
// without following links.
#include <sys/select.h>
#include <sys/types.h>

#include <cstdint>

struct SOCK_SET;

enum {
    QUMO_BUF_SIZE = 16368,  // a receive buffer, and the data of a send block
    QUMO_HEAD_SIZE = 5,     // count, source, destination, command
    QUMO_CHAIN_MAX_BLOCKS = 64,
};
enum {
    QUMO_ID_DAEMON = 2,        // the daemon on the notify channel, and the daemon's source id
    QUMO_ID_DAEMON_REQ = 3,    // the daemon on the request channel
    QUMO_ID_MAIN = 0x40,       // the main process of the helper
    QUMO_ID_PANEL_FIRST = 0x41,
    QUMO_ID_PANEL = 0x49,      // the panel process (the last of the panel channels)
};
// Commands.
enum {
    QUMO_CMD_INDEX = 2,      // index channel: a File menu job
    QUMO_CMD_PROCSTS = 2,    // main: a processor's link status
    QUMO_CMD_IPREADY = 5,
    QUMO_CMD_MAINREADY = 6,
    QUMO_CMD_PANELREADY = 7,
    QUMO_CMD_FWD_FILEXFER = 48,
    QUMO_CMD_PNL_FILEXFER = 49,
    QUMO_CMD_FWD_OPERATE = 50,
    QUMO_CMD_PNL_OPERATE = 51,
    QUMO_CMD_SRAMOPE = 52,
    QUMO_CMD_FWD_VIAFTP = 57,
    QUMO_CMD_PNL_VIAFTP = 58,
    QUMO_CMD_FM_DATAPORT = 60,
};
// The head of every message on every channel; the data (count - 3 bytes) follows it.
#pragma pack(push, 1)
struct QumoCmd_t {
    uint8_t length[2];  // big-endian: the bytes that follow this field
    uint8_t srcid;
    uint8_t dstid;
    uint8_t cmd;
};
#pragma pack(pop)
static_assert(sizeof(QumoCmd_t) == QUMO_HEAD_SIZE, "message head");

// The channel records of the Common Area, in this order.
enum { QUMO_CH_NOTIFY = 0, QUMO_CH_REQUEST = 1, QUMO_CH_MAIN = 2, QUMO_CH_PANEL = 3 };

// One channel record: nine 32-bit words in host order.
struct QumoChannel_t {
    int32_t id;           // 0x40 once the process announced itself
    int32_t reserved1[2];
    int32_t number;       // the number the process announced (names its FIFO)
    int32_t fd[2];        // socket pairs: [0] the helper's end, [1] the daemon's; FIFOs: [1]
    int32_t reserved2[2];
    int32_t ready;        // 1 once the process announced itself
};
static_assert(sizeof(QumoChannel_t) == 36, "channel record");

// Board names of the FIFOs.
#define QUMO_MAIN_FIFO_BASE "/tmp/kvtmain.1"
#define QUMO_INDEX_FIFO_BASE "/tmp/kvtmain.2"
#define QUMO_PROGRAM "/usr/local/sbin/qumo"

// What the daemon keeps of the link beside the Common Area.
struct QumoSet_t {
    QumoChannel_t main;   // copies of the FIFO records
    QumoChannel_t panel;
    int indx_rfd;         // index channel: ".0" read end, ".1" write end (0: not open)
    int indx_wfd;
    int notify_fd;        // the daemon's ends of the socket pairs (0: closed)
    int request_fd;
    pid_t pid;            // the helper's process (0: not started)
    long long indx_retry_ms;  // no index open before this (after one that waited in vain)
    long long indx_open_ms;   // pid written: our ends are opened from this time on (0: none)
    // Data-LAN host info of this panel.
    uint16_t ctrllan_id;
    uint16_t unit_id;
    char datalan_addr[16];
    uint8_t datalan_ip[4];
    char datalan_name[16];
};
extern QumoSet_t gQumoSet;
// The source id the daemon puts into its index commands (the last reply's destination id).
extern uint8_t ifd_qumo_srcid;

// A channel's receive buffer: bytes held from earlier reads at its start.
struct QumoRecvBuf {
    uint8_t buf[QUMO_BUF_SIZE];
    int fill;
};
extern QumoRecvBuf qumo_notify_recvbuf, qumo_intcmd_recvbuf, qumo_indxcmd_recvbuf;

// A send chain of whole messages in blocks of QUMO_BUF_SIZE data bytes.
struct QumoSendBlock {
    QumoSendBlock* prev;
    QumoSendBlock* next;
    int32_t free;
    int32_t used;
    uint8_t data[QUMO_BUF_SIZE];
};
struct QumoSendChain {
    QumoSendBlock* top;
    QumoSendBlock* last;
    int32_t blocks;
};
extern QumoSendChain qumo_intcmd_qummain_sendbuf, qumo_intcmd_qumpanel_sendbuf,
    qumo_indxcmd_sendbuf;

// What the link asks of the panel bridge and the system configuration (filled at start-up;
// the defaults know no address and no connection record).
struct QumoHooks {
    // The menu panel's address as the panel reported it (4 bytes); 0 or -1.
    int (*panel_ipaddr)(uint8_t* out);
    // The processor byte of type 1 to 6 (switchers 1 and 2, effects units 1 to 4) from this
    // panel's connection record; -1 when there is no record or it assigns no such processor.
    int (*proc_hostid)(int type);
    int (*ctrllanid)();
    int (*unitid)();
    // Re-reads the panel's operation set-up data (request command 52); 0 or -1.
    int (*update_sramopedata)();
};
extern QumoHooks gQumoHooks;
void ifd_reset_qumo_hooks();

// Back to the start state: every channel closed, chains and buffers empty, no helper.
void ifd_qumo_reset();

// Start-up: the two socket pairs, recorded in the Common Area; 0.
int ifd_qumo_pipe_connection();
// Starts the helper (once; not when its main process has announced itself); 0.
int ifd_exec_qumo(SOCK_SET* ss);
// Opens the index channel in two calls: the first registers the daemon's pid with the helper
// and returns 1; a call a second or more later opens the daemon's ends. 1 while waiting, 0 once
// open, or -1 to -5 (FIFOs not made, server FIFO not there, ends not opened).
int ifd_qumo_fifo_connection(SOCK_SET* ss);

// The loop's steps: the index channel opened once the main process is ready; every readable
// helper descriptor read and dispatched; every chain written.
void ifd_qumo_open_step(SOCK_SET* ss);
void ifd_qumo_recv_step(SOCK_SET* ss, fd_set* ready);
void ifd_qumo_send_step(SOCK_SET* ss);

// One message (count value, the whole message) to its analyser; 0 or -1.
typedef int (*QumoAnalyser)(int len, const uint8_t* msg, SOCK_SET* ss);
// Receives on a channel and hands every complete message on; 0, or 10001 when the peer has
// closed or the read failed.
int ifd_recv_qumo_notify_command(int fd, QumoAnalyser f, SOCK_SET* ss);
int ifd_recv_qumo_intcmd_command(int fd, QumoAnalyser f, SOCK_SET* ss);
int ifd_recv_qumo_indxcmd_command(int fd, QumoAnalyser f, SOCK_SET* ss);
int ifd_analyze_qumo_notify_command(int len, const uint8_t* msg, SOCK_SET* ss);
// The notices of the main process (source 0x40: command 6 only) and of the panel channels
// (0x41-0x49: command 7 only); any other command is logged and ignored. 0.
int ifd_analyze_qummain_cmd(int len, const uint8_t* msg, SOCK_SET* ss);
int ifd_analyze_qumpanel_cmd(int len, const uint8_t* msg, SOCK_SET* ss);
// A process announced its number: its FIFO opened for writing and its record made ready; the
// main process, while the panel link is up, is then told the address and every link status. 0.
int ifd_qummainreadynotify(long number, SOCK_SET* ss);
int ifd_qumpanelreadynotify(long number, SOCK_SET* ss);
int ifd_process_qumo_intcmd(int len, const uint8_t* msg, SOCK_SET* ss);
int ifd_analyze_qumo_intcmd_command(const uint8_t* msg);
// Queues a run of processor messages of the helper; 0, or -1 at the first bad one (those
// before it stay queued).
int ifd_add_to_sendqueue_from_qumo(const uint8_t* data, int len);

// Appends one whole message (count field included, at most QUMO_BUF_SIZE bytes); 0 or -1.
int ifd_add_to_qumo_intcmd_qummain_sendbuf(const uint8_t* msg, int len);
int ifd_add_to_qumo_intcmd_qumpanel_sendbuf(const uint8_t* msg, int len);
int ifd_add_to_qumo_indxcmd_sendbuf(const uint8_t* msg, int len);
// Writes a chain to its descriptor; 0.
int ifd_send_qumo_intcmd_qummain_command(int fd);
int ifd_send_qumo_intcmd_qumpanel_command(int fd);
int ifd_send_qumo_indxcmd_command(int fd);

// Messages to the helper; 0, or -1 when nothing was queued.
int ifd_send_procsts_to_qumo(int type, int status);
int ifd_send_ipreadycmd_to_qumo();
int ifd_send_fm_dataport_disable_to_qumo(int port, int flag);
int ifd_send_pnl_process_filexfer_to_qum(const uint8_t* pnlmsg);
int ifd_send_pnl_process_operatedevice_to_qum(const uint8_t* pnlmsg);
int ifd_send_pnl_process_file_viaFTP_to_qum(const uint8_t* pnlmsg);

// Fills the data-LAN host info of this panel; 0.
int ifd_cal_datalan_hostinfo(SOCK_SET* ss);
// The same from the panel's control-LAN id (its address's second byte, without bit 7) and unit
// id (its last byte); 0.
int ifd_set_datalan_hostinfo(int ctrllanid, int unitid);

// Reads a channel record of the Common Area (a zero record without the area).
QumoChannel_t ifd_qumo_channel(int ch);
