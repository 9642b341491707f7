// Frame-memory file names of every device, read back, and names that must never reach a path.
#include <gtest/gtest.h>

#include "gui/pages/file/fm_file_fixture.h"
#include "pages/file/fm_names.h"

using namespace fmfilefix;

namespace {

// Turns frame-memory file descriptions into device paths and back, and checks that both directions
// agree. A case is put together by info(), formatted by info2name, then parsed by name2info, whose
// fields must match the start. The folder globals FolA and FolB feed the built path, so a test
// sets them before building. The refusals are checked by return code, and the last test covers the
// extension rewrite done in place.
class FmNames : public FmFiles {
protected:
    static FmFileInfo info(int number, int area, int anc, int sw, const char* name)
    {
        FmFileInfo i{};
        i.number = number, i.area = area, i.ancillary = anc, i.slot = sw & 0xFF, i.switcher = sw;
        snprintf(i.name, sizeof i.name, "%s", name);
        return i;
    }
};

TEST_F(FmNames, BuiltNamesOfEveryDeviceReadBack)
{
    model(1000);
    strcpy(FolB, "FOL1");
    // Numbers are stored from 0 and printed from 1, so 0 gives FMEM_001 and 999 gives 1000. The
    // fourth digit takes the place of the underscore, as in FMEX1000. On the HDD the switcher's
    // high byte is the SWR number and its low byte plus one the D number: 256 gives SWR001D001.
    // Cases with k 1 go under the folder in FolB.
    struct Case {
        FmFileInfo info;
        int device, k;
        const char* name;
    } cases[] = {
        {info(0, 0, 0, 0, "MABC"), FDEV_REGISTER, 0, "SWR001D001:FMEM_001.ZFM"},
        {info(998, 0, 0, 1, "SABC"), FDEV_REGISTER, 0, "SWR002D002:FMEM_999.ZFM"},
        {info(999, 1, 0, 0, "MABC"), FDEV_REGISTER, 0, "SWR001D001:FMEX1000.ZFM"},
        {info(4, 0, 0, 0, "MABC"), FDEV_HDD, 0, "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MABC.FMEM_005.ZFM"},
        {info(998, 0, 1, 1, "SABC"), FDEV_HDD, 1,
         "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/FOL1/SWR000D002/SABC.FMEM_999.ZFA"},
        {info(999, 1, 0, 256, "MABC"), FDEV_HDD, 0,
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR001D001/MABC.FMEX1000.ZFM"},
        {info(0, 0, 0, 0, "MA*B"), FDEV_MEMCARD, 0, "MYHOST:/mnt/usb/usb1/SYSTEM/FRAMEMEM/SWR000D001/MA_B.FMEM_001.ZFM"},
        {info(0, 0, 0, 0, "MABC"), FDEV_NETWORK, 1,
         "MYHOST:/var/nfs/user/root/SYSTEM/FMEMFOL/FOL1/SWR000D001/MABC.FMEM_001.ZFM"},
    };
    for (const Case& c : cases) {
        char out[XFER_PATH];
        ASSERT_EQ(0, info2name(&c.info, out, c.device, "SYSTEM", c.k, sizeof out)) << c.name;
        EXPECT_STREQ(c.name, out);
        // The Register form carries no still name, and the memory card case has its * replaced by
        // an underscore, so neither can give back the name it started from.
        if (c.device == FDEV_REGISTER || c.device == FDEV_MEMCARD)
            continue;
        FmFileInfo back;
        // The assert ends the test on failure, because back has no initial values and must not be
        // compared unless it was filled.
        ASSERT_EQ(0, name2info(out, &back)) << c.name;
        EXPECT_EQ(c.info.number, back.number) << c.name;
        EXPECT_EQ(c.info.area, back.area) << c.name;
        EXPECT_EQ(c.info.ancillary, back.ancillary) << c.name;
        EXPECT_EQ(c.info.switcher, back.switcher) << c.name;
        EXPECT_EQ(c.info.switcher & 0xFF, back.slot) << c.name;
        EXPECT_STREQ(c.info.name, back.name) << c.name;
    }
}

TEST_F(FmNames, UnreadableAndUnsafeNames)
{
    // The code tells which part of the path was refused: -4 and -5 when the directories above the
    // file are missing, -6 for the device directory, -8 for the number, -9 for the first letter of
    // the name. Numbers must be decimal and start at 1, so 000 and 0x1 both give -8. A lone M is
    // accepted.
    struct Case {
        const char* path;
        int rc;
    } cases[] = {
        {"/r/FRAMEMEM/SWR000D001/MABC.FMEM_001", -2},      // no extension: the number is taken for it
        {"noextension", -1},
        {"/r/FRAMEMEM/SWR000D001/MABC.XXXX_001.ZFM", -2},
        {"MABC.FMEM_001.ZFM", -4},
        {"SWR000D001/MABC.FMEM_001.ZFM", -5},
        {"/r/FRAMEMEM/SWR000D009/MABC.FMEM_001.ZFM", -6},  // no switcher of mine
        {"/r/FRAMEMEM/CTRLCPU/MABC.FMEM_001.ZFM", -6},
        {"/r/FRAMEMEM/SWR000D001/MABC.FMEM_000.ZFM", -8},
        {"/r/FRAMEMEM/SWR000D001/MABC.FMEM_0x1.ZFM", -8},
        {"/r/FRAMEMEM/SWR000D001/ABC.FMEM_001.ZFM", -9},   // neither main nor key
        {"/r/FRAMEMEM/SWR000D001/M.FMEM_001.ZFM", 0},
    };
    for (const Case& c : cases) {
        char buf[XFER_PATH];
        snprintf(buf, sizeof buf, "%s", c.path);
        FmFileInfo i;
        EXPECT_EQ(c.rc, name2info(buf, &i)) << c.path;
    }
    // Names and folders that would leave their directory or split a command are never built.
    char out[XFER_PATH];
    const FmFileInfo bad = info(0, 0, 0, 0, "M..x");
    EXPECT_EQ(-1, info2name(&bad, out, FDEV_HDD, "SYSTEM", 0, sizeof out));
    const FmFileInfo ok = info(0, 0, 0, 0, "MOK");
    // The search reads out after a refused call, so info2name has to leave a terminated string
    // there that does not hold the folder.
    for (const char* folder : {"../x", "a/b", "a,b"}) {
        strcpy(FolA, folder);
        EXPECT_EQ(-1, info2name(&ok, out, FDEV_HDD, "SYSTEM", 0, sizeof out)) << folder;
        EXPECT_EQ(std::string::npos, std::string(out).find(folder)) << folder;
    }
    // With an acceptable folder back in place, the next refusal can only come from the directory
    // argument.
    strcpy(FolA, "DEFAULT");
    EXPECT_EQ(-1, info2name(&ok, out, FDEV_HDD, "../SYSTEM", 0, sizeof out));
    // A number the frame memory does not have.
    const FmFileInfo high = info(SYS_FmemRegMax, 0, 0, 0, "MOK");
    // Since numbers count from 0, the register count itself is the first one out of range: with
    // 1000 registers, 999 is the last that can be named.
    EXPECT_EQ(-1, info2name(&high, out, FDEV_REGISTER, "SYSTEM", 0, sizeof out));
}

TEST_F(FmNames, ExtensionFollowsTheAncillaryCapability)
{
    struct Case {
        int ancillary;
        const char *in, *out;
    } cases[] = {
        {1, "X/MA.FMEM_001.ZFM", "X/MA.FMEM_001.ZFA"},
        {1, "X/MA.FMEM_001.ZFA", "X/MA.FMEM_001.ZFA"},
        {0, "X/MA.FMEM_001.ZFA", "X/MA.FMEM_001.ZFM"},
        {0, "X/MA.FMEM_001.ZFM", "X/MA.FMEM_001.ZFM"},
    };
    for (const Case& c : cases) {
        // The capability is read at the time of the call, so it is set before each one. A name
        // that already has the right extension must come through unchanged.
        SYS_FmemAncillary = c.ancillary;
        char buf[64];
        strcpy(buf, c.in);
        change_framemem_ext(buf);
        EXPECT_STREQ(c.out, buf) << c.in << " " << c.ancillary;
    }
}

}  // namespace
