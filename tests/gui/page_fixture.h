#pragma once
// One fixture for the page tests: the program state a test is given kept and put back when it
// ends, and the steps a test takes on a page (a tally from the engine, a button press, a knob
// turn, a row touch). Page groups' fixtures build on it and add only what their pages need.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/message.h"
#include "gui/widgets/widget_fixture.h"
#include "widgets/ls.h"

namespace pagefix {

// The rows of these page groups, one after the other, as a page table without its end mark.
inline std::vector<PageRecord> rowsOf(std::initializer_list<const PageRecord*> groups)
{
    std::vector<PageRecord> rows;
    for (const PageRecord* group : groups)
        for (const PageRecord* r = group; r->id != PAGE_END; ++r)
            rows.push_back(*r);
    return rows;
}

// A copy of an object of any kind the program keeps (a value, a record, an array of them,
// arrays of arrays), element by element so that records copy as records.
template <class T>
void copyInto(T& to, const T& from)
{
    to = from;
}
template <class T, std::size_t N>
void copyInto(T (&to)[N], const T (&from)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        copyInto(to[i], from[i]);
}

// The objects it is given as they were then, put back (last kept first) by restore() or when
// it goes. The copies live on the heap: the device tables are large.
class Kept {
public:
    Kept() = default;
    template <class... T>
    explicit Kept(T&... objects)
    {
        keep(objects...);
    }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() { restore(); }

    template <class... T>
    void keep(T&... objects)
    {
        (keepOne(objects), ...);
    }
    // Puts the objects back as they were (last kept first) and lets them go.
    void restore()
    {
        putBack();
        back_.clear();
    }
    // Puts them back and keeps the copies, for a fixture that returns to them more than once.
    void putBack() const
    {
        for (auto it = back_.rbegin(); it != back_.rend(); ++it)
            (*it)();
    }

private:
    template <class T>
    struct Box {
        T value;
    };
    template <class T>
    void keepOne(T& object)
    {
        auto saved = std::make_shared<Box<T>>();
        copyInto(saved->value, object);
        T* at = &object;
        back_.push_back([at, saved] { copyInto(*at, saved->value); });
    }
    std::vector<std::function<void()>> back_;
};

// A page test in a started kw4: what keep() is given goes back before the page table does.
class PageFixture : public wfix::PageObjectTest {
protected:
    using PageObjectTest::PageObjectTest;

    template <class... T>
    void keep(T&... objects)
    {
        given_.keep(objects...);
    }
    void TearDown() override
    {
        given_.restore();
        PageObjectTest::TearDown();
    }
    // The end of a test whose page still reads the kept state as it goes (its subscriptions,
    // its last lines): the page left first, what keep() was given put back after.
    void leaveThenRestore()
    {
        PageObjectTest::TearDown();
        given_.restore();
    }

    // A tally line from the engine for this path.
    static void tally(const std::string& path, const std::string& value)
    {
        PageObjectTest::tally(path.c_str(), value.c_str());
    }
    // A press of the button at this path with this value, as the panel's buttons report it
    // (most page buttons report none).
    static void press(const std::string& path, const std::string& value = "")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
    }
    // A turn of the knob with this id to this value.
    static void turn(int id, int value) { SendMessage(LMSG_KNOBVAR, id, value, 0, 0); }
    // A touch on a row of a list, as the list reports it: it marks the row first.
    static void touchRow(int list, int row, int column = 0)
    {
        LS_SetNowLine(list, row);
        pick(list, row, column);
    }
    // The list's report of a row alone, the row not marked: a row past the end reaches the
    // page as it is.
    static void pick(int list, int row, int column = 0) { SendMessage(LMSG_LISTSEL, list, row, column, 0); }

    Kept given_;
};

}  // namespace pagefix
