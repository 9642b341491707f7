// Every frame-memory path of the handler tables resolves through the whole tree (whichever file
// registered it) to a row with its encoder, its decoder (or none) and its command bytes, for
// every output, processor, pair, bank and partition the path family names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_fmem.h"
#include "menus/swr/rows_fmem_store.h"

namespace {

// An encoder/decoder slot that the check leaves alone (the row may use any).
CmdEncFunc const kAnyEnc = reinterpret_cast<CmdEncFunc>(1);
// This value is a marker that is compared and never called. It can't be nullptr, because a nullptr
// in a table entry already means that the row must have no decoder.
CmdDecFunc const kAnyDec = reinterpret_cast<CmdDecFunc>(1);

// One table entry stands for a group of paths that must agree on encoder, decoder and command
// bytes. Paths that differ in any of these need entries of their own, as Box Mask@Top and Box
// Mask@Bottom do with 0x40 and 0x41.
struct Family {
    // A path may hold several different placeholders, and the result is each combination of their
    // names.
    std::string path;  // "{o}" each of FM1..FM8, "{p}" PROC1/PROC2, "{n}" the numbers in ns
    CmdEncFunc enc;
    CmdDecFunc dec;
    // cmd1 is written without its top bit, because check masks that bit off the row's value. cmd2
    // is compared whole, so a value such as 0x81 keeps its top bit here.
    int cmd1, cmd2;  // -1: not fixed by the row
    // Needed only when the path holds "{n}". With "{n}" in the path and an empty list, expand
    // returns no paths, and the entry then checks nothing.
    std::vector<std::string> ns = {};
};

// Starts from the one pattern and lets each placeholder multiply the list. "Frgd Color@{p}@{n}"
// with three names in ns grows from 1 path to 2 for the processors and then to 6. A path without
// placeholders comes back as it is.
std::vector<std::string> expand(const Family& f)
{
    std::vector<std::string> out{f.path};
    // Replaces the first occurrence of key in each path of the list, once per name in with. A
    // second occurrence of the same key in one path would stay in the text.
    auto sub = [&](const char* key, const std::vector<std::string>& with) {
        std::vector<std::string> next;
        for (const std::string& p : out) {
            size_t at = p.find(key);
            // A path without this placeholder must be carried over, or the families that use only
            // some of the placeholders would vanish from the list.
            if (at == std::string::npos) {
                next.push_back(p);
                continue;
            }
            // The path itself is not kept, only its copies with a name filled in, so an empty list
            // of names drops it.
            for (const std::string& w : with)
                next.push_back(p.substr(0, at) + w + p.substr(at + strlen(key)));
        }
        // The new list replaces the old one only after the loop, because the loop is still walking
        // over out while the copies are made.
        out = next;
    };
    sub("{o}", {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"});
    sub("{p}", {"PROC1", "PROC2"});
    // The caller's names go in last, so a "{o}" or "{p}" inside one of them would not be expanded
    // any more.
    sub("{n}", f.ns);
    return out;
}

// Both ends are included and the numbers carry no leading zeros: numbers(1, 15) gives the 15
// strings "1" to "15". If from is above to, the list is empty.
std::vector<std::string> numbers(int from, int to)
{
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i)
        v.push_back(std::to_string(i));
    return v;
}

// Each test gets a freshly started state and clears the subscriptions afterwards, so the tests
// don't depend on their order.
class FmemHandlerRows : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no path is looked up in
    // a state that failed to start.
    void SetUp() override { ASSERT_EQ(swr_start_state(), 0); }
    void TearDown() override { subscribe_clear_all(); }

    // Looks up each expanded path and compares the row it lands on with the family's columns. The
    // EXPECT lines go on after a mismatch and report the path. The two ASSERT lines leave check at
    // once, so the families after that path are not looked at in that run.
    void check(const std::vector<Family>& families)
    {
        for (const Family& f : families)
            for (const std::string& path : expand(f)) {
                // The request is static and so shared by all lookups; the memset is what keeps the
                // previous path's row from being taken for this one's.
                static ClientReqData_t req;
                memset(&req, 0, sizeof req);
                // GET is used even for rows whose encoder accepts only writes. That works because
                // check looks only at the row found and calls neither its encoder nor its decoder.
                ASSERT_EQ(analyze_client_arg(CMD_GET, &req, path.c_str()), 0) << path;
                const CmdArg_t* r = req.cmdargp;
                // This has to be fatal, since the lines below read through the pointer.
                ASSERT_NE(r, nullptr) << path;
                // The two markers are not alike: kAnyEnc still demands that the row has some
                // encoder, while kAnyDec in the next check also lets a row without a decoder pass.
                EXPECT_TRUE(f.enc == kAnyEnc ? r->enc != nullptr : r->enc == f.enc) << path << ": encoder";
                EXPECT_TRUE(f.dec == kAnyDec || r->dec == f.dec) << path << ": decoder";
                // The top bit is masked off before the comparison, so a row with 0x84 and a row
                // with 0x04 both satisfy an entry of 0x04. The failure text prints the unmasked
                // value in decimal.
                EXPECT_TRUE(f.cmd1 < 0 || (r->cmd1 & 0x7F) == f.cmd1) << path << ": cmd1 " << r->cmd1;
                EXPECT_TRUE(f.cmd2 < 0 || r->cmd2 == f.cmd2) << path << ": cmd2 " << r->cmd2;
            }
    }
};

// Several paths are expected to share an encoder and command bytes on purpose: Freeze Enable, Ext
// Clip Enable and Edit Enable are all 0x04, 0x00, so the bytes alone don't tell them apart.
// Entries with -1 as the second byte leave it unchecked.
TEST_F(FmemHandlerRows, OutputFreezeAndEditPaths)
{
    // The prefixes end in "@", so what is appended to them must start with a name and not with
    // another separator.
    const std::string fz = "Frame Mem@Edit@Freeze@", cp = "Frame Mem@Edit@Composite@";
    const std::string rp = "Frame Mem@Reposition/Lock@Reposition@Reposition@";
    check({
        {"Frame Mem@Recall@Recall Thumbnail@{o}", qlx_enc_fmem_out_filename, qlx_dec_fmem_out_filename, 0x20, -1},
        {fz + "Freeze Enable@{p}", qlx_enc_fmem_enable, qlx_dec_fmem_enable, 0x04, 0x00},
        {fz + "Ext Clip Enable@{p}", qlx_enc_fmem_enable, qlx_dec_fmem_enable, 0x04, 0x00},
        {cp + "Edit Enable@{p}", qlx_enc_fmem_enable, qlx_dec_fmem_enable, 0x04, 0x00},
        {fz + "Video Process@{p}", qlx_enc_fmem_videoprocess, qlx_dec_byte_std, 0x00, -1},
        {fz + "Video Process@Unity@{p}", qlx_enc_fmem_videoprocess_default, kAnyDec, -1, -1},
        {fz + "Video Process@Video Gain@{p}", qlx_enc_fmem_videoprocess_an, qlx_dec_short_std, 0x20, -1},
        {fz + "Video Process@Y Gain@{p}", qlx_enc_fmem_videoprocess_an, qlx_dec_short_std, 0x21, -1},
        {fz + "Video Process@C Gain@{p}", qlx_enc_fmem_videoprocess_an, qlx_dec_short_std, 0x22, -1},
        {fz + "Video Process@Hue Delay@{p}", qlx_enc_fmem_videoprocess_an, qlx_dec_short_std, 0x24, -1},
        {fz + "Video Process@Black Level@{p}", qlx_enc_fmem_videoprocess_an, qlx_dec_short_std, 0x23, -1},
        {fz + "Box Mask@{p}", qlx_enc_fmem_boxmask, qlx_dec_fmem_boxmask, 0x02, 0x10},
        {fz + "Box Mask@Top@{p}", qlx_enc_fmem_boxmask_an, qlx_dec_short_std, 0x08, 0x40},
        {fz + "Box Mask@Bottom@{p}", qlx_enc_fmem_boxmask_an, qlx_dec_short_std, 0x08, 0x41},
        {fz + "Box Mask@Left@{p}", qlx_enc_fmem_boxmask_an, qlx_dec_short_std, 0x08, 0x42},
        {fz + "Box Mask@Right@{p}", qlx_enc_fmem_boxmask_an, qlx_dec_short_std, 0x08, 0x43},
        {fz + "Freeze@Frame@{p}", qlx_enc_fmem_freeze, qlx_dec_fmem_freeze, 0x01, 0x00},
        {fz + "Freeze@Field@{p}", qlx_enc_fmem_freeze, qlx_dec_fmem_freeze, 0x01, 0x00},
        {fz + "Freeze@Off@{p}", qlx_enc_fmem_freeze, qlx_dec_fmem_freeze, 0x01, 0x00},
        {fz + "Freeze@Undo@{p}", qlx_enc_fmem_freezeundo, qlx_dec_fmem_freezeundo, 0x01, 0x20},
        {fz + "Store@{p}", qlx_enc_fmem_store, qlx_dec_fmem_store, 0x01, 0x01},
        {fz + "StoreV3", qlx_enc_fmem_storev3, nullptr, 0x01, 0x81},
        {cp + "Bkgd Black@{p}", qlx_enc_fmem_bkgdblack, qlx_dec_fmem_bkgdblack, 0x02, 0x01},
        {cp + "Type@{p}", qlx_enc_fmem_type, qlx_dec_fmem_type, 0x02, 0x20},
        {cp + "Frgd Color@{p}@{n}", qlx_enc_fmem_matte_an, qlx_dec_fmem_matte_an, 0x08, 0x00,
         {"Luminance", "Saturation", "Hue"}},
        {cp + "Frgd Color@{n}@{p}", qlx_enc_fmem_matte_an, qlx_dec_fmem_matte_an, 0x08, 0x00,
         {"Lum", "Sat", "Hue"}},
        {cp + "Type@Ext Key@Key Clip@{p}", qlx_enc_fmem_vkmode_an, qlx_dec_short_std, 0x08, 0x10},
        {cp + "Type@Ext Key@Key Gain@{p}", qlx_enc_fmem_vkmode_an, qlx_dec_short_std, 0x08, 0x11},
        {cp + "Type@Mix@Mix Rate@{p}", qlx_enc_fmem_vkmode_an, qlx_dec_short_std, 0x08, 0x20},
        {cp + "Type@Ptrn Key@Pattern", qlx_enc_fmem_pattern, qlx_dec_fmem_pattern, 0x10, 0x00},
        {cp + "Pattern Adjust@Pattern Select@Pattern", qlx_enc_fmem_pattern, qlx_dec_fmem_pattern, 0x10, 0x00},
        {cp + "Pattern Adjust@Multi", qlx_enc_fmem_multi, qlx_dec_byte_std, 0x10, -1},
        {"Frame Mem@Edit@Frame to Field Conv@Convert@{n}@PROC1", qlx_enc_fmem_filedconv, qlx_dec_byte_std,
         0x02, 0x40, {"Field1", "Field2"}},
        {cp + "Frgd Color@{p}", qlx_enc_fmem_byte_std, qlx_dec_byte_std, 0x02, 0x00},
        {"Frame Mem@Edit@Frame to Field Conv@Undo@PROC1", qlx_enc_fmem_byte_std, qlx_dec_byte_std, 0x01, 0x22},
        {"Frame Mem@Edit@Frame to Field Conv@Status@PROC1", qlx_enc_fmem_byte_std, qlx_dec_byte_std, 0x02, 0x42},
        {rp + "{o}", qlx_enc_fmem_reposition, qlx_dec_fmem_reposition, 0x23, -1},
        {rp + "Center@{o}", qlx_enc_fmem_reposition_center, qlx_dec_fmem_reposition_center, 0x23, -1},
        {rp + "Position H@{o}", qlx_enc_fmem_reposition_an, qlx_dec_fmem_reposition_an_h, 0x28, -1},
        {rp + "Position V@{o}", qlx_enc_fmem_reposition_an, qlx_dec_fmem_reposition_an_v, 0x28, -1},
        {"Frame Mem@Reposition/Lock@Lock@Lock@{o}", qlx_enc_fmem_lock, qlx_dec_fmem_lock, 0x21, -1},
        {"Frame Mem@File@{n}@Single", qlx_enc_fmem_delete, nullptr, 0x03, 0x01, {"Delete Thumbnail", "Delete List"}},
        {"Frame Mem@File@{n}@All", qlx_enc_fmem_delete, nullptr, 0x03, 0x01, {"Delete Thumbnail", "Delete List"}},
        {"Frame Mem@File@{n}@Single", qlx_enc_fmem_rename, nullptr, 0x03, 0x00, {"Rename Thumbnail", "Rename List"}},
        {"Frame Mem@File@{n}@Pair", qlx_enc_fmem_rename, nullptr, 0x03, 0x00, {"Rename Thumbnail", "Rename List"}},
        {"Frame Mem@Animation@Record@{n}@{p}", qlx_enc_fmem_anioperation, qlx_dec_fmem_anioperation, 0x01, 0x10,
         {"Record", "Stop"}},
        {"Frame Mem@Animation@Record@Name@{p}", qlx_enc_fmem_anifilename, qlx_dec_fmem_anifilename, 0x01, 0x13},
        {"Frame Mem@Animation@Create Key Frame@{n}@{o}", qlx_enc_fmem_createclipdata, qlx_dec_fmem_createclipdata,
         0x22, -1, {"Append", "Create", "Clip Data"}},
    });
}

// Some lists put more than one level into "{n}": "@SWR1" brings its own separator, and "1@0" fills
// two levels at once. Adding a separator to the pattern as well would break those paths.
TEST_F(FmemHandlerRows, StatusClipFolderAndStoragePaths)
{
    // The banks are 0 to 45 and the same numbers with 128 added, up to 173. Together they make 92
    // names, so each status family that uses them checks 92 paths.
    std::vector<std::string> banks = numbers(0, 45), high = numbers(128, 173);
    banks.insert(banks.end(), high.begin(), high.end());
    const std::string hdd = "Frame Mem@External HDD@", dev = "Frame Mem@External Device@";
    check({
        {"Frame Mem@Status@{n}", qlx_enc_fmem_storemaxsense, qlx_dec_byte_std, 0x01, -1,
         {"Max Register", "Store Number Sense", "Store Number2 Sense"}},
        {"Frame Mem@Status@File Name Sense", qlx_enc_fmem_filenamesense, nullptr, 0x00, 0x81},
        {"16@Frame Mem@Status@File Name Sense", qlx_enc_fmem_filenamesense, nullptr, 0x00, 0x81},
        {"Frame Mem@Status@Register Status@{n}", kAnyEnc, qlx_dec_fmem_registerstatus, 0x00, 0x80, banks},
        {"Frame Mem@Status@Folder Status@{n}", kAnyEnc, qlx_dec_fmem_folderstatus, 0x00, 0x90, banks},
        {"Frame Mem@Status@Folder Name Sense", qlx_enc_fmem_foldernamesense, qlx_dec_fmem_foldernamesense, 0x00, 0x91},
        {"Frame Mem@Status@FTP Put Info{n}", qlx_enc_fmem_ftpputinfo, nullptr, 0x04, 0x83, {"", "@SWR1", "@SWR2"}},
        {"Frame Mem@Status@FTP Put Reserve{n}", qlx_enc_fmem_ftpputreserve, nullptr, 0x04, 0x84, {"", "@SWR1", "@SWR2"}},
        {"Frame Mem@Recall@Field Invert", qlx_enc_fmem_fieldinvert, nullptr, 0x08, 0x20},
        {"Frame Mem@Clip@Pair@{n}", qlx_enc_fmem_clippair, qlx_dec_byte_std, 0x00, 0x20, {"FM1&2", "FM3&4", "FM5&6", "FM7&8"}},
        {"Frame Mem@Clip@Recall@{o}", qlx_enc_fmem_cliprecall, qlx_dec_fmem_cliprecall, 0x40, -1},
        {"Frame Mem@Clip@Loop@{o}", qlx_enc_fmem_cliploop, qlx_dec_byte_std, 0x00, 0x18},
        {"Frame Mem@Clip@Play@{o}", qlx_enc_fmem_clipplay, qlx_dec_byte_std, 0x41, 0x00},
        {"Frame Mem@Clip@Play@{n}", qlx_enc_fmem_clipplay, qlx_dec_byte_std, 0x41, 0x00, {"FM1&2", "FM3&4", "FM5&6", "FM7&8"}},
        {"Frame Mem@Clip@Out Time@{o}", qlx_enc_fmem_clipouttime, qlx_dec_fmem_clipouttime, 0x42, 0x00},
        {"Frame Mem@Clip@Start TC@{o}", qlx_enc_fmem_clipstarttc, qlx_dec_fmem_clipstarttc, 0x43, 0x00},
        {"Frame Mem@Clip@Stop TC@{o}", qlx_enc_fmem_clipstarttc, qlx_dec_fmem_clipstarttc, 0x44, 0x00},
        {"Frame Mem@Clip@Rec@{p}", qlx_enc_fmem_cliprec, qlx_dec_fmem_cliprec, 0x01, 0x18},
        {"Frame Mem@Clip@Rec Name@{p}", qlx_enc_fmem_cliprecname, qlx_dec_fmem_cliprecname, 0x01, 0x1B},
        {"Frame Mem@Clip@Rec Len@{p}", qlx_enc_fmem_clipreclen, qlx_dec_fmem_clipreclen, 0x01, 0x19},
        {"Frame Mem@Clip@Delete", qlx_enc_fmem_clipdelete, nullptr, 0x03, 0x11},
        {"Frame Mem@Clip@Rename", qlx_enc_fmem_cliprename, nullptr, 0x03, 0x10},
        {"Frame Mem@Clip@Ancillary Playback Enable", qlx_enc_fmem_ancillaryplaybackenable, nullptr, 0x03, 0x14},
        {"Frame Mem@Clip@Internal Table", qlx_enc_fmem_internaltable, nullptr, 0x00, 0x08},
        {"Frame Mem@Clip@Auto Extract@Start", qlx_enc_fmem_autoextract, nullptr, 0x08, 0x30},
        {"Frame Mem@Clip@Auto Extract@Cancel", qlx_enc_fmem_autoextract, nullptr, 0x08, 0x31},
        {"Frame Mem@Folder@Rename", qlx_enc_fmem_folderrename, nullptr, 0x03, 0x20},
        {"Frame Mem@Folder@Delete", qlx_enc_fmem_folderdelete, nullptr, 0x03, 0x21},
        {"Frame Mem@Folder@Move Still", qlx_enc_fmem_foldermovestill, nullptr, 0x03, 0x22},
        {"Frame Mem@Folder@Move Clip", qlx_enc_fmem_foldermoveclip, nullptr, 0x03, 0x23},
        {"Frame Mem@Folder@Freeze Folder Set", qlx_enc_fmem_freesefolderset, qlx_dec_byte_std, 0x03, 0x24},
        {hdd + "Model Name", kAnyEnc, qlx_dec_fmem_hddmodelname, 0x08, 0x11},
        {hdd + "Partition Name@{n}", kAnyEnc, qlx_dec_fmem_hddname, 0x08, 0x15, numbers(1, 15)},
        {hdd + "Directory Name@{n}@1", qlx_enc_fmem_hdddirectoryname, qlx_dec_fmem_hddname, 0x08, 0x17, numbers(1, 15)},
        {hdd + "File Num@{n}", qlx_enc_fmem_hddfilenum, qlx_dec_short_std, 0x08, 0x18,
         [] {
             // The family has one "{n}" but the path ends in two numbers, so both are joined here:
             // "1@0", "1@1" and so on to "15@1", 30 names in all.
             std::vector<std::string> v;
             for (int p = 1; p <= 15; ++p)
                 for (const char* d : {"@0", "@1"})
                     v.push_back(std::to_string(p) + d);
             return v;
         }()},
        {hdd + "{n}", qlx_enc_fmem_hddevent, nullptr, 0x08, -1,
         {"Restore", "Restore Append", "Restore Cancel", "Backup", "Backup Append", "Backup Cancel", "Format",
          "15 Partition Format"}},
        {dev + "{n}", qlx_enc_fmem_vtrevent, nullptr, 0x08, -1,
         {"Backup to DDR/VTR", "Backup to DDR/VTR Cancel", "Restore from DDR/VTR", "Restore from DDR/VTR Cancel"}},
        {dev + "File Name Data", kAnyEnc, qlx_dec_fmem_fmvtrfilename, 0x08, 0x44},
    });
}

}  // namespace
