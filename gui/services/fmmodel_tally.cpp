// Frame-memory model: the daemon's status tallies and the upkeep of the still and clip lists.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/hooks.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "services/dropdirs.h"
#include "services/fmmodel.h"
#include "services/linefault.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"

KW4_HOOK(FMCtrl_OutputsClearedHook, void (*)());

using tallyparse::after;
using tallyparse::number;

namespace {

// A status block covers 128 registers, and block 128 is the first extended one: 128 * 128 is
// 0x4000, the same as FM_EXT_BASE, so numbers on the line and register ids run in step.
enum { STATUS_BLOCKS = 45, EXT_BLOCK = 128, BLOCK_REGS = 128, FOLDER_PAIRS = 13 };

void changed(int id, int what, int area) { SendMessage(LMSG_FMCTRLCHANGE, id, what, area, 0); }
int areaOf(int id) { return id >= FM_EXT_BASE ? 1 : 0; }

// ---------------------------------------------------------------- still list

int stillOfId(int id)
{
    // The id must be tested first, since -1 marks a missing side and would match one.
    for (int i = 0; id >= 0 && i < Still_num; i++)
        if (Still_list[i].main == id || Still_list[i].sub == id)
            return i;
    return -1;
}

// Takes one side out by register id, not by name, as the register may already carry a new name.
// The entry goes once both sides are gone.
void stillRemove(int id)
{
    int i = stillOfId(id);
    if (i < 0)
        return;
    FmStill& s = Still_list[i];
    if (s.main == id)
        s.main = -1;
    if (s.sub == id)
        s.sub = -1;
    if (s.main < 0 && s.sub < 0) {
        memmove(&Still_list[i], &Still_list[i + 1], (Still_num - i - 1) * sizeof(FmStill));
        Still_num--;
    }
}

// Keeps the list sorted by name without the side letter, so the main and sub register of one name
// meet in one entry. A second side joins without changing the folder the still already has.
void stillAdd(int id, const FmemRegRecord& r)
{
    const char* name = r.name[0] ? r.name + 1 : "";
    const bool main = r.name[0] != 'S';
    int at = 0;
    for (; at < Still_num; at++) {
        int cmp = strcmp(FMCtrl_GetStillName(at), name);
        if (cmp == 0) {
            (main ? Still_list[at].main : Still_list[at].sub) = id;
            return;
        }
        if (cmp > 0)
            break;
    }
    FmStill* grown = (FmStill*)GDL_Realloc(Still_list, (Still_num + 1) * sizeof(FmStill));
    if (!grown) {
        printf("alloc error\n");
        return;
    }
    Still_list = grown;
    memmove(&Still_list[at + 1], &Still_list[at], (Still_num - at) * sizeof(FmStill));
    Still_list[at] = {main ? id : -1, main ? -1 : id, r.folder};
    Still_num++;
}

// ---------------------------------------------------------------- clip list

int frameNumber(int id)
{
    const FmemRegRecord* r = FMCtrl_RegOfId(id);
    char digits[5];
    if (!r || FMCtrl_DivClipName(r->name, nullptr, digits, 0, sizeof digits) != 0)
        return 0;
    return atoi(digits);
}

// References into Clip_list from c on name other clips after this, so the caller must not go on
// using them.
void clipErase(int c)
{
    GDL_Free(Clip_list[c].main);
    GDL_Free(Clip_list[c].sub);
    memmove(&Clip_list[c], &Clip_list[c + 1], (Clip_num - c - 1) * sizeof(FmClip));
    Clip_num--;
}

void clipRemove(int id)
{
    for (int c = 0; c < Clip_num; c++) {
        FmClip& k = Clip_list[c];
        for (int side = 0; side < 2; side++) {
            int32_t* ids = side == 0 ? k.main : k.sub;
            int32_t& num = side == 0 ? k.main_num : k.sub_num;
            for (int f = 0; f < num; f++) {
                if (ids[f] != id)
                    continue;
                // The current frame returns to the middle: after a removal that leaves 5 frames it
                // is index 2.
                memmove(&ids[f], &ids[f + 1], (num - f - 1) * sizeof(int32_t));
                num--;
                (side == 0 ? k.main_cur : k.sub_cur) = num / 2;
                // Two mains and no sub shrink to one frame and the clip goes; one main left beside
                // two subs keeps it.
                if (k.main_num <= 1 && k.sub_num <= 1)
                    clipErase(c);  // its remaining frame stays a still
                return;
            }
        }
    }
}

// The clip of that name; with create, a new one at its sorted place (-1 when that fails).
int clipFor(const char* clipName, bool create)
{
    // The list is sorted by clip name, so the loop ends at the match or at the place for
    // insertion. A new clip has no frames and thus an empty name; a frame must be put in before
    // the next search.
    int at = 0;
    for (; at < Clip_num; at++) {
        int cmp = strcmp(FMCtrl_GetClipName(at), clipName);
        if (cmp == 0)
            return at;
        if (cmp > 0)
            break;
    }
    if (!create)
        return -1;
    FmClip* grown = (FmClip*)GDL_Realloc(Clip_list, (Clip_num + 1) * sizeof(FmClip));
    if (!grown) {
        printf("alloc error\n");
        return -1;
    }
    Clip_list = grown;
    memmove(&Clip_list[at + 1], &Clip_list[at], (Clip_num - at) * sizeof(FmClip));
    memset(&Clip_list[at], 0, sizeof(FmClip));
    Clip_list[at].ancillary = 255;
    Clip_num++;
    return at;
}

bool clipHolds(const FmClip& k, int id)
{
    for (int f = 0; f < k.main_num; f++)
        if (k.main[f] == id)
            return true;
    for (int f = 0; f < k.sub_num; f++)
        if (k.sub[f] == id)
            return true;
    return false;
}

// The register's name must already be set, since side and frame number are read from it. Frames 1,
// 2, 5 with 3 added become 1, 2, 3, 5, and the current index is 4 / 2 = 2. Equal numbers go behind
// those present.
void clipInsertFrame(FmClip& k, int id)
{
    const FmemRegRecord* r = FMCtrl_RegOfId(id);
    if (!r || clipHolds(k, id))
        return;
    const bool main = r->name[0] == 'M';
    int32_t*& ids = main ? k.main : k.sub;
    int32_t& num = main ? k.main_num : k.sub_num;
    int32_t* grown = (int32_t*)GDL_Realloc(ids, (num + 1) * sizeof(int32_t));
    if (!grown) {
        printf("alloc error\n");
        return;
    }
    ids = grown;
    const int number = frameNumber(id);
    int at = 0;
    while (at < num && frameNumber(ids[at]) <= number)
        at++;
    memmove(&ids[at + 1], &ids[at], (num - at) * sizeof(int32_t));
    ids[at] = id;
    num++;
    (main ? k.main_cur : k.sub_cur) = num / 2;
}

// Adds the frames to the clip of that name, making the clip when it does not exist yet.
void clipAddFrames(const char* clipName, const int* ids, int n)
{
    // Asked before the clip is made, because the folder and the playback command below are for new
    // clips.
    const bool existed = clipFor(clipName, false) >= 0;
    int c = clipFor(clipName, true);
    if (c < 0)
        return;
    for (int i = 0; i < n; i++)
        if (ids[i] >= 0)
            clipInsertFrame(Clip_list[c], ids[i]);
    FmClip& k = Clip_list[c];
    if (existed)
        return;
    int first = k.main_num > 0 ? k.main[0] : (k.sub_num > 0 ? k.sub[0] : -1);
    const FmemRegRecord* r = FMCtrl_RegOfId(first);
    k.folder = r ? r->folder : 0;
    if (SYS_FmemV6)
        Net_SendCommandFormat("put Frame Mem@Clip@Ancillary Playback Enable#0,%c%s", k.main_num > 0 ? 'M' : 'S',
                              clipName);
}

// A clip frame that has just been listed as a still: does it make or extend a clip?
void clipConsider(int id, const FmemRegRecord& r)
{
    // Two frames of one side make a clip. "MAB0001" alone stays a still; when "MAB0002" comes,
    // mains is 1 and both go in. A third frame finds mains at 2 and is added by itself. One main
    // and one sub make no clip, but a second sub then brings in all three.
    char clip[13];
    if (FMCtrl_DivClipName(r.name, clip, nullptr, sizeof clip, 0) != 0)
        return;
    int mains = 0, subs = 0, lastMain = -1, lastSub = -1;
    char other[13];
    for (int i = 0; i < Still_num; i++) {
        for (int side = 0; side < 2; side++) {
            int sid = side == 0 ? Still_list[i].main : Still_list[i].sub;
            const FmemRegRecord* o = sid >= 0 && sid != id ? FMCtrl_RegOfId(sid) : nullptr;
            if (!o || FMCtrl_DivClipName(o->name, other, nullptr, sizeof other, 0) != 0 || strcmp(other, clip) != 0)
                continue;
            if (o->name[0] == 'M')
                mains++, lastMain = sid;
            else
                subs++, lastSub = sid;
        }
    }
    const bool main = r.name[0] == 'M';
    if ((main ? mains : subs) == 1) {
        const int ids[3] = {id, mains == 1 ? lastMain : -1, subs == 1 ? lastSub : -1};
        clipAddFrames(clip, ids, 3);
    } else if (mains >= 2 || subs >= 2) {
        clipAddFrames(clip, &id, 1);
    }
}

// Every change of a register's stored state or name passes here.
void listsUpdate(int id)
{
    // Removal comes first and by id: the lists are sorted by names read live from the registers,
    // so a renamed register would sit in the wrong place during the search in stillAdd.
    stillRemove(id);
    clipRemove(id);
    const FmemRegRecord* r = FMCtrl_RegOfId(id);
    if (!r || !r->stored)
        return;
    stillAdd(id, *r);
    clipConsider(id, *r);
}

// A register became empty.
void regCleared(int id)
{
    FmemRegRecord* r = FMCtrl_RegOfId(id);
    if (!r)
        return;
    if (id >= FM_EXT_BASE)
        FMCtrl2_DeleteThumbnail(id - FM_EXT_BASE);
    else
        FMCtrl_DeleteThumbnail(id);
    if (!r->stored)
        return;
    // The name stays in the record; lookups by name therefore test stored.
    r->stored = 0;
    r->folder = 0;
    listsUpdate(id);
    changed(id, 0, areaOf(id));
}

// The folder id for a register, its still and the clip it begins.
void setFolder(int id, int folder)
{
    FmemRegRecord* r = FMCtrl_RegOfId(id);
    if (!r)
        return;
    // Kept for an empty register too: folder statuses can come before the names, and stillAdd and
    // clipAddFrames take the folder from the record.
    r->folder = folder;
    if (!r->stored)
        return;
    int s = stillOfId(id);
    if (s >= 0)
        Still_list[s].folder = folder;
    // Only a clip that begins with this register follows; moving a later frame leaves the clip's
    // folder alone.
    for (int c = 0; c < Clip_num; c++) {
        const FmClip& k = Clip_list[c];
        if ((k.main_num > 0 ? k.main[0] : (k.sub_num > 0 ? k.sub[0] : -1)) == id)
            Clip_list[c].folder = folder;
    }
    changed(id, 0, areaOf(id));
}

// SYS_FmemRegMax must still hold the old count here: going from 512 to 1024 clears records 512 to
// 1023. Uncleared records would have random stored flags and picture pointers.
bool resize(FmemRegRecord** area, int n)
{
    FmemRegRecord* grown = (FmemRegRecord*)GDL_Realloc(*area, size_t(n) * sizeof(FmemRegRecord));
    if (!grown)
        return false;
    if (n > SYS_FmemRegMax)
        memset(&grown[SYS_FmemRegMax], 0, size_t(n - SYS_FmemRegMax) * sizeof(FmemRegRecord));
    *area = grown;
    return true;
}

// ---------------------------------------------------------------- handlers

void maxRegister(const char* value)
{
    int n;
    if (!number(value, 10, &n) || n > FM_REG_LIMIT) {
        Log_Output(9, FM_LOG, "Max Register %s refused", value);
        return;
    }
    // Lists emptied and folders back to the start (they come again with the statuses).
    FMCtrl_InitClipStillList();
    changed(0, 0, 0);
    if (SYS_FmemV6) {
        for (int b = 0; b < STATUS_BLOCKS; b++)
            Net_SendCommandFormat("read 16@Frame Mem@Status@Folder Status@%d", b);
        Net_SendCommand("read 16@Frame Mem@Status@Folder Name Sense");
        SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
    }
    if (n != SYS_FmemRegMax) {
        // Pictures and fetches of the records that go away are given back first.
        for (int i = n < 0 ? 0 : n; i < SYS_FmemRegMax; i++) {
            FMCtrl_DeleteThumbnail(i);
            FMCtrl2_DeleteThumbnail(i);
        }
        if (n <= 0) {
            GDL_Free(FmemReg);
            GDL_Free(FmemReg2);
            FmemReg = FmemReg2 = nullptr;
        } else if (!resize(&FmemReg, n) || !resize(&FmemReg2, n)) {
            printf("alloc error\n");
            return;
        }
        Log_Output(9, FM_LOG, "SYS_FmemRegMax %d -> %d change", SYS_FmemRegMax, n);
        // Set after both arrays have the new size, since the count is the bound for either.
        SYS_FmemRegMax = n > 0 ? n : 0;
    }
    KW4_CALL(FMCtrl_OutputsClearedHook, (void)0);
}

// Four 32-bit words in 32 hexadecimal digits, word 0 last.
bool hexWords(const char* value, uint32_t words[4])
{
    if (strlen(value) != 32)
        return false;
    for (int i = 0; i < 32; i++)
        if (!isxdigit((unsigned char)value[i]))
            return false;
    // Word 0 is taken from offset 24 and word 3 from offset 0, so a value ending in 00000001 sets
    // bit 0 of word 0.
    for (int w = 0; w < 4; w++) {
        char part[9];
        memcpy(part, value + (3 - w) * 8, 8);
        part[8] = '\0';
        words[w] = uint32_t(strtoul(part, nullptr, 16));
    }
    return true;
}

// One bit per register. Block 2, word 1, bit 3 is index 2 * 128 + 32 + 3 = 291. For block 130 the
// index is also 291, in the extended area with id 0x4000 + 291. Blocks from 128 on are ignored
// while Extended_Capacity is 0.
void registerStatus(const char* blockText, const char* value)
{
    int b;
    uint32_t words[4];
    if (!number(blockText, 10, &b) || b < 0 || b >= 2 * EXT_BLOCK || !hexWords(value, words))
        return;
    const bool ext = b >= EXT_BLOCK;
    if (ext && !Extended_Capacity)
        return;
    FmemRegRecord* area = ext ? FmemReg2 : FmemReg;
    const int base = (ext ? b - EXT_BLOCK : b) * BLOCK_REGS;
    for (int w = 0; w < 4; w++) {
        for (int i = 0; i < 32; i++) {
            const int index = base + w * 32 + i;
            if (!area || index >= SYS_FmemRegMax)
                return;
            // A set bit just asks for the name; the register becomes stored when fileNameSense
            // gets the answer. Names are numbered from 1, hence the + 1.
            if (words[w] & (1u << i))
                Net_SendCommandFormat("put 16@Frame Mem@Status@File Name Sense#%d", b * BLOCK_REGS + w * 32 + i + 1);
            else if (area[index].stored)
                regCleared(ext ? index + FM_EXT_BASE : index);
        }
    }
}

// Fields are register number from 1, hexadecimal status and name. Status 1 stores the name and has
// the picture fetched anew, 0x81 stores the name but keeps the picture, and other values empty the
// register.
void fileNameSense(const char* value)
{
    static const char kList[] = "Frame memory register name";
    tallyparse::Fields f(value, 3);
    int numberField, status;
    if (f.n != 3)
        return ListLine_Refused(kList, "with other than three fields", value);
    if (!number(f.f[0], 10, &numberField) || !number(f.f[1], 16, &status))
        return ListLine_Refused(kList, "without its number and status", value);
    const int id = numberField - 1;
    const bool normal = id >= 0 && id < SYS_FmemRegMax;
    const bool ext = id >= FM_EXT_BASE && id < FM_EXT_BASE + SYS_FmemRegMax;
    FmemRegRecord* r = (normal || ext) ? FMCtrl_RegOfId(id) : nullptr;
    if (!r)
        return ListLine_Refused(kList, "of a register kw4 does not hold", value);
    const int area = ext ? 1 : 0, index = ext ? id - FM_EXT_BASE : id;
    if (status != 1 && status != 0x81) {
        regCleared(id);
        return;
    }
    char name[10];
    qlx_strncpy(name, f.f[2], sizeof name);
    // The same still sensed again while its picture is still on the way (the register status
    // comes again with every link and notice): the fetch under way brings it, and dropping it
    // for a new one would fetch the still once for every time it was sensed.
    const bool pending = r->fetch_label || r->postponed;
    if (status != 0x81 && pending && r->stored && strncmp(r->name, name, sizeof r->name) == 0) {
        changed(id, 0, area);
        return;
    }
    if (status != 0x81)
        ext ? FMCtrl2_DeleteThumbnail(index) : FMCtrl_DeleteThumbnail(index);
    // Flag and name must be in the record before listsUpdate, which reads both from it.
    r->stored = 1;
    memset(r->name, 0, sizeof r->name);
    qlx_strncpy(r->name, name, sizeof r->name);
    listsUpdate(id);
    if (status != 0x81) {
        // A new fetch starts here when none is running in either area; otherwise the register is
        // marked and waits for FMCtrl_GetWaitThumbnailAll.
        if (FMCtrl_ThumbGetting(0) + FMCtrl_ThumbGetting(1) == 0)
            ext ? FMCtrl2_ThumbnailGet(index) : FMCtrl_ThumbnailGet(index);
        else
            r->postponed = 1;
    }
    changed(id, 0, area);
}

// Two hexadecimal digits per register, lowest register first, unlike the word order of the
// register status. "000A" at the start puts the second register of the block in folder 10. The
// whole text is checked before the first change, so a malformed value changes nothing.
void folderStatus(const char* blockText, const char* value)
{
    int b;
    if (!number(blockText, 10, &b) || b < 0 || b >= 2 * EXT_BLOCK || strlen(value) != 2 * BLOCK_REGS)
        return;
    for (const char* p = value; *p; p++)
        if (!isxdigit((unsigned char)*p))
            return;
    const bool ext = b >= EXT_BLOCK;
    for (int i = 0; i < BLOCK_REGS; i++) {
        const int index = (ext ? b - EXT_BLOCK : b) * BLOCK_REGS + i;
        if (index >= SYS_FmemRegMax)
            return;
        char digits[3] = {value[2 * i], value[2 * i + 1], 0};
        setFolder(ext ? index + FM_EXT_BASE : index, int(strtol(digits, nullptr, 16)));
    }
}

// Folder names in the order an operator reads them: byte by byte, but a run of digits against a
// run of digits by its number; equal numbers go on with the rest, and names equal so far end
// in byte order. Below 0, 0 or above 0 as strcmp.
int folderNameOrder(const char* a, const char* b)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char *p = a, *q = b;
    while (*p && *q) {
        if (digit(*p) && digit(*q)) {
            while (*p == '0' && digit(p[1]))
                ++p;
            while (*q == '0' && digit(q[1]))
                ++q;
            const char *ep = p, *eq = q;
            while (digit(*ep))
                ++ep;
            while (digit(*eq))
                ++eq;
            // Without leading zeros the longer run is the larger number: FOLDER2 against FOLDER10
            // is 1 digit against 2. Nothing is converted, so long runs cannot overflow.
            if (ep - p != eq - q)
                return ep - p < eq - q ? -1 : 1;
            for (; p < ep; ++p, ++q)
                if (*p != *q)
                    return (unsigned char)*p < (unsigned char)*q ? -1 : 1;
            continue;
        }
        if (*p != *q)
            return (unsigned char)*p < (unsigned char)*q ? -1 : 1;
        ++p;
        ++q;
    }
    if (*p || *q)
        return *p ? 1 : -1;
    // Reached by names such as A01 and A1, equal by number; byte order puts A01 first and keeps
    // the sort result definite.
    return strcmp(a, b);
}

void folderNames(const char* value)
{
    if (!Folder_list)
        return;
    char buf[CMD_LINE_SIZE];
    qlx_strncpy(buf, value, sizeof buf);
    char* parts[2 * FOLDER_PAIRS + 1];
    const int n = SplitVars(buf, parts, 2 * FOLDER_PAIRS + 1);
    bool change = false;
    for (int p = 0; p + 1 < n && p < 2 * FOLDER_PAIRS; p += 2) {
        int id;
        // The slot is looked up by id, since earlier sorting may have moved the folder.
        int slot = number(parts[p], 10, &id) ? FMCtrl_GetFolderIdx(id) : -1;
        if (slot < 0) {
            ListLine_Refused("Frame memory folder names", "with a field that is no folder number", value);
            // Pairs before the bad one stay applied and are still sorted and announced below.
            break;
        }
        char name[9];
        qlx_strncpy(name, parts[p + 1], sizeof name);
        if (strcmp(Folder_list[slot].name, name) != 0) {
            memset(Folder_list[slot].name, 0, sizeof Folder_list[slot].name);
            qlx_strncpy(Folder_list[slot].name, name, sizeof Folder_list[slot].name);
            change = true;
        }
    }
    if (!change)
        return;
    // Slot 0 stays first; named slots by name, a run of digits by its number (FOLDER2 before
    // FOLDER10), then the empty ones by id.
    for (int i = 2; i < FM_FOLDERS; i++) {
        FmFolder key = Folder_list[i];
        int j = i - 1;
        auto before = [](const FmFolder& a, const FmFolder& b) {
            if (!a.name[0] != !b.name[0])
                return a.name[0] != 0;
            if (a.name[0])
                return folderNameOrder(a.name, b.name) < 0;
            return a.id < b.id;
        };
        // Stopping at 1 is what keeps slot 0 in place.
        while (j >= 1 && before(key, Folder_list[j])) {
            Folder_list[j + 1] = Folder_list[j];
            j--;
        }
        Folder_list[j + 1] = key;
    }
    // Recounted after the sort, when the named slots from 1 on stand in front of the empty ones
    // and can be reached by position.
    Folder_num = 0;
    for (int i = 0; i < FM_FOLDERS; i++) {
        Folder_list[i].free = Folder_list[i].name[0] ? 0 : 1;
        Folder_num += Folder_list[i].name[0] ? 1 : 0;
    }
    SendMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
}

void moveStill(const char* value)
{
    static const char kList[] = "Frame memory still move";
    tallyparse::Fields f(value, 3);
    int folder;
    if (f.n != 3 || !number(f.f[2], 10, &folder))
        return ListLine_Refused(kList, "without a name and a folder number", value);
    // The name includes the side letter and is sought in both areas; the folder is then set on
    // that register and its still.
    const int id = FMCtrl2_GetRegIndex(f.f[1]);
    if (id < 0)
        return ListLine_Refused(kList, "of a still kw4 does not hold", value);
    setFolder(id, folder);
}

void extendedCapacity(const char* value)
{
    int n;
    if (!number(value, 10, &n))
        return;
    // Set before the requests, because registerStatus drops extended blocks while it is 0. The
    // loop covers blocks 128 to 172; with 0 it does not run.
    Extended_Capacity = n;
    for (int b = EXT_BLOCK; n && b < EXT_BLOCK + STATUS_BLOCKS; b++)
        Net_SendCommandFormat("read 16@Frame Mem@Status@Register Status@%d", b);
}

void ancillary(const char* value)
{
    static const char kList[] = "Frame memory clip ancillary playback";
    tallyparse::Fields f(value, 3);
    int flag;
    // The name must have a first character, as the side letter is skipped below.
    if (f.n != 3 || !f.f[1][0] || !number(f.f[2], 10, &flag))
        return ListLine_Refused(kList, "without a clip name and a flag", value);
    const int c = FMCtrl_IsExistClip(f.f[1] + 1);
    if (c < 0)
        return ListLine_Refused(kList, "of a clip kw4 does not hold", value);
    Clip_list[c].ancillary = flag;
    changed(c, 2, 0);
}

// Plain paths are compared whole; the two block statuses carry a block number behind a fixed
// prefix, which after() hands on. Paths that match nothing are ignored.
void tally(const char* path, const char* value)
{
    const char* rest;
    if (!strcmp(path, "16@Frame Mem@Status@Max Register"))
        maxRegister(value);
    else if ((rest = after(path, "16@Frame Mem@Status@Register Status@")))
        registerStatus(rest, value);
    else if (!strcmp(path, "16@Frame Mem@Status@File Name Sense"))
        fileNameSense(value);
    else if ((rest = after(path, "16@Frame Mem@Status@Folder Status@")))
        folderStatus(rest, value);
    else if (!strcmp(path, "16@Frame Mem@Status@Folder Name Sense"))
        folderNames(value);
    else if (!strcmp(path, "Frame Mem@Folder@Move Still"))
        moveStill(value);
    else if (!strcmp(path, "Frame Mem@Status@Extended Capacity"))
        extendedCapacity(value);
    else if (!strcmp(path, "Frame Mem@Clip@Ancillary Playback Enable"))
        ancillary(value);
}

}  // namespace

int FMCtrlProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // On a tick ax is a number, on a tally ax and bx are text pointers, so the type must be tested
    // before the casts.
    if (type == MSG_TICK)
        DropDirs_Tick(int(ax));
    else if (type == MSG_TALLY && ax && bx)
        tally((const char*)ax, (const char*)bx);
    return 0;
}
