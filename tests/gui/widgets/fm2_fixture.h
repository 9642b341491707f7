#pragma once
// The frame-memory widget with folders on a test page: a started kw4 whose text link stays
// down (the lines stay queued for the test), a page holding an FM2 object and a recorder of
// the widget's local messages, and a frame-memory model the test fills by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/scrollbar.h"
#include "gui/widgets/widget_fixture.h"
#include "support/procs.h"
#include "pages/fmem/fmem_frame.h"
#include "services/fmmodel.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/syspath.h"
#include "widgets/fm2.h"

namespace fm2fix {

constexpr PageId kPage = 0x25110000;    // a folder-generation page
constexpr PageId kMePage = 0x11760000;  // an M/E clip transition page
constexpr PageId kPlayPage = 0x25220000;

struct FmMsg {
    int type;
    long a, b;
    std::string text;
};

inline std::vector<FmMsg>& fmMsgs()
{
    static std::vector<FmMsg> m;
    return m;
}

inline int fmRecorder(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg)
{
    switch (type) {
    case LMSG_FMOUTCHANGE: fmMsgs().push_back({type, (long)a, 0, b ? (const char*)b : ""}); break;
    case LMSG_FMREGSEL: fmMsgs().push_back({type, (long)a, (long)b, c && a >= 0 && a < 100000 ? (const char*)c : ""}); break;
    case LMSG_FMPAIRCHANGE:
    case LMSG_FMSELCHANGE:
    case LMSG_FMFOLDERCHANGE: fmMsgs().push_back({type, (long)a, (long)b, ""}); break;
    default: break;
    }
    return 0;
}

// The program log as it stands, its rotated files included: in a long run the log can
// rotate between a line and the look for it.
inline std::string logText() { return ReadRotatedLog(PanelPath(Log_GetFileName())); }

inline std::vector<FmMsg> msgsOf(int type)
{
    std::vector<FmMsg> out;
    for (auto& m : fmMsgs())
        if (m.type == type)
            out.push_back(m);
    return out;
}

// The left tabs remember the sub-page last shown under them: a test that leaves a page
// puts back what it found, so that the next one opens the tab's first page.
class TabMemory {
public:
    TabMemory()
    {
        for (int i = 0; i < kTabs && vf_fmem2[i].id; ++i)
            saved_[i] = vf_fmem2[i].page;
    }
    ~TabMemory()
    {
        for (int i = 0; i < kTabs && vf_fmem2[i].id; ++i)
            vf_fmem2[i].page = saved_[i];
    }

private:
    static constexpr int kTabs = 16;
    uint32_t saved_[kTabs] = {};
};

// The model, filled by hand: registers, stills, clips and folders.
struct Model {
    int next = 0;
    void reset(int registers)
    {
        FMCtrl_Quit();
        FMCtrl_InitClipStillList();
        FMCtrl_ThumbReset();
        SYS_FmemRegMax = registers;
        next = 0;
        if (registers > 0) {
            FmemReg = (FmemRegRecord*)GDL_Calloc(registers, sizeof(FmemRegRecord));
            FmemReg2 = (FmemRegRecord*)GDL_Calloc(registers, sizeof(FmemRegRecord));
        }
    }
    void clear()
    {
        FMCtrl_InitClipStillList();
        FMCtrl_Quit();
        FMCtrl_ThumbReset();
        Extended_Capacity = 0;
    }
    // A stored register of the normal area (or the extended one); its id.
    int reg(const char* name, int folder, bool extended = false)
    {
        const int i = next++;
        FmemRegRecord& r = (extended ? FmemReg2 : FmemReg)[i];
        r.stored = 1;
        r.name[std::string(name).copy(r.name, sizeof r.name - 1)] = 0;
        r.folder = folder;
        return extended ? i + FM_EXT_BASE : i;
    }
    // A still with a main and/or sub register; stills are added in name order.
    int still(const char* name, int folder = 0, bool main = true, bool sub = false, bool extended = false)
    {
        std::string m = std::string("M") + name, s = std::string("S") + name;
        const int mi = main ? reg(m.c_str(), folder, extended) : -1;
        const int si = sub ? reg(s.c_str(), folder, extended) : -1;
        Still_list = (FmStill*)GDL_Realloc(Still_list, (Still_num + 1) * sizeof(FmStill));
        Still_list[Still_num] = {mi, si, folder};
        return Still_num++;
    }
    // A clip of frames main frames and subFrames sub frames ("M<name>0001" ...).
    int clip(const char* name, int frames, int subFrames = 0, int folder = 0, bool extended = false)
    {
        Clip_list = (FmClip*)GDL_Realloc(Clip_list, (Clip_num + 1) * sizeof(FmClip));
        FmClip& c = Clip_list[Clip_num];
        memset(&c, 0, sizeof c);
        c.main = (int32_t*)GDL_Malloc(sizeof(int32_t) * (frames > 0 ? frames : 1));
        c.sub = (int32_t*)GDL_Malloc(sizeof(int32_t) * (subFrames > 0 ? subFrames : 1));
        char n[16];
        for (int f = 0; f < frames; ++f) {
            snprintf(n, sizeof n, "M%s%04d", name, f + 1);
            c.main[c.main_num++] = reg(n, folder, extended);
        }
        for (int f = 0; f < subFrames; ++f) {
            snprintf(n, sizeof n, "S%s%04d", name, f + 1);
            c.sub[c.sub_num++] = reg(n, folder, extended);
        }
        c.folder = folder;
        c.ancillary = 255;
        return Clip_num++;
    }
    // The used folders, slot by slot, with ids 0, 1, ...
    static void folders(std::initializer_list<const char*> names)
    {
        int slot = 0;
        for (const char* n : names) {
            snprintf(Folder_list[slot].name, sizeof Folder_list[slot].name, "%s", n);
            Folder_list[slot].id = slot;
            Folder_list[slot].free = 0;
            ++slot;
        }
        Folder_num = slot;
    }
};

// The text link stays down: lines stay queued for the test.
inline void quietLink()
{
    Net_TestReset();
    Net_TestSetAutoConnect(false);
}

// The queued lines without their line feed; the queue is emptied.
inline std::vector<std::string> takeLines()
{
    std::vector<std::string> out;
    for (std::string l : Net_PeekTextQueue()) {
        if (!l.empty() && l.back() == '\n')
            l.pop_back();
        out.push_back(l);
    }
    quietLink();
    return out;
}

// Takes the queued lines: true when one of them is want.
inline bool tookLine(const std::string& want)
{
    for (const std::string& l : takeLines())
        if (l == want)
            return true;
    return false;
}

// An output tally of a clip frame name (bit 7 of the first byte set), and of any other value.
inline void clipTally(int n, const char* regName)
{
    std::string v = regName;
    v[0] = (char)(v[0] | 0x80);
    std::string p = "Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(n);
    SendMessage(MSG_TALLY, (MsgArg)p.c_str(), (MsgArg)v.c_str(), Hash(p.c_str()), 0);
}
inline void outTally(int n, const char* value)
{
    std::string p = "Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(n);
    SendMessage(MSG_TALLY, (MsgArg)p.c_str(), (MsgArg)value, Hash(p.c_str()), 0);
}

class Fm2Test : public wfix::PageObjectTest {
protected:
    explicit Fm2Test(Fmem2Def* def = &fm_fmem2_still_recall) : def_(def) {}
    void SetUp() override
    {
        static ProcDef proc = {fmRecorder, nullptr};
        FM2_ResetState();
        model_.reset(1024);
        std::vector<PageRecord> rows;
        for (PageId id : {kPage, kMePage, kPlayPage})
            rows.push_back({id, {"Frame Memory", "Test"}, {{OBJ_FM2, def_, 0}, {OBJ_PC, &proc, 0}, {0, nullptr, 0}}, 0});
        install(rows);
        SYS_FmemV6 = 1;  // the folder generation's pages exist only then
        quiet();
        ASSERT_EQ(CreatePage(kPage), 0);
        quiet();
        fmMsgs().clear();
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        model_.clear();
        FM2_ResetState();
        SYS_FmemV6 = 0;
        Device_Preset();
        Net_TestReset();
        fmMsgs().clear();
    }
    static void quiet() { quietLink(); }
    static std::vector<std::string> take() { return takeLines(); }
    static void tick(int ms = 10) { SendMessage(MSG_TICK, ms, 0, 0, 0); }
    Fmem2Def* def_;
    Model model_;
};

}  // namespace fm2fix
