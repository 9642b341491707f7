#pragma once
// Register files that the file-access stand-in puts on a processor's side. A register loaded
// from the data disk lands as "<REGION>_<number>.<kind>" in <PANEL_ROOT>/.hosts/<host>/; the
// stand-in then tells the processor through the daemon with a panel file-transfer message
// (aid 1, action 0x10, status 0, then the text "<host>:<file name>"). procsim reads the file and
// the register takes its name, lock and contents, reported as the processor reports a changed
// register. A file procsim cannot read is dropped with a line on stdout; the register keeps
// what it held.
//
// The load is answered as the panel answers a download (aid 1, action 1, download ready): status
// 0 when the register took the file, 2 (REGFILE_REFUSED) when the processor refused it (corrupt,
// short, outside its kind, unreadable, a locked macro register), then the same text; files of
// the kinds of no register are not answered.
//
// A save asks the processor for the file first: the stand-in sends a fetch (aid 1, action 0x12,
// status 0, "<host>:<file name>") the same way. procsim writes the register it holds as that
// file and answers on the panel link as the panel answers an upload (aid 1, action 0x11): status
// 0 and the file's size (16 bits), then the same text; status 1 when it holds no such register
// (nothing written), 2 when the request or the writing failed.
//
// The file (numbers big-endian):
//   0-3   "ZREG"
//   4     layout 1
//   5     flags: bit 0 locked, bit 7 effect dissolve (no other bit)
//   6-13  name, up to 8 printable characters, NUL-padded
//   14-15 duration in frames (effect registers; 0 for the others)
//   16-19 length n of the register's contents
//   20..  the n bytes of contents (at most 4096; the file ends with them)
// Snapshot registers (.SSS bank and user snapshots, .SWS wipe, .SDS effects-unit wipe and .SKS
// key snapshots of a switcher, .DSS registers of an effects unit's channel) take flags bit 0
// only, the duration in frames, and 16 bytes of contents: effect dissolve, auto transition,
// GPI, the wipe pattern number (16 bits), then the 11 crosspoint-hold bytes. Their file is
// named on the processor that holds them: a switcher's device id "SWRcccDnnn" (switcher nnn,
// 1 or 2) or an effects unit's "FXUcccDnnn" (unit nnn, 1 to 4). An effects unit's .DKF effect
// registers (CH1 to CH4 0001 to 0099, the user wipes CHF 0101 to 0399) are files of the unit and
// registers of the panel's effect store, under the unit's regions (16, 20, 32, 36 for units 1
// to 4, a channel's the region of CH1 plus its index).
// The panel's macro registers are text files of their own ("PNL_nnnn.PMR", 0001 to 0250, see
// forms_pmacro.h); the contents are then the macro's entry lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

enum {
    REGFILE_HEAD = 20, REGFILE_BODY_MAX = 4096,
    REGFILE_ACTION = 0x10, REGFILE_READY = 0x11, REGFILE_FETCH = 0x12, REGFILE_LOADED = 0x01,
    REGFILE_NOT_HELD = 1, REGFILE_REFUSED = 2,
};

// What a register file loads: an effect register of a panel region (the timeline's region
// codes), or a shotbox, master snapshot or master timeline register.
struct RegisterFile {
    enum Kind { Effect, Shotbox, MasterSnapshot, MasterTimeline, Snapshot, SubSnapshot, UnitSnapshot, PanelMacro };
    Kind kind = Effect;
    int region = 0;  // effect registers; snapshots: the region number, region code or channel
    int item = 0;    // wipe, effects-unit wipe and key snapshots: the sub-item
    int host = 0;    // snapshots: switcher 1 or 2, or the effects unit's host 3 to 6
    int number = 0;
    uint8_t name[8] = {};
    bool locked = false;
    bool dissolve = false;
    uint16_t duration = 0;
    Bytes contents;
};

// Reads a file named `fileName` of processor `host` (its device id) holding `data`: 1 with the
// register in *out; 0 for a file kind procsim keeps no register of (set-up, frame memory, ...);
// -1 with the reason in *why for a register file that is corrupt, short, named outside its
// kind's regions and numbers or on a host that is not its kind's processor.
int ReadRegisterFile(const std::string& host, const std::string& fileName, const Bytes& data, RegisterFile* out,
                     std::string* why);

// The file of a register (its name, lock, dissolve, duration and contents).
Bytes WriteRegisterFile(const RegisterFile& r);
// The file of a freshly stored register named `name` under the register file name `fileName`
// of processor `host`, as the fetch writes one (a snapshot's contents zeros, an effect
// register's none, a macro without entries): true with it in *out; false with the reason in
// *why for a name of no register kind or outside its kind, or a register name that is not 1 to
// 8 printable characters.
bool NewRegisterFile(const std::string& host, const std::string& fileName, const std::string& name,
                     uint16_t duration, Bytes* out, std::string* why);
// The register procsim holds under a register file's name: 1 with it in *out (its contents as
// a file would hold them); 0 for a file kind of no register; -1 with the reason in *why for a
// name outside its kind or a register not stored.
int HeldRegisterFile(const std::string& host, const std::string& fileName, RegisterFile* out, std::string* why);

// True when msg (one host message) is the stand-in's load or fetch request, which is then carried out.
bool RegisterFileForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
