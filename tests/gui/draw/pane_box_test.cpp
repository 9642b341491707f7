// The message, yes/no and progress panes: their light frame, icons, text scrolling, the
// progress bar and route lamp, appending, the kept restore states and oversized texts.
#include <cstring>

#include "pane_fixture.h"
#include "util/alloc.h"

using namespace panetest;

namespace {

// Drives the message, yes/no and progress panes from outside: a test creates a pane, lets tick()
// run, touches buttons by number, and then looks at screen pixels, the slots of the pane's record
// and the messages sent. Checks of a pane's drawing come after a tick, while the record can be
// read right after a call. The tests write positions as X or Y plus an offset from the pane's
// corner, so moving the panes means changing these two values. Several tests also compare
// UsedMemPtr before and after, which needs the panes closed and kept restore states ended first.
constexpr int X = 200, Y = 140;  // every box pane

std::string numberedLines(int n)
{
    std::string t;
    for (int i = 1; i <= n; ++i)
        t += "line " + std::to_string(i) + (i < n ? "\n" : "");
    return t;
}

// Compares the whole icon with the screen at 15 pixels right of and below the pane's corner; one
// differing pixel is enough for false. The icon must have been loaded, as its size is read without
// a check.
bool iconShown(SDL_Surface* icon)
{
    for (int y = 0; y < icon->h; ++y)
        for (int x = 0; x < icon->w; ++x)
            if (rgb(X + 15 + x, Y + 15 + y) != faceRgb(icon, x, y))
                return false;
    return true;
}

}  // namespace

TEST_F(PaneTest, MessagePaneLayout)
{
    // Has to be read before the pane exists. The body covers offsets 0 to 399 across and 0 to 299
    // down, so (405, 305) lies outside it, where the shadow falls.
    const unsigned under = rgb(X + 405, Y + 305);
    PaneMessage_Create("Internal Error: Data HDD", 2,
                       "The user data partition of hard disk drive is\ndamaged, and all data is lost. The hard disk\ndrive needs to be reformatted.\nPlease execute HDD format on Page 7317.");
    tick();
    savePng("pane_message");
    // One sample pixel for each part of the frame. The edge is two pixels thick with a colour per
    // pixel: offsets 0 and 1 are the light top and left sides, 298 and 299 the dark bottom, 398
    // and 399 the dark right side.
    struct {
        int x, y;
        unsigned colour;
    } cases[] = {
        {X + 5, Y + 150, 0xCFCFCF},   {X + 200, Y, 0xE8E8E8},       {X + 200, Y + 1, 0xDBDBDB},
        {X, Y + 150, 0xDADADA},       {X + 1, Y + 150, 0xD5D5D5},   {X + 200, Y + 299, 0x343434},
        {X + 200, Y + 298, 0x919191}, {X + 399, Y + 150, 0x5F5F5F}, {X + 398, Y + 150, 0xAAAAAA},
        {X + 350, Y + 150, 0xC3C3C3},  // scroll gutter between the arrows
        {X + 100, Y + 65, 0xA0A0A0},  {X + 30, Y + 100, 0xA0A0A0},  // sunken outline
        {X + 100, Y + 235, 0xDCDCDC}, {X + 370, Y + 150, 0xDCDCDC},
        {X + 32, Y + 200, 0xB9B9B9},  // text well
    };
    // The corner is subtracted again in the message, so a failure shows the same offsets as the
    // table.
    for (const auto& c : cases)
        EXPECT_EQ(rgb(c.x, c.y), c.colour) << c.x - X << "," << c.y - Y;
    // The shadow darkens what was under it.
    EXPECT_NE(rgb(X + 405, Y + 305), under);
    EXPECT_TRUE(iconShown(G_BOX_fatal));
    // The counts of dark pixels show that something is written in the area, not what it says.
    EXPECT_GT(darkPixels(X + 64, Y + 20, X + 390, Y + 50), 100);   // title
    EXPECT_GT(darkPixels(X + 40, Y + 75, X + 330, Y + 140), 200);  // text
    EXPECT_GT(darkPixels(X + 153, Y + 247, X + 242, Y + 286), 20);  // "OK"
}

// Icon numbers 0, 1 and 2 pick info, alert and fatal; 7 stands for a number outside these and must
// fall back to info. The progress pane takes no icon number.
TEST_F(PaneTest, IconsByNumberAndTheProgressPaneAlwaysInfo)
{
    struct {
        int icon;
        SDL_Surface* face;
    } cases[] = {{0, G_BOX_info}, {1, G_BOX_alert}, {2, G_BOX_fatal}, {7, G_BOX_info}};
    for (const auto& c : cases) {
        int id = PaneYesNo_Create("t", c.icon, "x");
        tick();
        EXPECT_TRUE(iconShown(c.face)) << c.icon;
        // Closed before the next case, so that the panes do not pile up at the same place.
        Pane_Quit(id);
    }
    PaneProgress_Create("t", "x", 1);
    tick();
    EXPECT_TRUE(iconShown(G_BOX_info));
}

// The text area shows 11 lines, so with 30 lines the first visible one can go up to 30 - 11 = 19,
// counted from 0.
TEST_F(PaneTest, TextScrollsBetweenTheFirstLineAndElevenBeforeTheEnd)
{
    const std::string text = numberedLines(30);
    PaneMessage_Create("t", 0, text.c_str());
    tick();
    PaneRecord* p = pane_top();
    EXPECT_EQ(p->data[BOX_LINES], 30);
    // Kept to prove that scrolling down and all the way back gives the same picture, pixel for
    // pixel.
    const Shot top = snapshot();
    // 25 touches are more than the 19 possible steps, so the last six must change nothing. On the
    // message pane button 3 scrolls down and button 2 up.
    for (int i = 0; i < 25; ++i) {
        touchButton(3);
        tick(16);
    }
    EXPECT_EQ(p->data[BOX_FIRST], 19);
    EXPECT_GT(differing(top, snapshot()), 100);
    for (int i = 0; i < 25; ++i) {
        touchButton(2);
        tick(16);
    }
    EXPECT_EQ(p->data[BOX_FIRST], 0);
    EXPECT_EQ(differing(top, snapshot()), 0);
    // The scroll buttons must not count as an answer that closes the pane.
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());
}

// With two answer keys the scroll buttons move up by one number: here 4 scrolls down and 3 up.
// Five lines are fewer than the 11 visible, so the position must stay 0 and not become 5 - 11 =
// -6.
TEST_F(PaneTest, ShortTextDoesNotScrollAndYesNoScrollsWithItsOwnIds)
{
    PaneYesNo_Create("t", 0, numberedLines(5).c_str());
    tick();
    touchButton(4);
    tick(16);
    EXPECT_EQ(pane_top()->data[BOX_FIRST], 0);
    Pane_Quit(Pane_GetActiveID());
    // 13 lines allow 13 - 11 = 2 steps, so the third touch is held at 2 and one touch up leads to
    // 1.
    PaneYesNo_Create("t", 0, numberedLines(13).c_str());
    tick();
    touchButton(4);
    tick(16);
    touchButton(4);
    tick(16);
    touchButton(4);
    tick(16);
    EXPECT_EQ(pane_top()->data[BOX_FIRST], 2);
    touchButton(3);
    tick(16);
    EXPECT_EQ(pane_top()->data[BOX_FIRST], 1);
}

// Appending moves a progress pane to the end of its text: of 12 lines it starts at 5, leaving
// seven in view. The message pane with five lines has nothing to scroll and stays at 0.
TEST_F(PaneTest, AppendMessageScrollsToTheEnd)
{
    const int used = UsedMemPtr;
    int prog = PaneProgress_Create("p", numberedLines(10).c_str(), 1);
    EXPECT_EQ(Pane_AppendMessage(prog, "\nline 11\nline 12"), 0);
    PaneRecord* p = pane_find(prog);
    EXPECT_EQ(p->data[PROG_LINES], 12);
    EXPECT_EQ(p->data[PROG_FIRST], 5);
    // The new text reaches the screen at a later redraw, so the call has to ask for one.
    EXPECT_EQ(p->redraw, 1);
    const char* text = nullptr;
    Pane_Describe(prog, nullptr, nullptr, &text, nullptr);
    EXPECT_EQ(std::string(text), numberedLines(12));

    int msg = PaneMessage_Create("m", 0, numberedLines(4).c_str());
    EXPECT_EQ(Pane_AppendMessage(msg, "\nline 5"), 0);
    EXPECT_EQ(pane_find(msg)->data[BOX_FIRST], 0);
    EXPECT_EQ(pane_find(msg)->data[BOX_LINES], 5);
    EXPECT_EQ(Pane_AppendMessage(msg, nullptr), 0);

    // A pane of a kind without a text.
    PaneRecord* other = pane_create();
    // The kind is set by hand because the refusal with -2 depends on the pane's kind and not on
    // its id being unknown.
    other->kind = PANE_PULLDOWN;
    EXPECT_EQ(Pane_AppendMessage(other->id, "x"), -2);
    tick();
    closeAllPanes();
    EXPECT_EQ(UsedMemPtr, used);
}

TEST_F(PaneTest, ProgressBarHeldToZeroToHundred)
{
    struct {
        int percent;
        // The bar starts at offset 30 and grows by 3.4 pixels per percent: 50 ends at 30 + 50 * 34
        // / 10 = 200, and 100 at 370. At 0 not even column 30 is filled.
        int barEnd;  // last bar column relative to the pane, -1: no bar
        const char* figure;
    } cases[] = {{150, 370, "100%"}, {100, 370, "100%"}, {50, 200, " 50%"}, {-5, -1, "  0%"}, {0, -1, "  0%"}};
    int id = PaneProgress_Create("Initialize", "Initializing now...", 1);
    tick();
    for (const auto& c : cases) {
        PaneProgress_SetProg(id, c.percent, "Copying");
        tick();
        if (c.barEnd < 0) {
            EXPECT_EQ(rgb(X + 30, Y + 78), 0xA0A0A0u) << c.percent;
        } else {
            EXPECT_EQ(rgb(X + 30, Y + 78), 0xAAFFF0u) << c.percent;
            EXPECT_EQ(rgb(X + c.barEnd, Y + 78), 0xAAFFF0u) << c.percent;
        }
        // The column right after the bar must still have the empty colour, which fixes the bar's
        // length to the pixel. Without a bar column 30 was tested above, so 31 is taken here.
        if (c.barEnd < 370) {
            EXPECT_EQ(rgb(X + (c.barEnd < 0 ? 31 : c.barEnd + 1), Y + 78), 0xA0A0A0u) << c.percent;
        }
        // The figure stands right-aligned in three cells of 9 pixels, then "%".
        for (int cell = 0; cell < 3; ++cell) {
            const bool blank = c.figure[cell] == ' ';
            // Leaves out the border columns of the 9-pixel cell, so that a neighbouring digit is
            // not counted. For " 50%" cell 0 must be empty and cells 1 and 2 must not; which
            // digits they are is not tested.
            const int dark = darkPixels(X + 320 + 9 * cell + 1, Y + 88, X + 320 + 9 * cell + 7, Y + 109);
            EXPECT_EQ(dark == 0, blank) << c.percent << " cell " << cell;
        }
        EXPECT_GT(darkPixels(X + 40, Y + 88, X + 110, Y + 109), 10) << "message";
    }
    int percent = 0;
    Pane_Describe(id, nullptr, nullptr, nullptr, &percent);
    EXPECT_EQ(percent, 0);
}

// State 3 draws the lamp with its label, and state 1 takes both away. PROG_REDRAW is set by a
// change and cleared by the tick, so setting 3 a second time must leave it at 0.
TEST_F(PaneTest, RouteLampShowsOnStateThreeAndRedrawsOnlyOnAChange)
{
    int id = PaneProgress_Create("Copy", "From disk", 0);
    tick();
    PaneRecord* p = pane_find(id);
    EXPECT_EQ(rgb(X + 362, Y + 27), 0xCFCFCFu);
    EXPECT_EQ(PaneProgress_SetRouteLamp(id, 3), 0);
    EXPECT_EQ(p->data[PROG_REDRAW], 1);
    tick();
    savePng("pane_progress_lamp");
    EXPECT_EQ(rgb(X + 362, Y + 27), 0xE48B1Bu);
    // The lamp's outline is dark above and left, light below and right, the reverse of the pane's
    // own frame. It spans offsets 355 to 370 across and 20 to 35 down.
    EXPECT_EQ(rgb(X + 362, Y + 20), 0x343434u);
    EXPECT_EQ(rgb(X + 355, Y + 27), 0x5F5F5Fu);
    EXPECT_EQ(rgb(X + 362, Y + 35), 0xE8E8E8u);
    EXPECT_EQ(rgb(X + 370, Y + 27), 0xDADADAu);
    EXPECT_GT(darkPixels(X + 270, Y + 22, X + 354, Y + 35), 20);  // "FM Data Port"
    EXPECT_EQ(PaneProgress_SetRouteLamp(id, 3), 0);
    EXPECT_EQ(p->data[PROG_REDRAW], 0);
    PaneProgress_SetRouteLamp(id, 1);
    tick();
    EXPECT_EQ(rgb(X + 362, Y + 27), 0xCFCFCFu);
    EXPECT_EQ(darkPixels(X + 270, Y + 20, X + 370, Y + 35), 0);
}

TEST_F(PaneTest, ProgressCancelClosesAndWithoutCancelOnlyTheOwnerCan)
{
    int with = PaneProgress_Create("p", "x", 1);
    tick();
    touchButton(1);
    tick(15);
    ASSERT_EQ(of(LMSG_PANEQUIT).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].a, with);
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].b, 1);

    int without = PaneProgress_Create("p", "x", 0);
    tick();
    // The middle of the key area used below: (153 + 242) / 2 and (247 + 286) / 2, rounded up.
    touch(X + 198, Y + 267);  // where Cancel would be
    touch(X + 5, Y + 5);
    touch(10, 10);            // outside: box panes do not close by that either
    tick(30);
    EXPECT_EQ(Pane_Exist(without), 1);
    EXPECT_EQ(darkPixels(X + 153, Y + 247, X + 242, Y + 286, 0x202020), 0);  // no key drawn
    // Still the one message from the first pane, so none of the three touches has sent another.
    EXPECT_EQ(of(LMSG_PANEQUIT).size(), 1u);
    Pane_Quit(without);
}

// The progress is kept apart from any pane, so it can be filled first and shown by a pane created
// later. The starting text given here does not appear; the appended pieces alone make up the text.
TEST_F(PaneTest, RestoreStatesShowTheKeptProgressAgain)
{
    const int used = UsedMemPtr;
    PaneProgress_RestoreInit("Restore", "ignored");
    PaneProgress_RestoreSetProg(40, "Reading");
    PaneProgress_RestoreAppendMessage("file 1\n");
    PaneProgress_RestoreAppendMessage("file 2");
    // The lamp state is kept although 99 is not the id of a pane made here.
    PaneProgress_RestoreSetRouteLamp(99, 3);
    int id = PaneProgress_RestoreCreate(1);
    PaneRecord* p = pane_find(id);
    ASSERT_NE(p, nullptr);
    const char *title, *text;
    int percent;
    Pane_Describe(id, nullptr, &title, &text, &percent);
    EXPECT_STREQ(title, "Restore");
    EXPECT_STREQ(text, "file 1\nfile 2");
    EXPECT_EQ(percent, 40);
    EXPECT_STREQ((const char*)p->data[PROG_MESSAGE], "Reading");
    EXPECT_EQ(p->data[PROG_LAMP], 3);
    EXPECT_EQ(p->data[PROG_LINES], 2);
    EXPECT_EQ(p->data[PROG_FIRST], 0);
    Pane_Quit(id);
    PaneProgress_RestoreQuit();

    // Nothing kept: an empty text area.
    id = PaneProgress_RestoreCreate(0);
    Pane_Describe(id, nullptr, nullptr, &text, nullptr);
    EXPECT_STREQ(text, "");
    tick();
    Pane_Quit(id);
    PaneProgress_RestoreQuit();

    // The hard-disk state keeps its text; appending to none leaves it absent.
    PaneProgress_HDD_RestoreQuit();
    // With the state ended just before, there is no text to add to, and the piece is dropped. The
    // pane then has no text at all, unlike the empty string of the other state above.
    PaneProgress_HDD_RestoreAppendMessage("lost");
    id = PaneProgress_HDD_RestoreCreate(0);
    EXPECT_EQ(pane_find(id)->data[PROG_TEXT], 0);
    EXPECT_EQ(pane_find(id)->data[PROG_LINES], 0);
    tick();  // drawn without a text
    EXPECT_EQ(Pane_AppendMessage(id, "now"), 0);
    Pane_Quit(id);
    PaneProgress_HDD_RestoreInit("HDD", "start\n");
    PaneProgress_HDD_RestoreInit("HDD", "begin\n");  // a second start gives the first text back
    PaneProgress_HDD_RestoreAppendMessage("more");
    // The kept value is not limited: 150 comes back from Pane_Describe, while the bar drawn from
    // it stops at the column for 100, offset 370.
    PaneProgress_HDD_RestoreSetProg(150, nullptr);
    id = PaneProgress_HDD_RestoreCreate(1);
    Pane_Describe(id, nullptr, &title, &text, &percent);
    EXPECT_STREQ(title, "HDD");
    EXPECT_STREQ(text, "begin\nmore");
    EXPECT_EQ(percent, 150);
    tick();
    EXPECT_EQ(rgb(X + 370, Y + 78), 0xAAFFF0u);
    Pane_Quit(id);
    PaneProgress_HDD_RestoreQuit();
    EXPECT_EQ(UsedMemPtr, used);
}

// Feeds in a title with 5000 letters and thousands of line breaks and a text of 1048576
// characters, broken at every 997th, to show that drawing stays within the pane and the memory is
// given back.
TEST_F(PaneTest, HugeTextsStayInsideThePaneAndTheirMemory)
{
    const int used = UsedMemPtr;
    std::string title(5000, 'W');
    title += "\nsecond line of a title\n" + std::string(3000, '\n');
    std::string text(1 << 20, 'x');
    for (size_t i = 0; i < text.size(); i += 997)
        text[i] = '\n';
    const Shot before = snapshot();
    int id = PaneMessage_Create(title.c_str(), 2, text.c_str());
    tick();
    PaneRecord* p = pane_find(id);
    // The expected count comes from the text measuring function at a width of 290, since long
    // lines are wrapped and counting line breaks would give too few.
    EXPECT_EQ(p->data[BOX_LINES], TDL_GetSymbolLine(290, text.c_str(), 4));
    int progress = PaneProgress_Create(title.c_str(), text.c_str(), 1);
    PaneProgress_SetProg(progress, 50, title.c_str());
    EXPECT_EQ(Pane_AppendMessage(progress, text.c_str()), 0);
    tick();
    for (int i = 0; i < 3; ++i) {
        touchButton(3);
        tick(16);
    }
    // Nothing drawn outside the boxes and their shadows.
    const Shot after = snapshot();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // The 400 x 300 body plus 10 pixels of shadow to the right and below, so offsets 0 to
            // 409 and 0 to 309. Both panes lie in this same area.
            const bool box = x >= X && x <= X + 409 && y >= Y && y <= Y + 309;
            if (!box && after[y * 800 + x] != before[y * 800 + x]) {
                // Stops at the first stray pixel; going on could report hundreds of thousands.
                ADD_FAILURE() << "drawn outside at " << x << "," << y;
                return;
            }
        }
    closeAllPanes();
    EXPECT_EQ(differing(before, snapshot()), 0);
    EXPECT_EQ(UsedMemPtr, used);
}

TEST_F(PaneTest, StartUpProgressPaneScreenshot)
{
    // Creates the start-up pane and leaves its id in GL_InitProgress_PaneID, which the next call
    // needs.
    InitialProgress(1);
    PaneProgress_SetProg(GL_InitProgress_PaneID, 45, "");
    tick();
    savePng("pane_progress_startup");
    // Multiplied before dividing, so that the whole-number division loses nothing here: 45 * 34 /
    // 10 = 153. The bar's last column is at offset 183, and 184 is still empty.
    EXPECT_EQ(rgb(X + 30 + 45 * 34 / 10, Y + 78), 0xAAFFF0u);
    EXPECT_EQ(rgb(X + 31 + 45 * 34 / 10, Y + 78), 0xA0A0A0u);
    EXPECT_GT(darkPixels(X + 40, Y + 130, X + 330, Y + 160), 50);  // "Initializing now..."
    EXPECT_GT(darkPixels(X + 153, Y + 247, X + 242, Y + 286), 20);  // "Cancel"
    // A global that outlives the test, so it is put back to 0 for those that follow.
    GL_InitProgress = 0;
}
