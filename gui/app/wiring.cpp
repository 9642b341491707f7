#include "app/wiring.h"

#include "app/page.h"
#include "app/pagelookup.h"
#include "app/saver.h"
#include "app/startup.h"
#include "app/status.h"
#include "app/tally.h"
#include "app/mainloop.h"
#include "app/version.h"
#include "base/device.h"
#include "base/files.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/pagerules.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/scrollbar.h"
#include "draw/window.h"
#include "pages/diag/diag_hooks.h"
#include "pages/diag/engineering.h"
#include "pages/file/all.h"
#include "pages/file/file_hooks.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/install.h"
#include "pages/syssetup/sysconf.h"
#include "services/dropdirs.h"
#include "services/filexfer.h"
#include "services/fmmodel.h"
#include "services/mmregs.h"
#include "services/regcache.h"
#include "tables/pagetable.h"
#include "util/log.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/dw.h"
#include "widgets/fm.h"
#include "widgets/fm2.h"
#include "widgets/frameservices.h"
#include "widgets/hf.h"
#include "widgets/kf.h"
#include "widgets/kp.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/ps.h"
#include "widgets/st.h"
#include "widgets/vf.h"

namespace {

int debugCreate(void*, int) { return Debug_Create(); }
// The error list page: each entry's time and text into list 1 (the entries stay owned by the
// error list), then the file copy.
int errCreate(void*, int)
{
    LS_ClearData(1);
    for (int i = 0; i < Err_GetMax(); ++i) {
        LS_SetData(1, 0, i, Err_GetTime(i));
        LS_SetData(1, 1, i, Err_GetText(i));
    }
    return Err_Create();
}

// By type. Teardown runs every module, always, page frame first and the page's own code last
// (its create(0) then sees no widget of the page); the wheel tries the lists first.
const ObjectFuncs kObjectFuncs[OBJ_TYPE_MAX + 1] = {
    {nullptr, nullptr, 0, 0, nullptr},
    {BA_Create, BA_Proc, 1, 0, nullptr},
    {BT_Create, BT_Proc, 2, 0, nullptr},
    {HF_Create, HF_Proc, 4, 0, nullptr},
    {VF_Create, VF_Proc, 3, 0, nullptr},
    {NB_CreateFromSlot, NB_Proc, 5, 0, nullptr},
    {PS_Create, PS_Proc, 6, 0, nullptr},
    {LS_Create, LS_Proc, 10, 1, LS_ConvPosForWheel},
    {PC_Create, PC_Proc, 14, 0, nullptr},
    {KF_Create, KF_Proc, 11, 0, nullptr},
    {ST_Create, ST_Proc, 13, 0, nullptr},
    {DW_Create, DW_Proc, 7, 2, DW_ConvPosForWheel},
    {FM_Create, FM_Proc, 8, 3, FM_ConvPosForWheel},
    {KP_Create, KP_Proc, 12, 5, KP_ConvPosForWheel},
    {debugCreate, Debug_Proc, 0, 0, nullptr},
    {errCreate, Err_Proc, 0, 0, nullptr},
    {FM2_Create, FM2_Proc, 9, 4, FM2_ConvPosForWheel},
};

int globalTally(int, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    return GlobalTally_Proc((const char*)ax, (const char*)bx, (int)cx);
}

// The frame-memory find window, or its pane, keeps pointer input from the page.
int findGate(int, MsgArg, MsgArg, MsgArg, MsgArg)
{
    return GL_FM_Find_Window || Pane_Exist(GL_FM_Find_PaneID) ? 1 : 0;
}

int binaryTally(uint32_t value, const unsigned char* payload, int length)
{
    return KF_Proc(MSG_BINTALLY, (MsgArg)value, (MsgArg)payload, (MsgArg)length, 0);
}

void wireObjects()
{
    Page_InstallTable(PageTable);
    Page_SearchHook = SearchPageTable;
    // The groups' page rules: each runs on what the one before gave, so the order counts.
    for (PageRule rule : {File_PageRule, Fmem_PageRule, Me_PageRuleMP2Pages, KeyFrame_PageRule, Me_PageRuleMP2Sub,
                          GlobalEffect_PageRule, Me_PageRuleBanks})
        PageRules_Add(rule);
    for (int t = 1; t <= OBJ_TYPE_MAX; ++t)
        Object_Register(t, kObjectFuncs[t]);
    HF_InstallRules(HF_TableRules);
    VF_InstallRules(VF_TableRules);
}

void wireBase()
{
    Net_LineQueuedHook = mm_protcol_get;
    MM_LineCheckHook = mm_protcol_invalid_check;
    Net_TextLinkLostHook = File_LinkLost;
    Device_Mp2StartHook = InitialCommand_MP2;
    Device_FmemV6StartHook = InitialCommand_FmemV6;
    Device_DualLinkStartHook = InitialCommand_DualProcDualLink;
    Device_FxuWipePatternsHook = LoadFxuWipePtn_QLX1444;
    Files_UsbAccessHook = BA_SetUsbAccess;
    Files_DevicesResetHook = FileDevices_Reset;
    ScreenSaver_EndHook = EndScreenSaver;
    ScreenSaver_ShowsHook = IsSaver;
}

void wireServices()
{
    DropDirs_AllSaveHook = AllSave;
    DropDirs_AllLoadHook = AllLoad;
    DropDirs_MacrosClearedHook = MM_Register_Data_All_Delete;
    Xfer_MacroSavedHook = mm_macro_tmpfile_save;
    Xfer_MacroLoadedHook = mm_macro_tmpfile_load;
    Xfer_MacroDroppedHook = mm_macro_tmpfile_del;
    FMCtrl_OutputsClearedHook = [] {
        if (SYS_FmemV6)
            FM2_ClearOutSelect();
        else
            FM_ClearOutSelect();
    };
}

// The page frame's road to the menu macro, diagnostics, frame-memory and favourites pages.
void wireFrame()
{
    Frame_MenuMacroEditHook = [] { return GL_MenuMacro_Edit == 1 ? 1 : 0; };
    Frame_MenuMacroAutoStoreHook = [] { return GL_MenuMacro_AT_Store == 1 ? 1 : 0; };
    Frame_MenuMacroDrawHook = mm_edit_on_draw;
    Frame_MenuMacroInsertHook = mm_event_insert;
    Frame_AllPageSelectHook = allpagedisp_select;
    Frame_AllPageDispHook = AllPageSet_disp;
    Frame_ExternalHddMenuHook = [] { return pc_fmem2_externalhdd_is_disp_menu() ? 1 : 0; };
    Frame_FavouriteColourHook = get_now_btn_color;
}

// The set-up pages that rebuild the program's picture of the installation.
void wireEngSetup()
{
    EngSetup_InitialCommand0Hook = InitialCommand0;
    EngSetup_InitialCommand1Hook = InitialCommand1;
    EngSetup_DeviceTypeHook = Get_DeviceType;
    EngSetup_InitialProgressHook = InitialProgress;
    EngSetup_DeathCommand0Hook = DeathCommand0;
    EngSetup_DeathCommand1Hook = DeathCommand1;
    Install_MenuDetailHook = [](int i) -> const char* {
        return i >= 0 && i < MENU_DETAIL_TEXTS ? GL_MenuDetailInfo[i] : nullptr;
    };
    Install_MenuVersionHook = [] { return (const char*)GL_Version; };
    Install_DeviceVersionHook = Get_DeviceVersion;
    Install_AnalyzeCfgHook = AnalyzeInstallCFG;
    Install_NameUsableHook = DeviceVersion_NameUsable;
    SysConf_InitialCommand2Hook = InitialCommand2;
    Engineering_BuildStampHook = [](int which) -> const char* { return which ? GL_VerTime : GL_VerDate; };
    Engineering_DetailInfoHook = GetMenuDetailInfo;
}

bool g_wired = false;

// Before main: every program and test program that links kw4 starts wired.
[[maybe_unused]] const bool g_wiredAtStart = (Kw4_Wire(), true);

}  // namespace

void Kw4_WireDispatch()
{
    // The order of today's program: the global tally handlers first, then the register cache,
    // the file engine, the frame-memory model and the status receivers see every message; the
    // panes and the window may consume it; the scroll bars see what the page frame's mask lets
    // through; the find window keeps pointer input from the page's objects.
    Dispatch_ClearReceivers();
    Dispatch_AddReceiver({"tally", DISPATCH_TALLY_FIRST, globalTally, 0});
    Dispatch_AddReceiver({"RegisterProc", DISPATCH_OBSERVE, RegisterProc, 0});
    Dispatch_AddReceiver({"FileProc", DISPATCH_OBSERVE, FileProc, 0});
    Dispatch_AddReceiver({"FMCtrlProc", DISPATCH_OBSERVE, FMCtrlProc, 0});
    Dispatch_AddReceiver({"InfoProc", DISPATCH_OBSERVE, InfoProc, 0});
    Dispatch_AddReceiver({"PaneProc", DISPATCH_CONSUME, PaneProc, 0});
    Dispatch_AddReceiver({"WindowProc", DISPATCH_CONSUME, WindowProc, 0});
    Dispatch_AddReceiver({"ScrollBarProc", DISPATCH_OBSERVE, ScrollBarProc, OBJ_BA});
    Dispatch_AddReceiver({"FindWindow", DISPATCH_GATE, findGate, 0});
    Dispatch_SetBinaryTally(binaryTally);
}

void Kw4_Wire()
{
    if (g_wired)
        return;
    g_wired = true;
    wireObjects();
    Kw4_WireDispatch();
    wireBase();
    wireServices();
    wireFrame();
    wireEngSetup();
}
