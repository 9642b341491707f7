#pragma once
// Engineering Setup > DCU > Serial Port Assign > P-Bus Setting (0x73550001, a sub-page of the
// Serial Port Assign page, rows in PageRows_DcuSerial): the names of the 24 P-Bus devices of the
// now port's SCU and the delay of each of their 18 commands. The tables belong to the SCU: two
// P-Bus ports on one SCU show the same ones.
#include <cstdint>

#include "pages/dcusetup/serial.h"

enum { DCUSETUP_PBUS_PAGE = 0x73550001, DCUSETUP_PBUS_DEVICES = 24, DCUSETUP_PBUS_COMMANDS = 18,
       DCUSETUP_PBUS_NAME_CHARS = 8, DCUSETUP_PBUS_DELAY_MAX = 60 };

namespace DcuSetup {

struct PbusDeviceRow {
    char id[4];
    char name[10];
};
struct PbusDelayRow {
    char number[4];
    char command[64];
    char delay[4];
};

extern int32_t Serial_NowPortNO;
extern int32_t Serial_NowScuNO;
extern char SerialPortPbusPagepath[48];
extern char DeviceCmdlist[DCUSETUP_PBUS_COMMANDS][16];
extern PbusDeviceRow SerialPortPbusDevice[DCUSETUP_PBUS_DEVICES];
extern PbusDelayRow SerialPortPbusDelay[DCUSETUP_PBUS_DEVICES][DCUSETUP_PBUS_COMMANDS];
extern int32_t SerialPortPbusNowDevice;
extern int32_t SerialPortPbusNowDelay;
extern int32_t SerialPortPbusNowDelayVlaue;

}  // namespace DcuSetup

extern ButtonDef bt_engsetup_dcu_serialport_pbus[];
extern ListDef ls_engsetup_dcu_serialport_pbus[];
extern KnobDef nb_engsetup_dcu_serialport_pbus[];
extern ProcDef pc_engsetup_dcu_serialport_pbus;
