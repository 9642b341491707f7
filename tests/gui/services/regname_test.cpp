// Register data file names read back from found paths: the results of every rule and the
// frame-memory display names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/device.h"
#include "draw/region.h"
#include "gui/services/filexfer_fixture.h"
#include "services/regname.h"

using namespace fxfix;

namespace {

// Runs name2info_grp on complete paths and checks its result code, the register cell and the name
// parts it fills in. The fixture adds one connected FXU to the FileTest setup, and parse() gathers
// everything one call returns. A path is read as device directory, region directory, then name,
// region, number and extension, and the group argument decides which regions and extensions are
// accepted. The last test checks the helper tables and the display name conversion directly.
class RegName : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        SYS_FxuMax = 1;
        strcpy(DEV_Fxu[0].name, "FXU1");
        // Paths of FXU files name the unit by this id, so it must equal the directory FXU000D001
        // used in the cases.
        strcpy(DEV_Fxu[0].id, "FXU000D001");
        DEV_MyFxu[0] = &DEV_Fxu[0];
        SYS_MyFxuMax = 1;
        for (int g : {0, 8, 23})
            PaneRegion_InitID(g);
    }
    struct Parsed {
        int rc;
        RegisterFileInfo info;
        RegNameParts parts;
    };
    // Works on a local copy of the path, cut at 255 characters. The result starts zeroed, so a
    // refused path does not leave random values in it.
    static Parsed parse(const std::string& path, int group)
    {
        char buf[256];
        snprintf(buf, sizeof buf, "%s", path.c_str());
        Parsed p{};
        p.rc = name2info_grp(buf, &p.info, group, &p.parts);
        return p;
    }
};

TEST_F(RegName, ResultCodesOfTheRules)
{
    // The rows follow the codes downwards, and each path is sound up to the part under test. -7
    // covers both a region and an extension that the group does not take; -8 covers number 0 as
    // well as a field that is not decimal. The two CHF paths differ in the number alone, so 0200
    // is what gives -100.
    struct Case {
        const char* path;
        int group, rc;
    } cases[] = {
        {"/r/EFFECT/SWR000D001/ME1/OPEN", 4, -1},
        {"/r/EFFECT/SWR000D001/ME1/OPEN.SKF", 4, -2},
        {"/r/EFFECT/SWR000D001/ME1/OPEN_005.SKF", 4, -3},
        {"OPEN.ME1_005.SKF", 4, -4},
        {"/OPEN.ME1_005.SKF", 21, -5},
        {"/SWR000D001/OPEN.ME1_005.SKF", 4, -5},  // the region directory is missing
        {"/r/EFFECT/SWR000D009/ME1/OPEN.ME1_005.SKF", 4, -6},
        {"/r/EFFECT/DISK/ME1/OPEN.ME1_005.SKF", 4, -6},
        {"/r/EFFECT/SWR000D001/ME9/OPEN.ME9_005.SKF", 4, -7},
        {"/r/EFFECT/SWR000D001/ME1/OPEN.ME1_005.SSS", 4, -7},
        {"/r/EFFECT/SWR000D001/ME1/OPEN.ME1_000.SKF", 4, -8},
        {"/r/EFFECT/SWR000D001/ME1/OPEN.ME1_0x5.SKF", 4, -8},
        {"/r/EFFECT/FXU000D001/CHF/WAVE.CHF_0200.DKF", 8, -100},
        {"/r/EFFECT/FXU000D001/CHF/WAVE.CHF_0101.DKF", 8, 0},
        {"/r/EFFECT/SWR000D001/ME1/OPEN.ME1_005.SKF", 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.path, c.group).rc, c.rc) << c.path;
}

TEST_F(RegName, ReadsRegisterCellDeviceAndName)
{
    // Region and extension compare without regard to case; the record keeps the table's form.
    Parsed p = parse("/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/open.me1_005.skf", 4);
    ASSERT_EQ(p.rc, 0);
    EXPECT_EQ(p.info.index, 4);
    EXPECT_EQ(p.info.main, 0);
    EXPECT_EQ(p.info.sub, 0);
    EXPECT_EQ(p.info.device, 0);
    EXPECT_STREQ(p.info.name, "open");
    EXPECT_STREQ(p.parts.region, "ME1");
    EXPECT_STREQ(p.parts.ext, "SKF");
    EXPECT_EQ(p.parts.kind, REGKIND_SWR);

    // The key number stands between region and register: ME2_4_03 gives main 1, sub 3 and index 2.
    p = parse("/d/KSNAP/SWR000D001/ME2/KEY4.ME2_4_03.SKS", 19);
    ASSERT_EQ(p.rc, 0);
    EXPECT_EQ(p.info.index, 2);
    EXPECT_EQ(p.info.main, 1);
    EXPECT_EQ(p.info.sub, 3);

    // A set-up slot is written as it is; the second switcher's row follows its index.
    p = parse("/d/SETUP/SWR000D002/x.DEV_0003.SST", 0);
    ASSERT_EQ(p.rc, 0);
    EXPECT_EQ(p.info.index, 3);
    EXPECT_EQ(p.info.device, 1);
    EXPECT_EQ(p.info.sub, 1);

    // Macros lie under CTRLCPU instead of a device id. 0250 is the highest register of group 21
    // and gives index 249.
    p = parse("/d/MACRO/CTRLCPU/END.PNL_0250.PMR", 21);
    ASSERT_EQ(p.rc, 0);
    EXPECT_EQ(p.info.index, 249);
    EXPECT_EQ(p.parts.kind, REGKIND_PNL);

    p = parse("/d/FRAMEMEM/SWR000D001/SCITY.FMEM_001.ZFM", 23);
    ASSERT_EQ(p.rc, 0);
    EXPECT_EQ(p.info.index, 0);
    // The name is already converted for display: the leading S of the file name turns into the
    // suffix "(S)".
    EXPECT_STREQ(p.info.name, "CITY (S)");
}

TEST_F(RegName, FullIdDirectoryGivesTheFlag)
{
    // The directory matches the whole id of row 1, so 256 is added to the device index: 1 + 256 =
    // 257. SWR000D002 in the test above gives a plain 1.
    strcpy(DEV_Swr[1].id, "SWR002D001");
    Parsed p = parse("/d/EFFECT/SWR002D001/ME1/A.ME1_001.SKF", 4);
    ASSERT_EQ(p.rc, 0);
    EXPECT_EQ(p.info.device, 1 + 256);
}

TEST_F(RegName, TablesAndDisplayNames)
{
    // The width is the count of digits in the file name's number, as in 03, 001 and 0250; the
    // extension's case does not matter.
    EXPECT_EQ(RegName_Width("sks"), 2);
    EXPECT_EQ(RegName_Width("ZFM"), 3);
    EXPECT_EQ(RegName_Width("PMR"), 4);
    EXPECT_EQ(RegName_Kind("DKF"), REGKIND_FXU);
    EXPECT_EQ(RegName_Kind("TXT"), REGKIND_NONE);
    EXPECT_EQ(register_num(21), 250);
    EXPECT_EQ(register_num(19), 4);
    // A group without registers gives 0 instead of an error code.
    EXPECT_EQ(register_num(24), 0);
    EXPECT_EQ(RegName_Offset(36), 101);
    EXPECT_EQ(RegName_Offset(40), 0);
    // The first letter carries the kind: M is dropped, S becomes a suffix. The way back adds M
    // when there is no suffix, so both forms survive a round trip.
    EXPECT_STREQ(fname2dispname("MCITY"), "CITY");
    EXPECT_STREQ(fname2dispname("SCITY"), "CITY (S)");
    EXPECT_STREQ(dispname2fname("CITY (S)"), "SCITY");
    EXPECT_STREQ(dispname2fname("CITY"), "MCITY");
}

}  // namespace
