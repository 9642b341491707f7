#pragma once
// Pieces the frame-memory handlers (hd_fmem*.cpp) share: message building with D0.. as the data
// bytes after cmd2, the trace and hex print every handler ends with, and the mirror read of a
// subscribed item's value.
#include <cstdint>
#include <string>

#include "core/tree.h"
#include "menus/swr/hd_util.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

namespace fmemhd {

enum : uint8_t { kEaProc1 = 0x14, kEaProc2 = 0x15, kPairBit = 0x80 };

using swrhd::put_or_set;
// A fresh node at the end of *out with the row's header packed (bc 3); null on failure.
CmdData_t* begin(ClientReqData_t* req, CmdData_t** out);
// Data byte i (D0 first) of a node whose header is packed.
inline uint8_t& D(CmdData_t* n, int i) { return n->data[6 + i]; }
// A name field: text cut at len characters, padded with pad.
void put_name(CmdData_t* n, const std::string& text, int len, uint8_t pad = 0);
// Host update of the chain, the finished bytes printed at log level 0, rc.
int finish(ClientReqData_t* req, CmdData_t** out, int rc);
void trace(int module, const char* who, const char* what);
// finish() with the handler's EXIT line.
int leave(ClientReqData_t* req, CmdData_t** out, int rc, int module, const char* who);

// A handler's call: its ENTER line when made, the verb, and end() with the EXIT line.
struct Call {
    ClientReqData_t* req;
    CmdData_t** out;
    int module;
    const char* who;
    int id;
    bool w;  // put or set
    Call(ClientReqData_t* r, CmdData_t** o, int m, const char* name);
    // A write, a read, or (when assign) "assign".
    bool any(bool assign) const;
    // A fresh packed node when ok, else null.
    CmdData_t* node(bool ok) const { return ok ? begin(req, out) : nullptr; }
    int end(int rc) const { return leave(req, out, rc, module, who); }
    // end(0) with the write bit for a write or "assign".
    int written(CmdData_t* n) const;
};

// A decoder's read of its block's first framed read. The value bytes (after the address) or
// null when the read does not rebuild (logged under who); their count in *n and the item's
// flag in *flag. *due: a value is to be given.
const uint8_t* read_value(ClientReqDataQueue_t* blk, CmdString_t* node, int* n, int* flag,
                          bool* due, int module, const char* who);
// A decimal field; anything that is no number reads as 0.
int num(const std::string& s);

}  // namespace fmemhd
