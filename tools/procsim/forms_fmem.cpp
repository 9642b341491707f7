#include "forms_fmem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/boardfs.h"
#include "common/savefile.h"

namespace {

struct Still {
    uint8_t attr;
    std::string name;  // up to 9 characters
    uint8_t folder;
};

struct Fmem {
    std::map<int, Still> stills;            // by register
    std::map<std::string, uint8_t> clips;   // name -> folder
    std::string folders[12];
};

Fmem& fm()
{
    static Fmem f;
    static bool set = false;
    if (!set) {
        set = true;
        FmemReset();
    }
    return f;
}

Bytes name_field(const std::string& s, size_t n, uint8_t pad = 0)
{
    Bytes b(n, pad);
    for (size_t i = 0; i < n && i < s.size(); ++i) b[i] = static_cast<uint8_t>(s[i]);
    return b;
}

std::string text_of(const uint8_t* p, size_t n)
{
    size_t l = 0;
    while (l < n && p[l]) ++l;
    return std::string(reinterpret_cast<const char*>(p), l);
}

// A switcher message: host, protocol 3, bc, address and data.
Bytes message(uint8_t host, const Bytes& body)
{
    Bytes m = {host, 3, static_cast<uint8_t>(body.size())};
    m.insert(m.end(), body.begin(), body.end());
    return m;
}

void send(LinkId link, ItemSink& out, uint8_t host, const Bytes& body) { out.sendItem(link, message(host, body)); }

Bytes cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Register status bank: one bit a register in use, bank b covers registers b*128 to b*128+127;
// the first byte holds the lowest eight registers, bit 0 the lowest.
Bytes register_bank(int bank)
{
    Bytes bits(16, 0);
    for (const auto& [reg, s] : fm().stills) {
        int rel = reg - bank * 128;
        if (rel >= 0 && rel < 128) bits[rel / 8] |= static_cast<uint8_t>(1u << (rel % 8));
    }
    return bits;
}

// Registers of each area.
constexpr int kRegisters = 200;

int free_registers() { return kRegisters - static_cast<int>(fm().stills.size()); }

Bytes folder_bank(int bank)
{
    Bytes b(128, 0xFF);
    for (const auto& [reg, s] : fm().stills) {
        int rel = reg - bank * 128;
        if (rel >= 0 && rel < 128) b[static_cast<size_t>(rel)] = s.folder;
    }
    return b;
}

void backup_to_disk(uint8_t host, uint8_t cmd2, uint8_t p)
{
    if (p < 1 || p > 15)
        return;
    int files[2] = {0, 0};
    for (const auto& entry : fm().stills)
        ++files[entry.first < kRegisters ? 0 : 1];
    auto seed = [host](const Bytes& body) {
        const Bytes m = message(host, body);
        std::string why;
        SeedHostMessage(m.data(), m.size(), why);
    };
    Bytes held;
    const std::string dir = StoredValueOf(message(host, {0x20, 0x08, 0x17, p, 0x01}), &held)
                                ? text_of(held.data(), held.size())
                                : "";
    if (dir.find_first_not_of(' ') == std::string::npos)
        seed(cat({0x20, 0x88, 0x17, p, 0x01}, name_field("BACKUP" + std::to_string(p), 8, ' ')));
    for (uint8_t area = 0; area < 2; ++area) {
        int count = files[area];
        if (cmd2 == 0x2C && StoredValueOf(message(host, {0x20, 0x08, 0x18, p, area}), &held) && held.size() >= 2)
            count += held[0] << 8 | held[1];
        count = std::min(count, 0xFFFF);
        seed({0x20, 0x88, 0x18, p, area, static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)});
    }
}

// Banks 128 to 172 go on after bank 44.
int bank_of(uint8_t b) { return b < 128 ? b : b - 128 + 45; }

// The external disk's notices. While held they wait here until the control line releases them,
// so that a test can stand in the middle of a run.
struct DiskNotices {
    bool hold = false;
    std::deque<std::pair<LinkId, Bytes>> waiting;  // whole switcher messages
};
DiskNotices& disk()
{
    static DiskNotices d;
    return d;
}

// Progress values, the amount still to do: from the whole job (65535) down to 0.
constexpr unsigned kRemainSteps[] = {65535, 49152, 32768, 16384, 300, 0};

// A run of progress notices for cmd2 `prog` (partition p) and the operation's event. The
// external disk sends its acceptance first (the pages light their disk lamp on it and put it
// out at the end of the progress) and waits while held. Auto extract and the DDR/VTR transfers
// follow their progress with the post-process (cmd2 0x50), then send their result.
void progress_run(LinkId link, ItemSink& out, uint8_t host, uint8_t prog, uint8_t p,
                  const Bytes& event, bool diskRun)
{
    auto emit = [&](const Bytes& body) {
        if (diskRun && disk().hold)
            disk().waiting.emplace_back(link, message(host, body));
        else
            send(link, out, host, body);
    };
    auto countdown = [&](uint8_t cmd2, uint8_t part) {
        for (unsigned v : kRemainSteps)
            emit({0x20, 0x90, cmd2, 0, part, static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
    };
    if (diskRun) {
        emit(event);
        countdown(prog, p);
        return;
    }
    countdown(prog, p);
    countdown(0x50, 0);
    emit(event);
}

// What a backup (cmd2 0x1C, Backup: the directory's files replaced; 0x2C, Backup Append: added
// to them) leaves on partition p of the switcher's external disk: the frame memory's stills in
// the directory, counted by register area (normal below kRegisters, extended from it), and a
// partition without a directory gets one named after it (BACKUP1 to BACKUP15). The disk's
// items are stored as the switcher holds them, without a notice: the page reads them with its
// Refresh Status.
void backup_to_disk(uint8_t host, uint8_t cmd2, uint8_t p);

// Sends up to n waiting disk notices; the number sent.
size_t disk_release(ItemSink& out, size_t n)
{
    size_t sent = 0;
    for (; sent < n && !disk().waiting.empty(); ++sent) {
        out.sendItem(disk().waiting.front().first, disk().waiting.front().second);
        disk().waiting.pop_front();
    }
    return sent;
}

// The frames of a clip on one side ('M' main, 'S' sub): the stills named side, clip name and
// four digits, by frame number.
std::map<int, std::string> clip_frames(char side, const std::string& clip)
{
    std::map<int, std::string> frames;
    if (clip.empty())
        return frames;
    for (const auto& [reg, s] : fm().stills) {
        const std::string& r = s.name;
        if (r.size() != 1 + clip.size() + 4 || r[0] != side || r.compare(1, clip.size(), clip) != 0)
            continue;
        const std::string digits = r.substr(1 + clip.size());
        if (digits.find_first_not_of("0123456789") == std::string::npos)
            frames[std::stoi(digits)] = r;
    }
    return frames;
}

// What an output shows of a cued clip and where its playback stands. Points are frame numbers
// of the clip (0 the first), -1 when not set.
struct Playback {
    LinkId link = LinkId::Proc;
    int frames = 0;  // 0: no clip cued on the output
    int position = 0, start = -1, stop = -1;
    bool loop = false;
    bool playing = false;
    Bytes started;  // the Play write that started it (ea, cmd1, cmd2, state), its end reported so
};
std::map<std::pair<uint8_t, uint8_t>, Playback>& playbacks()  // by host and output
{
    static std::map<std::pair<uint8_t, uint8_t>, Playback> p;
    return p;
}

Bytes frame_of(int v) { return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}; }

// The output's position (out time), as the switcher reports it: mode 4 and the frame.
void report_position(ItemSink& out, uint8_t host, uint8_t o, const Playback& p)
{
    StoreAndReport(p.link, message(host, cat({0x14, 0xC2, o, 4}, frame_of(p.position))), out);
}

// A point (cmd1 0xC3 start, 0xC4 stop): mode 4 and the frame, or mode 0 when cleared.
void report_point(ItemSink& out, uint8_t host, uint8_t o, uint8_t cmd1, int frame, LinkId link)
{
    StoreAndReport(link, message(host, frame < 0 ? Bytes{0x14, cmd1, o, 0} : cat({0x14, cmd1, o, 4}, frame_of(frame))),
                   out);
}

// The end of a playback: the play state reported off in the form of the write that started it.
void end_play(ItemSink& out, uint8_t host, Playback& p)
{
    if (!p.playing)
        return;
    p.playing = false;
    Bytes off = p.started;
    off[3] &= 0x80;
    StoreAndReport(p.link, message(host, off), out);
}

// The outputs a clip transport write names: cmd2 with 0x80 both outputs of a pair (0x80 plus
// the pair's first output), the pair flag (bit 7 of the first data byte) both outputs of the
// pair of cmd2, else output cmd2 alone.
std::vector<uint8_t> transport_outputs(uint8_t cmd2, uint8_t first)
{
    if (cmd2 & 0x80)
        return (cmd2 & 0x7F) < 8 ? std::vector<uint8_t>{static_cast<uint8_t>(cmd2 & 0x7E),
                                                          static_cast<uint8_t>((cmd2 & 0x7E) | 1)}
                                 : std::vector<uint8_t>{};
    if (cmd2 > 7)
        return {};
    if (first & 0x80)
        return {static_cast<uint8_t>(cmd2 & 0xFE), static_cast<uint8_t>(cmd2 | 1)};
    return {cmd2};
}

// A clip recalled onto output o (0 to 7) of one side. The switcher cues the clip: the output
// shows its first frame, the playback position is that frame and the start and stop points
// take in the whole clip (frames 0 and count - 1), as an operator finds a clip just recalled.
// Each item is stored and reported as the switcher reports a change: the output's picture
// (ea 0x14, 0x15 for odd outputs, the output's read key, then select 5, a clip frame, and the
// frame's register name), then its out time, start and stop time codes (ea 0x14, mode 4 and
// the frame), so the picture's report, which clears an output's points, comes first. A clip
// with no frames on that side leaves the output as it was.
void cue_clip(LinkId link, ItemSink& out, uint8_t host, uint8_t o, char side, const std::string& clip)
{
    const std::map<int, std::string> frames = clip_frames(side, clip);
    if (frames.empty() || o > 7)
        return;
    Playback& p = playbacks()[{host, o}];
    end_play(out, host, p);
    const bool loop = p.loop;
    p = Playback{};
    p.link = link;
    p.frames = static_cast<int>(frames.size());
    p.start = 0;
    p.stop = p.frames - 1;
    p.loop = loop;
    const uint8_t ea = o & 1 ? 0x15 : 0x14;
    StoreAndReport(link, message(host, cat({ea, 0xA0, o, 0, 5}, name_field(frames.begin()->second, 9))), out);
    report_position(out, host, o, p);
    report_point(out, host, o, 0xC3, p.start, link);
    report_point(out, host, o, 0xC4, p.stop, link);
}

}  // namespace

void FmemReset()
{
    Fmem& f = fm();
    // Register names carry the side letter: "M" main, "S" the sub key picture of a pair.
    f.stills = {{0, {0x01, "MLOGO", 0}},  {1, {0x01, "MBARS", 0}},      {5, {0x01, "MPAIR1", 0}},
                {6, {0x01, "SPAIR1", 0}}, {130, {0x01, "MCREDITS", 2}}};
    f.clips = {{"CLIP1", 0}, {"CLIP2", 1}};
    for (int i = 0; i < 12; ++i) f.folders[i] = "FOLDER" + std::to_string(i);
}

// A clip transport write: recall, play, the out time and the start and stop points, loop.
static bool clip_transport(const uint8_t* msg, size_t len)
{
    const uint8_t ea = msg[3], cmd1 = msg[4], cmd2 = msg[5];
    return ((ea == 0x14 || ea == 0x15) && cmd1 == 0xC0) ||
           (ea == 0x14 && (cmd1 == 0xC1 || cmd1 == 0xC2 || cmd1 == 0xC3 || cmd1 == 0xC4)) ||
           (ea == 0x14 && cmd1 == 0x80 && cmd2 == 0x18 && len >= 8);
}

bool FmemForm(LinkId link, const uint8_t* msg, size_t len, ItemSink& out)
{
    if (len >= 6 && msg[0] == 0x80 && msg[1] == 3 && clip_transport(msg, len)) {
        // Host 128 is both switchers of a dual-processor pair: each runs the transport on its
        // own outputs and reports with its own host, as the item store echoes such a write once
        // for each switcher. What the store keeps of the write is left to it (false) unless a
        // switcher's form kept it already.
        Bytes one(msg, msg + len);
        bool handled = false;
        for (uint8_t host : {1, 2}) {
            one[0] = host;
            handled = FmemForm(link, one.data(), one.size(), out) || handled;
        }
        return handled;
    }
    if (len < 6 || msg[1] != 3 || (msg[0] != 1 && msg[0] != 2))
        return false;
    uint8_t host = msg[0], ea = msg[3], cmd1 = msg[4], cmd2 = msg[5];
    const uint8_t* d = msg + 6;
    size_t n = len - 6;
    Fmem& f = fm();
    if (ea == 0x20 && cmd1 == 0x88) {
        uint8_t p = n >= 1 ? d[0] : 0;
        switch (cmd2) {
        case 0x1A: case 0x2A: progress_run(link, out, host, 0x48, p, {0x20, 0x88, cmd2, p, 0}, true); return true;
        case 0x1C: case 0x2C:
            backup_to_disk(host, cmd2, p);
            progress_run(link, out, host, 0x49, p, {0x20, 0x88, cmd2, p, 0}, true);
            return true;
        case 0x1E: case 0x2E: progress_run(link, out, host, 0x4A, 0, {0x20, 0x88, cmd2, 0, 0}, true); return true;
        case 0x20: {
            // field invert of one bank: a step a marked register, then the bank's end
            if (n < 20) return false;
            const uint8_t bank = d[3];
            for (int i = 0; i < 16; ++i)
                for (int bit = 0; bit < 8; ++bit)
                    if (d[4 + i] & (1u << bit)) send(link, out, host, {0x20, 0x88, 0x20, 0, 0, 0x01, bank});
            send(link, out, host, {0x20, 0x88, 0x20, 0, 0, 0x00, bank});
            return true;
        }
        case 0x30:
            progress_run(link, out, host, 0x51, 1,
                         cat(cat({0x20, 0x88, 0x30}, name_field(text_of(d, n < 5 ? n : 5), 5)), {0}), false);
            return true;
        case 0x40: case 0x42: {
            // DDR/VTR backup (prepare with flag 0, execute with 1) and restore: output select,
            // area, flag. The prepare is only acknowledged; the recorder then runs on the
            // operator's word.
            if (n < 3) return false;
            const Bytes event = {0x20, 0x88, cmd2, d[0], d[1], d[2], 0};
            if (cmd2 == 0x40 && d[2] == 0)
                send(link, out, host, event);
            else
                progress_run(link, out, host, cmd2 == 0x40 ? 0x52 : 0x53, 0, event, false);
            return true;
        }
        case 0x41: case 0x43: send(link, out, host, {0x20, 0x88, cmd2, 0}); return true;
        default: return false;
        }
    }
    if (ea != 0x14 && ea != 0x15)
        return false;
    if (cmd1 == 0xC0 && n >= 6) {
        // Clip recall onto output cmd2: the side letter and the clip's name, or 0xCD in place of
        // the letter for a pair, both sides onto the pair's two outputs. The recall itself is an
        // item like any other (stored and echoed); the switcher then reports the cued outputs.
        StoreAndReport(link, Bytes(msg, msg + len), out);
        const std::string clip = text_of(d + 1, 5);
        if (d[0] == 0xCD) {
            cue_clip(link, out, host, cmd2 & 0xFE, 'M', clip);
            cue_clip(link, out, host, cmd2 | 1, 'S', clip);
        } else if (d[0] == 'M' || d[0] == 'S') {
            cue_clip(link, out, host, cmd2, static_cast<char>(d[0]), clip);
        }
        return true;
    }
    if (ea == 0x14 && cmd1 == 0x80 && cmd2 == 0x18 && n >= 2) {
        // Loop of an output (the output in the first byte, the pair flag on the state): kept for
        // the playback, stored and echoed as any write.
        for (uint8_t o : transport_outputs(d[0], d[1]))
            playbacks()[{host, o}].loop = (d[1] & 0x7F) != 0;
        return false;
    }
    if (ea == 0x14 && cmd1 == 0xC1 && n >= 1) {
        // Play (state 1) or stop (0) of the outputs named; the write is stored and echoed as
        // any write, the cued outputs start or stop playing.
        for (uint8_t o : transport_outputs(cmd2, d[0])) {
            Playback& p = playbacks()[{host, o}];
            if (!p.frames)
                continue;
            p.playing = (d[0] & 0x7F) != 0;
            p.link = link;
            p.started = {ea, cmd1, cmd2, d[0]};
        }
        return false;
    }
    if (ea == 0x14 && (cmd1 == 0xC2 || cmd1 == 0xC3 || cmd1 == 0xC4) && n >= 1) {
        // The position (out time) and the start and stop points of cued outputs: Rewind (mode 0)
        // to the first frame, FF (1) to the last, Cue (2) to the start point, stopping the
        // playback, mode 4 to the frame given; Set (6) puts a point at the position, mode 0
        // clears it, mode 4 sets it to the frame given. The switcher reports the result, mode 4
        // and the frame (a point cleared: mode 0). Outputs with no clip keep the write as it is.
        const int mode = d[0] & 0x7F;
        const int frame = n >= 3 ? (d[1] << 8 | d[2]) : 0;
        bool cued = false;
        for (uint8_t o : transport_outputs(cmd2, d[0])) {
            Playback& p = playbacks()[{host, o}];
            if (!p.frames)
                continue;
            const int given = frame < p.frames ? frame : p.frames - 1;
            if (cmd1 == 0xC2) {
                if (mode != 0 && mode != 1 && mode != 2 && mode != 4)
                    continue;
                if (mode == 2)
                    end_play(out, host, p);
                p.position = mode == 0 ? 0 : mode == 1 ? p.frames - 1 : mode == 2 ? (p.start < 0 ? 0 : p.start) : given;
                p.link = link;
                report_position(out, host, o, p);
            } else {
                if (mode != 0 && mode != 4 && mode != 6)
                    continue;
                int& point = cmd1 == 0xC3 ? p.start : p.stop;
                point = mode == 0 ? -1 : mode == 6 ? p.position : given;
                report_point(out, host, o, cmd1, point, link);
            }
            cued = true;
        }
        return cued;
    }
    if (cmd1 == 0x00 && cmd2 == 0x80 && n == 1 && (d[0] <= 44 || (d[0] >= 128 && d[0] <= 172))) {
        send(link, out, host, cat({ea, 0x80, 0x80, d[0]}, register_bank(bank_of(d[0]))));
        return true;
    }
    if (cmd1 == 0x00 && cmd2 == 0x90 && n == 1 && (d[0] <= 44 || (d[0] >= 128 && d[0] <= 172))) {
        send(link, out, host, cat({ea, 0x80, 0x90, d[0]}, folder_bank(bank_of(d[0]))));
        return true;
    }
    if (cmd1 == 0x00 && cmd2 == 0x91 && n == 1 && d[0] < 12) {
        send(link, out, host, cat({ea, 0x80, 0x91, d[0]}, name_field(f.folders[d[0]], 8)));
        return true;
    }
    if (ea == 0x14 && cmd1 == 0x01 && n == 0 && (cmd2 == 0x84 || cmd2 == 0x83 || cmd2 == 0x85)) {
        // register count, free registers of the normal and of the extended area (16 bits), at
        // the frame memory's address only: other banks have items of their own there
        int v = cmd2 == 0x84 ? kRegisters : cmd2 == 0x83 ? free_registers() : 0;
        send(link, out, host, {ea, 0x01, cmd2, static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
        return true;
    }
    if (cmd1 == 0x00 && cmd2 == 0x81 && n == 2) {
        // the name of register number n (register n - 1), answered with the number asked
        int reg = (d[0] << 8 | d[1]) - 1;
        auto it = f.stills.find(reg);
        Bytes body = {ea, 0x80, 0x81, d[0], d[1], static_cast<uint8_t>(it == f.stills.end() ? 0 : it->second.attr)};
        send(link, out, host, cat(body, name_field(it == f.stills.end() ? "" : it->second.name, 9)));
        return true;
    }
    if (cmd1 == 0x00 && cmd2 == 0x08 && n <= 1) {
        // The internal clip table: one answer a clip.
        uint8_t i = 0;
        for (const auto& [name, folder] : f.clips)
            send(link, out, host, cat({ea, 0x80, 0x08, i++, folder, 0, 100, 1}, name_field(name, 5)));
        return true;
    }
    if (cmd1 == 0x83 && cmd2 == 0x22 && n >= 11) {  // move still: echoed as the notice
        std::string name = text_of(d + 1, 9);
        for (auto& [reg, s] : f.stills)
            if (s.name == name) s.folder = d[10];
        send(link, out, host, cat({ea, 0x83, 0x22}, Bytes(d, d + 11)));
        return true;
    }
    if (cmd1 == 0x83 && cmd2 == 0x23 && n >= 7) {  // move clip: its frames change folder
        const std::string clip = text_of(d + 2, 4);
        std::string side(1, static_cast<char>(d[1]));
        for (auto& [reg, s] : f.stills)
            if (s.name.size() == 1 + clip.size() + 4 && s.name.compare(1, clip.size(), clip) == 0 &&
                (d[0] & 0x80 || s.name[0] == side[0]))
                s.folder = d[6];
        if (f.clips.count(clip)) f.clips[clip] = d[6];
        send(link, out, host, cat({ea, 0x83, 0x23}, Bytes(d, d + 7)));
        send(link, out, host, cat({ea, 0x80, 0x90, 0}, folder_bank(0)));
        return true;
    }
    if (cmd1 == 0x83 && cmd2 == 0x14 && n >= 6) {  // ancillary playback: the setting as notice
        send(link, out, host, cat(cat({ea, 0x83, 0x14}, Bytes(d, d + 6)), {n >= 7 ? d[6] : uint8_t(0)}));
        return true;
    }
    if (cmd1 == 0x03 && cmd2 == 0x14 && n >= 6) {
        send(link, out, host, cat(cat({ea, 0x83, 0x14}, Bytes(d, d + 6)), {1}));
        return true;
    }
    if (cmd1 == 0x83 && cmd2 == 0x20 && n >= 9 && d[0] < 12) {  // folder rename
        f.folders[d[0]] = text_of(d + 1, 8);
        send(link, out, host, cat({ea, 0x80, 0x91, d[0]}, name_field(f.folders[d[0]], 8)));
        return true;
    }
    if (cmd1 == 0x83 && cmd2 == 0x21 && n >= 1 && d[0] < 12) {  // folder delete: stills go to 0
        for (auto& [reg, s] : f.stills)
            if (s.folder == d[0]) s.folder = 0;
        f.folders[d[0]].clear();
        send(link, out, host, cat({ea, 0x80, 0x91, d[0]}, name_field("", 8)));
        send(link, out, host, cat({ea, 0x80, 0x90, 0}, folder_bank(0)));
        return true;
    }
    if (cmd1 == 0x83 && (cmd2 == 0x11 || cmd2 == 0x10) && n >= 7) {  // clip delete, rename
        std::string old = text_of(d + 1, 6);
        auto it = f.clips.find(old);
        if (it != f.clips.end()) {
            uint8_t folder = it->second;
            f.clips.erase(it);
            if (cmd2 == 0x10 && n >= 13) f.clips[text_of(d + 7, 6)] = folder;
        }
        send(link, out, host, cat({ea, 0x83, cmd2}, Bytes(d, d + n)));
        return true;
    }
    if ((cmd1 == 0x81 && cmd2 == 0x01 && n >= 10) || (cmd1 == 0x81 && cmd2 == 0x81 && n >= 14)) {
        // store: the next free register gets the still; the notices are the banks and the count
        int reg = 0;
        while (f.stills.count(reg)) ++reg;
        f.stills[reg] = {static_cast<uint8_t>(d[0] & 0x80 ? 0x81 : 0x01), text_of(d + 1, 9), 0};
        send(link, out, host, {ea, 0x81, 0x01, static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg)});
        send(link, out, host, cat({ea, 0x80, 0x80, 0}, register_bank(0)));
        return true;
    }
    if (cmd1 == 0x83 && (cmd2 == 0x01 || cmd2 == 0x00) && n >= 10) {  // thumbnail delete, rename
        std::string name = text_of(d + 1, 9);
        for (auto it = f.stills.begin(); it != f.stills.end();) {
            bool hit = (cmd2 == 0x01 && (d[0] == 1 || it->second.name == name)) ||
                       (cmd2 == 0x00 && it->second.name == name);
            if (hit && cmd2 == 0x01) { it = f.stills.erase(it); continue; }
            if (hit && n >= 19) it->second.name = text_of(d + 10, 9);
            ++it;
        }
        send(link, out, host, cat({ea, 0x83, cmd2}, Bytes(d, d + n)));
        send(link, out, host, cat({ea, 0x80, 0x80, 0}, register_bank(0)));
        return true;
    }
    return false;
}

namespace {

void put16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = (uint8_t)v;
    b[at + 1] = (uint8_t)(v >> 8);
}
void put32(Bytes& b, size_t at, uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A still's thumbnail file: the 64-byte header (nothing in it is read) and a BMP, 24 bits, of
// kThumbW x kThumbH pixels: a colour of the still's own, by its name, shading from left to right,
// with a light band across the middle, so that neighbouring stills tell apart.
Bytes Thumbnail(const std::string& name)
{
    enum { kThumbW = 96, kThumbH = 54, kHeader = 64 };
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    const uint8_t base[3] = {(uint8_t)(64 + (h & 0x7F)), (uint8_t)(64 + (h >> 8 & 0x7F)), (uint8_t)(64 + (h >> 16 & 0x7F))};
    const size_t row = (kThumbW * 3 + 3) & ~size_t(3), pixels = row * kThumbH;
    Bytes b(kHeader + 54 + pixels, 0);
    Bytes::iterator bmp = b.begin() + kHeader;
    Bytes head(54, 0);
    head[0] = 'B', head[1] = 'M';
    put32(head, 2, (uint32_t)(54 + pixels));
    put32(head, 10, 54);
    put32(head, 14, 40);
    put32(head, 18, kThumbW);
    put32(head, 22, kThumbH);
    put16(head, 26, 1);
    put16(head, 28, 24);
    put32(head, 34, (uint32_t)pixels);
    std::copy(head.begin(), head.end(), bmp);
    for (int y = 0; y < kThumbH; ++y)
        for (int x = 0; x < kThumbW; ++x) {
            const bool band = y >= kThumbH * 2 / 5 && y < kThumbH * 3 / 5;
            uint8_t* px = &b[kHeader + 54 + (size_t)y * row + (size_t)x * 3];
            for (int c = 0; c < 3; ++c) {
                const int v = base[2 - c] * (kThumbW + x) / (2 * kThumbW) + (band ? 100 : 0);
                px[c] = (uint8_t)(v > 255 ? 255 : v);  // BMP keeps blue, green, red
            }
        }
    return b;
}

}  // namespace

std::string WriteThumbnails(const std::string& host)
{
    const char* root = getenv("PANEL_ROOT");
    // Never on a real board's root: without a demo or test root there is nowhere to write.
    if (!root || !*root || strcmp(root, "/") == 0)
        return "ok nothing written: no PANEL_ROOT\n";
    const std::string hosts = std::string(root) + "/.hosts", dir = hosts + "/" + host;
    board_mkdir(hosts);
    board_mkdir(dir);
    for (const auto& [reg, still] : fm().stills) {
        if (reg + 1 > 999)
            continue;
        char file[32];
        snprintf(file, sizeof file, "/FMEM_%03d.ZFT", reg + 1);
        const Bytes data = Thumbnail(still.name);
        if (save_file_replace(dir + file, data.data(), data.size(), SaveFile::kNoSync) != 0)
            return "error fmem thumbnails: " + dir + file + " cannot be written\n";
    }
    return "ok\n";
}

std::string FmemControl(const std::string& rest)
{
    std::istringstream in(rest);
    std::string verb;
    in >> verb;
    if (verb == "clear") {
        std::string extra;
        if (in >> extra)
            return "error usage: fmem clear\n";
        Fmem& f = fm();
        f.stills.clear();
        f.clips.clear();
        for (auto& name : f.folders) name.clear();
        f.folders[0] = "Default.";
        return "ok\n";
    }
    if (verb == "folder") {
        // Folder 0 is the default folder: its name stays.
        int id = -1;
        std::string name, extra;
        if (!(in >> id >> name) || (in >> extra) || id < 1 || id > 11 || name.size() > 8)
            return "error usage: fmem folder <1-11> <name>\n";
        fm().folders[id] = name;
        return "ok\n";
    }
    if (verb == "thumbnails") {
        std::string host, extra;
        if (!(in >> host) || (in >> extra) || host.empty() || host.find_first_of("/.") != std::string::npos)
            return "error usage: fmem thumbnails <switcher host, as SWR001D001>\n";
        return WriteThumbnails(host);
    }
    if (verb == "clip") {
        // A clip of its main side: frame i (from 1) is the still "M<name><i, four digits>", each
        // in the next register from the first that holds no still yet.
        std::string clip, extra;
        int first = -1, frames = 0, folder = 0;
        if (!(in >> clip >> first >> frames) || clip.empty() || clip.size() > 4 || first < 0 ||
            first >= kRegisters || frames < 1 || frames > 9999 || ((in >> folder) && (folder < 0 || folder > 11)) ||
            (in.clear(), in >> extra))
            return "error usage: fmem clip <name, 1 to 4 characters> <first register> <frames> [<folder>]\n";
        Fmem& f = fm();
        std::vector<int> regs;
        for (int r = first; r < kRegisters && (int)regs.size() < frames; ++r)
            if (!f.stills.count(r))
                regs.push_back(r);
        if ((int)regs.size() < frames)
            return "error fmem clip: " + std::to_string(frames) + " frames do not fit from register " +
                   std::to_string(first) + "\n";
        char frame[16];
        for (int i = 0; i < frames; ++i) {
            snprintf(frame, sizeof frame, "M%s%04d", clip.c_str(), i + 1);
            f.stills[regs[i]] = {0x01, frame, static_cast<uint8_t>(folder)};
        }
        return "ok\n";
    }
    char name[32] = "";
    int reg = -1, folder = 0;
    const int got = std::sscanf(rest.c_str(), " still %d %31s %d", &reg, name, &folder);
    if (verb != "still" || got < 2 || reg < 0 || reg >= kRegisters || !name[0] || std::strlen(name) > 9 ||
        folder < 0 || folder > 11)
        return "error usage: fmem still <register> <name> [<folder>] | fmem clip <name> <first register> <frames> "
               "[<folder>] | fmem thumbnails <host> | fmem clear | fmem folder <1-11> <name>\n";
    fm().stills[reg] = {0x01, name, static_cast<uint8_t>(folder)};
    return "ok\n";
}

void FmemTick(ItemSink& out)
{
    std::vector<std::pair<uint8_t, Playback*>> ended;
    for (auto& [key, p] : playbacks()) {
        if (!p.playing || !p.frames)
            continue;
        const int first = p.start < 0 ? 0 : p.start;
        const int last = p.stop < 0 || p.stop >= p.frames ? p.frames - 1 : p.stop;
        if (p.position < last) {
            ++p.position;
        } else if (p.loop) {
            p.position = first;
        } else {
            ended.emplace_back(key.first, &p);
            continue;
        }
        report_position(out, key.first, key.second, p);
    }
    // Both outputs of a pair started by one write end with one report.
    std::vector<Bytes> reported;
    for (auto& [host, p] : ended) {
        const Bytes msg = cat({host}, p->started);
        if (std::find(reported.begin(), reported.end(), msg) != reported.end()) {
            p->playing = false;
            continue;
        }
        reported.push_back(msg);
        end_play(out, host, *p);
    }
}

std::string FmemDiskControl(const std::string& rest, ItemSink& out)
{
    std::istringstream in(rest);
    std::string verb, word, extra;
    in >> verb >> word >> extra;
    if (verb == "hold" && (word == "on" || word == "off") && extra.empty()) {
        disk().hold = word == "on";
        if (!disk().hold)
            disk_release(out, disk().waiting.size());
        return "ok\n";
    }
    if (verb == "step" && !word.empty() && word.size() <= 4 &&
        word.find_first_not_of("0123456789") == std::string::npos && std::stoi(word) > 0 && extra.empty())
        return "ok " + std::to_string(disk_release(out, static_cast<size_t>(std::stoi(word)))) + "\n";
    return "error usage: hdd hold on|off | hdd step <n>\n";
}
