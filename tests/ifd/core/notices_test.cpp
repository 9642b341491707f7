// Notice lines to the clients that registered for them: initial-read states, menu-macro runs,
// panel GPI inputs, access lamps, and the registration rows of the tree.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/notices.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/wiring.h"
#include "menus/syspnl/sysconf.h"

namespace {

// Copies a client's queued lines in order and then empties the queue, so each call shows just what
// was queued since the one before. The copy comes first because removing the nodes gives up their
// data.
std::vector<std::string> take(int cid)
{
    std::vector<std::string> out;
    for (SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
        out.emplace_back(n->data, (size_t)n->length);
    remove_all_client_sendqueue(cid);
    return out;
}

// Registration bitmaps, unit states and send queues are globals of the process, so they are put
// back both before and after each test; a bit or line left over would otherwise show up in another
// test.
class Notices : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    void reset()
    {
        StatusReport_cid = MenuMacroRun_cid = InitreadNotify_cid = PanelGPIInStatus_cid = 0;
        // Unit 0 starts at -1, which means no state to report, and units 1 to 6 at 0, which is
        // sent as "end".
        const int32_t start[7] = {-1, 0, 0, 0, 0, 0, 0};
        memcpy(InitreadNotify_status, start, sizeof start);
        for (int cid = 0; cid < 32; ++cid) remove_all_client_sendqueue(cid);
    }
};

TEST_F(Notices, InitialReadRegistrationSendsEveryUnitWithAState)
{
    // Registering does two things: it sets bit 3 of the bitmap and at once queues a line for each
    // unit whose state is not negative.
    EXPECT_EQ(info_enc_initreadnotify(3, "put", "true"), 0);
    std::vector<std::string> want;
    for (int unit = 1; unit <= 6; ++unit)
        want.push_back("Info@Initial Read Status#" + std::to_string(unit) + ",end\r\n");
    EXPECT_EQ(take(3), want) << "six units with \"end\", none for the panel yet";

    // A state change is stored and sent to the registered clients: 1 goes out as "start", 2 as
    // "process".
    EXPECT_EQ(change_initreadnotify_status(0, 1), 0);
    EXPECT_EQ(change_initreadnotify_status(2, 2), 0);
    EXPECT_EQ(take(3), std::vector<std::string>({"Info@Initial Read Status#0,start\r\n",
                                                 "Info@Initial Read Status#2,process\r\n"}));
    // Units run from 0 to 6 and states from 0 to 2. The unit is refused with -1, the state with
    // -2, and a refused state leaves the stored one as it was.
    EXPECT_EQ(change_initreadnotify_status(7, 0), -1);
    EXPECT_EQ(change_initreadnotify_status(1, 3), -2);
    EXPECT_EQ(InitreadNotify_status[1], 0);
    EXPECT_EQ(send_initreadnotify(7), -1);
    EXPECT_EQ(send_initreadnotify_cid(7, 3), -1);
    EXPECT_EQ(send_initreadnotify_cid(1, 32), -2);
    // Written straight into the table, since the setter would refuse 5; the sender checks the
    // stored state itself and queues nothing.
    InitreadNotify_status[4] = 5;
    EXPECT_EQ(send_initreadnotify_cid(4, 3), -3);
    EXPECT_TRUE(take(3).empty());

    EXPECT_EQ(info_enc_initreadnotify(3, "set", "TRUE"), 0);  // compared exactly: clears
    EXPECT_EQ(InitreadNotify_cid, 0u);
    EXPECT_TRUE(take(3).empty());
    EXPECT_EQ(info_enc_initreadnotify(3, "get", "true"), -1);
}

TEST_F(Notices, RegistrationsSetAndClearTheirOwnBitmapOnly)
{
    struct Case {
        int (*reg)(int, const char*, const char*);
        uint32_t* bitmap;
    } cases[] = {{info_enc_statusreport, &StatusReport_cid},
                 {info_enc_menumacroreport, &MenuMacroRun_cid},
                 {pnl_enc_panelgpiinstatus, &PanelGPIInStatus_cid}};
    // The three handlers share one contract, so one table drives them all; the reset keeps the
    // bits of one case out of the next.
    for (const Case& c : cases) {
        reset();
        EXPECT_EQ(c.reg(5, "put", "true"), 0);
        EXPECT_EQ(c.reg(6, "set", "true"), 0);
        EXPECT_EQ(StatusReport_cid | MenuMacroRun_cid | InitreadNotify_cid | PanelGPIInStatus_cid,
                  *c.bitmap);
        EXPECT_EQ(*c.bitmap, (1u << 5) | (1u << 6));
        // Any value but the exact "true" unregisters, and only the caller's bit goes: 0x60 becomes
        // 0x40.
        EXPECT_EQ(c.reg(5, "put", "TRUE"), 0);
        EXPECT_EQ(*c.bitmap, 1u << 6);
        EXPECT_EQ(c.reg(6, "remove", "true"), -1);
        // Clients are 0 to 31, one bit each in a 32-bit map, so 32 has no bit and must be refused
        // before any shift.
        EXPECT_EQ(c.reg(32, "put", "true"), -1);
        EXPECT_EQ(*c.bitmap, 1u << 6);
    }
}

TEST_F(Notices, MenuMacroGpiAndAccessLampLines)
{
    // Each kind of notice gets a client of its own, so a line sent through the wrong bitmap lands
    // in the wrong queue.
    MenuMacroRun_cid = 1u << 1;
    PanelGPIInStatus_cid = 1u << 2;
    StatusReport_cid = 1u << 3;
    EXPECT_EQ(send_menumacroreport(-3), 0);
    EXPECT_EQ(send_menumacroreport(12), 0);
    EXPECT_EQ(take(1), std::vector<std::string>(
                           {"Info@Menu Macro@Run#-3\r\n", "Info@Menu Macro@Run#12\r\n"}));
    EXPECT_EQ(send_panelgpiinstatus(7), 0);
    EXPECT_EQ(send_panelgpiinstatus(8), -1);
    EXPECT_EQ(send_panelgpiinstatus(-1), -1);
    EXPECT_EQ(take(2), std::vector<std::string>({"Panel@Panel GPI IN Status#7\r\n"}));
    EXPECT_EQ(send_accesslamp_message("/mnt/usb/clip.dat", 1), 0);
    EXPECT_EQ(send_accesslamp_message("/mnt/usb/clip.dat", 0), 0);
    // "/mnt/usbx" only begins like the USB mount, so it counts as a plain transfer: the match has
    // to end at a path separator.
    EXPECT_EQ(send_accesslamp_message("/mnt/usbx/clip.dat", 1), 0);
    EXPECT_EQ(send_accesslamp_message("/home/clip.dat", 0), 0);
    EXPECT_EQ(take(3), std::vector<std::string>({"FILEXFER@Access Lamp@USB Storage#true\r\n",
                                                 "FILEXFER@Access Lamp@USB Storage#false\r\n",
                                                 "FILEXFER@Access Lamp@Transfer#true\r\n",
                                                 "FILEXFER@Access Lamp@Transfer#false\r\n"}));
    EXPECT_TRUE(take(0).empty()) << "nobody else registered";
}

TEST_F(Notices, TheRegistrationPathsAreRowsOfTheTree)
{
    // Commands find their handlers through the tree, so it is set up before the first one is
    // processed.
    menu_encdec_init();
    ifd_install_hooks();
    process_client_command("put Info@Status Report#true", 4);
    process_client_command("put Info@Menu Macro@Report#true", 4);
    process_client_command("set Panel@Panel GPI IN Status#true", 4);
    process_client_command("put Info@Initial Read Status#true", 4);
    EXPECT_EQ(StatusReport_cid, 1u << 4);
    EXPECT_EQ(MenuMacroRun_cid, 1u << 4);
    EXPECT_EQ(PanelGPIInStatus_cid, 1u << 4);
    EXPECT_EQ(InitreadNotify_cid, 1u << 4);
    // All six lines come from the initial-read registration, units 1 to 6 at "end"; the other
    // three registrations queue nothing.
    EXPECT_EQ(take(4).size(), 6u);
    process_client_command("put Panel@Panel GPI IN Status#false", 4);
    EXPECT_EQ(PanelGPIInStatus_cid, 0u);
    // One call takes the client out of the three bitmaps that still hold its bit; the GPI one was
    // cleared by the command above.
    notices_forget_client(4);
    EXPECT_EQ(StatusReport_cid | MenuMacroRun_cid | InitreadNotify_cid, 0u);
    take(4);
}

}  // namespace
