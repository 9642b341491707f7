#pragma once
// A parameterised test's name from its case's "name" text: its letters and digits only.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

struct NamedParam {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& i) const
    {
        std::string n;
        for (const char* c = i.param.name; *c; ++c)
            if (isalnum((unsigned char)*c))
                n += *c;
        return n;
    }
};
