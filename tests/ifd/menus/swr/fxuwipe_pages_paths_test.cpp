// Every path the key transition and FXU Wipe pages send or subscribe resolves in the daemon's
// tree to a row with an encoder, for every bank, SUB bank, key and channel 1 to 4; and the one
// path no row serves is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Paths = std::vector<std::string>;

// The order matters: the test loop treats index 3 as the bank whose keys are called DSK instead of
// Key.
const char* const kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};

// Builds the 124 transition paths of one key: 10 for the ON and OFF sides, 5 for blink, 20 for the
// wipe, 9 for the FXU wipe and 20 for each of the four channels.
Paths keyPaths(const std::string& bank, const std::string& key)
{
    Paths out;
    const std::string t = bank + "@" + key + "@Transition@";
    // Each side gives five paths: the type itself, a rate for three kinds of transition, and a
    // pattern for Wipe alone.
    for (const char* side : {"ON", "OFF"}) {
        const std::string type = t + side + " Transition Type";
        out.push_back(type);
        for (const char* kind : {"Mix", "Wipe", "FXU Wipe"})
            out.push_back(type + "@" + kind + "@Transition Rate");
        out.push_back(type + "@Wipe@Pattern");
    }
    out.push_back(t + "Blink");
    for (const char* blink : {"Key Blink", "Edge Blink"})
        for (const char* item : {"Blink Rate", "Duty"})
            out.push_back(t + "Blink@" + blink + "@" + item);
    const std::string w = t + "Wipe Adjust@";
    for (const char* item : {"Pattern Select@Pattern", "Direction", "Direction@Normal/Reverse", "Soft", "Soft@Soft",
                             "Multi", "Multi@H Multi", "Multi@V Multi", "Multi@Invert Type", "Position",
                             "Position@H Position", "Position@V Position", "Auto Center", "Aspect", "Aspect@Aspect",
                             "Rotation", "Rotation@Angle@Angle", "Rotation@Speed@Speed", "Rotation@Magnitude@Angle",
                             "Rotation@Magnitude@Magnitude"})
        out.push_back(w + item);
    const std::string f = t + "FXU Wipe Adjust@";
    for (const char* item : {"Pattern Select@Pattern", "Direction", "Normal/Reverse", "Position@Position",
                             "Position@Position@H", "Position@Position@V", "Position@Center", "Size", "Size@Size"})
        out.push_back(f + item);
    // The channel number is the last part of the path, after the item name, as in
    // "Edge2@Border@Width@3".
    for (int n = 1; n <= 4; ++n) {
        const std::string ch = "@" + std::to_string(n);
        out.push_back(f + "Crop Mode@Crop" + ch);
        out.push_back(f + "Crop Mode@4:3 Crop" + ch);
        for (const char* e : {"Top", "Left", "Right", "Bottom"})
            out.push_back(f + "Crop Mode@Crop@" + e + ch);
        for (const char* edge : {"Border", "Soft Border"}) {
            out.push_back(f + "Edge2@" + edge + ch);
            for (const char* item : {"Width", "Soft", "Lum", "Sat", "Hue"})
                out.push_back(f + "Edge2@" + edge + "@" + item + ch);
        }
        out.push_back(f + "Remove From Begin@Crop Trans" + ch);
        out.push_back(f + "Remove From Begin@Crop After Trans" + ch);
    }
    return out;
}

// Builds the paths of one bank, 136 for a main bank and 140 for a SUB bank. The flag only adds the
// extra rows; the caller must have put " SUB" into the name already.
Paths bankPaths(const std::string& b, bool sub)
{
    Paths out;
    const std::string w = b + "@FXU Wipe@";
    out.push_back(w + "Pattern Select@Pattern");
    // The item numbers differ by pattern and have gaps: 2851 has only item 4, 2864 has no 3 and
    // 3601 has no 7. The five lists give 24 paths per bank.
    const struct {
        const char* pattern;
        std::vector<int> items;
    } modifiers[] = {{"2801", {0, 1, 2, 3, 4}}, {"2814", {0, 1, 2, 3, 4}}, {"2851", {4}}, {"2864", {0, 1, 2, 4}},
                     {"3601", {0, 1, 2, 3, 4, 5, 6, 8, 9}}};
    for (const auto& m : modifiers)
        for (int i : m.items)
            out.push_back(w + "PatternModifier@1@" + m.pattern + "@" + std::to_string(i));
    const std::string e = w + "Edge/Direction@";
    for (const char* item : {"Direction@Normal", "Direction@Normal/Reverse", "Direction@Reverse", "Pattern Limit",
                             "Pattern Limit@Pattern Limit", "Pattern Limit Release",
                             "Pattern Limit Release@Independ@Transition Rate"})
        out.push_back(e + item);
    // Only SUB banks get these four, and they sit under "@Wipe@" instead of the "@FXU Wipe@"
    // prefix used for the rest.
    if (sub) {
        out.push_back(b + "@Wipe@Edge/Direction@Edge Fill");
        for (const char* item : {"Luminance", "Saturation", "Hue"})
            out.push_back(b + "@Wipe@Edge/Direction@Edge Fill@Matte@" + item);
    }
    const std::string m = w + "Modify@";
    for (int n = 1; n <= 4; ++n) {
        const std::string ch = "@" + std::to_string(n);
        for (const char* edge : {"Border", "Soft Border"}) {
            out.push_back(e + "Edge@" + edge + ch);
            for (const char* item : {"Width", "Soft", "Lum", "Sat", "Hue"})
                out.push_back(e + "Edge@" + edge + "@" + item + ch);
        }
        for (const char* item : {"Position@Position", "Position@Position@H", "Position@Position@V", "Position@Center",
                                 "Size", "Size@Size", "Crop Mode@Crop", "Crop Mode@Crop@Top", "Crop Mode@Crop@Left",
                                 "Crop Mode@Crop@Right", "Crop Mode@Crop@Bottom", "Crop Mode@4:3 Crop",
                                 "Remove From Begin@Crop Trans", "Remove From Begin@Crop After Trans"})
            out.push_back(m + item + ch);
    }
    return out;
}

class FxuWipePagePaths : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(swr_start_state(), 0); }
    void TearDown() override { subscribe_clear_all(); }
    // True only if the parser accepts the path, finds a row and the row has an encoder. The order
    // of the tests matters, as the row pointer is read only once it is known not to be null.
    static bool resolves(const std::string& path)
    {
        static ClientReqData_t req;
        memset(&req, 0, sizeof req);
        return analyze_client_arg(CMD_GET, &req, path.c_str()) == 0 && req.cmdargp && req.cmdargp->enc;
    }
};

TEST_F(FxuWipePagePaths, EveryPathOfEveryBankKeyAndChannelResolves)
{
    // "Engineering Setup@System@Format@FXU Aspect" belongs to the system set-up rows.
    Paths all = {"M/E-1@Key1@Processed Key@FXU Status",
                 "Engineering Setup@Switcher@Config@FXU Wipe Sub Enable"};
    // Four banks with four keys each give 16 calls of keyPaths, and main and SUB give 8 calls of
    // bankPaths. With the two single paths that makes 2 + 1984 + 1104 = 3090 paths.
    for (int b = 0; b < 4; ++b) {
        for (int k = 1; k <= 4; ++k) {
            const Paths p = keyPaths(kBanks[b], std::string(b == 3 ? "DSK" : "Key") + std::to_string(k));
            all.insert(all.end(), p.begin(), p.end());
        }
        for (bool sub : {false, true}) {
            const Paths p = bankPaths(std::string(kBanks[b]) + (sub ? " SUB" : ""), sub);
            all.insert(all.end(), p.begin(), p.end());
        }
    }
    // Items the switcher mirror has no place for yet: the key's FXU wipe size value and the
    // second side (items 5 to 9) of the three-channel brick's modifier.
    auto awaited = [](const std::string& p) {
        // The text includes "@Transition@", so the bank's own "Modify@Size@Size" paths are not
        // excused. The modifier test looks at the last character only, which works as long as item
        // numbers have one digit.
        return p.find("@Transition@FXU Wipe Adjust@Size@Size") != std::string::npos ||
               (p.find("@PatternModifier@1@3601@") != std::string::npos && p.back() >= '5');
    };
    // Failures are gathered as text, one path per line, so that one run names them all.
    std::string missing, unbuilt;
    for (const std::string& path : all)
        if (!resolves(path))
            (awaited(path) ? unbuilt : missing) += path + "\n";
    EXPECT_EQ(missing, "");
    // The 16 are one size path per key. The 8 * 4 are items 5, 6, 8 and 9 on eight banks. The
    // count is exact, so the test also fails when one of these paths begins to resolve, and both
    // awaited and this sum must then change.
    EXPECT_EQ(std::count(unbuilt.begin(), unbuilt.end(), '\n'), 16 + 8 * 4) << "built now: drop it from the list";
    // Guards against a builder that returns too little: with few paths, an empty missing list
    // would prove nothing.
    EXPECT_GT(all.size(), 2000u);
}

// The Edge/Direction page's per-channel border items are the bank's Edge2 rows under another
// name, so they reach the same items.
TEST_F(FxuWipePagePaths, EdgeDirectionBordersAreTheEdge2Rows)
{
    for (const char* bank : {"M/E-2", "PGM/PST SUB"})
        for (const char* item : {"Border@3", "Soft Border@1", "Border@Width@2", "Soft Border@Hue@4"}) {
            const std::string e = std::string(bank) + "@FXU Wipe@Edge/Direction@";
            // Two requests are needed here, because both results must be alive at the same time to
            // be compared.
            static ClientReqData_t a, b;
            memset(&a, 0, sizeof a);
            memset(&b, 0, sizeof b);
            ASSERT_EQ(analyze_client_arg(CMD_GET, &a, (e + "Edge@" + item).c_str()), 0) << item;
            ASSERT_EQ(analyze_client_arg(CMD_GET, &b, (e + "Edge2@" + item).c_str()), 0) << item;
            // The pointers are compared, so two separate rows with equal contents would fail.
            // num_arg1 must match too, since sharing the row alone doesn't show that both names
            // lead to the same item.
            EXPECT_EQ(a.cmdargp, b.cmdargp) << bank << " " << item;
            EXPECT_EQ(a.num_arg1, b.num_arg1) << bank << " " << item;
        }
}

// The neighbour "Pattern Limit@Pattern Limit" does resolve, so this shows that an unknown last
// part is not quietly served by the row above it.
TEST_F(FxuWipePagePaths, PatternLimitTransRateHasNoRow)
{
    for (const char* bank : kBanks)
        EXPECT_FALSE(resolves(std::string(bank) + "@FXU Wipe@Edge/Direction@Pattern Limit@Trans Rate")) << bank;
}

}  // namespace
