// Menu macro register files: reading, writing and the start-up load.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "draw/window.h"
#include "services/mmregs.h"
#include "services/filexfer.h"
#include "support/save_faults.h"
#include "support/testroot.h"
#include "util/alloc.h"
#include "util/log.h"

namespace {
// A file that cannot be opened gives an empty string, the same as an empty file, so a comparison
// against expected text fails instead of throwing.
std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The calls under test use two numberings. Loading, saving, deleting and reg_data take an index
// from 0, while MM_macro_data_enpty, MM_macro_data_name and mm_current_protcol_sum take the
// register number from 1. Index 4, number 5 and mm_reg05.tmp are therefore the same register.
class MenuMacroFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The events are released before the memset. Clearing reg_data first would wipe the
        // pointers to the event chains, and their blocks could no longer be given back.
        MM_Register_FreeAll();
        memset(reg_data, 0, sizeof reg_data);
        Err_Clear();
        // The baseline is taken once the registers are empty, so blocks held over from an earlier
        // test do not count against this one.
        used_ = UsedMemPtr;
    }
    void TearDown() override
    {
        MM_Register_FreeAll();
        memset(reg_data, 0, sizeof reg_data);
        Err_Clear();  // a file that cannot be read leaves an entry in the error list
        // A save that fails tells the operator in a window: closed here, not left to the next test.
        for (int n = 0; n < 4 && GetWindow(); ++n)
            CloseWindow();
        // Compared after the release above; taken any earlier, the events a test leaves loaded
        // would look like a leak.
        EXPECT_EQ(used_, UsedMemPtr);  // every event block given back
    }
    int used_ = 0;
    TestRoot root_;
};

// A register in the form the reader accepts but the writer does not produce: blanks after the
// header's commas, and "Wait Time:" where a save puts "Interval:". It holds two events. The first
// has two commands and the second is a pause, which makes the 3 in the header. "Contnue" is the
// spelling of the format itself and has to stay.
const char kFile[] =
    "#FName: mm_reg05.tmp.##################\n"
    "Header:Intro, 1, 3\n"
    "Wait Time:750\n"
    "FXU CH:0000000A,00000010\n"
    "Event:put M/E-1@Key1@Key#On\n"
    "Contnue:put M/E-1@Key2@Key#Off\n"
    "FXU CH:00000000,00000001\n"
    "Pause:0.5\n";
}  // namespace

TEST_F(MenuMacroFileTest, LoadReadsHeaderEventsAndInterval)
{
    root_.write("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp", kFile);
    EXPECT_EQ(0, mm_macro_file_load(4));
    const MenuMacroRegister& r = reg_data[4];
    EXPECT_STREQ("Intro", r.name);
    EXPECT_EQ(1, r.lock);
    EXPECT_EQ(3, r.count);
    EXPECT_EQ(750, RegDataWaitList[4]);
    ASSERT_NE(nullptr, r.first);
    // The channel masks are hexadecimal: 0000000A reads as 10 and 00000010 as 16.
    EXPECT_EQ(10u, r.first->fxu_reference);
    EXPECT_EQ(16u, r.first->fxu_select);
    // The Event line and the Contnue line after it share one block; the next FXU CH line opens
    // another.
    EXPECT_EQ(2, r.first->count);
    EXPECT_STREQ("put M/E-1@Key1@Key#On\n", r.first->text);
    // Commands lie back to back in text, each with its line feed and a closing NUL, so the second
    // starts one byte past the end of the first.
    EXPECT_STREQ("put M/E-1@Key2@Key#Off\n", r.first->text + strlen(r.first->text) + 1);
    ASSERT_NE(nullptr, r.first->next);
    EXPECT_EQ(r.first, r.first->next->prev);
    // A Pause line is held as an ordinary command, with the seconds placed after the "#".
    EXPECT_STREQ("Event@Pause Set#0.5\n", r.first->next->text);
    EXPECT_EQ(nullptr, r.first->next->next);
    EXPECT_EQ(0, MM_macro_data_enpty(5));
    // The sum runs over the whole chain: 2 commands in the first event and 1 in the second.
    EXPECT_EQ(3, mm_current_protcol_sum(5));
}

TEST_F(MenuMacroFileTest, MissingFileLeavesTheRegisterEmptyAndNoIntervalMeans500)
{
    // A missing file is no error: the load returns 0 and the register counts as empty.
    EXPECT_EQ(0, mm_macro_file_load(0));
    EXPECT_EQ(1, MM_macro_data_enpty(1));
    root_.write("/mnt/data/Menu_Macro_tmp/mm_reg02.tmp", "Header:X,0,0\nFXU CH:1,2\nEvent:a\n");
    mm_macro_file_load(1);
    EXPECT_EQ(500, RegDataWaitList[1]);
}

TEST_F(MenuMacroFileTest, AFileWithoutItsHeaderIsReportedAndKept)
{
    struct Case {
        const char* what;
        const char* bytes;
        // Whether the load must both write the log line and add an entry to the error list. Files
        // with no content but blank lines are passed over in silence.
        bool reported;
    } cases[] = {
        {"garbage", "\x89PNG\r\n\x1a\n\x01\x02garbage bytes\n", true},
        // What loads is kept; the missing header is still said.
        {"events without a header", "FXU CH:1,2\nEvent:put A#1\n", true},
        {"blank lines only", "\n \n", false},
        {"empty", "", false},
        {"a register", kFile, false},
    };
    root_.mkdir("/var/log2");
    Log_SetLevel(0);
    for (const Case& c : cases) {
        Err_Clear();
        Log_Init("/var/log2/kw4.log", 1000000);
        // Removed for each case, so the text searched below comes from this load and not from the
        // case before.
        root_.remove("/var/log2/kw4.log");
        root_.write("/mnt/data/Menu_Macro_tmp/mm_reg03.tmp", c.bytes);
        EXPECT_EQ(0, mm_macro_file_load(2)) << c.what;
        const std::string log = slurp(root_.at("/var/log2/kw4.log"));
        EXPECT_EQ(log.find("mm_reg03.tmp holds no menu macro register") != std::string::npos, c.reported)
            << c.what << "\n" << log;
        // The load returns 0 even for garbage, so the error list and the log are the only signs of
        // the fault checked here.
        EXPECT_EQ(Err_GetMax(), c.reported ? 1 : 0) << c.what;
        if (c.reported)
            EXPECT_STREQ(Err_GetText(0), "Menu Macro Register 3: its file cannot be read.");
        // The file is left as it was.
        EXPECT_EQ(slurp(root_.at("/mnt/data/Menu_Macro_tmp/mm_reg03.tmp")), c.bytes) << c.what;
        // One case does load an event. It is released here so the next case starts from an empty
        // register.
        MM_Register_FreeAll();
        memset(reg_data, 0, sizeof reg_data);
    }
    // The log setting is global and would otherwise stay in force for the tests that follow.
    Log_Init(nullptr, 1000000);
    Err_Clear();
}

TEST_F(MenuMacroFileTest, SaveWritesTheFormatAndGivesAnEmptyNameItsDefault)
{
    root_.write("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp", kFile);
    mm_macro_file_load(4);
    // An empty name makes the save fill in "MMCR" and the register number, here 4 + 1 = 5. It
    // changes the register in memory as well as the file.
    reg_data[4].name[0] = '\0';
    // With the loaded file gone, the text compared below can only come from the save.
    root_.remove("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp");
    EXPECT_EQ(0, mm_macro_file_save(4));
    EXPECT_STREQ("MMCR5", reg_data[4].name);
    EXPECT_EQ("#FName: mm_reg05.tmp.##################\n"
              "Header:MMCR5,1,3\n"
              "Interval:750\n"
              "FXU CH:0000000A,00000010\n"
              "Event:put M/E-1@Key1@Key#On\n"
              "Contnue:put M/E-1@Key2@Key#Off\n"
              "FXU CH:00000000,00000001\n"
              "Pause:0.5\n",
              slurp(root_.at("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp")));
}

TEST_F(MenuMacroFileTest, AFullDiskKeepsTheOldRegisterFileWhole)
{
    std::string old = "#FName: mm_reg05.tmp.##################\nHeader:Show,0,300\nInterval:500\n";
    // Each pass adds an event of its own with one command, so the register holds 300 events and
    // 300 commands, enough for a write to break off in the middle.
    for (int i = 0; i < 300; i++)
        old += "FXU CH:00000000,00000001\nEvent:put M/E-1@Key1@Edge@Edge@Border@Width#" + std::to_string(i) + "\n";
    root_.write("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp", old);
    ASSERT_EQ(0, mm_macro_file_load(4));
    ASSERT_EQ(300, mm_current_protcol_sum(5));
    strcpy(reg_data[4].name, "Renamed");  // the new register differs from the file
    const std::string folder = root_.at("/mnt/data/Menu_Macro_tmp");
    const std::string file = folder + "/mm_reg05.tmp";
    {
        // The fault lasts as long as this object, so the closing brace ends it before the file is
        // looked at.
        DiskFullAfter full(old.size() / 2);  // the disk fills up half way through the register
        EXPECT_EQ(-1, mm_macro_file_save(4));
    }
    EXPECT_EQ(old, FileBytes(file));
    // The folder holds the register file and nothing else: a failed save may not leave a partly
    // written file beside it.
    EXPECT_EQ(std::set<std::string>{"mm_reg05.tmp"}, FolderNames(folder));
    {
        // Here the failure comes at the close, after the writing. The save must still return -1
        // and keep the old file.
        SaveFailsAt closing(SaveFile::STEP_CLOSE, EIO);
        EXPECT_EQ(-1, mm_macro_file_save(4));
    }
    EXPECT_EQ(old, FileBytes(file));
    EXPECT_EQ(std::set<std::string>{"mm_reg05.tmp"}, FolderNames(folder));

    // With room again the whole register goes down and reads back.
    EXPECT_EQ(0, mm_macro_file_save(4));
    EXPECT_EQ(std::set<std::string>{"mm_reg05.tmp"}, FolderNames(folder));
    // Released first, so the count and the name checked below come from the file and not from what
    // memory still held.
    mm_register_release(4);
    ASSERT_EQ(0, mm_macro_file_load(4));
    EXPECT_EQ(300, mm_current_protcol_sum(5));
    EXPECT_STREQ("Renamed", reg_data[4].name);
}

TEST_F(MenuMacroFileTest, EmptyRegisterIsNeverWrittenAndNamesDefault)
{
    // Saving an empty register counts as success, though no file is made.
    EXPECT_EQ(0, mm_macro_file_save(7));
    EXPECT_FALSE(root_.exists("/mnt/data/Menu_Macro_tmp/mm_reg08.tmp"));
    char name[16];
    EXPECT_STREQ("MMCR8", MM_macro_data_name(8, name, sizeof name));
    // Numbers 0 and 100 are answered as empty. For 0 the index would be -1, so the number has to
    // be checked before reg_data is touched.
    EXPECT_EQ(1, MM_macro_data_enpty(0));
    EXPECT_EQ(1, MM_macro_data_enpty(100));
}

TEST_F(MenuMacroFileTest, TransferFilesWriteLoadAndRefuseTooManyEvents)
{
    root_.write("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp", kFile);
    mm_macro_file_load(4);
    root_.mkdir("/var/tmp");
    XferNode node{};
    // The save takes both the register and the path from source: mm_reg05.tmp means index 4, and
    // the file is written there. The destination on the media is not written by this call.
    strcpy(node.source, "MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp");
    strcpy(node.destination, "MYHOST:/mnt/usb/MACRO05.MMR");
    mm_macro_tmpfile_save(&node);
    const std::string written = slurp(root_.at("/var/tmp/MenuMacro/mm_reg05.tmp"));
    EXPECT_NE(written.find("Event:put M/E-1@Key1@Key#On"), std::string::npos) << written;

    // Loaded back into another register from its transfer file.
    root_.write("/var/tmp/MenuMacro/mm_reg07.tmp", written);
    // The load goes by the file name in destination, so the same text now lands in register 7,
    // index 6.
    strcpy(node.destination, "MYHOST:/var/tmp/MenuMacro/mm_reg07.tmp");
    EXPECT_EQ(mm_macro_tmpfile_load(&node, node.destination), 0);
    EXPECT_EQ(mm_current_protcol_sum(7), mm_current_protcol_sum(5));
    // This call takes the index, so 6 removes mm_reg07.tmp.
    mm_macro_tmpfile_del(6);
    EXPECT_FALSE(root_.exists("/var/tmp/MenuMacro/mm_reg07.tmp"));

    // A file whose events would pass 10000 in all loads nothing; the register keeps its own.
    std::string big = "Header:Big,0,0\n";
    // 10001 events pass the limit of 10000 by themselves, whatever the other registers hold.
    for (int i = 0; i < 10001; i++)
        big += "FXU CH:0,0\nEvent:put a#b\n";
    root_.write("/var/tmp/MenuMacro/mm_reg05.tmp", big);
    strcpy(node.destination, "MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp");
    const int before = mm_current_protcol_sum(5);
    EXPECT_NE(mm_macro_tmpfile_load(&node, node.destination), 0);
    EXPECT_EQ(mm_current_protcol_sum(5), before);
    // The refused file is named "Big". The old name shows that the header was not taken over
    // either.
    EXPECT_STREQ(reg_data[4].name, "Intro");
}

TEST_F(MenuMacroFileTest, AllDeleteEmptiesEveryUsedRegisterAndRemovesItsFile)
{
    root_.installTool("/bin/rm");
    root_.write("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp", kFile);
    ASSERT_EQ(0, mm_macro_file_load(4));
    ASSERT_EQ(1, reg_data[4].lock) << "a locked register goes too";
    // A name alone does not make a register used: without events it is skipped, keeps its name and
    // causes no rm call.
    strcpy(reg_data[7].name, "Kept");  // empty: not touched
    MM_Register_Data_All_Delete();
    EXPECT_EQ(1, MM_macro_data_enpty(5));
    // The emptied register gets its default name, not a blank one, and its lock is cleared.
    EXPECT_STREQ("MMCR5", reg_data[4].name);
    EXPECT_EQ(0, reg_data[4].lock);
    EXPECT_EQ(0, reg_data[4].count);
    EXPECT_STREQ("Kept", reg_data[7].name);
    const std::vector<std::string> calls = root_.calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_NE(calls[0].find("/mnt/data/Menu_Macro_tmp/mm_reg05.tmp"), std::string::npos) << calls[0];

    GL_IsRamDisk = 1;  // nothing is removed from a RAM disk
    EXPECT_EQ(-1, mm_macro_file_del(4));
    // Put back at once, because the flag is global and would stop removals in later tests.
    GL_IsRamDisk = 0;
    // Still the one call from before, so the refused delete never reached rm.
    EXPECT_EQ(1u, root_.calls().size());
}

namespace {
// Register index from the text of a file, through the start-up reader.
void loadText(TestRoot& root, int index, const std::string& text)
{
    char path[64];
    // Files are numbered from 1: index 6 gives mm_reg07.tmp.
    snprintf(path, sizeof path, "/mnt/data/Menu_Macro_tmp/mm_reg%02d.tmp", index + 1);
    root.write(path, text);
    // A load replaces what the register held, so a test may call this again for the same index
    // without releasing it first.
    mm_macro_file_load(index);
}

std::vector<std::string> commandsOf(int index)
{
    std::vector<std::string> out;
    for (const MenuMacroEvent* e = reg_data[index].first; e; e = e->next)
        for (int i = 1; i <= e->count; i++)
            out.push_back(mm_event_command(e, i) ? mm_event_command(e, i) : "<none>");
    return out;
}
}  // namespace

// A pause-only event, an event with masks and an automatic pause, and a "default" event: the
// file written, read back and written again gives the same bytes.
TEST_F(MenuMacroFileTest, RoundTripKeepsEveryByte)
{
    // Written just as the writer would, so the first save must already match it. A pause that
    // opens an event has a Pause line, while one that follows other commands stays a Contnue line,
    // although both are held as "Event@Pause Set#".
    const std::string file =
        "#FName: mm_reg07.tmp.##################\n"
        "Header:Trip,0,5\n"
        "Interval:500\n"
        "FXU CH:00000000,00000000\n"
        "Pause:2.0\n"
        "FXU CH:0000000A,00000010\n"
        "Event:put A#1\n"
        "Contnue:put B@Position#3\n"
        "Contnue:Event@Pause Set#0.5\n"
        "FXU CH:00000000,00000001\n"
        "Event:default C\n";
    loadText(root_, 6, file);
    EXPECT_EQ(5, reg_data[6].count);
    EXPECT_EQ((std::vector<std::string>{"Event@Pause Set#2.0\n", "put A#1\n", "put B@Position#3\n",
                                        "Event@Pause Set#0.5\n", "default C\n"}),
              commandsOf(6));
    ASSERT_EQ(0, mm_macro_file_save(6));
    const std::string once = slurp(root_.at("/mnt/data/Menu_Macro_tmp/mm_reg07.tmp"));
    EXPECT_EQ(file, once);
    mm_macro_file_load(6);
    ASSERT_EQ(0, mm_macro_file_save(6));
    EXPECT_EQ(once, slurp(root_.at("/mnt/data/Menu_Macro_tmp/mm_reg07.tmp")));
}

// A command cut short by the file's end keeps its own line when saved again.
TEST_F(MenuMacroFileTest, EveryCommandIsSavedOnItsOwnLine)
{
    struct Case {
        const char* what;
        // The last line of each text has no line feed. The reader adds it, so the commands
        // expected end like all the others.
        std::string text;
        std::vector<std::string> commands;
    } cases[] = {
        {"no line feed at the file's end", "Header:E,0,2\nFXU CH:1,2\nEvent:put A#1\nContnue:put C#2",
         {"put A#1\n", "put C#2\n"}},
        {"a pause at the file's end", "Header:P,0,2\nFXU CH:1,2\nEvent:put A#1\nContnue:Event@Pause Set#0.5",
         {"put A#1\n", "Event@Pause Set#0.5\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MM_Register_FreeAll();
        memset(&reg_data[3], 0, sizeof reg_data[3]);
        loadText(root_, 3, c.text);
        EXPECT_EQ(c.commands, commandsOf(3));
        ASSERT_EQ(0, mm_macro_file_save(3));
        mm_macro_file_load(3);
        EXPECT_EQ(c.commands, commandsOf(3));
        EXPECT_EQ(2, reg_data[3].count);
    }
    // A command held without its line feed (as no reader makes it) is written on a line of its own.
    MM_Register_FreeAll();
    memset(&reg_data[3], 0, sizeof reg_data[3]);
    loadText(root_, 3, "Header:M,0,2\nFXU CH:1,2\nEvent:put A#1\nContnue:put C#2\n");
    MenuMacroEvent* e = reg_data[3].first;
    ASSERT_NE(nullptr, e);
    // Guards the byte edits below: "put A#1" fills bytes 0 to 6, so its line feed must be byte 7
    // and its NUL byte 8.
    ASSERT_EQ('\n', e->text[7]);
    e->text[7] = '\0';  // "put A#1" "\0" "\0" "put C#2\n"
    // Closes the gap left by the edit. The second command moves from byte 9 to byte 8, since two
    // NULs in a row would read as an empty command between the two. The length shrinks by the same
    // one byte.
    memmove(e->text + 8, e->text + 9, e->length - 9);
    e->length--;
    ASSERT_EQ(0, mm_macro_file_save(3));
    const std::string saved = slurp(root_.at("/mnt/data/Menu_Macro_tmp/mm_reg04.tmp"));
    // If the writer relied on the held line feed, the two would run together as "Event:put
    // A#1Contnue:put C#2".
    EXPECT_NE(std::string::npos, saved.find("Event:put A#1\nContnue:put C#2\n")) << saved;
}

// A command holding a NUL byte is dropped whole and said in the log, never kept cut short (the
// next save would lose the rest of it); the commands around it are kept.
TEST_F(MenuMacroFileTest, CommandHoldingANulIsDroppedAndSaid)
{
    root_.mkdir("/var/log2");
    Log_SetLevel(0);
    struct Case {
        const char* what;
        // Built with an explicit length where the NUL sits inside a literal, as a plain char
        // pointer would end there. The first text is 13 + 11 + 14 + 18 + 16 = 72 bytes; the number
        // must follow any change to the text.
        std::string text;
        std::vector<std::string> commands;
    } cases[] = {
        {"inside a continued command",
         std::string("Header:Z,0,3\nFXU CH:1,2\nEvent:put A#1\nContnue:put B\0C#2\nContnue:put D#3\n", 72),
         {"put A#1\n", "put D#3\n"}},
        {"inside the first command",
         std::string("Header:Z,0,2\nFXU CH:1,2\nEvent:put A\0B#1\nContnue:put C#2\n", 56), {"put C#2\n"}},
        {"in a line longer than any the writer makes",
         "Header:Z,0,2\nFXU CH:1,2\nEvent:put " + std::string(1, '\0') + std::string(2000, 'y') +
             "\nContnue:put C#2\n",
         {"put C#2\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log_Init("/var/log2/kw4.log", 1000000);
        root_.remove("/var/log2/kw4.log");
        MM_Register_FreeAll();
        memset(&reg_data[3], 0, sizeof reg_data[3]);
        loadText(root_, 3, c.text);
        EXPECT_EQ(c.commands, commandsOf(3));
        // The count follows the commands kept, not the header: the first case says 3 and holds 2.
        EXPECT_EQ(int(c.commands.size()), reg_data[3].count);
        const std::string log = slurp(root_.at("/var/log2/kw4.log"));
        EXPECT_NE(std::string::npos, log.find("mm_reg04: a line holding a NUL byte is dropped.")) << log;
        ASSERT_EQ(0, mm_macro_file_save(3));
        // Read back once more to show that the dropped line leaves no trace in the saved file and
        // its neighbours survive.
        mm_macro_file_load(3);
        EXPECT_EQ(c.commands, commandsOf(3));
    }
    Log_Init(nullptr, 1000000);
}

// Corrupt files: the reader keeps what it can make sense of, counts the commands it holds and
// leaves the interval at 500 without a usable line.
TEST_F(MenuMacroFileTest, CorruptFilesAreReadSoundly)
{
    const std::string longCmd = "put " + std::string(1018, 'x') + "\n";  // 1023 characters
    struct Case {
        const char* what;
        std::string text;
        const char* name;
        // The expected count is that of the commands loaded: a header saying 900 over two commands
        // gives 2, and commands with no FXU CH line before them give 0. In "A,B,1,1" the name ends
        // at the first comma, so "B" falls in the lock field and reads as 0.
        int lock, count, interval;
        // Masks of the first event, 0 where the text is not hexadecimal. They are looked at only
        // when the case loads a command.
        uint32_t ref, sel;
    } cases[] = {
        {"only a wait line", "Wait Time:800\n", "", 0, 0, 800, 0, 0},
        {"no interval", "Header:N,0,1\nFXU CH:1,2\nEvent:put a#1\n", "N", 0, 1, 500, 1, 2},
        {"header of one field", "Header:One\nFXU CH:1,2\nEvent:put a#1\n", "One", 0, 1, 500, 1, 2},
        {"header of two fields", "Header:Two,1\nFXU CH:1,2\nEvent:put a#1\n", "Two", 1, 1, 500, 1, 2},
        {"masks not hexadecimal", "Header:H,0,1\nFXU CH:zz,-\nEvent:put a#1\n", "H", 0, 1, 500, 0, 0},
        {"a count the events contradict", "Header:C,0,900\nFXU CH:1,2\nEvent:put a#1\nContnue:put b#2\n", "C", 0,
         2, 500, 1, 2},
        {"a command of 1023 characters", "Header:L,0,1\nFXU CH:1,2\nEvent:" + longCmd, "L", 0, 1, 500, 1, 2},
        {"a name with a comma", "Header:A,B,1,1\nFXU CH:1,2\nEvent:put a#1\n", "A", 0, 1, 500, 1, 2},
        {"commands before any channel line", "Header:P,0,2\nEvent:put a#1\nPause:1.0\n", "P", 0, 0, 500, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MM_Register_FreeAll();
        memset(&reg_data[2], 0, sizeof reg_data[2]);
        loadText(root_, 2, c.text);
        EXPECT_STREQ(c.name, reg_data[2].name);
        EXPECT_EQ(c.lock, reg_data[2].lock);
        EXPECT_EQ(c.count, reg_data[2].count);
        // The stored count and the sum over the chain must agree, however wrong the header is.
        EXPECT_EQ(c.count, mm_current_protcol_sum(3));
        EXPECT_EQ(c.interval, RegDataWaitList[2]);
        if (c.count) {
            ASSERT_NE(nullptr, reg_data[2].first);
            EXPECT_EQ(c.ref, reg_data[2].first->fxu_reference);
            EXPECT_EQ(c.sel, reg_data[2].first->fxu_select);
        }
    }
    // The long command is kept whole.
    loadText(root_, 2, "Header:L,0,1\nFXU CH:1,2\nEvent:" + longCmd);
    EXPECT_EQ(longCmd, commandsOf(2).at(0));
    // A line longer than any the writer makes is dropped, and so is nothing after it.
    loadText(root_, 2, "Header:X,0,1\nFXU CH:1,2\nEvent:put " + std::string(2000, 'y') + "\nContnue:put z#1\n");
    // The dropped line was the one that opened the event, so the Contnue line supplies its first
    // command.
    EXPECT_EQ((std::vector<std::string>{"put z#1\n"}), commandsOf(2));
}

// An exchange copy from media: named after its media file through the register-name rule, and
// held to what the recorder would have recorded (dropped lines are logged); the file is saved.
TEST_F(MenuMacroFileTest, ExchangeCopyIsNamedAndFiltered)
{
    // Makes the register folder exist, because the load below saves the register there itself.
    root_.write("/mnt/data/Menu_Macro_tmp/.folder", "");
    // Four commands, of which two are to be dropped: the "read" line and the "put" that runs a
    // menu macro. Losing the latter leaves its event with nothing, so that event must not show up
    // either.
    root_.write("/var/tmp/MenuMacro/mm_reg04.tmp",
                "Header:Inside,0,4\nInterval:600\n"
                "FXU CH:00000000,00000001\nEvent:put M/E-1@Key1@Key#On\nContnue:read M/E-1@Key1@Key\n"
                "FXU CH:00000000,00000001\nEvent:put Info@Menu Macro@Run#3\n"
                "FXU CH:00000000,00000001\nEvent:default M/E-1@Key2@Clip\n");
    struct Case {
        const char* source;
        // The media file's name up to its first dot, cut to 8 characters, with ";" and "<" turned
        // into "_": LONGERNAME gives LONGERNA.
        const char* name;
    } cases[] = {
        {"MYHOST:/mnt/usb/MENUMACRO/CTRLCPU/SHOW.A.MMR", "SHOW"},
        {"MYHOST:/mnt/usb/MENUMACRO/CTRLCPU/EIGHTCHR.MMR", "EIGHTCHR"},
        {"MYHOST:/mnt/usb/MENUMACRO/CTRLCPU/LONGERNAME.MMR", "LONGERNA"},
        {"MYHOST:/mnt/usb/MENUMACRO/CTRLCPU/A;B<C.MMR", "A_B_C"},
        {"MYHOST:/mnt/usb/other/NAME.MMR", "Inside"},  // no media folder: the file's own name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        XferNode node{};
        strcpy(node.source, c.source);
        strcpy(node.destination, "MYHOST:/var/tmp/MenuMacro/mm_reg04.tmp");
        // The exchange file is written once and loaded for every case, so a load must leave it
        // unchanged; the last case still needs the name "Inside" from it.
        ASSERT_EQ(0, mm_macro_tmpfile_load(&node, node.destination));
        EXPECT_STREQ(c.name, reg_data[3].name);
        EXPECT_EQ((std::vector<std::string>{"put M/E-1@Key1@Key#On\n", "default M/E-1@Key2@Clip\n"}), commandsOf(3));
        EXPECT_EQ(2, reg_data[3].count);
        EXPECT_EQ(600, RegDataWaitList[3]);
        // No save is called here: the load alone must have put the register, under its new name,
        // into its permanent file.
        EXPECT_NE(std::string::npos,
                  slurp(root_.at("/mnt/data/Menu_Macro_tmp/mm_reg04.tmp")).find("Header:" + std::string(c.name)));
    }
}
