#include "bridge/swr_mirror.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bridge/notices_fmem.h"
#include "bridge/notices_proc.h"
#include "bridge/snapcache.h"
#include "bridge/swr_items.h"
#include "bridge/swr_setupitems.h"
#include "core/log.h"

namespace {

const int kModule = 257;

// ---- the tree as text ---------------------------------------------------------------------------
// One entry a table: its name, its flags and its rows separated by ";". A row is key ranges
// ("00-0F", "00-03, 10-13") followed by what the row holds:
//   a decoder (B, S, L or a full name), ">table" for the sub-table of the next key byte (a
//   decoder may stand in front of it), "." for a row that only moves the offset, "=KK" for
//   keys that reach the items of key KK, "@N" or "@N+S" for a fixed offset N (stepping S from
//   key to key) instead of the next free place of the table.
// Flags:
//   kEcho  the keys with bit 7 set (the processor's echo of a write) lead to the same items;
//   kMark  this table's key byte carries the absolute mark of its 16-bit and 32-bit items in
//          bit 3 (the standard short encoders mark cmd2, the frame-memory matte and reposition
//          items their first data byte): key k | 8 is the item of key k. Everywhere else bit 3
//          is part of the item's code (the wipe and effects-unit wipe levels carry the mark in
//          cmd1, the resizer's item codes and the crosspoint buses carry none) and every key
//          keeps its own item.
enum { kEcho = 1, kMark = 2 };
struct TableText {
    const char* name;
    unsigned flags;
    const char* rows;
};

const TableText kTree[] = {
    {"QlxEA_tbl", 0,
     "00-07 >QlxME_tbl @0+24667; 14-15 >QlxFMem_tbl @272446+14898; 16-17 >QlxCCR_tbl @382242+882;"
     "1E >QlxVideoProc_tbl @245694; 20 >QlxSetup_tbl @197336; 21 >QlxSnapShot_tbl @0;"
     "28 >QlxFxuLink_tbl @382210"},
    {"QlxME_tbl", kEcho,
     "00-0F S; 10 B; 11 B >QLXCMD1_TransRate_tbl; 15 B; 18 S >QLXCMD1_TransRate_tbl;"
     "1A >QLXCMD1_ClipTrans_tbl; 1B >QLXCMD1_Wipe_tbl; 1C >QLXCMD1_FxuWipe_tbl;"
     "1D >QLXCMD1_FxuWipeCh_byte3_tbl; 1E >QLXCMD1_KeyTrans_tbl; 23 >QLXCMD1_WipeAn_tbl;"
     "25 S >QLXCMD1_TransPatternLimit_tbl; 27 S >QLXCMD1_TransAnalog_tbl; 2B >QLXCMD1_WipeAn_tbl;"
     "2C >QLXCMD1_FxuWipeChAn_byte3_tbl; 2D S >QLXCMD1_TransPatternLimit_tbl;"
     "2E >QLXCMD1_FxuWipeAn_tbl; 2F S >QLXCMD1_TransAnalog_tbl; 30-35 >QLXCMD1_Wash_tbl;"
     "37-3D >QLXCMD1_Wash_tbl; 3F-45 >QLXCMD1_Wash_tbl; 48-4D >QLXCMD1_Wash_tbl;"
     "50-53 >QLXCMD1_ChromaKey_tbl; 57 >QLXCMD1_PtnModifier_byte3_tbl; 58-5B >QLXCMD1_Resizer_tbl;"
     "5F >QLXCMD1_PtnModifier_byte3_tbl; 60 >QLXCMD1_KeyType2_tbl; 62 >QLXCMD1_KeyType1_tbl;"
     "64 >QLXCMD1_KeyType2_tbl; 66 >QLXCMD1_KeyType1_tbl; 68 >QLXCMD1_KeyType2_tbl;"
     "6A >QLXCMD1_KeyType1_tbl; 6C >QLXCMD1_KeyType2_tbl; 6E >QLXCMD1_KeyType1_tbl"},
    {"QLXCMD1_TransRate_tbl", 0, "00-06 >QLXCMD2_Trans_tbl"},
    {"QLXCMD2_Trans_tbl", 0, "00-02 ."},
    {"QLXCMD1_ClipTrans_tbl", 0, "00-01 B; 90-94 S"},
    {"QLXCMD1_Wipe_tbl", 0,
     "00 S; 03-06 B; 10-13 B; 15-1D B; 1F-26 B; 28-2C B; 30-3B B; 40-45 B; 49 B; 80-81 S; 83 B;"
     "86 B; 90-93 B; 95-98 B; 9C-9D B; 9F-A6 B; A8-AC B; B1-B6 B; B9-BB B; C0-C4 B"},
    {"QLXCMD1_FxuWipe_tbl", 0,
     "00 S; 01-06 B; 10 S; 11-16 B; 20 S; 21-26 B; 30 S; 31-36 B; 40 S; 41-46 B"},
    {"QLXCMD1_FxuWipeCh_byte3_tbl", 0,
     "00-03, 10-13, 20-23, 30-33, 40-43 >QLXCMD1_FxuWipeCh_tbl"},
    {"QLXCMD1_FxuWipeCh_tbl", 0, "00-07 B; 0F B; 80 B"},
    {"QLXCMD1_KeyTrans_tbl", 0,
     "00 >QLXCMD2_KeyTransDirection_tbl; 02 B; 03 >QLXCMD3_Trans_tbl;"
     "04 >QLXCMD2_KeyTransKeyOnOff_tbl; 09 qlx_dec_byte_with_numarg1; 0B B"},
    {"QLXCMD2_KeyTransDirection_tbl", 0, "01-04 B"},
    {"QLXCMD3_Trans_tbl", 0, "00-01 B"},
    {"QLXCMD2_KeyTransKeyOnOff_tbl", 0, "01-04 B"},
    {"QLXCMD1_WipeAn_tbl", 0,
     "00-07 S; 09-10 S; 12-14 S; 16-1E S; 21 L; 24-27 S; 29-2C S; 2D L; 36-3D S; 40-41 S;"
     "80-84 S; 89-90 S; 92-94 S; 96-98 S; 9E S; A1 L; A9-AC S; AD L; B6-BD S"},
    {"QLXCMD1_TransPatternLimit_tbl", 0, "04 .; 20 ."},
    {"QLXCMD1_TransAnalog_tbl", 0, "00-05 S"},
    {"QLXCMD1_FxuWipeChAn_byte3_tbl", 0,
     "00-03, 10-13, 20-23, 30-33, 40-43 >QLXCMD1_FxuWipeChAn_tbl"},
    {"QLXCMD1_FxuWipeChAn_tbl", 0, "00-14 S"},
    {"QLXCMD1_FxuWipeAn_tbl", 0, "00-07 S; 10-17 S; 20-27 S; 30-37 S; 40-47 S"},
    {"QLXCMD1_Wash_tbl", kMark,
     "00-01 S; 03-06 B; 08-0A B; 0C-0D B; 10-13 B; 15-1D B; 1F-26 B; 80-85 S; 86 L; 88-8D S;"
     "8E L; 90-92 S; 98-9A S; A0-DF S"},
    {"QLXCMD1_ChromaKey_tbl", kMark, "00-0F B; 80 qlx_dec_data6; 81-87 S; 88 qlx_dec_data6; 89-BF S"},
    {"QLXCMD1_PtnModifier_byte3_tbl", 0,
     "00-03, 10-13, 20-23, 30-33, 40-43 qlx_dec_ptnmodifier"},
    {"QLXCMD1_Resizer_tbl", 0,
     "18 >QLXCMD2_ResizerPushbutton_tbl; 28 >QLXCMD2_ResizerStatus_tbl;"
     "48 >QLXCMD2_ResizerJoystick_tbl; 68 >QLXCMD2_ResizerAnalog_tbl; 78 >QLXCMD2_ResizerMatte_tbl"},
    {"QLXCMD2_ResizerPushbutton_tbl", 0,
     "00 B; 04-07 B; 15-16 B; 18 B; 57 B; 5B B; 68-6A B; C0-C1 B; CC-CD B; D0 B; D2-D5 B"},
    {"QLXCMD2_ResizerStatus_tbl", 0, "00 B; 18-1C B; 58 B; C0 B; E4 B; FF B"},
    {"QLXCMD2_ResizerJoystick_tbl", 0, "28 L; 50 L; 54 L; 70 L; 74 L; 88 L; 98 L; C0 L; C4 L"},
    {"QLXCMD2_ResizerAnalog_tbl", 0,
     "05 S; 08-0B S; 1A-1D S; 20-24 S; 34-3A S; 3C-3E S; 6E S; 70 S; 9A-A0 S; A2 S; A4-AA S"},
    {"QLXCMD2_ResizerMatte_tbl", 0, "00-02 S; 40-42 S; 44-46 S; 48-4A S; 4C-4E S; 60-62 S"},
    {"QLXCMD1_KeyType2_tbl", kMark, "02-07 B; 80-81 S; 87-89 S; 8F S"},
    {"QLXCMD1_KeyType1_tbl", kMark,
     "00-03 B; 05-06 B; 0A-0B B; 0E B; 11-14 B; 16-1B B; 28-29 B; 2B-2C B; 30 B; 36 B; 3B-3E B;"
     "80-94 S; 98-9C S; A0-B4 S; B7-BC S; BF-C4 S; C8-CC S; E0-F4 S; F8-FC S"},
    // cmd1 0x18 is the pattern generator's command with the absolute mark in cmd1: the items of
    // 0x10 (the region holds the generator's items once).
    {"QlxFMem_tbl", kEcho,
     "00 >QlxFMemCtrl_tbl; 01 >QlxFMemProc_tbl; 02 >QlxFMemEdit_tbl; 03 >QlxFMemFile_tbl;"
     "04 >QlxFMemCtrlMem_tbl; 08 >QlxFMemAnProc_tbl; 10 >QlxFMemCtrlPtnGen_tbl;"
     "18 =10; 20 qlx_dec_fmem_outselect; 21 >QlxFMemOutputLock_byte3_tbl;"
     "22 >QlxFMemPlay_byte3_tbl; 23 >QlxFMemReposition_byte3_tbl;"
     "28 >QlxFMemRepositionAn_byte3_tbl; 40 >QlxFMemClipRecall_tbl; 41 >QlxFMemClipPlay_tbl;"
     "42 >QlxFMemClipOutTime_tbl; 43 >QlxFMemClipStartTC_tbl; 44 >QlxFMemClipStopTC_tbl"},
    {"QlxFMemCtrl_tbl", 0,
     "00 B; 08 qlx_dec_fmem_internaltable; 11 S; 12-14 B; 18 >QlxFMemClipLoop_byte4_tbl; 20 B;"
     "22 B; 24 B; 26 B; 80 qlx_dec_fmemregisterstatus; 81 qlx_dec_fmemfilenamesense;"
     "90 qlx_dec_fmemfolderstatus; 91 qlx_dec_fmemfoldernamesense; A0 B"},
    {"QlxFMemClipLoop_byte4_tbl", 0, "00-07 B"},
    {"QlxFMemProc_tbl", 0,
     "00 B; 01 S; 10 qlx_dec_data12; 13 qlx_dec_data10; 18 qlx_dec_data4; 19 qlx_dec_data3;"
     "1B qlx_dec_data6; 20 B; 22 B; 83-85 S"},
    {"QlxFMemEdit_tbl", 0, "00-01 B; 10 B; 13-14 B; 20 B; 23-25 B; 30 B; 40 B; 42 B; 50 B; 60 B"},
    {"QlxFMemFile_tbl", 0,
     "00-01 B; 14 qlx_dec_fmemancillaryplaybackenable; 22 qlx_dec_fmemfoldermovestill; 24 B"},
    {"QlxFMemCtrlMem_tbl", 0, "00 B; 02 B"},
    {"QlxFMemAnProc_tbl", kMark, "00-01 >QLXFMemMatteAn_tbl; 10-11 S; 18-19 S; 20 S; 28 S; 40-43 S; 48-4B S"},
    {"QLXFMemMatteAn_tbl", kMark, "00-02 S; 08-0A S"},
    {"QlxFMemCtrlPtnGen_tbl", kMark,
     "00 S; 03-04 B; 06 B; 10-11 B; 15 B; 17 B; 1A B; 22-23 B; 26 B; 86 L; 8E L; A0 S; A7-A8 S;"
     "AF S; B3-B5 S; BB-BD S; F0 S; F8 S"},
    {"QlxFMemOutputLock_byte3_tbl", 0, "00-07 >QlxFMemOutputLock_tbl"},
    {"QlxFMemOutputLock_tbl", 0, "00 B"},
    {"QlxFMemPlay_byte3_tbl", 0, "00-07 >QlxFMemPlay_tbl"},
    {"QlxFMemPlay_tbl", 0, "00-04 B; 05 qlx_dec_fmemcreateclipdata"},
    {"QlxFMemReposition_byte3_tbl", 0, "00-07 >QlxFMemReposition_tbl"},
    {"QlxFMemReposition_tbl", 0, "00-02 B"},
    {"QlxFMemRepositionAn_byte3_tbl", 0, "00-07 >QlxFMemRepositionAn_tbl"},
    {"QlxFMemRepositionAn_tbl", kMark, "80 L; 88 L"},
    {"QlxFMemClipRecall_tbl", 0, "00-07 qlx_dec_data8"},
    {"QlxFMemClipPlay_tbl", 0, "00-07 B; 80 B; 82 B; 84 B; 86 B"},
    {"QlxFMemClipOutTime_tbl", 0, "00-07 qlx_dec_data3"},
    {"QlxFMemClipStartTC_tbl", 0, "00-07 qlx_dec_data3"},
    {"QlxFMemClipStopTC_tbl", 0, "00-07 qlx_dec_data3"},
    {"QlxCCR_tbl", kEcho,
     "00 >QlxCCRCcr_tbl; 01 >QlxCCRInputProc_tbl; 10 >QlxCCRPrimCcr_tbl; 11 >QlxCCR2ndCcr_tbl;"
     "12 >QlxCCRRGBClip_tbl; 13 >QlxCCRLumProc_tbl; 14 >QlxCCROutProc_tbl;"
     "15 >QlxCCROuterOutProc_tbl; 16 >QlxCCRSpotCcr_tbl; 17 >QlxCCRYUVClip_tbl;"
     "21 >QlxCCRAnInputProc_tbl; 30 >QlxCCRAnPrimCcr_tbl; 31 >QlxCCRAn2ndCcr_tbl;"
     "32 >QlxCCRAnRGBClip_tbl; 33 >QlxCCRAnLumProc_tbl; 34 >QlxCCRAnOutProc_tbl;"
     "35 >QlxCCRAnOuterProc_tbl; 36 >QlxCCRAnSpotCcr_tbl; 37 >QlxCCRAnYUVClip_tbl;"
     "41 >QlxCCRPattern1_tbl; 42 >QlxCCRPattern2_tbl; 51 >QlxCCRAnPattern1_tbl;"
     "52 >QlxCCRAnPattern2_tbl; 53 >QlxCCRAnBox1_tbl; 54 >QlxCCRAnBox2_tbl"},
    {"QlxCCRCcr_tbl", 0, "00-01 B"},
    {"QlxCCRInputProc_tbl", 0, "00-01 B"},
    {"QlxCCRRGBClip_tbl", 0, "00-01 B"},
    {"QlxCCROutProc_tbl", 0, "00-01 B"},
    {"QlxCCROuterOutProc_tbl", 0, "00-01 B"},
    {"QlxCCRYUVClip_tbl", 0, "00-01 B"},
    {"QlxCCRPrimCcr_tbl", 0, "00-01 B; 10-12 B"},
    {"QlxCCR2ndCcr_tbl", 0, "00-01 B; 10-12 B"},
    {"QlxCCRLumProc_tbl", 0, "00-01 B; 10-11 B; 20 B"},
    {"QlxCCRSpotCcr_tbl", 0, "00-01 B; 10-12 B; 31-32 B"},
    {"QlxCCRAnInputProc_tbl", kMark, "00-04 S; 08-0C S"},
    {"QlxCCRAnOutProc_tbl", kMark, "00-04 S; 08-0C S"},
    {"QlxCCRAnOuterProc_tbl", kMark, "00-04 S; 08-0C S"},
    {"QlxCCRAnBox1_tbl", kMark, "00-04 S; 08-0C S"},
    {"QlxCCRAnBox2_tbl", kMark, "00-04 S; 08-0C S"},
    {"QlxCCRAnPrimCcr_tbl", kMark,
     "00-03 S; 08-0B S; 10-13 S; 18-1B S; 20-23 S; 28-2B S; 30-33 S; 38-3B S"},
    {"QlxCCRAn2ndCcr_tbl", kMark,
     "00-02 S; 08-0A S; 10-12 S; 18-1A S; 20-22 S; 28-2A S; 30-32 S; 38-3A S; 40-42 S; 48-4A S;"
     "50-52 S; 58-5A S"},
    {"QlxCCRAnRGBClip_tbl", kMark, "00-03 S; 08-0B S; 10-13 S; 18-1B S"},
    {"QlxCCRAnLumProc_tbl", kMark,
     "00-01 S; 08-09 S; 10-11 S; 18-19 S; 20-21 S; 28-29 S; 30-31 S; 38-39 S; 40-42 S; 48-4A S;"
     "50-52 S; 58-5A S; 60-62 S; 68-6A S; 70-72 S; 78-7A S; 80-82 S; 88-8A S; 90-92 S; 98-9A S;"
     "A0-A3 S; A8-AB S"},
    {"QlxCCRAnSpotCcr_tbl", kMark,
     "00-02 S; 08-0A S; 10-13 S; 18-1B S; 20-22 S; 28-2A S; 30-32 S; 38-3A S"},
    {"QlxCCRAnYUVClip_tbl", kMark, "00, 08, 10, 18, 20, 28, 30, 38, 40, 48, 50, 58 S"},
    {"QlxCCRPattern1_tbl", 0, "00 S; 03 B; 06 B; 15 B; 17 B; 22-23 B; FF B"},
    {"QlxCCRPattern2_tbl", 0, "00 S; 03 B; 06 B; 15 B; 17 B; 22-23 B; FF B"},
    {"QlxCCRAnPattern1_tbl", kMark,
     "86 L; 8E L; A0 S; A7-A8 S; AF S; B1 S; B3-B5 S; B9 S; BB-BD S; F0 S; F8 S"},
    {"QlxCCRAnPattern2_tbl", kMark,
     "86 L; 8E L; A0 S; A7-A8 S; AF S; B1 S; B3-B5 S; B9 S; BB-BD S; F0 S; F8 S"},
    // A bus's 38-byte slot holds the byte item and the five levels; cmd1 0x28-0x2C are the
    // levels with the absolute mark (bit 3) and reach the same items.
    {"QlxVideoProc_tbl", kEcho,
     "00 qlx_dec_byte_vproc @0; 20-24 qlx_dec_short_vproc @4+5; 28-2C =20"},
    {"QlxSetup_tbl", kEcho,
     "00 B; 02 >QLXCMD1_SafeTitle_tbl; 08 >QlxFMemSetup_tbl; 09 B; 0A qlx_dec_remoteassign;"
     "0B qlx_dec_auxcontrol; 10 >QLXCMD1_SysSetup_tbl; 11 >QLXCMD1_TransSetup_tbl;"
     "12 >QLXCMD1_OpeSetup_tbl; 13 qlx_dec_byte_with_numarg1; 17 >QLXCMD1_GPI_InOut_tbl;"
     "18 qlx_dec_byte_with_numarg1; 1A >QLXCMD1_FCSetup_tbl; 1B >QLXCMD1_SelfDiagnosis_tbl;"
     "20 >QLXCMD1_VProcSetup_tbl; 24 qlx_dec_wipesoftedgedefault; 30 qlx_dec_xptassign;"
     "31 qlx_dec_buslinktableslaveinfo; 35 qlx_dec_xptsource_name; 38 qlx_dec_byte_with_numarg1;"
     "3D >QLXCMD1_XptConfigSetup_tbl; 3E qlx_dec_byte_with_numarg1;"
     "3F >QLXCMD1_ThrDMode3DConfig_tbl; 50 >QLXCMD1_FxuType_tbl; 51 >QLXCMD1_FxuSdiAssign_tbl;"
     "52 >QLXCMD1_FxuOverride_tbl; 53 qlx_dec_fxuchassign; 54 B;"
     "B2 qlx_dec_buslinktableinfo; B3 qlx_dec_outassign_reentry; B4 qlx_dec_outassign_aux;"
     "B9 qlx_dec_xptsource_color; FE qlx_dec_errorstatus"},
    // Items of every switcher output or input (safe title, input and output processing, 3D
    // input links) take the output or input as their index: their runs are the longer ones.
    {"QLXCMD1_SafeTitle_tbl", kMark,
     "00-09 qlx_dec_byte_with_output; 80-82 qlx_dec_short_with_output;"
     "88-8A qlx_dec_short_with_output"},
    {"QlxFMemSetup_tbl", 0,
     "00 B; 10 B; 11 qlx_dec_modelname; 12 B; 14 B; 15 qlx_dec_data8_with_numarg1;"
     "16 qlx_dec_byte_with_numarg1; 17 qlx_dec_hdddirectoryname; 18 qlx_dec_fmem_hddfilenum;"
     "1A-1E qlx_dec_fmem_hddevent; 20 qlx_dec_fmem_fieldinvert; 2A qlx_dec_fmem_hddevent;"
     "2C qlx_dec_fmem_hddevent; 2E qlx_dec_fmem_hddevent; 30 qlx_dec_fmem_autoextractevent;"
     "40-43 qlx_dec_fmem_vtrevent; 44 qlx_dec_data8"},
    {"QLXCMD1_SysSetup_tbl", 0,
     "00-05 B; 06 qlx_dec_videoformat; 07 qlx_dec_screenformat; 09-0A B; 0B qlx_dec_autoload_exist;"
     "0C qlx_dec_autoload_start; 20-21 S; 40 qlx_dec_fileprocessprogress;"
     "48-4A qlx_dec_fmem_hddprogress; 50-53 qlx_dec_fmem_autoextractprogress"},
    {"QLXCMD1_TransSetup_tbl", 0,
     "00-01 B; 0A-0B qlx_dec_byte_with_input; 0C B; 0D-0F qlx_dec_byte_with_output;"
     "2A qlx_dec_data7_with_numarg1; 2C-2D qlx_dec_data3_with_numarg1; 50-51 B; 54 L;"
     "60 qlx_dec_regionconfig; 88 qlx_dec_data3; 89-8B qlx_dec_short_with_output; 8C S"},
    {"QLXCMD1_OpeSetup_tbl", 0,
     "00 qlx_dec_byte_with_numarg1; 01 qlx_dec_bustoggle; 02-09 qlx_dec_byte_with_numarg1;"
     "0A qlx_dec_meconfig; 0B qlx_dec_meoutputassign; 0C qlx_dec_pgmpvwbkgdbusassign;"
     "0D qlx_dec_pgmpvwkeysetup; 0E qlx_dec_keypvwmode; 0F qlx_dec_dskbussignalassign;"
     "10 qlx_dec_dskautodropmode; 11 qlx_dec_byte_with_numarg1; 12 S; 13 qlx_dec_byte_with_numarg1;"
     "15 qlx_dec_sideflagsaspect; 17-1B B; 1E qlx_dec_sideflags_width"},
    {"QLXCMD1_GPI_InOut_tbl", 0,
     "00 qlx_dec_GpiInTrriger; 01 qlx_dec_GpiInOutAction; 02 qlx_dec_GpiOutTrriger;"
     "03 qlx_dec_GpiInOutAction; 04 qlx_dec_FCInOutAction; 10 qlx_dec_gpi_linkmasterevent;"
     "11 qlx_dec_gpi_linkmasterdelay; 12 qlx_dec_gpi_linkbusselect; 14 B"},
    {"QLXCMD1_FCSetup_tbl", 0,
     "00 qlx_dec_data6; 01-07 qlx_dec_byte_with_numarg1; 08 qlx_dec_short_with_numarg1;"
     "09 qlx_dec_byte_with_numarg1; 0A qlx_dec_short_with_numarg1; 0B-14 qlx_dec_byte_with_numarg1;"
     "16 qlx_dec_data9; 17 qlx_dec_byte_with_numarg1"},
    {"QLXCMD1_SelfDiagnosis_tbl", 0,
     "00-09 qlx_dec_selfdiagnosis; 0A qlx_dec_data4_with_numarg1; 0B-0D qlx_dec_selfdiagnosis"},
    {"QLXCMD1_VProcSetup_tbl", kMark,
     "00 B; 10 qlx_dec_byte_with_input; 80-84 qlx_dec_short_with_input;"
     "88-8C qlx_dec_short_with_input"},
    {"QLXCMD1_XptConfigSetup_tbl", 0, "00-01 B"},
    {"QLXCMD1_FxuType_tbl", 0, "00-01 B"},
    {"QLXCMD1_FxuOverride_tbl", 0, "00-01 B"},
    {"QLXCMD1_ThrDMode3DConfig_tbl", 0,
     "00 B; 01-02 qlx_dec_byte_with_input; 03 qlx_dec_byte_with_numarg1"},
    {"QLXCMD1_FxuSdiAssign_tbl", 0, "00-17 qlx_dec_byte_with_numarg1"},
    // The snapshot block keeps its items in places of their own, hence the fixed offsets.
    {"QlxSnapShot_tbl", kEcho,
     "00 qlx_dec_ssstorerecall @384010; 08 >QlxSnapShot_attrib_tbl @384138;"
     "09 >QlxSnapShot_KeyShare_tbl @384006; 10 qlx_dec_ssstorerecall @384074;"
     "41 >QlxKF_PathTypeMain_tbl @302242; 43 >QlxKF_XptMain_tbl @302242;"
     "53 >QlxSnapShot_attrib_tbl @384138; 55-56 >QlxSnapShot_ptno_tbl @0;"
     "61 >QlxKF_analog_tbl @302242; 69 >QlxKF_analog_tbl @302242"},
    // The attribute decoders keep their data in the snapshot caches; only the current register
    // has a mirror item. The pattern-number commands carry every cmd2 one higher.
    {"QlxSnapShot_attrib_tbl", 0,
     "00 qlx_dec_ss_empty_sense @0; 01 qlx_dec_ss_lock_attrib @0; 02 qlx_dec_ss_dissolve_attrib @0;"
     "03 qlx_dec_ss_gpi_attrib @0; 04 qlx_dec_ss_at_attrib @0; 06 qlx_dec_ss_xpt_attrib @0;"
     "08 qlx_dec_ss_duration_attrib @0; 0D qlx_dec_ss_reg_label @0; 0E qlx_dec_ss_current_reg @0;"
     "10 qlx_dec_ss_clip_event_attrib @0; 11 qlx_dec_ss_autoplay_attrib @0;"
     "12 qlx_dec_ss_loop_attrib @0; 13 qlx_dec_ss_name_attrib @0; 14 qlx_dec_ss_start_tc_attrib @0;"
     "15 qlx_dec_ss_stop_tc_attrib @0; 80 qlx_dec_ss_register_status @0;"
     "86-87 qlx_dec_ss_sub_lock_attrib @0; 88 qlx_dec_ss_lock_status @0"},
    {"QlxSnapShot_ptno_tbl", 0,
     "00 qlx_dec_ss_pattern_no @0; 01 qlx_dec_ss_empty_sense @0; 02 qlx_dec_ss_lock_attrib @0;"
     "03 qlx_dec_ss_dissolve_attrib @0; 04 qlx_dec_ss_gpi_attrib @0; 05 qlx_dec_ss_at_attrib @0;"
     "07 qlx_dec_ss_xpt_attrib @0; 09 qlx_dec_ss_duration_attrib @0; 0E qlx_dec_ss_reg_label @0;"
     "11 qlx_dec_ss_clip_event_attrib @0; 12 qlx_dec_ss_autoplay_attrib @0;"
     "13 qlx_dec_ss_loop_attrib @0; 14 qlx_dec_ss_name_attrib @0; 15 qlx_dec_ss_start_tc_attrib @0;"
     "16 qlx_dec_ss_stop_tc_attrib @0; 81 qlx_dec_ss_register_status @0;"
     "87-88 qlx_dec_ss_sub_lock_attrib @0; 89 qlx_dec_ss_lock_status @0"},
    {"QlxSnapShot_KeyShare_tbl", 0, "00 B"},
    {"QlxKF_PathTypeMain_tbl", 0, "01-10 >QlxKF_PathTypeSub_tbl @0+4704"},
    {"QlxKF_XptMain_tbl", 0, "01-10 >QlxKF_XptSub_tbl @0+4704"},
    {"QlxKF_analog_tbl", 0, "01-10 >QlxKF_Sub_analog_tbl @0+4704"},
    // Parameter slots: see kfpath_layout().
    {"QlxKF_PathTypeSub_tbl", 0,
     "12-1A, 1C-25, 2E-6B, 6E-75, 82-84, 88-99, B4-B5, C9-D8, DA-DB, FF qlx_dec_kfpathtype"},
    {"QlxKF_XptSub_tbl", 0,
     "2E-65, 68-69, 82-84, 87-99, B4-B5, C9-D1, D3-D6, D9-DA, FF qlx_dec_kfpathXpt"},
    {"QlxKF_Sub_analog_tbl", 0,
     "12-1A, 1C-25, 2E-5D, 66-6B, 6E-75, 82-84, 88-99, B4-B5, C9-D8, DA-DB, FF >QlxKF_Sub_an_aid_tbl"},
    {"QlxKF_Sub_an_aid_tbl", 0, "01-03 S @5+5"},
    {"QlxFxuLink_tbl", 0,
     "20 qlx_encdec_fxulchallocinfo; 22 qlx_dec_data4; 23 S; 28 qlx_dec_fxulextprockey;"
     "29 qlx_dec_fxulfmfeed; A0 =20; A3 =23; A8 =28; A9 =29"},
};

// ---- decoders by name -----------------------------------------------------------------------

// Decoders the tree names. Those of other modules start without a function (the bridge refuses
// their addresses until swr_mirror_set_decoder supplies one); their rows still keep room for
// the items those modules describe (0 for notices that keep no item).
struct DecName {
    const char* name;
    BridgeDecFunc fn;
    long room;  // bytes of the item or run; -1: take it from swr_items_run_size
};

#define MINE(f) {#f, f, -1}
DecName g_decs[] = {
    {"B", qlx_dec_byte, -1}, {"S", qlx_dec_short, -1}, {"L", qlx_dec_long, -1},
    MINE(qlx_dec_data3), MINE(qlx_dec_data4), MINE(qlx_dec_data6), MINE(qlx_dec_data8),
    MINE(qlx_dec_data9), MINE(qlx_dec_data10), MINE(qlx_dec_data12),
    MINE(qlx_encdec_fxulchallocinfo), MINE(qlx_dec_videoformat), MINE(qlx_dec_fxulfmfeed),
    MINE(qlx_dec_fxulextprockey), MINE(qlx_dec_byte_with_numarg1),
    MINE(qlx_dec_short_with_numarg1), MINE(qlx_dec_byte_with_input),
    MINE(qlx_dec_short_with_input), MINE(qlx_dec_byte_with_output),
    MINE(qlx_dec_short_with_output), MINE(qlx_dec_data3_with_numarg1),
    MINE(qlx_dec_data4_with_numarg1), MINE(qlx_dec_data8_with_numarg1), MINE(qlx_dec_meconfig),
    MINE(qlx_dec_bustoggle), MINE(qlx_dec_screenformat), MINE(qlx_dec_meoutputassign),
    MINE(qlx_dec_dskautodropmode), MINE(qlx_dec_pgmpvwbkgdbusassign),
    MINE(qlx_dec_pgmpvwkeysetup), MINE(qlx_dec_keypvwmode), MINE(qlx_dec_dskbussignalassign),
    MINE(qlx_dec_wipesoftedgedefault), MINE(qlx_dec_fxuchassign), MINE(qlx_dec_byte_vproc),
    MINE(qlx_dec_short_vproc), MINE(qlx_dec_remoteassign), MINE(qlx_dec_auxcontrol),
    MINE(qlx_dec_fmem_outselect), MINE(qlx_dec_fmemregisterstatus),
    MINE(qlx_dec_fmemfolderstatus), MINE(qlx_dec_fmemfoldernamesense),
    MINE(qlx_dec_hdddirectoryname), MINE(qlx_dec_fmem_hddfilenum), MINE(qlx_dec_sideflags_width),
    MINE(qlx_dec_ptnmodifier), MINE(qlx_dec_sideflagsaspect), MINE(qlx_dec_fmemcreateclipdata),
    MINE(qlx_dec_GpiInTrriger), MINE(qlx_dec_GpiOutTrriger), MINE(qlx_dec_GpiInOutAction),
    MINE(qlx_dec_FCInOutAction), MINE(qlx_dec_gpi_linkmasterevent),
    MINE(qlx_dec_gpi_linkmasterdelay), MINE(qlx_dec_gpi_linkbusselect),
    MINE(qlx_dec_ssstorerecall), MINE(qlx_dec_modelname), MINE(qlx_dec_regionconfig),
    MINE(qlx_dec_ss_current_reg), MINE(qlx_dec_kfpathXpt), MINE(qlx_dec_kfpathtype),
    // Set-up items that feed the set-up caches.
    {"qlx_dec_xptsource_name", qlx_dec_xptsource_name, 129 * 22},
    {"qlx_dec_xptassign", qlx_dec_xptassign, 129 * 9},
    {"qlx_dec_data7_with_numarg1", qlx_dec_data7_with_numarg1, SWR_BUSLINK_LINKS * 10},
    {"qlx_dec_buslinktableslaveinfo", qlx_dec_buslinktableslaveinfo, SWR_BUSLINK_TABLES * 1152},
    {"qlx_dec_buslinktableinfo", qlx_dec_buslinktableinfo, SWR_BUSLINK_TABLES * 1152},
    {"qlx_dec_outassign_reentry", qlx_dec_outassign_reentry, 0},
    {"qlx_dec_outassign_aux", qlx_dec_outassign_aux, 0},
    {"qlx_dec_xptsource_color", qlx_dec_xptsource_color, 0},
    // Snapshot notices: the snapshot caches, no item.
    {"qlx_dec_ss_empty_sense", qlx_dec_ss_empty_sense, 0},
    {"qlx_dec_ss_lock_attrib", qlx_dec_ss_lock_attrib, 0},
    {"qlx_dec_ss_dissolve_attrib", qlx_dec_ss_dissolve_attrib, 0},
    {"qlx_dec_ss_gpi_attrib", qlx_dec_ss_gpi_attrib, 0},
    {"qlx_dec_ss_at_attrib", qlx_dec_ss_at_attrib, 0},
    {"qlx_dec_ss_xpt_attrib", qlx_dec_ss_xpt_attrib, 0},
    {"qlx_dec_ss_duration_attrib", qlx_dec_ss_duration_attrib, 0},
    {"qlx_dec_ss_reg_label", qlx_dec_ss_reg_label, 0},
    {"qlx_dec_ss_clip_event_attrib", qlx_dec_ss_clip_event_attrib, 0},
    {"qlx_dec_ss_autoplay_attrib", qlx_dec_ss_autoplay_attrib, 0},
    {"qlx_dec_ss_loop_attrib", qlx_dec_ss_loop_attrib, 0},
    {"qlx_dec_ss_name_attrib", qlx_dec_ss_name_attrib, 0},
    {"qlx_dec_ss_start_tc_attrib", qlx_dec_ss_start_tc_attrib, 0},
    {"qlx_dec_ss_stop_tc_attrib", qlx_dec_ss_stop_tc_attrib, 0},
    {"qlx_dec_ss_register_status", qlx_dec_ss_register_status, 0},
    {"qlx_dec_ss_sub_lock_attrib", qlx_dec_ss_sub_lock_attrib, 0},
    {"qlx_dec_ss_lock_status", qlx_dec_ss_lock_status, 0},
    {"qlx_dec_ss_pattern_no", qlx_dec_ss_pattern_no, 0},
    // Frame-memory, auto-load, error, progress and self-diagnosis notices: no item.
    {"qlx_dec_fmem_internaltable", qlx_dec_fmem_internaltable, 0},
    {"qlx_dec_fmemfilenamesense", qlx_dec_fmemfilenamesense, 0},
    {"qlx_dec_fmemancillaryplaybackenable", qlx_dec_fmemancillaryplaybackenable, 0},
    {"qlx_dec_fmemfoldermovestill", qlx_dec_fmemfoldermovestill, 0},
    {"qlx_dec_fmem_hddevent", qlx_dec_fmem_hddevent, 0},
    {"qlx_dec_fmem_fieldinvert", qlx_dec_fmem_fieldinvert, 0},
    {"qlx_dec_fmem_autoextractevent", qlx_dec_fmem_autoextractevent, 0},
    {"qlx_dec_fmem_vtrevent", qlx_dec_fmem_vtrevent, 0},
    {"qlx_dec_autoload_exist", qlx_dec_autoload_exist, 0},
    {"qlx_dec_autoload_start", qlx_dec_autoload_start, 0},
    {"qlx_dec_fileprocessprogress", qlx_dec_fileprocessprogress, 0},
    {"qlx_dec_fmem_hddprogress", qlx_dec_fmem_hddprogress, 0},
    {"qlx_dec_fmem_autoextractprogress", qlx_dec_fmem_autoextractprogress, 0},
    {"qlx_dec_errorstatus", qlx_dec_errorstatus, 0},
    {"qlx_dec_selfdiagnosis", nullptr, 0},
};
#undef MINE

DecName* find_dec(const std::string& name)
{
    for (DecName& d : g_decs)
        if (name == d.name)
            return &d;
    return nullptr;
}

long dec_room(const DecName* d)
{
    if (d->room >= 0)
        return d->room;
    return swr_items_run_size((const void*)d->fn);
}

// ---- parsed rows and layout -------------------------------------------------------------------

struct Row {
    std::vector<int> keys;
    DecName* dec = nullptr;
    int sub = -1;       // table index
    bool dot = false;
    int alias = -1;     // key whose row these keys copy
    long fixed = -1;    // fixed offset of the first key, or -1
    long step = 0;      // offset step from key to key with a fixed offset
};

struct Table {
    std::string name;
    bool alike = false;  // kEcho
    bool marked = false; // kMark
    std::vector<Row> rows;
    long size = -1;  // -2 while being computed
};

std::vector<Table> g_tables;
// Every table's 256 rows lie in one pool (see place_tables); g_rows[t] is table t's row 0.
const long kPoolRows = QLX_TABLE_COUNT * 360L;
alignas(4096) BridgeTblRow_t g_pool[kPoolRows];
BridgeTblRow_t* g_rows[QLX_TABLE_COUNT];
bool g_built = false;
bool g_ok = false;

const long kDotRoom = 5;  // an offset-only row keeps room for a 16-bit item

int table_index(const std::string& name)
{
    for (size_t i = 0; i < g_tables.size(); ++i)
        if (g_tables[i].name == name)
            return (int)i;
    return -1;
}

std::string trim(const std::string& s)
{
    size_t a = s.find_first_not_of(" ");
    size_t b = s.find_last_not_of(" ");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool fail(const char* what, const std::string& where)
{
    Log_Output(3, kModule, "swr_mirror_init: %s [%s].", what, where.c_str());
    return false;
}

// Key list at the front of a row text ("00-03, 10-13 rest"); the rest is left in *rest.
bool parse_keys(const std::string& text, std::vector<int>* keys, std::string* rest)
{
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ','))
            ++i;
        if (i + 2 > text.size() || !isxdigit((unsigned char)text[i]) ||
            !isxdigit((unsigned char)text[i + 1]) ||
            (i + 2 < text.size() && text[i + 2] != ' ' && text[i + 2] != ',' && text[i + 2] != '-'))
            break;
        int lo = (int)strtol(text.substr(i, 2).c_str(), nullptr, 16);
        int hi = lo;
        i += 2;
        if (i < text.size() && text[i] == '-') {
            hi = (int)strtol(text.substr(i + 1, 2).c_str(), nullptr, 16);
            i += 3;
        }
        for (int k = lo; k <= hi; ++k)
            keys->push_back(k);
    }
    *rest = trim(text.substr(i));
    return !keys->empty();
}

bool parse_row(const std::string& text, Row* row)
{
    std::string rest;
    if (!parse_keys(text, &row->keys, &rest))
        return fail("bad keys", text);
    size_t pos = 0;
    while (pos < rest.size()) {
        size_t end = rest.find(' ', pos);
        std::string tok = rest.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? rest.size() : end + 1;
        if (tok.empty())
            continue;
        if (tok[0] == '>') {
            row->sub = table_index(tok.substr(1));
            if (row->sub < 0)
                return fail("no table", tok);
        } else if (tok == ".") {
            row->dot = true;
        } else if (tok[0] == '=') {
            row->alias = (int)strtol(tok.c_str() + 1, nullptr, 16);
        } else if (tok[0] == '@') {
            char* e = nullptr;
            row->fixed = strtol(tok.c_str() + 1, &e, 10);
            if (*e == '+')
                row->step = strtol(e + 1, nullptr, 10);
        } else {
            row->dec = find_dec(tok);
            if (!row->dec)
                return fail("no decoder", tok);
        }
    }
    return true;
}

bool parse_all()
{
    g_tables.clear();
    for (const TableText& t : kTree) {
        Table tb;
        tb.name = t.name;
        tb.alike = (t.flags & kEcho) != 0;
        tb.marked = (t.flags & kMark) != 0;
        g_tables.push_back(tb);
    }
    for (size_t i = 0; i < g_tables.size(); ++i) {
        std::string all = kTree[i].rows;
        size_t p = 0;
        while (p < all.size()) {
            size_t e = all.find(';', p);
            std::string part = trim(all.substr(p, e == std::string::npos ? std::string::npos : e - p));
            p = e == std::string::npos ? all.size() : e + 1;
            if (part.empty())
                continue;
            Row r;
            if (!parse_row(part, &r))
                return false;
            g_tables[i].rows.push_back(r);
        }
    }
    return true;
}

long table_size(int t);

// Room one key of a row takes: its sub-table's block, or its item or run.
long row_room(const Row& r)
{
    if (r.sub >= 0)
        return table_size(r.sub);
    if (r.dot)
        return kDotRoom;
    return r.dec ? dec_room(r.dec) : 0;
}

// Key-frame parameter slots: one slot index for every parameter key of the three parameter
// tables; a 12-byte slot each (crosspoint item at byte 4, path type at byte 8), then a 20-byte
// analog slot each.
std::map<int, int> g_kfslot;

void kfpath_slots()
{
    g_kfslot.clear();
    const char* names[] = {"QlxKF_PathTypeSub_tbl", "QlxKF_XptSub_tbl", "QlxKF_Sub_analog_tbl"};
    bool used[256] = {};
    for (const char* n : names)
        for (const Row& r : g_tables[table_index(n)].rows)
            for (int k : r.keys)
                used[k] = true;
    int s = 0;
    for (int k = 0; k < 256; ++k)
        if (used[k])
            g_kfslot[k] = s++;
}

long kf_offset(const std::string& table, int key)
{
    long slot = g_kfslot.at(key);
    long nslots = (long)g_kfslot.size();
    if (table == "QlxKF_PathTypeSub_tbl")
        return slot * 12 + 8 - 3;  // the item's value byte sits at slot byte 8
    if (table == "QlxKF_XptSub_tbl")
        return slot * 12 + 4 - 3;
    return nslots * 12 + slot * 20;
}

bool is_kf_param(const std::string& n)
{
    return n == "QlxKF_PathTypeSub_tbl" || n == "QlxKF_XptSub_tbl" || n == "QlxKF_Sub_analog_tbl";
}

bool is_marked_width(BridgeDecFunc f)
{
    return f == qlx_dec_short || f == qlx_dec_long || f == qlx_dec_data6 ||
           f == qlx_dec_short_with_numarg1 || f == qlx_dec_short_with_input ||
           f == qlx_dec_short_with_output;
}

// Lays one table out: offsets of its rows, and its size (the end of the furthest run).
long table_size(int t)
{
    Table& tb = g_tables[t];
    if (tb.size >= 0)
        return tb.size;
    if (tb.size == -2)
        return 0;  // a loop in the text; the checks below report it
    tb.size = -2;
    BridgeTblRow_t* rows = g_rows[t];  // still zero: the pool is written once
    long cursor = 0, extent = 0;
    for (const Row& r : tb.rows) {
        long room = row_room(r);
        for (size_t i = 0; i < r.keys.size(); ++i) {
            int k = r.keys[i];
            BridgeTblRow_t& row = rows[k];
            if (r.alias >= 0) {
                row = rows[r.alias + (int)i];
                continue;
            }
            // A 16-bit or 32-bit item addressed with its absolute mark is the item of the same
            // key without the mark, in the tables whose key carries the mark.
            if (tb.marked && r.fixed < 0 && (k & 0x08) && r.dec &&
                is_marked_width(r.dec->fn) && rows[k & ~0x08].dec == r.dec->fn &&
                !rows[k & ~0x08].sub) {
                row = rows[k & ~0x08];
                continue;
            }
            long off;
            if (is_kf_param(tb.name))
                off = kf_offset(tb.name, k);
            else if (r.fixed >= 0)
                off = r.fixed + (long)i * r.step;
            else {
                off = cursor;
                cursor += room;
            }
            row.offset = (int32_t)off;
            row.dec = r.dec ? r.dec->fn : nullptr;
            row.sub = r.sub >= 0 ? g_rows[r.sub] : nullptr;
            if (off + room > extent)
                extent = off + room;
        }
    }
    if (is_kf_param(tb.name))
        extent = (long)g_kfslot.size() * 32;
    if (tb.alike)
        for (int k = 0; k < 0x80; ++k)
            if (rows[k].sub || rows[k].dec || rows[k].offset)
                rows[k | 0x80] = rows[k];
    tb.size = extent;
    return extent;
}

// Places the tables in the pool. A walk may read any of a table's 256 rows, so no table's
// window may hold rows that another table uses; windows do overlap where both are unused, and
// unused rows are never written, so they take no resident memory. A table's used rows stay
// within one page where they fit: the resident part is about a page a table, not 10 KB.
bool place_tables()
{
    const long kPage = 4096, kRow = (long)sizeof(BridgeTblRow_t);
    long used_end = 0;    // first row after every placed table's used rows
    long window_end = 0;  // first row after every placed window
    for (size_t t = 0; t < g_tables.size(); ++t) {
        int lo = 256, hi = -1;
        for (const Row& r : g_tables[t].rows)
            for (int k : r.keys) {
                // an echoing table copies its keys below 0x80 to their echo keys
                int top = g_tables[t].alike && k < 0x80 ? k | 0x80 : k;
                lo = std::min(lo, k);
                hi = std::max(hi, top);
            }
        if (hi < 0)
            lo = hi = 0;
        long base = std::max(used_end, window_end - lo);
        long first = (base + lo) * kRow, last = (base + hi + 1) * kRow - 1;
        if (first / kPage != last / kPage && last - first < kPage)
            base = ((first / kPage + 1) * kPage + kRow - 1) / kRow - lo;
        if (base + 256 > kPoolRows)
            return fail("row pool too small", g_tables[t].name);
        g_rows[t] = g_pool + base;
        used_end = base + hi + 1;
        window_end = base + 256;
    }
    return true;
}

bool build()
{
    if (!parse_all())
        return false;
    if ((int)g_tables.size() != QLX_TABLE_COUNT)
        return fail("table count", std::to_string(g_tables.size()));
    if (!place_tables())
        return false;
    kfpath_slots();
    for (size_t t = 0; t < g_tables.size(); ++t)
        table_size((int)t);
    return true;
}

void refresh_decoder(const DecName* d)
{
    for (size_t t = 0; t < g_tables.size(); ++t)
        for (const Row& r : g_tables[t].rows)
            if (r.dec == d) {
                for (int k : r.keys) {
                    g_rows[t][k].dec = d->fn;
                    if (g_tables[t].alike && k < 0x80)
                        g_rows[t][k | 0x80].dec = d->fn;
                }
            }
}

}  // namespace

int swr_mirror_init()
{
    if (!g_built) {
        g_built = true;
        g_ok = build();
    }
    if (!g_ok)
        return -1;
    QlxEA_tbl = g_rows[0];
    return 0;
}

const BridgeTblRow_t* swr_mirror_table(const char* name)
{
    swr_mirror_init();
    int i = name ? table_index(name) : -1;
    return i < 0 ? nullptr : g_rows[i];
}

const char* swr_mirror_table_name(int i)
{
    swr_mirror_init();
    return i >= 0 && i < (int)g_tables.size() ? g_tables[i].name.c_str() : nullptr;
}

long swr_mirror_table_size(const char* name)
{
    swr_mirror_init();
    int i = name ? table_index(name) : -1;
    return i < 0 ? -1 : g_tables[i].size;
}

int swr_mirror_set_decoder(const char* name, BridgeDecFunc dec)
{
    swr_mirror_init();
    DecName* d = name ? find_dec(name) : nullptr;
    if (!d)
        return -1;
    d->fn = dec;
    refresh_decoder(d);
    return 0;
}

long swr_mirror_locate(const uint8_t* addr, int n, BridgeDecFunc* dec)
{
    swr_mirror_init();
    const BridgeTblRow_t* table = QlxEA_tbl;
    long off = 0;
    BridgeDecFunc d = nullptr;
    int k = 0;
    for (int remaining = n; remaining != 0; --remaining) {
        const BridgeTblRow_t& row = table[addr[k]];
        off += row.offset;
        if (row.dec)
            d = row.dec;
        if (!row.sub)
            break;
        table = row.sub;
        ++k;
    }
    if (k < n && table[addr[k]].dec)
        d = table[addr[k]].dec;
    if (dec)
        *dec = d;
    return d ? off : -1;
}

// The tree is in place before the first message: the bridge's root starts empty and the
// daemon's start-up may run before anything else names the switcher mirror.
namespace {
struct TreeAtStart {
    TreeAtStart() { swr_mirror_init(); }
} g_tree_at_start;
}  // namespace
