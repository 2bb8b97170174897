// The UI layer draws again only the tiles whose triangles changed and lays over the scene only the tiles
// that hold anything, each time as a few rectangles of tiles: every marked tile in exactly one of them,
// no unmarked tile in any.
#include "platform/window/ui_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace arcade {
namespace {

using Span = UiLayer::Span;

// A grid drawn as rows of '#' (marked) and '.' (not).
std::vector<uint8_t> grid(const std::vector<std::string>& rows) {
  std::vector<uint8_t> marks;
  for (const std::string& r : rows)
    for (char c : r) marks.push_back(c == '#');
  return marks;
}

// How many of the spans hold each tile.
std::vector<int> cover(const std::vector<Span>& spans, int columns, int rows) {
  std::vector<int> n(size_t(columns * rows), 0);
  for (const Span& s : spans) {
    EXPECT_LT(s.x0, s.x1);
    EXPECT_LT(s.y0, s.y1);
    for (int y = s.y0; y < s.y1; ++y)
      for (int x = s.x0; x < s.x1; ++x) ++n[size_t(y * columns + x)];
  }
  return n;
}

void expectExactCover(const std::vector<uint8_t>& marks, const std::vector<Span>& spans, int columns, int rows) {
  const std::vector<int> n = cover(spans, columns, rows);
  for (size_t t = 0; t < marks.size(); ++t) ASSERT_EQ(n[t], marks[t] ? 1 : 0) << "tile " << t % columns << "," << t / columns;
}

TEST(UiLayerSpans, AreFewRectanglesThatCoverTheMarkedTilesExactly) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    size_t spans;
  } cases[] = {
      {"nothing", {"....", "...."}, 0},
      {"one tile", {"....", ".#..", "...."}, 1},
      {"a run along a row", {"..###.", "......"}, 1},
      {"a block (a panel)", {"......", ".###..", ".###..", ".###..", "......"}, 1},
      {"two runs in a row", {"##..##", "##..##"}, 2},
      {"an L: the long row, then the short column", {"#...", "#...", "####"}, 2},
      {"runs that do not line up stay apart", {".##.", "###.", ".##."}, 3},
      {"the whole grid", {"###", "###"}, 1},
      {"a block that ends and starts again below", {"##", "..", "##"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int columns = int(c.rows[0].size()), rows = int(c.rows.size());
    const std::vector<uint8_t> marks = grid(c.rows);
    const std::vector<Span> spans = UiLayer::spans(marks, columns, rows);
    EXPECT_EQ(spans.size(), c.spans);
    expectExactCover(marks, spans, columns, rows);
  }
}

TEST(UiLayerSpans, CoverAnyPatternExactly) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 200; ++trial) {
    const int columns = 1 + int(random() % 40), rows = 1 + int(random() % 23);
    const unsigned density = random() % 100;
    std::vector<uint8_t> marks(size_t(columns * rows));
    for (uint8_t& m : marks) m = random() % 100 < density;
    SCOPED_TRACE("trial " + std::to_string(trial));
    expectExactCover(marks, UiLayer::spans(marks, columns, rows), columns, rows);
  }
}

}  // namespace
}  // namespace arcade
