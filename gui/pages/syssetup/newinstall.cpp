// The New Install page's model and version arithmetic.
#include "pages/syssetup/newinstall.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string>

#include "common/boardfs.h"
#include "util/runner.h"

// Finds software packages on the removable disk, matches them to the installation's units and
// installs the chosen ones. Entering the page starts a search that adds a package row per file
// found; its end builds the unit rows and asks each unit for its version and status files. Those
// answers arrive by label, fill in the model and let a package be proposed. Units refer to
// packages by index, so sorting moves only index lists. Set or Install marks a unit "On", and
// Execute runs the marked units and waits until the done count reaches the total.
int NewInstall_PackageType(const char* target)
{
    static const struct {
        const char* name;
        int kind;
    } kTypes[] = {{"MENU", NI_MENU}, {"PNL", NI_PNL}, {"CTRL", NI_PNL}, {"DCU", NI_DCU},
                  {"SWR", NI_SWR},   {"QLX", NI_SWR}, {"FXU", NI_FXU},  {"JOR", NI_FXU}};
    for (const auto& t : kTypes)
        if (target && strcmp(target, t.name) == 0)
            return t.kind;
    return -1;
}

namespace {
// The number at p (wrapping as the key does), p moved past it.
uint32_t number(const char*& p)
{
    // Stops at the first character that is not a digit and leaves p there. Without a digit the
    // result is 0 and p does not move, so callers test for a digit first.
    uint32_t n = 0;
    while (isdigit((unsigned char)*p))
        n = n * 10u + uint32_t(*p++ - '0');
    return n;
}
// A case-sensitive search for any of the words anywhere in the text, which is why callers list
// several spellings.
bool has(const char* text, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (strstr(text, w))
            return true;
    return false;
}
}  // namespace

// Packs a version into one number so that a plain comparison sorts packages. "V2.10" with "Full"
// in the title gives 0x020AFFFF - 1 = 0x020AFFFE, while "V2.10-03" gives 0x020A03FF before the
// title step and so sorts below it.
int32_t NewInstall_VersionKey(const char* version, const char* title)
{
    const char* p = version ? version : "";
    if (*p == 'V')
        ++p;
    // The sum is unsigned so that overflow and the negative steps wrap in a defined way; the
    // result is made signed only at the end.
    uint32_t key = 0;
    // The major and minor numbers.
    key += isdigit((unsigned char)*p) ? number(p) * 0x1000000u : uint32_t(-0x1000000);
    if (*p == '.')
        ++p;
    key += isdigit((unsigned char)*p) ? number(p) * 0x10000u : 0xFF0000u;
    // A release without a third number sorts above its patches.
    if (!*p) {
        key += 0xFFFFu;
    } else {
        // An underscore means that the third number was left out and the digits after it are the
        // fourth. "V2.10_1" becomes 0x020AFE03: above numbered patches such as "-03", below the
        // plain release.
        bool underscore = false;
        while (*p && !isdigit((unsigned char)*p))
            underscore |= *p++ == '_';
        if (underscore || !*p)
            key += 0xFE00u;
        else
            key += number(p) * 0x100u;
        if (!*p) {
            key += 0xFFu;
        } else {
            while (*p && !isdigit((unsigned char)*p))
                ++p;
            // The factor 3 leaves room for the three title ranks below, so the title can never
            // lift one fourth number over the next. A suffix without digits, as in "V2.10-03B",
            // counts as 0xFC.
            key += *p ? number(p) * 3u : 0xFCu;
        }
    }
    // Breaks ties between equal versions: an upgrade title keeps the key, a full one loses 1 and
    // any other loses 2.
    const char* t = title ? title : "";
    if (!has(t, {"Upgrade", "UPGRADE", "upgrade"}))
        key += has(t, {"Full", "full", "FULL"}) ? uint32_t(-1) : uint32_t(-2);
    return int32_t(key);
}

// Gives a set of model bits, which fits tests with "&" between unit and package. A text for
// several models has several bits: "HNQ9474/WBT3444" gives 9, that is 8 for one and 1 for the
// other. 0 means that nothing fits.
int NewInstall_ModelCode(const char* text, int kind)
{
    if (!text || !strcmp(text, "--") || !strcmp(text, "N/A"))
        return 0;
    struct Rule {
        std::initializer_list<const char*> any;
        int code;
    };
    // The first matching rule wins, so a longer name must stand before a shorter one it contains.
    // With "QLX9444A" ahead of "QLX9444ASF", the second would give 16 instead of 32.
    auto first = [&](std::initializer_list<Rule> rules, int* code) {
        for (const Rule& r : rules)
            if (has(text, r.any)) {
                *code = r.code;
                return true;
            }
        return false;
    };
    int code = 0;
    switch (kind) {
    case NI_MENU:
        if (first({{{"HNQ9474A", "HNQ-9474A"}, 2}, {{"HNQ9474", "HNQ-9474"}, 1}}, &code))
            return code;
        // Texts without a listed model still get bit 1, except those that name KVT and neither QLX
        // nor HNQ.
        if (!strstr(text, "KVT") || strstr(text, "QLX"))
            return 1;
        return strstr(text, "HNQ") ? 1 : 0;
    case NI_SWR:
        // Combined names come first: "QLX9444/TRZ3444/SF" is 1 + 2 + 4 + 8 = 15, and "QLX9444ALL1"
        // must be tried before "QLX9444A", which it contains.
        if (first({{{"QLX9444/TRZ3444/SF"}, 15},
                   {{"QLX9444/SF"}, 3},
                   {{"QLX9444ALL1"}, 63},
                   {{"QLX9444ALL2"}, 127},
                   {{"QLX9444SD", "QLX-9444SD"}, 64},
                   {{"QLX9444SF", "QLX-9444SF"}, 2},
                   {{"QLX9444ASF", "QLX-9444ASF"}, 32},
                   {{"QLX9444A", "QLX-9444A"}, 16},
                   {{"QLX9444GSF", "QLX-9444GSF"}, 256},
                   {{"QLX9444G", "QLX-9444G"}, 128},
                   {{"QLX9444XSF", "QLX-9444XSF"}, 2048},
                   {{"QLX9444X", "QLX-9444X"}, 1024},
                   {{"QLX9444E", "QLX-9444E", "QLX1444", "QLX-1444"}, 512},
                   {{"QLX9444", "QLX-9444"}, 1},
                   {{"TRZ3444SF", "TRZ-3444SF"}, 8},
                   {{"TRZ3444", "TRZ-3444"}, 4}},
                  &code))
            return code;
        // A KVT text without QLX counts only when it names TRZ; the rest fall back to bit 1.
        if (strstr(text, "KVT") && !strstr(text, "QLX"))
            return strstr(text, "TRZ") ? 1 : 0;
        return 1;
    case NI_FXU:
        if (first({{{"JOR3444", "JOR-3444"}, 4},
                   {{"YPHG3264", "YPHG-3264"}, 2},
                   {{"JOR9444A", "JOR-9444A"}, 8},
                   {{"HNQ9264E", "HNQ-9264E", "HNQ1264", "HNQ-1264"}, 16},
                   {{"JOR9444", "JOR-9444"}, 1},
                   {{"User Texture Package"}, 6}},
                  &code))
            return code;
        // A text that names HNQ but neither JOR nor YPHG, and matched no rule above, is for no
        // unit of this kind.
        if (strstr(text, "HNQ") && !strstr(text, "JOR") && !strstr(text, "YPHG"))
            return 0;
        if (strstr(text, "KVT") && !strstr(text, "JOR"))
            return strstr(text, "YPHG") ? 1 : 0;
        return 1;
    case NI_PNL:
        if (first({{{"HNQ9474A/WBT3444A"}, 34},
                   {{"HNQ9474/WBT3444"}, 9},
                   {{"WBT3444A", "WBT-3444A"}, 32},
                   {{"WBT3444", "WBT-3444"}, 8},
                   {{"WBT9444A", "WBT-9444A"}, 16},
                   {{"WBT9444", "WBT-9444"}, 4},
                   {{"HNQ9474A", "HNQ-9474A"}, 2},
                   {{"HNQ9474B", "HNQ-9474B"}, 64},
                   {{"HNQ9474", "HNQ-9474"}, 1}},
                  &code))
            return code;
        if (!strstr(text, "KVT") || strstr(text, "QLX"))
            return 1;
        return strstr(text, "HNQ") ? 1 : 0;
    case NI_DCU:
        // Both numbers together give 3, which NewInstall_RunOrder looks for to decide which DCU
        // goes first. A text with neither counts as model 1.
        if (strstr(text, "9644") && strstr(text, "5644"))
            return 3;
        if (strstr(text, "9644"))
            return 1;
        if (strstr(text, "5644"))
            return 2;
        return 1;
    // Also taken for the kind -1 of an unknown target, so such a package fits no unit.
    default: return 0;
    }
}

// Takes the first number on the first line up to a space, tab, bracket or line end: "Ver 1.20 (A)"
// gives "V1.20". A first line without a digit gives "--".
void NewInstall_VersionText(const char* line, char* out, unsigned size)
{
    const char* p = line ? line : "";
    while (*p && !isdigit((unsigned char)*p) && *p != '\n' && *p != '\r')
        ++p;
    if (!isdigit((unsigned char)*p)) {
        qlx_strncpy(out, "--", size);
        return;
    }
    std::string v = "V";
    // The end of the text is tested before strchr, because strchr also finds the closing zero. The
    // limit of 31 includes the "V".
    while (*p && !strchr(" \t(\r\n", *p) && v.size() < 31)
        v += *p++;
    qlx_strncpy(out, v.c_str(), size);
}

// Writes the model in one form whether or not the file has a dash: "Mainframe:Model:HNQ9474A:" and
// "Mainframe:Model:HNQ-9474A:" both give "HNQ-9474A". False and "--" when no line has the key.
bool NewInstall_ModelText(const char* text, char* out, unsigned size)
{
    static const char kKey[] = "Mainframe:Model:";
    const char* p = text ? text : "";
    // The key counts only at the start of a line, so the search moves from line end to line end.
    for (;;) {
        if (strncmp(p, kKey, sizeof kKey - 1) == 0)
            break;
        p = strchr(p, '\n');
        if (!p) {
            qlx_strncpy(out, "--", size);
            return false;
        }
        ++p;
    }
    p += sizeof kKey - 1;
    std::string m;
    while (isupper((unsigned char)*p))
        m += *p++;
    // The dash is put in after the leading capitals, and one already in the text is then skipped
    // so that it does not appear twice.
    m += '-';
    if (*p == '-')
        ++p;
    // A line without a closing ":" gives the rest of that line, its line end included.
    while (*p && *p != ':') {
        m += *p;
        if (*p++ == '\n')
            break;
    }
    qlx_strncpy(out, m.substr(0, 15).c_str(), size);
    return true;
}

// ================================================================ the page

#include <algorithm>
#include <cstdio>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/install.h"
#include "services/filexfer.h"
#include "services/installer.h"
#include "util/log.h"
#include "util/syspath.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Row 0 is the Menu itself, which is installed without file results; loops over transfers and
// progress therefore start at row 1.
NewInstallRow NewInstall[NEWINSTALL_ROWS];
int NewInstallMax = 0;
// Filled in the order found and not moved afterwards, so an index into it stays good for the whole
// visit.
NewInstallPackageRow NewInstallPackage[NEWINSTALL_PACKAGES];
int NewInstallPackageMax = 0;
// Package indexes ordered by version key once the search has ended.
int NewInstall_SortedList2All[NEWINSTALL_PACKAGES];
// Maps a line of the package list to its package index; rebuilt by refreshList2 and good for the
// first NewInstallList2Max entries.
int NewInstall_SortedList2Disp[NEWINSTALL_PACKAGES];
int NewInstallList2Max = 0, NewInstall_DispAll = 0;
// Files started and files answered in this run; waitResults ends when they are equal.
int NewInstall_InstallCount_All = 0, NewInstall_InstallCount_Done = 0;
char NewInstall_FILEXFER_Progress[128];
// The search's transfer label, its pane and its running time in ms. A label of -1 and a pane of 0
// mean that there is none, and the proc drops messages that do not match.
int InstFindID = -1, Inst_PaneID = 0, InstFindTimmer = 0;
// State of the repeated install: whether it goes on, the ms left until the next run (0 for none
// waiting), and the runs finished.
int ContInstall = 0, ContInstallRequest = 0, ContInstallCount = 0;

namespace {
// Compared with the touched button's path, so they must equal the table texts without "#*".
const char kSet[] = "LOCAL@New Install@Set";
const char kDispAll[] = "LOCAL@New Install@Display All Software";
const char kInstall[] = "LOCAL@New Install@Install";
const char kExecute[] = "LOCAL@New Install@Execute";
const char kVersionDir[] = "/var/tmp/version";
const char kStatusDir[] = "/var/tmp/status";
const char kNotFound[] = "Not Found.\n\nThe software package does not exist\non the removable disk.";
// Has a fixed place because the progress window is given its address. The size matches the 1024
// limit in NewInstall_ProgressText.
char g_progressText[1024];
// Set during runInstall only; progress tallies at other times are ignored.
bool g_running = false;
}  // namespace

ListDef ls_newinstall[] = {
    LS_ROW(1, 6, 8, 100, 76, LS_COLS("Device", "Model", "Current", "Install", "", "Title"),
           LS_COLS(50, 100, 80, 80, 60, 180), LS_COLS(1, 1, 1, 1, 1, 999), 0, 1, 0, 76, 268, 0),
    LS_ROW(2, 5, 5, 100, 308, LS_COLS("No", "Target", "Version", "Title", ""), LS_COLS(30, 50, 120, 325, 25),
           LS_COLS(1, 1, 1, 1, 999), 0, 1, 0, 308, 420, 0),
    LS_END,
};
// The numbers 49, 50, 51 and 54 are repeated in the disable and lock calls below.
ButtonDef bt_newinstall[] = {
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, BT_GRID(49), "LOCAL@New Install@Set#*"),
    BT_BUTTON(50, "Display All\nSoftware", nullptr, BTT_TOGGLE, BT_GRID(50), "LOCAL@New Install@Display All Software#*"),
    BT_BUTTON(51, "Install", nullptr, BTT_TOGGLE, BT_GRID(51), "LOCAL@New Install@Install#*"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54), "LOCAL@New Install@Execute#*"),
    BT_END,
};
// Knob 1 follows the unit list and knob 3 the package list. Knobs count from 1 and list lines from
// 0, hence the steps of one between them. The real ranges are set once the lists are filled.
KnobDef nb_newinstall[] = {
    NB_ROW(1, "Device", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(3, "No", NBF_INT, 1, 1, "Panel@Common@Knob2", 10),
    NB_END,
};

// Returns the new index, or -1 when the table is full or the package cannot be read.
int NewInstall_AddPackage(const char* path)
{
    if (NewInstallPackageMax >= NEWINSTALL_PACKAGES || !path)
        return -1;
    PackageRow read;
    // The read comes before a row is taken, so a bad package leaves no empty entry behind.
    if (Install_ReadPackage(path, &read) != 0)
        return -1;
    const int i = NewInstallPackageMax++;
    NewInstallPackageRow& p = NewInstallPackage[i];
    memset(&p, 0, sizeof p);
    qlx_strncpy(p.path, path, sizeof p.path);
    qlx_strncpy(p.title, read.title, sizeof p.title);
    qlx_strncpy(p.target, read.target, sizeof p.target);
    // Adds the "V" only if it is missing; an absent version stays empty and gets a negative key.
    if (read.version[0])
        snprintf(p.version, sizeof p.version, "%s%.30s", read.version[0] == 'V' ? "" : "V", read.version);
    // Wrapped at 1000 so that the number keeps to three digits.
    snprintf(p.number, sizeof p.number, "%d", (i + 1) % 1000);
    // The type has to be known before the model code, since the same text is judged by different
    // rules for each kind.
    p.key = NewInstall_VersionKey(p.version, p.title);
    p.type = NewInstall_PackageType(p.target);
    p.model_code = NewInstall_ModelCode(p.title, p.type);
    // Appends the package's own index, so the list holds each package exactly once when it is
    // sorted.
    NewInstall_SortedList2All[i] = i;
    return i;
}

// Highest key first. The sort is stable, so packages with equal keys stay in the order in which
// they were found.
void NewInstall_SortPackages()
{
    std::stable_sort(NewInstall_SortedList2All, NewInstall_SortedList2All + NewInstallPackageMax,
                     [](int a, int b) { return NewInstallPackage[a].key > NewInstallPackage[b].key; });
}

namespace {
// For example, a package with code 3 fits a DCU with code 1 or 2, while a package with code 1 does
// not fit a DCU with code 2.
bool fits(const NewInstallRow& r, const NewInstallPackageRow& p)
{
    return p.type == r.type && (p.model_code & r.model_code) != 0;
}
// False for the texts that stand for a missing or failed answer, so a DCU that did not report is
// not pulled along by its partner.
bool valid(const char* t) { return t[0] && strcmp(t, "--") != 0 && strcmp(t, "N/A") != 0; }
bool isDcu(const NewInstallRow& r) { return r.type == NI_DCU; }
}  // namespace

// The first fit in sorted order is the one with the highest key, so the list must be sorted before
// the first call. A unit whose model is not known yet has code 0 and gets -1.
int NewInstall_Proposal(int row)
{
    if (row < 0 || row >= NewInstallMax || NewInstall[row].model_code <= 0)
        return -1;
    for (int k = 0; k < NewInstallPackageMax; ++k) {
        const int i = NewInstall_SortedList2All[k];
        if (fits(NewInstall[row], NewInstallPackage[i]))
            return i;
    }
    return -1;
}

// Builds a text such as "[3/10]", then a line for each unit taking part, then the file now being
// sent. What does not fit is cut off.
void NewInstall_ProgressText(char* out, unsigned size)
{
    std::string t = "[" + std::to_string(NewInstall_InstallCount_Done) + "/" +
                    std::to_string(NewInstall_InstallCount_All) + "]\n\n";
    for (int r = 1; r < NewInstallMax; ++r) {
        const NewInstallRow& u = NewInstall[r];
        if (!u.active)
            continue;
        char line[256];
        snprintf(line, sizeof line, "%s [%d/%d] %s\n", u.device, u.done, u.total, u.progress);
        t += line;
    }
    if (NewInstall_FILEXFER_Progress[0])
        t += std::string("[") + NewInstall_FILEXFER_Progress + "]\n";
    qlx_strncpy(out, t.c_str(), size < 1024 ? size : 1024);
}

// Fills rows from the last unit down to row 1 and returns how many; the Menu is left out because
// runInstall handles it first.
int NewInstall_RunOrder(int* rows, int room)
{
    int n = 0;
    for (int r = NewInstallMax - 1; r >= 1 && n < room; --r)
        rows[n++] = r;
    // DCU1 first when both DCUs take a package for both models.
    for (int r = 1; r + 1 < NewInstallMax; ++r) {
        if (strcmp(NewInstall[r].device, "DCU1") != 0)
            continue;
        // Relies on DCU2 standing right after DCU1, as buildUnits adds them.
        const NewInstallRow &d1 = NewInstall[r], &d2 = NewInstall[r + 1];
        // Only a package with both model bits changes the order. With DCU1 in row 2 and DCU2 in
        // row 3, the order 4, 3, 2, 1 becomes 4, 2, 3, 1.
        if (strcmp(d1.flag, "On") == 0 && strcmp(d2.flag, "On") == 0 && d1.package >= 0 &&
            (NewInstallPackage[d1.package].model_code & 3) == 3) {
            int* a = std::find(rows, rows + n, r);
            int* b = std::find(rows, rows + n, r + 1);
            // Either row can be absent when the room ran out, so both are checked before the swap.
            if (a != rows + n && b != rows + n && a > b)
                std::iter_swap(a, b);
        }
        break;
    }
    return n;
}

namespace {

// ---------------------------------------------------------------- lists

void showRow(int r)
{
    const NewInstallRow& u = NewInstall[r];
    const char* cells[] = {u.device, u.model, u.current, u.install_version, u.flag, u.title};
    for (int c = 0; c < 6; ++c)
        LS_SetData(1, c, r, cells[c]);
}

void greyDcu(int r, bool grey) { LS_SetHStatus(1, r, grey ? 1 : 0); }

void showUnits()
{
    for (int r = 0; r < NewInstallMax; ++r)
        showRow(r);
    LS_RedrawData(1);
}

// Fills in the package but leaves the flag alone: a proposal is installed only after Set or
// Install marks it. Without a fit the row keeps what it had.
void propose(int r)
{
    const int p = NewInstall_Proposal(r);
    if (p < 0)
        return;
    NewInstallRow& u = NewInstall[r];
    u.package = p;
    qlx_strncpy(u.install_version, NewInstallPackage[p].version, sizeof u.install_version);
    qlx_strncpy(u.title, NewInstallPackage[p].title, sizeof u.title);
}

// Execute is enabled while at least one unit is marked "On". Scanning the whole table is fine,
// because unused rows are zeroed and have an empty flag.
void setExecute()
{
    bool any = false;
    for (int r = 0; r < NEWINSTALL_ROWS; ++r)
        any |= strcmp(NewInstall[r].flag, "On") == 0;
    BT_SetDisable(54, any ? 0 : 1);
    EngSetup_LockButtons({49, 50, 51, 54});
}

// Rebuilds the package list for the selected unit. Called after each change of unit, of its model
// or of the display mode, so that list, knob range and buttons agree.
void refreshList2()
{
    const int r = LS_GetNowLine(1);
    if (r < 0 || r >= NewInstallMax)
        return;
    const NewInstallRow& u = NewInstall[r];
    LS_ClearData(2);
    NewInstallList2Max = 0;
    // A DCU whose files could not be fetched offers nothing. The line count is already 0, so
    // setPackage refuses as well.
    if (isDcu(u) && (!strcmp(u.model, "N/A") || !strcmp(u.current, "N/A"))) {
        NB_SetMinMax(3, 1, 0);
        EngSetup_Disable({49, 51}, 1);
        LS_RedrawData(2);
        return;
    }
    int current = 0;
    for (int k = 0; k < NewInstallPackageMax; ++k) {
        const int i = NewInstall_SortedList2All[k];
        const NewInstallPackageRow& p = NewInstallPackage[i];
        // The type must match even with Display All; that button only lifts the model test.
        if (p.type != u.type || (!NewInstall_DispAll && !fits(u, p)))
            continue;
        const int line = NewInstallList2Max++;
        NewInstall_SortedList2Disp[line] = i;
        LS_SetData(2, 0, line, NewInstallPackage[line].number);
        LS_SetData(2, 1, line, p.target);
        LS_SetData(2, 2, line, p.version);
        LS_SetData(2, 3, line, p.title);
        LS_SetData(2, 4, line, i == u.package ? "_ROUNDCHECK" : "");
        // Remembers the line of the unit's own package, so that the cursor starts there; otherwise
        // it starts at the top.
        if (i == u.package)
            current = line;
    }
    NB_SetMinMax(3, 1, NewInstallList2Max);
    if (NewInstallList2Max == 0) {
        BT_SetDisable(49, 1);
    } else {
        LS_SetNowLine(2, current);
        NB_SetVar(3, current + 1);
        BT_SetDisable(49, 0);
    }
    LS_RedrawData(2);
    EngSetup_Light(kInstall, Bool(strcmp(u.flag, "On") == 0));
    // Without a package there is nothing to mark, so Install stays disabled until Set or a
    // proposal supplies one.
    BT_SetDisable(51, u.package < 0 ? 1 : 0);
    EngSetup_LockButtons({49, 50, 51, 54});
}

// The one way to change the unit, used by list and knob alike, so cursor, knob and package list
// stay together.
void selectUnit(int r)
{
    LS_SetNowLine(1, r);
    LS_RedrawData(1);
    NB_SetVar(1, r + 1);
    refreshList2();
}

// ---------------------------------------------------------------- units and their files

void addUnit(const char* device, int type, const char* host, const char* version, const char* status)
{
    if (NewInstallMax >= NEWINSTALL_ROWS)
        return;
    NewInstallRow& u = NewInstall[NewInstallMax++];
    qlx_strncpy(u.device, device, sizeof u.device);
    u.type = type;
    // -1 has to be set by hand, because 0 from the cleared table is a real package index and could
    // be a real label.
    u.package = -1;
    u.version_label = u.status_label = -1;
    // A null host means no files to fetch, as for the Menu; version and status are used only with
    // a host.
    if (host) {
        qlx_strncpy(u.host, host, sizeof u.host);
        snprintf(u.version_src, sizeof u.version_src, "%s:%s", host, version);
        snprintf(u.status_src, sizeof u.status_src, "%s:%s", host, status);
    }
}

// Order matters: the Menu must be row 0 and the two DCUs must be neighbours, since other methods
// find them by position.
void buildUnits()
{
    memset(NewInstall, 0, sizeof NewInstall);
    NewInstallMax = 0;
    addUnit("Menu", NI_MENU, nullptr, nullptr, nullptr);
    qlx_strncpy(NewInstall[0].model, "HNQ-9474A/B", sizeof NewInstall[0].model);
    const char* version = KW4_CALL(Install_MenuVersionHook, nullptr);
    snprintf(NewInstall[0].current, sizeof NewInstall[0].current, "V%.30s", version ? version : "--");
    // The Menu's model is fixed, so it can get a proposal at once; the other units wait for their
    // status file.
    NewInstall[0].model_code = 2;
    const char* panel = SYS_MyPnlMax > 0 && DEV_MyPnl[0] ? DEV_MyPnl[0]->id : nullptr;
    if (panel)
        addUnit(DEV_MyPnl[0]->name, NI_PNL, panel, "VERSION.SCU", "SCU_0000.PES");
    addUnit("DCU1", NI_DCU, panel ? panel : "", "VERSION.DC1", "DC1_0000.PES");
    addUnit("DCU2", NI_DCU, panel ? panel : "", "VERSION.DC2", "DC2_0000.PES");
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i)
        if (DEV_MySwr[i])
            addUnit(DEV_MySwr[i]->name, NI_SWR, DEV_MySwr[i]->id, "VERSION.DAT", "STATUS.DAT");
    for (int i = 0; i < SYS_MyFxuMax && i < DEV_MAX; ++i)
        if (DEV_MyFxu[i])
            addUnit(DEV_MyFxu[i]->name, NI_FXU, DEV_MyFxu[i]->id, "VERSION.DAT", "STATUS.DAT");
    for (int r = 0; r < NewInstallMax; ++r) {
        NewInstallRow& u = NewInstall[r];
        if (isDcu(u))
            greyDcu(r, true);
        // Without a panel of its own the DCUs have no host: they stay grey and offer nothing.
        if (!u.host[0] || !u.version_src[0]) {
            if (r > 0) {
                qlx_strncpy(u.current, "N/A", sizeof u.current);
                qlx_strncpy(u.model, "N/A", sizeof u.model);
            }
            continue;
        }
        // The unit's name becomes a file name in the two folders, so a name that the hook refuses
        // is never put into a path.
        if (!KW4_CALL(Install_NameUsableHook, 0, u.device)) {
            Log_Output(7, 10, "Can't get version file: %s", u.device);
            qlx_strncpy(u.current, "N/A", sizeof u.current);
            qlx_strncpy(u.model, "N/A", sizeof u.model);
            continue;
        }
        const std::string v = std::string("MYHOST:") + kVersionDir + "/" + u.device;
        const std::string s = std::string("MYHOST:") + kStatusDir + "/" + u.device;
        // The answers come later through the two callbacks. The stored labels are what lead them
        // back to this row.
        u.version_label = File_ExecTransfer(u.version_src, v.c_str(), newinstall_versionresult, 0);
        u.status_label = File_ExecTransfer(u.status_src, s.c_str(), newinstall_statusresult, 0);
    }
    showUnits();
    NB_SetMinMax(1, 1, NewInstallMax);
}

// Two transfers run per unit, so the caller says which label to compare. Negative labels never
// match, which keeps rows without a transfer from being found.
int rowByLabel(int label, bool status)
{
    for (int r = 1; r < NewInstallMax; ++r)
        if ((status ? NewInstall[r].status_label : NewInstall[r].version_label) == label && label >= 0)
            return r;
    return -1;
}

void afterFile(int r)
{
    showRow(r);
    LS_RedrawData(1);
    // The package list belongs to the selected unit, so an answer for another one only redraws its
    // row.
    if (LS_GetNowLine(1) == r)
        refreshList2();
}

// ---------------------------------------------------------------- search

void endSearch()
{
    if (Inst_PaneID) {
        PaneProgress_SetProg(Inst_PaneID, 100, "");
        // The id is cleared before the pane is closed. Otherwise the pane's quit message would
        // look like a cancel by the user and leave the page.
        const int pane = Inst_PaneID;
        Inst_PaneID = 0;
        Pane_Quit(pane);
    }
    InstFindTimmer = 0;
    InstFindID = -1;
    // Units are built even when no package was found, so their versions and models are still
    // shown.
    buildUnits();
    selectUnit(0);
    // Has to come before propose, which takes the first fit in the sorted list.
    NewInstall_SortPackages();
    if (NewInstallPackageMax == 0) {
        CreateWindow(WIN_MBOX, "Install", 1, (MsgArg)kNotFound, 0, 0);
        EngSetup_Disable({49, 51}, 1);
        return;
    }
    propose(0);
    showRow(0);
    LS_RedrawData(1);
    refreshList2();
}

// ---------------------------------------------------------------- buttons

int otherDcu(int r)
{
    if (!strcmp(NewInstall[r].device, "DCU1") && r + 1 < NewInstallMax)
        return r + 1;
    if (!strcmp(NewInstall[r].device, "DCU2") && r > 0)
        return r - 1;
    return -1;
}

// Gives the chosen line's package to the selected unit and marks it. The line count is checked
// because the package list can be empty.
void setPackage()
{
    const int r = LS_GetNowLine(1), line = LS_GetNowLine(2);
    if (r < 0 || r >= NewInstallMax || line < 0 || line >= NewInstallList2Max)
        return;
    const int p = NewInstall_SortedList2Disp[line];
    NewInstallRow& u = NewInstall[r];
    u.package = p;
    qlx_strncpy(u.flag, "On", sizeof u.flag);
    qlx_strncpy(u.install_version, NewInstallPackage[p].version, sizeof u.install_version);
    qlx_strncpy(u.title, NewInstallPackage[p].title, sizeof u.title);
    showRow(r);
    // The DCUs go together. A package with code 3 set on one is also given to the other; one with
    // code 1 leaves a code 2 partner its own package but still marks it, if it has one.
    if (isDcu(u)) {
        const int o = otherDcu(r);
        if (o >= 0 && valid(NewInstall[o].model) && valid(NewInstall[o].current)) {
            NewInstallRow& d = NewInstall[o];
            if (d.model_code & NewInstallPackage[p].model_code) {
                d.package = p;
                qlx_strncpy(d.install_version, NewInstallPackage[p].version, sizeof d.install_version);
                qlx_strncpy(d.title, NewInstallPackage[p].title, sizeof d.title);
            }
            if (d.package >= 0)
                qlx_strncpy(d.flag, "On", sizeof d.flag);
            showRow(o);
        }
    }
    LS_RedrawData(1);
    EngSetup_Light(kInstall, "true");
    BT_SetDisable(51, 0);
    for (int l = 0; l < NewInstallList2Max; ++l)
        LS_SetData(2, 4, l, l == line ? "_ROUNDCHECK" : "");
    LS_RedrawData(2);
    setExecute();
}

void toggleInstall()
{
    const int r = LS_GetNowLine(1);
    if (r < 0 || r >= NewInstallMax)
        return;
    NewInstallRow& u = NewInstall[r];
    // The first letter covers both "On" and "OK", so a touch clears a marked or finished unit. An
    // empty or "Error" flag becomes "On", which allows a retry.
    qlx_strncpy(u.flag, u.flag[0] == 'O' ? "" : "On", sizeof u.flag);
    EngSetup_Light(kInstall, Bool(u.flag[0] == 'O'));
    if (isDcu(u)) {
        const int o = otherDcu(r);
        // The partner takes the same flag only when it has answered and has a package to install.
        if (o >= 0 && valid(NewInstall[o].model) && valid(NewInstall[o].current) && NewInstall[o].package >= 0) {
            qlx_strncpy(NewInstall[o].flag, u.flag, sizeof NewInstall[o].flag);
            showRow(o);
        }
    }
    showRow(r);
    LS_RedrawData(1);
    setExecute();
}

// ---------------------------------------------------------------- the run

bool g_failed = false, g_task = false;
// Ticks at the latest file result; the wait limit is counted from here, so a long install may go
// on as long as answers keep coming.
uint32_t g_lastResult = 0;

// The unit is marked and reported, and the run goes on with the others. A unit without a package
// is reported with an empty target.
void mismatch(NewInstallRow& u)
{
    qlx_strncpy(u.flag, "Error", sizeof u.flag);
    g_failed = true;
    const char* target = u.package >= 0 ? NewInstallPackage[u.package].target : "";
    Err_Add("[Error] The selected device is  %s,", u.device);
    Err_Add("    but theselected package is for %s.", target);
    Err_Add("    Please select the correct package.");
    Log_Output(1, 19, "[Error] The selected device is  %s, but theselected package is for %s. Please select the "
               "correct package.", u.device, target);
}

void redrawProgress()
{
    // The zero test avoids a division by zero before any file has been counted. The division drops
    // the fraction: 3 of 8 shows 37.
    NewInstall_ProgressText(g_progressText, sizeof g_progressText);
    const int pct = NewInstall_InstallCount_All > 0 ? NewInstall_InstallCount_Done * 100 / NewInstall_InstallCount_All
                                                    : 0;
    ProgBox_RedrawProgress(g_progressText, pct);
}

// Waits for every transfer started; a unit whose results stop coming for the installer's
// wait limit is given up.
void waitResults()
{
    snprintf(g_progressText, sizeof g_progressText, "[0/%d]\n\n", NewInstall_InstallCount_All);
    CreateWindow(WIN_PROGBOX, "Install", (MsgArg)g_progressText, 0, 0, 0);
    redrawProgress();
    g_lastResult = Kw4_GetTicks();
    // In ms; a limit that is not set gives 300 seconds, that is 300000.
    const uint32_t limit = uint32_t(GL_InstallWaitLimit > 0 ? GL_InstallWaitLimit : 300) * 1000u;
    while (NewInstall_InstallCount_Done < NewInstall_InstallCount_All) {
        // The run does not return to its caller while it waits, so it has to receive and send here
        // itself. Without these calls the counts would never change.
        Kw4_Delay(10);
        ReceiveCommand_Management();
        Net_SendCommandQueue();
        Net_SendBinCommandQueue();
        if (Kw4_GetTicks() - g_lastResult >= limit) {
            for (int r = 1; r < NewInstallMax; ++r) {
                NewInstallRow& u = NewInstall[r];
                // Units with all their files answered keep their result; only those still short
                // are marked.
                if (!u.active || u.done >= u.total)
                    continue;
                qlx_strncpy(u.flag, "Error", sizeof u.flag);
                Err_Add("[Error] Install failure (%s) : code = [%s]", u.device, "No answer");
                Err_Add("    %d of %d files have not been answered.", u.total - u.done, u.total);
                Log_Output(1, 19, "[Error] Install failure (%s): %d files not answered", u.device, u.total - u.done);
            }
            g_failed = true;
            break;
        }
    }
    CloseWindow();
}

// Starts one unit's install. The row number is passed along and comes back as the row of each file
// result; the Menu, row 0, goes without host, callback and count.
void installRow(int r, FileCallback cb)
{
    NewInstallRow& u = NewInstall[r];
    // Compares the kind only, so a package for another model chosen through Display All passes
    // this test.
    if (u.package < 0 || NewInstallPackage[u.package].type != u.type) {
        mismatch(u);
        return;
    }
    const NewInstallPackageRow& p = NewInstallPackage[u.package];
    Log_Output(1, 19, "newinstall_execute_core_parallel:: INSTALL_INFO: [%s] %s %s -> %s : %s", u.device, u.model,
               u.current, p.version, p.title);
    const int rc = SystemInstall_for_parallel(p.path, u.type, r == 0 ? nullptr : u.host, cb, r,
                                              r == 0 ? nullptr : &NewInstall_InstallCount_All);
    // A negative result means failure. Otherwise it is the number of files to expect, which
    // waitResults compares with the unit's done count.
    if (rc < 0) {
        qlx_strncpy(u.flag, "Error", sizeof u.flag);
        g_failed = true;
    } else {
        // "OK" stands from the start of the transfers; a file that fails later turns it into
        // "Error" in newinstall_execute_result.
        qlx_strncpy(u.flag, "OK", sizeof u.flag);
        if (r > 0)
            u.total = rc;
    }
    Log_Output(1, 19, "newinstall_execute_core_parallel:: INSTALL_RESULT: [%s] (result %d)", u.device, rc);
    UsbSync();
    g_task = true;
}

// The whole install from start to message, returning only when the results are in or given up.
// Counters, error list and file list are cleared first, since results are judged by them.
void runInstall()
{
    g_failed = false;
    g_task = false;
    g_running = true;
    Err_Clear();
    install_filelist_array = 0;
    NewInstall_InstallCount_All = NewInstall_InstallCount_Done = 0;
    if (GL_ContinuousLoad)
        ContInstall = 1;
    // The popup setting is saved here and put back at the end, so it is off only during the run.
    const int popup = GL_InitialReadPopupDisable;
    GL_InitialReadPopupDisable = 1;
    KW4_CALL(EngSetup_DeathCommand0Hook, 0);
    KW4_CALL(EngSetup_DeathCommand1Hook, 0);
    Net_SendCommand("put Info@Status Report#true");
    // The Menu is done before the other units are started and is not part of NewInstall_RunOrder.
    if (!strcmp(NewInstall[0].flag, "On"))
        installRow(0, nullptr);
    CreateWindow(WIN_MBOX, "Install", 0, (MsgArg) "Preparing for install...\n", 0, 0);
    int order[NEWINSTALL_ROWS];
    const int n = NewInstall_RunOrder(order, NEWINSTALL_ROWS);
    for (int k = 0; k < n; ++k) {
        NewInstallRow& u = NewInstall[order[k]];
        // Cleared for each row, so a unit from an earlier run does not show up in this progress
        // text.
        u.active = 0;
        u.progress[0] = 0;
        if (strcmp(u.flag, "On") != 0)
            continue;
        u.active = 1;
        // Zeroed before installRow, because results add to the done count once transfers have
        // started.
        u.done = u.total = 0;
        qlx_strncpy(u.progress, "Started...", sizeof u.progress);
        installRow(order[k], newinstall_execute_result);
    }
    CloseWindow();
    NewInstall_FILEXFER_Progress[0] = 0;
    if (NewInstall_InstallCount_All > 0)
        waitResults();
    // Three endings: nothing was started, all went well, or something failed. The first and last
    // also stop the repeated install.
    if (!g_task) {
        CreateWindow(WIN_MBOX, "Install", 2, (MsgArg) "No Task.\n\nSelect a package on the list.", 0, 0);
        Log_Output(1, 19, "newinstall_execute_core_parallel:: INSTALL_RESULT_MSG: No Task.");
        ContInstall = 0;
    } else if (!g_failed && Err_GetMax() == 0) {
        if (!ContInstall)
            CreateWindow(WIN_MBOX, "Install", 0, (MsgArg) "All processes have succeeded.", 0, 0);
        Log_Output(1, 19, "newinstall_execute_core_parallel:: INSTALL_RESULT_MSG: All processes have succeeded.");
    } else {
        CreateWindow(WIN_MBOX, "Install", 1,
                     (MsgArg) "An error occured during the install process.\n\nFor more details, see Page 9900.", 0,
                     0);
        Log_Output(1, 19, "newinstall_execute_core_parallel:: INSTALL_RESULT_MSG: An error occured during the install "
                   "process.");
        ContInstall = 0;
    }
    if (ContInstall) {
        // A pause of five seconds on top of the set time: a setting of 10000 makes continuousTick
        // wait 15000 ms before the next run.
        ContInstallRequest = GL_ContinuousLoad + 5000;
        ++ContInstallCount;
    }
    KW4_CALL(EngSetup_InitialCommand0Hook, 0);
    KW4_CALL(EngSetup_InitialCommand1Hook, 0);
    GL_InitialReadPopupDisable = popup;
    g_running = false;
    // The flags are now "OK" or "Error", so Execute goes off until a unit is marked again.
    setExecute();
    EngSetup_Light(kInstall, "false");
    showUnits();
}

int confirmRun(MsgArg)
{
    runInstall();
    return 0;
}

// Cuts the folders off a progress value: "/a/b/FILE.DAT,45" becomes "FILE.DAT,45". Slashes after
// the last comma are left alone, and a value without a comma is shown whole.
void progressTally(const char* value)
{
    // The part of the value after the last "/" before its last ",", to the end.
    const char* comma = value ? strrchr(value, ',') : nullptr;
    if (!comma) {
        qlx_strncpy(NewInstall_FILEXFER_Progress, value ? value : "", sizeof NewInstall_FILEXFER_Progress);
    } else {
        const char* from = value;
        for (const char* p = value; p < comma; ++p)
            if (*p == '/')
                from = p + 1;
        qlx_strncpy(NewInstall_FILEXFER_Progress, from, sizeof NewInstall_FILEXFER_Progress);
    }
    redrawProgress();
}

// Draws the banner on each tick while the setting is on, and counts down to the next run only when
// one is waiting.
void continuousTick(int ms)
{
    if (!GL_ContinuousLoad)
        return;
    TDL_FillRect(400, 450, 590, 510, 0x100E18);
    TDL_Symbol(412, 460, "))) Continuous (((", 3, 0xFF0000);
    char done[32];
    snprintf(done, sizeof done, "Done = %d", ContInstallCount);
    TDL_Symbol(490, 490, done, 3, 0xFF0000);
    TDL_UpdateRect(400, 450, 590, 510);
    if (!ContInstall || ContInstallRequest <= 0)
        return;
    ContInstallRequest -= ms;
    if (ContInstallRequest >= 1)
        return;
    // Reset before the run, which sets a new wait itself if it succeeds.
    ContInstallRequest = 0;
    // The last run left "OK" in the flags, and runInstall only takes "On", so finished units are
    // marked again.
    for (int r = 0; r < NEWINSTALL_ROWS; ++r)
        if (!strcmp(NewInstall[r].flag, "OK"))
            qlx_strncpy(NewInstall[r].flag, "On", sizeof NewInstall[r].flag);
    RefreshScreen();
    runInstall();
}

// ---------------------------------------------------------------- page

int newinstall_create(int on)
{
    if (!on)
        return 1;
    // The folders are reset first, so an old file from an earlier visit cannot be read as a unit's
    // answer.
    Install_ResetFolder(kVersionDir);
    Install_ResetFolder(kStatusDir);
    RefreshScreen();
    TDL_PutS(384, 276, G_ueya);
    memset(NewInstall, 0, sizeof NewInstall);
    // After the clearing, 0 would mean the first package or a real label, so "none" is written as
    // -1.
    for (NewInstallRow& u : NewInstall)
        u.package = u.version_label = u.status_label = -1;
    NewInstallMax = 0;
    NewInstallPackageMax = 0;
    NewInstallList2Max = 0;
    Inst_PaneID = PaneProgress_Create("Install", "Scanning software packages\non the removable disk.\n", 1);
    // Starts at 1 because the pane tick only counts while the value is above 0.
    InstFindTimmer = 1;
    PaneProgress_SetProg(Inst_PaneID, 0, "");
    Usb_Auto_Scan();
    const std::string dir = std::string("MYHOST:") + GL_ImportDataPath;
    Log_Output(5, 10, "Execute: find, %s, install.cfg", GL_ImportDataPath);
    InstFindID = File_ExecFind(dir.c_str(), "install.cfg", nullptr, 0);
    NewInstall_DispAll = 0;
    EngSetup_Light(kDispAll, "false");
    BT_SetDisable(54, 1);
    EngSetup_LockButtons({49, 50, 51, 54});
    ContInstall = ContInstallRequest = ContInstallCount = 0;
    // No end message can be expected for a find that did not start, so the page goes on with an
    // empty result.
    if (InstFindID < 0)
        endSearch();
    return 0;
}

int newinstall_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK: continuousTick((int)ax); break;
    case MSG_PANETICK:
        if (InstFindTimmer > 0 && Inst_PaneID) {
            InstFindTimmer += (int)ax;
            // The search has no known length, so the bar moves one percent a second and stops at
            // 99; endSearch sets the 100.
            PaneProgress_SetProg(Inst_PaneID, std::min(InstFindTimmer / 1000, 99), "");
        }
        break;
    case MSG_TALLY:
        if (g_running && IsPath(ax, "FILEXFER@Progress"))
            progressTally((const char*)bx);
        break;
    case LMSG_PANEQUIT:
        // The user closed the search pane. The label becomes -1 after the cancel, so late messages
        // from that find no longer match, and the parent page is opened.
        if (Inst_PaneID && (int)ax == Inst_PaneID) {
            Inst_PaneID = 0;
            InstFindTimmer = 0;
            if (InstFindID >= 0)
                File_CancelTransfer(InstFindID);
            InstFindID = -1;
            CreateWindow(WIN_MBOX, "Install Cancel", 1, (MsgArg) "USB might not be able to be used until \nreactivating.",
                         0, 0);
            GL_CreatePage = 0x73160000;
        }
        break;
    case LMSG_FILESTATUS:
        if ((int)ax == FREQ_FIND && (int)bx == InstFindID && cx) {
            // Found paths come as "MYHOST:<path>" or as the path alone.
            const char* path = (const char*)cx;
            if (!strncmp(path, "MYHOST:", 7))
                path += 7;
            // Anything but an absolute path is ignored. A package that cannot be added is logged,
            // and the search goes on.
            if (path[0] == '/' && NewInstall_AddPackage(path) < 0)
                Log_Output(5, 10, "New Install: [%s] skipped", path);
        }
        break;
    case LMSG_FINDSTATUS:
        if ((int)ax == FREQ_FIND && (int)bx == InstFindID)
            endSearch();
        break;
    case LMSG_LISTSEL:
        // A touch in the package list only moves the knob; the unit gets the package when Set is
        // pressed.
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < NewInstallMax)
            selectUnit((int)bx);
        else if ((int)ax == 2 && (int)bx >= 0 && (int)bx < NewInstallList2Max)
            NB_SetVar(3, (int)bx + 1);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= NewInstallMax) {
            selectUnit((int)bx - 1);
        } else if ((int)ax == 3 && (int)bx >= 1 && (int)bx <= NewInstallList2Max) {
            LS_SetNowLine(2, (int)bx - 1);
            LS_RedrawData(2);
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kSet)) {
            setPackage();
        } else if (IsPath(ax, kDispAll)) {
            NewInstall_DispAll = !NewInstall_DispAll;
            EngSetup_Light(kDispAll, Bool(NewInstall_DispAll));
            refreshList2();
        } else if (IsPath(ax, kInstall)) {
            toggleInstall();
        } else if (IsPath(ax, kExecute)) {
            // Asks for confirmation only when a unit is marked; the install itself starts from
            // confirmRun.
            bool any = false;
            for (const NewInstallRow& u : NewInstall)
                any |= strcmp(u.flag, "On") == 0;
            if (any)
                EngSetup_ConfirmWindow("Install", "This operation will cause the software to\nbe installed.\n\nContinue?",
                                       confirmRun);
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- file results

namespace {
// The row a file result is for: found by its label while the page is shown (a DCU row drawn
// grey until the file is read), -1 otherwise.
int resultRow(int label, bool status)
{
    if (GL_NowPage != 0x73160010)
        return -1;
    const int r = rowByLabel(label, status);
    // Both files of a DCU pass here, so it is greyed again for each answer and ungreyed only by a
    // file that could be read. The answer that comes last decides.
    if (r >= 0 && isDcu(NewInstall[r]))
        greyDcu(r, true);
    return r;
}
}  // namespace

// "N/A" means that the transfer failed, "--" that it arrived but could not be read or held no
// number. For a DCU, "N/A" also empties its package list.
int newinstall_versionresult(int label, int, const char* text, const char*)
{
    const int r = resultRow(label, false);
    if (r < 0)
        return 0;
    NewInstallRow& u = NewInstall[r];
    if (!text || strncmp(text, "OK", 2) != 0) {
        qlx_strncpy(u.current, "N/A", sizeof u.current);
        Log_Output(7, 10, "Can't get version file: %s", u.device);
    } else {
        char line[256];
        if (Install_ReadFirstLine(kVersionDir, u.device, line, sizeof line)) {
            NewInstall_VersionText(line, u.current, sizeof u.current);
            greyDcu(r, false);
            Log_Output(3, 10, "Version Information: %s = %s", u.device, line);
        } else {
            qlx_strncpy(u.current, "--", sizeof u.current);
        }
    }
    afterFile(r);
    return 0;
}

// Finds the unit's model and with it the package to offer, so it is this answer that triggers the
// proposal.
int newinstall_statusresult(int label, int, const char* text, const char*)
{
    const int r = resultRow(label, true);
    if (r < 0)
        return 0;
    NewInstallRow& u = NewInstall[r];
    if (!text || strncmp(text, "OK", 2) != 0) {
        qlx_strncpy(u.model, "N/A", sizeof u.model);
        Log_Output(7, 10, "Can't get status file: %s", u.device);
    } else {
        // Set before the file is opened, so a file that cannot be read leaves "--", which gives
        // model code 0 and no proposal.
        qlx_strncpy(u.model, "--", sizeof u.model);
        std::string body;
        if (KW4_CALL(Install_NameUsableHook, 0, u.device)) {
            if (FILE* f = board_fopen_read(PanelPath(std::string(kStatusDir) + "/" + u.device))) {
                char b[512];
                size_t n;
                // Reading stops at about 64 KB, so a very large file cannot fill the memory.
                while (body.size() < 65536 && (n = fread(b, 1, sizeof b, f)) > 0)
                    body.append(b, n);
                fclose(f);
                NewInstall_ModelText(body.c_str(), u.model, sizeof u.model);
                greyDcu(r, false);
            }
        }
        Log_Output(3, 10, "Model Information: %s = %s", u.device, u.model);
    }
    // Also run after a failed transfer: "N/A" gives 0, so propose finds nothing for the unit.
    u.model_code = NewInstall_ModelCode(u.model, u.type);
    propose(r);
    afterFile(r);
    return 0;
}

// Called for each file, with the row that installRow passed. Whatever the result, it counts as
// answered, as otherwise waitResults would run to its limit.
int newinstall_execute_result(int label, int row, const char* text, const char*)
{
    if (row < 0 || row >= NewInstallMax)
        return 0;
    NewInstallRow& u = NewInstall[row];
    // The name stays "--" when the label is not in the list of started files.
    const char* file = "--";
    for (int i = 0; i < install_filelist_array && i < INSTALL_PARALLEL_MAX; ++i)
        if (install_filelist_label[i] == label)
            file = install_filelist_src[i];
    ++NewInstall_InstallCount_Done;
    ++u.done;
    g_lastResult = Kw4_GetTicks();
    const char* t = text ? text : "";
    const char* suffix;
    if (!strncmp(t, "OK", 2)) {
        suffix = "  done.";
    } else if (((u.type == NI_SWR || u.type == NI_FXU) && (strstr(t, "DST FILE OPEN") || strstr(t, "Destination File Open"))) ||
               (u.type == NI_PNL && (strstr(t, "PACKET FORMAT ERROR") || strstr(t, "Packet Format")))) {
        suffix = "  skipped.";
    } else {
        qlx_strncpy(u.flag, "Error", sizeof u.flag);
        // An entry in the error list is enough for runInstall to report a failure, so g_failed is
        // not set here.
        Err_Add("[Error] Install failure (%s) : code = [%s]", u.device, t);
        Err_Add("    %s", file);
        Err_Add("    Please check the file on your memory card, and try again.");
        Log_Output(1, 19, "[Error] Install failure (%s) : code = [%s] %s", u.device, t, file);
        suffix = "  [Error]";
    }
    snprintf(u.progress, sizeof u.progress, "%.100s%s", file, suffix);
    redrawProgress();
    return 0;
}

ProcDef pc_engsetup_system_install_newinstall = {newinstall_proc, newinstall_create};

// The page number 0x73160010 is also tested in resultRow, and its parent 0x73160000 is where a
// cancelled search goes.
const PageRecord PageRows_NewInstall[] = {
    PAGE_GROUP_ROW(0x73160010, PAGE_NAMES("Engineering Setup", "System", "Install/Unit Config", "Install"),
                   ENGSETUP_SYSTEM_SUB(0x73160000, 6), PAGE_LS(ls_newinstall), PAGE_BT(bt_newinstall),
                   PAGE_NB(nb_newinstall), PAGE_PC(pc_engsetup_system_install_newinstall)),
    PAGE_ROWS_END,
};
