// The Frame Memory File pages: widgets, page controllers, the file-type selector and the
// register-side fill from the frame-memory model.
#include "pages/file/fm_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/page.h"
#include "services/fmdataport.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/file/category.h"
#include "pages/file/category_edit.h"
#include "pages/file/file_frame.h"
#include "pages/file/fm_edit.h"
#include "pages/file/fm_find.h"
#include "pages/file/fm_transfer.h"
#include "pages/file/transfer.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"

// The frame-memory object with every pane off (widgets/fm2.h names another FmFileEntry).
struct Fmem2Def;
extern Fmem2Def fm_non;

// Left edge of the type selector, whose four buttons stand 69 apart. It moves from 334 to 265 with
// extended capacity, to make room for the two further types. Drawing and touch both start from it,
// so a button is hit where it is drawn.
int FileTypeX = 334;
// Set when a button has to be drawn again; the next tick draws it and clears the flag in
// fmem_filetype_draw.
int FileType_Redraw[4] = {0, 0, 0, 0};

namespace {

enum { TYPE_Y = 126, TYPE_W = 62, TYPE_H = 48, PAGE_COLOUR = 0x100E18 };
// These must stay equal to the ids of the two folder buttons in bt_fm_dual, which are written
// there as plain numbers.
enum { BT_FOL_A = 9, BT_FOL_B = 10 };
enum { BTC_DEV = 1, BTC_DIR = 2, BTC_FOL = 3, BTC_RENAME = 4, BTC_DELETE = 5, BTC_CONVERT = 6 };

// The open folder pull-down of each list, 0 for none. The quit message of a pane is matched
// against these to find the list it answers for.
int FolA_PaneID = 0, FolB_PaneID = 0, FolC_PaneID = 0;
// One item more than a folder list has rows, for the end mark. All three pull-downs share the
// array, and its items point at the names inside the folder list.
PaneItem FolItems[FOLDER_LIST_MAX + 1];
// Tells which of the two pages is on screen. The create functions set it before they fill a list,
// since refreshPage and the find messages go by it.
bool gEditPage = false;

ListDef ls_fm_dual[] = {
    LS_ROW(1, 3, 10, 100, 198, LS_COLS("No", "Name", "Ext"), LS_COLS(45, 110, 45), LS_COLS(1, 1, 999), 0, 0, 1, 198,
           440, 1),
    LS_ROW(2, 3, 10, 450, 198, LS_COLS("No", "Name", "Ext"), LS_COLS(45, 110, 45), LS_COLS(1, 1, 999), 0, 0, 1, 198,
           440, 1),
    LS_END,
};
ButtonDef bt_fm_dual[] = {
    BT_BUTTON(1, "Register", nullptr, BTT_PULLDOWN, BT_RECT(100, 80, 194, 122), FILE_CMD "Device A#*"),
    BT_BUTTON(2, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(200, 80, 294, 122), FILE_CMD "Dir A#*"),
    BT_BUTTON(3, "HDD", nullptr, BTT_PULLDOWN, BT_RECT(408, 80, 502, 122), FILE_CMD "Device B#*"),
    BT_BUTTON(4, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(508, 80, 602, 122), FILE_CMD "Dir B#*"),
    BT_BUTTON(5, "Save", nullptr, BTT_TRANSFER_RIGHT, BT_RECT(357, 210, 440, 274), FILE_CMD "L to R#*"),
    BT_BUTTON(6, "Load", nullptr, BTT_TRANSFER_LEFT, BT_RECT(357, 310, 440, 374), FILE_CMD "R to L#*"),
    BT_BUTTON(7, "File Edit", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 512), FILE_CMD "Detail A#*"),
    BT_BUTTON(8, "File Edit", nullptr, BTT_EXECUTE, BT_RECT(462, 448, 546, 512), FILE_CMD "Detail B#*"),
    BT_BUTTON(9, "DEFAULT", nullptr, BTT_PULLDOWN, BT_RECT(300, 80, 394, 122), FILE_CMD "Fol A#*"),
    BT_BUTTON(10, "DEFAULT", nullptr, BTT_PULLDOWN, BT_RECT(608, 80, 702, 122), FILE_CMD "Fol B#*"),
    BT_BUTTON(11, "Find", nullptr, BTT_FIND, BT_RECT(100, 125, 184, 173), FILE_CMD "Sort/Find A#*"),
    BT_BUTTON(12, "Find", nullptr, BTT_FIND, BT_RECT(608, 125, 692, 173), FILE_CMD "Sort/Find B#*"),
    BT_END,
};
// Knobs 1 and 2 move the selection of lists A and B; knob 3 sets the number of selected rows,
// which both lists share.
KnobDef nb_fm_dual[] = {
    NB_ROW(1, "List L", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(2, "List R", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_ROW(3, "Num", NBF_INT, 1, 1, "Panel@Common@Knob2", 10),
    NB_END,
};

// The four empty headings, columns 6 to 9, get the region group names from buttonsEdit;
// fmem_list_show fills the cells below them.
ListDef ls_fm_edit[] = {
    LS_ROW(1, 10, 10, 100, 198,
           LS_COLS("No", "Name", "Pair", "Ext", "Ancillary", "Date/Time", "", "", "", ""),
           LS_COLS(45, 105, 40, 40, 70, 130, 40, 40, 35, 5), LS_COLS(1, 1, 1, 1, 1, 1, 999), 0, 0, 1, 198, 440, 1),
    LS_END,
};
ButtonDef bt_fm_edit[] = {
    BT_BUTTON(BTC_DEV, "Register", nullptr, BTT_PULLDOWN, BT_RECT(100, 80, 194, 122), FILE_CMD "Device C#*"),
    BT_BUTTON(BTC_DIR, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(200, 80, 294, 122), FILE_CMD "Dir C#*"),
    BT_BUTTON(BTC_FOL, "DEFAULT", nullptr, BTT_PULLDOWN, BT_RECT(300, 80, 394, 122), FILE_CMD "Fol C#*"),
    BT_BUTTON(BTC_RENAME, "Rename", nullptr, BTT_KEYBOARD, BT_RECT(112, 448, 196, 512), FILE_CMD "Rename#*"),
    BT_BUTTON(BTC_DELETE, "Delete", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 512), FILE_CMD "Delete#*"),
    BT_BUTTON(BTC_CONVERT, "Clip ->\nExt Clip", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 512),
              FILE_CMD "Convert#*"),
    BT_BUTTON(7, "Find", nullptr, BTT_FIND, BT_RECT(608, 125, 692, 173), FILE_CMD "Sort/Find C#*"),
    BT_END,
};
// The count knob keeps id 3 as on the dual page, so typeInit sets the same knob for either page.
KnobDef nb_fm_edit[] = {
    NB_ROW(1, "List", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(3, "Num", NBF_INT, 1, 1, "Panel@Common@Knob2", 10),
    NB_END,
};

int& devOf(int k) { return k == 0 ? DevA : k == 1 ? DevB : DevC; }
int& maxOf(int k) { return k == 0 ? ListMaxA : k == 1 ? ListMaxB : ListMaxC; }
int& selOf(int k) { return k == 0 ? ListSelA : k == 1 ? ListSelB : ListSelC; }
// Lists A and C are both list widget 1, each on its own page; B is widget 2.
int lsOf(int k) { return k == 1 ? 2 : 1; }

// Extended capacity alone is not enough: a single processor in dual link offers no extended types.
bool extendedOffered() { return FMCtrl2_IsExtendedCapacity() && !isSingleProc_DualLink(); }

void redrawTypes()
{
    for (int i = 0; i < 4; i++)
        FileType_Redraw[i] = 1;
}

// Knob ranges, selection and ALL after a list changed.
int typeInit(int k)
{
    // Only 2 means the File Edit page; with any other k both lists of the dual page are set, as
    // they share one row count. The row totals have to be up to date first, which fmem_list_show
    // sees to.
    if (k == 2) {
        ListNumMax = std::max(1, ListMaxC);
        ListNum = std::max(1, std::min(ListNum, ListNumMax));
        // An empty list gives min(sel, -1) and then max(0, -1), so the selection rests at 0 and
        // the knob at 1.
        ListSelC = std::max(0, std::min(ListSelC, ListMaxC - 1));
        NB_SetMinMax(1, 1, std::max(ListMaxC, 1));
        NB_SetMinMax(3, 1, ListNumMax);
        NB_SetVar(1, ListSelC + 1);
        NB_SetVar(3, ListNum);
        LS_SetFromN(1, ListSelC, std::min(ListNum, std::max(ListMaxC, 1)), 3);
        // ALL lights when the count reaches its maximum, so also for a list with one row or none,
        // where both are 1.
        LS_SetALL(1, ListNum >= ListNumMax);
        FromToC_Redraw = 1;
        return 0;
    }
    // The longer list sets the limit. With 5 rows in A and 20 in B the count may go up to 20; at
    // 12, A marks its 5 rows and B marks 12.
    ListNumMax = std::max(1, std::max(ListMaxA, ListMaxB));
    ListNum = std::max(1, std::min(ListNum, ListNumMax));
    for (int j = 0; j < 2; j++) {
        selOf(j) = std::max(0, std::min(selOf(j), maxOf(j) - 1));
        NB_SetMinMax(j + 1, 1, std::max(maxOf(j), 1));
        NB_SetVar(j + 1, selOf(j) + 1);
        LS_SetFromN(lsOf(j), selOf(j), std::min(ListNum, std::max(maxOf(j), 1)), 3);
        LS_SetALL(lsOf(j), ListNum >= ListNumMax);
    }
    NB_SetMinMax(3, 1, ListNumMax);
    NB_SetVar(3, ListNum);
    FromToA_Redraw = FromToB_Redraw = 1;
    return 0;
}

void buttonsDual()
{
    dual_init();  // device, directory and arrow captions of the framework
    BT_SetCaption(BT_FOL_A, FolA);
    BT_SetCaption(BT_FOL_B, FolB);
    typeInit(0);
}

void buttonsEdit()
{
    BT_SetCaption(BTC_DEV, DevStrC);
    BT_SetCaption(BTC_DIR, DirC);
    // A register name has no directory part, so there is nothing to choose.
    BT_SetDisable(BTC_DIR, DevC == FDEV_REGISTER);
    BT_SetCaption(BTC_FOL, FolC);
    int back = 0;
    // Clip to Ext Clip needs the extended types to be offered. The way back does not, so extended
    // clips can still be converted when the selector no longer shows them. The first call has
    // already set back when the second part reads it.
    const int shown = fm_convert_shown(&back) && extendedOffered() ? 1 : (fm_convert_shown(&back) && back);
    BT_SetCutoffEx(BTC_CONVERT, shown ? 0 : 1);
    if (shown)
        BT_SetCaption(BTC_CONVERT, back ? "Ext Clip ->\nClip" : "Clip ->\nExt Clip");
    for (int g = 0; g < 4; g++) {
        const char* name = PaneRegion_GetGrpName(FM_GROUP, g);
        LS_SetHeadStr(1, 6 + g, name ? name : "");
    }
    typeInit(2);
}

int refreshPage()
{
    // The rows are shown before the buttons are set, because fmem_list_show stores the row total
    // that typeInit clamps the selection and knobs with.
    if (gEditPage) {
        fmem_list_show(2);
        buttonsEdit();
        Detail_Redraw = 1;
    } else {
        fmem_list_show(0);
        fmem_list_show(1);
        buttonsDual();
    }
    return 0;
}

void fill(int k)
{
    // A register list has its rows at once. A file list is shown empty here and gets its rows when
    // its find ends, through common and refreshPage.
    fm_list_init(k);
    fmem_list_show(k);
}

// The folder pull-down of list k.
int folSel(int k, int x, int y, int& pane)
{
    int* count;
    DirListEntry* list = fm_follist(k, &count);
    if (*count <= 0)
        return -1;
    int n = 0;
    // Item ids are row + 1, so answer 1 is row 0, "DEFAULT"; folChange takes the 1 off again.
    for (; n < *count && n < FOLDER_LIST_MAX; n++)
        FolItems[n] = {n + 1, list[n].name, 0};
    FolItems[n] = {-1, nullptr, 0};
    pane = PanePullDown_Create(FolItems, x, y);
    return 0;
}

int folChange(int k, int id)
{
    int* count;
    DirListEntry* list = fm_follist(k, &count);
    // The answer is checked against the folder list as it is now, not as it was when the pane
    // opened. Outside it the folder stays and -1 tells the caller not to refill.
    if (id < 1 || id > *count)
        return -1;
    qlx_strncpy(fm_folder_buf(k), list[id - 1].name, 16);
    return 0;
}

int fromTo(int k, int x)
{
    (k == 0 ? FromToA_Redraw : k == 1 ? FromToB_Redraw : FromToC_Redraw) = 0;
    const int rows = maxOf(k), sel = selOf(k);
    // With 20 rows, selection 4 and a count of 3 the text is "5 ... 7"; with a count of 1 it is
    // "5". A list of one row or none shows "1".
    char text[32] = "1";
    if (rows > 1)
        snprintf(text, sizeof text, ListNum == 1 ? "%d" : "%d ... %d", sel + 1, sel + std::min(rows, ListNum));
    TDL_FillRectS(x, 178, x + 100, 197, PAGE_COLOUR);
    TDL_SymbolS(x, 179, text, 7, 0xFFFFFF);
    TDL_UpdateRect(x, 178, x + 100, 197);
    return 0;
}

// One cell of a register row for each of my switchers.
void addRegisterRow(int k, int row, int index, int area, int kind, int pair, int ancillary, const char* name)
{
    // Twelve is the number of slots searched in a region group; the cell's slot is the switcher
    // index itself. The number stays 0, since a register cell is found through its model index.
    for (int j = 0; j < SYS_MySwrMax && j < 12; j++) {
        FmFileInfo i{};
        i.index = index, i.area = area, i.kind = (int16_t)kind, i.pair = (int16_t)pair;
        // Only the value 1 counts as ancillary; any other answer of the model is stored as 0.
        i.ancillary = ancillary == 1 ? 1 : 0;
        i.group = 0, i.slot = j, i.switcher = j;
        qlx_strncpy(i.name, name ? name : "", sizeof i.name);
        fm_cell_add(k, row, &i, "");
    }
}

void touchType(int x, int y, bool edit)
{
    if (y < TYPE_Y || y > TYPE_Y + 45)
        return;
    // Each button takes 60 of its 69 units, so a touch in the gap selects nothing: from 334 the
    // first reaches to 393 and the second starts at 403. Types not on offer are refused by the
    // selection functions, not here.
    for (int i = 0; i < 4; i++)
        if (x >= FileTypeX + 69 * i && x < FileTypeX + 69 * i + 60) {
            if (edit)
                fmem_edit_filetype_sel(i);
            else
                fmem_filetype_sel(i);
        }
}

void tickTypes()
{
    for (int i = 0; i < 4; i++)
        if (FileType_Redraw[i])
            fmem_filetype_draw(i);
}

}  // namespace

int fmem_type_offered(int i)
{
    if (i == FMTYPE_STILL || i == FMTYPE_CLIP)
        return 1;
    // An index outside the four types also gives 0, so callers may pass one unchecked.
    return (i == FMTYPE_EXTCLIP || i == FMTYPE_ALL) && extendedOffered() ? 1 : 0;
}

int fmem_register_init(int k, int folder)
{
    // The folder position becomes the model's folder id, which stills and clips carry. The rows
    // are numbered from 0, so list k has to be empty before this runs.
    const int id = FMCtrl_GetIsFolderId(folder);
    const int t = fm_filetype();
    int row = 0;
    auto still = [&](int s, int area) {
        const FmStill* st = FMCtrl_GetStill(s);
        if (!st || st->folder != id || FMCtrl_IsStillExtended(s) != area)
            return;
        // The row number advances only for a still that passed the test, which keeps the rows
        // without gaps while s runs over the whole model.
        addRegisterRow(k, row++, s, area, FM_KIND_STILL, FMCtrl_IsStillPair(s), FMCtrl_GetStillAncillary(s),
                       FMCtrl_GetStillName(s));
    };
    // On the register side All means the stills of both areas, normal ones first and extended ones
    // after them; clips are listed under their own two types.
    if (t == FMTYPE_STILL || t == FMTYPE_ALL) {
        for (int s = 0; s < FMCtrl_GetStillNum(); s++)
            still(s, 0);
        if (t == FMTYPE_ALL)
            for (int s = 0; s < FMCtrl_GetStillNum(); s++)
                still(s, 1);
    } else {
        // Clip and Ext Clip differ by the area only: both kinds of row are stored as FM_KIND_CLIP.
        const int area = t == FMTYPE_EXTCLIP ? 1 : 0;
        for (int c = 0; c < FMCtrl_GetClipNum(); c++) {
            const FmClip* cl = FMCtrl_GetClip(c);
            if (!cl || cl->folder != id || FMCtrl_IsClipExtended(c) != area)
                continue;
            addRegisterRow(k, row++, c, area, FM_KIND_CLIP, FMCtrl_IsClipPair(c), FMCtrl_GetClipAncillary(c),
                           FMCtrl_GetClipName(c));
        }
    }
    return 0;
}

int fmem_list_show(int k)
{
    const FmList& l = fm_list(k);
    const int ls = lsOf(k);
    // The stored row total is what typeInit, fromTo and editSel work with, so this has to run
    // after each change of rows and before any of them.
    maxOf(k) = (int)l.rows.size();
    LS_ClearData(ls);
    for (int r = 0; r < (int)l.rows.size(); r++) {
        const FmRow& row = l.rows[r];
        LS_SetData(ls, 0, r, NumStr(r + 1));
        // A row without a name keeps its number but shows none of its attributes.
        const bool named = row.name[0] != 0;
        LS_SetData(ls, 1, r, row.name);
        // The column order differs by page: Ext is column 2 on the dual page but column 3 in File
        // Edit, where Pair stands before it. extendedCapacity sets the headings to match.
        if (k < 2) {
            LS_SetData(ls, 2, r, named ? ExtStr[row.area ? 1 : 0] : "");
        } else if (named) {
            LS_SetData(ls, 2, r, PairStr[row.pair ? 1 : 0]);
            LS_SetData(ls, 3, r, ExtStr[row.area ? 1 : 0]);
            LS_SetData(ls, 4, r, AncillaryStr[row.ancillary ? 1 : 0]);
            LS_SetData(ls, 5, r, row.date);
        }
        if (k == 2)
            for (int g = 0; g < 4; g++) {
                // The group's name: plain with a visible cell, dimmed with hidden ones only.
                int shown = 0, hidden = 0;
                for (const FmCell& c : row.cells)
                    if (c.info.group == g)
                        (c.hidden ? hidden : shown)++;
                // A group with no cell in this row stays blank, so an empty field and a grey name
                // tell "not there" from "there but not selected".
                const char* name = PaneRegion_GetGrpName(FM_GROUP, g);
                LS_SetData(ls, 6 + g, r, (shown || hidden) && name ? name : "");
                LS_SetStatus(ls, 6 + g, r, shown ? 0 : LST_GREY);
            }
        // Grey when none of the row's cells is visible.
        LS_SetHStatus(ls, r, fm_existnum(row) ? 0 : LST_GREY);
    }
    LS_SetNData(ls, (int)l.rows.size());
    LS_RedrawData(ls);
    return 0;
}

int fmemdetail_detail_draw()
{
    // Beside the folder button: the selected row's number, name and date, then the switchers
    // that hold it, white when their region is selected, grey when not.
    enum { X1 = 400, X2 = 697, Y1 = 80, Y2 = 122 };
    Detail_Redraw = 0;
    TDL_FillRectS(X1, Y1, X2, Y1 + 17, 0x003241);
    TDL_FillRectS(X1, Y1 + 18, X2, Y2, 0x081928);
    const FmList& l = fm_list(2);
    // An empty list leaves the selection at 0, so the test against the row count is what keeps
    // this from reading a row that does not exist.
    if (ListSelC >= 0 && ListSelC < (int)l.rows.size()) {
        const FmRow& r = l.rows[ListSelC];
        char text[40];
        snprintf(text, sizeof text, "%d:  %s", ListSelC + 1, r.name);
        TDL_SymbolS(X1 + 6, Y1 + 1, text, 3, 0xB4FFC8);
        TDL_SymbolS(X1 + 160, Y1 + 1, r.date, 3, 0xB4FFC8);
        int x = X1 + 6;
        for (const FmCell& c : r.cells) {
            const int sw = c.info.switcher & 0xFF;
            const DeviceRecord* d = sw < SYS_MySwrMax ? DEV_MySwr[sw] : nullptr;
            // A cell without a known device is skipped and takes no space. Names start at 406 and
            // stand 48 apart, so the sixth at 646 is the last one drawn; the next would start at
            // 694, past the limit of 657.
            if (!d || x > X2 - 40)
                continue;
            TDL_SymbolS(x, Y1 + 23, d->name, 2, c.hidden ? 0x464646 : 0xFFFFFF);
            x += 48;
        }
    }
    TDL_UpdateRect(X1, Y1, X2, Y2);
    return 0;
}

int fmem_filetype_draw(int i)
{
    if (i < 0 || i >= 4)
        return -1;
    FileType_Redraw[i] = 0;
    const int x = FileTypeX + 69 * i, y = TYPE_Y;
    if (!fmem_type_offered(i)) {
        // A type that is no longer offered is painted over in the page colour, since its button
        // may still be on screen.
        TDL_FillRect(x - 1, y - 1, x + 61, y + 47, PAGE_COLOUR);
    } else {
        TDL_Put(x, y, FileType[i] ? G_PSELm_on : G_PSELm_off);
        TDL_Symbol(x + 5, y + 10, FileTypeStr[i], 3, FileType[i] ? 0x000000 : 0xFFFFFF);
    }
    TDL_UpdateRect(x - 1, y - 1, x + 61, y + 47);
    return 0;
}

int fmem_filetype_sel(int i)
{
    // The type already selected is refused too, so touching it again costs no rebuild.
    if (i < 0 || i >= 4 || FileType[i] || !fmem_type_offered(i))
        return -1;
    // The new type is set first, because fm_list_type_init picks the rows by the current type.
    // Both lists share the type and are rebuilt together; only then can typeInit clamp the
    // selections to the new totals.
    fm_set_filetype(i);
    redrawTypes();
    for (int k = 0; k < 2; k++) {
        fm_list_type_init(k);
        fmem_list_show(k);
    }
    typeInit(0);
    return 0;
}

int fmem_edit_filetype_sel(int i)
{
    if (i < 0 || i >= 4 || FileType[i] || !fmem_type_offered(i))
        return -1;
    fm_set_filetype(i);
    redrawTypes();
    // Only list C is rebuilt, since A and B are not on screen; buttonsEdit then also renews the
    // Convert button.
    fm_list_type_init(2);
    fmem_list_show(2);
    buttonsEdit();
    return 0;
}

namespace {
int extendedCapacity(bool edit)
{
    const bool ext = extendedOffered();
    // Without this the selected type could be one that has no button. It changes the type but not
    // the rows, which is why the create functions call it before they fill their lists.
    if (!ext && (FileType[FMTYPE_EXTCLIP] || FileType[FMTYPE_ALL]))
        fm_set_filetype(FMTYPE_STILL);
    if (edit) {
        // The heading goes blank when there is no extended area to tell apart.
        LS_SetHeadStr(1, 3, ext ? "Ext" : "");
    } else {
        LS_SetHeadStr(1, 2, ext ? "Ext" : "");
        LS_SetHeadStr(2, 2, ext ? "Ext" : "");
    }
    FileTypeX = FMCtrl2_IsExtendedCapacity() ? 265 : 334;
    redrawTypes();
    return 0;
}
}  // namespace

int fmem_extended_capacity() { return extendedCapacity(false); }
int fmemdetail_extended_capacity() { return extendedCapacity(true); }

namespace {

int dualCreate(int on)
{
    // Runs on entry and on leaving, before anything else.
    fmem_find_reset();
    if (!on) {
        // Leaving the page frees the rows of its lists and takes back the refresh function, so
        // that a later list change does not draw this page's widgets over another page.
        fm_list_clear(0);
        fm_list_clear(1);
        FmPageRefresh = nullptr;
        return 1;
    }
    gEditPage = false;
    FmPageRefresh = refreshPage;
    RegionGrp = FM_GROUP;
    BA_SetRegionGrp(RegionGrp);
    // Has to be set before the first fill, as a register list gets its rows through this function.
    FmRegisterInitFunc = fmem_register_init;
    // Only one side may show the registers: a list coming back with both on Register is put
    // on the data disk.
    if (DevA == FDEV_REGISTER && DevB == FDEV_REGISTER)
        dual_devB_change(512);
    Get_FMDataPortStatus();
    FileTypeX = FMCtrl2_IsExtendedCapacity() ? 265 : 334;
    // May put the type back to Still, so it comes before the fills; otherwise the lists would be
    // built for a type that is not offered.
    fmem_extended_capacity();
    fill(0);
    fill(1);
    // Comes after the fills, since captions, knob ranges and selections depend on the filled
    // lists.
    buttonsDual();
    bkgdfiletransfer_progressbar_restore();
    return 0;
}

int editCreate(int on)
{
    fmem_find_reset();
    if (!on) {
        // Only list C belongs to this page; the dual page clears A and B when it is left itself.
        fm_list_clear(2);
        FmPageRefresh = nullptr;
        return 1;
    }
    gEditPage = true;
    FmPageRefresh = refreshPage;
    RegionGrp = FM_GROUP;
    BA_SetRegionGrp(RegionGrp);
    FmRegisterInitFunc = fmem_register_init;
    FileTypeX = FMCtrl2_IsExtendedCapacity() ? 265 : 334;
    fmemdetail_extended_capacity();
    fill(2);
    buttonsEdit();
    Detail_Redraw = 1;
    return 0;
}

// The find labels of the lists; a stale label reaches no list.
int listOfFind(MsgArg label)
{
    // Label 0 is refused first, so that a find id holding 0 matches no message.
    if (!label)
        return -1;
    if ((int)label == FileFindIDA)
        return 0;
    if ((int)label == FileFindIDB)
        return 1;
    if ((int)label == FileFindIDC)
        return 2;
    return -1;
}

// Messages both pages treat alike; true when handled.
bool common(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    if (type == LMSG_FILESTATUS && ax == FREQ_FIND) {
        const int k = listOfFind(bx);
        // A result counts only for a list of the page on screen. It is merged into the entries
        // alone; no rows are built or drawn until the find ends.
        if (k >= 0 && (gEditPage ? k == 2 : k < 2))
            fm_find_tly((const char*)cx, (const char*)dx, k);
        // The message counts as handled even when its label is stale or its list is on the other
        // page, so the page procedures do not see it again.
        return true;
    }
    if (type == LMSG_FINDSTATUS && ax == FREQ_FIND) {
        const int k = listOfFind(bx);
        if (k >= 0 && (gEditPage ? k == 2 : k < 2)) {
            // Rows are built from all merged files at once, then the page is drawn from them.
            fm_find_end_tly(k);
            refreshPage();
        }
        return true;
    }
    if ((type == LMSG_FILESTATUS || type == LMSG_FINDSTATUS) && ax == FREQ_LISTDIR) {
        // No check of the page is needed here: fm_follist_tly finds the list by the label and
        // ignores one it does not know.
        fm_follist_tly(type, (int)bx, (const char*)cx, (const char*)dx);
        return true;
    }
    return false;
}

void refill(int k)
{
    // The fill comes first, because the captions and knob ranges are set from what it leaves
    // behind.
    fill(k);
    buttonsDual();
}

// The lists, knobs, Device, Dir, arrows and their panes are the dual list page's.
const FileDualOps kDual{fm_dual_a2b_sel, fm_dual_b2a_sel, nullptr, refill};

int dualProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    // The find function sees every message first, then the part common to both pages; what either
    // one takes goes no further.
    if (fmem_find_proc(0, type, ax, bx, cx, dx) || common(type, ax, bx, cx, dx))
        return 0;
    switch (type) {
    case MSG_TICK:
        if (FromToA_Redraw)
            fromTo(0, 190);  // right of the Find button, which reaches below y 178
        if (FromToB_Redraw)
            fromTo(1, 470);
        tickTypes();
        break;
    case MSG_DOWN: touchType((int)ax, (int)bx, false); break;
    case LMSG_BTNSEL:
        if (IsPath(ax, FILE_CMD "Fol A"))
            folSel(0, 310, 130, FolA_PaneID);
        else if (IsPath(ax, FILE_CMD "Fol B"))
            folSel(1, 570, 130, FolB_PaneID);
        else if (IsPath(ax, FILE_CMD "Sort/Find A"))
            sort_find_sel(0);
        else if (IsPath(ax, FILE_CMD "Sort/Find B"))
            sort_find_sel(1);
        else if (IsPath(ax, FILE_CMD "Detail A") || IsPath(ax, FILE_CMD "Detail B")) {
            // File Edit opens on the folder and selection of the list it was called from.
            // Recording that list's device and directory as the last ones of C makes
            // fm_folder_follow see no change; otherwise it would put the folder back to "DEFAULT".
            // All of this has to be in place before the page changes in the last step.
            const int k = IsPath(ax, FILE_CMD "Detail A") ? 0 : 1;
            qlx_strncpy(FolC, fm_folder(k), 16);
            DevC_OLD = devOf(k);
            qlx_strncpy(DirC_OLD, k == 0 ? DirA : DirB, 16);
            ListSelC = selOf(k);
            k == 0 ? dual_detailA_sel() : dual_detailB_sel();
        } else
            FileDual_Proc(kDual, type, ax, bx, cx, dx);
        break;
    case LMSG_PANEQUIT: {
        // The ids are 0 while no pull-down is open, so a pane number of 0 must not match them. A
        // pane that is neither folder pull-down goes to the dual page's own handler.
        const int pane = (int)ax, answer = (int)bx;
        int list = -1, rc = -1;
        if (pane && pane == FolA_PaneID)
            rc = folChange(0, answer), list = 0, FolA_PaneID = 0;
        else if (pane && pane == FolB_PaneID)
            rc = folChange(1, answer), list = 1, FolB_PaneID = 0;
        else
            FileDual_Proc(kDual, type, ax, bx, cx, dx);
        // Only a valid choice refills, and only the list whose folder changed.
        if (list >= 0 && rc == 0)
            refill(list);
        break;
    }
    case LMSG_PANEREGION:
        // Which cells are hidden depends on the selected regions, so both lists are filled anew.
        fill(0);
        fill(1);
        buttonsDual();
        break;
    case LMSG_FMCTRLCHANGE:
        // A thumbnail that arrived (flag 1) changes no list.
        if ((int)bx == 1)
            break;
        // Only register lists follow the model; a file list shows what its find returned and stays
        // as it is.
        for (int k = 0; k < 2; k++)
            if (devOf(k) == FDEV_REGISTER) {
                fm_list_type_init(k);
                fmem_list_show(k);
            }
        typeInit(0);
        break;
    case LMSG_FMFOLDERCHANGE:
        // The loop stops at the first register list, since only one side may show the registers.
        for (int k = 0; k < 2; k++)
            if (devOf(k) == FDEV_REGISTER) {
                fm_list_type_init(k);
                fmem_list_show(k);
                break;
            }
        // The folder captions are set again, because the list's folder may have gone and been
        // replaced by "DEFAULT".
        buttonsDual();
        fmem_extended_capacity();
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH: FileDual_Proc(kDual, type, ax, bx, cx, dx); break;
    default: break;
    }
    return 0;
}

int editSel(int row)
{
    // An empty list refuses every row, so the selection is not moved.
    if (row < 0 || row >= ListMaxC)
        return -1;
    // Keeps the whole block of selected rows inside the list: with 20 rows and a count of 5,
    // choosing row 18 starts the block at 15, which ends it on row 19, the last one. A count above
    // the total starts it at 0.
    ListSelC = std::max(0, std::min(row, ListMaxC - ListNum));
    LS_SetFromN(1, ListSelC, ListNum, 0);
    NB_SetVar(1, ListSelC + 1);
    FromToC_Redraw = 1;
    Detail_Redraw = 1;
    return 0;
}

int editProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    // The first argument is 1 for this page and 0 for the dual page.
    if (fmem_find_proc(1, type, ax, bx, cx, dx) || common(type, ax, bx, cx, dx))
        return 0;
    switch (type) {
    case MSG_TICK:
        if (FromToC_Redraw)
            fromTo(2, 120);
        if (Detail_Redraw)
            fmemdetail_detail_draw();
        tickTypes();
        break;
    case MSG_DOWN: touchType((int)ax, (int)bx, true); break;
    case LMSG_LISTSEL:
        if (ax == 1)
            editSel((int)bx);
        break;
    case LMSG_KNOBVAR:
        // Knob values count from 1, rows from 0. On an empty list the knob rests at 1, which is
        // above the total of 0 and is ignored.
        if (ax == 1 && (int)bx >= 1 && (int)bx <= ListMaxC)
            editSel((int)bx - 1);
        else if (ax == 3 && (int)bx >= 1 && (int)bx <= ListNumMax) {
            // The new count has to be stored before editSel, which clamps the start row and marks
            // the rows by it.
            ListNum = (int)bx;
            editSel(std::min(ListSelC, std::max(0, ListMaxC - ListNum)));
        }
        break;
    case LMSG_LISTFLASH:
        if (ax == 1) {
            // With ALL lit every row is selected, otherwise a single one. A count above 1 starts
            // at row 0, so that the block covers the list from its top.
            ListNum = LS_GetALL(1) > 0 ? ListNumMax : 1;
            if (ListNum > 1)
                ListSelC = 0;
            typeInit(2);
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, FILE_CMD "Fol C"))
            folSel(2, 310, 130, FolC_PaneID);
        else if (IsPath(ax, FILE_CMD "Rename"))
            fm_single_rename_sel();
        else if (IsPath(ax, FILE_CMD "Delete"))
            fm_single_delete_sel();
        else if (IsPath(ax, FILE_CMD "Convert"))
            single_convert_sel();
        else if (IsPath(ax, FILE_CMD "Sort/Find C"))
            sort_find_sel(2);
        break;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax, answer = (int)bx;
        if (pane && pane == DetailDelete_PaneID) {
            fm_single_delete_exec(answer);
        } else if (pane && pane == FolC_PaneID) {
            // The id is cleared whatever the answer is, since the pane is gone; the refill follows
            // only when the folder was changed.
            FolC_PaneID = 0;
            if (folChange(2, answer) == 0) {
                fill(2);
                buttonsEdit();
            }
        }
        break;
    }
    case LMSG_PANEREGION:
        fill(2);
        buttonsEdit();
        break;
    case LMSG_FMCTRLCHANGE:
    case LMSG_FMFOLDERCHANGE:
        // As on the dual page, flag 1 leaves the rows unchanged.
        if (type == LMSG_FMCTRLCHANGE && (int)bx == 1)
            break;
        // The rows come first, as both branches below clamp the selection to the total stored by
        // fmem_list_show.
        if (DevC == FDEV_REGISTER) {
            fm_list_type_init(2);
            fmem_list_show(2);
        }
        // A folder change can affect the folder caption and the types on offer; any other model
        // change needs only the knobs and the selection.
        if (type == LMSG_FMFOLDERCHANGE) {
            buttonsEdit();
            fmemdetail_extended_capacity();
        } else {
            typeInit(2);
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_file2_fmem = {dualProc, dualCreate};
ProcDef pc_file2_fmem_detail = {editProc, editCreate};

// Both pages are rows of one table, each with its own lists, buttons and knobs. Ids start again at
// 1 on each page, so a widget id has a meaning only together with the page on screen.
const PageRecord PageRows_FileFmem[] = {
    PAGE_GROUP_ROW(0x71510200, PAGE_NAMES("File", "Frame Memory", "Frame Memory"),
        PAGE_FRAME(base_file_main, 0, vf_file, 5, hf_file_fmem, 1), PAGE_LS(ls_fm_dual), PAGE_BT(bt_fm_dual),
        PAGE_NB(nb_fm_dual), PAGE_SLOT(OBJ_FM2, &fm_non, 0), PAGE_PC(pc_file2_fmem)),
    PAGE_ROW(0x71510201, PAGE_NAMES("File", "Frame Memory", "Frame Memory", "File Edit"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_sub, 0x71510000), PAGE_SLOT(OBJ_LS, ls_fm_edit, 0),
                        PAGE_SLOT(OBJ_BT, bt_fm_edit, 0), PAGE_SLOT(OBJ_NB, nb_fm_edit, 0),
                        PAGE_SLOT(OBJ_PC, &pc_file2_fmem_detail, 0))),
    PAGE_ROWS_END,
};
