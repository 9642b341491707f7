// The inhibit text of the group top pages that stand in while a file transfer runs.
#include "widgets/file_inhibit.h"

#include "draw/tdl.h"

namespace {
int inhibitCreate(int on)
{
    if (!on)
        return 1;
    TDL_SymbolS(120, 100, FILE_INHIBIT_TEXT, 9, 0xFFFFFF);
    TDL_UpdateRect(100, 70, 700, 200);
    return 0;
}
int inhibitProc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
}  // namespace

ProcDef pc_file_bkgdfiletransfer = {inhibitProc, inhibitCreate};
