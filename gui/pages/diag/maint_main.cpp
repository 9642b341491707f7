// Maintenance Main (0x63190000), its "not available" variant (0x63191000) and Latest Error
// (0x63190001): per device a summary of its circuit boards, power supplies and fans in its
// model's layout, and each group's latest fault. The pages only read the maintenance tables,
// which the self-diagnosis notices fill; they redraw on the tick after a notice.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/page.h"
#include "draw/tdl.h"
#include "pages/diag/engineering.h"
#include "pages/diag/maint_frame.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

namespace {

const unsigned kWhite = 0xFFFFFF, kBack = 0x100E18, kFrame = 0x3C5096, kHeading = 0xB4FFC8;
// Button presses are matched against this path with IsPath. The button table below spells the same
// text out again, so the two must be changed together.
const char kMainDevice[] = "LOCAL@Maintenance@Main@Device";
const char kErrorDevice[] = "LOCAL@Maintenance@Latest Error@Device";

// The Circuit Board button reaches down to 171 so that its whole face answers a touch.
#define MAINT_GROUP_BUTTONS                                                                \
    BT_JUMPTO(17, "Circuit\nBoard", nullptr, BT_RECT(105, 106, 195, 171), "63190002"),     \
        BT_JUMPTO(18, "PSU", nullptr, BT_RECT(105, 177, 195, 242), "63190003"),            \
        BT_JUMPTO(19, "Fan", nullptr, BT_RECT(105, 247, 195, 312), "63190004")

// The jump targets are page ids in text form: "63190001" leads to the page registered as
// 0x63190001 at the end of the file.
ButtonDef bt_seltdiag_main_menu[] = {
    MAINT_GROUP_BUTTONS,
    MAINT_DEVICE_BUTTONS("LOCAL@Maintenance@Main@Device"),
    BT_JUMPTO(53, "Latest Err", nullptr, BT_RECT(504, 448, 588, 513), "63190001"),
    BT_JUMPTO(54, "Board\nConfig", nullptr, BT_RECT(602, 448, 686, 513), "63190009"),
    BT_END,
};

ButtonDef bt_seltdiag_error_menu[] = {
    MAINT_GROUP_BUTTONS,
    MAINT_DEVICE_BUTTONS("LOCAL@Maintenance@Latest Error@Device"),
    BT_JUMPTO(54, "Mainte-\n nance\n> Main", nullptr, BT_RECT(602, 448, 686, 513), "63190000"),
    BT_END,
};

KnobDef nb_seltdiag_menu[] = {NB_END};

// ---- the tables' entries

const CircuitBoardEntry& board(int d, int i) { return GL_CircuitBoard[d][i]; }
const PsuEntry& psu(int d, int i) { return GL_PSU[d][i]; }
const FanEntry& fan(int d, int i) { return GL_Fan[d][i]; }

// A slot number of 0 marks an unused entry. A board id of 0 alone does not: slot 3 with id 0 and
// state "NG" still counts as occupied, and only the state "EMPTY" rules it out.
bool occupied(const CircuitBoardEntry& b) { return b.slot != 0 && !(b.board_id == 0 && SameText(b.state, "EMPTY")); }

// A half-open range: it relies on the units' indices lying together from MAINT_FXU1 up to just
// below MAINT_PNL, so the panel is not a unit.
bool isUnit(int d) { return d >= MAINT_FXU1 && d < MAINT_PNL; }

// Units and all other devices look ids up through different functions. The returned string is
// built before the local buffer goes out of scope.
std::string boardName(int d, int id)
{
    char name[32];
    return isUnit(d) ? GetFXU_CardName2CardID(id, name, sizeof name) : GetCardName2CardID(id, name, sizeof name);
}

// The id test comes before the name lookup, so an occupied slot whose board is not identified (id
// 0) is never taken for a CPU board.
bool cpuBoard(int d, const CircuitBoardEntry& b)
{
    return occupied(b) && b.board_id != 0 && Maint_IsCpuBoard(boardName(d, b.board_id).c_str());
}

// Devices other than 0 and 1 yield 0, so the tests for model types 512 and 128 elsewhere are false
// for units and the panel.
int modelWord(int d)
{
    int model = 0;
    if (d == 0 || d == 1)
        GetMySWRDevToTypeNo(d, &model);
    return model;
}

// Clamped to 0..MAINT_FANS because callers use the result as the loop bound when indexing the fan
// table.
int fanCount(int d)
{
    const int n = GetMAC_FAN_SelInfo_check(d);
    return n < 0 ? 0 : n > MAINT_FANS ? MAINT_FANS : n;
}

// The caller chooses the naming scheme; unlike boardName and psuName, this does not derive it from
// the device.
std::string fanName(int d, const char* id, bool unitNames)
{
    char name[32];
    return unitNames ? getFXU_FanNameToID(d, id, name, sizeof name) : getFanNameToID(d, id, name, sizeof name);
}

std::string psuName(int d, int number)
{
    char name[32];
    return isUnit(d) ? getFXU_PSUNameToID(d, number, name, sizeof name) : getPSUNameToID(number, name, sizeof name);
}

std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
// Text beyond 95 characters is cut off, since vsnprintf limits the output to the buffer and
// terminates it.
std::string format(const char* f, ...)
{
    char text[96];
    va_list ap;
    va_start(ap, f);
    vsnprintf(text, sizeof text, f, ap);
    va_end(ap);
    return text;
}

// ---- the summary rows

// A row's status and comment. Each entry that passes the filter sets "OK"; the first in
// fault sets "Error" and ends the scan.
struct Summary {
    // "--" stays when no entry passes the filter, which keeps "nothing to report on" distinct from
    // "OK".
    std::string status = "--", comment;
    bool error() const { return status == "Error"; }
    bool ok() const { return status == "OK"; }
    // fault: the entry's fault comment, or null when it is well.
    template <class F>
    void take(bool pass, bool fault, F faultComment)
    {
        // Once an error is recorded later entries change nothing, so the comment belongs to the
        // first faulty entry even if the caller's loop runs on.
        if (!pass || error())
            return;
        status = "OK";
        if (fault) {
            status = "Error";
            // The comment is passed as a callable so that names are looked up only for the entry
            // that is in fault.
            comment = faultComment();
        }
    }
};

// The extreme of a filter: the first with the strictly highest (lowest) value, or the last
// with the highest where last.
struct Extreme {
    bool found = false;
    long best = 0;
    std::string text;
    void consider(long v, bool highest, bool last, const std::string& t)
    {
        // The found flag lets the first value in whatever its size, so zero or negative values
        // work. For 5, 9, 9 with highest set, the second entry is kept, or the third when last is
        // set. When looking for the lowest, last has no effect and a tie keeps the earlier entry.
        const bool better = !found || (highest ? (last ? v >= best : v > best) : v < best);
        if (better) {
            found = true, best = v, text = t;
        }
    }
};

std::string boardComment(int d, const CircuitBoardEntry& b, bool withName)
{
    return withName ? format("Slot %d %s", b.slot, boardName(d, b.board_id).c_str()) : format("Slot %d", b.slot);
}

// Status of the board function row. Each layout decides which devices are scanned: d alone for G
// and S, otherwise the switcher part out and then the unit out2. The comment names the first
// faulty board.
Summary boardFunction(MaintLayout layout, int d, int out, int out2)
{
    Summary s;
    auto faulty = [](const CircuitBoardEntry& b) { return b.function != 0 || SameText(b.state, "NG"); };
    if (layout == MAINT_LAYOUT_P) {
        // The panel is judged by its first entry alone. A slot of 0 leaves "--", and so does a
        // nonzero function code while the state is not "NG".
        const CircuitBoardEntry& b = board(MAINT_PNL, 0);
        if (b.slot != 0) {
            if (SameText(b.state, "NG"))
                s.status = "Error", s.comment = "JN-61";
            else if (b.function == 0)
                s.status = "OK";
        }
        return s;
    }
    // A device of -1 makes the loop end at once, so a missing partner needs no check by the
    // caller.
    auto scan = [&](int dev, bool withName) {
        for (int i = 0; dev >= 0 && i < MAINT_BOARDS && !s.error(); ++i) {
            const CircuitBoardEntry& b = board(dev, i);
            s.take(occupied(b), faulty(b), [&] { return boardComment(dev, b, withName); });
        }
    };
    if (layout == MAINT_LAYOUT_G || layout == MAINT_LAYOUT_S) {
        // A unit's boards are given by slot number only; those of other devices also get the board
        // name.
        scan(d, !isUnit(d));
    } else {
        scan(out, true);
        // The unit is scanned only after the switcher part came out "OK". An error there keeps its
        // comment, and a switcher part without occupied boards leaves the row at "--".
        if (s.ok())
            scan(out2, true);
    }
    return s;
}

// Status and comment are found separately: the status tells whether a board in the filter is "NG",
// while the comment shows the hottest one. On "Error" the comment may therefore name a different
// board from the one in fault.
Summary boardTemperature(MaintLayout layout, int d, int out, int out2)
{
    Summary s;
    Extreme hot;
    auto hotText = [](int dev, const CircuitBoardEntry& b) {
        return format("Slot %d %s (%d)", b.slot, boardName(dev, b.board_id).c_str(), b.temperature);
    };
    if (layout == MAINT_LAYOUT_P) {
        // The first four panel entries stand for the sensors, and the index also selects the
        // sensor's name.
        for (int i = 0; i < 4; ++i) {
            const CircuitBoardEntry& b = board(MAINT_PNL, i);
            if (b.board_id == 0)
                continue;
            s.take(true, SameText(b.temp_state, "NG"), [] { return std::string(); });
            // A reading competes for the hottest only when its state is "NG" or "OK"; an entry
            // with another state still counts towards the status.
            if (SameText(b.temp_state, "NG") || SameText(b.temp_state, "OK"))
                hot.consider(b.temperature, true, false, format("%s (%d)", pnl_tmp_sensorname[i], b.temperature));
        }
        if (hot.found)
            s.comment = hot.text;
        return s;
    }
    // The filters of the switcher part and the unit part.
    auto anyBoard = [](int, const CircuitBoardEntry& b) { return occupied(b); };
    auto cpu = [](int dev, const CircuitBoardEntry& b) { return cpuBoard(dev, b); };
    auto scan = [&](int dev, auto filter) {
        // This loop stops at the first fault. The search for the hottest board has a loop of its
        // own because it must look at every entry.
        for (int i = 0; dev >= 0 && i < MAINT_BOARDS && !s.error(); ++i) {
            const CircuitBoardEntry& b = board(dev, i);
            s.take(filter(dev, b), SameText(b.temp_state, "NG"), [] { return std::string(); });
        }
    };
    auto hottest = [&](int dev, auto filter) {
        for (int i = 0; dev >= 0 && i < MAINT_BOARDS; ++i) {
            const CircuitBoardEntry& b = board(dev, i);
            if (filter(dev, b))
                hot.consider(b.temperature, true, false, hotText(dev, b));
        }
    };
    switch (layout) {
    case MAINT_LAYOUT_G: scan(d, anyBoard), hottest(d, anyBoard); break;
    case MAINT_LAYOUT_S: scan(d, cpu), hottest(d, cpu); break;
    case MAINT_LAYOUT_E:
        scan(out, anyBoard);
        if (s.ok())
            scan(out2, cpu);
        // The order settles ties, since a later board must be strictly hotter to win: with 60 on
        // both the unit and the switcher part, the unit's board is shown. Both searches run even
        // when the unit's status scan was skipped.
        hottest(out2, cpu), hottest(out, anyBoard);
        break;
    default:  // SD
        scan(out, cpu);
        if (s.ok())
            scan(out2, cpu);
        hottest(out2, cpu), hottest(out, cpu);
        break;
    }
    // Written after the scans so that the hottest reading replaces the empty comment a fault
    // leaves.
    if (hot.found)
        s.comment = hot.text;
    return s;
}

// Status of the power supply function row; the comment names the first faulty supply. An entry
// counts only with a number of 0 or more and exist "OK".
Summary psuFunction(MaintLayout layout, int dev)
{
    Summary s;
    if (dev < 0)
        return s;
    // The temperature text is judged only for model type 512, and not in the SD layout; elsewhere
    // it has no influence on the row.
    const bool temp = layout != MAINT_LAYOUT_SD && modelWord(dev) == 512;
    for (int i = 0; i < MAINT_PSUS && !s.error(); ++i) {
        const PsuEntry& p = psu(dev, i);
        // Any text other than "OK" is a fault, not just "NG".
        const bool fault = !SameText(p.ac, "OK") || !SameText(p.dc, "OK") || !SameText(p.fan, "OK") || (temp && !SameText(p.temperature, "OK"));
        s.take(p.number >= 0 && SameText(p.exist, "OK"), fault, [&] {
            char name[32];
            return layout == MAINT_LAYOUT_SD ? std::string(getPSUNameToID(p.number, name, sizeof name))
                                             : psuName(dev, p.number);
        });
    }
    return s;
}

// The status reports a supply whose hours are "NG", while the comment shows the supply with the
// most hours, the later one on a tie. The panel layout has no such figure and keeps "--".
Summary psuHours(MaintLayout layout, int dev)
{
    Summary s;
    if (layout == MAINT_LAYOUT_P || dev < 0)
        return s;
    Extreme most;
    for (int i = 0; i < MAINT_PSUS; ++i) {
        const PsuEntry& p = psu(dev, i);
        // Only units must also report the supply as present; for other devices a valid number is
        // enough.
        const bool pass = p.number >= 0 && (!isUnit(dev) || SameText(p.exist, "OK"));
        s.take(pass, SameText(p.hours_state, "NG"), [] { return std::string(); });
        if (pass)
            most.consider(p.hours, true, true, format("%s (%ldh)", psuName(dev, p.number).c_str(), (long)p.hours));
    }
    if (most.found)
        s.comment = most.text;
    return s;
}

// The fans of the G, E and P layouts: with model type 512 every fifth fan (from the first)
// carries the hours and the others the speeds.
bool speedFan(int dev, int i) { return fan(dev, i).id[0] && (modelWord(dev) != 512 || i % 5 != 0); }
// With model type 512, fan 5 is true here and false in speedFan, and fan 6 the other way round.
// With other models a fan that has an id is true in both.
bool hoursFan(int dev, int i) { return fan(dev, i).id[0] && (modelWord(dev) != 512 || i % 5 == 0); }

// Serves both speed rows. The status looks for the limit's own fault text, while the comment gives
// the slowest or fastest fan, the first one on a tie.
Summary fanSpeed(int dev, bool minimum)
{
    Summary s;
    if (dev < 0)
        return s;
    Extreme x;
    const int n = fanCount(dev);
    for (int i = 0; i < n; ++i) {
        if (!speedFan(dev, i))
            continue;
        const FanEntry& f = fan(dev, i);
        s.take(true, SameText(f.speed_state, minimum ? "NG(Min)" : "NG(Max)"), [] { return std::string(); });
        // A stopped fan can be the slowest but is kept out of the search for the fastest. Speeds
        // 0, 3000 and 2800 give 0 in the minimum row and 3000 in the maximum row; if all stand
        // still, the maximum row has no comment.
        if (minimum || f.speed > 0)
            x.consider(f.speed, !minimum, false, format("%s (%d)", fanName(dev, f.id, false).c_str(), f.speed));
    }
    if (x.found)
        s.comment = x.text;
    // FAN-Z1 is judged through its entry in the board table, for model type 128 only. This must
    // follow the assignment of the slowest fan, because a fault here replaces both status and
    // comment.
    if (minimum && modelWord(dev) == 128) {
        const int z = GetIndexFANZ1(dev);
        if (z >= 0 && ((board(dev, z).function & 0x8000) || !SameText(board(dev, z).state, "OK")))
            s.status = "Error", s.comment = "FAN-Z1 (NG)";
    }
    return s;
}

// count is the index to stop before, not a number of fans counted from first. everyFan accepts
// each entry with an id; otherwise hoursFan decides.
Summary fanHours(int dev, int first, int count, bool unitNames, bool everyFan)
{
    Summary s;
    if (dev < 0)
        return s;
    Extreme most;
    for (int i = first; i < count; ++i) {
        if (everyFan ? !fan(dev, i).id[0] : !hoursFan(dev, i))
            continue;
        const FanEntry& f = fan(dev, i);
        // Any hours state but "OK" is an error here, whereas psuHours reacts only to "NG".
        s.take(true, !SameText(f.hours_state, "OK"), [] { return std::string(); });
        most.consider(f.hours, true, true, format("%s (%ldh)", fanName(dev, f.id, unitNames).c_str(), (long)f.hours));
    }
    if (most.found)
        s.comment = most.text;
    return s;
}

// Used by the layouts with two fan rows, which look at the first six entries only. The comment
// names the first fan whose speed state is not "OK".
Summary fanFunction(int dev, bool unitNames)
{
    Summary s;
    for (int i = 0; dev >= 0 && i < 6 && !s.error(); ++i) {
        const FanEntry& f = fan(dev, i);
        s.take(f.id[0] != 0, !SameText(f.speed_state, "OK"), [&] { return fanName(dev, f.id, unitNames); });
    }
    return s;
}

// ---- drawing

bool twoFanRows(MaintLayout l) { return l == MAINT_LAYOUT_S || l == MAINT_LAYOUT_SD; }

// Draws the heading, the rows and the group frames for both pages. The rows must come in the order
// board, power supply, fan, as the frames are at fixed places.
void drawTable(MaintLayout layout, const char* const heading[3], const int headWidths[3], int headColumns,
               const int widths[3], const std::vector<MaintCell>& rows)
{
    static const int kY[7] = {31, 62, 101, 132, 171, 202, 233};
    // The fan group's frame ends at 311 with two rows and at 340 with three. The frame of the
    // other height is first drawn in the background colour, and with two rows the strip below is
    // cleared too, so nothing remains when the selection moves to a device with another layout.
    if (twoFanRows(layout)) {
        TDL_FillRectS(200, 309, 695, 340, kBack);
        TDL_RectS(100, 242, 695, 340, kBack);
    } else {
        TDL_RectS(100, 242, 695, 311, kBack);
    }
    draw_header(headColumns, 0, 0, headWidths, heading, kHeading);
    // The bound of 7 protects kY; further rows would be dropped.
    for (size_t i = 0; i < rows.size() && i < 7; ++i) {
        const char* const text[3] = {rows[i].name.c_str(), rows[i].a.c_str(), rows[i].b.c_str()};
        draw_line(100, kY[i], widths, text, kWhite);
    }
    TDL_RectS(100, 76, 695, 102, kFrame);
    TDL_RectS(100, 102, 695, 172, kFrame);
    TDL_RectS(100, 172, 695, 242, kFrame);
    TDL_RectS(100, 242, 695, twoFanRows(layout) ? 311 : 340, kFrame);
    TDL_UpdateRect(100, 76, 695, 335);
}

// Which device a layout draws: G only for the switchers (none selected: SWR1), P only for
// the panel.
bool drawsFor(MaintLayout layout, int d)
{
    if (layout == MAINT_LAYOUT_G)
        return d == 0 || d == 1;
    if (layout == MAINT_LAYOUT_P)
        return d == MAINT_PNL;
    return d >= 0;
}

// The device a table shows (none selected: SWR1), its layout, and for the switcher-and-unit
// layouts the pair: the switcher part (out, also the PSU and fan rows' device pd) and the unit.
struct MaintTarget {
    MaintLayout layout;
    int d, out, out2, pd;
    bool draws;
};
// Resolves a selection for both row builders. Maint_Layout gets the device as it is, while d
// becomes 0 for a negative one, so it can index the tables.
MaintTarget target(int device)
{
    MaintTarget t{Maint_Layout(device), device < 0 ? 0 : device, 0, -1, 0, false};
    // Outside the paired layouts all rows refer to the device itself, and out2 stays -1, which the
    // scans take as no partner.
    t.out = t.pd = t.d;
    t.draws = drawsFor(t.layout, t.d);
    if (t.layout == MAINT_LAYOUT_SD || t.layout == MAINT_LAYOUT_E) {
        GetMAC_Target_Board(t.d, &t.out, &t.out2);
        // pd must be set after the lookup, so that the power supply and fan rows follow the
        // switcher part even when the unit was selected.
        t.pd = t.out;
    }
    return t;
}

}  // namespace

// Builds the summary without drawing: target picks the devices, then one function per row fills
// status and comment. The result is empty if the layout does not draw this device, otherwise six
// rows for S and SD and seven for the rest.
std::vector<MaintCell> Maint_MainRows(int device)
{
    const MaintTarget t = target(device);
    const MaintLayout layout = t.layout;
    const int d = t.d, out = t.out, out2 = t.out2, pd = t.pd;
    std::vector<MaintCell> rows;
    if (!t.draws)
        return rows;
    auto add = [&rows](const char* name, const Summary& s) { rows.push_back({name, s.status, s.comment}); };
    add("Function", boardFunction(layout, d, out, out2));
    add("Temperature", boardTemperature(layout, d, out, out2));
    add("Function", psuFunction(layout, pd));
    add("Operation Hours", psuHours(layout, pd));
    // S reads the selected device's own fans with the unit names; SD reads those of the switcher
    // part with the switcher names.
    if (layout == MAINT_LAYOUT_S) {
        add("Function", fanFunction(d, true));
        add("Operation Hours", fanHours(d, 0, 6, true, true));
    } else if (layout == MAINT_LAYOUT_SD) {
        add("Function", fanFunction(out, false));
        add("Operation Hours", fanHours(out, 0, 6, false, true));
    } else {
        add("Fan Speed (Min)", fanSpeed(pd, true));
        add("Fan Speed (Max)", fanSpeed(pd, false));
        // The panel's hours row is still added, with "--", so that the table keeps its seven rows.
        add("Operation Hours", layout == MAINT_LAYOUT_P ? Summary() : fanHours(pd, 0, fanCount(pd), false, false));
    }
    return rows;
}

void draw_main(int device)
{
    const std::vector<MaintCell> rows = Maint_MainRows(device);
    // With no rows nothing is drawn, not even the frames, and what is on the screen stays.
    if (rows.empty())
        return;
    static const char* const kHead[3] = {"Category/Sub Category", "Status", "Comment"};
    // The first heading also spans the 100 by which the rows are indented: 100 + 195 = 295, so the
    // next columns line up.
    static const int kHeadW[3] = {295, 100, 200}, kW[3] = {195, 100, 200};
    drawTable(Maint_Layout(device), kHead, kHeadW, 3, kW, rows);
}

namespace {

// ---- the latest faults: the item with the strictly greatest fault time, from 0.

struct Latest {
    // 0 means no fault so far. As only a greater time replaces it, entries with time 0 never
    // supply a name, and for 500, 500 the first is kept.
    time_t when = 0;
    std::string name;
    void consider(time_t t, const std::string& n)
    {
        if (t > when)
            when = t, name = n;
    }
    std::string time() const
    {
        char text[32];
        return when ? TimeToStr(when, text, sizeof text) : "";
    }
};

// Unlike the summary, this goes by the recorded fault times and not by present states, so a board
// that is well again can still be listed.
Latest latestBoards(MaintLayout layout, int d, int out, int out2, bool temperature)
{
    Latest l;
    if (layout == MAINT_LAYOUT_P) {
        for (int i = 0; i < (temperature ? 4 : MAINT_BOARDS); ++i) {
            const CircuitBoardEntry& b = board(MAINT_PNL, i);
            if (temperature && b.board_id != 0)
                l.consider(b.temp_error_time, pnl_tmp_sensorname[i]);
            else if (!temperature && b.slot != 0)
                l.consider(b.board_error_time, "JN-61");
        }
        return l;
    }
    // There is no early end as in the summary scans: the latest time may be in the last entry.
    auto scan = [&](int dev, bool cpuOnly, bool withName) {
        for (int i = 0; dev >= 0 && i < MAINT_BOARDS; ++i) {
            const CircuitBoardEntry& b = board(dev, i);
            if (!(cpuOnly ? cpuBoard(dev, b) : occupied(b)))
                continue;
            l.consider(temperature ? b.temp_error_time : b.board_error_time, boardComment(dev, b, withName));
        }
    };
    // Where temperature is passed as cpuOnly, only the temperature row is limited to CPU boards
    // and the function row takes every occupied one. G, and the switcher part in E, take all
    // occupied boards for both rows.
    switch (layout) {
    case MAINT_LAYOUT_G: scan(d, false, true); break;
    case MAINT_LAYOUT_S: scan(d, temperature, !isUnit(d)); break;
    case MAINT_LAYOUT_E: scan(out, false, true), scan(out2, temperature, true); break;
    default: scan(out, temperature, true), scan(out2, temperature, true); break;
    }
    return l;
}

// The supply must be reported present on every device here, also on a switcher, where psuHours
// does without that.
Latest latestPsu(int dev, bool hours)
{
    Latest l;
    for (int i = 0; dev >= 0 && i < MAINT_PSUS; ++i) {
        const PsuEntry& p = psu(dev, i);
        if (p.number != -1 && SameText(p.exist, "OK"))
            l.consider(hours ? p.hours_error_time : p.status_error_time, psuName(dev, p.number));
    }
    return l;
}

// Selects which recorded time latestFans compares. FAN_SPEED serves the minimum speed row and also
// the function row of the layouts with two fan rows.
enum FanTime { FAN_SPEED, FAN_MAX, FAN_HOURS };

Latest latestFans(MaintLayout layout, int dev, FanTime which)
{
    Latest l;
    if (dev < 0)
        return l;
    const bool six = twoFanRows(layout);
    const bool unitNames = layout == MAINT_LAYOUT_S;
    const int n = six ? 6 : fanCount(dev);
    for (int i = 0; i < n; ++i) {
        const FanEntry& f = fan(dev, i);
        // With two fan rows each of the first six fans with an id counts for both; otherwise the
        // model type decides which fans carry speeds and which hours.
        const bool pass = six ? f.id[0] != 0 : which == FAN_HOURS ? hoursFan(dev, i) : speedFan(dev, i);
        if (!pass)
            continue;
        const time_t t = which == FAN_SPEED ? f.speed_error_time : which == FAN_MAX ? f.max_speed_error_time
                                                                                  : f.hours_error_time;
        std::string name = fanName(dev, f.id, unitNames);
        // For the panel's hours the name comes from the number in the id: "03" gives "FAN-3".
        if (layout == MAINT_LAYOUT_P && which == FAN_HOURS)
            name = format("FAN-%d", atoi(f.id));
        l.consider(t, name);
    }
    // FAN-Z1 competes by its board fault time and appears only if that is later than the fans'
    // times; in the summary its fault takes the row over.
    if (which == FAN_SPEED && modelWord(dev) == 128) {
        const int z = GetIndexFANZ1(dev);
        if (z >= 0)
            l.consider(board(dev, z).board_error_time, "FAN-Z1");
    }
    return l;
}

}  // namespace

// Follows the row order of Maint_MainRows, so both pages share drawTable. Each cell pair is the
// item's name and its fault time, both empty when no fault is recorded.
std::vector<MaintCell> Maint_ErrorRows(int device)
{
    const MaintTarget t = target(device);
    const MaintLayout layout = t.layout;
    const int d = t.d, out = t.out, out2 = t.out2, pd = t.pd;
    std::vector<MaintCell> rows;
    if (!t.draws)
        return rows;
    auto add = [&rows](const char* name, const Latest& l) { rows.push_back({name, l.name, l.time()}); };
    add("Function", latestBoards(layout, d, out, out2, false));
    add("Temperature", latestBoards(layout, d, out, out2, true));
    add("Function", latestPsu(pd, false));
    add("Operation Hours", latestPsu(pd, true));
    if (twoFanRows(layout)) {
        const int fd = layout == MAINT_LAYOUT_SD ? out : d;
        add("Function", latestFans(layout, fd, FAN_SPEED));
        add("Operation Hours", latestFans(layout, fd, FAN_HOURS));
    } else {
        add("Speed (Min)", latestFans(layout, pd, FAN_SPEED));
        add("Speed (Max)", latestFans(layout, pd, FAN_MAX));
        add("Operation Hours", latestFans(layout, pd, FAN_HOURS));
    }
    return rows;
}

void draw_error(int device)
{
    const std::vector<MaintCell> rows = Maint_ErrorRows(device);
    if (rows.empty())
        return;
    static const char* const kHead[3] = {"Category/Sub Category", "Latest Error", ""};
    // Only two headings are drawn: "Latest Error" with 300 covers the name and time columns of 150
    // each.
    static const int kHeadW[3] = {295, 300, 0}, kW[3] = {195, 150, 150};
    drawTable(Maint_Layout(device), kHead, kHeadW, 2, kW, rows);
}

namespace {

// A call with on at 0 does nothing and returns 1. Otherwise the table is not drawn here: the flag
// is raised and procWith draws on the next tick.
int createWith(int on, const char* path)
{
    if (!on)
        return 1;
    MaintenanceMenuSelButton(0);
    // DEV_np may be outside the name table, for example negative with nothing selected; then no
    // device is announced.
    if (DEV_np >= 0 && DEV_np < MAINT_DEVICES)
        SendDummyTally((std::string(path) + "#" + MaintDeviceName[DEV_np]).c_str());
    GL_RedrawMenu6319 = 1;
    return 0;
}

int procWith(int type, MsgArg ax, MsgArg bx, const char* path, void (*draw)(int))
{
    // Several requests between two ticks lead to one drawing, as they only raise the flag. It is
    // lowered after the drawing.
    if (type == MSG_TICK && GL_RedrawMenu6319 == 1) {
        draw(DEV_np);
        GL_RedrawMenu6319 = 0;
    } else if (type == LMSG_BTNSEL && IsPath(ax, path)) {
        const char* value = (const char*)bx;
        const int d = Maint_DeviceOfName(value);
        // A name that matches no device leaves the selection and the screen as they are.
        if (d >= 0) {
            DEV_np = d;
            GL_RedrawMenu6319 = 1;
            SendDummyTally((std::string(path) + "#" + value).c_str());
        }
    }
    return 0;
}

int pc_seltdiag_main_menu_create(int on) { return createWith(on, kMainDevice); }
int pc_seltdiag_main_menu_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return procWith(type, ax, bx, kMainDevice, draw_main);
}
int pc_seltdiag_error_menu_create(int on) { return createWith(on, kErrorDevice); }
int pc_seltdiag_error_menu_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    return procWith(type, ax, bx, kErrorDevice, draw_error);
}
// The text is drawn once on creation; this page's message procedure does nothing, so there is no
// later redraw.
int pc_seltdiag_main_non9444G_create(int on)
{
    if (!on)
        return 1;
    TDL_SymbolS(120, 100, "Sorry. This menu is not available for this system.", 9, kWhite);
    return 0;
}
int pc_seltdiag_main_non9444G_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

ProcDef pc_seltdiag_main_menu = {pc_seltdiag_main_menu_proc, pc_seltdiag_main_menu_create};
ProcDef pc_seltdiag_error_menu = {pc_seltdiag_error_menu_proc, pc_seltdiag_error_menu_create};
ProcDef pc_seltdiag_main_non9444G_menu = {pc_seltdiag_main_non9444G_proc, pc_seltdiag_main_non9444G_create};

}  // namespace

// The variant 0x63191000 has neither buttons nor knobs, just the base and its message.
// PAGE_ROWS_END must stay last.
const PageRecord PageRows_MaintMain[] = {
    PAGE_ROW(0x63190000, PAGE_NAMES("Maintenance", "Main"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_BT(bt_seltdiag_main_menu),
                        PAGE_NB(nb_seltdiag_menu), PAGE_PC(pc_seltdiag_main_menu))),
    PAGE_ROW(0x63191000, PAGE_NAMES("Maintenance", "Main"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_PC(pc_seltdiag_main_non9444G_menu))),
    PAGE_ROW(0x63190001, PAGE_NAMES("Maintenance", "Latest Error"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_BT(bt_seltdiag_error_menu),
                        PAGE_NB(nb_seltdiag_menu), PAGE_PC(pc_seltdiag_error_menu))),
    PAGE_ROWS_END,
};
