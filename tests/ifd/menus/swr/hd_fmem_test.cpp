// Frame-memory output, processor, clip and disk rows through the parser: the messages each line
// queues in and out of freeze pair mode, the lines refused, and the values subscribers get.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/scale.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/fmem_bytes.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_fmem.h"

namespace {

using Bytes = std::vector<uint8_t>;

using fmemtest::cat;
using fmemtest::name_bytes;

// Tests set the switcher's state with echo, send text lines as a client would, and compare the
// queued bytes. In these messages the third byte is the number of bytes after it: {1, 3, 4, 0x14,
// 0x80, 0x14, 1} has four. A message edited here must keep that count right.
class SwrFmemOut : public SwrQueueTest {
protected:
    // An echo of the switcher into the mirror.
    void echo(Bytes m)
    {
        // The message is padded with zeros to the full size before its address is handed on. It is
        // taken by value, so the caller's bytes keep their length. A failing ASSERT leaves only
        // echo, and the test itself runs on.
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    // Pair mode is changed only by what the switcher reports, so the tests switch it by echoing
    // its item, with 1 or 0 as the last byte.
    void pair_mode(bool on) { echo({1, 3, 4, 0x14, 0x80, 0x14, (uint8_t)(on ? 1 : 0)}); }
    // Mask link is a separate item from pair mode, and either can be on without the other; the box
    // mask lines rely on that.
    void mask_link(bool on) { echo({1, 3, 4, 0x14, 0x82, 0x60, (uint8_t)(on ? 1 : 0)}); }
    // One line may queue several messages, and their order counts: Pattern Adjust@Multi must give
    // 0x22 before 0x23.
    struct Case {
        const char* line;
        std::vector<Bytes> sent;
    };
    // Sends each line as client 0 and compares the whole queue, so a missing, an extra or a
    // reordered message fails. The cases run in order on the same mirror.
    void expect(const std::vector<Case>& cases)
    {
        for (const auto& c : cases) {
            EXPECT_EQ(process_client_command(c.line, 0), 0) << c.line;
            EXPECT_EQ(queued(), c.sent) << c.line;
        }
    }
    // Returns the text at the head of the client's queue without removing it, or an empty string
    // if nothing waits. The stored length is used to build the string, so it doesn't depend on a
    // terminating zero.
    std::string first_line(int cid)
    {
        const SendQueueNode* n = Clientsendqueue[cid].head;
        return n ? std::string(n->data, (size_t)n->length) : std::string();
    }
};

// Outputs are counted from 0, and for recall, lock and reposition mode the odd indexes go to 0x15:
// FM2 is index 1 at 0x15, FM3 is index 2 at 0x14. The H and V positions are different, as FM2
// keeps 0x14 there. In this table a put sets the top bit of the command byte and a get doesn't, as
// in 0xA0 and 0x20.
TEST_F(SwrFmemOut, OutsidePairModeTheSecondProcessorAndOddOutputsGoToItsAddress)
{
    // The expected addresses below hold only with pair mode off, so the starting state is checked
    // first.
    EXPECT_EQ(is_fmem_frz_pairmode(), 0);
    // Names take nine bytes: "ABCDEFGHIJKL" is cut after I, and "LOGO" is filled up with zeros.
    // Numbers of two bytes go high byte first: 300 is 1, 44, and diff-3 is 0xFF, 0xFD. The text
    // "true" must match exactly in these handlers, so "TRUE" for Edit Enable and "true " for Bkgd
    // Black send the off value 0 and are not refused.
    expect({
        {"put Frame Mem@Recall@Recall Thumbnail@FM2#LOGO",
         {cat({{1, 3, 0x0E, 0x15, 0xA0, 0x01, 0, 0}, name_bytes("LOGO", 9)})}},
        {"put Frame Mem@Recall@Recall Thumbnail@FM1#ABCDEFGHIJKL",
         {cat({{1, 3, 0x0E, 0x14, 0xA0, 0x00, 0, 0}, name_bytes("ABCDEFGHI", 9)})}},
        {"get Frame Mem@Recall@Recall Thumbnail@FM8", {{1, 3, 4, 0x15, 0x20, 7, 0}}},
        {"put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true", {{1, 3, 4, 0x15, 0x84, 0, 1}}},
        {"put Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#true", {{1, 3, 4, 0x14, 0x84, 0, 9}}},
        {"put Frame Mem@Edit@Composite@Edit Enable@PROC1#TRUE", {{1, 3, 4, 0x14, 0x84, 0, 0}}},
        {"put Frame Mem@Edit@Freeze@Freeze@Field@PROC2#x", {{1, 3, 4, 0x15, 0x81, 0, 2}}},
        {"put Frame Mem@Edit@Freeze@Freeze@Off@PROC1#", {{1, 3, 4, 0x14, 0x81, 0, 0}}},
        {"put Frame Mem@Edit@Freeze@Freeze@Undo@PROC2#true", {{1, 3, 4, 0x15, 0x81, 0x20, 1}}},
        {"put Frame Mem@Edit@Freeze@Store@PROC2#STILL",
         {cat({{1, 3, 13, 0x15, 0x81, 0x01, 0}, name_bytes("STILL", 9)})}},
        {"put Frame Mem@Edit@Freeze@StoreV3#A,0,0",
         {cat({{1, 3, 17, 0x14, 0x81, 0x81, 0}, name_bytes("A", 9), {0, 0, 0, 0}})}},
        {"put Frame Mem@Edit@Freeze@StoreV3#A,,0",
         {cat({{1, 3, 17, 0x15, 0x81, 0x81, 0}, name_bytes("A", 9), {0, 0, 0, 0}})}},
        {"put Frame Mem@Edit@Freeze@StoreV3#A,1,2",
         {cat({{1, 3, 17, 0x15, 0x81, 0x81, 0}, name_bytes("A", 9), {0, 1, 0, 2}})}},
        {"put Frame Mem@Edit@Freeze@Box Mask@PROC2#true", {{1, 3, 4, 0x15, 0x82, 0x10, 1}}},
        {"put Frame Mem@Edit@Composite@Bkgd Black@PROC2#true ", {{1, 3, 4, 0x15, 0x82, 0x01, 0}}},
        {"put Frame Mem@Edit@Composite@Type@PROC2#Ext Key", {{1, 3, 4, 0x15, 0x82, 0x20, 4}}},
        {"put Frame Mem@Edit@Composite@Type@PROC1#other", {{1, 3, 4, 0x14, 0x82, 0x20, 0}}},
        {"put Frame Mem@Edit@Composite@Frgd Color@PROC2@Hue#diff-3",
         {{1, 3, 6, 0x15, 0x88, 0x00, 2, 0xFF, 0xFD}}},
        {"read Frame Mem@Edit@Composite@Frgd Color@Sat@PROC1", {{1, 3, 4, 0x14, 0x08, 0x00, 9}}},
        {"put Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern#1234",
         {{1, 3, 5, 0x14, 0x90, 0x00, 0x12, 0x34}}},
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Multi#true",
         {{1, 3, 4, 0x14, 0x90, 0x22, 1}, {1, 3, 4, 0x14, 0x90, 0x23, 1}}},
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Position@Position V#diff5",
         {{1, 3, 7, 0x14, 0x90, 0x86, 0, 0, 0, 5}}},
        {"put Frame Mem@Edit@Frame to Field Conv@Convert@Field2@PROC1#CONV",
         {cat({{1, 3, 13, 0x14, 0x82, 0x40, 1}, name_bytes("CONV", 9)})}},
        {"put Frame Mem@Edit@Composite@Frgd Color@PROC2#true", {{1, 3, 4, 0x15, 0x82, 0x00, 1}}},
        {"put Frame Mem@Reposition/Lock@Reposition@Reposition@FM4#Black & White",
         {{1, 3, 5, 0x15, 0xA3, 3, 0, 2}}},
        {"put Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM3#x",
         {{1, 3, 5, 0x14, 0xA3, 2, 2, 1}}},
        {"put Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM2#diff5",
         {{1, 3, 8, 0x14, 0xA8, 1, 0x80, 0, 5, 0, 0}}},
        {"put Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM1#diff5",
         {{1, 3, 8, 0x14, 0xA8, 0, 0x80, 0, 0, 0, 5}}},
        {"put Frame Mem@Reposition/Lock@Lock@Lock@FM6#true", {{1, 3, 5, 0x15, 0xA1, 5, 0, 1}}},
        {"put Frame Mem@File@Delete Thumbnail@All#true",
         {cat({{1, 3, 13, 0x14, 0x83, 0x01, 1}, Bytes(9, 0)})}},
        {"put Frame Mem@File@Delete List@Single#OLD",
         {cat({{1, 3, 13, 0x14, 0x83, 0x01, 0}, name_bytes("OLD", 9)})}},
        {"put Frame Mem@File@Rename Thumbnail@Pair#LOLD LNEW",
         {cat({{1, 3, 22, 0x14, 0x83, 0x00, 0x80}, name_bytes("MOLD", 9), name_bytes("MNEW", 9)})}},
        {"put Frame Mem@Animation@Record@Record@PROC2#300,2,3",
         {{1, 3, 9, 0x15, 0x81, 0x10, 1, 1, 44, 0, 2, 3}}},
        {"put Frame Mem@Animation@Record@Name@PROC1#ANIM",
         {cat({{1, 3, 13, 0x14, 0x81, 0x13, 0}, name_bytes("ANIM", 9)})}},
        {"get Frame Mem@Animation@Create Key Frame@Create@FM2", {{1, 3, 4, 0x15, 0x22, 1, 5}}},
    });
}

// With pair mode on, a write meant for the second of a pair is sent to the first, marked with
// 0x80. FM2 becomes index 0, FM4 index 2 and FM6 index 4, at address 0x14. Where a name is sent,
// its first letter may be replaced: "LOGO" goes out as "MOGO".
TEST_F(SwrFmemOut, PairModeKeepsTheFirstProcessorAndMarksThePair)
{
    // This must come before the lines, since the handlers take the mode from the mirror at the
    // time a line is processed.
    pair_mode(true);
    EXPECT_EQ(is_fmem_frz_pairmode(), 1);
    // The mark is added to the value, so on is 0x81 and off is 0x80. In the animation line the
    // last number is lowered like an output: 3 goes out as 2. StoreV3 gives the same bytes for
    // "A,,0" and "A,0,0" here, although outside pair mode the two go to different addresses.
    expect({
        {"put Frame Mem@Recall@Recall Thumbnail@FM2#LOGO",
         {cat({{1, 3, 0x0E, 0x14, 0xA0, 0x00, 0, 0x80}, name_bytes("MOGO", 9)})}},
        // reads ignore pair mode
        {"get Frame Mem@Recall@Recall Thumbnail@FM2", {{1, 3, 4, 0x15, 0x20, 1, 0}}},
        {"put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true", {{1, 3, 4, 0x14, 0x84, 0, 0x81}}},
        {"put Frame Mem@Edit@Freeze@Freeze@Frame@PROC2#", {{1, 3, 4, 0x14, 0x81, 0, 0x81}}},
        {"put Frame Mem@Edit@Freeze@Freeze@Undo@PROC2#true", {{1, 3, 4, 0x14, 0x81, 0x20, 0x81}}},
        {"put Frame Mem@Edit@Freeze@StoreV3#A,,0",
         {cat({{1, 3, 17, 0x14, 0x81, 0x81, 0x80}, name_bytes("M", 9), {0, 0, 0, 0}})}},
        {"put Frame Mem@Edit@Freeze@StoreV3#A,0,0",
         {cat({{1, 3, 17, 0x14, 0x81, 0x81, 0x80}, name_bytes("M", 9), {0, 0, 0, 0}})}},
        {"put Frame Mem@Edit@Composite@Type@PROC2#Mix", {{1, 3, 4, 0x14, 0x82, 0x20, 0x81}}},
        {"put Frame Mem@Reposition/Lock@Reposition@Reposition@FM4#Normal",
         {{1, 3, 5, 0x14, 0xA3, 2, 0, 0x81}}},
        {"put Frame Mem@Reposition/Lock@Lock@Lock@FM6#false", {{1, 3, 5, 0x14, 0xA1, 4, 0, 0x80}}},
        {"put Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM2#diff5",
         {{1, 3, 8, 0x14, 0xA8, 0, 0x80, 0, 5, 0, 0}}},
        {"put Frame Mem@Animation@Record@Stop@PROC2#1,2,3",
         {{1, 3, 9, 0x14, 0x81, 0x10, 0x80, 0, 1, 0, 2, 2}}},
        // the box mask follows mask link, not pair mode
        {"put Frame Mem@Edit@Freeze@Box Mask@PROC2#true", {{1, 3, 4, 0x15, 0x82, 0x10, 1}}},
    });
    // Pair mode is still on, so only mask link has changed between the two box mask lines. It
    // moves the message from 0x15 to 0x14 and adds 0x40 to the value: 1 becomes 0x41.
    mask_link(true);
    expect({
        {"put Frame Mem@Edit@Freeze@Box Mask@PROC2#true", {{1, 3, 4, 0x14, 0x82, 0x10, 0x41}}},
    });
}

// The handlers the case table above leaves out, in pair mode: which keep ea 0x14 and set the
// pair bit or "M", which lower an odd output, and which follow their own address regardless.
TEST_F(SwrFmemOut, PairModeInTheRemainingHandlers)
{
    pair_mode(true);
    // The key frame message carries the panel's own unit number, which the test can't fix, so the
    // expected byte is worked out from it. Units count from 1 and only three bits are kept: unit 1
    // gives 0, and unit 9 gives 0 again.
    const uint8_t unit = (uint8_t)((pnl_read_unitid() - 1) & 7);
    // Reads are not uniform: Store, Bkgd Black, Type and Undo are read at 0x14 in pair mode, while
    // Freeze Enable is still read at 0x15. Nor do the two marks go together: the field conversion
    // puts "M" into the name but leaves its byte at 1, and Record@Name sets 0x80 but keeps "ANIM".
    // A shared helper for these handlers would have to keep such differences.
    expect({
        {"put Frame Mem@Edit@Freeze@Store@PROC2#STILL",
         {cat({{1, 3, 13, 0x14, 0x81, 0x01, 0x80}, name_bytes("MTILL", 9)})}},
        {"get Frame Mem@Edit@Freeze@Store@PROC2", {{1, 3, 3, 0x14, 0x01, 0x01}}},
        {"put Frame Mem@Edit@Composite@Bkgd Black@PROC2#true", {{1, 3, 4, 0x14, 0x82, 0x01, 0x81}}},
        {"get Frame Mem@Edit@Composite@Bkgd Black@PROC2", {{1, 3, 3, 0x14, 0x02, 0x01}}},
        {"get Frame Mem@Edit@Composite@Type@PROC2", {{1, 3, 3, 0x14, 0x02, 0x20}}},
        {"get Frame Mem@Edit@Freeze@Freeze@Undo@PROC2", {{1, 3, 3, 0x14, 0x01, 0x20}}},
        {"put Frame Mem@Edit@Freeze@Ext Clip Enable@PROC2#true", {{1, 3, 4, 0x14, 0x84, 0, 0x89}}},
        {"get Frame Mem@Edit@Freeze@Freeze Enable@PROC2", {{1, 3, 3, 0x15, 0x04, 0x00}}},
        {"put Frame Mem@Edit@Freeze@Freeze@Field@PROC2#", {{1, 3, 4, 0x14, 0x81, 0, 0x82}}},
        {"put Frame Mem@Edit@Frame to Field Conv@Convert@Field2@PROC1#CONV",
         {cat({{1, 3, 13, 0x14, 0x82, 0x40, 1}, name_bytes("MONV", 9)})}},
        {"put Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM4#x",
         {{1, 3, 5, 0x14, 0xA3, 2, 2, 0x81}}},
        {"get Frame Mem@Reposition/Lock@Reposition@Reposition@FM4", {{1, 3, 4, 0x14, 0x23, 2, 0}}},
        {"get Frame Mem@Reposition/Lock@Lock@Lock@FM6", {{1, 3, 4, 0x14, 0x21, 4, 0}}},
        {"put Frame Mem@Animation@Record@Name@PROC2#ANIM",
         {cat({{1, 3, 13, 0x14, 0x81, 0x13, 0x80}, name_bytes("ANIM", 9)})}},
        // the key frame keeps its output, only its address and the pair marks change
        {"put Frame Mem@Animation@Create Key Frame@Append@FM2#3,NAME",
         {cat({{1, 3, 16, 0x14, 0xA2, 1, 0x05, 0x81, unit, 3}, name_bytes("MAME", 9)})}},
        {"put Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC2#diff1", {{1, 3, 5, 0x14, 0x88, 0x20, 0, 1}}},
        // the foreground matte and the video process levels know no pair mode
        {"put Frame Mem@Edit@Composite@Frgd Color@PROC2@Hue#diff-3",
         {{1, 3, 6, 0x15, 0x88, 0x00, 2, 0xFF, 0xFD}}},
        {"put Frame Mem@Edit@Freeze@Video Process@Y Gain@PROC2#diff1",
         {{1, 3, 6, 0x1E, 0xA1, 0x04, 1, 0, 1}}},
    });
}

// A refusal has two sides, a result other than 0 and an empty queue. Checking only the result
// would miss a handler that queues its message before it finds the error.
TEST_F(SwrFmemOut, RefusedLinesQueueNothing)
{
    // Many of these differ little from accepted lines. Undo refuses "true " with a blank, where
    // Bkgd Black takes it as off. "normal" fails where "Normal" works, and a pattern of five
    // digits fails where "1234" works.
    const char* lines[] = {
        "add Frame Mem@Edit@Freeze@Freeze@Off@PROC1",
        "put Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#TRUE",
        "put Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true ",
        "put Frame Mem@Reposition/Lock@Reposition@Reposition@FM1#normal",
        "assign Frame Mem@Recall@Recall Thumbnail@FM1",
        "default Frame Mem@Edit@Freeze@Freeze Enable@PROC1",
        "get Frame Mem@Edit@Freeze@StoreV3",
        "get Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM1",
        "put Frame Mem@Edit@Freeze@Box Mask@Top@PROC1#abc",
        "put Frame Mem@Edit@Composite@Frgd Color@PROC1@Luminance#abc",
        "put Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern#12345",
        "put Frame Mem@Edit@Freeze@Video Process@PROC1#maybe",
        "put Frame Mem@Edit@Freeze@Video Process@Unity@PROC1",
    };
    // EXPECT is used inside the loop so that one accepted line doesn't hide the result of the
    // others.
    for (const char* l : lines) {
        EXPECT_NE(process_client_command(l, 0), 0) << l;
        EXPECT_TRUE(queued().empty()) << l;
    }
    // A read of the unity row sends nothing either (put/set only).
    EXPECT_NE(process_client_command("get Frame Mem@Edit@Freeze@Video Process@Unity@PROC2", 0), 0);
    EXPECT_TRUE(queued().empty());
}

// One line makes five messages, with command bytes 0xA8 to 0xAC in rising order. The last two
// bytes are the level, high byte first: 0xC000 for the first three, then 0x1000 and 0x8000.
TEST_F(SwrFmemOut, UnitySendsTheFiveLevelsInOrder)
{
    // The "#" with nothing after it is enough to make this a write with a value; a unity line
    // without "#" is among the refused ones above.
    ASSERT_EQ(process_client_command("put Frame Mem@Edit@Freeze@Video Process@Unity@PROC2#", 0), 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 6, 0x1E, 0xA8, 4, 1, 0xC0, 0},
                                            {1, 3, 6, 0x1E, 0xA9, 4, 1, 0xC0, 0},
                                            {1, 3, 6, 0x1E, 0xAA, 4, 1, 0xC0, 0},
                                            {1, 3, 6, 0x1E, 0xAB, 4, 1, 0x10, 0},
                                            {1, 3, 6, 0x1E, 0xAC, 4, 1, 0x80, 0}}));
}

// The position message carries both axes, so a line that sets only H must fill in V from the
// mirror. Sending 0 instead would move the picture on the axis the user didn't touch.
TEST_F(SwrFmemOut, AbsolutePositionKeepsTheOtherAxisFromTheMirror)
{
    // H is set to 0x1234 and V to 0x5678, four different bytes, so that a swapped axis or byte
    // order would show.
    echo({1, 3, 8, 0x14, 0xA8, 0, 0x88, 0x12, 0x34, 0x56, 0x78});
    uint16_t w = 0;
    // The expected word comes from the scaling function itself, so the test checks where the value
    // is placed in the message and not the scaling.
    ASSERT_GE(scv_asc2para_checked(&w, "10", 22), 0);
    ASSERT_EQ(process_client_command(
                  "put Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM1#10", 0),
              0);
    // Only the two H bytes are new, and 0x56, 0x78 come back from the mirror. An absolute position
    // sends 0x88 before the axes, whereas the diff lines above send 0x80 and zeros for the other
    // axis.
    EXPECT_EQ(queued(), (std::vector<Bytes>{
                            {1, 3, 8, 0x14, 0xA8, 0, 0x88, (uint8_t)(w >> 8), (uint8_t)w, 0x56, 0x78}}));
}

// Three paths show the same switcher byte, each asking whether its own mode is the active one. One
// report must therefore produce different text for each of the three clients.
TEST_F(SwrFmemOut, EnableShowsWhichModeIsOn)
{
    const char* paths[] = {"Frame Mem@Edit@Freeze@Freeze Enable@PROC1",
                           "Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1",
                           "Frame Mem@Edit@Composite@Edit Enable@PROC1"};
    // The loop index is both the client number and the index of its path, so client 0 watches
    // Freeze Enable, 1 Ext Clip Enable and 2 Edit Enable.
    for (int cid = 0; cid < 3; ++cid)
        ASSERT_EQ(process_client_command((std::string("add ") + paths[cid]).c_str(), cid), 0);
    // Drops what the add lines queued for the switcher. The pass and the clearing after it then
    // remove any first lines for the clients, so that first_line later sees only the answer to the
    // echo.
    queued();
    read_tallydata();
    for (int cid = 0; cid < 3; ++cid) remove_all_client_sendqueue(cid);
    echo({1, 3, 4, 0x14, 0x84, 0x00, 0x01});
    read_tallydata();
    EXPECT_EQ(first_line(0), std::string(paths[0]) + "#true\r\n");
    EXPECT_EQ(first_line(1), std::string(paths[1]) + "#false\r\n");
    EXPECT_EQ(first_line(2), std::string(paths[2]) + "#false\r\n");
    for (int cid = 0; cid < 3; ++cid) remove_all_client_sendqueue(cid);
    // The value 5 belongs to none of the three modes. The clients get no line at all, not even
    // "#false", so they keep what they last showed.
    echo({1, 3, 4, 0x14, 0x84, 0x00, 0x05});
    read_tallydata();
    for (int cid = 0; cid < 3; ++cid) EXPECT_EQ(first_line(cid), "") << paths[cid];
}

// The freeze rows are passed over until the switcher reports their item: the passes around the
// report call no decoder, the report gives each row its line.
TEST_F(SwrFmemOut, FreezeRowsAreDecodedOnlyAfterAReport)
{
    const std::string frame = "Frame Mem@Edit@Freeze@Freeze@Frame@PROC1";
    const std::string field = "Frame Mem@Edit@Freeze@Freeze@Field@PROC1";
    ASSERT_EQ(process_client_command(("add " + frame).c_str(), 0), 0);
    ASSERT_EQ(process_client_command(("add " + field).c_str(), 1), 0);
    queued();
    read_tallydata();
    for (int cid : {0, 1}) remove_all_client_sendqueue(cid);
    // 6 shows as Field and 5 as Frame. The two reports follow each other so that both rows change
    // in the second round as well, and each client has a line to check in both.
    for (uint8_t v : {6, 5}) {
        // The count is taken before a pass with no new report, so an equal count afterwards means
        // that the rows were skipped.
        uint64_t calls = tally_decoder_calls();
        read_tallydata();
        EXPECT_EQ(tally_decoder_calls(), calls) << (int)v;
        echo({1, 3, 4, 0x14, 0x81, 0, v});
        read_tallydata();
        EXPECT_EQ(first_line(0), frame + (v == 6 ? "#false\r\n" : "#true\r\n"));
        EXPECT_EQ(first_line(1), field + (v == 6 ? "#true\r\n" : "#false\r\n"));
        for (int cid : {0, 1}) remove_all_client_sendqueue(cid);
        // The count has to be taken again, because the pass after the report did call decoders.
        // The next pass must add none, which shows that a report is used up once it has been
        // shown.
        calls = tally_decoder_calls();
        read_tallydata();
        EXPECT_EQ(tally_decoder_calls(), calls) << (int)v;
        EXPECT_EQ(first_line(0), "");
    }
}

// Each case gives a switcher answer and the text a subscriber must see after "#". Pair marks are
// removed where they are not part of the value: Type 0x83 still reads "Ptrn Key". In the clip
// recall, 0xCD is the letter M with the top bit set, and it becomes the leading "1," and the "M"
// of "1,MLIPA,258", where 258 is 1 * 256 + 2.
TEST_F(SwrFmemOut, DecodersShowTheSwitchersValues)
{
    struct {
        const char* path;
        Bytes answer;
        const char* shown;
    } cases[] = {
        {"Frame Mem@Recall@Recall Thumbnail@FM2",
         cat({{1, 3, 14, 0x15, 0xA0, 1, 0, 0}, name_bytes("LOGO", 9)}), "LOGO"},
        {"Frame Mem@Recall@Recall Thumbnail@FM3",
         cat({{1, 3, 14, 0x14, 0xA0, 2, 0, 3}, name_bytes("LOGO", 9)}), "Freeze"},
        {"Frame Mem@Edit@Freeze@Freeze@Frame@PROC1", {1, 3, 4, 0x14, 0x81, 0, 6}, "false"},
        {"Frame Mem@Edit@Freeze@Freeze@Field@PROC1", {1, 3, 4, 0x14, 0x81, 0, 6}, "true"},
        {"Frame Mem@Edit@Composite@Type@PROC2", {1, 3, 4, 0x15, 0x82, 0x20, 0x83}, "Ptrn Key"},
        {"Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern", {1, 3, 5, 0x14, 0x90, 0, 0x12, 0x34},
         "1234"},
        {"Frame Mem@Reposition/Lock@Reposition@Reposition@FM1", {1, 3, 5, 0x14, 0xA3, 0, 0, 2},
         "Black & White"},
        {"Frame Mem@Reposition/Lock@Lock@Lock@FM8", {1, 3, 5, 0x15, 0xA1, 7, 0, 1}, "true"},
        {"Frame Mem@Edit@Freeze@Store@PROC1", {1, 3, 5, 0x14, 0x81, 0x01, 1, 44}, "300"},
        {"Frame Mem@Animation@Record@Record@PROC2",
         cat({{1, 3, 15, 0x15, 0x81, 0x10, 1, 44, 3}, name_bytes("TAKE", 9)}), "300,3,TAKE"},
        {"Frame Mem@Animation@Record@Name@PROC1",
         cat({{1, 3, 13, 0x14, 0x81, 0x13, 0x80}, name_bytes("ANIM", 9)}), "128,ANIM"},
        {"Frame Mem@Edit@Freeze@Freeze@Undo@PROC1", {1, 3, 4, 0x14, 0x81, 0x20, 0x02}, "true"},
        {"Frame Mem@Edit@Freeze@Box Mask@PROC2", {1, 3, 4, 0x15, 0x82, 0x10, 0x41}, "true"},
        {"Frame Mem@Clip@Recall@FM1",
         cat({{1, 3, 11, 0x14, 0xC0, 0}, {0xCD}, name_bytes("LIPA", 5), {1, 2}}), "1,MLIPA,258"},
        {"Frame Mem@Clip@Out Time@FM1", {1, 3, 6, 0x14, 0xC2, 0, 0x83, 1, 0}, "1,3,256"},
        {"Frame Mem@Clip@Start TC@FM2", {1, 3, 6, 0x14, 0xC3, 1, 0x04, 0, 9}, "0,4,9"},
        {"Frame Mem@Clip@Stop TC@FM2", {1, 3, 6, 0x14, 0xC4, 1, 0x82, 0, 9}, "1,2"},
        {"Frame Mem@Clip@Rec Len@PROC2", {1, 3, 6, 0x15, 0x81, 0x19, 0x80, 1, 1}, "1,257"},
        {"Frame Mem@External Device@File Name Data",
         cat({{1, 3, 11, 0x20, 0x88, 0x44}, name_bytes("VTRFILE", 8)}), " VTRFILE"},
        {"Frame Mem@External HDD@Partition Name@3",
         cat({{1, 3, 12, 0x20, 0x88, 0x15, 3}, name_bytes("PART", 8, ' ')}), "0,PART"},
    };
    int cid = 0;
    for (const auto& c : cases) {
        // The whole line is compared, with path and line end, so a value delivered under another
        // path would also fail.
        std::string line = echoed_line(c.path, c.answer, cid);
        EXPECT_EQ(line, std::string(c.path) + "#" + c.shown + "\r\n") << c.path;
        remove_all_client_sendqueue(cid);
        // Each case uses the next client, and the remainder keeps the number below 30 however many
        // cases are added. The queue was cleared just before, so a client that comes round again
        // starts empty.
        cid = (cid + 1) % 30;
    }
}

// For clips, a leading 1 in the value asks for the pair. Recall on FM4 then goes out as index 2
// with 0xCD, an M with the top bit, in place of the first letter; with 0 it keeps index 3 and its
// own name. Clip names take six bytes, not nine.
TEST_F(SwrFmemOut, ClipLinesQueueTheirMessages)
{
    // Stop TC with mode 2 sends a shorter message and leaves out the 300, while Start TC with mode
    // 4 includes it. Rec Len turns the unreadable "x,y" into zeros and doesn't refuse it. A put on
    // File Num queues the same kind of request as a get, without the top bit in the command byte.
    expect({
        {"put Frame Mem@Clip@Pair@FM5&6#true", {{1, 3, 4, 0x14, 0x80, 0x24, 1}}},
        {"put Frame Mem@Clip@Recall@FM4#1,CLIPNAMEX",
         {cat({{1, 3, 9, 0x14, 0xC0, 2, 0xCD}, name_bytes("LIPNA", 5)})}},
        {"put Frame Mem@Clip@Recall@FM4#0,CLIP",
         {cat({{1, 3, 9, 0x14, 0xC0, 3}, name_bytes("CLIP", 6)})}},
        {"put Frame Mem@Clip@Loop@FM8#1,3", {{1, 3, 5, 0x14, 0x80, 0x18, 7, 0x83}}},
        {"get Frame Mem@Clip@Loop@FM8", {{1, 3, 4, 0x14, 0x00, 0x18, 7}}},
        {"put Frame Mem@Clip@Play@FM3&4#0,2", {{1, 3, 4, 0x14, 0xC1, 0x82, 2}}},
        {"put Frame Mem@Clip@Out Time@FM1#1,2,300", {{1, 3, 6, 0x14, 0xC2, 0, 0x82, 1, 44}}},
        {"put Frame Mem@Clip@Start TC@FM1#0,4,300", {{1, 3, 6, 0x14, 0xC3, 0, 4, 1, 44}}},
        {"put Frame Mem@Clip@Stop TC@FM1#0,2,300", {{1, 3, 4, 0x14, 0xC4, 0, 2}}},
        {"put Frame Mem@Clip@Rec@PROC2#0,1,2,300", {{1, 3, 7, 0x15, 0x81, 0x18, 1, 2, 1, 44}}},
        {"put Frame Mem@Clip@Rec@PROC2#1,1,2,3", {{1, 3, 7, 0x14, 0x81, 0x18, 0x81, 2, 0, 3}}},
        {"put Frame Mem@Clip@Rec Name@PROC2#0,RECNAME",
         {cat({{1, 3, 9, 0x15, 0x81, 0x1B, 0}, name_bytes("RECNA", 5)})}},
        {"put Frame Mem@Clip@Rec Len@PROC1#x,y", {{1, 3, 6, 0x14, 0x81, 0x19, 0, 0, 0}}},
        {"put Frame Mem@Folder@Freeze Folder Set#7", {{1, 3, 4, 0x14, 0x83, 0x24, 7}}},
        {"get Frame Mem@External HDD@File Num@15@1", {{1, 3, 5, 0x20, 0x08, 0x18, 15, 1}}},
        {"put Frame Mem@External HDD@File Num@2@0#", {{1, 3, 5, 0x20, 0x08, 0x18, 2, 0}}},
        {"get Frame Mem@External HDD@Model Name", {{1, 3, 3, 0x20, 0x08, 0x11}}},
        {"get Frame Mem@External HDD@Partition Name@15", {{1, 3, 4, 0x20, 0x08, 0x15, 15}}},
    });
    // Each of these paths has an accepted line of another kind, so the refusal comes from the
    // verb: Model Name can be read but not written.
    const char* refused[] = {"assign Frame Mem@Clip@Recall@FM1", "assign Frame Mem@Clip@Pair@FM1&2",
                             "put Frame Mem@External HDD@Model Name#x",
                             "assign Frame Mem@Folder@Freeze Folder Set"};
    for (const char* l : refused) {
        EXPECT_NE(process_client_command(l, 0), 0) << l;
        EXPECT_TRUE(queued().empty()) << l;
    }
}

// The first byte of the message selects the switcher: the SWR2 line starts with 2 and the SWR1
// line with 1. The carriage return at the end of the first value must not end up in the nine name
// bytes.
TEST_F(SwrFmemOut, FtpPutGoesToTheSwitcherThePanelServes)
{
    two_switchers(true, true);
    expect({
        {"put Frame Mem@Status@FTP Put Info@SWR2#300,LOGO\r",
         {cat({{2, 3, 14, 0x14, 0x84, 0x83, 1, 44}, name_bytes("LOGO", 9)})}},
        {"put Frame Mem@Status@FTP Put Reserve@SWR1#5", {{1, 3, 5, 0x14, 0x84, 0x84, 0, 5}}},
    });
    // With the second flag off, the SWR2 path that was accepted above must be refused, not sent to
    // the other switcher.
    two_switchers(true, false);
    // The list also holds a path without a switcher name and a read, so a refusal must cover these
    // two as well and leave the queue empty.
    const char* refused[] = {"put Frame Mem@Status@FTP Put Info@SWR2#1,LOGO",
                             "put Frame Mem@Status@FTP Put Info#1,LOGO",
                             "get Frame Mem@Status@FTP Put Reserve@SWR1"};
    for (const char* l : refused) {
        EXPECT_NE(process_client_command(l, 0), 0) << l;
        EXPECT_TRUE(queued().empty()) << l;
    }
}

}  // namespace
