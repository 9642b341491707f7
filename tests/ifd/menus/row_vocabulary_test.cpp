// The daemon names its menu rows through one vocabulary: core/tree.h spells a row's eleven
// fields out once (MENU_ROW_ALL) and every other macro and table builds on it, so that neither
// the core nor an area keeps a row macro of its own with a field order of its own. The scan
// reads every source file of the daemon and refuses a brace initialiser of a whole row anywhere
// else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text without comments and line continuations (the lines kept); string literals as they
// stand.
std::string code_of(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != c) j += text[j] == '\\' ? 2 : 1;
            out.append(text, i, j - i + 1);
            i = j;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = std::min(text.find("*/", i + 2), text.size());
            out += ' ';
            out.append((size_t)std::count(text.begin() + (long)i, text.begin() + (long)end, '\n'), '\n');
            i = end + 1;
        } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            out += " \n";  // the line count kept
        } else {
            out += c;
        }
    }
    return out;
}

std::string trimmed(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\n");
    size_t e = s.find_last_not_of(" \t\n");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// The top-level fields of a brace body with no braces of its own, or none when it is not one.
std::vector<std::string> fields_of(const std::string& body)
{
    std::vector<std::string> fields;
    std::string cur;
    int depth = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '"') {
            size_t j = i + 1;
            while (j < body.size() && body[j] != '"') j += body[j] == '\\' ? 2 : 1;
            cur.append(body, i, j - i + 1);
            i = j;
            continue;
        }
        if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        if (c == ',' && depth == 0) {
            fields.push_back(trimmed(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!trimmed(cur).empty())
        fields.push_back(trimmed(cur));
    return fields;
}

// A row's name: a string literal, a stringised or plain macro parameter, nullptr.
bool names_a_row(const std::string& field)
{
    if (field.empty() || field.find('=') != std::string::npos)
        return false;
    if (field[0] == '"' || field[0] == '#')
        return true;
    for (char c : field)
        if (!(std::islower((unsigned char)c) || c == '_'))
            return false;
    return true;
}

// The lines (1 on) of the brace initialisers of a whole row in text.
std::vector<int> spelled_rows(const std::string& text)
{
    const std::string code = code_of(text);
    std::vector<int> lines;
    for (size_t open = code.find('{'); open != std::string::npos; open = code.find('{', open + 1)) {
        size_t close = code.find_first_of("{};", open + 1);
        if (close == std::string::npos || code[close] != '}')
            continue;
        const std::vector<std::string> f = fields_of(code.substr(open + 1, close - open - 1));
        if (f.size() == 11 && names_a_row(f[0]))
            lines.push_back(1 + (int)std::count(code.begin(), code.begin() + (long)open, '\n'));
    }
    return lines;
}

struct ScanCase {
    const char* what;
    const char* text;
    std::vector<int> lines;
};

}  // namespace

TEST(RowVocabularyTest, TheScanFindsARowSpelledOut)
{
    const ScanCase cases[] = {
        {"a table row", "const CmdArg_t k[] = {\n  {\"List\", 0, 0, 0, nullptr, enc, dec, -1, 0, 0, 0},\n};",
         {2}},
        {"a macro body over a continued line",
         "#define ROW(name, enc) \\\n    {name, 0, 1, 2, nullptr, enc, nullptr, -1, 0x6, \\\n     0, 0}\n", {2}},
        {"a stringised name", "#define FIRE(n) {#n, 0, 1, n, nullptr, e, d, -1, 0, 0, 0}", {1}},
        {"a row after a block comment",
         "/* two\n lines */\n{\"List\", 0, 0, 0, nullptr, enc, dec, -1, 0, 0, 0}", {3}},
        {"a row in a comment", "// {\"List\", 0, 0, 0, nullptr, enc, dec, -1, 0, 0, 0}\nint x;", {}},
        {"a row through the vocabulary", "MENU_LEAF(\"List\", 0, 0, 0, enc, dec),", {}},
        {"eleven numbers", "const int k[] = {-1, 8, 0, 1, 2, 3, 0, 1, 2, 3, 9};", {}},
        {"an enum of eleven", "enum {kA = 1, kB = 2, kC, kD, kE, kF, kG, kH, kI, kJ, kK};", {}},
        {"a row of ten fields", "{\"List\", 0, 0, 0, nullptr, enc, dec, -1, 0, 0}", {}},
    };
    for (const ScanCase& c : cases) EXPECT_EQ(spelled_rows(c.text), c.lines) << c.what;
}

TEST(RowVocabularyTest, OnlyTheVocabularySpellsARowOut)
{
    const fs::path ifd = fs::path(PANEL_SOURCE_DIR) / "ifd";
    int files = 0, vocabulary = 0;
    std::string refused;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ifd)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        ++files;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string rel = fs::relative(e.path(), ifd).generic_string();
        for (int line : spelled_rows(text.str())) {
            if (rel == "core/tree.h")
                ++vocabulary;
            else
                refused += "ifd/" + rel + ":" + std::to_string(line) + "\n";
        }
    }
    ASSERT_GT(files, 100);  // the tree was found
    EXPECT_EQ(vocabulary, 1) << "core/tree.h spells the row out in MENU_ROW_ALL";
    EXPECT_EQ(refused, "") << "rows spelled out field by field; write them with the macros of "
                              "core/tree.h (or menus/rows.h and the area's on top of them)";
}
