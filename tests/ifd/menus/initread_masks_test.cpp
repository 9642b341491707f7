// The rows the initial read takes: every set-up row that is given a mask (the hosts it is read
// from at the initial read, and for a loop row the loop bits) carries that mask in the built
// tree, every row given none carries 0, and the tree walk of such a host reaches it.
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

// Hosts: the panel, switchers 1 and 2, effects units 1 to 4.
enum : uint16_t { kPanel = 0x1, kSwitchers = 0x6, kUnits = 0x78 };
// Loop rows: 128 crosspoints or 48 outputs from 1 on each switcher, the 128 tally start points
// and 1024 copy sets, the five router source tables, the 8 x 1024 tally wiring entries and the
// parallel tally outputs of both DCUs.
enum : uint16_t {
    // The low seven bits name hosts (0x1 | 0x6 | 0x78 = 0x7F) and the bits above them belong to
    // the loop. 0x586 is the switcher bits 0x006 plus 0x580, and 0x181 is the panel bit plus
    // 0x180. The panel, table, wiring and parallel tally masks share host bit 0x1 and differ only
    // in the loop part, so a change of loop must leave the low bits alone.
    kSwitcherLoop = 0x586, kPanelLoop = 0x181, kTableLoop = 0xA81, kWiringLoop = 0xE81, kParaLoop = 0x281,
    // The switcher bits 0x6 with 0x1000 added. The switchers' converter format rows carry it, so
    // comparing them with kSwitchers would fail although the hosts are the same.
    kFcSwitchers = 0x1006
};

// Flattens the menu tree into a map from full path to row. The values point at the tree's rows and
// copy nothing, which lets the walk test identify a row by its address. That holds only while this
// function and the walk see the same built tree.
std::map<std::string, const CmdArg_t*> tree_rows()
{
    std::vector<SwrLeaf> leaves;
    // The empty prefix lets a path begin with the top menu's name and no separator, as the
    // expected paths do.
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    std::map<std::string, const CmdArg_t*> rows;
    // emplace keeps the first row found for a path and ignores a later one with the same path, so
    // a duplicate is neither reported nor counted.
    for (const SwrLeaf& l : leaves) rows.emplace(l.path, l.row);
    return rows;
}

struct MaskCase {
    // Menu names from the top down, joined with @. This is a lookup key, so case and spelling must
    // match the tree's text exactly: Swr1 and SWR1 are separate keys below Option@Setup@Router.
    std::string path;
    // The complete value, host bits and loop bits together. 0 means that the row takes no part in
    // the initial read, not that its mask is unchecked.
    uint16_t mask;
};

// Every row of the set-up tables that names a mask: a range by its first and last row and one
// inside it, a row the tables read from no host with 0.
std::vector<MaskCase> set_up_rows()
{
    // The prefixes end in the separator, so an entry below adds just the remaining names. Changing
    // a prefix moves each entry built on it.
    const std::string sys = "Engineering Setup@System@";
    const std::string cfg = sys + "System Config@";
    // PNL0 is the one panel row here that is expected to be read; PNL1 and PNL4 stand for the rest
    // of that range and must carry 0.
    const std::string ss = cfg + "Switcher Assign@Single Simul@";
    // For the panel only the Init Status rows are read, while its Resume and Setup rows carry 0.
    // The switchers and effects units have all three kinds read, so the same row name needs a
    // different mask depending on the host below it.
    const std::string start = sys + "Start Up@";
    // The mask follows the kind of host in the last name: PNL rows take 0x1, SWR rows 0x6 and FXU
    // rows 0x78. FC Format is the exception with 0x1006, and the converter format rows under Copy
    // Swap must carry that same value.
    const std::string fmt = sys + "Format@";
    // The three button sets have their own sizes, all counted from 0: 16 preference buttons (0 to
    // 15), 192 utility buttons (0 to 191) and 160 key-to-bus buttons (0 to 159). The last index is
    // listed so that a range built one row short shows up as a missing row.
    const std::string prefs = "Engineering Setup@Panel@Prefs/Utility@";
    // One setting is split over two rows here, QLX read from the switchers and FXU from the
    // effects units, although both sit in the panel's menu.
    const std::string effmode = "Engineering Setup@Panel@Operation@Effect Mode@";
    // The menu a row sits in does not decide its host. Source@Name and Source@LCD Color are below
    // Panel but are read from the switchers in a loop, while Table Select beside them comes from
    // the panel.
    const std::string xpt = "Engineering Setup@Panel@Xpt Assign@";
    const std::string aux = "Engineering Setup@Panel@Aux Assign@";
    // Built on aux, so it has to come after it. Its Assign row is read from the panel, whereas the
    // Assign row of the similarly named RTR Mode Setting menu carries 0; the two must not be
    // merged.
    const std::string rtr = aux + "RTR Mode Set@";
    const std::string ext = "Engineering Setup@Panel@Config@External Bus Link@";
    // These rows count from 1, not from 0, so 1 and 8 are the ends of each range. Test Fire
    // carries 0.
    const std::string pdev = "Engineering Setup@Panel@Device Interface@";
    const std::string swr = "Engineering Setup@Switcher@";
    // A row called List is not always without a mask: the one of M/E Output Assign is read from
    // the switchers, while those of PGM Config and K-PVW Config carry 0.
    const std::string conf = swr + "Config@";
    // Converter format rows appear in three device menus with different hosts. Here they carry
    // 0x1006, but the panel's and the DCU's rows of the same name carry 0x1.
    const std::string sdev = swr + "Device Interface@";
    const std::string rt = "Engineering Setup@Router/Tally@";
    // The tally tables live in this second branch, apart from the menu rows under Router/Tally.
    // Wiring needs the larger loop mask 0xE81, while the start point and copy rows use 0x181. Of
    // the router rows here, those of ExtBox are read from the panel and those of Swr1 carry 0.
    const std::string tally = "Option@Setup@Tally@";
    // A DCU has no host bit of its own: the seven bits are taken by the panel, two switchers and
    // four effects units. The rows of both DCUs that are read therefore carry the panel's bit.
    const std::string dcu1 = "Engineering Setup@DCU1@";
    const std::string dcu2 = "Engineering Setup@DCU2@";
    // Rows common to both DCUs. The P-Bus entries are listed by hand because the later sweep
    // matches only paths that name DCU1 or DCU2 and passes these by.
    const std::string dcu = "Engineering Setup@DCU@";
    // The order of entries does not matter, since each is looked up on its own. A range is
    // sampled, not covered: Key Link lists 0, 16 and 31, so a wrong mask on row 17 would go
    // unnoticed here. A new row with a mask needs an entry, because nothing in the test complains
    // about a tree row that is absent from this list.
    std::vector<MaskCase> c = {
        // System configuration: the panel's single simul row, the processors' own rows.
        {ss + "PNL0", kPanel}, {ss + "PNL1", 0}, {ss + "PNL4", 0},
        {ss + "SWR1", kSwitchers}, {ss + "SWR2", kSwitchers},
        {ss + "FXU1", kUnits}, {ss + "FXU2", kUnits}, {ss + "FXU4", kUnits},
        {cfg + "Z-Bus Remote", kPanel},
        // Start-up settings.
        {start + "List", 0}, {sys + "Initialize@List", 0},
        {start + "Resume@PNL1", 0}, {start + "Resume@PNL4", 0}, {start + "Setup@PNL2", 0},
        {start + "Init Status@PNL1", kPanel}, {start + "Init Status@PNL3", kPanel},
        {start + "Init Status@PNL4", kPanel},
        {start + "Resume@SWR1", kSwitchers}, {start + "Setup@SWR2", kSwitchers},
        {start + "Init Status@SWR1", kSwitchers},
        {start + "Resume@FXU1", kUnits}, {start + "Setup@FXU4", kUnits}, {start + "Init Status@FXU3", kUnits},
        // The panel's versions and the switchers' unit configuration.
        {sys + "Install@Version@MainApp", kPanel}, {sys + "Install@Version@Main2nd", kPanel},
        {sys + "Install@Version@Comm0App", kPanel}, {sys + "Install@Version@Comm02nd", kPanel},
        {sys + "Install@Unit Config@CCR Config", kSwitchers}, {sys + "Install@Unit Config@FM Data", kSwitchers},
        // Video format, reference, 3D mode, format converters, aspects.
        {fmt + "List", 0},
        {fmt + "Video Format@PNL1", kPanel}, {fmt + "Video Format@PNL2", kPanel}, {fmt + "Video Format@PNL4", kPanel},
        {fmt + "Video Format@SWR1", kSwitchers}, {fmt + "Video Format@SWR2", kSwitchers},
        {fmt + "Video Format@FXU1", kUnits}, {fmt + "Video Format@FXU3", kUnits}, {fmt + "Video Format@FXU4", kUnits},
        {fmt + "Reference@SWR1", kSwitchers}, {fmt + "Reference@SWR2", kSwitchers},
        {fmt + "Reference@FXU1", kUnits}, {fmt + "Reference@FXU2", kUnits}, {fmt + "Reference@FXU4", kUnits},
        {fmt + "3D Mode@SWR1", kSwitchers}, {fmt + "3D Mode@SWR2", kSwitchers},
        {fmt + "3D Mode@FXU1", kUnits}, {fmt + "3D Mode@FXU3", kUnits}, {fmt + "3D Mode@FXU4", kUnits},
        {fmt + "FC Format@SWR1", kFcSwitchers}, {fmt + "FC Format@SWR2", kFcSwitchers},
        {"Copy Swap@Format Converter@Format@SWR1", kFcSwitchers},
        {"Copy Swap@Format Converter@Format@SWR2", kFcSwitchers},
        {fmt + "Switcher Aspect", kSwitchers}, {fmt + "FXU Aspect", kUnits}, {fmt + "Active Line", 0},
        // The panel's preference, utility and key-to-bus buttons; the effect mode defaults.
        {prefs + "Set@0", kPanel}, {prefs + "Set@7", kPanel}, {prefs + "Set@15", kPanel},
        {prefs + "Utility Module Assign@Set@0", kPanel}, {prefs + "Utility Module Assign@Set@96", kPanel},
        {prefs + "Utility Module Assign@Set@191", kPanel},
        {prefs + "Utility Module Assign@Label@0", kPanel}, {prefs + "Utility Module Assign@Label@100", kPanel},
        {prefs + "Utility Module Assign@Label@191", kPanel},
        {prefs + "Key2 Bus Button Assign@Set@0", kPanel}, {prefs + "Key2 Bus Button Assign@Set@80", kPanel},
        {prefs + "Key2 Bus Button Assign@Set@159", kPanel},
        {prefs + "Key2 Bus Button Assign@Label@0", kPanel}, {prefs + "Key2 Bus Button Assign@Label@42", kPanel},
        {prefs + "Key2 Bus Button Assign@Label@159", kPanel},
        {prefs + "Short Cut", 0}, {prefs + "Utility Module Assign@Short Cut", 0},
        {prefs + "Key2 Bus Button Assign@Short Cut", 0},
        {prefs + "Panel Select", kPanel}, {prefs + "Utility Module Assign@Panel Select", kPanel},
        {prefs + "Key2 Bus Button Assign@Panel Select", kPanel},
        {effmode + "Effect Auto Save@QLX", kSwitchers}, {effmode + "Effect Auto Save@FXU", kUnits},
        {effmode + "Default KF Duration@QLX", kSwitchers}, {effmode + "Default KF Duration@FXU", kUnits},
        // Crosspoint assignment: the switchers' loops, the panel's rows.
        {"Setup@Panel@Xpt Assign@Select", kSwitcherLoop},
        {xpt + "Source@Name", kSwitcherLoop}, {xpt + "Source@LCD Color", kSwitcherLoop},
        {xpt + "Assign", 0}, {xpt + "Source@List", 0},
        {xpt + "Table Select", kPanel}, {xpt + "Multi Xpt Assign@Shift Mode", kPanel},
        {xpt + "Display Shift Mode", kPanel}, {xpt + "Name Export@Src", kPanel}, {xpt + "Name Export@Dest", kPanel},
        {xpt + "Mixer Xpt Assign", kPanel}, {xpt + "Table Assign", 0},
        {"Option@Setup@Xpt@Assign@0@1", kPanel}, {"Option@Setup@Xpt@Assign@2@64", kPanel},
        {"Option@Setup@Xpt@Assign@4@128", kPanel},
        {"Option@Setup@Xpt@Shift@0", kPanel}, {"Option@Setup@Xpt@Shift@2", kPanel},
        {"Option@Setup@Xpt@Shift@4", kPanel},
        {"Option@Setup@Xpt@Table@0", 0}, {"Option@Setup@Xpt@Table@93", 0},
        // Aux and router assignment: the panel's rows, the source tables' two-level loop; of the
        // "Option@Setup@Aux" boxes only those the panel holds (delegations of boxes 0 to 2,
        // shift modes of 0 and 1).
        {aux + "Assign", 0}, {aux + "Shift Mode", kPanel},
        {rtr + "Assign", kPanel}, {rtr + "TableSet", kPanel}, {rtr + "Dest Shift Mode", kPanel},
        {rtr + "Source Table Assign@Xpt Shift Mode", kPanel}, {rtr + "Source Table Assign@Ex Xpt Shift Mode", kPanel},
        {rtr + "Level Button Assign@Level Assign", kPanel}, {rtr + "SS Enable", kPanel},
        {rtr + "Source Table Assign@Table Assign@Assign", kTableLoop},
        {rtr + "List", 0}, {rtr + "Source Table Assign@Table Assign@List", 0},
        {aux + "RTR Mode Setting@Assign", 0},
        {"Option@Setup@Aux@Assign@0@1", kPanel}, {"Option@Setup@Aux@Assign@1@64", kPanel},
        {"Option@Setup@Aux@Assign@2@128", kPanel}, {"Option@Setup@Aux@Assign@3@1", 0},
        {"Option@Setup@Aux@Assign@4@128", 0},
        {"Option@Setup@Aux@Shift@0", kPanel}, {"Option@Setup@Aux@Shift@1", kPanel},
        {"Option@Setup@Aux@Shift@2", 0}, {"Option@Setup@Aux@Shift@4", 0},
        // External bus link tables.
        {ext + "Ext Link Bus Assign", kPanel}, {ext + "Ext Link Matrix Assign", kPanel},
        {ext + "Ext Link Xpt Table Assign", kPanel}, {ext + "Master Bus List", 0},
        // The panel's device interface.
        {pdev + "GPI Input@1", kPanel}, {pdev + "GPI Input@5", kPanel}, {pdev + "GPI Input@8", kPanel},
        {pdev + "GPI Output@1", kPanel}, {pdev + "GPI Output@4", kPanel}, {pdev + "GPI Output@8", kPanel},
        {pdev + "FC Format Assign@FC1@1", kPanel}, {pdev + "FC Format Assign@FC1@8", kPanel},
        {pdev + "FC Format Assign@FC2@1", kPanel}, {pdev + "FC Format Assign@FC2@3", kPanel},
        {pdev + "FC Format Assign@FC2@8", kPanel}, {pdev + "GPI Output@Test Fire", 0},
        // Switcher configuration.
        {conf + "M/E Config@M/E-1", kSwitchers}, {conf + "M/E Config@M/E-3", kSwitchers},
        {conf + "M/E Config@PGM/PST", kSwitchers}, {conf + "M/E Config@P/P", kSwitchers},
        {conf + "M/E Output Assign@M/E-1@Out1", kSwitchers}, {conf + "M/E Output Assign@M/E-2@Out3", kSwitchers},
        {conf + "M/E Output Assign@P/P@Out6", kSwitchers}, {conf + "M/E Output Assign@List", kSwitchers},
        {conf + "PGM Config@Bkgd@M/E-1 PGM1", kSwitchers}, {conf + "PGM Config@Bkgd@DSK PGM5", kSwitchers},
        {conf + "PGM Config@Bkgd@P/P K-PVW3", kSwitchers}, {conf + "K-PVW Config@Bkgd@M/E-2 K-PVW1", kSwitchers},
        {conf + "PGM Config@Key1@M/E-1 PGM1", kSwitchers}, {conf + "PGM Config@Key3@DSK K-PVW2", kSwitchers},
        {conf + "K-PVW Config@Key4@P/P-3 K-PVW3", kSwitchers},
        {conf + "PGM Config@Bkgd@Bkgd1@Bkgd1", kSwitchers}, {conf + "PGM Config@Bkgd@Bkgd2@Bkgd3", kSwitchers},
        {conf + "PGM Config@Bkgd@Bkgd4@Bkgd4", kSwitchers}, {conf + "K-PVW Config@Bkgd@Bkgd1@Bkgd1", kSwitchers},
        {conf + "K-PVW Config@Bkgd@Bkgd3@Bkgd2", kSwitchers}, {conf + "K-PVW Config@Bkgd@Bkgd4@Bkgd4", kSwitchers},
        {conf + "PGM Config@List", 0}, {conf + "K-PVW Config@List", 0},
        {conf + "K-PVW Config@Mode@M/E-1 K-PVW1", kSwitchers}, {conf + "K-PVW Config@Mode@M/E-3 K-PVW2", kSwitchers},
        {conf + "K-PVW Config@Mode@P/P-3 K-PVW3", kSwitchers},
        {conf + "Side Flags@Aspect", kSwitchers}, {conf + "Side Flags@Width@Left", 0},
        {conf + "Side Flags@Width@M/E2@All", 0},
        {conf + "User1-8 Config@User1", kSwitchers}, {conf + "User1-8 Config@User4", kSwitchers},
        {conf + "User1-8 Config@User8", kSwitchers},
        // Output assignment.
        {"Setup@Switcher@Output@Select", kSwitcherLoop}, {swr + "Output@Assign", 0},
        {swr + "Output@Source", 0}, {swr + "Output@Inhibit", 0},
        // Transition, key, wipe and link settings.
        {swr + "Transition@Bus Toggle@M/E-1", kSwitchers}, {swr + "Transition@Bus Toggle@P/P", kSwitchers},
        {swr + "Transition@Bus Toggle@P/P Sub", kSwitchers},
        {swr + "Key/Wipe@Show Key@Hold Time@Hold Time", kSwitchers},
        {swr + "Key/Wipe/FM@Show Key@Hold Time@Hold Time", kSwitchers},
        {swr + "Key/Wipe/FM/CCR@Show Key@Hold Time@Hold Time", kSwitchers},
        {swr + "Link@Internal Bus Link@Master Bus List", 0},
        {swr + "Link@Internal Bus Link@Link Bus Assign", kSwitchers},
        {swr + "Link@Internal Bus Link@Clear", 0}, {swr + "Link@Internal Bus Link@Link Table Assign", kSwitchers},
        {swr + "Link@GPI Link@Link List@1", kSwitchers}, {swr + "Link@GPI Link@Link List@8", kSwitchers},
        {swr + "Link@GPI Link@Delay@1", kSwitchers}, {swr + "Link@GPI Link@Delay@5", kSwitchers},
        {swr + "Link@GPI Link@Delay@8", kSwitchers},
        {swr + "Link@GPI Link@Link Bus Select@1", kSwitchers}, {swr + "Link@GPI Link@Link Bus Select@8", kSwitchers},
        {swr + "Link@GPI Link@Link Bus Select@All Enable", 0},
        {swr + "Link@GPI Link@Link Bus Select@All Enable@3", 0},
        {swr + "Link@M/E Link@Set@0", kSwitchers}, {swr + "Link@M/E Link@Set@4", kSwitchers},
        {swr + "Link@M/E Link@Set@7", kSwitchers},
        {swr + "Link@Key Link@Set@0", kSwitchers}, {swr + "Link@Key Link@Set@16", kSwitchers},
        {swr + "Link@Key Link@Set@31", kSwitchers},
        // The switcher's device interface, the effects units' initial crop.
        {sdev + "GPI Input@Trigger Type@1", kSwitchers}, {sdev + "GPI Input@Trigger Type@8", kSwitchers},
        {sdev + "GPI Output@Trigger Type@1", kSwitchers}, {sdev + "GPI Output@Trigger Type@6", kSwitchers},
        {sdev + "GPI Input@Action Type@1@1", kSwitchers}, {sdev + "GPI Input@Action Type@8@8", kSwitchers},
        {sdev + "GPI Output@Action Type@3@7", kSwitchers}, {sdev + "GPI Output@Test Fire@1", 0},
        {sdev + "GPI Output@Test Fire@8", 0},
        {sdev + "FC Format Assign@FC1@1@1", kFcSwitchers}, {sdev + "FC Format Assign@FC1@4@5", kFcSwitchers},
        {sdev + "FC Format Assign@FC2@8@8", kFcSwitchers},
        {"Engineering Setup@FXU@Input@FXU1 Initial Crop@16:9@All@Left", 0},
        {"Engineering Setup@FXU@Input@FXU3 Initial Crop@4:3@All@Top", 0},
        // Input and output processing lists.
        {swr + "Input@List", 0}, {swr + "Input@Video Process@List", 0}, {swr + "Output@Ref Output Phase@Line", 0},
        {swr + "Output@Ref Output Phase@Time", 0}, {swr + "Output@Video Clip@List", 0},
        {swr + "Output@V Blank/Through@List", 0}, {swr + "Output@Safe Title@List", 0},
        // Tally wiring, enable and copy tables.
        {rt + "Wiring@List", 0}, {rt + "Wiring@Modify", 0}, {rt + "Tally Enable@New", 0}, {rt + "Tally Copy@Delete", 0},
        {tally + "Wiring", kWiringLoop}, {tally + "StartPointAddr", kPanelLoop},
        {tally + "StartPointType", kPanelLoop}, {tally + "StartPointEnbl", kPanelLoop}, {tally + "Copy", kPanelLoop},
        // Router set-up.
        {rt + "Router@Matrix", kPanel}, {rt + "Router@Tally Load", 0}, {rt + "Router@Aux Load", 0},
        {rt + "Router@External Box Assign@1@Level", kPanel}, {rt + "Router@External Box Assign@2@Src Width", kPanel},
        {rt + "Router@External Box Assign@4@Enable", kPanel}, {rt + "Router@External Box Assign@1@Src Addr", kPanel},
        {rt + "Router@External Box Assign@4@Dst Addr", kPanel}, {rt + "Router@External Box 1@Dst Width", kPanel},
        {rt + "Router@External Box 3@Src Addr", kPanel}, {rt + "Router@External Box 4@Level", kPanel},
        {rt + "Router@Name Grop Assign", kPanel}, {rt + "Group Tally@Tally Group", kPanel},
        {rt + "Group Tally@Z-Bus Tally", kPanel},
        {tally + "Swr1@Level", 0}, {tally + "Swr1@SrcWidth", 0}, {tally + "Swr1@DstAddr", 0},
        {tally + "ExtBox1@Level", kPanel}, {tally + "ExtBox2@SrcWidth", kPanel}, {tally + "ExtBox4@Enable", kPanel},
        {tally + "ExtBox1@SrcAddr", kPanel}, {tally + "ExtBox4@DstAddr", kPanel},
        {tally + "GrpAssign", kPanel}, {tally + "GrpCombine", kPanel},
        {"Option@Setup@Router@Swr1@Xpt Control@1", 0}, {"Option@Setup@Router@Swr2@Xpt Control@138", 0},
        {"Option@Setup@Router@SWR1@Xpt Control@69", 0},
        // Parallel and serial tally.
        {rt + "Parallel Tally@List", 0}, {rt + "Parallel Tally@Set", 0}, {rt + "Paralell Tally@Clear", 0},
        {rt + "Serial Tally@Tally Type@DCU1 Port1", kPanel}, {rt + "Serial Tally@Tally Type@DCU2 Port1", kPanel},
        {rt + "Serial Tally@Tally Type@SCU Editor Panel Port", kPanel},
        {rt + "Serial Tally@Source Assign@DCU1@Port1@List", 0}, {rt + "Serial Tally@Source Assign@SCU@Port2@Bit", 0},
        {"Option@Setup@ParaTally@AssignAddr", kParaLoop}, {"Option@Setup@ParaTally@AssignType", kParaLoop},
        {"Option@Setup@SerialTally@DCU1@Port1@AssignAddr", kPanel},
        {"Option@Setup@SerialTally@DCU2@Port2@AssignType", kPanel},
        {"Option@Setup@SerialTally@SCU@Editor Panel Port@AssignAddr", kPanel},
        {"Option@Setup@SerialTally@DCU1@AssignAddr", 0}, {"Option@Setup@SerialTally@DCU2@AssignType", 0},
        {"Option@Setup@SerialTally@DCU1@SerialPortAssign@1", 0},
        {"Option@Setup@SerialTally@DCU2@SerialPortAssign@30", 0},
        // DCU inputs, outputs and GPI.
        {dcu1 + "Input Config@1", kPanel}, {dcu1 + "Input Config@51", kPanel}, {dcu2 + "Input Config@102", kPanel},
        {dcu1 + "Output Config@1", kPanel}, {dcu2 + "Output Config@135", kPanel}, {dcu2 + "Output Config@270", kPanel},
        {dcu + "GPI Input Assign@1", kPanel}, {dcu + "GPI Input Assign@25", kPanel},
        {dcu + "GPI Input Assign@50", kPanel},
        {dcu + "GPI Output Assign@1", kPanel}, {dcu + "GPI Output Assign@50", kPanel},
        {dcu + "GPI Output Assign@Test Fire", 0},
        {dcu + "FC Format Assign@FC1@1", kPanel}, {dcu + "FC Format Assign@FC2@26", kPanel},
        {dcu + "FC Format Assign@FC2@50", kPanel},
        {"Option@Setup@DCU1@InputConfig", 0}, {"Option@Setup@DCU2@OutputConfig", 0},
        {"Option@Setup@DCU@InputActionAssign", 0}, {"Option@Setup@DCU@OutputActionAssign", 0},
        // DCU serial ports and the P-Bus devices (every row; the sweep below covers the ports).
        {dcu1 + "Serial Port Assign@Device Type Set@1", kPanel}, {dcu2 + "Serial Port Assign@SCU Select@30", kPanel},
        {dcu1 + "Serial Port Assign@Name Clear", kPanel}, {dcu2 + "Serial Port Assign@Active Status", kPanel},
        {dcu1 + "Serial Port Assign@DDR Odetics@15@TC Sense", kPanel},
        {dcu + "Serial Port Assign@P-Bus@1@0@Name Set", kPanel},
        {dcu + "Serial Port Assign@P-Bus@2@12@Delay@9", kPanel},
        {dcu + "Serial Port Assign@P-Bus@3@23@Name Clear", kPanel},
        {dcu + "Serial Port Assign@P-Bus@3@23@Delay@18", kPanel},
    };
    return c;
}

// Compares in one direction, from the expected list to the tree, and then sweeps the serial-port
// rows from the tree itself, where listing thousands of paths would be impractical.
TEST(InitReadMasks, EveryRowGivenAMaskCarriesIt)
{
    const std::map<std::string, const CmdArg_t*> rows = tree_rows();
    for (const MaskCase& c : set_up_rows()) {
        auto it = rows.find(c.path);
        // A missing path is reported and skipped, because the end iterator must not be
        // dereferenced. The remaining entries are still checked, so one renamed menu shows all of
        // its lost rows in one run.
        if (it == rows.end()) {
            ADD_FAILURE() << "no row " << c.path;
            continue;
        }
        // The whole value is compared, not just the host bits. A row with the right host but
        // without its loop bits, 0x6 instead of 0x586, fails here, whereas the walk test would
        // accept it.
        EXPECT_EQ(it->second->initread_mask, c.mask) << c.path;
    }
    // Every serial-port row of both units, whatever its port.
    const std::string dcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
    const std::string dcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
    // Counts the rows matched by the sweep. Without it a changed prefix would match nothing and
    // the loop would pass without checking a single row.
    int serial = 0;
    // rfind with position 0 can match only at the start of the path, so it works as a prefix test
    // and a DCU name further inside a path does not count.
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
    // A correct mask alone does not prove that a row is read, since the walk must also get down to
    // it through the menus above. This test checks that path for one host at a time.
    const std::map<std::string, const CmdArg_t*> rows = tree_rows();
    const struct {
        // A single host bit, unlike the masks above, which may name several hosts.
        int hostbit;
        // Samples of rows the walk must return. Unit numbers need not match the host: 0x20 is
        // effects unit 3, yet Single Simul@FXU2 is listed, because that row carries 0x78, which
        // includes 0x20.
        std::vector<std::string> reached;
    } cases[] = {
        {kPanel,
         {"Engineering Setup@System@Format@Video Format@PNL2",
          "Engineering Setup@DCU2@Serial Port Assign@Name Set@12",
          "Option@Setup@Xpt@Assign@0@1", "Option@Setup@Xpt@Shift@4",
          "Engineering Setup@Panel@Xpt Assign@Table Select",
          "Engineering Setup@Panel@Xpt Assign@Name Export@Dest",
          "Engineering Setup@System@Start Up@Init Status@PNL1",
          "Engineering Setup@System@System Config@Switcher Assign@Single Simul@PNL0",
          "Engineering Setup@System@Install@Version@Comm02nd"}},
        {0x2,
         {"Engineering Setup@System@Format@Reference@SWR1",
          "Engineering Setup@Switcher@Config@User1-8 Config@User5", "Setup@Panel@Xpt Assign@Select",
          "Engineering Setup@Panel@Xpt Assign@Source@LCD Color",
          "Engineering Setup@System@Start Up@Setup@SWR1", "Engineering Setup@System@Install@Unit Config@CCR Config",
          "Engineering Setup@System@System Config@Switcher Assign@Single Simul@SWR1",
          "Engineering Setup@Switcher@Config@PGM Config@Bkgd@Bkgd2@Bkgd3"}},
        {0x4,
         {"Engineering Setup@Switcher@Config@User1-8 Config@User8",
          "Engineering Setup@Panel@Xpt Assign@Source@Name",
          "Engineering Setup@System@System Config@Switcher Assign@Single Simul@SWR2",
          "Engineering Setup@Switcher@Config@K-PVW Config@Bkgd@Bkgd4@Bkgd1"}},
        {0x20, {"Engineering Setup@System@Format@3D Mode@FXU3", "Engineering Setup@System@Start Up@Init Status@FXU3",
                "Engineering Setup@System@Start Up@Resume@FXU3",
                "Engineering Setup@System@System Config@Switcher Assign@Single Simul@FXU2"}},
    };
    for (const auto& c : cases) {
        // Rows are collected by address, since the walk returns a row and not its path. A set also
        // folds a row that is returned more than once into one entry.
        std::set<const CmdArg_t*> walked;
        // Each host gets a fresh walk from the root; continuing a used one would miss the rows
        // already passed.
        InitReadWalk* w = initread_walk_new(Topmenu_tbl());
        ClientReqData_t req;
        // The limit keeps a walk that never returns null from hanging the test. It is far above
        // the largest loop named here, the 8 x 1024 = 8192 wiring entries.
        for (int guard = 0; guard < 200000; ++guard) {
            const CmdArg_t* r = arg_table_search(w, c.hostbit, &req);
            if (!r) break;
            // Tests one bit instead of equality, because the mask may also hold other hosts and
            // loop bits: 0x586 & 0x2 is nonzero, so switcher 1 may take that row. EXPECT lets the
            // loop run on to the call that frees the walk.
            EXPECT_TRUE(r->initread_mask & c.hostbit) << r->name;
            walked.insert(r);
        }
        // Freed before the lookups below, because a failing ASSERT there returns from the test at
        // once and would leak the walk. The collected addresses are only compared from here on.
        initread_walk_free(w);
        for (const std::string& p : c.reached) {
            auto it = rows.find(p);
            // Must be an ASSERT, as the next line dereferences the iterator.
            ASSERT_NE(it, rows.end()) << p;
            // The host bit is printed in decimal, so a failure for 0x20 starts with 32.
            EXPECT_TRUE(walked.count(it->second)) << c.hostbit << " " << p;
        }
    }
}

}  // namespace
