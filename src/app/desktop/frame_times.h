// The wall-clock time of every frame the window drew, for the median the benchmark quotes.
#pragma once

#include <string>
#include <vector>

namespace velmora::desktop {

// The wall-clock time of every frame the window drew, for the median the benchmark quotes.
class FrameTimes {
public:
    void add(double milliseconds) { samples_.push_back(milliseconds); }
    std::size_t count() const { return samples_.size(); }
    // The value below which the given share (0..1) of the frames fall; 0 with no frames.
    double percentile(double share) const;
    // "frame times: median 12.3 ms, 90th percentile 14.1 ms, slowest 20.2 ms over 600 frames"
    std::string summary() const;

private:
    std::vector<double> samples_;
};

}  // namespace velmora::desktop
