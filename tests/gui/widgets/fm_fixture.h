#pragma once
// The first-generation frame-memory widget on test pages: a started kw4 whose text link stays
// down, pages holding an FM object (one per definition the tests use) and a recorder of the
// widget's local messages and of the LOCAL tallies, and a model the test fills by hand.
#include "gui/widgets/fm2_fixture.h"
#include "widgets/fm.h"

namespace fmfix {

using fm2fix::FmMsg;
using fm2fix::fmMsgs;
using fm2fix::msgsOf;
using fm2fix::takeLines;

constexpr PageId kRecallPage = 0x21110000;  // recall thumbnails, pair filter
constexpr PageId kFilePage = 0x21410000;    // file thumbnails
constexpr PageId kKeyFramePage = 0x21520000;  // animation list, pair filter
constexpr PageId kFieldPage = 0x21430000;   // a page id CreatePage leaves alone, field-invert flags
constexpr PageId kListPage = 0x21420000;    // no panes

inline std::vector<std::string>& localTallies()
{
    static std::vector<std::string> t;
    return t;
}

inline int recorder(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d)
{
    if (type == MSG_TALLY && a && !strncmp((const char*)a, "LOCAL@", 6))
        localTallies().push_back(std::string((const char*)a) + "#" + (const char*)b);
    return fm2fix::fmRecorder(type, a, b, c, d);
}

class FmTest : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        static ProcDef proc = {recorder, nullptr};
        FM_ResetState();
        model_.reset(1024);
        std::vector<PageRecord> rows;
        const std::pair<PageId, FmemDef*> pages[] = {{kRecallPage, &fm_fmem_recall_thumbnail},
                                                     {kFilePage, &fm_fmem_file_delthumb},
                                                     {kKeyFramePage, &fm_fmem_animation_createkeyframe},
                                                     {kFieldPage, &fm_fmem_recall_fieldinvert},
                                                     {kListPage, &fm_fmem_file_dellist}};
        for (auto& p : pages)
            rows.push_back({p.first, {"Frame Memory", "Test"}, {{OBJ_FM, p.second, 0}, {OBJ_PC, &proc, 0}, {0, nullptr, 0}}, 0});
        install(rows);
        SYS_FmemV6 = 0;
        fm2fix::quietLink();
        fmMsgs().clear();
        localTallies().clear();
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        model_.clear();
        FM_ResetState();
        Device_Preset();
        Net_TestReset();
        fmMsgs().clear();
        localTallies().clear();
    }
    // Registers stored in this order (index 0, 1 ...), then the page shown.
    void store(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            model_.reg(n, 0);
    }
    void show(PageId id)
    {
        ASSERT_EQ(CreatePage(id), 0);
        fm2fix::quietLink();
        fmMsgs().clear();
        localTallies().clear();
    }
    // The register list as names, a placeholder as "-" + its name.
    static std::vector<std::string> list()
    {
        std::vector<std::string> out;
        for (int i = 0; i < FM_GetRegMax(); ++i)
            out.push_back(FM_GetRegID(i) < 0 ? std::string("-") + FM_GetRegName(i) : FM_GetRegFilename(i));
        return out;
    }
    static void outTally(int n, const char* v) { fm2fix::outTally(n, v); }
    static void tick(int ms = 10) { SendMessage(MSG_TICK, ms, 0, 0, 0); }
    fm2fix::Model model_;
};

}  // namespace fmfix
