// The README's "What is needed" names every package scripts/install-deps installs, so that a
// reader who installs by hand misses none.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The words of the script's PKGS="..." list.
std::vector<std::string> scriptPackages(const std::string& script)
{
    std::vector<std::string> out;
    const size_t from = script.find("PKGS=\"");
    if (from == std::string::npos)
        return out;
    const size_t begin = from + 6, end = script.find('"', begin);
    std::istringstream words(script.substr(begin, end - begin));
    for (std::string w; words >> w;)
        out.push_back(w);
    return out;
}

TEST(InstallDepsReadme, WhatIsNeededNamesEveryPackageTheScriptInstalls)
{
    const std::vector<std::string> packages = scriptPackages(readFile(PANEL_SOURCE_DIR "/scripts/install-deps"));
    ASSERT_GE(packages.size(), 10u) << "the script's package list was not found";
    const std::string readme = readFile(PANEL_SOURCE_DIR "/README.md");
    const size_t at = readme.find("## What is needed");
    ASSERT_NE(at, std::string::npos);
    const std::string section = readme.substr(at, readme.find("\n## ", at + 1) - at);
    for (const std::string& p : packages)
        EXPECT_NE(section.find("`" + p + "`"), std::string::npos) << p << " is not named";
}

}  // namespace
