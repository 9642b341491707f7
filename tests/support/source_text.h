#pragma once
// The text of a source file as code: its comments blanked, and its string and character literals
// too unless asked to keep them (newlines kept, so line numbers stay). For the tests that read the
// source tree: a name in a comment is no code, and with the literals blanked a call named in a
// log text is no call either.
#include <cctype>
#include <string>

inline std::string codeOnly(const std::string& text, bool keepLiterals = false)
{
    std::string out = text;
    enum { kCode, kLine, kBlock, kString, kChar, kRaw } state = kCode;
    std::string rawEnd;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        auto blank = [&](size_t at) {
            if (out[at] != '\n')
                out[at] = ' ';
        };
        auto blankLiteral = [&](size_t at) {
            if (!keepLiterals)
                blank(at);
        };
        switch (state) {
        case kCode:
            if (c == '/' && next == '/') {
                state = kLine;
                blank(i);
            } else if (c == '/' && next == '*') {
                state = kBlock;
                blank(i);
            } else if (c == 'R' && next == '"' && (i == 0 || !(isalnum((unsigned char)out[i - 1]) || out[i - 1] == '_'))) {
                const size_t paren = out.find('(', i + 2);
                rawEnd = ")" + out.substr(i + 2, paren - (i + 2)) + "\"";
                state = kRaw;
                i = paren;
            } else if (c == '"') {
                state = kString;
            } else if (c == '\'' && !(i > 0 && isxdigit((unsigned char)out[i - 1]))) {
                state = kChar;
            }
            break;
        case kLine:
            if (c == '\n')
                state = kCode;
            else
                blank(i);
            break;
        case kBlock:
            if (c == '*' && next == '/') {
                blank(i);
                blank(i + 1);
                ++i;
                state = kCode;
            } else {
                blank(i);
            }
            break;
        case kString:
        case kChar:
            if (c == '\\') {
                blankLiteral(i);
                if (i + 1 < out.size())
                    blankLiteral(++i);
            } else if ((state == kString && c == '"') || (state == kChar && c == '\'')) {
                state = kCode;
            } else {
                blankLiteral(i);
            }
            break;
        case kRaw:
            if (out.compare(i, rawEnd.size(), rawEnd) == 0) {
                i += rawEnd.size() - 1;
                state = kCode;
            } else {
                blankLiteral(i);
            }
            break;
        }
    }
    return out;
}
