// Picture files as the drawing library reads them: each as the format its name or its caller
// gives, never as what its first bytes look like; a FIFO or a link in a picture's place is
// refused without holding the program, and a refusal is one log line.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "draw/tdl.h"
#include "draw_fixture.h"
#include "support/log_capture.h"
#include "support/picture_bytes.h"
#include "support/testroot.h"

using namespace drawtest;

namespace {

class TdlPicture : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        root_.mkdir("/var/log2");
        root_.mkdir("/mnt/usb/usb1");
    }
    TestRoot root_;
};

TEST_F(TdlPicture, EachFileIsReadAsTheKindItsNameGives)
{
    using namespace picturebytes;
    const std::string png = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"picture.bmp", bmp(16, 8), true},
        {"VIDEO.BMP", bmp(3, 2), true},
        {"looks-like-gif.bmp", gif(), false},
        {"looks-like-gif.png", gif(), false},
        {"looks-like-gif.jpg", gif(), false},
        {"bitmap-named.png", bmp(16, 8), false},
        {"spinning-gif.bmp", spinningGif(192), false},
        {"png-signature-only.png", png, false},
    };
    for (const auto& c : cases) {
        const std::string board = std::string("/mnt/usb/usb1/") + c.name;
        root_.write(board, c.bytes);
        SDL_Surface* s = TDL_LoadBmp(root_.at(board).c_str());
        EXPECT_EQ(c.loads, s != nullptr) << c.name;
        if (s) {
            EXPECT_EQ(s->format->BytesPerPixel, 4) << c.name;
            SDL_FreeSurface(s);
        }
    }
}

TEST_F(TdlPicture, AFifoOrALinkInAPicturesPlaceIsRefusedWithOneLine)
{
    const std::string good = root_.at("/mnt/usb/usb1/good.bmp");
    root_.write("/mnt/usb/usb1/good.bmp", picturebytes::bmp(8, 8));
    const std::string fifo = root_.at("/mnt/usb/usb1/video_test.bmp");
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string link = root_.at("/mnt/usb/usb1/link.bmp");
    ASSERT_EQ(0, symlink(good.c_str(), link.c_str()));
    LogCapture log;
    EXPECT_EQ(nullptr, TDL_LoadPicture(fifo.c_str(), PICTURE_BMP, 24));  // an open would wait for a writer
    EXPECT_EQ(nullptr, TDL_LoadPicture(link.c_str(), PICTURE_BMP, 24));
    EXPECT_EQ(nullptr, TDL_LoadPicture(root_.at("/mnt/usb/usb1/missing.bmp").c_str(), PICTURE_BMP, 24));
    root_.write("/mnt/usb/usb1/gif.bmp", picturebytes::gif());
    EXPECT_EQ(nullptr, TDL_LoadPicture(root_.at("/mnt/usb/usb1/gif.bmp").c_str(), PICTURE_BMP, 24));
    SDL_Surface* s = TDL_LoadPicture(good.c_str(), PICTURE_BMP, 24);
    EXPECT_NE(nullptr, s);
    SDL_FreeSurface(s);
    const auto refused = log.lines("Picture refused");
    ASSERT_EQ(3u, refused.size()) << "one line each for the FIFO, the link and the GIF; none for a missing file";
    EXPECT_NE(std::string::npos, refused[0].find("video_test.bmp"));
    EXPECT_NE(std::string::npos, refused[1].find("link"));
    EXPECT_NE(std::string::npos, refused[2].find("not a BMP picture"));
}

}  // namespace
