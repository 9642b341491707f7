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

int g_calls;
int counted()
{
    return ++g_calls;
}
int countedBy(int n)
{
    return g_calls += n;
}
void seenValue(const char* value) { g_seen += std::string("v(") + value + ")"; }
void seenPath(const char* path, const char* value) { g_seen += std::string("p(") + path + "," + value + ")"; }

// Rows whose handlers get the whole path, and rows of a handler form with the table's own
// arguments: the adapters take what they are given and keep it from the rows below.
TEST(RoutesTest, AdaptersServeEveryHandlerForm)
{
    const routes::Route<routes::PathHandler> kPaths[] = {
        {"@Knob", routes::CONTAINS, routes::withPath<seenPath>},
        {"LOCAL", routes::CONTAINS, routes::ignore},
        {"X@", routes::PREFIX, routes::withValue<seenValue>},
    };
    const struct {
        const char* path;
        bool taken;
        const char* seen;
    } kCases[] = {
        {"Panel@Knob3", true, "p(Panel@Knob3,v)"},
        {"LOCAL@Panel@Knob3", true, "p(LOCAL@Panel@Knob3,v)"},  // the earlier row wins
        {"LOCAL@X@1", true, ""},
        {"X@1", true, "v(v)"},
        {"Y", false, ""},
    };
    for (const auto& c : kCases) {
        g_seen.clear();
        EXPECT_EQ(routes::dispatch(kPaths, c.path, c.path, "v"), c.taken) << c.path;
        EXPECT_EQ(g_seen, c.seen) << c.path;
    }

    struct Page {
        int shown;
    };
    const routes::Route<bool (*)(const char*, const Page&)> kButtons[] = {
        {"Count", routes::EXACT, routes::call<counted>},  // a result the row drops
        {"Ten", routes::EXACT, routes::callWith<countedBy, 10>},
    };
    g_calls = 0;
    const Page page{1};
    EXPECT_TRUE(routes::dispatch(kButtons, "Count", page));
    EXPECT_FALSE(routes::dispatch(kButtons, "Count@1", page));
    EXPECT_EQ(g_calls, 1);
    EXPECT_TRUE(routes::dispatch(kButtons, "Ten", page));
    EXPECT_EQ(g_calls, 11);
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
