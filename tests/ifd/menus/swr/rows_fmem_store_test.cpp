// Frame-memory status, clip, folder and external storage rows through the parser: the messages
// each line queues, the notice registrations, and the status values a subscriber gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/notices.h"
#include "ifd/menus/swr/fmem_bytes.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_fmem_store.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Runs frame memory lines through the parser and checks three results: the switcher messages
// queued, the client bits set in the notice bitmaps, and the text a subscriber is sent when the
// switcher answers. Answers are fed in as raw bytes, through echoed_line or straight into the
// mirror, and the resulting line is compared in full. The notice bitmaps are globals shared by all
// tests, so they are zeroed after each one; a leftover bit would break the exact comparisons of
// the registration test.
class SwrFmemStoreRows : public SwrQueueTest {
protected:
    void TearDown() override
    {
        FMemHDDEvent_cid = FMemAutoExtract_cid = FMemFieldInvert_cid = 0;
        FMemFolderMoveStill_cid = FMemAncillaryPlaybackEnable_cid = 0;
        SwrQueueTest::TearDown();
    }
};

using fmemtest::cat;
using fmemtest::name_bytes;

// Names have a fixed width per command and the third byte counts it: CLIPNAMEX is cut to six
// characters, giving 4 + 6 = 10. Missing numbers go as zero, as in Restore from DDR/VTR#4. A
// number over 255 is split high byte first, so 300 becomes 1, 44. The clip commands turn a first
// field of 1 into 0x80. Field Invert reads hex pairs and fills up to 17 data bytes. For File Name
// Sense and Ancillary Playback Enable the field count decides between a read (0x00, 0x03) and a
// write (0x80, 0x83).
TEST_F(SwrFmemStoreRows, LinesQueueTheirSwitcherMessages)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put Frame Mem@External HDD@Backup#3", {{1, 3, 4, 0x20, 0x88, 0x1C, 3}}},
        {"put Frame Mem@External HDD@Format#3", {{1, 3, 3, 0x20, 0x88, 0x1E}}},
        {"set Frame Mem@External HDD@Restore Append#12", {{1, 3, 4, 0x20, 0x88, 0x2A, 12}}},
        {"put Frame Mem@External Device@Backup to DDR/VTR#1,2,3",
         {{1, 3, 6, 0x20, 0x88, 0x40, 1, 2, 3}}},
        {"put Frame Mem@External Device@Restore from DDR/VTR#4", {{1, 3, 6, 0x20, 0x88, 0x42, 4, 0, 0}}},
        {"put Frame Mem@External Device@Backup to DDR/VTR Cancel#x", {{1, 3, 3, 0x20, 0x88, 0x41}}},
        {"put Frame Mem@Clip@Auto Extract@Start#ABCDEFG",
         {cat({{1, 3, 8, 0x20, 0x88, 0x30}, name_bytes("ABCDE", 5)})}},
        {"put Frame Mem@Clip@Auto Extract@Cancel#", {{1, 3, 3, 0x20, 0x88, 0x31}}},
        {"put 16@Frame Mem@Status@File Name Sense#7", {{1, 3, 5, 0x14, 0x00, 0x81, 0, 7}}},
        {"put Frame Mem@Status@File Name Sense#300,1,LOGO",
         {cat({{1, 3, 15, 0x14, 0x80, 0x81, 1, 44, 1}, name_bytes("LOGO", 9)})}},
        {"get Frame Mem@Status@Max Register", {{1, 3, 3, 0x14, 0x01, 0x84}}},
        {"read Frame Mem@Status@Register Status@130", {{1, 3, 4, 0x14, 0x00, 0x80, 130}}},
        {"read Frame Mem@Status@Folder Status@45", {{1, 3, 4, 0x14, 0x00, 0x90, 45}}},
        {"put Frame Mem@Recall@Field Invert#0102ff",
         {cat({{1, 3, 23, 0x20, 0x88, 0x20, 0, 0, 0, 1, 2, 0xFF}, Bytes(14, 0)})}},
        {"put Frame Mem@Clip@Delete#1 CLIPNAMEX",
         {cat({{1, 3, 10, 0x14, 0x83, 0x11, 0x80}, name_bytes("CLIPNA", 6)})}},
        {"put Frame Mem@Clip@Rename#0,OLD,NEW NAME",
         {cat({{1, 3, 16, 0x14, 0x83, 0x10, 0}, name_bytes("OLD", 6), name_bytes("NEW NA", 6)})}},
        {"put Frame Mem@Clip@Ancillary Playback Enable#0,MABC",
         {cat({{1, 3, 9, 0x14, 0x03, 0x14, 0}, name_bytes("MABC", 5)})}},
        {"put Frame Mem@Clip@Ancillary Playback Enable#1,SABC,1",
         {cat({{1, 3, 10, 0x14, 0x83, 0x14, 0x80}, name_bytes("SABC", 5), {1}})}},
        {"put Frame Mem@Clip@Internal Table#3", {{1, 3, 4, 0x14, 0x00, 0x08, 3}}},
        {"put Frame Mem@Folder@Rename#2,ABCDEFGHIJ",
         {cat({{1, 3, 12, 0x14, 0x83, 0x20, 2}, name_bytes("ABCDEFGH", 8)})}},
        {"put Frame Mem@Folder@Delete#11", {{1, 3, 4, 0x14, 0x83, 0x21, 11}}},
        {"put 16@Frame Mem@Folder@Move Still#0,STILL0001,5",
         {cat({{1, 3, 14, 0x14, 0x83, 0x22, 0}, name_bytes("STILL0001", 9), {5}})}},
        {"put Frame Mem@Folder@Move Clip#1,CLIP1,3",
         {cat({{1, 3, 10, 0x14, 0x83, 0x23, 0x80}, name_bytes("CLIP1", 5), {3}})}},
        {"read Frame Mem@Folder@Move Still", {{1, 3, 3, 0x14, 0x03, 0x22}}},
        {"put Frame Mem@External HDD@Directory Name@3@1#ABCDEFGHIJ",
         {cat({{1, 3, 13, 0x20, 0x88, 0x17, 3, 1}, name_bytes("ABCDEFGH", 8)})}},
        {"put Frame Mem@External HDD@Directory Name@15@1#ABC",
         {cat({{1, 3, 13, 0x20, 0x88, 0x17, 15, 1}, name_bytes("ABC", 8, ' ')})}},
        {"get Frame Mem@External HDD@Directory Name@2@1", {{1, 3, 5, 0x20, 0x08, 0x17, 2, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(process_client_command(c.line, 0), 0) << c.line;
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

// One line fans out into twelve reads, folders 0 to 11 in order.
TEST_F(SwrFmemStoreRows, FolderNameSenseReadsAllTwelveFolders)
{
    EXPECT_EQ(process_client_command("get Frame Mem@Status@Folder Name Sense", 0), 0);
    std::vector<Bytes> sent = queued();
    // This has to stop the test on a wrong count, because the loop below indexes twelve entries.
    ASSERT_EQ(sent.size(), 12u);
    for (int f = 0; f < 12; ++f) EXPECT_EQ(sent[f], (Bytes{1, 3, 4, 0x14, 0x00, 0x91, (uint8_t)f}));
}

// A refusal needs both a nonzero return and an empty queue. The rows differ in which commands they
// take: Backup accepts put but not get, while Max Register accepts get but not put.
TEST_F(SwrFmemStoreRows, RefusedLinesQueueNothing)
{
    const char* lines[] = {
        "get Frame Mem@External HDD@Backup",
        "assign Frame Mem@External Device@Restore from DDR/VTR",
        "get 16@Frame Mem@Status@File Name Sense",
        "put Frame Mem@Status@Max Register#1",
        "put Frame Mem@Status@Register Status@0#00",
        "get Frame Mem@Recall@Field Invert",
        "assign Frame Mem@Clip@Delete",
        "assign Frame Mem@Folder@Move Still",
        "assign Frame Mem@Clip@Ancillary Playback Enable",
    };
    for (const char* l : lines) {
        EXPECT_NE(process_client_command(l, 0), 0) << l;
        EXPECT_TRUE(queued().empty()) << l;
    }
}

// The return value is nonzero even though the registration takes effect, so it cannot be used to
// tell whether a client was added; the bitmap can. Several paths share one bitmap, for example
// Backup and Format of the disk.
TEST_F(SwrFmemStoreRows, AddAndRemoveRegisterForTheNoticesAndFail)
{
    struct {
        const char* path;
        uint32_t* bitmap;
    } cases[] = {
        {"Frame Mem@External HDD@Backup", &FMemHDDEvent_cid},
        {"Frame Mem@External HDD@Format", &FMemHDDEvent_cid},
        {"Frame Mem@External Device@Backup to DDR/VTR", &FMemAutoExtract_cid},
        {"Frame Mem@Clip@Auto Extract@Cancel", &FMemAutoExtract_cid},
        {"Frame Mem@Recall@Field Invert", &FMemFieldInvert_cid},
        {"Frame Mem@Folder@Move Still", &FMemFolderMoveStill_cid},
        {"Frame Mem@Clip@Ancillary Playback Enable", &FMemAncillaryPlaybackEnable_cid},
    };
    for (const auto& c : cases) {
        EXPECT_NE(process_client_command((std::string("add ") + c.path).c_str(), 3), 0);
        // Comparing the whole bitmap, not just bit 3, also shows that no other client was
        // registered.
        EXPECT_EQ(*c.bitmap, 1u << 3) << c.path;
        EXPECT_TRUE(queued().empty()) << c.path;
        EXPECT_NE(process_client_command((std::string("remove ") + c.path).c_str(), 3), 0);
        EXPECT_EQ(*c.bitmap, 0u) << c.path;
    }
    // one registration serves every event path of the disk
    process_client_command("add Frame Mem@External HDD@Backup", 3);
    // The remove uses a different path from the add, and still clears the bit because both lead to
    // FMemHDDEvent_cid.
    process_client_command("remove Frame Mem@External HDD@15 Partition Format", 3);
    EXPECT_EQ(FMemHDDEvent_cid, 0u);
}

// The sixteen status bytes are shown last one first: they arrive as 0x10 to 0x1F and the text
// starts with 1F and ends with 10. The 2 after the command is the bank and has to match the last
// part of the path.
TEST_F(SwrFmemStoreRows, RegisterStatusShowsTheBankAsTheMirrorKeepsIt)
{
    Bytes answer = {1, 3, 20, 0x14, 0x80, 0x80, 2};
    for (int i = 0; i < 16; ++i) answer.push_back((uint8_t)(0x10 + i));
    std::string line = echoed_line("Frame Mem@Status@Register Status@2", answer, 0);
    EXPECT_EQ(line, "Frame Mem@Status@Register Status@2#1F1E1D1C1B1A19181716151413121110\r\n");
}

// The value is a result code, a comma and the name. A good answer gives code 0 and the name
// without its trailing spaces.
TEST_F(SwrFmemStoreRows, DirectoryNamesShowTheNameOrTheErrorCode)
{
    Bytes named = cat({{1, 3, 13, 0x20, 0x88, 0x17, 4, 1}, name_bytes("ABC", 8, ' ')});
    EXPECT_EQ(echoed_line("Frame Mem@External HDD@Directory Name@4@1", named, 0),
              "Frame Mem@External HDD@Directory Name@4@1#0,ABC\r\n");
    // Client 1 receives the second echo, so its queue is emptied first; a line left there would
    // stand ahead of the expected one.
    remove_all_client_sendqueue(1);
    // The first name byte doubles as the error mark: 0xFE read as a signed byte is -2, and the
    // name after the comma stays empty.
    Bytes failed = cat({{1, 3, 13, 0x20, 0x88, 0x17, 5, 1, 0xFE}, Bytes(7, 0)});
    EXPECT_EQ(echoed_line("Frame Mem@External HDD@Directory Name@5@1", failed, 1),
              "Frame Mem@External HDD@Directory Name@5@1#-2,\r\n");
}

// A folder name with a list separator or a control character goes as "?", so every folder
// stays beside its own number; "#" and "@" go as they are.
TEST_F(SwrFmemStoreRows, FolderNameSenseListsOnlyTheChangedFolders)
{
    ASSERT_EQ(process_client_command("add Frame Mem@Status@Folder Name Sense", 0), 0);
    // Discards any switcher messages queued by the add; this test looks only at the lines sent to
    // client 0.
    queued();
    read_tallydata();  // the first pass sends every folder
    remove_all_client_sendqueue(0);
    // Folder 7 is written before folder 2, yet the line lists 2 first, so the order follows the
    // folder number and not the arrival. The second case must not mention 2 or 7 again. In it the
    // comma, the tab and 0x7F each turn into "?".
    const struct {
        std::vector<std::pair<uint8_t, const char*>> folders;
        const char* line;
    } cases[] = {
        {{{7, "SEVEN"}, {2, "TWO"}}, "Frame Mem@Status@Folder Name Sense#2,TWO,7,SEVEN\r\n"},
        {{{3, "A,B"}, {4, "C\tD#@"}, {5, "E\x7F"}},
         "Frame Mem@Status@Folder Name Sense#3,A?B,4,C?D#@,5,E?\r\n"},
    };
    for (const auto& c : cases) {
        for (const auto& f : c.folders) {
            Bytes m = cat({{1, 3, 12, 0x14, 0x80, 0x91, f.first}, name_bytes(f.second, 8)});
            m.resize(BRIDGE_MSG_MAX);
            ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
        }
        // One pass runs after all the folders are written, so their changes are gathered into a
        // single line.
        read_tallydata();
        const SendQueueNode* n = Clientsendqueue[0].head;
        ASSERT_NE(n, nullptr) << c.line;
        // The text is built from the node's stored length, so the comparison does not rely on a
        // terminating zero.
        EXPECT_EQ(std::string(n->data, (size_t)n->length), c.line);
        // No second node may follow: a line for each folder would fail here.
        EXPECT_EQ(n->next, nullptr);
        remove_all_client_sendqueue(0);
    }
}

// An empty field is skipped and not counted, so "A,,0" gives two fields with "0" in f[1]. With the
// flag set, the blank in "A B" stays inside its field, and the line ending is dropped from the
// last one. The limit of 3 matches the size of f, which all the calls share, so the returned count
// tells how many entries belong to the latest call.
TEST_F(SwrFmemStoreRows, ValueFieldsSplitAsTheirPathsAsk)
{
    std::string f[3];
    EXPECT_EQ(fmem_fields("A,,0", false, 3, f), 2);
    EXPECT_EQ(f[0], "A");
    EXPECT_EQ(f[1], "0");
    EXPECT_EQ(fmem_fields("1,A B,C\r\n", true, 3, f), 3);
    EXPECT_EQ(f[1], "A B");
    EXPECT_EQ(f[2], "C");
    EXPECT_EQ(fmem_fields("7", false, 3, f), 1);
}

}  // namespace
