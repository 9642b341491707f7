// Every switcher row of the whole tree that a plain standard handler serves, whichever file
// registered it: its read is one message, the switcher mirror holds an item at that address,
// and the item has the row's width, so the path can be subscribed and shown. Rows written only
// (no decoder) are not read.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/parser.h"
#include "core/util.h"
#include "menus/swr/header.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

bool is_byte(CmdEncFunc e) { return e == qlx_enc_byte_std; }
bool is_short(CmdEncFunc e) { return e == qlx_enc_short_std || e == qlx_enc_short_abscmd1; }

class SwrTreeRows : public SwrQueueTest {};

// Commands the switcher takes but keeps nothing of: nothing to subscribe.
const std::set<std::string> kKeepsNothing = {"Couple", "Separate", "Rename Sequence", "Default"};

TEST_F(SwrTreeRows, EveryStandardRowReadsAMirrorItemOfItsWidth)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    int checked = 0, writtenOnly = 0;
    for (const SwrLeaf& l : leaves) {
        if (!is_byte(l.row->enc) && !is_short(l.row->enc))
            continue;
        // A row without a decoder is written only (its reads are refused, see the BOTH rows'
        // test): it needs no item to be read from.
        if (!l.row->dec) {
            ++writtenOnly;
            continue;
        }
        std::string last = l.path.substr(l.path.rfind('@') + 1);
        if (kKeepsNothing.count(last))
            continue;
        ASSERT_EQ(process_client_command(("get " + l.path).c_str(), 0), 0) << l.path;
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << l.path;
        Bytes msg = sent[0];
        ASSERT_EQ(msg.size(), 6u) << l.path;
        Bytes probe = msg;
        probe.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(RD_DATA, probe.data()), 0) << l.path << ": no mirror item";
        // The read appends the item's value: its width is what bc grew by.
        EXPECT_EQ(probe[2] - 3, is_short(l.row->enc) ? 2 : 1) << l.path;
        ++checked;
    }
    EXPECT_GT(checked, 3000);
    EXPECT_GT(writtenOnly, 0);
}

}  // namespace

namespace {

// Every table below t, each once, with the path it is first reached by.
void collect_tables(const CmdArg_t* t, const std::string& path,
                    std::vector<std::pair<std::string, const CmdArg_t*>>* out,
                    std::set<const CmdArg_t*>* seen)
{
    if (!t || !seen->insert(t).second)
        return;
    out->push_back({path, t});
    for (const CmdArg_t* r = t; r->name; ++r)
        collect_tables(r->sub, path + r->name + "@", out, seen);
}

bool is_byte_row(CmdEncFunc e)
{
    return e == qlx_enc_byte_std || e == qlx_enc_byte_std_with_numarg1 ||
           e == qlx_enc_byte_std_with_numarg12 || e == qlx_enc_byte_std_nocmd2 ||
           e == qlx_enc_byte_no_cmd2_with_numarg12;
}
bool is_short_row(CmdEncFunc e)
{
    return e == qlx_enc_short_std || e == qlx_enc_short_std_with_numarg1 ||
           e == qlx_enc_short_abscmd1;
}

// The address message a row's encoder builds for path (a knob assignment: the write bit, no
// value), from the protocol byte on, empty when the path cannot be walked or encoded; and the
// row's command as the path's key makes it.
struct RowAddress {
    std::vector<uint8_t> msg;
    int cmd1 = -1;
};
RowAddress address_of(const std::string& path)
{
    static ClientReqData_t req;
    memset(&req, 0, sizeof req);
    RowAddress a;
    if (analyze_client_arg(CMD_PUT, &req, (path + "#").c_str()) != 0 || !req.cmdargp->enc)
        return a;
    uint8_t c = (uint8_t)req.cmdargp->cmd1;
    if (req.keyid) qlx_extract_keyid(&c, req.keyid);
    a.cmd1 = c;
    req.cmdid = CMD_ASSIGN;
    CmdData_t* chain = nullptr;
    int rc = req.cmdargp->enc(&req, &chain);
    if (rc >= 0 && chain && !chain->next && chain->length > 1)
        a.msg.assign(chain->data + 1, chain->data + chain->length);
    while (chain) {
        CmdData_t* next = chain->next;
        ifd_free(chain);
        chain = next;
    }
    return a;
}

// One walk of the whole tree for what every area relies on: no table holds a name twice (the
// walk would only ever find the first), every byte row's address has a value conversion, and
// every row that is read reads its own mirror item: the read carries the row's command and
// sub-command and the mirror holds an item of the row's width there.
TEST_F(SwrTreeRows, TheWholeTreeKeepsItsInvariants)
{
    std::vector<std::pair<std::string, const CmdArg_t*>> tables;
    std::set<const CmdArg_t*> seen;
    collect_tables(Topmenu_tbl(), "", &tables, &seen);
    ASSERT_GT(tables.size(), 400u);
    for (const auto& [path, t] : tables) {
        std::set<std::string> names;
        for (const CmdArg_t* r = t; r->name; ++r)
            EXPECT_TRUE(names.insert(r->name).second) << path << r->name << " stands twice";
    }

    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    int converted = 0, read = 0;
    for (const SwrLeaf& l : leaves) {
        const CmdArg_t* r = l.row;
        bool isByte = is_byte_row(r->enc), isShort = is_short_row(r->enc);
        if (!isByte && !isShort)
            continue;
        RowAddress own = address_of(l.path);
        Bytes addr = own.msg;
        ASSERT_GE(addr.size(), 4u) << l.path;
        // The "BOTH" banks take 16-bit values only (their byte rows convert nothing).
        if (isByte && addr[2] < 0x70) {
            addr.resize(8);
            EXPECT_NE(qlx_byte_conversion(addr.data(), QLX_CONV_TOBYTE).form, SWR_CONV_NONE)
                << l.path << ": no value conversion";
            ++converted;
        }
        if (r->dec != qlx_dec_byte_std && r->dec != qlx_dec_short_std)
            continue;
        if (kKeepsNothing.count(l.path.substr(l.path.rfind('@') + 1)))
            continue;
        ASSERT_EQ(process_client_command(("read " + l.path).c_str(), 0), 0) << l.path;
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << l.path;
        const Bytes& m = sent[0];
        bool nocmd2 = r->enc == qlx_enc_byte_std_nocmd2;
        ASSERT_GE(m.size(), nocmd2 ? 5u : 6u) << l.path;
        // 16-bit reads carry the absolute mark, in cmd1 or cmd2 as the encoder has it.
        bool abs1 = r->enc == qlx_enc_short_abscmd1;
        EXPECT_EQ(m[4], abs1 ? (own.cmd1 | 8) : own.cmd1) << l.path;
        if (!nocmd2 && r->enc != qlx_enc_byte_no_cmd2_with_numarg12) {
            EXPECT_EQ(m[5], isShort && !abs1 ? (r->cmd2 | 8) : r->cmd2) << l.path;
        }
        Bytes probe = m;
        probe.resize(BRIDGE_MSG_MAX);
        if (qlx_bridgefunc_bufaccess(RD_DATA, probe.data()) < 0) {
            ADD_FAILURE() << l.path << ": no mirror item";
            continue;
        }
        EXPECT_EQ(probe[2] - m[2], isShort ? 2 : 1) << l.path;
        ++read;
    }
    EXPECT_GT(converted, 1500);
    EXPECT_GT(read, 3000);
}

}  // namespace

namespace {

// Rows with handlers of their own (keys, wipes, transitions): every read message a row sends
// (all of them for the multi-read rows) finds an item in the switcher mirror.
TEST_F(SwrTreeRows, EveryReadOfTheOwnHandlerRowsFindsItsItem)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    // The pattern modifiers' items are kept for the effects-unit wipe patterns that have
    // modifiers: every bank's and key's FXU wipe gets one.
    for (int ea = 0; ea < 8; ++ea)
        for (int group = 0; group <= 64; group += 16) {
            Bytes m = {1, 3, 5, (uint8_t)ea, 0x9C, (uint8_t)group, 0x28, 0x01};
            m.resize(BRIDGE_MSG_MAX);
            ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
        }
    int rows = 0, reads = 0;
    for (const SwrLeaf& l : leaves) {
        if (!l.row->dec || is_byte_row(l.row->enc) || is_short_row(l.row->enc))
            continue;
        if (l.path.find("Key") == std::string::npos && l.path.find("Wipe") == std::string::npos &&
            l.path.find("Transition") == std::string::npos && l.path.find("Misc") == std::string::npos &&
            l.path.rfind("Aux/Mon@", 0) != 0)
            continue;
        // Snapshot registers live in the snapshot caches, not in the switcher mirror's items.
        if (l.path.rfind("Snapshot@", 0) == 0)
            continue;
        if (process_client_command(("read " + l.path).c_str(), 0) != 0) {
            queued();
            continue;
        }
        std::vector<Bytes> sent = queued();
        if (sent.empty() || sent[0].size() < 5 || sent[0][1] != 3)
            continue;  // not a switcher row
        ++rows;
        for (const Bytes& m : sent) {
            Bytes probe = m;
            probe.resize(BRIDGE_MSG_MAX);
            EXPECT_GE(qlx_bridgefunc_bufaccess(RD_DATA, probe.data()), 0) << l.path << ": no mirror item";
            EXPECT_GT(probe[2], m[2]) << l.path << ": the item holds no value";
            ++reads;
        }
    }
    EXPECT_GT(rows, 500);
    EXPECT_GT(reads, rows);
}

}  // namespace
