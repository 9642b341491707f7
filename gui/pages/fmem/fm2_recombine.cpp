// Frame Memory / File / Pair Recombination (couple two pictures of the selected output pair
// into a main and sub key pair, or separate one) and Auto Extraction (the switcher's automatic
// clip extraction, followed through its two progress stages).
#include "pages/fmem/fm2_recombine.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "base/timecode.h"
#include "draw/pane.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_values.h"
#include "pages/fmem/fmem_frame.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/fm2.h"
#include "pages/pagegroups.h"
#include "widgets/rows.h"

// Two pages run here, each through a create function, called with a non-zero flag to set up and
// zero to undo, and a proc function that takes messages. Pair recombination rebuilds both table
// rows in recombi_set after a change, and the same pass decides whether Couple or Separate is
// enabled. Auto extraction is a chain of panes: the question, the extraction progress, the wait
// and a closing message. Tallies move the chain on, and the stored pane IDs tell which stage is
// live and whose pane has just quit.
RecombiRow Recombi[2];
// The start values block extraction: init_extraction_start_btn wants isDualSimul 0 and
// isSupportFormat 1, so the button stays disabled until tallies have changed both.
int AutoExtract_cmdID = 16, AutoExtract_isDualSimul = 1, AutoExtract_isSupportFormat = 0, AutoExtract_Par = 0;
// Zero means no such pane is open. Handlers test for that before they compare an ID with a
// message.
int AutoExtract_YesNoPaneID = 0, AutoExtract_ProgPaneID = 0, VTR_PostProgPaneID = 0, AutoExtract_ErrorID = 0;

namespace {
// The selected output and its processor.
int Select = 0, SelectProc = 0;
// Zero when the question is not on screen, as with the extraction panes.
int Recombi_CouplePaneID = 0, Recombi_SeparatePaneID = 0;
char clip_name[256];
// Path of the video format read, empty until the operation mode tally has come in. It is kept
// because the answer is recognised by comparing its path with this text.
char VideoFormatPNLCmd[64];
// The direct recall setting found on entry to Auto Extraction, put back on leaving.
int savedDirect = 0;

// Compares only the length of path, so an ending such as "#*" in the message does not matter. A
// null ax gives false.
bool isBtn(MsgArg ax, const char* path) { return ax && !strncmp((const char*)ax, path, strlen(path)); }


}  // namespace

// ---------------------------------------------------------------- pair recombination

void recombi_set(int output)
{
    // Clearing the low bit gives the pair's first output: 4 and 5 both give 4, and the rows are
    // then numbered 5 and 6.
    const int first = (output & ~1);
    char number[12];
    for (int row = 0; row < 2; ++row) {
        const int o = first + row;
        RecombiRow& r = Recombi[row];
        // An output without a picture keeps this cleared state: kind 0 and empty cells, which wipe
        // what the row showed before.
        memset(&r, 0, sizeof r);
        snprintf(number, sizeof number, "%d", o + 1);
        // Static, so that the number texts stay valid after the return, like the other cells,
        // which point into Recombi.
        static char cells[2][8];
        qlx_strncpy(cells[row], number, sizeof cells[row]);
        LS_SetData(1, 0, row, cells[row]);
        // Only outputs 0 to 7 are looked up; a higher one is shown as an empty row.
        const Fm2OutInfo* info = o < 8 ? FM2_GetOutInfo(o) : nullptr;
        if (info && info->name[0]) {
            qlx_strncpy(r.full, info->name, sizeof r.full);
            // The first character of a register name tells a sub key picture, 'S', from the rest.
            // It is not part of the shown name of a still, which starts at the second character.
            const bool sub = info->name[0] == 'S';
            if (info->clip) {
                r.kind = 2;
                char clip[16] = "";
                FMCtrl_DivClipName(info->name, clip, nullptr, sizeof clip, 0);
                // Eleven characters and " (S)" make 15, which with the terminator just fills the
                // 16 bytes of r.name. Other names may use all 15.
                snprintf(r.name, sizeof r.name, sub ? "%.11s (S)" : "%.15s", clip);
                qlx_strncpy(r.length, Frame2TC(info->frames, 3), sizeof r.length);
                if (info->extended)
                    strcpy(r.ext, "E");
                if (info->ancillary == 1)
                    strcpy(r.anc, "A");
            } else {
                r.kind = 1;
                snprintf(r.name, sizeof r.name, sub ? "%.11s (S)" : "%.15s", info->name + 1);
                strcpy(r.length, "Still");
            }
            if (info->pair)
                strcpy(r.pair, "P");
        }
        LS_SetData(1, 1, row, r.name);
        LS_SetData(1, 2, row, r.pair);
        LS_SetData(1, 3, row, r.ext);
        LS_SetData(1, 4, row, r.anc);
        // Column 5 is left out: its head in the list table is empty too.
        LS_SetData(1, 6, row, r.length);
    }
    LS_SetNData(1, 2);
    LS_RedrawData(1);
    // Both buttons start disabled, so each case not picked out below leaves them that way.
    BT_SetDisable(49, 1);
    BT_SetDisable(50, 1);
    const RecombiRow &a = Recombi[0], &b = Recombi[1];
    // Both outputs must hold a picture of the same kind, and not the same register twice. An empty
    // first row has kind 0 and ends the test at once.
    if (a.kind && a.kind == b.kind && strcmp(a.full, b.full)) {
        // The full names differ, so if they agree from the second character on, only the first one
        // differs: the two are already main and sub, and can only be separated. Otherwise Couple
        // is offered, provided that the shown names differ as well.
        if (!strcmp(a.full + 1, b.full + 1))
            BT_SetDisable(50, 0);
        else if (strcmp(a.name, b.name))
            BT_SetDisable(49, 0);
    }
}

namespace {
int pc_fmem2_file_pairrecombination_create(int flag)
{
    if (!flag) {
        // Undoes the disabling done on entry; without it the pair button would stay disabled after
        // the page is left.
        FM2_PairBtDisable(0);
        return 1;
    }
    FM2_PairBtDisable(1);
    Select = FM2_GetSelect();
    SelectProc = Select % 2;
    recombi_set(Select);
    if (!FMCtrl2_IsExtendedCapacity())
        LS_SetHeadStr(1, 3, "");
    // In this mode both the Ext and the Anc heads are blanked, whatever the extended capacity test
    // above decided.
    if (isSingleProc_DualLink()) {
        LS_SetHeadStr(1, 3, "");
        LS_SetHeadStr(1, 4, "");
    }
    return 0;
}

// A button press only opens a question. The command goes out later, when the quit message of that
// pane brings the answer 1 in bx.
int pc_fmem2_file_pairrecombination_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_BTNSEL:
        if (isBtn(ax, "LOCAL@Pair Recombination@Couple"))
            Recombi_CouplePaneID = PaneYesNo_Create("Couple", 1, "Are you sure you want to create a pair file?");
        else if (isBtn(ax, "LOCAL@Pair Recombination@Separate"))
            Recombi_SeparatePaneID =
                PaneYesNo_Create("Separate", 1, "Are you sure you want to separate the pair\nfile?");
        break;
    case LMSG_PANEQUIT:
        // The test for a non-zero ID keeps a message with ax 0 from matching when no question is
        // open.
        if (Recombi_CouplePaneID && (int)ax == Recombi_CouplePaneID) {
            Recombi_CouplePaneID = 0;
            // The command carries the pair's first output counted from 0: with output 5 selected
            // it ends in "#4". The page itself shows that output as FM 5.
            if ((int)bx == 1)
                Net_SendCommandFormat("put Frame Mem@Clip@Couple#%d", Select & ~1);
        } else if (Recombi_SeparatePaneID && (int)ax == Recombi_SeparatePaneID) {
            Recombi_SeparatePaneID = 0;
            if ((int)bx == 1)
                Net_SendCommandFormat("put Frame Mem@Clip@Separate#%d", Select & ~1);
        }
        break;
    case LMSG_FMSELCHANGE:
        Select = (int)ax;
        SelectProc = Select % 2;
        LS_ClearData(1);
        recombi_set((int)ax);
        break;
    case LMSG_FMOUTCHANGE:
        // Redraws only if the changed output belongs to the pair on show. With 2 selected, a
        // change of 3 counts, as both give 2, while a change of 4 does not.
        if (((int)ax & ~1) == (Select & ~1)) {
            LS_ClearData(1);
            recombi_set((int)ax);
        }
        break;
    case LMSG_FMCTRLCHANGE:
        if ((int)bx == 2) {
            LS_ClearData(1);
            recombi_set(Select);
        }
        break;
    default:
        break;
    }
    return 0;
}
}  // namespace

// ---------------------------------------------------------------- auto extraction

namespace {
// One result code and the text shown for it.
struct ErrorText {
    int code;
    const char* text;
};
// The search stops at the null text, so new codes belong above the last entry. Each text ends in
// an empty line, which keeps texts apart when several are appended to one pane.
const ErrorText AutoExtractError[] = {
    {-1, "ERROR (-1).\n\n"},
    {-2, "Create thumbnail failed. (-2).\n\n"},
    {-3, "Red Symbol file not match. (-3).\n\n"},
    {-4, "Blue Symbol file not match. (-4).\n\n"},
    {-5, "No data between two symbol files. (-5).\n\n"},
    {-6, "Clip video data lost. (-6).\n\n"},
    {-7, "V/K data not match. (-7).\n\n"},
    {-8, "Cannot find symbol file. (-8).\n\n"},
    {-9, "FM file auto extraction is running. (-9).\n\n"},
    {-10, "Clip frame error. (-10).\n\n"},
    {-11, "FM 1394 HDD Backup or Restore is \nprocessing. (-11).\n\n"},
    {-12, "Clip not found. (-12).\n\n"},
    {-13, "Clip is playing or being edited. (-13).\n\n"},
    {-14, "Clip register error. (-14).\n\n"},
    {-15, "Can't extract pair clip. (-15).\n\n"},
    {-16, "FM DDR/VTR Backup/Restore is running. (-16).\n\n"},
    {-50, "Clip id not enough. (-50).\n\n"},
    {-51, "Still frame on FM 2nd board. (-51).\n\n"},
    {-52, "Clip frame number can't be ODD in 720P \nformat. (-52).\n\n"},
    {0, nullptr},
};

// Null when no file area exists; callers must check for it.
FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }

// The first error opens a pane and later ones are added to it while it is still there. Pane_Exist
// is asked as well because a stored ID alone does not prove that the pane is still open.
void autoextract_error_pane_message(const char* title, int code)
{
    const char* text = autoextract_get_error_message(code);
    if (AutoExtract_ErrorID && Pane_Exist(AutoExtract_ErrorID))
        Pane_AppendMessage(AutoExtract_ErrorID, text);
    else
        AutoExtract_ErrorID = PaneMessage_Create(title, 2, text);
}

// Asks for confirmation and sends nothing yet. With no list or no selected entry no pane opens.
void auto_extract_exec()
{
    FmFileList* l = list();
    if (!l)
        return;
    // Roughly 90 characters of fixed text and at most 255 of the name fit in 400.
    char text[400];
    for (int i = 0; i < l->count; ++i) {
        if (!l->entries[i]->selected)
            continue;
        // The name is copied here because the start command is built only after the answer, in
        // auto_extract_process.
        qlx_strncpy(clip_name, FM2_GetFileListName(l, i), sizeof clip_name);
        snprintf(text, sizeof text,
                 "This operation will cause the data to be\ndeleted.\n\n%.255s\n\nAre you sure you want to extract ?",
                 clip_name);
        AutoExtract_YesNoPaneID = PaneYesNo_Create("Extraction", 1, text);
    }
}

// Runs once the operator has agreed. It forgets the panes of an earlier run, so that a new error
// opens a pane of its own.
void auto_extract_process()
{
    AutoExtract_Par = 0;
    VTR_PostProgPaneID = 0;
    AutoExtract_ErrorID = 0;
    // The pane ID has to be set by the time the result arrives: auto_extract_start_tly drops an
    // error when no progress pane is open.
    AutoExtract_ProgPaneID = PaneProgress_Create("Extraction", "Extracting now ...", 1);
    Net_SendCommandFormat("put %d@Frame Mem@Clip@Auto Extract@Start#M%s", AutoExtract_cmdID, clip_name);
}

// First stage. The value must have three fields, the second being what is left to do; anything
// else is ignored.
void auto_extract_progress_tly(const char* value)
{
    const std::vector<std::string> f = fm2_fields(value);
    int p;
    if (f.size() != 3 || !fm2_number(f[1], &p))
        return;
    // The number counts down, so a field of 30 shows as 70 and 0 shows as 100.
    AutoExtract_Par = 100 - p;
    if (AutoExtract_ProgPaneID)
        PaneProgress_SetProg(AutoExtract_ProgPaneID, AutoExtract_Par, "");
    if (AutoExtract_Par >= 100 && AutoExtract_ProgPaneID) {
        Pane_Quit(AutoExtract_ProgPaneID);
        // With the ID at zero, a later quit message for this pane is not taken for a cancel by the
        // proc. The waiting pane opened next marks the second stage.
        AutoExtract_ProgPaneID = 0;
        VTR_PostProgPaneID = PaneProgress_Create("Extraction", "Please wait for a while.", 1);
    }
}

// Second stage, with the same field layout and countdown as the first. It uses AutoExtract_Par
// again, so the value starts over from low numbers.
void vtr_post_progress_tly(const char* value)
{
    const std::vector<std::string> f = fm2_fields(value);
    int p;
    if (f.size() != 3 || !fm2_number(f[1], &p))
        return;
    AutoExtract_Par = 100 - p;
    if (VTR_PostProgPaneID)
        PaneProgress_SetProg(VTR_PostProgPaneID, AutoExtract_Par, "");
    // The completion message depends on the waiting pane: if the operator has closed it, its ID is
    // zero and the end of the work passes without a message.
    if (AutoExtract_Par >= 100 && VTR_PostProgPaneID) {
        Pane_Quit(VTR_PostProgPaneID);
        VTR_PostProgPaneID = 0;
        PaneMessage_Create("Extraction", 0, "Extraction was completed.");
    }
}

// Only a negative result matters here; zero and positive ones are left to the progress notices. A
// value of -12 in the second field closes the open progress pane and shows "Clip not found."
void auto_extract_start_tly(const char* value)
{
    const std::vector<std::string> f = fm2_fields(value);
    int r;
    if (f.size() != 2 || !fm2_number(f[1], &r) || r >= 0)
        return;
    if (AutoExtract_ProgPaneID) {
        Pane_Quit(AutoExtract_ProgPaneID);
        AutoExtract_ProgPaneID = 0;
    } else if (VTR_PostProgPaneID) {
        Pane_Quit(VTR_PostProgPaneID);
        VTR_PostProgPaneID = 0;
    } else {
        // No progress pane means that no extraction is being followed on this panel, so the error
        // is not shown.
        return;
    }
    autoextract_error_pane_message("Extraction", r);
}

// The daemon sends the result and both progress notices to the clients registered on the
// start path; the progress paths have no rows of their own to subscribe.
void subscribe(const char* verb)
{
    Net_SendCommandFormat("%s %d@Frame Mem@Clip@Auto Extract@Start", verb, AutoExtract_cmdID);
}

int pc_fmem2_file_autoextraction_create(int flag)
{
    if (!flag) {
        fm2_leave_file_page();
        subscribe("remove");
        Fm2Page.Direct_recall_onoff = savedDirect;
        return 1;
    }
    // The selection here never recalls.
    savedDirect = Fm2Page.Direct_recall_onoff;
    // Must come after the copy into savedDirect, or the operator's setting would be lost.
    Fm2Page.Direct_recall_onoff = 0;
    FmFileArea* a = fm2_new_file_area(1, 198, 322, 5);
    Fm2Page.File_area = a;
    // Without a file area the page still opens; the start button then stays disabled because
    // list() returns null.
    if (a) {
        Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
        init_recall_file_list(FM2_KIND_BOTH);
        FM2_DispFileArea(a);
        init_selected_idx();
    }
    Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    // Set before subscribing, because the number is part of the path. Leaving the page removes the
    // path with the same stored number.
    AutoExtract_cmdID = SYS_MySwrMax < 3 ? 16 : 32;
    subscribe("add");
    // First of two linked reads: the answer to this one makes the proc ask for the panel's video
    // format. The range check protects the index into SYS_PnlName.
    if (SYS_MyPnl >= 0 && SYS_MyPnl < DEV_NAMES)
        Net_SendCommandFormat("read Engineering Setup@System@System Config@System Operation Mode@%s",
                              SYS_PnlName[SYS_MyPnl]);
    init_extraction_start_btn(0);
    return 0;
}

// Tallies are dealt with first and go no further. The page's own buttons and panes come next, and
// what is left goes to the shared fm2_recall_proc, after which the start button is worked out
// again from the new selection.
int pc_fmem2_file_autoextraction_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    const char* path = type == MSG_TALLY && ax ? (const char*)ax : nullptr;
    // Meant for tallies only: in other messages bx can be a plain number, such as a pane's answer,
    // and must not be read as text.
    const char* value = bx ? (const char*)bx : "";
    if (path) {
        if (strstr(path, "@Frame Mem@Clip@Auto Extract@Start"))
            auto_extract_start_tly(value);
        else if (strstr(path, "@Frame Mem@Clip@Progress AutoExtract"))
            auto_extract_progress_tly(value);
        else if (strstr(path, "@Frame Mem@Progress Post-Process"))
            vtr_post_progress_tly(value);
        else if (!strncmp(path, "Engineering Setup@System@System Config@System Operation Mode@", 61)) {
            // A mode that starts with "Dual Simul" blocks extraction. The format asked for next
            // settles the other half of the condition.
            AutoExtract_isDualSimul = !strncmp(value, "Dual Simul", 10);
            if (SYS_MyPnl >= 0 && SYS_MyPnl < DEV_NAMES) {
                snprintf(VideoFormatPNLCmd, sizeof VideoFormatPNLCmd,
                         "Engineering Setup@System@Format@Video Format@PNL%d", SYS_MyPnl);
                Net_SendCommandFormat("read %s", VideoFormatPNLCmd);
            }
            init_extraction_start_btn(0);
        } else if (VideoFormatPNLCmd[0] && !strcmp(path, VideoFormatPNLCmd)) {
            const std::vector<std::string> f = fm2_fields(value);
            if (f.size() == 2) {
                const char* fmt = f[1].c_str();
                // Leading blanks would defeat the comparison of the first five characters.
                while (*fmt == ' ')
                    ++fmt;
                // Formats starting with "1080p" are ruled out, and others, such as one starting
                // with "1080i", are accepted.
                AutoExtract_isSupportFormat = strncmp(fmt, "1080p", 5) != 0;
                init_extraction_start_btn(0);
            }
        }
        return 0;
    }
    if (type == LMSG_BTNSEL && isBtn(ax, "LOCAL@Frame Mem@Clip@AutoExtract@Start")) {
        auto_extract_exec();
        return 0;
    }
    if (type == LMSG_BTNSEL && isBtn(ax, "LOCAL@Frame Mem@File@Delete@Find")) {
        GL_FM_Find_Indicator = 0;
        GL_FM_Find_PaneID = PaneFind_Create(600, 376, GL_FM_Find_Indicator);
        return 0;
    }
    // Quit messages that match none of the four IDs go on to the shared handling below.
    if (type == LMSG_PANEQUIT) {
        if (AutoExtract_YesNoPaneID && (int)ax == AutoExtract_YesNoPaneID) {
            AutoExtract_YesNoPaneID = 0;
            if ((int)bx == 1)
                auto_extract_process();
            return 0;
        }
        // The code clears this ID itself when a stage ends or fails, so a match means that the
        // pane was closed while extraction was running, and the cancel command is sent.
        if (AutoExtract_ProgPaneID && (int)ax == AutoExtract_ProgPaneID) {
            AutoExtract_ProgPaneID = 0;
            Net_SendCommandFormat("put %d@Frame Mem@Clip@Auto Extract@Cancel#", AutoExtract_cmdID);
            return 0;
        }
        // Closing the waiting pane sends no command; it only stops the display of the second
        // stage.
        if (VTR_PostProgPaneID && (int)ax == VTR_PostProgPaneID) {
            VTR_PostProgPaneID = 0;
            return 0;
        }
        if (AutoExtract_ErrorID && (int)ax == AutoExtract_ErrorID) {
            AutoExtract_ErrorID = 0;
            return 0;
        }
    }
    // Selection, knobs, folders and find as on the other file-area pages.
    fm2_recall_proc(FM2_KIND_BOTH, type, ax, bx, cx);
    (void)dx;
    // A new selection or knob turn keeps the current entry (1), while a changed folder or file
    // list moves it back to the first one (0).
    if (type == LMSG_FMREGSEL || type == LMSG_KNOBVAR)
        init_extraction_start_btn(1);
    else if (type == LMSG_FMFOLDERCHANGE || type == LMSG_FMCTRLCHANGE)
        init_extraction_start_btn(0);
    else if (type == LMSG_PANEQUIT)
        init_extraction_start_btn(1);
    return 0;
}
}  // namespace

// Never returns null. An unlisted code such as -20 gives "ERROR (-20)." from a static buffer,
// which the next unlisted code overwrites, so the caller must not free the result or keep it for
// long. Code 0 counts as unlisted, as the search ends before comparing the last entry.
const char* autoextract_get_error_message(int code)
{
    static char text[64];
    for (const ErrorText* e = AutoExtractError; e->text; ++e)
        if (e->code == code)
            return e->text;
    snprintf(text, sizeof text, "ERROR (%d).\n\n", code);
    return text;
}

// Sets button 54 from the two tallied conditions and the selected entry. With keep at 0 the
// current entry is first reset to the top of the list, or to -1 if the list is empty.
void init_extraction_start_btn(int keep)
{
    if (!(AutoExtract_isDualSimul == 0 && AutoExtract_isSupportFormat == 1)) {
        BT_SetDisable(54, 1);
        return;
    }
    FmFileList* l = list();
    if (!keep && l)
        l->current = l->count > 0 ? 0 : -1;
    if (!l || l->current < 0) {
        BT_SetDisable(54, 1);
        return;
    }
    if (l->count == 0)
        return;
    // The first selected entry decides, not the current one. With nothing selected the button
    // keeps its state.
    int first = -1;
    for (int i = 0; i < l->count && first < 0; ++i)
        if (l->entries[i]->selected)
            first = i;
    if (first < 0)
        return;
    // Only an entry of kind 1 that is not a pair enables the start.
    if (l->entries[first]->kind != 1)
        BT_SetDisable(54, 1);
    else
        BT_SetDisable(54, FM2_IsFileListPair(l, first) ? 1 : 0);
}

// Only forgets the state: it closes no pane and sends nothing.
void Recombine_Reset()
{
    memset(Recombi, 0, sizeof Recombi);
    Select = SelectProc = 0;
    Recombi_CouplePaneID = Recombi_SeparatePaneID = 0;
    AutoExtract_cmdID = 16;
    AutoExtract_isDualSimul = 1;
    AutoExtract_isSupportFormat = 0;
    AutoExtract_Par = 0;
    AutoExtract_YesNoPaneID = AutoExtract_ProgPaneID = VTR_PostProgPaneID = AutoExtract_ErrorID = 0;
    clip_name[0] = VideoFormatPNLCmd[0] = 0;
}

// ---------------------------------------------------------------- tables and rows

ButtonDef bt_fmem2_file_pairrecombination[] = {
    BT_BUTTON(49, "Couple", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Pair Recombination@Couple#*"),
    BT_BUTTON(50, "Separate", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 513),
              "LOCAL@Pair Recombination@Separate#*"),
    BT_JUMPTO(53, "Still >\nRecall", nullptr, BT_RECT(504, 448, 588, 513), "25110000"),
    BT_JUMPTO(54, "Clip >\nRecall", nullptr, BT_RECT(602, 448, 686, 513), "25210000"),
    BT_END,
};

// The list has ID 1 and two rows, matching the list number and rows that recombi_set fills.
// Columns moved here must be moved there too.
ListDef ls_fmem2_file_pairrecombination[] = {
    LS_ROW(1, 7, 2, 100, 196, LS_COLS("FM", "Name", "Pair", "Ext", "Anc", "", "Duration"),
           LS_COLS(45, 245, 33, 33, 33, 145, 65), LS_COLS(1, 1, 1, 1, 1, 1, 999), 0, 1, 0, 196, 265, 0),
    LS_END,
};

// Button 54 is the one that init_extraction_start_btn switches; on the pair page the same ID is a
// jump to another page.
ButtonDef bt_fmem2_file_autoextraction[] = {
    BT_BUTTON(10, "Find", nullptr, BTT_FIND, BT_RECT(602, 198, 686, 246), "LOCAL@Frame Mem@File@Delete@Find#*"),
    BT_BUTTON(54, "Extraction\nStart", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513),
              "LOCAL@Frame Mem@Clip@AutoExtract@Start#*"),
    BT_END,
};

// The status line of the current entry, above the file area.
ListDef ls_fmem2_file_autoextraction[] = {
    LS_ROW(1, 7, 1, 109, 146, LS_COLS("No", "Name", "Pair", "Ext", "Anc", "", "Duration"),
           LS_COLS(50, 220, 32, 32, 32, 130, 65), LS_COLS(1, 1, 1, 1, 1, 1, 9999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

KnobDef nb_fmem2_file_autoextraction[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x03, "Viewer", NBF_TIMECODE, 0, 0, "Panel@Common@Knob2", 10),
    NB_END,
};

ProcDef pc_fmem2_file_pairrecombination = {pc_fmem2_file_pairrecombination_proc,
                                           pc_fmem2_file_pairrecombination_create};
ProcDef pc_fmem2_file_autoextraction = {pc_fmem2_file_autoextraction_proc, pc_fmem2_file_autoextraction_create};

// Ties each page number to its tables and handlers. The handlers address buttons by ID and by
// path, so those in the tables above must stay in step with them.
const PageRecord PageRows_Fmem2Recombine[] = {
    PAGE_GROUP_ROW(0x25410000, PAGE_NAMES("Frame Memory", "File", "Pair Recombination"),
                   PAGE_MAIN_FRAME(vf_fmem2, 4, hf_fmem2_file, 1), PAGE_BT(bt_fmem2_file_pairrecombination),
                   PAGE_LS(ls_fmem2_file_pairrecombination), PAGE_NB(nb_non),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_file_pairrecombination, 0), PAGE_PC(pc_fmem2_file_pairrecombination)),
    PAGE_GROUP_ROW(0x25420000, PAGE_NAMES("Frame Memory", "File", "Auto Extraction"),
                   PAGE_MAIN_FRAME(vf_fmem2, 4, hf_fmem2_file, 2), PAGE_BT(bt_fmem2_file_autoextraction),
                   PAGE_LS(ls_fmem2_file_autoextraction), PAGE_NB(nb_fmem2_file_autoextraction),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_clip_ancillaryenable, 0), PAGE_PC(pc_fmem2_file_autoextraction)),
    PAGE_ROWS_END,
};
