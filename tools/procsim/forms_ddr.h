#pragma once
// The disk recorders and VTRs the panel drives on its DCU serial ports (aid 14), as far as the
// device control pages need them:
// - "ddr files <device> <name>..." keeps the file list of device 1 to 12 (file n: number n,
//   updated Dec.<n>.2026 09:<n>, length 00:00:<10 + n>:00); "ddr clear" forgets every list;
// - a File List Update demand (0x2300, the device key) is answered as the panel does, one notice
//   every few VD ticks: Notice Start 0, a Notice Info for each file (number, total, the two date
//   words, length, the name in 24 bytes), Notice Complet 0; a Cancel (0x2301) drops the notices
//   not sent yet;
// - Load (0x2305, second key 0) makes the file the device's current file, New File (second key
//   1) adds it to the list and makes it current, Unload (0x2308) empties it; each reports the
//   current file (0x2307);
// - "ddr port <dcu 1|2> <port 1-30> <device 1-12> <type> [<ddr type>]" sets a port up as the
//   set-up pages would (its device type code, the panel's device assignment, the device's own
//   file list and, for a ZD9P or VDCP recorder, its DDR type code) and reports the items; reads
//   of port items nobody set are answered "No Assign";
// - "ddr page <page> <device>" sends the panel's page request "Page#<page>,D<nn>".
// None of the demands is stored or echoed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

// True when msg (one host message from the host byte) is a file-list demand; answered here.
bool DdrForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
// A read of a DCU port item the store holds nothing for: answered with the value of a port that
// was never set up. True when answered.
bool DdrPortDefault(LinkId link, const uint8_t* msg, size_t len, ItemSink& out);
// Sends the next paced notice when one is due; called at every VD tick of the panel link.
void DdrTick(ItemSink& out);
// The control line after "ddr". "ok\n" or "error ...\n".
std::string DdrControl(const std::string& rest, ItemSink& out);
