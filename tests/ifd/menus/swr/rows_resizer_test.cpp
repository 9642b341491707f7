// Processed-key resizer, format converter and clip transition rows through the parser: the
// switcher messages each line queues, the words a subscriber gets back, the refusals of bad
// values, and a walk over every resizer row of every key of every bank form.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bridge/swr_mirror.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_resizer.h"
#include "menus/swr/std.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrResizerRows : public SwrQueueTest {
protected:
    // Switcher 1's mirror: video format, the aspect of bank index, the converters' formats.
    void write_item(Bytes msg)
    {
        msg.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg.data()), 0);
    }
    void video(int format, int bank, int aspect)
    {
        write_item({1, 3, 6, 0x20, 0x90, 0x06, (uint8_t)format, 0, 0});
        write_item({1, 3, 5, 0x20, 0x90, 0x07, (uint8_t)bank, (uint8_t)aspect});
    }
    void formats(Bytes s)
    {
        Bytes m = {1, 3, 12, 0x20, 0x9A, 0x16};
        m.insert(m.end(), s.begin(), s.end());
        write_item(m);
    }
    void expect_lines(const std::vector<std::pair<std::string, std::vector<Bytes>>>& cases)
    {
        for (const auto& [line, sent] : cases) {
            process_client_command(line.c_str(), 0);
            EXPECT_EQ(queued(), sent) << line;
        }
    }
};

TEST_F(SwrResizerRows, ResizerLinesQueueTheKeysResizerMessages)
{
    video(3, 1, 1);
    expect_lines({
        // byte, short and long items at 0x58 + key, D0 the item code
        {"put M/E-1@Key1@Processed Key@Resizer#On", {{1, 3, 5, 1, 0xD8, 0x18, 0x00, 1}}},
        {"put M/E-2@Key3@Processed Key@Resizer Process@Filter Mode#NoSuchMode", {}},
        {"get M/E-2@Key3@Processed Key@Resizer Process@Filter Mode",
         {{1, 3, 4, 2, 0x5A, 0x28, 0x1C}}},
        {"put M/E-1@Key1@Processed Key@Resizer@Location X#2.5",
         {{1, 3, 8, 1, 0xD8, 0x48, 0x50, 0x41, 0x20, 0x00, 0x00}}},
        {"put M/E-1@Key2@Processed Key@Resizer@Size#1", {{1, 3, 8, 1, 0xD9, 0x48, 0x28, 0x3F, 0x80, 0, 0}}},
        {"read PGM/PST@Key4@Processed Key@Rotation@Perspect", {{1, 3, 4, 0, 0x5B, 0x48, 0x98}}},
        // program/preset's keys by their DSK names
        {"read PGM/PST@DSK4@Processed Key@Rotation@Perspect", {{1, 3, 4, 0, 0x5B, 0x48, 0x98}}},
        {"put PGM/PST@DSK2@Processed Key@Enhanced Effect@Relief#true", {{1, 3, 5, 0, 0xD9, 0x18, 0x69, 1}}},
        // one adaptive mode item for the video modes Adaptive Y/C and Adaptive Y and the key's Adaptive
        {"read M/E-1@Key1@Processed Key@Resizer Process@Video Field/Frame Mode@Adaptive Y/C@Mode",
         {{1, 3, 4, 1, 0x58, 0x28, 0x1A}}},
        {"read M/E-1@Key1@Processed Key@Resizer Process@Video Field/Frame Mode@Adaptive Y@Mode",
         {{1, 3, 4, 1, 0x58, 0x28, 0x1A}}},
        {"read M/E-1@Key1@Processed Key@Resizer Process@Key Field/Frame Mode@Adaptive@Mode",
         {{1, 3, 4, 1, 0x58, 0x28, 0x1A}}},
        // the combine switch is one item a key
        {"put M/E-3@Key4@Processed Key@Rszr Combine#true", {{1, 3, 5, 3, 0xDB, 0x18, 0x07, 1}}},
        {"put M/E-3@Key1@Processed Key@Rszr Combine#true", {{1, 3, 5, 3, 0xD8, 0x18, 0x04, 1}}},
        // default: the resizer's own default form, D0 only
        {"default M/E-1@Key1@Processed Key@Border/Crop@Edge Soft@Soft", {{1, 3, 4, 1, 0xD8, 0x64, 0x05}}},
        {"default M/E-1@Key2@Processed Key@Resizer", {{1, 3, 4, 1, 0xD9, 0x14, 0x00}}},
        {"put M/E-1@Key1@Processed Key@Mask@Box/Circle@Size#diff-5",
         {{1, 3, 6, 1, 0xD8, 0x68, 0x36, 0xFF, 0xFB}}},
        // bad values send nothing
        {"put M/E-1@Key1@Processed Key@Resizer@Location X#abc", {}},
        {"put M/E-1@Key1@Processed Key@Resizer@Location X#", {}},
        {"put M/E-1@Key1@Processed Key@Resizer@Location X#1e40", {}},
        {"put M/E-1@Key1@Processed Key@Resizer#maybe", {}},
    });
}

TEST_F(SwrResizerRows, CropAllTakesEachEdgesSign)
{
    video(1, 1, 1);  // the edges' scales reach 16 and 9
    auto crop_words = [&](const std::string& line) {
        process_client_command(line.c_str(), 0);
        std::vector<std::pair<int, int>> words;  // edge code, signed word
        for (const Bytes& m : queued())
            if (m.size() == 9) words.push_back({m[6], (int16_t)(m[7] << 8 | m[8])});
        return words;
    };
    auto five = crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@Left#5");
    ASSERT_EQ(five.size(), 1u);
    int w5 = five[0].second;  // the word of 5 on the left edge's scale
    auto minus = crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@Left#-5");
    ASSERT_EQ(minus.size(), 1u);
    int wm5 = minus[0].second;
    auto top5 = crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@Top#5");
    auto topm5 = crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@Top#-5");
    ASSERT_EQ(top5.size(), 1u);
    ASSERT_EQ(topm5.size(), 1u);
    const std::vector<std::pair<int, int>> want = {
        {0x1A, wm5}, {0x1B, w5}, {0x1C, top5[0].second}, {0x1D, topm5[0].second}};
    EXPECT_EQ(crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@All#5"), want);
    EXPECT_EQ(crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@All#-5"), want);
    EXPECT_EQ(crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@H#5"),
              (std::vector<std::pair<int, int>>{want[0], want[1]}));
    EXPECT_EQ(crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@V#-5"),
              (std::vector<std::pair<int, int>>{want[2], want[3]}));
    // reads are one per edge; a word refuses the whole row
    EXPECT_TRUE(crop_words("put M/E-1@Key1@Processed Key@Border/Crop@Crop@All#wide").empty());
    process_client_command("default M/E-1@Key1@Processed Key@Border/Crop@Crop@H", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 4, 1, 0xD8, 0x64, 0x1A}, {1, 3, 4, 1, 0xD8, 0x64, 0x1B}}));
}

// Rows that write several items; the knob of each reads one of them (its own read is the one
// message of that item, so that the knob column can subscribe it).
TEST_F(SwrResizerRows, AllRowsWriteTheirItemsInListOrder)
{
    struct {
        const char* path;
        Bytes codes;
        uint8_t shown;
    } cases[] = {
        {"Border/Crop@Border@All", {0xA0, 0xA2}, 0xA0},
        {"Border/Crop@Beveled Light Edge@All", {0xA7, 0xA9, 0xA8, 0xAA}, 0xA9},
        {"Border/Crop@All@Luminance", {0x40, 0x48, 0x44, 0x4C}, 0x48},
        {"Border/Crop@All@Saturation", {0x41, 0x49, 0x45, 0x4D}, 0x49},
        {"Border/Crop@All@Hue", {0x42, 0x4A, 0x46, 0x4E}, 0x4A},
        {"Enhanced Effect@Wide Key Border@All", {0x08, 0x09}, 0x08},
        {"Enhanced Effect@Edge Enhance@All", {0x9E, 0x9F}, 0x9E},
        {"Enhanced Effect@Defocus@All", {0x6E, 0x70}, 0x6E},
    };
    for (const auto& c : cases) {
        const std::string read = std::string("read M/E-2@Key2@Processed Key@") + c.path;
        const uint8_t kind = std::string(c.path).find("All@") != std::string::npos ? 0x78 : 0x68;
        ASSERT_EQ(process_client_command(read.c_str(), 0), 0) << read;
        EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 4, 2, 0x59, kind, c.shown}})) << read;
        const std::string add = std::string("add M/E-2@Key2@Processed Key@") + c.path;
        EXPECT_EQ(process_client_command(add.c_str(), 0), 0) << add;
        queued();
    }
    // The crop pairs show an edge whose value is the knob's own (not negated).
    for (const auto& [row, shown] : std::vector<std::pair<std::string, uint8_t>>{
             {"All", 0x1B}, {"H", 0x1B}, {"V", 0x1C}}) {
        const std::string read = "read M/E-1@Key1@Processed Key@Border/Crop@Crop@" + row;
        ASSERT_EQ(process_client_command(read.c_str(), 0), 0) << read;
        EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 4, 1, 0x58, 0x68, shown}})) << read;
    }
    // The BOTH banks stay written only.
    EXPECT_NE(process_client_command("read M/E-1 BOTH@Key1@Processed Key@Border/Crop@Border@All", 0), 0);
    EXPECT_TRUE(queued().empty());
    for (const auto& c : cases) {
        std::string line = std::string("put M/E-2@Key2@Processed Key@") + c.path + "#diff1";
        process_client_command(line.c_str(), 0);
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), c.codes.size()) << line;
        for (size_t i = 0; i < sent.size(); ++i) {
            uint8_t cmd2 = std::string(c.path).find("All@") != std::string::npos ? 0x78 : 0x68;
            EXPECT_EQ(sent[i], (Bytes{1, 3, 6, 2, 0xD9, cmd2, c.codes[i], 0, 1})) << line;
        }
    }
}

TEST_F(SwrResizerRows, BothBanksConvertWordsAndLongsButNoBytes)
{
    video(3, 0, 1);
    expect_lines({
        {"put PGM/PST BOTH@Key1@Processed Key@Resizer#On", {}},
        {"put M/E-2 BOTH@Key2@Processed Key@Mask@Box/Circle@Size#diff2",
         {{1, 3, 6, 0x72, 0xD9, 0x68, 0x36, 0, 2}}},
        // bank index 0 of 0x70 is program/preset's aspect
        {"put PGM/PST BOTH@Key1@Processed Key@Resizer@Location X#2.5",
         {{1, 3, 8, 0x70, 0xD8, 0x48, 0x50, 0x41, 0x20, 0x00, 0x00}}},
        // written only: no read there
        {"get PGM/PST BOTH@Key1@Processed Key@Resizer@Location X", {}},
    });
}

TEST_F(SwrResizerRows, LocationFollowsVideoFormatAndAspect)
{
    struct {
        int format, aspect;
        const char* value;
        Bytes data;  // D1-D4
        const char* shown;
    } cases[] = {
        {3, 1, "2.5", {0x41, 0x20, 0, 0}, "2.5000"},   // 10.0
        {4, 2, "2.5", {0x40, 0xF0, 0, 0}, "2.5000"},   // 7.5
        {1, 1, "2.5", {0x40, 0x20, 0, 0}, "2.5000"},   // as it stands
        {3, 1, "30", {0x42, 0xF0, 0, 0}, "24.9999"},   // 120.0 shows the range's end
        {3, 1, "-30", {0xC2, 0xF0, 0, 0}, "-24.9999"},
    };
    int cid = 3;
    for (const auto& c : cases) {
        video(c.format, 1, c.aspect);
        std::string path = "M/E-1@Key1@Processed Key@Resizer@Location X";
        process_client_command(("put " + path + "#" + c.value).c_str(), 0);
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << c.value;
        EXPECT_EQ(Bytes(sent[0].begin() + 7, sent[0].end()), c.data) << c.value;
        Bytes echo = sent[0];
        EXPECT_EQ(echoed_line(path, echo, cid), path + "#" + c.shown + "\r\n") << c.value;
        subscribe_clear_all();
        ++cid;
    }
}

TEST_F(SwrResizerRows, FormatConverterCopyPairsAndRefusals)
{
    expect_lines({
        {"put Copy Swap@Format Converter@Copy In#1,4,3",
         {{1, 3, 5, 0x20, 0x9A, 0x15, 3, 5}, {1, 3, 5, 0x20, 0x9A, 0x15, 2, 4},
          {1, 3, 5, 0x20, 0x9A, 0x15, 1, 3}, {1, 3, 5, 0x20, 0x9A, 0x15, 0, 2}}},
        {"put Copy Swap@Format Converter@Copy In#3,4,1",
         {{1, 3, 5, 0x20, 0x9A, 0x15, 2, 0}, {1, 3, 5, 0x20, 0x9A, 0x15, 3, 1}}},
        {"put Copy Swap@Format Converter@Copy Out#1,2,3",
         {{1, 3, 5, 0x20, 0x9A, 0x15, 0x11, 0x13}, {1, 3, 5, 0x20, 0x9A, 0x15, 0x10, 0x12}}},
        {"put Copy Swap@Format Converter@Undo#", {{1, 3, 3, 0x20, 0x9A, 0xFF}}},
        {"put Copy Swap@Format Converter@Copy In#16,16,16", {{1, 3, 5, 0x20, 0x9A, 0x15, 15, 15}}},
        // fields outside 1 to 16 (1 to 4 for outputs), reversed, past the end, words
        {"put Copy Swap@Format Converter@Copy In#0,4,3", {}},
        {"put Copy Swap@Format Converter@Copy In#4,1,2", {}},
        {"put Copy Swap@Format Converter@Copy In#1,4,14", {}},
        {"put Copy Swap@Format Converter@Copy In#a,b,c", {}},
        {"put Copy Swap@Format Converter@Copy In#1,2", {}},
        {"put Copy Swap@Format Converter@Copy In#1,2,3,4", {}},
        {"put Copy Swap@Format Converter@Copy Out#1,5,1", {}},
        {"get Copy Swap@Format Converter@Copy In", {}},
    });
}

TEST_F(SwrResizerRows, SignalFormatAndPositions)
{
    const std::string in = "Engineering Setup@Switcher@Input@FC Adjust@";
    const std::string out = "Engineering Setup@Switcher@Output@FC Adjust@";
    expect_lines({
        {"put " + in + "FC Signal Format#1,2,3,4,5,6,7,8,9",
         {{1, 3, 12, 0x20, 0x9A, 0x16, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
        {"put " + out + "FC Signal Format#1 2 3,4,5,6,7,8,9",
         {{1, 3, 12, 0x20, 0x9A, 0x16, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
        {"put " + in + "FC Signal Format#1,2,3", {}},
        {"put " + in + "FC Signal Format#1,2,3,4,5,6,7,8,256", {}},
        {"get " + in + "FC Signal Format", {{1, 3, 3, 0x20, 0x1A, 0x16}}},
    });
    // inputs 0 to 7: A = S0, B = S6; outputs: A = S6, B = S0
    formats({3, 0, 0, 0xFF, 0, 0, 0, 0, 0});
    expect_lines({
        {"put " + in + "EC Pos@2#200", {{1, 3, 6, 0x20, 0x9A, 0x08, 2, 0, 240}}},
        {"put " + in + "EC Pos@2#-300", {{1, 3, 6, 0x20, 0x9A, 0x08, 2, 0, 0}}},
        {"put " + in + "EC Pos@2#x", {}},
        {"put " + in + "EC Pos@9#5", {}},  // S3 not set
        {"put " + out + "EC Pos@1#5", {{1, 3, 6, 0x20, 0x9A, 0x08, 0x11, 0, 35}}},  // B 3 above A 0
        {"get " + in + "EC Pos@15", {{1, 3, 4, 0x20, 0x1A, 0x08, 15}}},
        {"put " + in + "LB Pos@3#35", {{1, 3, 6, 0x20, 0x9A, 0x0A, 3, 0, 63}}},  // B 0: -31..32
        {"put " + out + "LB Pos@0#1", {}},  // B 3 above A 0
    });
    formats({3, 0, 0, 0, 0, 0, 2, 0, 0});
    expect_lines({
        {"put " + in + "LB Pos@3#35", {{1, 3, 6, 0x20, 0x9A, 0x0A, 3, 0, 60}}},
        {"put " + in + "EC Pos@3#-100", {{1, 3, 6, 0x20, 0x9A, 0x08, 3, 0, 0}}},
    });
    formats({3, 0, 0, 0, 0, 0, 0, 2, 0});
    expect_lines({{"put " + in + "LB Pos@12#-40", {{1, 3, 6, 0x20, 0x9A, 0x0A, 12, 0, 0}}}});
    formats({0xFF, 0, 0, 0, 0, 0, 0, 0, 0});
    expect_lines({{"put " + in + "EC Pos@0#1", {}}, {"put " + in + "LB Pos@0#1", {}}});
}

TEST_F(SwrResizerRows, SubscribersSeePositionsAndSignalFormat)
{
    const std::string in = "Engineering Setup@Switcher@Input@FC Adjust@";
    formats({3, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(echoed_line(in + "EC Pos@2", {1, 3, 6, 0x20, 0x9A, 0x08, 2, 0, 240}, 2),
              in + "EC Pos@2#120\r\n");
    EXPECT_EQ(echoed_line(in + "EC Pos@4", {1, 3, 6, 0x20, 0x9A, 0x08, 4, 1, 0}, 3),
              in + "EC Pos@4#120\r\n");
    formats({3, 0, 0, 0, 0, 0, 2, 0, 0});
    EXPECT_EQ(echoed_line(in + "LB Pos@3", {1, 3, 6, 0x20, 0x9A, 0x0A, 3, 0, 60}, 4),
              in + "LB Pos@3#30\r\n");
    EXPECT_EQ(echoed_line(in + "FC Signal Format", {1, 3, 12, 0x20, 0x9A, 0x16, 3, 0, 0, 0, 0, 0, 2, 0, 0}, 5),
              in + "FC Signal Format#3,0,0,0,0,0,2,0,0\r\n");
}

TEST_F(SwrResizerRows, ClipTransitionRows)
{
    const std::string clip = "M/E-2@Misc@Clip Transition@";
    write_item({1, 3, 4, 2, 0x9A, 0x01, 0x05});  // reverse with normal/reverse on
    expect_lines({
        {"put " + clip + "Clip Direction@Normal#true", {{1, 3, 4, 2, 0x9A, 0x01, 0x03}}},
        {"put " + clip + "Clip Direction@Normal/Reverse#false", {{1, 3, 4, 2, 0x9A, 0x01, 0x04}}},
        {"put " + clip + "Clip Direction@Normal/Reverse#true", {{1, 3, 4, 2, 0x9A, 0x01, 0x05}}},
        {"put " + clip + "Set Start TC#Current", {{1, 3, 4, 2, 0x9A, 0x13, 1}}},
        {"default " + clip + "Set BKGD Stop TC", {{1, 3, 4, 2, 0x9A, 0x12, 0}}},
        {"put " + clip + "Set BKGD Start TC#Later", {}},
        // times are plain numbers without the absolute mark
        {"put " + clip + "Start TC#300", {{1, 3, 5, 2, 0x9A, 0x93, 0x01, 0x2C}}},
        {"get " + clip + "Current", {{1, 3, 3, 2, 0x1A, 0x90}}},
        {"default " + clip + "BKGD Stop TC", {{1, 3, 7, 0x20, 0x85, 0x01, 3, 2, 0x9A, 0x92}}},
        {"put Engineering Setup@Switcher@Output@ReEntryAssign@23#4", {{1, 3, 4, 0x20, 0xBE, 23, 4}}},
        {"get Engineering Setup@Switcher@Output@ReEntryAssign@5", {{1, 3, 3, 0x20, 0x3E, 5}}},
        {"put Engineering Setup@Switcher@Output@ReEntryAssign@5#999", {}},
    });
    EXPECT_EQ(echoed_line(clip + "Clip Direction@Reverse", {1, 3, 4, 2, 0x9A, 0x01, 0x04}, 6),
              clip + "Clip Direction@Reverse#true\r\n");
    EXPECT_EQ(echoed_line(clip + "Clip Direction@Normal", {1, 3, 4, 2, 0x9A, 0x01, 0x04}, 7),
              clip + "Clip Direction@Normal#false\r\n");
    EXPECT_EQ(echoed_line(clip + "Start TC", {1, 3, 5, 2, 0x9A, 0x93, 0x01, 0x2C}, 8),
              clip + "Start TC#300\r\n");
}

// Every resizer row of every key of every bank form sends one message per item at the key's
// resizer block; the readable ones find their item in the mirror.
TEST_F(SwrResizerRows, EveryResizerRowOfEveryKeyAndBank)
{
    tree_build();
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    int rows = 0, banks_seen = 0;
    std::set<uint8_t> eas;
    for (const SwrLeaf& l : leaves) {
        size_t at = l.path.find("@Processed Key@");
        if (at == std::string::npos) continue;
        const CmdArg_t* r = l.row;
        if (r->cmd1 != 0x58) continue;
        ++rows;
        // Program/preset names its keys also as DSK1 to DSK4.
        int key = -1;
        for (int n = 0; n < 4 && key < 0; ++n)
            for (const char* word : {"@Key", "@DSK"})
                if (l.path.find(word + std::to_string(n + 1) + "@") != std::string::npos) key = n;
        ASSERT_GE(key, 0) << l.path;
        bool both = l.path.find(" BOTH@") != std::string::npos;
        std::string line = "default " + l.path;
        ASSERT_EQ(process_client_command(line.c_str(), 0), 0) << line;
        std::vector<Bytes> sent = queued();
        ASSERT_FALSE(sent.empty()) << line;
        for (const Bytes& m : sent) {
            ASSERT_EQ(m.size(), 7u) << line;
            EXPECT_EQ(m[4], 0xD8 + key) << line;
            EXPECT_EQ(m[5], r->cmd2 - 4) << line;
            eas.insert(m[3]);
        }
        if (both || !r->dec) continue;
        line = "read " + l.path;
        ASSERT_EQ(process_client_command(line.c_str(), 0), 0) << line;
        sent = queued();
        ASSERT_EQ(sent.size(), 1u) << line;
        Bytes probe = sent[0];
        probe.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(RD_DATA, probe.data()), 0) << line;
        // A row that writes several items reads the one it shows.
        int width = r->dec == qlx_dec_byte_std ? 1 : r->dec == qlx_dec_short_std ? 2 : 4;
        EXPECT_EQ(probe[2] - sent[0][2], width) << line;
    }
    banks_seen = (int)eas.size();
    // 106 rows a key, 4 keys, 13 bank words (program/preset also as "P/P"), and the DSK names of
    // the four program/preset words (PGM/PST, P/P, PGM/PST SUB, PGM/PST BOTH)
    EXPECT_EQ(rows, 106 * 4 * (13 + 4));
    EXPECT_EQ(banks_seen, 12);
}

}  // namespace

namespace {

// A knob assignment of a resizer value: the write bit, and the item kind without its low four
// bits (the knob's own form); byte items keep their kind.
TEST_F(SwrResizerRows, AssignClearsTheKindsLowBitsOfValues)
{
    struct {
        CmdEncFunc enc;
        uint16_t cmd2, code;
        Bytes sent;
    } cases[] = {
        {qlx_enc_resizer_short, 0x68, 0x36, {1, 3, 4, 2, 0xDA, 0x60, 0x36}},
        {qlx_enc_resizer_long, 0x48, 0x50, {1, 3, 4, 2, 0xDA, 0x40, 0x50}},
        {qlx_enc_resizer_byte, 0x18, 0xD0, {1, 3, 4, 2, 0xDA, 0x18, 0xD0}},
    };
    for (const auto& c : cases) {
        CmdArg_t row = {"Item", 0, 0x58, c.cmd2, nullptr, c.enc, qlx_dec_short_std, 76, 0, 0, 0};
        ClientReqData_t req{};
        req.cmdargp = &row;
        req.cmdid = QLX_CMD_ASSIGN;
        req.ea = 2;
        req.keyid = 2;
        req.num_arg1 = c.code;
        CmdData_t* chain = nullptr;
        EXPECT_EQ(c.enc(&req, &chain), 0);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(Bytes(chain->data, chain->data + chain->length), c.sent) << (int)c.cmd2;
        EXPECT_EQ(chain->next, nullptr);
        cmddata_free(chain);
    }
}

}  // namespace
