#pragma once
// The panel's set-up images as the daemon builds and reads them: the defaults written to a
// blank panel, the images rebuilt from the setting caches, the refresh of those caches from
// what the panel sends (a blank setting takes its default, and system settings are written
// back), and the requests that rewrite or re-read a whole image.
#include <cstddef>
#include <cstdint>

#include "core/tree.h"

// The default share server of the NFS settings (the menu program's default too).
extern const char* const kSramNfsServerDefault;
// The defaults of the NFS share path and mount options.
extern const char* const kSramNfsMountPointDefault;
extern const char* const kSramNfsMountOptionDefault;
// The layout version of the operation image.
extern const char* const kSramOpeVersion;

// System image and caches from the defaults; the host table from the panel's own address,
// written to the work hosts file and loaded. 729, or -1 (logged) for a host plan that cannot be
// built or written.
int pnl_create_init_data_sys();
// Operation image and caches from the defaults (the version into the image only). 0.
int pnl_create_init_data_ope();
// System image from the work hosts file and the caches; -1 (logged) when the file cannot be read.
// The host table takes the hosts of the file (the host list's line rules) that the panel can
// hold: a host of another control LAN, one with a first number 255 or a second of 128 or more,
// and any beyond the 160th are left out, each named in the log. Until the panel's echo of the
// table has come back, an echo holding fewer hosts than were sent leaves the work file alone.
int pnl_create_send_data_sys();
// Operation image from the caches. 0.
int pnl_create_send_data_ope();
// Refresh of the caches from the image range just received (system or operation offsets).
int pnl_set_sramsysdata(int offset, int length);
int pnl_set_sramopedata(int offset, int length);
// Whole-image requests through the core: system put (flag 1 from the caches, 0 defaults),
// operation re-read, and the version write.
int pnl_update_sramsysdata(int flag);
int pnl_update_sramopedata();
int pnl_update_sramopeversion();
// Write-back of a system setting the refresh found blank (its cache already holds the
// default): the item's write, its read-back and the network define message.
void pnl_update_file_autoconvert();
void pnl_update_fm_dataport_disable(int swr);
void pnl_update_nfs_enable();
void pnl_update_nfs_server();
void pnl_update_nfs_mountpoint();
void pnl_update_nfs_mountoption();
void pnl_update_file_load_lock();
// "Info@Operation Setup Data@Version": read the 16 bytes; put, set: "V300R3_4" whatever the
// value, into the image and the cache at once.
int pnl_enc_sramope_version(ClientReqData_t* req, CmdData_t** out);
// Whether an NFS text of the system image at offset (server 644, mount point 666, options 698;
// field of size bytes) is a setting the menu program can use: printable, ended within its field,
// a dotted IPv4 server, an absolute share path without "..", options of the allow-list.
bool pnl_sram_nfs_text_sound(int offset, const char* text, size_t size);
// Frames a chain of panel messages, queues them at once and frees the chain.
void pnl_sram_queue_chain(CmdData_t* chain);
