// Maintenance tables of the monitored devices.
#include "pages/diag/maintenance.h"

#include <cstring>

#include "util/runner.h"

CircuitBoardEntry GL_CircuitBoard[MAINT_DEVICES][MAINT_BOARDS];
FanEntry GL_Fan[MAINT_DEVICES][MAINT_FANS];
PsuEntry GL_PSU[MAINT_DEVICES][MAINT_PSUS];
int GL_RedrawMenu6319;

namespace {
template <size_t N>
void setText(char (&field)[N], const char* text)
{
    qlx_strncpy(field, text, N);
}
}  // namespace

void Maintenance_ResetDevice(int device)
{
    if (device < 0 || device >= MAINT_DEVICES)
        return;
    for (CircuitBoardEntry& b : GL_CircuitBoard[device]) {
        memset(&b, 0, sizeof b);
        setText(b.state, "NG");
        setText(b.temp_state, "NG");
    }
    for (FanEntry& f : GL_Fan[device]) {
        memset(&f, 0, sizeof f);
        setText(f.speed_state, "NG");
        setText(f.hours_state, "NG");
    }
    for (PsuEntry& p : GL_PSU[device]) {
        memset(&p, 0, sizeof p);
        p.number = -1;
        setText(p.hours_state, "NG");
        setText(p.exist, "NG");
        setText(p.ac, "NG");
        setText(p.dc, "NG");
        setText(p.fan, "NG");
        setText(p.temperature, "NG");
    }
}

// Every board row is preset, all 32: a row left out would show an empty state text.
void Maintenance_Preset()
{
    for (int d = 0; d < MAINT_DEVICES; d++)
        Maintenance_ResetDevice(d);
}

int SD_SWR_MaintenanceInfo(const char*, const char*) { return 0; }
int SD_FXU_MaintenanceInfo(const char*, const char*) { return 0; }
int SD_PNL_MaintenanceInfo(const char*, const char*) { return 0; }
