// procsim holds a value for every item once start values are on, with the test playing the
// daemon: a read of an item that nothing wrote or seeded is answered at once with the item's
// start value, as a unit holds it from its start; one written since is answered with what was
// written. Off (procsim's own start) such a read stays unanswered.
#include <cstring>

#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using ProcsimStartValue = psfix::ProcsimForms;

Bytes withText(Bytes read, const char* text)
{
    const size_t n = strlen(text);
    read.insert(read.end(), text, text + n);
    if (read[0] == 0)
        read[3] = (uint8_t)(read[3] + n);
    return read;
}

// The start answer of a read whose value begins with `start`, padded as every start value.
Bytes withStart(const Bytes& read, const Bytes& start)
{
    Bytes answer = psfix::startAnswer(read);
    std::copy(start.begin(), start.end(), answer.end() - 40);
    return answer;
}

TEST_F(ProcsimStartValue, AnItemNothingHoldsIsAnsweredWithItsStartValue)
{
    ASSERT_EQ(control("values on"), "ok");
    const struct {
        const char* what;
        bool panel;
        Bytes read, answer;
    } cases[] = {
        // A freshly set-up key's levels, inside their ranges: M/E-1 Key1's luminance clip 50.00
        // (of -7.31 to 109.59) and gain 0.00 (of -100 to 100), M/E-2 Key3's linear density
        // 100.00, P/P DSK1's luminance filter 1 (of 1 to 9), M/E-1 Key2's chroma clip 50.00 and
        // chroma filter 1; the set-up's system phase 0.00 (of -32 to 96) and its reference output
        // phase at line 0, time 0.00 (of the same range).
        {"key clip", false, {1, 3, 3, 0x01, 0x62, 0x88}, {1, 3, 5, 0x01, 0x62, 0x88, 0x7D, 0x80}},
        {"key gain", false, {1, 3, 3, 0x01, 0x62, 0x89}, {1, 3, 5, 0x01, 0x62, 0x89, 0x80, 0x00}},
        {"key density", false, {1, 3, 3, 0x02, 0x6A, 0x8E}, {1, 3, 5, 0x02, 0x6A, 0x8E, 0xFF, 0xFF}},
        {"key filter", false, {1, 3, 3, 0x00, 0x62, 10}, {1, 3, 4, 0x00, 0x62, 10, 1}},
        {"key blink rate", false, {1, 3, 3, 0x00, 0x62, 60}, {1, 3, 4, 0x00, 0x62, 60, 30}},
        {"chroma clip", false, {1, 3, 3, 0x01, 0x51, 0x89}, {1, 3, 5, 0x01, 0x51, 0x89, 0x80, 0x00}},
        {"chroma filter", false, {2, 3, 3, 0x01, 0x51, 13}, {2, 3, 4, 0x01, 0x51, 13, 1}},
        {"system phase", false, {1, 3, 3, 0x20, 0x11, 0x8C}, {1, 3, 5, 0x20, 0x11, 0x8C, 0x40, 0x00}},
        {"reference output phase", false, {1, 3, 3, 0x20, 0x11, 0x88}, {1, 3, 6, 0x20, 0x11, 0x88, 0x00, 0x40, 0x00}},
        // Pattern numbers (BCD) start at pattern 1: M/E-1 Key1's main mask, M/E-2 Key3's edge
        // matte, M/E-1 SUB's wipe, CCR1's mask 1; a key's edge light position at 225.00 (of the
        // drop border's 180 to 359.99).
        {"mask pattern", false, {1, 3, 3, 0x01, 0x30, 0x00}, {1, 3, 5, 0x01, 0x30, 0x00, 0x00, 0x01}},
        {"edge matte pattern", false, {1, 3, 3, 0x02, 0x42, 0x00}, {1, 3, 5, 0x02, 0x42, 0x00, 0x00, 0x01}},
        // The screen aspect of an HD installation, 16:9 (1): switcher 1's M/E-2, effects unit 2's
        // channel 1.
        {"switcher aspect", false, {1, 3, 4, 0x20, 0x10, 0x07, 2}, {1, 3, 5, 0x20, 0x10, 0x07, 2, 1}},
        {"effects aspect", false, {4, 8, 4, 0x01, 0x00, 0x00, 0x81}, withStart({4, 8, 4, 0x01, 0x00, 0x00, 0x81}, {1})},
        {"bank wipe pattern", false, {1, 3, 3, 0x05, 0x1B, 0x00}, {1, 3, 5, 0x05, 0x1B, 0x00, 0x00, 0x01}},
        {"CCR mask pattern", false, {1, 3, 3, 0x16, 0x41, 0x00}, {1, 3, 5, 0x16, 0x41, 0x00, 0x00, 0x01}},
        {"spot CCR sample mark size", false, {1, 3, 3, 0x17, 0x36, 0x3A}, {1, 3, 5, 0x17, 0x36, 0x3A, 0x80, 0x00}},
        {"edge light position", false, {1, 3, 3, 0x01, 0x62, 0x99}, {1, 3, 5, 0x01, 0x62, 0x99, 0xA0, 0x01}},
        // A key's edge width and a CCR item of switcher 2: zeros of the widest item's width,
        // which each decoder takes its own part of.
        {"key edge width", false, {1, 3, 3, 0x01, 0x62, 0x9A}, psfix::startAnswer({1, 3, 3, 0x01, 0x62, 0x9A})},
        // A key's type leaves out 0: M/E-1 Key1 starts Luminance (1), M/E-2 Key4's source Self (2).
        {"key type", false, {1, 3, 3, 0x01, 0x62, 0x05}, {1, 3, 4, 0x01, 0x62, 0x05, 1}},
        {"key source", false, {2, 3, 3, 0x02, 0x6E, 0x01}, {2, 3, 4, 0x02, 0x6E, 0x01, 2}},
        // A bank's transition type, and a key's OFF type, start at Mix (2): 0 is no type.
        {"bank transition type", false, {1, 3, 4, 0x01, 0x11, 0, 0}, {1, 3, 5, 0x01, 0x11, 0, 0, 2}},
        {"key OFF transition type", false, {1, 3, 4, 0x00, 0x11, 2, 1}, {1, 3, 5, 0x00, 0x11, 2, 1, 2}},
        // A bank's next transition starts with BKGD (bit 0): nothing selected is no start.
        {"next transition", false, {1, 3, 2, 0x05, 0x10}, {1, 3, 3, 0x05, 0x10, 1}},
        // Items whose values leave out 0: M/E-1's key priority (1, 2, 3, 4), M/E-2 Key2's edge
        // matte colour invert (not inverted), M/E-3 Key4's transition wipe direction (Normal),
        // M/E-1 SUB's wipe edge matte mix pattern (Wipe), Key4's auto chroma (stopped), the
        // wipe's pattern mix (none) and edge fill (Matte).
        {"key priority", false, {1, 3, 4, 0x01, 0x1E, 0x03, 0x00}, {1, 3, 5, 0x01, 0x1E, 0x03, 0x00, 0xE4}},
        {"colour invert", false, {1, 3, 3, 0x02, 0x3A, 0x04}, {1, 3, 4, 0x02, 0x3A, 0x04, 2}},
        {"wipe direction", false, {1, 3, 3, 0x03, 0x4B, 0x04}, {1, 3, 4, 0x03, 0x4B, 0x04, 2}},
        {"mix pattern", false, {1, 3, 3, 0x05, 0x37, 0x0C}, {1, 3, 4, 0x05, 0x37, 0x0C, 2}},
        {"auto chroma", false, {1, 3, 3, 0x03, 0x53, 0x00}, {1, 3, 4, 0x03, 0x53, 0x00, 1}},
        {"pattern mix", false, {1, 3, 3, 0x01, 0x1B, 0x05}, {1, 3, 4, 0x01, 0x1B, 0x05, 1}},
        {"edge fill", false, {1, 3, 3, 0x01, 0x1B, 0x49}, {1, 3, 4, 0x01, 0x1B, 0x49, 2}},
        // CCR2's luminance process mode starts at Tint (1).
        {"luminance process mode", false, {1, 3, 3, 0x17, 0x13, 0x20}, {1, 3, 4, 0x17, 0x13, 0x20, 1}},
        // An output's key-frame creation status starts idle: the code 2 (no creation running;
        // 0 would be one just started), on an even (ea 0x14) and an odd output (0x15).
        {"key-frame creation", false, {1, 3, 4, 0x14, 0x22, 0x02, 0x05}, {1, 3, 6, 0x14, 0x22, 0x02, 0x05, 0, 2}},
        {"odd output's key-frame creation", false, {2, 3, 4, 0x15, 0x22, 0x07, 0x05},
         {2, 3, 6, 0x15, 0x22, 0x07, 0x05, 0, 2}},
        // The effects-unit channel allocation: every channel free.
        {"channel allocation", false, {1, 3, 2, 0x28, 0x20}, psfix::startAnswer({1, 3, 2, 0x28, 0x20})},
        {"switcher 2 item", false, {2, 3, 3, 0x16, 0x30, 0x38}, psfix::startAnswer({2, 3, 3, 0x16, 0x30, 0x38})},
        // Effects-unit items: a byte, a 16-bit and a 32-bit item alike.
        {"effects byte", false, {3, 8, 4, 0x01, 0x32, 0x00, 0x12}, psfix::startAnswer({3, 8, 4, 0x01, 0x32, 0x00, 0x12})},
        {"effects 16-bit", false, {4, 8, 4, 0x02, 0x50, 0x00, 0x14}, psfix::startAnswer({4, 8, 4, 0x02, 0x50, 0x00, 0x14})},
        {"effects 32-bit", false, {5, 8, 4, 0x01, 0x40, 0x00, 0x20}, psfix::startAnswer({5, 8, 4, 0x01, 0x40, 0x00, 0x20})},
        // Effects-unit items whose 0 lies outside their knob: the colour mix pattern 1, the wipe
        // crop's H multi 1 (word 0x01FC), the spot lighting texture size 1.00 (word 0x07FF).
        {"effects pattern", false, {3, 8, 4, 0x01, 0x34, 0x00, 0xD4}, withStart({3, 8, 4, 0x01, 0x34, 0x00, 0xD4}, {1})},
        {"effects multi", false, {3, 8, 4, 0x02, 0x50, 0x01, 0xDA}, withStart({3, 8, 4, 0x02, 0x50, 0x01, 0xDA}, {0x01, 0xFC})},
        {"effects texture size", false, {4, 8, 4, 0x01, 0x50, 0x01, 0x33}, withStart({4, 8, 4, 0x01, 0x50, 0x01, 0x33}, {0x07, 0xFF})},
        // A panel item: zeros of the widest panel item.
        {"panel item", true, {0, 4, 0, 5, 0, 14, 0x22, 0x02, 0}, psfix::startAnswer({0, 4, 0, 5, 0, 14, 0x22, 0x02, 0})},
        // The panel's bank rows run M/E-1, M/E-2, M/E-3 and P/P from the top (not P/P on all
        // four).
        {"M/E assign 1st row", true, {0, 4, 0, 5, 0, 10, 0x10, 0x10, 0}, {0, 4, 0, 6, 0, 10, 0x10, 0x10, 0, 1}},
        {"M/E assign 4th row", true, {0, 4, 0, 5, 0, 10, 0x10, 0x10, 3}, {0, 4, 0, 6, 0, 10, 0x10, 0x10, 3, 0}},
        // An aux box's level buttons each switch the router level of their number: box 0's
        // button 3 (from 0) level 4, the mask 0x0008.
        {"router level assign", true, {0, 4, 0, 6, 0, 10, 0x10, 0x40, 0, 3}, {0, 4, 0, 8, 0, 10, 0x10, 0x40, 0, 3, 0x00, 0x08}},
        // A bank's M/E operation starts Enable (1, where 0 is Disable).
        {"M/E operation", true, {0, 4, 0, 5, 0, 10, 0x10, 0x11, 1}, {0, 4, 0, 6, 0, 10, 0x10, 0x11, 1, 1}},
        // A DCU's parallel ports: DCU 1's ports 1 to 50 are GPI inputs and outputs of their own
        // number (no two ports feed one input), every other port No Assign (255).
        {"DCU input config", true, {0, 4, 0, 5, 0, 12, 0x20, 0x00, 4}, {0, 4, 0, 6, 0, 12, 0x20, 0x00, 4, 4}},
        {"DCU input past 50", true, {0, 4, 0, 5, 0, 12, 0x20, 0x00, 51}, {0, 4, 0, 6, 0, 12, 0x20, 0x00, 51, 255}},
        {"DCU2 input config", true, {0, 4, 0, 5, 0, 12, 0x20, 0x10, 4}, {0, 4, 0, 6, 0, 12, 0x20, 0x10, 4, 255}},
        {"DCU output config", true, {0, 4, 0, 6, 0, 12, 0x24, 0x00, 0, 15}, {0, 4, 0, 7, 0, 12, 0x24, 0x00, 0, 15, 15}},
        {"DCU output past 50", true, {0, 4, 0, 6, 0, 12, 0x24, 0x00, 1, 2}, {0, 4, 0, 7, 0, 12, 0x24, 0x00, 1, 2, 255}},
        {"DCU2 output config", true, {0, 4, 0, 6, 0, 12, 0x24, 0x10, 0, 2}, {0, 4, 0, 7, 0, 12, 0x24, 0x10, 0, 2, 255}},
        // Names of a bounded length: a DCU serial port's and a P-Bus device's blank, the router's
        // own names.
        {"DCU serial name", true, {0, 4, 0, 5, 0, 12, 0x30, 0x11, 3}, withText({0, 4, 0, 5, 0, 12, 0x30, 0x11, 3}, "        ")},
        {"P-Bus device name", true, {0, 4, 0, 6, 0, 12, 0x31, 0x01, 1, 0}, withText({0, 4, 0, 6, 0, 12, 0x31, 0x01, 1, 0}, "        ")},
        {"router destination", true, {0, 4, 0, 6, 0, 22, 0x00, 0x03, 0, 7}, withText({0, 4, 0, 6, 0, 22, 0x00, 0x03, 0, 7}, "DST 7")},
        {"router source", true, {0, 4, 0, 6, 0, 22, 0x00, 0x04, 0, 64}, withText({0, 4, 0, 6, 0, 22, 0x00, 0x04, 0, 64}, "SRC 64")},
        {"router button", true, {0, 4, 0, 7, 0, 22, 0x00, 0x05, 0, 2, 128},
         withText({0, 4, 0, 7, 0, 22, 0x00, 0x05, 0, 2, 128}, "SRC 128")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        send_item(c.panel ? panel_ : proc_, c.read);
        EXPECT_EQ(next_item(c.panel ? panel_ : proc_), c.answer);
    }
}

TEST_F(ProcsimStartValue, AWriteReplacesTheStartValueAndAStepStartsFromIt)
{
    ASSERT_EQ(control("values on"), "ok");
    send_item(proc_, {1, 3, 3, 0x01, 0x62, 0x88});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x01, 0x62, 0x88, 0x7D, 0x80}));
    // An absolute write of the 16-bit item, then a relative step of 3 from it.
    send_item(proc_, {1, 3, 5, 0x01, 0xE2, 0x88, 0x01, 0x00});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x01, 0xE2, 0x88, 0x01, 0x00}));
    send_item(proc_, {1, 3, 5, 0x01, 0xE2, 0x80, 0x00, 0x03});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x01, 0xE2, 0x88, 0x01, 0x03}));
    send_item(proc_, {1, 3, 3, 0x01, 0x62, 0x88});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x01, 0x62, 0x88, 0x01, 0x03}));
    // A step of an item never written starts from its start value: the gain's 0.00 (0x8000),
    // an edge width's 0.
    send_item(proc_, {1, 3, 3, 0x01, 0x62, 0x89});
    next_item(proc_);
    send_item(proc_, {1, 3, 5, 0x01, 0xE2, 0x81, 0x00, 0x02});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x01, 0xE2, 0x89, 0x80, 0x02}));
    send_item(proc_, {1, 3, 3, 0x01, 0x62, 0x9A});
    next_item(proc_);
    send_item(proc_, {1, 3, 5, 0x01, 0xE2, 0x92, 0x00, 0x02});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x01, 0xE2, 0x9A, 0x00, 0x02}));
}

TEST_F(ProcsimStartValue, OffAReadOfAnItemNothingHoldsStaysUnanswered)
{
    ASSERT_EQ(control("values maybe").rfind("error", 0), 0u);
    ASSERT_EQ(control("values on"), "ok");
    ASSERT_EQ(control("values off"), "ok");
    send_item(proc_, {1, 3, 3, 0x01, 0x62, 0x05});
    send_item(panel_, {0, 4, 0, 6, 0, 22, 0x00, 0x03, 0, 7});
    EXPECT_TRUE(next_item(proc_, 300).empty());
    EXPECT_TRUE(next_item(panel_, 300).empty());
    // An output port that holds nothing is not answered either.
    send_item(proc_, {1, 3, 3, 0x20, 0x33, 0x07});
    EXPECT_TRUE(next_item(proc_, 300).empty());
    ASSERT_EQ(control("values on"), "ok");
    send_item(proc_, {1, 3, 3, 0x20, 0x33, 0x07});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 4, 0x20, 0xB3, 0x07, 0}));
    // On, the items that have no start value stay unanswered: a menu knob of the panel, an
    // effects-unit link item of a switcher.
    send_item(panel_, {0, 4, 0, 5, 0, 11, 0x00, 0x01, 2});
    send_item(proc_, {1, 3, 3, 0x28, 0x00, 0x01});
    EXPECT_TRUE(next_item(panel_, 300).empty());
    EXPECT_TRUE(next_item(proc_, 300).empty());
}

}  // namespace

namespace {

TEST_F(ProcsimStartValue, AChannelSelectAddsToTheAllocationTheSwitcherHolds)
{
    ASSERT_EQ(control("values on"), "ok");
    // Seeded: channel 1 M/E-1 Key1 on air, 2 P/P DSK2, 3 M/E-2's transition.
    ASSERT_EQ(control("seed proc 01 03 0A 28 20 96 07 21 00 00 00 00 00"), "ok");
    // M/E-3 Key2 (owner 0x31) selects one channel, 5 (index 4): it is the key's (code 7), the
    // others stay as they were.
    send_item(proc_, {1, 3, 6, 0x28, 0xA2, 0x31, 0x14, 0xFF, 0xF0});
    const Bytes after = {1, 3, 10, 0x28, 0xA0, 0x96, 0x07, 0x21, 0x00, 0x37, 0x00, 0x00, 0x00};
    EXPECT_EQ(next_item(proc_), after);
    send_item(proc_, {1, 3, 2, 0x28, 0x20});
    Bytes read = after;
    read[4] = 0x20;
    EXPECT_EQ(next_item(proc_), read);
    // The key gives the channel up (count 0): channel 5 is free again.
    send_item(proc_, {1, 3, 6, 0x28, 0xA2, 0x31, 0x0F, 0xFF, 0xF0});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 10, 0x28, 0xA0, 0x96, 0x07, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00}));

    // The daemon sends a panel's select to both switchers (host 0x80): each adds it to its own
    // allocation and reports that, switcher 2 from every channel free.
    send_item(proc_, {0x80, 3, 6, 0x28, 0xA2, 0x31, 0x14, 0xFF, 0xF0});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 10, 0x28, 0xA0, 0x96, 0x07, 0x21, 0x00, 0x37, 0x00, 0x00, 0x00}));
    EXPECT_EQ(next_item(proc_), (Bytes{2, 3, 10, 0x28, 0xA0, 0x00, 0x00, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00}));
}

}  // namespace
