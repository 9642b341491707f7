// The pull-down and directory panes: column breaks, the move to the left, pages of 40 with
// their arrows and page line, choosing and cancelling, and tables too large for the screen.
#include "pane_fixture.h"
#include "util/alloc.h"

using namespace panetest;

namespace {

struct Place {
    int x, y;
};

// Screen places of the top pane's buttons, in table order.
std::vector<Place> placesOnScreen()
{
    std::vector<Place> out;
    const PaneRecord* p = pane_top();
    for (const PaneButton* b = p->buttons; b && b->id >= 0; ++b)
        out.push_back({p->x + b->x, p->y + b->y});
    return out;
}

// Pixels of the rectangle that differ from the text drawn alone on the background colour.
int textDiffers(int x, int y, int w, int h, unsigned bg, const char* text, int font, unsigned colour)
{
    const Shot before = snapshot();
    std::vector<unsigned> shown;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            shown.push_back(rgb(x + i, y + j));
    TDL_FillRectS(x, y, x + w - 1, y + h - 1, bg);
    TDL_SymbolS(x, y, text, font, colour);
    int n = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            n += rgb(x + i, y + j) != shown[j * w + i];
    // Put the screen back as it was.
    for (int j = 0; j < 600; ++j)
        for (int i = 0; i < 800; ++i)
            if (rgb(i, j) != before[j * 800 + i])
                TDL_FillRectS(i, j, i, j, before[j * 800 + i]);
    return n;
}

// A pull-down item face of another width, swapped in while a test opens its pane.
struct FaceWidth {
    SDL_Surface* old;
    SDL_Surface* face;
    explicit FaceWidth(int w) : old(G_PD_p0o0)
    {
        face = SDL_CreateRGBSurface(0, w, old->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        SDL_FillRect(face, nullptr, SDL_MapRGB(face->format, 0x50, 0x50, 0x50));
        G_PD_p0o0 = face;
    }
    ~FaceWidth()
    {
        G_PD_p0o0 = old;
        SDL_FreeSurface(face);
    }
};

const int kFaceW = 89, kFaceH = 40;  // the generated list item face

}  // namespace

TEST_F(PaneTest, ListFaceIsTheSizeTheLayoutsAssume)
{
    ASSERT_NE(G_PD_p0o0, nullptr);
    EXPECT_EQ(G_PD_p0o0->w, kFaceW);
    EXPECT_EQ(G_PD_p0o0->h, kFaceH);
}

TEST_F(PaneTest, PullDownLayoutCases)
{
    struct Case {
        int n, x, y, faceW;
        int paneX, paneY, w, h;
        std::vector<Place> first;  // screen places of the first items
        int shown;                 // items in the table
    };
    const int W = kFaceW;
    const Case cases[] = {
        // Twelve at (100, 100): nine down to 451, then a second column from 115.
        {12, 100, 100, W, 100, 100, 15 + 92 + W - 1 + 15, 15 + 8 * 42 + 39 + 15,
         {{115, 115}, {115, 157}, {115, 199}, {115, 241}, {115, 283}, {115, 325}, {115, 367},
          {115, 409}, {115, 451}, {207, 115}, {207, 157}, {207, 199}},
         12},
        // A single column of 80-pixel items at x 650: w = 109, moved to 691 - 109.
        {3, 650, 100, 80, 582, 100, 109, 15 + 2 * 42 + 39 + 15, {{597, 115}, {597, 157}}, 3},
        // The same with the generated face: w = 118, moved to 573.
        {3, 650, 100, W, 573, 100, 118, 15 + 2 * 42 + 39 + 15, {{588, 115}}, 3},
        // Just inside: the shadow ends at 700.
        {1, 700 - 9 - 118, 100, W, 573, 100, 118, 69, {{588, 115}}, 1},
        // An item top exactly at 465 stays in its column.
        {2, 100, 408, W, 100, 408, 118, 15 + 42 + 39 + 15, {{115, 423}, {115, 465}}, 2},
        // Low on the screen every item is a column of its own.
        {3, 100, 460, W, 100, 460, 15 + 2 * 92 + W - 1 + 15, 69, {{115, 475}, {207, 475}, {299, 475}}, 3},
        // Too low for the pane: moved up onto the saved screen (its shadow ends at 598).
        {1, 300, 560, W, 300, 598 - 9 - 69, 118, 69, {{315, 598 - 9 - 69 + 15}}, 1},
        // Left of and above the saved screen: moved onto it.
        {1, 20, 10, W, 97, 73, 118, 69, {{112, 88}}, 1},
        // A thousand items: the six columns that fit (nine rows from y 100); at x 300 they
        // move to 691 - w.
        {1000, 100, 100, W, 100, 100, 15 + 5 * 92 + W - 1 + 15, 15 + 8 * 42 + 39 + 15,
         {{115, 115}, {115, 157}}, 54},
        {1000, 300, 100, W, 691 - (15 + 5 * 92 + W - 1 + 15), 100, 15 + 5 * 92 + W - 1 + 15,
         15 + 8 * 42 + 39 + 15, {{691 - 578 + 15, 115}}, 54},
        // No items: an empty frame.
        {0, 100, 100, W, 100, 100, 15, 15, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y) + " face " + std::to_string(c.faceW));
        Items items(c.n);
        const int used = UsedMemPtr;
        {
            FaceWidth face(c.faceW);
            const int id = PanePullDown_Create(items.data(), c.x, c.y);
            ASSERT_NE(id, 0);
            const PaneRecord* p = pane_top();
            expectTop(PANE_PULLDOWN, "PullDown", c.paneX, c.paneY, c.w, c.h);
            const std::vector<Place> got = placesOnScreen();
            EXPECT_EQ((int)got.size(), c.shown);
            for (size_t i = 0; i < c.first.size() && i < got.size(); ++i) {
                EXPECT_EQ(got[i].x, c.first[i].x) << "item " << i;
                EXPECT_EQ(got[i].y, c.first[i].y) << "item " << i;
            }
            // Always on the saved part of the screen, shadow included.
            EXPECT_GE(p->x, 97);
            EXPECT_GE(p->y, 73);
            EXPECT_LE(p->x + p->w + 9, 798);
            EXPECT_LE(p->y + p->h + 9, 598);
            tick(2);
            Pane_Quit(id);
        }
        EXPECT_EQ(UsedMemPtr, used);
    }
}

TEST_F(PaneTest, PullDownChoosesAnItemOrCancelsBesideThem)
{
    const Shot page = snapshot();
    Items items(12);
    items.items[4].id = 0;  // an inert item keeps its place but is neither drawn nor touched
    items.names[6] = std::string(3000, 'W') + std::string(50, '\n') + "end";
    items.items[6].name = items.names[6].c_str();
    const int used = UsedMemPtr;
    const int id = PanePullDown_Create(items.data(), 100, 100);
    tick(2);
    savePng("pane_pulldown");
    EXPECT_EQ(Pane_AppendMessage(id, "text"), -2);  // not a box pane
    int kind = -1;
    const char* title = nullptr;
    ASSERT_TRUE(Pane_Describe(id, &kind, &title, nullptr, nullptr));
    EXPECT_EQ(kind, PANE_PULLDOWN);
    EXPECT_STREQ(title, "PullDown");
    PaneRecord* p = pane_top();
    // The inert item's place shows the dark field.
    EXPECT_TRUE(allOf(115, 115 + 4 * 42, 115 + kFaceW - 1, 115 + 4 * 42 + kFaceH - 1, 0x100E18));
    // The huge name stays on its face: the field beside and between the items is untouched.
    EXPECT_TRUE(allOf(110, 110, 114, p->y + p->h - 11, 0x100E18));
    EXPECT_TRUE(allOf(115, 115 + 6 * 42 - 2, 115 + kFaceW - 1, 115 + 6 * 42 - 1, 0x100E18));
    EXPECT_TRUE(allOf(115, 115 + 6 * 42 + kFaceH, 115 + kFaceW - 1, 115 + 6 * 42 + kFaceH + 1, 0x100E18));

    // A touch on the inert item's place presses nothing and cancels.
    touch(130, 115 + 4 * 42 + 10);
    tick();
    expectOneQuit(id, 0);
    EXPECT_EQ(differing(page, snapshot()), 0);
    EXPECT_EQ(UsedMemPtr, used);

    // The tenth item (second column) is chosen about 150 ms after the touch.
    msgs().clear();
    const int id2 = PanePullDown_Create(items.data(), 100, 100);
    tick(2);
    touchButton(10);
    EXPECT_EQ(pane_top()->buttons[9].selected, 1);
    tick(14);
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());
    tick();
    ASSERT_EQ(of(LMSG_PANEBTNSEL).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEBTNSEL)[0].a, 10);
    expectOneQuit(id2, 10);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(differing(page, snapshot()), 0);
    EXPECT_EQ(UsedMemPtr, used);
}

TEST_F(PaneTest, PullDownOverASelectPaneTakesTheTouchesAndClosingRestoresIt)
{
    Items grid(6);
    PaneSelect_Create(grid.data(), 3, 2);
    tick(2);
    const Shot withSelect = snapshot();
    Items items(3);
    // Over the select pane's items: a touch on them reaches only the pull-down.
    const int pd = PanePullDown_Create(items.data(), 280, 200);
    tick(2);
    savePng("pane_pulldown_over_select");
    EXPECT_GT(differing(withSelect, snapshot()), 1000);
    touch(291 + 15 + 5, 255);  // the select pane's first item, between two of the pull-down's
    tick(20);
    expectOneQuit(pd, 0);
    EXPECT_TRUE(of(LMSG_PANEBTNSEL).empty());
    EXPECT_EQ(grid.items[0].selected, 0);
    EXPECT_EQ(pane_top()->buttons[0].selected, 0);
    EXPECT_EQ(differing(withSelect, snapshot()), 0);
}

TEST_F(PaneTest, DirectoryOfEightyFiveItemsInThreePages)
{
    Items items(85);
    const int used = UsedMemPtr;
    const int id = PaneDirectory_Create(items.data(), 210, 130, nullptr);
    ASSERT_NE(id, 0);
    PaneRecord* p = pane_top();
    expectTop(PANE_DIRECTORY, "Directory", 157, 105, kFaceW + 397, kFaceH + 368);
    EXPECT_LE(p->x + p->w + 9, 798);
    EXPECT_LE(p->y + p->h + 9, 598);
    tick(2);
    savePng("pane_directory_page1");
    const int X = 157, Y = 105, lineY = Y + p->h - 45;
    EXPECT_EQ(textDiffers(X + 15, lineY, 150, 30, 0x6E7E7B, "Page:1/3", 9, 0xFFFFFF), 0);
    EXPECT_GT(textDiffers(X + 15, lineY, 150, 30, 0x6E7E7B, "Page:2/3", 9, 0xFFFFFF), 0);
    PaneButton& prev = p->buttons[85];
    PaneButton& next = p->buttons[86];
    EXPECT_EQ(prev.disabled, 1);
    EXPECT_EQ(next.disabled, 0);
    EXPECT_GT(faceMatch(G_PULLDOWN_BACK_dis, X + 175, Y + 358), faceMatch(G_PULLDOWN_BACK_off, X + 175, Y + 358));
    // Item k of a page at (15 + 92 (k mod 40 div 8), 15 + 42 (k mod 8)).
    for (int k : {0, 7, 8, 39, 40, 84}) {
        EXPECT_EQ(p->buttons[k].x, 15 + 92 * ((k % 40) / 8)) << k;
        EXPECT_EQ(p->buttons[k].y, 15 + 42 * (k % 8)) << k;
    }
    // The last item of page 1 shows its face.
    EXPECT_GT(faceMatch(G_PD_p0o0, X + 15 + 92 * 4, Y + 15 + 42 * 7), kFaceW * kFaceH / 2);

    touchButton(PANE_BTN_PREV);  // nothing before page 1
    tick(20);
    EXPECT_EQ(p->data[DIR_PAGE], 1);
    touchButton(PANE_BTN_NEXT);
    EXPECT_EQ(p->data[DIR_PAGE], 2);
    EXPECT_EQ(prev.disabled, 0);
    EXPECT_EQ(next.disabled, 0);
    tick(20);
    touchButton(PANE_BTN_NEXT);
    tick(20);
    EXPECT_EQ(p->data[DIR_PAGE], 3);
    EXPECT_EQ(next.disabled, 1);
    touchButton(PANE_BTN_NEXT);  // nothing after the last page
    tick(20);
    EXPECT_EQ(p->data[DIR_PAGE], 3);
    savePng("pane_directory_page3");
    EXPECT_EQ(textDiffers(X + 15, lineY, 150, 30, 0x6E7E7B, "Page:3/3", 9, 0xFFFFFF), 0);
    EXPECT_GT(faceMatch(G_PULLDOWN_NEXT_dis, X + 265, Y + 358), faceMatch(G_PULLDOWN_NEXT_off, X + 265, Y + 358));
    // Items 80 to 84 fill the first column; the second column is empty field.
    EXPECT_GT(faceMatch(G_PD_p0o0, X + 15, Y + 15 + 42 * 4), kFaceW * kFaceH / 2);
    EXPECT_TRUE(allOf(X + 15, Y + 15 + 42 * 5, X + 15 + kFaceW - 1, Y + 15 + 42 * 7 + kFaceH - 1, 0x100E18));
    EXPECT_TRUE(allOf(X + 107, Y + 15, X + 107 + kFaceW - 1, Y + 15 + kFaceH - 1, 0x100E18));
    EXPECT_TRUE(of(LMSG_PANEBTNSEL).empty());  // the arrows send nothing
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());

    // A touch on the empty second column does nothing; item 1's place now holds item 81.
    touch(X + 120, Y + 30);
    tick(20);
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());
    touch(X + 30, Y + 30);
    tick(20);
    expectOneQuit(id, 81);
    EXPECT_EQ(UsedMemPtr, used);
}

TEST_F(PaneTest, DirectoryOpensOnThePageOfTheCurrentName)
{
    Items items(85);
    PaneDirectory_Create(items.data(), 0, 0, "Item 46");  // item index 45
    PaneRecord* p = pane_top();
    EXPECT_EQ(p->data[DIR_PAGE], 2);
    EXPECT_EQ(p->buttons[45].selected, 1);
    EXPECT_EQ(p->buttons[85].disabled, 0);
    tick(2);
    savePng("pane_directory_page2");
    // Its selected face, at slot 5 of page 2.
    EXPECT_GT(faceMatch(G_PD_p0o1, 157 + 15, 105 + 15 + 42 * 5), kFaceW * kFaceH / 2);
    // Touching another name takes the selection from it.
    touchButton(41);
    EXPECT_EQ(p->buttons[45].selected, 0);
    EXPECT_EQ(p->buttons[40].selected, 1);
    tick(20);
    ASSERT_EQ(of(LMSG_PANEQUIT).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].b, 41);
}

TEST_F(PaneTest, DirectoryCancelsOutsideAndCopesWithOddTables)
{
    const Shot page = snapshot();
    struct Case {
        int n;
        const char* current;
        int page, pages;
    } cases[] = {
        {0, nullptr, 1, 1}, {1, "Item 1", 1, 1}, {40, "Item 40", 1, 1}, {41, "Item 41", 2, 2},
        {85, "nothing", 1, 3}, {5000, "Item 5000", 125, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Items items(c.n);
        msgs().clear();
        const int used = UsedMemPtr;
        const int id = PaneDirectory_Create(items.data(), 0, 0, c.current);
        PaneRecord* p = pane_top();
        EXPECT_EQ(p->data[DIR_PAGE], c.page);
        EXPECT_EQ(p->data[DIR_PAGES], c.pages);
        EXPECT_EQ(p->buttons[c.n].disabled, c.page == 1);
        EXPECT_EQ(p->buttons[c.n + 1].disabled, c.page == c.pages);
        tick(2);
        touch(150, 300);  // left of the pane
        tick();
        expectOneQuit(id, 0);
        EXPECT_EQ(differing(page, snapshot()), 0);
        EXPECT_EQ(UsedMemPtr, used);
    }
    // The page line of a long directory.
    Items many(5000);
    PaneDirectory_Create(many.data(), 0, 0, "Item 4961");
    tick(2);
    savePng("pane_directory_long");
    EXPECT_EQ(textDiffers(157 + 15, 105 + 408 - 45, 150, 30, 0x6E7E7B, "Page:125/125", 9, 0xFFFFFF), 0);
}
