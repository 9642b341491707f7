// The External File page drawn whole at 800x600 under each file type, with stills or clips on
// the left and pictures on the right, compared with references checked by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/pages/file/fm_file_fixture.h"
#include "pages/file/external.h"
#include "support/screenshot.h"

using namespace fmfilefix;

namespace {

constexpr const char* kWrite = "KW4_EXTFILE_WRITE_REFERENCE";

class ExternalFileShots : public FmFiles {
protected:
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = FmFiles::rows();
        for (const PageRecord* p = PageRows_FileXport; p->id != PAGE_END; ++p)
            r.push_back(*p);
        return r;
    }
    void SetUp() override
    {
        FmFiles::SetUp();
        Xport_Reset();
        deep_.reset(new shot::BoardDepthScreen);
        Extended_Capacity = 1;
        store(0, "MCITY");
        store(1, "SCITY");
        store(2, "MHARBOUR");
        still(0, 1);
        still(2, -1);
        for (int f = 0; f < 3; f++) {
            store(10 + f, ("MWAVE000" + std::to_string(f + 1)).c_str());
            store(FM_EXT_BASE + f, ("MFLY000" + std::to_string(f + 1)).c_str());
        }
        clip({10, 11, 12}, {});
        clip({FM_EXT_BASE, FM_EXT_BASE + 1, FM_EXT_BASE + 2}, {});
        store(FM_EXT_BASE + 5, "MCLOUD");
        still(FM_EXT_BASE + 5, -1);
    }
    void TearDown() override
    {
        Xport_Reset();
        FmFiles::TearDown();
        deep_.reset();
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(ExternalFileShots, PageUnderEachTypeMatchesItsReference)
{
    const char* shots[] = {"extfile_still", "extfile_clip", "extfile_extclip", "extfile_all"};
    for (int t = 0; t < 4; t++) {
        SCOPED_TRACE(shots[t]);
        fm_set_filetype(t);
        enter(0x71620000);
        for (const char* n : {"CITY.TIF", "CITY.TIF.SUB", "HARBOUR.TIF", "SKY.TIF"}) {
            const std::string p = std::string("/mnt/usb/usb1/") + n;
            const bool key = strstr(n, ".SUB") != nullptr;
            SendMessage(LMSG_FILESTATUS, FREQ_FIND, key ? XportFind_ExecID2 : XportFind_ExecID, (MsgArg)p.c_str(),
                        (MsgArg) "Dec.28.2026 08:00");
        }
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, XportFind_ExecID, 0, 0);
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, XportFind_ExecID2, 0, 0);
        EXPECT_EQ(fm_filetype(), t) << "All stays in force without a button";
        h_.pass(5);
        const std::string ref = std::string("gui/pages/file/data/") + shots[t] + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

}  // namespace
