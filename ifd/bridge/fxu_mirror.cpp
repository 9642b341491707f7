/*
 * Turns a compact text description of the effects-unit address tree into linked 256-row tables and
 * publishes the root as FxuCmd_tbl. The text is parsed once into tables, rows and a shared list of
 * decoder and hook names; fill_rows then expands these into the static arrays that the bridge
 * walks. The public functions start with fxu_mirror_init, so the first one called builds the tree.
 * Replacing a decoder or hook edits the name list and expands all rows again, while the arrays
 * stay at the same addresses.
 */
#include "bridge/fxu_mirror.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/fxu_items.h"
#include "bridge/snapcache.h"
#include "bridge/notices_proc.h"
#include "core/log.h"

namespace {

const int kModule = 513;

// One table of the tree. Rows: keys (hex, "lo-hi" runs, "," lists), then either ">" a
// sub-table (with "+1" when the next message byte is skipped) or a decoder letter (B byte,
// S 16-bit, L 32-bit) or name, its offset and the step between the items of the keys, and
// optionally "hook=" a hook name.
struct TableText {
    const char* name;
    // Rows are separated by ";". Adjacent literals join with nothing between them, so a literal
    // that ends a row needs its own ";" unless it is the last of its table.
    const char* rows;
};

// The first entry must stay the root, because fxu_mirror_init publishes table 0. Several keys may
// lead to one table and then address the same items, as 00 and 80 do with FxuSC_tbl. Steps of 4, 5
// and 7 for B, S and L are the 3-byte head plus 1, 2 or 4 value bytes. Indexed items need the room
// of all their indexes: the GPI actions at 13001 take 8 * 35 = 280 bytes and end at 13281, where
// the wipe-mode items begin.
const TableText kTree[] = {
    {"FxuCmd_tbl",
     "00 >FxuSC_tbl +1; 02 >FxuSS_tbl +1; 05 >FxuSA_tbl +1; 0D >FxuXA_tbl +1; 12 >FxuUS_tbl +1;"
     "15 >FxuUA_tbl +1; 30 >FxuXP_tbl +1; 32 >FxuPB_tbl; 34 >FxuST_tbl +1; 40 >FxuJSS_tbl +1;"
     "43 >FxuJSP_ID0_tbl; 48 >FxuJPA_ID0_tbl; 50 >FxuAS_tbl; 53 >FxuASP_ID0_tbl; 58 >FxuMS_tbl +1;"
     "62 >FxuPS_tbl +1; 65 >FxuPA_tbl +1; 68 >FxuSnapShot_ID0_tbl; 70 >FxuIFA_tbl;"
     "80 >FxuSC_tbl +1; 82-83 >FxuSS_tbl +1; 85 >FxuSA_tbl +1; 8D >FxuXA_tbl +1;"
     "92-93 >FxuUS_tbl +1; 95-97 >FxuUA_tbl +1; B0-B1 >FxuXP_tbl +1; B2-B3 >FxuPB_tbl;"
     "B4-B5 >FxuST_tbl +1; C0 >FxuJSS_tbl +1; C3 >FxuJSP_ID0_tbl; C8 >FxuJPA_ID0_tbl;"
     "D0-D2 >FxuAS_tbl; D3 >FxuASP_ID0_tbl; D8-DA >FxuMS_tbl +1; E2 >FxuPS_tbl +1;"
     "E5 >FxuPA_tbl +1; E8 >FxuSnapShot_ID0_tbl; F0 >FxuIFA_tbl"},
    {"FxuSC_tbl", "00-02 B 4 4; 80 fxu_dec_data3 5041; 81-87 B 16 4; 90 L 4769"},
    {"FxuSS_tbl",
     "00-03 B 48 4; 08-09 B 64 4; 0A >FxuSS_Mon_tbl; 0B-0C B 72 4; 10 fxu_dec_gpiinout 1512;"
     "11 fxu_dec_gpiaction 13001; 18-19 fxu_dec_gpiinout 1544 32; 50-52 B 144 4;"
     "53 fxu_dec_defkfduration 12222"},
    {"FxuSS_Mon_tbl", "00-03 S 4737 5"},
    {"FxuSA_tbl", "00-02 S 1657 5; 10 S 1672"},
    {"FxuXA_tbl", "00-07 fxu_dec_initialcrop 5054 896"},
    {"FxuUS_tbl",
     "80 B 156 hook=fxu_dec_vf_fxu_input_output; 81-86 B 160 4; 88-89 B 184 4;"
     "8A B 192 hook=fxu_dec_vf_fxu_input_output; 8B B 196; A0-A3 B 200 4; B0-B3 B 788 4"},
    {"FxuUA_tbl", "00-01 S 1677 5; 80-81 S 1687 5; B0-B1 S 3297 5"},
    {"FxuXP_tbl", "00-03 B 216 4"},
    {"FxuPB_tbl", "00 >FxuPB_ID0_tbl; 01 >FxuPB_ID1_tbl"},
    {"FxuPB_ID0_tbl",
     "00 B 232; 10 B 236 hook=fxu_dec_vf_fxu_input_output; 12 B 240 hook=fxu_dec_vf_fxu_edge;"
     "14-15 B 244 4; 16 B 252 hook=fxu_dec_vf_fxu_edge; 18 B 256; 20-22 B 260 4;"
     "24 B 272 hook=fxu_dec_vf_fxu_enhanced_video_modify; 25 B 276;"
     "28 B 280 hook=fxu_dec_vf_fxu_enhanced_video_modify; 30 B 284;"
     "31-33 B 288 4 hook=fxu_dec_vf_fxu_freeze; 38 B 300 hook=fxu_dec_vf_fxu_enhanced_video_modify;"
     "3C B 304 hook=fxu_dec_vf_fxu_enhanced_video_modify; 40 B 308 hook=fxu_dec_vf_fxu_light_trail;"
     "41-42 B 312 4; 43 B 320 hook=fxu_dec_vf_fxu_light_trail; 44-45 B 324 4;"
     "46 B 332 hook=fxu_dec_vf_fxu_light_trail; 47-4A B 336 4; 50 fxu_dec_combinestatus 352;"
     "52 B 356 hook=fxu_dec_vf_fxu_video_modify; 56-57 B 360 4 hook=fxu_dec_vf_fxu_video_modify;"
     "5B B 368; 5F B 372; 60-61 B 376 4 hook=fxu_dec_vf_fxu_video_modify; 62 B 384;"
     "63 B 388 hook=fxu_dec_vf_fxu_video_modify; 64 B 392;"
     "65-68 B 396 4 hook=fxu_dec_vf_fxu_video_modify; 70-72 B 412 4; 75-76 B 424 4;"
     "7A-7F B 432 4; 89-8F B 456 4; 90-91 B 484 4 hook=fxu_dec_vf_fxu_light_trail; 92-9F B 492 4;"
     "A0 B 548 hook=fxu_dec_vf_fxu_non_linear; A1-A8 B 552 4; B0-B8 B 584 4;"
     "C0 B 620 hook=fxu_dec_vf_fxu_edge; C1 B 624; C4 B 628 hook=fxu_dec_vf_fxu_enhanced_video_modify;"
     "C5-C6 B 632 4; CC B 640 hook=fxu_dec_vf_fxu_edge; CD B 644;"
     "D0-D1 B 648 4 hook=fxu_dec_vf_fxu_video_modify; D2-D3 B 656 4; D8 B 664 hook=fxu_dec_vf_fxu_edge;"
     "D9-DB B 668 4; E0 B 680 hook=fxu_dec_vf_fxu_edge; E1-E2 B 684 4; E4 B 692; E8-EC B 696 4;"
     "F0 B 716 hook=fxu_dec_vf_fxu_edge; F1-F8 B 720 4"},
    {"FxuPB_ID1_tbl",
     "00 B 752 hook=fxu_dec_vf_fxu_light_trail; 01-04 B 756 4; 08 B 772 hook=fxu_dec_vf_fxu_edge;"
     "09 B 776; 10 B 780 hook=fxu_dec_vf_fxu_non_linear; 11 B 784"},
    {"FxuST_tbl",
     "10 B 804; 13 B 808; 18-1D B 812 4; 20-21 B 836 4; 30 B 844; 32-33 B 848 4; 41-4E B 856 4;"
     "50-51 B 912 4; 58-59 B 920 4; 61 B 928; 70-71 B 932 4; 80-8E B 940 4; 90-99 B 1000 4;"
     "A0-A8 B 1040 4; B0-B3 B 1076 4; B8-BA B 1092 4; C0 B 1104; C4 B 1108; C8 B 1112; CC B 1116;"
     "D0-D1 B 1120 4; D4-D5 B 1128 4; D8-DA B 1136 4; E0 B 1148"},
    {"FxuJSS_tbl",
     "10,14,18,20,24,28,30,34,38,40,44,48,50,54,58,60,64,68,70,74,78,80,84,88,90,94,98,A0,A4,A8,"
     "B0,B4,B8,C0,C4 L 4776 7"},
    {"FxuJSP_ID0_tbl", "00 >FxuJSP_tbl; 80 >FxuJSP_Grp_tbl"},
    {"FxuJSP_tbl",
     "10,14,18,20,24,28,30,34,38,40,44,48,50,54,58,60,64,68,70,74,78,80,84,88,90,94,98,A0,A4,A8,"
     "B0,B4,B8,C0,C4 B 1152 4"},
    {"FxuJSP_Grp_tbl", "04,08,0C,10,14,18,1C,20,FC B 1292 4"},
    {"FxuJPA_ID0_tbl", "00 >FxuJPA_tbl; 80 >FxuJPA_Grp_tbl"},
    {"FxuJPA_tbl",
     "10-1B S 3847 5; 20-2B S 3907 5; 30-3B S 3967 5; 40-4B S 4027 5; 50-5B S 4087 5;"
     "60-6B S 4147 5; 70-7B S 4207 5; 80-8B S 4267 5; 90-9B S 4327 5; A0-AB S 4387 5;"
     "B0-BB S 4447 5; C0-C7 S 4507 5"},
    {"FxuJPA_Grp_tbl", "04-23 S 4547 5; FC-FF S 4707 5"},
    {"FxuAS_tbl", "00 >FxuAS_ID0_tbl; 01 >FxuAS_ID1_tbl; 02 >FxuAS_ID2_tbl"},
    {"FxuAS_ID0_tbl",
     "01-05 S 1697 5; 0A S 1722; 0F S 1727; 14 S 1732; 1A-1D S 1737 5; 20-22 S 1757 5;"
     "31-33 S 1772 5; 40-54 S 1787 5; 60-61 S 1892 5; 69-6C S 1902 5; 6E-71 S 1922 5;"
     "73-76 S 1942 5; 80-82 S 1962 5; 84-85 S 1977 5; 88-89 S 1987 5; 8C-8D S 1997 5;"
     "90-9B S 2007 5; A0-AA S 2067 5; B0-BB S 2122 5; C0-C6 S 2182 5; C8-CB S 2217 5;"
     "D0-D6 S 2237 5; E0-F7 S 2272 5"},
    {"FxuAS_ID1_tbl",
     "00-39 S 2392 5; 40-48 S 2682 5; 50-53 S 2727 5; 58-5A S 2747 5; 60-63 S 2762 5;"
     "70-77 S 2782 5; 80-98 S 2822 5; A0-AC S 2947 5; B0-B6 S 3012 5; B8-BF S 3047 5;"
     "D0-E1 S 3087 5; F0-FC S 3177 5"},
    {"FxuAS_ID2_tbl", "00-02 S 3242 5; 10-17 S 3257 5; 20-21 S 3307 5"},
    {"FxuASP_ID0_tbl", "80 >FxuASP_Grp_Eff_tbl; 81 >FxuASP_Grp_Hue_tbl"},
    {"FxuASP_Grp_Eff_tbl", "01-1D B 1328 4; 3F B 1444; 80-84 B 1448 4; FF B 1468"},
    {"FxuASP_Grp_Hue_tbl", "01-07 B 1472 4; FF B 1500"},
    {"FxuMS_tbl",
     "00-0B S 3317 5; 10-1A S 3377 5; 20-2E S 3432 5; 30-52 S 3507 5; 54-56 S 3682 5;"
     "59-5A S 3697 5; 5C-5E S 3707 5; 60-62 S 3722 5; 64-66 S 3737 5; 68-6A S 3752 5;"
     "70-72 S 3767 5; 74-76 S 3782 5; 78-7A S 3797 5; 7C-82 S 3812 5"},
    {"FxuPS_tbl", "00 fxu_dec_byte_patternmodify 1504"},
    {"FxuPA_tbl", "00-01 fxu_dec_short_patternmodify 4727 5"},
    {"FxuSnapShot_ID0_tbl", "00 >FxuSnapShot_tbl; 10 >FxuSnapShot_Tally_tbl"},
    {"FxuSnapShot_tbl", "1F-24 fxu_dec_ss_attribute 0; 40-41 fxu_dec_ss_list 0"},
    {"FxuSnapShot_Tally_tbl", "01-02,30,40-43 fxu_dec_ss_tally 0"},
    {"FxuIFA_tbl", "00 >FxuIF_tbl; 01 >FxuIFAutoLoad_tbl"},
    // The 93 texture names (11 bytes each) would run from 12251 over the GPI actions at 13001;
    // they lie after the wipe-mode items instead, every other item keeps its number.
    {"FxuIF_tbl",
     "05 L 5021; 0C fxu_dec_fxuwipemodedata 13281; 0D fxu_dec_errorstatus 0; 0E B 1608;"
     "10-12 B 1612 4; 13 fxu_dec_fileprocessprogress 0; 14-18 fxu_dec_selfdiagnosis 0;"
     "23 fxu_dec_data8 12240; 24 fxu_dec_data8_name 14484; 36 S 4757;"
     "37 fxu_dec_selfdiagnosis 0; 40-42 B 1624 4; 50-51 B 1636 4"},
    {"FxuIFAutoLoad_tbl", "11 fxu_dec_autoload_exist 1644; 12 fxu_dec_autoload_start 1648"},
};

// Decoders and hooks by name; the special ones start empty.
struct Named {
    // Decoder letters, decoder names and hook names share one list.
    std::string name;
    BridgeDecFunc dec;
    // Null until fxu_mirror_set_hook supplies it.
    BridgeHookFunc hook;
};

// One parsed row. It refers to tables and names by index, not by pointer, so growing lists cannot
// leave it dangling and a replaced decoder is picked up at the next fill_rows.
struct Row {
    // In the order written: the position in this list, not the key value, is what step multiplies.
    std::vector<int> keys;
    int sub = -1;  // table index
    int extra = 0;
    int named = -1;  // decoder
    int hook = -1;
    long offset = 0, step = 0;
};

// A table has the same index in kTree, g_tables and g_rows.
struct Table {
    std::string name;
    std::vector<Row> rows;
};

std::vector<Table> g_tables;
std::vector<Named> g_names;
// Static, so it starts zeroed: a key that no row lists has neither sub-table nor decoder, and a
// walk that reaches it finds nothing. The fixed addresses also let a row link to a table that is
// not filled yet.
BridgeTblRow_t g_rows[FXU_TABLE_COUNT][256];
// g_built records that a build was tried, g_ok that it succeeded.
bool g_built = false, g_ok = false;

// Logs the reason and returns false, so that a parse step can return its result directly.
bool fail(const char* why, const std::string& what)
{
    Log_Output(4, kModule, "fxu_mirror_init: %s [%s].", why, what.c_str());
    return false;
}

// Finds a name or adds it. A name that matches no known decoder still gets an entry, with a null
// decoder, because hook names come through here too; a row that uses such an entry as its decoder
// finds none until fxu_mirror_set_decoder fills it.
int name_index(const std::string& n)
{
    // Reusing the entry keeps one per name, which lets a single replacement reach each row that
    // uses it.
    for (size_t i = 0; i < g_names.size(); ++i)
        if (g_names[i].name == n) return (int)i;
    BridgeDecFunc dec = nullptr;
    if (n == "B") dec = fxu_dec_byte;
    else if (n == "S") dec = fxu_dec_short;
    else if (n == "L") dec = fxu_dec_long;
    else if (n == "fxu_dec_data3") dec = fxu_dec_data3;
    else if (n == "fxu_dec_data8") dec = fxu_dec_data8;
    else if (n == "fxu_dec_defkfduration") dec = fxu_dec_defkfduration;
    else if (n == "fxu_dec_gpiinout") dec = fxu_dec_gpiinout;
    else if (n == "fxu_dec_gpiaction") dec = fxu_dec_gpiaction;
    else if (n == "fxu_dec_initialcrop") dec = fxu_dec_initialcrop;
    else if (n == "fxu_dec_data8_name") dec = fxu_dec_data8_name;
    else if (n == "fxu_dec_fxuwipemodedata") dec = fxu_dec_fxuwipemodedata;
    else if (n == "fxu_dec_combinestatus") dec = fxu_dec_combinestatus;
    else if (n == "fxu_dec_byte_patternmodify") dec = fxu_dec_byte_patternmodify;
    else if (n == "fxu_dec_short_patternmodify") dec = fxu_dec_short_patternmodify;
    else if (n == "fxu_dec_ss_attribute") dec = fxu_dec_ss_attribute;
    else if (n == "fxu_dec_ss_list") dec = fxu_dec_ss_list;
    else if (n == "fxu_dec_ss_tally") dec = fxu_dec_ss_tally;
    else if (n == "fxu_dec_autoload_exist") dec = fxu_dec_autoload_exist;
    else if (n == "fxu_dec_autoload_start") dec = fxu_dec_autoload_start;
    else if (n == "fxu_dec_errorstatus") dec = fxu_dec_errorstatus;
    else if (n == "fxu_dec_fileprocessprogress") dec = fxu_dec_fileprocessprogress;
    else if (n == "fxu_dec_selfdiagnosis") dec = fxu_dec_selfdiagnosis;
    g_names.push_back(Named{n, dec, nullptr});
    return (int)g_names.size() - 1;
}

int table_index(const std::string& n)
{
    for (size_t i = 0; i < g_tables.size(); ++i)
        if (g_tables[i].name == n) return (int)i;
    return -1;
}

// Cuts at sep and trims spaces. Empty pieces are dropped, so repeated spaces between words or a
// trailing separator add nothing.
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        size_t e = s.find(sep, at);
        std::string w = s.substr(at, e == std::string::npos ? std::string::npos : e - at);
        size_t a = w.find_first_not_of(' '), b = w.find_last_not_of(' ');
        if (a != std::string::npos) out.push_back(w.substr(a, b - a + 1));
        if (e == std::string::npos) return out;
        at = e + 1;
    }
}

// Expands a key list such as "01-02,30" to 1, 2, 48, keeping the written order.
bool parse_keys(const std::string& text, std::vector<int>& keys)
{
    for (const std::string& part : split(text, ',')) {
        char* end = nullptr;
        long lo = strtol(part.c_str(), &end, 16), hi = lo;
        if (*end == '-') hi = strtol(end + 1, &end, 16);
        // Refuses leftover characters, reversed runs and values outside 0 to 255; fill_rows uses
        // the keys as row indexes without a further check.
        if (*end || lo < 0 || hi > 255 || hi < lo) return false;
        for (long k = lo; k <= hi; ++k) keys.push_back((int)k);
    }
    return !keys.empty();
}

bool parse_all()
{
    // All table names are entered before any row is parsed, since rows refer to tables further
    // down, as the root's do.
    for (const TableText& t : kTree) g_tables.push_back(Table{t.name, {}});
    for (size_t ti = 0; ti < g_tables.size(); ++ti) {
        for (const std::string& r : split(kTree[ti].rows, ';')) {
            std::vector<std::string> w = split(r, ' ');
            Row row;
            if (w.size() < 2 || !parse_keys(w[0], row.keys)) return fail("bad row", r);
            if (w[1][0] == '>') {
                row.sub = table_index(w[1].substr(1));
                if (row.sub < 0) return fail("no such table", w[1]);
                row.extra = w.size() > 2 && w[2] == "+1" ? 1 : 0;
            } else {
                row.named = name_index(w[1]);
                size_t k = 2;
                // The numbers are optional and positional, so each word is tested for "hook="
                // before it is taken as one. In "12 B 240 hook=fxu_dec_vf_fxu_edge" the offset is
                // 240, the step stays 0 and the last word is the hook.
                if (k < w.size() && w[k].compare(0, 5, "hook=") != 0) row.offset = atol(w[k++].c_str());
                if (k < w.size() && w[k].compare(0, 5, "hook=") != 0) row.step = atol(w[k++].c_str());
                if (k < w.size() && w[k].compare(0, 5, "hook=") == 0) row.hook = name_index(w[k++].substr(5));
                // A word left over here means a misplaced or surplus field.
                if (k != w.size()) return fail("bad row", r);
                // Without a step, all keys of the run would share one item. Offset 0 is let
                // through for decoders that keep no item, such as fxu_dec_ss_attribute on keys
                // 1F-24.
                if (row.keys.size() > 1 && row.step == 0 && row.offset != 0)
                    return fail("run without step", r);
            }
            g_tables[ti].rows.push_back(row);
        }
    }
    // g_rows has exactly FXU_TABLE_COUNT tables, so this must hold before fill_rows writes to it.
    // Adding a table to kTree means raising the constant too.
    return (int)g_tables.size() == FXU_TABLE_COUNT || fail("table count", std::to_string(g_tables.size()));
}

// Expands the parsed rows into g_rows. It assigns the same fields each time and may be run again
// after any change to g_names; a key listed twice in a table would take the later row.
void fill_rows()
{
    for (size_t t = 0; t < g_tables.size(); ++t)
        for (const Row& r : g_tables[t].rows)
            for (size_t i = 0; i < r.keys.size(); ++i) {
                BridgeTblRow_t& row = g_rows[t][r.keys[i]];
                row.sub = r.sub >= 0 ? g_rows[r.sub] : nullptr;
                row.extra = r.extra;
                // The function pointers are copied, so a change in g_names has no effect on the
                // walk until this runs again.
                row.dec = r.named >= 0 ? g_names[r.named].dec : nullptr;
                row.hook = r.hook >= 0 ? g_names[r.hook].hook : nullptr;
                // Key number i of a run gets offset + i * step: for "00-02 S 1657 5", key 02 gets
                // 1657 + 2 * 5 = 1667. In a list with gaps, "10,14,18,..." from 4776 by 7, key 18
                // is number 2 and gets 4790. Rows that lead to a sub-table add nothing.
                row.offset = (int32_t)(r.sub >= 0 ? 0 : r.offset + (long)i * r.step);
            }
}

}  // namespace

// Builds the tree on the first call and returns 0, or -1 if the text does not parse; later calls
// are cheap.
int fxu_mirror_init()
{
    if (!g_built) {
        // Set before parsing, so a failed build is not tried again: parse_all appends to g_tables,
        // and a second run would add the tables twice.
        g_built = true;
        g_ok = parse_all();
        if (g_ok) fill_rows();
    }
    if (!g_ok) return -1;
    FxuCmd_tbl = g_rows[0];
    return 0;
}

// Tables are numbered as in kTree. Null past the end lets a caller count up from 0 until it gets
// null.
const char* fxu_mirror_table_name(int i)
{
    if (fxu_mirror_init() < 0 || i < 0 || i >= (int)g_tables.size()) return nullptr;
    return g_tables[i].name.c_str();
}

// Returns the 256 rows of a table, or null for an unknown name. The pointer stays valid, and later
// replacements show through it.
const BridgeTblRow_t* fxu_mirror_table(const char* name)
{
    if (fxu_mirror_init() < 0 || !name) return nullptr;
    int i = table_index(name);
    return i < 0 ? nullptr : g_rows[i];
}

// Replaces a decoder in every row that names it; "B", for instance, changes all plain byte items.
// A null dec leaves those addresses without a decoder. Returns -1 for a name the tree does not
// use.
int fxu_mirror_set_decoder(const char* name, BridgeDecFunc dec)
{
    if (fxu_mirror_init() < 0 || !name) return -1;
    for (Named& n : g_names)
        if (n.name == name) {
            n.dec = dec;
            fill_rows();
            return 0;
        }
    return -1;
}

// Same as fxu_mirror_set_decoder, for hooks: one call serves all rows with that "hook=" name, and
// null removes the hook from them.
int fxu_mirror_set_hook(const char* name, BridgeHookFunc hook)
{
    if (fxu_mirror_init() < 0 || !name) return -1;
    for (Named& n : g_names)
        if (n.name == name) {
            n.hook = hook;
            fill_rows();
            return 0;
        }
    return -1;
}

// Walks the tree for the n key bytes at addr without touching a mirror, and returns the item's
// offset and its decoder. For 48 00 11 it goes through FxuJPA_ID0_tbl to FxuJPA_tbl, where 11 is
// the second key of its run: 3847 + 5 = 3852, with fxu_dec_short. Offset 0 is a valid result, so
// callers must test for a negative one.
long fxu_mirror_locate(const uint8_t* addr, int n, BridgeDecFunc* dec)
{
    *dec = nullptr;
    if (fxu_mirror_init() < 0 || n < 1) return -1;
    const BridgeTblRow_t* table = FxuCmd_tbl;
    long off = 0;
    int k = 0;
    for (;;) {
        const BridgeTblRow_t& row = table[addr[k]];
        off += row.offset;
        if (row.dec) *dec = row.dec;
        if (!row.sub) break;
        // Moves past this key and any skipped byte: for 30 00 02, k goes from 0 to 2 and the 00 is
        // never looked at.
        k += 1 + row.extra;
        // The address ends before it reaches an item.
        if (k >= n) return -1;
        table = row.sub;
    }
    // An unlisted key also ends the loop, through its zeroed row, and leaves *dec null.
    return *dec ? off : -1;
}
