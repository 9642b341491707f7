// Menu macro registers and their files.
#include "services/mmregs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "common/boardfs.h"
#include "common/savefile.h"

#include "base/hooks.h"
#include "draw/window.h"
#include "services/filexfer.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

// Each register is a doubly linked chain of events, and each event packs its commands into one
// block of text. Loading parses a register file line by line into such a chain; saving walks the
// chain and prints the same line forms back, so reader and writer must change together. The
// loader, the filter, rename and the transfer functions all work directly on the shared reg_data,
// while the editor's working copy is a separate chain counted in its place. The stored command
// count must be renewed whenever a chain changes, since the totals and the display table read it.
// Functions taking an index count from 0, those taking a number count from 1.
MenuMacroRegister reg_data[MM_REGISTERS];
// The interval of each register is held apart from reg_data, so code that sets a register aside
// and puts it back must carry this value too, as mm_macro_tmpfile_load does.
int32_t RegDataWaitList[MM_REGISTERS];

MenuMacroEvent* current_register_data;
int register_event_max;
int GL_MenuMacro_Current_No;

KW4_HOOK(MM_LineCheckHook, int (*)(const char* line));

namespace {
// The writer cuts these 16 characters off a pause command and the reader puts them back, so the
// length here and the 16 in mm_register2hdd_bk_file must agree.
const char kPause[] = "Event@Pause Set#";  // 16 characters
const int kModule = 28;

bool validIndex(int index) { return index >= 0 && index < MM_REGISTERS; }

std::string regFile(int index)
{
    // File numbers run one ahead of the index: index 0 is mm_reg01.tmp and index 98 is
    // mm_reg99.tmp.
    char path[64];
    snprintf(path, sizeof path, MM_REG_DIR "/mm_reg%02d.tmp", index + 1);
    return PanelPath(path);
}

bool startsWith(const char* s, const char* prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }

// Adds an event without commands at the end of the register's chain. Returns null, with the chain
// unchanged, when there is no memory.
MenuMacroEvent* appendEvent(int index, uint32_t ref, uint32_t sel)
{
    // The zeroed block gives the new event a null text and zero count and length, which putCommand
    // and the "Contnue:" branch of the reader rely on.
    MenuMacroEvent* e = (MenuMacroEvent*)GDL_Calloc(1, sizeof *e);
    if (!e)
        return nullptr;
    e->fxu_reference = ref;
    e->fxu_select = sel;
    // Following the address of each link lets the same store at the end serve an empty register,
    // where it sets first, and a used one, where it sets the last event's next.
    MenuMacroEvent** link = &reg_data[index].first;
    MenuMacroEvent* last = nullptr;
    while (*link) {
        last = *link;
        link = &(*link)->next;
    }
    e->prev = last;
    *link = e;
    return e;
}

// Replaces (append false) or extends the event's text with one command and its terminator.
void putCommand(MenuMacroEvent* e, const char* command, bool append)
{
    // The terminator is counted in, because it is what separates one command from the next inside
    // the text.
    size_t n = strlen(command) + 1;
    size_t keep = append ? e->length : 0;
    // A command that would take the text past 65535 bytes is left out and the event stays as it
    // was.
    if (keep + n > 0xFFFF)
        return;  // the length field could not hold it
    // When replacing, a null pointer makes this a fresh allocation, so the old text survives a
    // failure and is freed only once the new block exists.
    char* text = (char*)GDL_Realloc(append ? e->text : nullptr, keep + n);
    if (!text)
        return;
    if (!append && e->text)
        GDL_Free(e->text);
    memcpy(text + keep, command, n);
    e->text = text;
    e->length = uint16_t(keep + n);
    e->count = append ? uint16_t(e->count + 1) : 1;
}

MenuMacroEvent* lastEvent(int index)
{
    MenuMacroEvent* e = reg_data[index].first;
    while (e && e->next)
        e = e->next;
    return e;
}

// Splits at commas; a blank right after a comma is dropped.
int splitFields(char* s, char* fields[], int max)
{
    // The string is cut in place, so the fields live only as long as the line buffer. "INTRO,
    // 1,12" gives "INTRO", "1" and "12"; once max fields are found the last one keeps the rest,
    // commas included. Entries beyond the returned number are not written, which is why callers
    // preset them to null.
    int n = 0;
    fields[n++] = s;
    for (char* p = s; *p && n < max; p++) {
        if (*p == ',') {
            *p = '\0';
            if (p[1] == ' ')
                p++;
            fields[n++] = p + 1;
        }
    }
    return n;
}
}  // namespace

// Only the events go: name, lock, stored count and interval stay, so a caller that wants an empty
// register must reset those itself.
void mm_register_release(int index)
{
    if (!validIndex(index))
        return;
    mm_chain_release(reg_data[index].first);
    reg_data[index].first = nullptr;
}

void mm_chain_release(MenuMacroEvent* e)
{
    while (e) {
        // The link is read before the event holding it is freed.
        MenuMacroEvent* next = e->next;
        GDL_Free(e->text);
        GDL_Free(e);
        e = next;
    }
}

// The copy is all or nothing: if one allocation fails, what was built so far is released. A null
// result for a non-null chain therefore means no memory.
MenuMacroEvent* mm_chain_copy(const MenuMacroEvent* from)
{
    MenuMacroEvent* head = nullptr;
    MenuMacroEvent* last = nullptr;
    for (; from; from = from->next) {
        MenuMacroEvent* e = (MenuMacroEvent*)GDL_Calloc(1, sizeof *e);
        char* text = from->length ? (char*)GDL_Malloc(from->length) : nullptr;
        if (!e || (from->length && !text)) {
            GDL_Free(e);
            GDL_Free(text);
            mm_chain_release(head);
            return nullptr;
        }
        *e = *from;
        if (text)
            memcpy(text, from->text, from->length);
        // The struct assignment also brought over the source's pointers. Text and both links must
        // be replaced, or two chains would own and free the same blocks.
        e->text = text;
        e->prev = last;
        e->next = nullptr;
        (last ? last->next : head) = e;
        last = e;
    }
    return head;
}

int mm_chain_count(const MenuMacroEvent* e)
{
    int n = 0;
    for (; e; e = e->next)
        n += e->count;
    return n;
}

int mm_chain_events(const MenuMacroEvent* e)
{
    int n = 0;
    for (; e; e = e->next)
        n++;
    return n;
}

// Commands are found by walking over their terminators. With the text "A\n", terminator, "B\n",
// terminator (length 6), i = 2 steps 2 + 1 bytes and returns the text at offset 3. The result
// points into the event and dies with its text.
const char* mm_event_command(const MenuMacroEvent* e, int i)
{
    if (!e || !e->text || i < 1 || i > e->count)
        return nullptr;
    const char* p = e->text;
    const char* end = e->text + e->length;
    for (int k = 1; k < i; k++) {
        // The search is bounded by the stored length, so a count larger than the text really holds
        // ends in null instead of running past the block.
        p += strnlen(p, size_t(end - p)) + 1;
        if (p >= end)
            return nullptr;
    }
    return p;
}

void mm_current_register_all_dele()
{
    mm_chain_release(current_register_data);
    current_register_data = nullptr;
    register_event_max = 0;
}

// The interval in RegDataWaitList is not reset here; reading a register file sets it anew.
void mm_register_default(int index)
{
    if (!validIndex(index))
        return;
    mm_register_release(index);
    snprintf(reg_data[index].name, sizeof reg_data[index].name, "MMCR%d", index + 1);
    reg_data[index].lock = 0;
    reg_data[index].count = 0;
}

void MM_Register_Data_All_Clear()
{
    // Registers without events are skipped, so a name left on an empty one stays. Locks are not
    // looked at.
    for (int i = 0; i < MM_REGISTERS; i++)
        if (reg_data[i].first)
            mm_register_default(i);
    mm_current_register_all_dele();
    // The whole folder goes, not just its files; the next mm_macro_file_save finds it missing and
    // makes it again.
    qlx_system("/bin/rm -rf " MM_REG_DIR);
}

void mm_register_data_default_check()
{
    for (int i = 0; i < MM_REGISTERS; i++)
        if (reg_data[i].name[0] == '\0' || !reg_data[i].first)
            mm_register_default(i);
}

MenuMacroHead mm_regster_tbl[MM_REGISTERS];

// The table is a copy taken at this moment, so it shows a change to reg_data only after this is
// called again.
void mm_register_data_disp_tbl_set()
{
    for (int i = 0; i < MM_REGISTERS; i++) {
        mm_regster_tbl[i].count = reg_data[i].count;
        memcpy(mm_regster_tbl[i].name, reg_data[i].name, sizeof mm_regster_tbl[i].name);
        mm_regster_tbl[i].name[8] = '\0';
        mm_regster_tbl[i].lock = reg_data[i].lock;
        mm_regster_tbl[i].empty = reg_data[i].first == nullptr;
    }
}

// Example: with 40 commands stored in register 3, 55 in the working copy and 100 in all other
// registers, number 3 gives 155 and number 0 gives 140.
int mm_real_time_store_event_cnt(int number)
{
    int sum = 0;
    for (int n = 1; n <= MM_REGISTERS; n++)
        sum += (number != 0 && n == number) ? mm_current_protcol_sum(0) : reg_data[n - 1].count;
    return sum;
}

int mm_real_time_event_cnt() { return mm_real_time_store_event_cnt(GL_MenuMacro_Current_No); }

int MM_Register_Eidt_line2now_line(int number)
{
    // The range check matters when no register is current: number 0 would otherwise equal
    // GL_MenuMacro_Current_No.
    return number >= 1 && number <= MM_REGISTERS && number == GL_MenuMacro_Current_No;
}

int mm_register_rename(int index, const char* text)
{
    if (!validIndex(index) || !reg_data[index].first || reg_data[index].lock || !text)
        return -1;
    // The text is checked in a local buffer, so a refused name leaves the register's own name
    // untouched.
    char name[32];
    qlx_strncpy(name, text, sizeof name);
    if (!StrRegName(name))
        return -1;
    qlx_strncpy(reg_data[index].name, name, sizeof reg_data[index].name);
    mm_macro_file_save(index);
    return 0;
}

// Surviving commands are gathered per event in a separate string, because the commands being read
// still point into the event's text.
int mm_register_filter(int index)
{
    if (!validIndex(index))
        return 0;
    int dropped = 0;
    MenuMacroEvent* e = reg_data[index].first;
    while (e) {
        // Taken first, since the event itself may be unlinked and freed below.
        MenuMacroEvent* next = e->next;
        std::string kept;
        int count = 0;
        for (int i = 1; i <= e->count; i++) {
            const char* cmd = mm_event_command(e, i);
            if (!cmd)
                break;
            if (KW4_CALL(MM_LineCheckHook, 0, cmd) < 0) {
                Log_Output(5, kModule, "mm_reg%02d: a line the recorder refuses is dropped [%s]", index + 1,
                           cmd);
                dropped++;
                continue;
            }
            // The terminator is copied along, so kept has the same packed form as the event's
            // text.
            kept.append(cmd, strlen(cmd) + 1);
            count++;
        }
        // This also removes an event that had no commands to begin with, such as a channel line
        // followed by no command line. Such an event adds nothing to the returned number.
        if (count == 0) {
            (e->prev ? e->prev->next : reg_data[index].first) = e->next;
            if (e->next)
                e->next->prev = e->prev;
            GDL_Free(e->text);
            GDL_Free(e);
        } else if (count != e->count) {
            // What is kept is never longer than what was there, so it fits the existing block and
            // no allocation can fail here.
            memcpy(e->text, kept.data(), kept.size());
            e->length = uint16_t(kept.size());
            e->count = uint16_t(count);
        }
        e = next;
    }
    reg_data[index].count = mm_chain_count(reg_data[index].first);
    return dropped;
}

void MM_Register_FreeAll()
{
    for (int i = 0; i < MM_REGISTERS; i++)
        mm_register_release(i);
}

// The register in memory is left alone; only its file is removed.
int mm_macro_file_del(int index)
{
    if (!validIndex(index) || GL_IsRamDisk == 1)
        return -1;
    char command[96];
    snprintf(command, sizeof command, "/bin/rm -f " MM_REG_DIR "/mm_reg%02d.tmp", index + 1);
    qlx_system(command);
    return 0;
}

void MM_Register_Data_All_Delete()
{
    // Unlike MM_Register_Data_All_Clear, this leaves the editor's working copy and the folder in
    // place and removes files one at a time, only for registers that hold events in memory.
    for (int i = 0; i < MM_REGISTERS; i++) {
        if (!reg_data[i].first)
            continue;
        mm_register_release(i);
        snprintf(reg_data[i].name, sizeof reg_data[i].name, "MMCR%d", i + 1);
        reg_data[i].lock = 0;
        reg_data[i].count = 0;
        mm_macro_file_del(i);
    }
}

// Parses line by line; event and command lines depend on order, as a command goes to the last
// event opened by an "FXU CH:" line. The register's old events are released before the first line
// is read, so a caller wanting them back must detach them beforehand.
int mm_hdd_bk2register_file(FILE* file, int index, const char* name)
{
    if (!file || !validIndex(index))
        return -1;
    MenuMacroRegister& reg = reg_data[index];
    mm_register_release(index);
    // A file without an interval line plays at the default of 500 ms.
    RegDataWaitList[index] = MM_DEFAULT_INTERVAL;

    // fgets fills at most 1101 characters here, one more than MM_LINE_MAX, which leaves room for
    // the line feed of a longest line.
    char line[MM_LINE_MAX + 2];
    bool header = false, content = false;
    // The file position before and after each read tells how many bytes were really taken. A line
    // "Event:AB", NUL, "CD", line feed takes 12 bytes while strlen sees 8, and that difference
    // reveals the NUL.
    for (long before = ftell(file); fgets(line, sizeof line, file); before = ftell(file)) {
        const size_t len = strlen(line);
        const long after = ftell(file);
        if (before >= 0 && after > before && size_t(after - before) > len) {
            // A NUL byte inside the line: no recorded command holds one, and the rest of it
            // would be lost on the next save. The command is dropped whole and said.
            if (line[after - before - 1] != '\n') {
                // The line did not fit the buffer, so its tail is read away; otherwise the next
                // fgets would take it for a new line.
                int c;
                while ((c = fgetc(file)) != EOF && c != '\n') {
                }
            }
            Log_Output(3, kModule, "mm_reg%02d: a line holding a NUL byte is dropped.", index + 1);
            continue;
        }
        // Anything but white space counts as content, even a "#" line, so a blank file returns 0
        // while a file of comments alone returns 1.
        content = content || line[strspn(line, " \t\r\n")] != '\0';
        if (len == sizeof line - 1 && line[len - 1] != '\n') {
            // Longer than any line the writer makes: the rest of it is no line of its own.
            int c;
            while ((c = fgetc(file)) != EOF && c != '\n') {
            }
            Log_Output(5, kModule, "mm_reg%02d: a line over %d characters is dropped.", index + 1,
                       int(MM_LINE_MAX));
            continue;
        }
        if (line[0] == '#')
            continue;
        // Every command is held with its line feed, also one that the file's end cut short.
        if (len > 0 && line[len - 1] != '\n' && !startsWith(line, "Header:")) {
            // There is room for both: a line of 1101 characters without a line feed was dropped
            // above, so len is at most 1100 and the terminator lands at most on index 1101, the
            // last one.
            line[len] = '\n';
            line[len + 1] = '\0';
        }
        if (startsWith(line, "Header:")) {
            header = true;
            char* f[3] = {nullptr, nullptr, nullptr};
            // "Header:INTRO,1,12" gives the name INTRO, lock 1 and count 12. Missing lock or count
            // fields become 0.
            int n = splitFields(line + 7, f, 3);
            const char* fileName = f[0];
            if (name && *name)
                qlx_strncpy(reg.name, name, sizeof reg.name);
            else
                qlx_strncpy(reg.name, fileName, sizeof reg.name);
            // When the Header holds nothing but a name, the line feed is still attached to it and
            // is cut here.
            reg.name[strcspn(reg.name, "\r\n")] = '\0';
            reg.lock = n > 1 ? uint8_t(atoi(f[1])) : 0;
            reg.count = n > 2 ? atoi(f[2]) : 0;
        } else if (startsWith(line, "FXU CH:")) {
            char* f[2] = {nullptr, nullptr};
            int n = splitFields(line + 7, f, 2);
            uint32_t ref = uint32_t(strtoul(f[0], nullptr, 16));
            uint32_t sel = n > 1 ? uint32_t(strtoul(f[1], nullptr, 16)) : 0;
            appendEvent(index, ref, sel);
        } else if (startsWith(line, "Pause:")) {
            // A command line before any channel line belongs to no event: it is dropped.
            if (MenuMacroEvent* e = lastEvent(index)) {
                // The buffer holds the 16 characters of kPause and 15 more: "Pause:3000" becomes
                // "Event@Pause Set#3000".
                char cmd[MM_PAUSE_MAX + 1];
                qlx_strncpy(cmd, kPause, sizeof cmd);
                qlx_strncat(cmd, line + 6, sizeof cmd);
                // "Pause:" and "Event:" set an event's first command, so they replace any text it
                // already has; only "Contnue:" lines add to it.
                putCommand(e, cmd, false);
            }
        } else if (startsWith(line, "Event:")) {
            if (MenuMacroEvent* e = lastEvent(index))
                putCommand(e, line + 6, false);
        } else if (startsWith(line, "Contnue:")) {
            if (MenuMacroEvent* e = lastEvent(index))
                putCommand(e, line + 8, e->text != nullptr);
        } else if (startsWith(line, "Wait Time:")) {
            // A second spelling for the same value as "Interval:". The writer uses only
            // "Interval:", and the later line wins if both occur.
            RegDataWaitList[index] = atoi(line + 10);
        } else if (startsWith(line, "Interval:")) {
            RegDataWaitList[index] = atoi(line + 9);
        }
    }
    // The count is what the events hold, whatever the Header says.
    reg.count = mm_chain_count(reg.first);
    // Every file the writer makes begins with its Header line.
    return content && !header ? 1 : 0;
}

// Writes the line forms that mm_hdd_bk2register_file reads. Write errors are not reported here;
// saveRegister relies on the result of commit.
int mm_register2hdd_bk_file(FILE* file, int index)
{
    if (!file || !validIndex(index))
        return -1;
    const MenuMacroRegister& reg = reg_data[index];
    fprintf(file, "#FName: mm_reg%02d.tmp.##################\n", index + 1);
    fprintf(file, "Header:%s,%d,%d\n", reg.name, reg.lock, reg.count);
    fprintf(file, "Interval:%d\n", RegDataWaitList[index]);
    for (const MenuMacroEvent* e = reg.first; e; e = e->next) {
        fprintf(file, "FXU CH:%08X,%08X\n", e->fxu_reference, e->fxu_select);
        const char* cmd = e->text;
        // Both count and length bound the walk, so neither a wrong count nor a short text leads
        // past the block.
        for (int i = 0; cmd && i < e->count && cmd < e->text + e->length; i++) {
            const size_t n = strlen(cmd);
            // The first command of an event is an "Event:" or "Pause:" line and later ones are
            // "Contnue:" lines. A pause in a later place is thus written whole, with its prefix.
            if (i > 0)
                fprintf(file, "Contnue:%s", cmd);
            else if (strstr(cmd, "Event@Pause Set"))
                fprintf(file, "Pause:%s", n >= 16 ? cmd + 16 : "");
            else
                fprintf(file, "Event:%s", cmd);
            // One line a command, whatever the command holds.
            if (n == 0 || cmd[n - 1] != '\n')
                fputc('\n', file);
            cmd += n + 1;
        }
    }
    return 0;
}

namespace {
// Writes register index as the file at path (a host path), through a private file renamed over
// it when whole, so a full disk keeps the old file. When its folder is missing, makeFolder runs
// and it is tried once more. 0 saved; -1 not saved (logged), the old file kept.
int saveRegister(int index, const std::string& path, void (*makeFolder)())
{
    // The optional lets a second SaveFile be built in the same place, after the first one has been
    // destroyed.
    std::optional<SaveFile> save;
    save.emplace(path);
    // Only a missing folder is worth a second try; any other error goes straight to the log below.
    if (save->error() == ENOENT) {
        makeFolder();
        save.emplace(path);
    }
    if (save->ok())
        mm_register2hdd_bk_file(save->stream(), index);
    if (save->commit())
        return 0;
    Log_Output(5, kModule, "mm_reg%02d.tmp: not saved, errno [%d]; the old file is kept.", index + 1,
               save->error());
    return -1;
}
}  // namespace

int mm_macro_file_load(int index)
{
    if (!validIndex(index))
        return 0;
    FILE* f = board_fopen_read(regFile(index));
    if (!f)
        return 0;
    // The empty name leaves the one in the file's Header line in force.
    const int unread = mm_hdd_bk2register_file(f, index, "");
    fclose(f);
    if (unread == 1) {
        // Kept as it is, for whoever looks at it; the register stays empty.
        Log_Output(5, kModule, "mm_reg%02d.tmp holds no menu macro register (no Header line); the file is kept.",
                   index + 1);
        Err_Add("Menu Macro Register %d: its file cannot be read.", index + 1);
    }
    return 0;
}

int mm_macro_file_save(int index)
{
    if (!validIndex(index) || !reg_data[index].first)
        return 0;
    // The name goes into the Header line, so it must be set before the file is written.
    if (reg_data[index].name[0] == '\0')
        snprintf(reg_data[index].name, sizeof reg_data[index].name, "MMCR%d", index + 1);
    if (saveRegister(index, regFile(index), [] { qlx_system("/bin/mkdir -p " MM_REG_DIR); }) == 0)
        return 0;
    CreateWindow(WIN_MBOX, "Menu Macro", 0, (MsgArg) "It was not possible to make a file.", 0, 0);
    return -1;
}

int MM_macro_data_enpty(int number)
{
    if (number < 1 || number > MM_REGISTERS)
        return 1;
    return reg_data[number - 1].first == nullptr;
}

char* MM_macro_data_name(int number, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return buffer;
    if (number >= 1 && number <= MM_REGISTERS && reg_data[number - 1].name[0])
        qlx_strncpy(buffer, reg_data[number - 1].name, unsigned(size));
    else
        snprintf(buffer, size_t(size), "MMCR%d", number);
    return buffer;
}

int MM_Register_Lock_Macro(int index)
{
    return validIndex(index) ? reg_data[index].lock : 0;
}

int mm_current_protcol_sum(int number)
{
    // Number 0 stands for the editor's working copy. The others are summed from their events and
    // not taken from the stored count.
    if (number == 0)
        return mm_chain_count(current_register_data);
    if (number < 1 || number > MM_REGISTERS)
        return 0;
    int sum = 0;
    for (const MenuMacroEvent* e = reg_data[number - 1].first; e; e = e->next)
        sum += e->count;
    return sum;
}

// ------------------------------------------------------------------ files of transfers

namespace {
const char kTmpDir[] = "/var/tmp/MenuMacro";

// The register index of a path naming "mm_regNN", -1 when none.
int tmpIndex(const char* path)
{
    const char* at = path ? strstr(path, "mm_reg") : nullptr;
    // The digits are tested left to right, so a path ending right after "mm_reg" stops at its
    // terminator. "mm_reg07.tmp" gives index 6, and "mm_reg00" gives -1.
    if (!at || at[6] < '0' || at[6] > '9' || at[7] < '0' || at[7] > '9')
        return -1;
    const int index = (at[6] - '0') * 10 + (at[7] - '0') - 1;
    return validIndex(index) ? index : -1;
}

std::string tmpFile(int index)
{
    char path[64];
    snprintf(path, sizeof path, "%s/mm_reg%02d.tmp", kTmpDir, index + 1);
    return PanelPath(path);
}
}  // namespace

int mm_macro_tmpfile_save(const XferNode* node)
{
    const int index = node ? tmpIndex(node->source) : -1;
    if (index < 0 || !reg_data[index].first)
        return 0;
    // The staging area itself is always there.
    return saveRegister(index, tmpFile(index), [] { board_mkdir(PanelPath(kTmpDir)); });
}

// An explicit destination takes precedence over the one in the node. The staged file is parsed
// into the live register slot while the old contents wait in a local copy, then one of the two is
// released.
int mm_macro_tmpfile_load(const XferNode* node, const char* destination)
{
    const int index = tmpIndex(destination ? destination : node ? node->destination : nullptr);
    if (index < 0)
        return -1;
    FILE* f = board_fopen_read(tmpFile(index));
    if (!f)
        return -1;
    // The register is named after its media file: the text after the media folder, up to the
    // first "." and at most 8 characters, made a register name.
    char name[16] = "";
    // "MENUMACRO/CTRLCPU/OPENING01.tmp" gives "OPENING0". If no name results, the one in the
    // file's Header line is used.
    if (const char* at = node ? strstr(node->source, "MENUMACRO/CTRLCPU/") : nullptr) {
        at += strlen("MENUMACRO/CTRLCPU/");
        size_t n = strcspn(at, ".");
        if (n > 8)
            n = 8;
        memcpy(name, at, n);
        name[n] = '\0';
        if (!StrRegName(name))
            name[0] = '\0';
    }
    // Load beside the register in use, and keep it when the new events do not fit.
    MenuMacroRegister kept = reg_data[index];
    const int32_t keptWait = RegDataWaitList[index];
    // Detaching the chain is essential: the reader releases whatever the slot holds, and would
    // free the events that kept still points to.
    reg_data[index].first = nullptr;
    mm_hdd_bk2register_file(f, index, name);
    fclose(f);
    // A copy from media is held to what the recorder itself would have kept.
    mm_register_filter(index);
    // The register's place is taken by the editor's working copy (0 unless one is edited).
    int sum = reg_data[index].count + mm_current_protcol_sum(0);
    for (int n = 1; n <= MM_REGISTERS; n++)
        if (n != index + 1)
            sum += mm_current_protcol_sum(n);
    // Exactly 10000 commands still fit. Above that the new events are released first, and then
    // chain, name, lock, count and interval all return to their old values.
    if (sum > MM_EVENTS_MAX) {
        mm_register_release(index);
        reg_data[index] = kept;
        RegDataWaitList[index] = keptWait;
        return 1;
    }
    // The release works on the slot, so the old register is put back just long enough to be freed
    // before the loaded one takes its place.
    MenuMacroRegister loaded = reg_data[index];
    reg_data[index] = kept;
    mm_register_release(index);
    reg_data[index] = loaded;
    mm_macro_file_save(index);
    return 0;
}

int mm_macro_tmpfile_del(int index)
{
    if (validIndex(index))
        board_remove(tmpFile(index));
    return 0;
}
