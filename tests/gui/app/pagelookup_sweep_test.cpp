// The page lookup over every page id of the table (and each id's base variant) in installations
// that between them meet every rule of its stages: what each stage and the whole search make of
// each id, against the record in data/pagelookup_sweep.golden: the ids a stage changes or refuses
// with no processors, and for every other installation the ids whose outcome differs from that.
// A line is the id, what the first stage, the stages up to the third and the search give (0:
// refused). KW4_LOOKUP_WRITE_GOLDEN=1 writes the record anew.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/page.h"
#include "app/pagelookup.h"
#include "base/device.h"
#include "base/globals.h"
#include "gui/page_fixture.h"
#include "gui/tables/lookup_support.h"
#include "pages/syssetup/install.h"
#include "services/filexfer.h"
#include "tables/pagetable.h"

namespace {

// The device tables get pointers to these records, so they have static storage and outlive the
// function that fills them. There are two switchers and two units, which is the largest n and the
// longest list of types the installations may pass.
DeviceRecord g_swr[2], g_fxu[2], g_pnl;

// My first n switchers of the model type, the reference and target switcher of that type.
void switchers(int type, int n = 1)
{
    for (int i = 0; i < n; ++i) {
        // The records are shared by all installations, so function flags or an active line set by
        // an earlier one are wiped here. For the same reason an installation sets its own flags on
        // g_swr after this call, not before it.
        memset(&g_swr[i], 0, sizeof g_swr[i]);
        snprintf(g_swr[i].name, sizeof g_swr[i].name, "SWR%d", i + 1);
        g_swr[i].model_type = type;
        DEV_MySwr[i] = &g_swr[i];
    }
    SYS_MySwrMax = n;
    // Both types start equal. An installation with another target overwrites SYS_TargetSwrType
    // after the call, as "switcher 0x1, target 0x40" does.
    SYS_RefSwrType = SYS_TargetSwrType = type;
}

// Effects units of these model types as my units, the first two in the roles of my main switcher.
void units(std::vector<int> types)
{
    SYS_MyPnl = 1;
    SYS_PnlAssign[1][0] = 1;
    SYS_SwrAssign[1][0] = 1;
    SYS_SwrAssign[1][1] = 2;
    for (size_t i = 0; i < types.size(); ++i) {
        // Clears what an earlier installation left in the record, so flags such as function[130]
        // have to be set after units() has run.
        memset(&g_fxu[i], 0, sizeof g_fxu[i]);
        snprintf(g_fxu[i].name, sizeof g_fxu[i].name, "FXU%d", (int)i + 1);
        snprintf(g_fxu[i].id, sizeof g_fxu[i].id, "FXU001D00%d", (int)i + 1);
        g_fxu[i].model_type = types[i];
        DEV_MyFxu[i] = &g_fxu[i];
        // The model is kept in two places, the device record and GL_FxuModel, and both have to
        // agree for the installation to be consistent.
        GL_FxuModel[i] = types[i];
    }
    SYS_MyFxuMax = (int)types.size();
}

// Channels and flags are numbered from 1 and stored from index 0: combine({2, 3, 6, 7}, {3, 7})
// sets SYS_Combine at 1, 2, 5 and 6 and SYS_CombineCh at 2 and 6. It only sets entries, so it
// relies on clean() having zeroed both arrays.
void combine(std::vector<int> channels, std::vector<int> flags = {})
{
    for (int c : channels)
        SYS_Combine[c - 1] = 1;
    for (int c : flags)
        SYS_CombineCh[c - 1] = 1;
}

// Makes the Install table a single row of this name and selects it, so the row index is 0 whatever
// the name is.
void selectUnit(const char* name)
{
    strcpy(Install[0].name, name);
    InstallMax = 1;
    InstallSelect = 0;
}

// The text becomes the heading of the installation's part of the record, so rewording it changes
// the record too. The function is run on a cleaned configuration and states only what differs from
// that.
struct Installation {
    const char* what;
    std::function<void()> set;
};

// The first entry has to stay "no processors", because the sweep takes the first one as the
// baseline the others are compared with. The order is also the order of the record, so inserting
// or moving an entry means the record has to be written anew.
const Installation kInstallations[] = {
    {"no processors", [] {}},
    {"switcher 0x1", [] { switchers(0x1); }},
    {"switcher 0x2", [] { switchers(0x2); }},
    {"switcher 0x4", [] { switchers(0x4); }},
    {"switcher 0x8", [] { switchers(0x8); }},
    {"switcher 0x10", [] { switchers(0x10); }},
    {"switcher 0x20", [] { switchers(0x20); }},
    {"switcher 0x40", [] { switchers(0x40); }},
    {"switcher 0x80", [] { switchers(0x80); }},
    {"switcher 0x100", [] { switchers(0x100); }},
    {"switcher 0x200", [] { switchers(0x200); }},
    {"switcher 0x400", [] { switchers(0x400); }},
    {"switcher 0x1, target 0x40", [] { switchers(0x1); SYS_TargetSwrType = 0x40; }},
    {"switcher 0x40, target 0x100", [] { switchers(0x40); SYS_TargetSwrType = 0x100; }},
    {"switcher 0x100, target 0x200", [] { switchers(0x100); SYS_TargetSwrType = 0x200; }},
    {"switcher 0x40, new frame memory, 3D", [] { switchers(0x40); SYS_FmemV6 = 1; SYS_3DMode = 1; }},
    {"switcher 0x40, 1080P 3G", [] { switchers(0x40); g_swr[0].function[31] = 1; }},
    {"switcher 0x200, new frame memory, 1080P 3G", [] { switchers(0x200); SYS_FmemV6 = 1; g_swr[0].function[31] = 1; }},
    {"two switchers 0x1, dual processor", [] { switchers(0x1, 2); g_swr[0].function[26] = 1; }},
    {"switcher 0x10, new frame memory, single processor dual link", [] {
         switchers(0x10);
         SYS_FmemV6 = 1;
         SYS_RefSwrActiveLine = 6;
     }},
    {"switcher 0x2, new frame memory, ancillary", [] { switchers(0x2); SYS_FmemV6 = 1; SYS_FmemAncillary = 1; }},
    {"switcher 0x1, new frame memory, wide lines", [] { switchers(0x1); SYS_FmemV6 = 1; g_swr[0].active_line = 4; }},
    {"switcher 0x40, both converter boards", [] { switchers(0x40); GL_FCBoard[0] = GL_FCBoard[1] = 1; }},
    {"switcher 0x80, second converter board", [] { switchers(0x80); GL_FCBoard[1] = 1; }},
    {"switcher 0x100, first converter board, line 6", [] {
         switchers(0x100);
         GL_FCBoard[0] = 1;
         SYS_RefSwrActiveLine = 6;
     }},
    {"effects unit model 5", [] { switchers(0x1); units({5}); }},
    {"effects units model 5 twice", [] { switchers(0x1); units({5, 5}); }},
    {"effects unit model 1", [] { switchers(0x40); units({1}); }},
    {"effects units model 1 and 8", [] { switchers(0x40); units({1, 8}); }},
    {"effects unit model 8", [] { switchers(0x40); units({8}); }},
    {"effects units model 0x20 and 8", [] { switchers(0x40); units({0x20, 8}); }},
    {"effects unit model 0x20", [] { switchers(0x40); units({0x20}); }},
    {"effects unit model 4", [] { switchers(0x40); units({4}); }},
    {"effects unit model 2 with SDI", [] { switchers(0x40); units({2}); GL_FxuSdiIF[0] = 1; }},
    {"effects units model 3 and 4 with SDI, second referenced", [] {
         switchers(0x40);
         units({3, 4});
         GL_FxuSdiIF[1] = 1;
         SYS_FXUReference = 0x10;
     }},
    {"effects unit model 1, 1080P 3G", [] {
         switchers(0x40);
         units({1});
         // Set after units(), which zeroes the whole record.
         g_fxu[0].function[130] = 1;
         // LookupTest_CleanConfig is not relied on for this array; the fixture keeps a copy of it
         // and clean() puts that back before the next installation.
         GL_ProcStatus[3] = 1;
     }},
    {"channels 1 and 2 combined", [] { combine({1, 2, 5, 6}); }},
    {"channels 1 to 3 combined", [] { combine({1, 2, 3, 5, 6, 7}, {2, 6}); }},
    {"channels 2 and 3 combined", [] { combine({2, 3, 6, 7}, {3, 7}); }},
    {"channels 2 to 4 combined", [] { combine({2, 3, 4, 6, 7, 8}); }},
    {"channels 3 and 4 combined", [] { combine({3, 4, 7, 8}, {3, 7}); }},
    {"every channel combined, flags", [] { combine({1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 6, 7}); }},
    {"every channel combined, no flags", [] { combine({1, 2, 3, 4, 5, 6, 7, 8}); }},
    {"key transitions of every bank", [] {
         SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = SYS_KeyTransitionPP = 1;
     }},
    {"simultaneous operation", [] { SYS_Simul = 1; }},
    {"M/E-2 and PGM/PST inhibited", [] { SYS_MEOperation[1] = 2; SYS_MEOperation[3] = 1; }},
    {"multi program 2 on M/E-1 and PGM/PST", [] { switchers(0x40); GL_MEConfigType[1] = 3; GL_MEConfigType[0] = 3; }},
    {"config select types", [] { switchers(0x200); GL_MEConfigType[1] = 1; GL_MEConfigType[2] = 3; }},
    {"small panel", [] { SYS_RefPnlType = 8; }},
    {"extension panel", [] { SYS_RefPnlType = 0x200; }},
    {"one switcher 0x2, one unit model 1, one panel", [] {
         switchers(0x2);
         units({1});
         memset(&g_pnl, 0, sizeof g_pnl);
         g_pnl.model_type = 8;
         DEV_MyPnl[0] = &g_pnl;
         SYS_MyPnlMax = 1;
     }},
    {"unit config of the menu", [] { switchers(0x1); selectUnit("Menu"); }},
    {"unit config of a switcher", [] {
         switchers(0x1);
         // The same name that switchers() gives its first record, so the selected row belongs to
         // an installed switcher.
         selectUnit("SWR1");
     }},
    {"file transfer running", [] { switchers(0x1); BkgdFileTransfer_Set(0x71210000, 1); }},
    {"disk transfer running", [] { switchers(0x1); SYS_FmemV6 = 1; BkgdHDDTransfer_Set(0x25610000, 1); }},
};

// Eight upper-case digits with leading zeros, so columns line up and a refused page reads
// 00000000.
std::string hex(PageId id)
{
    char b[12];
    snprintf(b, sizeof b, "%08X", id);
    return b;
}

// The path is built from the source directory, so reading and writing the record do not depend on
// the directory the test is run from.
std::string goldenPath() { return std::string(PANEL_SOURCE_DIR) + "/tests/gui/app/data/pagelookup_sweep.golden"; }

class PageLookupSweep : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before clean(), which puts the kept values back and so needs them to have
        // been taken.
        kept_.keep(GL_ProcStatus);
        clean();
    }
    void TearDown() override
    {
        clean();
        kept_.restore();
        Page_SetTable(nullptr);
    }
    // Runs before each installation as well as around the test. Without it the settings would add
    // up: combined channels, for one, would still be set in "small panel".
    void clean()
    {
        LookupTest_CleanConfig();
        kept_.putBack();  // the processors' state as the test found it
        memset(SYS_Combine, 0, sizeof SYS_Combine);
        memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
        memset(SYS_MEOperation, 0, sizeof SYS_MEOperation);
        memset(GL_MEConfigType, 0, sizeof GL_MEConfigType);
        SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = SYS_KeyTransitionPP = 0;
        SYS_Simul = SYS_FmemAncillary = SYS_RefSwrActiveLine = 0;
    }
    pagefix::Kept kept_;
};

}  // namespace

TEST_F(PageLookupSweep, EveryStageOfEveryIdInEveryInstallationAsRecorded)
{
    PageId bad = 0;
    // An assembly that fails names the id it stopped at; with no table there would be nothing to
    // sweep, so the test ends here.
    ASSERT_GE(PageTable_Assemble(&bad), 1) << hex(bad);
    Page_SetTable(PageTable);
    // A set gives each id once and in rising order, so the record does not depend on the order of
    // the rows, and a base id shared by several variants is looked up once.
    std::set<PageId> ids;
    for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r) {
        ids.insert(r->id);
        // The mask clears bits 8 to 15, where the variant stands: 0x42110300 adds 0x42110000. The
        // base is added even when the table has no row for it, since it is the id a caller asks
        // for before a variant is chosen.
        ids.insert(r->id & 0xFFFF00FFu);
    }
    // Each id's outcome in the first installation; in the others only the outcomes that differ.
    std::map<PageId, std::string> first;
    std::ostringstream out;
    for (const Installation& in : kInstallations) {
        clean();
        in.set();
        out << "# " << in.what << "\n";
        const bool isFirst = &in == kInstallations;
        for (PageId id : ids) {
            const PageId remap = PageLookup_Remap(id);
            // An id the first stage refuses does not go on to the later ones; its third column is
            // 0 as well. Otherwise the transfer stage runs first and the refusal stage judges the
            // page it returned.
            const PageId refuse = remap ? PageLookup_Refuse(PageLookup_Transfer(remap)) : 0;
            // The whole search starts again from the original id, so this column also shows
            // whether the stages together agree with the stages called one by one.
            const PageRecord* row = SearchPageTable(id);
            const PageId found = row ? row->id : 0;
            const std::string line = hex(id) + " " + hex(remap) + " " + hex(refuse) + " " + hex(found);
            const bool same = remap == id && refuse == id && found == id;
            // An empty string stands for "unchanged by every stage", which saves keeping a line
            // for each such id.
            if (isFirst)
                first[id] = same ? "" : line;
            // In the first installation a line is written if anything changed. In the others the
            // outcome is compared with the first one's, an empty entry being spelled out as the id
            // four times. So an id that was refused in the first and passes untouched here does
            // get a line, with four equal columns, while one refused alike in both gets none.
            if (isFirst ? !same : line != (first[id].empty() ? hex(id) + " " + hex(id) + " " + hex(id) + " " + hex(id) : first[id]))
                out << line << "\n";
        }
    }
    const char* write = getenv("KW4_LOOKUP_WRITE_GOLDEN");
    // Only a value that begins with 1 writes; unset, empty or 0 compares as usual.
    if (write && *write == '1') {
        // The temporary stream is closed at the end of the statement, so the record is complete
        // before the test is left. The skip keeps a run that wrote the record from counting as a
        // comparison that passed.
        std::ofstream(goldenPath()) << out.str();
        GTEST_SKIP() << "written " << goldenPath();
    }
    std::ifstream in(goldenPath());
    ASSERT_TRUE(in) << goldenPath();
    std::stringstream want;
    want << in.rdbuf();
    // Line by line, so a change names its installation and id.
    std::istringstream got(out.str()), rec(want.str());
    std::string g, w, where;
    int line = 0;
    while (std::getline(rec, w)) {
        ++line;
        // The latest heading is remembered only for the message, since a line of ids does not say
        // which installation it belongs to.
        if (w[0] == '#')
            where = w;
        // The first difference ends the test: after a missing or added line all later ones would
        // be shifted and differ too.
        ASSERT_TRUE(std::getline(got, g)) << "ends before line " << line << " (" << w << ")";
        ASSERT_EQ(g, w) << "line " << line << " under " << where;
    }
    // The loop ends with the record, so lines produced beyond its end would go unnoticed without
    // this check.
    EXPECT_FALSE(std::getline(got, g)) << "more than recorded: " << g;
}
