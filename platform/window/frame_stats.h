// Frame-time statistics for --stats: the median and the 99th percentile of the frame time, of the part
// spent updating, drawing and swapping the buffers, and of the draw calls, triangles and UI vertices
// per frame. A session can run for weeks, so the
// record is a fixed-precision histogram of bounded size rather than a list of every frame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace arcade {

// Counts of whole numbers (microseconds, draw calls) with a relative precision of 1/2048: values up to
// 4095 are kept exactly, larger ones in buckets whose width doubles every octave (8 µs wide around
// 16.7 ms). It grows only to the largest value seen (64 KB for frames up to a tenth of a second, at
// most 180 KB), whatever the count.
class Histogram {
public:
  void add(uint64_t value);
  uint64_t count() const { return count_; }
  uint64_t max() const { return max_; }
  // Nearest rank, p in 0..100: the middle of the bucket holding that rank, clamped to the largest
  // value seen; 0 when nothing was added.
  double percentile(double p) const;
  size_t bytes() const { return buckets_.capacity() * sizeof(uint32_t); }

  static constexpr int kExactBits = 12;  // values below 2^12 have a bucket each
  static size_t bucket(uint64_t value);
  static uint64_t lowest(size_t bucket);  // the smallest value a bucket holds
  static uint64_t width(size_t bucket);

private:
  std::vector<uint32_t> buckets_;
  uint64_t count_ = 0, max_ = 0;
};

class FrameStats {
public:
  // frame: the whole frame with the wait for the display; work: the part spent updating, drawing and
  // swapping the buffers (a software rasteriser does most of its work in the swap); draws: the GL draw
  // calls the frame made; triangles: what they drew; uiVertices: the vertices of the UI's panels and text.
  void add(double frameSeconds, double workSeconds, int draws, long triangles = 0, long uiVertices = 0);
  uint64_t count() const { return frames_.count(); }
  // "frame time over N frames: median 16.67 ms, 99th percentile 17.02 ms (60.0 fps); update, draw and
  // swap: ...; draws per frame: median 12, 99th percentile 14; triangles per frame: ...; UI vertices
  // per frame: ..."
  std::string report() const;
  size_t bytes() const {
    return frames_.bytes() + work_.bytes() + draws_.bytes() + triangles_.bytes() + uiVertices_.bytes();
  }

private:
  Histogram frames_, work_, draws_, triangles_, uiVertices_;  // microseconds, microseconds, then counts
};

}  // namespace arcade
