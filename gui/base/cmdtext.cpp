/*
 * Turns the short command texts of the pages into full paths and cuts paths and value lists into
 * parts. Paths beginning with "~" and page offsets are resolved against GL_NowTree and GL_NowPage,
 * so their result depends on the page on screen at the time of the call. A local tally is copied
 * to a static buffer, cut at "#" and dispatched at once with the hash of its path.
 */
#include "base/cmdtext.h"

#include <cstdio>
#include <cstring>

#include "base/message.h"
#include "base/page.h"
#include "util/log.h"
#include "util/runner.h"

const char True[] = "true";
const char False[] = "false";

namespace {

// Pages of the SUB M/E banks carry their main bank's menu path; only the id tells them apart.
bool onSubMEPage()
{
    // The top byte of a page id is its group: 0x15 to 0x18 are the SUB banks, 0x11 to 0x14 the
    // main ones.
    const unsigned top = GL_NowPage >> 24;
    return top >= 0x15 && top <= 0x18;
}

const char* nowName(int i) { return GL_NowTree ? GL_NowTree[i] : nullptr; }

// Shared by both expansions: names of the page, then the rest (with "$" replaced by var when
// var is given) written over the last "@" of the names.
void expand(char* out, const char* path, const char* var, int size)
{
    if (!out || size <= 0)
        return;
    out[0] = 0;
    if (!path)
        return;
    const char* rest = path;
    size_t at = 0;
    if (path[0] == '~') {
        rest = path + 1;
        int count = 8;
        if (*rest >= '1' && *rest <= '6')
            count = *rest++ - '0';
        const bool sub = onSubMEPage();
        for (int i = 0; i < count; ++i) {
            const char* name = nowName(i);
            if (!name)
                continue;
            qlx_strncat(out, name, size);
            if (i == 0 && sub)
                qlx_strncat(out, " SUB", size);
            const size_t before = strlen(out);
            qlx_strncat(out, "@", size);
            // Remembers where the last "@" stands, or the end of the text if it no longer fitted.
            // With names "M/E-1" and "Key1", "~2@Wipe" first gives "M/E-1@Key1@"; the rest "@Wipe"
            // is then written from position 10, giving "M/E-1@Key1@Wipe".
            at = strlen(out) > before ? before : strlen(out);
        }
    }
    size_t n = at;
    const size_t limit = (size_t)size - 1;
    for (const char* p = rest; *p && n < limit; ++p) {
        if (var && *p == '$') {
            for (const char* q = var; *q && n < limit; ++q)
                out[n++] = *q;
        } else {
            out[n++] = *p;
        }
    }
    out[n] = 0;
}

}  // namespace

const char* Bool(int flag) { return flag ? True : False; }

const char* ToggleBool(int flag) { return flag ? False : True; }

int DecodeCommand(char* out, const char* path, int size)
{
    expand(out, path, nullptr, size);
    return 0;
}

int DecodeCommandWithVar(char* out, const char* path, const char* text, int size)
{
    expand(out, path, text ? text : "", size);
    return 0;
}

int Hash(const char* path)
{
    // Byte order does not count and different paths can share a sum, so equal hashes do not prove
    // equal paths. The byte 0xE9 adds -23.
    int32_t h = 0;
    for (const char* p = path; p && *p; ++p)
        h += (int8_t)*p;
    return h;
}

char* FindVarPointer(char* line)
{
    char* hash = strchr(line, '#');
    return hash ? hash + 1 : line + strlen(line);
}

int IsDisableCondition(const char* list, const char* value)
{
    char copy[CMD_LINE_SIZE];
    // The commas are overwritten below, so the work is done on a copy and the caller's list stays
    // whole.
    qlx_strncpy(copy, list ? list : "", sizeof copy);
    if (!value)
        value = "";
    char* term = copy;
    for (;;) {
        char* comma = strchr(term, ',');
        if (comma)
            *comma = 0;
        // One met term is enough: with "1,!2" the value "3" fails the first term and meets the
        // second. An empty list is a single empty term, met by an empty value.
        const bool met = term[0] == '!' ? strcmp(value, term + 1) != 0 : strcmp(value, term) == 0;
        if (met)
            return 1;
        if (!comma)
            return 0;
        term = comma + 1;
    }
}

// On a page under "M/E-2" and "Key3", 0x11510000 becomes 0x12510000 and then 0x12710000. "M/E-1"
// and "Key1" are in neither table, so they add nothing.
int AddPageOffset(uint32_t* page_id)
{
    const char* bank = nowName(0);
    if (!page_id || !bank)
        return 0;
    static const struct {
        const char* name;
        uint32_t offset;
    } kBanks[] = {{"M/E-2", 0x01000000}, {"M/E-3", 0x02000000}, {"PGM/PST", 0x03000000}},
      kKeys[] = {{"Key2", 0x00100000}, {"Key3", 0x00200000}, {"Key4", 0x00300000},
                 {"DSK2", 0x00100000}, {"DSK3", 0x00200000}, {"DSK4", 0x00300000},
                 {"CCR2", 0x00100000}};
    for (const auto& b : kBanks)
        if (strcmp(bank, b.name) == 0)
            *page_id += b.offset;
    const char* key = nowName(1);
    if (!key)
        return 0;
    const bool sub = onSubMEPage();
    if (sub && strcmp(key, "FXU Wipe") == 0)
        *page_id += 0x04000000;
    // Tested after the bank offset went in, so an id that already lies in the SUB groups
    // (0x15000000 and up) is not moved a second time.
    if (sub && strcmp(key, "Misc") == 0 && *page_id <= 0x14FFFFFFu)
        *page_id += 0x04000000;
    for (const auto& k : kKeys)
        if (strcmp(key, k.name) == 0)
            *page_id += k.offset;
    return 0;
}

namespace {

int splitAt(char* text, char** parts, int max, char sep, bool dropBlank)
{
    for (int i = 0; i < max; ++i)
        parts[i] = nullptr;
    if (!text || max <= 0)
        return 0;
    parts[0] = text;
    // An empty text still counts as one part, the empty one. With max 2, "a,b,c" gives "a" and
    // "b,c", as the loop stops once the last part has begun.
    int n = 1;
    for (char* p = text; *p && n < max; ++p) {
        if (*p != sep)
            continue;
        *p = 0;
        // For "1, 2" both the comma and the blank become NUL and the next part starts at "2"; a
        // second blank would stay in the part.
        if (dropBlank && p[1] == ' ')
            *++p = 0;
        parts[n++] = p + 1;
    }
    return n;
}

}  // namespace

int SplitVars(char* text, char** parts, int max) { return splitAt(text, parts, max, ',', true); }

int SplitCmds(char* path, char** parts, int max) { return splitAt(path, parts, max, '@', false); }

static char cmdcpy[CMD_LINE_SIZE];
// A depth instead of a flag, so that after a nested local tally returns, the outer one still
// counts as local.
static int localDepth = 0;

int Tally_IsLocal() { return localDepth > 0 ? 1 : 0; }

int SendDummyTally(const char* line)
{
    if (!line)
        return -1;
    qlx_strncpy(cmdcpy, line, sizeof cmdcpy);
    Log_Output(1, 11, "LOCAL: %s", cmdcpy);
    char* value = FindVarPointer(cmdcpy);
    // Cutting at "#" must come before Hash, or the value would enter the path's sum. The first
    // test keeps an empty line from reading the byte before the buffer.
    if (value > cmdcpy && value[-1] == '#')
        value[-1] = 0;
    ++localDepth;
    SendMessage(MSG_TALLY, (MsgArg)cmdcpy, (MsgArg)value, Hash(cmdcpy), 0);
    --localDepth;
    return 0;
}

int SendDummyTally(const char* path, const char* value)
{
    if (!path)
        return -1;
    char line[CMD_LINE_SIZE];
    snprintf(line, sizeof line, "%s#%s", path, value ? value : "");
    return SendDummyTally(line);
}

namespace {
char Num[11336][6];
int Init = 0;
}  // namespace

const char* NumStr(unsigned n)
{
    // The table is filled on the first call. Five digits and the NUL just fit an entry, and a
    // negative number passed in wraps to a large unsigned one and gives "--".
    if (!Init) {
        for (int i = 0; i < 11335; ++i)
            snprintf(Num[i], sizeof Num[i], "%d", i);
        qlx_strncpy(Num[11335], "--", sizeof Num[11335]);
        Init = 1;
    }
    return Num[n < 11335 ? n : 11335];
}

void conv_bar_to_ret(int mode, const char* src, char* dst)
{
    // The output never gets ahead of the input, so src and dst may be the same buffer.
    char* out = dst;
    for (const char* p = src; *p; p++) {
        if (*p != '|')
            *out++ = *p;
        else if (mode == 0)
            *out++ = '\n';
        else if (mode == 1)
            *out++ = ' ';
    }
    *out = '\0';
}
