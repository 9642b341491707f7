#pragma once
// Files, USB media, the NFS share, the hardware clock and the touch beeper.
#include <cstdint>
#include <cstdio>

// ---------------------------------------------------------------- counted files
// Open files on removable media; the USB access lamp is lit while it is above 0.
extern int FileCounter;

// 1 when the board file can be opened for reading, else 0.
int FileExist(const char* path);
// fopen of a board file that counts: the count goes up and the lamp lights before the open, a
// failed open counts down again. The stream, null on failure.
FILE* FileOpen(const char* path, const char* mode);
// fclose that counts down (never below 0; the lamp goes off at 0). fclose's result; EOF for a
// null stream (nothing counted).
int FileClose(FILE* stream);
// The same counting without a file. 0.
int FileCounterUp();
int FileCounterDown();
// Flushes the file systems twice ("Sync...", "...done"). 0.
int UsbSync();
// Removes the board path and everything below it without following a link: a link met on the
// way (the path itself included) is removed, never what it points at. 0 when nothing is left
// there, else -1.
int RemoveTree(const char* boardPath);

// ---------------------------------------------------------------- USB media
enum { USB_INFO_MAX = 32 };
struct USBMountPointInfo {
    char device[24];
    char mount_point[32];
    int32_t total;      // KB
    int32_t used;       // KB
    int32_t available;  // KB
};
// A static table of USB_INFO_MAX entries, cleared on every call: the mount points
// "/mnt/usb/<key>" of the usable lines of /etc/auto.misc in order; unused entries are zero.
USBMountPointInfo* GetUSBMountPointInfo();

// One SCSI host of /proc/scsi/scsi.
struct UsbScanNode {
    int host;
    int lun;
    char* vendor;
    char* model;
    int attached;
    char* path;  // the folder chosen for it, null while none
    UsbScanNode* next;
};
// Frees the old list and builds a new one from /proc/scsi/scsi: the number of hosts.
int analyze_scsifile(UsbScanNode** list);
// Frees every node and its texts; the head becomes null. 0.
int clear_usblist(UsbScanNode** list);
// Chooses the import folder from the attached USB media: 1 when a new one was chosen (and sent
// to the daemon), else 0 (scan off, no medium, or the current folder is among the media).
int Usb_Auto_Scan();

// ---------------------------------------------------------------- NFS share
extern int GL_NFS_Mounted;  // 1 while the share is mounted at /var/nfs
// Mounts GL_NFS_Server:GL_NFS_MountPoint at /var/nfs: 0 mounted, -1 otherwise (a setting
// refused, the server silent or without NFS over UDP, or the mount failed).
int NFS_Mount();
// Unmounts /var/nfs and puts the File pages back on their start devices and folders. The
// status of umount.
int NFS_UnMount();
// 1 when the value may be handed to the network tools as one argument (no leading "-", no
// control character, not empty), else 0.
int NFS_ValueUsable(const char* value);
// Builds the option argument of the mount from a comma list of allowed options, "nosuid,nodev"
// always added: 1 and the text in out; 0 for an option outside the allow-list.
int NFS_MountOptions(const char* options, char* out, unsigned size);

// ---------------------------------------------------------------- clock, beeper, screen
// Logs the first line of "hwclock --show" as "HW CLOCK = %s". 0; -1 without a scratch file.
int HW_Clock_Stamp();
// Writes the beep on/off command of GL_TouchBuzz to the touch panel's serial device. 0; -1
// when the device cannot be opened (logged once) or the write fails.
int SetTouchBeep();
// The access lamp of the page frame, lit (1) while a file is open or counted, else 0; and the
// File pages' device lists emptied when the NFS share goes.
extern int (*Files_UsbAccessHook)(int on);
extern int (*Files_DevicesResetHook)();

