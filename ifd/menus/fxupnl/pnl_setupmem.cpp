#include "menus/fxupnl/pnl_setupmem.h"

#include <cstdio>
#include <cstring>

#include "bridge/pnl_addr_setup.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/pnl_setupimage.h"

namespace {
enum { kModule = 12, kSramModule = 873 };

// Appends the aid-18 head [aid 18][command][offset][size] to a new node of the chain.
CmdData_t* block_node(const ClientReqData_t* req, CmdData_t** out, int offset, int size)
{
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    put_be16(node->data + 8, (uint16_t)offset);
    put_be16(node->data + 10, (uint16_t)size);
    put_be16(node->data + 2, 8);
    node->length = 12;
    return node;
}

bool is_read(int cmdid)
{
    return cmdid == CMD_ADD || cmdid == CMD_REMOVE || cmdid == CMD_READ || cmdid == CMD_INITREAD ||
           cmdid == CMD_GET;
}

// The image's block reads, or (put, set) its block writes queued at once with the chain left
// empty. base: offset of the image in the panel's block; blocks: its 128-byte blocks; build:
// fills the image (defaults when num_arg1 is 0, else from the caches).
int enc_image(ClientReqData_t* req, CmdData_t** out, uint8_t* image, int base, int blocks,
              int (*defaults)(), int (*from_caches)())
{
    if (is_read(req->cmdid)) {
        for (int b = 0; b < blocks; ++b)
            block_node(req, out, base + b * SRAM_BLOCK, SRAM_BLOCK);
        return 0;
    }
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET)
        return -1;
    // An image that could not be built is not sent: it would erase the panel's settings.
    if ((req->num_arg1 == 0 ? defaults() : from_caches()) < 0) {
        Log_Output(3, kSramModule, "pnl_enc_sramsetupdata: image at [%d] not built, nothing sent.",
                   base);
        return -1;
    }
    CmdData_t* chain = nullptr;
    for (int b = 0; b < blocks; ++b) {
        CmdData_t* node = block_node(req, &chain, base + b * SRAM_BLOCK, SRAM_BLOCK);
        node->data[6] |= 0x80;
        memcpy(node->data + 12, image + b * SRAM_BLOCK, SRAM_BLOCK);
        put_be16(node->data + 2, (uint16_t)(8 + SRAM_BLOCK));
        node->length = (uint16_t)(12 + SRAM_BLOCK);
    }
    pnl_sram_queue_chain(chain);
    return 0;
}

// The timeline requests: the panel head without its command word (aid 0x1000).
int enc_timeline(ClientReqData_t* req, CmdData_t** out, bool status, const char* who)
{
    Log_Output(0, kModule, "%s: ENTER", who);
    if (req->cmdid < CMD_ADD || req->cmdid > CMD_INITREAD || req->cmdid == CMD_UNKNOWN ||
        req->cmdid == CMD_SUBSCRIBED || req->cmdid == CMD_UNSUBSCRIBED)
        return -1;
    CmdData_t* node = cmddata_append(out);
    uint8_t* p = node->data;
    p[0] = 0;
    p[1] = 4;
    put_be16(p + 2, 2);
    put_be16(p + 4, 0x1000);
    node->length = 6;
    if (req->cmdid == CMD_PUT || req->cmdid == CMD_SET) {
        if (status) {
            unsigned v = 0;
            sscanf(req->value, "%u", &v);
            const uint8_t add[] = {0x82, 0x01, (uint8_t)v, 0x01, 0x00};
            memcpy(p + 6, add, sizeof add);
            put_be16(p + 2, 7);
            node->length = 11;
        } else {
            p[6] = 0x81;
            put_be16(p + 2, 3);
            node->length = 7;
        }
    }
    Log_Output(0, kModule, "%s: EXIT", who);
    return 0;
}

struct CacheSpan {
    int from, to;  // offsets within the block, to exclusive
    BufHead_t* head;
    int each;      // >0: one cache a run of this many bytes (heads at stride)
    size_t stride;
};

// System part (offsets 0 to 729) and operation part (3968 + 0 to 7178).
const CacheSpan* spans(int* n)
{
    static CacheSpan t[] = {
        {0, 640, &SramSysHostIP.h, 0, 0},
        {640, 641, &SramSysFileAutoConvert.h, 0, 0},
        {641, 643, &SramSysFM_DataPortDisable[0].h, 1, sizeof(SramByte_t)},
        {643, 644, &SramSysNFS_Enable.h, 0, 0},
        {644, 661, &SramSysNFS_Server.h, 0, 0},
        {661, 665, &SramSysFileLoadLock.h, 0, 0},
        {666, 698, &SramSysNFS_MountPoint.h, 0, 0},
        {698, 730, &SramSysNFS_MountOption.h, 0, 0},
        {3968 + 0, 3968 + 4, &SramOpeScrnSvr.h, 0, 0},
        {3968 + 4, 3968 + 260, &SramOpeImportPath.h, 0, 0},
        {3968 + 260, 3968 + 261, &SramOpeTouchBuzz.h, 0, 0},
        {3968 + 261, 3968 + 262, &SramOpeTlDispPriority.h, 0, 0},
        {3968 + 262, 3968 + 263, &SramOpeErrStatus.h, 0, 0},
        {3968 + 263, 3968 + 384, nullptr, 0, 0},
        {3968 + 384, 3968 + 400, &SramOpeVersion.h, 0, 0},
        {3968 + 400, 3968 + 464, &SramOpeTlPriority[0].h, 1, sizeof(SramByte_t)},
        {3968 + 464, 3968 + 528, &SramOpeTlRegDisp[0].h, 1, sizeof(SramByte_t)},
        {3968 + 528, 3968 + 529, &SramOpeAutoLoad.h, 0, 0},
        {3968 + 529, 3968 + 530, &SramOpeVK_PairAssign.h, 0, 0},
        {3968 + 530, 3968 + 894, &SramOpeColor_Select[0].h, 26, sizeof(SramColor_t)},
        {3968 + 894, 3968 + 895, &SramOpeFM_DirectRecall.h, 0, 0},
        {3968 + 895, 3968 + 1145, &SramOpeGroupName_Select[0].h, 25, sizeof(SramGroupName_t)},
        {3968 + 1145, 3968 + 7145, &SramOpeShortcutName_Select[0][0].h, 40,
         sizeof(SramShortcutName_t)},
        {3968 + 7145, 3968 + 7166, &SramOpeKeyCode.h, 0, 0},
        {3968 + 7166, 3968 + 7174, &SramOpeInitial_MenuSet.h, 0, 0},
        {3968 + 7174, 3968 + 7175, &SramOpeUsb_Auto_Scan.h, 0, 0},
        {3968 + 7175, 3968 + 7176, &SramOpeMouseWheelDirection.h, 0, 0},
        {3968 + 7176, 3968 + 7177, &SramOpeMouseSliderControl.h, 0, 0},
        {3968 + 7177, 3968 + 7178, &SramOpeRegNameDisPlay.h, 0, 0},
        {3968 + 7178, 3968 + 7179, &SramOpeUnnecessaryThumb.h, 0, 0},
    };
    *n = (int)(sizeof t / sizeof t[0]);
    return t;
}

BufHead_t* cache_head(int offset, int* end)
{
    int n;
    const CacheSpan* t = spans(&n);
    for (int i = 0; i < n; ++i) {
        const CacheSpan& s = t[i];
        if (offset < s.from || offset >= s.to)
            continue;
        if (!s.each) {
            *end = s.to;
            return s.head;
        }
        int k = (offset - s.from) / s.each;
        *end = s.from + (k + 1) * s.each;
        return (BufHead_t*)((uint8_t*)s.head + (size_t)k * s.stride);
    }
    *end = -1;  // system offset 665 and anything past the caches end the walk
    return nullptr;
}
}  // namespace

int pnl_enc_sramsetupdata_sys(ClientReqData_t* req, CmdData_t** out)
{
    return enc_image(req, out, SRAMSetupSysData, 0, SRAM_SYS_BLOCKS, pnl_create_init_data_sys,
                     pnl_create_send_data_sys);
}

int pnl_enc_sramsetupdata_ope(ClientReqData_t* req, CmdData_t** out)
{
    return enc_image(req, out, SRAMSetupOpeData, SRAM_SYS_SIZE, SRAM_OPE_BLOCKS,
                     pnl_create_init_data_ope, pnl_create_send_data_ope);
}

int pnl_enc_timelinestatusreport(ClientReqData_t* req, CmdData_t** out)
{
    return enc_timeline(req, out, true, "pnl_enc_timelinestatusreport");
}

int pnl_enc_timelinerefresh(ClientReqData_t* req, CmdData_t** out)
{
    return enc_timeline(req, out, false, "pnl_enc_timelinerefresh");
}

int pnl_dec_sramsetupdata_tally(int offset, int size, const uint8_t* data)
{
    if (offset < 0 || offset > SRAM_SYS_SIZE + SRAM_OPE_SIZE) {
        Log_Repeat("pnl_dec_sramsetupdata_tally: illegal offset", kIllegalOffsetsLogged, 3, kSramModule,
                   "pnl_dec_sramsetupdata_tally: illegal offset [%d].", offset);
        return -1;
    }
    if (size < 0 || offset + size > SRAM_SYS_SIZE + SRAM_OPE_SIZE) {
        Log_Output(3, kSramModule, "pnl_dec_sramsetupdata_tally: illegal size [%d].", size);
        return -1;
    }
    for (int i = 0; i < size; ++i) {
        int at = offset + i;
        if (at < SRAM_SYS_SIZE) {
            SRAMSetupSysData[at] = data[i];
            IsSramSetupSysDataChanged[at / SRAM_BLOCK] = 1;
        } else {
            at -= SRAM_SYS_SIZE;
            SRAMSetupOpeData[at] = data[i];
            IsSramSetupOpeDataChanged[at / SRAM_BLOCK] = 1;
        }
    }
    Log_Output(0, kSramModule, "pnl_dec_sramsetupdata_tally: offset [%d], size [%d].", offset,
               size);
    // A range that runs from the system image on into the operation image refreshes both.
    if (offset < SRAM_SYS_SIZE) {
        int sys = offset + size > SRAM_SYS_SIZE ? SRAM_SYS_SIZE - offset : size;
        pnl_set_sramsysdata(offset, sys);
        if (sys < size)
            pnl_set_sramopedata(0, size - sys);
    } else {
        pnl_set_sramopedata(offset - SRAM_SYS_SIZE, size);
    }
    return 0;
}

int pnl_read_resumemode()
{
    uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 4, 0, 10, 0, 1};
    return pnl_access(RD_DATA, rec) < 0 ? 0 : rec[8];
}

int pnl_read_startupmode()
{
    uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 4, 0, 10, 0, 2};
    return pnl_access(RD_DATA, rec) < 0 ? 0 : rec[8];
}

bool pnl_sram_arrived(int image)
{
    return (image == 0 ? IsSramSetupOpeDataChanged[0] : IsSramSetupSysDataChanged[0]) > 0;
}

bool pnl_sram_initial(int image)
{
    if (image == 1)
        return SRAMSetupSysData[0] == 0xFF;
    for (int i = 0; i < 8; ++i)
        if (SRAMSetupOpeData[i] != 0xFF)
            return false;
    return true;
}

void pnl_setupmem_install()
{
    gPnlSramTally = pnl_dec_sramsetupdata_tally;
    gPnlSramCacheHead = cache_head;
}
