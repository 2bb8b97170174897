// Frame-time statistics for --stats: the median and the 99th percentile, in milliseconds.
#pragma once
#include <string>
#include <vector>

namespace arcade {

class FrameStats {
public:
  // frame: the whole frame with the wait for the display; work: the part spent updating and drawing.
  void add(double frameSeconds, double workSeconds);
  size_t count() const { return frames_.size(); }
  // "frame time over N frames: median 16.67 ms, 99th percentile 17.02 ms (60.0 fps); work: ..."
  std::string report() const;
  static double percentile(std::vector<double> values, double p);  // nearest rank, p in 0..100

private:
  std::vector<double> frames_, work_;
};

}  // namespace arcade
