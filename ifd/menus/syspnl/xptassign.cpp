/*
 * Turns the crosspoint set-up rows of the menu into switcher and panel messages, and turns panel
 * answers or cached values back into list lines. An encoder checks the request's id, parses its
 * value text and appends messages; a panel list read appends one message for each button, block or
 * table. The panel list decoders gather the changed keys of a message block in a Marks and print
 * them in key order through send_marked. The switcher's pair and source lists come from the
 * XptAssign and XptSource caches instead. The row tables at the end tie names, command numbers and
 * arguments to these functions.
 */
#include "menus/syspnl/xptassign.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "bridge/swr_setupitems.h"
#include "core/bytes.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/pnl_values.h"
#include "menus/fxupnl/rows.h"
#include "menus/swr/header.h"
#include "menus/syspnl/setup_reads.h"
#include "menus/syspnl/panel_walk.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"

// Source numbers 1 to 128 are the crosspoint sources; 129 to 178 name the aux buses and the
// edit and preset buses where a value may name them.
constexpr InputSignal_t val_inputsignal_new[XPT_INPUTSIGNAL_NEW_ROWS + 1] = {
    {"Primary 1", 0, 0}, {"Primary 2", 1, 0}, {"Primary 3", 2, 0}, {"Primary 4", 3, 0},
    {"Primary 5", 4, 0}, {"Primary 6", 5, 0}, {"Primary 7", 6, 0}, {"Primary 8", 7, 0},
    {"Primary 9", 8, 0}, {"Primary 10", 9, 0}, {"Primary 11", 10, 0}, {"Primary 12", 11, 0},
    {"Primary 13", 12, 0}, {"Primary 14", 13, 0}, {"Primary 15", 14, 0}, {"Primary 16", 15, 0},
    {"Primary 17", 16, 0}, {"Primary 18", 17, 0}, {"Primary 19", 18, 0}, {"Primary 20", 19, 0},
    {"Primary 21", 20, 0}, {"Primary 22", 21, 0}, {"Primary 23", 22, 0}, {"Primary 24", 23, 0},
    {"Primary 25", 24, 0}, {"Primary 26", 25, 0}, {"Primary 27", 26, 0}, {"Primary 28", 27, 0},
    {"Primary 29", 28, 0}, {"Primary 30", 29, 0}, {"Primary 31", 30, 0}, {"Primary 32", 31, 0},
    {"Primary 33", 32, 0}, {"Primary 34", 33, 0}, {"Primary 35", 34, 0}, {"Primary 36", 35, 0},
    {"Primary 37", 36, 0}, {"Primary 38", 37, 0}, {"Primary 39", 38, 0}, {"Primary 40", 39, 0},
    {"Primary 41", 40, 0}, {"Primary 42", 41, 0}, {"Primary 43", 42, 0}, {"Primary 44", 43, 0},
    {"Primary 45", 44, 0}, {"Primary 46", 45, 0}, {"Primary 47", 46, 0}, {"Primary 48", 47, 0},
    {"Primary 49", 48, 0}, {"Primary 50", 49, 0}, {"Primary 51", 50, 0}, {"Primary 52", 51, 0},
    {"Primary 53", 52, 0}, {"Primary 54", 53, 0}, {"Primary 55", 54, 0}, {"Primary 56", 55, 0},
    {"Primary 57", 56, 0}, {"Primary 58", 57, 0}, {"Primary 59", 58, 0}, {"Primary 60", 59, 0},
    {"Primary 61", 60, 0}, {"Primary 62", 61, 0}, {"Primary 63", 62, 0}, {"Primary 64", 63, 0},
    {"Primary 65", 64, 0}, {"Primary 66", 65, 0}, {"Primary 67", 66, 0}, {"Primary 68", 67, 0},
    {"Primary 69", 68, 0}, {"Primary 70", 69, 0}, {"Primary 71", 70, 0}, {"Primary 72", 71, 0},
    {"Primary 73", 72, 0}, {"Primary 74", 73, 0}, {"Primary 75", 74, 0}, {"Primary 76", 75, 0},
    {"Primary 77", 76, 0}, {"Primary 78", 77, 0}, {"Primary 79", 78, 0}, {"Primary 80", 79, 0},
    {"Black", 193, 1}, {"White", 194, 1}, {"Color Bkgd 1", 107, 1}, {"Color Bkgd 2", 82, 1},
    {"Frame Memory 1", 114, 1}, {"Frame Memory 2", 115, 1}, {"Frame Memory 3", 116, 1},
    {"Frame Memory 4", 117, 1}, {"Frame Memory 5", 118, 1}, {"Frame Memory 6", 119, 1},
    {"Frame Memory 7", 120, 1}, {"Frame Memory 8", 121, 1}, {"Color Corrector 1", 122, 1},
    {"Color Corrector 2", 123, 1}, {"FXU Monitor Video", 124, 1}, {"FXU Monitor Key", 125, 1},
    {"M/E-1 Out 1", 83, 1}, {"M/E-1 Out 2", 84, 1}, {"M/E-1 Out 3", 85, 1}, {"M/E-1 Out 4", 86, 1},
    {"M/E-1 Out 5", 87, 1}, {"M/E-1 Out 6", 88, 1}, {"M/E-1 Proc Video", 80, 1},
    {"M/E-1 Proc Key", 81, 1}, {"M/E-2 Out 1", 91, 1}, {"M/E-2 Out 2", 92, 1},
    {"M/E-2 Out 3", 93, 1}, {"M/E-2 Out 4", 94, 1}, {"M/E-2 Out 5", 95, 1}, {"M/E-2 Out 6", 96, 1},
    {"M/E-2 Proc Video", 89, 1}, {"M/E-2 Proc Key", 90, 1}, {"M/E-3 Out 1", 99, 1},
    {"M/E-3 Out 2", 100, 1}, {"M/E-3 Out 3", 101, 1}, {"M/E-3 Out 4", 102, 1},
    {"M/E-3 Out 5", 103, 1}, {"M/E-3 Out 6", 104, 1}, {"M/E-3 Proc Video", 97, 1},
    {"M/E-3 Proc Key", 98, 1}, {"P/P Out 1", 108, 1}, {"P/P Out 2", 109, 1}, {"P/P Out 3", 110, 1},
    {"P/P Out 4", 111, 1}, {"P/P Out 5", 112, 1}, {"P/P Out 6", 113, 1}, {"P/P Proc Video", 105, 1},
    {"P/P Proc Key", 106, 1}, {"AUX1", 0, 9}, {"AUX2", 1, 9}, {"AUX3", 2, 9}, {"AUX4", 3, 9},
    {"AUX5", 4, 9}, {"AUX6", 5, 9}, {"AUX7", 6, 9}, {"AUX8", 7, 9}, {"AUX9", 8, 9}, {"AUX10", 9, 9},
    {"AUX11", 10, 9}, {"AUX12", 11, 9}, {"AUX13", 12, 9}, {"AUX14", 13, 9}, {"AUX15", 14, 9},
    {"AUX16", 15, 9}, {"AUX17", 16, 9}, {"AUX18", 17, 9}, {"AUX19", 18, 9}, {"AUX20", 19, 9},
    {"AUX21", 20, 9}, {"AUX22", 21, 9}, {"AUX23", 22, 9}, {"AUX24", 23, 9}, {"AUX25", 24, 9},
    {"AUX26", 25, 9}, {"AUX27", 26, 9}, {"AUX28", 27, 9}, {"AUX29", 28, 9}, {"AUX30", 29, 9},
    {"AUX31", 30, 9}, {"AUX32", 31, 9}, {"AUX33", 32, 9}, {"AUX34", 33, 9}, {"AUX35", 34, 9},
    {"AUX36", 35, 9}, {"AUX37", 36, 9}, {"AUX38", 37, 9}, {"AUX39", 38, 9}, {"AUX40", 39, 9},
    {"AUX41", 40, 9}, {"AUX42", 41, 9}, {"AUX43", 42, 9}, {"AUX44", 43, 9}, {"AUX45", 44, 9},
    {"AUX46", 45, 9}, {"AUX47", 46, 9}, {"AUX48", 47, 9}, {"EDITPVW", 70, 9}, {"PST", 71, 9},
    {nullptr, -1, -1},
};
// The short names, which qlx_enc_setupxptassign searches by exact text, so "IN 9" has a blank and
// "IN10" has none. The row order departs from val_inputsignal_new after the frame memories, so a
// row's index here is not a source number. The null text of the last row ends the search.
constexpr InputSignal_t val_inputsignal[XPT_INPUTSIGNAL_ROWS + 1] = {
    {"IN 1", 0, 0}, {"IN 2", 1, 0}, {"IN 3", 2, 0}, {"IN 4", 3, 0}, {"IN 5", 4, 0}, {"IN 6", 5, 0},
    {"IN 7", 6, 0}, {"IN 8", 7, 0}, {"IN 9", 8, 0}, {"IN10", 9, 0}, {"IN11", 10, 0},
    {"IN12", 11, 0}, {"IN13", 12, 0}, {"IN14", 13, 0}, {"IN15", 14, 0}, {"IN16", 15, 0},
    {"IN17", 16, 0}, {"IN18", 17, 0}, {"IN19", 18, 0}, {"IN20", 19, 0}, {"IN21", 20, 0},
    {"IN22", 21, 0}, {"IN23", 22, 0}, {"IN24", 23, 0}, {"IN25", 24, 0}, {"IN26", 25, 0},
    {"IN27", 26, 0}, {"IN28", 27, 0}, {"IN29", 28, 0}, {"IN30", 29, 0}, {"IN31", 30, 0},
    {"IN32", 31, 0}, {"IN33", 32, 0}, {"IN34", 33, 0}, {"IN35", 34, 0}, {"IN36", 35, 0},
    {"IN37", 36, 0}, {"IN38", 37, 0}, {"IN39", 38, 0}, {"IN40", 39, 0}, {"IN41", 40, 0},
    {"IN42", 41, 0}, {"IN43", 42, 0}, {"IN44", 43, 0}, {"IN45", 44, 0}, {"IN46", 45, 0},
    {"IN47", 46, 0}, {"IN48", 47, 0}, {"IN49", 48, 0}, {"IN50", 49, 0}, {"IN51", 50, 0},
    {"IN52", 51, 0}, {"IN53", 52, 0}, {"IN54", 53, 0}, {"IN55", 54, 0}, {"IN56", 55, 0},
    {"IN57", 56, 0}, {"IN58", 57, 0}, {"IN59", 58, 0}, {"IN60", 59, 0}, {"IN61", 60, 0},
    {"IN62", 61, 0}, {"IN63", 62, 0}, {"IN64", 63, 0}, {"IN65", 64, 0}, {"IN66", 65, 0},
    {"IN67", 66, 0}, {"IN68", 67, 0}, {"IN69", 68, 0}, {"IN70", 69, 0}, {"IN71", 70, 0},
    {"IN72", 71, 0}, {"IN73", 72, 0}, {"IN74", 73, 0}, {"IN75", 74, 0}, {"IN76", 75, 0},
    {"IN77", 76, 0}, {"IN78", 77, 0}, {"IN79", 78, 0}, {"IN80", 79, 0}, {"BLAC", 193, 1},
    {"WHIT", 194, 1}, {"COL BKG1", 107, 1}, {"COL BKG2", 82, 1}, {"FM 1", 114, 1}, {"FM 2", 115, 1},
    {"FM 3", 116, 1}, {"FM 4", 117, 1}, {"FM 5", 118, 1}, {"FM 6", 119, 1}, {"FM 7", 120, 1},
    {"FM 8", 121, 1}, {"M/E1PR-V", 80, 1}, {"M/E1PR-K", 81, 1}, {"M/E2PR-V", 89, 1},
    {"M/E2PR-K", 90, 1}, {"M/E3PR-V", 97, 1}, {"M/E3PR-K", 98, 1}, {"P/P PR-V", 105, 1},
    {"P/P PR-K", 106, 1}, {"FXU MONV", 124, 1}, {"FXU MONK", 125, 1}, {"M/E1PGM", 83, 1},
    {"M/E1PVW", 84, 1}, {"M/E1CLN", 85, 1}, {"M/E1KPVW", 86, 1}, {"M/E2PGM", 91, 1},
    {"M/E2PVW", 92, 1}, {"M/E2CLN", 93, 1}, {"M/E2KPVW", 94, 1}, {"M/E3PGM", 99, 1},
    {"M/E3PVW", 100, 1}, {"M/E3CLN", 101, 1}, {"M/E3KPVW", 102, 1}, {"P/P PGM", 108, 1},
    {"P/P PVW", 109, 1}, {"P/P CLN", 110, 1}, {"P/P KPVW", 111, 1},
    {nullptr, -1, -1},
};
// A name's index is the block number sent to and received from the panel: "P/P" is 0, "AUX1" is 5,
// "MON1" is 69. Inserting a name in the middle would therefore renumber every block after it.
constexpr const char* val_xptassign_block_list[XPT_BLOCKS + 1] = {
    "P/P", "M/E-1", "M/E-2", "M/E-3", "EDPVW", "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6",
    "AUX7", "AUX8", "AUX9", "AUX10", "AUX11", "AUX12", "AUX13", "AUX14", "AUX15", "AUX16", "AUX17",
    "AUX18", "AUX19", "AUX20", "AUX21", "AUX22", "AUX23", "AUX24", "AUX25", "AUX26", "AUX27",
    "AUX28", "AUX29", "AUX30", "AUX31", "AUX32", "AUX33", "AUX34", "AUX35", "AUX36", "AUX37",
    "AUX38", "AUX39", "AUX40", "AUX41", "AUX42", "AUX43", "AUX44", "AUX45", "AUX46", "AUX47",
    "AUX48", "AUX49", "AUX50", "AUX51", "AUX52", "AUX53", "AUX54", "AUX55", "AUX56", "AUX57",
    "AUX58", "AUX59", "AUX60", "AUX61", "AUX62", "AUX63", "AUX64", "MON1", "MON2", "MON3", "MON4",
    "MON5", "MON6", "MON7", "MON8", "FM", "FXU1", "FXU2", "FXU3", "FXU4", "FXU5", "FXU6", "FXU7",
    "FXU8", "PP UTIL 1", "PP UTIL 2", "ME1 UTIL 1", "ME1 UTIL 2", "ME2 UTIL 1", "ME2 UTIL 2",
    "ME3 UTIL 1", "ME3 UTIL 2", "DSK1", "DSK2", "DSK3", "DSK4", "ME3 KEY1", "ME3 KEY2", "ME3 KEY3",
    "ME3 KEY4", "PP EXT FXU", "ME1 EXT FXU", "ME2 EXT FXU", "ME3 EXT FXU", "FXU UTIL1", "FXU UTIL2",
    "CCR1", "CCR2", "ME1 KEY1", "ME1 KEY2", "ME1 KEY3", "ME1 KEY4", "ME2 KEY1", "ME2 KEY2",
    "ME2 KEY3", "ME2 KEY4", "P/P SUB", "M/E1 SUB", "M/E2 SUB", "M/E3 SUB",
    nullptr,
};

// A name's index is the table number in the panel messages. Entry 15 is an empty name: the table
// select decoder can print it, but table_number stops at 14 and never returns it.
const char* const val_xptassign_table_list[17] = {
    "Main",   "Sub 1",  "Sub 2",  "Sub 3",  "Sub 4",  "Sub 5",  "Sub 6",  "Sub 7", "Sub 8",
    "Sub 9",  "Sub 10", "Sub 11", "Sub 12", "Sub 13", "Sub 14", "",       nullptr,
};

namespace {
// Builds the audio follow choices at compile time from the block names, so the two lists cannot
// drift apart. Each block keeps its own number, 255 stands for no assignment, and a null text
// closes the table.
constexpr std::array<ValEntry_t, XPT_BLOCKS + 2> audiofollow_rows()
{
    std::array<ValEntry_t, XPT_BLOCKS + 2> t{};
    for (int i = 0; i < XPT_BLOCKS; ++i)
        t[i] = {val_xptassign_block_list[i], i};
    t[XPT_BLOCKS] = {"No Assign", 255};
    t[XPT_BLOCKS + 1] = {nullptr, 0};
    return t;
}
constexpr auto kAudioFollowRows = audiofollow_rows();
}  // namespace
const ValEntry_t* const val_xptaudiofollow = kAudioFollowRows.data();

namespace {

// The numbers shared by the encoders and decoders below. kButtons bounds button numbers and pair
// numbers alike, kMaxTable is the last table that has a name, and kInhibitBit is the top bit of a
// button's 16-bit word, whose low 15 bits hold the pair.
enum {
    kModule = 1110, kMaxFields = 4, kFieldSize = 64, kButtons = 128, kMaxTable = 14,
    kLastBlock = XPT_BLOCKS - 1, kSetupAid = 10, kNameExportAid = 12,
    kCmdXptAssign = 0x1000, kCmdShift = 0x1001, kCmdTable = 0x1002, kCmdShiftAllBus = 0x102B,
    kCmdMixer = 0x1066, kCmdNameExport = 0x4100, kInhibitBit = 0x8000
};

bool put_id(int id) { return setup_put_id(id); }
// The reads of the panel lists: add, remove, read and the initial read.
bool list_read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_READ || id == CMD_INITREAD;
}

int number_fields(const char* value, long out[kMaxFields]) { return setup_number_fields(value, out, kMaxFields); }

// The two texts of "first,second" (the second may hold blanks). false without a comma.
bool two_texts(const char* value, char first[kFieldSize], char second[kFieldSize])
{
    // Splits at the first comma only, so the second text may hold commas of its own. The first
    // text must fit with its terminator, at most 63 characters; the buffers stay untouched on
    // failure, which is why callers that ignore the result start them empty. "M/E-1,Sub 2" gives
    // "M/E-1" and "Sub 2".
    const char* comma = strchr(value, ',');
    if (!comma || (size_t)(comma - value) >= kFieldSize)
        return false;
    memcpy(first, value, (size_t)(comma - value));
    first[comma - value] = '\0';
    ifd_strncpy(second, comma + 1, kFieldSize);
    return true;
}

int table_number(const char* name)
{
    // Compares the whole text, case included, and stops at table 14, so an empty name is not found
    // and gives -1 like any unknown one.
    for (int t = 0; t <= kMaxTable; ++t)
        if (strcmp(val_xptassign_table_list[t], name) == 0)
            return t;
    return -1;
}

// The reverse of val_xptassign_block_list, by exact text. Since no block has an empty name, a
// value without a comma, which leaves the caller's text empty, ends here as -1.
int block_number(const char* name)
{
    for (int b = 0; b <= kLastBlock; ++b)
        if (strcmp(val_xptassign_block_list[b], name) == 0)
            return b;
    return -1;
}

// ---- switcher messages ----

// The row's switcher header with the data after it; cmd1 bit 7 on a write.
CmdData_t* switcher_msg(ClientReqData_t* req, CmdData_t** out, const uint8_t* data, int n, bool write)
{
    // The header has to be packed first: it sets the length at which the data is appended, and the
    // write bit is then set in a byte the header filled.
    CmdData_t* node = cmddata_append(out);
    if (qlx_enc_pack_qlxheader(req, node) != 0)
        return nullptr;
    if (write)
        node->data[4] |= 0x80;
    memcpy(node->data + node->length, data, (size_t)n);
    // The message carries its own length in byte 2 as well as in the node, so both must grow by n
    // or they would disagree.
    node->data[2] = (uint8_t)(node->data[2] + n);
    node->length = (uint16_t)(node->length + n);
    // The request's send host decides: a walk of one switcher's initial read reads that
    // switcher, not the ones the set-up target names.
    qlx_update_cmddata_host(req, node);
    return node;
}

// The source row of number n (1 to 129), or null.
const InputSignal_t* source_row(long n)
{
    // Row 129 is "AUX1", the one row beyond the 128 crosspoint sources that a pair value may name
    // here.
    if (n < 1 || n > 129)
        return nullptr;
    return &val_inputsignal_new[n - 1];
}

// Source n of a pair value checked and converted; false after the handler's log line.
bool pair_source(const char* who, const char* which, long n, const InputSignal_t** row)
{
    *row = source_row(n);
    if (!*row) {
        Log_Output(3, kModule, "%s: invalide %s = [%ld].", who, which, n);
        return false;
    }
    if ((*row)->signal < 0) {
        Log_Output(3, kModule, "%s: invalide %s to convert DUMMY_NUM to PRIMARY_NUM = [%ld].", who, which, n);
        return false;
    }
    return true;
}

// "pair,video,key" to [pair][count][video class][key class][video signal][key signal].
bool pair_data(const char* who, const char* value, int count, uint8_t d[10])
{
    // Builds the ten data bytes of a pair write, each number high byte first. "5,1,81" with count
    // 1 takes row 1 (signal 0, class 0) for video and row 81, "Black" (signal 193, class 1), for
    // key, and gives 00 05 00 01 00 01 00 00 00 C1.
    long f[kMaxFields];
    int n = number_fields(value, f);
    if (n < 3) {
        Log_Output(3, kModule, "%s: illegal value [%s].", who, value);
        return false;
    }
    const InputSignal_t *v, *k;
    if (!pair_source(who, "v_src", f[1], &v) || !pair_source(who, "k_src", f[2], &k))
        return false;
    // Pair 0 is accepted here, unlike in the panel rows, where pair_ok starts at 1.
    if (f[0] < 0 || f[0] > kButtons) {
        Log_Output(3, kModule, "%s: invalide pairnum = [%ld].", who, f[0]);
        return false;
    }
    put_be16(d, (uint16_t)f[0]);
    put_be16(d + 2, (uint16_t)count);
    d[4] = (uint8_t)v->cls;
    d[5] = (uint8_t)k->cls;
    put_be16(d + 6, (uint16_t)v->signal);
    put_be16(d + 8, (uint16_t)k->signal);
    return true;
}

// The half of the caches the set-up target shows: 0 switcher 1, 1 switcher 2, -1 none (logged
// once while the target stays unset).
int target_half(const char* who, bool* logged)
{
    // Switcher 1 wins when the target names both. Finding a target clears *logged, so the line is
    // written again if the target is later lost; each caller passes its own flag and so reports
    // once for itself.
    int t = sys_read_setuptarget(nullptr);
    if (t & 1)
        return *logged = false, 0;
    if (t & 2)
        return *logged = false, 1;
    if (!*logged)
        Log_Report(REPORT_STDOUT, 3, kModule, "%s: no setup target is set.", who);
    *logged = true;
    return -1;
}

// The list answer's text: the last line when the list reached its last entry, else empty, so
// that a one-shot read ends only with the whole list.
void list_end(char* text, int size, const char* last, bool complete)
{
    // An empty text tells the reader that more of the list is still to come, so complete may be
    // true only when the final key has been seen.
    ifd_strncpy(text, complete ? last : "", (size_t)size);
}

// ---- panel messages ----

CmdData_t* panel_msg(const ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const uint8_t* d, int n,
                     bool write)
{
    return setup_panel_msg(req, out, cmd, d, n, write);
}

// The 128 reads [t][button] of a table's buttons.
void button_reads(const ClientReqData_t* req, CmdData_t** out, int t)
{
    // One message a button, so a single list request puts 128 messages in the queue.
    for (int b = 1; b <= kButtons; ++b) {
        const uint8_t d[2] = {(uint8_t)t, (uint8_t)b};
        panel_msg(req, out, kCmdXptAssign, d, 2, false);
    }
}

// One read a key 0 to last: [key].
void keyed_reads(const ClientReqData_t* req, CmdData_t** out, uint16_t cmd, int first, int last)
{
    // Both ends are included: keys 0 to 14 make 15 messages. The key is sent as one byte, so last
    // must not exceed 255.
    for (int k = first; k <= last; ++k) {
        const uint8_t d = (uint8_t)k;
        panel_msg(req, out, cmd, &d, 1, false);
    }
}

// A button number 1 to 128 of a put value; false after "<who>: illegal button_num = %u.".
bool button_ok(const char* who, long b)
{
    if (b >= 1 && b <= kButtons)
        return true;
    Log_Output(3, kModule, "%s: illegal button_num = %u.", who, (unsigned)b);
    return false;
}
bool pair_ok(const char* who, long p)
{
    if (p >= 1 && p <= kButtons)
        return true;
    Log_Output(3, kModule, "%s: illegal pair_num = %u.", who, (unsigned)p);
    return false;
}

// The form of a button write: [table byte][button][word], the word high byte first. Table 2,
// button 5, pair 9 with the inhibit bit gives 02 05 80 09. The table byte may also carry the
// insert or delete flag of sys_enc_subxptassign_edit.
void word_msg(const ClientReqData_t* req, CmdData_t** out, int tbyte, int button, uint16_t word)
{
    uint8_t d[4] = {(uint8_t)tbyte, (uint8_t)button, 0, 0};
    put_be16(d + 2, word);
    panel_msg(req, out, kCmdXptAssign, d, 4, true);
}

bool pending(int r) { return setup_item_due(r); }

// The marked keys of one list walk and their values.
struct Marks {
    // Indexed by the key itself, be it a button, block or table number, so a walk's last key must
    // stay at or below 128. A value means something only where marked is true.
    bool marked[kButtons + 1];
    int value[kButtons + 1];
};

// The lines of the marked keys first to last in order; the list is complete when last was among
// them.
template <typename Line>
int send_marked(const Marks& m, int first, int last, CmdString_t* node, char* text, int size, Line line)
{
    char buf[TALLY_VALUE_SIZE] = "";
    bool any = false;
    // Prints in key order whatever order the messages came in. A line function that refuses a
    // value must return false before it writes to buf, because buf still holds the previous line,
    // which may become the answer's text below.
    for (int k = first; k <= last; ++k) {
        if (!m.marked[k] || !line(k, m.value[k], buf, (int)sizeof buf))
            continue;
        setup_list_line(node, buf);
        any = true;
    }
    // With only buttons 1 to 100 marked the lines still go out, but the text stays empty; it is
    // filled once button 128 is among the marked keys. Without any line at all it stays empty too.
    list_end(text, size, buf, any && m.marked[last]);
    return 1;
}

// The buttons of the 0x1000 reads of a block whose words changed.
void button_marks(const ClientReqDataQueue_t* blk, Marks* m)
{
    // Callers keep their Marks in static storage, so the marks of the previous block must be
    // cleared here or they would be printed again.
    memset(m, 0, sizeof *m);
    setup_walk_panel_messages(blk, [&](const uint8_t* framed, int cmd) {
        if (cmd != kCmdXptAssign || be16(framed + 4) < 6)
            return;
        // Table and button come straight from the message, so they are checked before b is used as
        // an index. The table number is not kept: the marks do not tell buttons of different
        // tables apart.
        int t = framed[10], b = framed[11];
        if (t > kMaxTable || b < 1 || b > kButtons)
            return;
        uint16_t w = 0;
        // Only a button whose decoded item is due gets a mark; the others make no line. If the
        // block holds the same button twice, the later due word replaces the earlier one.
        if (pending(pnl_dec_xptassign(framed, &w))) {
            m->marked[b] = true;
            m->value[b] = w;
        }
    });
}

// The one-byte items [key][byte] of a block's reads of cmd (a second command, when not 0, is
// read the same way), keys up to last.
void byte_marks(const ClientReqDataQueue_t* blk, int cmd, int cmd_b, int first, int last, Marks* m)
{
    // Cleared for the same reason as in button_marks: the callers' Marks are static and outlive
    // the call.
    memset(m, 0, sizeof *m);
    setup_walk_panel_messages(blk, [&](const uint8_t* framed, int c) {
        if ((c != cmd && (cmd_b == 0 || c != cmd_b)) || be16(framed + 4) < 5)
            return;
        // The key is checked against the caller's range before it indexes the marks; a message
        // with a key outside it is passed over.
        int k = framed[10];
        if (k < first || k > last)
            return;
        uint8_t v = 0;
        // [key][byte]: the layout of the block's table byte.
        if (pending(pnl_dec_xpttableassign(framed, &v))) {
            m->marked[k] = true;
            m->value[k] = v;
        }
    });
}

}  // namespace

// ---- switcher rows ----

int sys_enc_xptassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    int id = req->cmdid;
    // Only a put sends something to the switcher. It writes one pair, hence the count of 1.
    if (put_id(id)) {
        uint8_t d[10];
        if (!pair_data("sys_enc_xptassign", req->value, 1, d))
            return -1;
        return switcher_msg(req, out, d, 10, true) ? 0 : -1;
    }
    if (id != CMD_ADD && id != CMD_READ && id != CMD_REMOVE && id != CMD_SUBSCRIBED &&
        id != CMD_UNSUBSCRIBED)
        return -1;
    // The other ids send no message and leave out alone. They work on the cached pairs of both
    // switchers: subscribing and unsubscribing move the reference counts, a read or add marks
    // every pair so that sys_dec_xptassign lists it, and a remove changes nothing.
    for (int s = 0; s < SETUP_SWR; ++s)
        for (int p = 0; p < SETUP_XPT_PAIRS; ++p) {
            BufHead_t* h = &XptAssign[s][p].h;
            if (id == CMD_SUBSCRIBED)
                setup_ref_up(h);
            else if (id == CMD_UNSUBSCRIBED)
                setup_ref_down(h);
            else if (id != CMD_REMOVE)
                setup_mark(h);
        }
    return 0;
}

// Works from the XptAssign cache alone; the message block is not used. Returns 1 when the list was
// handled, even if nothing was due, and -1 while no set-up target is set.
int sys_dec_xptassign(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    static bool logged;
    ifd_strncpy(text, "", (size_t)size);
    bool due = false;
    // Looks for work in both halves before asking for the target, so that an idle cache never
    // causes the missing target to be logged.
    for (int s = 0; s < SETUP_SWR && !due; ++s)
        for (int p = 0; p < SETUP_XPT_PAIRS && !due; ++p)
            due = XptAssign[s][p].h.sendcount != 0;
    if (!due)
        return 1;
    // Leaving here keeps the send counts as they are, so the pairs are still due once a target has
    // been set.
    int half = target_half("sys_dec_xptassign", &logged);
    if (half < 0)
        return -1;
    char line[TALLY_VALUE_SIZE] = "";
    for (int p = 1; p <= SETUP_XPT_PAIRS; ++p) {
        XptAssign_t& a = XptAssign[half][p - 1];
        if (a.h.sendcount == 0)
            continue;
        // Counted down before the signals are checked, so a pair with a signal out of range uses
        // up its turn and is logged for that turn only, instead of staying due because of the
        // refusal.
        setup_sendcount_down(&a.h);
        if (a.video_src >= 200 || a.key_src >= 200) {
            Log_Output(3, kModule, "sys_dec_xptassign: invalid v_signal = [%d], pair = [%d].",
                       a.video_src >= 200 ? a.video_src : a.key_src, p);
            continue;
        }
        // The cache holds the switcher's signals; the menus name sources by their rows.
        snprintf(line, sizeof line, "%d,%d,%d", p, sigconvert_slot(a.video_src), sigconvert_slot(a.key_src));
        setup_list_line(node, line);
    }
    // The text repeats the last line printed, and stays empty when every due pair was refused.
    ifd_strncpy(text, line, (size_t)size);
    return 1;
}

// Never sends a message, so the out parameter goes unused: the request only moves the counts of
// the source cache, and sys_dec_xptsource prints from there.
int sys_enc_xptsource(ClientReqData_t* req, CmdData_t**)
{
    if (!req)
        return -1;
    int id = req->cmdid;
    if (id != CMD_ADD && id != CMD_READ && id != CMD_REMOVE && id != CMD_SUBSCRIBED &&
        id != CMD_UNSUBSCRIBED)
        return -1;
    // Applied to the list's common head XptSrc and to each source, so both levels keep the same
    // count of subscribers. A remove falls through without a change.
    auto apply = [id](BufHead_t* h) {
        if (id == CMD_SUBSCRIBED)
            setup_ref_up(h);
        else if (id == CMD_UNSUBSCRIBED)
            setup_ref_down(h);
        else if (id != CMD_REMOVE)
            setup_mark(h);
    };
    apply(&XptSrc);
    for (int s = 0; s < SETUP_SWR; ++s)
        for (int n = 0; n < SETUP_XPT_SOURCES; ++n)
            apply(&XptSource[s][n].h);
    return 0;
}

// Prints "number,row name,own name,colour" for each due source, for example "81,Black,CAM,Green"
// when the cache holds the name CAM and colour 1 for source 81. It reads the cache, not the
// message block.
int sys_dec_xptsource(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    static bool logged;
    static const char* const kColors[3] = {"Orange", "Green", "Yellow"};
    ifd_strncpy(text, "", (size_t)size);
    bool due = XptSrc.sendcount != 0;
    for (int s = 0; s < SETUP_SWR && !due; ++s)
        for (int n = 0; n < SETUP_XPT_SOURCES && !due; ++n)
            due = XptSource[s][n].h.sendcount != 0;
    if (!due)
        return 1;
    int half = target_half("sys_dec_xptsource", &logged);
    if (half < 0)
        return -1;
    char line[TALLY_VALUE_SIZE] = "";
    for (int n = 1; n <= SETUP_XPT_SOURCES; ++n) {
        XptSource_t& e = XptSource[half][n - 1];
        // A raised count on XptSrc sends the whole list; otherwise only the sources with a count
        // of their own are printed.
        if (XptSrc.sendcount == 0 && e.h.sendcount == 0)
            continue;
        const char* row = val_inputsignal_new[n - 1].text;
        // A colour byte the panel does not name is shown as no colour.
        const char* color = e.color < 3 ? kColors[e.color] : "--";
        // The precision caps the name at 16 characters, the width that sys_enc_xptassign_name
        // sends, so a name filling that width needs no terminator to print.
        snprintf(line, sizeof line, "%u,%s,%.16s,%s", (unsigned)n, row && *row ? row : "--", e.name, color);
        setup_list_line(node, line);
        setup_sendcount_down(&e.h);
    }
    // Lowered only after the loop, because the loop tests this count for every source; lowering it
    // earlier could cut the full list short.
    setup_sendcount_down(&XptSrc);
    ifd_strncpy(text, line, (size_t)size);
    return 1;
}

// Source number n (1 to 128) of a name or colour row: the row's class in cmd2 and its signal.
namespace {
// Reads the leading number and leaves *rest at the text after any commas and blanks: "12, CAM 1"
// gives 12 and "CAM 1". A value that does not start with a number fails, and *rest is then left as
// the caller set it.
bool source_key(const char* value, long* n, const char** rest)
{
    char* end = nullptr;
    *n = strtol(value, &end, 10);
    if (end == value)
        return false;
    *rest = end + strspn(end, ", ");
    return true;
}
CmdData_t* source_msg(ClientReqData_t* req, CmdData_t** out, const InputSignal_t& row, const uint8_t* tail,
                      int ntail, bool write)
{
    // Two bytes go to the signal, so a tail may be at most 22 bytes; the longest one passed is the
    // 16-byte name.
    uint8_t d[24];
    put_be16(d, (uint16_t)row.signal);
    if (ntail > 0)
        memcpy(d + 2, tail, (size_t)ntail);
    CmdData_t* node = switcher_msg(req, out, d, 2 + ntail, write);
    // The class can be written only now, since switcher_msg packs the header that holds this byte.
    // Signal numbers repeat between classes (80 is a signal of class 1 while class 0 ends at 79),
    // so the message needs both.
    if (node)
        node->data[5] = (uint8_t)row.cls;
    return node;
}
bool source_read_id(int id) { return id == CMD_ADD || id == CMD_REMOVE || id == CMD_READ || id == CMD_INITREAD; }
}  // namespace

namespace {
// The source row a name or colour request names (its value begins with the number 1 to 128);
// *rest is the text after the number. Null after the handler's log line.
const InputSignal_t* source_request(ClientReqData_t* req, CmdData_t** out, const char* who, const char** rest)
{
    if (!req || !out || !req->cmdargp)
        return nullptr;
    int id = req->cmdid;
    if (!put_id(id) && !source_read_id(id)) {
        Log_Output(3, kModule, "%s: only PUT is available.", who);
        return nullptr;
    }
    long n = 0;
    if (!source_key(req->value, &n, rest) || n < 1 || n > SETUP_XPT_SOURCES) {
        Log_Output(3, kModule, "%s: illegal signal number, [%ld].", who, n);
        return nullptr;
    }
    // Tells the initial read how many rounds to make, one for each source, as the request itself
    // handles a single source number.
    if (id == CMD_INITREAD)
        gInitReadLoop = SETUP_XPT_SOURCES;
    return &val_inputsignal_new[n - 1];
}
}  // namespace

// A put sends the signal and the name, a read the signal alone. "1,CAM 1" writes signal 0 followed
// by the five characters and eleven zero bytes.
int sys_enc_xptassign_name(ClientReqData_t* req, CmdData_t** out)
{
    const char* name = "";
    const InputSignal_t* row = source_request(req, out, "sys_enc_xptassign_name", &name);
    if (!row)
        return -1;
    if (!put_id(req->cmdid))
        return source_msg(req, out, *row, nullptr, 0, false) ? 0 : -1;
    // A field of fixed width: a shorter name is padded with zeros, a longer one is cut at 16
    // bytes, and one of exactly 16 has no terminator.
    uint8_t field[16] = {};
    memcpy(field, name, strnlen(name, sizeof field));
    return source_msg(req, out, *row, field, 16, true) ? 0 : -1;
}

// Sends the colour as its index behind a selector byte of 1; a read sends the selector alone.
// "81,Green" writes signal 193 followed by 01 01. The word must match in case, and its index must
// agree with the colour list in sys_dec_xptsource.
int sys_enc_xptassign_color(ClientReqData_t* req, CmdData_t** out)
{
    const char* word = "";
    const InputSignal_t* rowp = source_request(req, out, "sys_enc_xptassign_color", &word);
    if (!rowp)
        return -1;
    const InputSignal_t& row = *rowp;
    if (!put_id(req->cmdid)) {
        const uint8_t sel = 0x01;
        return source_msg(req, out, row, &sel, 1, false) ? 0 : -1;
    }
    static const char* const kColors[3] = {"Orange", "Green", "Yellow"};
    int c = 0;
    while (c < 3 && strcmp(kColors[c], word) != 0)
        ++c;
    if (c == 3) {
        Log_Output(3, kModule, "sys_enc_xptassign_color: illegal color string, [%s].", word);
        return -1;
    }
    const uint8_t tail[2] = {0x01, (uint8_t)c};
    return source_msg(req, out, row, tail, 2, true) ? 0 : -1;
}

// One encoder for the recall, insert and delete rows, told apart by the cmd2 of the row that was
// reached. Only a put is accepted, and a mode that no branch covers, such as 4, is refused.
int sys_enc_xptassign_control(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !put_id(req->cmdid))
        return -1;
    static const char* const kWho = "sys_enc_xptassign_control";
    int mode = req->cmdargp->cmd2;
    uint8_t d[10] = {};
    int n = 4;
    // The recall takes nothing from the value: it always sends 1 and 128 as its two numbers.
    if (mode == 0) {
        put_be16(d, 1);
        put_be16(d + 2, kButtons);
    } else if (mode >= 1 && mode <= 3) {
        // An insert needs the new pair's sources, so it sends the full ten bytes with the count
        // 120. A delete below needs only the pair number and the count, four bytes.
        if (!pair_data(kWho, req->value, 120, d))
            return -1;
        n = 10;
    } else if (mode >= 5 && mode <= 7) {
        long f[kMaxFields];
        if (number_fields(req->value, f) < 1 || f[0] < 0 || f[0] > kButtons) {
            Log_Output(3, kModule, "%s: invalide pairnum = [%s].", kWho, req->value);
            return -1;
        }
        put_be16(d, (uint16_t)f[0]);
        put_be16(d + 2, 120);
    } else {
        return -1;
    }
    return switcher_msg(req, out, d, n, true) ? 0 : -1;
}

// Serves the older select row, which names sources by the short texts of val_inputsignal. Reads
// and gets ask for one button; a put writes one pair.
int qlx_enc_setupxptassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "qlx_enc_setupxptassign";
    if (!req || !out || !req->cmdargp)
        return -1;
    int id = req->cmdid;
    if (id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ || id == CMD_INITREAD) {
        // The button number leads the value (a client's read carries the line's "#" after it).
        char* end = nullptr;
        const long button = strtol(req->value, &end, 10);
        if (end == req->value || button < 1 || button > kButtons)
            return -1;
        // One request reads one button, so the initial read has to go round 128 times.
        if (id == CMD_INITREAD)
            gInitReadLoop = kButtons;
        // The data is [button][1], both 16 bits wide: button 5 gives 00 05 00 01. The preset last
        // byte is the low half of the second number.
        uint8_t d[4] = {0, 0, 0, 1};
        put_be16(d, (uint16_t)button);
        return switcher_msg(req, out, d, 4, false) ? 0 : -1;
    }
    if (!put_id(id)) {
        Log_Output(3, kModule, "%s: only PUT is available.", kWho);
        return -1;
    }
    // "(label:pair,source)(label:pair,source)": split at colons, commas and parentheses.
    char buf[REQ_VALUE_SIZE];
    // strtok_r writes into the text it splits, so it works on a copy and the request's value stays
    // whole for the log line.
    ifd_strncpy(buf, req->value, sizeof buf);
    const char* parts[6] = {};
    int n = 0;
    // A blank does not separate, so "IN 1" stays in one piece. "(V:12,IN 1)(K:12,BLAC)" gives V,
    // 12, IN 1, K, 12, BLAC: part 1 is the pair, part 2 the video source and part 5 the key
    // source. The labels and the second pair number are not used.
    for (char* save = nullptr, *t = strtok_r(buf, ":,()", &save); t && n < 6; t = strtok_r(nullptr, ":,()", &save))
        parts[n++] = t;
    if (n < 6) {
        Log_Output(3, kModule, "%s: illegal value [%s].", kWho, req->value);
        return -1;
    }
    auto find = [](const char* text) -> const InputSignal_t* {
        for (const InputSignal_t* r = val_inputsignal; r->text; ++r)
            if (strcmp(r->text, text) == 0)
                return r;
        return nullptr;
    };
    const InputSignal_t* v = find(parts[2]);
    if (!v) {
        Log_Output(3, kModule, "%s: illega signal source name, Video == [%s].", kWho, parts[2]);
        return -1;
    }
    const InputSignal_t* k = find(parts[5]);
    if (!k) {
        Log_Output(3, kModule, "%s: illega signal source name, Key == [%s].", kWho, parts[5]);
        return -1;
    }
    long pair = strtol(parts[1], nullptr, 10);
    Log_Output(2, kModule, "%s: Video [%s] %s, Key [%s] %s.", kWho, v->text, v->cls == 0 ? "Ext.Source" : "ReEntry",
               k->text, k->cls == 0 ? "Ext.Source" : "ReEntry");
    // The same layout as pair_data builds, filled here from rows found by name instead of by
    // number.
    uint8_t d[10];
    put_be16(d, (uint16_t)pair);
    put_be16(d + 2, 1);
    d[4] = (uint8_t)v->cls;
    d[5] = (uint8_t)k->cls;
    put_be16(d + 6, (uint16_t)v->signal);
    put_be16(d + 8, (uint16_t)k->signal);
    return switcher_msg(req, out, d, 10, true) ? 0 : -1;
}

// ---- panel rows ----

int sys_enc_xptinhibit(ClientReqData_t* req, CmdData_t** out)
{
    // A put holds "button,true" or "button,false"; any word other than "true" clears the inhibit.
    // A list read asks for all buttons of the table in num_arg1.
    static const char* const kWho = "sys_enc_xptinhibit";
    int t = req->num_arg1;
    if (list_read_id(req->cmdid)) {
        button_reads(req, out, t);
        return 0;
    }
    if (!put_id(req->cmdid))
        return -1;
    long f[kMaxFields] = {};
    char word[kFieldSize] = "", num[kFieldSize] = "";
    if (!two_texts(req->value, num, word) || number_fields(num, f) != 1) {
        Log_Output(3, kModule, "%s: illegal value [%s].", kWho, req->value);
        return -1;
    }
    if (!button_ok(kWho, f[0]))
        return -1;
    // The panel takes pair and inhibit as one word, so the pair has to be looked up and sent back
    // with the new flag. If the lookup gives no pair from 1 to 128 the request is refused, as
    // writing the word would change the assignment.
    int pair = pnl_read_xptassign(t, (int)f[0]);
    if (!pair_ok(kWho, pair))
        return -1;
    // Pair 12 goes out as 0x800C when inhibited and as 0x000C when not.
    word_msg(req, out, t, (int)f[0], (uint16_t)(pair | (strcmp(word, "true") == 0 ? kInhibitBit : 0)));
    return 0;
}

// Prints "button,true" or "button,false" from the top bit of each changed word. The static Marks
// is refilled on each call, so the function must not be entered twice at once.
int sys_dec_xptinhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    static Marks m;
    button_marks(blk, &m);
    return send_marked(m, 1, kButtons, node, text, size, [](int b, int w, char* buf, int n) {
        snprintf(buf, (size_t)n, "%d,%s", b, (w & kInhibitBit) ? "true" : "false");
        return true;
    });
}

// Takes "button,pair" and changes the pair while keeping the button's present inhibit;
// sys_enc_xptinhibit is its counterpart and keeps the pair.
int sys_enc_subxptassign(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_subxptassign";
    int t = req->num_arg1;
    if (list_read_id(req->cmdid)) {
        button_reads(req, out, t);
        return 0;
    }
    if (!put_id(req->cmdid))
        return -1;
    long f[kMaxFields] = {};
    if (number_fields(req->value, f) < 2) {
        Log_Output(3, kModule, "%s: illegal value [%s].", kWho, req->value);
        return -1;
    }
    if (!button_ok(kWho, f[0]) || !pair_ok(kWho, f[1]))
        return -1;
    int b = (int)f[0];
    // Without this lookup, a new pair would silently clear the button's inhibit, because the word
    // replaces both.
    uint16_t inh = is_xpt_inhibit(t, b) ? kInhibitBit : 0;
    // In table 0 a button always stands for the pair of its own number, so the pair given is
    // checked but not sent: "5,9" writes 5 in table 0 and 9 in any other table.
    word_msg(req, out, t, b, (uint16_t)((t == 0 ? b : f[1]) | inh));
    return 0;
}

// Masks off the inhibit bit, so the word 0x8009 of button 5 prints as "5,9".
int sys_dec_subxptassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    static Marks m;
    button_marks(blk, &m);
    return send_marked(m, 1, kButtons, node, text, size, [](int b, int w, char* buf, int n) {
        snprintf(buf, (size_t)n, "%d,%d", b, w & 0x7FFF);
        return true;
    });
}

// Sets pair and inhibit in one write, so unlike the two encoders above it needs no look at the
// present state of the button.
int sys_enc_subxptassign_inhibit(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_subxptassign_inhibit";
    int t = req->num_arg1;
    if (list_read_id(req->cmdid)) {
        button_reads(req, out, t);
        return 0;
    }
    if (!put_id(req->cmdid))
        return -1;
    // "button,pair,word"
    char nums[kFieldSize] = "", word[kFieldSize] = "";
    // Splits at the last comma, so that the two numbers stay together for number_fields and the
    // word stands alone. "5,9,true" gives "5,9" and "true".
    const char* last = strrchr(req->value, ',');
    long f[kMaxFields] = {};
    if (!last || (size_t)(last - req->value) >= kFieldSize) {
        Log_Output(3, kModule, "%s: illegal value [%s].", kWho, req->value);
        return -1;
    }
    memcpy(nums, req->value, (size_t)(last - req->value));
    ifd_strncpy(word, last + 1, sizeof word);
    // Exactly two numbers are wanted: "5,true" leaves one and is refused.
    if (number_fields(nums, f) != 2) {
        Log_Output(3, kModule, "%s: illegal value [%s].", kWho, req->value);
        return -1;
    }
    if (!button_ok(kWho, f[0]) || !pair_ok(kWho, f[1]))
        return -1;
    int b = (int)f[0];
    uint16_t inh = strcmp(word, "true") == 0 ? kInhibitBit : 0;
    // Table 0 again sends the button's own number as the pair. In table 2, "5,9,true" becomes the
    // word 0x8009.
    word_msg(req, out, t, b, (uint16_t)((t == 0 ? b : f[1]) | inh));
    return 0;
}

// Prints all of the word, "button,pair,inhibit": 0x8009 on button 5 gives "5,9,true".
int sys_dec_subxptassign_inhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    static Marks m;
    button_marks(blk, &m);
    return send_marked(m, 1, kButtons, node, text, size, [](int b, int w, char* buf, int n) {
        snprintf(buf, (size_t)n, "%d,%d,%s", b, w & 0x7FFF, (w & kInhibitBit) ? "true" : "false");
        return true;
    });
}

// Inserts or deletes a button's assignment. The rows have no decoder and the function takes puts
// only, so a read is refused.
int sys_enc_subxptassign_edit(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_subxptassign_edit";
    if (!put_id(req->cmdid))
        return -1;
    long f[kMaxFields] = {};
    if (number_fields(req->value, f) < 2) {
        Log_Output(3, kModule, "%s: illegal value [%s].", kWho, req->value);
        return -1;
    }
    if (!button_ok(kWho, f[0]) || !pair_ok(kWho, f[1]))
        return -1;
    int t = req->num_arg1, b = (int)f[0];
    // num_arg2 is 0x10 under Insert and 0x20 under Delete. Tables go up to 14, which fits in the
    // low four bits, so the two share one byte: insert in table 3 sends 0x13, delete 0x23. The
    // word carries no inhibit bit.
    word_msg(req, out, t | req->num_arg2, b, (uint16_t)(t == 0 ? b : f[1]));
    return 0;
}

// Assigns a table to a block by name: "M/E-1,Sub 2" sends block 1 and table 2. A read asks for
// every block, one message each.
int sys_enc_xpttableselect(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_xpttableselect";
    if (req->cmdid == CMD_ADD || req->cmdid == CMD_REMOVE || req->cmdid == CMD_READ ||
        req->cmdid == CMD_INITREAD) {
        keyed_reads(req, out, kCmdTable, 0, kLastBlock);
        return 0;
    }
    if (!put_id(req->cmdid))
        return -1;
    char block[kFieldSize] = "", table[kFieldSize] = "";
    // The result can be ignored because both buffers start empty: without a comma the block lookup
    // below fails and the request is refused with its log line.
    two_texts(req->value, block, table);
    int b = block_number(block);
    if (b < 0) {
        Log_Output(3, kModule, "%s: illegal block name = %s.", kWho, block);
        return -1;
    }
    int t = table_number(table);
    if (t < 0) {
        Log_Output(3, kModule, "%s: illegal table name = %s.", kWho, table);
        return -1;
    }
    const uint8_t d[2] = {(uint8_t)b, (uint8_t)t};
    panel_msg(req, out, kCmdTable, d, 2, true);
    return 0;
}

int sys_dec_xpttableselect(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    static Marks m;
    byte_marks(blk, kCmdTable, 0, 0, kLastBlock, &m);
    return send_marked(m, 0, kLastBlock, node, text, size, [](int b, int t, char* buf, int n) {
        // The list of names has entries 0 to 15; a larger number from the panel would index past
        // them, so it gives no line.
        if (t > 15)
            return false;
        snprintf(buf, (size_t)n, "%s,%s", val_xptassign_block_list[b], val_xptassign_table_list[t]);
        return true;
    });
}

namespace {
// Common to both shift mode rows, which differ only in command number, mode names and the name
// used in the log. The value is "table name,mode name", and a list read asks for tables 0 to 14.
int enc_shift(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, const ValEntry_t* modes, const char* who)
{
    if (req->cmdid == CMD_ADD || req->cmdid == CMD_REMOVE || req->cmdid == CMD_READ ||
        req->cmdid == CMD_INITREAD) {
        keyed_reads(req, out, cmd, 0, kMaxTable);
        return 0;
    }
    if (!put_id(req->cmdid))
        return -1;
    char table[kFieldSize] = "", mode[kFieldSize] = "";
    two_texts(req->value, table, mode);
    int t = table_number(table);
    if (t < 0) {
        Log_Output(3, kModule, "%s: illegal table name = %s.", who, table);
        return -1;
    }
    // A table that is not known fails the request, but an unknown mode is only logged: the
    // function returns 0 with nothing appended. A caller cannot take 0 to mean that a message was
    // built.
    int32_t v = valentry_find_text(modes, mode);
    if (v < 0) {
        // A mode the table lacks leaves the command empty.
        Log_Output(0, kModule, "%s: could not found [%s].", who, mode);
        return 0;
    }
    const uint8_t d[2] = {(uint8_t)t, (uint8_t)v};
    panel_msg(req, out, cmd, d, 2, true);
    return 0;
}
// The counterpart of enc_shift: keys are table numbers and the mode is turned back into its name
// with the same table. A mode without a name, or with an empty one, gives no line for that table.
int dec_shift(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size, uint16_t cmd,
              const ValEntry_t* modes)
{
    static Marks m;
    byte_marks(blk, cmd, 0, 0, kMaxTable, &m);
    return send_marked(m, 0, kMaxTable, node, text, size, [modes](int t, int v, char* buf, int n) {
        const char* mode = valentry_find_num(modes, v);
        if (!mode || !*mode)
            return false;
        snprintf(buf, (size_t)n, "%s,%s", val_xptassign_table_list[t], mode);
        return true;
    });
}
}  // namespace

int sys_enc_xptshiftmode(ClientReqData_t* req, CmdData_t** out)
{
    return enc_shift(req, out, kCmdShift, val_xptshiftmode, "sys_enc_xptshiftmode");
}
int sys_dec_xptshiftmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return dec_shift(blk, node, text, size, kCmdShift, val_xptshiftmode);
}
int sys_enc_xptshiftallbusmode(ClientReqData_t* req, CmdData_t** out)
{
    return enc_shift(req, out, kCmdShiftAllBus, val_shiftallbusmode, "sys_enc_xptshiftallbusmode");
}
int sys_dec_xptshiftallbusmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return dec_shift(blk, node, text, size, kCmdShiftAllBus, val_shiftallbusmode);
}

// Recalls the defaults of one table, given by number and not by name. The command number comes
// from the menu row, so the row and not this function decides which command is sent.
int sys_enc_xptdefaultrecall(ClientReqData_t* req, CmdData_t** out)
{
    if (!put_id(req->cmdid))
        return -1;
    long f[kMaxFields];
    if (number_fields(req->value, f) < 1)
        return -1;
    uint8_t t = (uint8_t)f[0];  // taken as a byte
    if (t > kMaxTable) {
        Log_Output(3, kModule, "sys_enc_xptdefaultrecall: illegal table_num = %u.", t);
        return -1;
    }
    panel_msg(req, out, req->cmdargp->cmd1, &t, 1, true);
    return 0;
}

// Takes "source,destination" as table numbers and sends them in that order, under the command
// number of the menu row.
int sys_enc_xpttablecopy(ClientReqData_t* req, CmdData_t** out)
{
    if (!put_id(req->cmdid))
        return -1;
    long f[kMaxFields];
    if (number_fields(req->value, f) < 2)
        return -1;
    if (f[0] < 0 || f[0] > kMaxTable) {
        Log_Output(3, kModule, "sys_enc_xpttablecopy: illegal src_table_num = %u.", (unsigned)f[0]);
        return -1;
    }
    // The destination starts at 1 while the source starts at 0: the main table can be copied from
    // but not overwritten.
    if (f[1] < 1 || f[1] > kMaxTable) {
        Log_Output(3, kModule, "sys_enc_xpttablecopy: illegal dest_table_num = %u.", (unsigned)f[1]);
        return -1;
    }
    const uint8_t d[2] = {(uint8_t)f[0], (uint8_t)f[1]};
    panel_msg(req, out, req->cmdargp->cmd1, d, 2, true);
    return 0;
}

// A put needs three numbers, and the middle one is sent as 16 bits, high byte first: "3,260,1"
// gives 03 01 04 01. The list read starts at key 1, as there is no button 0.
int sys_enc_mixerxptassign(ClientReqData_t* req, CmdData_t** out)
{
    if (list_read_id(req->cmdid)) {
        keyed_reads(req, out, kCmdMixer, 1, kButtons);
        return 0;
    }
    if (!put_id(req->cmdid))
        return -1;
    long f[kMaxFields];
    if (number_fields(req->value, f) < 3)
        return -1;
    // Passed on as they are: the panel checks them.
    uint8_t d[4] = {(uint8_t)f[0], 0, 0, (uint8_t)f[2]};
    put_be16(d + 1, (uint16_t)f[1]);
    panel_msg(req, out, kCmdMixer, d, 4, true);
    return 0;
}

int sys_dec_mixerxptassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    static Marks m;
    // Does the work of button_marks by hand, because this message has no table byte: the button is
    // the first data byte and the 16-bit value follows it directly.
    memset(&m, 0, sizeof m);
    setup_walk_panel_messages(blk, [&](const uint8_t* framed, int cmd) {
        if (cmd != kCmdMixer || be16(framed + 4) < 5)
            return;
        int b = framed[10];
        if (b < 1 || b > kButtons)
            return;
        uint16_t v = 0;
        if (pending(pnl_dec_short_std_setup(framed, &v))) {
            m.marked[b] = true;
            m.value[b] = v;
        }
    });
    // Prints "button,value" only; the third number that a put sends does not appear in the list.
    return send_marked(m, 1, kButtons, node, text, size, [](int b, int v, char* buf, int n) {
        snprintf(buf, (size_t)n, "%d,%d", b, v);
        return true;
    });
}

// Exports names for sources or destinations. A put sends [number][selector][0], where the selector
// is the row's num_arg1, 1 for "Src" and 2 for "Dest".
int pnl_enc_tally_nameexport(ClientReqData_t* req, CmdData_t** out)
{
    int id = req->cmdid;
    // Relies on the order of the command ids: it takes the span from CMD_ADD to CMD_INITREAD and
    // then removes the three that have no message here. A new id placed inside that span would be
    // accepted.
    if (id < CMD_ADD || id > CMD_INITREAD || id == CMD_UNKNOWN || id == CMD_SUBSCRIBED ||
        id == CMD_UNSUBSCRIBED)
        return -1;
    if (put_id(id)) {
        long f[kMaxFields];
        if (number_fields(req->value, f) < 1)
            return -1;
        const uint8_t d[3] = {(uint8_t)f[0], (uint8_t)req->num_arg1, 0};
        panel_msg(req, out, kCmdNameExport, d, 3, true);
        return 0;
    }
    // The remaining ids send the bare command without data, so the request does not say which row
    // asked; the decoder sorts that out. Only CMD_ASSIGN marks it as a write.
    panel_msg(req, out, kCmdNameExport, nullptr, 0, id == CMD_ASSIGN);
    return 0;
}

int pnl_dec_tally_nameexport(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    static uint8_t rec[BRIDGE_MSG_MAX];
    // Both rows share one command, so an answer is printed only on the row whose num_arg1 equals
    // the selector in rec[9]. An answer for the other row, or one that is not due, leaves the text
    // empty and still returns 0; only a failed record read gives -1.
    int flag = pnl_dec_read_record(blk, rec, "pnl_dec_tally_nameexport");
    if (flag < 0)
        return -1;
    // [aid][command][number][selector][0]
    if ((TallyMode || (flag & BUFHEAD_NEEDSEND)) && node && rec[9] == node->num_arg1)
        snprintf(text, (size_t)size, "%d", rec[8]);
    return 0;
}

// ---- initial-read rows ----

namespace {
bool commandsetup_id(int id) { return setup_commandsetup_id(id); }
}  // namespace

// Serves the numbered option rows: table and button come from the row's position in the tree and
// the value holds just "pair" or "pair,inhibit". Without a put it sends the two-byte request for
// that button.
int commandsetup_enc_xptassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!commandsetup_id(req->cmdid))
        return -1;
    int t = req->num_arg1, b = req->num_arg2;
    if (t > 4) {
        Log_Output(0, kModule, "commandsetup_enc_xptassign: Illegal table number = [%u].", (unsigned)t);
        return -1;
    }
    if (b < 1 || b > kButtons) {
        Log_Output(0, kModule, "commandsetup_enc_xptassign: Illegal xpt button number = [%u].", (unsigned)b);
        return -1;
    }
    uint8_t d[4] = {(uint8_t)t, (uint8_t)b, 0, 0};
    int n = 2;
    bool write = req->cmdid == CMD_ASSIGN;
    if (put_id(req->cmdid)) {
        long f[kMaxFields] = {};
        int k = number_fields(req->value, f);
        // Pairs up to 1000 pass here, far more than the 128 of the set-up rows above, and all of
        // them stay clear of the inhibit bit.
        if (k < 1 || f[0] < 1 || f[0] > 1000) {
            Log_Output(0, kModule, "commandsetup_enc_xptassign: Illegal pair number = [%u].", (unsigned)(k < 1 ? 0 : f[0]));
            return -1;
        }
        // A second number other than 0 sets the inhibit: "12,1" writes 0x800C, while "12,0" and
        // "12" write 0x000C. Leaving it out thus clears the inhibit and does not keep it.
        put_be16(d + 2, (uint16_t)(f[0] | (k >= 2 && f[1] != 0 ? kInhibitBit : 0)));
        n = 4;
        write = true;
    }
    panel_msg(req, out, kCmdXptAssign, d, n, write);
    return 0;
}

// The 4 matches the numbered rows 0 to 4 of kOptShift; raising one means raising the other.
int commandsetup_enc_xptshiftmode(ClientReqData_t* req, CmdData_t** out)
{
    return setup_commandsetup_byte(req, out, kCmdShift, 4, 2,
                                   "commandsetup_enc_xptshiftmode: Illegal table number = [%u].",
                                   "commandsetup_enc_xptshiftmode: Illegal shiftmode = [%u].");
}

// The 93 matches the numbered rows 0 to 93 of kOptBlocks, which end at "ME3 UTIL 2" in the block
// list; the later blocks can be reached only by name, through sys_enc_xpttableselect.
int commandsetup_enc_xpttblassign(ClientReqData_t* req, CmdData_t** out)
{
    return setup_commandsetup_byte(req, out, kCmdTable, 93, 4,
                                   "commandsetup_enc_xpttblassign: Illegal block number = [%u].",
                                   "commandsetup_enc_xpttblassign: Illegal tablenum = [%u].");
}

// ---- rows ----

namespace {
// Switcher messages go to the switchers the set-up target names (row flag 0x20).
constexpr uint32_t kTargetRouted = 0x20000000u;
constexpr uint16_t kPanelRead = 0x01;
// Loop rows of both switchers, one index counted from 1.
constexpr uint16_t kSwitcherLoop = 0x586;

// A leaf for the panel's set-up messages. It names no table: the encoders read num_arg1, which an
// enclosing node such as TABLE_NODE supplies.
#define PANEL(name, cmd1, enc, dec) MENU_LEAF(name, CW(CW_AID, kSetupAid), cmd1, 0, enc, dec)
// The same leaf with kPanelRead added, which marks the row as one to be read.
#define PANEL_READ(name, cmd1, enc, dec) MENU_LEAF_READ(name, CW(CW_AID, kSetupAid), cmd1, 0, enc, dec, kPanelRead)

// "List" is answered from the cache for all sources, while "Name" and "LCD Color" send a switcher
// message for a single source, so those two carry the loop flag and have no decoder.
const CmdArg_t kSourceRows[] = {
    SYS_PAIR("List", 0, 0, 0, xptsource),
    MENU_LEAF_READ("Name", 0, 0x35, 0, sys_enc_xptassign_name, nullptr, kSwitcherLoop),
    MENU_LEAF_READ("LCD Color", 0, 0x39, 0, sys_enc_xptassign_color, nullptr, kSwitcherLoop),
    CMDARG_END,
};

// Inhibit, Assign and Assign/Inhibit of the table in num_arg1.
const CmdArg_t kTableButtonRows[] = {
    PANEL("Inhibit", kCmdXptAssign, sys_enc_xptinhibit, sys_dec_xptinhibit),
    PANEL("Assign", kCmdXptAssign, sys_enc_subxptassign, sys_dec_subxptassign),
    PANEL("Assign/Inhibit", kCmdXptAssign, sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit),
    CMDARG_END,
};
// Gives the shared rows their table: n arrives as num_arg1 in the three encoders, so a single row
// array serves all fourteen tables.
#define TABLE_NODE(n) MENU_NODE("Table" #n " Button Assign", CW(CW_NUMARG1, n), kTableButtonRows)

// "Sub 1" to "Sub 4" of one Multi Xpt Assign item.
#define SUB_ROWS(enc, dec)                                                                      \
    MENU_LEAF("Sub 1", CW(CW_NUMARG1, 1), kCmdXptAssign, 0, enc, dec),                         \
        MENU_LEAF("Sub 2", CW(CW_NUMARG1, 2), kCmdXptAssign, 0, enc, dec),                     \
        MENU_LEAF("Sub 3", CW(CW_NUMARG1, 3), kCmdXptAssign, 0, enc, dec),                     \
        MENU_LEAF("Sub 4", CW(CW_NUMARG1, 4), kCmdXptAssign, 0, enc, dec), CMDARG_END
const CmdArg_t kMultiInhibit[] = {SUB_ROWS(sys_enc_xptinhibit, sys_dec_xptinhibit)};
const CmdArg_t kMultiAssign[] = {SUB_ROWS(sys_enc_subxptassign, sys_dec_subxptassign)};
const CmdArg_t kMultiAssignInhibit[] = {SUB_ROWS(sys_enc_subxptassign_inhibit, sys_dec_subxptassign_inhibit)};
#undef SUB_ROWS
// Here the item comes first and the table second, the reverse of the TABLE_NODE rows; both orders
// end in the same encoders with the same num_arg1.
const CmdArg_t kSubTableAssign[] = {
    MENU_NODE("Inhibit", 0, kMultiInhibit),
    MENU_NODE("Assign", 0, kMultiAssign),
    MENU_NODE("Assign/Inhibit", 0, kMultiAssignInhibit),
    CMDARG_END,
};
const CmdArg_t kMultiRows[] = {
    MENU_NODE("Sub Table Assign", 0, kSubTableAssign),
    PANEL("Xpt Shift Mode", kCmdShift, sys_enc_xptshiftmode, sys_dec_xptshiftmode),
    PANEL_READ("Shift Mode", kCmdShiftAllBus, sys_enc_xptshiftallbusmode, sys_dec_xptshiftallbusmode),
    CMDARG_END,
};

// Insert and Delete: "Main" and "Table1" to "Table14", each with its Assign row.
const CmdArg_t kEditAssign[] = {
    PANEL("Assign", kCmdXptAssign, sys_enc_subxptassign_edit, nullptr),
    CMDARG_END,
};
#define EDIT_NODE(n) MENU_NODE("Table" #n, CW(CW_NUMARG1, n), kEditAssign)
// One array hangs under both Insert and Delete. The table comes from here in num_arg1 and the
// operation from the parent in num_arg2, and sys_enc_subxptassign_edit joins the two into one
// byte.
const CmdArg_t kEditTables[] = {
    MENU_NODE("Main", CW(CW_NUMARG1, 0), kEditAssign),
    EDIT_NODE(1), EDIT_NODE(2), EDIT_NODE(3), EDIT_NODE(4), EDIT_NODE(5), EDIT_NODE(6), EDIT_NODE(7),
    EDIT_NODE(8), EDIT_NODE(9), EDIT_NODE(10), EDIT_NODE(11), EDIT_NODE(12), EDIT_NODE(13), EDIT_NODE(14),
    CMDARG_END,
};
#undef EDIT_NODE

// The numbers 1 and 2 are sent as the selector and compared with the answer's selector byte, so
// they are part of the message and not just row numbers.
const CmdArg_t kNameExportRows[] = {
    MENU_LEAF_READ("Src", CW(CW_NUMARG1, 1), kCmdNameExport, 0, pnl_enc_tally_nameexport, pnl_dec_tally_nameexport,
                   kPanelRead),
    MENU_LEAF_READ("Dest", CW(CW_NUMARG1, 2), kCmdNameExport, 0, pnl_enc_tally_nameexport, pnl_dec_tally_nameexport,
                   kPanelRead),
    CMDARG_END,
};

// mode lands in the row's cmd2, where sys_enc_xptassign_control reads it. The rows use 0 for the
// recall, 1 to 3 for inserts and 5 to 7 for deletes, the same ranges that the encoder tests.
#define CONTROL(name, mode) MENU_LEAF(name, 0, 0x3C, mode, sys_enc_xptassign_control, nullptr)
// Mixes both kinds of row: "Assign", "Source" and the CONTROL rows talk to the switcher, while the
// PANEL rows and the nodes with button assignments talk to the panel. Several names lead to the
// same command, such as "Table Select" and "Table Assign", which differ only in the read flag.
const CmdArg_t kXptAssignRows[] = {
    SYS_PAIR("Assign", 0, 0x30, 0, xptassign),
    MENU_NODE("Source", 0, kSourceRows),
    CONTROL("Main Default Recall", 0), CONTROL("Insert V", 1), CONTROL("Insert K", 2),
    CONTROL("Insert VK", 3), CONTROL("Delete V", 5), CONTROL("Delete K", 6), CONTROL("Delete VK", 7),
    // The panel's own byte items.
    PANEL("Button Enable", 0x104E, pnl_enc_byte_std, pnl_dec_byte_std),
    PANEL("Button No", 0x104F, pnl_enc_byte_std, pnl_dec_byte_std),
    PANEL("Audio Follow", 0x1051, pnl_enc_byte_std, pnl_dec_byte_std),
    PANEL("Inhibit", kCmdXptAssign, sys_enc_xptinhibit, sys_dec_xptinhibit),
    MENU_ROW("Multi Xpt Assign", CW(CW_AID, kSetupAid), kCmdTable, 0, kMultiRows, sys_enc_xpttableselect,
             sys_dec_xpttableselect, -1),
    TABLE_NODE(1), TABLE_NODE(2), TABLE_NODE(3), TABLE_NODE(4), TABLE_NODE(5), TABLE_NODE(6),
    TABLE_NODE(7), TABLE_NODE(8), TABLE_NODE(9), TABLE_NODE(10), TABLE_NODE(11), TABLE_NODE(12),
    TABLE_NODE(13), TABLE_NODE(14),
    MENU_NODE("Insert", CW(CW_NUMARG2, 0x10), kEditTables),
    MENU_NODE("Delete", CW(CW_NUMARG2, 0x20), kEditTables),
    PANEL_READ("Table Select", kCmdTable, sys_enc_xpttableselect, sys_dec_xpttableselect),
    PANEL("Table Assign", kCmdTable, sys_enc_xpttableselect, sys_dec_xpttableselect),
    PANEL("Xpt Shift Mode", kCmdShift, sys_enc_xptshiftmode, sys_dec_xptshiftmode),
    PANEL_READ("Display Shift Mode", kCmdShiftAllBus, sys_enc_xptshiftallbusmode, sys_dec_xptshiftallbusmode),
    PANEL("Sub Default Recall", 0x104A, sys_enc_xptdefaultrecall, nullptr),
    PANEL("Table Copy", 0x104B, sys_enc_xpttablecopy, nullptr),
    PANEL_READ("Mixer Xpt Assign", kCmdMixer, sys_enc_mixerxptassign, sys_dec_mixerxptassign),
    MENU_NODE("Name Export", CW(CW_AID, kNameExportAid), kNameExportRows),
    CMDARG_END,
};
#undef CONTROL
#undef TABLE_NODE

const CmdArg_t kPanelRows[] = {
    MENU_NODE("Xpt Assign", CW(CW_EA, 0x20) | kTargetRouted, kXptAssignRows),
    CMDARG_END,
};

// "Setup@Panel@Xpt Assign@Select": the old names' select row.
const CmdArg_t kOldSelectRows[] = {
    MENU_LEAF_READ("Select", 0, 0x30, 0, qlx_enc_setupxptassign, nullptr, kSwitcherLoop),
    CMDARG_END,
};
const CmdArg_t kOldPanelRows[] = {
    MENU_NODE("Xpt Assign", CW(CW_EA, 0x20) | kTargetRouted, kOldSelectRows),
    CMDARG_END,
};
const CmdArg_t kOldSetupRows[] = {
    MENU_NODE("Panel", 0, kOldPanelRows),
    CMDARG_END,
};
const CmdArg_t kOldRootRows[] = {
    MENU_NODE("Setup", 0, kOldSetupRows),
    CMDARG_END,
};

// "Option@Setup@Xpt": buttons 1 to 128 of tables 0 to 4, shift modes of tables 0 to 4, blocks
// 0 to 93.
constexpr auto kOptButtons = menu_numbered<kButtons>(
    1, CW_NUMARG2, 0, MENU_LEAF_READ("", 0, kCmdXptAssign, 0, commandsetup_enc_xptassign, nullptr, kPanelRead));
// The outer number fills num_arg1 with the table and the inner one num_arg2 with the button, as
// commandsetup_enc_xptassign expects. Five tables of 128 buttons make 640 rows to walk.
constexpr auto kOptTables = menu_numbered<5>(0, CW_NUMARG1, 0, MENU_NODE_WALK("", 0, kOptButtons.data(), kPanelRead));
constexpr auto kOptShift = menu_numbered<5>(
    0, CW_NUMARG1, 0, MENU_LEAF_READ("", 0, kCmdShift, 0, commandsetup_enc_xptshiftmode, nullptr, kPanelRead));
constexpr auto kOptBlocks =
    menu_numbered<94>(0, CW_NUMARG1, 0, MENU_LEAF("", 0, kCmdTable, 0, commandsetup_enc_xpttblassign, nullptr));
// "Assign" and "Shift" are walked with the panel read flag; "Table" is a plain node and its leaves
// lack the flag as well, so it takes no part in that walk.
const CmdArg_t kOptXptRows[] = {
    MENU_NODE_WALK("Assign", 0, kOptTables.data(), kPanelRead),
    MENU_NODE_WALK("Shift", 0, kOptShift.data(), kPanelRead),
    MENU_NODE("Table", 0, kOptBlocks.data()),
    CMDARG_END,
};
const CmdArg_t kOptSetupRows[] = {
    MENU_NODE_WALK("Xpt", CW(CW_AID, kSetupAid), kOptXptRows, kPanelRead),
    CMDARG_END,
};
#undef PANEL_READ
#undef PANEL

// The three areas hang the row trees on the menu by path: the set-up rows, the old names and the
// option rows. They keep to the row arrays above, so those must stay in static storage.
TreeArea gXptAssignArea("Engineering Setup@Panel", kPanelRows);
TreeArea gXptOldSelectArea("", kOldRootRows);
TreeArea gXptOptionArea("Option@Setup", kOptSetupRows);
}  // namespace

namespace {
// The cross-point pair and source lists give lines only for entries setup_mark raised.
TallyCountedDecoders gXptListsCounted(setup_mark_count, {sys_dec_xptassign, sys_dec_xptsource});
}  // namespace
