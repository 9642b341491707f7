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

// Takes leaf l when it reads one 16-bit item no item taken reads and gives a line for a notice:
// the daemon's own parser and tally pass run here on a notice of it. Without anyDecoder only rows
// that show the value as a plain number are taken.
bool take_leaf(const SwrLeaf& l, bool anyDecoder)
{
    // procsim answers the frame memory's items from its own model of the stills, not from what
    // was played: those are left out.
    if ((!anyDecoder && l.row->dec != qlx_dec_short_std) || l.path.rfind("Bench@", 0) == 0 ||
        l.path.rfind("Frame Mem@", 0) == 0 || gSwr.index.count(l.path))
        return false;
    bool ok = process_client_command(("add " + l.path).c_str(), 0) == 0;
    std::vector<std::vector<uint8_t>> r = swr_take_proc_messages();
    ok = ok && r.size() == 1 && r[0].size() == 6 && r[0][0] == 1 && r[0][1] == 3 &&
         std::find(gSeen.begin(), gSeen.end(), r[0]) == gSeen.end();
    for (uint16_t v : {(uint16_t)1, (uint16_t)2}) {
        if (!ok)
            break;
        std::vector<uint8_t> m = r[0];
        m[4] |= 0x80;
        m.push_back((uint8_t)(v >> 8));
        m.push_back((uint8_t)v);
        m[2] = (uint8_t)(m.size() - 3);
        m.resize(BRIDGE_MSG_MAX);
        remove_all_client_sendqueue(0);
        ok = qlx_bridgefunc_bufaccess(WR_DATA, m.data()) >= 0;
        read_tallydata();
        const SendQueueNode* n = Clientsendqueue[0].head;
        ok = ok && n && !n->next && std::string(n->data, (size_t)n->length).rfind(l.path + "#", 0) == 0;
    }
    remove_all_client_sendqueue(0);
    if (!ok) {
        process_client_command(("remove " + l.path).c_str(), 0);
        swr_take_proc_messages();
        return false;
    }
    ClientReqDataQueue_t* b = Clientdmb;
    while (b && b->next)
        b = b->next;
    gSwr.blocks.push_back(b);
    gSeen.push_back(r[0]);
    gSwr.paths.push_back(l.path);
    gSwr.reads.push_back(r[0]);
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
        if (paths.count((*all)[i].path) && take_leaf((*all)[i], true))
            ++taken;
    return taken;
}

// The text item n (1-based) shows for value v, as its row's decoder gives it.
uint64_t swr_text_hash(const char* t, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ (uint8_t)t[i]) * 1099511628211ull;
    return h | 1;
}
uint64_t swr_shown_hash(int n, uint16_t v)
{
    std::vector<uint8_t> m = gSwr.reads[(size_t)n - 1];
    m[4] |= 0x80;
    m.push_back((uint8_t)(v >> 8));
    m.push_back((uint8_t)v);
    m[2] = (uint8_t)(m.size() - 3);
    m.resize(BRIDGE_MSG_MAX);
    qlx_bridgefunc_bufaccess(WR_DATA, m.data());
    ClientReqDataQueue_t* b = gSwr.blocks[(size_t)n - 1];
    char text[TALLY_VALUE_SIZE] = "";
    b->strp->dec(b, b->strp, text, sizeof text);
    return swr_text_hash(text, strlen(text));
}

std::string swr_shown_text(int n, uint16_t v)
{
    std::vector<uint8_t> m = swr_notice(n, v);
    m.resize(BRIDGE_MSG_MAX);
    qlx_bridgefunc_bufaccess(WR_DATA, m.data());
    ClientReqDataQueue_t* b = gSwr.blocks[(size_t)n - 1];
    char text[TALLY_VALUE_SIZE] = "";
    b->strp->dec(b, b->strp, text, sizeof text);
    return text;
}

std::vector<uint8_t> swr_notice(int n, uint16_t v)
{
    std::vector<uint8_t> m = gSwr.reads[(size_t)n - 1];
    m[4] |= 0x80;
    m.push_back((uint8_t)(v >> 8));
    m.push_back((uint8_t)v);
    m[2] = (uint8_t)(m.size() - 3);
    return m;
}

