// Every file and folder operation of the two programs and the stand-ins goes through the one way
// of common/boardfs.h and common/savefile.h (no link followed, plain files only, no open that
// blocks on a FIFO). A raw call anywhere else in gui/, ifd/ or tools/ fails this scan, unless it
// is one of the few places below, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/source_text.h"

namespace fs = std::filesystem;

namespace {

// Places where a raw call is right: the file (below the source root), the call, and why.
struct Allowed {
    const char* file;
    const char* call;
    const char* why;
};
const Allowed kAllowed[] = {
    // Functions of the project that share a name with a file call.
    {"gui/draw/pane_message.cpp", "open", "the message pane's own open(), no file"},
    {"gui/draw/pane_progress.cpp", "open", "the progress pane's own open(), no file"},
    {"tools/demo/kw4road.cpp", "open", "the road's kw4 link's own open(), no file"},
    {"ifd/core/subscribe.cpp", "remove", "the subscription index's own remove(), no file"},
    // Descriptors that are no board file.
    {"gui/base/files.cpp", "open",
     "device nodes: the USB disks' /dev/sd* probe and the touch panel's serial port (non-blocking, never the "
     "controlling terminal)"},
    {"ifd/core/util.cpp", "open", "/dev/null in place of a closed standard descriptor"},
    {"ifd/core/log.cpp", "open",
     "the fatal-signal line, written inside the signal handler where nothing may allocate (no link "
     "followed, non-blocking)"},
    {"ifd/core/qumo_link.cpp", "open", "the daemon's own owner-only FIFOs to the file helper (no link followed, non-blocking)"},
    {"tools/platform/qumo.cpp", "open", "the file helper's own owner-only FIFOs (no link followed, non-blocking)"},
    {"tools/portns/portns.cpp", "open", "the namespace's /proc/self id maps and the machine-wide port lock of the tests"},
    // Build-time generators: they read the machine's fonts and write the build folder.
    {"tools/gen/gen_font.cpp", "fopen", "writes the generated font into the build folder"},
    {"tools/gen/png_write.h", "fopen", "writes a generated picture into the build folder"},
    {"tools/gen/pdf_write.h", "fopen", "writes the generated manual into the build folder"},
    {"tools/gen/gen_manual.cpp", "ifstream", "reads the build's own manual text"},
};

// The raw file calls of one line of code: the call's name, or "" for none. A member call
// (x.open, p->remove) is a stream or a container of the program's own, not a file call, and the
// algorithm std::remove over a range is none either.
const std::regex kRawCall(
    R"((?:^|[^\w.>:~])(?:::|std::)?(open|openat|fopen|freopen|opendir|unlink|unlinkat|rename|renameat|remove|rmdir|IMG_Load|IMG_Load_RW|SDL_LoadBMP|SDL_RWFromFile)\s*\()");
const std::regex kStreamCall(R"(std::(ifstream|ofstream|fstream)\b)");
const std::regex kRangeRemove(R"(std::remove(_if)?\s*\([^,]*(begin|end)\s*\()");

std::vector<std::string> rawCalls(const std::string& line)
{
    std::vector<std::string> calls;
    // The regular expressions are slow over the whole tree: most lines name no such call.
    static const char* const kWords[] = {"open", "unlink", "rename", "remove", "rmdir", "IMG_", "SDL_", "stream"};
    if (std::none_of(std::begin(kWords), std::end(kWords),
                     [&](const char* w) { return line.find(w) != std::string::npos; }))
        return calls;
    for (std::sregex_iterator it(line.begin(), line.end(), kRawCall), end; it != end; ++it)
        calls.push_back((*it)[1]);
    for (std::sregex_iterator it(line.begin(), line.end(), kStreamCall), end; it != end; ++it)
        calls.push_back((*it)[1]);
    if (std::regex_search(line, kRangeRemove))
        calls.erase(std::remove(calls.begin(), calls.end(), std::string("remove")), calls.end());
    return calls;
}

TEST(BoardFileCallsTest, NoRawFileCallOutsideTheOneWay)
{
    const fs::path top(PANEL_SOURCE_DIR);
    std::map<std::pair<std::string, std::string>, const Allowed*> allowed;
    for (const Allowed& a : kAllowed)
        allowed[{a.file, a.call}] = &a;
    std::set<std::pair<std::string, std::string>> used;
    std::string faults;
    for (const char* area : {"gui", "ifd", "tools"})
        for (const auto& e : fs::recursive_directory_iterator(top / area)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            const std::string rel = fs::relative(e.path(), top).generic_string();
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            std::istringstream code(codeOnly(text.str()));
            std::string line;
            for (int n = 1; std::getline(code, line); ++n)
                for (const std::string& call : rawCalls(line)) {
                    if (allowed.count({rel, call})) {
                        used.insert({rel, call});
                        continue;
                    }
                    faults += rel + ":" + std::to_string(n) + ": raw " + call +
                              " (common/boardfs.h or common/savefile.h, or a place of the scan's list with its reason)\n";
                }
        }
    ASSERT_TRUE(fs::exists(top / "common/boardfs.h"));  // the tree was found
    EXPECT_EQ(faults, "");
    // A place that no longer needs its raw call leaves the list, so the list stays what it says.
    for (const Allowed& a : kAllowed)
        EXPECT_TRUE(used.count({a.file, a.call})) << a.file << " no longer calls " << a.call << ": drop it from the list";
}

TEST(BoardFileCallsTest, ScanTellsRawCallsFromOtherLines)
{
    const struct {
        const char* text;
        const char* calls;  // the raw calls found, joined by ","
    } cases[] = {
        {"    FILE* f = fopen(path, \"r\");", "fopen"},
        {"    int fd = ::open(p.c_str(), O_RDONLY);", "open"},
        {"    if (DIR* d = opendir(dir.c_str())) {", "opendir"},
        {"    unlink(a); rename(a, b);", "unlink,rename"},
        {"    std::ifstream in(name);", "ifstream"},
        {"    SDL_Surface* s = IMG_Load(path);", "IMG_Load"},
        {"    std::remove(path);", "remove"},
        {"    v.erase(std::remove(v.begin(), v.end(), x), v.end());", ""},
        {"    stream.open(name);", ""},
        {"    list->remove(b);", ""},
        {"    board_open_read(path); board_remove(path); board_rename(a, b);", ""},
        {"    int reopen(int x);", ""},
        {"    // fopen(path) is not used here", ""},
        {"    log(\"unlink(%s) failed\", p);", ""},
        {"    /* rename(a, b) */ x = 1;", ""},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& call : rawCalls(codeOnly(c.text)))
            joined += (joined.empty() ? "" : ",") + call;
        EXPECT_EQ(joined, c.calls) << c.text;
    }
}

}  // namespace
