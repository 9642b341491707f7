// A floor's library linked whole with only the floors below it: this program exists to be
// linked (every symbol the floor uses must come from below), and running it says so.
#include <cstdio>

int main()
{
    std::puts("linked");
    return 0;
}
