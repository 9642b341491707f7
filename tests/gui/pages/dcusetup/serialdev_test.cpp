// The device setting pages opened by Port Setting: every member reachable from its type and
// wired to its own buttons, the constants and modes they subscribe, send and show, the tallies
// they ignore, the knob bounds per item, the lock and frame-rate rules, and each page drawn.
#include "pages/dcusetup/serialdev.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "support/buttons.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;
using namespace DcuSetup;

namespace {

// Runs shared checks over the setting pages described by SerialDevMembers, which differ in their
// constants, modes and buttons. The fixture's openFrom lists port 4 of a unit with a given type on
// the Serial Port Assign page and follows Port Setting, so the page starts with the unit, port and
// type that make up its paths, such as "DDR VDCP@4@Constant@2" under DCU2. Tests then send
// tallies, touches, knob turns and presses, and compare cells, knobs, lamps and recorded lines.
// Lines stay recorded until Net_TestReset, which take calls and sent does not.
const std::string kDcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
const std::string kDcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
const std::string kLocal = "LOCAL@Engineering Setup@DCU@Serial Port Assign@";
const std::string kVdcpLocal = kLocal + "DDR VDCP Setting@";
// The fourth field is the only one set, so port 4 is the only port listed and sits on row 0 of
// list 1.
const char* const kStatus = "0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
using Lines = std::vector<std::string>;

class DcuSerialDevPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_DcuSerial, PageRows_DcuPbus, PageRows_DcuSerialDev}));
        // Called before either is changed: the lock by the lock test, the panel pointer just
        // below. That pointer must not stay on panel_, which dies with the fixture.
        keep(SetupLock, DEV_MyPnl[0]);
        savedLock_ = SetupLock;  // each case of a test starts from it
        panel_ = DeviceRecord{};
        panel_.frame_rate = 29.97;
        DEV_MyPnl[0] = &panel_;
        Serial_NowDCU = 0;
        Serial_NowPortAssign[0] = Serial_NowPortAssign[1] = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        Serial_NowDCU = 0;
    }
    static void press(const std::string& path, const std::string& value = "*") { PageFixture::press(path, value); }
    static void touch(int list, int row) { touchRow(list, row); }
    // Null means that the page has no such knob, which the tests use as a result in its own right.
    // Only the low four bits of the id are compared.
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if ((Knob[i].id & 15) == id)
                return &Knob[i];
        return nullptr;
    }
    // Leaves the record as it is, so it can be asked again for another prefix; take also empties
    // it, so the next call sees only newer lines.
    static Lines sent(const std::string& prefix)
    {
        Lines out;
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    static Lines take(const std::string& prefix)
    {
        Lines out = sent(prefix);
        Net_TestReset();
        return out;
    }
    // Serial Port Assign on DCU2 with port 4 listed as `type`, then `page` entered through Port
    // Setting (true when it came up).
    bool openFrom(const char* type, int32_t page, const char* dcu = "DCU2")
    {
        const std::string& unit = std::string(dcu) == "DCU1" ? kDcu1 : kDcu2;
        if (CreatePage(DCUSETUP_SERIAL_PAGE) != 0)
            return false;
        h_.pass();
        tally(unit + "Active Status", kStatus);
        tally(unit + "Device Type Set@4", type);
        tally(unit + "SCU Select@4", "SCU1");
        tally(unit + "Name Set@4", "DEVICE FOUR");
        press(kLocal + "DCU Select", dcu);
        touch(1, 0);
        Net_TestReset();
        // Cleared so that a page id left by an earlier call cannot pass for the answer to this
        // press.
        GL_CreatePage = 0;
        press(kLocal + "Port Setting");
        if (GL_CreatePage != (PageId)page)
            return false;
        CreatePage(GL_CreatePage);
        GL_CreatePage = 0;
        h_.pass();
        return GL_NowPage == (PageId)page;
    }
    SetupLockRecord savedLock_{};
    DeviceRecord panel_{};
};

const PageRecord* rowOf(int32_t id)
{
    for (const PageRecord* r = PageRows_DcuSerialDev; r->id != PAGE_END; ++r)
        if ((int32_t)r->id == id)
            return r;
    return nullptr;
}

const ButtonDef* buttonsOf(const PageRecord* row)
{
    for (const ObjectSlot& s : row->slots)
        if (s.type == OBJ_BT)
            return (const ButtonDef*)s.definition;
    return nullptr;
}

const ButtonDef* buttonOf(const PageRecord* row, const std::string& command)
{
    // Compares the whole command text, value included, and passes over buttons whose first command
    // is null. A page without buttons gives a null table, which the loop accepts.
    for (const ButtonDef* b = buttonsOf(row); b && b->id > 0; ++b)
        if (b->command[0] && command == b->command[0])
            return b;
    return nullptr;
}

// A button that is not on the page counts as not disabled, so expecting true also proves that the
// button exists.
bool ButtonDisabled(int id)
{
    const ButtonRecord* b = FindButton(id);
    return b && b->enable != BTE_ENABLED;
}

TEST_F(DcuSerialDevPage, EveryMemberIsTheTypesPageAndOwnsItsButtons)
{
    for (const SerialDevMember& m : SerialDevMembers) {
        SCOPED_TRACE(m.type);
        EXPECT_EQ(DeviceTypePage(m.type, true), m.page);
        // Compares addresses, so the lookup by page must return this very entry; if two members
        // shared a page, one of them would fail here.
        EXPECT_EQ(SerialDevMemberOf(m.page), &m);
        const PageRecord* row = rowOf(m.page);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::string(row->names[3]), std::string(m.type) + " Setting");
        EXPECT_NE(buttonOf(row, std::string(m.setPath) + "#*"), nullptr);
        // Every subscribed listed value has a button that sends it, but the ones the Part keeps
        // without a widget (DDR ZD9P's modes, VTR's Recall Set).
        for (int i = 0; i < m.nmodes; ++i) {
            const SerialDevMode& md = m.modes[i];
            if (md.kind != DEVMODE_LISTED || m.page == DCUSETUP_DDRZD9P_PAGE || !md.subscribed)
                continue;
            for (int v = 0; v < md.nvalues; ++v)
                EXPECT_NE(buttonOf(row, std::string(m.local) + "@" + md.item + "#" + md.values[v]), nullptr)
                    << md.item << " " << md.values[v];
        }
        for (const int* id = m.lockIds; *id; ++id) {
            bool found = false;
            for (const ButtonDef* b = buttonsOf(row); b && b->id > 0; ++b)
                found = found || b->id == *id;
            EXPECT_TRUE(found) << *id;
        }
    }
}

TEST_F(DcuSerialDevPage, SubscribesModesThenConstantsAndRemovesThemExactly)
{
    ASSERT_TRUE(openFrom("DDR VDCP", DCUSETUP_DDRVDCP_PAGE));
    EXPECT_EQ(Serial_NowPortNO, 4);
    const std::string p = kDcu2 + "DDR VDCP@4@";
    const Lines adds = take("add " + kDcu2 + "DDR VDCP");
    Lines want;
    // Six modes come first, in this order, then eight constants, 14 lines in all. Constant paths
    // end in '#', mode paths do not.
    for (const char* item : {"DDR Type", "Name Mode", "TC Sense", "Frame Control Mode", "Loop", "Recue"})
        want.push_back("add " + p + item);
    for (int k = 1; k <= 8; ++k)
        want.push_back("add " + p + "Constant@" + std::to_string(k) + "#");
    EXPECT_EQ(adds, want);
    ASSERT_EQ(CreatePage(DCUSETUP_SERIAL_PAGE), 0);
    h_.pass();
    Lines removes = sent("remove " + kDcu2 + "DDR VDCP");
    ASSERT_EQ(removes.size(), adds.size());
    for (size_t i = 0; i < adds.size(); ++i)
        EXPECT_EQ(removes[i], "remove " + adds[i].substr(4));
}

TEST_F(DcuSerialDevPage, ConstantsFollowTheTallyAndSetSendsThePendingValue)
{
    struct Case {
        const char* type;
        int32_t page;
        int item;      // 1-based
        int wire;      // number in the path
        int lo, hi;    // Setting knob bounds
    };
    // Extended VTR is the case where the item and the number in the path differ: its fourth item
    // travels as Constant@3. For Simple VDCP item 9 the bounds are 1 to 10, so the first tally is
    // 2, Set puts 10, and after the second tally Set puts 2.
    for (const Case& c : {Case{"DDR VDCP", DCUSETUP_DDRVDCP_PAGE, 1, 1, 0, 127},
                          Case{"DDR VDCP", DCUSETUP_DDRVDCP_PAGE, 2, 2, 0, 255},
                          Case{"Simple VDCP", DCUSETUP_SIMPLEVDCP_PAGE, 9, 9, 1, 10},
                          Case{"DDR ZD9P", DCUSETUP_DDRZD9P_PAGE, 4, 4, 0, 255},
                          Case{"Extended VTR", DCUSETUP_EXTVTR_PAGE, 4, 3, 0, 255},
                          Case{"DDR Odetics", DCUSETUP_DDRODETICS_PAGE, 12, 12, 0, 255}}) {
        SCOPED_TRACE(std::string(c.type) + " item " + std::to_string(c.item));
        ASSERT_TRUE(openFrom(c.type, c.page));
        const std::string p = kDcu2 + c.type + "@4@Constant@" + std::to_string(c.wire);
        tally(p, std::to_string(c.lo + 1));
        turn(1, c.item);
        EXPECT_STREQ(LS_GetData(2, 2, c.item - 1), std::to_string(c.lo + 1).c_str());
        ASSERT_NE(knob(2), nullptr);
        EXPECT_EQ(knob(2)->min, c.lo);
        EXPECT_EQ(knob(2)->max, c.hi);
        EXPECT_EQ(knob(2)->value, c.lo + 1);
        turn(2, c.hi + 1);  // out of bounds: kept
        turn(2, c.hi);
        Net_TestReset();
        press(SerialDevMemberOf(c.page)->setPath);
        EXPECT_EQ(take("put "), Lines{"put " + p + "#" + std::to_string(c.hi)});
        // A tally before the next Set puts the pending value back.
        turn(2, c.lo);
        // This is the same number as the first tally, so even a tally that brings nothing new
        // drops the pending value.
        tally(p, std::to_string(c.lo + 1));
        press(SerialDevMemberOf(c.page)->setPath);
        EXPECT_EQ(take("put "), Lines{"put " + p + "#" + std::to_string(c.lo + 1)});
    }
}

TEST_F(DcuSerialDevPage, TalliesOfAnotherPortUnitTypeOrShapeChangeNothing)
{
    ASSERT_TRUE(openFrom("DDR VDCP", DCUSETUP_DDRVDCP_PAGE));
    const std::string own = kDcu2 + "DDR VDCP@4@Constant@2";
    tally(own, "40");
    // Each path differs from own in one respect: unit, port, type, a constant number outside 1 to
    // 8, a missing or extra field, a port that is not a plain number, or the LOCAL prefix. The
    // value 99 lies within this constant's 0 to 255, so only the path can be the reason to ignore
    // it.
    for (const std::string& path : {kDcu1 + "DDR VDCP@4@Constant@2", kDcu2 + "DDR VDCP@5@Constant@2",
                                    kDcu2 + "Simple VDCP@4@Constant@2", kDcu2 + "DDR VDCP@4@Constant@9",
                                    kDcu2 + "DDR VDCP@4@Constant@0", kDcu2 + "DDR VDCP@4@Constant",
                                    kDcu2 + "DDR VDCP@4@Constant@2@1", kDcu2 + "DDR VDCP@04x@Constant@2",
                                    "LOCAL@" + own}) {
        tally(path, "99");
        EXPECT_STREQ(LS_GetData(2, 2, 1), "40") << path;
    }
    tally(kDcu2 + "DDR VDCP@4@DDR Type", "Recorder");
    EXPECT_STREQ(LS_GetData(1, 5, 0), "Recorder");
    tally(kDcu1 + "DDR VDCP@4@DDR Type", "Player");
    EXPECT_STREQ(LS_GetData(1, 5, 0), "Recorder");
    // An unlisted value on the right path is not ignored: the cell goes blank, as a single space,
    // and does not keep Recorder.
    tally(kDcu2 + "DDR VDCP@4@DDR Type", "R/P");  // not a VDCP type
    EXPECT_STREQ(LS_GetData(1, 5, 0), " ");
}

TEST_F(DcuSerialDevPage, ModeButtonsSendAndFollowOnlyTheTally)
{
    ASSERT_TRUE(openFrom("DDR VDCP", DCUSETUP_DDRVDCP_PAGE));
    const std::string p = "put " + kDcu2 + "DDR VDCP@4@";
    tally(kDcu2 + "DDR VDCP@4@Loop", "true");
    ASSERT_EQ(BT_GetOnOff(21), 1);
    Net_TestReset();
    // A toggle sends the opposite of the tallied value, here false because Loop is true. Its lamp
    // stays lit until a tally says false, so it shows the reported state and not the press.
    press(kVdcpLocal + "Loop");
    EXPECT_EQ(take("put "), Lines{p + "Loop#false"});
    EXPECT_EQ(BT_GetOnOff(21), 1);
    tally(kDcu2 + "DDR VDCP@4@Loop", "false");
    EXPECT_EQ(BT_GetOnOff(21), 0);
    press(kVdcpLocal + "Recue");
    EXPECT_EQ(take("put "), Lines{p + "Recue#true"});
    struct Press {
        const char* item;
        const char* value;
        const char* sent;  // null: nothing
    };
    // A value goes out only if it matches a listed one exactly: Fixed8 is sent, "Fixed 8" is not,
    // and R/P is no DDR VDCP type.
    for (const Press& c : {Press{"DDR Type", "Recorder", "DDR Type#Recorder"}, Press{"DDR Type", "R/P", nullptr},
                           Press{"TC Sense", "SOM", "TC Sense#SOM"}, Press{"Name Mode", "Fixed8", "Name Mode#Fixed8"},
                           Press{"Name Mode", "Fixed 8", nullptr},
                           Press{"Frame Control Mode", "Non Drop", "Frame Control Mode#Non Drop"}}) {
        press(kVdcpLocal + c.item, c.value);
        EXPECT_EQ(take("put "), c.sent ? Lines{p + c.sent} : Lines{}) << c.item << " " << c.value;
    }
    tally(kDcu2 + "DDR VDCP@4@Frame Control Mode", "Drop");
    EXPECT_EQ(BT_GetOnOff(5), 1);
    EXPECT_EQ(BT_GetOnOff(6), 0);
}

TEST_F(DcuSerialDevPage, VtrConstantsAreHexAndEnteredInTheHexWindow)
{
    ASSERT_TRUE(openFrom("VTR", DCUSETUP_VTR_PAGE, "DCU1"));
    EXPECT_EQ(knob(2), nullptr);
    EXPECT_STREQ(LS_GetData(2, 2, 15), "00");
    // The tally carries decimal and the cell shows two lower-case hex digits: 171 is 10 * 16 + 11,
    // so "ab". Constant 16 is on row 15.
    tally(kDcu1 + "VTR@4@Constant@16", "171");
    EXPECT_STREQ(LS_GetData(2, 2, 15), "ab");
    tally(kDcu1 + "VTR@4@TC Source", "VITC");
    EXPECT_STREQ(LS_GetData(1, 5, 0), "VITC");
    EXPECT_EQ(BT_GetOnOff(51), 1);
    touch(2, 15);
    Net_TestReset();
    press(kLocal + "VTR Setting@Set");
    ASSERT_EQ(GetWindow(), WIN_HEXKEY);
    EngSetupTest_Answer(h_, "A");
    EngSetupTest_Answer(h_, "B");
    // Enter completes the entry, and the digits A and B go out as decimal 171, to the constant on
    // the touched row.
    EngSetupTest_Answer(h_, "Enter");
    EXPECT_EQ(take("put "), Lines{"put " + kDcu1 + "VTR@4@Constant@16#171"});
    press(kLocal + "VTR Setting@TC Source", "CTL");
    press(kLocal + "VTR Setting@Recall Set", "Program Play");
    // "Program" is not a value Recall Set accepts, so three presses leave only two puts.
    press(kLocal + "VTR Setting@Recall Set", "Program");
    EXPECT_EQ(take("put "), (Lines{"put " + kDcu1 + "VTR@4@TC Source#CTL", "put " + kDcu1 + "VTR@4@Recall Set#Program Play"}));
}

TEST_F(DcuSerialDevPage, APortOfAnotherTypeGoesBack)
{
    ASSERT_TRUE(openFrom("VTR", DCUSETUP_VTR_PAGE));
    ASSERT_EQ(CreatePage(DCUSETUP_SERIAL_PAGE), 0);
    h_.pass();
    Net_TestReset();
    // Port 4 is still a VTR, so the DDR VDCP page must return to Serial Port Assign without
    // subscribing to anything.
    CreatePage(DCUSETUP_DDRVDCP_PAGE);
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)DCUSETUP_SERIAL_PAGE);
    EXPECT_EQ(sent("add " + kDcu2 + "DDR VDCP"), Lines{});
    // Entered with no port listed at all, the page stays but its buttons send for no port.
    tally(kDcu2 + "Active Status", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    Net_TestReset();
    // With the list empty there is no port type to disagree with the page, so it stays. Set, a
    // toggle and a listed value are then pressed, and none of them may send a put.
    CreatePage(DCUSETUP_DDRVDCP_PAGE);
    h_.pass(3);
    ASSERT_EQ(GL_NowPage, (PageId)DCUSETUP_DDRVDCP_PAGE);
    press(kVdcpLocal + "Set");
    press(kVdcpLocal + "Loop");
    press(kVdcpLocal + "DDR Type", "Player");
    EXPECT_EQ(sent("put Engineering Setup"), Lines{});
}

TEST_F(DcuSerialDevPage, LockAndFrameRateDisableTheirButtons)
{
    struct Case {
        const char* type;
        int32_t page;
        bool locked;
        double rate;
        std::vector<int> off, on;
        bool settingKnob;
    };
    // At 25 frames buttons 5 and 6, the Frame Control Mode pair, are off even on an unlocked page,
    // because drop-frame counting belongs to rates such as 29.97 and 59.94. A lock disables the
    // buttons listed and leaves no Setting knob; VTR has none in any case.
    for (const Case& c : {Case{"VTR", DCUSETUP_VTR_PAGE, true, 29.97, {49, 50, 51, 52, 53}, {}, false},
                          Case{"DDR VDCP", DCUSETUP_DDRVDCP_PAGE, false, 25, {5, 6}, {21, 22, 49, 52}, true},
                          Case{"Simple VDCP", DCUSETUP_SIMPLEVDCP_PAGE, false, 25, {5, 6}, {21, 52}, true},
                          Case{"DDR VDCP", DCUSETUP_DDRVDCP_PAGE, false, 59.94, {}, {5, 6, 52}, true},
                          Case{"DDR VDCP", DCUSETUP_DDRVDCP_PAGE, true, 60, {5, 6, 21, 22, 37, 38, 49, 50, 52, 53, 54}, {}, false},
                          Case{"DDR Odetics", DCUSETUP_DDRODETICS_PAGE, true, 25, {52, 53, 54}, {}, false}}) {
        SCOPED_TRACE(std::string(c.type) + (c.locked ? " locked" : "") + " " + std::to_string(c.rate));
        EngSetupTest_CloseAll();
        // Undoes the lock of the case before. Lock and rate are then set before openFrom, because
        // the buttons are checked as the page came up with them.
        SetupLock = savedLock_;
        panel_.frame_rate = c.rate;
        if (c.locked)
            EngSetupTest_LockPage(c.page);
        ASSERT_TRUE(openFrom(c.type, c.page));
        for (int id : c.off)
            EXPECT_TRUE(ButtonDisabled(id)) << id;
        for (int id : c.on)
            EXPECT_FALSE(ButtonDisabled(id)) << id;
        EXPECT_EQ(knob(2) != nullptr, c.settingKnob);
        // Knob 1 only picks the item, so it stays on a locked page too.
        EXPECT_NE(knob(1), nullptr);
    }
}

TEST_F(DcuSerialDevPage, EachPageDrawnWhole)
{
    shot::BoardDepthScreen deep;
    struct Shot {
        const char* type;
        int32_t page;
        const char* file;
    };
    for (const Shot& s : {Shot{"VTR", DCUSETUP_VTR_PAGE, "vtr"}, Shot{"DDR ZD9P", DCUSETUP_DDRZD9P_PAGE, "ddrzd9p"},
                          Shot{"DDR VDCP", DCUSETUP_DDRVDCP_PAGE, "ddrvdcp"},
                          Shot{"Extended VTR", DCUSETUP_EXTVTR_PAGE, "extvtr"},
                          Shot{"Simple VDCP", DCUSETUP_SIMPLEVDCP_PAGE, "simplevdcp"},
                          Shot{"DDR Odetics", DCUSETUP_DDRODETICS_PAGE, "ddrodetics"}}) {
        SCOPED_TRACE(s.type);
        ASSERT_TRUE(openFrom(s.type, s.page));
        const SerialDevMember* m = SerialDevMemberOf(s.page);
        const std::string p = kDcu2 + s.type + "@4@";
        // Numbers start at wireFirst, so wireFirst + 1 is the second constant, the row touch(2, 1)
        // selects below.
        tally(p + "Constant@" + std::to_string(m->wireFirst + 1), "100");
        // Modes without listed values are skipped, since they have no values[0] to send; Loop gets
        // its own tally below.
        for (int i = 0; i < m->nmodes; ++i)
            if (m->modes[i].subscribed && m->modes[i].nvalues)
                tally(p + m->modes[i].item, m->modes[i].values[0]);
        if (s.page == DCUSETUP_DDRVDCP_PAGE || s.page == DCUSETUP_SIMPLEVDCP_PAGE)
            tally(p + "Loop", "true");
        touch(2, 1);
        h_.pass(5);
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/dcusetup/data/") + s.file + ".png", 0, 0, 800,
                                             600, "KW4_DCUSETUP_WRITE_REFERENCE"),
                  0);
    }
}

}  // namespace
