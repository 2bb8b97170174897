/*
 * Keeps Dear ImGui's picture in a texture between frames, redraws only the tiles whose content
 * changed and blends the result over the scene. Each draw() fits the texture to the framebuffer,
 * sums up the triangles that reach each tile and compares the sums with those of the tiles as last
 * drawn. Tiles that differ are joined into rectangles, cleared and drawn again, and then the cells
 * that hold anything are composited onto the framebuffer that was bound on entry. The sums in
 * hashes_ and drawn_ share one row-by-row layout, where 0 stands for an empty tile. init() must
 * have succeeded before draw(), and the GL context must be current for both and for the
 * destructor.
 */
#include "platform/window/ui_layer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/base/hash.h"
#include "platform/window/gl.h"
#include "platform/window/gl_program.h"

namespace arcade {

namespace {

// Dear ImGui's vertices, tinted and textured (the font atlas; a plain shape samples its white texel).
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPos, 0.0, 1.0);
})";

// The colour leaves here not yet multiplied by its alpha; the blending in redraw() does that.
const char* const kUiFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor * texture(uTexture, vUv); })";

// The layer's pixels copied over the scene where its tiles lie: the picture's coordinates run with the
// window's, so each pixel's centre samples its own texel (no filtering, the same pixel). A plain
// texture lookup costs the software renderer less per pixel than a texel fetch at the pixel's place.
const char* const kCompositeVertex = R"(#version 330 core
layout(location = 0) in vec2 aNdc;
out vec2 vUv;
void main() {
  vUv = aNdc * 0.5 + 0.5;
  gl_Position = vec4(aNdc, 0.0, 1.0);
})";

// The layer is already premultiplied, so its pixels pass through unchanged for composite() to
// blend.
const char* const kCompositeFragment = R"(#version 330 core
uniform sampler2D uLayer;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uLayer, vUv); })";


// A triangle's vertices (position, texture place, colour), its texture and its clip rectangle, as one number.
uint64_t triangleHash(const ImDrawVert* v[3], uint64_t texture, const float clip[4]) {
  // Each step mixes the sum so far with the next words, so the order of the vertices counts. The
  // texture enters by its id, not by its pixels.
  uint64_t h = mixBits(texture);
  for (int i = 0; i < 3; ++i) {
    uint32_t w[5];
    // Five words cover position, texture place and colour, 20 bytes in all. A vertex type with
    // more fields stops the build here instead of leaving bytes out of the sum.
    static_assert(sizeof(ImDrawVert) == sizeof w);
    std::memcpy(w, v[i], sizeof w);
    h = mixBits(h ^ (uint64_t(w[0]) << 32 | w[1]));
    h = mixBits(h ^ (uint64_t(w[2]) << 32 | w[3]));
    h = mixBits(h ^ w[4]);
  }
  // The clip rectangle counts too: when it changes, other pixels show even though the vertices
  // stay where they were.
  uint32_t c[4];
  std::memcpy(c, clip, sizeof c);
  return mixBits(h ^ (uint64_t(c[0]) << 32 | c[1]) ^ mixBits(uint64_t(c[2]) << 32 | c[3]));
}

// A command's clip rectangle in framebuffer pixels (y down), within the framebuffer: false when empty.
bool clipPixels(const ImDrawData& data, const ImDrawCmd& cmd, int fbW, int fbH, float out[4]) {
  // ImGui's coordinates start at DisplayPos and may be coarser than pixels: with no offset and a
  // scale of 2, a clip edge at 10 lies at pixel 20.
  const ImVec2 off = data.DisplayPos, scale = data.FramebufferScale;
  out[0] = std::max((cmd.ClipRect.x - off.x) * scale.x, 0.0f);
  out[1] = std::max((cmd.ClipRect.y - off.y) * scale.y, 0.0f);
  out[2] = std::min((cmd.ClipRect.z - off.x) * scale.x, float(fbW));
  out[3] = std::min((cmd.ClipRect.w - off.y) * scale.y, float(fbH));
  return out[2] > out[0] && out[3] > out[1];
}

}  // namespace

// Handles still at 0 are skipped, so this also cleans up after an init() that stopped halfway.
UiLayer::~UiLayer() {
  if (program_) glDeleteProgram(program_);
  if (compositeProgram_) glDeleteProgram(compositeProgram_);
  for (unsigned* b : {&vbo_, &ibo_, &quadVbo_})
    if (*b) glDeleteBuffers(1, b);
  for (unsigned* a : {&vao_, &quadVao_})
    if (*a) glDeleteVertexArrays(1, a);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
}

bool UiLayer::init(std::string& error) {
  program_ = linkProgram(kUiVertex, kUiFragment, error);
  if (!program_) return false;
  compositeProgram_ = linkProgram(kCompositeVertex, kCompositeFragment, error);
  if (!compositeProgram_) return false;
  projection_ = glGetUniformLocation(program_, "uProjection");
  texture_ = glGetUniformLocation(program_, "uTexture");
  layerTexture_ = glGetUniformLocation(compositeProgram_, "uLayer");

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The index buffer's binding is stored in the bound vertex array, so it has to follow
  // glBindVertexArray; redraw() relies on it and binds only the vertex buffer itself.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(ImDrawVert);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // Normalised: colour bytes from 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, col)));

  glGenVertexArrays(1, &quadVao_);
  glBindVertexArray(quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  glGenFramebuffers(1, &fbo_);
  return true;
}

// A picture the framebuffer's size, cleared; every tile then counts as holding nothing.
bool UiLayer::resize(int fbW, int fbH) {
  // With the size unchanged, the picture and its sums stay valid. After a failure width_ and
  // height_ are 0, so the next draw() tries again.
  if (fbW == width_ && fbH == height_) return true;
  if (color_) glDeleteTextures(1, &color_);
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
#ifdef __EMSCRIPTEN__
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, fbW, fbH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
#else
  // Stored in the window's own channel order: the software renderer reads it over the scene faster.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, fbW, fbH, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
#endif
  // The texture has no mipmaps, and GL's default minifying filter needs them; without this setting
  // the texture would be incomplete for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A scissor rectangle left on would limit the clear to a part of the new picture.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  width_ = complete ? fbW : 0;
  height_ = complete ? fbH : 0;
  // Rounded up so that a partial tile at the right or bottom edge counts: were a tile 64 pixels, a
  // width of 130 would give 3 columns.
  columns_ = (width_ + kTile - 1) / kTile;
  rows_ = (height_ + kTile - 1) / kTile;
  // Zero in both arrays matches the cleared picture, so tiles without triangles need no redraw
  // after a resize.
  hashes_.assign(size_t(columns_ * rows_), 0);
  drawn_.assign(hashes_.size(), 0);
  cellColumns_ = (width_ + kCell - 1) / kCell;
  cellRows_ = (height_ + kCell - 1) / kCell;
  cells_.assign(size_t(cellColumns_ * cellRows_), 0);
  return complete;
}

// Each tile's sum of the triangles that reach into it, in drawing order (0: none), and the cells they
// reach.
void UiLayer::hashTiles(const ImDrawData& data) {
  std::fill(hashes_.begin(), hashes_.end(), 0);
  std::fill(cells_.begin(), cells_.end(), 0);
  const ImVec2 off = data.DisplayPos, scale = data.FramebufferScale;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      float clip[4];
      // redraw() skips commands by the same test; the two must agree, or a tile's sum would not
      // describe what is drawn in it.
      if (cmd.UserCallback || cmd.ElemCount == 0 || !clipPixels(data, cmd, width_, height_, clip)) continue;
      const uint64_t texture = uint64_t(reinterpret_cast<uintptr_t>(cmd.TextureId));
      for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
        const ImDrawVert* v[3];
        // The bounds start inside out, from the clip's opposite edges. std::min and std::max keep
        // their first argument when the second is not a number, so a triangle of such vertices
        // stays inside out and is dropped below.
        float x0 = clip[2], y0 = clip[3], x1 = clip[0], y1 = clip[1];
        for (int k = 0; k < 3; ++k) {
          v[k] = &list.VtxBuffer[int(cmd.VtxOffset + list.IdxBuffer[int(cmd.IdxOffset + i + unsigned(k))])];
          const float x = (v[k]->pos.x - off.x) * scale.x, y = (v[k]->pos.y - off.y) * scale.y;
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        x0 = std::max(x0, clip[0]), y0 = std::max(y0, clip[1]), x1 = std::min(x1, clip[2]), y1 = std::min(y1, clip[3]);
        if (!(x1 > x0 && y1 > y0)) continue;  // outside its clip (or not a number)
        const uint64_t h = triangleHash(v, texture, clip);
        // The last pixel touched, not the one after it: a right edge at 64.0 gives 63 and one at
        // 64.2 gives 64. The left edge is at least 0, so the cast rounds it down.
        const int px0 = int(x0), px1 = std::min(int(std::ceil(x1)) - 1, width_ - 1);
        const int py0 = int(y0), py1 = std::min(int(std::ceil(y1)) - 1, height_ - 1);
        // Goes by the triangle's bounds, so a tile may count a triangle that only passes near it;
        // that costs at most a needless redraw.
        for (int r = py0 / kTile; r <= py1 / kTile; ++r)
          for (int c = px0 / kTile; c <= px1 / kTile; ++c) {
            uint64_t& t = hashes_[size_t(r * columns_ + c)];
            // Mixing after each triangle makes the order count: two overlapping triangles that
            // swap places change the sum, as they change the pixels.
            t = mixBits(t ^ h);
            // Zero is kept for empty tiles, so a sum that happens to reach it becomes 1.
            if (t == 0) t = 1;
          }
        // Cells need no sum: composite() only asks whether something may lie there.
        for (int r = py0 / kCell; r <= py1 / kCell; ++r)
          std::fill_n(cells_.begin() + long(r * cellColumns_ + px0 / kCell), px1 / kCell - px0 / kCell + 1, uint8_t(1));
      }
    }
  }
}

// Joins marked places into rectangles that do not overlap: each run in a row extends the rectangle
// above if that has the same ends, else starts its own. Rows 110, 110, 011 give columns 0 to 2
// over rows 0 to 2, then columns 1 to 3 over rows 2 to 3, ends exclusive.
std::vector<UiLayer::Span> UiLayer::spans(const std::vector<uint8_t>& marks, int columns, int rows) {
  std::vector<Span> out;
  size_t rowStart = 0;  // the spans that reached the row above begin here
  for (int r = 0; r < rows; ++r) {
    // Only spans before this index may be extended; those added during this row lie after it.
    const size_t above = out.size();
    for (int c = 0; c < columns;) {
      if (!marks[size_t(r * columns + c)]) { ++c; continue; }
      int end = c;
      while (end < columns && marks[size_t(r * columns + end)]) ++end;
      auto joined = std::find_if(out.begin() + long(rowStart), out.begin() + long(above),
                                 [&](const Span& s) { return s.x0 == c && s.x1 == end && s.y1 == r; });
      if (joined != out.begin() + long(above)) joined->y1 = r + 1;
      else out.push_back({c, r, end, r + 1});
      c = end;
    }
    // Spans that did not reach this row are finished; the ones that did stay open for the next.
    auto open = std::stable_partition(out.begin() + long(rowStart), out.end(), [&](const Span& s) { return s.y1 <= r; });
    // From here on each span ends at r + 1, so the next row searches only those that can still
    // grow.
    rowStart = size_t(open - out.begin());
  }
  return out;
}

static_assert(sizeof(ImDrawIdx) == sizeof(unsigned short), "the layer draws ImGui's 16-bit indices");

void UiLayer::pickTriangles(const ImDrawData& data, const ImDrawList& list, const ImDrawCmd& cmd, int x0, int y0, int x1,
                            int y1, std::vector<unsigned short>& out) {
  const ImVec2 off = data.DisplayPos, scale = data.FramebufferScale;
  // A pixel is drawn when its centre lies inside: a triangle whose bounds stay clear of the
  // rectangle's pixel centres leaves it untouched.
  const float left = float(x0) + 0.5f, top = float(y0) + 0.5f, right = float(x1) - 0.5f, bottom = float(y1) - 0.5f;
  for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (unsigned k = 0; k < 3; ++k) {
      // Indices count from the command's VtxOffset. It is added here to read the vertex, but the
      // indices are copied without it, as the draw call takes it separately.
      const ImDrawVert& v = list.VtxBuffer[int(cmd.VtxOffset + list.IdxBuffer[int(cmd.IdxOffset + i + k)])];
      const float x = (v.pos.x - off.x) * scale.x, y = (v.pos.y - off.y) * scale.y;
      lo[0] = std::min(lo[0], x), lo[1] = std::min(lo[1], y), hi[0] = std::max(hi[0], x), hi[1] = std::max(hi[1], y);
    }
    // For pixels 64 to 128 the centres run from 64.5 to 127.5, so a triangle ending at 64.3 is
    // left out. The test uses bounds only; the scissor cuts off whatever else reaches outside.
    if (hi[0] < left || lo[0] > right || hi[1] < top || lo[1] > bottom) continue;
    for (unsigned k = 0; k < 3; ++k) out.push_back(list.IdxBuffer[int(cmd.IdxOffset + i + k)]);
  }
}

bool UiLayer::draw(const ImDrawData& data, int fbW, int fbH) {
  draws_ = 0;
  triangles_ = 0;
  redrawn_ = 0;
  if (fbW <= 0 || fbH <= 0) return true;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  const bool ready = resize(fbW, fbH);
  // resize() may leave the layer's framebuffer bound, so the caller's is restored before either
  // way out.
  glBindFramebuffer(GL_FRAMEBUFFER, unsigned(previous));
  if (!ready) return false;
  hashTiles(data);
  marks_.resize(hashes_.size());
  // A tile that has become empty differs as well, 0 against its old sum, and so gets cleared.
  for (size_t t = 0; t < hashes_.size(); ++t) marks_[t] = hashes_[t] != drawn_[t];
  std::vector<Span> dirty = spans(marks_, columns_, rows_);
  if (!dirty.empty()) {
    // Many small changes scattered about cost more in draw calls than one rectangle around them all.
    constexpr size_t kMostSpans = 12;
    if (dirty.size() > kMostSpans) {
      Span all = dirty.front();
      // The spans at {0, 0, 1, 1} and {5, 3, 6, 4} become {0, 0, 6, 4}, which takes in the
      // unchanged tiles between them.
      for (const Span& s : dirty) all = {std::min(all.x0, s.x0), std::min(all.y0, s.y0), std::max(all.x1, s.x1), std::max(all.y1, s.y1)};
      dirty = {all};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    redraw(data, dirty);
    glBindFramebuffer(GL_FRAMEBUFFER, unsigned(previous));
    for (const Span& s : dirty)
      for (int r = s.y0; r < s.y1; ++r)
        for (int c = s.x0; c < s.x1; ++c) {
          // Recorded once the tile is drawn, so the next frame compares with what the picture
          // really holds. Unchanged tiles inside a merged rectangle are counted in redrawn_ too.
          drawn_[size_t(r * columns_ + c)] = hashes_[size_t(r * columns_ + c)];
          ++redrawn_;
        }
  }
  // Needed even when no tile changed: the layer lives in its own texture and reaches the caller's
  // framebuffer only here.
  composite(spans(cells_, cellColumns_, cellRows_));
  return true;
}

// The spans' tiles cleared and drawn again from the frame's draw data, each command clipped to them.
void UiLayer::redraw(const ImDrawData& data, const std::vector<Span>& dirty) {
  glViewport(0, 0, width_, height_);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glClearColor(0, 0, 0, 0);
  auto pixels = [&](const Span& s, int& x0, int& y0, int& x1, int& y1) {
    x0 = s.x0 * kTile, y0 = s.y0 * kTile;
    x1 = std::min(s.x1 * kTile, width_), y1 = std::min(s.y1 * kTile, height_);
  };
  for (const Span& s : dirty) {
    int x0, y0, x1, y1;
    pixels(s, x0, y0, x1, y1);
    // GL measures the scissor from the bottom: in a height of 600, rows 64 to 128 from the top
    // start at 472.
    glScissor(x0, height_ - y1, x1 - x0, y1 - y0);
    // Cleared before drawing because the triangles are blended; over the old pixels, translucent
    // parts would grow denser with each redraw.
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Blended as the window would be, which leaves the colour premultiplied by the coverage it got.
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that it adds up as coverage: white at alpha 0.5 on a clear pixel
  // leaves 0.5 in colour and alpha, and a second such layer leaves 0.75 in both.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  const float l = data.DisplayPos.x, r = l + data.DisplaySize.x, t = data.DisplayPos.y, b = t + data.DisplaySize.y;
  // Stored column by column. It maps the display's left and right to -1 and 1 and its top to 1,
  // turning ImGui's downward y into GL's upward one.
  const float ortho[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t), 0, 1};
  glUniformMatrix4fv(projection_, 1, GL_FALSE, ortho);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    picked_.clear();
    picks_.clear();
    // Commands keep their order within a span, which blending needs; the spans do not overlap, so
    // their own order is free.
    for (const Span& s : dirty) {
      int x0, y0, x1, y1;
      pixels(s, x0, y0, x1, y1);
      for (const ImDrawCmd& cmd : list.CmdBuffer) {
        float clip[4];
        if (cmd.UserCallback || cmd.ElemCount == 0 || !clipPixels(data, cmd, width_, height_, clip)) continue;
        // Rounded outward, so that pixels the clip rectangle covers only in part are included, as
        // in hashTiles().
        const int cx0 = std::max(x0, int(clip[0])), cy0 = std::max(y0, int(clip[1]));
        const int cx1 = std::min(x1, int(std::ceil(clip[2]))), cy1 = std::min(y1, int(std::ceil(clip[3])));
        if (cx1 <= cx0 || cy1 <= cy0) continue;
        const size_t first = picked_.size();
        pickTriangles(data, list, cmd, cx0, cy0, cx1, cy1, picked_);
        if (picked_.size() == first) continue;
        picks_.push_back({{cx0, height_ - cy1, cx1 - cx0, cy1 - cy0}, unsigned(reinterpret_cast<uintptr_t>(cmd.TextureId)),
                          first, int(picked_.size() - first), int(cmd.VtxOffset)});
      }
    }
    if (picks_.empty()) continue;
    // The list's vertices go up whole, once for all its picks, since the picked indices still
    // refer to their places in it.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.VtxBuffer.Size) * GLsizeiptr(sizeof(ImDrawVert)), list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(picked_.size() * sizeof(ImDrawIdx)), picked_.data(), GL_STREAM_DRAW);
    for (const Pick& p : picks_) {
      glScissor(p.scissor[0], p.scissor[1], p.scissor[2], p.scissor[3]);
      glBindTexture(GL_TEXTURE_2D, p.texture);
      // With an index buffer bound, this argument is an offset in bytes: index 6 begins at byte
      // 12.
      void* first = reinterpret_cast<void*>(p.first * sizeof(ImDrawIdx));
#ifdef __EMSCRIPTEN__
      (void)p.vertexOffset;  // no vertex offsets in WebGL 2
      // The indices are used as they are, so this branch needs commands whose VtxOffset is 0.
      glDrawElements(GL_TRIANGLES, p.count, GL_UNSIGNED_SHORT, first);
#else
      // Adds the command's offset to each index: 5 with an offset of 1000 reads vertex 1005.
      glDrawElementsBaseVertex(GL_TRIANGLES, p.count, GL_UNSIGNED_SHORT, first, p.vertexOffset);
#endif
      ++draws_;
      triangles_ += long(p.count / 3);
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

// The cells that hold anything, laid over the scene in one call: premultiplied, so over = 1, 1 - alpha.
void UiLayer::composite(const std::vector<Span>& shown) {
  if (shown.empty()) return;
  quads_.clear();
  for (const Span& s : shown) {
    // Pixels to clip space: in a width of 800, pixel 200 becomes -0.5. The far edge is held to the
    // picture, as the last cell may reach beyond it.
    const float x0 = 2.0f * float(s.x0 * kCell) / float(width_) - 1, x1 = 2.0f * float(std::min(s.x1 * kCell, width_)) / float(width_) - 1;
    const float y0 = 1 - 2.0f * float(s.y0 * kCell) / float(height_), y1 = 1 - 2.0f * float(std::min(s.y1 * kCell, height_)) / float(height_);
    // Two triangles a rectangle: six corners, twelve floats.
    quads_.insert(quads_.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
  }
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // The factors for alpha, zero and one, leave the target's own alpha as it was.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glUseProgram(compositeProgram_);
  glUniform1i(layerTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads_.size() * sizeof(float)), quads_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(quads_.size() / 2));
  ++draws_;
  triangles_ += long(quads_.size() / 6);
  // The bindings and blending are reset, but the depth and scissor tests stay off; a later pass
  // that needs them has to enable them.
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  glDisable(GL_BLEND);
}

}  // namespace arcade
