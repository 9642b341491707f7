#pragma once
// Engineering Setup > Panel > Device Interface > DCU Serial Port Assign (0x73250004; its row in
// PageRows_PnlDcuSerial): the active DCU serial ports handed to this panel, each given one of the
// panel's device numbers DEV1 to DEV12, for file-based devices the device whose file list it
// shares, and the plug-in editor switch. Every choice is sent at once; the list shows what the
// tallies report.
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

enum { DCUSERIAL_PAGE = 0x73250004, DCUSERIAL_DCUS = 2, DCUSERIAL_PORTS = 30, DCUSERIAL_ROWS = 60 };

// One DCU serial port as the page keeps it (port index = (slot - 2) * 6 + port - 1).
struct DcuSerialPortEntry {
    char dcu[4];       // "0" or "1"
    char port[4];      // "0" to "29"
    char slotport[6];  // "%d-%d.%d": DCU number, slot, port
    char type[64];     // a device type name; "No Assign" at entry
    char name[17];
    char scu[4];       // "1" to "3", "255" for none
    char assign[6];    // "DEV1" to "DEV12", " " for none
    char editor[8];    // "Enbl" when the plug-in editor is on
    char filelist[6];  // "DEV1" to "DEV12", " " for none
    int32_t active;    // 1 or 255: active
};
// One listed port.
struct PanelSerialPortRow {
    char number[4];
    int32_t dcu, port;  // -1 for an empty row
    char slotport[6];
    char type[64];
    char name[17];
    char scu[4];
    char assign[6];
    char editor[8];
    char filelist[6];
};

extern DcuSerialPortEntry DCUSerialPortInfo[DCUSERIAL_DCUS][DCUSERIAL_PORTS];
extern PanelSerialPortRow DCUSerialPort[DCUSERIAL_ROWS];
extern int DcuSerial_NowPortCount, DcuSerial_NowListNo, DcuSerial_NowFileList;

extern ButtonDef bt_engsetup_panel_dcuserialportassign[];
extern ListDef ls_engsetup_panel_dcuserialportassign[];
extern ListDef ls_engsetup_panel_dcuserialportassign_A[];
extern KnobDef nb_engsetup_panel_dcuserialportassign[];
extern ProcDef pc_engsetup_panel_dcuserialportassign;
