// The stand-ins' own writes (touch, find's list, the date script's scratch file) never go
// through a link planted at the name they write: the link's target keeps its bytes, the tool
// fails with one line on standard error, and without a link the write is made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/testroot.h"

namespace {

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ToolRun {
    int code;
    std::string err;
};

// Runs a board command in the root; standard error is caught in a file of the root.
ToolRun runTool(const TestRoot& root, const std::string& command)
{
    const std::string errFile = root.at("/tool.err");
    const std::string line = command + " 2>'" + errFile + "'";
    const int status = system(line.c_str());
    ToolRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(errFile)};
    unlink(errFile.c_str());
    return r;
}

}  // namespace

TEST(StandinWriters, PlantedLinksAreNotFollowed)
{
    TestRoot root;
    root.installTool("/usr/bin/find");
    root.installTool("/bin/touch");
    root.installTool("/bin/sh");
    root.mkdir("/var/tmp");
    root.mkdir("/work/list");
    root.write("/work/list/a.bmp", "x");
    root.write("/usr/local/lib/kw4/kw4", "program");
    root.write("/etc/shadow", "secret\n");
    root.mkdir("/etc/folder");

    struct Writer {
        const char* what;
        std::string command;  // writes /var/tmp/out
    } writers[] = {
        {"find -fprintf", root.at("/usr/bin/find") + " /work/list -fprintf /var/tmp/out '%P\\n'"},
        {"touch", root.at("/bin/touch") + " /var/tmp/out"},
        {"the date script", root.at("/bin/sh") + " fennrow /usr/local/lib/kw4/kw4 /var/tmp/out"},
    };
    struct Link {
        const char* what;
        std::string target;
    } links[] = {
        {"a file", root.at("/etc/shadow")},
        {"a folder", root.at("/etc/folder")},
        {"nothing (dangling)", root.at("/etc/missing")},
    };
    for (const Writer& w : writers) {
        for (const Link& l : links) {
            SCOPED_TRACE(std::string(w.what) + " over a link to " + l.what);
            const std::string out = root.at("/var/tmp/out");
            unlink(out.c_str());
            ASSERT_EQ(0, symlink(l.target.c_str(), out.c_str()));
            const ToolRun r = runTool(root, w.command);
            // touch refuses the link; the whole-file writers replace it with their own file.
            struct stat st;
            ASSERT_EQ(0, lstat(out.c_str(), &st));
            if (std::string(w.what) == "touch") {
                EXPECT_NE(0, r.code);
                EXPECT_TRUE(S_ISLNK(st.st_mode));
                EXPECT_NE(std::string::npos, r.err.find("a link in its place is not followed")) << r.err;
                EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
            } else {
                EXPECT_EQ(0, r.code) << r.err;
                EXPECT_TRUE(S_ISREG(st.st_mode));
                EXPECT_FALSE(slurp(out).empty());
            }
            EXPECT_EQ("secret\n", slurp(root.at("/etc/shadow")));
            EXPECT_FALSE(root.exists("/etc/missing"));
            struct stat fst;
            ASSERT_EQ(0, lstat(root.at("/etc/folder").c_str(), &fst));
            EXPECT_TRUE(S_ISDIR(fst.st_mode));
        }
    }
    // Without a link each writes its file.
    unlink(root.at("/var/tmp/out").c_str());
    EXPECT_EQ(0, runTool(root, writers[0].command).code);
    EXPECT_EQ("a.bmp\n", slurp(root.at("/var/tmp/out")));
    unlink(root.at("/var/tmp/out").c_str());
    EXPECT_EQ(0, runTool(root, writers[1].command).code);
    EXPECT_TRUE(root.exists("/var/tmp/out"));
}
