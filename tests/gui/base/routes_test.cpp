// Routers as tables: the rows are tried in order, by equal text, leading text or text anywhere;
// a handler that does not take the message lets the rows after it try.
#include <gtest/gtest.h>

#include <string>

#include "base/routes.h"

namespace {

std::string g_seen;

template <char Tag, bool Takes>
bool mark(const char* rest, const char* value)
{
    g_seen += std::string(1, Tag) + "(" + rest + "," + value + ")";
    return Takes;
}

using Handler = bool (*)(const char*, const char*);
const routes::Route<Handler> kTable[] = {
    {"A@B", routes::EXACT, mark<'e', true>},
    {"A@B@", routes::PREFIX, mark<'p', false>},  // declines: the rows below try
    {"A@", routes::PREFIX, mark<'q', true>},
    {"@Z", routes::CONTAINS, mark<'c', true>},
};

TEST(RoutesTest, RowsAreTriedInOrderUntilOneTakesTheMessage)
{
    const struct {
        const char* path;
        bool taken;
        const char* seen;
    } kCases[] = {
        {"A@B", true, "e(,v)"},              // equal text: nothing follows
        {"A@B@7", true, "p(7,v)q(B@7,v)"},   // the declining row, then the next that matches
        {"A@C", true, "q(C,v)"},
        {"X@Z@Y", true, "c(@Y,v)"},          // text anywhere: what follows it
        {"A@Z", true, "q(Z,v)"},             // the first row that takes it ends the walk
        {"B", false, ""},
        {"", false, ""},
    };
    for (const auto& c : kCases) {
        g_seen.clear();
        EXPECT_EQ(routes::dispatch(kTable, c.path, "v"), c.taken) << c.path;
        EXPECT_EQ(g_seen, c.seen) << c.path;
    }
}

TEST(RoutesTest, FindGivesTheFirstMatchingRowAndWhatFollowsItsText)
{
    const char* rest = nullptr;
    EXPECT_EQ(routes::find(kTable, "A@B@9", &rest), &kTable[1]);
    EXPECT_STREQ(rest, "9");
    EXPECT_EQ(routes::find(kTable, "Q"), nullptr);
}

TEST(RoutesTest, NumberedTakesOnlyADecimalInRange)
{
    const struct {
        const char* text;
        int max, want;
    } kCases[] = {{"1", 8, 1}, {"8", 8, 8}, {"9", 8, 0}, {"0", 8, 0}, {"", 8, 0},
                  {"2x", 8, 0}, {"-1", 8, 0}, {"02", 2, 2}};
    for (const auto& c : kCases)
        EXPECT_EQ(routes::numbered(c.text, c.max), c.want) << c.text;
}

}  // namespace
