// Placeholder until the data services land.
#include "services/services.h"

int RegisterProc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int FileProc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int FMCtrlProc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
void FMCtrl_Quit() {}
void FMCtrl_InitClipStillList() {}
