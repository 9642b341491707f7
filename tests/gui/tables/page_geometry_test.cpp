// The page table's buttons and lists against what they draw: a button answers a touch on all
// of the face it puts up, a list's scroll bar stands beside the list's rows.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/page.h"
#include "support/kw4harness.h"
#include "tables/pagetable.h"
#include "widgets/bt_internal.h"
#include "draw/tdl.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

namespace {

std::string hex(PageId id)
{
    char b[16];
    snprintf(b, sizeof b, "%08X", id);
    return b;
}

// Each slot table of a type once, with the first page that names it.
template <typename Def>
std::vector<std::pair<const Def*, PageId>> tablesOf(int type)
{
    std::vector<std::pair<const Def*, PageId>> out;
    std::set<const void*> seen;
    for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
        for (const ObjectSlot& s : r->slots)
            if (s.type == type && s.definition && seen.insert(s.definition).second)
                out.push_back({static_cast<const Def*>(s.definition), r->id});
    return out;
}

class PageGeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PageId bad = 0;
        ASSERT_GE(PageTable_Assemble(&bad), 1) << hex(bad);
        h_.start();  // the page graphics are loaded
    }
    Kw4Harness h_;
};

// The live record of a button as its table builds it, enabled, released and without a value.
void released(const ButtonDef& d, ButtonRecord* b)
{
    *b = ButtonRecord();
    b->id = d.id;
    b->caption = d.caption;
    b->type = d.type;
    b->x1 = d.x1, b->y1 = d.y1, b->x2 = d.x2, b->y2 = d.y2;
    b->knob = d.knob;
}

// Buttons whose touch area is smaller than their face on purpose (none so far): page, id.
const std::set<std::pair<PageId, int>> kSmallerOnPurpose = {};

TEST_F(PageGeometryTest, EveryButtonAnswersOnAllOfItsFace)
{
    std::unique_ptr<ButtonRecord> b(new ButtonRecord());
    int checked = 0;
    std::vector<std::string> faults;
    for (const auto& t : tablesOf<ButtonDef>(OBJ_BT)) {
        for (const ButtonDef* d = t.first; d->id > 0; ++d) {
            // Drawers of their own put up faces of their own; the normal ones are checked.
            if (d->draw != bt_drw_normal && d->draw != bt_drw_normal_nextver)
                continue;
            released(*d, b.get());
            const SDL_Surface* face = bt_face(b.get());
            if (!face)
                continue;
            ++checked;
            // What a button drawn later in the row or column puts over the face is not shown.
            int fx2 = d->x1 + face->w - 1, fy2 = d->y1 + face->h - 1;
            for (const ButtonDef* e = d + 1; e->id > 0; ++e) {
                if (e->y1 == d->y1 && e->x1 > d->x1 && e->x1 <= fx2)
                    fx2 = e->x1 - 1;
                if (e->x1 == d->x1 && e->y1 > d->y1 && e->y1 <= fy2)
                    fy2 = e->y1 - 1;
            }
            if ((fx2 > d->x2 || fy2 > d->y2) && !kSmallerOnPurpose.count({t.second, d->id})) {
                char line[200];
                snprintf(line, sizeof line, "%s button %d type %d \"%s\": touch (%d,%d)-(%d,%d), face to (%d,%d)",
                         hex(t.second).c_str(), d->id, d->type, d->caption ? d->caption : "", d->x1, d->y1, d->x2, d->y2,
                         fx2, fy2);
                faults.push_back(line);
            }
        }
    }
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    EXPECT_EQ(all, "");
    EXPECT_GT(checked, 1000);
}

TEST_F(PageGeometryTest, EveryListsScrollBarStandsBesideItsRows)
{
    int checked = 0;
    std::string faults;
    for (const auto& t : tablesOf<ListDef>(OBJ_LS)) {
        for (const ListDef* d = t.first; d->id > 0; ++d) {
            if (d->single && d->report)
                continue;  // such a list has no bar
            if (d->sb_bottom <= d->sb_top && d->sb_top == 0)
                continue;  // given no span, it has none either: its rows are all shown
            ++checked;
            const int bottom = d->y + 22 * (d->rows + 1) - 1;
            // From the header row down to the last row or a little past it (the pages give
            // some bars room for both arrows below a list of one or two rows).
            const bool beside = d->sb_top >= d->y && d->sb_top <= d->y + 22 && d->sb_bottom > bottom - 22 &&
                                d->sb_bottom <= bottom + 50;
            if (!beside) {
                char line[200];
                snprintf(line, sizeof line, "%s list %d at y %d, rows to %d: scroll bar %d to %d\n",
                         hex(t.second).c_str(), d->id, d->y, bottom, d->sb_top, d->sb_bottom);
                faults += line;
            }
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_GT(checked, 50);
}

// The lines of a caption ("\n" between them).
std::vector<std::string> linesOf(const char* caption)
{
    std::vector<std::string> out;
    std::string text = caption ? caption : "";
    for (size_t at = 0;;) {
        const size_t nl = text.find('\n', at);
        out.push_back(text.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        if (nl == std::string::npos)
            return out;
        at = nl + 1;
    }
}

// Captions wider than the face that shows them, as the pages give them: they wrap there.
const std::set<std::string> kWiderThanAnyFace = {"Setup>PNL\n10Key Reg Assign", "Secondary CCR"};

// A wrapped caption breaks only where it has its own line breaks, and every line is drawn
// within the face, pressed (one pixel narrower and lower) as released.
TEST_F(PageGeometryTest, EveryButtonCaptionKeepsItsLinesWhole)
{
    std::unique_ptr<ButtonRecord> b(new ButtonRecord());
    int checked = 0;
    std::string faults;
    for (const auto& t : tablesOf<ButtonDef>(OBJ_BT)) {
        for (const ButtonDef* d = t.first; d->id > 0; ++d) {
            if ((d->draw != bt_drw_normal && d->draw != bt_drw_normal_nextver) || !d->caption || d->caption[0] == '_')
                continue;
            released(*d, b.get());
            int font = 3, offset = 12;
            bool centred = false;
            const SDL_Surface* face = bt_face(b.get(), &font, &offset, &centred);
            if (!face || centred)
                continue;
            ++checked;
            font = bt_caption_font(d->caption, font, face->w);
            const std::vector<std::string> lines = linesOf(d->caption);
            const int width = face->w - 11, height = face->h - offset - 1;
            const uint32_t size = TDL_GetSymbolSize("A", font);
            const int lineHeight = (int)(size >> 16);
            bool whole = (int)lines.size() * lineHeight < height;
            for (const std::string& l : lines)
                whole = whole && TDL_GetSymbolLine(width, l.c_str(), font) == 1;
            if (!whole && !kWiderThanAnyFace.count(d->caption))
                faults += hex(t.second) + " button " + std::to_string(d->id) + " \"" + d->caption + "\"\n";
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_GT(checked, 1000);
}

// Knob captions wider than the column, as the pages give them: the screen's edge cuts them.
const std::set<std::string> kWiderThanTheColumn = {"KF Strobe Dust", "Source Address"};

// A knob's caption (two lines at most) ends above the slider 25 rows below its top, and fits
// the 80 pixels from its left edge to the column's edge.
TEST_F(PageGeometryTest, EveryKnobCaptionStandsAboveItsSlider)
{
    std::vector<const KnobDef*> tables;
    for (const auto& t : tablesOf<KnobDef>(OBJ_NB))
        tables.push_back(t.first);
    for (const auto& t : tablesOf<ButtonDef>(OBJ_BT))
        for (const ButtonDef* d = t.first; d->id > 0; ++d)
            if (d->knob > 255 || d->knob < -1)
                tables.push_back(reinterpret_cast<const KnobDef*>(d->knob));
    const int lineHeight = (int)(TDL_GetSymbolSize("A", 3) >> 16);
    std::set<std::string> faults;
    int checked = 0;
    for (const KnobDef* k : tables)
        for (; k && k->id > 0; ++k) {
            if (!k->caption)
                continue;
            ++checked;
            const std::vector<std::string> lines = linesOf(k->caption);
            bool fits = lines.size() <= 2 && (int)lines.size() * lineHeight <= 25;
            for (const std::string& l : lines)
                fits = fits && TDL_GetSymbolWidth(l.c_str(), 3) <= 80;
            if (!fits && !kWiderThanTheColumn.count(k->caption))
                faults.insert(k->caption);
        }
    std::string all;
    for (const std::string& f : faults)
        all += "\"" + f + "\"\n";
    EXPECT_EQ(all, "");
    EXPECT_GT(checked, 500);
}

}  // namespace
