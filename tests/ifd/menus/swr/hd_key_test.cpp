// The key handlers with their own encoders and decoders through the parser: the items that
// follow the key type, the two-item writes and merged reads, key fill, chroma auto start and
// cursor, blink rate, key transition direction, auto transition and key priority.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_key.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrKeyOwn : public SwrQueueTest {
protected:
    // The switcher reports an item (a write echo, host message without count).
    void notice(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    void key_type(int ea, int keyid, int type)
    {
        notice({1, 3, 4, (uint8_t)ea, (uint8_t)(0xE2 + 4 * keyid), 5, (uint8_t)type});
    }
    // The first line queued for client 0 after a tally pass, then the queue emptied.
    std::string pass_line()
    {
        read_tallydata();
        const SendQueueNode* n = Clientsendqueue[0].head;
        std::string s = n ? std::string(n->data, (size_t)n->length) : std::string();
        remove_all_client_sendqueue(0);
        return s;
    }
};

TEST_F(SwrKeyOwn, TypeDependentItemsFollowTheKeyType)
{
    struct {
        int type;
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {4, "put M/E-1@Key2@Type@Key Position#true", {{1, 3, 4, 1, 0xD1, 1, 1}}},
        {1, "put M/E-1@Key2@Type@Key Position#true", {{1, 3, 4, 1, 0xE6, 26, 1}}},
        {2, "put M/E-2@Key1@Type@Key Position#false", {{1, 3, 4, 2, 0xE2, 27, 0}}},
        {5, "put M/E-1@Key1@Type@Key Position#true", {{1, 3, 4, 1, 0xE2, 43, 1}, {1, 3, 4, 1, 0xE2, 44, 1}}},
        {136, "put M/E-1@Key1@Type@Key Position#true", {}},
        {8, "put M/E-1@Key1@Type@Key Position#true", {}},
        {1, "put M/E-3@Key4@Type@Clean Mode#true", {{1, 3, 4, 3, 0xEC, 5, 1}}},
        {2, "put M/E-3@Key4@Type@Clean Mode#true", {{1, 3, 4, 3, 0xEC, 6, 1}}},
        {5, "put PGM/PST@DSK1@Type@Clean Mode#false", {{1, 3, 4, 0, 0xE0, 7, 0}}},
        {4, "put M/E-1@Key1@Type@Clean Mode#true", {}},
        {136, "put M/E-1@Key1@Type@Clean Mode#true", {}},
        {1, "default M/E-1@Key1@Type@Clean Mode", {}},
        // Edges: left, right, both; the chroma pair on the chroma unit.
        {1, "put M/E-1@Key1@Type@Key Position@Left#0", {{1, 3, 5, 1, 0xE2, 177 | 8, 0x80, 0}}},
        {2, "put M/E-1@Key1@Type@Key Position@Right#diff-1", {{1, 3, 5, 1, 0xE2, 180, 0xFF, 0xFF}}},
        {4, "put M/E-1@Key3@Type@Key Position@H Phase#0",
         {{1, 3, 5, 1, 0xD2, 167 | 8, 0x80, 0}, {1, 3, 5, 1, 0xD2, 176 | 8, 0x80, 0}}},
        {5, "put M/E-1@Key1@Type@Key Position@Right#0", {{1, 3, 5, 1, 0xE2, 244 | 8, 0x80, 0}}},
        {136, "put M/E-1@Key1@Type@Key Position@Left#0", {}},
        // The H phase per type writes its pair whatever the current type.
        {136, "put M/E-1@Key1@Type@Key Position@H Phase@Chroma#0",
         {{1, 3, 5, 1, 0xD0, 167 | 8, 0x80, 0}, {1, 3, 5, 1, 0xD0, 176 | 8, 0x80, 0}}},
        {136, "put M/E-1@Key2@Type@Key Position@H Phase@Linear#0",
         {{1, 3, 5, 1, 0xE6, 179 | 8, 0x80, 0}, {1, 3, 5, 1, 0xE6, 180 | 8, 0x80, 0}}},
        {136, "get M/E-1@Key2@Type@Key Position@H Phase@Color Vector", {{1, 3, 3, 1, 0x66, 244 | 8}}},
    };
    for (auto& c : cases) {
        key_type(c.line[4] == 'M' ? c.line[8] - '0' : 0, 0, c.type);
        // Every bank and key the lines name gets the case's type.
        for (int ea = 0; ea < 4; ++ea)
            for (int k = 0; k < 4; ++k) key_type(ea, k, c.type);
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line << " type " << c.type;
    }
}

TEST_F(SwrKeyOwn, KeyPositionReadsBackFromTheChosenItem)
{
    key_type(1, 1, 4);
    ASSERT_EQ(process_client_command("add M/E-1@Key2@Type@Key Position", 0), 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 3, 1, 0x51, 1}}));
    notice({1, 3, 4, 1, 0xD1, 1, 1});
    EXPECT_EQ(pass_line(), "M/E-1@Key2@Type@Key Position#true\r\n");
    // A type without the item shows "false"; a read without a key type still subscribes.
    key_type(1, 1, 136);
    EXPECT_EQ(pass_line(), "M/E-1@Key2@Type@Key Position#false\r\n");
    ASSERT_EQ(process_client_command("add M/E-2@Key1@Type@Clean Mode", 0), 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 3, 2, 0x62, 5}}));
}

TEST_F(SwrKeyOwn, TwoItemWritesAndTheMergedMaskType)
{
    process_client_command("put M/E-1@Key1@Main Mask@Mask Type#Bkgd Mask", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 4, 1, 0xE2, 18, 1}, {1, 3, 4, 1, 0xE2, 23, 1}}));
    process_client_command("put M/E-1@Key1@Sub Mask@Mask Type#null", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 4, 1, 0xE2, 19, 0}, {1, 3, 4, 1, 0xE2, 25, 0}}));
    process_client_command("put M/E-2@Key2@Edge@Matte Adjust@Multi#true", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 4, 2, 0xBA, 34, 1}, {1, 3, 4, 2, 0xBA, 35, 1}}));
    process_client_command("put M/E-1@Key1@Edge@Fine Key@V Phase#0", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 5, 1, 0xE2, 194 | 8, 0x80, 0},
                                            {1, 3, 5, 1, 0xE2, 195 | 8, 0x80, 0}}));

    struct {
        uint8_t key, forced;
        const char* text;
    } merged[] = {{1, 0, "Key Mask"}, {1, 1, "Bkgd Mask"}, {0, 1, "null"}, {0, 0, "null"}};
    ASSERT_EQ(process_client_command("add M/E-1@Key1@Main Mask@Mask Type", 0), 0);
    queued();
    // Each change of the items sends the merged text, the same text again included.
    for (auto& m : merged) {
        notice({1, 3, 4, 1, 0xE2, 18, m.key});
        notice({1, 3, 4, 1, 0xE2, 23, m.forced});
        EXPECT_EQ(pass_line(), std::string("M/E-1@Key1@Main Mask@Mask Type#") + m.text + "\r\n");
    }
    EXPECT_EQ(pass_line(), "");  // nothing marked: nothing sent
}

TEST_F(SwrKeyOwn, SmallKeyItems)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put M/E-1@Key1@Type@Key Fill#Matte", {{1, 3, 5, 1, 0xE2, 0, 2, 0}}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start#true", {{1, 3, 4, 1, 0xD0, 0, 3}}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start#ON", {}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@H Position#diff-16",
         {{1, 3, 9, 1, 0xD0, 0x80, 0xFF, 0xF0, 0, 0, 0, 0}}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@V Position#diff2.75",
         {{1, 3, 9, 1, 0xD0, 0x80, 0, 0, 0, 2, 0, 0}}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@V Position#diff", {}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@V Position#diffx", {}},
        {"get M/E-1@Key2@Type@Chroma Adjust@Auto@Sample Mark@Size", {{1, 3, 3, 1, 0x51, 0x88}}},
        {"put M/E-1@Key1@Transition@Blink@Key Blink@Blink Rate#30", {{1, 3, 4, 1, 0xE2, 60, 30}}},
        {"put M/E-1@Key1@Transition@Blink@Edge Blink@Blink Rate#256", {}},
        {"put M/E-2@Key3@Transition@Key Trans Direction#Off", {{1, 3, 5, 2, 0x9E, 0, 3, 1}}},
        {"put M/E-2@Key3@Transition@KeyON#true", {{1, 3, 5, 2, 0x9E, 4, 3, 1}}},
        {"put M/E-1@Key2@Transition@Auto Trans#120", {{1, 3, 5, 1, 0x96, 2, 0x01, 0x20}}},
        {"put M/E-1@Key2@Transition@Auto Trans#10000", {}},
        {"put M/E-1@Key2@Transition@Auto Trans#-5", {}},
        {"put M/E-1@Key2@Transition@Auto Trans#12a", {}},
        {"get M/E-1@Key2@Transition@Auto Trans", {}},
        {"put M/E-1@Misc@Key Priority#3,1,4,2", {{1, 3, 5, 1, 0x9E, 3, 0, 114}}},
        {"put M/E-1@Misc@Next Key Priority#1,2,3,4", {{1, 3, 5, 1, 0x9E, 3, 1, 228}}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
    // An absolute size keeps the current X and Y and sets the mark.
    notice({1, 3, 9, 1, 0xD0, 0x88, 0x12, 0x34, 0x56, 0x78, 0, 0});
    process_client_command("put M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@Size#100", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 9, 1, 0xD0, 0x88, 0x12, 0x34, 0x56, 0x78, 0xFF, 0xFF}}));
}

TEST_F(SwrKeyOwn, SmallKeyItemsReadBack)
{
    struct {
        const char* path;
        Bytes echo;
        const char* text;
    } cases[] = {
        {"M/E-1@Key1@Type@Chroma Adjust@Auto@Auto Start", {1, 3, 4, 1, 0xD0, 0, 3}, "true"},
        {"M/E-1@Key1@Transition@Blink@Key Blink@Blink Rate", {1, 3, 4, 1, 0xE2, 60, 45}, "45"},
        {"M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark@Size", {1, 3, 9, 1, 0xD0, 0x88, 0, 0, 0, 0, 0xFF, 0xFF}, "100.00"},
        {"M/E-3@Key4@Transition@Key Trans Direction", {1, 3, 5, 3, 0x9E, 0, 4, 1}, "Off"},
    };
    for (auto& c : cases) {
        std::string line = echoed_line(c.path, c.echo, 0);
        EXPECT_EQ(line, std::string(c.path) + "#" + c.text + "\r\n") << c.path;
        remove_all_client_sendqueue(0);
    }
}

}  // namespace

namespace {

class SwrKeyTypeChange : public SwrQueueTest {
protected:
    void notice(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    std::string pass_line(int cid)
    {
        read_tallydata();
        const SendQueueNode* n = Clientsendqueue[cid].head;
        std::string s = n ? std::string(n->data, (size_t)n->length) : std::string();
        remove_all_client_sendqueue(cid);
        return s;
    }
};

// Subscribed while the key was a luminance key, shown after it became a chroma key: the chroma
// unit's item goes out once, not on every pass; two paths on one key type both see its change.
TEST_F(SwrKeyTypeChange, TheNewlyPickedItemGoesOutOnce)
{
    const std::string pos = "M/E-1@Key2@Type@Key Position";
    notice({1, 3, 4, 1, 0xE6, 5, 1});
    ASSERT_EQ(process_client_command(("add " + pos).c_str(), 0), 0);
    queued();
    pass_line(0);
    // The chroma unit's item reads as the luminance item did: nothing new to show.
    notice({1, 3, 4, 1, 0xE6, 5, 4});
    EXPECT_EQ(pass_line(0), "");
    notice({1, 3, 4, 1, 0xD1, 1, 1});
    EXPECT_EQ(pass_line(0), pos + "#true\r\n");
    EXPECT_EQ(pass_line(0), "");
    EXPECT_EQ(pass_line(0), "");
    // Two paths on the same key type both see its change, once each.
    const std::string clean = "M/E-1@Key2@Type@Clean Mode";
    ASSERT_EQ(process_client_command(("add " + clean).c_str(), 1), 0);
    queued();
    EXPECT_EQ(pass_line(0), "");
    // The new subscriber's first value: the chroma unit's clean mode is off.
    EXPECT_EQ(pass_line(1), clean + "#false\r\n");
    notice({1, 3, 4, 1, 0xE6, 5, 2});
    read_tallydata();
    const SendQueueNode* a = Clientsendqueue[0].head;
    const SendQueueNode* b = Clientsendqueue[1].head;
    EXPECT_EQ(a ? std::string(a->data, (size_t)a->length) : "", pos + "#false\r\n");
    // The type without the item shows "false" too: client 1 holds that already.
    EXPECT_EQ(b ? std::string(b->data, (size_t)b->length) : "", "");
    remove_all_client_sendqueue(0);
    remove_all_client_sendqueue(1);
    EXPECT_EQ(pass_line(0), "");
    EXPECT_EQ(pass_line(1), "");
    EXPECT_EQ(pass_line(0), "");
    remove_all_client_sendqueue(1);
}

// The type page's paths that name a key type reach that type's item whatever the current type.
TEST_F(SwrKeyTypeChange, PathsNamingAKeyTypeReachItsItem)
{
    notice({1, 3, 4, 1, 0xE6, 5, 136});
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put M/E-1@Key2@Type@Clean Mode@Linear#true", {{1, 3, 4, 1, 0xE4, 6, 1}}},
        {"put M/E-1@Key2@Type@Clean Mode@Color Vector#false", {{1, 3, 4, 1, 0xE4, 7, 0}}},
        {"put M/E-1@Key2@Type@Key Position@Chroma#true", {{1, 3, 4, 1, 0xD1, 1, 1}}},
        {"put M/E-1@Key2@Type@Key Position@Luminance#true", {{1, 3, 4, 1, 0xE6, 26, 1}}},
        {"put M/E-1@Key2@Type@Key Position@Color Vector#true", {{1, 3, 4, 1, 0xE6, 43, 1}, {1, 3, 4, 1, 0xE6, 44, 1}}},
        {"put M/E-1@Key1@Type@Key Position@Left@Chroma#0", {{1, 3, 5, 1, 0xD0, 167 | 8, 0x80, 0}}},
        {"put M/E-1@Key1@Type@Key Position@Right@Linear#0", {{1, 3, 5, 1, 0xE2, 180 | 8, 0x80, 0}}},
        // The current type has no key position: the type-following rows send nothing.
        {"put M/E-1@Key2@Type@Key Position#true", {}},
        {"put M/E-1@Key2@Type@Clean Mode#true", {}},
    };
    for (const auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

}  // namespace
