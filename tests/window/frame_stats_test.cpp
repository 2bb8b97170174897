// The window's frame record: bounded whatever the length of the session, with percentiles that stay
// within a bucket of the exact nearest-rank value.
#include "platform/window/frame_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace arcade {
namespace {

double exactPercentile(std::vector<uint64_t> v, double p) {
  std::sort(v.begin(), v.end());
  size_t rank = std::clamp<size_t>(size_t(std::ceil(p / 100.0 * double(v.size()))), 1, v.size());
  return double(v[rank - 1]);
}

TEST(Histogram, BucketsTileTheRangeWithoutGapsOrOverlaps) {
  // Each bucket starts where the one before it ends, and a value lands in the bucket that holds it.
  for (size_t b = 1; b < Histogram::bucket(uint64_t(1) << 32); ++b)
    ASSERT_EQ(Histogram::lowest(b), Histogram::lowest(b - 1) + Histogram::width(b - 1)) << b;
  for (uint64_t v : {0ull, 1ull, 2047ull, 2048ull, 4095ull, 4096ull, 4097ull, 8191ull, 8192ull, 16667ull, 16700ull, 1000000ull, 4294967295ull}) {
    size_t b = Histogram::bucket(v);
    EXPECT_GE(v, Histogram::lowest(b)) << v;
    EXPECT_LT(v, Histogram::lowest(b) + Histogram::width(b)) << v;
  }
  // Around a 60 Hz frame the buckets are 8 µs wide: one part in two thousand.
  EXPECT_EQ(Histogram::width(Histogram::bucket(16667)), 8u);
}

TEST(Histogram, PercentilesStayWithinABucketOfTheExactValue) {
  struct Case {
    const char* name;
    std::vector<uint64_t> values;
  };
  std::mt19937 rng(7);
  std::vector<uint64_t> paced, spiky, small;
  for (int i = 0; i < 5000; ++i) {
    paced.push_back(16667 + rng() % 120);                            // a steady 60 Hz with jitter
    spiky.push_back(i % 37 == 0 ? 40000 + rng() % 90000 : 8000 + rng() % 9000);  // slow frames now and then
    small.push_back(rng() % 40);                                     // draw calls: exact
  }
  const Case cases[] = {{"paced", paced}, {"spiky", spiky}, {"small", small}, {"one", {16667}}, {"two", {1, 900000}}};
  for (const Case& c : cases) {
    Histogram h;
    for (uint64_t v : c.values) h.add(v);
    for (double p : {0.0, 50.0, 90.0, 99.0, 100.0}) {
      const double want = exactPercentile(c.values, p), got = h.percentile(p);
      const double width = double(Histogram::width(Histogram::bucket(uint64_t(want))));
      EXPECT_LE(std::abs(got - want), width / 2) << c.name << " p" << p;
      if (width == 1) {
        EXPECT_EQ(got, want) << c.name << " p" << p;
      }
    }
  }
  EXPECT_EQ(Histogram().percentile(99), 0);
}

TEST(FrameStats, RecordStaysTheSameSizeHoweverLongTheSessionRuns) {
  // An hour of frames at 60 Hz once took a megabyte; now a week of them costs what a minute does.
  FrameStats stats;
  std::mt19937 rng(3);
  auto frame = [&] { stats.add(1 / 60.0 + double(rng() % 400) * 1e-6, 0.004 + double(rng() % 3000) * 1e-6, int(rng() % 12)); };
  for (int i = 0; i < 3600; ++i) frame();
  const size_t afterAMinute = stats.bytes();
  for (int i = 0; i < 2000000; ++i) frame();
  EXPECT_EQ(stats.bytes(), afterAMinute);
  EXPECT_LT(afterAMinute, 200u * 1024);
  EXPECT_EQ(stats.count(), 2003600u);
  // A 71-minute stall and a negative clock step are counted, not lost or wrapped around.
  stats.add(5000, 5000, 3);
  stats.add(-1, -1, -1);
  EXPECT_EQ(stats.count(), 2003602u);
  EXPECT_LT(stats.bytes(), 400u * 1024);
}

TEST(FrameStats, ReportNamesTheFrameWorkAndDrawPercentiles) {
  FrameStats stats;
  for (int i = 0; i < 100; ++i) stats.add(i < 98 ? 0.016667 : 0.050, 0.002, i < 99 ? 7 : 30);
  EXPECT_EQ(stats.report(),
            "frame time over 100 frames: median 16.67 ms, 99th percentile 50.00 ms (60.0 fps); "
            "update, draw and swap: median 2.00 ms, 99th percentile 2.00 ms; draws per frame: median 7, 99th percentile 7; "
            "triangles per frame: median 0, 99th percentile 0; UI vertices per frame: median 0, 99th percentile 0");
}

TEST(FrameStats, ReportCountsTrianglesAndUiVerticesBeyondTheExactRange) {
  // Counts above 4095 fall in buckets; a busy frame's 250,000 triangles still read within 1/2048.
  FrameStats stats;
  for (int i = 0; i < 100; ++i) stats.add(0.008, 0.007, 40, i < 50 ? 1200 : 250000, i < 99 ? 3000 : 90000);
  const std::string r = stats.report();
  EXPECT_NE(r.find("update, draw and swap: median 7.00 ms"), std::string::npos) << r;
  const size_t tri = r.find("triangles per frame: median 1200, 99th percentile ");
  ASSERT_NE(tri, std::string::npos) << r;
  const double p99 = std::stod(r.substr(tri + std::string("triangles per frame: median 1200, 99th percentile ").size()));
  EXPECT_NEAR(p99, 250000, 250000 / 2048.0) << r;
  EXPECT_NE(r.find("UI vertices per frame: median 3000, 99th percentile 3000"), std::string::npos) << r;
}

}  // namespace
}  // namespace arcade
