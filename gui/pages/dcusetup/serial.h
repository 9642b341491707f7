#pragma once
// Engineering Setup > DCU > Serial Port Assign (0x73550000, rows in PageRows_DcuSerial): the
// device type, name and SCU of each of the 30 serial ports of DCU1 and DCU2, and the jump to the
// setting page of the now port's type. The tables below survive the page; the device setting
// pages read the shown DCU, its now line and that line's record to know the port they edit.
//
// The panel's own DCU Serial Port Assign page (pages/pnlsetup/dcuserial.h) keeps tables of the
// same names for its own list; these live in namespace DcuSetup so both can be linked.
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "pages/setupkit/dcu_serial_tally.h"

enum {
    DCUSETUP_SERIAL_PAGE = 0x73550000,
    DCUSETUP_DCUS = 2,
    DCUSETUP_TYPES = 10,
    DCUSETUP_NAME_CHARS = 16,
};

namespace DcuSetup {

// The tally copy of one port (index = port number - 1).
struct DcuSerialPortEntry {
    char port[4];      // "1" to "30"
    char slotport[4];  // "2-1" to "6-6"
    char type[64];     // a DeviceTypelist name
    char name[17];
    char scu[2];       // "1", "2", "3" or " " for none
    int32_t active;    // 1 or 255: the port is listed
};

// The list copy of one listed port; rows past the listed count hold " " in every field.
struct DcuSerialPortLine {
    char number[4];  // "1" on, counting listed ports only
    char port[4];
    char slotport[4];
    char type[64];
    char name[17];
    char scu[2];
};

struct DeviceTypeCell {
    char number[4];
    char name[64];
};

extern int32_t Serial_NowDCU;                         // 0 DCU1, 1 DCU2
extern int32_t Serial_NowPortAssign[DCUSETUP_DCUS];   // now line of each DCU's list
extern int32_t Serial_NowListCount[DCUSETUP_DCUS];    // listed ports of each DCU
extern int32_t Serial_NowDeviceType;                  // now line of the device type list
extern char SerialPortPagepath[DCUSETUP_DCUS][42];
extern char Sculist[3][2];
extern char DeviceTypelist[DCUSETUP_TYPES][64];
extern DeviceTypeCell DeviceType[DCUSETUP_TYPES];
extern DcuSerialPortEntry DCUSerialPort_Tly[DCUSETUP_DCUS][DCUSETUP_PORTS];
extern DcuSerialPortLine DCUSerialPort[DCUSETUP_DCUS][DCUSETUP_PORTS];

// The setting page of a device type name, for a port with (true) or without an SCU; 0 for none.
int32_t DeviceTypePage(const char* type, bool hasScu);

// The now port of the shown DCU (its list record), or null when no port is listed there.
const DcuSerialPortLine* NowPort();

// List `list` of a device setting page: one row, the now port's line number, slot-port, type,
// name and SCU (blank when no port is listed).
void ShowNowPort(int list);

}  // namespace DcuSetup

extern ButtonDef bt_engsetup_dcu_serialportassign[];
extern ListDef ls_engsetup_dcu_serialportassign[];
extern KnobDef nb_engsetup_dcu_serialportassign[];
extern ProcDef pc_engsetup_dcu_serialportassign;
