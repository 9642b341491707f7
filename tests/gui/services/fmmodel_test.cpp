// Frame-memory model: start-up state, clip and register queries and their out-of-range results.
#include <gtest/gtest.h>

#include <cstring>

#include "services/fmmodel.h"
#include "util/alloc.h"
#include "widgets/fm2.h"

namespace {
class FmModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FMCtrl_InitClipStillList();
        SYS_FmemRegMax = 8;
        FmemReg = (FmemRegRecord*)GDL_Calloc(8, sizeof(FmemRegRecord));
        FmemReg2 = (FmemRegRecord*)GDL_Calloc(8, sizeof(FmemRegRecord));
    }
    void TearDown() override
    {
        FMCtrl_InitClipStillList();  // gives back the clips
        FMCtrl_Quit();
        qlx_default();
    }
    static void qlx_default() { strcpy(DefaultFname, "image000"); }

    void store(FmemRegRecord* area, int index, const char* name)
    {
        area[index].stored = 1;
        strcpy(area[index].name, name);
    }
    // A clip made of the given main and sub register ids.
    void addClip(std::initializer_list<int> mains, std::initializer_list<int> subs)
    {
        Clip_list = (FmClip*)GDL_Realloc(Clip_list, (Clip_num + 1) * sizeof(FmClip));
        FmClip& c = Clip_list[Clip_num++];
        memset(&c, 0, sizeof c);
        c.main = (int32_t*)GDL_Malloc(sizeof(int32_t) * (mains.size() ? mains.size() : 1));
        c.sub = (int32_t*)GDL_Malloc(sizeof(int32_t) * (subs.size() ? subs.size() : 1));
        for (int id : mains)
            c.main[c.main_num++] = id;
        for (int id : subs)
            c.sub[c.sub_num++] = id;
        c.main_cur = c.main_num / 2;
        c.sub_cur = c.sub_num / 2;
        c.ancillary = 255;
    }
};
}  // namespace

TEST(FmModelStartTest, FoldersAtStartAndNothingLeftAfterQuit)
{
    int used = UsedMemPtr;
    FMCtrl_InitClipStillList();
    FMCtrl_InitClipStillList();  // a second call takes no second block
    EXPECT_LE(UsedMemPtr, used + 1);
    EXPECT_EQ(1, FMCtrl_GetFolderNum());
    EXPECT_STREQ("Default.", FMCtrl_GetFolderName(0));
    EXPECT_EQ(11, Folder_list[11].id);
    EXPECT_EQ(1, Folder_list[11].free);
    EXPECT_EQ(0, Folder_list[0].free);
    EXPECT_STREQ("", FMCtrl_GetFolderName(12));
    EXPECT_EQ(0, FMCtrl_GetClipNum());
    FMCtrl_Quit();
    EXPECT_EQ(nullptr, FmemReg);
    EXPECT_EQ(-1, FMCtrl_EmptyRegNo(0));
    EXPECT_EQ(0, FMCtrl_IsRegStore(0));
}

TEST(FmModelStartTest, DivClipNameCases)
{
    struct Case {
        const char* name;
        int result;
        const char* clip;
        const char* frame;
    } cases[] = {
        {"Mclip0001", 0, "clip", "0001"},
        {"Sab0123", 0, "ab", "0123"},
        {"Mx0001", 0, "x", "0001"},
        {"M0001", -1, "", ""},      // not longer than 5
        {"Xclip0001", -1, "", ""},
        {"Mclip001a", -1, "", ""},
        {"Mlogo", -1, "", ""},
        {"Mverylongclipname0001", 0, "verylon", "0001"},  // cut to the 8-byte buffer
    };
    for (const Case& c : cases) {
        char clip[8] = "junk", frame[5] = "junk";
        EXPECT_EQ(c.result, FMCtrl_DivClipName(c.name, clip, frame, sizeof clip, sizeof frame)) << c.name;
        EXPECT_STREQ(c.clip, clip) << c.name;
        EXPECT_STREQ(c.frame, frame) << c.name;
    }
    EXPECT_EQ(0, FMCtrl_DivClipName("Mclip0001", nullptr, nullptr, 0, 0));
}

TEST_F(FmModelTest, ClipQueries)
{
    store(FmemReg, 0, "Mclip0001");
    store(FmemReg, 1, "Mclip0002");
    store(FmemReg, 2, "Mclip0003");
    store(FmemReg2, 0, "Skey0001");
    store(FmemReg2, 1, "Skey0002");
    addClip({0, 1, 2}, {});
    addClip({}, {FM_EXT_BASE + 0, FM_EXT_BASE + 1});

    EXPECT_STREQ("clip", FMCtrl_GetClipName(0));
    EXPECT_STREQ("key", FMCtrl_GetClipName(1));
    EXPECT_EQ(0, FMCtrl_GetClipIdx("Mclip0007"));
    EXPECT_EQ(1, FMCtrl_GetClipIdx("Skey0001"));
    EXPECT_EQ(-1, FMCtrl_GetClipIdx("Mother0001"));
    EXPECT_EQ(-1, FMCtrl_GetClipIdx("Mlogo"));
    EXPECT_EQ(3, FMCtrl_GetClipFrameNum(0, 0));
    EXPECT_EQ(1, FMCtrl_GetClipFrameIdx(0, 0));
    EXPECT_EQ(-1, FMCtrl_GetClipFrameIdx(0, 1));  // no sub frames
    EXPECT_EQ(2, FMCtrl_GetClipRegId(0, 0, 2));
    EXPECT_EQ(FM_EXT_BASE + 1, FMCtrl_GetClipRegId(1, 1, 1));
    EXPECT_EQ(1, FMCtrl_IsClipMain(0));
    EXPECT_EQ(0, FMCtrl_IsClipMain(1));
    EXPECT_EQ(0, FMCtrl_IsClipPair(0));
    EXPECT_EQ(0, FMCtrl_IsClipExtended(0));
    EXPECT_EQ(1, FMCtrl_IsClipExtended(1));
    EXPECT_EQ(255, FMCtrl_GetClipAncillary(0));
}

TEST_F(FmModelTest, OutOfRangeResults)
{
    addClip({0, 1}, {3, 4});
    for (int clip : {-1, 1, 1000}) {
        EXPECT_STREQ("", FMCtrl_GetClipName(clip));
        EXPECT_EQ(0, FMCtrl_GetClipFrameNum(clip, 0));
        EXPECT_EQ(-1, FMCtrl_GetClipFrameIdx(clip, 0));
        EXPECT_EQ(-1, FMCtrl_GetClipRegId(clip, 0, 0));
        EXPECT_EQ(0, FMCtrl_IsClipMain(clip));
        EXPECT_EQ(0, FMCtrl_IsClipPair(clip));
        EXPECT_EQ(0, FMCtrl_IsClipExtended(clip));
        EXPECT_EQ(-1, FMCtrl_GetClipAncillary(clip));
    }
    EXPECT_EQ(1, FMCtrl_IsClipPair(0));
    EXPECT_EQ(-1, FMCtrl_GetClipRegId(0, 0, 2));   // beyond the side's frames
    EXPECT_EQ(-1, FMCtrl_GetClipRegId(0, 0, -1));
    EXPECT_EQ(-1, FMCtrl_GetClipRegId(0, 2, 0));   // no such side
    EXPECT_EQ(0, FMCtrl_GetClipFrameNum(0, 2));
    EXPECT_STREQ("", FMCtrl_GetClipName(0));       // its registers hold no names
    EXPECT_EQ(nullptr, FMCtrl2_GetThumbnailMulti(FM_EXT_BASE + 8, 0));
    EXPECT_EQ(nullptr, FMCtrl2_GetThumbnailMulti(3, 2));
    EXPECT_EQ(nullptr, FMCtrl_GetRegName(8));
}

TEST_F(FmModelTest, EmptyRegisterSearch)
{
    store(FmemReg, 0, "Ma");
    store(FmemReg, 1, "Mb");
    store(FmemReg, 3, "Mc");
    EXPECT_EQ(2, FMCtrl_EmptyRegNo(0));
    EXPECT_EQ(2, FMCtrl_EmptyRegNo(-5));
    EXPECT_EQ(4, FMCtrl_EmptyRegNo(3));
    EXPECT_EQ(-1, FMCtrl_EmptyRegNo(8));
    for (int i = 0; i < 8; i++)
        FmemReg[i].stored = 1;
    EXPECT_EQ(-1, FMCtrl_EmptyRegNo(0));
    EXPECT_EQ(0, FMCtrl2_IsExtendedCapacity());
}

TEST_F(FmModelTest, DefaultStillNameSkipsStoredNames)
{
    EXPECT_STREQ("image001", FM2_GetDefaultFname());
    store(FmemReg, 0, "Mimage001");
    store(FmemReg, 1, "Simage002");
    EXPECT_STREQ("image003", FM2_GetDefaultFname());
    strcpy(DefaultFname, "take12");
    EXPECT_STREQ("take13", FM2_GetDefaultFname());
    strcpy(DefaultFname, "logo");
    EXPECT_STREQ("logo1", FM2_GetDefaultFname());
    strcpy(DefaultFname, "abcdefg9");
    EXPECT_STREQ("abcdef10", FM2_GetDefaultFname());  // the prefix gives way to the digits
}
