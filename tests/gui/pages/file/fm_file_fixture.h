#pragma once
// The frame-memory File lists in a started kw4: two switchers SWR1 (SWR001D001) and SWR2
// (SWR002D002) selected in the frame-memory region group, an empty frame-memory model of 100
// registers an area that a test fills with stills and clips, and the lists emptied before
// and after.
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "gui/pages/file/file_fixture.h"
#include "pages/file/fm_edit.h"
#include "pages/file/fm_lists.h"
#include "pages/file/fm_pages.h"
#include "pages/file/fm_transfer.h"
#include "services/fmmodel.h"
#include "util/alloc.h"

namespace fmfilefix {

// The frame-memory model of `registers` registers an area, emptied.
inline void fmModel(int registers)
{
    FMCtrl_InitClipStillList();
    FMCtrl_Quit();
    FMCtrl_InitClipStillList();
    SYS_FmemRegMax = registers;
    FmemReg = (FmemRegRecord*)GDL_Calloc(registers, sizeof(FmemRegRecord));
    FmemReg2 = (FmemRegRecord*)GDL_Calloc(registers, sizeof(FmemRegRecord));
}
// A register by id (FM_EXT_BASE and above: the extended area).
inline void fmStore(int id, const char* name)
{
    FmemRegRecord& r = id >= FM_EXT_BASE ? FmemReg2[id - FM_EXT_BASE] : FmemReg[id];
    r.stored = 1;
    snprintf(r.name, sizeof r.name, "%s", name);
}
inline void fmStill(int main, int sub, int folder = 0)
{
    Still_list = (FmStill*)GDL_Realloc(Still_list, (Still_num + 1) * sizeof(FmStill));
    Still_list[Still_num++] = {main, sub, folder};
}

class FmFiles : public filefix::FilePages {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = filefix::fileRows();
        for (const PageRecord* p = PageRows_FileFmem; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
    void SetUp() override
    {
        FilePages::SetUp();
        kept23_.reset(new regpages::RegionRowsKept({23}));
        savedV6_ = SYS_FmemV6, savedAnc_ = SYS_FmemAncillary;
        devices(2, 0);
        SYS_FmemV6 = 1;
        SYS_FmemAncillary = 0;
        PaneRegion_InitID(FM_GROUP);
        regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0), PaneRegion_GetGrpID(FM_GROUP, 0, 1)});
        model(100);
        FmList_Reset();
        ListNum = 1;
        ListSelA = ListSelB = ListSelC = 0;
    }
    void TearDown() override
    {
        xfer_.clear();
        File_XferList_RemoveAll(&list_);
        FmList_Reset();
        FMCtrl_InitClipStillList();
        FMCtrl_Quit();
        Extended_Capacity = 0;
        SYS_FmemV6 = savedV6_, SYS_FmemAncillary = savedAnc_;
        kept23_.reset();
        FilePages::TearDown();
    }
    static void model(int registers) { fmModel(registers); }
    static void store(int id, const char* name) { fmStore(id, name); }
    static void still(int main, int sub, int folder = 0) { fmStill(main, sub, folder); }
    static void clip(std::vector<int> mains, std::vector<int> subs, int folder = 0)
    {
        Clip_list = (FmClip*)GDL_Realloc(Clip_list, (Clip_num + 1) * sizeof(FmClip));
        FmClip& c = Clip_list[Clip_num++];
        memset(&c, 0, sizeof c);
        c.main = (int32_t*)GDL_Malloc(sizeof(int32_t) * (mains.size() + 1));
        c.sub = (int32_t*)GDL_Malloc(sizeof(int32_t) * (subs.size() + 1));
        for (int id : mains)
            c.main[c.main_num++] = id;
        for (int id : subs)
            c.sub[c.sub_num++] = id;
        c.folder = folder;
        c.ancillary = 0;
    }
    // A file of the HDD list k as the find delivers it.
    static std::string file(const char* swrDir, const char* name, const char* num, const char* ext = "ZFM",
                            const char* folder = nullptr)
    {
        std::string sub = folder ? std::string("FMEMFOL/") + folder : "FRAMEMEM";
        return "/mnt/data/user/root/SYSTEM/" + sub + "/" + swrDir + "/" + name + "." + num + "." + ext;
    }
    static void finds(int k, std::initializer_list<std::string> paths)
    {
        for (const std::string& p : paths)
            EXPECT_EQ(0, fm_find_tly(p.c_str(), "Dec.15.2026 09:32", k)) << p;
        fm_find_end_tly(k);
    }
    // The list's nodes as "source > destination" with the common roots cut.
    std::vector<std::string>& nodes()
    {
        xfer_.clear();
        for (const XferNode* n = list_; n; n = n->next) {
            std::string s = n->source, d = n->destination;
            for (std::string* t : {&s, &d}) {
                const std::string root = "MYHOST:/mnt/data/user/root/SYSTEM/";
                if (t->compare(0, root.size(), root) == 0)
                    t->erase(0, root.size());
            }
            xfer_.push_back(s + " > " + d);
        }
        return xfer_;
    }
    XferNode* list_ = nullptr;
    std::vector<std::string> xfer_;
    std::unique_ptr<regpages::RegionRowsKept> kept23_;
    int savedV6_ = 0, savedAnc_ = 0;
};

}  // namespace fmfilefix
