// Key-frame path rows of the switcher: "Key Frame@Path", a level for the key-frame region (aid:
// P/P 1, M/E-1 to M/E-3 2 to 4, User1 to User8 5 to 12) and one for the parameter group
// (num_arg1), each with the crosspoint path, the hue path, the curve and the spline's tension,
// bias and continuity where the group has them.
//
// Parameter groups: "All" 255 for the region, "Wipe" 102, and per key "All" 201 to 204, "Fill"
// 137 + 4k, "Source" 138 + 4k, "Proc" 18 + k (k 0 to 3).
#include "menus/swr/hd_kframe.h"
#include "menus/swr/rows.h"

namespace {

enum : int16_t { kScvSpline = 65 };
enum : uint16_t { kPathType = 0x41, kXptType = 0x43, kCurveParam = 0x69 };

#define OWN(name, common, cmd1, cmd2, enc, dec, scv) SWR_ROW(name, common, cmd1, cmd2, enc, dec, scv)
#define OWN_SUB(name, common, cmd1, cmd2, enc, dec, scv, sub) \
    MENU_ROW(name, common, cmd1, cmd2, sub, enc, dec, scv)

#define SPLINE_ROW(name, n) \
    OWN(name, CW(CW_NUMARG2, n), kCurveParam, 0, qlx_enc_keyframe_curve_param, qlx_dec_keyframe_curve_param, kScvSpline)
const CmdArg_t kSplineValues[] = {
    SPLINE_ROW("Tens", 1), SPLINE_ROW("Bias", 2), SPLINE_ROW("Cont", 3), SWR_END,
};
const CmdArg_t kSpline[] = {
    SWR_NODE("Spline", 0, kSplineValues),
    SWR_END,
};
#define XPT_ROW OWN("Xpt", 0, kXptType, 0, qlx_enc_byte_keyframe_path, qlx_dec_byte_keyframe_path, -1)
#define HUE_ROW OWN("Hue", CW(CW_NUMARG2, 2), kPathType, 0, qlx_enc_byte_keyframe_path, qlx_dec_byte_keyframe_path, -1)
#define CURVE_ROW OWN("Curve", CW(CW_NUMARG2, 3), kPathType, 0, qlx_enc_byte_keyframe_path, qlx_dec_byte_keyframe_path, -1)
#define CURVE_SPLINE_ROW \
    OWN_SUB("Curve", CW(CW_NUMARG2, 3), kPathType, 0, qlx_enc_byte_keyframe_path, qlx_dec_byte_keyframe_path, -1, kSpline)

const CmdArg_t kAllRows[] = {XPT_ROW, HUE_ROW, CURVE_SPLINE_ROW, SWR_END};
const CmdArg_t kSplineOnly[] = {CURVE_SPLINE_ROW, SWR_END};
const CmdArg_t kFillRows[] = {XPT_ROW, HUE_ROW, CURVE_ROW, SWR_END};
const CmdArg_t kSourceRows[] = {XPT_ROW, CURVE_ROW, SWR_END};
const CmdArg_t kProcRows[] = {HUE_ROW, CURVE_SPLINE_ROW, SWR_END};

#define P(name, n, rows) SWR_NODE(name, CW(CW_NUMARG1, n), rows)
#define KEY_PARAMS(k)                                                                        \
    const CmdArg_t kKey##k[] = {P("All", 201 + k, kAllRows), P("Fill", 137 + 4 * k, kFillRows), \
                                P("Source", 138 + 4 * k, kSourceRows),                       \
                                P("Proc", 18 + k, kProcRows), SWR_END}
KEY_PARAMS(0);
KEY_PARAMS(1);
KEY_PARAMS(2);
KEY_PARAMS(3);

const CmdArg_t kRegionParams[] = {
    P("All", 255, kAllRows),
    P("Wipe", 102, kSplineOnly),
    SWR_NODE("Key1", 0, kKey0),
    SWR_NODE("Key2", 0, kKey1),
    SWR_NODE("Key3", 0, kKey2),
    SWR_NODE("Key4", 0, kKey3),
    SWR_END,
};

#define REGION(name, aid) SWR_NODE(name, CW(CW_AID, aid), kRegionParams)
const CmdArg_t kRegions[] = {
    REGION("P/P", 1), REGION("M/E-1", 2), REGION("M/E-2", 3), REGION("M/E-3", 4),
    REGION("User1", 5), REGION("User2", 6), REGION("User3", 7), REGION("User4", 8),
    REGION("User5", 9), REGION("User6", 10), REGION("User7", 11), REGION("User8", 12),
    SWR_END,
};
const CmdArg_t kKeyFrame[] = {
    SWR_NODE("Path", 0, kRegions),
    SWR_END,
};
const CmdArg_t kRoot[] = {
    SWR_NODE("Key Frame", 0, kKeyFrame),
    SWR_END,
};

}  // namespace

TreeArea gSwrKeyFrameArea("", kRoot);
