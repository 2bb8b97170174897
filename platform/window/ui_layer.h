// The UI drawn into a picture of its own and laid over the scene. A software renderer pays for every
// blended pixel of every panel, every frame, though a HUD or a ranking board changes a few times a
// second at most: here each frame's draw data is summed up per tile of the window, only the tiles
// whose triangles changed are drawn again (cleared, then drawn with the scissor on them), and the
// smaller cells that hold anything are laid over the scene in one pass that copies their pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ImDrawData;
struct ImDrawList;
struct ImDrawCmd;

namespace arcade {

class UiLayer {
public:
  // Tiles are this many framebuffer pixels square.
  static constexpr int kTile = 32;
  // The layer is laid over the scene in cells this many pixels square: a line of text or a panel's
  // edge that reaches into a tile brings only its cells.
  static constexpr int kCell = 8;

  UiLayer() = default;
  ~UiLayer();
  UiLayer(const UiLayer&) = delete;
  UiLayer& operator=(const UiLayer&) = delete;

  // Needs a current GL 3.3 context (or WebGL 2). False with `error` set when the programs do not build.
  bool init(std::string& error);
  // Draws the frame's UI over what the bound framebuffer (fbW x fbH pixels) holds. False, having drawn
  // nothing, when this GL cannot give the layer a picture of that size (draw the UI directly then).
  bool draw(const ImDrawData& data, int fbW, int fbH);

  // What the last draw() did: the GL draw calls, the triangles drawn, the tiles drawn again.
  int draws() const { return draws_; }
  long triangles() const { return triangles_; }
  int redrawnTiles() const { return redrawn_; }

  // A rectangle of tiles: columns [x0, x1) and rows [y0, y1), rows counted from the top.
  struct Span {
    int x0, y0, x1, y1;
  };
  // The tiles set in `marks` (columns x rows, row by row) as few rectangles: runs along each row,
  // joined with the run of the row above when they start and end in the same columns.
  static std::vector<Span> spans(const std::vector<uint8_t>& marks, int columns, int rows);
  // The indices of the command's triangles that can reach into the framebuffer pixels from (x0, y0)
  // to (x1, y1), rows counted from the top, appended to `out` in drawing order: a tile drawn again
  // sets up only the triangles over it, not every triangle of a panel or a page of text.
  static void pickTriangles(const ImDrawData& data, const ImDrawList& list, const ImDrawCmd& cmd, int x0, int y0,
                            int x1, int y1, std::vector<unsigned short>& out);

private:
  bool resize(int fbW, int fbH);
  void hashTiles(const ImDrawData& data);
  void redraw(const ImDrawData& data, const std::vector<Span>& dirty);
  void composite(const std::vector<Span>& shown);  // spans of cells

  unsigned program_ = 0, compositeProgram_ = 0;
  int projection_ = -1, texture_ = -1, layerTexture_ = -1;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, quadVao_ = 0, quadVbo_ = 0;
  unsigned fbo_ = 0, color_ = 0;
  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
  std::vector<uint64_t> hashes_, drawn_;  // this frame's sum per tile; the sum the picture holds
  std::vector<uint8_t> marks_;
  int cellColumns_ = 0, cellRows_ = 0;
  std::vector<uint8_t> cells_;  // whether any of this frame's triangles reach each cell
  std::vector<float> quads_;
  // One list's chosen triangles and the draws that take them.
  struct Pick {
    int scissor[4];  // x, y from the bottom, width, height
    unsigned texture;
    size_t first;  // into picked_
    int count;
    int vertexOffset;
  };
  std::vector<unsigned short> picked_;
  std::vector<Pick> picks_;
  int draws_ = 0, redrawn_ = 0;
  long triangles_ = 0;
};

}  // namespace arcade
