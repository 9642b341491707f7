// Every switcher row of the whole tree that a plain standard handler serves, whichever file
// registered it: its read is one message, the switcher mirror holds an item at that address,
// and the item has the row's width, so the path can be subscribed and shown. Rows written only
// (no decoder) are not read.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

bool is_byte(CmdEncFunc e) { return e == qlx_enc_byte_std; }
bool is_short(CmdEncFunc e) { return e == qlx_enc_short_std || e == qlx_enc_short_abscmd1; }

class SwrTreeRows : public SwrQueueTest {};

TEST_F(SwrTreeRows, EveryStandardRowReadsAMirrorItemOfItsWidth)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    // Commands the switcher takes but keeps nothing of: nothing to subscribe.
    const std::set<std::string> writeOnly = {"Couple", "Separate", "Rename Sequence", "Default"};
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
    EXPECT_GT(writtenOnly, 0);
}

}  // namespace
