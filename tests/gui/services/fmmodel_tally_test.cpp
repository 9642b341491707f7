// Frame-memory model filled from the daemon's status tallies: register count, status blocks,
// name sense, the still and clip rules, folders, and the bad values it must drop.
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/services/fmmodel_fixture.h"
#include "services/dropdirs.h"
#include "services/fmmodel.h"
#include "widgets/fm.h"
#include "widgets/fm2.h"

using namespace fxfix;

namespace {

// Feeds the frame-memory model with the daemon's status lines and checks what it stores, what it
// asks for in return and which change messages it sends. A status block leads to name requests,
// and the names that come back build the stills, and from numbered frames the clips. Folder lines
// then place registers in folders. Lines number registers from 1 while the model's calls take an
// index from 0, and extended registers start at 16385 in lines and at FM_EXT_BASE in the model.
// Each test begins with 300 registers and an empty line queue.
class FmTally : public fmfix::FmFileTest {
protected:
    FmTally() : FmFileTest("300") {}
    static void sense(const std::string& v) { reply("16@Frame Mem@Status@File Name Sense", v); }
    // take() empties the whole queue, so lines that do not match the prefix are lost as well; a
    // second call sees only what was queued since.
    static std::vector<std::string> lines(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& l : take())
            if (l.compare(0, prefix.size(), prefix) == 0)
                out.push_back(l);
        return out;
    }
};

TEST_F(FmTally, StatusBlockAsksForTheSetBitsOnly)
{
    // A block is 32 hex digits for 128 registers, with the lowest register in the last digit. 5
    // has bits 0 and 2 set, which are registers 1 and 3.
    reply("16@Frame Mem@Status@Register Status@0", "00000000000000000000000000000005");
    EXPECT_EQ(lines("put 16@Frame Mem@Status@File Name Sense"),
              (std::vector<std::string>{"put 16@Frame Mem@Status@File Name Sense#1",
                                        "put 16@Frame Mem@Status@File Name Sense#3"}));
    // Word 3 is the first 8 digits: bit 0 of it is register 97 of block 0, 225 of block 1.
    reply("16@Frame Mem@Status@Register Status@1", "00000001000000000000000000000000");
    EXPECT_EQ(lines("put"), (std::vector<std::string>{"put 16@Frame Mem@Status@File Name Sense#225"}));
}

TEST_F(FmTally, BadStatusValuesAreDropped)
{
    sense("3,1,Mlogo");
    take();
    // One value is too short, one has a digit that is not hex and one is too long. Read as zeros,
    // any of them would clear bit 2 and so remove register 3.
    for (const char* v : {"0005", "0000000000000000000000000000000G", "000000000000000000000000000000000"})
        reply("16@Frame Mem@Status@Register Status@0", v);
    EXPECT_EQ(1, FMCtrl_IsRegStore(2)) << "a clear bit of a bad value removed the register";
    reply("16@Frame Mem@Status@Register Status@173", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");  // no extended area
    reply("16@Frame Mem@Status@Register Status@x", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
    EXPECT_TRUE(take().empty());
    Extended_Capacity = 1;
    // The extended area has blocks 128 to 172, so 173 is refused even with the capacity on.
    reply("16@Frame Mem@Status@Register Status@173", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");  // past the maximum
    EXPECT_TRUE(take().empty());
    // Block 128 starts at register 128 * 128 + 1 = 16385; bit 1 is the one after it.
    reply("16@Frame Mem@Status@Register Status@128", "00000000000000000000000000000002");
    EXPECT_EQ(lines("put"), (std::vector<std::string>{"put 16@Frame Mem@Status@File Name Sense#16386"}));
}

TEST_F(FmTally, NameSenseStoresAndRemoves)
{
    sense("3,1,Mlogo");
    EXPECT_EQ(1, FMCtrl_IsRegStore(2));
    EXPECT_STREQ("Mlogo", FMCtrl_GetRegName(2));
    ASSERT_EQ(1, FMCtrl_GetStillNum());
    // The first letter tells main (M) from sub (S) and is not part of the still's name.
    EXPECT_STREQ("logo", FMCtrl_GetStillName(0));
    EXPECT_EQ(2, FMCtrl_GetStillRegId(0, 0));
    // The second argument picks the side: 0 is the main register, 1 the sub, which this still
    // lacks.
    EXPECT_EQ(-1, FMCtrl_GetStillRegId(0, 1));
    sense("3,0,");
    EXPECT_EQ(0, FMCtrl_IsRegStore(2));
    EXPECT_EQ(0, FMCtrl_GetStillNum());
    // A clear bit in the status block removes a stored register too.
    sense("5,1,Sabc");
    reply("16@Frame Mem@Status@Register Status@0", "00000000000000000000000000000000");
    EXPECT_EQ(0, FMCtrl_IsRegStore(4));
    EXPECT_EQ(0, FMCtrl_GetStillNum());
}

TEST_F(FmTally, NameSenseOutOfRangeIsDropped)
{
    // With 300 registers, 0 and 301 are outside the normal area, 16384 lies just before the
    // extended one, and 16685 would be extended register 301. The others lack a field or hold
    // something that is not a number.
    for (const char* v : {"3,1", "0,1,Mx", "301,1,Mx", "16384,1,Mx", "16685,1,Mx", "3x,1,Mx", "3,zz,Mx"})
        sense(v);
    EXPECT_EQ(0, FMCtrl_GetStillNum());
    // Accepted although Extended_Capacity is 0 here: a name line is checked against the register
    // count, not against that flag.
    sense("16385,1,Mext");  // the first extended register
    EXPECT_EQ(1, FMCtrl2_IsRegStore(0));
    EXPECT_EQ(FM_EXT_BASE, FMCtrl2_GetRegIndex("Mext"));
    EXPECT_EQ(1, FMCtrl_IsStillExtended(0));
    sense("4,1,Mverylongname");
    // A name is cut to nine characters, the side letter included.
    EXPECT_STREQ("Mverylong", FMCtrl_GetRegName(3));
}

TEST_F(FmTally, PairAndSortedStills)
{
    sense("1,1,Mzeta");
    sense("2,1,Malpha");
    sense("3,1,Salpha");
    // Three registers give two stills, since Malpha and Salpha share one entry. The list is sorted
    // by name, so alpha comes first although zeta arrived first.
    ASSERT_EQ(2, FMCtrl_GetStillNum());
    EXPECT_STREQ("alpha", FMCtrl_GetStillName(0));
    EXPECT_EQ(1, FMCtrl_IsStillPair(0));
    EXPECT_EQ(0, FMCtrl_IsStillPair(1));
    EXPECT_EQ(0, FMCtrl_GetStillIdx("Malpha"));
    // The side letter is ignored in this search: only Mzeta is stored, yet Szeta finds it.
    EXPECT_EQ(1, FMCtrl_GetStillIdx("Szeta"));
    // Removing the main register leaves the entry in place with its sub side alone.
    sense("2,0,");
    EXPECT_EQ(1, FMCtrl_IsStillSub(0));
    EXPECT_EQ(0, FMCtrl_IsStillMain(0));
    EXPECT_STREQ("alpha", FMCtrl_GetStillName(0));  // from the sub register now
}

TEST_F(FmTally, TwoFramesMakeAClip)
{
    sense("1,1,Mclip0001");
    EXPECT_EQ(0, FMCtrl_GetClipNum()) << "the first frame stays a still";
    sense("2,1,Mclip0002");
    ASSERT_EQ(1, FMCtrl_GetClipNum());
    EXPECT_STREQ("clip", FMCtrl_GetClipName(0));
    EXPECT_EQ(2, FMCtrl_GetClipFrameNum(0, 0));
    // This is the number in the frame's name, 0001, and not a register index.
    EXPECT_EQ(1, FMCtrl_GetClipFrameIdx(0, 0));
    EXPECT_EQ(255, FMCtrl_GetClipAncillary(0));
    EXPECT_EQ(2, FMCtrl_GetStillNum()) << "clip frames keep their still entries";
    // Frames are ordered by number whatever their arrival.
    sense("10,1,Mclip0000");
    EXPECT_EQ(3, FMCtrl_GetClipFrameNum(0, 0));
    EXPECT_EQ(9, FMCtrl_GetClipRegId(0, 0, 0));
    // By frame number the register indexes are 9, 0 and 1, so the middle frame is index 0.
    EXPECT_EQ(0, FMCtrl_GetClipMidRegId(0, 0));
    sense("10,0,");
    // With a single frame left the clip is dissolved, and the frame stays as a still under its
    // full name.
    sense("2,0,");
    EXPECT_EQ(0, FMCtrl_GetClipNum());
    ASSERT_EQ(1, FMCtrl_GetStillNum());
    EXPECT_STREQ("clip0001", FMCtrl_GetStillName(0));
}

TEST_F(FmTally, SubFramesJoinTheClipAndAskForAncillaryWithNewFrameMemory)
{
    SYS_FmemV6 = 1;
    sense("1,1,Sfx0001");
    // Main and sub of frame 0001 are one frame number, so there is no clip until 0002 arrives,
    // even from the sub side alone.
    sense("2,1,Mfx0001");
    EXPECT_EQ(0, FMCtrl_GetClipNum());
    // Empties the queue so that the check below sees only what the new clip asks for.
    take();
    sense("3,1,Sfx0002");
    ASSERT_EQ(1, FMCtrl_GetClipNum());
    EXPECT_EQ(1, FMCtrl_IsClipPair(0));
    // One clip with both sides counts as two here.
    EXPECT_EQ(2, FMCtrl_GetClipNum2());
    EXPECT_EQ(lines("put Frame Mem@Clip"), (std::vector<std::string>{"put Frame Mem@Clip@Ancillary Playback Enable#0,Mfx"}));
    reply("Frame Mem@Clip@Ancillary Playback Enable", "0,Mfx,1");
    EXPECT_EQ(1, FMCtrl_GetClipAncillary(0));
    // The answer for the clip also reaches the still entries of its frames.
    EXPECT_EQ(1, FMCtrl_GetStillAncillary(FMCtrl_GetStillIdx("Mfx0001")));
    EXPECT_EQ(1, FMCtrl_GetClipFirstRegId("Mfx"));
    EXPECT_EQ(0, FMCtrl_GetClipFirstRegId("Sfx"));
}

TEST_F(FmTally, FolderNamesSortAndCount)
{
    // The line holds pairs of folder id and name, in any order; the tabs are sorted by name after
    // the fixed "Default." at position 0.
    reply("16@Frame Mem@Status@Folder Name Sense", "3,News,1,Alpha");
    EXPECT_EQ(3, FMCtrl_GetFolderNum());
    EXPECT_STREQ("Default.", FMCtrl_GetFolderName(0));
    EXPECT_STREQ("Alpha", FMCtrl_GetFolderName(1));
    EXPECT_EQ(1, FMCtrl_GetFolderId(1));
    // Position and id are different things: News has id 3 but stands at position 2, and
    // GetIsFolderIdx turns the id back into the position.
    EXPECT_EQ(3, FMCtrl_GetIsFolderId(2));
    EXPECT_EQ(2, FMCtrl_GetIsFolderIdx(3));
    // The name is found whatever its case.
    EXPECT_EQ(1, FMCtrl_ExistFolderName("news"));
    EXPECT_EQ(2, FMCtrl_GetFolderId(3)) << "empty slots follow by id";
    // An unknown id ends the pairs; 14 pairs are cut to 13.
    reply("16@Frame Mem@Status@Folder Name Sense", "1,Alpha,99,Zed,2,Beta");
    // Default., Alpha and the News kept from the line before; Beta comes after the bad id and is
    // not read.
    EXPECT_EQ(3, FMCtrl_GetFolderNum());
    std::string many;
    // The ids run from 0 to 11 and then start again at 0, so 14 pairs can name no more than 12
    // folders.
    for (int i = 0; i < 14; i++)
        many += std::to_string(i % 12) + ",F" + std::to_string(i) + (i < 13 ? "," : "");
    reply("16@Frame Mem@Status@Folder Name Sense", many);
    EXPECT_EQ(12, FMCtrl_GetFolderNum());
    EXPECT_EQ(-1, FMCtrl_GetFolderId(12));
}

// The folder tabs follow the names' numbers: FOLDER2 before FOLDER10, as a switcher's default
// names read; letters still go by byte and equal numbers by what follows.
TEST_F(FmTally, FolderNamesWithNumbersSortByNumber)
{
    std::string names;
    for (int id = 1; id <= 11; ++id)
        names += (id > 1 ? "," : "") + std::to_string(id) + ",FOLDER" + std::to_string(id);
    reply("16@Frame Mem@Status@Folder Name Sense", names);
    ASSERT_EQ(12, FMCtrl_GetFolderNum());
    for (int p = 1; p <= 11; ++p)
        EXPECT_EQ("FOLDER" + std::to_string(p), FMCtrl_GetFolderName(p)) << "tab " << p;
    // Names here may be digits only: "6,7" names folder 6 "7" and "7,10" names folder 7 "10". A9,
    // A9b and A09x all hold the number 9, so the rest of the name decides: nothing, then b, then
    // x. A10 follows because 10 is greater than 9.
    reply("16@Frame Mem@Status@Folder Name Sense", "1,B2,2,A10,3,A9,4,A09x,5,A9b,6,7,7,10");
    const char* const kOrder[] = {"7", "10", "A9", "A9b", "A09x", "A10", "B2"};
    for (int p = 1; p <= 7; ++p)
        EXPECT_STREQ(kOrder[p - 1], FMCtrl_GetFolderName(p)) << "tab " << p;
}

TEST_F(FmTally, FolderStatusAndMoveStill)
{
    sense("1,1,Mone");
    sense("2,1,Mclip0001");
    sense("3,1,Mclip0002");
    // Two hex digits for each of the block's 128 registers, this time with the lowest register
    // first; v[1] is the low digit of register 1.
    std::string v(256, '0');
    v[1] = '4';  // register 1 in folder 4
    v[3] = '5';  // register 2, the clip's first frame
    reply("16@Frame Mem@Status@Folder Status@0", v);
    EXPECT_EQ(4, FMCtrl_GetRegFolderId(0));
    EXPECT_EQ(4, FMCtrl_GetStill(FMCtrl_GetStillIdx("Mone"))->folder);
    // The clip takes the folder of its first frame, although register 3, its second, is in folder
    // 0.
    EXPECT_EQ(5, FMCtrl_GetClip(0)->folder);
    reply("16@Frame Mem@Status@Folder Status@0", "12");  // short: dropped
    EXPECT_EQ(4, FMCtrl_GetRegFolderId(0));
    // The still is given with its side letter, and the move changes the folder of its register.
    reply("Frame Mem@Folder@Move Still", "0,Mone,7");
    EXPECT_EQ(7, FMCtrl_GetRegFolderId(0));
    reply("Frame Mem@Folder@Move Still", "0,Mnobody,7");
    // Index 400 is past the 300 registers.
    EXPECT_EQ(-1, FMCtrl_GetRegFolderId(400));
    // Folder 7 had no name until now, and the still is already in it; the name is looked up by
    // folder id.
    reply("16@Frame Mem@Status@Folder Name Sense", "7,Seven");
    EXPECT_STREQ("Seven", FMCtrl_GetStillFolderName("one"));
    // The count takes a tab position, so id 7 is converted first.
    EXPECT_EQ(1, FMCtrl_GetFolderStillNum(FMCtrl_GetIsFolderIdx(7)));
    EXPECT_EQ(nullptr, FMCtrl_GetStillFolderName("nobody"));
}

TEST_F(FmTally, RegisterCountKeepsRecordsAndRefusesTooMany)
{
    sense("3,1,Mlogo");
    // Fills one output record by hand to show which fields survive a new register count: the lock
    // stays, name and state go back to their start values.
    FM_GetOutRecord(2)->lock = 1;
    strcpy(FM_GetOutRecord(2)->name, "Mlogo");
    strcpy(FM_GetOutRecord(2)->state, "Fil");
    reply("16@Frame Mem@Status@Max Register", "400");
    EXPECT_EQ(400, SYS_FmemRegMax);
    EXPECT_EQ(1, FMCtrl_IsRegStore(2)) << "old records keep their content";
    EXPECT_EQ(0, FMCtrl_IsRegStore(399));
    EXPECT_EQ(0, FMCtrl_GetStillNum()) << "the lists are rebuilt from the statuses";
    EXPECT_STREQ("", FM_GetOutRecord(2)->name);
    EXPECT_STREQ("Blk", FM_GetOutRecord(2)->state);
    EXPECT_EQ(1, FM_GetOutRecord(2)->lock);
    // 16384 is the highest count accepted; a larger one, a word or an empty value leaves the 400
    // in force.
    for (const char* v : {"16385", "abc", ""})
        reply("16@Frame Mem@Status@Max Register", v);
    EXPECT_EQ(400, SYS_FmemRegMax);
    SYS_FmemV6 = 1;
    strcpy(FM2_GetOutRecord(0)->name, "Mx");
    reply("16@Frame Mem@Status@Max Register", "16384");
    EXPECT_EQ(16384, SYS_FmemRegMax);
    EXPECT_STREQ("", FM2_GetOutRecord(0)->name);
    const auto reads = lines("read 16@Frame Mem@Status@Folder");
    EXPECT_EQ(46u, reads.size());
    EXPECT_EQ(0, FMCtrl_IsExtendedReg(16383));
    EXPECT_EQ(1, FMCtrl_IsExtendedReg(FM_EXT_BASE + 16383));
    // A count of zero gives the register table back and leaves the pointer null, so code that uses
    // FmemReg must allow for that.
    reply("16@Frame Mem@Status@Max Register", "0");
    EXPECT_EQ(nullptr, FmemReg);
    EXPECT_EQ(0, SYS_FmemRegMax);
}

TEST_F(FmTally, ExtendedCapacityAsksForTheExtendedBlocks)
{
    reply("Frame Mem@Status@Extended Capacity", "1");
    const auto reads = lines("read 16@Frame Mem@Status@Register Status@");
    // Blocks 128 to 172 make 45 reads, one for each extended block.
    ASSERT_EQ(45u, reads.size());
    EXPECT_EQ("read 16@Frame Mem@Status@Register Status@128", reads.front());
    EXPECT_EQ("read 16@Frame Mem@Status@Register Status@172", reads.back());
    EXPECT_EQ(1, FMCtrl2_IsExtendedCapacity());
    reply("Frame Mem@Status@Extended Capacity", "0");
    EXPECT_TRUE(take().empty());
}

TEST_F(FmTally, DefaultImageNumberSkipsStoredNames)
{
    sense("1,1,Mimage001");
    EXPECT_EQ(2, FMCtrl_GetDefaultImageNum());
    sense("2,1,Simage003");
    // Number 2 is free, yet the answer is 4: gaps are not filled, and a name on the sub side
    // counts as well.
    EXPECT_EQ(4, FMCtrl_GetDefaultImageNum());
}

TEST_F(FmTally, RegisterQueriesOfBothAreas)
{
    sense("1,1,Mboth");
    sense("16385,1,Sboth");
    // The FMCtrl_ calls search the normal area and the FMCtrl2_ calls the extended one, so the two
    // halves of this still are each found by one of them only.
    EXPECT_EQ(0, FMCtrl_GetRegIndex("Mboth"));
    EXPECT_EQ(-1, FMCtrl_GetRegIndex("Sboth"));
    EXPECT_EQ(FM_EXT_BASE, FMCtrl2_GetRegIndex("Sboth"));
    EXPECT_EQ(1, FMCtrl2_ExistRegName("Sboth"));
    EXPECT_EQ(0, FMCtrl_ExistRegName("Sboth"));
    EXPECT_STREQ("Sboth", FMCtrl2_GetRegNameMulti(FM_EXT_BASE));
    EXPECT_EQ(1, FMCtrl2_IsRegStoreMulti(FM_EXT_BASE));
    // Index 0 of the extended area holds Sboth, so the search from 0 stops at 1; a search that
    // starts past the last register gives -1.
    EXPECT_EQ(1, FMCtrl2_EmptyRegNo(0));
    EXPECT_EQ(-1, FMCtrl_EmptyRegNo(300));
    EXPECT_EQ(nullptr, FMCtrl_GetStill(5));
    // An index out of range gives an empty name here, while GetStill gives null.
    EXPECT_STREQ("", FMCtrl_GetStillName(5));
    EXPECT_EQ(-1, FMCtrl_GetStillAncillary(0));
}

}  // namespace

namespace {

// One LMSG_FMCTRLCHANGE message as fileRecorder stored it: id from its first argument, what from
// the second and area from the third.
struct Change {
    long id, what, area;
    bool operator==(const Change& o) const { return id == o.id && what == o.what && area == o.area; }
};

std::vector<Change> changes()
{
    std::vector<Change> out;
    for (const FileMsg& m : fileMsgs())
        if (m.type == LMSG_FMCTRLCHANGE)
            out.push_back({m.kind, m.label, m.third});
    // Clears messages of every type, so each call returns only the changes since the last one, and
    // folder messages not yet read are lost.
    fileMsgs().clear();
    return out;
}

TEST_F(FmTally, ChangeMessagesCarryIdWhatAndArea)
{
    fileMsgs().clear();
    sense("3,1,Mlogo");
    EXPECT_EQ(changes(), (std::vector<Change>{{2, 0, 0}}));
    sense("16386,1,Sext");
    // Line number 16386 is the second extended register, hence FM_EXT_BASE + 1, and area 1 marks
    // the extended area.
    EXPECT_EQ(changes(), (std::vector<Change>{{FM_EXT_BASE + 1, 0, 1}}));
    sense("16386,0,");
    EXPECT_EQ(changes(), (std::vector<Change>{{FM_EXT_BASE + 1, 0, 1}}));
    sense("16386,0,");  // already empty: nothing more
    EXPECT_TRUE(changes().empty());
    sense("1,1,Mclip0001");
    sense("2,1,Mclip0002");
    // The result is thrown away: this only clears the messages caused by building the clip.
    changes();
    reply("Frame Mem@Clip@Ancillary Playback Enable", "0,Mclip,0");
    // Here the id is the clip's index, and what is 2 instead of the 0 sent for a register.
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 2, 0}}));
    reply("16@Frame Mem@Status@Max Register", "300");
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 0, 0}}));
    reply("16@Frame Mem@Status@Folder Name Sense", "4,Four");
    EXPECT_EQ(1u, msgsOf(LMSG_FMFOLDERCHANGE).size());
    reply("16@Frame Mem@Status@Folder Name Sense", "4,Four");  // no change: no message
    // msgsOf does not clear the record, so a count that stays at 1 shows that the repeated line
    // sent nothing.
    EXPECT_EQ(1u, msgsOf(LMSG_FMFOLDERCHANGE).size());
}

}  // namespace
