// Frame-memory register, clip and folder names as the daemon sends them ("," and control
// characters come as "?", "#" and "@" as they are): each keeps its own register, clip or
// folder, and a line kw4 cannot read is logged once a kind of fault.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "gui/services/fmmodel_fixture.h"
#include "services/fmmodel.h"
#include "services/linefault.h"
#include "util/log.h"

using namespace fxfix;

namespace {

// Sends register, clip and folder names with unusual characters through the daemon's tallies and
// checks that none is merged, altered or refused. A second test sends unreadable lines and reads
// the log file to see that each kind of fault is written once. Both rest on SetUp, which forgets
// the faults already reported and starts with no log file.
class FmListNames : public fmfix::FmFileTest {
protected:
    FmListNames() : FmFileTest("300") {}
    void SetUp() override
    {
        FmFileTest::SetUp();
        // Reported faults are remembered beyond one test; without this a fault that an earlier
        // test raised would stay silent here.
        ListLine_ForgetRefusals();
        h_.root().mkdir("/var/log2");
        Log_SetLevel(0);
        Log_Init("/var/log2/kw4.log", 1000000);
        // Removed after Log_Init, so log() sees only what is written from here on.
        h_.root().remove("/var/log2/kw4.log");
    }
    void TearDown() override
    {
        Log_Init(nullptr, 1000000);
        ListLine_ForgetRefusals();
        FmFileTest::TearDown();
    }
    static void sense(const std::string& v) { reply("16@Frame Mem@Status@File Name Sense", v); }
    // Returns an empty string when the file does not exist, which is the good case for the first
    // test.
    std::string log()
    {
        std::ifstream in(h_.root().at("/var/log2/kw4.log"), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(FmListNames, ClipsStillsAndFoldersKeepTheirOwnNames)
{
    const char* const clips[] = {"a?b", "c#d", "e@f", "?g"};
    // Two frames for each of four clips fill registers 1 to 8, from "1,1,Ma?b0001" to
    // "8,1,M?g0002".
    int reg = 1;
    for (const char* c : clips)
        for (int frame = 1; frame <= 2; ++frame)
            sense(std::to_string(reg++) + ",1,M" + c + "000" + std::to_string(frame));
    sense("20,1,Mst?ll");
    ASSERT_EQ(4, FMCtrl_GetClipNum());
    for (const char* c : clips) {
        const int k = FMCtrl_IsExistClip(c);
        ASSERT_GE(k, 0) << c;
        EXPECT_EQ(2, FMCtrl_GetClipFrameNum(k, 0)) << c;
    }
    // Each register under its own number.
    reg = 1;
    // Lines count registers from 1 and the model from 0, hence the minus 1: register 1 is read at
    // index 0.
    for (const char* c : clips)
        for (int frame = 1; frame <= 2; ++frame)
            EXPECT_EQ("M" + std::string(c) + "000" + std::to_string(frame), FMCtrl_GetRegName(reg++ - 1));
    EXPECT_STREQ("Mst?ll", FMCtrl_GetRegName(19));
    EXPECT_GE(FMCtrl_GetStillIdx("Mst?ll"), 0);

    reply("16@Frame Mem@Status@Folder Name Sense", "1,a?b,2,c#d,3,e@f");
    EXPECT_STREQ("a?b", FMCtrl_GetFolderName2(1));
    EXPECT_STREQ("c#d", FMCtrl_GetFolderName2(2));
    EXPECT_STREQ("e@f", FMCtrl_GetFolderName2(3));
    EXPECT_EQ(log().find("passed over (said once)"), std::string::npos) << log();
}

TEST_F(FmListNames, ALineThatCannotBeReadIsLoggedOnceAKindOfFault)
{
    // Three passes send 18 bad lines, but they hold only five kinds of fault.
    for (int pass = 0; pass < 3; ++pass) {
        sense("3,1");          // two fields
        sense("3x,1,Mx");      // no number
        sense("301,1,Mx");     // beyond the registers
        // Register 302 differs from 301, yet the fault is the same kind and adds no log line.
        sense("302,1,My");     // the same fault again
        reply("Frame Mem@Folder@Move Still", "0,Mnobody,7");
        reply("Frame Mem@Clip@Ancillary Playback Enable", "0,Mnone,1");
    }
    const std::string text = log();
    const char* const faults[] = {
        "Frame memory register name: a line with other than three fields",
        "Frame memory register name: a line without its number and status",
        "Frame memory register name: a line of a register kw4 does not hold",
        "Frame memory still move: a line of a still kw4 does not hold",
        "Frame memory clip ancillary playback: a line of a clip kw4 does not hold",
    };
    for (const char* f : faults) {
        const size_t at = text.find(f);
        EXPECT_NE(at, std::string::npos) << f << "\n" << text;
        // Searching on from just past the first hit proves that the text is not there twice.
        EXPECT_EQ(text.find(f, at + 1), std::string::npos) << f << "\n" << text;
    }
    size_t lines = 0;
    for (size_t at = text.find("passed over (said once)"); at != std::string::npos;
         at = text.find("passed over (said once)", at + 1))
        ++lines;
    // The total must equal the five expected texts, so a fault of some other kind would fail here
    // too.
    EXPECT_EQ(lines, sizeof faults / sizeof faults[0]) << text;
}

}  // namespace
