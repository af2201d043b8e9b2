/*
 * Sorts its own copy of the measurements and picks percentiles from it, so each figure is a value
 * that was really measured, not an interpolation.
 */
#include "bench/stats.h"

#include <algorithm>
#include <cmath>

namespace {

// Needs ascending, non-empty input. Of 10 values, a share of 0.95 gives rank 10, the largest, and
// 0.50 gives rank 5, the lower of the two middle ones.
double nearest_rank(const std::vector<double> &sorted, double share)
{
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

Summary summarize(std::vector<double> values)
{
    Summary summary;
    if (values.empty())
        return summary;
    std::sort(values.begin(), values.end());
    summary.count = static_cast<int>(values.size());
    summary.median = nearest_rank(values, 0.50);
    summary.p95 = nearest_rank(values, 0.95);
    summary.p99 = nearest_rank(values, 0.99);
    summary.max = values.back();
    return summary;
}

std::vector<double> deviations_from_median(const std::vector<double> &values)
{
    const double median = summarize(values).median;
    std::vector<double> deviations;
    deviations.reserve(values.size());
    for (double value : values)
        deviations.push_back(std::fabs(value - median));
    return deviations;
}
