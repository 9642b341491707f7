// docs/faults-and-choices.md holds one line for every place where the programs do other than
// their design first gave, and every choice made where the design says nothing. Where a line
// names code (a file of the tree, or a function, type, variable or setting in backticks), the
// file is there and the name is found in the code of common/, gui/, ifd/ or tools/: a line whose
// code was renamed or taken away no longer says what the system does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_text.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every word of the code (comments left out; string literals kept, since a setting's key is
// named in the code as a text).
std::set<std::string> codeWords(const fs::path& top)
{
    std::set<std::string> words;
    for (const char* area : {"common", "gui", "ifd", "tools"})
        for (const auto& e : fs::recursive_directory_iterator(top / area)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            const std::string code = codeOnly(readAll(e.path()), true);
            for (size_t i = 0; i < code.size();) {
                const unsigned char c = code[i];
                if (!(isalpha(c) || c == '_')) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < code.size() && (isalnum((unsigned char)code[j]) || code[j] == '_'))
                    ++j;
                words.insert(code.substr(i, j - i));
                i = j;
            }
        }
    return words;
}

struct Named {
    std::vector<std::string> checked;  // every file and name the line names
    std::vector<std::string> missing;  // those not in the tree
};

// The files and names one line of the document names: a table row's "where" and "what the system
// does" (its "as designed" may name what the system no longer has, and its "why" the fault), or
// the whole of a line of text. A file is a path below one of the tree's
// folders ("gui/util/picture.*" is any file of that stem, a trailing "/" a folder); a name is a
// backticked identifier, with or without a call's arguments (`restore_backup_exec(1)`) or a
// scope (`ns::name`: each part is looked for). A backticked text that is no identifier (a
// command line, a path of the daemon's tree, a number) names no code.
Named namedIn(const std::string& docLine, const fs::path& top, const std::set<std::string>& words)
{
    Named out;
    std::string line = docLine;
    if (!line.empty() && line[0] == '|') {
        std::vector<std::string> cells(1);
        for (size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '|' && line[i - 1] != '\\')
                cells.emplace_back();
            else
                cells.back() += line[i];
        }
        line = (cells.size() > 0 ? cells[0] : "") + " | " + (cells.size() > 2 ? cells[2] : "");
    }
    static const std::regex file(R"((?:^|[^\w/.])((?:common|gui|ifd|tools|tests|fuzz|bench|docs|scripts)/[\w./*+-]*[\w*/]))");
    for (std::sregex_iterator it(line.begin(), line.end(), file), end; it != end; ++it) {
        const std::string path = (*it)[1];
        out.checked.push_back(path);
        bool found = false;
        const size_t star = path.find('*');
        if (star == std::string::npos) {
            found = fs::exists(top / path);
        } else {
            const fs::path pattern(path.substr(0, star));
            const fs::path dir = top / pattern.parent_path();
            const std::string stem = path.back() == '/' ? "" : pattern.filename().string();
            if (fs::is_directory(dir))
                for (const auto& e : fs::directory_iterator(dir))
                    found = found || e.path().filename().string().rfind(stem, 0) == 0;
        }
        if (!found)
            out.missing.push_back(path);
    }
    static const std::regex ticked("`([^`]+)`");
    static const std::regex identifier(R"(^[A-Za-z_]\w*(::[A-Za-z_]\w*)*$)");
    for (std::sregex_iterator it(line.begin(), line.end(), ticked), end; it != end; ++it) {
        std::string name = (*it)[1];
        const size_t call = name.find('(');
        if (call != std::string::npos && name.back() == ')')
            name.erase(call);
        if (!std::regex_match(name, identifier))
            continue;
        out.checked.push_back(name);
        for (size_t from = 0; from <= name.size();) {
            size_t to = name.find("::", from);
            if (to == std::string::npos)
                to = name.size();
            if (!words.count(name.substr(from, to - from))) {
                out.missing.push_back(name);
                break;
            }
            from = to + 2;
        }
    }
    return out;
}

const fs::path kTop(PANEL_SOURCE_DIR);

const std::set<std::string>& treeWords()
{
    static const std::set<std::string> words = codeWords(kTop);
    return words;
}

TEST(FaultsTable, EveryFileAndNameALineNamesIsInTheTree)
{
    std::istringstream doc(readAll(kTop / "docs/faults-and-choices.md"));
    std::string line, faults;
    size_t checked = 0;
    for (int n = 1; std::getline(doc, line); ++n) {
        const Named named = namedIn(line, kTop, treeWords());
        checked += named.checked.size();
        for (const std::string& m : named.missing)
            faults += "docs/faults-and-choices.md:" + std::to_string(n) + ": " + m + " is not in the tree\n";
    }
    EXPECT_EQ(faults, "");
    EXPECT_GT(checked, 100u) << "the walk found almost nothing to check: is the table's form still the one it reads?";
}

TEST(FaultsTable, ALineTellsWhatItNamesThatIsNotInTheTree)
{
    const struct {
        const char* line;
        const char* checked;  // joined by ","
        const char* missing;
    } cases[] = {
        {"| `Err_Create` | truncates | replaced whole | a link |", "Err_Create", ""},
        {"| where | `Err_Create_Twice` | does `Err_Create_Thrice` | the why names `Err_Once` |", "Err_Create_Thrice", "Err_Create_Thrice"},
        {"A line of text names `Err_Create_Twice`.", "Err_Create_Twice", "Err_Create_Twice"},
        // An escaped bar is no cell's end.
        {"| \"a\\|b\" | `Err_Create_Twice` | does `Err_Create` |", "Err_Create", ""},
        {"| `restore_backup_exec(1)` and `restore_backup_result` |", "restore_backup_exec,restore_backup_result", ""},
        {"| `no_such_call(2)` |", "no_such_call", "no_such_call"},
        {"| gui/util/picture.* and common/boardfs.h |", "gui/util/picture.*,common/boardfs.h", ""},
        {"| gui/util/no_such_file.cpp, then ifd/core/ |", "gui/util/no_such_file.cpp,ifd/core/", "gui/util/no_such_file.cpp"},
        {"| gui/no_such_folder/ holds gui/util/nothing_of_this_stem* |", "gui/no_such_folder/,gui/util/nothing_of_this_stem*",
         "gui/no_such_folder/,gui/util/nothing_of_this_stem*"},
        // Texts in backticks that are no identifier name no code; board paths are no files of the tree.
        {"| `put Info@Status Report#true`, `0x73160908`, `DEV_0000.ZFS`, /mnt/data/gui/x |", "", ""},
        // A name is a whole word of the code, in each part of its scope.
        {"| `Err_Creat` |", "Err_Creat", "Err_Creat"},
        {"| `std::no_such_member` |", "std::no_such_member", "std::no_such_member"},
        {"| a setting's key `InstallWaitLimit` |", "InstallWaitLimit", ""},
    };
    auto joined = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& x : v)
            s += (s.empty() ? "" : ",") + x;
        return s;
    };
    for (const auto& c : cases) {
        const Named named = namedIn(c.line, kTop, treeWords());
        EXPECT_EQ(joined(named.checked), c.checked) << c.line;
        EXPECT_EQ(joined(named.missing), c.missing) << c.line;
    }
}

}  // namespace
