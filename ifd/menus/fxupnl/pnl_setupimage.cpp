/*
 * Keeps the panel's two set-up memory images, system and operation, in step with the per-field
 * caches, and the host table in step with the work hosts file. Data moves three ways:
 * pnl_create_init_data_* writes defaults into image and cache, pnl_create_send_data_* fills an
 * image from the cache, and pnl_set_sram* refreshes the cache from a range already stored in the
 * image. A byte of 0xFF generally marks a field never set, which then takes its default. The
 * pnl_update_* functions send single items from the cache, so the cache must be set before they
 * are called.
 */
#include "menus/fxupnl/pnl_setupimage.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "common/nfs_option.h"
#include "core/bytes.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/qumo_link.h"
#include "core/sendpace.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/fxupnl/pnl_setupitems.h"
#include "menus/rows.h"
#include "menus/syspnl/hosts.h"

const char* const kSramNfsServerDefault = "192.168.0.1";
// Names the layout of the operation image. A panel that reports another text has its region
// settings and the fields behind them ignored.
const char* const kSramOpeVersion = "V300R3_4";
const char* const kSramNfsMountPointDefault = "/qlxfiles";
const char* const kSramNfsMountOptionDefault = "retrans=5,soft,tcp";

namespace {
enum { kModule = 873 };
// Ends of the used parts of the images (the last item's first byte for the operation image).
enum { kSysUsedEnd = 729, kOpeLastItem = 7178 };
// System image offsets.
enum {
    // The bytes below 640 are the host table, four to an entry. The fields have fixed sizes: 17
    // bytes for the server, 4 for the lock, 32 each for mount point and option, which ends at byte
    // 729, kSysUsedEnd.
    kFileAutoConvert = 640, kDataPort1 = 641, kDataPort2 = 642, kNfsEnable = 643,
    kNfsServer = 644, kFileLoadLock = 661, kNfsMountPoint = 666, kNfsMountOption = 698
};
// Operation image offsets.
enum {
    // Each offset is the one before plus the field's size, as in 530 + 14 * 26 = 894 for the
    // colours and 1145 + 150 * 40 = 7145 for the shortcuts. Moving one means changing the
    // defaults, the send image and kOpeFields together.
    kScrnSvr = 0, kImportPath = 4, kTouchBuzz = 260, kTlDispPriority = 261, kErrStatus = 262,
    kVersion = 384, kTlPriority = 400, kTlRegDisp = 464, kAutoLoad = 528, kVkPair = 529,
    kColor = 530, kDirectRecall = 894, kGroupName = 895, kShortcut = 1145, kKeyCode = 7145,
    kMenuSet = 7166, kUsbAutoScan = 7174
};
const char* const kMountPointDefault = kSramNfsMountPointDefault;
const char* const kMountOptionDefault = kSramNfsMountOptionDefault;
const char* const kImportPathDefault = "/mnt/usb/usb1/";
const char* const kColorDefault = "D,0.0,0.0,0.0";
const char* const kGroupDefault = "\r\n";
const char* const kShortcutDefault = "0,0,0,\r\n";
const char* const kKeyCodeUsa = "USAUSAUSAUSAUSAUSAID";
const char* const kKeyCodeExt = "Memory Extension ID1";

void mark(BufHead_t& h) { bufhead_mark_written(&h); }

// A text NUL-padded (and cut) to its field.
void put_text(char* field, size_t size, const char* text)
{
    // A text as long as the field fills it and leaves no NUL, so such fields must be read with a
    // length limit, as field() does.
    memset(field, 0, size);
    strncpy(field, text, size);
}

// Default text into the image at offset and the cache field, the cache marked changed.
void default_text(uint8_t* image, int offset, BufHead_t& h, char* field, size_t size,
                  const char* text)
{
    // The image is copied from the padded cache field, so both hold the same bytes and no 0xFF of
    // the blank image is left behind the text.
    put_text(field, size, text);
    memcpy(image + offset, field, size);
    mark(h);
}

void default_byte(uint8_t* image, int offset, SramByte_t& item, uint8_t v)
{
    image[offset] = v;
    item.v = v;
    mark(item.h);
}

// In the order of image bytes 7174 to 7178; defaults, send image and refresh all index this table
// by the distance from kUsbAutoScan.
SramByte_t* const kOpeTailBytes[] = {&SramOpeUsb_Auto_Scan, &SramOpeMouseWheelDirection,
                                     &SramOpeMouseSliderControl, &SramOpeRegNameDisPlay,
                                     &SramOpeUnnecessaryThumb};

// Queues a chain of panel messages at once and frees it.
void queue_chain(CmdData_t* chain)
{
    // Static because of its size, and so shared by all calls. There is room for each block of the
    // operation image plus 16 bytes of framing.
    static uint8_t framed[SRAM_OPE_BLOCKS * (SRAM_BLOCK + 16)];
    int total = 0;
    create_readwrite_command(chain, &total, framed, sizeof framed);
    add_to_sendqueue(total, framed, SENDQUE_MODE_NORMAL1);
    // The chain belongs to this function once passed in; the caller must not touch it afterwards.
    cmddata_free(chain);
}

// [aid 18][cmd][combined offset][size][bytes]: a write when bytes is given, else a read.
void item_node(CmdData_t** chain, int offset, int size, const uint8_t* bytes)
{
    CmdData_t* node = cmddata_append(chain);
    uint8_t* p = node->data;
    p[0] = 0;
    p[1] = 4;
    put_be16(p + 4, 18);
    put_be16(p + 6, bytes ? 0x8000 : 0);
    // The offset runs over both images as one space: an operation field is given as SRAM_SYS_SIZE
    // plus its own offset.
    put_be16(p + 8, (uint16_t)offset);
    put_be16(p + 10, (uint16_t)size);
    int n = bytes ? size : 0;
    if (bytes)
        memcpy(p + 12, bytes, (size_t)size);
    // The length field counts the eight bytes of aid, command, offset and size plus the data.
    // Writing 16 bytes gives 24 here and a node of 28 bytes; a read gives 8 and 12.
    put_be16(p + 2, (uint16_t)(8 + n));
    node->length = (uint16_t)(12 + n);
}

// A request built on the spot with its own row: pid 4, the aid and command word given.
int run_request(CmdEncFunc enc, int cmdid, uint16_t aid, uint16_t cmd1, int num_arg1,
                const char* value = "")
{
    // Row and request are static and overwritten by each call, so a call must not begin while
    // another is still inside encode_command.
    static CmdArg_t row;
    static ClientReqData_t req;
    row = MENU_ROW("", 0, cmd1, 0, nullptr, enc, nullptr, 0);
    // Clears what the previous request left, such as its value or num_arg1.
    memset(&req, 0, sizeof req);
    req.cmdargp = &row;
    req.cmdid = cmdid;
    req.pid = 4;
    req.aid = aid;
    req.num_arg1 = (uint16_t)num_arg1;
    snprintf(req.value, sizeof req.value, "%s", value);
    return encode_command(&req);
}

// A system setting written back from its cache through the item's own encoder (the write and
// its read-back), then the network define message (aid 10, command 13) that has the panel take
// the change.
void write_back_sys(CmdEncFunc enc, const char* value, int num_arg1 = 0)
{
    // The define message has to come second, as it makes the panel take the value just written.
    run_request(enc, CMD_PUT, 18, 0, num_arg1, value);
    run_request(sys_enc_netconf_define, CMD_PUT, 10, 13, 0);
}

std::string decimal(int v) { return std::to_string(v); }
std::string field(const char* f, size_t size) { return std::string(f, strnlen(f, size)); }

// ---------------------------------------------------------------- NFS settings

bool printable(const char* s, size_t size, size_t* len)
{
    size_t n = 0;
    while (n < size && s[n]) {
        if ((unsigned char)s[n] < 0x20 || (unsigned char)s[n] > 0x7E)
            return false;
        ++n;
    }
    *len = n;
    // A text that fills the field without a NUL is refused, and so is an empty one.
    return n < size && n > 0;
}

bool dotted_ipv4(const char* s)
{
    int parts = 0;
    while (true) {
        int v = 0, digits = 0;
        // At most four digits are read, enough to see that a part is too long while v stays small.
        while (isdigit((unsigned char)*s) && digits < 4) {
            v = v * 10 + (*s++ - '0');
            ++digits;
        }
        if (digits == 0 || digits > 3 || v > 255)
            return false;
        // The fourth part must end the text, so "1.2.3.4.5" is refused; "1.2.3" fails below, where
        // a dot is expected.
        if (++parts == 4)
            return *s == 0;
        if (*s++ != '.')
            return false;
    }
}

bool nfs_text_sound(int offset, const char* s, size_t size)
{
    size_t len;
    if (!printable(s, size, &len))
        return false;
    if (offset == kNfsServer)
        return dotted_ipv4(s);
    // Only an absolute path without ".." anywhere in it is accepted.
    if (offset == kNfsMountPoint)
        return s[0] == '/' && !strstr(s, "..");
    // What remains is the mount option text. It is split at the commas and each option must be
    // allowed: "retrans=5,soft,tcp" is tested as three. For the last one comma is npos, and substr
    // then takes the rest.
    std::string all(s, len);
    size_t from = 0;
    while (true) {
        size_t comma = all.find(',', from);
        if (!nfs_mount_option_allowed(all.substr(from, comma - from)))
            return false;
        if (comma == std::string::npos)
            return true;
        from = comma + 1;
    }
}

// One NFS text from the image: blank (first byte 0xFF) takes the default and is written back;
// a text that is not a sound setting keeps the default in the cache and is logged.
void refresh_nfs_text(int offset, BufHead_t& h, char* field, size_t size, const char* dflt,
                      void (*update)())
{
    const uint8_t* img = SRAMSetupSysData + offset;
    if (img[0] == 0xFF) {
        // The cache is filled before update() runs, because the update functions send what the
        // cache holds.
        put_text(field, size, dflt);
        mark(h);
        update();
        return;
    }
    // Sized for the longest field, 32 bytes, plus the NUL added below.
    char text[33];
    memcpy(text, img, size);
    text[size] = 0;
    if (nfs_text_sound(offset, text, size)) {
        memcpy(field, img, size);
    } else {
        Log_Output(3, kModule, "pnl_set_sramsysdata: unsound NFS setting at [%d] ignored.",
                   offset);
        // Unlike the blank case this does not call update(): the panel and the image keep their
        // text, and only the cache uses the default.
        put_text(field, size, dflt);
    }
    mark(h);
}

// ---------------------------------------------------------------- host table

// Host table entry i of the image.
uint8_t* host_entry(int i) { return SRAMSetupSysData + 4 * i; }

void host_cache_set(int i, const uint8_t* e)
{
    for (int k = 0; k < 4; ++k)
        SramSysHostIP.ip[i][k] = e[k];
}

void host_line(std::string* out, const uint8_t* e)
{
    char line[20];
    snprintf(line, sizeof line, "%u.%u.%u.%u\n", e[0], e[1], e[2], e[3]);
    *out += line;
}

// The work hosts file as the panel's table sees it: the hosts the table carries from it, in
// order, and the lines of those it cannot carry. false when the file cannot be read.
bool work_file_hosts(std::vector<std::array<uint8_t, 4>>* carried, std::string* others)
{
    // The same table rules as in pnl_create_send_data_sys, so the hosts counted as carried are the
    // ones that function would send. take() gives a reason for a host it refuses and null for one
    // it accepts.
    PanelHostTable table;
    table.lan = pnl_read_ctrllanid();
    return hostfile_each_line("pnl_set_sramsysdata", [&](const char* line) {
        HostInfo_t h;
        std::array<uint8_t, 4> e;
        if (hostfile_parse_line(line + strspn(line, " \t"), 0, &h, "pnl_set_sramsysdata", e.data()) != 1)
            return;
        if (table.take(e.data()))
            host_line(others, e.data());
        else
            carried->push_back(e);
    });
}

// The host walk of a received range: the legal entries into the cache and the work hosts
// file; an illegal entry leaves the file with the entries before it and the table unloaded.
// The hosts of the file that the panel's table cannot carry stay on file behind the table's:
// the panel never held them, so its table says nothing about them. A table that holds what
// the file would send (so far as the range reaches) leaves the file as it is.
// While the echo of a table sent from the work hosts file is awaited, a range that holds fewer
// hosts than were sent in it leaves cache, file and table as they are: the file keeps the
// engineer's list. The range that reaches the table's end ends the wait.
int refresh_hosts(int end)
{
    int legal = 0, rc = 0;
    bool endMark = false;
    // Counts the legal entries from the start of the table, not of the range. An entry is reached
    // when its first byte lies before end: an end of 10 reaches three entries.
    for (; legal < SRAM_HOSTS && 4 * legal < end; ++legal) {
        const uint8_t* e = host_entry(legal);
        // This test must stay ahead of the next one, which would report the end mark as an illegal
        // host because its first byte is 255.
        if (e[0] == 0xFF && e[1] == 0xFF && e[2] == 0xFF && e[3] == 0xFF) {
            endMark = true;
            break;
        }
        if (e[0] == 255 || e[1] >= 128) {
            Log_Output(3, kModule, "pnl_set_sramsysdata: Illegal Host Info. [%d.%d.%d.%d]", e[0],
                       e[1], e[2], e[3]);
            rc = -1;
            break;
        }
    }
    if (SramSysHostEcho.awaited) {
        // Only the part of the table received so far can be judged. If 10 hosts were sent and end
        // is 24, covered is 6, and six legal entries are enough.
        const int covered = (end + 3) / 4 < SRAM_HOSTS ? (end + 3) / 4 : SRAM_HOSTS;
        const int sent = SramSysHostEcho.hosts < covered ? SramSysHostEcho.hosts : covered;
        // Cleared before the comparison, so the range that reaches the table's end finishes the
        // wait even when it is refused.
        if (end >= kFileAutoConvert)
            SramSysHostEcho.awaited = 0;
        if (legal < sent) {
            Log_Output(3, kModule,
                       "pnl_set_sramsysdata: the panel's table holds %d of the %d hosts sent, "
                       "work hostfile [%s] kept.",
                       legal, sent, InitInfo.HostFileWorkPath);
            return -1;
        }
    }
    // Clearing the whole cache first removes old hosts beyond the new count.
    memset(SramSysHostIP.ip, 0, sizeof SramSysHostIP.ip);
    std::string content;
    for (int i = 0; i < legal; ++i) {
        host_cache_set(i, host_entry(i));
        host_line(&content, host_entry(i));
    }
    mark(SramSysHostIP.h);
    std::vector<std::array<uint8_t, 4>> carried;
    std::string others;
    const bool read = work_file_hosts(&carried, &others);
    // True when the table's end is known, by its end mark, by being full or by the range reaching
    // past it. Only then must the counts match; otherwise the file may list more hosts than have
    // arrived, and the entries received are compared as its beginning.
    const bool whole = endMark || legal == SRAM_HOSTS || end >= kFileAutoConvert;
    bool same = read && rc == 0 && (whole ? (size_t)legal == carried.size() : (size_t)legal <= carried.size());
    for (int i = 0; same && i < legal; ++i)
        same = memcmp(host_entry(i), carried[(size_t)i].data(), 4) == 0;
    // An illegal entry or an unreadable file also leads here, since either makes same false.
    if (!same) {
        // The hosts the panel's table cannot carry go behind those it holds; without this a
        // rewrite would drop them from the file.
        content += others;
        if (hostfile_replace_work(content.data(), (long)content.size()) != 0) {
            Log_Output(3, kModule, "pnl_set_sramsysdata: Could not open work hostfile, [%s].",
                       InitInfo.HostFileWorkPath);
            return -1;
        }
    }
    if (rc == 0)
        load_hostfile();
    return rc;
}

// The default plan a.id.kind.n; a panel without an address (a and id 255) keeps the first entry
// of each kind and writes no line.
int default_hosts()
{
    uint8_t ip[4] = {0, 0, 0, 0};
    pnl_read_ipaddr(ip);
    // No address yet: the panel's address bytes are still all 0xFF.
    int a = ip[0], id = a == 255 && ip[1] == 255 ? 255 : pnl_read_ctrllanid();
    static const int kCount[4] = {0, 4, 2, 4};
    memset(SramSysHostIP.ip, 0, sizeof SramSysHostIP.ip);
    std::string content;
    int at = 0;
    for (int kind = 1; kind <= 3; ++kind) {
        for (int n = 1; n <= kCount[kind]; ++n) {
            uint8_t* e = host_entry(at);
            e[0] = (uint8_t)a;
            e[1] = (uint8_t)id;
            e[2] = (uint8_t)kind;
            e[3] = (uint8_t)n;
            host_cache_set(at++, e);
            if (a == 255 && id == 255)
                break;
            if (a == 255 || id > (kind == 3 ? 127 : 126)) {
                Log_Output(3, kModule,
                           "pnl_create_init_data_sys: Illegal Host Info. [%d.%d.%d.%d]", a, id,
                           kind, ip[3]);
                // Gives up before the file is written, so the work hosts file keeps its content.
                return -1;
            }
            host_line(&content, e);
        }
    }
    mark(SramSysHostIP.h);
    if (hostfile_replace_work(content.data(), (long)content.size()) != 0) {
        Log_Output(3, kModule, "pnl_create_init_data_sys: Could not open work hostfile, [%s].",
                   InitInfo.HostFileWorkPath);
        return -1;
    }
    load_hostfile();
    return 0;
}

// ---------------------------------------------------------------- operation refresh walk

void take_text(int offset, BufHead_t& h, char* field, size_t size)
{
    memcpy(field, SRAMSetupOpeData + offset, size);
    mark(h);
}

// The image text, or the default when the image holds none.
void take_text_or(bool use_default, int offset, BufHead_t& h, char* field, size_t size,
                  const char* dflt)
{
    // The default goes into the cache only. The image keeps its bytes and nothing is sent to the
    // panel, unlike the blank fields of the system image.
    if (use_default) {
        put_text(field, size, dflt);
        mark(h);
    } else {
        take_text(offset, h, field, size);
    }
}

void take_byte(int offset, SramByte_t& item, uint8_t blank)
{
    uint8_t b = SRAMSetupOpeData[offset];
    // The blank value is replaced in the cache only, so an item of the operation image cannot hold
    // 0xFF through this path.
    item.v = b == 0xFF ? blank : b;
    mark(item.h);
}

bool all_ff(const uint8_t* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] != 0xFF)
            return false;
    return true;
}

void reset_regions()
{
    // 0xFF stands for a region without a setting, the same value the refresh gives to numbers out
    // of range.
    for (int r = 0; r < SRAM_TL_REGIONS; ++r) {
        SramOpeTlPriority[r].v = 0xFF;
        SramOpeTlRegDisp[r].v = 0xFF;
        mark(SramOpeTlPriority[r].h);
        mark(SramOpeTlRegDisp[r].h);
    }
}

// Nine bytes are compared, the eight characters and their NUL, so a longer text that merely begins
// with this version does not match.
bool version_ok(const char* p) { return memcmp(p, kSramOpeVersion, 9) == 0; }

// A field of the operation image: from, end, the entry size (0: one piece) and its refresh.
struct OpeField {
    // The field covers from up to but not including to. With a non-zero entry size, take is called
    // with the entry's index.
    int from, to, each;
    void (*take)(int entry);
};

// Set from the cached version when a refresh starts and again when the walk passes the version
// field; it decides whether the fields from kTlPriority on are read.
bool gVersionOk;

// The rows must stay in ascending order, because the walk stops at the first field beyond the
// range, and the version must come before the fields that depend on it.
const OpeField kOpeFields[] = {
    {kScrnSvr, kImportPath, 0,
     [](int) {
         const uint8_t* p = SRAMSetupOpeData + kScrnSvr;
         // Stored low byte first. Four bytes of 0xFF are the blank field and give 1200, not -1.
         SramOpeScrnSvr.v = all_ff(p, 4) ? 1200 : (int32_t)(p[0] | p[1] << 8 | p[2] << 16 |
                                                            (uint32_t)p[3] << 24);
         mark(SramOpeScrnSvr.h);
     }},
    {kImportPath, kTouchBuzz, 0,
     [](int) {
         take_text_or(all_ff(SRAMSetupOpeData + kImportPath, 4), kImportPath,
                      SramOpeImportPath.h, SramOpeImportPath.v, 256, kImportPathDefault);
     }},
    {kTouchBuzz, kTouchBuzz + 1, 0, [](int) { take_byte(kTouchBuzz, SramOpeTouchBuzz, 1); }},
    {kTlDispPriority, kTlDispPriority + 1, 0,
     [](int) { take_byte(kTlDispPriority, SramOpeTlDispPriority, 0); }},
    {kErrStatus, kErrStatus + 1, 0, [](int) { take_byte(kErrStatus, SramOpeErrStatus, 1); }},
    {kErrStatus + 1, kVersion, 0, [](int) {}},
    {kVersion, kTlPriority, 0,
     [](int) {
         // Cleared first, so a version of another layout leaves an empty text in the cache.
         memset(SramOpeVersion.v, 0, sizeof SramOpeVersion.v);
         const char* img = (const char*)SRAMSetupOpeData + kVersion;
         gVersionOk = version_ok(img);
         if (gVersionOk)
             memcpy(SramOpeVersion.v, img, 16);
         mark(SramOpeVersion.h);
     }},
    {kTlPriority, kTlRegDisp, 1,
     [](int r) {
         uint8_t v = SRAMSetupOpeData[kTlPriority + r];
         SramOpeTlPriority[r].v = v < 64 ? v : 0xFF;
         mark(SramOpeTlPriority[r].h);
     }},
    {kTlRegDisp, kAutoLoad, 1,
     [](int r) {
         uint8_t v = SRAMSetupOpeData[kTlRegDisp + r];
         SramOpeTlRegDisp[r].v = v < 3 ? v : 0xFF;
         mark(SramOpeTlRegDisp[r].h);
     }},
    {kAutoLoad, kAutoLoad + 1, 0, [](int) { take_byte(kAutoLoad, SramOpeAutoLoad, 0); }},
    {kVkPair, kVkPair + 1, 0, [](int) { take_byte(kVkPair, SramOpeVK_PairAssign, 1); }},
    {kColor, kDirectRecall, 26,
     [](int k) {
         if (k >= 12)
             return;  // entries 13 and 14 are reserved
         SramColor_t& c = SramOpeColor_Select[k];
         const int at = kColor + 26 * k;
         // A colour text starts with D, H or S; anything else, blank bytes included, takes the
         // default.
         const char first = (char)SRAMSetupOpeData[at];
         take_text_or(first != 'D' && first != 'H' && first != 'S', at, c.h, c.v, 26,
                      kColorDefault);
     }},
    {kDirectRecall, kDirectRecall + 1, 0,
     [](int) { take_byte(kDirectRecall, SramOpeFM_DirectRecall, 0); }},
    {kGroupName, kShortcut, 25,
     [](int k) {
         SramGroupName_t& g = SramOpeGroupName_Select[k];
         const int at = kGroupName + 25 * k;
         take_text_or(SRAMSetupOpeData[at] == 0xFF, at, g.h, g.v, 25, kGroupDefault);
     }},
    {kShortcut, kKeyCode, 40,
     [](int k) {
         // The image holds the shortcuts in one row, 15 to a group: entry 37 is group 2, shortcut
         // 7, at 1145 + 40 * 37 = 2625.
         SramShortcutName_t& s = SramOpeShortcutName_Select[k / 15][k % 15];
         const int at = kShortcut + 40 * k;
         take_text_or(SRAMSetupOpeData[at] == 0xFF, at, s.h, s.v, 40, kShortcutDefault);
     }},
    {kKeyCode, kMenuSet, 0,
     [](int) {
         // Only the extension text is taken from the image. A blank field or any other code
         // becomes the USA code.
         take_text_or(memcmp(SRAMSetupOpeData + kKeyCode, kKeyCodeExt, 20) != 0, kKeyCode,
                      SramOpeKeyCode.h, SramOpeKeyCode.v, 21, kKeyCodeUsa);
     }},
    {kMenuSet, kUsbAutoScan, 0,
     [](int) { take_text(kMenuSet, SramOpeInitial_MenuSet.h, SramOpeInitial_MenuSet.v, 8); }},
    {kUsbAutoScan, kUsbAutoScan + 5, 1,
     [](int k) { take_byte(kUsbAutoScan + k, *kOpeTailBytes[k], 0); }},
};
}  // namespace

// ---------------------------------------------------------------- images

int pnl_create_init_data_sys()
{
    // Blanking comes first, so host entries beyond the plan read as the end mark and unused bytes
    // stay 0xFF.
    memset(SRAMSetupSysData, 0xFF, sizeof SRAMSetupSysData);
    SramSysHostEcho.awaited = 0;  // the plan is on file before it is sent
    if (default_hosts() != 0)
        return -1;
    uint8_t* img = SRAMSetupSysData;
    default_byte(img, kFileAutoConvert, SramSysFileAutoConvert, 1);
    for (int swr = 1; swr <= 2; ++swr) {
        // Port swr lies at offset 640 + swr, while its cache index is swr - 1.
        default_byte(img, kFileAutoConvert + swr, SramSysFM_DataPortDisable[swr - 1], 0);
        ifd_send_fm_dataport_disable_to_qumo(swr, 0);
    }
    default_byte(img, kNfsEnable, SramSysNFS_Enable, 0);
    default_text(img, kNfsServer, SramSysNFS_Server.h, SramSysNFS_Server.v, 17,
                 kSramNfsServerDefault);
    // The lock's default is four zeros. Left at 0xFF it would read as blank in pnl_set_sramsysdata
    // and be written back.
    memset(SramSysFileLoadLock.v, 0, 4);
    memset(img + kFileLoadLock, 0, 4);
    mark(SramSysFileLoadLock.h);
    default_text(img, kNfsMountPoint, SramSysNFS_MountPoint.h, SramSysNFS_MountPoint.v, 32,
                 kMountPointDefault);
    default_text(img, kNfsMountOption, SramSysNFS_MountOption.h, SramSysNFS_MountOption.v, 32,
                 kMountOptionDefault);
    return kSysUsedEnd;
}

int pnl_create_init_data_ope()
{
    uint8_t* img = SRAMSetupOpeData;
    memset(img, 0xFF, sizeof SRAMSetupOpeData);
    SramOpeScrnSvr.v = 1200;
    // Written low byte first, as the refresh reads it: 1200 is 0x4B0, so the bytes are B0 04 00
    // 00.
    const uint32_t saver = 1200;
    for (int i = 0; i < 4; ++i)
        img[kScrnSvr + i] = (uint8_t)(saver >> (8 * i));
    mark(SramOpeScrnSvr.h);
    default_text(img, kImportPath, SramOpeImportPath.h, SramOpeImportPath.v, 256,
                 kImportPathDefault);
    default_byte(img, kTouchBuzz, SramOpeTouchBuzz, 1);
    default_byte(img, kTlDispPriority, SramOpeTlDispPriority, 0);
    default_byte(img, kErrStatus, SramOpeErrStatus, 1);
    char version[16];
    put_text(version, sizeof version, kSramOpeVersion);
    memcpy(img + kVersion, version, sizeof version);  // the cache keeps what the panel reported
    // Changes only the caches; the image already holds 0xFF for the regions from the fill above.
    reset_regions();
    default_byte(img, kAutoLoad, SramOpeAutoLoad, 0);
    default_byte(img, kVkPair, SramOpeVK_PairAssign, 1);
    for (int k = 0; k < 12; ++k)
        default_text(img, kColor + 26 * k, SramOpeColor_Select[k].h, SramOpeColor_Select[k].v,
                     26, kColorDefault);
    default_byte(img, kDirectRecall, SramOpeFM_DirectRecall, 0);
    for (int k = 0; k < 10; ++k)
        default_text(img, kGroupName + 25 * k, SramOpeGroupName_Select[k].h,
                     SramOpeGroupName_Select[k].v, 25, kGroupDefault);
    for (int g = 0; g < 10; ++g)
        for (int s = 0; s < 15; ++s) {
            SramShortcutName_t& e = SramOpeShortcutName_Select[g][s];
            default_text(img, kShortcut + 600 * g + 40 * s, e.h, e.v, 40, kShortcutDefault);
        }
    default_text(img, kKeyCode, SramOpeKeyCode.h, SramOpeKeyCode.v, 21, kKeyCodeUsa);
    // Eight characters without a NUL, in the image and in the cache.
    memcpy(img + kMenuSet, "00110000", 8);
    memcpy(SramOpeInitial_MenuSet.v, "00110000", 8);
    mark(SramOpeInitial_MenuSet.h);
    for (int k = 0; k < 5; ++k)
        default_byte(img, kUsbAutoScan + k, *kOpeTailBytes[k], 0);
    return 0;
}

int pnl_create_send_data_sys()
{
    static const char* const kWho = "pnl_create_send_data_sys";
    // Needed so that the entry after the last host reads as the end mark, which is where
    // refresh_hosts stops counting.
    memset(SRAMSetupSysData, 0xFF, sizeof SRAMSetupSysData);
    PanelHostTable table;
    table.lan = pnl_read_ctrllanid();
    bool read = hostfile_each_line(kWho, [&](const char* line) {
        const char* s = line + strspn(line, " \t");
        if (*s == '#') {
            printf("%s: line for comment. [%.*s].\n", kWho, (int)strcspn(s, "\r\n"), s);
            return;
        }
        HostInfo_t h;
        uint8_t e[4];
        if (hostfile_parse_line(s, 0, &h, kWho, e) != 1)
            return;
        // Taken before take(), which moves the count on. A refused host uses no place, so the
        // entries stay without gaps.
        const int at = table.count;
        if (const char* why = table.take(e)) {
            Log_Output(3, kModule, "%s: host [%s] left out of the panel's table, %s.", kWho,
                       h.cip, why);
            return;
        }
        memcpy(host_entry(at), e, 4);
    });
    if (!read) {
        Log_Output(3, kModule, "%s: Could not open hostfile, [%s].", kWho,
                   InitInfo.HostFileWorkPath);
        return -1;
    }
    // Set only once the whole file has been read. The count lets refresh_hosts recognise an answer
    // that holds fewer hosts than were sent and keep the file.
    SramSysHostEcho.awaited = 1;
    SramSysHostEcho.hosts = table.count;
    uint8_t* img = SRAMSetupSysData;
    // The remaining settings come from the caches, so these must have been loaded or set to
    // defaults beforehand.
    img[kFileAutoConvert] = SramSysFileAutoConvert.v;
    img[kDataPort1] = SramSysFM_DataPortDisable[0].v;
    img[kDataPort2] = SramSysFM_DataPortDisable[1].v;
    img[kNfsEnable] = SramSysNFS_Enable.v;
    memcpy(img + kNfsServer, SramSysNFS_Server.v, 17);
    memcpy(img + kFileLoadLock, SramSysFileLoadLock.v, 4);
    memcpy(img + kNfsMountPoint, SramSysNFS_MountPoint.v, 32);
    memcpy(img + kNfsMountOption, SramSysNFS_MountOption.v, 32);
    return 0;
}

int pnl_create_send_data_ope()
{
    uint8_t* img = SRAMSetupOpeData;
    memset(img, 0xFF, sizeof SRAMSetupOpeData);
    const uint32_t saver = (uint32_t)SramOpeScrnSvr.v;
    for (int i = 0; i < 4; ++i)
        img[kScrnSvr + i] = (uint8_t)(saver >> (8 * i));
    memcpy(img + kImportPath, SramOpeImportPath.v, 256);
    img[kTouchBuzz] = SramOpeTouchBuzz.v;
    img[kTlDispPriority] = SramOpeTlDispPriority.v;
    img[kErrStatus] = SramOpeErrStatus.v;
    // The cached version goes out here, where pnl_create_init_data_ope puts in kSramOpeVersion.
    memcpy(img + kVersion, SramOpeVersion.v, 16);
    for (int r = 0; r < SRAM_TL_REGIONS; ++r) {
        img[kTlPriority + r] = SramOpeTlPriority[r].v;
        img[kTlRegDisp + r] = SramOpeTlRegDisp[r].v;
    }
    img[kAutoLoad] = SramOpeAutoLoad.v;
    img[kVkPair] = SramOpeVK_PairAssign.v;
    for (int k = 0; k < 12; ++k)
        memcpy(img + kColor + 26 * k, SramOpeColor_Select[k].v, 26);
    img[kDirectRecall] = SramOpeFM_DirectRecall.v;
    for (int k = 0; k < 10; ++k)
        memcpy(img + kGroupName + 25 * k, SramOpeGroupName_Select[k].v, 25);
    for (int g = 0; g < 10; ++g)
        for (int s = 0; s < 15; ++s)
            memcpy(img + kShortcut + 600 * g + 40 * s, SramOpeShortcutName_Select[g][s].v, 40);
    memcpy(img + kKeyCode, SramOpeKeyCode.v, 21);
    memcpy(img + kMenuSet, SramOpeInitial_MenuSet.v, 8);
    for (int k = 0; k < 5; ++k)
        img[kUsbAutoScan + k] = kOpeTailBytes[k]->v;
    return 0;
}

// ---------------------------------------------------------------- refresh

int pnl_set_sramsysdata(int offset, int length)
{
    if (offset > kSysUsedEnd) {
        Log_Repeat("pnl_set_sramsysdata: illegal offset", kIllegalOffsetsLogged, 3, kModule,
                   "pnl_set_sramsysdata: illegal offset [%d].", offset);
        return -1;
    }
    const uint8_t* img = SRAMSetupSysData;
    // The first byte of the first host entry stands for the whole image, so a table without any
    // host also ends the refresh here.
    if (img[0] == 0xFF)
        return 0;  // a blank image: the defaults are on their way
    if (offset < kFileAutoConvert) {
        // Gets only the end of the range, as the table is always read from its first entry; the
        // earlier entries must already be in the image.
        if (refresh_hosts(offset + length) != 0)
            return -1;
        // Drops the part that belonged to the table: offset 600 with length 100 goes on as offset
        // 640 with length 60.
        length -= kFileAutoConvert - offset;
        offset = kFileAutoConvert;
        if (length <= 0)
            return 0;
    }
    if (offset == kFileAutoConvert) {
        SramSysFileAutoConvert.v = img[offset] == 0xFF ? 1 : img[offset];
        mark(SramSysFileAutoConvert.h);
        if (img[offset] == 0xFF)
            pnl_update_file_autoconvert();
    }
    if (offset == kDataPort1 || offset == kDataPort2) {
        // Moves offset along, so a range that goes on past both ports arrives at 643 and the NFS
        // switch below is handled too.
        for (; offset <= kDataPort2 && length > 0; ++offset, --length) {
            int swr = offset - kFileAutoConvert;
            SramByte_t& item = SramSysFM_DataPortDisable[swr - 1];
            item.v = img[offset] == 0xFF ? 0 : img[offset];
            mark(item.h);
            // Comes after the cache is set, since the update sends the cached value.
            if (img[offset] == 0xFF)
                pnl_update_fm_dataport_disable(swr);
            ifd_send_fm_dataport_disable_to_qumo(swr, item.v);
        }
        if (length <= 0)
            return 0;
    }
    if (offset == kNfsEnable) {
        SramSysNFS_Enable.v = img[offset] == 0xFF ? 0 : img[offset];
        mark(SramSysNFS_Enable.h);
        if (img[offset] == 0xFF)
            pnl_update_nfs_enable();
    }
    // A range starting anywhere inside the field refreshes the whole text from the image.
    if (offset >= kNfsServer && offset < kFileLoadLock)
        refresh_nfs_text(kNfsServer, SramSysNFS_Server.h, SramSysNFS_Server.v, 17,
                         kSramNfsServerDefault, pnl_update_nfs_server);
    if (offset >= kNfsMountPoint && offset < kNfsMountOption)
        refresh_nfs_text(kNfsMountPoint, SramSysNFS_MountPoint.h, SramSysNFS_MountPoint.v, 32,
                         kMountPointDefault, pnl_update_nfs_mountpoint);
    if (offset >= kNfsMountOption && offset <= kSysUsedEnd)
        refresh_nfs_text(kNfsMountOption, SramSysNFS_MountOption.h, SramSysNFS_MountOption.v,
                         32, kMountOptionDefault, pnl_update_nfs_mountoption);
    if (offset >= kFileLoadLock && offset < kFileLoadLock + 4) {
        // For the lock the last of the four bytes decides whether it is blank, not the first as in
        // the other fields.
        bool blank = img[kFileLoadLock + 3] == 0xFF;
        if (blank)
            memset(SramSysFileLoadLock.v, 0, 4);
        else
            memcpy(SramSysFileLoadLock.v, img + kFileLoadLock, 4);
        mark(SramSysFileLoadLock.h);
        if (blank)
            pnl_update_file_load_lock();
    }
    return 0;
}

int pnl_set_sramopedata(int offset, int length)
{
    // A range that starts behind the version field never passes it, so the version cached earlier
    // has to answer for it.
    gVersionOk = version_ok(SramOpeVersion.v);
    if (offset > kOpeLastItem) {
        Log_Repeat("pnl_set_sramopedata: illegal offset", kIllegalOffsetsLogged, 3, kModule,
                   "pnl_set_sramopedata: illegal offset [%d].", offset);
        // An offset past the end is logged but returns 0, where pnl_set_sramsysdata returns -1.
        return 0;
    }
    const int end = offset + length;
    for (const OpeField& f : kOpeFields) {
        if (f.to <= offset)
            continue;
        if (f.from >= end)
            break;
        // Checked at each field, so a version arriving in this same range already counts for the
        // fields behind it.
        if (f.from >= kTlPriority && !gVersionOk) {
            // Another layout: its region settings mean nothing here, and the panel is told ours.
            reset_regions();
            pnl_update_sramopeversion();
            break;
        }
        // A field in one piece is refreshed whole, even when the range touches only part of it.
        if (f.each == 0) {
            f.take(0);
            continue;
        }
        // Entry by entry; an entry belongs to the range that holds its last byte.
        int first = offset > f.from ? (offset - f.from) / f.each : 0;
        for (int k = first; f.from + k * f.each < f.to; ++k) {
            // An entry cut by two ranges is taken once, when its last byte arrives. Colour 1
            // covers bytes 556 to 581: a range ending at 560 leaves it out, and the next one,
            // starting at 560, gives first = 1 and takes it.
            int last = f.from + (k + 1) * f.each - 1;
            if (last >= end)
                break;
            if (last >= offset)
                f.take(k);
        }
    }
    return 0;
}

// ---------------------------------------------------------------- requests

int pnl_update_sramsysdata(int flag)
{
    return run_request(pnl_enc_sramsetupdata_sys, CMD_PUT, 18, 0, flag ? 1 : 0);
}

int pnl_update_sramopedata()
{
    // Asks with an initial read, while pnl_update_sramsysdata sends a put and passes its flag as
    // num_arg1.
    return run_request(pnl_enc_sramsetupdata_ope, CMD_INITREAD, 18, 0, 0);
}

int pnl_update_sramopeversion()
{
    return run_request(pnl_enc_sramope_version, CMD_PUT, 18, 0, 0);
}

void pnl_update_file_autoconvert()
{
    write_back_sys(pnl_enc_sramsys_file_autoconvert, decimal(SramSysFileAutoConvert.v).c_str());
}

void pnl_update_fm_dataport_disable(int swr)
{
    if (swr != 1 && swr != 2)
        return;
    const uint8_t v = SramSysFM_DataPortDisable[swr - 1].v;
    char text[16];
    // The byte holds two values, the low seven bits and the top bit: 0x81 is sent as "1, 1".
    snprintf(text, sizeof text, "%d, %d", v & 0x7F, v >> 7);
    write_back_sys(pnl_enc_sramsys_fm_dataport_disable, text, swr);
}

void pnl_update_nfs_enable()
{
    write_back_sys(pnl_enc_sramsys_nfs_enable, decimal(SramSysNFS_Enable.v).c_str());
}

void pnl_update_nfs_server()
{
    // The 17 bytes may lack a NUL, so field() makes a terminated copy; it lives until the call has
    // returned.
    write_back_sys(pnl_enc_sramsys_nfs_server, field(SramSysNFS_Server.v, 17).c_str());
}

void pnl_update_nfs_mountpoint()
{
    write_back_sys(pnl_enc_sramsys_nfs_mountpoint, field(SramSysNFS_MountPoint.v, 32).c_str());
}

void pnl_update_nfs_mountoption()
{
    write_back_sys(pnl_enc_sramsys_nfs_mountoption, field(SramSysNFS_MountOption.v, 32).c_str());
}

void pnl_update_file_load_lock()
{
    // The encoder reads the lock as its eight hexadecimal digits.
    const uint8_t* b = SramSysFileLoadLock.v;
    char text[12];
    // Bytes 00 12 AB FF give "0012ABFF"; leading zeros are kept so that there are always eight
    // digits.
    snprintf(text, sizeof text, "%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
    write_back_sys(pnl_enc_sramsys_file_load_lock, text);
}

int pnl_enc_sramope_version(ClientReqData_t* req, CmdData_t** out)
{
    const int at = SRAM_SYS_SIZE + kVersion;
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_REMOVE:
    case CMD_READ:
    case CMD_INITREAD:
        // Add, remove, read and initial read all ask for the same 16 bytes.
        item_node(out, at, 16, nullptr);
        return 0;
    case CMD_PUT:
    case CMD_SET: {
        // Whatever the value: the daemon only ever writes its own layout.
        char v[16];
        put_text(v, sizeof v, kSramOpeVersion);
        item_node(out, at, 16, (const uint8_t*)v);
        // Image and cache take the version at once, without waiting for the panel's answer. The
        // cached copy is the one pnl_set_sramopedata checks first.
        memcpy(SRAMSetupOpeData + kVersion, v, sizeof v);
        memset(SramOpeVersion.v, 0, sizeof SramOpeVersion.v);
        memcpy(SramOpeVersion.v, v, sizeof v);
        mark(SramOpeVersion.h);
        return 0;
    }
    default:
        return -1;
    }
}

// Takes over the chain and frees it, so the caller must not use it again.
void pnl_sram_queue_chain(CmdData_t* chain) { queue_chain(chain); }

bool pnl_sram_nfs_text_sound(int offset, const char* text, size_t size)
{
    // The size is that of the field: a text needs its NUL within it to pass. An offset other than
    // the server's or the mount point's is checked as a mount option.
    return nfs_text_sound(offset, text, size);
}
