/*
 * Builds the shared base for page tests: it fills the clip, still and folder model by hand,
 * creates a page, touches it and reads back the lines it queued. Setup clears the page state
 * before installing the page table, and teardown closes panes and windows before it frees the
 * areas and the model. The model lives in global lists that the pages read directly, so a test
 * normally adds its clips before it shows a page. Nothing answers a queued line, so a test sends
 * the matching tally itself when it needs the state to change.
 */
#pragma once
// The clip, file and folder pages of the frame memory with folders on a kw4 whose text link
// stays down: the lines stay queued for the test. The model is filled by hand; a clip's frames
// are also registers of the still list, as the model keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "app/tally.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "gui/page_fixture.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_clip.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_files.h"
#include "pages/fmem/fm2_folder.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "support/buttons.h"

namespace clipfix {

using namespace fm2fix;

constexpr PageId kRecall = 0x25210000, kPlay = 0x25220000, kRecord = 0x25230000, kAnc = 0x25250000,
                 kMove = 0x25440000, kDelete = 0x25450000, kRename = 0x25460000, kFolder = 0x25510000;
constexpr const char* kWrite = "KW4_FMEM_WRITE_REFERENCE";

inline const KnobRecord* knob(int id)
{
    // The table ends at NB_MAX or at the first id that is not positive, so a record behind such a
    // gap is not found.
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}

inline bool disabled(int id) { return BT_GetVisible(id) == BTE_DISABLED; }

// The lines that begin with prefix, in order.
inline std::vector<std::string> starting(const std::vector<std::string>& lines, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the start of a line, so a prefix found
    // further in does not count.
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    return out;
}

inline std::vector<PageRecord> allRows()
{
    return pagefix::rowsOf({PageRows_Fmem2, PageRows_Fmem2Clip, PageRows_Fmem2Files, PageRows_Fmem2Folder});
}

class ClipPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        Fm2Clip_Reset();
        Fm2Files_Reset();
        Fm2Freeze_Reset();
        // With File_area null, list() returns null until a page has been created.
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        model_.reset(2048);
        // rows() is virtual and runs here after construction, so a derived fixture's own table is
        // the one installed.
        install(rows());
        SYS_FmemV6 = 1;
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
    }
    void TearDown() override
    {
        // Panes can be stacked; each turn quits the active one until the id is 0.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        CloseWindow();
        PageFixture::TearDown();
        // The areas are released while Fm2Page still holds its values; the pointers are nulled
        // further down.
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        model_.clear();
        FM2_ResetState();
        Fm2Clip_Reset();
        Fm2Files_Reset();
        Fm2Freeze_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        GL_FM_Find_Str[0] = 0;
        GL_FM_Find_Window = GL_FM_Find_Indicator = GL_FM_Find_PaneID = 0;
        SYS_FmemV6 = 0;
        SYS_RefSwrType = 0;
        SYS_RefSwrActiveLine = 0;
        SYS_StoreFree = SYS_StoreFree2 = 0;
        SYS_FmemAncillary = 0;
        Device_Preset();
        Net_TestReset();
        fmMsgs().clear();
    }
    // The page table of the test.
    virtual std::vector<PageRecord> rows() { return allRows(); }
    void show(PageId id)
    {
        // A failed ASSERT here leaves only show(), not the calling test, which is why some tests
        // check GL_NowPage again.
        quietLink();
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass(2);
    }
    static std::vector<std::string> take() { return takeLines(); }
    static FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }
    static std::string currentName()
    {
        // A current index below 0 means no entry is chosen and gives an empty name, as does a
        // missing list.
        FmFileList* l = list();
        return l && l->current >= 0 ? FM2_GetFileListName(l, l->current) : "";
    }
    static int indexOf(const char* name)
    {
        FmFileList* l = list();
        for (int i = 0; l && i < l->count; ++i)
            if (!strcmp(FM2_GetFileListName(l, i), name))
                return i;
        return -1;
    }
    // A touch at this point of the screen and the passes that follow it.
    void tap(int x, int y)
    {
        touch(x, y);
        h_.pass(20);
    }
    // A clip whose frames are also stills of the model's still list, in name order.
    int clip(const char* name, int frames, int subFrames = 0, int folder = 0, bool extended = false)
    {
        // Side 0 is main and side 1 is sub. A clip of 10 and 10 frames makes 20 calls but adds ten
        // stills, because both sides of a frame share a name.
        const int c = model_.clip(name, frames, subFrames, folder, extended);
        const FmClip& k = Clip_list[c];
        for (int side = 0; side < 2; ++side)
            for (int f = 0; f < (side ? k.sub_num : k.main_num); ++f)
                addStill(side ? k.sub[f] : k.main[f], side, folder);
        return c;
    }
    static void addStill(int reg, int side, int folder)
    {
        const char* full = FMCtrl2_GetRegNameMulti(reg);
        const std::string name = full + 1;
        int at = 0;
        // The list stays sorted by strcmp: an equal name only fills in its side, and the first
        // greater name marks the place to insert.
        for (; at < Still_num; ++at) {
            const int cmp = strcmp(FMCtrl_GetStillName(at), name.c_str());
            if (cmp == 0) {
                (side ? Still_list[at].sub : Still_list[at].main) = reg;
                return;
            }
            if (cmp > 0)
                break;
        }
        Still_list = (FmStill*)GDL_Realloc(Still_list, (Still_num + 1) * sizeof(FmStill));
        // The tail overlaps its new place by all but one entry, so this has to be memmove; the
        // count is raised only after the slot is filled.
        memmove(&Still_list[at + 1], &Still_list[at], (Still_num - at) * sizeof(FmStill));
        // -1 marks the side that has no register yet; a later call with the same name can fill it.
        Still_list[at] = {side ? -1 : reg, side ? reg : -1, folder};
        ++Still_num;
    }
    // Output n (1..8) shows frame `frame` (1-based) of a clip side.
    static void showClip(int n, const char* side, const char* name, int frame = 1)
    {
        // Side "M", name "C001" and frame 5 give "MC0010005".
        char reg[16];
        snprintf(reg, sizeof reg, "%s%s%04d", side, name, frame);
        clipTally(n, reg);
    }
    static void points(int n, int start, int stop)
    {
        // A negative point is sent as "0,0", meaning not set, while point 0 is a real frame and
        // goes out as "0,4,0".
        const std::string s = "Frame Mem@Clip@Start TC@FM" + std::to_string(n);
        const std::string e = "Frame Mem@Clip@Stop TC@FM" + std::to_string(n);
        tally(s, start < 0 ? "0,0" : "0,4," + std::to_string(start));
        tally(e, stop < 0 ? "0,0" : "0,4," + std::to_string(stop));
    }
    Model model_;
};

}  // namespace clipfix
