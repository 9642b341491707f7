// Frame-memory widget with folders: entry points and the default still name.
#include "widgets/fm2.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/device.h"
#include "services/fmmodel.h"
#include "util/runner.h"

char DefaultFname[12] = "image000";

int FM2_Create(void* definition, int) { return definition ? 0 : 1; }
int FM2_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int FM2_ConvPosForWheel(int16_t*, int16_t*, int) { return 0; }
void FM2_Init() {}
int FM2_IsPair() { return 0; }

// Module records: they outlive the widget object, so outputs carry over from page to page.
static FmOutRecord s_out[FM_OUTPUTS] = {
    {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0},
    {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0},
};

void FM2_ClearOutSelect() { FmOut_Clear(s_out); }

FmOutRecord* FM2_GetOutRecord(int output) { return output >= 0 && output < FM_OUTPUTS ? &s_out[output] : nullptr; }

namespace {
bool taken(const std::string& name, bool dualLink)
{
    static const char* const kDual[] = {"M%sA", "S%sA", "M%sB", "S%sB"};
    static const char* const kPlain[] = {"M%s", "S%s"};
    const char* const* forms = dualLink ? kDual : kPlain;
    int n = dualLink ? 4 : 2;
    for (int i = 0; i < n; i++) {
        char reg[32];
        snprintf(reg, sizeof reg, forms[i], name.c_str());
        if (FMCtrl_ExistRegName(reg))
            return true;
    }
    return false;
}
}  // namespace

const char* FM2_GetDefaultFname()
{
    static char result[12];
    bool dual = isDualProc_DualLink() || isSingleProc_DualLink();
    if (dual && strcmp(DefaultFname, "image000") == 0)
        qlx_strncpy(DefaultFname, "imag000", sizeof DefaultFname);
    const int width = dual ? 7 : 8;

    std::string base = DefaultFname;
    size_t P = base.size();
    while (P > 0 && isdigit((unsigned char)base[P - 1]))
        P--;
    int d = int(base.size() - P);
    unsigned long n = d ? strtoul(base.c_str() + P, nullptr, 10) : 0;

    // The normal area holds far fewer registers than the name space, so a free name exists.
    for (;;) {
        n = n >= 99999999ul ? 0 : n + 1;
        std::string t = std::to_string(n);
        if (int(t.size()) > d)
            d = int(t.size());
        int p = int(P);
        if (p + d > width)
            p = width - d;
        std::string name = base.substr(0, size_t(p > 0 ? p : 0));
        name += std::string(size_t(d) - t.size(), '0') + t;
        if (!taken(name, dual)) {
            qlx_strncpy(result, name.c_str(), sizeof result);
            return result;
        }
    }
}
