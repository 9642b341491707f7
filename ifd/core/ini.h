#pragma once
// Tessind.ini: the daemon's settings, read once at start-up. Lines "key=value", "#" comments;
// every accepted key is echoed on standard output. An integer value that is not a number or
// lies outside its key's range leaves the default, with one line saying so; so does a bad
// address, and a bad address of a list is left out of it, one line each.
#include <cstdint>

enum { INI_TEXT_SIZE = 512, INI_LINE_MAX = 511, CLIENT_RECV_SIZE_MAX = 16368 };

struct InitInfo_t {
    int32_t TallyInit;
    char TallyInitFilePath[INI_TEXT_SIZE];
    char TallyInitFileUsbDefaultPath[INI_TEXT_SIZE];
    char TallyInitFileUsbPath[INI_TEXT_SIZE];
    int32_t AuxInit;
    char AuxInitFilePath[INI_TEXT_SIZE];
    char AuxInitFileUsbPath[INI_TEXT_SIZE];
    int32_t InitialRead;
    int32_t InitialReadCmdInterval;
    int32_t DebugMode;
    int32_t LogInitLevel;
    int32_t LogExtLevel;
    int32_t LogAddAllModule;
    int32_t VSendByteCount;
    int32_t AnalogDataPolling;
    int32_t AnalogDataPollingCmdNum;
    int32_t AnalogDataPollingAdjustCmd;
    int32_t AnalogDataPollingWaitVdMax;
    int32_t PieProcDataCnt;
    char HostFilePath[INI_TEXT_SIZE];
    char HostFileWorkPath[INI_TEXT_SIZE];
    int32_t InitReadSendCmdPer;
    int32_t InitReadSendQueue;
    int32_t ClientRecvSize;
    int32_t ReadTallyDataInterval;
    // Accepted and stored; nothing reads them.
    int32_t TallyInitCmdInterval;
    int32_t AuxInitCmdInterval;
    char InitialReadFilePath[INI_TEXT_SIZE];
    int32_t InitialReadCmdNum;
    int32_t VSendCount;
    int32_t MaxSendCount;
    int32_t MinSendCount;
    int32_t AnalogDataPollingInterval;
    // Address the local client ports (text 10001, binary 10000, emergency 9999) listen on:
    // loopback unless set to another address ("0.0.0.0" for every address).
    char ClientListenAddress[INI_TEXT_SIZE];
    // Further addresses (dotted IPv4, separated by commas or blanks) the processor link is taken
    // from; only the good ones are kept.
    char ProcessorPeers[INI_TEXT_SIZE];
    // The control network the panel's address configures (dotted IPv4; empty: the /24 of the
    // address, broadcast .255, gateway .1).
    char ControlNetBroadcast[INI_TEXT_SIZE];
    char ControlNetNetmask[INI_TEXT_SIZE];
    char ControlNetGateway[INI_TEXT_SIZE];
    // The file-access helper program, always "/usr/local/sbin/qumo".
    char QumoPath[INI_TEXT_SIZE];
};

extern InitInfo_t InitInfo;

// The settings file's board path.
extern const char* const kTessindIniPath;

// Fills InitInfo with the defaults.
void inifile_set_defaults(InitInfo_t* info);
// Applies one settings line (without its line end being required); 1 when a key was accepted
// (and echoed), 0 when the line was ignored.
int inifile_apply_line(InitInfo_t* info, const char* line);
// Sets the helper path and reads the settings file at its board path (PANEL_ROOT mapped).
int load_inifile();
// As load_inifile for a host file path; used by tests.
int load_inifile_from(const char* hostPath);
// Writes the values the last read refused (each already printed) to the daemon log, once it is
// open.
void inifile_log_refusals();
// The local client ports' listening address, host order (loopback when the setting is bad).
uint32_t inifile_client_listen_addr();
// True when addr (host order) is one of the "ProcessorPeers" addresses.
bool inifile_processor_peer(uint32_t addr);
