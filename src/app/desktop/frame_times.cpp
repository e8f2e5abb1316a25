// The wall-clock time of every frame the window drew, for the median the benchmark quotes.

#include "app/desktop/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora::desktop {

// Frame times pile up in the order they were added, and the summary picks its median, 90th
// percentile and slowest from them by rank, without averaging neighbours.
double FrameTimes::percentile(double share) const {
    if (samples_.empty())
        return 0.0;
    std::vector<double> sorted = samples_;
    // Of 10 samples, a share of 0.9 gives rank 8, the ninth smallest; a share of 0 would give -1
    // and is clamped to the first.
    const auto rank =
        static_cast<std::size_t>(std::clamp(std::ceil(share * static_cast<double>(sorted.size())) - 1.0, 0.0,
                                            static_cast<double>(sorted.size() - 1)));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(rank), sorted.end());
    return sorted[rank];
}

std::string FrameTimes::summary() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "frame times: median %.2f ms, 90th percentile %.2f ms, slowest %.2f ms over %zu frames",
                  percentile(0.5), percentile(0.9), percentile(1.0), samples_.size());
    return line;
}

}  // namespace velmora::desktop
