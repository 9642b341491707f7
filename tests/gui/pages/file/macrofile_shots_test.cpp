// The Macro File Edit, Menu Macro (both pages), first-generation Frame Memory and File Name Data
// File pages drawn whole at 800 x 600, each reached by its tabs and its page-jump number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "draw/window_internal.h"
#include "gui/pages/file/macrofile_fixture.h"
#include "support/screenshot.h"

using namespace macrofix;
using namespace regpages;

namespace {

constexpr const char* kWrite = "KW4_FILE_WRITE_REFERENCE";

// The base fixture starts the program and resets shared state; this class adds a way to check a
// page's tab and jump routes and a way to compare its whole screen with a stored picture.
class MacroFileShots : public MacroFilePages {
protected:
    void SetUp() override
    {
        MacroFilePages::SetUp();
        deep_.reset(new shot::BoardDepthScreen);
    }
    void TearDown() override
    {
        // The base teardown runs while the screen object still exists; the object is released only
        // afterwards.
        MacroFilePages::TearDown();
        deep_.reset();
        FMCtrl_Quit();
    }
    // The page lights its own bottom tab, its left tab is the File group's, the bottom tab of
    // its group requests it (or the id the lookup turns into it), and the page-jump window's
    // number leads to it.
    void reachable(PageId id, int leftTab, const HFDef* tabs, int tab)
    {
        const PageRecord* row = nullptr;
        for (const PageRecord& r : table_)
            if (r.id == id)
                row = &r;
        ASSERT_NE(row, nullptr);
        bool lit = false, left = false;
        for (const ObjectSlot& s : row->slots)
            lit |= s.type == OBJ_HF && s.definition == tabs && s.argument == tab;
        EXPECT_TRUE(lit) << std::hex << id;
        // Only the top 12 bits are compared, so a left tab counts when it leads anywhere in the
        // same group: 0x71420001 and 0x71440000 both give 0x714.
        for (const ObjectSlot& s : row->slots)
            if (s.type == OBJ_VF && s.argument == leftTab)
                for (const VFDef* t = (const VFDef*)s.definition; t->id > 0; ++t)
                    left |= t->id == leftTab && (t->page >> 20) == (id >> 20);
        EXPECT_TRUE(left) << std::hex << id;
        PageId tabPage = 0;
        for (const HFDef* t = tabs; t->id > 0; ++t)
            if (t->id == tab)
                tabPage = t->page;
        char field[8];
        // Clearing bit 0 turns a File Edit page into its dual list page, so 0x71420001 gives the
        // field "7142", and the loop below expects 0x71420000 on both routes.
        snprintf(field, sizeof field, "%04X", (id & ~1u) >> 16);
        for (PageId asked : {tabPage, win_field_page_id(field)}) {
            ASSERT_EQ(CreatePage(asked), 0);
            h_.pass();
            EXPECT_EQ(Page->id, id & ~1u) << std::hex << asked;
        }
    }
    // The page is entered before fill runs, so selections and tallies act on the page already
    // shown; five passes follow before the picture is compared.
    template <typename Fill>
    void shotOf(PageId id, const char* name, Fill fill)
    {
        enter(id);
        fill();
        h_.pass(5);
        const std::string ref = std::string("gui/pages/file/data/") + name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(MacroFileShots, MacroFileEdit)
{
    macro(1, "OPENING");
    macro(3, "LOCKED", 1);
    macro(7, "SEVEN");
    reachable(kMacroEdit, 4, hf_file_shotbox, 2);
    // Its File Edit page from the dual list page's button.
    enter(0x71420000);
    press(FILE_CMD "Detail A");
    h_.pass(2);
    EXPECT_EQ(Page->id, kMacroEdit);
    // Rows count from 0 and registers from 1, so row 2 is register 3, the locked one.
    shotOf(kMacroEdit, "macro_file_edit", [] { pick(1, 2); });
}

TEST_F(MacroFileShots, MenuMacroPages)
{
    menuMacro(1, "MACRO1");
    menuMacro(2, "LOCK2", 1);
    menuMacro(7, "MACRO7");
    reachable(kMenuMacro, 4, hf_file_shotbox, 4);
    shotOf(kMenuMacro, "menu_macro_dual", [] {
        found(1, "/mnt/data/user/root/SYSTEM/MENUMACRO/CTRLCPU/SHOW.GUI_0001.MMR");
        pick(1, 6);
    });
    press(FILE_CMD "Detail A");
    h_.pass(2);
    EXPECT_EQ(Page->id, kMenuMacroEdit);
    // Set before shotOf enters the page again. Row 6 is register 7, the same one marked as being
    // edited, and the base teardown clears both values.
    GL_MenuMacro_Edit = 1;
    GL_MenuMacro_Current_No = 7;
    shotOf(kMenuMacroEdit, "menu_macro_edit", [] { pick(1, 6); });
}

TEST_F(MacroFileShots, FrameMemoryFirstGeneration)
{
    devices(2, 1);
    FMCtrl_Quit();
    tally("16@Frame Mem@Status@Max Register", "1024");
    const char* stills[] = {"Mlogo", "Skey", "Mopen", "Mnews"};
    // The stills go to entries 0, 2, 4 and 6, leaving the entry after each untouched.
    for (int i = 0; i < 4; i++) {
        FmemReg[i * 2].stored = 1;
        snprintf(FmemReg[i * 2].name, sizeof FmemReg[i * 2].name, "%s", stills[i]);
    }
    // The field "7151" drops the low half of 0x71510100, so this passes only if the lookup itself
    // supplies the 0100 part.
    reachable(kFmem, 5, hf_file_fmem, 1);
    shotOf(kFmem, "fmem1_file", [] { pick(1, 2); });
}

TEST_F(MacroFileShots, FileNameData)
{
    devices(3, 0);
    reachable(kFname, 5, hf_file_fmem, 3);
    shotOf(kFname, "fnamedata_file", [] {
        tally("16@Frame Mem@External Device@File Name Data", "ASHOW01");
        tally("32@Frame Mem@External Device@File Name Data", "BSHOW02");
    });
    DevC = FDEV_REGISTER;
    // The tallies are sent again because each shot enters its page afresh and fill runs after
    // that.
    shotOf(kFnameEdit, "fnamedata_edit", [] {
        tally("16@Frame Mem@External Device@File Name Data", "ASHOW01");
        tally("32@Frame Mem@External Device@File Name Data", "BSHOW02");
    });
}

}  // namespace
