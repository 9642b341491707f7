#pragma once
// The #include lines of a source tree, for the tests that keep a program's includes one way.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

struct SourceInclude {
    std::string file, include;  // file relative to the tree's root, include as written
};

// Every quoted include of the .cpp and .h files below root.
inline std::vector<SourceInclude> source_includes(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::vector<SourceInclude> all;
    const std::regex line(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string rel = fs::relative(e.path(), root).generic_string();
        std::ifstream in(e.path());
        std::string text;
        std::smatch m;
        while (std::getline(in, text))
            if (std::regex_search(text, m, line))
                all.push_back({rel, m[1]});
    }
    return all;
}

// One line for each include that why (file, include) gives a reason against:
// `<prefix><file> includes "<include>": <reason>`; "" when there is none.
template <typename Why>
std::string backward_includes(const std::vector<SourceInclude>& all, const std::string& prefix,
                              Why why)
{
    std::string faults;
    for (const SourceInclude& i : all) {
        const std::string reason = why(i.file, i.include);
        if (!reason.empty())
            faults += prefix + i.file + " includes \"" + i.include + "\": " + reason + "\n";
    }
    return faults;
}
