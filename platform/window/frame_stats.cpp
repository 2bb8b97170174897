// Nearest-rank percentiles of the recorded frame times.
#include "platform/window/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace arcade {

void FrameStats::add(double frameSeconds, double work) {
  frames_.push_back(frameSeconds);
  work_.push_back(work);
}

double FrameStats::percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t rank = size_t(std::ceil(p / 100.0 * double(v.size())));
  return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

std::string FrameStats::report() const {
  double med = percentile(frames_, 50) * 1000, p99 = percentile(frames_, 99) * 1000;
  double wmed = percentile(work_, 50) * 1000, wp99 = percentile(work_, 99) * 1000;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "frame time over %zu frames: median %.2f ms, 99th percentile %.2f ms (%.1f fps); "
                "update and draw: median %.2f ms, 99th percentile %.2f ms",
                frames_.size(), med, p99, med > 0 ? 1000.0 / med : 0.0, wmed, wp99);
  return buf;
}

}  // namespace arcade
