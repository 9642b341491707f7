/*
 * Turns a text client's line into binary commands and puts them on the send queue.
 * process_client_command finds the verb, analyze_client_arg walks the menu tables down to a row
 * while filling the request, and encode_command has the row's encoder build a chain of data
 * blocks, which it frames and then queues, subscribes or unsubscribes by verb. The request, the
 * work text and the output buffers are static, so one line must be finished before the next
 * begins. The rest limits logging: refused paths are remembered, and refill buckets, one for a
 * client and one shared, bound the refusal lines written.
 */
#include "core/parser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>

#include "core/ini.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/net.h"
#include "core/scale.h"
#include "core/sendpace.h"
#include "core/subscribe.h"
#include "core/util.h"

// The last request assigned to a knob, stored as a copy by add_to_knobdmb and zeroed by
// release_knob.
ClientReqData_t Knobdmb[KNOB_MAX];

namespace {
enum {
    kProcessModule = 31,
    kVerbModule = 32,
    kArgModule = 34,
    kKnobModule = 35,
    kEncodeModule = 38,
    kCreateModule = 39,
    kWordModule = 30,
    kOneWordModule = 2102,
    kRawModule = 36
};

struct Verb {
    const char* name;
    int id;
};
const Verb Client_cmd[] = {
    {"login", CMD_LOGIN}, {"logout", CMD_LOGOUT}, {"add", CMD_ADD},
    {"remove", CMD_REMOVE}, {"put", CMD_PUT}, {"get", CMD_GET},
    {"assign", CMD_ASSIGN}, {"set", CMD_SET}, {"read", CMD_READ},
    {"initread", CMD_INITREAD}, {"raw", CMD_RAW}, {"default", CMD_DEFAULT},
};
// The id is also the index into Knobdmb and the knob byte of the assign command. 255 must stay
// unused, since analyze_knobid returns it for no match.
const Verb client_devicecode[] = {{"Knob0", 0}, {"Knob1", 1}, {"Knob2", 2},
                                  {"Knob3", 3}, {"Knob4", 4}, {"TenKey", 5}};

ClientReqData_t gRequest;
// Set once a refused relative step of the request being encoded has been logged.
bool gStepLogged;
uint8_t gFramed[FRAMED_MAX];
// The extra room over gFramed covers the nine-byte head that create_assign_command puts before the
// data.
uint8_t gAssign[FRAMED_MAX + 16];

// Cuts text in place at the first separator and points next behind it. Returns 1 when that
// separator is the first of seps, 0 for another one, -1 when there is none. With "#@",
// "Info@Status Report#true" gives 0 and "Info", then 1 and "Status Report", leaving "true".
int cut_words(const char* seps, char* text, char** next, bool skip, const char* fn, int module)
{
    size_t n = strlen(seps);
    if (n > 16) {
        Log_Output(0, module, "%s: WARNING, number of separaters should be up to [%d].", fn, 16);
        n = 16;
    }
    char* p = text;
    for (; *p; ++p)
        if (memchr(seps, *p, n))
            break;
    // Without a separator the text is left uncut and next points at its end.
    if (!*p) {
        *next = p;
        return -1;
    }
    char c = *p;
    *p = '\0';
    char* q = p + 1;
    // Skipping makes "a@@b" the same as "a@b". It takes in the whole set, so with "#@" a value
    // loses any '#' or '@' at its start.
    if (skip)
        while (*q && memchr(seps, *q, n))
            ++q;
    *next = q;
    return c == seps[0] ? 1 : 0;
}

// Outside text for the log: control and non-ASCII bytes (and the backslash) written as \xNN, at
// most `shown` bytes of it. True when the text went on beyond that.
bool safe_text(const char* in, char* out, size_t outsize, size_t shown)
{
    size_t k = 0, i = 0;
    // The margin of 5 is one escape of four characters plus the terminator, so an escape is never
    // cut in half.
    for (; in[i] && i < shown && k + 5 < outsize; ++i) {
        unsigned char c = (unsigned char)in[i];
        // The backslash is escaped as well, so that an escape in the log cannot be mistaken for
        // the same characters sent by a client: a line feed shows as \x0A, a backslash as \x5C.
        if (c < 0x20 || c >= 0x7F || c == '\\')
            k += (size_t)snprintf(out + k, outsize - k, "\\x%02X", c);
        else
            out[k++] = (char)c;
    }
    out[k] = '\0';
    return in[i] != '\0';
}

// A request's dump is 1.6 KB: a path is dumped once (a notice registration fails the same way
// at each page visit, a put's refused values each time), later dumps of it counted; and at most
// kDumpsKept paths a period are dumped, the rest counted too.
enum { kDumpsKept = 100, kDumpedPathsKept = 4096 };
std::unordered_set<std::string> gDumped;

// False when the dump is counted instead of written.
bool dump_wanted(const ClientReqData_t* d)
{
    // Returns before the path enters gDumped, so a dump that may never be written does not use up
    // the path's one dump.
    if (Log_Holding())
        return true;  // held: written only if the line is served after all
    std::string path(d->arg, strnlen(d->arg, sizeof d->arg));
    // The value is dropped from the key: dumps of one path with different values count as the
    // same.
    path.resize(strcspn(path.c_str(), "#"));
    if (gDumped.count(path))
        return Log_RepeatAdmit("encode_command: request dump of a path dumped before", 0, 3, kEncodeModule);
    if (!Log_RepeatAdmit("encode_command: request dump", kDumpsKept, 3, kEncodeModule))
        return false;
    // Once the set is full, new paths are still dumped within the period's limit, but are not
    // remembered.
    if (gDumped.size() < kDumpedPathsKept)
        gDumped.insert(path);
    return true;
}

void dump_request(const ClientReqData_t* d)
{
    if (!dump_wanted(d))
        return;
    // Each byte can grow to four characters when escaped, hence the factor 4.
    static char arg[REQ_ARG_SIZE * 4 + 8], value[REQ_VALUE_SIZE * 4 + 8];
    // A dump fills at most 21 of the 24 entries, with the three cmdargp lines included; keep this
    // in step when adding fields.
    static char lines[24][sizeof arg + 64];
    safe_text(d->arg, arg, sizeof arg, sizeof d->arg);
    safe_text(d->value, value, sizeof value, sizeof d->value);
    int k = 0;
    snprintf(lines[k++], sizeof lines[0], "############################################################");
    snprintf(lines[k++], sizeof lines[0], "data->arg =         [%s]", arg);
    snprintf(lines[k++], sizeof lines[0], "data->value =       [%s]", value);
    snprintf(lines[k++], sizeof lines[0], "data->cmdid =       [%d]", d->cmdid);
    snprintf(lines[k++], sizeof lines[0], "data->cid =         [%d]", d->cid);
    snprintf(lines[k++], sizeof lines[0], "data->pid =         [0x%02X]", d->pid);
    snprintf(lines[k++], sizeof lines[0], "data->ea =          [0x%02X]", d->ea);
    snprintf(lines[k++], sizeof lines[0], "data->keyid =       [0x%02X]", d->keyid);
    snprintf(lines[k++], sizeof lines[0], "data->knobid =      [0x%02X]", d->knobid);
    snprintf(lines[k++], sizeof lines[0], "data->needrefresh = [0x%02X]", d->needrefresh);
    snprintf(lines[k++], sizeof lines[0], "data->fxu_chinfo =  [0x%02X]", d->fxu_chinfo);
    snprintf(lines[k++], sizeof lines[0], "data->fxu_sendcm =  [0x%02X]", d->fxu_sendcm);
    snprintf(lines[k++], sizeof lines[0], "data->sendhostinfo =[0x%02X]", d->sendhostinfo);
    snprintf(lines[k++], sizeof lines[0], "data->hostinfo =    [0x%02X]", d->hostinfo);
    snprintf(lines[k++], sizeof lines[0], "data->aid =         [0x%04X]", d->aid);
    snprintf(lines[k++], sizeof lines[0], "data->num_arg1 =    [%d]", d->num_arg1);
    snprintf(lines[k++], sizeof lines[0], "data->num_arg2 =    [%d]", d->num_arg2);
    if (d->cmdargp) {
        snprintf(lines[k++], sizeof lines[0], "data->cmdargp->name = [%s]",
                 d->cmdargp->name ? d->cmdargp->name : "");
        snprintf(lines[k++], sizeof lines[0], "data->cmdargp->cmd1 = [0x%04X]", d->cmdargp->cmd1);
        snprintf(lines[k++], sizeof lines[0], "data->cmdargp->cmd2 = [0x%04X]", d->cmdargp->cmd2);
    }
    snprintf(lines[k++], sizeof lines[0], "############################################################");
    for (int i = 0; i < k; ++i)
        Log_Report(REPORT_STDOUT, 3, kEncodeModule, "%s", lines[i]);
}

// Paths refused before. A page sends the same lines each time it opens, so a path the tree or
// its row refuses is reported in full once and then refused quietly; puts and sets keep their
// value in the key, since a refused value is the operator's and each one is news.
enum { kRefusedKept = 4096 };
std::unordered_set<std::string> gRefused;
// Set by a row that registered the client of the line being encoded for its notices.
bool gRegistered = false;

std::string refusal_key(int id, const char* rest)
{
    std::string key(rest, strcspn(rest, "\r\n"));
    // A put of "A@B#5" is keyed "=A@B#5", a get of the same text "A@B". The "=" keeps a refused
    // put apart from the other verbs, which share one key per path, so after a refused get an add
    // of that path is quiet too.
    if (id == CMD_PUT || id == CMD_SET)
        return "=" + key;
    key.resize(strcspn(key.c_str(), "#"));
    return key;
}

// Remembers a refused key (when there is room); true when it was not known.
bool note_refusal(const std::string& key)
{
    if (gRefused.count(key))
        return false;
    // With the set full an unknown key still returns true, so its refusals are reported every time
    // and the buckets alone limit them.
    if (gRefused.size() < kRefusedKept)
        gRefused.insert(key);
    return true;
}

// The one line a refused client line leaves at the daemon's usual level: the client, why, and
// the line cut short.
void log_refusal(int cid, const char* why, const char* line)
{
    enum { kShown = 160 };
    char safe[kShown * 4 + 8];
    bool cut = safe_text(line, safe, sizeof safe, kShown);
    Log_Output(LOG_ERROR, kProcessModule, "process_client_command: (cid == [%d]): %s, line [%s]%s.",
               cid, why, safe, cut ? "..." : "");
}

// Refused lines a client may have logged: a bucket of kClientRefusalBurst lines that refills by
// kClientRefusalsPerMinute a minute (the flood rule in parser.h).
struct ClientRefusals {
    bool used;             // the bucket has been drawn on (else it is full)
    double lines;          // lines left to log
    long long refilled_ms; // the bucket's last refill
    long count;            // refusals counted quietly since count_since
    // Set when the count leaves 0 and again after a summary line, so the summary can tell how long
    // it covers.
    long long count_since;
};
ClientRefusals gClientRefusals[32];
// Milliseconds; parser_set_clock can replace it. Elapsed times are differences of two readings, so
// the clock must not run backwards.
long long (*gParserNow)() = ifd_monotonic_ms;

// Null for a number outside 0 to 31. The callers then neither limit nor count that client.
ClientRefusals* client_refusals(int cid) { return cid >= 0 && cid < 32 ? &gClientRefusals[cid] : nullptr; }

// The bucket of all clients together: a client that reconnects starts with a full bucket of
// its own, so only this one bounds what reconnecting clients leave in the log.
ClientRefusals gAllRefusals;

void refill(ClientRefusals& r, long long now, int burst = kClientRefusalBurst,
            int per_minute = kClientRefusalsPerMinute)
{
    // An all-zero bucket counts as full and is filled at first use, which is why resets simply
    // assign an empty ClientRefusals.
    if (!r.used) {
        r.used = true;
        r.lines = burst;
        r.refilled_ms = now;
        return;
    }
    // Kept as a fraction, so that frequent calls lose no time to rounding. At a rate of 6 a
    // minute, 5000 ms add half a line.
    r.lines += (double)(now - r.refilled_ms) * per_minute / 60000.0;
    if (r.lines > burst)
        r.lines = burst;
    r.refilled_ms = now;
}

void refill_all(long long now) { refill(gAllRefusals, now, kAllRefusalBurst, kAllRefusalsPerMinute); }

void log_all_count(long long now)
{
    Log_Output(LOG_ERROR, kProcessModule,
               "process_client_command: [%ld] more refused lines of all clients not logged in [%lld] s.",
               gAllRefusals.count, (now - gAllRefusals.count_since) / 1000);
    gAllRefusals.count = 0;
    gAllRefusals.count_since = now;
}

// Writes the client's count and starts a new one. The bucket is left alone, so the summary does
// not give the client more lines.
void log_client_count(int cid, ClientRefusals& r, long long now)
{
    Log_Output(LOG_ERROR, kProcessModule,
               "process_client_command: (cid == [%d]): [%ld] more refused lines not logged in [%lld] s.", cid,
               r.count, (now - r.count_since) / 1000);
    r.count = 0;
    r.count_since = now;
}

// True when this client's next refusal is counted instead of logged (its bucket or that of all
// clients is empty).
bool client_over_budget(int cid)
{
    ClientRefusals* r = client_refusals(cid);
    if (!r)
        return false;
    const long long now = gParserNow();
    refill(*r, now);
    refill_all(now);
    // This only looks; note_client_refusal takes the lines. Less than one whole line counts as
    // empty.
    return r->lines < 1 || gAllRefusals.lines < 1;
}

void count_quietly(ClientRefusals& r, long long now)
{
    if (r.count == 0)
        r.count_since = now;
    ++r.count;
}

// A refusal of the client: a line of both buckets, or one more in the count of the client (its
// own bucket is empty) or of all clients.
void note_client_refusal(int cid)
{
    ClientRefusals* r = client_refusals(cid);
    if (!r)
        return;
    const long long now = gParserNow();
    refill(*r, now);
    refill_all(now);
    // The client's own bucket is tested first: a client past its own limit is counted there and
    // takes nothing from the shared bucket, so it cannot use up the others' lines.
    if (r->lines < 1) {
        count_quietly(*r, now);
    } else if (gAllRefusals.lines < 1) {
        count_quietly(gAllRefusals, now);
    } else {
        // A logged refusal costs a line in both buckets.
        r->lines -= 1;
        gAllRefusals.lines -= 1;
    }
}

// Decides the send mode of an "initread". Needs a positive InitReadSendQueue, a panel count above
// 32 and every switcher and effects count above 5. The unsigned casts make a negative count very
// large, so it passes.
bool initread_queue_ready()
{
    if (InitInfo.InitReadSendQueue <= 0 || (uint32_t)gInitReadCount_pnl <= 32)
        return false;
    for (int32_t c : gInitReadCount_qlx)
        if ((uint32_t)c <= 5)
            return false;
    for (int32_t c : gInitReadCount_fxu)
        if ((uint32_t)c <= 5)
            return false;
    return true;
}

// The knob of an "assign" that binds it to nothing ("Knob0#null", as the menu program sends when
// it replaces its knob column), else -1: "null" is no menu path.
int released_knob(const char* rest)
{
    const char* h = strchr(rest, '#');
    // The value must be exactly "null" up to the line end; "Knob0#nullx" is taken as an ordinary
    // path.
    if (!h || strcspn(h + 1, "\r\n") != 4 || strncmp(h + 1, "null", 4) != 0)
        return -1;
    const char* after;
    int knob = analyze_knobid(rest, &after);
    // An unknown device name also gives -1, and the line is then refused by analyze_client_arg on
    // the normal path.
    return knob == 255 ? -1 : knob;
}

// The socket layer's hook for a complete client line.
int hook_client_line(int cid, char* line, int)
{
    // The result is dropped: the socket layer gets 0 for refused lines too.
    process_client_command(line, cid);
    return 0;
}
}  // namespace

int word_abstraction(const char* seps, char* text, char** next)
{
    return cut_words(seps, text, next, true, "word_abstraction", kWordModule);
}

// Does not skip repeated separators, so with "," the text "a,,b" yields an empty word between a
// and b, which word_abstraction would pass over.
int one_word_abstraction(const char* seps, char* text, char** next)
{
    return cut_words(seps, text, next, false, "one_word_abstraction", kOneWordModule);
}

int analyze_client_command(const char* line, const char** rest)
{
    // The verb has to be followed by a space, CR or LF. A bare "login" that ends with the string
    // is unknown, while "login" with its line end is found.
    size_t n = strcspn(line, " \r\n");
    if (line[n] == '\0') {
        Log_Output(0, kVerbModule, "analyze_client_command: bad format string = [%s].", line);
        *rest = line + n;
        return CMD_UNKNOWN;
    }
    const char* r = line + n;
    while (*r == ' ')
        ++r;
    *rest = r;
    // The length is compared as well, so neither "pu" nor "putx" matches "put".
    for (const Verb& v : Client_cmd)
        if (strlen(v.name) == n && strncmp(v.name, line, n) == 0)
            return v.id;
    Log_Output(3, kVerbModule, "analyze_client_command: unknown command has been received.");
    return CMD_UNKNOWN;
}

// Gives 255 both without a '#' and for an unknown name. After a '#', rest points behind it, so for
// "Knob0#Menu@Item" the walk starts at "Menu".
int analyze_knobid(const char* text, const char** rest)
{
    const char* h = strchr(text, '#');
    if (!h) {
        Log_Output(0, kKnobModule, "analyze_knobid: bad format string = [%s].", text);
        *rest = text + strlen(text);
        return 255;
    }
    *rest = h + 1;
    size_t n = (size_t)(h - text);
    for (const Verb& k : client_devicecode)
        if (strlen(k.name) == n && strncmp(k.name, text, n) == 0)
            return k.id;
    return 255;
}

// Strips the line end and makes the text end in '#', which the walk needs to recognise its last
// word: "A@B" with CR LF becomes "A@B#", and "A@B#" stays as it is.
void add_separator(char* text, int size)
{
    size_t n = strcspn(text, "\r\n");
    text[n] = '\0';
    if (n > 0 && text[n - 1] == '#')
        return;
    // A text that fills the buffer gets no '#'; if it holds none, the walk then fails with a bad
    // format.
    if ((int)n + 1 < size) {
        text[n] = '#';
        text[n + 1] = '\0';
    }
}

// Applies a row's packed word: the low 16 bits are a value, the next 8 choose the field it goes
// to, the top 8 are flags. It runs for each row on the path, so a deeper row overwrites plain
// fields of its parents, while the bits in fxu_sendcm and sendhostinfo add up.
int abstract_commondata(uint32_t common, ClientReqData_t* req)
{
    uint32_t value = common & 0xFFFF;
    switch ((common >> 16) & 0xFF) {
    case CW_PID: req->pid = (uint8_t)value; break;
    // Also sets pid to 3, replacing a pid given higher up the path.
    case CW_EA: req->pid = 3; req->ea = (uint8_t)value; break;
    case CW_KEYID: req->keyid = (uint8_t)value; break;
    case CW_REFRESH: req->needrefresh = (uint8_t)value; break;
    case CW_AID: req->aid = (uint16_t)value; break;
    case CW_NUMARG1: req->num_arg1 = (uint16_t)value; break;
    case CW_NUMARG2: req->num_arg2 = (uint16_t)value; break;
    case CW_FXUCH: req->fxu_chinfo = (uint8_t)value; break;
    // 0x800 marks that the low byte holds a value, so a value of 0 can be told from none.
    case CW_FXUSENDCM: req->fxu_sendcm |= (uint16_t)((value & 0xFF) | 0x800); break;
    case CW_HOSTINFO: req->hostinfo = (uint16_t)value; req->sendhostinfo |= 0x8000; break;
    default: break;
    }
    // Two flag pairs are read as numbers: with f 0x12, the low pair is 2 and sets 0x200, the pair
    // at 0x30 is 1 and sets 0x1000. A pair of 3 sets neither of its bits.
    uint32_t f = common >> 24;
    if ((f & 3) == 1)
        req->fxu_sendcm |= 0x100;
    if ((f & 3) == 2)
        req->fxu_sendcm |= 0x200;
    if (f & 4)
        req->fxu_sendcm |= 0x400;
    if (f & 8)
        req->fxu_sendcm |= 0x800;
    if ((f & 0x30) == 0x10)
        req->sendhostinfo |= 0x1000;
    if ((f & 0x30) == 0x20)
        req->sendhostinfo |= 0x2000;
    if (f & 0x40)
        req->sendhostinfo |= 0x4000;
    if (f & 0x80)
        req->sendhostinfo |= 0x8000;
    return 0;
}

// Walks the tables one word at a time. On 0 the request has its row, value and collected fields;
// on -1 it may be partly filled and must not be encoded.
int analyze_client_arg(int cmdid, ClientReqData_t* req, const char* rest)
{
    if (cmdid == CMD_ASSIGN) {
        int knob = analyze_knobid(rest, &rest);
        if (knob == 255)
            return -1;
        req->knobid = (uint8_t)knob;
    }
    static char work[PARSER_WORK_SIZE];
    ifd_strncpy(work, rest, sizeof work);
    // Puts and sets keep their text as sent, because what follows the '#' is their value.
    if (cmdid != CMD_PUT && cmdid != CMD_SET)
        add_separator(work, sizeof work);
    // Copied before the walk, since word_abstraction writes terminators into work; the copy is
    // what the error messages and the request dump show.
    ifd_strncpy(req->arg, work, sizeof req->arg);
    const CmdArg_t* table = Topmenu_tbl();
    const CmdArg_t* from = table;
    char* p = work;
    for (;;) {
        char* next;
        int sep = word_abstraction("#@", p, &next);
        if (sep < 0) {
            Log_Output(0, kArgModule, "analyze_client_arg: bad format string = [%s].", req->arg);
            return -1;
        }
        const CmdArg_t* row = from;
        // A table ends with a row whose name is null; without that row the search would run past
        // its end.
        while (row->name && strcmp(row->name, p) != 0)
            ++row;
        if (!row->name) {
            Log_Output(0, kArgModule, "analyze_client_arg: ERROR, could not analyse args.");
            return -1;
        }
        // Done before the '#' test, so that the final row's own word is applied too.
        abstract_commondata(row->common, req);
        // A '#' ends the path: this row is the target and the rest is the value. After '@' the
        // walk goes down a level.
        if (sep == 1) {
            req->cmdargp = row;
            ifd_strncpy(req->value, next, sizeof req->value);
            return 0;
        }
        // A row without a sub table keeps the search in its own table, from this row onwards.
        from = row->sub ? row->sub : row;
        p = next;
    }
}

// Steps along the addresses of the links, so an empty chain needs no special case. The chain owns
// the new block, and cmddata_free releases it.
CmdData_t* cmddata_append(CmdData_t** chain)
{
    CmdData_t* n = (CmdData_t*)ifd_malloc(sizeof(CmdData_t));
    while (*chain)
        chain = &(*chain)->next;
    *chain = n;
    return n;
}

void cmddata_free(CmdData_t* chain)
{
    while (chain) {
        CmdData_t* n = chain->next;
        ifd_free(chain);
        chain = n;
    }
}

// Runs the row's encoder. After -1 the chain is already freed and null; after any other result the
// caller owns it.
int create_command(ClientReqData_t* req, CmdData_t** chain)
{
    if (!req->cmdargp || !req->cmdargp->enc) {
        Log_Output(3, kCreateModule, "No function available for Encode.");
        return -1;
    }
    // Lets the new request log one refused relative step of its own.
    gStepLogged = false;
    int r = req->cmdargp->enc(req, chain);
    if (r == -1) {
        for (CmdData_t* n = *chain; n;) {
            CmdData_t* nx = n->next;
            Log_Output(3, kCreateModule,
                       "create_command: encfunc returns -1, free(*cmddata = %p), *cmddata->next = %p.",
                       (void*)n, (void*)nx);
            ifd_free(n);
            n = nx;
        }
        *chain = nullptr;
    }
    return r;
}

// Writes each block as a two-byte length, high byte first, then its data: three data bytes take
// five, starting 00 03. Empty blocks are left out.
int create_readwrite_command(const CmdData_t* chain, int* total, uint8_t* out, int outsize)
{
    int pos = 0;
    for (const CmdData_t* n = chain; n; n = n->next) {
        int len = n->length > (int)CMDDATA_SIZE ? (int)CMDDATA_SIZE : n->length;
        if (len == 0)
            continue;
        // A block goes in whole or not at all, so total ends at a complete block and the reader
        // never meets a cut one.
        if (pos + 2 + len > outsize) {
            Log_Output(3, kEncodeModule,
                       "create_readwrite_command: [%d] bytes do not fit, rest of the chain left out.",
                       pos + 2 + len);
            break;
        }
        out[pos] = (uint8_t)(len >> 8);
        out[pos + 1] = (uint8_t)len;
        memcpy(out + pos + 2, n->data, (size_t)len);
        pos += 2 + len;
    }
    *total = pos;
    return 0;
}

// Writes a nine-byte head and then the blocks' data end to end, with no length before each block
// as create_readwrite_command has.
int create_assign_command(const ClientReqData_t* req, const CmdData_t* chain, int* len,
                          uint8_t* out, int outsize)
{
    int pos = 9;
    for (const CmdData_t* n = chain; n; n = n->next) {
        int l = n->length > (int)CMDDATA_SIZE ? (int)CMDDATA_SIZE : n->length;
        // Besides the buffer, the two-byte length fields in the head limit the size.
        if (pos + l > outsize || pos + l > 0xFFFF)
            break;
        memcpy(out + pos, n->data, (size_t)l);
        pos += l;
    }
    // The first length counts all bytes behind itself, the second those behind bytes 4 and 5. An
    // empty chain gives 00 07 00 04 00 03 00 04 and the knob.
    out[0] = (uint8_t)((pos - 2) >> 8);
    out[1] = (uint8_t)(pos - 2);
    out[2] = 0;
    out[3] = 4;
    out[4] = (uint8_t)((pos - 6) >> 8);
    out[5] = (uint8_t)(pos - 6);
    out[6] = 0;
    out[7] = 4;
    out[8] = req->knobid;
    *len = pos;
    return 0;
}

int add_to_knobdmb(const ClientReqData_t* req)
{
    if (req->knobid >= KNOB_MAX)
        return -1;
    Knobdmb[req->knobid] = *req;
    return 0;
}

// Sends an assign with no data, which binds the knob to nothing, then clears its stored request.
// The knob number is checked against the names, not KNOB_MAX, so one beyond the table can still be
// released.
int release_knob(int knob)
{
    if (knob < 0 || knob >= (int)(sizeof client_devicecode / sizeof client_devicecode[0]))
        return -1;
    ClientReqData_t req;
    memset(&req, 0, sizeof req);
    req.cmdid = CMD_ASSIGN;
    req.knobid = (uint8_t)knob;
    int len = 0;
    create_assign_command(&req, nullptr, &len, gAssign, sizeof gAssign);
    add_to_sendqueue(len, gAssign, SENDQUE_MODE_NORMAL);
    if (knob < KNOB_MAX)
        memset(&Knobdmb[knob], 0, sizeof Knobdmb[knob]);
    Log_Output(1, kKnobModule, "release_knob: knob [%d] assigned to nothing.", knob);
    return 0;
}

int client_diff_step(const char* text, int32_t lo, int32_t hi, int32_t* step, const char* who)
{
    int r = scv_diff_step(text, lo, hi, step);
    // A row may convert several steps in one request; the flag keeps that to one log line. The
    // result is passed on unchanged either way.
    if (r == SCV_STEP_REFUSED && !gStepLogged) {
        gStepLogged = true;
        char safe[REQ_VALUE_SIZE * 4 + 8];
        safe_text(text, safe, sizeof safe, REQ_VALUE_SIZE);
        Log_Output(LOG_ERROR, kCreateModule, "%s: bad relative value [%s].", who, safe);
    }
    return r;
}

int client_diff_step16(const char* text, uint16_t* word, const char* who)
{
    int32_t step = 0;
    int r = client_diff_step(text, SCV_STEP16_MIN, SCV_STEP16_MAX, &step, who);
    // word keeps its old value unless the step is accepted. A negative step is stored as two's
    // complement, so -1 becomes 0xFFFF.
    if (r == SCV_STEP_OK)
        *word = (uint16_t)step;
    return r;
}

int encode_command(ClientReqData_t* req)
{
    CmdData_t* chain = nullptr;
    // No cmddata_free on this path, as create_command has freed the chain already.
    if (create_command(req, &chain) == -1) {
        Log_Output(3, kEncodeModule, "encode_command: create_command() returns -1.");
        dump_request(req);
        return -1;
    }
    int total = 0;
    create_readwrite_command(chain, &total, gFramed, sizeof gFramed);
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_GET:
    case CMD_READ:
        // A read too long for a subscription is still sent once below; it is just not stored.
        if (total <= CDMB_CMD_SIZE)
            add_to_cdmb(req, total, gFramed);
        else
            Log_Output(3, kEncodeModule,
                       "encode_command: read of [%d] bytes is too long to subscribe.", total);
        add_to_sendqueue(total, gFramed, SENDQUE_MODE_NORMAL);
        break;
    case CMD_REMOVE:
        // Nothing is sent; the framed bytes are built the same way as for the add, so both
        // describe the same read.
        remove_from_cdmb(req, total, gFramed);
        break;
    case CMD_PUT:
    case CMD_SET:
    case CMD_DEFAULT:
        subscribe_client_wrote(req->cid);
        add_to_sendqueue(total, gFramed, SENDQUE_MODE_NORMAL);
        break;
    case CMD_ASSIGN: {
        subscribe_client_wrote(req->cid);
        int len = 0;
        // Works from the chain and not from gFramed, since an assign carries its data without
        // block lengths.
        create_assign_command(req, chain, &len, gAssign, sizeof gAssign);
        add_to_sendqueue(len, gAssign, SENDQUE_MODE_NORMAL);
        add_to_knobdmb(req);
        break;
    }
    case CMD_INITREAD:
        add_to_sendqueue(total, gFramed,
                         initread_queue_ready() ? SENDQUE_MODE_INITREAD : SENDQUE_MODE_NORMAL);
        break;
    default:
        break;
    }
    cmddata_free(chain);
    return 0;
}

// Sends space-separated hex words as bytes behind a two-byte length: "01 0a" goes out as 00 02 01
// 0A. Words beyond RAW_MAX_BYTES are ignored.
int process_raw_command(const char* rest)
{
    static uint8_t buf[RAW_MAX_BYTES + 2];
    int n = 0;
    const char* p = rest;
    while (*p && n < RAW_MAX_BYTES) {
        while (*p == ' ')
            ++p;
        if (!*p)
            break;
        char word[32];
        size_t l = strcspn(p, " ");
        size_t c = l < sizeof word - 1 ? l : sizeof word - 1;
        memcpy(word, p, c);
        word[c] = '\0';
        // Keeps the low byte, so "1FF" gives FF; a word that is not hex gives 0.
        buf[2 + n++] = (uint8_t)strtoul(word, nullptr, 16);
        p += l;
    }
    if (n == 0)
        return 0;
    buf[0] = (uint8_t)(n >> 8);
    buf[1] = (uint8_t)n;
    ifd_log_dump(2, kRawModule, "process_raw_command: data == ", buf, n + 2);
    return add_to_sendqueue(n + 2, buf, SENDQUE_MODE_NORMAL);
}

// Returns 0 for a line that was served and -1 for a refused one. A notice registration also ends
// in -1, although it took effect.
int process_client_command(const char* line, int cid)
{
    // A client past its run's lines (or all clients past theirs) is refused without a word,
    // each refusal counted; a line it sends that is served still logs as any other.
    LogHoldScope flooded(client_over_budget(cid));
    const char* rest;
    int id = analyze_client_command(line, &rest);
    if (id == CMD_UNKNOWN) {
        Log_Output(0, kProcessModule, "process_client_command: (cid == [%d]): unknown command, IGNORE.",
                   cid);
        // Unknown verbs are not remembered in gRefused, so each one is reported until the client's
        // bucket is empty.
        log_refusal(cid, "unknown command", line);
        note_client_refusal(cid);
        return -1;
    }
    if (id == CMD_RAW) {
        // Raw lines skip the menu tables and cannot be refused here, so the hold ends before their
        // own log lines.
        flooded.release();
        process_raw_command(rest);
        return 0;
    }
    if (id == CMD_LOGIN || id == CMD_LOGOUT)
        return 0;
    if (id == CMD_ASSIGN) {
        // Has to come before the walk, which would look for "null" in the menu tables and refuse
        // it.
        int knob = released_knob(rest);
        if (knob >= 0) {
            flooded.release();
            return release_knob(knob);
        }
    }
    // A path refused before is refused again quietly; its lines are held, not dropped, since
    // the same path may be served now (another verb, another state) and then logs as usual.
    const std::string key = refusal_key(id, rest);
    LogHoldScope quiet(gRefused.count(key) != 0);
    // Some request fields are only ever ORed into, so without this the previous line's flags would
    // carry over.
    memset(&gRequest, 0, sizeof gRequest);
    if (analyze_client_arg(id, &gRequest, rest) != 0) {
        if (note_refusal(key)) {
            log_refusal(cid, "path not walked", line);
            note_client_refusal(cid);
        }
        return -1;
    }
    gRequest.cmdid = id;
    gRequest.cid = cid;
    // Cleared for each line; a value left from an earlier registration would make a real refusal
    // pass as one.
    gRegistered = false;
    int r = encode_command(&gRequest);
    if (r != 0) {
        Log_Output(3, kProcessModule, "process_client_command: encode_command() returns [%d] and EXIT.", r);
        // The -1 came from client_notice_registration after it changed the bitmap. It is no
        // refusal, so the path is not remembered and the held lines are let out.
        if (gRegistered) {
            quiet.release();
            flooded.release();
            Log_Output(1, kProcessModule, "process_client_command: (cid == [%d]): registered for the notices.", cid);
        } else if (note_refusal(key)) {
            log_refusal(cid, "refused by the row", line);
            note_client_refusal(cid);
        }
        return -1;
    }
    // The inner hold is released before the outer one, as they are nested.
    quiet.release();
    flooded.release();
    return 0;
}

// For encoders of rows that only register a client: "add" sets the bit and "remove" clears it,
// while other verbs change nothing.
int client_notice_registration(const ClientReqData_t* req, uint32_t* bitmap)
{
    if (req->cid < 0 || req->cid > 31 || (req->cmdid != CMD_ADD && req->cmdid != CMD_REMOVE))
        return -1;
    if (req->cmdid == CMD_ADD)
        *bitmap |= 1u << req->cid;
    else
        *bitmap &= ~(1u << req->cid);
    // Tells process_client_command that this -1 is a success. Returning -1 makes encode_command
    // stop before it queues or subscribes anything.
    gRegistered = true;
    return -1;
}

// Paths are reported and dumped in full again, and the buckets are full again. Counts not yet
// logged are dropped.
void parser_forget_refusals()
{
    gRefused.clear();
    gDumped.clear();
    for (ClientRefusals& r : gClientRefusals)
        r = ClientRefusals{};
    gAllRefusals = ClientRefusals{};
}

// Writes the counts that are old enough. The shared count reaches the log nowhere else, so this
// has to be called from time to time.
void parser_flush_client_refusals()
{
    const long long now = gParserNow();
    for (int cid = 0; cid < 32; ++cid) {
        ClientRefusals& r = gClientRefusals[cid];
        if (r.count > 0 && now - r.count_since >= kClientRefusalCountMs)
            log_client_count(cid, r, now);
    }
    if (gAllRefusals.count > 0 && now - gAllRefusals.count_since >= kClientRefusalCountMs)
        log_all_count(now);
}

void parser_forget_client_refusals(int cid)
{
    ClientRefusals* r = client_refusals(cid);
    if (!r)
        return;
    // The outstanding count is logged before the slot is cleared, or it would be lost. The shared
    // bucket is not reset, so reconnecting does not win back lines there.
    if (r->count > 0)
        log_client_count(cid, *r, gParserNow());
    *r = ClientRefusals{};
}

void parser_set_clock(long long (*now)())
{
    gParserNow = now ? now : ifd_monotonic_ms;
    // The buckets hold times from the old clock, which cannot be compared with the new one, so
    // they start afresh.
    for (ClientRefusals& r : gClientRefusals)
        r = ClientRefusals{};
    gAllRefusals = ClientRefusals{};
}

void parser_install_hooks() { gIfdHooks.client_line = hook_client_line; }
