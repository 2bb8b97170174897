// Draws the game's icon at one size and writes it as a PNG: a gold coin bearing a star over a coin
// slot, on a rounded night-blue tile. Built and run at build time, so the icons come from this code.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

struct Rgba {
  float r, g, b, a;
};

Rgba over(Rgba dst, Rgba src) {
  float a = src.a + dst.a * (1 - src.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

// Signed distances in the unit square (0..1, y down): negative inside.
float roundedBox(float x, float y, float half, float radius) {
  float qx = std::fabs(x - 0.5f) - half + radius, qy = std::fabs(y - 0.5f) - half + radius;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// A five-pointed star by its outline's winding: inside when the point lies within the polygon.
bool inStar(float x, float y, float cx, float cy, float outer, float inner) {
  float px[10], py[10];
  for (int i = 0; i < 10; ++i) {
    float ang = -1.5707963f + i * 3.14159265f / 5;
    float r = i % 2 ? inner : outer;
    px[i] = cx + r * std::cos(ang);
    py[i] = cy + r * std::sin(ang);
  }
  bool in = false;
  for (int i = 0, j = 9; i < 10; j = i++)
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) in = !in;
  return in;
}

Rgba sample(float x, float y) {
  Rgba c{0, 0, 0, 0};
  if (roundedBox(x, y, 0.47f, 0.12f) < 0) {
    float t = y;  // night blue, lighter at the top
    c = {0.10f + 0.12f * (1 - t), 0.12f + 0.14f * (1 - t), 0.30f + 0.22f * (1 - t), 1};
  }
  // The coin slot under the coin.
  if (roundedBox(x, (y - 0.86f) * 4 + 0.5f, 0.30f, 0.08f) < 0 && std::fabs(y - 0.86f) < 0.05f)
    c = over(c, {0.04f, 0.05f, 0.10f, 1});
  const float cx = 0.5f, cy = 0.44f;
  if (circle(x, y, cx, cy, 0.34f) < 0) c = over(c, {0.78f, 0.52f, 0.08f, 1});         // rim
  if (circle(x, y, cx, cy, 0.28f) < 0) {
    float shine = std::clamp(1.0f - std::hypot(x - 0.42f, y - 0.34f) * 2.2f, 0.0f, 1.0f);
    c = over(c, {0.98f, 0.78f + 0.12f * shine, 0.20f + 0.3f * shine, 1});            // face
  }
  if (inStar(x, y, cx, cy + 0.01f, 0.20f, 0.085f)) c = over(c, {0.85f, 0.30f, 0.10f, 1});
  if (inStar(x, y, cx, cy + 0.01f, 0.15f, 0.062f)) c = over(c, {1.0f, 0.96f, 0.80f, 1});
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon SIZE OUT.png\n");
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < 8 || size > 1024) {
    std::fprintf(stderr, "icon: size %s is not between 8 and 1024\n", argv[1]);
    return 2;
  }
  constexpr int kSub = 4;  // samples per pixel along each axis
  std::vector<unsigned char> rgba(std::size_t(size) * size * 4);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          Rgba s = sample((px + (sx + 0.5f) / kSub) / size, (py + (sy + 0.5f) / kSub) / size);
          r += s.r * s.a, g += s.g * s.a, b += s.b * s.a, a += s.a;
        }
      unsigned char* o = &rgba[(std::size_t(py) * size + px) * 4];
      auto byte = [](float v) { return (unsigned char)std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
      o[0] = byte(a > 0 ? r / a : 0), o[1] = byte(a > 0 ? g / a : 0), o[2] = byte(a > 0 ? b / a : 0);
      o[3] = byte(a / (kSub * kSub));
    }
  if (!stbi_write_png(argv[2], size, size, 4, rgba.data(), size * 4)) {
    std::fprintf(stderr, "icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
