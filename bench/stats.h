#pragma once

#include <vector>

/// Median and tail of a set of measurements.
struct Summary
{
    int count = 0;
    double median = 0;
    double p95 = 0;
    double p99 = 0;
    double max = 0;
};

/// Nearest-rank percentiles of \a values; an empty set gives a count of 0.
Summary summarize(std::vector<double> values);

/// The values' differences from their own median, as magnitudes.
std::vector<double> deviations_from_median(const std::vector<double> &values);
