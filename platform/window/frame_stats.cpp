// Nearest-rank percentiles from the bucketed frame record.
#include "platform/window/frame_stats.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace arcade {

namespace {
constexpr uint64_t kExact = uint64_t(1) << Histogram::kExactBits;
constexpr uint64_t kHalf = kExact / 2;  // buckets per octave above the exact range
// About 71 minutes in microseconds; anything longer shares the last bucket.
constexpr uint64_t kLargest = (uint64_t(1) << 32) - 1;

// Written as a negated test so that NaN, like zero and negative times, gives 0.
uint64_t microseconds(double seconds) {
  if (!(seconds > 0)) return 0;
  return uint64_t(std::min(std::llround(seconds * 1e6), (long long)kLargest));
}
}  // namespace

// Above the exact range a value keeps its top 12 bits and drops `shift` low ones. For 16700,
// bit_width is 15 and shift 3; 16700 >> 3 is 2087, so the bucket is 4096 + 2 * 2048 + 39 = 8231.
size_t Histogram::bucket(uint64_t v) {
  v = std::min(v, kLargest);
  if (v < kExact) return size_t(v);
  // v lies in [2^(k+shift), 2^(k+shift+1)) with k = kExactBits - 1; each octave has kHalf buckets.
  const int shift = std::bit_width(v) - kExactBits;
  return size_t(kExact + uint64_t(shift - 1) * kHalf + ((v >> shift) - kHalf));
}

// Inverse of bucket(): 8231 gives shift 3 and step 39, so (2048 + 39) << 3 = 16696. With a width
// of 8 it holds 16696 to 16703.
uint64_t Histogram::lowest(size_t b) {
  if (b < kExact) return b;
  const uint64_t shift = (b - kExact) / kHalf + 1, step = (b - kExact) % kHalf;
  return (kHalf + step) << shift;
}

uint64_t Histogram::width(size_t b) {
  return b < kExact ? 1 : uint64_t(1) << ((b - kExact) / kHalf + 1);
}

void Histogram::add(uint64_t value) {
  const size_t b = bucket(value);
  if (b >= buckets_.size()) buckets_.resize(b + 1);
  // A full counter stays put instead of wrapping to 0. count_ still grows, so a rank may then lie
  // beyond the sum of the buckets; percentile() answers max_ in that case.
  if (buckets_[b] < UINT32_MAX) ++buckets_[b];
  ++count_;
  max_ = std::max(max_, std::min(value, kLargest));
}

double Histogram::percentile(double p) const {
  if (count_ == 0) return 0;
  // The median of 5 values is rank ceil(2.5) = 3; p = 0 is raised to rank 1, the smallest value.
  const uint64_t rank = std::clamp<uint64_t>(uint64_t(std::ceil(p / 100.0 * double(count_))), 1, count_);
  uint64_t seen = 0;
  for (size_t b = 0; b < buckets_.size(); ++b) {
    seen += buckets_[b];
    if (seen < rank) continue;
    if (width(b) == 1) return double(b);
    // Bucket 8231 gives 16696 + 3.5 = 16699.5, or the maximum if that is lower.
    return std::min(double(lowest(b)) + double(width(b) - 1) / 2, double(max_));
  }
  return double(max_);
}

void FrameStats::add(double frameSeconds, double workSeconds, int draws, long triangles, long uiVertices) {
  frames_.add(microseconds(frameSeconds));
  work_.add(microseconds(workSeconds));
  // Negative counts become 0 before the cast, which would otherwise turn them into huge unsigned
  // values.
  draws_.add(uint64_t(std::max(draws, 0)));
  triangles_.add(uint64_t(std::max(triangles, 0L)));
  uiVertices_.add(uint64_t(std::max(uiVertices, 0L)));
}

// Times are recorded in microseconds and divided by 1000 for milliseconds. The frame rate comes
// from the median, and reads 0 when the median is 0.
std::string FrameStats::report() const {
  const double med = frames_.percentile(50) / 1000, p99 = frames_.percentile(99) / 1000;
  const double wmed = work_.percentile(50) / 1000, wp99 = work_.percentile(99) / 1000;
  char buf[480];
  std::snprintf(buf, sizeof buf,
                "frame time over %llu frames: median %.2f ms, 99th percentile %.2f ms (%.1f fps); "
                "update, draw and swap: median %.2f ms, 99th percentile %.2f ms; "
                "draws per frame: median %.0f, 99th percentile %.0f; "
                "triangles per frame: median %.0f, 99th percentile %.0f; "
                "UI vertices per frame: median %.0f, 99th percentile %.0f",
                (unsigned long long)frames_.count(), med, p99, med > 0 ? 1000.0 / med : 0.0, wmed, wp99,
                draws_.percentile(50), draws_.percentile(99), triangles_.percentile(50), triangles_.percentile(99),
                uiVertices_.percentile(50), uiVertices_.percentile(99));
  return buf;
}

}  // namespace arcade
