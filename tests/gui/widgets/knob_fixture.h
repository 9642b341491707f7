#pragma once
// What the knob column tells the page, recorded by a page procedure, and helpers to turn the
// wheel at chosen click spacings. Shared by the knob column tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kw4harness.h"
#include "widget_fixture.h"
#include "widgets/nb.h"

namespace kfix {

struct KnobMsg {
    int type;
    long id;       // first argument
    long arg;      // second argument as a number
    double value;  // the f64 behind the second argument where it is a pointer
    long third;
    int protocol;  // GL_MM_Knob_Protcol while the message was delivered
    std::string text;
};

// Pages whose LMSG_KNOBVAR carries a pointer (the effects-unit wipe adjust page of the tests).
constexpr PageId kWipePage = 0x10060003;

inline std::vector<KnobMsg>& knobMessages()
{
    static std::vector<KnobMsg> m;
    return m;
}

inline int knobRecordProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    KnobMsg m{type, (long)ax, (long)bx, 0, (long)cx, GL_MM_Knob_Protcol, ""};
    switch (type) {
    case LMSG_KNOBFVAR:
    case LMSG_KNOBDIFF: m.value = *(const double*)bx; break;
    case LMSG_KNOBVAR:
        if (GL_NowPage == kWipePage && cx == 0)
            m.value = *(const double*)bx;
        break;
    case LMSG_KNOBCREATE: m.text = (const char*)bx; break;
    case LMSG_KNOBUPPER:
    case LMSG_KNOBLOWER:
    case LMSG_KNOBDEFAULT:
    case LMSG_KNOBLAYER: break;
    default: return 0;
    }
    knobMessages().push_back(m);
    return 0;
}

inline ProcDef& knobRecorder()
{
    static ProcDef p = {knobRecordProc, nullptr};
    return p;
}

inline std::vector<KnobMsg> knobOf(int type)
{
    std::vector<KnobMsg> out;
    for (auto& m : knobMessages())
        if (m.type == type)
            out.push_back(m);
    return out;
}

// Top of knob place p (1 to 5) and a point inside it.
inline int placeTop(int p) { return 82 * p + 45; }
constexpr int kKnobX = 750;

// The wheel's step depends on the spacing of clicks; each test starts far from any click of an
// earlier test (the column keeps its last click times for the whole run).
inline void freshClock()
{
    static uint32_t base = 200000000;
    base += 10000000;
    FakeClock::now = base;
}

inline void wheel(bool up, int place, uint32_t afterMs)
{
    FakeClock::now += afterMs;
    SendMessage(up ? MSG_WHEELUP : MSG_WHEELDOWN, kKnobX, placeTop(place) + 10, 0, 0);
}

// The value the knob shows, looked up by caption.
inline double shown(const char* caption)
{
    double v = -12345;
    char path[NB_PATH_SIZE];
    NB_GetKnob_info(caption, path, &v, sizeof path);
    return v;
}

}  // namespace kfix
