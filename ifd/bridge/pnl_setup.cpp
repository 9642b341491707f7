/*
 * Decodes the panel's set-up commands against one mirror in memory, where an item is a head
 * followed by its value. panel_dec_setup hands a message to a table built from kSetupRows on first
 * use, and the row's decoder gets the region laid out for it. The decoder checks the length and
 * index bytes, turns the indexes into an offset inside that region and leaves the read, write or
 * subscription work to pnl_field_access. A refused message ends before the mirror is changed. A
 * decoder's index arithmetic and its row's item count and width describe the same layout, so they
 * have to change together.
 */
#include "bridge/pnl_setup.h"

#include <cstring>

#include "bridge/pnl_addr_setup.h"
#include "bridge/pnl_setup_items.h"
#include "core/bytes.h"
#include "core/log.h"

namespace {

using Form = PnlFieldItem_t;

// Index bytes of an item: each value checked against [lo, hi]; the first that fails logs its
// line (level 3 under the decoder's module). false when refused.
bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Gives the decoders the one signature that the row table stores. have counts the message bytes
// from cmd[2] on, so a decoder with two index bytes needs have >= 2 before it reads cmd[3], and
// its value then starts at cmd[4].
#define DEC(fn) \
    int fn(int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag, int have)

// A single item without index bytes: the value starts at cmd[2] and the offset is the region's
// own. The length needs no check here, since pnl_field_access refuses a write with fewer than
// three value bytes.
DEC(panel_dec_videoformat)
{
    static const Form f = {"panel_dec_videoformat", 792, "111", false, true, true};
    return pnl_field_access(f, mode, mirror, rg.offset, cmd, 2, nullptr, flag, have, 3);
}

// Tables count from 0 and buttons from 1, so the two checks differ in form and only the button is
// lowered by one in the offset.
DEC(panel_dec_xptassign)
{
    static const Form f = {"panel_dec_xptassign", 793, "2", false, false, false};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int table = cmd[2], button = cmd[3];
    if (table >= 15) {
        Log_Output(3, f.module, "panel_dec_xptassign: illegal table No. = [0x%02X] > MAX_XPTTABLE.", table);
        return 0;
    }
    if (!in_range(button, 1, 128)) {
        Log_Output(3, f.module, "panel_dec_xptassign: illegal button No. = [0x%02X] > MAX_VKPAIR.", button);
        return 0;
    }
    // The tables lie one after another, 128 buttons each. Table 1, button 3 is item 1 * 128 + 3 -
    // 1 = 130, and the last, table 14, button 128, is item 1919 of the row's 15 * 128.
    long off = rg.offset + (table * 128 + button - 1) * pnl_item_size(2);
    return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 2);
}

// One byte item selected by one index byte 0..max; the refusal line is the decoder's own.
int byte_by_index(const Form& f, const char* line, int max, int mode, uint8_t* mirror,
                  const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag, int have)
{
    // The index byte has to be present in every mode, reads included, because it selects the item.
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int idx = cmd[2];
    if (idx > max) {
        // line is used as the format string, so a caller's text must take the decoder's name first
        // and the index second.
        Log_Output(3, f.module, line, f.name, idx);
        return 0;
    }
    // max is the decoder's limit and rg.items the row's. They agree in the present rows (14 with
    // 15 items, 121 with 122), but a row given fewer items would otherwise let the offset run into
    // the next row's region.
    if (idx >= rg.items)
        return pnl_no_item(f.name, f.module, "index", idx);
    return pnl_field_access(f, mode, mirror, rg.offset + idx * pnl_item_size(1), cmd, 3, nullptr,
                            flag, have, 1);
}

// Serves two rows, 0x1001 and 0x102B. Each has its own region, so the same table number reaches a
// different item under each command.
DEC(panel_dec_xptshiftmode)
{
    static const Form f = {"panel_dec_xptshiftmode", 795, "1", false, false, false};
    return byte_by_index(f, "%s: illegal table No. = [0x%02X] > MAX_XPTTABLE.", 14, mode, mirror,
                         rg, cmd, flag, have);
}

// Blocks run from 0 to 121, which is why the row holds 122 items.
DEC(panel_dec_xpttableassign)
{
    static const Form f = {"panel_dec_xpttableassign", 794, "1", false, false, false};
    return byte_by_index(f, "%s: illegal block No. = [0x%02X] > MAX_XPT_BLOCK_NUM.", 121, mode,
                         mirror, rg, cmd, flag, have);
}

DEC(panel_dec_auxshiftmode)
{
    static const Form f = {"panel_dec_auxshiftmode", 797, "1", false, false, false};
    return byte_by_index(f, "%s: illegal auxbox No. = [0x%02X] > MAX_AUXBOX.", 1, mode, mirror,
                         rg, cmd, flag, have);
}

DEC(panel_dec_RouterDestinationShiftMode)
{
    static const Form f = {"panel_dec_RouterDestinationShiftMode", 866, "1", false, false, false};
    return byte_by_index(f, "%s: illegal auxbox No. = [0x%02X] > MAX_AUXBOX.", 1, mode, mirror,
                         rg, cmd, flag, have);
}

DEC(panel_dec_RouterXptShiftMode)
{
    static const Form f = {"panel_dec_RouterXptShiftMode", 869, "1", false, false, false};
    return byte_by_index(f, "%s: illegal source table No. = [0x%02X] > MAX_RTRTBL_NUM.", 4, mode,
                         mirror, rg, cmd, flag, have);
}

DEC(panel_dec_RouterExpandXptShiftAssign)
{
    static const Form f = {"panel_dec_RouterExpandXptShiftAssign", 870, "1", false, false, false};
    return byte_by_index(f, "%s: illegal source table No. = [0x%02X] > MAX_RTRTBL_NUM.", 4, mode,
                         mirror, rg, cmd, flag, have);
}

// Shared by the rows 0x1031 to 0x1033, which keep 60 ports each in separate regions. Ports count
// from 0, so the byte is used as the item number unchanged.
DEC(panel_dec_dcuserialportassign)
{
    static const Form f = {"panel_dec_dcuserialportassign", 839, "1", false, true, true};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    if (cmd[2] >= 60) {
        Log_Output(3, f.module, "panel_dec_dcuserialportassign: illegal Serial Port number = [%d].", cmd[2]);
        return 0;
    }
    return pnl_field_access(f, mode, mirror, rg.offset + cmd[2] * pnl_item_size(1), cmd, 3,
                            nullptr, flag, have, 1);
}

// Keeps a 16-bit value for each button whatever the box, though the boxes send it in different
// lengths. A write is therefore brought to one form before it is stored, then passed on to the
// auxassign hook.
DEC(panel_dec_auxdelegassign)
{
    static const Form f = {"panel_dec_auxdelegassign", 796, "2", false, false, false};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int box = cmd[2], button = cmd[3];
    if (box >= 3) {
        Log_Output(3, f.module, "panel_dec_auxdelegassign: illegal auxbox No. = [0x%02X] > VAL_AUXBOX_1_EXP.", box);
        return 0;
    }
    if (!in_range(button, 1, 128)) {
        Log_Output(3, f.module, "panel_dec_auxdelegassign: illegal button No. = [0x%02X] > MAX_AUXDELG_NUM.", button);
        return 0;
    }
    // Box 2 shares the items of box 0, so the row needs only 2 * 128. Button 5 is item 4 for boxes
    // 0 and 2, and item 132 for box 1.
    long off = rg.offset + ((box == 2 ? 0 : box) * 128 + button - 1) * pnl_item_size(2);
    // The other modes work on the stored form and need no conversion, so a read gives two value
    // bytes for boxes 0 and 1 as well.
    if (mode != WR_DATA)
        return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 2);
    // Boxes 0 and 1 send one byte, its bit 7 the inhibit flag; box 2 a 16-bit value.
    int need = box == 2 ? 4 : 3;
    // The two index bytes count too: 2 + 1 for boxes 0 and 1, 2 + 2 for box 2. The check has to
    // stand here because pnl_field_access skips its own when it is given a source buffer.
    if (have < need)
        return pnl_short_message(f.name, f.module, have, need);
    // Bit 7 of the single byte moves up to bit 15 and the low seven bits stay: 0x85 becomes
    // 0x8005, and 0x05 stays 0x0005.
    uint16_t v = box == 2 ? be16(cmd + 4) : (uint16_t)((cmd[4] & 0x80) << 8 | (cmd[4] & 0x7F));
    uint8_t be[2];
    // pnl_field_access takes 16-bit fields as big-endian, so the value is put back into that order
    // before it is handed over as the source.
    put_be16(be, v);
    int r = pnl_field_access(f, mode, mirror, off, cmd, 4, be, flag, have, 2);
    // The hook is optional. It gets the box as sent, so box 2 still arrives as 2 although its
    // value went to an item of box 0. The write cannot be refused at this point, since the length
    // was checked above.
    if (gPnlSetupTally.auxassign)
        gPnlSetupTally.auxassign(box, button, v);
    return r;
}

// Two index bytes a and b, each 0 to 3: item a x 4 + b.
int by_pair(const Form& f, int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
            uint8_t* flag, int have)
{
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    // Both indexes count from 0, so 16 items cover the pairs; a = 2, b = 1 is item 9.
    int a = cmd[2], b = cmd[3];
    if (a > 3 || b > 3) {
        Log_Output(3, f.module, "%s: illegal index = [%d][%d] > 3.", f.name, a, b);
        return 0;
    }
    // The width comes from the field string, which lets a one-byte and a two-byte item share this
    // code. It must equal the width in the row, or the steps between items no longer match the
    // layout.
    int w = pnl_field_width(f.fields);
    return pnl_field_access(f, mode, mirror, rg.offset + (a * 4 + b) * pnl_item_size(w), cmd, 4,
                            nullptr, flag, have, w);
}

DEC(panel_dec_localtranslink)
{
    static const Form f = {"panel_dec_localtranslink", 837, "1", false, false, false};
    return by_pair(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_dskfaderbtnassign)
{
    static const Form f = {"panel_dec_dskfaderbtnassign", 814, "2", false, false, false};
    return by_pair(f, mode, mirror, rg, cmd, flag, have);
}

// SCU GPI ports 1 to 8; a write's trigger byte (the first value byte) is 0 to 4.
int scu_gpi(const Form& f, const char* portline, int mode, uint8_t* mirror, const PnlRegion_t& rg,
            uint8_t* cmd, uint8_t* flag, int have, int ret)
{
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int port = cmd[2];
    if (!in_range(port, 1, 8)) {
        Log_Output(3, f.module, portline, f.name, port);
        return 0;
    }
    // Only a write carries a trigger byte, and it is looked at only when present. A write with the
    // port alone passes this test and is then refused as short by pnl_field_access.
    if (mode == WR_DATA && have >= 2 && cmd[3] > 4) {
        Log_Output(3, f.module, "%s: illegal Trigger Type. = [%x].", f.name, cmd[3]);
        return 0;
    }
    int w = pnl_field_width(f.fields);
    // ret is passed in rather than taken from the width because these items report one more than
    // it: 8 for the 7 bytes of "1222" and 12 for the 11 bytes of "122222".
    return pnl_field_access(f, mode, mirror, rg.offset + (port - 1) * pnl_item_size(w), cmd, 3,
                            nullptr, flag, have, ret);
}

DEC(panel_dec_GpiInputAssign)
{
    static const Form f = {"panel_dec_GpiInputAssign", 834, "1222", false, false, false};
    return scu_gpi(f, "%s: illegal GPI Input Port No. = [%d] > MAX_SCU_GpiInputPort or 0.", mode,
                   mirror, rg, cmd, flag, have, 8);
}

DEC(panel_dec_GpiOutputAssign)
{
    static const Form f = {"panel_dec_GpiOutputAssign", 835, "122222", false, false, false};
    return scu_gpi(f, "%s: illegal GPI Output Port No. = [%d] > MAX_SCU_GpiOutputPort or 0.", mode,
                   mirror, rg, cmd, flag, have, 12);
}

// Each port has two items of two 16-bit values, for options 0 and 1.
DEC(panel_dec_FormatConverterAssign)
{
    static const Form f = {"panel_dec_FormatConverterAssign", 836, "22", false, false, false};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int port = cmd[2], option = cmd[3];
    if (!in_range(port, 1, 8)) {
        Log_Output(3, f.module, "panel_dec_FormatConverterAssign: illegal FC Input Port No. = [%d] > MAX_SCU_GpiInputPort or 0.", port);
        return 0;
    }
    if (option > 2) {
        Log_Output(3, f.module, "panel_dec_FormatConverterAssign: illegal FC Option No. = [%d] > MAX_FC_Option", option);
        return 0;
    }
    // Option 2 is within the accepted range but has no place in the row's 8 * 2 items. Letting it
    // through would reach option 0 of the next port: port 1, option 2 would be item 2, which is
    // port 2, option 0.
    if (option == 2)
        return pnl_no_item(f.name, f.module, "FC option", option);
    // Ports count from 1 and options from 0: port 3, option 1 is item 2 * 2 + 1 = 5.
    long off = rg.offset + ((port - 1) * 2 + option) * pnl_item_size(4);
    return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 4);
}

DEC(panel_dec_10keybuttonassign)
{
    static const Form f = {"panel_dec_10keybuttonassign", 838, "1111", false, false, false};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int button = cmd[2];
    if (!in_range(button, 1, 22)) {
        Log_Output(3, f.module, "panel_dec_10keybuttonassign: illegal button number = [%d] > MAX_REGION_BUTTON_NUM or 0.", button);
        return 0;
    }
    long off = rg.offset + (button - 1) * pnl_item_size(4);
    // A single value byte (message length 6) stands for the button's first byte, the rest unset.
    if (mode == WR_DATA && have + 4 == 6) {
        // With a source buffer the length check in pnl_field_access is skipped, so the short form
        // is accepted and all four bytes are replaced. Any other write needs have >= 5, the button
        // and four values.
        const uint8_t one[4] = {cmd[3], 0xFF, 0xFF, 0xFF};
        return pnl_field_access(f, mode, mirror, off, cmd, 3, one, flag, have, 4);
    }
    return pnl_field_access(f, mode, mirror, off, cmd, 3, nullptr, flag, have, 4);
}

// The number of keys, 28. It places the Default items in panel_dec_compactkeytrans and sizes that
// decoder's row.
constexpr int kCompactKeys = 7 * 4;

// Key codes of the compact key modules: rows 0 to 6 in the high nibble, columns 0 to 3.
int compact_key_slot(int code)
{
    int row = code >> 4, col = code & 0x0F;
    // Code 0x32 is row 3, column 2 and gives slot 14; the highest, 0x63, gives 27. A code such as
    // 0x14 has no such column and gives -1, so it cannot pass for the key at 0x20.
    return row <= 6 && col <= 3 ? row * 4 + col : -1;
}

DEC(panel_dec_short_with_compact_key_assign)
{
    static const Form f = {"panel_dec_short_with_compact_key_assign", 882, "11", false, false, false};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int slot = compact_key_slot(cmd[2]);
    // An unknown key code is refused without a log line.
    if (slot < 0)
        return 0;
    return pnl_field_access(f, mode, mirror, rg.offset + slot * pnl_item_size(2), cmd, 3, nullptr,
                            flag, have, 2);
}

// Program-button assignments: a module of the list, a program button below its count or 0xFF
// (the module's Default, an item of its own after its buttons) and, on write, a button id up to
// limit or 0xFF.
int program_button(const Form& f, const int* modules, const int* counts, int nmod, int limit,
                   int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag,
                   int have)
{
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int module = cmd[2], button = cmd[3];
    int m = -1;
    long base = 0;
    // Adds up the items of the modules ahead of the one sought, each with one more for its
    // Default. The order of modules and counts therefore fixes the layout. With counts 17 and 12,
    // module 1 starts at item 18.
    for (int i = 0; i < nmod; ++i) {
        if (modules[i] == module) {
            m = i;
            break;
        }
        base += counts[i] + 1;
    }
    if (m < 0) {
        Log_Output(3, f.module, "%s: illegal module = [%d] not equal 0 or 1.", f.name, module);
        return 0;
    }
    // The Default code 0xFF lies above every count, so it has to be let through by name.
    if (button >= counts[m] && button != 0xFF) {
        Log_Output(3, f.module, "%s: illegal progarm button = [%d] not between 0 and %d or equal 0xFF.",
                   f.name, button, counts[m] - 1);
        return 0;
    }
    // The button id is checked only on a write that carries one; without it the write is refused
    // as short further on.
    if (mode == WR_DATA && have >= 3 && cmd[4] > limit && cmd[4] != 0xFF) {
        Log_Output(3, f.module, "%s: illegal button id = [%d] > %d or equal 0xFF.", f.name, cmd[4], limit);
        return 0;
    }
    // The Default sits right after the module's last button. For module 1 with 12 buttons and base
    // 18 it is item 30, the last of the row's 17 + 12 + 2.
    const int item = button == 0xFF ? counts[m] : button;
    return pnl_field_access(f, mode, mirror, rg.offset + (base + item) * pnl_item_size(1), cmd, 4,
                            nullptr, flag, have, 1);
}

// Module 0 has 17 program buttons and module 1 has 12. The row's item count repeats these numbers,
// so a change to kCounts has to be made there too.
DEC(panel_dec_devctrlbtnassign)
{
    static const Form f = {"panel_dec_devctrlbtnassign", 815, "1", false, false, false};
    static const int kModules[] = {0, 1}, kCounts[] = {17, 12};
    return program_button(f, kModules, kCounts, 2, 122, mode, mirror, rg, cmd, flag, have);
}

// Module numbers need not be consecutive. Module 16 is third in the list, so its base is 2 * (16 +
// 1) = 34 and its button 5 is item 39.
DEC(panel_dec_effmacro_editassign)
{
    static const Form f = {"panel_dec_effmacro_editassign", 816, "1", false, false, false};
    static const int kModules[] = {0, 1, 16}, kCounts[] = {16, 16, 16};
    return program_button(f, kModules, kCounts, 3, 67, mode, mirror, rg, cmd, flag, have);
}

// Two indexes without log lines: the first above amax gives -1, the second above bmax -2.
int silent_pair(const Form& f, int amax, int bmax, int mode, uint8_t* mirror,
                const PnlRegion_t& rg, uint8_t* cmd, uint8_t* flag, int have)
{
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    // These refusals return negative values where the other decoders return 0, so a caller that
    // tests the result has to allow for both.
    if (cmd[2] > amax)
        return -1;
    if (cmd[3] > bmax)
        return -2;
    // bmax is the highest second index, so a line holds bmax + 1 items. With bmax = 15, the pair
    // 2, 5 is item 2 * 16 + 5 = 37.
    long off = rg.offset + (cmd[2] * (bmax + 1) + cmd[3]) * pnl_item_size(1);
    return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 1);
}

// Module 0 in the form turns off the trace line that pnl_field_access would log. The limits 7 and
// 15 match the row's 8 * 16 items.
DEC(panel_dec_meoperationinhibit)
{
    static const Form f = {"panel_dec_meoperationinhibit", 0, "1", false, false, false};
    return silent_pair(f, 7, 15, mode, mirror, rg, cmd, flag, have);
}

// The limits 3 and 5 match the row's 4 * 6 items, so the pair 1, 2 is item 8.
DEC(panel_dec_transmoduletranstype)
{
    static const Form f = {"panel_dec_transmoduletranstype", 0, "1", false, false, false};
    return silent_pair(f, 3, 5, mode, mirror, rg, cmd, flag, have);
}

// Buttons count from 1. A write still has to bring both value bytes, have >= 3, whatever count is
// reported back.
DEC(panel_dec_mixerxptassign)
{
    static const Form f = {"panel_dec_mixerxptassign", 860, "2", false, false, false};
    if (have < 1)
        return pnl_short_message(f.name, f.module, have, 1);
    int button = cmd[2];
    if (!in_range(button, 1, 128)) {
        Log_Output(3, f.module, "panel_dec_mixerxptassign: illegal Button No. = [0x%02X] > MAX_MIXERXPTASSIGN.", button);
        return 0;
    }
    // The panel's own decoder reports one value byte for this 16-bit item.
    return pnl_field_access(f, mode, mirror, rg.offset + (button - 1) * pnl_item_size(2), cmd, 3,
                            nullptr, flag, have, 1);
}

// Splits one byte into row and column like compact_key_slot, but logs a bad code and treats row 7
// apart from it.
DEC(panel_dec_compactkeytrans)
{
    static const Form f = {"panel_dec_compactkeytrans", 861, "1", false, false, false};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int row = cmd[2] >> 4, col = cmd[2] & 0x0F, button = cmd[3];
    if ((cmd[2] & 0x80) || col > 3) {
        Log_Output(3, f.module, "panel_dec_compactkeytrans: illegal row or column = row : [%x] , column : [%x].", row, col);
        return 0;
    }
    if (button > 7 && button != 0xFF) {
        Log_Output(3, f.module, "panel_dec_compactkeytrans: illegal button = button : [%x].", button);
        return 0;
    }
    // Bit 7 was refused above, so row is at most 7 here, and this test catches that one value. The
    // mirror has rows 0 to 6 only.
    if (row > 6)
        return pnl_no_item(f.name, f.module, "row", row);
    // Button 0xFF is the key's Default: one item a key, after the keys' buttons.
    const int key = row * 4 + col;
    // Key code 0x21 is key 2 * 4 + 1 = 9. Its button 3 is item 9 * 8 + 3 = 75 and its Default is
    // item 224 + 9 = 233, within the 28 * 9 items of the row.
    const int item = button == 0xFF ? kCompactKeys * 8 + key : key * 8 + button;
    long off = rg.offset + item * pnl_item_size(1);
    return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 1);
}

// Router assignments by aux box 0 to 1 and destination 1 to 128.
int router_by_dest(const Form& f, int mode, uint8_t* mirror, const PnlRegion_t& rg, uint8_t* cmd,
                   uint8_t* flag, int have)
{
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int box = cmd[2], dest = cmd[3];
    if (box > 1) {
        Log_Output(3, f.module, "%s: illegal auxbox No. = [0x%02X] > MAX_AUXBOX.", f.name, box);
        return 0;
    }
    if (!in_range(dest, 1, 128)) {
        Log_Output(3, f.module, "%s: illegal destination No. = [0x%02X] > MAX_RTRDEST_NUM.", f.name, dest);
        return 0;
    }
    int w = pnl_field_width(f.fields);
    // Boxes count from 0 and destinations from 1, so box 1, destination 1 is item 128, right after
    // the last of box 0.
    long off = rg.offset + (box * 128 + dest - 1) * pnl_item_size(w);
    return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, w);
}

DEC(panel_dec_routerdestinationassign)
{
    static const Form f = {"panel_dec_routerdestinationassign", 865, "2", true, false, false};
    return router_by_dest(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_RouterSourceTableAssign)
{
    static const Form f = {"panel_dec_RouterSourceTableAssign", 867, "1", false, false, false};
    return router_by_dest(f, mode, mirror, rg, cmd, flag, have);
}

DEC(panel_dec_RouterSSDestDisable)
{
    static const Form f = {"panel_dec_RouterSSDestDisable", 872, "1", false, false, false};
    return router_by_dest(f, mode, mirror, rg, cmd, flag, have);
}

// Source assignments by table 0 to 4 and source 1 to 128. An accepted write also goes to the
// rtrtblassign hook.
DEC(panel_dec_RouterControlSourceAssign)
{
    static const Form f = {"panel_dec_RouterControlSourceAssign", 868, "2", true, false, false};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int table = cmd[2], src = cmd[3];
    if (table > 4) {
        Log_Output(3, f.module, "panel_dec_RouterControlSourceAssign: illegal source table No. = [0x%02X] > MAX_RTRTBL_NUM.", table);
        return 0;
    }
    if (!in_range(src, 1, 128)) {
        Log_Output(3, f.module, "panel_dec_RouterControlSourceAssign: illegal control source No. = [0x%02X] > MAX_RTRSRC_NUM.", src);
        return 0;
    }
    long off = rg.offset + (table * 128 + src - 1) * pnl_item_size(2);
    int r = pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 2);
    // r > 0 shows that the write passed the length check, so both value bytes at cmd + 4 are
    // present. They are still big-endian there, because a write does not alter the message.
    if (mode == WR_DATA && r > 0 && gPnlSetupTally.rtrtblassign)
        gPnlSetupTally.rtrtblassign(table, src, be16(cmd + 4));
    return r;
}

DEC(panel_dec_RouterLevelButtonAssign)
{
    static const Form f = {"panel_dec_RouterLevelButtonAssign", 871, "2", true, false, false};
    if (have < 2)
        return pnl_short_message(f.name, f.module, have, 2);
    int box = cmd[2], button = cmd[3];
    if (box > 1) {
        Log_Output(3, f.module, "panel_dec_RouterLevelButtonAssign: illegal auxbox No. = [0x%02X] > MAX_AUXBOX.", box);
        return 0;
    }
    if (button > 3) {
        Log_Output(3, f.module, "panel_dec_RouterLevelButtonAssign: illegal button No. = [0x%02X] > MAX_RTRLVBTN_NUM.", button);
        return 0;
    }
    // Unlike the crosspoint buttons these count from 0, so nothing is subtracted: box 1, button 2
    // is item 6 of 8.
    long off = rg.offset + (box * 4 + button) * pnl_item_size(2);
    return pnl_field_access(f, mode, mirror, off, cmd, 4, nullptr, flag, have, 2);
}

#undef DEC

// Short forms for one-byte rows: B has a single item, N1 has n of them.
#define B(c) {c, panel_dec_byte, 1, 1}
#define N1(c, n) {c, panel_dec_byte_with_numarg1, n, 1}
// A row gives the command, its decoder, the number of items and the value width in bytes. Regions
// are laid out in this order, so a changed count or width moves the regions of the rows after it.
// Counts are written as products to show the index ranges, as in 5 * 128 for five tables of 128
// sources. The row of 0x0008 has no items and takes no room in the mirror.
const PnlRowSpec_t kSetupRows[] = {
    B(0x0000), B(0x0001), B(0x0002), B(0x0003), B(0x0004), B(0x0005),
    {0x0006, panel_dec_videoformat, 1, 3},
    B(0x0007),
    {0x0008, panel_dec_systemconfig, 0, 0},
    B(0x0009), B(0x000A), B(0x000B), B(0x000C), B(0x000F),
    {0x1000, panel_dec_xptassign, 15 * 128, 2},
    {0x1001, panel_dec_xptshiftmode, 15, 1},
    {0x1002, panel_dec_xpttableassign, 122, 1},
    {0x1003, panel_dec_auxdelegassign, 2 * 128, 2},
    {0x1004, panel_dec_auxshiftmode, 2, 1},
    B(0x1005), B(0x1006), B(0x1007), B(0x1008),
    {0x1009, panel_dec_localtranslink, 16, 1},
    {0x100D, panel_dec_GpiInputAssign, 8, 7},
    {0x100E, panel_dec_GpiOutputAssign, 8, 11},
    B(0x100F),
    N1(0x1010, 5), N1(0x1011, 6),
    {0x1012, panel_dec_dskfaderbtnassign, 16, 2},
    B(0x1013), B(0x1014), B(0x1015), B(0x1016), B(0x1017), B(0x1018), B(0x1019), B(0x101A),
    B(0x101B),
    N1(0x101C, 4),
    B(0x101D), B(0x101E), B(0x101F),
    N1(0x1020, 14),
    {0x1021, panel_dec_data4_with_numarg1, 14, 4},
    B(0x1022), B(0x1023), B(0x1024), B(0x1025), B(0x1026), B(0x1027), B(0x1028), B(0x1029),
    B(0x102A),
    {0x102B, panel_dec_xptshiftmode, 15, 1},
    B(0x102C), B(0x102D), B(0x102E), B(0x102F),
    {0x1030, panel_dec_10keybuttonassign, 22, 4},
    {0x1031, panel_dec_dcuserialportassign, 60, 1},
    {0x1032, panel_dec_dcuserialportassign, 60, 1},
    {0x1033, panel_dec_dcuserialportassign, 60, 1},
    N1(0x1034, 14),
    {0x1035, panel_dec_data5_with_numarg1, 16, 5},
    {0x1036, panel_dec_data5_with_numarg1, 192, 5},
    {0x1037, panel_dec_data8_with_numarg1, 192, 8},
    N1(0x1038, 4), N1(0x1039, 4),
    {0x103A, panel_dec_routerdestinationassign, 2 * 128, 2},
    {0x103B, panel_dec_RouterDestinationShiftMode, 2, 1},
    {0x103C, panel_dec_RouterSourceTableAssign, 2 * 128, 1},
    {0x103D, panel_dec_RouterControlSourceAssign, 5 * 128, 2},
    {0x103E, panel_dec_RouterXptShiftMode, 5, 1},
    {0x103F, panel_dec_RouterExpandXptShiftAssign, 5, 1},
    {0x1040, panel_dec_RouterLevelButtonAssign, 2 * 4, 2},
    B(0x1041),
    N1(0x1042, 4), N1(0x1043, 129),
    B(0x1044), B(0x1045),
    {0x1046, panel_dec_RouterSSDestDisable, 2 * 128, 1},
    B(0x1047), B(0x1048),
    N1(0x1049, 4),
    B(0x104C), B(0x104E), B(0x104F),
    {0x104D, panel_dec_byte_with_check_pie, 1, 1},
    B(0x1050), B(0x1051),
    N1(0x1053, 2), N1(0x1054, 4), N1(0x1055, 12), N1(0x1056, 5),
    B(0x1057),
    {0x1058, panel_dec_short_with_compact_key_assign, 28, 2},
    {0x1059, panel_dec_meoperationinhibit, 8 * 16, 1},
    {0x105A, panel_dec_devctrlbtnassign, 17 + 12 + 2, 1},
    B(0x105B),
    {0x105D, panel_dec_FormatConverterAssign, 8 * 2, 4},
    B(0x105E),
    N1(0x105F, 38),
    {0x1060, panel_dec_data5_with_numarg1, 160, 5},
    {0x1061, panel_dec_data4_with_numarg1, 160, 4},
    B(0x1062),
    {0x1064, panel_dec_transmoduletranstype, 4 * 6, 1},
    B(0x1065),
    {0x1066, panel_dec_mixerxptassign, 128, 2},
    N1(0x1067, 2), N1(0x1068, 8),
    {0x1069, panel_dec_effmacro_editassign, 3 * (16 + 1), 1},
    {0x106A, panel_dec_compactkeytrans, kCompactKeys * (8 + 1), 1},
    B(0x106B),
    N1(0x106C, 8),
    B(0x106F), B(0x1070), B(0x1071),
    N1(0x1072, 2),
    B(0x1073),
};
#undef B
#undef N1
// Taken from the array itself, so the table gets every row, while the assertion stops the build
// when a row is added or dropped and the expected number is not changed with it.
constexpr int kRows = (int)(sizeof kSetupRows / sizeof kSetupRows[0]);
// 117 rows and the crosspoint page's Button Enable, Button No and Audio Follow items.
static_assert(kRows == 120, "set-up rows");

// Built on the first call, so the order in which static objects start up does not matter. Dispatch
// and clear both come through here and so work on the same mirror.
PnlLaidOutTable& table()
{
    static PnlLaidOutTable t(kSetupRows, kRows);
    return t;
}

}  // namespace

int panel_dec_setup(int mode, uint8_t* msg)
{
    return table().dispatch(mode, msg);
}

// Clears the item heads along with the values, so flags and counts kept there are lost as well.
// The layout of the rows stays.
void panel_setup_clear()
{
    table().clear();
}
