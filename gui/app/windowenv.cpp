// The window layer's view of the program: the drawing layer reaches the page table, the
// tally handlers, the knob column and the favourites only through this table, the region pane
// the device model through its own.
#include "app/windowenv.h"

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/pagelookup.h"
#include "draw/region.h"
#include "draw/window.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/me/me_hooks.h"
#include "services/filexfer.h"
#include "widgets/ba.h"
#include "widgets/nb.h"

// Fills two local tables and hands each over whole. The lambdas read their globals when they are
// called, so the drawing layer gets present values, not those of install time.
void Window_InstallEnv()
{
    // Value-initialised, so an entry that gets no assignment below is null instead of holding a
    // stray pointer.
    WindowEnv e{};
    e.ticks = Kw4_GetTicks;
    e.delay = Kw4_Delay;
    e.pageExists = [](uint32_t id) { return SearchPageTable(id) ? 1 : 0; };
    // Just records the wanted id in GL_CreatePage; no page is built inside this call.
    e.createPage = [](uint32_t id) { GL_CreatePage = id; };
    e.nowPage = []() -> uint32_t { return GL_NowPage; };
    e.isUserPages = [](uint32_t id) { return IsUserPages(id); };
    e.sendDummyTally = [](const char* line) { return SendDummyTally(line); };
    e.sendCommand = Net_SendCommand;
    e.refSwrType = []() { return SYS_RefSwrType; };
    e.pnlMFFP = []() { return SYS_PnlMFFP; };
    e.transferBusy = []() {
        // A transfer found by the second check stops counting as busy once
        // GL_Progressbar_Restore_End is set, while one found by the first check counts regardless
        // of that flag.
        return BkgdFileTransfer_Check(0) || (BkgdHDDTransfer_Check(0) && !GL_Progressbar_Restore_End)
                   ? 1 : 0;
    };
    e.favouriteFree = add_faverite_set_data_area;
    e.addFavourite = []() { add_favorite_put_shortcut_set(); };
    e.setPagebtn = [](int on) { BA_SetPagebtn(on); };
    e.clockStamp = []() { HW_Clock_Stamp(); };
    e.knobSetVar = []() -> const char* { return GL_KnobSetVar; };
    e.knobSendValue = [](double v) { NB_SendValue(v); };
    e.knobSendTrim = [](double v) { NB_SendTrimValue(v); };
    e.knobSetSelect = [](int id) { NB_SetSelect(id); };
    e.knobInfo = NB_GetKnob_info;
    e.knobSendValue2 = [](int id, double v) { NB_SendValue2(id, v); };
    e.putShortcutPage = [](uint32_t id) { edit_put_shortcut_page_set(id); };
    e.putShortcutMacro = [](uint32_t macro) { edit_put_shortcut_macro_set(macro); };
    e.convBarToRet = conv_bar_to_ret;
    e.hslToRgb = HSLtoRGB;
    e.signalFormat = SignalFormat_SD_HD_Get;
    Window_SetEnv(e);

    // The region pane's switcher and effects-unit cells.
    RegionEnv r{};
    r.swrMax = []() { return SYS_MySwrMax; };
    // An empty slot, or an index of DEV_MAX or more, gives an empty text, so the region pane gets
    // a readable string and needs no null check.
    r.swrName = [](int i) -> const char* { return i < DEV_MAX && DEV_MySwr[i] ? DEV_MySwr[i]->name : ""; };
    // 0 for an empty slot is also what Device_ModelType gives for a code it does not know.
    r.swrModelType = [](int i) { return i < DEV_MAX && DEV_MySwr[i] ? DEV_MySwr[i]->model_type : 0; };
    r.fxuMax = []() { return SYS_MyFxuMax; };
    r.fxuName = [](int i) -> const char* { return i < DEV_MAX && DEV_MyFxu[i] ? DEV_MyFxu[i]->name : ""; };
    r.dualProcDualLink = isDualProc_DualLink;
    Region_SetEnv(r);
}
