// The pane stack: routing to the top pane, press timers and repeat, closing with and without
// the quit message, the screen restore, and panes of kinds that bring only their buttons.
#include "draw/window.h"
#include "pane_fixture.h"
#include "util/alloc.h"

using namespace panetest;

namespace {

// A record of a kind number without procedures, holding a test button table: the stack
// alone presses, repeats and fires its buttons.
constexpr int kBareKind = PANE_KIND_COUNT;

// The table is used in place, not copied: the tests read selected, timer and face from their own
// arrays after this call. It has to stay alive while the pane is in use, and each table ends with
// an entry of id -1.
int openBare(PaneButton* table, int x = 100, int y = 100)
{
    PaneRecord* p = pane_create();
    p->kind = kBareKind;
    p->title = "bare";
    p->x = x;
    p->y = y;
    p->w = 300;
    p->h = 200;
    button_create(p, table);
    return p->id;
}

// Collects the first argument of each logged button message, in order. The list covers everything
// since the log was last cleared, so the tests compare the whole history and not just the latest
// firing.
std::vector<long> firedIds()
{
    std::vector<long> ids;
    for (const Msg& m : of(LMSG_PANEBTNSEL))
        ids.push_back(m.a);
    return ids;
}

}  // namespace

TEST_F(PaneTest, TwoPanesOnlyTheTopTakesTouchesAndClosingRestoresTheScreen)
{
    const Shot page = snapshot();
    int a = PaneMessage_Create("Lower", 0, "The lower pane.");
    EXPECT_EQ(snapshot(), page);  // nothing is drawn before the next tick
    tick();
    const Shot withA = snapshot();
    EXPECT_GT(differing(page, withA), 100000);
    savePng("pane_lower");

    int b = PaneYesNo_Create("Upper", 1, "The upper pane.\nContinue?");
    EXPECT_NE(a, b);
    EXPECT_EQ(Pane_GetActiveID(), b);
    tick();
    EXPECT_GT(differing(withA, snapshot()), 1000);
    savePng("pane_upper");

    // (420, 407) lies on the lower pane's OK and on the upper pane's No: only No fires.
    touch(420, 407);
    // A tick is 10 ms, so fifteen are the 150 ms a touched button waits before it fires. The pane
    // closes within that same tick, which is why the quit message is already logged here.
    tick(15);
    EXPECT_EQ(firedIds(), std::vector<long>{2});
    ASSERT_EQ(of(LMSG_PANEQUIT).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].a, b);
    // The quit message carries the pane's id first and the id of the button that closed it second.
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].b, 2);
    EXPECT_EQ(Pane_GetActiveID(), a);
    // Back to the screen of before the first pane, with the lower pane drawn over it again.
    EXPECT_EQ(differing(withA, snapshot()), 0);

    // The same point as before, but with the upper pane gone it now reaches the lower pane's OK,
    // id 1.
    touch(420, 407);
    tick(15);
    ASSERT_EQ(of(LMSG_PANEQUIT).size(), 2u);
    EXPECT_EQ(of(LMSG_PANEQUIT)[1].a, a);
    EXPECT_EQ(of(LMSG_PANEQUIT)[1].b, 1);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(differing(page, snapshot()), 0);
    // The page saw none of the touches and had pane ticks instead of ticks.
    EXPECT_TRUE(of(MSG_DOWN).empty());
    EXPECT_TRUE(of(MSG_UP).empty());
    EXPECT_TRUE(of(MSG_TICK).empty());
    // One tick for drawing each pane, then fifteen for each button: 32 in all. The tick in which
    // the last pane closes still counts as a pane tick; only the next one reaches the page as
    // MSG_TICK.
    EXPECT_EQ(of(MSG_PANETICK).size(), 1u + 1u + 15u + 15u);
    tick();
    EXPECT_EQ(of(MSG_TICK).size(), 1u);
}

TEST_F(PaneTest, UnderAPaneTalliesKeysAndMotionStillReachThePage)
{
    PaneMessage_Create("t", 0, "x");
    SendMessage(MSG_TALLY, (MsgArg) "A@B", (MsgArg) "1", 0, 0);
    SendMessage(MSG_KEY, 'a', 0, 0, 0);
    SendMessage(MSG_MOTION, 5, 5, 1, 0);
    SendMessage(LMSG_BTNSEL, 3, 0, 0, 0);
    EXPECT_EQ(of(MSG_TALLY).size(), 1u);
    EXPECT_EQ(of(MSG_KEY).size(), 1u);
    EXPECT_EQ(of(MSG_MOTION).size(), 1u);
    EXPECT_EQ(of(LMSG_BTNSEL).size(), 1u);
}

TEST_F(PaneTest, ButtonFiresAbout150msAfterTheTouchEvenWhenLiftedAtOnce)
{
    PaneMessage_Create("t", 0, "x");
    tick();
    touchButton(1);
    // 140 ms, one tick short of firing, so both the missing message and the pane still being open
    // are checked right at the boundary.
    tick(14);
    EXPECT_TRUE(of(LMSG_PANEBTNSEL).empty());
    EXPECT_NE(pane_top(), nullptr);
    tick();  // 150 ms
    EXPECT_EQ(firedIds(), std::vector<long>{1});
    // It closed at the end of the tick that fired it.
    EXPECT_EQ(pane_top(), nullptr);
    EXPECT_EQ(of(LMSG_PANEQUIT).size(), 1u);
}

TEST_F(PaneTest, HeldScrollArrowRepeatsUntilTheTouchEnds)
{
    // Forty lines leave enough text below the box for each of the five firings to scroll by a full
    // line.
    std::string text;
    for (int i = 1; i <= 40; ++i)
        text += "line " + std::to_string(i) + "\n";
    PaneMessage_Create("t", 0, text.c_str());
    tick();
    PaneRecord* p = pane_top();
    // This local name hides the down() helper that a later test calls, so the touch below is sent
    // with SendMessage.
    PaneButton& down = p->buttons[2];
    ASSERT_EQ(down.id, 3);
    // Button coordinates are relative to the pane, so the pane's origin is added; 5 pixels more
    // puts the touch inside the face.
    const int x = p->x + down.x + 5, y = p->y + down.y + 5;
    SendMessage(MSG_DOWN, x, y, 1, 0);
    EXPECT_EQ(firedIds().size(), 1u);  // on the touch
    tick(29);
    EXPECT_EQ(firedIds().size(), 1u);
    tick();  // 300 ms
    EXPECT_EQ(firedIds().size(), 2u);
    tick(4);
    EXPECT_EQ(firedIds().size(), 2u);
    tick();  // then every 50 ms
    EXPECT_EQ(firedIds().size(), 3u);
    tick(10);
    // Counted from the touch, the firings fall at 0, 300, 350, 400 and 450 ms. These ten ticks run
    // from 350 to 450 ms and add the last two.
    EXPECT_EQ(firedIds().size(), 5u);
    SendMessage(MSG_UP, x, y, 0, 0);
    EXPECT_EQ(down.timer, 0);
    tick(100);
    EXPECT_EQ(firedIds().size(), 5u);
    // Each firing moved the first visible line by one, from 0 to 5, and the 100 ticks after the
    // release moved it no further.
    EXPECT_EQ(p->data[BOX_FIRST], 5);
}

TEST_F(PaneTest, PressedFaceWhileTheTimerRuns)
{
    PaneMessage_Create("t", 0, "x");
    tick();
    PaneRecord* p = pane_top();
    const PaneButton& ok = p->buttons[0];
    const int X = p->x + ok.x, Y = p->y + ok.y;
    // Reads the face's pixel (1, 1): one pitch down and one pixel across. raw starts at zero
    // because only BytesPerPixel bytes are copied into it. The result is packed as 0xRRGGBB to
    // compare with rgb().
    auto faceAt = [&](SDL_Surface* face) {
        SDL_LockSurface(face);
        Uint32 raw = 0;
        memcpy(&raw, (Uint8*)face->pixels + face->pitch + face->format->BytesPerPixel, face->format->BytesPerPixel);
        SDL_UnlockSurface(face);
        Uint8 r, g, b;
        SDL_GetRGB(raw, face->format, &r, &g, &b);
        return (unsigned)r << 16 | (unsigned)g << 8 | b;
    };
    // If the two faces had the same colour at this pixel, the checks below would pass whichever
    // one was drawn.
    ASSERT_NE(faceAt(G_BOX_key_on), faceAt(G_BOX_key_off));
    EXPECT_EQ(rgb(X + 1, Y + 1), faceAt(G_BOX_key_off));
    down(X + 10, Y + 10);
    tick();
    EXPECT_EQ(rgb(X + 1, Y + 1), faceAt(G_BOX_key_on));
}

TEST_F(PaneTest, QuitWithAndWithoutTheQuitMessage)
{
    // Taken before the first pane opens and compared at the end, so memory kept by any of the
    // three ways of closing would show up.
    const int used = UsedMemPtr;
    int a = PaneMessage_Create("a", 0, "x");
    EXPECT_EQ(Pane_Quit(a), 0);
    EXPECT_EQ(Pane_Exist(a), 0);
    EXPECT_EQ(Pane_Quit(a), -1);
    EXPECT_EQ(Pane_Quit(12345), -1);
    EXPECT_EQ(Pane_Quit(0), -1);

    int b = PaneProgress_Create("b", "y", 0);
    // The flag only marks the pane: it still exists until the next tick closes it, whereas
    // Pane_Quit above takes effect at once. Neither way sends a quit message.
    EXPECT_EQ(Pane_SetQuitFlag(b), 0);
    EXPECT_EQ(Pane_Exist(b), 1);
    tick();
    EXPECT_EQ(Pane_Exist(b), 0);
    EXPECT_EQ(Pane_SetQuitFlag(b), -1);
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());

    PaneYesNo_Create("c", 0, "z");
    touchButton(1);
    tick(15);
    ASSERT_EQ(of(LMSG_PANEQUIT).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEQUIT)[0].b, 1);
    EXPECT_EQ(UsedMemPtr, used);
}

TEST_F(PaneTest, IdsAreFreshAndTheTopIsTheLastOpened)
{
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(Pane_Exist(0), 0);
    int a = PaneMessage_Create("a", 0, "");
    int b = PaneMessage_Create("b", 0, "");
    int c = PaneProgress_Create("c", "", 1);
    EXPECT_GT(a, 1);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
    EXPECT_EQ(Pane_GetActiveID(), c);
    Pane_Quit(b);  // from the middle
    EXPECT_EQ(Pane_GetActiveID(), c);
    Pane_Quit(c);
    EXPECT_EQ(Pane_GetActiveID(), a);
    // Ids of closed panes are not handed out again. If a is 2, then b is 3 and c is 4, and this
    // pane gets 5 although 3 and 4 are free.
    EXPECT_EQ(PaneMessage_Create("d", 0, ""), c + 1);
}

TEST_F(PaneTest, UnknownIdsChangeNothing)
{
    int id = PaneMessage_Create("t", 0, "x");
    const int bad[] = {0, -1, id + 1000};
    for (int b : bad) {
        EXPECT_EQ(Pane_Quit(b), -1) << b;
        EXPECT_EQ(Pane_SetQuitFlag(b), -1) << b;
        EXPECT_EQ(Pane_Exist(b), 0) << b;
        EXPECT_EQ(PaneProgress_SetProg(b, 5, "m"), -1) << b;
        EXPECT_EQ(PaneProgress_SetRouteLamp(b, 3), -1) << b;
        EXPECT_EQ(Pane_AppendMessage(b, "more"), -1) << b;
        EXPECT_FALSE(Pane_Describe(b, nullptr, nullptr, nullptr, nullptr)) << b;
    }
    // A progress call on a message pane leaves its words alone.
    EXPECT_EQ(PaneProgress_SetProg(id, 5, "m"), -1);
    // The id is valid here, so the refusal depends on the pane's kind and not just on finding the
    // id.
    EXPECT_EQ(PaneProgress_SetRouteLamp(id, 3), -1);
    const char* text = nullptr;
    // Null marks the outputs the caller does not want; the call still succeeds and fills in the
    // text.
    ASSERT_TRUE(Pane_Describe(id, nullptr, nullptr, &text, nullptr));
    EXPECT_STREQ(text, "x");
    EXPECT_EQ(Pane_GetActiveID(), id);
}

TEST_F(PaneTest, OpeningAPaneClosesTheWindow)
{
    CreateWindow(WIN_MBOX, "w", 0, 0, 0, 0);
    ASSERT_EQ(GetWindow(), WIN_MBOX);
    PaneMessage_Create("t", 0, "x");
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(MsgMask[OBJ_PC], 0u);
}

TEST_F(PaneTest, ClosingFromTheButtonHandlerStopsTheTick)
{
    // The page answers the button by closing the pane itself and opening another.
    static int opened;
    // The handler has to convert to a plain function pointer, so it cannot capture, and its result
    // goes through a static. A static keeps its value between runs, hence the reset.
    opened = 0;
    static ProcDef proc = {[](int type, MsgArg, MsgArg, MsgArg, MsgArg) {
                               if (type == LMSG_PANEBTNSEL) {
                                   Pane_Quit(Pane_GetActiveID());
                                   opened = PaneMessage_Create("next", 0, "y");
                               }
                               return 0;
                           },
                           nullptr};
    PageRecord* t = pageTable();
    const auto old = t[0].slots[0].definition;
    t[0].slots[0].definition = &proc;
    CreatePage(0x00110000);
    PaneMessage_Create("t", 0, "x");
    tick();
    touchButton(1);
    tick(15);
    // The page table is shared, so the old definition goes back before the first ASSERT, which
    // could otherwise leave the test's handler installed.
    t[0].slots[0].definition = old;
    CreatePage(0x00110000);
    EXPECT_NE(opened, 0);
    // The tick that fired the button must not go on to close the pane the handler has just opened.
    // The new pane also outlives the CreatePage call above.
    EXPECT_EQ(Pane_GetActiveID(), opened);
    tick();
    const char* title = nullptr;
    ASSERT_TRUE(Pane_Describe(opened, nullptr, &title, nullptr, nullptr));
    EXPECT_STREQ(title, "next");
}

TEST_F(PaneTest, RadioButtonsMoveTheSelectionAndTheCurrentChoiceDoesNotFire)
{
    PaneButton radios[] = {
        {1, "A", 6, 14, 14}, {2, "B", 6, 92, 14}, {3, "C", 6, 170, 14}, {-1, nullptr, 0, 0, 0},
    };
    radios[0].selected = 1;  // preset by the creator and kept by button_create
    radios[2].disabled = 1;
    int id = openBare(radios);
    ASSERT_EQ(radios[0].selected, 1);
    tick();
    touchButton(1);
    tick(20);
    EXPECT_TRUE(firedIds().empty());
    touchButton(2);
    // The selection moves on the touch itself, before any tick; the message follows once the timer
    // has run out.
    EXPECT_EQ(radios[0].selected, 0);
    EXPECT_EQ(radios[1].selected, 1);
    tick(20);
    EXPECT_EQ(firedIds(), std::vector<long>{2});
    touchButton(3);  // disabled: cannot be touched
    tick(20);
    EXPECT_EQ(firedIds(), std::vector<long>{2});
    EXPECT_EQ(radios[2].timer, 0);
    // Firing alone does not close a pane of a kind without procedures.
    EXPECT_EQ(Pane_Exist(id), 1);
}

TEST_F(PaneTest, ListItemsSelectOnTheTouchAndPageArrowsSendNothing)
{
    // The first two entries share one position, so a single touch lies on both and only the one
    // with a nonzero id may respond.
    PaneButton items[] = {
        {1, "one", 3, 15, 15}, {0, "inert", 3, 15, 15}, {10000, nullptr, 11, 15, 100},
        {10001, nullptr, 12, 120, 100}, {-1, nullptr, 0, 0, 0},
    };
    openBare(items);
    tick();
    touchButton(1);
    EXPECT_EQ(items[0].selected, 1);
    EXPECT_EQ(items[1].timer, 0);  // id 0 is inert even under the touch
    touchButton(10000);
    touchButton(10001);
    tick(20);
    EXPECT_EQ(firedIds(), std::vector<long>{1});
}

TEST_F(PaneTest, ButtonsOfEveryKindGetTheirFacesAndAnUnknownKindActsAsABoxKey)
{
    PaneButton all[17] = {};
    // Lays the buttons out four to a row, 100 apart across and 60 down. The last, k = 15, lands at
    // (310, 190) with id 16 and the unknown kind 99.
    for (int k = 0; k < 16; ++k)
        all[k] = {k + 1, "Lbl", k == 15 ? 99 : k, 10 + (k % 4) * 100, 10 + (k / 4) * 60};
    all[16].id = -1;
    all[8].id = 3;  // a colour choice takes its faces by id
    openBare(all, 0, 0);
    for (int k = 0; k < 16; ++k) {
        ASSERT_NE(all[k].face[0], nullptr) << k;
        // x2 and y2 are inclusive: a face 40 wide at x = 10 ends at 49.
        EXPECT_EQ(all[k].x2, all[k].x + all[k].face[0]->w - 1) << k;
        EXPECT_EQ(all[k].y2, all[k].y + all[k].face[0]->h - 1) << k;
    }
    EXPECT_EQ(all[0].face[2], G_BOX_key_on);
    EXPECT_EQ(all[8].face[0], G_OKINI_3_p0);
    EXPECT_EQ(all[8].face[1], G_OKINI_3_p1);
    EXPECT_EQ(all[11].face[0], G_PULLDOWN_BACK_dis);
    EXPECT_EQ(all[15].face[0], G_BOX_up_off);
    tick();
    Pane_RedrawAll();  // a kind without a draw function of its own draws nothing
    msgs().clear();
    SendMessage(MSG_DOWN, pane_top()->x + all[15].x + 5, pane_top()->y + all[15].y + 5, 1, 0);
    // 400 ms is past the 300 ms at which a held scroll arrow would have fired again.
    tick(40);  // held: no repeat, one firing per touch
    EXPECT_EQ(firedIds(), std::vector<long>{16});
}

TEST_F(PaneTest, DarkFrameLayout)
{
    PaneButton none[] = {{-1, nullptr, 0, 0, 0}};
    PaneButton one[] = {{1, "x", 4, 20, 20}, {-1, nullptr, 0, 0, 0}};
    openBare(none);
    PaneRecord* p = pane_top();
    p->x = 100, p->y = 80, p->w = 218, p->h = 164;
    button_create(p, one);
    // Cleared so that the 1 expected at the end can only come from drawing the frame, which must
    // mark the buttons on it for redrawing.
    one[0].redraw = 0;
    pane_darkframe(p, 50);
    pane_darkframe_done(p);
    const int x = 100, y = 80, w = 218, h = 164;
    // The right and bottom edges are sampled at x + w = 318 and y + h = 244, so the outline
    // reaches one pixel beyond the width and height. The dark panel is still there at row 183, and
    // the strip below it shows the frame's colour at row 214.
    struct {
        int px, py;
        unsigned colour;
    } cases[] = {
        {x + 5, y + 50, 0x6E7E7B},          {x + 50, y + 50, 0x100E18},
        {x + 50, y + h - 11 - 50, 0x100E18}, {x + 50, y + h - 30, 0x6E7E7B},  // the strip
        {x + 10, y, 0xBEBEBE},              {x + 10, y + 1, 0x919696},
        {x, y + 10, 0xBEBEBE},              {x + 1, y + 10, 0x919696},
        {x + 10, y + h, 0x1E1E1E},          {x + 10, y + h - 1, 0x3C4141},
        {x + w, y + 10, 0x1E1E1E},          {x + w - 1, y + 10, 0x3C4141},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rgb(c.px, c.py), c.colour) << c.px << "," << c.py;
    EXPECT_EQ(one[0].redraw, 1);
    EXPECT_EQ(p->redraw, 0);
}
