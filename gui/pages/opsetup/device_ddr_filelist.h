#pragma once
// Device > DDR/VTR > File List (0x53330000): the file list of a disk recorder or the cue list
// of an extended VTR, fetched on request into one list per same-file-list group, sorted, loaded
// or unloaded, and extended by new files on a recorder.
#include <cstdint>

constexpr int DDR_FILES = 5120;  // records a group holds; further ones of a fetch are dropped

struct DdrFileRecord {
    int32_t number;     // the device's file number
    char row[5];        // "No" column
    char name[25];
    char length[12];    // "HH:MM:SS:FF", empty for none
    char update[18];    // "Dec.25.2007 14:30", empty for none
    char updateKey[17]; // "2007122514300000", empty for none
};

extern DdrFileRecord* DdrFileList[12][DDR_FILES];
extern int FileListMax[12];
extern char currentbuf[12][25];
extern int DDREnable[12];
extern char inputddrfile[12][25];
extern int DevDDRAssign[60], SameFileDev[60];
extern char DevDDRType[60][24], DevDDRTypeZD9P[60][16], DevDDRTypeVDCP[60][16];
extern int DevDDRNameMode[60];
extern int DevSelect, DevTypeID, SameID, NoSelect, FileSum, PaneProcID, StatusError, UpdateExecFlag;
extern int DDROpType, DDRDevType, DDRDevNameMode;

// The texts of a file notice's date words: "Dec.25.2007 14:30" ("???" for a month outside 01
// to 12) and the sort key "2007122514300000"; both empty when both words are FFFFFFFF.
void DdrFile_UpdateTexts(uint32_t date1, uint32_t date2, char* update, int updateSize, char* key, int keySize);
// Sorts the first count records in place by key (0 file number, 1 name, 2 update newest first)
// the way the page does: an exchange selection that is not stable.
void DdrFile_Sort(DdrFileRecord** records, int count, int key);

// Every list, table and choice back to the program's start (tests).
void DdrFile_ResetState();
