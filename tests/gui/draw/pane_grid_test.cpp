// The select, popup and colour panes (centred grids), the find pane and the key-frame run
// panel: sizes, what each key does, greyed and cut-off choices, odd arguments.
#include "pane_fixture.h"
#include "util/alloc.h"

using namespace panetest;

namespace {

// Ids of the top pane's table, in order.
std::vector<int> idsOfTop()
{
    std::vector<int> ids;
    for (const PaneButton* b = pane_top()->buttons; b && b->id >= 0; ++b)
        ids.push_back(b->id);
    return ids;
}

// Touches the top pane at a point relative to it.
void touchAt(int rx, int ry)
{
    const PaneRecord* p = pane_top();
    SendMessage(MSG_DOWN, p->x + rx, p->y + ry, 1, 0);
    SendMessage(MSG_UP, p->x + rx, p->y + ry, 0, 0);
}

long lastQuitReason()
{
    const std::vector<Msg> q = of(LMSG_PANEQUIT);
    return q.empty() ? -999 : q.back().b;
}

}  // namespace

TEST_F(PaneTest, SelectPaneSizesAndOkWritesTheToggles)
{
    struct Case {
        int columns, rows, items;
        int w, h, x, y, shown;
    } cases[] = {
        {3, 2, 6, 218, 164, 291, 218, 6},
        {3, 2, 4, 218, 164, 291, 218, 4},          // fewer items than cells
        {3, 2, 9, 218, 164, 291, 218, 6},          // more: the rest would lie below the pane
        {0, -3, 2, 90, 120, 355, 240, 1},          // held to one cell
        {50, 50, 200, 9 * 64 + 26, 8 * 44 + 76, 400 - 301, 300 - 214, 72},  // held to 9 x 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        Items items(c.items);
        for (int i = 0; i < c.items; ++i)
            items.items[i].selected = (i % 3 == 0) ? 7 : 0;  // any non-zero word is on
        msgs().clear();
        const int used = UsedMemPtr;
        const int id = PaneSelect_Create(items.data(), c.columns, c.rows);
        PaneRecord* p = pane_top();
        expectTop(PANE_SELECT, "Select", c.x, c.y, c.w, c.h);
        EXPECT_GE(p->x, 97);
        EXPECT_GE(p->y, 73);
        EXPECT_LE(p->y + p->h + 9, 598);
        ASSERT_EQ((int)idsOfTop().size(), c.shown + 1);
        const PaneButton& ok = p->buttons[c.shown];
        EXPECT_EQ(ok.id, PANE_BTN_OK);
        EXPECT_EQ(ok.x, c.w / 2 - 30);
        EXPECT_EQ(ok.y, c.h - 50);
        for (int i = 0; i < c.shown; ++i)
            EXPECT_EQ(p->buttons[i].selected, i % 3 == 0 ? 1 : 0) << i;
        tick(2);
        touchAt(-20, 10);  // outside: nothing
        tick(20);
        EXPECT_EQ(Pane_Exist(id), 1);
        touchButton(1);  // on -> off
        tick(20);
        if (c.shown > 1) {
            touchButton(2);  // off -> on
            tick(20);
        }
        EXPECT_EQ(Pane_Exist(id), 1);
        touchButton(PANE_BTN_OK);
        tick(20);
        EXPECT_EQ(Pane_Exist(id), 0);
        EXPECT_EQ(lastQuitReason(), 1);
        for (int i = 0; i < c.items; ++i) {
            const int was = (i % 3 == 0) ? 7 : 0;
            const int want = i >= c.shown ? was : i == 0 ? 0 : i == 1 ? 1 : was ? 1 : 0;
            EXPECT_EQ(items.items[i].selected, want) << i;
        }
        EXPECT_EQ(UsedMemPtr, used);
    }
}

TEST_F(PaneTest, SelectPaneLooksAndHugeLabelsStayOnTheirKeys)
{
    Items items(6);
    items.items[0].selected = 1;
    items.items[3].id = 0;  // inert: not drawn
    items.names[4] = std::string(4000, 'W') + std::string(40, '\n') + "x";
    items.items[4].name = items.names[4].c_str();
    PaneSelect_Create(items.data(), 3, 2);
    tick(2);
    savePng("pane_select");
    const int X = 291, Y = 218;
    EXPECT_GT(faceMatch(G_PDs_p0o1, X + 15, Y + 15), 60 * 40 / 2);       // selected
    EXPECT_GT(faceMatch(G_PDs_p0o0, X + 15 + 64, Y + 15), 60 * 40 / 2);  // not
    EXPECT_GT(faceMatch(G_PDs_enter_off, X + 218 / 2 - 30, Y + 164 - 50), 60 * 40 / 2);
    EXPECT_TRUE(allOf(X + 15, Y + 59, X + 74, Y + 98, 0x100E18));  // the inert cell
    // The huge label (item 5 at (79, 59)) leaves the field around its key alone.
    EXPECT_TRUE(allOf(X + 75, Y + 10, X + 78, Y + 103, 0x100E18));
    EXPECT_TRUE(allOf(X + 10, Y + 55, X + 207, Y + 58, 0x100E18));
    EXPECT_TRUE(allOf(X + 10, Y + 10, X + 14, Y + 103, 0x100E18));
}

TEST_F(PaneTest, PopupRowsAndTheirGrids)
{
    struct Case {
        int row;
        int w, h;
        std::vector<int> ids;
    } cases[] = {
        {0, 338, 248, {1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 0}},
        {1, 338, 162, {1, 2, 3, 4, 5, 6, 0, 0}},
        {2, 338, 248, {1, 2, 3, 4, 5, 6, 7, 15, 8, 9, 10, 11, 12, 13, 14, 0}},
        {3, 338, 248, {1, 2, 3, 4, 5, 6, 0, 0, 8, 10, 11, 0, 13, 14, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const int used = UsedMemPtr;
        const int id = PanePopup_Create(c.row, -1);
        ASSERT_NE(id, 0);
        PaneRecord* p = pane_top();
        expectTop(PANE_POPUP, "Popup", 400 - c.w / 2, 300 - c.h / 2, c.w, c.h);
        std::vector<int> want = c.ids;
        want.push_back(PANE_BTN_OK);
        EXPECT_EQ(idsOfTop(), want);
        for (size_t k = 0; k < c.ids.size(); ++k) {
            EXPECT_EQ(p->buttons[k].kind, 6);
            EXPECT_EQ(p->buttons[k].x, 14 + 78 * (int)(k % 4));
            EXPECT_EQ(p->buttons[k].y, 14 + 43 * (int)(k / 4));
            EXPECT_EQ(p->buttons[k].selected, 0);
        }
        EXPECT_STREQ(p->buttons[c.ids.size()].label, "Cancel");
        EXPECT_EQ(p->buttons[c.ids.size()].x, c.w / 2 - 30);
        EXPECT_EQ(p->buttons[c.ids.size()].y, c.h - 50);
        tick(2);
        if (c.row == 0)
            savePng("pane_popup_format");
        Pane_Quit(id);
        EXPECT_EQ(UsedMemPtr, used);
    }
    // The labels, exactly.
    PanePopup_Create(2, -1);
    const PaneButton* b = pane_top()->buttons;
    EXPECT_STREQ(b[2].label, "720P/\n  50");
    EXPECT_STREQ(b[7].label, "Frame\nDelay");
    EXPECT_STREQ(b[8].label, "1080PsF/\n 23.976");
    EXPECT_STREQ(b[14].label, "1080P/\n59.94");
    // Rows and pane ids that do not exist.
    const int open = Pane_GetActiveID();
    for (int row : {-1, 4, 1000})
        EXPECT_EQ(PanePopup_Create(row, 0), 0) << row;
    EXPECT_EQ(Pane_GetActiveID(), open);
}

TEST_F(PaneTest, PopupChoosesCancelsAndKeepsTheCurrentChoice)
{
    const Shot page = snapshot();
    int id = PanePopup_Create(1, -1);
    tick(2);
    savePng("pane_popup_e");
    touchButton(PANE_BTN_OK);
    tick(20);
    EXPECT_EQ(Pane_Exist(id), 0);
    EXPECT_EQ(lastQuitReason(), 0);
    EXPECT_EQ(differing(page, snapshot()), 0);

    // Index 5 (id 6) preselected: touching it again sends nothing and keeps the pane.
    id = PanePopup_Create(0, 5);
    PaneRecord* p = pane_top();
    EXPECT_EQ(p->buttons[5].selected, 1);
    tick(2);
    EXPECT_GT(faceMatch(G_UP_sel_off_amber, p->x + p->buttons[5].x, p->y + p->buttons[5].y),
              faceMatch(G_UP_sel_off, p->x + p->buttons[5].x, p->y + p->buttons[5].y));
    msgs().clear();
    touchButton(6);
    tick(20);
    EXPECT_TRUE(of(LMSG_PANEBTNSEL).empty());
    EXPECT_EQ(Pane_Exist(id), 1);
    // An empty cell is not touchable.
    touchAt(14 + 78 * 3 + 10, 14 + 43 + 10);
    tick(20);
    EXPECT_EQ(Pane_Exist(id), 1);
    // Another choice moves the selection and closes with its id.
    touchButton(10);
    EXPECT_EQ(p->buttons[5].selected, 0);
    tick(20);
    EXPECT_EQ(Pane_Exist(id), 0);
    EXPECT_EQ(lastQuitReason(), 10);
    // Out-of-range preselections select nothing.
    for (int pre : {-5, 16, 99999}) {
        PanePopup_Create(0, pre);
        for (const PaneButton* b = pane_top()->buttons; b->id >= 0; ++b)
            EXPECT_EQ(b->selected, 0) << pre;
        Pane_Quit(Pane_GetActiveID());
    }
}

TEST_F(PaneTest, PopupDisabledAndCutOffChoices)
{
    const int id = PanePopup_Create(0, 2);  // id 3 selected
    PaneRecord* p = pane_top();
    tick(2);
    EXPECT_EQ(PanePopup_BtnDisable(id, 3), 0);
    EXPECT_EQ(p->buttons[2].disabled, 1);
    EXPECT_EQ(PanePopup_BtnCutOff(id, 9), 0);
    EXPECT_EQ(p->buttons[9].disabled, 2);
    tick();
    savePng("pane_popup_disabled");
    const PaneButton& greyed = p->buttons[2];
    const PaneButton& cut = p->buttons[9];
    EXPECT_GT(faceMatch(G_UP_sel_dis, p->x + greyed.x, p->y + greyed.y), 76 * 41 / 2);
    EXPECT_TRUE(allOf(p->x + cut.x, p->y + cut.y, p->x + cut.x + 76, p->y + cut.y + 41, 0x100E18));
    // Neither can be chosen.
    touchButton(3);
    touchButton(9);
    tick(20);
    EXPECT_TRUE(of(LMSG_PANEBTNSEL).empty());
    EXPECT_EQ(Pane_Exist(id), 1);
    // What cannot be found is refused.
    EXPECT_EQ(PanePopup_BtnDisable(id, 0), -1);     // empty cells
    EXPECT_EQ(PanePopup_BtnDisable(id, 99), -1);    // not in the grid
    EXPECT_EQ(PanePopup_BtnDisable(id, PANE_BTN_OK), -1);
    EXPECT_EQ(PanePopup_BtnCutOff(id + 100, 3), -1);
    EXPECT_EQ(PanePopup_BtnDisable(0, 3), -1);
    const int msg = PaneMessage_Create("m", 0, "x");  // another kind of pane
    EXPECT_EQ(PanePopup_BtnDisable(msg, 1), -1);
    EXPECT_EQ(PanePopup_BtnCutOff(msg, 1), -1);
    Pane_Quit(msg);
    // The others still choose.
    touchButton(4);
    tick(20);
    EXPECT_EQ(lastQuitReason(), 4);
}

TEST_F(PaneTest, ColourPaneOutlinesTheCurrentColour)
{
    const int used = UsedMemPtr;
    const int id = PaneSelect_Color_Button_Create(0, 3);
    ASSERT_NE(id, 0);
    PaneRecord* p = pane_top();
    expectTop(PANE_COLOR, "Popup", 187, 172, 426, 256);
    EXPECT_EQ(idsOfTop(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, PANE_BTN_OK}));
    tick(2);
    savePng("pane_colour");
    for (int k = 0; k < 8; ++k) {
        const PaneButton& b = p->buttons[k];
        SCOPED_TRACE(b.id);
        EXPECT_EQ(b.x, 20 + 100 * (k % 4));
        EXPECT_EQ(b.y, 25 + 90 * (k / 4));
        EXPECT_STREQ(b.label, "Sample");
        EXPECT_EQ(b.selected, b.id == 3);
        const unsigned edge = b.id == 3 ? 0xFFFFFF : 0x100E18;
        const int X = p->x + b.x, Y = p->y + b.y;
        EXPECT_EQ(rgb(X - 5, Y + 30), edge);
        EXPECT_EQ(rgb(X + 88, Y + 30), edge);
        EXPECT_EQ(rgb(X + 40, Y - 5), edge);
        EXPECT_EQ(rgb(X + 40, Y + 70), edge);
    }
    SDL_Surface* sel = G_OKINI_3_p1;
    SDL_Surface* off = G_OKINI_3_p0;
    const PaneButton& three = p->buttons[2];
    EXPECT_GT(faceMatch(sel, p->x + three.x, p->y + three.y), faceMatch(off, p->x + three.x, p->y + three.y));
    touchButton(6);
    tick(20);
    EXPECT_EQ(Pane_Exist(id), 0);
    EXPECT_EQ(lastQuitReason(), 6);
    EXPECT_EQ(UsedMemPtr, used);

    // No current colour; Cancel reports 0; a disabled colour is ignored.
    PaneSelect_Color_Button_Create(0, 0);
    for (const PaneButton* b = pane_top()->buttons; b->id >= 0; ++b)
        EXPECT_EQ(b->selected, 0);
    EXPECT_EQ(PanePopup_BtnDisable(Pane_GetActiveID(), 2), 0);
    touchButton(2);
    tick(20);
    EXPECT_NE(Pane_GetActiveID(), 0);
    touchButton(PANE_BTN_OK);
    tick(20);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(lastQuitReason(), 0);
    for (int row : {1, -1})
        EXPECT_EQ(PaneSelect_Color_Button_Create(row, 1), 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(PaneTest, FindPaneBusyLampAndItsKeys)
{
    const Shot page = snapshot();
    const int id = PaneFind_Create(600, 376, 1);
    PaneRecord* p = pane_top();
    expectTop(PANE_FIND, "Find", 600, 376, 175, 150);
    EXPECT_EQ(idsOfTop(), (std::vector<int>{16, 17, 18}));
    EXPECT_EQ(p->buttons[0].selected, 1);
    tick(2);
    savePng("pane_find_busy");
    EXPECT_TRUE(allOf(620, 396, 630, 406, 0x00DDD4));
    // Busy: no key and no touch outside does anything.
    touchButton(17);
    touch(300, 300);
    tick(20);
    EXPECT_TRUE(of(LMSG_PANEBTNSEL).empty());
    EXPECT_EQ(Pane_Exist(id), 1);
    EXPECT_EQ(p->buttons[1].timer, 0);

    EXPECT_EQ(PaneFind_Indicator(0), 0);  // drawn at once
    EXPECT_TRUE(allOf(620, 396, 630, 406, 0x505050));
    savePng("pane_find");
    touchButton(18);
    tick(20);
    ASSERT_EQ(of(LMSG_PANEBTNSEL).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEBTNSEL)[0].a, 18);
    EXPECT_EQ(Pane_Exist(id), 1);
    touchButton(16);
    tick(20);
    EXPECT_EQ(Pane_Exist(id), 0);
    EXPECT_EQ(lastQuitReason(), 16);
    EXPECT_EQ(differing(page, snapshot()), 0);

    // Not busy: a touch outside closes with 0; inside beside the keys it stays. At y 445 its
    // shadow would pass the saved screen (last row 598): it moves up to 439.
    const int id2 = PaneFind_Create(301, 445, 0);
    EXPECT_EQ(pane_top()->x, 301);
    EXPECT_EQ(pane_top()->y, 439);
    tick(2);
    touchAt(5, 5);
    tick(5);
    EXPECT_EQ(Pane_Exist(id2), 1);
    touchAt(176, 20);
    tick();
    EXPECT_EQ(Pane_Exist(id2), 0);
    EXPECT_EQ(lastQuitReason(), 0);
    EXPECT_EQ(PaneFind_Indicator(1), 0);  // none open: nothing happens

    // A place past the screen's edge keeps the pane on the saved part of it.
    PaneFind_Create(750, 560, 0);
    EXPECT_EQ(pane_top()->x, 798 - 9 - 175);
    EXPECT_EQ(pane_top()->y, 598 - 9 - 150);
}

TEST_F(PaneTest, KeyFrameRunPanelKeysReachThePage)
{
    const Shot page = snapshot();
    const int id = KeyFrameRunCtrl_Create();
    PaneRecord* p = pane_top();
    expectTop(PANE_KEYFRAMERUNCTRL, "", 200, 100, 400, 415);
    EXPECT_EQ(idsOfTop(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 255}));
    EXPECT_STREQ(p->buttons[6].label, "\n  RE\nWIND");
    EXPECT_LE(p->buttons[8].y2, 415 - 11);  // Close inside the bottom strip
    tick(2);
    savePng("pane_keyframe");
    // The page answers a run key by setting its selected flag.
    touchButton(4);
    tick(20);
    ASSERT_EQ(of(LMSG_PANEBTNSEL).size(), 1u);
    EXPECT_EQ(of(LMSG_PANEBTNSEL)[0].a, 4);
    PaneButton* rev = (PaneButton*)of(LMSG_PANEBTNSEL)[0].b;
    ASSERT_EQ(rev, &p->buttons[3]);
    // Its label is white, and black once selected (on the selected face).
    auto pixelsOf = [](unsigned colour) {
        int n = 0;
        for (int y = 100 + 95; y < 100 + 95 + 46; ++y)
            for (int x = 200 + 210; x < 200 + 210 + 46; ++x)
                n += rgb(x, y) == colour;
        return n;
    };
    EXPECT_GT(pixelsOf(0xFFFFFF), 10);
    EXPECT_EQ(pixelsOf(0x000000), 0);
    rev->selected = 1;
    rev->redraw = 1;
    tick();
    savePng("pane_keyframe_rev");
    EXPECT_GT(pixelsOf(0x000000), 10);
    EXPECT_GE(faceMatch(G_PSELs_org_off, 200 + 210, 100 + 95), faceMatch(G_PSELs_off, 200 + 210, 100 + 95));
    touchButton(8);
    tick(20);
    EXPECT_EQ(Pane_Exist(id), 1);
    touch(50, 50);  // outside: the panel stays
    tick(20);
    EXPECT_EQ(Pane_Exist(id), 1);
    EXPECT_TRUE(of(LMSG_PANEQUIT).empty());
    touchButton(255);
    tick(20);
    EXPECT_EQ(Pane_Exist(id), 0);
    EXPECT_EQ(lastQuitReason(), 0);
    EXPECT_EQ(differing(page, snapshot()), 0);
}
