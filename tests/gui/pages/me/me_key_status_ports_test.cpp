// The key pages' status panes against the fake daemon when the page moves from one key to
// another: a page shows its own key's values or nothing, never the last key's, whether its
// own values come at once, later or never.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/page_fixture.h"
#include "gui/pages/me/me_key_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "base/device.h"
#include "base/files.h"
#include "pages/me/me_key.h"
#include "services/filexfer.h"
#include "widgets/ba.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/st.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_ME_WRITE_REFERENCE";
typedef std::vector<std::pair<std::string, std::string>> Tallies;

// The type and type parameter panes, side by side at the top left of the set.
constexpr int kX = 100, kY = 75, kW = 200, kH = 90;

Tallies keyValues(const std::string& key, const char* type, const char* clip)
{
    const std::string t = key + "@Type@Key Type";
    return {{t, type}, {t + "@" + type + "@Clip", clip}, {key + "@Type@Key Invert", "false"},
            {key + "@Edge@Edge", "Border"}, {key + "@Video Process@Video Process", "true"}};
}

class MeKeyStatusPortsTest : public DaemonPageTest {
protected:
    void SetUp() override
    {
        install(meKeyRows());
        MeKey_ResetState();
        ST_ResetState();
        // Switcher 1 is up, as it is while the operator works: the panes that lead somewhere
        // are drawn as soon as a page is built.
        kept_.keep(GL_ProcStatus[1]);
        ASSERT_TRUE(connect());
        GL_ProcStatus[1] = 1;
    }
    void TearDown() override
    {
        DaemonPageTest::TearDown();
        kept_.restore();
        MeKey_ResetState();
        ST_ResetState();
        File_Reset();
    }
    pagefix::Kept kept_;
    // A link made again (any test after the first in this program) asks for the file list anew,
    // and the fake daemon never answers it: the access lamp it lights is not what is checked.
    void lampOff()
    {
        File_Reset();
        FileCounter = 0;
        BA_SetUsbAccess(0);
        h_.pass(1);
    }
    bool sent(const std::string& line)
    {
        for (const auto& l : daemon_.lines())
            if (l == line)
                return true;
        return false;
    }
    void open(PageId id, const std::string& key)
    {
        daemon_.clearRecords();
        GL_CreatePage = id;
        ASSERT_TRUE(until([&] { return GL_NowPage == id && sent("add " + key + "@Type@Key Type"); }))
            << std::hex << id;
        h_.pass(5);
    }
    // The daemon tallies the values; every one has reached its panes and they are drawn.
    void send(const Tallies& values)
    {
        for (const auto& t : values)
            daemon_.sendTally(t.first, t.second);
        ASSERT_TRUE(until([&] {
            for (const auto& t : values)
                if (!held(t.first, t.second))
                    return false;
            for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
                if (Status[i].dirty)
                    return false;
            return true;
        }));
        h_.pass(3);
    }
    static bool held(const std::string& path, const std::string& value)
    {
        for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
            for (int k = 0; k < ST_PATHS; ++k)
                if (path == Status[i].path[k] && value == Status[i].value[k])
                    return true;
        return false;
    }
    static std::vector<uint32_t> typePanes() { return shot::grab(kX, kY, kW, kH); }
    // The panes' rectangles hold nothing drawn: one colour throughout, that of the work area
    // just outside them.
    static bool blank()
    {
        const uint32_t under = shot::at(Screen, kX - 1, kY + kH / 2);
        for (uint32_t p : typePanes())
            if (p != under)
                return false;
        return true;
    }
    static int litKeyType()
    {
        for (int id = 17; id <= 22; ++id)
            if (BT_GetOnOff(id) == 1)
                return id;
        return 0;
    }
};

TEST_F(MeKeyStatusPortsTest, AnotherKeyShowsItsOwnValuesOrNothing)
{
    open(0x11110000, "M/E-1@Key1");
    send(keyValues("M/E-1@Key1", "Chroma", "1.24"));
    const auto key1 = typePanes();
    ASSERT_FALSE(blank());
    EXPECT_EQ(litKeyType(), 19);

    struct Case {
        PageId page;
        const char* key;
        const char* type;  // null: the key's items never answer
        const char* clip;
        int lit;
    } cases[] = {
        {0x11210000, "M/E-1@Key2", "Luminance", "50.00", 17},
        {0x12110000, "M/E-2@Key1", "Linear", "7.50", 18},
        {0x14410000, "PGM/PST@DSK4", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        open(0x11110000, "M/E-1@Key1");
        send(keyValues("M/E-1@Key1", "Chroma", "1.24"));
        ASSERT_EQ(typePanes(), key1);
        open(c.page, c.key);
        // Before its own values: nothing of Key1's (no "CRK", no "C = 1.24").
        EXPECT_TRUE(blank());
        EXPECT_EQ(litKeyType(), 0);
        for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
            EXPECT_EQ(is_tally(&Status[i]), 0) << i;
        if (!c.type) {
            h_.pass(50);  // half a second of kw4's time with no answer
            EXPECT_TRUE(blank());
            continue;
        }
        send(keyValues(c.key, c.type, c.clip));
        EXPECT_EQ(litKeyType(), c.lit);
        EXPECT_FALSE(blank());
        EXPECT_NE(typePanes(), key1);
        EXPECT_STREQ(Status[1].value[0], c.type);
    }
}

// After Key1: M/E-1 Key2 with its own values, and PGM/PST DSK4 whose items never answer, the
// whole screen against references checked by eye.
TEST_F(MeKeyStatusPortsTest, Key2AndASilentDsk4AfterKey1LookAsChecked)
{
    open(0x11110000, "M/E-1@Key1");
    send(keyValues("M/E-1@Key1", "Chroma", "1.24"));
    open(0x11210000, "M/E-1@Key2");
    send(keyValues("M/E-1@Key2", "Luminance", "50.00"));
    lampOff();
    EXPECT_EQ(shot::compareWithReference("gui/pages/me/data/me_key2_after_key1.png", 0, 0, 800, 600, kWrite), 0);
    open(0x11110000, "M/E-1@Key1");
    send(keyValues("M/E-1@Key1", "Chroma", "1.24"));
    open(0x14410000, "PGM/PST@DSK4");
    h_.pass(50);
    lampOff();
    EXPECT_EQ(shot::compareWithReference("gui/pages/me/data/me_dsk4_silent_after_key1.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
