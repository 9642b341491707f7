#pragma once
// What the reads a page sends may wait for their values, and the reads no value answers, each
// with its reason: shared by the read walk (tests/e2e) and the installations' roads
// (tools/demo/kw4road), which hold every page they open to the same bounds.
#include <regex>
#include <string>

#include "procs.h"

namespace pagereads {

// Board VDs a read may wait for its value while no other value of its page comes: the daemon
// paces its processor traffic by the VD, and a page of many items is read over several. The
// checked build runs the programs several times slower: its reads get twice as long (three times
// took the checked walk to 837 of its 900 s).
#ifdef __SANITIZE_ADDRESS__
constexpr int kAnswerVds = 24;
#else
constexpr int kAnswerVds = 12;
#endif
// A read that still has no value after kAnswerVds and that no declared reason explains may be
// late: the daemon sends a page's reads on to the processors a few a VD, and the answers of a
// page of many come in batches (the PGM/PST SUB Clip Transition page's first batch 13 VDs after
// it sent its reads, with nothing between, its last 18 VDs after), and a loaded machine
// stretches the gaps. Such a read waits up to this many VDs with no value of its page coming
// before it counts as unanswered. 40 VDs (80 in the checked build, whose programs run several
// times slower) is three times the longest gap the walk showed, also on four cores shared with
// a dozen busy programs: a read still without a value then was lost, not late, and fails.
constexpr int kLateVds = kAnswerVds * 10 / 3;
// Both bounds in milliseconds of the board's VD: a road whose procsim ticks faster gives the
// daemon more VDs in the same time, never fewer.
constexpr int kAnswerMs = kAnswerVds * kBoardTickMs;
constexpr int kLateMs = kLateVds * kBoardTickMs;

// Reads no value answers, each with its reason.
const char kNoRow[] = "no row of the daemon serves it: it refuses the line";
const char kWriteOnly[] = "the row takes put and set only: the daemon refuses its read";
const char kState[] = "the item does not exist in the processor's present state";
const char kOtherUnits[] =
    "the daemon sends nothing for switcher 2, effects units 3 and 4 and panels 2 to 4 in this Dual Proc installation "
    "of panel 1 (the format rows refused by the row, the others not traced)";
const char kOutside[] =
    "the daemon gives no text for procsim's start value 0, which the item's values leave out (as a key's type's "
    "do); the item's own start value is not built yet";
const char kNotTraced[] =
    "procsim answers what reaches it, but no value line comes back from the daemon: not traced yet";
const struct {
    const char* path;
    const char* reason;
} kUnanswered[] = {
    {"^Misc@Safe Title@[0-9]+@Safe Title$", kNoRow},
    {"^Misc@Enable@(Port Enable@(FXU Override|On Air Protect|System Manager)$|Plug-In Editor@|Side Flags@)", kNoRow},
    {"^PGM/PST@Misc@Transition@FTB@Transition Rate$", kNoRow},
    {"^Macro@Reg@On Line Edit@(Recall|Macro Edit Mode)$", kNoRow},
    {"^Effect@Effect@(Swap|Move|Copy/Merge)@MP2 Auto Correct$", kNoRow},
    {"^FXU@Status@3D Param@Local@Skew@Z$", "skew has X and Y only: no row serves Z"},
    {"^FXU@Edge@Beveled Edge@Color Adjust$", "a knob-target button's group level, which has no item"},
    {"^Router@Router Control@Level$", "the router's level row has an encoder but no command number"},
    {"^Engineering Setup@Switcher@Key/Wipe@List$", "a list path the page subscribes: its values come from its leaves"},
    {"@Unity(@PROC[0-9]+)?$", kWriteOnly},
    {"^Frame Mem@(Reposition/Lock@Reposition@Reposition@Center@FM[0-9]+|Edit@Freeze@Freeze@Off@PROC[0-9]+)$",
     kWriteOnly},
    {"^FXU@Non Linear/Corner Pin@Corner Pinning@Reset Corner$", kWriteOnly},
    {"^FXU@Non Linear/Corner Pin@Non Linear@[A-Za-z ]+@Split Mode$", kState},
    {"^Global Effect@Ch[0-9]-Ch[0-9]@Combiner Priority@", kState},
    {"^Engineering Setup@.*\\b(SWR2|FXU[34]|PNL[2-4])\\b", kOtherUnits},
    {"^Panel@Common@Knob[0-9]$", "the panel's menu knobs report turns and hold no value until one is turned"},
    {"^Engineering Setup@Panel@Aux Assign@RTR Mode Set@", kNotTraced},
    {"^Engineering Setup@Panel@Prefs/Utility@(Key2 Bus Button Assign|Utility Module Assign)@Label@", kNotTraced},
    {"^Engineering Setup@Panel@Device Interface@(DCU Serial Port Assign@[0-9]+@Plug-in Editor Enbl|P-Bus Control|"
     "Editor Port Assign|Aux Bus Override Mode)$",
     kNotTraced},
    {"^Engineering Setup@DCU[12]?@Serial Port Assign@(DDR (ZD9P|VDCP)@[0-9]+@|P-Bus@[0-9]+@[0-9]+@Name Set$)",
     kNotTraced},
    {"^Engineering Setup@Panel@(Config@(DSK Fader Assign@|Key Trans Link@Next Trans Link$)|Operation@Effect Mode@.*"
     "@MACRO$|Xpt Assign@Side Flags Button Assign$)",
     kNotTraced},
    {"^Engineering Setup@(Switcher@Transition@(Preset Color Mix@)?List|Router/Tally@Router@Matrix)$", kNotTraced},
    {"^(Snapshot@(Wipe|FXU) Snapshot@[^@]+ Sub|Shotbox@Register@Store/Recall|Effect@Master Timeline@Store/Recall)"
     "@Current Register$",
     kNotTraced},
    {"^Snapshot@Key Snapshot@Attribute@Recall Mode#10$", kNotTraced},
    {"^Frame Mem@(Recall@Recall Thumbnail@FM[0-9]+|Folder@Move Still|Clip@Ancillary Playback Enable)$", kNotTraced},
    {"^(16|32)@Frame Mem@External Device@File Name Data$", kNotTraced},
    {"^(M/E-[0-9]|PGM/PST) SUB@Wipe@Main Modify@Position@Center$", kNotTraced},
    {"^Device@GPI Timeline@GPI Output Assign@[0-9]+$", kNotTraced},
    {"^Global Effect@Ch[0-9]-Ch[0-9]@Combine@Ch[0-9]$", kNotTraced},
    {"^FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning@Corner Marker Select$", kNotTraced},
    {"^16@Frame Mem@(External HDD@(15 Partition )?(Format|Backup|Restore)( Append)?|External Device@(Backup to|Restore "
     "from) DDR/VTR|Clip@Auto Extract@Start)$",
     "a row of an operation the frame memory carries out (backup, restore, format, extract): it has no decoder, so "
     "the daemon sends no value line for a read"},
    {"^Frame Mem@(Edit@Freeze@(Freeze@(Frame|Field|Undo)|Video Process)@PROC1|Edit@Freeze@V/K Mode|Folder@Freeze "
     "Folder Set)$",
     "the second generation's Freeze/Store page (2512) reads these again, removing and adding them in one go, each "
     "time Freeze Enable's answer comes, and the answers of the first reads do not reach kw4 within the walk's VDs "
     "(a text client's read of each is answered at once): not traced yet"},
    {"^Global Effect@Ch(1-Ch4|5-Ch8)@3D Mode@(Disparity|Parallax)@[1256]ch (Disparity|Parallax)$", kNotTraced},
    {"^Global Effect@Ch(5-Ch6|7-Ch8)@Shadow@Ch1 Shadow( Source)?$",
     "the Shadow pages of the channel pairs 5-6 and 7-8 (4200.200, 4223.100) read their pair's items under the "
     "name of channel 1; a text client's read of the path is answered at once, in the walk none comes: not traced "
     "yet"},
    // The Type page subscribes the clean mode and key position of all six key types; only some
    // types have them.
    {"@(Key|DSK)[0-9]@Type@(Clean Mode@(Chroma|Key Wipe Pattern|Wipe Pattern)|Key Position@(Key Wipe Pattern|Wipe "
     "Pattern))$",
     kState},
    {"@(Key|DSK)[0-9]@Transition@FXU Wipe Adjust@Position@Center$", kWriteOnly},
    {"@Wipe@(Main|Sub) Modify@Position@Center$", kNotTraced},
    {"^Snapshot@(FXU|Wipe) Snapshot@(M/E-[0-9]|P/P)@Current Register$", kOutside},
    {"@(Key|DSK)[0-9]@Processed Key@(Ext Proc Key|FM Feed|Monitor)$",
     "a switcher's effects-unit link item (ea 0x28), whose answer carries its value in an address byte's place: "
     "procsim gives it no start value, it answers what was written"},
};

// Reads left unanswered in one installation only, by what it lacks.
const struct {
    const char* installation;  // a pattern of the installations' names
    const char* path;
    const char* reason;
} kUnansweredOf[] = {
    // The global effects are the effects units' channels; the status line of the M/E pages
    // reads them on every installation.
    {"small|converter",
     "^(Engineering Setup@(.*@FXU[1-4]|System@Format@FXU Aspect)|Misc@Enable@Port Enable@FXU@FXU[1-4]@.*|Global "
     "Effect@.*)$",
     "this installation has no effects unit: the daemon sends nothing for one"},
    {"converter", "^Engineering Setup@Switcher@Output@FC Adjust@LB Pos@[0-3]$",
     "a letter-box position exists only where the converter's two formats give one: the output converters' present "
     "formats have none, and the row gives no text"},
};

inline const char* unansweredReason(const std::string& installation, const std::string& path)
{
    for (const auto& u : kUnansweredOf)
        if (std::regex_match(installation, std::regex(u.installation)) && std::regex_search(path, std::regex(u.path)))
            return u.reason;
    for (const auto& u : kUnanswered)
        if (std::regex_search(path, std::regex(u.path)))
            return u.reason;
    return nullptr;
}

// The item path a read or subscription line names: the verb and a knob's "KnobN#" taken away.
inline std::string readPath(const std::string& line)
{
    const size_t sp = line.find(' ');
    std::string p = line.substr(sp + 1);
    static const std::regex knob("^Knob[0-9]+#");
    p = std::regex_replace(p, knob, "");
    if (!p.empty() && p.back() == '#')
        p.pop_back();
    return p;
}

inline bool isRead(const std::string& line)
{
    return line.rfind("add ", 0) == 0 || line.rfind("read ", 0) == 0;
}

}  // namespace pagereads
