// The rows the initial read takes: every row that names the hosts it is read from at the
// initial read carries that mask in the real tree, and the tree walk of such a host reaches it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/initread.h"
#include "core/parser.h"
#include "core/tree.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

enum : uint16_t { kPanel = 0x1, kSwitchers = 0x6, kUnits = 0x78 };

std::map<std::string, const CmdArg_t*> tree_rows()
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    std::map<std::string, const CmdArg_t*> rows;
    for (const SwrLeaf& l : leaves) rows.emplace(l.path, l.row);
    return rows;
}

TEST(InitReadMasks, RowsCarryTheHostsTheyAreReadFrom)
{
    const std::string fmt = "Engineering Setup@System@Format@";
    const std::string user = "Engineering Setup@Switcher@Config@User1-8 Config@";
    const std::string dcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
    const std::string dcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
    const std::string xpt = "Engineering Setup@Panel@Xpt Assign@";
    const struct {
        std::string path;
        uint16_t mask;
    } cases[] = {
        {fmt + "List", 0},
        {fmt + "Video Format@PNL1", kPanel},
        {fmt + "Video Format@PNL4", kPanel},
        {fmt + "Video Format@SWR2", kSwitchers},
        {fmt + "Video Format@FXU3", kUnits},
        {fmt + "Reference@SWR1", kSwitchers},
        {fmt + "Reference@FXU4", kUnits},
        {fmt + "3D Mode@SWR2", kSwitchers},
        {fmt + "3D Mode@FXU1", kUnits},
        {fmt + "FC Format@SWR1", 0x1006},
        {fmt + "Switcher Aspect", kSwitchers},
        {fmt + "FXU Aspect", kUnits},
        {fmt + "Active Line", 0},
        {"Copy Swap@Format Converter@Format@SWR2", 0x1006},
        {"Engineering Setup@Switcher@Device Interface@GPI Input@Trigger Type@8", kSwitchers},
        {"Engineering Setup@Switcher@Device Interface@GPI Output@Action Type@3@7", kSwitchers},
        {"Engineering Setup@Switcher@Device Interface@GPI Output@Test Fire@1", 0},
        {"Engineering Setup@Switcher@Device Interface@FC Format Assign@FC2@8@8", 0x1006},
        {"Engineering Setup@FXU@Input@FXU3 Initial Crop@4:3@All@Top", 0},
        {user + "User1", kSwitchers},
        {user + "User8", kSwitchers},
        {dcu1 + "Device Type Set@1", kPanel},
        {dcu1 + "SCU Select@30", kPanel},
        {dcu1 + "Name Set@7", kPanel},
        {dcu1 + "DDR ZD9P@3@DDR Type", kPanel},
        {dcu2 + "DDR VDCP@30@Name Mode", kPanel},
        {dcu2 + "DDR VDCP@1@DDR Type", kPanel},
        {xpt + "Assign", 0},
        {xpt + "Source@Name", 0x586},
        {xpt + "Source@LCD Color", 0x586},
        {"Setup@Panel@Xpt Assign@Select", 0x586},
        {xpt + "Table Select", kPanel},
        {xpt + "Table Assign", 0},
        {xpt + "Multi Xpt Assign@Shift Mode", kPanel},
        {xpt + "Display Shift Mode", kPanel},
        {xpt + "Name Export@Src", kPanel},
        {xpt + "Name Export@Dest", kPanel},
        {xpt + "Mixer Xpt Assign", kPanel},
        {"Option@Setup@Xpt@Assign@4@128", kPanel},
        {"Option@Setup@Xpt@Shift@0", kPanel},
        {"Option@Setup@Xpt@Table@93", 0},
        {"Engineering Setup@System@Start Up@Resume@PNL1", 0},
        {"Engineering Setup@System@Start Up@Resume@SWR2", kSwitchers},
        {"Engineering Setup@System@Start Up@Setup@FXU4", kUnits},
        {"Engineering Setup@System@Start Up@Init Status@PNL3", kPanel},
        {"Engineering Setup@System@Start Up@List", 0},
        {"Engineering Setup@System@Install@Unit Config@CCR Config", kSwitchers},
        {"Engineering Setup@System@Install@Unit Config@FM Data", kSwitchers},
        {"Engineering Setup@Panel@Prefs/Utility@Set@15", kPanel},
        {"Engineering Setup@Panel@Prefs/Utility@Utility Module Assign@Label@191", kPanel},
        {"Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign@Set@0", kPanel},
        {"Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign@Panel Select", kPanel},
        {"Engineering Setup@Panel@Prefs/Utility@Short Cut", 0},
        {"Engineering Setup@Panel@Operation@Effect Mode@Effect Auto Save@QLX", kSwitchers},
        {"Engineering Setup@Panel@Operation@Effect Mode@Effect Auto Save@FXU", kUnits},
        {"Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@QLX", kSwitchers},
        {"Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@FXU", kUnits},
        {"Engineering Setup@Panel@Aux Assign@Assign", 0},
        {"Engineering Setup@Panel@Aux Assign@Shift Mode", kPanel},
        {"Engineering Setup@Panel@Aux Assign@RTR Mode Set@Assign", kPanel},
        {"Engineering Setup@Panel@Aux Assign@RTR Mode Setting@Assign", 0},
        {"Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign", 0xA81},
        {"Engineering Setup@Panel@Aux Assign@RTR Mode Set@List", 0},
        {"Option@Setup@Aux@Assign@2@128", kPanel},
        {"Option@Setup@Aux@Assign@3@1", 0},
        {"Option@Setup@Aux@Shift@1", kPanel},
        {"Option@Setup@Aux@Shift@2", 0},
        {"Engineering Setup@Panel@Config@External Bus Link@Ext Link Xpt Table Assign", kPanel},
        {"Engineering Setup@Panel@Config@External Bus Link@Master Bus List", 0},
    };
    const std::map<std::string, const CmdArg_t*> rows = tree_rows();
    for (const auto& c : cases) {
        auto it = rows.find(c.path);
        ASSERT_NE(it, rows.end()) << c.path;
        EXPECT_EQ(it->second->initread_mask, c.mask) << c.path;
    }
    // Every serial-port row of both units, whatever its port.
    int serial = 0;
    for (const auto& r : rows)
        if (r.first.rfind(dcu1, 0) == 0 || r.first.rfind(dcu2, 0) == 0) {
            EXPECT_EQ(r.second->initread_mask, kPanel) << r.first;
            ++serial;
        }
    // Per unit: type, SCU and name of each port, name clear, active status, and a port's VTR,
    // DDR ZD9P, DDR VDCP, Simple VDCP, extended VTR and DDR Odetics rows.
    EXPECT_EQ(serial, 2 * (3 * 30 + 2 + 30 * (17 + 7 + 15 + 15 + 4 + 14)));
}

// The walk of each host, from the root of the tree, reaches the rows marked for it (and only
// rows marked for it).
TEST(InitReadMasks, TheWalkOfAHostReadsItsRows)
{
    const std::map<std::string, const CmdArg_t*> rows = tree_rows();
    const struct {
        int hostbit;
        std::vector<std::string> reached;
    } cases[] = {
        {kPanel,
         {"Engineering Setup@System@Format@Video Format@PNL2",
          "Engineering Setup@DCU2@Serial Port Assign@Name Set@12",
          "Option@Setup@Xpt@Assign@0@1", "Option@Setup@Xpt@Shift@4",
          "Engineering Setup@Panel@Xpt Assign@Table Select",
          "Engineering Setup@Panel@Xpt Assign@Name Export@Dest",
          "Engineering Setup@System@Start Up@Init Status@PNL1"}},
        {0x2,
         {"Engineering Setup@System@Format@Reference@SWR1",
          "Engineering Setup@Switcher@Config@User1-8 Config@User5", "Setup@Panel@Xpt Assign@Select",
          "Engineering Setup@Panel@Xpt Assign@Source@LCD Color",
          "Engineering Setup@System@Start Up@Setup@SWR1", "Engineering Setup@System@Install@Unit Config@CCR Config"}},
        {0x4,
         {"Engineering Setup@Switcher@Config@User1-8 Config@User8",
          "Engineering Setup@Panel@Xpt Assign@Source@Name"}},
        {0x20, {"Engineering Setup@System@Format@3D Mode@FXU3", "Engineering Setup@System@Start Up@Init Status@FXU3",
                "Engineering Setup@System@Start Up@Resume@FXU3"}},
    };
    for (const auto& c : cases) {
        std::set<const CmdArg_t*> walked;
        InitReadWalk* w = initread_walk_new(Topmenu_tbl());
        ClientReqData_t req;
        for (int guard = 0; guard < 200000; ++guard) {
            const CmdArg_t* r = arg_table_search(w, c.hostbit, &req);
            if (!r) break;
            EXPECT_TRUE(r->initread_mask & c.hostbit) << r->name;
            walked.insert(r);
        }
        initread_walk_free(w);
        for (const std::string& p : c.reached) {
            auto it = rows.find(p);
            ASSERT_NE(it, rows.end()) << p;
            EXPECT_TRUE(walked.count(it->second)) << c.hostbit << " " << p;
        }
    }
}

}  // namespace
