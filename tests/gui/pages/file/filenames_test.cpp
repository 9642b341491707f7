// Register data file paths of every device built from the record of a File list cell, read
// back by the parse, and the names that must never reach a path.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gui/page_fixture.h"
#include "gui/pages/file/file_fixture.h"
#include "pages/file/filenames.h"
#include "services/fmmodel.h"

using namespace filefix;

namespace {

class FileNames : public FilePages {
protected:
    void SetUp() override
    {
        FilePages::SetUp();
        keep(SYS_FmemV6);
        for (int g = 0; g < 41; g++)
            PaneRegion_InitID(g);
    }
    void TearDown() override
    {
        FilePages::TearDown();
    }
    static RegisterFileInfo info(int index, int main, int sub, int device, const char* name)
    {
        RegisterFileInfo i{};
        i.index = index, i.main = main, i.sub = sub, i.device = device;
        snprintf(i.name, sizeof i.name, "%s", name);
        return i;
    }
    struct Built {
        int rc;
        std::string path;
    };
    static Built build(int group, const RegisterFileInfo& i, int device, const char* dir = "SYSTEM")
    {
        char buf[XFER_PATH];
        const int rc = info2name_grp(&i, buf, device, dir, sizeof buf, group);
        return {rc, buf};
    }
};

TEST_F(FileNames, PathsOfEveryCategoryAndDevice)
{
    struct Case {
        const char* what;
        int group, index, main, sub;
        const char* name;
        int device;
        const char* dir;
        const char* path;
    } cases[] = {
        {"effect 5 of M/E-1", 28, 4, 0, 0, "OPEN", FDEV_HDD, "SYSTEM",
         "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF"},
        {"its register", 28, 4, 0, 0, "OPEN", FDEV_REGISTER, "SYSTEM", "SWR001D001:ME1_005.SKF"},
        {"key snapshot 3 of M/E-2 key 4", 19, 2, 1, 3, "KEY4", FDEV_HDD, "SYSTEM",
         "MYHOST:/mnt/data/user/root/SYSTEM/KSNAP/SWR000D001/ME2/KEY4.ME2_4_03.SKS"},
        {"its register", 19, 2, 1, 3, "KEY4", FDEV_REGISTER, "SYSTEM", "SWR001D001:ME2_4_03.SKS"},
        {"panel set-up", 0, 0, 2, 0, "STUDIO", FDEV_HDD, "SYSTEM",
         "MYHOST:/mnt/data/user/root/SYSTEM/SETUP/CTRLCPU/STUDIO.PNL_0000.PST"},
        {"its register", 0, 0, 2, 0, "STUDIO", FDEV_REGISTER, "SYSTEM", "PNL001D001:PNL_0000.PST"},
        {"user FXU wipe 101", 8, 0, 0, 0, "WAVE", FDEV_HDD, "SYSTEM",
         "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/FXU000D001/CHF/WAVE.CHF_0101.DKF"},
        {"snapshot 12 on USB media", 29, 11, 0, 0, "NEWS", FDEV_MEMCARD, "SYSTEM",
         "MYHOST:/mnt/usb/usb1/SYSTEM/SNAPSHOT/SWR000D001/ME1/NEWS.ME1_012.SSS"},
        {"macro 250 on the share", 21, 249, 0, 0, "END", FDEV_NETWORK, "SHOW1",
         "MYHOST:/var/nfs/user/root/SHOW1/MACRO/CTRLCPU/END.PNL_0250.PMR"},
        {"frame memory key image", 23, 0, 0, 0, "CITY (S)", FDEV_HDD, "SYSTEM",
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/SCITY.FMEM_001.ZFM"},
        {"its register", 23, 0, 0, 0, "CITY (S)", FDEV_REGISTER, "SYSTEM", "SWR001D001:FMEM_001.ZFM"},
        {"register A:B on the card", 28, 0, 0, 0, "A:B", FDEV_MEMCARD, "SYSTEM",
         "MYHOST:/mnt/usb/usb1/SYSTEM/EFFECT/SWR000D001/ME1/A_B.ME1_001.SKF"},
        {"register A:B on the disk", 28, 0, 0, 0, "A:B", FDEV_HDD, "SYSTEM",
         "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/A:B.ME1_001.SKF"},
        {"the drop area", 20, 0, 0, 0, "SB", FDEV_FTP, "Export", "MYHOST:/tmp/FTPIF/Export/SHOTBOX/CTRLCPU/SB.PNL_0001.PSB"},
    };
    for (const Case& c : cases) {
        const Built b = build(c.group, info(c.index, c.main, c.sub, 0, c.name), c.device, c.dir);
        EXPECT_EQ(b.rc, 0) << c.what;
        EXPECT_EQ(b.path, c.path) << c.what;
    }
}

TEST_F(FileNames, FullIdFilesAndWideFrameMemoryNumbers)
{
    // A file found in the full-id directory names that directory; a register always the id.
    EXPECT_EQ(build(28, info(4, 0, 0, 256, "OPEN"), FDEV_HDD).path,
              hdd("SYSTEM/EFFECT/SWR001D001/ME1/OPEN.ME1_005.SKF"));
    EXPECT_EQ(build(28, info(4, 0, 0, 256, "OPEN"), FDEV_REGISTER).path, "SWR001D001:ME1_005.SKF");
    SYS_FmemV6 = 0;
    EXPECT_EQ(build(23, info(999, 0, 0, 0, "CITY"), FDEV_REGISTER).path, "SWR001D001:FMEM_1000.ZFM");
    EXPECT_EQ(build(23, info(999, 0, 0, 0, "CITY"), FDEV_HDD).path, hdd("SYSTEM/FRAMEMEM/SWR000D001/MCITY.FMEM_1000.ZFM"));
    SYS_FmemV6 = 1;
    EXPECT_EQ(build(23, info(999, 0, 0, 0, "CITY"), FDEV_REGISTER).path, "SWR001D001:FMEM1000.ZFM");
    EXPECT_EQ(build(23, info(999, 0, 0, 0, "CITY"), FDEV_HDD).path, hdd("SYSTEM/FRAMEMEM/SWR000D001/MCITY.FMEM_1000.ZFM"));
}

TEST_F(FileNames, MenuMacroFilesAndExchangeCopies)
{
    RegisterFileInfo i = info(6, 0, 0, 0, "MACRO7");
    char buf[XFER_PATH];
    ASSERT_EQ(mm_info2name(&i, buf, FDEV_HDD, "SYSTEM", sizeof buf), 0);
    EXPECT_STREQ(buf, "MYHOST:/mnt/data/user/root/SYSTEM/MENUMACRO/CTRLCPU/MACRO7.GUI_0007.MMR");
    ASSERT_EQ(mm_info2name(&i, buf, FDEV_REGISTER, "SYSTEM", sizeof buf), 0);
    EXPECT_STREQ(buf, "MYHOST:/var/tmp/MenuMacro/mm_reg07.tmp");
}

TEST_F(FileNames, ImportedImageNames)
{
    struct Case {
        const char* file;
        const char* name;
    } cases[] = {
        {"CITY.TIF", "MCITY"},
        {"CITY.SUB.TIF", "SCITY"},
        {"LONGNAME123.BMP", "MLONGNAME"},
        {"A,B.PNG", "MA_B"},
    };
    for (const Case& c : cases) {
        char buf[32];
        xport_importfname(buf, c.file, sizeof buf);
        EXPECT_STREQ(buf, c.name) << c.file;
    }
}

// Names from the cache, the processors and listings never carry a path anywhere else.
TEST_F(FileNames, NamesThatCannotStandInAPathBuildNothing)
{
    struct Case {
        const char* text;
        int ok;
    } components[] = {
        {"OPEN", 1},          {"A:B", 1},        {"A B", 1},          {"../x", 0},        {"..", 0},
        {"a,b", 0},           {"A\rput X#1", 0}, {"a/b", 0},          {"a\\b", 0},        {"ABCDEFGHIJKLMNO", 1},
        {"ABCDEFGHIJKLMNOP", 0}, {"\x7f", 0},   {"", 0},
    };
    for (const Case& c : components)
        EXPECT_EQ(FileName_ComponentOk(c.text), c.ok) << c.text;
    EXPECT_EQ(FileName_ComponentOk("", 1), 1);

    for (const char* bad : {"../x", "a,b", "A\rput X#1", "x/../../etc"}) {
        for (int device : {FDEV_HDD, FDEV_MEMCARD, FDEV_NETWORK}) {
            const Built b = build(28, info(4, 0, 0, 0, bad), device);
            EXPECT_EQ(b.rc, -2) << bad;
            EXPECT_EQ(b.path, "") << bad;
        }
        // A bad directory refuses every path, even of a register with a good name.
        const Built d = build(28, info(4, 0, 0, 0, "OPEN"), FDEV_HDD, bad);
        EXPECT_EQ(d.rc, -2) << bad;
        EXPECT_EQ(d.path, "") << bad;
    }
    // A device id that could not stand in a path is refused on the register side.
    strcpy(DEV_Swr[0].id, "../D001");
    EXPECT_EQ(build(28, info(4, 0, 0, 0, "OPEN"), FDEV_REGISTER).rc, -2);
}

TEST_F(FileNames, UnknownExtensionGivesOnlyThePrefix)
{
    // Group 28 has no region in column 7 row 5.
    const Built b = build(28, info(0, 7, 5, 0, "X"), FDEV_HDD);
    EXPECT_EQ(b.rc, -1);
    EXPECT_EQ(b.path, hdd("SYSTEM/EFFECT/"));
}

// Every cell of the dual list groups whose row is not a device's: the path of a file parses
// back into the same cell, register and name.
TEST_F(FileNames, EveryFilePathParsesBackIntoItsCell)
{
    int checked = 0;
    for (int group : {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 16, 19, 20, 21, 22, 28, 29, 30, 31, 35}) {
        for (int m = 0; m < 8; m++)
            for (int s = 0; s < 12; s++) {
                const int id = PaneRegion_GetGrpID(group, m, s);
                // Rows of a device (a switcher, or the second set of FXU channels) read back by
                // the device, which the register side fills in.
                if (id == 0 || (id >= 896 && id < 1280 && s > 0) || (id >= 292 && id <= 295))
                    continue;
                const int index = register_num(group) > 1 ? 1 : 0;
                const Built b = build(group, info(index, m, s, 0, "NAME1"), FDEV_HDD);
                if (b.rc != 0)
                    continue;  // a cell of no device kind
                char path[XFER_PATH];
                snprintf(path, sizeof path, "%s", b.path.c_str() + 7);
                RegisterFileInfo back{};
                ASSERT_EQ(name2info_grp(path, &back, group), 0) << b.path;
                EXPECT_EQ(PaneRegion_GetGrpID(group, back.main, back.sub), id) << b.path;
                EXPECT_EQ(back.index, index) << b.path;
                EXPECT_EQ(back.device, 0) << b.path;
                EXPECT_STREQ(back.name, "NAME1") << b.path;
                ++checked;
            }
    }
    EXPECT_GT(checked, 150);
}

TEST_F(FileNames, DeviceDirectoriesReadBack)
{
    // A full id that is one of my switchers, and a short form that none of them has.
    strcpy(DEV_Swr[0].id, "SWR002D001");
    char mine[] = "/r/EFFECT/SWR002D001/ME1/OPEN.ME1_005.SKF";
    char none[] = "/r/EFFECT/SWR000D009/ME1/OPEN.ME1_005.SKF";
    RegisterFileInfo i{};
    ASSERT_EQ(name2info_grp(mine, &i, 28), 0);
    EXPECT_EQ(i.device, 256);
    EXPECT_EQ(name2info_grp(none, &i, 28), -6);
    char lower[] = "/x/SWR000D001/ME1/open.me1_005.skf";
    ASSERT_EQ(name2info_grp(lower, &i, 28), 0);
    EXPECT_EQ(i.index, 4);
    EXPECT_EQ(i.main, 0);
    EXPECT_EQ(i.sub, 0);
}

}  // namespace
