/*
 * Sends the daemon the "add", "read" and "put" lines and binary frames that ask for set-up, status
 * and frame-memory data, and the "remove" lines that take requests back. A good connect status
 * runs InitialCommand0 and then InitialCommand1; the other sets depend on frame-memory generation
 * or channel layout, or are run separately. Startup_Relink repeats the sets when a link returns,
 * treating text and binary links separately. Three static flags tie these paths together: the
 * layout last sent, whether the second set has gone out, and whether a resend has made the next
 * connect status redundant.
 */
#include "app/startup.h"

#include <cstdint>

#include "base/banks.h"
#include "base/device.h"
#include "base/netlink.h"
#include "app/page.h"
#include "app/version.h"
#include "draw/pane.h"
#include "pages/diag/diag_hooks.h"
#include "services/regcache.h"
#include "util/log.h"
#include "widgets/kf.h"

// Nonzero means GL_InitProgress_PaneID holds the id of a progress pane; InitialProgress sets both
// together and tests this one before it uses the id.
int GL_InitProgress = 0;
int GL_InitProgress_PaneID = 0;

// Dual-processor flag seen by the last InitialCommand_DualProcDualLink; -1 before the first.
static int g_dualProcSeen = -1;
// InitialCommand1 has run: a daemon that comes back is owed its sets too.
static bool g_set1Queued = false;
// A resend after the text link came back queued both sets on this connection; the next
// "CONNECT@Status#OK" would only repeat them.
static bool g_setsResent = false;

// Puts the three flags back to their program-start values. After it the next
// InitialCommand_DualProcDualLink sends a layout whatever the flag is, Startup_Relink leaves out
// the second set and the timeline frames, and the next good connect status sends both sets. The
// progress pane's variables are not touched.
void Startup_ResetMemory()
{
    g_dualProcSeen = -1;
    g_set1Queued = false;
    g_setsResent = false;
}

namespace {

// "<verb> <prefix><name>" for every name of a list.
template <size_t N>
void each(const char* verb, const char* prefix, const char* const (&names)[N])
{
    // The length N comes from the array type, so a list can grow without a count to change. An
    // empty prefix sends the names as complete paths, as for kUnitConfig and kFreeze. Names go in
    // as arguments, not as the format.
    for (const char* n : names)
        Net_SendCommandFormat("%s %s%s", verb, prefix, n);
}

// "<verb> <format with n>" for n from first to last.
void range(const char* verb, const char* format, int first, int last)
{
    // The format must hold exactly one %d and the finished path must fit 255 characters, as
    // snprintf cuts a longer one. Both ends are included: 1 to 6 with "Info@Processor Status@%d"
    // sends six lines, ending in 1 up to 6. With first above last nothing is sent.
    char path[256];
    for (int n = first; n <= last; ++n) {
        snprintf(path, sizeof path, format, n);
        Net_SendCommandFormat("%s %s", verb, path);
    }
}

// A reference to the whole array and not a pointer to its first word, because each() takes its
// count from the array type and would not compile with a pointer.
const char* const (&kBanks)[ME_BANKS] = MeBankWords;
const char* const kRows[] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
// Panels, switchers and effects units; kProcDevices below is the same list without the four
// panels, for paths that are asked for processors only. Both add and remove lines are made from
// these lists, so a changed name stays the same in both.
const char* const kFormatDevices[] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                      "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
const char* const kProcDevices[] = {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
const char* const kSetupItems[] = {"Screen Saver", "Touch Buzz", "Import Path",
                                   "Timeline Display Priority", "Error Status",
                                   "Timeline Region Display", "Timeline Region Priority",
                                   "Initial Menu Set", "V/K Pair Assign"};
const char* const kOperationItems[] = {"Usb Auto Scan", "Mouse Wheel Direction",
                                       "Mouse Slider Control", "Reg Name Display"};
const char* const kSystemItems[] = {"File Auto Convert", "NFS Enable", "NFS Server",
                                    "NFS Mount Point", "NFS Mount Option", "File Load Lock"};
const char* const kBoards[] = {"SWR1@EEPROM", "SWR1@Auto Scan", "SWR2@EEPROM", "SWR2@Auto Scan",
                               "FXU1", "FXU2", "FXU3", "FXU4"};
const char* const kUnitConfig[] = {"16@Engineering Setup@System@Install@Unit Config@CCR Config",
                                   "32@Engineering Setup@System@Install@Unit Config@CCR Config",
                                   "16@Engineering Setup@System@Install@Unit Config@FM Data",
                                   "32@Engineering Setup@System@Install@Unit Config@FM Data"};
// Complete paths, sent with an empty prefix. The last one is a recall path that travels with the
// four freeze paths.
const char* const kFreeze[] = {"Frame Mem@Edit@Freeze@Freeze@Frame@PROC1",
                               "Frame Mem@Edit@Freeze@Freeze@Frame@PROC2",
                               "Frame Mem@Edit@Freeze@Freeze@Field@PROC1",
                               "Frame Mem@Edit@Freeze@Freeze@Field@PROC2",
                               "Frame Mem@Recall@Recall Thumbnail@Pair"};
const char* const kCombine14[] = {"Ch1", "Ch2", "Ch3", "Ch4"};
const char* const kCombine58[] = {"Ch5", "Ch6", "Ch7", "Ch8"};
// Used for the dual layout, where each pair has a single combine path ending in Ch2; the two lists
// above serve the layout with groups of four channels, which has one path for each channel.
const char* const kCombinePairs[] = {"Ch1-Ch2", "Ch3-Ch4", "Ch5-Ch6", "Ch7-Ch8"};

// The items of InitialCommand0 that DeathCommand0 removes again (3 to 8).
void configItems(const char* verb)
{
    // The verb is the caller's, "add" from InitialCommand0 and "remove" from DeathCommand0, so a
    // path put in here is covered in both directions.
    Net_SendCommandFormat("%s Engineering Setup@System@Network Config@List", verb);
    Net_SendCommandFormat("%s Engineering Setup@System@System Config@Panel Assign", verb);
    Net_SendCommandFormat("%s Engineering Setup@System@System Config@Switcher Assign", verb);
    // The cast turns a negative panel number into a very large one, so one comparison catches both
    // ends: -1 becomes 4294967295, fails the test and gives "PNL1" instead of an index outside
    // SYS_PnlName.
    const char* pnl = (unsigned)SYS_MyPnl < DEV_NAMES ? SYS_PnlName[SYS_MyPnl] : "PNL1";
    Net_SendCommandFormat("%s Engineering Setup@System@System Config@System Operation Mode@%s", verb, pnl);
    Net_SendCommandFormat("%s Engineering Setup@System@System Config@Setup Target", verb);
    Net_SendCommandFormat("%s Engineering Setup@System@System Config@Z-Bus Remote", verb);
}

// Items 10 and 11 of InitialCommand0: frame-memory size and the model code of every device.
void modelItems(const char* verb)
{
    Net_SendCommandFormat("%s 16@Frame Mem@Status@Max Register", verb);
    each(verb, "Engineering Setup@System@Install@License@Model Code ID@", kFormatDevices);
}

void rotationItems(const char* verb)
{
    // Sixteen lines: keys 1 to 4 on each of three M/E banks, and DSK 1 to 4 on PGM/PST, whose path
    // uses another key word and so cannot share the format.
    for (int n = 1; n <= 4; ++n) {
        Net_SendCommandFormat("%s M/E-1@Key%d@Processed Key@Rotation", verb, n);
        Net_SendCommandFormat("%s M/E-2@Key%d@Processed Key@Rotation", verb, n);
        Net_SendCommandFormat("%s M/E-3@Key%d@Processed Key@Rotation", verb, n);
        Net_SendCommandFormat("%s PGM/PST@DSK%d@Processed Key@Rotation", verb, n);
    }
}

void combineLayout(int dual)
{
    // The dual layout sends eight lines: the SDI and model paths of FXU3 and FXU4, then one
    // combine path for each pair. The other layout also sends eight, one for each channel, and
    // leaves FXU3 and FXU4 out; the paths of FXU1 and FXU2 come from initialText1 in both cases.
    if (dual) {
        Net_SendCommand("add Engineering Setup@Switcher@SDI I/F@FXU3");
        Net_SendCommand("add Engineering Setup@Switcher@SDI I/F@FXU4");
        Net_SendCommand("add Engineering Setup@FXU@Model@FXU3");
        Net_SendCommand("add Engineering Setup@FXU@Model@FXU4");
        for (const char* pair : kCombinePairs)
            Net_SendCommandFormat("add Global Effect@%s@Combine@Ch2", pair);
    } else {
        each("add", "Global Effect@Ch1-Ch4@Combine@", kCombine14);
        each("add", "Global Effect@Ch5-Ch8@Combine@", kCombine58);
    }
}

}  // namespace

// Sends the layout the caller names without comparing or recording it. g_dualProcSeen stays as it
// was, so the next InitialCommand_DualProcDualLink still decides by the last layout it sent
// itself.
int Startup_CombineLayout(int dual)
{
    combineLayout(dual);
    return 0;
}

int InitialCommand0()
{
    // Comes before any request is queued, so that marks set by the answers to this set are not
    // cleared again.
    Device_ClearStartupMarks();
    Net_SendCommand("put Info@Status Report#true");
    Net_SendCommand("read Info@IP Address@Menu CPU");
    configItems("add");
    Net_SendCommand("KW4WAIT#2000");
    modelItems("add");
    Net_SendCommand("put Info@Initial Read Status#true");
    return 0;
}

namespace {

// The text lines of InitialCommand1.
void initialText1()
{
    // This half holds text lines only, so that Startup_Relink can repeat it when the text link
    // alone was lost. DeathCommand1 writes its remove lines out separately: a path added here gets
    // no remove line by itself, except for a name put into a list that both functions use.
    range("add", "Info@Processor Status@%d", 1, 6);
    Net_SendCommand("put Info@Menu Macro@Report#true");
    Net_SendCommand("put Info@Operation Setup Data@SRAM Map KeyCode#true");
    Net_SendCommand("add Info@Operation Setup Data@SRAM Map KeyCode");
    each("add", "Info@Operation Setup Data@", kSetupItems);
    range("add", "Info@Operation Setup Data@Color Select@%d", 1, 12);
    Net_SendCommand("add Info@Operation Setup Data@Unnecessary Thumbnail");
    Net_SendCommand("add Info@System Setup Data@FM Data Port Disable@SWR1");
    Net_SendCommand("add Info@System Setup Data@FM Data Port Disable@SWR2");
    for (int n = 1; n <= 10; ++n) {
        Net_SendCommandFormat("add Info@Operation Setup Data@Group Name@%d", n);
        Net_SendCommandFormat("add Info@Operation Setup Data@Shortcut Name@%d", n);
    }
    each("add", "Info@Operation Setup Data@", kOperationItems);
    Net_SendCommand("add Info@FXU@RefCH");
    Net_SendCommand("add Info@FXU@SelCH");
    each("add", "Info@System Setup Data@", kSystemItems);
    Net_SendCommand("add Info@Xpt Button Count");
    each("add", "Info@Board Config@Board Exist Set@", kBoards);
    Net_SendCommand("add TopMenu");
    Net_SendCommand("put TopMenu@SubMenuSite#false");
    Net_SendCommand("add Engineering Setup@System@Format@Switcher Aspect");
    Net_SendCommand("add Engineering Setup@System@Format@FXU Aspect");
    each("add", "Engineering Setup@System@Format@Video Format@", kFormatDevices);
    each("add", "Engineering Setup@System@Format@Reference@", kProcDevices);
    each("add", "Engineering Setup@System@Format@3D Mode@", kProcDevices);
    each("add", "", kUnitConfig);
    each("add", "Engineering Setup@Panel@Config@M/E Operation@", kBanks);
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Source@List");
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Assign");
    Net_SendCommand("add Engineering Setup@Panel@Xpt Assign@Button No");
    Net_SendCommand("read Engineering Setup@Panel@Config@External Bus Link@Master Bus List");
    Net_SendCommand("read Engineering Setup@Panel@Config@External Bus Link@Z-BUS Src Name List");
    Net_SendCommand("read Engineering Setup@Panel@Config@External Bus Link@Z-BUS Dst Name List");
    for (int n = 1; n <= 22; ++n) {
        Net_SendCommandFormat("add Engineering Setup@Panel@Config@10 Key Region Assign@Set@%d", n);
        Net_SendCommandFormat("add Engineering Setup@Panel@Config@10 Key Region Assign@Set Multi@%d", n);
    }
    each("add", "Engineering Setup@Panel@Config@M/E Assign@", kRows);
    each("add", "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@", kRows);
    // Counts from 0, unlike the ranges for processor status and colours: eight units, 0 to 7.
    range("add", "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@%d", 0, 7);
    each("add", "Engineering Setup@Switcher@Config@M/E Config@", kBanks);
    Net_SendCommand("add Engineering Setup@Switcher@Config@M/E Output Assign@List");
    Net_SendCommand("add Engineering Setup@Switcher@Config@PGM Config@List");
    Net_SendCommand("add Engineering Setup@Switcher@Key/Wipe@FM Auto Store");
    each("add", "Engineering Setup@Switcher@Transition@Key Transition@", kBanks);
    Net_SendCommand("add Engineering Setup@Switcher@SDI I/F@FXU1");
    Net_SendCommand("add Engineering Setup@Switcher@SDI I/F@FXU2");
    Net_SendCommand("add Engineering Setup@Switcher@Config@FXU Wipe Sub Enable");
    Net_SendCommand("add Engineering Setup@Switcher@Config@MP2 Re-Entry");
    Net_SendCommand("add Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl");
    Net_SendCommand("read Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List");
    Net_SendCommand("add Engineering Setup@FXU@Model@FXU1");
    Net_SendCommand("add Engineering Setup@FXU@Model@FXU2");
    Net_SendCommand("add Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
    Net_SendCommand("add Frame Mem@Status@Store Number Sense");
    // The first block of 45 registers, 0 to 44. The second, 128 to 172, is asked for only by
    // InitialCommand_FmemV6.
    range("add", "16@Frame Mem@Status@Register Status@%d", 0, 44);
    each("add", "", kFreeze);
    Net_SendCommand("add Macro@Attachment@All Clear");
    Register_InitCommand();
    rotationItems("add");
}

// The frames of InitialCommand1: this connection's timelines and the key-frame requests.
void initialBinary1()
{
    // Marked here and not in Startup_Relink, so that the first sending through InitialCommand1 is
    // marked as well as a later resend.
    Net_ResendMark(NET_BIN);
    // DeathCommand1 sends the same three values with 2 as first argument where this sends 1. The
    // values are written out in both places and must be kept equal.
    for (uint32_t value : {0x000200AAu, 0x001000AAu, 0x001100AAu})
        Net_SendBinCommand(1, value, nullptr, 0);
    KF_InitCommand();
    // The loop variable is a uint8_t so that its address can serve as the one-byte payload of the
    // second frame. For 0x44 the frames carry {1, 0x44, 1, 0} and then {0x44}, and the same pair
    // follows for 0x45.
    for (uint8_t timeline : {0x44, 0x45}) {
        const uint8_t request[4] = {1, timeline, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, request, 4);
        Net_SendBinCommand(4, 0x008100AA, &timeline, 1);
    }
}

}  // namespace

int InitialCommand1()
{
    Log_Output(5, 11, "InitialCommand() Called.");
    initialText1();
    initialBinary1();
    // From here on Startup_Relink repeats the second set's text lines and binary frames on a
    // returning link; before this it sends only the first set and the page's subscriptions.
    g_set1Queued = true;
    SYS_ConfigChange = 0;
    return 0;
}

void Startup_Relink()
{
    // The two links are checked independently, text first. If both are due in one call, the text
    // sets are queued before the timeline frames.
    if (Net_ResendDue(NET_TEXT)) {
        Net_ResendMark(NET_TEXT);
        Log_Output(5, 11, "Daemon text link back: start-up sets and page subscriptions again.");
        // Read before InitialCommand0, which runs Device_ClearStartupMarks, so that the test below
        // goes by the generation in use when the link came back.
        const int fmemV6 = SYS_FmemV6;
        InitialCommand0();
        // The page on screen keeps its frame-memory generation, and the new daemon gets that
        // generation's set now rather than after the next device report.
        if (fmemV6) {
            InitialCommand_FmemV6();
            SYS_FmemV6 = 1;
        }
        if (g_set1Queued) {
            // Only the text half, not InitialCommand1: the binary frames have their own check
            // below and would otherwise go out even if that link had never dropped, or twice if it
            // had.
            initialText1();
            SYS_ConfigChange = 0;
        }
        // The channel layout follows the next device report again.
        g_dualProcSeen = -1;
        Page_Resubscribe();
        g_setsResent = true;
    }
    // Before InitialCommand1 has run its frames are still to come with it.
    if (g_set1Queued && Net_ResendDue(NET_BIN)) {
        Log_Output(5, 11, "Daemon binary link back: timeline requests again.");
        // No Net_ResendMark is needed beside this call, as initialBinary1 begins with it.
        initialBinary1();
    }
}

void Startup_ConnectStatus(bool ok)
{
    // The mark is taken and cleared whatever the status says, so it holds back one status at most.
    // After a resend, a first "ok" sends nothing and a second one sends both sets; a status that
    // is not ok also uses the mark up.
    const bool resent = g_setsResent;
    g_setsResent = false;
    if (ok && !resent) {
        InitialCommand0();
        InitialCommand1();
    }
}

int InitialCommand2()
{
    Log_Output(5, 11, "InitialCommand2() Called.");
    // The text requests go out before the port, device type and version queries, and the
    // self-diagnosis refresh comes last.
    Net_SendCommand("add Info@Operation Setup Data@Auto Load");
    each("add", "Info@Auto Load@Data Exist@", kProcDevices);
    each("add", "Info@Auto Load@Start@", kProcDevices);
    Get_FMDataPortStatus();
    Get_DeviceType();
    Get_DeviceVersion();
    SelfDiag_Refresh_All();
    return 0;
}

int InitialCommand_MP2()
{
    KF_InitCommand_MP2();
    Register_InitCommand_MP2();
    return 0;
}

int InitialCommand_FmemV6()
{
    // Adds what the newer frame memory has beyond the basic set: the second register block, 128 to
    // 172, and folder states for both blocks of 45. It does not set SYS_FmemV6; Startup_Relink
    // does that itself after calling it.
    Net_SendCommand("add Frame Mem@Status@Extended Capacity");
    Net_SendCommand("add 16@Frame Mem@Status@Max Register");
    Net_SendCommand("add Frame Mem@Status@Store Number2 Sense");
    range("add", "16@Frame Mem@Status@Register Status@%d", 128, 172);
    range("add", "16@Frame Mem@Status@Folder Status@%d", 0, 44);
    range("add", "16@Frame Mem@Status@Folder Status@%d", 128, 172);
    Net_SendCommand("add 16@Frame Mem@Status@Folder Name Sense");
    Net_SendCommand("add Frame Mem@Folder@Move Still");
    Net_SendCommand("add Frame Mem@Clip@Ancillary Playback Enable");
    Register_InitCommand_FmemV6();
    return 0;
}

int InitialCommand_DualProcDualLink()
{
    // The tests run left to right, so the device record is read only when there is a switcher and
    // its pointer is not null. No switcher counts as 0, the same as one without the function.
    const int flag = SYS_MySwrMax > 0 && DEV_MySwr[0] && DEV_MySwr[0]->function[26] ? 1 : 0;
    // Repeated reports with the same flag send nothing. Starting from -1, a first flag of 0 sends
    // the four-channel groups, another 0 is ignored, and a later 1 sends the pairs. Startup_Relink
    // sets -1 again because a new daemon has received neither layout.
    if (flag == g_dualProcSeen)
        return 0;
    combineLayout(flag);
    g_dualProcSeen = flag;
    return 0;
}

int DeathCommand0()
{
    // Uses the helpers of InitialCommand0 with "remove", and puts to false the two settings that
    // were put to true there.
    Net_SendCommand("put Info@Status Report#false");
    configItems("remove");
    modelItems("remove");
    Net_SendCommand("put Info@Initial Read Status#false");
    return 0;
}

int DeathCommand1()
{
    // Does not look at SYS_FmemV6 or g_dualProcSeen: the paths of both register blocks and of both
    // channel layouts are removed whichever were added, so the function needs no record of what
    // was sent.
    Log_Output(5, 11, "DeathCommand() Called.");
    range("remove", "Info@Processor Status@%d", 1, 6);
    Net_SendCommand("put Info@Menu Macro@Report#false");
    Net_SendCommand("remove Info@Operation Setup Data@SRAM Map KeyCode");
    each("remove", "Info@Operation Setup Data@", kSetupItems);
    range("remove", "Info@Operation Setup Data@Color Select@%d", 1, 12);
    for (int n = 1; n <= 10; ++n) {
        Net_SendCommandFormat("remove Info@Operation Setup Data@Group Name@%d", n);
        Net_SendCommandFormat("remove Info@Operation Setup Data@Shortcut Name@%d", n);
    }
    each("remove", "Info@Operation Setup Data@", kOperationItems);
    Net_SendCommand("remove Info@FXU@RefCH");
    Net_SendCommand("remove Info@FXU@SelCH");
    each("remove", "Info@System Setup Data@", kSystemItems);
    Net_SendCommand("remove Info@Xpt Button Count");
    each("remove", "Info@Board Config@Board Exist Set@", kBoards);
    Net_SendCommand("remove TopMenu");
    Net_SendCommand("remove Engineering Setup@System@Format@Switcher Aspect");
    Net_SendCommand("remove Engineering Setup@System@Format@FXU Aspect");
    each("remove", "Engineering Setup@System@Format@Video Format@", kFormatDevices);
    each("remove", "Engineering Setup@System@Format@Reference@", kProcDevices);
    each("remove", "", kUnitConfig);
    each("remove", "Engineering Setup@Panel@Config@M/E Operation@", kBanks);
    Net_SendCommand("remove Engineering Setup@Panel@Xpt Assign@Source@List");
    Net_SendCommand("remove Engineering Setup@Panel@Xpt Assign@Assign");
    Net_SendCommand("remove Engineering Setup@Panel@Xpt Assign@Button No");
    for (int n = 1; n <= 22; ++n) {
        Net_SendCommandFormat("remove Engineering Setup@Panel@Config@10 Key Region Assign@Set@%d", n);
        Net_SendCommandFormat("remove Engineering Setup@Panel@Config@10 Key Region Assign@Set Multi@%d", n);
    }
    each("remove", "Engineering Setup@Panel@Config@M/E Assign@", kRows);
    each("remove", "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@", kRows);
    range("remove", "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@%d", 0, 7);
    each("remove", "Engineering Setup@Switcher@Config@M/E Config@", kBanks);
    Net_SendCommand("remove Engineering Setup@Switcher@Config@M/E Output Assign@List");
    Net_SendCommand("remove Engineering Setup@Switcher@Config@PGM Config@List");
    Net_SendCommand("remove Engineering Setup@Switcher@Key/Wipe@FM Auto Store");
    each("remove", "Engineering Setup@Switcher@Transition@Key Transition@", kBanks);
    // All four units in one list, though they are added in two places: FXU1 and FXU2 by
    // initialText1, FXU3 and FXU4 by the dual layout.
    static const char* const kFxu[] = {"FXU1", "FXU2", "FXU3", "FXU4"};
    each("remove", "Engineering Setup@Switcher@SDI I/F@", kFxu);
    Net_SendCommand("remove Engineering Setup@Switcher@Config@FXU Wipe Sub Enable");
    Net_SendCommand("remove Engineering Setup@Switcher@Config@MP2 Re-Entry");
    Net_SendCommand("remove Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl");
    each("remove", "Engineering Setup@FXU@Model@", kFxu);
    Net_SendCommand("remove Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
    range("remove", "16@Frame Mem@Status@Register Status@%d", 0, 44);
    range("remove", "16@Frame Mem@Status@Register Status@%d", 128, 172);
    Net_SendCommand("remove Frame Mem@Status@Store Number Sense");
    Net_SendCommand("remove Frame Mem@Status@Store Number2 Sense");
    Net_SendCommand("remove Frame Mem@Status@Extended Capacity");
    range("remove", "16@Frame Mem@Status@Folder Status@%d", 0, 44);
    range("remove", "16@Frame Mem@Status@Folder Status@%d", 128, 172);
    Net_SendCommand("remove 16@Frame Mem@Status@Folder Name Sense");
    Net_SendCommand("remove Frame Mem@Folder@Move Still");
    Net_SendCommand("remove Frame Mem@Clip@Ancillary Playback Enable");
    each("remove", "", kFreeze);
    each("remove", "Global Effect@Ch1-Ch4@Combine@", kCombine14);
    each("remove", "Global Effect@Ch5-Ch8@Combine@", kCombine58);
    for (const char* pair : kCombinePairs)
        Net_SendCommandFormat("remove Global Effect@%s@Combine@Ch2", pair);
    Net_SendCommand("remove Macro@Attachment@All Clear");
    Net_SendCommand("remove Info@System Setup Data@FM Data Port Disable@SWR1");
    Net_SendCommand("remove Info@System Setup Data@FM Data Port Disable@SWR2");
    for (uint32_t value : {0x000200AAu, 0x001000AAu, 0x001100AAu})
        Net_SendBinCommand(2, value, nullptr, 0);
    Register_DeathCommand();
    rotationItems("remove");
    return 0;
}

int InitialProgress(int arg)
{
    // A restart while the last progress pane is still up replaces it: once its id is
    // forgotten nothing could close it, and a pane without Cancel would hold the screen.
    if (GL_InitProgress)
        Pane_Quit(GL_InitProgress_PaneID);
    // The id is kept because it is what the next call needs to close this pane. GL_InitProgress is
    // set only after it, so a set flag goes with a stored id, and GL_MainCounter starts from 0
    // with each new pane.
    GL_InitProgress_PaneID = PaneProgress_Create("Initialize", "Initializing now...", arg);
    GL_InitProgress = 1;
    GL_MainCounter = 0;
    return 0;
}
