/*
 * Builds the panel's aid 17 messages from two sides: MacroForm answers reads arriving on the panel
 * link, and MacroControl runs control lines. Both work on one static map, so an attachment made by
 * a control line appears in later list reads until it is cleared. MacroControl offers verbs other
 * than clear to PanelMacroControl first, and an empty reply means the line is still to be handled
 * here.
 */
#include "forms_macro.h"

#include "forms_pmacro.h"

#include <array>
#include <map>
#include <sstream>
#include <string>

namespace {
using Attachment = std::array<uint8_t, 7>;
using Key = std::array<uint8_t, 5>;

std::map<Key, Attachment>& attachments()
{
    static std::map<Key, Attachment> a;
    return a;
}

Bytes with_count(Bytes m)
{
    // The count leaves out the four header bytes, so m must hold at least those: an attachment
    // report has 8 + 7 = 15 bytes and counts 11.
    const size_t count = m.size() - 4;
    m[2] = static_cast<uint8_t>(count >> 8);
    m[3] = static_cast<uint8_t>(count);
    return m;
}

Bytes attachment_msg(const Attachment& a)
{
    Bytes m = {0, 4, 0, 0, 0, 17, 0x80, 0x02};
    m.insert(m.end(), a.begin(), a.end());
    return with_count(m);
}

bool event_inquiry(LinkId link, const uint8_t* m, ItemSink& out)
{
    const int event = m[8] << 8 | m[9];
    const std::string text = "EVENT " + std::to_string(event);
    Bytes a = {0, 4, 0, 0, 0, 17, 0x80, 0x0E, m[8], m[9], 1, 0, 0, 0,
               0, static_cast<uint8_t>(text.size()), 0, 1};
    a.insert(a.end(), text.begin(), text.end());
    out.sendItem(link, with_count(a));
    return true;
}
}  // namespace

bool MacroForm(LinkId link, const uint8_t* m, size_t len, ItemSink& out)
{
    if (link != LinkId::Panel || len < 8 || m[0] != 0 || m[1] != 4 || m[4] != 0 || m[5] != 17 || m[6] != 0)
        return false;
    if (m[7] == 0x0E && len == 10)
        return event_inquiry(link, m, out);
    if (m[7] == 0x01 && len == 8) {
        // With nothing attached no message goes out, yet the read still counts as taken.
        for (const auto& kv : attachments())
            out.sendItem(link, attachment_msg(kv.second));
        return true;
    }
    return false;
}

std::string MacroControl(const std::string& rest, ItemSink& out)
{
    std::istringstream in(rest);
    std::string verb;
    in >> verb;
    if (verb == "clear") {
        attachments().clear();
        return "ok\n";
    }
    std::string rest2;
    std::getline(in, rest2);
    const std::string registerReply = PanelMacroControl(verb, rest2, out);
    if (!registerReply.empty())
        return registerReply;
    // Reading rest2 can leave the end-of-input flag set, and str() does not reset it: without this
    // the extractions below would fail.
    in.clear();
    in.str(rest2);
    long block, b1, b2, reg, timing;
    if (verb != "attach" || !(in >> block >> b1 >> b2 >> reg >> timing) || block < 0 || block > 255 ||
        b1 < 0 || b1 > 0xFFFF || b2 < 0 || b2 > 0xFFFF || reg < 0 || reg > 255 || timing < 0 || timing > 255)
        return "error usage: macro attach <block> <button1> <button2> <register> <timing> | macro clear | "
               "macro store <register> <name> [locked] | macro line <register> <entry>\n";
    const Attachment a = {static_cast<uint8_t>(block), static_cast<uint8_t>(b1 >> 8), static_cast<uint8_t>(b1),
                          static_cast<uint8_t>(b2 >> 8), static_cast<uint8_t>(b2), static_cast<uint8_t>(reg),
                          static_cast<uint8_t>(timing)};
    // The key is the first five bytes, so attaching the same block and buttons again replaces the
    // register and timing.
    attachments()[Key{a[0], a[1], a[2], a[3], a[4]}] = a;
    out.sendItem(LinkId::Panel, attachment_msg(a));
    return "ok\n";
}
