// The register-numbered Import / Export controller in a record the test builds around it (no
// page record names it): the register-numbered sources of an export with four-digit numbers
// from register 1000 on, the ".SUB" names of key registers, and an import from the card's top
// directory that starts at the current row and reserves no numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/page.h"
#include "gui/pages/file/fm_file_fixture.h"
#include "pages/file/external.h"
#include "pages/file/xport.h"
#include "widgets/ba.h"

using namespace fmfilefix;

namespace {

// Puts a page record of its own beside the fixture's pages and drives the numbered controller
// through it. Each test stores registers or feeds in found files, enters or selects rows, then
// runs an export or import and reads what was handed over from the global FileXferList. The
// controller's state, that list and the background-transfer mark outlive a single run, so they are
// reset between tests and between the runs inside one.
constexpr PageId kPage = 0x716B0000;  // a record of the test's own
const PageRecord kRows[] = {
    PAGE_ROW(kPage, PAGE_NAMES("File", "Import / Export"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_main, 0), PAGE_SLOT(OBJ_LS, ls_file_xport, 0),
                        PAGE_SLOT(OBJ_BT, bt_file_xport, 0), PAGE_SLOT(OBJ_NB, nb_file_xport, 0),
                        PAGE_SLOT(OBJ_PC, &pc_file_xport, 0))),
    PAGE_ROWS_END,
};

class NumberedXport : public FmFiles {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = FmFiles::rows();
        // The record is added to the fixture's own rows, so those pages stay available; the end
        // marker in kRows is left out.
        r.push_back(kRows[0]);
        return r;
    }
    void SetUp() override
    {
        FmFiles::SetUp();
        // The controller keeps its state outside the fixture object, so an earlier test's mode or
        // lists would otherwise carry over.
        XportNumbered_Reset();
        model(1200);
    }
    void TearDown() override
    {
        XportNumbered_Reset();
        FmFiles::TearDown();
    }
    // Flattens the pending list to "source > destination", with " ext" where the node's extended
    // flag is set, so one vector comparison checks order, names and flag together. Only the
    // source's ".ZF2" is turned back to ".ZFM".
    static std::vector<std::string> handed()
    {
        std::vector<std::string> out;
        for (const XferNode* n = FileXferList; n; n = n->next) {
            std::string s = n->source;
            const size_t z = s.find(".ZF2");  // the engine asks for the compressed still
            if (z != std::string::npos)
                s.replace(z, 4, ".ZFM");
            out.push_back(s + " > " + n->destination + (n->extended ? " ext" : ""));
        }
        return out;
    }
};

TEST_F(NumberedXport, ExportNamesTheRegistersByNumber)
{
    // Indexes count from 0 and register names from 1: index 998 is exported as FMEM_999. The first
    // letter of the stored name is not part of the file name: "MNINE" gives NINE.TIF and "SKEY"
    // gives KEY.TIF.SUB.
    store(998, "MNINE");
    store(999, "MTHOUSAND");
    store(1000, "SKEY");
    store(5, "MEMPTY");
    FmemReg[5].stored = 0;  // a name but nothing stored: not exported
    enter(kPage);
    EXPECT_EQ(XportNumbered_State().listMaxA, 1200);
    EXPECT_EQ(ListMaxA, 1200);
    for (int r : {5, 998, 999, 1000})
        LS_SetSelected(1, r, 1);
    struct Case {
        int v6;
        std::vector<std::string> nodes;
    };
    // With SYS_FmemV6 set, the fourth digit takes the underscore's place, so index 999 gives
    // FMEM1000; without it the underscore stays and the name grows to FMEM_1000.
    const Case cases[] = {
        {1,
         {"SWR001D001:FMEM_999.ZFM > MYHOST:/mnt/usb/usb1/NINE.TIF",
          "SWR001D001:FMEM1000.ZFM > MYHOST:/mnt/usb/usb1/THOUSAND.TIF",
          "SWR001D001:FMEM1001.ZFM > MYHOST:/mnt/usb/usb1/KEY.TIF.SUB"}},
        {0,
         {"SWR001D001:FMEM_999.ZFM > MYHOST:/mnt/usb/usb1/NINE.TIF",
          "SWR001D001:FMEM_1000.ZFM > MYHOST:/mnt/usb/usb1/THOUSAND.TIF",
          "SWR001D001:FMEM_1001.ZFM > MYHOST:/mnt/usb/usb1/KEY.TIF.SUB"}},
    };
    for (const Case& c : cases) {
        SYS_FmemV6 = c.v6;
        ASSERT_EQ(XportNumbered_Export(), 0);
        EXPECT_EQ(handed(), c.nodes) << c.v6;
        File_Reset();
        FileXferList = nullptr;
        BkgdFileTransfer_Set(0, 0);
    }
    // The extended area's registers: "FMEX", and nothing without a reference switcher.
    SYS_FmemV6 = 1;
    // The four rows selected earlier are still selected, but of these only index 999 is filled
    // here in the second register table, so one node is expected.
    FmemReg2[999].stored = 1;
    snprintf(FmemReg2[999].name, sizeof FmemReg2[999].name, "MFAR");
    XportNumbered_SetMode(1);
    ASSERT_EQ(XportNumbered_Export(), 0);
    EXPECT_EQ(handed(), (std::vector<std::string>{"SWR001D001:FMEX1000.ZFM > MYHOST:/mnt/usb/usb1/FAR.TIF"}));
    File_Reset();
    FileXferList = nullptr;
    BkgdFileTransfer_Set(0, 0);
    // The cell array ends at a negative id. Turning each state 2 into 1 leaves no switcher chosen,
    // and the export then returns -1.
    for (RegionCell* c = RegionBtn[FM_GROUP].btn; c->id >= 0; ++c)
        c->state = c->state == 2 ? 1 : c->state;
    EXPECT_EQ(XportNumbered_Export(), -1);
}

TEST_F(NumberedXport, ImportStartsAtTheCurrentRowWithTheAreaFlagAndStopsOnDuplicates)
{
    store(0, "MCITY");
    enter(kPage);
    const auto finds = lines("File@Access@Find#");
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_NE(finds[0].find(",MYHOST:/mnt/usb/usb1/,*.TIF"), std::string::npos) << finds[0];
    const XportNumberedState st = XportNumbered_State();
    // Replies are matched to their search by request number: findA brings the plain stills and
    // findB the ".SUB" files, and each adds one row to list B.
    SendMessage(LMSG_FILESTATUS, FREQ_FIND, st.findA, (MsgArg) "/mnt/usb/usb1/SEA.TIF", (MsgArg) "");
    SendMessage(LMSG_FILESTATUS, FREQ_FIND, st.findB, (MsgArg) "/mnt/usb/usb1/SEA.TIF.SUB", (MsgArg) "");
    ASSERT_EQ(XportNumbered_State().rowsB, 2);
    LS_SetSelected(2, 0, 1);
    LS_SetSelected(2, 1, 1);
    pick(1, 7);
    XportNumbered_SetMode(1);
    ASSERT_EQ(XportNumbered_ImportExec(1), 0);
    // Two files for two switchers make four nodes, grouped by file. The destination is the bare
    // device name without a register, and mode 1 sets the extended flag.
    EXPECT_EQ(handed(), (std::vector<std::string>{"MYHOST:/mnt/usb/usb1/SEA.TIF > SWR001D001 ext",
                                                  "MYHOST:/mnt/usb/usb1/SEA.TIF > SWR002D002 ext",
                                                  "MYHOST:/mnt/usb/usb1/SEA.TIF.SUB > SWR001D001 ext",
                                                  "MYHOST:/mnt/usb/usb1/SEA.TIF.SUB > SWR002D002 ext"}));
    // Row 7 counts from 0, so the counter stands at 7 + 1 = 8.
    EXPECT_EQ(File_ImportCounter(1), 8);
    EXPECT_EQ(File_ImportRegNo(0), 0) << "no numbers reserved";
    File_Reset();
    FileXferList = nullptr;
    BkgdFileTransfer_Set(0, 0);
    // A duplicate stops the whole import with the page's own message title.
    SendMessage(LMSG_FILESTATUS, FREQ_FIND, st.findA, (MsgArg) "/mnt/usb/usb1/CITY.TIF", (MsgArg) "");
    LS_SetSelected(2, 0, 1);
    // CITY.TIF clashes with the "MCITY" stored at the start: the call returns -1, no list is built
    // and a pane is left open.
    EXPECT_EQ(XportNumbered_ImportExec(1), -1);
    EXPECT_EQ(FileXferList, nullptr);
    EXPECT_NE(Pane_GetActiveID(), 0);
}

TEST_F(NumberedXport, RegistersPastTheListAreClampedToItsRows)
{
    model(FILE_LIST_ROWS + 100);
    // The last index the list can show; the 100 registers beyond it get no row.
    store(FILE_LIST_ROWS - 1, "MLAST");
    enter(kPage);
    EXPECT_EQ(XportNumbered_State().listMaxA, FILE_LIST_ROWS);
    EXPECT_EQ(ListMaxA, FILE_LIST_ROWS);
    EXPECT_STREQ(ListA[FILE_LIST_ROWS - 1].name, "LAST");
}

}  // namespace
