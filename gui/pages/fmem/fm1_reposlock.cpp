// Frame Memory / Reposition / Lock (first generation): the reposition mode, position and
// centring of an output, and its lock. In pair mode the pair's first output carries both.
#include <cstdio>

#include "pages/fmem/fm1_pages.h"
#include "widgets/fm.h"

// Drives two pages that share one selected output and point their buttons at the frame memory
// commands naming it. The button tables start with LOCAL commands, which the bind functions
// replace with full paths when a page opens, the selection moves or pair mode changes. The create
// and proc templates take the bind function as a parameter, so both pages run the same message
// handling and differ only in what is bound.
HFDef hf_fmem_reposlock[] = {
    HF_ROW(1, "Reposition", 0x21310000),
    HF_ROW(2, "Lock", 0x21320000),
    HF_END,
};

KnobDef fm1::nb_fmem_reposlock_repos_repos_normal[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "LOCAL", 10),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "LOCAL", 10),
    NB_END,
};
KnobDef fm1::nb_fmem_reposlock_repos_repos_blackwhite[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "LOCAL", 10),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "LOCAL", 10),
    NB_END,
};

ButtonDef bt_fmem_reposlock_repos[] = {
    FM1_PAIR_BUTTONS,
    BT_BUTTON(18, "V/K Mode", nullptr, BTT_TOGGLE, BT_RECT(210, 272, 294, 337), "Frame Mem@Edit@Freeze@V/K Mode#*"),
    BT_ROW(33, "Normal", "Reposition", BTT_SELECT_CLEAR, BT_RECT(112, 360, 196, 425), BT_NORMAL,
           fm1::nb_fmem_reposlock_repos_repos_normal, 1, "LOCAL#Normal", "LOCAL#true"),
    BT_ROW(34, "Black &\nWhite", "Reposition", BTT_SELECT_CLEAR, BT_RECT(210, 360, 294, 425), BT_NORMAL,
           fm1::nb_fmem_reposlock_repos_repos_blackwhite, 1, "LOCAL#Black & White", "LOCAL#true"),
    BT_BUTTON(35, "Center", nullptr, BTT_EXECUTE, BT_RECT(308, 360, 392, 425), "LOCAL#*"),
    BT_END,
};

ButtonDef bt_fmem_reposlock_lock[] = {
    FM1_PAIR_BUTTONS,
    BT_ROW(33, "Lock", nullptr, BTT_TOGGLE, BT_RECT(112, 360, 196, 425), BT_NORMAL, 0, 1, "LOCAL#Normal"),
    BT_END,
};

namespace {

int Select;

// Select counts from 0, the FM number in a path from 1. Pair mode drops the low bit first: Select
// 5 becomes 4 and gives FM5, without pair mode it gives FM6.
int outputO() { return (FM_IsPair() ? Select & ~1 : Select) + 1; }
int procA() { return FM_IsPair() ? 1 : (Select & 1) + 1; }

void bindKnobs()
{
    // The knobs may belong to another button, so commands are set only while Normal or Black &
    // White (33, 34) owns them.
    const int owner = BT_GetKnobAssign();
    if (owner != 33 && owner != 34)
        return;
    char path[128];
    snprintf(path, sizeof path, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM%d", Select + 1);
    NB_SetCommand(1, path);
    snprintf(path, sizeof path, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM%d", Select + 1);
    NB_SetCommand(2, path);
}

void bindRepos()
{
    char line[160];
    const char* const kModes[2] = {"Normal", "Black & White"};
    // kModes must keep the order of buttons 33 and 34, since b picks both the button and the mode.
    // Slot 0 sets the mode, slot 1 switches on edit enable for the processor.
    for (int b = 0; b < 2; ++b) {
        snprintf(line, sizeof line, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d#%s", outputO(), kModes[b]);
        BT_SetCommand_NoAdd(33 + b, 0, line);
        snprintf(line, sizeof line, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#true", procA());
        BT_SetCommand(33 + b, 1, line);
    }
    snprintf(line, sizeof line, "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM%d#*", outputO());
    BT_SetCommand(35, 0, line);
    bindKnobs();
}

void bindLock()
{
    char line[128];
    snprintf(line, sizeof line, "Frame Mem@Reposition/Lock@Lock@Lock@FM%d#Normal", outputO());
    BT_SetCommand_NoAdd(33, 0, line);
}

template <void (*Bind)()>
int create(int flag)
{
    if (!flag)
        return 1;
    Select = FM_GetSelect();
    Bind();
    return 0;
}

template <void (*Bind)()>
int proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_FMPAIRCHANGE: Bind(); break;
    case LMSG_FMSELCHANGE:
        Select = (int)ax;
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
        Bind();
        break;
    case LMSG_KNOBCREATE:
        // The lock page has a button 33 too, which the owner check in bindKnobs would accept, so
        // the knobs are bound for the reposition page only.
        if (Bind == bindRepos)
            bindKnobs();
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_fmem_reposlock_repos = {proc<bindRepos>, create<bindRepos>};
ProcDef pc_fmem_reposlock_lock = {proc<bindLock>, create<bindLock>};
