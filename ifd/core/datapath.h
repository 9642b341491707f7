#pragma once
// Which places a file job may name. Paths on this host ("MYHOST") stay inside the data folders
// that the pages work in, by their text and by where their links lead; the request and status
// files of the jobs live in a private folder no job may name. The daemon checks before it hands
// a job on and the file-access helper checks again before it acts (a link may have been planted
// in between). Board paths: both map them below PANEL_ROOT with ifd_path().
#include <string>
#include <vector>

// The host word of this menu panel in job values.
#define DATAPATH_MYHOST "MYHOST"
// The private folder of the request and status files (owner-only).
#define DATAPATH_JOBDIR "/var/tmp/.qumo"

// Board folders a job on this host may name: the data disk, the memory card, the network
// share, the staging area and the two work folders of the drop and macro pages.
extern const char* const kDataRoots[];
extern const int kDataRootCount;

// 0 when host is a host word: 1 to 15 letters, digits, "_" or "-"; else -1.
int datapath_check_host(const char* host);
// 0 when the board path names a place inside a data root: absolute, no "." or ".." level, no
// control character, not inside the private folder, and the same once every link of the part
// that exists is followed; else -1.
int datapath_check_local(const char* path);
// 0 when a path on another host is plain text: no ".." level, no control character, no
// leading "-"; else -1.
int datapath_check_remote(const char* path);
// A conversion command of a register file ("/usr/local/sbin/tq_setup 5.42 SRC DST"): split at
// single blanks into its argument vector; 0 when it is one of the conversion tools with a
// version word (letters, digits, ".", "_", "-"; at most 63) and two local paths that pass
// datapath_check_local; else -1 (argv then empty).
int datapath_split_convert(const char* cmd, std::vector<std::string>* argv);

// 0 when the host path, once the links of its existing part are followed, lies inside the host
// folder dir (or is it); else -1.
int datapath_resolves_inside(const std::string& hostpath, const std::string& dir);

// The host folder of the private job folder, created owner-only when missing; "" when it
// cannot be made, is not a folder of this user, or is a link.
std::string datapath_jobdir();
// Host path of the request ("%08lX.req") or status ("%08lX.status") file of an id field.
std::string datapath_reqfile(unsigned long id);
std::string datapath_statusfile(unsigned long id);
