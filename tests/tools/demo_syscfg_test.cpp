// The demo installations' system configuration (the panel's aid-10 command-8 entries
// [panel][device][unit]): an effects unit (devices 17 to 20) is named by its own number, which
// the daemon hands to kw4 and kw4 finds in the network list as FXU<n>; the panel's set-up that
// the daemon's initial read finds (the script's seed, else procsim's own answer: every device
// by its own number) holds what the script reports and no device the script leaves out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct DemoSyscfgEntry {
    int line;
    bool seed;
    int panel, device, unit;
};

std::vector<DemoSyscfgEntry> DemoSyscfgEntries(const std::string& path)
{
    std::vector<DemoSyscfgEntry> out;
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        std::string verb, link;
        words >> verb >> link;
        if ((verb != "send" && verb != "seed") || link != "panel")
            continue;
        std::vector<int> b;
        std::string w;
        while (words >> w)
            b.push_back(std::stoi(w, nullptr, 16));
        if (b.size() == 11 && b[1] == 4 && b[4] == 0 && b[5] == 10 && (b[6] & 0x7F) == 0 && b[7] == 8)
            out.push_back({line, verb == "seed", b[8], b[9], b[10]});
    }
    return out;
}

TEST(DemoSyscfg, EffectsUnitsGoByTheirOwnNumbersAndTheInitialReadFindsWhatIsReported)
{
    int scripts = 0;
    for (const auto& f : std::filesystem::directory_iterator(PANEL_SOURCE_DIR "/tools/demo")) {
        if (f.path().extension() != ".script")
            continue;
        ++scripts;
        const std::string path = f.path().string();
        SCOPED_TRACE(path);
        std::map<std::pair<int, int>, int> seeded;
        const auto entries = DemoSyscfgEntries(path);
        for (const auto& e : entries) {
            if (e.device >= 17 && e.device <= 20) {
                EXPECT_TRUE(e.unit == 0 || e.unit == e.device - 16)
                    << "line " << e.line << ": device " << e.device << " unit " << e.unit;
            }
            if (e.seed)
                seeded[{e.panel, e.device}] = e.unit;
        }
        std::map<int, std::map<int, int>> reported;  // panel -> device -> unit
        for (const auto& e : entries)
            if (!e.seed)
                reported[e.panel][e.device] = e.unit;
        for (const auto& [panel, devices] : reported)
            for (int device : {1, 2, 17, 18, 19, 20}) {
                auto s = seeded.find({panel, device});
                const int found = s != seeded.end() ? s->second : device > 16 ? device - 16 : device;
                auto r = devices.find(device);
                EXPECT_EQ(found, r != devices.end() ? r->second : 0)
                    << "panel " << panel << " device " << device << ": the initial read finds " << found;
            }
    }
    EXPECT_GE(scripts, 2);
}

}  // namespace
