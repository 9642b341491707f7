// Frame-memory thumbnails against the daemon's File replies: the fetch limit, postponement,
// the order of postponed fetches, arrival, retries and cancelled fetches.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "gui/services/fmmodel_fixture.h"
#include "services/fmmodel.h"
#include "support/log_capture.h"
#include "support/picture_bytes.h"
#include "support/save_faults.h"
#include "util/log.h"
#include "util/syspath.h"

using namespace fxfix;

namespace {

class FmThumb : public fmfix::FmFileTest {
protected:
    FmThumb() : FmFileTest("200") {}
    void SetUp() override
    {
        FmFileTest::SetUp();
        h_.root().mkdir("/var/tmp/FrameMemory");
    }
    static void sense(int number, const std::string& name) { reply("16@Frame Mem@Status@File Name Sense", std::to_string(number) + ",1," + name); }
    // The Get lines sent since the last take.
    static std::vector<std::string> gets()
    {
        std::vector<std::string> out;
        for (const std::string& l : take())
            if (l.find("put File@Frame Memory@Get#") == 0)
                out.push_back(l);
        return out;
    }
    // The register number a Get asks for.
    static int regOf(const std::string& line)
    {
        const size_t at = line.find("FMEM_");
        return at == std::string::npos ? -1 : atoi(line.c_str() + at + 5);
    }
    // A thumbnail file as the switcher sends it: 64 header bytes and a bitmap.
    std::string zft()
    {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 8, 32, 0xff0000, 0xff00, 0xff, 0);
        const std::string tmp = h_.root().at("/var/tmp/pic.bmp");
        SDL_SaveBMP(s, tmp.c_str());
        SDL_FreeSurface(s);
        std::ifstream in(tmp, std::ios::binary);
        std::stringstream b;
        b << in.rdbuf();
        remove(tmp.c_str());
        return std::string(64, 'H') + b.str();
    }
    void arrive(const std::string& line, unsigned job, const std::string& result, const std::string& content)
    {
        char file[64];
        snprintf(file, sizeof file, "/var/tmp/FrameMemory/FM_%04d.ZFT", regOf(line));
        if (!content.empty())
            h_.root().write(file, content);
        answer(line, job, result);
    }
    static std::string logText()
    {
        std::ifstream in(PanelPath(Log_GetFileName()));
        std::stringstream b;
        b << in.rdbuf();
        return b.str();
    }
};

TEST_F(FmThumb, FortyStillsFetchOneThenThirtyThenTheRest)
{
    for (int n = 1; n <= 40; n++)
        sense(n, "Mst" + std::to_string(n));
    auto first = gets();
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ(1, regOf(first[0]));
    EXPECT_NE(std::string::npos, first[0].find("SWR000D001:FMEM_001.ZFT,MYHOST:/var/tmp/FrameMemory/FM_0001.ZFT"));
    int postponed = 0;
    for (int i = 0; i < 40; i++)
        postponed += FmemReg[i].postponed;
    EXPECT_EQ(39, postponed);

    arrive(first[0], 1, "OK", zft());
    ASSERT_NE(nullptr, FMCtrl_GetThumbnail(0, 0));
    EXPECT_FALSE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.ZFT"));
    EXPECT_FALSE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.BMP")) << "kept in memory only";
    auto thirty = gets();
    ASSERT_EQ(30u, thirty.size());
    EXPECT_EQ(2, regOf(thirty.front()));
    EXPECT_EQ(31, regOf(thirty.back()));
    EXPECT_EQ(30, FMCtrl_ThumbGetting(0));

    // The other nine wait until every one of the thirty is back.
    for (size_t i = 0; i + 1 < thirty.size(); i++)
        arrive(thirty[i], 100 + unsigned(i), "OK", zft());
    EXPECT_TRUE(gets().empty());
    arrive(thirty.back(), 200, "OK", zft());
    EXPECT_EQ(9u, gets().size());
}

TEST_F(FmThumb, PostponedFetchesGoClassByClass)
{
    GL_FMThumbnailGetAfter = 1;  // a data-port transfer runs: nothing starts
    sense(1, "Ssub");
    for (int f = 1; f <= 5; f++)
        sense(1 + f, "Mclp000" + std::to_string(f));  // registers 2..6, the middle frame is 4
    sense(7, "Mmain");
    EXPECT_TRUE(gets().empty());
    GL_FMThumbnailGetAfter = 0;
    FMCtrl_GetWaitThumbnailAll();
    auto mid = gets();
    ASSERT_EQ(1u, mid.size());
    EXPECT_EQ(4, regOf(mid[0])) << "the clip's middle frame first";
    arrive(mid[0], 1, "OK", zft());
    auto mains = gets();
    ASSERT_EQ(1u, mains.size());
    EXPECT_EQ(7, regOf(mains[0]));
    arrive(mains[0], 2, "OK", zft());
    auto subs = gets();
    ASSERT_EQ(1u, subs.size());
    EXPECT_EQ(1, regOf(subs[0]));
    arrive(subs[0], 3, "OK", zft());
    auto frames = gets();
    ASSERT_EQ(4u, frames.size());
    EXPECT_EQ(2, regOf(frames[0]));
    EXPECT_EQ(6, regOf(frames[3]));
}

TEST_F(FmThumb, SixFailuresGiveUp)
{
    sense(3, "Mlogo");
    auto line = gets();
    ASSERT_EQ(1u, line.size());
    for (int attempt = 1; attempt <= 6; attempt++) {
        ASSERT_EQ(1u, line.size()) << attempt;
        arrive(line[0], unsigned(attempt), "NG(no file)", "");
        line = gets();
    }
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(6, FmemReg[2].retry);
    EXPECT_EQ(nullptr, FMCtrl_GetThumbnail(2, 1));
    if (Log_GetFileName()[0]) {
        EXPECT_NE(std::string::npos, logText().find("### GIVE UP THUMBNAIL ###"));
    }
}

TEST_F(FmThumb, ShortOrBrokenFilesAreRetried)
{
    sense(1, "Ma");
    auto line = gets();
    arrive(line[0], 1, "OK", "0123456789");  // a 10-byte file: no bitmap
    line = gets();
    ASSERT_EQ(1u, line.size());
    EXPECT_EQ(1, FmemReg[0].retry);
    arrive(line[0], 2, "OK", std::string(64, 'H') + "not a bitmap at all");
    line = gets();
    ASSERT_EQ(1u, line.size());
    EXPECT_EQ(2, FmemReg[0].retry);
    EXPECT_FALSE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.BMP"));
    arrive(line[0], 3, "OK", zft());
    EXPECT_EQ(0, FmemReg[0].retry);
    EXPECT_NE(nullptr, FMCtrl_GetThumbnail(0, 1));
}

// A 256-byte thumbnail whose picture begins "GIF89a" held the loader for good (the image
// library's GIF reader never stops at an extension running to the end): it is no bitmap, so it
// is refused in one line for all its tries, and the register draws no picture.
TEST_F(FmThumb, AGifLookingThumbnailIsRefusedInOneLineAndDrawsEmpty)
{
    h_.root().mkdir("/var/log2");
    sense(1, "Mgood");
    auto line = gets();
    ASSERT_EQ(1u, line.size());
    arrive(line[0], 1, "OK", zft());
    ASSERT_NE(nullptr, FMCtrl_GetThumbnail(0, 1));
    const std::string crafted = std::string(64, 'H') + picturebytes::spinningGif(192);
    ASSERT_EQ(256u, crafted.size());
    LogCapture log;
    sense(1, "Mgif");  // a new still in the register
    line = gets();
    for (unsigned job = 2; !line.empty() && job < 20; ++job) {
        arrive(line[0], job, "OK", crafted);
        EXPECT_EQ(nullptr, FMCtrl_GetThumbnail(0, 0));
        EXPECT_EQ(nullptr, FMCtrl_GetThumbnail(0, 1));
        line = gets();
    }
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(1u, log.lines("refused").size());
    EXPECT_EQ(1u, log.lines("GIVE UP THUMBNAIL").size());
    EXPECT_FALSE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.BMP"));
    EXPECT_FALSE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.ZFT"));
}

// After the links come back the register status is answered again for every subscription and
// notice, and each stored still is sensed again while its picture is on the way: each is
// fetched once all the same, and a still that changes afterwards is fetched again.
TEST_F(FmThumb, AReconnectFetchesEachStillOnceAndAChangedStillAgain)
{
    const std::vector<int> stills = {1, 13, 32};
    auto senseAll = [&] {
        for (int n : stills)
            sense(n, "Mst" + std::to_string(n));
    };
    std::map<int, int> fetched;
    unsigned job = 1;
    // The start's answers, then the same again twice as the links come back, before any
    // picture is here.
    senseAll();
    std::vector<std::string> pending = gets();
    senseAll();
    senseAll();
    for (int round = 0; round < 10; ++round) {
        for (const std::string& l : gets())
            pending.push_back(l);
        if (pending.empty())
            break;
        const std::string line = pending.front();
        pending.erase(pending.begin());
        fetched[regOf(line)]++;
        arrive(line, job++, "OK", zft());
    }
    EXPECT_EQ((std::map<int, int>{{1, 1}, {13, 1}, {32, 1}}), fetched);
    for (int n : stills)
        EXPECT_NE(nullptr, FMCtrl_GetThumbnail(n - 1, 1)) << n;
    // A still stored anew, and one under a new name: each fetched again, once.
    sense(13, "Mst13");
    sense(32, "Mother");
    auto again = gets();
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(13, regOf(again[0]));
    arrive(again[0], job++, "OK", zft());
    again = gets();
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(32, regOf(again[0]));
    arrive(again[0], job++, "OK", zft());
    EXPECT_TRUE(gets().empty());
    EXPECT_NE(nullptr, FMCtrl_GetThumbnail(31, 1));
}

TEST_F(FmThumb, ABitmapThatCannotBeStoredIsFetchedAgain)
{
    SYS_FmemV6 = 1;  // the bitmap is kept on disk
    sense(1, "Full");
    auto line = gets();
    ASSERT_EQ(1u, line.size());
    const std::string picture = zft();
    {
        SaveFailsAt closing(SaveFile::STEP_CLOSE, ENOSPC);
        arrive(line[0], 1, "OK", picture);
    }
    EXPECT_EQ(nullptr, FMCtrl_GetThumbnail(0, 1));
    EXPECT_EQ(1, FmemReg[0].retry);
    EXPECT_FALSE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.BMP"));
    for (const std::string& n : FolderNames(h_.root().at("/var/tmp/FrameMemory")))
        EXPECT_NE('.', n[0]) << n;
    line = gets();
    ASSERT_EQ(1u, line.size());
    arrive(line[0], 2, "OK", picture);
    EXPECT_NE(nullptr, FMCtrl_GetThumbnail(0, 1));
    EXPECT_TRUE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.BMP"));
}

TEST_F(FmThumb, ACancelledFetchOnlyRemovesItsFile)
{
    sense(2, "Mold");
    auto line = gets();
    ASSERT_EQ(1u, line.size());
    reply(pathOf(line[0]), "L" + std::to_string(labelOf(line[0])) + ",7");
    reply("16@Frame Mem@Status@File Name Sense", "2,0,");  // emptied: the fetch is cancelled
    auto cancel = take();
    ASSERT_FALSE(cancel.empty());
    EXPECT_EQ("put File@Transfer@Cancel#Lx,7", cancel.back());
    h_.root().write("/var/tmp/FrameMemory/FM_0002.ZFT", zft());
    reply(statusOf(line[0]), "7,OK");
    EXPECT_FALSE(h_.root().exists("/var/tmp/FrameMemory/FM_0002.ZFT"));
    EXPECT_EQ(nullptr, FMCtrl_GetThumbnail(1, 1));
    EXPECT_EQ(0, FMCtrl_ThumbGetting(0));
    EXPECT_TRUE(gets().empty());
}

TEST_F(FmThumb, SizesAndTheNewFrameMemoryKeepsTheBitmap)
{
    SYS_FmemV6 = 1;
    sense(1, "Mv6");
    auto line = gets();
    ASSERT_EQ(1u, line.size());
    arrive(line[0], 1, "OK", zft());
    EXPECT_TRUE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.BMP")) << "the full picture stays on disk";
    SDL_Surface* small = FMCtrl_GetThumbnail(0, 1);
    ASSERT_NE(nullptr, small);
    EXPECT_EQ(8, small->w);
    SDL_Surface* full = FMCtrl_GetThumbnail(0, 0);
    ASSERT_NE(nullptr, full);
    EXPECT_EQ(16, full->w);
    EXPECT_EQ(nullptr, FMCtrl_GetThumbnail(0, 2));
    EXPECT_EQ(small, FMCtrl2_GetThumbnailMulti(0, 1));
    FMCtrl_DeleteThumbnail(0);
    EXPECT_FALSE(h_.root().exists("/var/tmp/FrameMemory/FM_0001.BMP"));
    EXPECT_EQ(nullptr, FMCtrl_GetThumbnail(0, 1));
    // Numbers from 1000 on take the four-digit switcher name.
    reply("16@Frame Mem@Status@Max Register", "1200");
    take();
    sense(1100, "Mbig");
    auto big = gets();
    ASSERT_EQ(1u, big.size());
    EXPECT_NE(std::string::npos, big[0].find("SWR000D001:FMEM1100.ZFT,MYHOST:/var/tmp/FrameMemory/FM_1100.ZFT"));
}

TEST_F(FmThumb, UnnecessaryThumbnailHoldsEveryFetch)
{
    GL_UnnecessaryThumb = 1;
    sense(1, "Ma");
    FMCtrl_GetWaitThumbnailAll();
    EXPECT_TRUE(gets().empty());
    EXPECT_EQ(1, FmemReg[0].postponed);
    GL_UnnecessaryThumb = 0;
    FMCtrl_RefreshThumbnailAll();
    EXPECT_EQ(1u, gets().size());
}

}  // namespace
