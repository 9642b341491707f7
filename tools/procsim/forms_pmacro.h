#pragma once
// The panel's macro registers (1 to 250). Their names, lock and stored state are the effect
// registers of the macro region (68) that the panel reports; each also keeps its entry lines,
// the text the panel runs. Their exchange file is the text file "PNL_nnnn.PMR":
//   - empty lines, then the header "PNL 0001PNL_nnnn.PMR<name>" (columns 0-2 "PNL", 8-11 "PNL_"
//     and 16-19 ".PMR" checked; the name from column 20);
//   - entry lines "Event?,...", "Continue?,..." or "#?,..."; other lines are skipped, and lines
//     past the 1024th entry are ignored;
//   - line ends LF, CR or CR LF, kept as the file has them.
// A register keeps the first 8 characters of the name; a file is written back with the
// register's name and number in its header.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts.h"

enum { PMACRO_REGION = 68, PMACRO_LAST = 250, PMACRO_FILE_MAX = 65535, PMACRO_LINE_MAX = 1023 };

// Reads a macro file: 1 with the name (NUL-padded) and the entry lines (each ended by the
// file's line end, the first line end first) in *name and *body; -1 with the reason in *why
// for an empty or too long file, a line over 1023 characters, no header or a header that
// fails its check, an unreadable name.
int ReadPanelMacroFile(const Bytes& data, uint8_t name[8], Bytes* body, std::string* why);
// The file of register n with that name and entry lines.
Bytes WritePanelMacroFile(int n, const uint8_t name[8], const Bytes& body);
// The control line after "macro" when it is "store <register> <name> [locked]" (an empty
// macro, reported as the panel reports a stored register) or "line <register> <entry>" (one
// entry line appended to a stored register): the reply, "" for another verb.
std::string PanelMacroControl(const std::string& verb, const std::string& rest, ItemSink& out);
