// The byte conversion choice, address by address: every (ea, cmd1, cmd2) a message can carry,
// with the data bytes and the M/E configuration where they choose, converts as recorded in
// conv_choice_pins.inc, which was recorded once from the choice as it stood before it became
// rows. Every byte row of the tree converts as recorded at the address it reads.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/std.h"
#include "menus/swr/values.h"

namespace {

#include "ifd/menus/swr/conv_choice_pins.inc"

const int kAddresses = 256 * 128 * 256;  // ea << 15 | cmd1 << 8 | cmd2
const int kShards = 8;

// The recorded choice, expanded: the conversion name of every address with both data bytes 0,
// and the data map (or -1) of every address where a data byte chooses, by M/E config state.
struct Pins {
    std::vector<uint8_t> base;
    std::vector<int16_t> cell[2];
    std::vector<SwrByteConv_t> conv;  // by name index
    struct DataMap {
        int byte;  // 1 or 2
        uint8_t name[256];
    };
    std::vector<DataMap> maps;

    Pins() : base(kAddresses), conv(std::size(kPinNames)), maps(std::size(kPinDataMaps))
    {
        for (size_t m = 0; m < maps.size(); ++m) {
            maps[m].byte = kPinDataMaps[m][0];
            for (const int* run = kPinDataMaps[m] + 1; *run >= 0; run += 2) {
                int stop = run[2] >= 0 ? run[2] : 256;
                for (int d = run[0]; d < stop; ++d) maps[m].name[d] = (uint8_t)run[1];
            }
        }
        const size_t columns = std::size(kPinColumns);
        for (size_t r = 0; r < columns; ++r) {
            int end = r + 1 < columns ? kPinColumns[r + 1].start : 256 * 128;
            const int* pat = kPinPatterns[kPinColumns[r].pattern];
            for (int col = kPinColumns[r].start; col < end; ++col)
                for (const int* run = pat; *run >= 0; run += 2) {
                    int stop = run[2] >= 0 ? run[2] : 256;
                    for (int s = run[0]; s < stop; ++s) base[col << 8 | s] = (uint8_t)run[1];
                }
        }
        const size_t cells = std::size(kPinCells);
        for (int st = 0; st < 2; ++st) {
            cell[st].assign(kAddresses, -1);
            for (size_t r = 0; r < cells; ++r) {
                int end = r + 1 < cells ? kPinCells[r + 1].start : kAddresses;
                int m = st ? kPinCells[r].map_dsk : kPinCells[r].map_plain;
                for (int i = kPinCells[r].start; i < end; ++i) cell[st][i] = (int16_t)m;
            }
        }
        static const std::map<std::string, SwrByteForm> kForms = {
            {"none", SWR_CONV_NONE},     {"num", SWR_CONV_NUM},       {"pair", SWR_CONV_PAIR},
            {"num16", SWR_CONV_NUM16},   {"signed", SWR_CONV_SIGNED}, {"numboth", SWR_CONV_NUMBOTH},
        };
        for (size_t n = 0; n < conv.size(); ++n) {
            auto f = kForms.find(kPinNames[n]);
            if (f != kForms.end()) {
                conv[n] = {f->second, nullptr};
                continue;
            }
            conv[n] = {SWR_CONV_TABLE, nullptr};
            for (const swrval::SwrValTable_t* t = swrval::swr_value_tables; t->name; ++t)
                if (kPinNames[n] == std::string(t->name)) conv[n].table = t->tbl;
            EXPECT_NE(conv[n].table, nullptr) << kPinNames[n];
        }
    }
    // The recorded name index at an address with these data bytes.
    int at(int idx, int d1, int d2, bool dsk) const
    {
        int m = cell[dsk][idx];
        if (m < 0)
            return base[idx];
        return maps[m].name[maps[m].byte == 1 ? d1 : d2];
    }
};

const Pins& pins()
{
    static const Pins p;
    return p;
}

std::string name_of(SwrByteConv_t c)
{
    for (size_t n = 0; n < pins().conv.size(); ++n)
        if (pins().conv[n].form == c.form && pins().conv[n].table == c.table)
            return kPinNames[n];
    return "(unrecorded)";
}

class SwrConvChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        pnl_mirror_clear();
        menu_encdec_init();
        ASSERT_EQ(qlx_bridgefunc_init(), 0);
    }
    void TearDown() override
    {
        pnl_mirror_clear();
        menu_encdec_init();
        qlx_bridgefunc_init();
    }
    // M/E configuration 0 in DSK mode or standard, in switcher 1's mirror.
    static void dsk_mode(bool on)
    {
        uint8_t msg[BRIDGE_MSG_MAX] = {1, 3, 5, 0x20, 0x92, 10, 0, (uint8_t)(on ? 3 : 0)};
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg), 0);
    }
    // The conversion of an item whose five address bytes are given.
    static SwrByteConv_t conv(int ea, int c, int s, int d1, int d2)
    {
        uint8_t m[8] = {3, 5, (uint8_t)ea, (uint8_t)c, (uint8_t)s, (uint8_t)d1, (uint8_t)d2, 0};
        return qlx_byte_conversion(m, QLX_CONV_TOBYTE);
    }
    static bool same(SwrByteConv_t a, SwrByteConv_t b)
    {
        return a.form == b.form && a.table == b.table;
    }
};

class SwrConvSweep : public SwrConvChoice, public ::testing::WithParamInterface<int> {};

// Every address of the shard's effect addresses, with both data bytes 0, both 255 and a byte
// pair that changes from address to address; where a data byte chooses, every value of it.
TEST_P(SwrConvSweep, EveryAddressConvertsAsRecorded)
{
    const Pins& p = pins();
    int checked = 0, bad = 0;
    for (int dsk = 0; dsk < 2; ++dsk) {
        dsk_mode(dsk);
        for (int ea = GetParam(); ea < 256; ea += kShards)
            for (int c = 0; c < 128; ++c)
                for (int s = 0; s < 256; ++s) {
                    int idx = ea << 15 | c << 8 | s;
                    uint32_t h = (uint32_t)idx * 2654435761u;
                    int r1 = (int)(h >> 24), r2 = (int)(h >> 16 & 0xFF);
                    std::vector<std::pair<int, int>> data = {{0, 0}, {255, 255}, {r1, r2}};
                    int m = p.cell[dsk][idx];
                    if (m >= 0)
                        for (int d = 0; d < 256; ++d)
                            data.push_back(p.maps[m].byte == 1 ? std::make_pair(d, r2)
                                                               : std::make_pair(r1, d));
                    // The write bit of cmd1 is no part of the address.
                    data.push_back({-1, -1});
                    for (auto [d1, d2] : data) {
                        bool write = d1 < 0;
                        if (write) d1 = d2 = 0;
                        SwrByteConv_t want = p.conv[p.at(idx, d1, d2, dsk)];
                        SwrByteConv_t got = conv(ea, write ? c | 0x80 : c, s, d1, d2);
                        ++checked;
                        if (!same(got, want) && ++bad <= 20)
                            ADD_FAILURE() << "ea " << ea << " cmd1 " << c << " cmd2 " << s
                                          << " data " << d1 << "," << d2 << " dsk " << dsk
                                          << ": " << name_of(got) << ", recorded "
                                          << kPinNames[p.at(idx, d1, d2, dsk)];
                    }
                }
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(checked, 2 * 4 * 32 * 128 * 256);
}

INSTANTIATE_TEST_SUITE_P(Shards, SwrConvSweep, ::testing::Range(0, kShards));

// The recording itself holds what the value conversion promises at a few known addresses, so
// a wrong recording cannot pass for the rows.
TEST_F(SwrConvChoice, TheRecordingKnowsTheseAddresses)
{
    const Pins& p = pins();
    struct Case {
        int ea, c, s, d1, d2;
        bool dsk;
        const char* name;
    } cases[] = {
        {1, 0x62, 14, 0, 0, false, "val_onoff"},
        {0, 0x62, 3, 0, 0, false, "val_keysubmasksrcsel"},
        {7, 0x1C, 0x21, 0, 0, false, "val_fxuwipe_normalreverse"},
        {2, 0x1D, 4, 15, 0, false, "val_cropaftertrans"},
        {2, 0x1D, 4, 128, 0, false, "val_croptrans"},
        {2, 0x1D, 4, 3, 0, false, "val_onoff"},
        {3, 0x58, 40, 255, 0, false, "val_resizerrotation"},
        {3, 0x58, 40, 1, 0, false, "none"},
        {0x20, 0x12, 12, 0, 0, false, "val_pgm_kpvw_bkgdbusassign"},
        {0x20, 0x12, 12, 0, 0, true, "val_pgm_kpvw_bkgdbusassign_dsk"},
        {0x20, 0x12, 12, 1, 0, true, "val_pgm_kpvw_bkgdbusassign"},
        {0x20, 0x12, 13, 0, 7, false, "val_pgm_kpvw_keysetup_kpvw"},
        {0x20, 0x12, 13, 0, 9, false, "val_pgm_kpvw_keysetup_pgm"},
        {0x14, 0, 24, 0, 0, false, "pair"},
        {0x15, 1, 132, 0, 0, false, "num16"},
        {0x20, 8, 20, 0, 0, false, "signed"},
        {0x20, 0x3E, 23, 0, 0, false, "numboth"},
        {0x20, 0x3E, 24, 0, 0, false, "none"},
        {0x70, 0x62, 14, 0, 0, false, "none"},
        {0x21, 9, 0, 0, 0, false, "val_onoff"},
    };
    for (const Case& k : cases)
        EXPECT_STREQ(kPinNames[p.at(k.ea << 15 | k.c << 8 | k.s, k.d1, k.d2, k.dsk)], k.name)
            << k.ea << " " << k.c << " " << k.s;
}

// Every byte row of the tree that can be read: the read it sends converts as recorded, as the
// address of a put and with the mirror's value behind it.
class SwrConvTreeRows : public SwrQueueTest {};

TEST_F(SwrConvTreeRows, EveryByteRowConvertsAsRecorded)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    const std::vector<CmdEncFunc> byteEncs = {
        qlx_enc_byte_std, qlx_enc_byte_std_with_numarg1, qlx_enc_byte_std_with_numarg12,
        qlx_enc_byte_std_nocmd2, qlx_enc_byte_no_cmd2_with_numarg12};
    int checked = 0;
    for (const SwrLeaf& l : leaves) {
        bool isByte = false;
        for (CmdEncFunc e : byteEncs) isByte = isByte || l.row->enc == e;
        if (!isByte || !l.row->dec)
            continue;
        ASSERT_EQ(process_client_command(("read " + l.path).c_str(), 0), 0) << l.path;
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << l.path;
        Bytes msg(sent[0].begin() + 1, sent[0].end());  // from the protocol byte on
        msg.resize(8);
        int bc = msg[1];
        for (int dir : {QLX_CONV_TOBYTE, QLX_CONV_TOTEXT}) {
            Bytes m = msg;
            if (dir == QLX_CONV_TOTEXT) {
                m[1] = (uint8_t)(bc + 1);
                m[2 + bc] = 1;  // the mirror's value ends the message
            }
            // The address bytes as the conversion takes them: the value is the last byte.
            int addr = dir == QLX_CONV_TOTEXT ? m[1] - 1 : m[1];
            int s = addr >= 3 ? m[4] : 0, d1 = m[1] >= 4 ? m[5] : 0, d2 = m[1] >= 5 ? m[6] : 0;
            int idx = m[2] << 15 | (m[3] & 0x7F) << 8 | s;
            SwrByteConv_t want = pins().conv[pins().at(idx, d1, d2, false)];
            SwrByteConv_t got = qlx_byte_conversion(m.data(), dir);
            EXPECT_TRUE(got.form == want.form && got.table == want.table)
                << l.path << " dir " << dir << ": " << name_of(got);
        }
        ++checked;
    }
    EXPECT_GT(checked, 1500);
}

}  // namespace
