// The effects-unit 3D parameter panes: the large local and global panes of the 3D parameter
// status page and the X, Y, Z pane of the parameter pages in the view the mode status picks.
#include "widgets/st_fxu.h"

#include <cstdio>

#include "draw/tdl.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"

namespace {

// Draws 3D parameter texts that arrive in a pane's value slots. The tables name the slots in the
// order the drawers expect: group g occupies slots 3 * g to 3 * g + 2 for X, Y and Z, and captions
// or group rows are matched to them by position alone. The large panes show their full caption
// list, while a view pane picks one group from the mode status of the current StatusRefModule.
// ST_FxuInstallTables hands over the four view tables.
constexpr unsigned kFrame = 0x100E18, kHeader = 0xE48B1B, kGroup = 0x28B9AA, kText = 0xFFFFFF;
constexpr int kFont = 3;

#define LOC "FXU@Status@3D Param@Local@"
#define GLB "FXU@Status@3D Param@Global@"
// Adjacent literals join, so XYZ(LOC, "Size") yields three paths, the first being "FXU@Status@3D
// Param@Local@Size@X".
#define XYZ(prefix, name) prefix name "@X", prefix name "@Y", prefix name "@Z"
// The dummy drawer reads no slot, hence the null path; + 99 and + 89 are the inclusive edges of a
// 100 by 90 cell.
#define FILLER(x1, y1) ST_ROW(STID_DUMMY, ST_RECT(x1, y1, x1 + 99, y1 + 89), st_drw_status_dummy, 0, nullptr)
// The eleven fillers after the view pane of a parameter page.
#define FILLERS                                                                                   \
    FILLER(200, 75), FILLER(300, 75), FILLER(400, 75), FILLER(500, 75), FILLER(600, 75),        \
        FILLER(100, 165), FILLER(200, 165), FILLER(300, 165), FILLER(400, 165), FILLER(500, 165), \
        FILLER(600, 165)

// A row's position, not its bit, selects the slots. An entry with bit value 0 ends a table, so a
// new group goes before it and at the matching place in the slot list.
struct GroupRow {
    int32_t bit;
    char name[12];
};

const GroupRow kLocalTarget[] = {{0x01, "Loc XYZ"}, {0x02, "Loc Size"}, {0x04, "Rot"},
                                 {0x08, "Spin"},    {0x80, "Pers"},     {0, ""}};
// Skew and Asp are rows 5 and 6, slots 15 to 20, which st_fxu_comstatus_localsrc adds after
// SOURCE_SLOTS.
const GroupRow kLocalSource[] = {{0x01, "Loc XYZ"}, {0x02, "Loc Size"}, {0x04, "Rot"},
                                 {0x08, "Spin"},    {0x10, "Axis Loc"}, {0x20, "Skew"},
                                 {0x40, "Asp"},     {0, ""}};
const GroupRow kGlobalTarget[] = {{0x01, "Loc XYZ"}, {0x02, "Loc Size"}, {0x04, "Rot"},
                                  {0x08, "Spin"},    {0x80, "Pers"},     {0, ""}};
const GroupRow kGlobalSource[] = {{0x01, "Loc XYZ"}, {0x02, "Loc Size"}, {0x04, "Rot"},
                                  {0x08, "Spin"},    {0x10, "Axis Loc"}, {0, ""}};

const char* const kViewHeader[4] = {"Local Target", "Local Source", "Global Target", "Global Source"};

// Same order as the paths of st_fxu_status: caption 3, "Source Location:", stands beside slots 9
// to 11. Moving one without the other mislabels values.
const char* const kLocalCaptions[12] = {
    "Size:",           "Aspect:",          "Skew:",            "Source Location:",
    "Target Location:", "Axis Location:",   "Source Rotation:", "Target Rotation:",
    "Source Spin:",    "Target Spin:",     "Perspective:",     "Target Loc/Size:"};
const char* const kGlobalCaptions[10] = {
    "Size:",           "Source Location:", "Target Location:", "Axis Location:",
    "Source Rotation:", "Target Rotation:", "Source Spin:",     "Target Spin:",
    "Perspective:",    "Target Loc/Size:"};

void blackCell(const StatusPane* p)
{
    TDL_FillRectS(p->x1 + 1, p->y1 + 1, p->x2 - 1, p->y2 - 1, 0x000000);
    TDL_RectS(p->x1, p->y1, p->x2, p->y2, kFrame);
}

int largePane(StatusPane* p, const char* header, const char* const* captions, int rows)
{
    blackCell(p);
    TDL_SymbolS(p->x1 + 30, p->y1 + 5, header, kFont, kHeader);
    TDL_SymbolS(p->x1 + 190, p->y1 + 5, "X", kFont, kText);
    TDL_SymbolS(p->x1 + 290, p->y1 + 5, "Y", kFont, kText);
    TDL_SymbolS(p->x1 + 390, p->y1 + 5, "Z", kFont, kText);
    for (int i = 0; i < rows; ++i) {
        const int y = p->y1 + 16 * i + 21;
        // Even rows get a band, painted before the texts because it would cover them.
        if (i % 2 == 0)
            TDL_FillRectS(p->x1, p->y1 + 16 * i + 18, p->x2, p->y1 + 16 * i + 35, kFrame);
        TDL_SymbolS(p->x1 + 30, y, captions[i], kFont, kText);
        for (int a = 0; a < 3; ++a)
            TDL_SymbolS(p->x1 + 170 + 100 * a, y, p->value[3 * i + a], kFont, kText);
    }
    return 0;
}

int viewPane(StatusPane* p, const GroupRow* table, int view)
{
    // Painted before the checks, so a return of -1 still leaves an empty framed cell.
    blackCell(p);
    // StatusRefModule indexes TrnModeStatus, so values other than 0 and 1 must stop here.
    if (StatusRefModule != 0 && StatusRefModule != 1)
        return -1;
    const int32_t* mode = TrnModeStatus[StatusRefModule];
    // With mode[0] at 0 no group is shown. mode[1] must equal a row's bit exactly: 0x04 in the
    // local target view gives row 2, "Rot", with slots 6 to 8, while 0x05 matches nothing and
    // falls through to the empty cell.
    if (mode[0] != 0)
        for (int row = 0; table[row].bit; ++row)
            if (table[row].bit == mode[1])
                return st_drw_fxustatus_value(p, table[row].name, row, view);
    return st_drw_fxustatus_rect(p->x1, p->y1);
}

}  // namespace

int st_drw_fxu_status_local(StatusPane* p) { return largePane(p, "Local", kLocalCaptions, 12); }
int st_drw_fxu_status_global(StatusPane* p) { return largePane(p, "Global", kGlobalCaptions, 10); }

// The last argument is the index into kViewHeader and must agree with the table passed.
int st_drw_fxu_localtrgt_status(StatusPane* p) { return viewPane(p, kLocalTarget, 0); }
int st_drw_fxu_localsrc_status(StatusPane* p) { return viewPane(p, kLocalSource, 1); }
int st_drw_fxu_glbtrgt_status(StatusPane* p) { return viewPane(p, kGlobalTarget, 2); }
int st_drw_fxu_glbsrc_status(StatusPane* p) { return viewPane(p, kGlobalSource, 3); }

int st_drw_fxustatus_value(StatusPane* p, const char* name, int row, int view)
{
    // 3 * row + 2 is the highest slot read below; checking it first means a bad row draws nothing.
    if (view < 0 || view > 3 || row < 0 || 3 * row + 2 >= ST_PATHS)
        return -1;
    TDL_SymbolS(p->x1 + 5, p->y1 + 8, kViewHeader[view], kFont, kHeader);
    TDL_SymbolS(p->x1 + 9, p->y1 + 25, name ? name : "", kFont, kGroup);
    static const char* const kAxis[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        const char* v = p->value[3 * row + a];
        // Values without a sign get two blanks, so that their digits stand under the digits
        // of negative values.
        char line[ST_TEXT_SIZE];
        snprintf(line, sizeof line, v[0] == '-' ? "%s=%s" : "%s=  %s", kAxis[a], v);
        TDL_SymbolS(p->x1 + 13, p->y1 + 40 + 15 * a, line, kFont, kText);
    }
    return 0;
}

int st_drw_fxustatus_rect(int x, int y)
{
    // Two nested fills leave a frame 2 pixels wide. The size is fixed, so it suits the 100 by 90
    // cells of the view tables.
    TDL_FillRectS(x, y, x + 99, y + 89, kFrame);
    TDL_FillRectS(x + 2, y + 2, x + 97, y + 87, 0x000000);
    return 0;
}

const StatusDef st_fxu_status[] = {
    ST_ROW(1, ST_RECT(100, 75, 699, 308), st_drw_fxu_status_local, 0, XYZ(LOC, "Size"),
           XYZ(LOC, "Aspect"), XYZ(LOC, "Skew"), XYZ(LOC, "Source Location"),
           XYZ(LOC, "Target Location"), XYZ(LOC, "Axis Location"), XYZ(LOC, "Source Rotation"),
           XYZ(LOC, "Target Rotation"), XYZ(LOC, "Source Spin"), XYZ(LOC, "Target Spin"),
           XYZ(LOC, "Perspective"), XYZ(LOC, "Target Loc/Size")),
    ST_ROW(1, ST_RECT(100, 315, 699, 500), st_drw_fxu_status_global, 0, XYZ(GLB, "Size"),
           XYZ(GLB, "Source Location"), XYZ(GLB, "Target Location"), XYZ(GLB, "Axis Location"),
           XYZ(GLB, "Source Rotation"), XYZ(GLB, "Target Rotation"), XYZ(GLB, "Source Spin"),
           XYZ(GLB, "Target Spin"), XYZ(GLB, "Perspective"), XYZ(GLB, "Target Loc/Size")),
    ST_END,
};

#define TARGET_SLOTS(prefix)                                                                  \
    XYZ(prefix, "Target Location"), XYZ(prefix, "Target Loc/Size"), XYZ(prefix, "Target Rotation"), \
        XYZ(prefix, "Target Spin"), XYZ(prefix, "Perspective")
// Row 1, "Loc Size", is put together from two groups: X and Y of Source Location and Z of Size, in
// slots 3 to 5.
#define SOURCE_SLOTS(prefix)                                                                  \
    XYZ(prefix, "Source Location"), prefix "Source Location@X", prefix "Source Location@Y",   \
        prefix "Size@Z", XYZ(prefix, "Source Rotation"), XYZ(prefix, "Source Spin"),          \
        XYZ(prefix, "Axis Location")

const StatusDef st_fxu_comstatus_localtrgt[] = {
    ST_ROW(STID_FXU_MODE, ST_RECT(100, 75, 199, 164), st_drw_fxu_localtrgt_status, 0, TARGET_SLOTS(LOC)),
    FILLERS,
    ST_END,
};
// The Skew row takes Aspect@Z as its third value, so slots 17 and 20 carry the same path.
const StatusDef st_fxu_comstatus_localsrc[] = {
    ST_ROW(STID_FXU_MODE, ST_RECT(100, 75, 199, 164), st_drw_fxu_localsrc_status, 0, SOURCE_SLOTS(LOC),
           LOC "Skew@X", LOC "Skew@Y", LOC "Aspect@Z", XYZ(LOC, "Aspect")),
    FILLERS,
    ST_END,
};
const StatusDef st_fxu_comstatus_glbtrgt[] = {
    ST_ROW(STID_FXU_MODE, ST_RECT(100, 75, 199, 164), st_drw_fxu_glbtrgt_status, 0, TARGET_SLOTS(GLB)),
    FILLERS,
    ST_END,
};
const StatusDef st_fxu_comstatus_glbsrc[] = {
    ST_ROW(STID_FXU_MODE, ST_RECT(100, 75, 199, 164), st_drw_fxu_glbsrc_status, 0, SOURCE_SLOTS(GLB)),
    FILLERS,
    ST_END,
};

int ST_FxuInstallTables()
{
    // Zero-initialised, so hooks not assigned below are handed over as zero.
    StatusDrawerHooks h{};
    h.fxu_localsrc = st_fxu_comstatus_localsrc;
    h.fxu_glbsrc = st_fxu_comstatus_glbsrc;
    h.fxu_localtrgt = st_fxu_comstatus_localtrgt;
    h.fxu_glbtrgt = st_fxu_comstatus_glbtrgt;
    return ST_SetDrawerHooks(&h);
}
