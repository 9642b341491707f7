#include "pages/dcusetup/gpioutassign.h"

#include <cstdio>

DcuGpiOutRecord GPIOutput[DCUGPIOUT_OUTPUTS];
DcuGpiOutRecord TmpGPIOutput;

void DcuGpiOut_Reset(int n)
{
    if (n < 0 || n >= DCUGPIOUT_OUTPUTS)
        return;
    DcuGpiOutRecord& r = GPIOutput[n];
    snprintf(r.number, sizeof r.number, "%d", (n + 1) & 0x3F);
    snprintf(r.title, sizeof r.title, "GPI Output %d", n + 1);
    r.portDcu = r.portRow = 0;
    snprintf(r.portText, sizeof r.portText, " - ");
    r.action = nullptr;
    snprintf(r.actionText, sizeof r.actionText, " ");
    snprintf(r.pulseWidth, sizeof r.pulseWidth, " ");
    snprintf(r.timing, sizeof r.timing, " ");
}
