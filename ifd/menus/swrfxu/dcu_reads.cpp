/*
 * Registers the key and value sizes of the DCU output, GPI output and serial port items with the
 * panel item store, then has the GPI module add its own forms.
 */
#include "menus/swrfxu/dcu_reads.h"

#include "bridge/pnl_items.h"
#include "menus/swrfxu/dcu_gpi.h"

namespace {
const PnlItemForm_t kForms[] = {
    {12, 0x2400, 2, 0, 1}, {12, 0x2410, 2, 0, 1}, {12, 0x2500, 1, 0, 12},
    {12, 0x3000, 1, 0, 1}, {12, 0x3010, 1, 0, 1}, {12, 0x3001, 1, 0, 16},
    {12, 0x3011, 1, 0, 16}, {12, 0x3002, 1, 0, 1}, {12, 0x3012, 1, 0, 1},
    {12, 0x300F, 0, 0, 30}, {12, 0x301F, 0, 0, 30}, {12, 0x3201, 1, 0, 1},
    {12, 0x3211, 1, 0, 1}, {12, 0x3302, 1, 0, 1}, {12, 0x3312, 1, 0, 1},
    {12, 0x3401, 1, 0, 1}, {12, 0x3411, 1, 0, 1}, {12, 0x3402, 1, 0, 1},
    {12, 0x3412, 1, 0, 1}, {12, 0x3403, 1, 0, 1}, {12, 0x3413, 1, 0, 1},
    {0, 0, 0, 0, 0},
};
}  // namespace

void dcu_reads_install_forms()
{
    // Keeps repeated calls from adding kForms again; the GPI installer still runs on each call.
    static bool done = false;
    if (!done)
        pnl_item_form_add(kForms);
    done = true;
    dcu_gpi_install_forms();
}
