/*
 * Converts macro registers between their text file and the stored body, and edits them from
 * control lines. A body is one opening line end followed by entry lines, each closed by the same
 * line end; the writer puts its header directly before that opening line end, and the reader
 * builds the body in the same shape. PanelMacroControl keeps no state of its own: to append a line
 * it fetches the register with EffectRegHeld, extends the copy and hands it back through
 * EffectRegLoad.
 */
#include "forms_pmacro.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "forms_effregs.h"

namespace {

int fail(std::string* why, const std::string& text)
{
    *why = text;
    return -1;
}

// An entry line the panel runs: its first field is one of the three kinds.
bool entry_line(const std::string& line)
{
    for (const char* k : {"Event?,", "Continue?,", "#?,"})
        if (line.compare(0, strlen(k), k) == 0)
            return true;
    return false;
}

// The line end a text keeps: CR LF when it holds both, else the one it holds, LF for none.
std::string line_end_of(const std::string& text)
{
    const bool cr = text.find('\r') != std::string::npos, lf = text.find('\n') != std::string::npos;
    return cr && lf ? "\r\n" : cr ? "\r" : "\n";
}

bool printable_name(const std::string& name, uint8_t out[8])
{
    // Clearing first pads short names with NULs; characters past the eighth are neither kept nor
    // checked.
    memset(out, 0, 8);
    for (size_t i = 0; i < name.size() && i < 8; ++i) {
        const unsigned char c = (unsigned char)name[i];
        if (c < 0x20 || c > 0x7E)
            return false;
        out[i] = c;
    }
    return true;
}

size_t count_lines(const Bytes& body)
{
    const std::string text(body.begin(), body.end()), end = line_end_of(text);
    size_t n = 0;
    // The search starts behind the opening line end, so "\nEvent?,1\n" counts as one entry and an
    // empty body as none.
    for (size_t at = text.find(end, end.size()); at != std::string::npos; at = text.find(end, at + end.size()))
        ++n;
    return n;
}

}  // namespace

int ReadPanelMacroFile(const Bytes& data, uint8_t name[8], Bytes* body, std::string* why)
{
    if (data.empty())
        return fail(why, "empty file");
    if (data.size() > PMACRO_FILE_MAX)
        return fail(why, "file of " + std::to_string(data.size()) + " bytes");
    const std::string text(data.begin(), data.end()), end = line_end_of(text);
    std::string header, kept = end;
    size_t entries = 0, lineNo = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t cut = text.find_first_of("\r\n", pos);
        if (cut == std::string::npos)
            cut = text.size();
        const std::string line = text.substr(pos, cut - pos);
        // Steps over one character only, so a CR LF pair yields an empty line, which is skipped
        // below.
        pos = cut + 1;
        ++lineNo;
        if (line.size() > PMACRO_LINE_MAX)
            return fail(why, "line " + std::to_string(lineNo) + " of " + std::to_string(line.size()) + " characters");
        if (line.empty())
            continue;
        if (header.empty()) {
            if (line.size() < 20 || line.compare(0, 3, "PNL") != 0 || line.compare(8, 4, "PNL_") != 0 ||
                line.compare(16, 4, ".PMR") != 0)
                return fail(why, "no macro file header");
            header = line;
            continue;
        }
        if (entries < 1024 && entry_line(line)) {
            // The last entry gets a line end even when the file stops without one.
            kept += line + end;
            ++entries;
        }
    }
    if (header.empty())
        return fail(why, "no macro file header");
    // The header check guarantees 20 characters, so substr cannot throw; a header of exactly 20
    // gives an all-NUL name.
    if (!printable_name(header.substr(20), name))
        return fail(why, "name unreadable");
    body->assign(kept.begin(), kept.end());
    return 1;
}

Bytes WritePanelMacroFile(int n, const uint8_t name[8], const Bytes& body)
{
    char head[40];
    // With a register number of up to four digits this is at most 20 + 8 characters; %.8s stops at
    // eight bytes, since a full name has no NUL.
    snprintf(head, sizeof head, "PNL 0001PNL_%04d.PMR%.8s", n, reinterpret_cast<const char*>(name));
    Bytes f(head, head + strlen(head));
    // A non-empty body brings the line end that closes the header; an empty one needs it added
    // here.
    if (body.empty())
        f.push_back('\n');
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

std::string PanelMacroControl(const std::string& verb, const std::string& rest, ItemSink& out)
{
    if (verb != "store" && verb != "line")
        return "";
    std::istringstream in(rest);
    int reg = 0;
    in >> reg;
    if (verb == "store") {
        std::string name, lock;
        if (!(in >> name) || reg < 1 || reg > PMACRO_LAST || ((in >> lock) && lock != "locked"))
            return "error usage: macro store <register 1-250> <name> [locked]\n";
        uint8_t n[8];
        if (!printable_name(name, n))
            return "error name unreadable\n";
        const Bytes body = {'\n'};
        // 0x03 is the stored bit 0x01 plus the lock bit 0x02.
        EffectRegLoad(PMACRO_REGION, reg, n, (uint8_t)(lock.empty() ? 0x01 : 0x03), 0, out, &body);
        return "ok\n";
    }
    std::string line;
    std::getline(in >> std::ws, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    if (reg < 1 || reg > PMACRO_LAST || !entry_line(line))
        return "error usage: macro line <register 1-250> Event?,...|Continue?,...|#?,...\n";
    if (line.size() > PMACRO_LINE_MAX || line.find_first_of("\r\n") != std::string::npos)
        return "error line too long\n";
    uint8_t name[8], attr = 0;
    uint16_t duration = 0;
    Bytes body;
    if (!EffectRegHeld(PMACRO_REGION, reg, name, &attr, &duration, &body))
        return "error macro register " + std::to_string(reg) + " not stored\n";
    // ReadPanelMacroFile ignores entries past the 1024th, so a further line would be lost when the
    // file is read back.
    if (count_lines(body) >= 1024)
        return "error macro register " + std::to_string(reg) + " full\n";
    const std::string text(body.begin(), body.end()), end = body.empty() ? "\n" : line_end_of(text);
    if (body.empty())
        body.assign(end.begin(), end.end());
    body.insert(body.end(), line.begin(), line.end());
    body.insert(body.end(), end.begin(), end.end());
    // Measured with the header, as the reader applies the limit to the whole file; a refusal
    // leaves the register as it was, because only the copy has grown.
    if (WritePanelMacroFile(reg, name, body).size() > PMACRO_FILE_MAX)
        return "error macro register " + std::to_string(reg) + " full\n";
    EffectRegLoad(PMACRO_REGION, reg, name, attr, duration, out, &body);
    return "ok\n";
}
