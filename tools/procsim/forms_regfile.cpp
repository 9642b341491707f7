#include "forms_regfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "forms_effregs.h"
#include "forms_pmacro.h"
#include "forms_registers.h"
#include "forms_snapshot.h"

namespace {

struct Region {
    const char* name;
    int code;  // the panel's effect region, -1 for the panel's own registers; snapshots below
    int item = 0;  // key snapshots: the key's sub-item
};

// A register file kind: its extension, the regions its files name, the digits of the number
// and the highest number.
struct FileKind {
    const char* ext;
    RegisterFile::Kind kind;
    const Region* regions;
    int digits;
    int last;
    char holder = 0;  // 0 any host; 'S' a switcher's file, 'F' an effects unit's
    int item = 0;     // wipe and effects-unit wipe snapshots: the sub-item
};

const Region kBankRegions[] = {
    {"PP", 0},   {"ME1", 1},  {"ME2", 2},  {"ME3", 3},  {"PPS", 4},  {"ME1S", 5}, {"ME2S", 6},
    {"ME3S", 7}, {"USR1", 8}, {"USR2", 9}, {"USR3", 10}, {"USR4", 11}, {"USR5", 12}, {"USR6", 13},
    {"USR7", 14}, {"USR8", 15}, {nullptr, 0},
};
// The device and P-Bus timelines keep 250 registers; GPI and the macro timeline 99 (below).
const Region kTimelineRegions[] = {
    {"DV1", 48}, {"DV2", 49}, {"DV3", 50}, {"DV4", 51}, {"DV5", 52}, {"DV6", 53}, {"DV7", 54},
    {"DV8", 55}, {"DV9", 56}, {"DVA", 57}, {"DVB", 58}, {"DVC", 59}, {"PBS", 64}, {"GPI", 65},
    {"MTL", 69}, {nullptr, 0},
};
const Region kPanel[] = {{"PNL", -1}, {nullptr, 0}};
const Region kPanelMacros[] = {{"PNL", PMACRO_REGION}, {nullptr, 0}};
// Bank and user snapshots by the menus' region number.
const Region kSnapshotRegions[] = {
    {"PP", 1},    {"ME1", 2},   {"ME2", 3},   {"ME3", 4},   {"USR1", 5},  {"USR2", 6},  {"USR3", 7},
    {"USR4", 8},  {"USR5", 9},  {"USR6", 10}, {"USR7", 11}, {"USR8", 12}, {"PPS", 22},  {"ME1S", 23},
    {"ME2S", 24}, {"ME3S", 25}, {nullptr, 0},
};
// Wipe and effects-unit wipe snapshots by the switcher's region code.
const Region kSubRegions[] = {
    {"PP", 1}, {"ME1", 2}, {"ME2", 3}, {"ME3", 4}, {"PPS", 13}, {"ME1S", 14}, {"ME2S", 15}, {"ME3S", 16}, {nullptr, 0},
};
// Key snapshots: region code and the key's sub-item (keys 1 to 4: 18 to 21).
const Region kKeyRegions[] = {
    {"PP_1", 1, 18},  {"PP_2", 1, 19},  {"PP_3", 1, 20},  {"PP_4", 1, 21},  {"ME1_1", 2, 18}, {"ME1_2", 2, 19},
    {"ME1_3", 2, 20}, {"ME1_4", 2, 21}, {"ME2_1", 3, 18}, {"ME2_2", 3, 19}, {"ME2_3", 3, 20}, {"ME2_4", 3, 21},
    {"ME3_1", 4, 18}, {"ME3_2", 4, 19}, {"ME3_3", 4, 20}, {"ME3_4", 4, 21}, {nullptr, 0},
};
// An effects unit's registers by channel.
const Region kChannels[] = {{"CH1", 0}, {"CH2", 1}, {"CH3", 2}, {"CH4", 3}, {nullptr, 0}};
// An effects unit's effect registers, kept by the panel under the unit's regions (below): the
// channels' (001 to 099) and the user wipes' (CHF, 101 to 399, under the unit's first region).
const Region kUnitEffects[] = {{"CH1", 0}, {"CH2", 1}, {"CH3", 2}, {"CH4", 3}, {"CHF", 0, 101}, {nullptr, 0}};
// The panel's first effect region of effects units 1 to 4.
const int kUnitRegion[4] = {16, 20, 32, 36};

const FileKind kKinds[] = {
    {"SKF", RegisterFile::Effect, kBankRegions, 3, 99},
    {"PTL", RegisterFile::Effect, kTimelineRegions, 4, 250},
    {"PSB", RegisterFile::Shotbox, kPanel, 4, 99},
    {"PMS", RegisterFile::MasterSnapshot, kPanel, 4, 99},
    {"PMT", RegisterFile::MasterTimeline, kPanel, 4, 99},
    {"PMR", RegisterFile::PanelMacro, kPanelMacros, 4, PMACRO_LAST},
    {"SSS", RegisterFile::Snapshot, kSnapshotRegions, 3, 99, 'S'},
    {"SWS", RegisterFile::SubSnapshot, kSubRegions, 3, 10, 'S', 0x24},
    {"SDS", RegisterFile::SubSnapshot, kSubRegions, 3, 10, 'S', 0x25},
    {"SKS", RegisterFile::SubSnapshot, kKeyRegions, 2, 4, 'S'},
    {"DSS", RegisterFile::UnitSnapshot, kChannels, 4, 99, 'F'},
    {"DKF", RegisterFile::Effect, kUnitEffects, 4, 99, 'F'},
};

bool snapshot(const RegisterFile& r)
{
    return r.kind >= RegisterFile::Snapshot && r.kind <= RegisterFile::UnitSnapshot;
}

SnapshotRef snapshot_ref(const RegisterFile& r)
{
    SnapshotRef s;
    s.kind = r.kind == RegisterFile::Snapshot ? SnapshotRef::Main
             : r.kind == RegisterFile::SubSnapshot ? SnapshotRef::Sub : SnapshotRef::Fxu;
    s.host = r.host;
    s.bank = r.region;
    s.item = r.item;
    s.reg = r.number;
    return s;
}

// The processor a snapshot file's host names: "SWRcccDnnn" switcher nnn (1, 2), "FXUcccDnnn"
// effects unit nnn (1 to 4, on hosts 3 to 6); 0 for any other.
int holder_of(const std::string& host, char kind)
{
    if (host.size() != 10 || host.compare(0, 3, kind == 'S' ? "SWR" : "FXU") != 0 || host[6] != 'D')
        return 0;
    for (size_t i : {3, 4, 5, 7, 8, 9})
        if (!isdigit((unsigned char)host[i]))
            return 0;
    const int n = atoi(host.c_str() + 7);
    if (kind == 'S')
        return n >= 1 && n <= 2 ? n : 0;
    return n >= 1 && n <= 4 ? n + 2 : 0;
}

bool same_text(const std::string& a, const char* b)
{
    if (a.size() != strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (toupper((unsigned char)a[i]) != b[i])
            return false;
    return true;
}

uint32_t be32(const uint8_t* p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }

int fail(std::string* why, const std::string& text)
{
    *why = text;
    return -1;
}

// A name of a file or host that stays inside its folder: no separator, no "..", no leading
// "-" or ".", no control character.
bool plain_name(const std::string& s)
{
    if (s.empty() || s.size() > 64 || s[0] == '.' || s[0] == '-')
        return false;
    for (char c : s)
        if (c == '/' || c == '\\' || (unsigned char)c < 0x20 || (unsigned char)c >= 0x7F)
            return false;
    return true;
}

bool read_file(const std::string& path, Bytes* out)
{
    // Plain files only, opened non-blocking: a FIFO at a register's name never holds the simulator.
    int fd = board_open_read(path);
    if (fd < 0)
        return false;
    uint8_t buf[4096];
    ssize_t n;
    // A file far beyond the largest register (a macro's text) is read only as far as shows it
    // is too long.
    while ((n = read(fd, buf, sizeof buf)) > 0 && out->size() <= PMACRO_FILE_MAX)
        out->insert(out->end(), buf, buf + n);
    close(fd);
    return n >= 0 || !out->empty();
}

void drop(const std::string& what, const std::string& why)
{
    std::printf("procsim: register file %s dropped: %s\n", what.c_str(), why.c_str());
    std::fflush(stdout);
}

}  // namespace

namespace {

// The kind, region and number a register file's name gives: 1, 0 for a file of no register
// kind, -1 with the reason for a name outside its kind's regions and numbers.
int name_of(const std::string& host, const std::string& fileName, RegisterFile* out, std::string* why)
{
    const size_t dot = fileName.rfind('.'), bar = fileName.rfind('_', dot);
    if (dot == std::string::npos || bar == std::string::npos)
        return 0;
    const std::string ext = fileName.substr(dot + 1), region = fileName.substr(0, bar),
                      digits = fileName.substr(bar + 1, dot - bar - 1);
    const FileKind* kind = nullptr;
    for (const FileKind& k : kKinds)
        if (same_text(ext, k.ext))
            kind = &k;
    if (!kind)
        return 0;
    const Region* reg = nullptr;
    for (const Region* r = kind->regions; r->name; ++r)
        if (same_text(region, r->name))
            reg = r;
    if (!reg)
        return fail(why, "no region " + region + " of a ." + kind->ext + " file");
    bool number = digits.size() == (size_t)kind->digits;
    for (char c : digits)
        number = number && isdigit((unsigned char)c);
    const int n = number ? atoi(digits.c_str()) : 0;
    // GPI and the macro timeline keep fewer registers than the device timelines.
    const bool userWipe = kind->kind == RegisterFile::Effect && reg->item == 101;
    const int first = userWipe ? 101 : 1, last = userWipe ? 399 : reg->code == 65 || reg->code == 69 ? 99 : kind->last;
    if (n < first || n > last)
        return fail(why, "no register " + digits + " of " + region);
    if (kind->holder) {
        out->host = holder_of(host, kind->holder);
        if (!out->host)
            return fail(why, std::string("not a file of ") + (kind->holder == 'S' ? "a switcher" : "an effects unit"));
    }
    out->kind = kind->kind;
    out->region = reg->code;
    out->item = kind->item ? kind->item : reg->item;
    if (kind->kind == RegisterFile::Effect && kind->holder == 'F') {
        out->region += kUnitRegion[out->host - 3];
        out->item = 0;
    }
    out->number = n;
    return 1;
}

}  // namespace

int ReadRegisterFile(const std::string& host, const std::string& fileName, const Bytes& data, RegisterFile* out,
                     std::string* why)
{
    RegisterFile r;
    const int named = name_of(host, fileName, &r, why);
    if (named <= 0)
        return named;
    if (r.kind == RegisterFile::PanelMacro) {
        if (ReadPanelMacroFile(data, r.name, &r.contents, why) < 0)
            return -1;
        *out = r;
        return 1;
    }
    if (data.size() < REGFILE_HEAD)
        return fail(why, "short file (" + std::to_string(data.size()) + " bytes)");
    if (memcmp(data.data(), "ZREG", 4) != 0)
        return fail(why, "not a register file");
    if (data[4] != 1)
        return fail(why, "layout " + std::to_string(data[4]) + " unknown");
    if (data[5] & ~(snapshot(r) ? 0x01 : 0x81))
        return fail(why, "unknown flags");
    bool ended = false;
    for (int i = 0; i < 8; ++i) {
        const uint8_t c = data[6 + i];
        if (c == 0)
            ended = true;
        else if (ended || c < 0x20 || c > 0x7E)
            return fail(why, "name unreadable");
    }
    const uint32_t length = be32(data.data() + 16);
    if (length > REGFILE_BODY_MAX)
        return fail(why, "contents of " + std::to_string(length) + " bytes");
    if (data.size() != REGFILE_HEAD + length)
        return fail(why, "contents of " + std::to_string(length) + " bytes in a file of " +
                             std::to_string(data.size()));
    if (snapshot(r) && length != SNAPSHOT_BODY)
        return fail(why, "contents of " + std::to_string(length) + " bytes, a snapshot holds " +
                             std::to_string(SNAPSHOT_BODY));
    *out = r;
    memcpy(out->name, data.data() + 6, 8);
    out->locked = data[5] & 0x01;
    out->dissolve = data[5] & 0x80;
    out->duration = (uint16_t)(data[14] << 8 | data[15]);
    out->contents.assign(data.begin() + REGFILE_HEAD, data.end());
    return 1;
}

Bytes WriteRegisterFile(const RegisterFile& r)
{
    if (r.kind == RegisterFile::PanelMacro)
        return WritePanelMacroFile(r.number, r.name, r.contents);
    const size_t n = r.contents.size() < (size_t)REGFILE_BODY_MAX ? r.contents.size() : (size_t)REGFILE_BODY_MAX;
    Bytes f(REGFILE_HEAD + n);
    memcpy(f.data(), "ZREG", 4);
    f[4] = 1;
    f[5] = (uint8_t)((r.locked ? 0x01 : 0) | (r.dissolve ? 0x80 : 0));
    memcpy(f.data() + 6, r.name, 8);
    f[14] = (uint8_t)(r.duration >> 8);
    f[15] = (uint8_t)r.duration;
    for (int i = 0; i < 4; ++i)
        f[16 + i] = (uint8_t)(n >> (24 - 8 * i));
    if (n)
        memcpy(f.data() + REGFILE_HEAD, r.contents.data(), n);
    return f;
}

bool NewRegisterFile(const std::string& host, const std::string& fileName, const std::string& name,
                     uint16_t duration, Bytes* out, std::string* why)
{
    RegisterFile r;
    const int named = name_of(host, fileName, &r, why);
    if (named == 0 && why)
        *why = "not a register file name";
    if (named <= 0)
        return false;
    if (name.empty() || name.size() > 8) {
        fail(why, "a register name of 1 to 8 characters");
        return false;
    }
    for (char c : name)
        if (c < 0x20 || c > 0x7E) {
            fail(why, "register name unreadable");
            return false;
        }
    memcpy(r.name, name.data(), name.size());
    r.duration = r.kind == RegisterFile::Effect || snapshot(r) ? duration : 0;
    if (snapshot(r))
        r.contents.assign(SNAPSHOT_BODY, 0);
    *out = WriteRegisterFile(r);
    return true;
}

int HeldRegisterFile(const std::string& host, const std::string& fileName, RegisterFile* out, std::string* why)
{
    RegisterFile r;
    const int named = name_of(host, fileName, &r, why);
    if (named <= 0)
        return named;
    bool held = false;
    if (r.kind == RegisterFile::Effect || r.kind == RegisterFile::PanelMacro) {
        uint8_t attr = 0;
        held = EffectRegHeld(r.region, r.number, r.name, &attr, &r.duration,
                             r.kind == RegisterFile::PanelMacro ? &r.contents : nullptr);
        r.locked = attr & 0x02;
        r.dissolve = attr & 0x80;
    } else if (snapshot(r)) {
        held = SnapshotHeld(snapshot_ref(r), r.name, &r.locked, &r.duration, &r.contents);
    } else {
        const int k = r.kind == RegisterFile::Shotbox ? 2 : r.kind == RegisterFile::MasterSnapshot ? 0 : 1;
        held = RegisterHeld(k, r.number, r.name, &r.locked, &r.contents);
    }
    if (!held)
        return fail(why, "no register held");
    *out = r;
    return 1;
}

namespace {

// Writes the file under a private name beside it and renames it into place once complete, so a
// reader never finds half a register file (SaveFile).
bool write_file(const std::string& root, const std::string& dir, const std::string& file, const Bytes& data)
{
    board_mkdir(root + "/.hosts");
    board_mkdir(dir);
    return save_file_replace(dir + "/" + file, data.data(), data.size(), SaveFile::kNoSync) == 0;
}

// The panel's answer on aid 1: the action, the status, the bytes the action adds, then the
// text the request named (cut to 256 bytes).
Bytes filexfer_answer(uint8_t action, uint8_t status, const Bytes& added, const std::string& named)
{
    const std::string text = named.substr(0, 256);
    const size_t count = 4 + added.size() + text.size();
    Bytes m(4 + count);
    m[1] = 4;
    m[2] = (uint8_t)(count >> 8);
    m[3] = (uint8_t)count;
    m[5] = 1;
    m[6] = action;
    m[7] = status;
    std::copy(added.begin(), added.end(), m.begin() + 8);
    memcpy(m.data() + 8 + added.size(), text.data(), text.size());
    return m;
}

// The answer to a fetch, as the panel answers an upload: upload ready, the status, the file's
// size (16 bits).
Bytes fetch_answer(uint8_t status, size_t size, const std::string& named)
{
    return filexfer_answer(REGFILE_READY, status, {(uint8_t)(size >> 8), (uint8_t)size}, named);
}

// The answer to a register file put on a processor's side, as the panel answers a download:
// download ready, the status (0 taken, REGFILE_REFUSED when the processor refused the file and
// its register kept what it held).
Bytes load_answer(uint8_t status, const std::string& named)
{
    return filexfer_answer(REGFILE_LOADED, status, {}, named);
}

}  // namespace

bool RegisterFileForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out)
{
    if (link != LinkId::Panel || len < 8 || msg[0] != 0 || msg[1] != 4 || (msg[4] << 8 | msg[5]) != 1 ||
        (msg[6] != REGFILE_ACTION && msg[6] != REGFILE_FETCH))
        return false;
    const bool fetch = msg[6] == REGFILE_FETCH;
    const size_t count = (size_t)(msg[2] << 8 | msg[3]);
    if (count < 4 || count + 4 > len) {
        drop("request", "cut short");
        return true;
    }
    const std::string text(reinterpret_cast<const char*>(msg) + 8, count - 4);
    const size_t colon = text.find(':');
    const std::string host = colon == std::string::npos ? "" : text.substr(0, colon),
                      file = colon == std::string::npos ? "" : text.substr(colon + 1);
    const char* root = getenv("PANEL_ROOT");
    std::string refused;
    if (!plain_name(host) || !plain_name(file))
        refused = "not a file of a processor's own folder";
    else if (!root || !*root || strcmp(root, "/") == 0)
        refused = "no PANEL_ROOT to find it under";
    if (!refused.empty()) {
        drop(plain_name(host) && plain_name(file) ? text : "[" + text + "]", refused);
        out.sendItem(LinkId::Panel, fetch ? fetch_answer(REGFILE_REFUSED, 0, text) : load_answer(REGFILE_REFUSED, text));
        return true;
    }
    const std::string dir = std::string(root) + "/.hosts/" + host;
    if (fetch) {
        // A register procsim holds is written as its file before the stand-in copies it; for
        // anything else the stand-in takes what lies there.
        RegisterFile r;
        std::string why;
        const int held = HeldRegisterFile(host, file, &r, &why);
        if (held <= 0) {
            out.sendItem(LinkId::Panel, fetch_answer(REGFILE_NOT_HELD, 0, text));
            return true;
        }
        const Bytes data = WriteRegisterFile(r);
        if (!write_file(root, dir, file, data)) {
            drop(text, "cannot be written");
            out.sendItem(LinkId::Panel, fetch_answer(REGFILE_REFUSED, 0, text));
            return true;
        }
        out.sendItem(LinkId::Panel, fetch_answer(0, data.size(), text));
        return true;
    }
    // A register file is answered, taken or refused; a file of a kind the processors keep no
    // register list of (set-up, frame memory, ...) is left alone and not answered.
    RegisterFile r;
    std::string why;
    if (name_of(host, file, &r, &why) == 0)
        return true;
    Bytes data;
    if (!read_file(dir + "/" + file, &data)) {
        drop(text, "cannot be read");
        out.sendItem(LinkId::Panel, load_answer(REGFILE_REFUSED, text));
        return true;
    }
    if (ReadRegisterFile(host, file, data, &r, &why) <= 0) {
        drop(text, why);
        out.sendItem(LinkId::Panel, load_answer(REGFILE_REFUSED, text));
        return true;
    }
    uint8_t status = 0;
    switch (r.kind) {
    case RegisterFile::Effect: {
        const uint8_t attr = (uint8_t)(0x01 | (r.locked ? 0x02 : 0) | (r.dissolve ? 0x80 : 0));
        EffectRegLoad(r.region, r.number, r.name, attr, r.duration, out);
        break;
    }
    case RegisterFile::PanelMacro: {
        // The file holds no lock: a locked macro is not overwritten, an unlocked one stays so.
        uint8_t name[8], attr = 0;
        uint16_t duration = 0;
        if (EffectRegHeld(r.region, r.number, name, &attr, &duration) && (attr & 0x02)) {
            drop(text, "register locked");
            status = REGFILE_REFUSED;
            break;
        }
        EffectRegLoad(r.region, r.number, r.name, 0x01, 0, out, &r.contents);
        break;
    }
    case RegisterFile::Shotbox: RegisterLoad(2, r.number, r.name, r.locked, r.contents, out); break;
    case RegisterFile::MasterSnapshot: RegisterLoad(0, r.number, r.name, r.locked, r.contents, out); break;
    case RegisterFile::MasterTimeline: RegisterLoad(1, r.number, r.name, r.locked, r.contents, out); break;
    case RegisterFile::Snapshot:
    case RegisterFile::SubSnapshot:
    case RegisterFile::UnitSnapshot:
        SnapshotLoad(snapshot_ref(r), r.name, r.locked, r.duration, r.contents, out);
        break;
    }
    out.sendItem(LinkId::Panel, load_answer(status, text));
    return true;
}
