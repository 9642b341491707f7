#pragma once
// Engineering Setup > DCU > Serial Port Assign > the device setting pages (0x73550002 to
// 0x73550007, rows in PageRows_DcuSerialDev): the protocol constants and modes of the device on
// the now port of the Serial Port Assign page. The six pages are one kind: each is a
// SerialDevMember (its items, bounds, modes, buttons and lock list) run by the same procedure.
// Both item copies are written together by every tally; the pending setting lives on knob 2.
#include <cstddef>
#include <cstdint>

#include "pages/dcusetup/pbus.h"

enum {
    DCUSETUP_VTR_PAGE = 0x73550002,
    DCUSETUP_DDRZD9P_PAGE = 0x73550003,
    DCUSETUP_DDRVDCP_PAGE = 0x73550004,
    DCUSETUP_EXTVTR_PAGE = 0x73550005,
    DCUSETUP_SIMPLEVDCP_PAGE = 0x73550006,
    DCUSETUP_DDRODETICS_PAGE = 0x73550007,
    DCUSETUP_DEV_ITEMS_MAX = 16,
};

namespace DcuSetup {

struct SerialDevItem {
    char number[4];
    char item[48];
    char setting[20];
};

// How a mode path of a device page behaves.
enum SerialDevModeKind {
    DEVMODE_LISTED,  // one of its values: stored (or " "), lights its button; sends only those
    DEVMODE_ECHO,    // any value: lights the matching button, stores nothing; sends the button's
    DEVMODE_TOGGLE,  // "true"/"false": lights the button; sends the opposite of its lamp
};

struct SerialDevMode {
    const char* item;  // the path word after the port: "DDR Type", "Loop" ...
    SerialDevModeKind kind;
    const char* const* values;  // DEVMODE_LISTED only
    int nvalues;
    char* info;  // where a listed value is kept between visits; null: not kept
    size_t infoSize;
    bool subscribed;  // false: a local command only, nothing is read
    int button;       // DEVMODE_TOGGLE: the button whose lamp decides the value sent
};

struct SerialDevMember {
    int32_t page;
    const char* type;     // the device type name, also the path word
    const char* local;    // local path prefix of the mode buttons (no "@" at the end)
    const char* setPath;  // local path of Set
    char (*pagepath)[64];  // per DCU
    char (*itemlist)[48];
    int items;
    const int* presets;  // null: 0
    const int* lo;       // per item bounds of the Setting knob; null: 0 to 255
    const int* hi;
    bool hex;        // settings shown "%02x", entered in the hex key window
    int wireFirst;   // the path number of item 1
    SerialDevItem* tly;
    SerialDevItem* shown;
    const SerialDevMode* modes;
    int nmodes;
    int list1Mode;  // the mode shown in list 1's last column; -1 none
    const int* lockIds;  // ends at 0
    bool settingKnob;
    bool frameRateRule;  // Drop / Non Drop Frame only on a 29.97, 59.94, 30 or 60 frame panel
    int32_t* nowItem;
    int32_t* nowValue;
};

extern const SerialDevMember SerialDevMembers[6];
// The member of a page id; null for another page.
const SerialDevMember* SerialDevMemberOf(int32_t page);

// A port's device page tables, kept by name as the other modules know them.
extern char SerialPortVtrPagepath[2][64];
extern char SerialPortDDRZD9PPagepath[2][64];
extern char SerialPortDDRVDPagepath[2][64];
extern char SerialPortExtVTRPagepath[2][64];
extern char SerialPortSimpleVDPagepath[2][64];
extern char SerialPortDDROdeticsPagepath[2][64];
extern SerialDevItem SerialPortDDRVDItem[8], SerialPortDDRVDItem_Tly[8];
extern int32_t SerialPortDDRVDCPNowItem, SerialPortDDRVDCPNowValue;
struct SerialPortDDRVDInfoRecord {
    char ddr_type[10];
    char tc_sense[10];
    char name_mode[10];
};
extern SerialPortDDRVDInfoRecord SerialPortDDRVDInfo, SerialPortSimpleVDInfo;

}  // namespace DcuSetup

extern ProcDef pc_engsetup_dcu_serialport_vtr;
extern ProcDef pc_engsetup_dcu_serialport_ddrzd9p;
extern ProcDef pc_engsetup_dcu_serialport_ddrvdcp;
extern ProcDef pc_engsetup_dcu_serialport_extvtr;
extern ProcDef pc_engsetup_dcu_serialport_simplevdcp;
extern ProcDef pc_engsetup_dcu_serialport_ddrodetics;
