// The clip, file and folder pages reached by their tabs, by the page-jump window and from the
// M/E Clip Transition page, and drawn whole at 800x600 against stored references.
#include "gui/pages/fmem/fm2_clip_fixture.h"
#include "pages/pagegroups.h"

using namespace clipfix;

namespace {

// Centre of bottom tab n and of left tab n.
int hfX(int n) { return 86 * n + 14 + 40; }
constexpr int kHfY = 560;
// The tabs are 65 apart, so vfY(4) is 298 and vfY(5) is 363; across, hfX(2) is 226.
int vfY(int n) { return 65 * n + 8 + 30; }

// Adds the M/E page table to the usual rows, since the second test has to create pages that the
// clip tables alone do not list.
class ClipPagesReach : public ClipPages {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> rows = allRows();
        // The PAGE_END record closes the table and is not copied.
        for (const PageRecord* r = PageRows_MeMisc; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        return rows;
    }
    TabMemory tabs_;
};

}  // namespace

TEST_F(ClipPagesReach, EveryPageByItsTabAndByThePageJump)
{
    // The steps below form one walk: each tap starts from the page the step before it reached, so
    // their order matters.
    show(kRecall);
    struct Step {
        int x, y;
        PageId page;
    };
    const Step steps[] = {
        {hfX(2), kHfY, kPlay},   {hfX(3), kHfY, kRecord}, {hfX(5), kHfY, kAnc},
        {40, vfY(4), 0},         // File: Pair Recombination is not built here; the tab stays
        {40, vfY(5), kFolder},   {40, vfY(2), kAnc},      // the Clip tab remembers its last page
    };
    SYS_RefSwrType = 16;  // a model that offers ancillary playback
    for (const Step& s : steps) {
        // Read before the tap, because a step with page 0 expects to remain where it was.
        const PageId before = GL_NowPage;
        tap(s.x, s.y);
        h_.pass(3);
        EXPECT_EQ(GL_NowPage, s.page ? s.page : before) << std::hex << s.page;
    }
    for (PageId id : {kRecall, kPlay, kRecord, kAnc, kMove, kDelete, kRename, kFolder}) {
        char field[8];
        // The jump field takes the upper 16 bits as four hex digits: 0x25210000 becomes "2521".
        snprintf(field, sizeof field, "%04X", (unsigned)(id >> 16));
        ASSERT_EQ(win_field_page_id(field), id);
        show(id);
        EXPECT_EQ(GL_NowPage, id);
    }
    // Delete is the start here so that both neighbouring tabs, Move and Rename, are reached from
    // another page of the File group.
    show(kDelete);
    tap(hfX(4), kHfY);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, kMove);
    tap(hfX(6), kHfY);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, kRename);
}

TEST_F(ClipPagesReach, TheClipTransitionPagesClipButtonOpensTheirClipPage)
{
    SYS_RefSwrType = 1;
    for (PageId me : {0x11760000u, 0x14760000u}) {
        show(me);
        ASSERT_EQ(GL_NowPage, me);
        // The record is looked up after each show(), since it belongs to the page just created,
        // and the cast allows the test to enable it.
        ButtonRecord* b = const_cast<ButtonRecord*>(FindButton(37));
        ASSERT_NE(b, nullptr);
        b->enable = BTE_ENABLED;  // greyed until a clip transition type is chosen
        tap((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        h_.pass(3);
        // The clip page id is the transition page id plus one, so 0x11760000 leads to 0x11760001.
        EXPECT_EQ(GL_NowPage, me + 1) << std::hex << me;
    }
}

TEST_F(ClipPages, PagesMatchTheirReferences)
{
    shot::BoardDepthScreen deep;
    // Capacity, folders, clips and stills are all in place before the first page is shown, so
    // every picture is drawn from the same model.
    Extended_Capacity = 1;
    SYS_FmemAncillary = 1;
    SYS_StoreFree = 500;
    Model::folders({"Default.", "News", "Sport", "Promo"});
    clip("C001", 10, 10);
    clip("C002", 30);
    clip("X001", 8, 0, 0, true);
    model_.still("LOGO", 0, true, true);
    model_.still("bars", 0);
    model_.still("weather", 1);
    // Index 0 is C001, so one clip carries the ancillary flag and the other two do not.
    Clip_list[0].ancillary = 1;
    struct Shot {
        PageId page;
        const char* file;
    };
    show(kRecall);
    h_.pass(5);
    // EXPECT rather than ASSERT lets the remaining pages be compared after one differs.
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_clip_recall.png", 0, 0, 800, 600, kWrite), 0);

    show(kPlay);
    showClip(1, "M", "C001", 5);
    showClip(2, "M", "C002", 15);
    // Both pairs of points lie inside their clips: 2 to 7 of 10 frames, and 5 to 20 of 30.
    points(1, 2, 7);
    points(2, 5, 20);
    tally("Frame Mem@Clip@Out Time@FM2", "0,4,12");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_clip_play.png", 0, 0, 800, 600, kWrite), 0);

    show(kRecord);
    // Called directly with the text, so no entry window is left over the page when it is compared.
    clip_record_duration_core("00:00:02:00");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_clip_record.png", 0, 0, 800, 600, kWrite), 0);

    show(kAnc);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_clip_ancillary.png", 0, 0, 800, 600, kWrite), 0);

    show(kMove);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_file_move.png", 0, 0, 800, 600, kWrite), 0);

    show(kRename);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_file_rename.png", 0, 0, 800, 600, kWrite), 0);

    show(kFolder);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_folder.png", 0, 0, 800, 600, kWrite), 0);
}
