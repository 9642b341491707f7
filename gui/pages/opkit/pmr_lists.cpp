// The value lists of the macro file: row 0 the header, the words in order, -1 the end.
#include "pages/opkit/pmr.h"

// Plain data tables, one for a parameter's choices, in the shape that PmrParam.list points to;
// there is no code here. In each list a row's number equals its array index, so a word can be
// reached by either, and an added word needs the next free number ahead of the -1 row. The end row
// has a null word, so a walk must test the number before it touches the text. Numbers belong to
// their own list: the same word can carry another number in a sibling list, so carry a choice
// between lists by its word.
PmrWord PMR_ME[] = {
    {0, "ME", 1}, {1, "ME1", 1}, {2, "ME2", 1}, {3, "ME3", 1},
    {4, "PP", 1}, {-1, nullptr, 0},
};
// Three runs of four in the order ME1, ME2, ME3, PP: main at 1, Sub at 5, Main&Sub at 9. ME3 is 3,
// ME3Sub is 3 + 4 = 7 and ME3Main&Sub is 3 + 8 = 11. The first four rows match PMR_ME, so those
// numbers mean the same in both lists.
PmrWord PMR_ME_MP2[] = {
    {0, "ME", 1}, {1, "ME1", 1}, {2, "ME2", 1}, {3, "ME3", 1},
    {4, "PP", 1}, {5, "ME1Sub", 1}, {6, "ME2Sub", 1}, {7, "ME3Sub", 1},
    {8, "PPSub", 1}, {9, "ME1Main&Sub", 1}, {10, "ME2Main&Sub", 1}, {11, "ME3Main&Sub", 1},
    {12, "PPMain&Sub", 1}, {-1, nullptr, 0},
};
// The first eight choices of PMR_ME_MP2 with the same numbers; the combined Main&Sub words are not
// offered.
PmrWord PMR_ME_MP2_WipeFXU[] = {
    {0, "ME", 1}, {1, "ME1", 1}, {2, "ME2", 1}, {3, "ME3", 1},
    {4, "PP", 1}, {5, "ME1Sub", 1}, {6, "ME2Sub", 1}, {7, "ME3Sub", 1},
    {8, "PPSub", 1}, {-1, nullptr, 0},
};
// A key's source row lies four after the key itself: Key3 is 5 and Key3Source is 9.
PmrWord PMR_MEBus[] = {
    {0, "MEBus", 1}, {1, "A", 1}, {2, "B", 1}, {3, "Key1", 1},
    {4, "Key2", 1}, {5, "Key3", 1}, {6, "Key4", 1}, {7, "Key1Source", 1},
    {8, "Key2Source", 1}, {9, "Key3Source", 1}, {10, "Key4Source", 1}, {11, "Utility1", 1},
    {12, "Utility2", 1}, {13, "FXUExternalVideo", 1}, {-1, nullptr, 0},
};
PmrWord PMR_VideoKey[] = {
    {0, "VideoKey", 1}, {1, "Video", 1}, {2, "Key", 1}, {-1, nullptr, 0},
};
// The combined choice is a word with its own number, 4, not a sum or bit mask of Dissolve (2) and
// AutoTransition (3).
PmrWord PMR_Attribute[] = {
    {0, "Attribute", 1}, {1, "Off", 1}, {2, "Dissolve", 1}, {3, "AutoTransition", 1},
    {4, "Dissolve&AutoTransition", 1}, {-1, nullptr, 0},
};
PmrWord PMR_Bank[] = {
    {0, "Bank", 1}, {1, "Bank1", 1}, {2, "Bank2", 1}, {3, "Bank3", 1},
    {4, "Bank4", 1}, {5, "Bank5", 1}, {-1, nullptr, 0},
};
PmrWord PMR_Key[] = {
    {0, "Key", 1}, {1, "Key1", 1}, {2, "Key2", 1}, {3, "Key3", 1},
    {4, "Key4", 1}, {-1, nullptr, 0},
};
// Shares the header word with PMR_Direction_KTT but spells its choices ToOn and ToOff, so the
// header alone does not tell which words are valid.
PmrWord PMR_Direction[] = {
    {0, "Direction", 1}, {1, "ToOn", 1}, {2, "ToOff", 1}, {3, "Any", 1},
    {-1, nullptr, 0},
};
// Same numbers as PMR_Direction, but the words are On and Off; a macro's text has to use the
// spelling of the list its symbol is bound to.
PmrWord PMR_Direction_KTT[] = {
    {0, "Direction", 1}, {1, "On", 1}, {2, "Off", 1}, {3, "Any", 1},
    {-1, nullptr, 0},
};
// The choices of PMR_Direction under another header.
PmrWord PMR_Status[] = {
    {0, "Status", 1}, {1, "ToOn", 1}, {2, "ToOff", 1}, {3, "Any", 1},
    {-1, nullptr, 0},
};
// Two runs in one list: devices 1 to 12 stand at their own number, and frame memory clip n stands
// at 12 + n, so FrameMemory3Clip is 15. The device choices are digit strings, not integers.
PmrWord PMR_Device[] = {
    {0, "Device", 1}, {1, "1", 1}, {2, "2", 1}, {3, "3", 1},
    {4, "4", 1}, {5, "5", 1}, {6, "6", 1}, {7, "7", 1},
    {8, "8", 1}, {9, "9", 1}, {10, "10", 1}, {11, "11", 1},
    {12, "12", 1}, {13, "FrameMemory1Clip", 1}, {14, "FrameMemory2Clip", 1}, {15, "FrameMemory3Clip", 1},
    {16, "FrameMemory4Clip", 1}, {17, "FrameMemory5Clip", 1}, {18, "FrameMemory6Clip", 1}, {19, "FrameMemory7Clip", 1},
    {20, "FrameMemory8Clip", 1}, {-1, nullptr, 0},
};
// The device run of PMR_Device without the clips; the numbers 1 to 12 agree in both lists.
PmrWord PMR_DeviceNum[] = {
    {0, "Device", 1}, {1, "1", 1}, {2, "2", 1}, {3, "3", 1},
    {4, "4", 1}, {5, "5", 1}, {6, "6", 1}, {7, "7", 1},
    {8, "8", 1}, {9, "9", 1}, {10, "10", 1}, {11, "11", 1},
    {12, "12", 1}, {-1, nullptr, 0},
};
// The clip run of PMR_Device counted again from 1: FrameMemory3Clip is 3 here and 15 there, so a
// row number must not be passed between the two.
PmrWord PMR_DeviceFM[] = {
    {0, "Device", 1}, {1, "FrameMemory1Clip", 1}, {2, "FrameMemory2Clip", 1}, {3, "FrameMemory3Clip", 1},
    {4, "FrameMemory4Clip", 1}, {5, "FrameMemory5Clip", 1}, {6, "FrameMemory6Clip", 1}, {7, "FrameMemory7Clip", 1},
    {8, "FrameMemory8Clip", 1}, {-1, nullptr, 0},
};
PmrWord PMR_Mode[] = {
    {0, "Mode", 1}, {1, "Normal", 1}, {2, "Recue", 1}, {3, "Loop", 1},
    {-1, nullptr, 0},
};
PmrWord PMR_Level[] = {
    {0, "Level", 1}, {1, "1", 1}, {2, "2", 1}, {3, "3", 1},
    {4, "4", 1}, {5, "5", 1}, {6, "6", 1}, {7, "7", 1},
    {8, "8", 1}, {-1, nullptr, 0},
};
// From row 7 on, the clips go in pairs of frame memories: pair p is at 6 + p, so FM5&6Clip, the
// third pair, is 9.
PmrWord PMR_TransitionType[] = {
    {0, "TransitionType", 1}, {1, "Mix", 1}, {2, "NAM", 1}, {3, "SuperMix", 1},
    {4, "PresetColorMix", 1}, {5, "Wipe", 1}, {6, "FXUWipe", 1}, {7, "FM1&2Clip", 1},
    {8, "FM3&4Clip", 1}, {9, "FM5&6Clip", 1}, {10, "FM7&8Clip", 1}, {-1, nullptr, 0},
};
// A shorter set for keys with its own numbering: Wipe is 2 here but 5 in PMR_TransitionType, and
// Cut exists only in this list.
PmrWord PMR_KeyTransitionType[] = {
    {0, "KeyTransitionType", 1}, {1, "Mix", 1}, {2, "Wipe", 1}, {3, "FXUWIpe", 1},
    {4, "Cut", 1}, {-1, nullptr, 0},
};
// The first of the On/Off lists. They hold the same choices and differ in the header word, which
// names the parameter. Off is 2, not 0, because 0 is taken by the header row; do not use the
// number as a truth value.
PmrWord PMR_OnOff_All[] = {
    {0, "All", 1}, {1, "On", 1}, {2, "Off", 1}, {-1, nullptr, 0},
};
PmrWord PMR_OnOff_KeyPriority[] = {
    {0, "KeyPriority", 1}, {1, "On", 1}, {2, "Off", 1}, {-1, nullptr, 0},
};
PmrWord PMR_OnOff_BKGD[] = {
    {0, "BKGD", 1}, {1, "On", 1}, {2, "Off", 1}, {-1, nullptr, 0},
};
PmrWord PMR_OnOff_Key1[] = {
    {0, "Key1", 1}, {1, "On", 1}, {2, "Off", 1}, {-1, nullptr, 0},
};
PmrWord PMR_OnOff_Key2[] = {
    {0, "Key2", 1}, {1, "On", 1}, {2, "Off", 1}, {-1, nullptr, 0},
};
PmrWord PMR_OnOff_Key3[] = {
    {0, "Key3", 1}, {1, "On", 1}, {2, "Off", 1}, {-1, nullptr, 0},
};
PmrWord PMR_OnOff_Key4[] = {
    {0, "Key4", 1}, {1, "On", 1}, {2, "Off", 1}, {-1, nullptr, 0},
};
PmrWord PMR_OnOff_FMLoopMode[] = {
    {0, "FMLoopMode", 1}, {1, "On", 1}, {2, "Off", 1}, {-1, nullptr, 0},
};
PmrWord PMR_UtilityModule[] = {
    {0, "UtilityModule", 1}, {1, "UserPrefs", 1}, {2, "UtilityBox", 1}, {-1, nullptr, 0},
};
// On and Off keep the numbers of the On/Off lists, and Current is added as a third choice.
PmrWord PMR_UtilityStatus[] = {
    {0, "UtilityStatus", 1}, {1, "On", 1}, {2, "Off", 1}, {3, "Current", 1},
    {-1, nullptr, 0},
};
PmrWord PMR_ClipType[] = {
    {0, "ClipType", 1}, {1, "Pair", 1}, {2, "Single", 1}, {-1, nullptr, 0},
};
// Runs of buses at fixed offsets: AuxN is at N + 1 because EditPreview comes first, MonitorN at 49
// + N, FrameMemoryN at 57 + N. The four FXU runs of eight start at 60 (Video), 68 (Key), 76
// (Video2nd) and 84 (Key2nd), so FXU3Key is 67 + 3 = 70. A row put in the middle shifts the later
// runs, and the numbers must be redone with it.
PmrWord PMR_AuxBus[] = {
    {0, "AuxBus", 1}, {1, "EditPreview", 1}, {2, "Aux1", 1}, {3, "Aux2", 1},
    {4, "Aux3", 1}, {5, "Aux4", 1}, {6, "Aux5", 1}, {7, "Aux6", 1},
    {8, "Aux7", 1}, {9, "Aux8", 1}, {10, "Aux9", 1}, {11, "Aux10", 1},
    {12, "Aux11", 1}, {13, "Aux12", 1}, {14, "Aux13", 1}, {15, "Aux14", 1},
    {16, "Aux15", 1}, {17, "Aux16", 1}, {18, "Aux17", 1}, {19, "Aux18", 1},
    {20, "Aux19", 1}, {21, "Aux20", 1}, {22, "Aux21", 1}, {23, "Aux22", 1},
    {24, "Aux23", 1}, {25, "Aux24", 1}, {26, "Aux25", 1}, {27, "Aux26", 1},
    {28, "Aux27", 1}, {29, "Aux28", 1}, {30, "Aux29", 1}, {31, "Aux30", 1},
    {32, "Aux31", 1}, {33, "Aux32", 1}, {34, "Aux33", 1}, {35, "Aux34", 1},
    {36, "Aux35", 1}, {37, "Aux36", 1}, {38, "Aux37", 1}, {39, "Aux38", 1},
    {40, "Aux39", 1}, {41, "Aux40", 1}, {42, "Aux41", 1}, {43, "Aux42", 1},
    {44, "Aux43", 1}, {45, "Aux44", 1}, {46, "Aux45", 1}, {47, "Aux46", 1},
    {48, "Aux47", 1}, {49, "Aux48", 1}, {50, "Monitor1", 1}, {51, "Monitor2", 1},
    {52, "Monitor3", 1}, {53, "Monitor4", 1}, {54, "Monitor5", 1}, {55, "Monitor6", 1},
    {56, "Monitor7", 1}, {57, "Monitor8", 1}, {58, "FrameMemory1", 1}, {59, "FrameMemory2", 1},
    {60, "FXU1Video", 1}, {61, "FXU2Video", 1}, {62, "FXU3Video", 1}, {63, "FXU4Video", 1},
    {64, "FXU5Video", 1}, {65, "FXU6Video", 1}, {66, "FXU7Video", 1}, {67, "FXU8Video", 1},
    {68, "FXU1Key", 1}, {69, "FXU2Key", 1}, {70, "FXU3Key", 1}, {71, "FXU4Key", 1},
    {72, "FXU5Key", 1}, {73, "FXU6Key", 1}, {74, "FXU7Key", 1}, {75, "FXU8Key", 1},
    {76, "FXU1Video2nd", 1}, {77, "FXU2Video2nd", 1}, {78, "FXU3Video2nd", 1}, {79, "FXU4Video2nd", 1},
    {80, "FXU5Video2nd", 1}, {81, "FXU6Video2nd", 1}, {82, "FXU7Video2nd", 1}, {83, "FXU8Video2nd", 1},
    {84, "FXU1Key2nd", 1}, {85, "FXU2Key2nd", 1}, {86, "FXU3Key2nd", 1}, {87, "FXU4Key2nd", 1},
    {88, "FXU5Key2nd", 1}, {89, "FXU6Key2nd", 1}, {90, "FXU7Key2nd", 1}, {91, "FXU8Key2nd", 1},
    {92, "FXUUtility1", 1}, {93, "FXUUtility2", 1}, {94, "CCR1", 1}, {95, "CCR2", 1},
    {-1, nullptr, 0},
};
// PMR_AuxBus with the eight monitor rows taken out. Numbers up to Aux48 (49) agree; everything
// after is lower by 8, so FrameMemory1 goes from 58 to 50 and CCR2 from 95 to 87. A number
// remembered from one list names another bus, or none, in the other, while the word stays right. A
// bus added to one list usually has to be added here too.
PmrWord PMR_AuxBus_NoMon[] = {
    {0, "AuxBus", 1}, {1, "EditPreview", 1}, {2, "Aux1", 1}, {3, "Aux2", 1},
    {4, "Aux3", 1}, {5, "Aux4", 1}, {6, "Aux5", 1}, {7, "Aux6", 1},
    {8, "Aux7", 1}, {9, "Aux8", 1}, {10, "Aux9", 1}, {11, "Aux10", 1},
    {12, "Aux11", 1}, {13, "Aux12", 1}, {14, "Aux13", 1}, {15, "Aux14", 1},
    {16, "Aux15", 1}, {17, "Aux16", 1}, {18, "Aux17", 1}, {19, "Aux18", 1},
    {20, "Aux19", 1}, {21, "Aux20", 1}, {22, "Aux21", 1}, {23, "Aux22", 1},
    {24, "Aux23", 1}, {25, "Aux24", 1}, {26, "Aux25", 1}, {27, "Aux26", 1},
    {28, "Aux27", 1}, {29, "Aux28", 1}, {30, "Aux29", 1}, {31, "Aux30", 1},
    {32, "Aux31", 1}, {33, "Aux32", 1}, {34, "Aux33", 1}, {35, "Aux34", 1},
    {36, "Aux35", 1}, {37, "Aux36", 1}, {38, "Aux37", 1}, {39, "Aux38", 1},
    {40, "Aux39", 1}, {41, "Aux40", 1}, {42, "Aux41", 1}, {43, "Aux42", 1},
    {44, "Aux43", 1}, {45, "Aux44", 1}, {46, "Aux45", 1}, {47, "Aux46", 1},
    {48, "Aux47", 1}, {49, "Aux48", 1}, {50, "FrameMemory1", 1}, {51, "FrameMemory2", 1},
    {52, "FXU1Video", 1}, {53, "FXU2Video", 1}, {54, "FXU3Video", 1}, {55, "FXU4Video", 1},
    {56, "FXU5Video", 1}, {57, "FXU6Video", 1}, {58, "FXU7Video", 1}, {59, "FXU8Video", 1},
    {60, "FXU1Key", 1}, {61, "FXU2Key", 1}, {62, "FXU3Key", 1}, {63, "FXU4Key", 1},
    {64, "FXU5Key", 1}, {65, "FXU6Key", 1}, {66, "FXU7Key", 1}, {67, "FXU8Key", 1},
    {68, "FXU1Video2nd", 1}, {69, "FXU2Video2nd", 1}, {70, "FXU3Video2nd", 1}, {71, "FXU4Video2nd", 1},
    {72, "FXU5Video2nd", 1}, {73, "FXU6Video2nd", 1}, {74, "FXU7Video2nd", 1}, {75, "FXU8Video2nd", 1},
    {76, "FXU1Key2nd", 1}, {77, "FXU2Key2nd", 1}, {78, "FXU3Key2nd", 1}, {79, "FXU4Key2nd", 1},
    {80, "FXU5Key2nd", 1}, {81, "FXU6Key2nd", 1}, {82, "FXU7Key2nd", 1}, {83, "FXU8Key2nd", 1},
    {84, "FXUUtility1", 1}, {85, "FXUUtility2", 1}, {86, "CCR1", 1}, {87, "CCR2", 1},
    {-1, nullptr, 0},
};
// The ME rows come first, then UserN at 4 + N, FXUN at 12 + N, the three single rows Router, PBus
// and GPI at 21 to 23, DeviceN at 23 + N, and Current last. Device5 is therefore 28.
PmrWord PMR_Region[] = {
    {0, "Region", 1}, {1, "ME1", 1}, {2, "ME2", 1}, {3, "ME3", 1},
    {4, "PP", 1}, {5, "User1", 1}, {6, "User2", 1}, {7, "User3", 1},
    {8, "User4", 1}, {9, "User5", 1}, {10, "User6", 1}, {11, "User7", 1},
    {12, "User8", 1}, {13, "FXU1", 1}, {14, "FXU2", 1}, {15, "FXU3", 1},
    {16, "FXU4", 1}, {17, "FXU5", 1}, {18, "FXU6", 1}, {19, "FXU7", 1},
    {20, "FXU8", 1}, {21, "Router", 1}, {22, "PBus", 1}, {23, "GPI", 1},
    {24, "Device1", 1}, {25, "Device2", 1}, {26, "Device3", 1}, {27, "Device4", 1},
    {28, "Device5", 1}, {29, "Device6", 1}, {30, "Device7", 1}, {31, "Device8", 1},
    {32, "Device9", 1}, {33, "Device10", 1}, {34, "Device11", 1}, {35, "Device12", 1},
    {36, "Current", 1}, {-1, nullptr, 0},
};
// PMR_Region with four Sub rows put in after PP, which moves all later rows up by 4: User1 goes
// from 5 to 9 and Current from 36 to 40. Only ME1 to PP keep their number.
PmrWord PMR_Region_MP2[] = {
    {0, "Region", 1}, {1, "ME1", 1}, {2, "ME2", 1}, {3, "ME3", 1},
    {4, "PP", 1}, {5, "ME1Sub", 1}, {6, "ME2Sub", 1}, {7, "ME3Sub", 1},
    {8, "PPSub", 1}, {9, "User1", 1}, {10, "User2", 1}, {11, "User3", 1},
    {12, "User4", 1}, {13, "User5", 1}, {14, "User6", 1}, {15, "User7", 1},
    {16, "User8", 1}, {17, "FXU1", 1}, {18, "FXU2", 1}, {19, "FXU3", 1},
    {20, "FXU4", 1}, {21, "FXU5", 1}, {22, "FXU6", 1}, {23, "FXU7", 1},
    {24, "FXU8", 1}, {25, "Router", 1}, {26, "PBus", 1}, {27, "GPI", 1},
    {28, "Device1", 1}, {29, "Device2", 1}, {30, "Device3", 1}, {31, "Device4", 1},
    {32, "Device5", 1}, {33, "Device6", 1}, {34, "Device7", 1}, {35, "Device8", 1},
    {36, "Device9", 1}, {37, "Device10", 1}, {38, "Device11", 1}, {39, "Device12", 1},
    {40, "Current", 1}, {-1, nullptr, 0},
};
// PMR_Region_MP2 cut off after Router, so the numbers 1 to 25 still agree with it. PBus, GPI, the
// devices and Current cannot be chosen from this list.
PmrWord PMR_Region_SS_MP2[] = {
    {0, "Region", 1}, {1, "ME1", 1}, {2, "ME2", 1}, {3, "ME3", 1},
    {4, "PP", 1}, {5, "ME1Sub", 1}, {6, "ME2Sub", 1}, {7, "ME3Sub", 1},
    {8, "PPSub", 1}, {9, "User1", 1}, {10, "User2", 1}, {11, "User3", 1},
    {12, "User4", 1}, {13, "User5", 1}, {14, "User6", 1}, {15, "User7", 1},
    {16, "User8", 1}, {17, "FXU1", 1}, {18, "FXU2", 1}, {19, "FXU3", 1},
    {20, "FXU4", 1}, {21, "FXU5", 1}, {22, "FXU6", 1}, {23, "FXU7", 1},
    {24, "FXU8", 1}, {25, "Router", 1}, {-1, nullptr, 0},
};
// PMR_Region_MP2 without Router and Current. Leaving out Router closes the gap at 25, so PBus
// moves from 26 to 25 and Device1 from 28 to 27; up to FXU8 (24) the numbers agree.
PmrWord PMR_Region_TL_MP2[] = {
    {0, "Region", 1}, {1, "ME1", 1}, {2, "ME2", 1}, {3, "ME3", 1},
    {4, "PP", 1}, {5, "ME1Sub", 1}, {6, "ME2Sub", 1}, {7, "ME3Sub", 1},
    {8, "PPSub", 1}, {9, "User1", 1}, {10, "User2", 1}, {11, "User3", 1},
    {12, "User4", 1}, {13, "User5", 1}, {14, "User6", 1}, {15, "User7", 1},
    {16, "User8", 1}, {17, "FXU1", 1}, {18, "FXU2", 1}, {19, "FXU3", 1},
    {20, "FXU4", 1}, {21, "FXU5", 1}, {22, "FXU6", 1}, {23, "FXU7", 1},
    {24, "FXU8", 1}, {25, "PBus", 1}, {26, "GPI", 1}, {27, "Device1", 1},
    {28, "Device2", 1}, {29, "Device3", 1}, {30, "Device4", 1}, {31, "Device5", 1},
    {32, "Device6", 1}, {33, "Device7", 1}, {34, "Device8", 1}, {35, "Device9", 1},
    {36, "Device10", 1}, {37, "Device11", 1}, {38, "Device12", 1}, {-1, nullptr, 0},
};
// The choice here is a prompt for a value the operator supplies, not a word from a fixed set. Such
// a row must not be taken for the parameter's value itself.
PmrWord PMR_Xpt[] = {
    {0, "Xpt", 1}, {1, "Input Xpt No", 1}, {-1, nullptr, 0},
};
// With Current in front, the prompt is row 2, while in PMR_Xpt it is row 1. Whether a choice needs
// typed input therefore cannot be told from its number alone.
PmrWord PMR_ABusXpt[] = {
    {0, "ABusXpt", 1}, {1, "Current", 1}, {2, "Input Xpt No", 1}, {-1, nullptr, 0},
};
PmrWord PMR_BBusXpt[] = {
    {0, "BBusXpt", 1}, {1, "Current", 1}, {2, "Input Xpt No", 1}, {-1, nullptr, 0},
};
// Current is 1 and the typed frame count is 2; PMR_Time_Pause has the same header but another
// numbering.
PmrWord PMR_Time[] = {
    {0, "Time", 1}, {1, "Current", 1}, {2, "Input Frame", 1}, {-1, nullptr, 0},
};
// A pause offers no Current, so the prompt moves up to row 1.
PmrWord PMR_Time_Pause[] = {
    {0, "Time", 1}, {1, "Input Frame", 1}, {-1, nullptr, 0},
};
// Laid out like PMR_Time, with a timecode to type instead of a frame count.
PmrWord PMR_Timecode[] = {
    {0, "Timecode", 1}, {1, "Current", 1}, {2, "Input Timecode", 1}, {-1, nullptr, 0},
};
PmrWord PMR_File[] = {
    {0, "File", 1}, {1, "Input Filename", 1}, {-1, nullptr, 0},
};
PmrWord PMR_Register[] = {
    {0, "Register", 1}, {1, "Input Register No", 1}, {-1, nullptr, 0},
};
PmrWord PMR_Button[] = {
    {0, "Button", 1}, {1, "Input Button No", 1}, {-1, nullptr, 0},
};
PmrWord PMR_Source[] = {
    {0, "Source", 1}, {1, "Input Source No", 1}, {-1, nullptr, 0},
};
PmrWord PMR_DestinationButton[] = {
    {0, "DestinationButton", 1}, {1, "Input Dest Button No", 1}, {-1, nullptr, 0},
};
// The header word is KeyBusButton, longer than the array's name; the prompt is the same as in
// PMR_Button, so the header is what tells the two apart.
PmrWord PMR_KeyBusBtn[] = {
    {0, "KeyBusButton", 1}, {1, "Input Button No", 1}, {-1, nullptr, 0},
};
PmrWord PMR_Clip[] = {
    {0, "Clip", 1}, {1, "Input Clipname", 1}, {-1, nullptr, 0},
};

