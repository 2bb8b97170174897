// The UI layer draws again only the tiles whose triangles changed and lays over the scene only the tiles
// that hold anything, each time as a few rectangles of tiles: every marked tile in exactly one of them,
// no unmarked tile in any.
#include "platform/window/ui_layer.h"

#include <gtest/gtest.h>
#include <imgui.h>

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

// A tile drawn again sets up only the triangles that can reach its pixels, in their drawing order; a
// triangle that touches a pixel centre of the rectangle is never left out, whatever the window's
// offset and density.
TEST(UiLayerPick, KeepsInOrderOnlyTheTrianglesThatReachTheRectangle) {
  ImDrawList list(nullptr);
  // Triangles by their bounds in window units: far left, across the middle, far right, and one whose
  // right edge ends just short of the middle rectangle's first pixel centre.
  const float boxes[4][4] = {{0, 0, 10, 10}, {20, 0, 60, 10}, {90, 0, 99, 10}, {40, 20, 50.4f, 30}};
  for (const auto& b : boxes) {
    const auto base = ImDrawIdx(list.VtxBuffer.Size);
    for (ImVec2 p : {ImVec2(b[0], b[1]), ImVec2(b[2], b[1]), ImVec2(b[0], b[3])}) {
      ImDrawVert v{};
      v.pos = p;
      list.VtxBuffer.push_back(v);
    }
    for (int k = 0; k < 3; ++k) list.IdxBuffer.push_back(ImDrawIdx(base + k));
  }
  ImDrawCmd cmd;
  cmd.ElemCount = 12;
  cmd.ClipRect = ImVec4(0, 0, 100, 100);
  ImDrawList* lists[] = {&list};
  struct Case {
    float offset, scale;
    int rect[4];  // framebuffer pixels x0, y0, x1, y1
    std::vector<ImDrawIdx> want;
  };
  const Case cases[] = {
      {0, 1, {0, 0, 32, 32}, {0, 1, 2, 3, 4, 5}},             // the left one and the wide one
      {0, 1, {50, 0, 80, 32}, {3, 4, 5}},                     // the edge at 50.4 misses centre 50.5
      {0, 1, {50, 0, 80, 32}, {3, 4, 5}},                     // (twice: nothing kept between calls)
      {0, 1, {49, 0, 80, 32}, {3, 4, 5, 9, 10, 11}},          // ...and reaches 49.5
      {0, 1, {64, 0, 96, 32}, {6, 7, 8}},                     // only the far right one
      {0, 1, {0, 40, 100, 100}, {}},                          // below all of them
      {10, 1, {0, 0, 11, 32}, {3, 4, 5}},                     // window x from 10: the wide one starts at pixel 10
      {10, 1, {0, 0, 10, 32}, {}},
      {10, 1, {32, 0, 64, 32}, {3, 4, 5, 9, 10, 11}},
      {0, 2, {100, 0, 128, 64}, {3, 4, 5, 9, 10, 11}},        // twice as dense: x 50.4 at pixel 100.8
      {0, 2, {100, 40, 128, 64}, {9, 10, 11}},
      {0, 2, {101, 40, 128, 64}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.offset) + " scale " + std::to_string(c.scale) + " x0 " + std::to_string(c.rect[0]));
    ImDrawData data;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.DisplayPos = ImVec2(c.offset, 0);
    data.FramebufferScale = ImVec2(c.scale, c.scale);
    std::vector<unsigned short> got;
    UiLayer::pickTriangles(data, list, cmd, c.rect[0], c.rect[1], c.rect[2], c.rect[3], got);
    EXPECT_EQ(got, std::vector<unsigned short>(c.want.begin(), c.want.end()));
  }
}

}  // namespace
}  // namespace arcade
