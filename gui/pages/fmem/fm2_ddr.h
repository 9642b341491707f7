#pragma once
// Frame Memory / External Device / Backup to and Restore from DDR/VTR. State for tests.

// Remembered button states (1 on, 2 off), kept across visits.
extern int BackupDDR_ClipStill_Btn_Status, BackupDDR_ExtClip_Btn_Status;
extern int RestoreDDR_ClipStill_Btn_Status, RestoreDDR_ExtClip_Btn_Status, RestoreDDR_Append_Btn_Status,
    RestoreDDR_Replace_Btn_Status;
// The File Name Data name last reported (at most 8 characters).
extern char BackupDDR_FileNameData[9];
// The preparing pane of the backup and the milliseconds waited (-1 not waiting).
extern int BackupDDR_PreparingPaneID, BackupDDR_PreparingWait;

// The text and icon (2 error, 1 warning) of a result code.
const char* backupddr_get_error_message(int code, int* icon);
void backupddr_set_btn_grayout();
void restoreddr_set_btn_grayout();
// The program-start state (tests).
void FmDdr_Reset();
