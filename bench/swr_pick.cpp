#include "swr_pick.h"

#include <algorithm>
#include <cstring>

#include "bridge/access.h"
#include "core/ini.h"
#include "core/mirror_hooks.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "core/wiring.h"
#include "bridge/pnl_items.h"
#include "menus/swr/std.h"
#include "menus/syspnl/sysconf.h"
#include "ifd/menus/swr/swr_fixture.h"

SwrItems gSwr;


namespace {
std::vector<std::vector<uint8_t>> gSeen;  // the reads of the items taken

// How an item's value is written: in how many bytes (1 or 2, big-endian; a wider one, as the
// panel's eight-byte rows, has the played value in its last two bytes, zeros before).
struct Form {
    int width = 2;
    // In the read's own last byte (a panel row whose answer carries its value where its read has
    // the item's number, as the cross-point button count's), in place of bytes after it.
    bool inPlace = false;
};
std::vector<Form> gForms;  // of the items taken

// Its switcher's change notice with value v of the item `read` reads (the write bit on cmd1).
// A panel's read: [0][4][length u16][aid u16][command][keys]; its notice sets the command's
// write bit (bit 7 of its first byte) and has its length field counted from the aid.
bool is_panel_read(const std::vector<uint8_t>& read) { return read.size() >= 7 && read[0] == 0 && read[1] == 4; }

// Its change notice with value v of the item `read` reads: the switcher's (the write bit on
// cmd1) or the panel's.
std::vector<uint8_t> notice_of(const std::vector<uint8_t>& read, uint16_t v, Form f = Form())
{
    std::vector<uint8_t> m = read;
    const bool panel = is_panel_read(read);
    m[panel ? 6 : 4] |= 0x80;
    if (f.inPlace) {
        m.back() = (uint8_t)v;
        return m;
    }
    m.insert(m.end(), (size_t)std::max(0, f.width - 2), 0);
    if (f.width >= 2)
        m.push_back((uint8_t)(v >> 8));
    m.push_back((uint8_t)v);
    if (panel) {
        m[2] = (uint8_t)((m.size() - 4) >> 8);
        m[3] = (uint8_t)(m.size() - 4);
    } else {
        m[2] = (uint8_t)(m.size() - 3);
    }
    return m;
}

// Writes a notice into the switcher's or the panel's mirror here, padded to a bridge message.
int write_notice(std::vector<uint8_t> m)
{
    const bool panel = is_panel_read(m);
    m.resize(BRIDGE_MSG_MAX);
    return panel ? panel_bridgefunc_bufaccess(WR_DATA, m.data()) : qlx_bridgefunc_bufaccess(WR_DATA, m.data());
}

// The text block b shows with value v in the mirror (the mirror keeps v).
std::string shown_by(ClientReqDataQueue_t* b, const std::vector<uint8_t>& read, uint16_t v, Form f = Form())
{
    write_notice(notice_of(read, v, f));
    char text[TALLY_VALUE_SIZE] = "";
    b->strp->dec(b, b->strp, text, sizeof text);
    return text;
}

// A value's text is sent only when it differs from the last one sent, so an item's runs go from
// value to value by the next one that shows another text (a scaled row shows several alike).
// The first value after `from` whose text differs from from's, looked for this many values on;
// -1 when there is none.
enum { kNextTextWithin = 4096 };
int next_text(ClientReqDataQueue_t* b, const std::vector<uint8_t>& read, int from,
              std::string* text = nullptr, Form f = Form())
{
    const int top = f.width >= 2 ? 0xFFFF : 0xFF;
    const std::string was = shown_by(b, read, (uint16_t)from, f);
    for (int v = from + 1; v <= top && v <= from + kNextTextWithin; ++v) {
        std::string t = shown_by(b, read, (uint16_t)v, f);
        if (t != was) {
            if (text)
                *text = std::move(t);
            return v;
        }
    }
    return -1;
}

// Takes leaf l when it reads one 16-bit item no item taken reads and gives a line for a notice:
// the daemon's own parser and tally pass run here on a notice of it, for the first value that
// shows another text than the mirror's 0 and for the next that shows another again. Without anyDecoder only rows that show the value as a plain
// number are taken. `steps`: how many such notices must each give a line (the runs of a row whose
// later values fold back onto a shown text, as a flag row's do, may give none for the second).
// The panel item the soak does not play, by aid and command (the write bit clear): the
// processors' status (aid 11, 0x0002), which the daemon sets itself when a link drops and comes
// back, so the lines of it are not the soak's played values alone. The set-up memory's rows
// (aid 18) are played in the width their read names, but for those setup_kw4_acts_on names.
// An item without a command (the menu's top, aid 5) has no write bit to set. The bank rows'
// assignment and operation (aid 10, 0x1010, 0x1011), from which kw4 lays out its banks, are
// played: kw4 keeps every subscription while they change.
constexpr int kSetupAid = 18;
bool panel_played(const std::vector<uint8_t>& read)
{
    if (read.size() < 7)
        return false;
    const int aid = read[4] << 8 | read[5];
    const int cmd = (read[6] & 0x7F) << 8 | (read.size() > 7 ? read[7] : 0);
    return !(aid == 11 && cmd == 0x0002);
}

// Set-up items kw4 acts on, beyond keeping their value: "Error Status" on lets kw4 open its error
// page over the page it shows, "Usb Auto Scan" on has it scan the stick's folders on its own
// loop, and the system set-up (file conversion, the frame memory's data ports, NFS) is kw4's file
// handling. Played, they would change what kw4 shows and takes, not only the line it gets.
bool setup_kw4_acts_on(const std::string& path)
{
    return path == "Info@Operation Setup Data@Error Status" || path == "Info@Operation Setup Data@Usb Auto Scan" ||
           path.rfind("Info@System Setup Data@", 0) == 0;
}

// The forms in which the one read of a row may be played: a switcher's item (ea, cmd1, cmd2 and,
// with anyForm, an index) in two bytes or, with anyForm, one or nine; with anyForm also a panel's item
// (its one read on the panel link) that panel_played allows, in two bytes, one, eight or four,
// or in its read's last byte.
std::vector<Form> forms_of(const std::vector<std::vector<uint8_t>>& proc,
                           const std::vector<std::vector<uint8_t>>& panel, bool anyForm)
{
    std::vector<Form> out;
    if (panel.empty() && proc.size() == 1 && proc[0][0] == 1 && proc[0][1] == 3 &&
        (proc[0].size() == 6 || (anyForm && proc[0].size() == 7))) {
        out.push_back({2});
        if (anyForm) {
            out.push_back({1});
            // A row that shows a block of nine bytes (the input converter's signal format),
            // its value in the last two.
            out.push_back({9});
        }
    }
    if (anyForm && proc.empty() && panel.size() == 1 && is_panel_read(panel[0]) && panel_played(panel[0])) {
        // A set-up memory read names its bytes ([offset u16][size u16] after the command): a
        // value of another width would write its neighbour's bytes too.
        const std::vector<uint8_t>& r = panel[0];
        const int aid = r[4] << 8 | r[5];
        if (aid == kSetupAid) {
            const int size = r.size() == 12 ? r[10] << 8 | r[11] : 0;
            if (size == 1 || size == 2 || size == 8)
                out.push_back({size});
            return out;
        }
        out.push_back({2});
        out.push_back({1});
        out.push_back({8});
        out.push_back({4});  // the effects units' channel masks
        if (r.size() > 8)
            out.push_back({1, true});
    }
    return out;
}

// Takes leaf l when it reads one item no item taken reads and gives a line for a notice: the
// daemon's own parser and tally pass run here on a notice of it, for the first value that shows
// another text than the mirror's 0 and for the next that shows another again; the line must be
// its own alone (no other item taken moved with it). Without anyDecoder only rows that show the
// value as a plain number are taken. `steps`: how many such notices must each give a line (the
// runs of a row whose later values fold back onto a shown text, as a flag row's do, may give
// none for the second).
bool take_leaf(const SwrLeaf& l, bool anyDecoder, int steps = 2)
{
    // procsim answers the frame memory's status from its own model of the stills, not from what
    // was played (a store number played came back as procsim's own): those rows are left out,
    // and the frame memory's rows altogether from the plain picks. kw4's other frame memory rows
    // (its freeze and thumbnail pair rows) are played.
    const bool fmem = l.path.rfind("Frame Mem@", 0) == 0;
    if ((!anyDecoder && l.row->dec != qlx_dec_short_std) || l.path.rfind("Bench@", 0) == 0 ||
        (fmem && (!anyDecoder || l.path.rfind("Frame Mem@Status@", 0) == 0)) || gSwr.index.count(l.path) ||
        setup_kw4_acts_on(l.path))
        return false;
    const bool added = process_client_command(("add " + l.path).c_str(), 0) == 0;
    const std::vector<std::vector<uint8_t>> r = swr_take_proc_messages(), pr = TakePanelMessages();
    const std::vector<uint8_t> read = r.size() == 1 ? r[0] : pr.size() == 1 ? pr[0] : std::vector<uint8_t>();
    ClientReqDataQueue_t* b = Clientdmb;
    while (b && b->next)
        b = b->next;
    bool ok = false;
    Form f;
    std::vector<uint16_t> seq;
    std::vector<uint64_t> hashes;
    for (const Form& form : added && std::find(gSeen.begin(), gSeen.end(), read) == gSeen.end()
                                ? forms_of(r, pr, anyDecoder)
                                : std::vector<Form>()) {
        if (ok)
            break;
        f = form;
        ok = true;
        // The texts' hashes come from the looking itself: another write of the item after its
        // last notice would leave it marked for the next leaf's tally pass.
        seq.assign(1, 0);
        const std::string t0 = shown_by(b, read, 0, f);
        hashes.assign(1, swr_text_hash(t0.data(), t0.size()));
        for (int k = 0; k < steps && ok; ++k) {
            std::string t;
            const int v = next_text(b, read, seq.back(), &t, f);
            ok = v > 0;
            if (!ok)
                break;
            seq.push_back((uint16_t)v);
            hashes.push_back(swr_text_hash(t.data(), t.size()));
            remove_all_client_sendqueue(0);
            ok = write_notice(notice_of(read, (uint16_t)v, f)) >= 0;
            read_tallydata();
            const SendQueueNode* n = Clientsendqueue[0].head;
            ok = ok && n && !n->next && std::string(n->data, (size_t)n->length).rfind(l.path + "#", 0) == 0;
        }
        remove_all_client_sendqueue(0);
    }
    if (!ok) {
        if (added)
            process_client_command(("remove " + l.path).c_str(), 0);
        swr_take_proc_messages();
        TakePanelMessages();
        return false;
    }
    gSwr.blocks.push_back(b);
    gSwr.seqs.push_back(seq);
    gSwr.seqHashes.push_back(hashes);
    gSwr.seqEnd.push_back(false);
    gSeen.push_back(read);
    gForms.push_back(f);
    gSwr.paths.push_back(l.path);
    gSwr.reads.push_back(read);
    gSwr.index[l.path] = (int)gSwr.paths.size();
    return true;
}

// The tree's leaves (once), and a started daemon state.
const std::vector<SwrLeaf>* leaves()
{
    static std::vector<SwrLeaf> all;
    static bool started = false;
    if (!started) {
        if (swr_start_state() != 0)
            return nullptr;
        swr_collect_leaves(Topmenu_tbl(), "", &all);
        started = true;
    }
    return &all;
}
}  // namespace

// Finds `count` switcher rows of the whole tree that read one 16-bit item each (no two the same)
// and give a line for a notice. The rows stay subscribed here, so that the text a value shows
// (most of them are scaled) can be had from the row's own decoder when its notice is sent.
bool swr_pick_items(int count)
{
    const std::vector<SwrLeaf>* all = leaves();
    if (!all)
        return false;
    for (const SwrLeaf& l : *all) {
        if ((int)gSwr.paths.size() >= count)
            break;
        take_leaf(l, false);
    }
    return (int)gSwr.paths.size() == count;
}


int swr_pick_among(const std::set<std::string>& paths, int most)
{
    const std::vector<SwrLeaf>* all = leaves();
    int taken = 0;
    for (size_t i = 0; all && i < all->size() && taken < most; ++i)
        if (paths.count((*all)[i].path) && take_leaf((*all)[i], true, 1))
            ++taken;
    return taken;
}

uint64_t swr_text_hash(const char* t, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ (uint8_t)t[i]) * 1099511628211ull;
    return h | 1;
}
uint64_t swr_shown_hash(int n, uint16_t v)
{
    const std::string t = swr_shown_text(n, v);
    return swr_text_hash(t.data(), t.size());
}

// The text item n (1-based) shows for value v, as its row's decoder gives it.
std::string swr_shown_text(int n, uint16_t v)
{
    return shown_by(gSwr.blocks[(size_t)n - 1], gSwr.reads[(size_t)n - 1], v, gForms[(size_t)n - 1]);
}

namespace {
// Where step seq of item n lies among the values found.
size_t seq_at(int n, int seq)
{
    std::vector<uint16_t>& vals = gSwr.seqs[(size_t)n - 1];
    while ((int)vals.size() <= seq && !gSwr.seqEnd[(size_t)n - 1]) {
        std::string t;
        const int v =
            next_text(gSwr.blocks[(size_t)n - 1], gSwr.reads[(size_t)n - 1], vals.back(), &t, gForms[(size_t)n - 1]);
        if (v < 0) {
            gSwr.seqEnd[(size_t)n - 1] = true;
        } else {
            vals.push_back((uint16_t)v);
            gSwr.seqHashes[(size_t)n - 1].push_back(swr_text_hash(t.data(), t.size()));
        }
    }
    if (seq < (int)vals.size())
        return (size_t)seq;
    // Past its last text: back and forth over the last two.
    const int last = (int)vals.size() - 1;
    return (size_t)((seq - last) % 2 ? last - 1 : last);
}
}  // namespace

uint16_t swr_seq_value(int n, int seq) { return gSwr.seqs[(size_t)n - 1][seq_at(n, seq)]; }

uint64_t swr_seq_hash(int n, int seq)
{
    const size_t at = seq_at(n, seq);
    return gSwr.seqHashes[(size_t)n - 1][at];
}

bool swr_on_panel(int n) { return is_panel_read(gSwr.reads[(size_t)n - 1]); }

std::vector<uint8_t> swr_notice(int n, uint16_t v) { return notice_of(gSwr.reads[(size_t)n - 1], v, gForms[(size_t)n - 1]); }

// What subscribing `path` here sends (for the soak's list of the paths it could not play).
std::string swr_path_reads(const std::string& path)
{
    if (!leaves())
        return "";
    const bool added = process_client_command(("add " + path).c_str(), 0) == 0;
    std::string s = added ? "added" : "refused";
    static const char d[] = "0123456789ABCDEF";
    auto hexOf = [&](const std::vector<uint8_t>& m) {
        std::string h;
        for (uint8_t c : m) {
            h += d[c >> 4];
            h += d[c & 15];
        }
        return h;
    };
    for (const auto& m : swr_take_proc_messages())
        s += " proc:" + hexOf(m);
    for (const auto& m : TakePanelMessages())
        s += " panel:" + hexOf(m);
    ClientReqDataQueue_t* b = Clientdmb;
    while (b && b->next)
        b = b->next;
    if (added && b)
        s += std::string(" dec=") + (b->strp->dec == qlx_dec_short_std ? "short" : "other");
    if (added)
        process_client_command(("remove " + path).c_str(), 0);
    swr_take_proc_messages();
    TakePanelMessages();
    return s;
}
