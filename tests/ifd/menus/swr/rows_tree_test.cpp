// Every switcher row of the whole tree that a plain standard handler serves, whichever file
// registered it: its read is one message, the switcher mirror holds an item at that address,
// and the item has the row's width, so the path can be subscribed and shown.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

struct TreeLeaf {
    std::string path;
    const CmdArg_t* row;
};

// Leaves below t, skipping the host prefixes (their table is the root itself).
void collect(const CmdArg_t* t, const std::string& prefix, std::set<const CmdArg_t*>* open,
             std::vector<TreeLeaf>* out)
{
    if (!t || open->count(t))
        return;
    open->insert(t);
    for (const CmdArg_t* r = t; r->name; ++r) {
        std::string p = prefix + r->name;
        if (r->enc)
            out->push_back({p, r});
        if (r->sub)
            collect(r->sub, p + "@", open, out);
    }
    open->erase(t);
}

bool is_byte(CmdEncFunc e) { return e == qlx_enc_byte_std; }
bool is_short(CmdEncFunc e) { return e == qlx_enc_short_std || e == qlx_enc_short_abscmd1; }

class SwrTreeRows : public SwrQueueTest {};

TEST_F(SwrTreeRows, EveryStandardRowReadsAMirrorItemOfItsWidth)
{
    std::vector<TreeLeaf> leaves;
    std::set<const CmdArg_t*> open;
    collect(Topmenu_tbl(), "", &open, &leaves);
    // Commands the switcher takes but keeps nothing of: nothing to subscribe.
    const std::set<std::string> writeOnly = {"Couple", "Separate", "Rename Sequence", "Default"};
    int checked = 0;
    for (const TreeLeaf& l : leaves) {
        if (!is_byte(l.row->enc) && !is_short(l.row->enc))
            continue;
        std::string last = l.path.substr(l.path.rfind('@') + 1);
        if (writeOnly.count(last))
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
}

}  // namespace
