#pragma once

// The figures every benchmark reports alike: the median of its runs and how many runs to make.

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <vector>

/// The median of the values; 0 for none.
inline double BenchMedian(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The number of runs the environment variable asks for, or fallback when it asks for none.
inline int BenchRuns(const char *variable, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    return ok && value > 0 ? value : fallback;
}
