// Set-up pages left alone on the default installation: once a page has read what it shows and
// the answers came, it sends nothing more, and what reaches the processors meanwhile is only
// the daemon's analog poll of the page's analog items (one read every VD at most). Switcher
// Output, the switcher input's Video Process and FXU1 GPI Input are opened in turn in one start
// of the programs; the Video Process page asks for no item the daemon only writes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "draw/window_internal.h"
#include "e2e/full_road.h"

using namespace road;

namespace {

// The count of a procsim "received" listing ("ok <count>" first).
int countOf(const std::string& listing) { return atoi(listing.c_str() + (listing.rfind("ok ", 0) == 0 ? 3 : 0)); }

// The lines of a listing (its count left out) with how often each came.
std::map<std::string, int> linesOf(const std::string& listing)
{
    std::map<std::string, int> out;
    std::istringstream in(listing);
    std::string l;
    std::getline(in, l);
    while (std::getline(in, l))
        ++out[l];
    return out;
}

class Kw4PageIdleRoad : public FullInstallationRoad {
protected:
    // Opens the page and runs kw4 until a second went by in which kw4 sent nothing and procsim
    // received no more than a read a VD (within 40 s); false with what came last in *still.
    bool openAndSettle(const char* number, uint32_t page, std::string* still)
    {
        GL_CreatePage = win_field_page_id(number);
        if (!pump([&] { return (GL_NowPage & 0xFFFF00FFu) == (page & 0xFFFF00FFu); }, kEventWaitMs))
            return *still = "the page did not open: " + std::to_string(GL_NowPage), false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        for (;;) {
            const size_t sent = sentText().size();
            const int vd = vdCount();
            pump([] { return false; }, 1000);
            const std::string got = ctl_.received();
            if (sentText().size() == sent && countOf(got) <= vdCount() - vd + 1)
                return true;
            if (std::chrono::steady_clock::now() > until)
                return *still = got.substr(0, 2000), false;
        }
    }
    // The board's VDs so far by the real clock (procsim ticks at the board's period).
    static int vdCount()
    {
        using namespace std::chrono;
        return (int)(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / kBoardTickMs);
    }
};

TEST_F(Kw4PageIdleRoad, ASettledSetUpPageSendsNothingAndTheProcessorsGetOnlyThePoll)
{
    // Video Process first: its hundreds of level reads, which procsim does not answer, stay
    // outstanding in the daemon while the next pages are open.
    const struct {
        const char* name;
        const char* number;
        uint32_t page;
        int vdsARead;  // the analog poll of the page's items: at most one read in so many VDs
    } kPages[] = {
        {"Video Process", "7332.1", 0x73320001, 1},    // the now line's five levels
        {"Switcher Output", "7333", 0x73330100, 3},    // the reference output phase alone
        {"FXU1 GPI Input", "7344.1", 0x73440001, 0},  // nothing analog
    };
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.name);
        const size_t from = sentText().size();
        std::string still;
        const bool settled = openAndSettle(p.number, p.page, &still);
        EXPECT_TRUE(settled) << still;
        std::istringstream in(sentText().substr(from));
        for (std::string l; std::getline(in, l);)
            EXPECT_FALSE(l.find("@Unity") != std::string::npos && l.rfind("put ", 0) != 0)
                << "a reset the daemon only writes is asked for: " << l;
        if (!settled)
            continue;
        ctl_.received();
        const size_t sent = sentText().size();
        const int vd = vdCount();
        pump([] { return false; }, 2000);
        const std::string got = ctl_.received();
        const int vds = vdCount() - vd;
        EXPECT_EQ(sentText().substr(sent), "");
        const int most = p.vdsARead ? vds / p.vdsARead + 1 : 0;
        EXPECT_LE(countOf(got), most) << vds << " VDs:\n" << got.substr(0, 2000);
        for (const auto& l : linesOf(got))
            EXPECT_EQ(l.first.rfind("proc ", 0), 0u) << l.first;  // the panel's items are not polled here
    }
}

}  // namespace
