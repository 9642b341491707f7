#pragma once
// The effects-unit installation the FXU road tests share, as control lines for procsim:
// effects units 1 and 2 in this panel's system config (device slots 17 and 18 as hosts 3 and
// 4), their links open, single-processor mode, unit 1 channel 1 and unit 2 channel 2
// selected, the reference on unit 1 channel 1; and procsim's answer to them.
namespace road {
inline const char* const kFxuRoadUnits =
    "send panel 00 04 00 07 00 0A 80 08 01 11 03\nsend panel 00 04 00 06 00 0B 80 02 03 81\n"
    "send panel 00 04 00 07 00 0A 80 08 01 12 04\nsend panel 00 04 00 06 00 0B 80 02 04 81\n"
    "send panel 00 04 00 05 00 0A 80 07 00\nsend panel 00 04 00 07 00 08 80 00 00 00 21\n"
    "send panel 00 04 00 07 00 08 81 00 00 00 01";
inline const char* const kFxuRoadUnitsAnswer = "ok\nok\nok\nok\nok\nok\nok\n";
}  // namespace road
