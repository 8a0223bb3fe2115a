#pragma once
// Readable names for the rows of a table of cases: the row's label with everything that is
// not a letter or a digit made an underscore.

#include <cctype>
#include <string>

#include <gtest/gtest.h>

inline std::string CaseName(const std::string& label)
{
    std::string name;
    for (char c : label)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// For INSTANTIATE_TEST_SUITE_P over rows that have a `label`.
struct ByLabel {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return CaseName(info.param.label);
    }
};
