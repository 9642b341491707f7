#include "pages/diag/maint_frame.h"

#include <cstdio>
#include <cstring>

#include "draw/tdl.h"
#include "pages/diag/engineering.h"
#include "util/runner.h"
#include "widgets/bt.h"

const char* const MaintDeviceName[MAINT_DEVICES] = {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4", "PNL"};
int32_t DEV_np = -1;

int Maint_DeviceOfName(const char* name)
{
    for (int d = 0; name && d < MAINT_DEVICES; ++d)
        if (strcmp(name, MaintDeviceName[d]) == 0)
            return d;
    return -1;
}

const CardName CardTable[] = {
    {0x0100, "JN-22"},   {0x0101, "JN-22"},   {0x0300, "HAZ-50"},  {0x0400, "QF-24"},   {0x0500, "NWA-71"},
    {0x0600, "TWL-28"},  {0x0700, "UF-27"},   {0x0800, "ZRA-15"},  {0x0900, "GQ-745"},  {0x0A00, "ZHL-773"},
    {0x0B00, "HAZ-52"},  {0x0C00, "QF-27"},   {0x0D00, "UF-25"},   {0x0E00, "ZRA-10"},  {0x0F00, "ZHL-755"},
    {0x1000, "FY-565"},  {0x1100, "RZB-57"},  {0x1200, "QF-20"},   {0x1201, "QF-20"},   {0x1300, "UF-22"},
    {0x1400, "ZRA-62"},  {0x1401, "ZRA-62"},  {0x1500, "ZHL-727"}, {0x1501, "ZHL-727"}, {0x1600, "HAZ-56"},
    {0x1601, "HAZ-56"},  {0x1700, "TWL-21"},  {0x1701, "TWL-21"},  {0x1702, "TWL-21"},  {0x1800, "HAZ-51"},
    {0x1801, "HAZ-51A"}, {0x1900, "GQ-749"},  {0x1A00, "XJ-34"},   {0x1A01, "XJ-34"},   {0x1B00, "RZB-52"},
    {0x1C00, "TWL-29"},  {0x1D00, "GQ-775"},  {0x1E00, "HAZ-59"},  {0x1F00, "JN-82"},   {0x1F01, "JN-82"},
    {0x1F02, "JN-82"},   {0x1F03, "JN-82"},   {0x2000, "TWL-87"},  {0x2100, "ZHL-763"}, {0x2200, "HAZ-04"},
    {0x2201, "HAZ-04A"}, {0x2202, "HAZ-04B"}, {0x2300, "GQ-772"},  {0x2301, "GQ-772"},  {0x2400, "WZ-743"},
    {0x2500, "RZB-53"},  {0x2600, "TWL-85"},  {0x2700, "HAZ-00"},  {0x1F02, "JN-82"},   {0x0201, "RZB-58"},
    {0x3000, "JN-95"},   {0x3010, "RP-0500"}, {0x3020, "RZB-07"},  {0x3030, "RZB-05"},  {0x3031, "RZB-05"},
    {0x3040, "HAZ-08"},  {0x3050, "HAZ-08A"}, {0x3060, "TWL-80"},  {0x3070, "GQ-779"},  {0x3071, "GQ-779"},
    {0x3080, "WZ-775"},  {0x3090, "RP-0502"}, {0x30A0, "RZB-07A"}, {0xFFFF, nullptr},
};

const CardName FXU_CardTable[] = {
    {0x01FF, "JN-82 "},  {0x01FE, "PWQ-59"}, {0x01FD, "LKZ-52"}, {0x01FC, "LKZ-52"}, {0x01FB, "LKZ-52"},
    {0x01FA, "LKZ-52"},  {0x02FF, "JN-82 "}, {0x02FE, "PWQ-05"}, {0x02FD, "LKZ-04"}, {0x02FC, "LKZ-04"},
    {0x03FF, "JN-82 "},  {0x03FD, "LKZ-52"}, {0x04FF, "JN-82CF"}, {0x04FD, "LKZ-23"}, {0xFFFF, nullptr},
};

const FanName FanTbl_PNL[] = {{"01", "FAN"}, {"11", "FAN-2"}, {"", nullptr}};
const FanName FanTbl_9444E[] = {{"01", "FAN-L1"}, {"11", "FAN-R1"}, {"", nullptr}};
const FanName FanTbl_Normal[] = {{"01", "FAN-L1"}, {"02", "FAN-L2"}, {"03", "FAN-L3"},
                                 {"11", "FAN-R1"}, {"12", "FAN-R2"}, {"13", "FAN-R3"}, {"", nullptr}};
const FanName FanTbl_X[] = {
    {"41", "FAN-A"}, {"42", "FAN-A2"}, {"43", "FAN-A3"}, {"44", "FAN-A4"}, {"45", "FAN-A5"},
    {"51", "FAN-B"}, {"52", "FAN-B2"}, {"53", "FAN-B3"}, {"54", "FAN-B4"}, {"55", "FAN-B5"},
    {"61", "FAN-C"}, {"62", "FAN-C2"}, {"63", "FAN-C3"}, {"64", "FAN-C4"}, {"65", "FAN-C5"},
    {"71", "FAN-D"}, {"72", "FAN-D2"}, {"73", "FAN-D3"}, {"74", "FAN-D4"}, {"75", "FAN-D5"},
    {"81", "FAN-E"}, {"82", "FAN-E2"}, {"83", "FAN-E3"}, {"84", "FAN-E4"}, {"85", "FAN-E5"},
    {"", nullptr},
};

const char* const pnl_tmp_sensorname[4] = {"Front", "Rear", "FPGA#1", "FPGA#2"};

namespace {

char* emptied(char* dst, int size)
{
    if (dst && size > 0)
        dst[0] = 0;
    return dst;
}

char* copyName(const char* name, char* dst, int size)
{
    if (name && dst && size > 0)
        qlx_strncpy(dst, name, (unsigned)size);
    return dst;
}

char* cardName(const CardName* table, int id, char* dst, int size)
{
    emptied(dst, size);
    if (id == 0)
        return dst;
    for (const CardName* c = table; c->id != 0xFFFF; ++c)
        if (c->id == id)
            return copyName(c->name, dst, size);
    return dst;
}

char* fanName(const FanName* table, const char* id, char* dst, int size)
{
    emptied(dst, size);
    for (const FanName* f = table; id && f->id[0]; ++f)
        if (strcmp(f->id, id) == 0)
            return copyName(f->name, dst, size);
    return dst;
}

}  // namespace

MaintLayout Maint_Layout(int device)
{
    if (device < 0)
        return MAINT_LAYOUT_G;
    if (device == MAINT_PNL)
        return MAINT_LAYOUT_P;
    const int sel = GetMAC_SelInfo_check(device);
    if (sel == 3 || sel == 4)
        return MAINT_LAYOUT_SD;
    if (sel == 9)
        return MAINT_LAYOUT_E;
    if (device <= MAINT_SWR2)
        return (sel == 2 || sel == 5) ? MAINT_LAYOUT_S : MAINT_LAYOUT_G;
    return MAINT_LAYOUT_S;
}

char* GetCardName2CardID(int id, char* dst, int size) { return cardName(CardTable, id, dst, size); }

char* GetFXU_CardName2CardID(int id, char* dst, int size) { return cardName(FXU_CardTable, id, dst, size); }

char* getFanNameToID(int device, const char* id, char* dst, int size)
{
    if (device == MAINT_PNL)
        return fanName(FanTbl_PNL, id, dst, size);
    const int sel = GetMAC_SelInfo_check(device);
    return fanName(sel == 9 ? FanTbl_9444E : sel == 10 ? FanTbl_X : FanTbl_Normal, id, dst, size);
}

char* getFXU_FanNameToID(int device, const char* id, char* dst, int size)
{
    emptied(dst, size);
    if (!id)
        return dst;
    const bool single = GetMAC_SelInfo_check(device) == 7;
    static const FanName kUnit[] = {{"01", "FAN-L1"}, {"02", "FAN-L2"}, {"03", "FAN-L3"},
                                    {"11", "FAN-R1"}, {"12", "FAN-R2"}, {"13", "FAN-R3"}, {"", nullptr}};
    if (single && strcmp(id, "01") == 0)
        return copyName("FAN-L", dst, size);
    if (single && strcmp(id, "11") == 0)
        return copyName("FAN-R", dst, size);
    return fanName(kUnit, id, dst, size);
}

char* getPSUNameToID(int number, char* dst, int size)
{
    emptied(dst, size);
    static const char* const kNames[4] = {"PowerA", "PowerB", "PowerC", "PowerD"};
    return (number >= 1 && number <= 4) ? copyName(kNames[number - 1], dst, size) : dst;
}

char* getFXU_PSUNameToID(int device, int number, char* dst, int size)
{
    if (GetMAC_SelInfo_check(device) == 7) {
        emptied(dst, size);
        if (number == 1 || number == 2)
            return copyName(number == 1 ? "Power1" : "Power2", dst, size);
        return dst;
    }
    return getPSUNameToID(number, dst, size);
}

bool Maint_IsCpuBoard(const char* name) { return name && strncmp(name, "JN-", 3) == 0; }

char* TimeToStr(time_t t, char* dst, int size)
{
    emptied(dst, size);
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    struct tm tmv;
    if (!dst || size <= 0 || !localtime_r(&t, &tmv))
        return dst;
    snprintf(dst, (size_t)size, "%s.%02d.%04d %02d:%02d:%02d", kMonths[tmv.tm_mon % 12], tmv.tm_mday,
             tmv.tm_year + 1900, tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
    return dst;
}

int GetMAC_Target_Board(int device, int* out, int* out2)
{
    *out = *out2 = -1;
    const auto same = [](int a, int b) { return GetMAC_SelInfo_check(a) == GetMAC_SelInfo_check(b); };
    switch (device) {
    case 0:
    case 1: {
        *out = device;
        const int first = device == 0 ? 2 : 4;
        if (same(first, device))
            *out2 = first;
        else if (same(first + 1, device))
            *out2 = first + 1;
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        *out2 = device;
        const int swr = device <= 3 ? 0 : 1;
        if (same(swr, device))
            *out = swr;
        break;
    }
    default: break;
    }
    return 0;
}

int GetIndexFANZ1(int device)
{
    if (device < 0 || device >= MAINT_DEVICES)
        return -1;
    for (int i = 0; i < MAINT_BOARDS; ++i) {
        const int id = GL_CircuitBoard[device][i].board_id;
        if (id == 0x2200 || id == 0x2201)
            return i;
    }
    return -1;
}

int MaintenanceMenuSelButton(int row)
{
    static const int kButtons[2][MAINT_DEVICES] = {{33, 34, 49, 50, 51, 52, 35}, {17, 18, 33, 34, 35, 36, 19}};
    const int r = row == 1 ? 1 : 0;
    int first = -1;
    for (int d = 0; d < MAINT_DEVICES; ++d) {
        const bool on = GetMaintnanceMenu_check(d) != 0;
        BT_SetDisable(kButtons[r][d], on ? 0 : 1);
        if (!on && DEV_np == d)
            DEV_np = -1;
        if (on && first < 0)
            first = d;
    }
    if (DEV_np < 0)
        DEV_np = first;
    return 0;
}

namespace {

// One cell: filled x0 to right, y0 to y0 + height, its edge line at x0 + width - 1, the text
// in font 3 from the left, centred on the cell's middle line, cut at textWidth.
void cell(int x0, int y0, int width, int right, int height, unsigned fill, int textWidth, const char* text,
          unsigned colour)
{
    TDL_FillRectS(x0, y0, right, y0 + height, fill);
    TDL_LineVS(x0 + width - 1, y0, height + 1, 0x00141E);
    if (!text || !*text)
        return;
    const int h = (int)(TDL_GetSymbolSize(text, 3) >> 16);
    TDL_SymbolWS(x0 + (width < 30 ? 2 : 4), y0 + height / 2 - h / 2, textWidth, text, 3, colour);
}

}  // namespace

void draw_header(int n, int x, int y, const int width[3], const char* const text[3], unsigned colour)
{
    int x0 = 100 + x;
    const int y0 = 76 + y;
    for (int i = 0; i < n && i < 3; ++i) {
        cell(x0, y0, width[i], x0 + width[i], 22, 0x003241, width[i], text[i], colour);
        x0 += width[i];
    }
}

void draw_line(int x, int y, const int width[3], const char* const text[3], unsigned colour)
{
    int x0 = 100 + x;
    const int y0 = 76 + y;
    for (int i = 0; i < 3; ++i) {
        cell(x0, y0, width[i], x0 + width[i] - 1, 28, 0x005A6E, width[i] - 4, text[i], colour);
        x0 += width[i];
    }
}
