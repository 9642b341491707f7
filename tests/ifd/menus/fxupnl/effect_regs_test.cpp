// The effect register rows through the parser: each operation leaves as one panel timeline
// command per region of its mask, bad values send nothing, the panel's notices fill the caches
// and the list rows send one line a changed register to each subscriber.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bridge/pnl_events.h"
#include "bridge/pnl_items.h"
#include "bridge/pnl_timeline.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "menus/fxupnl/effect_regs.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/valentry.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A timeline command as the panel link carries it (host byte on): [0][4][length][10 00][data].
Bytes timeline(const Bytes& data)
{
    Bytes m = {0, 4, (uint8_t)((data.size() + 2) >> 8), (uint8_t)(data.size() + 2), 0x10, 0x00};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

// A register status notice (command 32) from the protocol byte on.
Bytes status_notice(int region, int reg, const char* name, uint8_t attr, int duration)
{
    Bytes d = {32, (uint8_t)region, (uint8_t)(reg >> 8), (uint8_t)reg};
    char n[8] = {};
    memcpy(n, name, strlen(name) < 8 ? strlen(name) : 8);
    d.insert(d.end(), n, n + 8);
    d.push_back(attr);
    d.push_back((uint8_t)(duration >> 8));
    d.push_back((uint8_t)duration);
    Bytes m = timeline(d);
    return Bytes(m.begin() + 1, m.end());
}

class EffectRegs : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;
        initial_panel_sendqueue();
        sendpace_reset();
        subscribe_clear_all();
        pnl_mirror_clear();
        panel_caches_clear();
        ifd_install_hooks();
        procstatus_pnl = 129;
    }
    void TearDown() override
    {
        subscribe_clear_all();
        initial_panel_sendqueue();
        panel_caches_clear();
        pnl_reset_event_hooks();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
    }
    std::vector<Bytes> queued()
    {
        std::vector<Bytes> out;
        for (SendQueueNode* n = Panelsendqueue.head; n; n = n->next) {
            const uint8_t* d = (const uint8_t*)n->data;
            for (int pos = 0; pos + 2 <= n->length;) {
                int c = d[pos] << 8 | d[pos + 1];
                out.emplace_back(d + pos + 2, d + pos + 2 + c);
                pos += 2 + c;
            }
        }
        initial_panel_sendqueue();
        return out;
    }
    // The lines queued for a text client, then its queue emptied.
    std::vector<std::string> lines(int cid)
    {
        std::string all;
        for (SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
            all.append(n->data, (size_t)n->length);
        remove_all_client_sendqueue(cid);
        std::vector<std::string> out;
        for (size_t at = 0; at < all.size();) {
            size_t e = all.find("\r\n", at);
            if (e == std::string::npos)
                break;
            out.push_back(all.substr(at, e - at));
            at = e + 2;
        }
        return out;
    }
    void notice(const Bytes& fromProtocol)
    {
        Bytes m = {0};
        m.insert(m.end(), fromProtocol.begin(), fromProtocol.end());
        m.resize(BRIDGE_MSG_MAX);
        panel_dec_timeline(WR_DATA, m.data());
    }
};

TEST_F(EffectRegs, OperationsBecomeOneCommandPerRegion)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        // M/E-1 (bit 1) and User 2 (bit 5).
        {"put Effect@Effect@Lock@Lock#0000000000000022,10,12,true",
         {timeline({0xA5, 1, 0, 10, 0, 12, 1}), timeline({0xA5, 9, 0, 10, 0, 12, 1})}},
        {"put Effect@Effect@Lock@Lock#0000000000000022,10,12,false",
         {timeline({0xA5, 1, 0, 10, 0, 12, 0}), timeline({0xA5, 9, 0, 10, 0, 12, 0})}},
        {"put Effect@Effect@Attribute@Effect Dissolve#0000000000001000,1,10,true,30",
         {timeline({0xA7, 0x10, 0, 1, 0, 10, 0x80, 0x1E})}},
        {"put Effect@Effect@Attribute@Effect Dissolve#0000000000001000,1,10,false,30",
         {timeline({0xA7, 0x10, 0, 1, 0, 10, 0x00, 0x1E})}},
        // Delete limits by region class: banks 99, devices 250, effects units none.
        {"put Effect@Effect@Delete@Delete#0000000000000001,5,150", {timeline({0xA2, 0, 0, 5, 0, 99})}},
        {"put Effect@Effect@Delete@Delete#0000000000000001,120,150", {}},
        {"put Effect@Effect@Delete@Delete#0000000010001000,5,300",
         {timeline({0xA2, 16, 0, 5, 0x01, 0x2C}), timeline({0xA2, 48, 0, 5, 0, 250})}},
        {"put Effect@Effect@Delete@Delete#0000100000000000,252,300", {}},
        {"put Macro@Register@Delete@Delete#0000100000000000,2,260", {timeline({0xA2, 68, 0, 2, 0, 250})}},
        {"put Effect@Effect@Attribute@Temporary Duration@MACRO#5", {timeline({0x86, 69, 0, 5})}},
        {"put Effect@Effect@Rename@Rename#0000000000000002,7,ABCDEFGHIJ",
         {timeline({0xA6, 1, 0, 7, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'})}},
        {"put Effect@Effect@Rename@Rename#0000000000000002,7,A_B",
         {timeline({0xA6, 1, 0, 7, 'A', '_', 'B', 0, 0, 0, 0, 0})}},
        {"put Effect@Effect@Copy/Merge@Copy#M/E-1,1,2,M/E-2,5,false",
         {timeline({0xA0, 1, 0, 1, 0, 2, 2, 0, 5, 3})}},
        // An effects-unit channel copies its channel group too.
        {"put Effect@Effect@Move@Move#FXU2,3,4,FXU5,9,true",
         {timeline({0xA1, 17, 0, 3, 0, 4, 20, 0, 9, 1}), timeline({0xA1, 33, 0, 3, 0, 4, 36, 0, 9, 1})}},
        {"put Effect@Effect@Swap@Swap#Dev1,1,1,Dev2,2,false", {timeline({0xA4, 48, 0, 1, 0, 1, 49, 0, 2, 3})}},
        {"put Effect@Effect@Copy/Merge@Merge#User1,4,User2,6", {timeline({0xA3, 8, 0, 4, 9, 0, 6})}},
        // The Effect menu's MACRO is the macro timeline; the macro menu's the macro registers.
        {"put Effect@Effect@Copy/Merge@Copy#MACRO,1,1,MACRO,2,false",
         {timeline({0xA0, 69, 0, 1, 0, 1, 69, 0, 2, 3})}},
        {"put Macro@Register@Copy@Copy#MACRO,1,1,MACRO,2,false", {timeline({0xA0, 68, 0, 1, 0, 1, 68, 0, 2, 3})}},
        {"put Macro@Register@Lock@Lock#0000100000000000,1,3,true", {timeline({0xA5, 68, 0, 1, 0, 3, 1})}},
        {"put Effect@Effect@Attribute@Temporary Duration@P/P#25", {timeline({0x86, 0, 0, 25})}},
        {"put Effect@Effect@Attribute@Temporary Duration@FXU3#7", {timeline({0x86, 18, 0, 7}), timeline({0x86, 34, 0, 7})}},
        // Refused whole: nothing leaves.
        {"put Effect@Effect@Copy/Merge@Copy#Foo,1,2,M/E-2,5,true", {}},
        {"put Effect@Effect@Copy/Merge@Merge#M/E-1,1,Bar,2", {}},
        {"put Effect@Effect@Lock@Lock#,1,2,true", {}},
        {"put Effect@Effect@Lock@Lock#0,1,2,true", {}},
        {"put Effect@Effect@Lock@Lock#XYZ,1,2,true", {}},
        {"put Effect@Effect@Lock@Lock#00000000000000002,1,2,true", {}},
        {"put Effect@Effect@Lock@Lock#0000000000000002,0,2,true", {}},
        {"put Effect@Effect@Lock@Lock#0000000000000002,1,400,true", {}},
        {"put Effect@Effect@Lock@Lock#0000000000000002,5,2,true", {}},
        {"put Effect@Effect@Lock@Lock#0000000000000002,1", {}},
        {"put Effect@Effect@Attribute@Effect Dissolve#0000000000000002,1,2,true,1000", {}},
        {"put Effect@Effect@Attribute@Effect Dissolve#0000000000000002,1,2,true,-1", {}},
        {"put Effect@Effect@Attribute@Temporary Duration@P/P#1000", {}},
        {"put Effect@Effect@Attribute@Temporary Duration@P/P#-1", {}},
        {"put Effect@Effect@Rename@Rename#0000000000000002,7,A\x01" "B", {}},
        {"put Effect@Effect@Attribute@Xpt Hold#true", {}},
        {"get Effect@Effect@Lock@Lock", {}},
        {"put Effect@Effect@Attribute@List@M/E-1#x", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

// Every bit of the mask turns into its region, in rising bit order, and the mask text is read
// from its last 16 characters.
TEST_F(EffectRegs, MaskBitsWalkInOrder)
{
    std::vector<int> regions;
    for (int bit = 0; bit < 64; ++bit)
        regions.push_back(RegionBitmapTable[bit]);
    process_client_command("put Effect@Effect@Lock@Lock#0003FFFFFFFFFFFF,1,1,true", 0);
    std::vector<Bytes> sent = queued();
    ASSERT_EQ(sent.size(), 50u);
    for (int bit = 0; bit < 50; ++bit)
        EXPECT_EQ(sent[bit][7], regions[bit]) << bit;
    for (int bit = 0; bit < 50; ++bit) {
        char text[24];
        snprintf(text, sizeof text, "%llX", 1ull << bit);
        EXPECT_EQ(is_regionbitmap_on(text, bit), 1) << text;
        EXPECT_EQ(is_regionbitmap_on(text, (bit + 1) % 64), 0) << text;
    }
    EXPECT_EQ(is_regionbitmap_on("XYZ", 0), -1);
    EXPECT_EQ(is_regionbitmap_on("10000000000000000", 0), -1);
    // Names and ids: the table's first row wins both ways; FXU groups come after channels.
    EXPECT_EQ(effect_search_regionid("FXU3"), 18);
    EXPECT_EQ(effect_search_regionid("Foo"), -1);
    EXPECT_STREQ(effect_search_regionstr(34), "FXU3");
    EXPECT_EQ(effect_search_regionstr(200), nullptr);
    EXPECT_EQ(valentry_count(val_effectregionstr), 51);
}

// A register name is one field of the list line (effects and macros alike): a comma or a
// control character in it is sent as "?", "#" and "@" as they are.
TEST_F(EffectRegs, ListNamesKeepTheirOwnField)
{
    const struct {
        const char *name, *sent;
    } cases[] = {{"a,b", "a?b"}, {"x#1", "x#1"}, {"m@e", "m@e"}, {"c\x01\n\x7f", "c???"}, {"A,B,C,D", "A?B?C?D"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notice(status_notice(1, 8, c.name, 0x03, 0));
        char line[64];
        effect_regstat_line(1, 8, line, sizeof line);
        EXPECT_EQ(std::string(line), std::string("8,,") + c.sent + ",L,,0");
    }
}

TEST_F(EffectRegs, NoticesFillTheCachesAndMarkTheChannelOfAGroup)
{
    notice(status_notice(35, 9, "Spin", 0x83, 40));
    EXPECT_EQ(IsEffectRegStatusChanged[35], 1);
    EXPECT_EQ(IsEffectRegStatusChanged[19], 1);
    char line[64];
    effect_regstat_line(19, 9, line, sizeof line);
    EXPECT_STREQ(line, "9,,Spin,L,D,40");
    effect_regstat_line(35, 9, line, sizeof line);
    EXPECT_STREQ(line, "9,,Spin,L,D,40");
    // A register never stored: empty, unlocked, no dissolve.
    effect_regstat_line(1, 7, line, sizeof line);
    EXPECT_STREQ(line, "7,E,,,,0");
    // A name of 8 characters stays whole and ends there.
    notice(status_notice(1, 8, "ABCDEFGH", 0x01, 0));
    effect_regstat_line(1, 8, line, sizeof line);
    EXPECT_STREQ(line, "8,,ABCDEFGH,,,0");

    const Bytes temp = {4, 0, 6, 0x10, 0, 6, 36, 0xFF, 0xFF};
    EXPECT_EQ(effect_dec_timelinecmd_tally(temp.data()), 0);
    const unsigned stored = EffectTempDuration[36].duration;  // a packed field: read by value
    EXPECT_EQ(stored, 0x07FFu);
    EXPECT_TRUE(EffectTempDuration[20].h.flag & BUFHEAD_NEEDSEND);

    // Refused: region 200, register 500 (and 251 of a device), command 134, short messages.
    const uint8_t before[16] = {};
    EXPECT_EQ(effect_dec_timelinecmd_tally(status_notice(200, 1, "X", 1, 0).data()), -1);
    EXPECT_EQ(effect_dec_timelinecmd_tally(status_notice(1, 500, "X", 1, 0).data()), -1);
    EXPECT_EQ(effect_dec_timelinecmd_tally(status_notice(48, 251, "X", 1, 0).data()), -1);
    EXPECT_EQ(effect_dec_timelinecmd_tally(status_notice(48, 250, "X", 1, 0).data()), 0);
    Bytes label = status_notice(1, 2, "X", 1, 0);
    label[5] = 134;
    EXPECT_EQ(effect_dec_timelinecmd_tally(label.data()), -1);
    const Bytes shortStatus = {4, 0, 5, 0x10, 0, 32, 1, 0};
    EXPECT_EQ(effect_dec_timelinecmd_tally(shortStatus.data()), -1);
    EXPECT_EQ(memcmp(&EffectRegStatus[1][2], before, 16), 0);
}

TEST_F(EffectRegs, ListSubscribersGetEachChangedRegisterOnce)
{
    ASSERT_EQ(process_client_command("add Effect@Effect@Attribute@List@M/E-1", 3), 0);
    EXPECT_TRUE(queued().empty());  // the lists are fed by the notices only
    read_tallydata();
    std::vector<std::string> first = lines(3);
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first[0], "Effect@Effect@Attribute@List@M/E-1#0,E,,,,0");
    EXPECT_EQ(first[99], "Effect@Effect@Attribute@List@M/E-1#99,E,,,,0");
    read_tallydata();
    EXPECT_TRUE(lines(3).empty());

    // A second subscriber gets the whole list once.
    ASSERT_EQ(process_client_command("add Effect@Effect@Attribute@List@M/E-1", 4), 0);
    read_tallydata();
    EXPECT_EQ(lines(4).size(), 100u);
    lines(3);
    read_tallydata();
    EXPECT_TRUE(lines(4).empty());

    // A changed register: one line to each subscriber.
    notice(status_notice(1, 10, "Wipe A", 0x03, 30));
    read_tallydata();
    for (int cid : {3, 4}) {
        std::vector<std::string> l = lines(cid);
        ASSERT_EQ(l.size(), 1u) << cid;
        EXPECT_EQ(l[0], "Effect@Effect@Attribute@List@M/E-1#10,,Wipe A,L,,30");
    }
    read_tallydata();
    EXPECT_TRUE(lines(3).empty());
    process_client_command("remove Effect@Effect@Attribute@List@M/E-1", 3);
    process_client_command("remove Effect@Effect@Attribute@List@M/E-1", 4);
}

// The lists are decoded only after a notice or a subscription changed what they read: a quiet
// pass calls none of their decoders, and a group's notice still reaches its channel's list.
TEST_F(EffectRegs, QuietPassesCallNoListDecoder)
{
    const std::string me = "Effect@Effect@Attribute@List@M/E-1", fxu = "Effect@Effect@Attribute@List@FXU4";
    ASSERT_EQ(process_client_command(("add " + me).c_str(), 3), 0);
    ASSERT_EQ(process_client_command(("add " + fxu).c_str(), 4), 0);
    read_tallydata();
    EXPECT_EQ(lines(3).size(), 100u);
    EXPECT_EQ(lines(4).size(), 396u);
    uint64_t calls = tally_decoder_calls();
    read_tallydata();
    read_tallydata();
    EXPECT_EQ(tally_decoder_calls(), calls);

    // The channel group FXU4G (35) stores a register: FXU4's list shows it, M/E-1's sends nothing.
    notice(status_notice(35, 5, "GRP", 0x01, 12));
    read_tallydata();
    EXPECT_TRUE(lines(3).empty());
    EXPECT_EQ(lines(4), std::vector<std::string>{fxu + "#5,,GRP,,,12"});
    calls = tally_decoder_calls();
    read_tallydata();
    EXPECT_EQ(tally_decoder_calls(), calls);
    EXPECT_TRUE(lines(4).empty());

    // A second subscriber of M/E-1: the whole list to it alone, once.
    ASSERT_EQ(process_client_command(("add " + me).c_str(), 5), 0);
    read_tallydata();
    EXPECT_EQ(lines(5).size(), 100u);
    lines(3);
    EXPECT_TRUE(lines(4).empty());
    calls = tally_decoder_calls();
    read_tallydata();
    EXPECT_EQ(tally_decoder_calls(), calls);
    for (int cid : {3, 5})
        process_client_command(("remove " + me).c_str(), cid);
    process_client_command(("remove " + fxu).c_str(), 4);
}

TEST_F(EffectRegs, EffectsUnitListsSkipTheHundreds)
{
    ASSERT_EQ(process_client_command("add Effect@Effect@Attribute@List@FXU2", 2), 0);
    read_tallydata();
    std::vector<std::string> l = lines(2);
    ASSERT_EQ(l.size(), 396u);
    for (const std::string& s : l) {
        std::string n = s.substr(s.find('#') + 1);
        n = n.substr(0, n.find(','));
        EXPECT_NE(std::stoi(n) % 100, 0) << s;
    }
    ASSERT_EQ(process_client_command("add Macro@Register@List", 2), 0);
    read_tallydata();
    EXPECT_EQ(lines(2).size(), 251u);
    process_client_command("remove Effect@Effect@Attribute@List@FXU2", 2);
    process_client_command("remove Macro@Register@List", 2);
}

TEST_F(EffectRegs, TemporaryDurationSubscriberGetsTheGroupsValue)
{
    ASSERT_EQ(process_client_command("add Effect@Effect@Attribute@Temporary Duration@FXU1", 6), 0);
    read_tallydata();
    EXPECT_EQ(lines(6), std::vector<std::string>{"Effect@Effect@Attribute@Temporary Duration@FXU1#0"});
    const Bytes temp = {4, 0, 6, 0x10, 0, 6, 32, 0, 45};
    effect_dec_timelinecmd_tally(temp.data());
    read_tallydata();
    EXPECT_EQ(lines(6), std::vector<std::string>{"Effect@Effect@Attribute@Temporary Duration@FXU1#45"});
    read_tallydata();
    EXPECT_TRUE(lines(6).empty());
    process_client_command("remove Effect@Effect@Attribute@Temporary Duration@FXU1", 6);
}

// Every list and duration row of every region resolves and reads its own region; the Effect
// menu's MACRO is the macro timeline (as its mask bit and its copies), the macro menu's list the
// macro registers.
TEST_F(EffectRegs, EveryRegionRowResolvesToItsRegion)
{
    int lists = 0, durations = 0;
    auto resolves = [](const std::string& path, int region) {
        ClientReqData_t req;
        memset(&req, 0, sizeof req);
        EXPECT_EQ(analyze_client_arg(CMD_ADD, &req, path.c_str()), 0) << path;
        EXPECT_EQ(req.num_arg1, region) << path;
        EXPECT_EQ(req.aid, 0x1000) << path;
    };
    for (const ValEntry_t* e = val_effectregionstr; e->text; ++e) {
        if (e->num == 66 || e->num == 67 || e->num == 128 || e->num == 68)
            continue;  // router, SP and master keep no lists here; MACRO below
        std::string name = e->text;
        if (e->num >= 32 && e->num <= 39)
            name += "G";
        resolves("Effect@Effect@Attribute@List@" + name, e->num);
        ++lists;
        if (e->num != 69) {
            resolves("Effect@Effect@Attribute@Temporary Duration@" + name, e->num);
            ++durations;
        }
    }
    resolves("Effect@Effect@Attribute@List@MACRO", 69);
    resolves("Effect@Effect@Attribute@Temporary Duration@MACRO", 69);
    resolves("Macro@Register@List", 68);
    EXPECT_EQ(lists + 1, 48);
    EXPECT_EQ(durations + 1, 47);
}

}  // namespace

namespace {

// Every leaf below t with one of the decoders, with the path it is first reached by (each table
// walked once: tables are shared, some below themselves).
void collect(const CmdArg_t* t, const std::string& path, std::vector<std::pair<std::string, const CmdArg_t*>>* out,
             std::set<const CmdArg_t*>* seen)
{
    if (!t || !seen->insert(t).second)
        return;
    for (const CmdArg_t* r = t; r->name; ++r) {
        const std::string p = path + r->name;
        if (r->dec == effect_dec_regstat || r->dec == effect_dec_tempduration)
            out->push_back({p, r});
        collect(r->sub, p + "@", out, seen);
    }
}

// Tree-wide: every list and duration row of the whole tree is subscribed, then a notice of one
// region at a time arrives, and only the rows of that region (and, for a channel group, of its
// channel) send a line.
TEST_F(EffectRegs, EveryListAndDurationRowReadsItsOwnRegion)
{
    std::vector<std::pair<std::string, const CmdArg_t*>> rows;
    std::set<const CmdArg_t*> seen;
    collect(Topmenu_tbl(), "", &rows, &seen);
    std::map<std::string, int> regionOf;
    for (const auto& [path, row] : rows) {
        ClientReqData_t req;
        memset(&req, 0, sizeof req);
        ASSERT_EQ(analyze_client_arg(CMD_ADD, &req, path.c_str()), 0) << path;
        ASSERT_EQ(req.cmdargp, row) << path;
        regionOf[path] = req.num_arg1;
        ASSERT_EQ(process_client_command(("add " + path).c_str(), 7), 0) << path;
    }
    EXPECT_EQ(rows.size(), 48u + 47u + 1u);
    read_tallydata();
    lines(7);
    for (const ValEntry_t* e = val_effectregionstr; e->text; ++e) {
        const int r = e->num;
        for (int kind = 0; kind < 2; ++kind) {
            if (kind == 0)
                notice(status_notice(r, 7, "X", 1, 0));
            else
                effect_dec_timelinecmd_tally(Bytes{4, 0, 6, 0x10, 0, 6, (uint8_t)r, 0, 9}.data());
            read_tallydata();
            std::set<std::string> got;
            for (const std::string& l : lines(7))
                got.insert(l.substr(0, l.find('#')));
            std::set<std::string> want;
            for (const auto& [path, row] : rows) {
                const bool list = row->dec == effect_dec_regstat;
                const int own = regionOf[path];
                if (list == (kind == 0) && (own == r || (r >= 32 && r <= 39 && own == r - 16)))
                    want.insert(path);
            }
            EXPECT_EQ(got, want) << e->text << (kind ? " duration" : " register");
        }
    }
    for (const auto& [path, row] : rows)
        process_client_command(("remove " + path).c_str(), 7);
}

}  // namespace
