#pragma once
// kw4 in-process on a test page, linked to the real daemon, which talks to procsim playing the
// panel and the switchers. procsim first plays the panel's start: the panel's address (own host
// id 1), the system-config item that gives this panel switcher 1, and switcher 1's status
// "open"; only then do switcher messages leave the daemon.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "base/banks.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/ini.h"
#include "base/netlink.h"
#include "draw/pane_internal.h"
#include "draw/window.h"
#include "gui/widgets/widget_fixture.h"
#include "support/buttons.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace road {

// kw4's page objects own a global named Proc; the process handle is reached by its class name.
using Process = class Proc;

// The panel items, as procsim sends them on the panel link: the address item (10.1.1.1),
// system config "panel 1 has device 1 (SWR1) as unit 1", processor status "host 1 open".
constexpr const char* kPanelAddress = "send panel 00 04 00 06 00 09 0A 01 01 01";
constexpr const char* kPanelSysConfig = "send panel 00 04 00 07 00 0A 80 08 01 01 01";
constexpr const char* kSwitcherOpen = "send panel 00 04 00 06 00 0B 80 02 01 81";

// Effects units 1 and 2 in this panel's system config, each entry the unit's own number (as
// procsim's own answer to the daemon's initial read has them), with their links open (hosts 3
// and 4), single-processor mode, unit 1 channel 1 and unit 2 channel 2 selected, the reference
// on unit 1 channel 1; and procsim's answer to these lines.
inline const char* const kFxuRoadUnits =
    "send panel 00 04 00 07 00 0A 80 08 01 11 01\nsend panel 00 04 00 06 00 0B 80 02 03 81\n"
    "send panel 00 04 00 07 00 0A 80 08 01 12 02\nsend panel 00 04 00 06 00 0B 80 02 04 81\n"
    "send panel 00 04 00 05 00 0A 80 07 00\nsend panel 00 04 00 07 00 08 80 00 00 00 21\n"
    "send panel 00 04 00 07 00 08 81 00 00 00 01";
inline const char* const kFxuRoadUnitsAnswer = "ok\nok\nok\nok\nok\nok\nok\n";

// A Dual Simul installation beside switcher 1: this panel's system config with switcher 2 and
// effects units 1 to 4 (each entry the unit's own number; hosts 3 to 6) with their links open,
// system operation mode Dual Simul, the effects-unit channels as kFxuRoadUnits sets them; and
// procsim's answer. The seed makes procsim answer reads of the operation mode the same
// way. The mode comes first: the daemon takes a status of switcher 2 or effects units 3 and 4
// only from a panel it knows in a dual mode, and drops it before.
inline const char* const kDualSimulSeed = "seed panel 00 04 00 05 00 0A 80 07 02";
inline const char* const kDualSimulRoadUnits =
    "send panel 00 04 00 05 00 0A 80 07 02\n"
    "send panel 00 04 00 07 00 0A 80 08 01 02 02\nsend panel 00 04 00 06 00 0B 80 02 02 81\n"
    "send panel 00 04 00 07 00 0A 80 08 01 11 01\nsend panel 00 04 00 06 00 0B 80 02 03 81\n"
    "send panel 00 04 00 07 00 0A 80 08 01 12 02\nsend panel 00 04 00 06 00 0B 80 02 04 81\n"
    "send panel 00 04 00 07 00 0A 80 08 01 13 03\nsend panel 00 04 00 06 00 0B 80 02 05 81\n"
    "send panel 00 04 00 07 00 0A 80 08 01 14 04\nsend panel 00 04 00 06 00 0B 80 02 06 81\n"
    "send panel 00 04 00 07 00 08 80 00 00 00 21\n"
    "send panel 00 04 00 07 00 08 81 00 00 00 01";
inline const char* const kDualSimulRoadUnitsAnswer = "ok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\n";

// The panel items that `send panel` lines play, as procsim seeds: the daemon reads the system
// config and the address again after the panel's start, and procsim then answers what was
// played instead of its own answers.
inline std::vector<std::string> panelSeedsOf(const std::string& lines)
{
    std::vector<std::string> out;
    std::istringstream in(lines);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("send panel ", 0) == 0)
            out.push_back("seed" + l.substr(4));
    return out;
}

// What effects units 1 and 2 (hosts 3 and 4) report of themselves as procsim seeds: unit model
// `model`; and switcher 1's SDI I/F setting of both units (1 SDI, 0 dedicated).
inline std::vector<std::string> fxuUnitSeeds(int model, int sdi = 0)
{
    std::vector<std::string> out;
    char line[80];
    for (int host = 3; host <= 4; ++host) {
        snprintf(line, sizeof line, "seed proc %02X 08 08 01 70 00 05 00 00 00 %02X", host, model);
        out.push_back(line);
    }
    for (int unit = 0; unit <= 1; ++unit) {
        snprintf(line, sizeof line, "seed proc 01 03 04 20 50 %02X %02X", unit, sdi);
        out.push_back(line);
    }
    return out;
}

// kw4's device model and installation globals (bank types and converter boards among them),
// taken before a road and put back after it: the start-up reads of a road fill them from the
// daemon, and later tests in the process start from what they found.
struct DeviceModelSnapshot {
    DeviceRecord pnl[DEV_MAX], swr[DEV_MAX], fxu[DEV_MAX], dcu[2];
    DeviceRecord *myPnl[DEV_MAX], *mySwr[DEV_MAX], *myFxu[DEV_MAX], *myAll[3 * DEV_MAX];
    int counts[7], myPnl_, roles[4], pnlAssign[DEV_NAMES][2], swrAssign[DEV_NAMES][4];
    int refs[13], refSwrAspect[5], refFxuLine[4], flags[9], fxuModel[2], fxuSdi[2], procStatus[7];
    int presetFunctions[2][256], presetModelTypes[2], presetPnlModelTypes[4], meTypes[4], meMp2[4], fcBoards[2],
        outBoards[2], frameDelay, workPad;
    static DeviceModelSnapshot now()
    {
        DeviceModelSnapshot s;
        s.swap(false);
        return s;
    }
    void restore() { swap(true); }

private:
    template <class T>
    static void keep(bool back, T& mine, T& global)
    {
        if (back)
            memcpy(&global, &mine, sizeof mine);
        else
            memcpy(&mine, &global, sizeof mine);
    }
    void swap(bool back)
    {
        keep(back, pnl, DEV_Pnl), keep(back, swr, DEV_Swr), keep(back, fxu, DEV_Fxu), keep(back, dcu, DEV_Dcu);
        keep(back, myPnl, DEV_MyPnl), keep(back, mySwr, DEV_MySwr), keep(back, myFxu, DEV_MyFxu);
        keep(back, myAll, DEV_MyAll);
        int* const c[7] = {&SYS_PnlMax, &SYS_SwrMax, &SYS_FxuMax, &SYS_MyPnlMax, &SYS_MySwrMax, &SYS_MyFxuMax, &SYS_MyAllMax};
        int* const r[13] = {&SYS_RefPnlType, &SYS_RefPnlActiveLine, &SYS_RefSwrType, &SYS_RefSwrActiveLine,
                            &SYS_RefSwrSignalFormat, &SYS_RefFxuType, &SYS_SignalFormat, &SYS_ScreenAspect,
                            &SYS_TargetSwrType, &SYS_FXUReference, &SYS_FXUChannel, &SYS_MyPnl, &SYS_FrameRate};
        int* const f[9] = {&SYS_FmemV6, &SYS_FmemAncillary, &SYS_3DMode, &SYS_DualProc, &SYS_SetupTarget,
                           &SYS_MyFxu1, &SYS_MyFxu2, &SYS_MyFxu1S, &SYS_MyFxu2S};
        for (int i = 0; i < 7; ++i)
            keep(back, counts[i], *c[i]);
        for (int i = 0; i < 13; ++i)
            keep(back, refs[i], *r[i]);
        for (int i = 0; i < 9; ++i)
            keep(back, flags[i], *f[i]);
        keep(back, pnlAssign, SYS_PnlAssign), keep(back, swrAssign, SYS_SwrAssign);
        keep(back, refSwrAspect, SYS_RefSwrScreenAspect), keep(back, refFxuLine, SYS_RefFxuActiveLine);
        keep(back, fxuModel, GL_FxuModel), keep(back, fxuSdi, GL_FxuSdiIF), keep(back, procStatus, GL_ProcStatus);
        keep(back, presetFunctions, SYS_PresetSwrFunction), keep(back, presetModelTypes, SYS_PresetSwrModelType);
        keep(back, presetPnlModelTypes, SYS_PresetPnlModelType), keep(back, workPad, SYS_PnlMFFP);
        keep(back, meTypes, GL_MEConfigType), keep(back, meMp2, GL_MEConfigMP2);
        keep(back, fcBoards, GL_FCBoard), keep(back, outBoards, GL_OutBoard);
        keep(back, frameDelay, SYS_FrameDelayMode);
    }
};

// Every line kw4 wrote on its text link, in order (the writer hook sees them all).
inline std::string& sentText()
{
    static std::string s;
    return s;
}

// The daemon log's refused lines ("path not walked", "refused by the row") that keep() takes.
inline std::string refusedLines(const std::string& log, const std::function<bool(const std::string&)>& keep)
{
    std::string out;
    size_t at = 0;
    while (at < log.size()) {
        size_t end = log.find('\n', at);
        if (end == std::string::npos)
            end = log.size();
        const std::string l = log.substr(at, end - at);
        at = end + 1;
        if ((l.find("path not walked") != std::string::npos || l.find("refused by the row") != std::string::npos) &&
            keep(l))
            out += l + "\n";
    }
    return out;
}

inline long recordingWriter(int link, int fd, const void* data, size_t n)
{
    long w = (long)send(fd, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (link == NET_TEXT && w > 0)
        sentText().append((const char*)data, (size_t)w);
    return w;
}

// Starts procsim (its store filled with `seed` first) and the daemon on root, the daemon without
// its initial read (the tests play the panel's start themselves; the read would add its own
// traffic) and with `ini` as its further settings, and waits until both links are up and procsim
// ticks (every tickMs, the road tests' period when 0). Call through ASSERT_NO_FATAL_FAILURE.
inline void startRoad(TestRoot& root, Process& sim, SimControl& ctl, Process& tessind,
                      const std::string& ini = "", const std::vector<std::string>& seed = {},
                      int tickMs = 0)
{
    root.write("/usr/local/lib/Tessind/Tessind.ini", "InitialRead=0\n" + ini);
    // A daemon that traces (log level 0) writes lines every VD: at a short VD its rotated log
    // drops what a test has yet to read, so such a road keeps the board's VD.
    if (tickMs == 0 && ini.find("LogInitLevel=0\n") != std::string::npos)
        tickMs = kBoardTickMs;
    sim = Process(root.path(), "procsim", RoadSimArgs({"--no-tick"}, tickMs));
    ASSERT_TRUE(ctl.open());
    for (const auto& s : seed)
        ASSERT_EQ(ctl.send(s), "ok\n") << s;
    tessind = Process(root.path(), "Tessind", {"127.0.0.1"});
    // Generous bounds: on a loaded machine the daemon's start can take seconds.
    ASSERT_EQ(ctl.send("wait panel 15000\nwait proc 15000\ntick on", "ok\nok\nok\n", 32000),
              "ok\nok\nok\n")
        << "procsim:\n" << sim.output() << "Tessind:\n" << tessind.output();
}

// The subscriptions kw4 sent and has not removed again, among the paths `mine` picks: one
// "path count" line each (count = adds minus removes), "" when every one is balanced.
inline std::string unbalancedSubscriptions(const std::function<bool(const std::string&)>& mine)
{
    std::map<std::string, int> open;
    std::istringstream in(sentText());
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("add ", 0) == 0)
            ++open[l.substr(4)];
        else if (l.rfind("remove ", 0) == 0)
            --open[l.substr(7)];
    }
    std::string unbalanced;
    for (const auto& p : open)
        if (p.second != 0 && mine(p.first))
            unbalanced += p.first + " " + std::to_string(p.second) + "\n";
    return unbalanced;
}

// The panel's start: its address, switcher 1 in its system config, switcher 1 open.
inline void playPanelStart(SimControl& ctl)
{
    ASSERT_EQ(ctl.send(std::string(kPanelAddress) + "\n" + kPanelSysConfig + "\n" + kSwitcherOpen,
                       "ok\nok\nok\n"),
              "ok\nok\nok\n");
}

// kw4's start-up reads of the installation, queued as the program queues them when it links:
// the device model (network list, panel and switcher assignments, operation mode, model codes)
// and the effects units' reference channel, models and SDI setting.
inline void sendInstallationReads()
{
    InitialCommand0();
    for (const char* item : {"Info@FXU@RefCH", "Info@FXU@SelCH", "Engineering Setup@FXU@Model@FXU1",
                             "Engineering Setup@FXU@Model@FXU2", "Engineering Setup@Switcher@SDI I/F@FXU1",
                             "Engineering Setup@Switcher@SDI I/F@FXU2"})
        Net_SendCommandFormat("add %s", item);
}

// A kw4.ini line of the installation (one no processor line carries, such as the function
// flags of a switcher), applied as the program's start applies its settings file, with the
// device model preset after it as the start presets it.
inline void installationSetting(const std::string& line)
{
    FILE* f = fmemopen(const_cast<char*>(line.data()), line.size(), "r");
    ASSERT_NE(f, nullptr);
    IniApplyStream(f);
    fclose(f);
    Device_Preset();
}

// The kw4.ini line naming a model code of device `name` ("SWR1", "PNL2") of this model type: no
// processor item carries a switcher's or a panel's model code, so the program takes it from its
// settings.
inline std::string modelCodeSetting(const std::string& name, int type)
{
    static const struct {
        int kind, type;
        const char* code;
    } kCodes[] = {{DEVKIND_SWR, 1, "QLX9444"},     {DEVKIND_SWR, 2, "QLX9444SF"},   {DEVKIND_SWR, 4, "TRZ3444"},
                  {DEVKIND_SWR, 8, "TRZ3444SF"},   {DEVKIND_SWR, 16, "QLX9444A"},   {DEVKIND_SWR, 32, "QLX9444ASF"},
                  {DEVKIND_SWR, 64, "QLX9444G"},   {DEVKIND_SWR, 128, "QLX9444GSF"}, {DEVKIND_SWR, 256, "QLX1444"},
                  {DEVKIND_SWR, 512, "QLX9444X"},  {DEVKIND_SWR, 1024, "QLX9444XSF"}, {DEVKIND_PNL, 1, "HNQ9474"},
                  {DEVKIND_PNL, 2, "HNQ9474A"},    {DEVKIND_PNL, 4, "HNQ3477"},     {DEVKIND_PNL, 8, "HNQ3475"},
                  {DEVKIND_PNL, 16, "HNQ3477A"},   {DEVKIND_PNL, 32, "HNQ3475A"},   {DEVKIND_PNL, 64, "HNQ5474"},
                  {DEVKIND_PNL, 128, "HNQ5478"},   {DEVKIND_PNL, 256, "HNQ5476"},   {DEVKIND_PNL, 512, "HNQ9474B"}};
    const int kind = name.rfind("PNL", 0) == 0 ? DEVKIND_PNL : DEVKIND_SWR;
    for (const auto& c : kCodes)
        if (c.kind == kind && c.type == type && Device_ModelType(kind, c.code) == type)
            return name + "ModelCode=" + c.code + "\n";
    ADD_FAILURE() << "no model code of " << name << " of model type " << type;
    return "";
}

inline std::string switcherModelSetting(int unit, int type) { return modelCodeSetting("SWR" + std::to_string(unit), type); }

// Switcher 1's banks (set-up item 0x12/0x0A, P/P 0 and M/E-1 to M/E-3 1 to 3) each in bank
// type `code` (0 Standard, 1 Multi Program, 3 DSK, 4 Multi Program 2), as procsim seeds.
inline std::vector<std::string> bankTypeSeeds(int code)
{
    std::vector<std::string> out;
    char line[48];
    for (int bank = 0; bank < 4; ++bank) {
        snprintf(line, sizeof line, "seed proc 01 03 05 20 92 0A %02X %02X", bank, code);
        out.push_back(line);
    }
    return out;
}

// My panel's video format, the system format, as procsim's panel holds it (set-up item 0x0006:
// format code 0 with scan 0 is 1080i, rate code 1 29.97/59.94).
constexpr const char* kPanelFormatSeed = "seed panel 00 04 00 07 00 0A 80 06 00 01 00";
constexpr const char* kPanelFormatText = "29.97/59.94,1080i";

// kw4's start-up reads of the banks' M/E Config, as the program subscribes them.
inline void sendBankSettingReads()
{
    for (const char* bank : MeBankWords)
        Net_SendCommandFormat("add Engineering Setup@Switcher@Config@M/E Config@%s", bank);
}

// The real daemon and procsim on a laid-out board root, the panel's start played.
class DaemonRoadTest : public ::testing::Test {
protected:
    void openDaemon(const std::string& ini = "", const std::vector<std::string>& seed = {})
    {
        root_.layOutBoard();
        ASSERT_NO_FATAL_FAILURE(startRoad(root_, sim_, ctl_, tessind_, ini, seed));
        ASSERT_NO_FATAL_FAILURE(playPanelStart(ctl_));
    }
    void TearDown() override
    {
        tessind_.stop();
        sim_.stop();
    }

    TestRoot root_;
    Process sim_, tessind_;  // kw4 has a global named Proc
    SimControl ctl_;
};

class RoadTest : public wfix::PageObjectTest {
protected:
    // Installs the page table, starts procsim and the daemon (with `ini` as its further
    // settings), plays the panel's start and links kw4 to the daemon. `seed` lines fill procsim's
    // store before anything reads it. tickMs: procsim's VD period (the road tests' when 0).
    void openRoad(std::vector<PageRecord> rows, const std::vector<std::string>& seed,
                  const std::string& ini = "", int tickMs = 0)
    {
        install(std::move(rows));
        devices_ = DeviceModelSnapshot::now();
        devicesTaken_ = true;
        ASSERT_NO_FATAL_FAILURE(startRoad(h_.root(), sim_, control_, tessind_, ini, seed, tickMs));
        ASSERT_NO_FATAL_FAILURE(playPanelStart(control_));

        strcpy(saved_, GL_ServerAddress);
        strcpy(GL_ServerAddress, "127.0.0.1");
        Net_TestReset();
        Net_TestSetWriter(recordingWriter);
        sentText().clear();
        ASSERT_TRUE(pump([] { return SockFD1 > 0 && SockFD2 > 0; })) << "kw4 did not link to the daemon";
        h_.pass(20, 10);  // clear of the chattering time
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        Net_TestReset();
        if (saved_[0])
            strcpy(GL_ServerAddress, saved_);
        tessind_.stop();
        sim_.stop();
        if (devicesTaken_)
            devices_.restore();
    }
    // kw4's start-up reads of the installation (sendInstallationReads), then passes until `read`
    // holds. Everything kw4 knows of the installation comes from procsim's lines.
    bool readInstallation(const std::function<bool()>& read, int ms = kEventWaitMs)
    {
        sendInstallationReads();
        return pump(read, ms);
    }
    // My switcher with the second frame-memory generation, or the first (without folders) when
    // !second: switcher 1's function flags (flag 8), a kw4.ini setting no processor line
    // carries, read as the program reads its installation.
    void readFrameMemoryGeneration(bool second)
    {
        ASSERT_NO_FATAL_FAILURE(installationSetting(second ? "SWR1Functions=8\n" : "SWR1Functions=\n"));
        ASSERT_TRUE(readInstallation([second] { return SYS_MySwrMax > 0 && SYS_FmemV6 == (second ? 1 : 0); }))
            << "no switcher of mine of frame-memory generation " << (second ? 2 : 1);
    }
    void readSecondGeneration() { ASSERT_NO_FATAL_FAILURE(readFrameMemoryGeneration(true)); }
    static void installationSetting(const std::string& line) { road::installationSetting(line); }
    // My switcher (SWR1) of this model type, read as the program reads its installation: the
    // model code from kw4.ini (with `more` settings), the rest through the daemon. The set-up
    // target is the daemon's (both switchers), so the target's model is the same. Call again to
    // change the model: the read follows kw4's new start-up reads.
    void readSwitcherModel(int type, const std::string& more = "")
    {
        ASSERT_NO_FATAL_FAILURE(installationSetting(switcherModelSetting(1, type) + more));
        ASSERT_TRUE(readInstallation([type] {
            return SYS_MySwrMax > 0 && SYS_RefSwrType == type && SYS_TargetSwrType == type;
        })) << "no switcher of mine of model type " << type << ": " << SYS_MySwrMax << " of mine, reference "
            << SYS_RefSwrType << ", target " << SYS_TargetSwrType;
    }
    // My panel as the daemon names it: the menu CPU's address read as the start reads it, passes
    // until kw4 took the answer (it moves its operation-mode subscription to my panel's name).
    // Panel items are answered in the order they were asked: whatever kw4 asked of the panel
    // before has come too.
    void readMyPanel(int number = 1)
    {
        const size_t from = sentText().size();
        Net_SendCommand("read Info@IP Address@Menu CPU");
        const std::string mode = "Engineering Setup@System@System Config@System Operation Mode@";
        ASSERT_TRUE(pump([&] {
            const size_t at = sentText().find("remove " + mode, std::min(from, sentText().size()));
            return at != std::string::npos && sentText().find("\nadd " + mode, at) != std::string::npos;
        })) << "the menu CPU's address did not come\n" << sentText();
        ASSERT_EQ(SYS_MyPnl, number);
        ASSERT_TRUE(sent("add " + mode + SYS_PnlName[number])) << sentText();
    }
    // My panel (panel 1) of this model type: the model code from kw4.ini (no processor item
    // carries a panel's), which panel is mine from the daemon's menu CPU address. Only that read
    // of the start's: the whole start would keep the daemon busy long after.
    void readPanelModel(int type)
    {
        ASSERT_NO_FATAL_FAILURE(installationSetting(modelCodeSetting("PNL1", type)));
        ASSERT_NO_FATAL_FAILURE(readMyPanel(1));
        ASSERT_TRUE(pump([type] { return SYS_MyPnlMax > 0 && SYS_RefPnlType == type; }))
            << "no panel of mine of model type " << type << ": " << SYS_MyPnlMax << " of mine, type " << SYS_RefPnlType;
    }
    // The panel's eight compact key units as procsim's store holds them (module codes `modules`
    // in each unit, 0x43 a multi-function work pad), subscribed as the start subscribes them;
    // passes until their answers came.
    void readKeyUnits(uint8_t modules = 0)
    {
        for (int unit = 0; unit < 8; ++unit) {
            char seed[96];
            snprintf(seed, sizeof seed, "seed panel 00 04 00 0D 00 02 80 00 %02X %02X 00 00 00 00 00 00 00", unit,
                     modules);
            ASSERT_EQ(control_.send(seed), "ok\n") << seed;
            Net_SendCommandFormat("add Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@%d", unit);
        }
        ASSERT_NO_FATAL_FAILURE(readMyPanel());
        ASSERT_EQ(SYS_PnlMFFP, modules == 0x43 ? 1 : 0) << "multi-function work pad";
    }
    // Effects units 1 and 2 of model `model` on switcher 1's SDI I/F setting `sdi`, as the road's
    // units report them (kFxuRoadUnits, procsim's store given fxuUnitSeeds), read as the program
    // reads its installation.
    void readFxuUnits(int model, int sdi = 0)
    {
        for (const std::string& seed : fxuUnitSeeds(model, sdi))
            ASSERT_EQ(control_.send(seed), "ok\n") << seed;
        ASSERT_EQ(control_.send(kFxuRoadUnits, kFxuRoadUnitsAnswer), kFxuRoadUnitsAnswer);
        ASSERT_TRUE(readInstallation([model, sdi] {
            return SYS_FXUReference == 0x01 && GL_FxuModel[0] == model && GL_FxuModel[1] == model &&
                   SYS_MyFxuMax > 0 && GL_FxuSdiIF[0] == sdi && GL_FxuSdiIF[1] == sdi;
        })) << "reference " << SYS_FXUReference << " models " << GL_FxuModel[0] << "," << GL_FxuModel[1]
            << " units of mine " << SYS_MyFxuMax << " SDI " << GL_FxuSdiIF[0] << "," << GL_FxuSdiIF[1];
    }
    // The processors' status, as the start leaves kw4: each processor's status item
    // subscribed, passes until switcher 1's link is open as procsim's panel start reports it.
    // kw4 connects after the daemon's links opened: the report itself tells it they are up.
    void readProcessorStatus()
    {
        for (int n = 1; n <= 6; ++n)
            Net_SendCommandFormat("add Info@Processor Status@%d", n);
        ASSERT_TRUE(pump([] { return GL_ProcStatus[1] == 1; })) << "no processor status";
    }
    // Switcher 1's format-converter boards in these slots, as its self-diagnosis reports them
    // (procsim's store given each slot's board "OK"), read once kw4 registers for the
    // switcher's notices; passes until `read` holds. The slots follow the switcher's model.
    void readBoards(const std::vector<int>& slots, const std::function<bool()>& read)
    {
        for (int slot : slots) {
            char seed[64];
            snprintf(seed, sizeof seed, "seed proc 01 03 07 20 1B 00 %02X 00 00 00", slot);
            ASSERT_EQ(control_.send(seed), "ok\n") << seed;
        }
        Net_SendCommand("put Info@Self Diagnosis Notice@SWR1#true");
        ASSERT_TRUE(pump(read)) << "boards " << GL_FCBoard[0] << "," << GL_FCBoard[1];
    }
    // A device's video format ("29.97/59.94,1080i"; device SWR1, FXU1 ...) set through the
    // daemon as the Format page sets it: procsim's echo tells kw4 the device's active line
    // (1 480i ... 4 1080i ... 6 1080p), with what follows from it.
    void setVideoFormat(const std::string& device, const std::string& format, int line)
    {
        const std::string item = "Engineering Setup@System@Format@Video Format@" + device;
        Net_SendCommand(("add " + item).c_str());
        Net_SendCommand(("put " + item + "#" + format).c_str());
        const int kind = device.rfind("FXU", 0) == 0   ? DEVKIND_FXU
                         : device.rfind("SWR", 0) == 0 ? DEVKIND_SWR
                                                       : DEVKIND_PNL;
        ASSERT_TRUE(pump([&] {
            const DeviceRecord* r = Device_Find(kind, device.c_str());
            return r && r->active_line == line;
        })) << device << " " << format;
    }
    // The system video format (kPanelFormatSeed) read as the start reads it: the daemon serves
    // procsim's panel format to a text client, and kw4, subscribed to the panels' formats,
    // counts frames at its rate (30 a second).
    void readSystemFormat()
    {
        ASSERT_EQ(control_.send(kPanelFormatSeed), "ok\n");
        const std::string item = "Engineering Setup@System@Format@Video Format@PNL1";
        ASSERT_GE(observer(item), 0);
        for (const char* panel : {"PNL1", "PNL2", "PNL3", "PNL4"})
            Net_SendCommandFormat("add Engineering Setup@System@Format@Video Format@%s", panel);
        EXPECT_EQ(lastLineUntil(item + "#" + kPanelFormatText), item + "#" + kPanelFormatText);
        ASSERT_TRUE(pump([] { return SYS_FrameRate == 30; })) << "frame rate " << SYS_FrameRate;
    }
    // Every bank of switcher 1 in kw4's bank type `type` (1 Standard, 2 Multi Program, 3 Multi
    // Program 2, 4 DSK): procsim's store given the banks' types (bankTypeSeeds), then read from
    // the daemon as the start reads them.
    void readBankTypes(int type)
    {
        static const int kSwitcherCode[5] = {-1, 0, 1, 4, 3};
        ASSERT_TRUE(type >= 1 && type <= 4) << type;
        for (const std::string& seed : bankTypeSeeds(kSwitcherCode[type]))
            ASSERT_EQ(control_.send(seed), "ok\n") << seed;
        sendBankSettingReads();
        ASSERT_TRUE(pump([type] {
            for (int t : GL_MEConfigType)
                if (t != type)
                    return false;
            return true;
        })) << "banks " << GL_MEConfigType[0] << " " << GL_MEConfigType[1] << " " << GL_MEConfigType[2] << " "
            << GL_MEConfigType[3];
    }
    // Switcher 1's unit configuration (its CCR Config word, bit 2 ancillary playback), held by
    // procsim and read from the daemon as the start reads it.
    void readUnitConfig(int word)
    {
        char seed[64];
        snprintf(seed, sizeof seed, "seed proc 01 03 05 20 10 20 %02X %02X", (word >> 8) & 0xFF, word & 0xFF);
        ASSERT_EQ(control_.send(seed), "ok\n") << seed;
        Net_SendCommand("add 16@Engineering Setup@System@Install@Unit Config@CCR Config");
        ASSERT_TRUE(pump([word] { return SYS_FmemAncillary == ((word & 4) ? 1 : 0); }))
            << "ancillary playback " << SYS_FmemAncillary;
    }
    // Passes until the top menu has stayed for a second (the panel's echo of an earlier top-menu
    // choice can still bring back that menu's last page: the top menu is asked for again).
    bool stayOnTopMenu()
    {
        auto since = std::chrono::steady_clock::now();
        return pump([&] {
            const auto now = std::chrono::steady_clock::now();
            if (GL_NowPage == 0x00110000u && !GL_CreatePage)
                return now - since > std::chrono::seconds(1);
            since = now;
            if (!GL_CreatePage)
                CreatePage(0x00110000);
            return false;
        });
    }
    // Runs kw4 passes (10 ms of its clock each) until cond holds or ms of real time passed.
    bool pump(const std::function<bool()>& cond, int ms = kEventWaitMs)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            h_.pass();
            if (cond())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return cond();
    }
    // Runs kw4 for ms of real time.
    void pumpFor(int ms) { pump([] { return false; }, ms); }
    // The daemon's log as it stands.
    std::string daemonLog() { return ReadRotatedLog(h_.root().at("/var/log2/Tessind.log")); }
    // kw4's start-up sets (InitialCommand1) sent to the daemon, then a read of `marker`, a path it
    // refuses: once the marker's refusal is in the daemon log, the refused lines of the log with
    // `within` in their path (the marker's left out), "" when none. The log as read goes to *log.
    std::string startUpRefusals(const std::string& marker, const std::string& within, std::string* log = nullptr)
    {
        InitialCommand1();
        const std::string read = "read " + marker;
        Net_SendCommand(read.c_str());
        if (!pump([&] { return sent(read); }))
            return "the marker was not sent";
        std::string text;
        if (!Eventually([&] {
                text = daemonLog();
                return refusedLines(text, [&](const std::string& l) { return l.find(marker) != std::string::npos; }) != "";
            }, 30000))
            return "the marker's refusal never came:\n" + text;
        if (log)
            *log = text;
        return refusedLines(text, [&](const std::string& l) {
            return l.find(within) != std::string::npos && l.find(marker) == std::string::npos;
        });
    }
    // The initial read's message pane takes every touch while a unit's read runs; an operator
    // waits for it to go, and so does a touch (a loaded machine makes the read last).
    static bool initialReadPaneUp()
    {
        const PaneRecord* p = pane_top();
        return p && p->title && strcmp(p->title, "Initial Read") == 0;
    }
    // A touch as the board gives it, clear of the chattering time, with the pressed look over.
    void tap(int x, int y)
    {
        EXPECT_TRUE(pump([] { return !initialReadPaneUp(); }, kInitialReadWaitMs)) << "the initial read never ended";
        Kw4Harness::mouseDown(x, y);
        h_.pass(20, 10);
        Kw4Harness::mouseUp(x, y);
        h_.pass(20, 10);
    }
    // Touches the key of the open window at its centre.
    void pressKey(int id)
    {
        int x, y;
        Window_Origin(&x, &y);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id) {
                tap(x + (k->x1 + k->x2) / 2, y + (k->y1 + k->y2) / 2);
                return;
            }
        FAIL() << "no key " << id;
    }
    // Touches the key of the open window with this caption, clear of the chattering time, and
    // lets the window act on it.
    void answerKey(const char* caption)
    {
        int x, y;
        if (!FindWindowKey(caption, &x, &y)) {
            ADD_FAILURE() << "no key " << caption;
            return;
        }
        EXPECT_TRUE(pump([] { return !initialReadPaneUp(); }, kInitialReadWaitMs)) << "the initial read never ended";
        h_.pass(20, 10);
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
        h_.pass(30, 10);
    }
    static bool sent(const std::string& line) { return sentText().find(line + "\n") != std::string::npos; }

    // A text client of the daemon subscribed to path, to see the lines the daemon sends.
    int observer(const std::string& path)
    {
        watch_.reset(ConnectPort(10001));
        if (watch_ >= 0)
            SendAll(watch_, "add " + path + "\n");
        return watch_;
    }

    // The observer's lines (without CR LF) until `line` arrived or ms passed. The daemon may
    // send a value more than once (each answer to a read is sent again), so tests look at the
    // values, not at how often they came.
    std::vector<std::string> linesUntil(const std::string& line, int ms = kEventWaitMs)
    {
        const std::string got = ReadUntil(watch_, line + "\r\n", ms);
        std::vector<std::string> out;
        for (size_t at = 0, end; (end = got.find("\r\n", at)) != std::string::npos; at = end + 2)
            out.push_back(got.substr(at, end - at));
        return out;
    }

    // The last of those lines, "" when `line` did not come.
    std::string lastLineUntil(const std::string& line, int ms = kEventWaitMs)
    {
        const auto lines = linesUntil(line, ms);
        return lines.empty() ? "" : lines.back();
    }
    // Everything procsim received within ms (its listing never holds an empty line).
    std::string receivedFor(int ms) { return control_.receivedUntil("\n\n", ms); }

    // The screen pixels of a rectangle, row by row.
    static std::vector<uint32_t> pixels(int x1, int y1, int x2, int y2)
    {
        std::vector<uint32_t> out;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                out.push_back(wfix::screen(x, y));
        return out;
    }

    Process sim_, tessind_;
    SimControl control_;
    Fd watch_;
    DeviceModelSnapshot devices_;
    bool devicesTaken_ = false;
    char saved_[sizeof GL_ServerAddress] = "";
};

}  // namespace road
