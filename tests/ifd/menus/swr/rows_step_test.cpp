// Relative steps on every switcher row of the whole tree: the pages send "diff%.2f", so each row
// that takes a whole step ("diff5") takes its decimal form with the same bytes, and refuses a
// step that does not fit 16 bits or has no number, sending nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"
#include "core/util.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "support/testroot.h"

namespace {

class SwrStepRows : public SwrQueueTest {
protected:
    std::vector<Bytes> put(const std::string& path, const char* value)
    {
        process_client_command(("put " + path + "#" + value).c_str(), 0);
        return queued();
    }
};

// True when the row's encoder addresses a switcher (its assignment or its read builds a
// message of protocol 3 for switcher 1, 2 or both).
bool switcher_row(const std::string& path)
{
    static ClientReqData_t req;
    bool swr = false;
    for (int id : {CMD_ASSIGN, CMD_READ}) {
        memset(&req, 0, sizeof req);
        if (analyze_client_arg(CMD_PUT, &req, (path + "#").c_str()) != 0 || !req.cmdargp->enc)
            return false;
        req.cmdid = id;
        CmdData_t* chain = nullptr;
        if (req.cmdargp->enc(&req, &chain) >= 0)
            for (CmdData_t* n = chain; n; n = n->next)
                swr = swr || (n->length > 2 && n->data[1] == 3 &&
                              (n->data[0] == 1 || n->data[0] == 2 || n->data[0] == 128));
        cmddata_free(chain);
    }
    return swr;
}

bool carries_text(const std::vector<std::vector<uint8_t>>& msgs, const std::string& text)
{
    for (const std::vector<uint8_t>& m : msgs)
        if (std::search(m.begin(), m.end(), text.begin(), text.end()) != m.end())
            return true;
    return false;
}

TEST_F(SwrStepRows, EveryRowThatTakesAStepTakesItsDecimalForm)
{
    TestRoot root;  // a row that reaches the platform stays inside a private root
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    int switcherRows = 0, stepRows = 0;
    for (const SwrLeaf& l : leaves) {
        if (!switcher_row(l.path))
            continue;
        ++switcherRows;
        std::vector<Bytes> plus = put(l.path, "diff5"), minus = put(l.path, "diff-5");
        SCOPED_TRACE(l.path);
        // Rows that carry the value as text (names of files and registers) take no step.
        if (carries_text(plus, "ff5"))
            continue;
        EXPECT_EQ(put(l.path, "diff5.00"), plus);
        EXPECT_EQ(put(l.path, "diff5.99"), plus);
        EXPECT_EQ(put(l.path, "diff-5.00"), minus);
        // Rows that write the same whatever the value (a switch that any put sets) take no step.
        if (plus.empty() || plus == minus)
            continue;
        ++stepRows;
        for (const char* bad : {"diff99999", "diff-40000", "diff", "diff-5x", "diff5,00"})
            EXPECT_TRUE(put(l.path, bad).empty()) << bad;
    }
    EXPECT_GT(switcherRows, 20000);
    EXPECT_GT(stepRows, 10000);
}

// The lines a page sends, byte for byte.
TEST_F(SwrStepRows, ThePagesStepsReachTheSwitcher)
{
    EXPECT_EQ(put("M/E-1@Key1@Edge@Edge@Border@Width", "diff-5.00"),
              (std::vector<Bytes>{{0x01, 0x03, 0x05, 0x01, 0xE2, 0x92, 0xFF, 0xFB}}));
    const std::string h1 = "M/E-1@FXU Wipe@Modify@Position@Position@H@1";
    std::vector<Bytes> whole = put(h1, "diff-8");
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0][0], 1);  // switcher 1
    EXPECT_EQ(whole[0].back(), 0xF8);
    EXPECT_EQ(put(h1, "diff-8.00"), whole);
    EXPECT_TRUE(put("M/E-1@Key1@Edge@Edge@Border@Width", "diff99999").empty());
}

}  // namespace
