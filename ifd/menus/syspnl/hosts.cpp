#include "menus/syspnl/hosts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "core/net.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/runner.h"
#include "core/syspath.h"
#include "core/util.h"
#include "common/boardfs.h"
#include "common/savefile.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_header.h"

// Written by the panel set-up data handlers when they are linked in.
extern int pnl_update_sramsysdata(int flag) __attribute__((weak));

ConfQueue_t* NetConf = nullptr;
int gRintavTimeoutSec = 60;
const char* const kRintavPath = "/usr/local/sbin/rintav";
const char* const kFactoryHostsPath = "/usr/local/etc/hosts.default";

namespace {
const int kHostsModule = 192;

const char* const kKindName[4] = {"", "PNL", "SWR", "FXU"};
const int kKindPid[4] = {0, 4, 3, 8};

long wall_clock() { return (long)time(nullptr); }
long (*gClock)() = wall_clock;
bool gWarned = false;
long gLastWarning = 0;

std::string work_path() { return ifd_path(InitInfo.HostFileWorkPath); }

// One dotted number: digits only, at most 255 (an address octet). -1 when there is none or it
// is too large; *p moves behind the digits.
int read_octet(const char** p)
{
    const char* s = *p;
    int v = 0, digits = 0;
    while (*s >= '0' && *s <= '9') {
        if (++digits > 3)
            return -1;
        v = v * 10 + (*s - '0');
        ++s;
    }
    *p = s;
    return digits == 0 || v > 255 ? -1 : v;
}

void fill_host(HostInfo_t* h, uint8_t n1, uint8_t n2, uint8_t n3, uint8_t n4)
{
    memset(h, 0, sizeof *h);
    h->pid = kKindPid[n3];
    h->hostid = n4;
    snprintf(h->deviceid, sizeof h->deviceid, "%s%03u%s%03u", kKindName[n3], (unsigned)n2, "D",
             (unsigned)n4);
    snprintf(h->hostname, sizeof h->hostname, "%s%u", kKindName[n3], (unsigned)n4);
    snprintf(h->cip, sizeof h->cip, "%u.%u.%u.%u", (unsigned)n1, (unsigned)n2, (unsigned)n3,
             (unsigned)n4);
    snprintf(h->dip, sizeof h->dip, "%u.%u.%u.%u", (unsigned)n1, (unsigned)(uint8_t)(n2 | 0x80),
             (unsigned)n3, (unsigned)n4);
}

uint64_t gNetConfChanges = 0;
// The clients of the list rows. Kept beside the list, not only in its nodes' heads: a client
// that subscribed while the list was empty is counted all the same, and every list built
// afterwards is sent to it.
int gNetConfSubscribers = 0;

// Frees the list; the count of its subscribers, which every node of the next list takes.
int free_netconf()
{
    ++gNetConfChanges;
    conf_queue_free(&NetConf);
    return gNetConfSubscribers;
}

void append_host(const HostInfo_t* h, int maxref)
{
    ++gNetConfChanges;
    ConfQueue_t* n = pnl_add_queue(&NetConf);
    HostInfo_t* rec = static_cast<HostInfo_t*>(ifd_malloc(sizeof(HostInfo_t)));
    *rec = *h;
    n->data = rec;
    n->head.refcount = (int8_t)maxref;
    n->head.sendcount = (int8_t)maxref;
    n->head.flag = BUFHEAD_NEEDSEND;
}

int copy_over_work(const char* boardSource)
{
    // Non-blocking and plain files only: a FIFO in the stored file's place would hold the loop.
    std::string content;
    const int err = board_read_file(ifd_path(boardSource), &content);
    if (err != 0) {
        Log_Output(3, kHostsModule, "hostfile: could not read [%s]%s, errno [%d].", boardSource,
                   err == EINVAL || err == ELOOP ? ", not a plain file" : "", err);
        return -1;
    }
    return hostfile_replace_work(content.data(), (long)content.size());
}

// The replacement of the work file, written beside it and renamed over it only when whole (a
// link in its place is replaced, never written through); failing to start one is logged.
bool begin_work_save(SaveFile& save)
{
    if (!save.ok())
        Log_Output(3, kHostsModule, "hostfile: could not create a file beside [%s], errno [%d].",
                   InitInfo.HostFileWorkPath, save.error());
    return save.ok();
}
}  // namespace

const char* PanelHostTable::take(const uint8_t* e, const char** mark)
{
    // The panel's reader refuses a first number 255 and a second of 128 or more, the table ends
    // at its last entry, and a host of another control LAN is none of this panel's.
    static const struct {
        const char* why;
        const char* mark;
    } kWhy[] = {{"the table is full", "unsent: full"},
                {"first number 255", "unsent: 1st 255"},
                {"another control LAN", "unsent: LAN"},
                {"second number 128 or more", "unsent: 2nd>127"}};
    int k = count >= SRAM_HOSTS                        ? 0
            : e[0] == 255                              ? 1
            : lan != 0 && (e[1] & 0x7F) != lan         ? 2
            : e[1] >= 128                              ? 3
                                                       : -1;
    if (k < 0) {
        ++count;
        return nullptr;
    }
    if (mark)
        *mark = kWhy[k].mark;
    return kWhy[k].why;
}

void netconf_clear()
{
    free_netconf();
    gNetConfSubscribers = 0;
}

uint64_t netconf_changes() { return gNetConfChanges; }

int hostfile_parse_line(const char* line, int ctrllanid, HostInfo_t* out, const char* who,
                        uint8_t* numbers)
{
    const char* p = line;
    while (*p == ' ')
        ++p;
    if (*p == '#' || *p == '\0' || *p == '\r' || *p == '\n')
        return 0;
    int n[4];
    for (int i = 0; i < 4; ++i) {
        n[i] = read_octet(&p);
        if (n[i] < 0 || (i < 3 && *p != '.')) {
            printf("%s: us%d invalid, [%d].\n", who, i + 1, n[i]);
            return 0;
        }
        if (i < 3)
            ++p;
    }
    // An address has exactly four numbers; a fifth, or letters glued on, is not one.
    if (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') {
        printf("%s: us4 invalid, [%d].\n", who, n[3]);
        return 0;
    }
    if (n[0] == 0) {
        printf("%s: us1 invalid, [%d].\n", who, n[0]);
        return 0;
    }
    if (n[1] == 0) {
        printf("%s: us2 invalid, [%d].\n", who, n[1]);
        return 0;
    }
    if (ctrllanid != 0 && (n[1] & 0x7F) != ctrllanid) {
        Log_Report(REPORT_STDOUT, 2, kHostsModule,
                   "load_hostfile: target host must be included in differenct ctrl-lan [%d]", n[1]);
        return 0;
    }
    if (n[2] < 1 || n[2] > 3) {
        printf("%s: us3 invalid, [%d].\n", who, n[2]);
        return 0;
    }
    if (n[3] == 0) {
        printf("%s: us4 invalid, [%d].\n", who, n[3]);
        return 0;
    }
    fill_host(out, n[0], n[1], n[2], n[3]);
    for (int i = 0; numbers && i < 4; ++i)
        numbers[i] = (uint8_t)n[i];
    return 1;
}

bool hostfile_each_line(const char* who, const std::function<void(const char* line)>& fn)
{
    FILE* fp = board_fopen_read(work_path());
    if (!fp)
        return false;
    static char line[HOSTFILE_LINE_MAX + 1];
    while (fgets(line, sizeof line, fp)) {
        size_t len = strlen(line);
        if (len == HOSTFILE_LINE_MAX && line[len - 1] != '\n' && !feof(fp)) {
            // An over-long line is dropped whole: its pieces are not lines of their own.
            int c;
            while ((c = fgetc(fp)) != EOF && c != '\n') {
            }
            Log_Output(3, kHostsModule, "%s: line over %d characters skipped.", who,
                       HOSTFILE_LINE_MAX);
            continue;
        }
        fn(line);
    }
    fclose(fp);
    return true;
}

void load_hostfile()
{
    Log_Output(2, kHostsModule, "load_hostfile: ENTER");
    int maxref = free_netconf();
    const int lan = pnl_read_ctrllanid();
    // Every host the rules take is listed; one the panel's table cannot hold says why in its
    // row's last field (it stays on file all the same).
    PanelHostTable table;
    table.lan = lan;
    bool read = hostfile_each_line("load_hostfile", [&](const char* line) {
        HostInfo_t h;
        uint8_t e[4];
        if (hostfile_parse_line(line, lan, &h, "load_hostfile", e) != 1)
            return;
        const char* mark = nullptr;
        if (table.take(e, &mark))
            snprintf(h.extra, sizeof h.extra, "%s", mark);
        append_host(&h, maxref);
    });
    if (!read) {
        Log_Output(3, kHostsModule, "load_hostfile: Could not open hostfile, [%s].",
                   InitInfo.HostFileWorkPath);
        return;
    }
    Log_Output(2, kHostsModule, "load_hostfile: EXIT");
}

int set_defaulthostinfo()
{
    int maxref = free_netconf();
    uint8_t ip[4] = {0, 0, 0, 0};
    pnl_read_ipaddr(ip);
    if (ip[0] < 1 || ip[0] > 254) {
        Log_Output(3, kHostsModule, "_set_defaulthostinfo: illegal ip address [%d]", ip[0]);
        return -1;
    }
    int lan = pnl_read_ctrllanid();
    if (lan < 1 || lan > 254) {
        Log_Output(3, kHostsModule, "_set_defaulthostinfo: illegal ctrl-lan id[%d]", lan);
        return -1;
    }
    static const int kPlan[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1},
                                   {2, 2}, {3, 1}, {3, 2}, {3, 3}, {3, 4}};
    std::string content;
    for (const auto& k : kPlan) {
        HostInfo_t h;
        fill_host(&h, ip[0], lan, k[0], k[1]);
        append_host(&h, maxref);
        content += h.cip;
        content += '\n';
    }
    if (hostfile_replace_work(content.data(), (long)content.size()) != 0) {
        Log_Output(3, kHostsModule, "_set_defaulthostinfo: could not write hostfile [%s].",
                   InitInfo.HostFileWorkPath);
        return -1;
    }
    return 0;
}

int hostfile_replace_work(const char* content, long len)
{
    // The work file is a scratch copy: rewritten whenever the panel reports its address or its
    // host table, rebuilt from them after a restart, and read back at once. It is not synced:
    // the loop that writes it serves every client, and a sync waits for the disk (tenths of a
    // second on a busy one, each time a link comes back).
    SaveFile save(work_path(), SaveFile::kReplaceLink | SaveFile::kNoSync);
    if (!begin_work_save(save))
        return -1;
    save.write(content, (size_t)len);
    return save.commit() ? 0 : -1;
}

void exec_rintav()
{
    Log_Output(0, kHostsModule, "exec_rintav: ENTER");
    SaveFile save(work_path(), SaveFile::kReplaceLink);
    if (!begin_work_save(save))
        return;
    const char* argv[] = {kRintavPath, nullptr};
    // Bounded: the loop stands still while the tool runs, so a hung tool is killed.
    int status = ifd_run_argv(argv, save.fd(), gRintavTimeoutSec);
    bool ok = status == 0;
    int rc = ok && save.commit() ? 0 : -1;
    sync();
    Log_Output(ok ? 0 : 3, kHostsModule, "exec_rintav: EXIT, status [%d], hostfile %s.", status,
               rc == 0 ? "replaced" : "kept");
}

int noswitcher_statusreport(int, int, const void*)
{
    long now = gClock();
    if (gWarned) {
        long diff = now - gLastWarning;
        if (diff < 0)
            diff += 2147483647L;
        if (diff <= 15)
            return 0;
    }
    send_statusreport(7, 0, nullptr);
    gWarned = true;
    gLastWarning = now;
    return 0;
}

void noswitcher_set_clock(long (*now)())
{
    gClock = now ? now : wall_clock;
    gWarned = false;
    gLastWarning = 0;
}

int sys_enc_netconf_list(ClientReqData_t* req, CmdData_t**)
{
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_READ:
        if (req->cid >= 0 && req->cid < CLIENT_TABLE && ClientNetConf[req->cid]) {
            if (pnl_update_sramsysdata)
                pnl_update_sramsysdata(1);
            ClientNetConf[req->cid] = 0;
        }
        load_hostfile();
        for (ConfQueue_t* n = NetConf; n; n = n->next)
            setup_mark(&n->head);
        ++gNetConfChanges;
        return 0;
    case CMD_REMOVE:
        load_hostfile();
        return 0;
    case CMD_SUBSCRIBED:
        if (gNetConfSubscribers < INT8_MAX)
            ++gNetConfSubscribers;
        for (ConfQueue_t* n = NetConf; n; n = n->next)
            setup_ref_up(&n->head);
        ++gNetConfChanges;
        return 0;
    case CMD_UNSUBSCRIBED:
        if (gNetConfSubscribers > 0)
            --gNetConfSubscribers;
        for (ConfQueue_t* n = NetConf; n; n = n->next)
            setup_ref_down(&n->head);
        ++gNetConfChanges;
        return 0;
    default:
        return -1;
    }
}

int sys_dec_netconf_list(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    text[0] = '\0';
    if (!NetConf)
        return -1;
    bool pending = false;
    for (ConfQueue_t* n = NetConf; n && !pending; n = n->next)
        pending = n->data && n->head.sendcount > 0;
    if (!pending)
        return 1;
    // A changed host sends the whole list again, so a client never holds part of one.
    setup_list_kill(node);
    bool switcher = false;
    char line[TALLY_VALUE_SIZE];
    for (ConfQueue_t* n = NetConf; n; n = n->next) {
        const HostInfo_t* h = static_cast<const HostInfo_t*>(n->data);
        if (!h)
            continue;
        snprintf(line, sizeof line, "%s,%s,%s,%s,%s", h->deviceid, h->hostname, h->cip, h->dip,
                 h->extra);
        setup_list_line(node, line);
        ifd_strncpy(text, line, (size_t)size);
        if (h->hostname[0] == 'S')
            switcher = true;
        if (n->head.sendcount > 0)
            setup_sendcount_down(&n->head);
    }
    if (!switcher)
        noswitcher_statusreport(0, 0, nullptr);
    return 1;
}

int sys_enc_netconf_exec(ClientReqData_t* req, CmdData_t**)
{
    if (req->cmdid != CMD_PUT)
        return -1;
    exec_rintav();
    if (req->cid >= 0 && req->cid < CLIENT_TABLE)
        ClientNetConf[req->cid] = 1;
    return 0;
}

int sys_dec_netconf_exec(ClientReqDataQueue_t*, CmdString_t*, char* text, int)
{
    text[0] = '\0';
    return 0;
}

int sys_enc_netconf_define(ClientReqData_t* req, CmdData_t** out)
{
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET:
    case CMD_ADD:
    case CMD_REMOVE:
    case CMD_GET:
    case CMD_READ:
    case CMD_INITREAD:
        break;
    default:
        return -1;
    }
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    if (req->cmdid == CMD_PUT || req->cmdid == CMD_SET) {
        uint8_t* h = node->data;
        node->data[node->length++] = 0;
        uint16_t count = (uint16_t)((h[2] << 8 | h[3]) + 1);
        h[2] = (uint8_t)(count >> 8);
        h[3] = (uint8_t)count;
        h[6] |= 0x80;
    }
    return 0;
}

namespace {
int netconf_copy(ClientReqData_t* req, const char* boardSource, const char* who)
{
    if (req->cmdid != CMD_PUT)
        return -1;
    int rc = copy_over_work(boardSource);
    Log_Output(2, kHostsModule, "%s: copy [%s] to [%s], result [%d].", who, boardSource,
               InitInfo.HostFileWorkPath, rc);
    return 0;
}
}  // namespace

int sys_enc_netconf_clear(ClientReqData_t* req, CmdData_t**)
{
    return netconf_copy(req, InitInfo.HostFilePath, "sys_enc_netconf_clear");
}

int sys_enc_netconf_default(ClientReqData_t* req, CmdData_t**)
{
    return netconf_copy(req, kFactoryHostsPath, "sys_enc_netconf_default");
}

namespace {
// The list rows read only NetConf and its nodes' heads, whose every writer moves the count.
TallyCountedDecoders gNetConfCounted(netconf_changes, {sys_dec_netconf_list});
}  // namespace
