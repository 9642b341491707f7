// The centre pictures of the status panes: square with a text, mask box, wipe position,
// effects-unit channel cards and bricks, and the combiner diagrams.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/device.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "widgets/st_draw.h"

namespace {

// Corners are inclusive: a width is x2 - x1 + 1, and a neighbouring strip starts at x2 + 1.
struct Box {
    int x1, y1, x2, y2;
};

// Writes into the caller's buffer, which must hold 12 bytes (the longest int has 11 characters),
// and returns that same buffer. A second call with it overwrites the first number, so draw one
// before asking for the next.
const char* number(int n, char* buf)
{
    snprintf(buf, 12, "%d", n);
    return buf;
}

// ---------------------------------------------------------------- channel cards

enum CardLook { CARD_OUTLINE, CARD_TOP, CARD_SHADOW };

// Splits off the look from a card code, whose low four bits hold the channel: 0x83 is channel 3 as
// the top card, 0x43 channel 3 as a shadow card, 3 a plain outline.
CardLook lookOf(int code)
{
    // Tested before the shadow bit because a caller may set both on one card; 0xC3 still draws as
    // the top card.
    if (code & 0x80)
        return CARD_TOP;
    if (code & 0x40)
        return CARD_SHADOW;
    return CARD_OUTLINE;
}

// The part of card b that card f in front of it leaves uncovered (f lies up and left of b):
// filled as two strips, or outlined along the outer edges of the L it forms.
void drawBehind(const Box& b, const Box* f, CardLook look)
{
    const unsigned fill = look == CARD_TOP ? ST_COL_TEXT : ST_COL_SHADOW;
    // No overlap, so the card is drawn whole. In the four-card layout the first card ends at x 49
    // and the last starts at x 50, which ends here when the two between are missing.
    if (!f || f->x2 < b.x1 || f->y2 < b.y1) {
        if (look == CARD_OUTLINE)
            TDL_RectS(b.x1, b.y1, b.x2, b.y2, ST_COL_TEXT);
        else
            TDL_FillRectS(b.x1, b.y1, b.x2, b.y2, fill);
        return;
    }
    // With the first two cards of the four-card layout, f ends at (49, 57) and b is (22, 34) to
    // (63, 65). That gives sx 50 and sy 58: a right strip from (50, 34) to (63, 57) and a bottom
    // strip from (22, 58) to (63, 65).
    const int sx = std::max(f->x2 + 1, b.x1);  // left of the right strip
    const int sy = std::max(f->y2 + 1, b.y1);  // top of the bottom strip
    if (look == CARD_OUTLINE) {
        // The top edge starts at sx and the left edge at sy, while the right and bottom edges run
        // their full length. The two inner edges of the L are not drawn, since the front card's
        // own border or fill ends there.
        TDL_LineHS(sx, b.y1, b.x2 - sx + 1, ST_COL_TEXT);
        TDL_LineVS(b.x2, b.y1, b.y2 - b.y1 + 1, ST_COL_TEXT);
        TDL_LineHS(b.x1, b.y2, b.x2 - b.x1 + 1, ST_COL_TEXT);
        TDL_LineVS(b.x1, sy, b.y2 - sy + 1, ST_COL_TEXT);
        return;
    }
    // The right strip stops one line above sy, so the two strips meet without overlapping.
    TDL_FillRectS(sx, b.y1, b.x2, sy - 1, fill);
    TDL_FillRectS(b.x1, sy, b.x2, b.y2, fill);
}

// ---------------------------------------------------------------- combiner diagrams

struct TrailRule {
    // Bit k of mask gives row k of the block a trail, the same bit of pre puts it ahead of the
    // combiner, and kinds selects its label through trailKind.
    int mask, kinds, pre;
    // When false the pre bits are ignored and a trail is drawn after the combiner.
    bool preAllowed;
    // The most trails drawn in one block, those before and after the combiner counted together.
    int limit;
};

// Rows are 28 pixels apart and their text boxes reach 25 pixels down, so neighbours do not touch;
// row 3 starts at y1 + 121.
int rowY(const StatusPane* p, int row) { return p->y1 + 37 + 28 * row; }

// Bits 0 to 3 are looked at before bits 4 to 7, so the first group wins when both are set for a
// row. With kinds 0x21 row 0 reads "KF Strb", row 1 "Wind" and row 2 "Trail".
const char* trailKind(int kinds, int k)
{
    if (kinds & (1 << k))
        return "KF Strb";
    if (kinds & (1 << (k + 4)))
        return "Wind";
    return "Trail";
}

// One block of `rows` rows from `row0` of the diagram, channels from firstCh. The flags use
// bits 4 + r for a combiner starting at row r of the block and bits 0 to 3 for its span; the
// widest span that fits below its start row is taken.
void combinerBlock(const StatusPane* p, int row0, int rows, int flags, const TrailRule& t, int firstCh)
{
    const int font = st_font();
    // free[k] means row k still has an output of its own. The trail and label loops below rely on
    // it, so the combiners have to be placed first.
    bool free[4] = {true, true, true, true};
    SDL_Surface* const spanPic[4] = {G_Combiner_Chx1, G_Combiner_Chx2, G_Combiner_Chx3, G_Combiner_Chx4};
    for (int r = 0; r < rows; ++r) {
        if (!(flags & (0x10 << r)))
            continue;
        int span = 0;
        // Tries the widest span first and stops at the first one flagged. For flags 0x52 in four
        // rows, rows 0 and 2 are starts and bit 1 allows a span of 2, so two combiners of two rows
        // each result, named Combiner1 and Combiner2.
        for (int s = rows - r; s >= 1 && !span; --s)
            if (flags & (1 << (s - 1)))
                span = s;
        // A start with no flagged span that fits, such as row 1 of two rows with flags 0x22, draws
        // nothing and leaves its row free.
        if (!span)
            continue;
        const int y = rowY(p, row0 + r);
        TDL_PutS(p->x1 + 143, y, spanPic[span - 1]);
        const char* name = "Combiner";
        if (span == 2 && r == 0 && (flags & 0x40))
            name = "Combiner1";
        else if (span == 2 && r == 2 && (flags & 0x10))
            name = "Combiner2";
        // The text box grows by one row pitch for each further row, which centres the name over
        // the whole span.
        TDL_SymbolCS(p->x1 + 151, y, p->x1 + 240, y + 25 + 28 * (span - 1), name, font, ST_COL_TEXT);
        // The combined signal leaves on the start row, so that row stays free and just the rows
        // below it lose their output.
        for (int c = r + 1; c < r + span; ++c)
            free[c] = false;
    }
    // Rows are served from the top, so once the limit is reached it is the lower trails that are
    // left out.
    int shown = 0;
    for (int k = 0; k < rows; ++k) {
        const int y = rowY(p, row0 + k);
        if (!(t.mask & (1 << k))) {
            if (free[k])
                TDL_PutS(p->x1 + 250, y, G_Combiner_Trail_Off);
            continue;
        }
        const char* kind = trailKind(t.kinds, k);
        // A trail ahead of the combiner is drawn even on a row that the combiner takes in. One
        // behind it needs a free row; otherwise it is neither drawn nor counted.
        if (t.preAllowed && (t.pre & (1 << k))) {
            if (shown < t.limit) {
                TDL_PutS(p->x1 + 45, y, G_Combiner_Trail_Pre);
                TDL_SymbolCS(p->x1 + 73, y, p->x1 + 121, y + 25, kind, font, ST_COL_TEXT);
                ++shown;
            }
            // The place behind the combiner is shown as off, because this row's trail sits in
            // front of it.
            if (free[k])
                TDL_PutS(p->x1 + 250, y, G_Combiner_Trail_Off);
        } else if (free[k]) {
            if (shown < t.limit) {
                TDL_PutS(p->x1 + 250, y, G_Combiner_Trail_Post);
                TDL_SymbolCS(p->x1 + 278, y, p->x1 + 326, y + 25, kind, font, ST_COL_TEXT);
                ++shown;
            } else {
                // Over the limit, the row looks the same as a row without a trail.
                TDL_PutS(p->x1 + 250, y, G_Combiner_Trail_Off);
            }
        }
    }
    char name[12];
    for (int k = 0; k < rows; ++k) {
        const int y = rowY(p, row0 + k);
        snprintf(name, sizeof name, "Ch%d", firstCh + k);
        TDL_SymbolCS(p->x1 + 10, y, p->x1 + 35, y + 25, name, font, ST_COL_TEXT);
        // Each row has its input label on the left; the output label on the right appears just for
        // rows that keep an output.
        if (free[k])
            TDL_SymbolCS(p->x1 + 364, y, p->x1 + 389, y + 25, name, font, ST_COL_TEXT);
    }
}

// Null or empty text draws nothing, so callers pass their text on unchecked. The box is two pixels
// lower in height when s_font is set.
void diagramText(const StatusPane* p, const char* text)
{
    if (text && text[0])
        TDL_SymbolCS(p->x1 + 40, p->y1 + 162, p->x1 + 359, p->y1 + (s_font ? 172 : 174), text,
                     st_font(), ST_COL_TEXT);
}

// These models may place a trail ahead of the combiner and have a limit of four trails; the others
// get two, behind the combiner.
bool fullTrailModel(int model) { return model == 1 || model == 2; }

}  // namespace

int st_drw_center_image_square(StatusPane* p, const char* text, int inverted)
{
    const int x1 = p->x1 + 26, y1 = p->y1 + 26, x2 = p->x1 + 73, y2 = p->y1 + 61;
    if (inverted)
        TDL_FillRectS(x1, y1, x2, y2, ST_COL_TEXT);
    else
        TDL_RectS(x1, y1, x2, y2, ST_COL_TEXT);
    // The frame or fill is already drawn at this point, so callers pass null to get an empty
    // square.
    if (!text || !text[0])
        return 0;
    const unsigned colour = inverted ? ST_COL_INVERTED : ST_COL_TEXT;
    char a[16], b[16];
    // A nonzero result means the text was split over a and b; otherwise the whole line is taken
    // from a.
    if (st_split_lines(text, 1, a, b))
        st_drw_square_two_lines(p, a, b, colour);
    else
        TDL_SymbolCS(x1, y1, x2, y2, a, st_font(), colour);
    return 0;
}

int st_drw_center_image_effect_mainmask_box(StatusPane* p, int inverted, double top, double left,
                                            double right, double bottom)
{
    // Written as negated comparisons so that a NaN edge is refused as well as an empty or reversed
    // box.
    if (!(top > bottom) || !(right > left))
        return 0;
    // Values beyond the square's edges would draw outside the pane.
    auto clamp = [](double v) { return std::clamp(v, -100.0, 100.0); };
    // The centre of the square that st_drw_center_image_square draws from (26, 26) to (73, 61);
    // 23.5 and 17.5 are its half width and half height.
    const double cx = p->x1 + 26 + 23.5, cy = p->y1 + 26 + 17.5;
    // Edges are percentages from the centre, with y growing upwards, hence the minus for top and
    // bottom. With the pane at x 0 and y 0, edges of 50 and -50 give x 37 to 61 and y 34 to 52. A
    // box wholly past one side collapses onto that side.
    const int bx1 = (int)std::trunc(cx + clamp(left) / 100 * 23.5);
    const int by1 = (int)std::trunc(cy - clamp(top) / 100 * 17.5);
    const int bx2 = (int)std::trunc(cx + clamp(right) / 100 * 23.5);
    const int by2 = (int)std::trunc(cy - clamp(bottom) / 100 * 17.5);
    // An inverted square is already filled with the text colour, so the box needs the highlight
    // colour to stand out. The square has to be drawn before this call.
    TDL_FillRectS(bx1, by1, bx2, by2, inverted ? st_highlight_colour() : ST_COL_TEXT);
    return 0;
}

int st_drw_center_image_wipe_position(StatusPane* p, int x, int y)
{
    // Clamping comes first so the sums below cannot overflow and the crosshair stays within the
    // outer frame.
    x = std::clamp(x, -200, 200);
    y = std::clamp(y, -200, 200);
    TDL_RectS(p->x1 + 26, p->y1 + 26, p->x1 + 74, p->y1 + 62, ST_COL_TEXT);
    // The inner frame marks positions -100 to 100: x -100 lands on column 38 and y 100 on row 35.
    TDL_RectS(p->x1 + 38, p->y1 + 35, p->x1 + 62, p->y1 + 53, ST_COL_TEXT);
    // Maps -200 to 200 onto columns 26 to 74 and, upside down, onto rows 62 to 26. Position 0, 0
    // gives column 50 and row 44.
    const int X = (int)std::trunc((x + 200) / 400.0 * 48 + 26);
    const int Y = (int)std::trunc(62 - (y + 200) / 400.0 * 36);
    TDL_LineHS(p->x1 + 26, p->y1 + Y, 49, ST_COL_TEXT);
    TDL_LineVS(p->x1 + X, p->y1 + 26, 37, ST_COL_TEXT);
    // A small box around the crossing; at the ends of the range it reaches one pixel past the
    // outer frame.
    TDL_RectS(p->x1 + X - 1, p->y1 + Y - 1, p->x1 + X + 1, p->y1 + Y + 1, ST_COL_TEXT);
    return 0;
}

int st_drw_center_image_ch_out_off(StatusPane* p, int, int channel)
{
    char buf[12];
    TDL_RectS(p->x1 + 26, p->y1 + 36, p->x1 + 73, p->y1 + 71, ST_COL_TEXT);
    TDL_SymbolCS(p->x1 + 63, p->y1 + 58, p->x1 + 73, p->y1 + 71, number(channel, buf), st_font(), ST_COL_TEXT);
    return 0;
}

int st_drw_center_image_ch_combine(StatusPane* p, int highlighted, int channel)
{
    st_drw_center_image_ch_out_off(p, highlighted, channel);
    // Covers the finished card, number included, so it has to come after the plain drawing. The
    // highlight flag takes effect here, as the plain card ignores it.
    TDL_FillRectAS(p->x1 + 26, p->y1 + 36, p->x1 + 73, p->y1 + 71,
                   highlighted ? st_highlight_colour() : 0x000000u, gry_rat);
    return 0;
}

// Each code holds a channel in its low four bits, 0 for an empty slot, and the look in bits 0x80
// and 0x40. Slot position sets the place on the pane, so leaving the first slot empty moves a pair
// down and to the right.
int st_drw_center_image_ch_out_priority(StatusPane* p, int, int first, int second, int third, int fourth)
{
    // Card rectangles and number boxes, front card first, relative to the pane.
    static const Box kFour[4][2] = {
        {{8, 26, 49, 57}, {36, 44, 49, 57}},
        {{22, 34, 63, 65}, {50, 52, 63, 65}},
        {{36, 42, 77, 73}, {64, 60, 77, 73}},
        {{50, 50, 91, 81}, {78, 68, 91, 81}},
    };
    static const Box kThree[3][2] = {
        {{8, 26, 55, 61}, {45, 48, 55, 61}},
        {{26, 36, 73, 71}, {63, 58, 73, 71}},
        {{44, 46, 91, 81}, {81, 68, 91, 81}},
    };
    const int codes[4] = {first, second, third, fourth};
    // The last slot alone picks the layout: without a channel there, the three larger cards are
    // used.
    const bool four = (fourth & 0xF) != 0;
    const int n = four ? 4 : 3;
    auto at = [&](int i, int which) {
        const Box& r = four ? kFour[i][which] : kThree[i][which];
        return Box{p->x1 + r.x1, p->y1 + r.y1, p->x1 + r.x2, p->y1 + r.y2};
    };
    char buf[12];
    for (int i = n - 1; i >= 0; --i) {
        const int ch = codes[i] & 0xF;
        if (!ch)
            continue;
        // Skips empty slots to find the nearest card in front. Cutting out that one card is
        // enough, because in both layouts whatever a card further forward would cover lies inside
        // it.
        int front = i - 1;
        while (front >= 0 && !(codes[front] & 0xF))
            --front;
        const Box card = at(i, 0);
        Box f{};
        if (front >= 0)
            f = at(front, 0);
        const CardLook look = lookOf(codes[i]);
        drawBehind(card, front >= 0 ? &f : nullptr, look);
        // The number sits in the card's lower right corner, the part that the cards in front leave
        // uncovered. A change to the layout tables has to keep it so.
        const Box num = at(i, 1);
        TDL_SymbolCS(num.x1, num.y1, num.x2, num.y2, number(ch, buf), st_font(),
                     look == CARD_TOP ? ST_COL_INVERTED : ST_COL_TEXT);
    }
    return 0;
}

namespace {

// The brick in perspective, relative to the pane. Each face's box holds its number; the top
// face is the parallelogram from (paraLeft, top.y1) down to (top.x1, top.y2), `width` wide,
// the right face the one from (right.x2, right.y1) down to (right.x1, top.y2), `paraHeight`
// high, the front face the box `front`.
struct BrickLayout {
    // The faces share edges: front.y1 equals top.y2 and front.x2 equals right.x1.
    Box top, right, front;
    // width and paraHeight repeat the front face's inclusive size, so they must change with it: a
    // front from (16, 46) to (63, 81) needs 48 and 36.
    int paraLeft, width, paraHeight;
};

// Numbers three channels in a row from the low four bits of code: c on top, c + 1 in front, c + 2
// on the right. Code 5 gives 5, 6 and 7. Bit 0x80 fills the top face.
void drawBrick(const StatusPane* p, const BrickLayout& l, int code)
{
    const int font = st_font(), c = code & 0xF;
    char buf[12];
    const bool lit = code & 0x80;
    // Top face: upper left corner (paraLeft, top.y1) to the lower left corner (top.x1, top.y2).
    if (lit)
        TDL_FillParaS(p->x1 + l.paraLeft, p->y1 + l.top.y1, p->x1 + l.top.x1, p->y1 + l.top.y2, l.width, ST_COL_TEXT);
    else
        TDL_ParaS(p->x1 + l.paraLeft, p->y1 + l.top.y1, p->x1 + l.top.x1, p->y1 + l.top.y2, l.width, ST_COL_TEXT);
    TDL_SymbolCS(p->x1 + l.top.x1, p->y1 + l.top.y1, p->x1 + l.top.x2, p->y1 + l.top.y2, number(c, buf), font,
                 lit ? ST_COL_INVERTED : ST_COL_TEXT);
    TDL_ParaVS(p->x1 + l.right.x2, p->y1 + l.right.y1, p->x1 + l.right.x1, p->y1 + l.top.y2, l.paraHeight,
               ST_COL_TEXT);
    TDL_SymbolCS(p->x1 + l.right.x1, p->y1 + l.right.y1, p->x1 + l.right.x2, p->y1 + l.right.y2,
                 number(c + 2, buf), font, ST_COL_TEXT);
    TDL_RectS(p->x1 + l.front.x1, p->y1 + l.front.y1, p->x1 + l.front.x2, p->y1 + l.front.y2, ST_COL_TEXT);
    TDL_SymbolCS(p->x1 + l.front.x1, p->y1 + l.front.y1, p->x1 + l.front.x2, p->y1 + l.front.y2,
                 number(c + 1, buf), font, ST_COL_TEXT);
}

}  // namespace

int st_drw_center_image_ch_out_brick(StatusPane* p, int, int code, const char*)
{
    static const BrickLayout kThree = {{16, 26, 83, 46}, {63, 26, 83, 81}, {16, 46, 63, 81}, 36, 48, 36};
    drawBrick(p, kThree, code);
    return 0;
}

int st_drw_center_image_ch_out_brick_4ch(StatusPane* p, int, int code, const char* text)
{
    static const BrickLayout kFourth = {{12, 26, 58, 41}, {43, 26, 58, 64}, {12, 41, 43, 64}, 27, 32, 24};
    drawBrick(p, kFourth, code);
    const int c = code & 0xF;
    char buf[12];
    TDL_RectS(p->x1 + 56, p->y1 + 58, p->x1 + 87, p->y1 + 81, ST_COL_TEXT);
    // The channel left out of the brick. Normally that is the one after its three, so 1 gives 4
    // and 5 gives 8; a brick starting at 2 or 6 leaves out the one before it, 1 or 5.
    TDL_SymbolCS(p->x1 + 56, p->y1 + 58, p->x1 + 87, p->y1 + 81, number(c == 2 || c == 6 ? c - 1 : c + 3, buf),
                 st_font(), ST_COL_TEXT);
    if (text && text[0])
        TDL_SymbolCS(p->x1 + 12, p->y1 + 72, p->x1 + 43, p->y1 + (s_font ? 82 : 84), text, st_font(), ST_COL_TEXT);
    return 0;
}

int st_drw_center_image_globaleffect_combiner_trail(StatusPane* p, int group, int flags, int trail,
                                                    int kinds, int pre, const char* text)
{
    // Checked before any drawing, since group indexes the model table below.
    if (group < 0 || group > 1)
        return -1;
    TDL_PutS(p->x1 + 40, p->y1 + 29, G_Combiner_Base);
    const bool full = fullTrailModel(GL_FxuModel[group]);
    // The base picture goes down first and the block is drawn over it. Group 0 labels channels 1
    // to 4, group 1 channels 5 to 8.
    combinerBlock(p, 0, 4, flags, {trail, kinds, pre, full, full ? 4 : 2}, group ? 5 : 1);
    diagramText(p, text);
    return 0;
}

int st_drw_center_image_globaleffect_combiner_trail_e(StatusPane* p, int flags, int trail, int kinds,
                                                      int, const char* text)
{
    TDL_PutS(p->x1 + 40, p->y1 + 29, G_Combiner_Base_e);
    // Two rows for channels 1 and 2. The unnamed parameter is ignored, so trails appear behind the
    // combiner only.
    combinerBlock(p, 0, 2, flags, {trail, kinds, 0, false, 2}, 1);
    diagramText(p, text);
    return 0;
}

int st_drw_center_image_globaleffect_combiner_trail_st_dp(StatusPane* p, int group, const int flags[2],
                                                          const int trail[2], const int kinds[2],
                                                          const int pre[2], const char* text)
{
    // Groups here are 0 and 2, because the model table is indexed by processor pair as group +
    // pair.
    if ((group != 0 && group != 2) || !flags || !trail || !kinds || !pre)
        return -1;
    // Channels 5 to 8 have one processor pair only with at most three effects units.
    const int pairs = group == 2 && SYS_MyFxuMax <= 3 ? 1 : 2;
    TDL_PutS(p->x1 + 40, p->y1 + 29, pairs == 2 ? G_Combiner_Base : G_Combiner_Base_e);
    const int firstCh = group ? 5 : 1;
    for (int pair = 0; pair < pairs; ++pair) {
        // Each pair looks up its own model, so the two halves of one diagram can follow different
        // trail rules.
        const bool full = fullTrailModel(GL_FxuModelDP[group + pair]);
        // Every pair is a block of its own, so its flag bits count from its own first row. Pair 1
        // of group 2 fills rows 2 and 3 with channels 7 and 8.
        combinerBlock(p, 2 * pair, 2, flags[pair], {trail[pair], kinds[pair], pre[pair], full, full ? 4 : 2},
                      firstCh + 2 * pair);
    }
    diagramText(p, text);
    return 0;
}

int st_drw_center_image_globaleffect_combiner_trail_3D(StatusPane* p, int group, int flags, int trail,
                                                       int kinds, int pre, const char* text)
{
    if (group < 0 || group > 1)
        return -1;
    TDL_PutS(p->x1 + 40, p->y1 + 29, G_Combiner_Base_e);
    // Trails ahead of the combiner are allowed whatever the model, and a limit of 2 leaves room
    // for both rows.
    combinerBlock(p, 0, 2, flags, {trail, kinds, pre, true, 2}, group ? 5 : 1);
    diagramText(p, text);
    return 0;
}
