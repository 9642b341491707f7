// Every fuzz dictionary reads as the fuzzer reads it: one quoted entry a line (an optional
// name before it), only \\, \" and \xAB escapes, printable bytes. A line the fuzzer cannot
// read stops the fuzz run at once, so make fuzz would fail before it starts.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One entry as the fuzzer parses it; false for a line it refuses.
bool parseEntry(const std::string& s, std::string* out)
{
    out->clear();
    if (s.empty())
        return false;
    size_t l = 0, r = s.size() - 1;
    while (l < r && isspace((unsigned char)s[l]))
        ++l;
    while (r > l && isspace((unsigned char)s[r]))
        --r;
    if (r - l < 2 || s[r] != '"')
        return false;
    --r;
    while (l < r && s[l] != '"')
        ++l;
    if (l >= r)
        return false;
    ++l;
    for (size_t p = l; p <= r; ++p) {
        const unsigned char v = (unsigned char)s[p];
        if (!isprint(v) && !isspace(v))
            return false;
        if (v != '\\') {
            out->push_back((char)v);
            continue;
        }
        if (p + 1 <= r && (s[p + 1] == '\\' || s[p + 1] == '"')) {
            out->push_back(s[++p]);
            continue;
        }
        if (p + 3 <= r && s[p + 1] == 'x' && isxdigit((unsigned char)s[p + 2]) &&
            isxdigit((unsigned char)s[p + 3])) {
            out->push_back((char)strtol(s.substr(p + 2, 2).c_str(), nullptr, 16));
            p += 3;
            continue;
        }
        return false;
    }
    return true;
}

// The line numbers the fuzzer refuses, and the entry count; empty files count as refused.
std::vector<int> refusedLines(const std::string& text, int* entries)
{
    std::vector<int> bad;
    *entries = 0;
    if (text.empty())
        return {0};
    size_t start = 0;
    int lineNo = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        ++lineNo;
        size_t p = 0;
        while (p < line.size() && isspace((unsigned char)line[p]))
            ++p;
        std::string entry;
        if (p < line.size() && line[p] != '#') {
            if (parseEntry(line, &entry))
                ++*entries;
            else
                bad.push_back(lineNo);
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
    return bad;
}

}  // namespace

TEST(FuzzDictionaries, TheParserRefusesWhatTheFuzzerRefuses)
{
    struct Case {
        const char* line;
        bool ok;
        const char* entry;
    } cases[] = {
        {"\"abc\"", true, "abc"},
        {"name=\"a b\"", true, "a b"},
        {"\"\\x0D\\x0A\"", true, "\r\n"},
        {"\"\\\\\"", true, "\\"},
        {"\"q\\\"q\"", true, "q\"q"},
        {"\"\\r\\n\"", false, ""},
        {"\"\\r\"", false, ""},
        {"\"\\x0\"", false, ""},
        {"\"\"", false, ""},
        {"abc", false, ""},
        {"\"unterminated", false, ""},
    };
    for (const Case& c : cases) {
        std::string entry;
        EXPECT_EQ(parseEntry(c.line, &entry), c.ok) << c.line;
        if (c.ok)
            EXPECT_EQ(entry, c.entry) << c.line;
    }
    int entries = 0;
    EXPECT_EQ(refusedLines("# comment\n\n  \"a\"\n\"\\r\"\n", &entries), std::vector<int>{4});
    EXPECT_EQ(entries, 1);
}

TEST(FuzzDictionaries, EveryDictionaryReadsWhole)
{
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& e : fs::directory_iterator(fs::path(PANEL_SOURCE_DIR) / "fuzz")) {
        if (e.path().extension() != ".dict")
            continue;
        ++files;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int entries = 0;
        EXPECT_EQ(refusedLines(text, &entries), std::vector<int>{}) << e.path().filename();
        EXPECT_GT(entries, 0) << e.path().filename();
        // Each dictionary belongs to a target.
        fs::path target = e.path();
        target.replace_extension(".cpp");
        EXPECT_TRUE(fs::exists(target)) << e.path().filename();
    }
    EXPECT_GT(files, 0);
}
