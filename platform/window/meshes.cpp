// Builds the shape meshes: box faces, latitude-longitude sphere, capped cylinder, capsule, cone.
#include "platform/window/meshes.h"

#include <algorithm>
#include <cmath>

namespace arcade {

namespace {
constexpr float kPi = 3.14159265358979f;
// Around the axis and from pole to pole.
struct Resolution {
  int slices, stacks;
};
constexpr int kSegments[kMeshDetails] = {8, 12, 16, 24, 32};
// A third of a pixel: an outline that strays by less looks the same.
constexpr float kStrayPixels = 1.0f / 3;

void quad(MeshData& m, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
  auto base = uint16_t(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {a, b, c, d});
  m.indices.insert(m.indices.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2), uint16_t(base + 3)});
}

MeshData box() {
  MeshData m;
  // Each face: its normal n and two in-plane axes u, v.
  const float faces[6][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1},  {-1, 0, 0, 0, 1, 0, 0, 0, -1}, {0, 1, 0, 0, 0, 1, 1, 0, 0},
                             {0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, 0, 1, 0, 1, 0, 0}};
  for (auto& f : faces) {
    auto corner = [&](float su, float sv) {
      return MeshVertex{0.5f * (f[0] + su * f[3] + sv * f[6]), 0.5f * (f[1] + su * f[4] + sv * f[7]),
                        0.5f * (f[2] + su * f[5] + sv * f[8]), f[0], f[1], f[2]};
    };
    quad(m, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
  }
  return m;
}

// A surface of revolution about y: profile points (radius, y) with their 2D normals (nr, ny).
struct ProfilePoint {
  float r, y, nr, ny;
};

void revolve(MeshData& m, const std::vector<ProfilePoint>& profile, Resolution q) {
  auto base = uint16_t(m.vertices.size());
  for (const ProfilePoint& p : profile)
    for (int s = 0; s <= q.slices; ++s) {
      float a = 2 * kPi * float(s) / q.slices, c = std::cos(a), sn = std::sin(a);
      m.vertices.push_back({p.r * c, p.y, p.r * sn, p.nr * c, p.ny, p.nr * sn});
    }
  // Where the profile meets the axis (a pole, a cone's tip) the ring is one point: of each quad there
  // only the triangle with an area is kept.
  auto onAxis = [&](size_t i) { return std::abs(profile[i].r) < 1e-6f; };
  const int row = q.slices + 1;
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (int s = 0; s < q.slices; ++s) {
      auto a = uint16_t(base + i * row + s), b = uint16_t(a + 1), c = uint16_t(a + row), d = uint16_t(c + 1);
      if (!onAxis(i)) m.indices.insert(m.indices.end(), {a, c, b});
      if (!onAxis(i + 1)) m.indices.insert(m.indices.end(), {b, c, d});
    }
}

// Half a sphere of radius r (vertical radius ry) centred at y0, pointing up (+1) or down (-1).
void hemisphere(std::vector<ProfilePoint>& out, float r, float ry, float y0, int dir, Resolution q) {
  for (int i = 0; i <= q.stacks / 2; ++i) {
    float t = float(i) / (q.stacks / 2);  // 0 at the equator
    float phi = dir > 0 ? t * kPi / 2 : (1 - t) * kPi / 2;
    const bool pole = dir > 0 ? i == q.stacks / 2 : i == 0;  // exactly on the axis
    float cr = pole ? 0 : std::cos(phi), sy = std::sin(phi) * float(dir);
    // Normal of an ellipse: scale by the other axis.
    float nr = cr * ry, ny = sy * r, len = std::sqrt(nr * nr + ny * ny);
    out.push_back({r * cr, y0 + ry * sy, nr / len, ny / len});
  }
}

MeshData sphere(Resolution q) {
  MeshData m;
  std::vector<ProfilePoint> p;
  for (int i = 0; i <= q.stacks; ++i) {
    float phi = -kPi / 2 + kPi * float(i) / q.stacks;
    const float c = i == 0 || i == q.stacks ? 0 : std::cos(phi);  // the poles exactly on the axis
    p.push_back({0.5f * c, 0.5f * std::sin(phi), c, std::sin(phi)});
  }
  revolve(m, p, q);
  return m;
}

void cap(MeshData& m, float y, float ny, Resolution q) {
  auto centre = uint16_t(m.vertices.size());
  m.vertices.push_back({0, y, 0, 0, ny, 0});
  for (int s = 0; s <= q.slices; ++s) {
    float a = 2 * kPi * float(s) / q.slices;
    m.vertices.push_back({0.5f * std::cos(a), y, 0.5f * std::sin(a), 0, ny, 0});
  }
  for (int s = 0; s < q.slices; ++s) {
    auto a = uint16_t(centre + 1 + s), b = uint16_t(a + 1);
    if (ny > 0) m.indices.insert(m.indices.end(), {centre, b, a});
    else m.indices.insert(m.indices.end(), {centre, a, b});
  }
}

MeshData cylinder(Resolution q) {
  MeshData m;
  revolve(m, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, q);
  cap(m, 0.5f, 1, q);
  cap(m, -0.5f, -1, q);
  return m;
}

// Proportioned like a standing pill twice as tall as it is wide: the ends are half spheres.
MeshData capsule(Resolution q) {
  MeshData m;
  std::vector<ProfilePoint> p;
  hemisphere(p, 0.5f, 0.25f, -0.25f, -1, q);
  std::vector<ProfilePoint> top;
  hemisphere(top, 0.5f, 0.25f, 0.25f, 1, q);
  p.insert(p.end(), top.begin(), top.end());
  revolve(m, p, q);
  return m;
}

// A point on top of a round base: spikes, the cup's foot, a tree top.
MeshData cone(Resolution q) {
  MeshData m;
  const float nr = 0.894427f, ny = 0.447214f;  // the side's slope: out 1 for every 0.5 up
  revolve(m, {{0.5f, -0.5f, nr, ny}, {0, 0.5f, nr, ny}}, q);
  cap(m, -0.5f, -1, q);
  return m;
}

MeshData plane() {
  MeshData m;
  quad(m, {-0.5f, 0, -0.5f, 0, 1, 0}, {-0.5f, 0, 0.5f, 0, 1, 0}, {0.5f, 0, 0.5f, 0, 1, 0}, {0.5f, 0, -0.5f, 0, 1, 0});
  return m;
}
}  // namespace

int meshSegments(int detail) { return kSegments[std::clamp(detail, 0, kFinestDetail)]; }

bool hasDetail(Shape shape) { return shape != Shape::Box && shape != Shape::Plane && shape != Shape::None; }

// A chord of n segments strays from its circle of radius r by r (1 - cos(pi / n)).
int detailForRadius(float pixels) {
  for (int d = 0; d < kFinestDetail; ++d)
    if (pixels * (1 - std::cos(kPi / float(kSegments[d]))) < kStrayPixels) return d;
  return kFinestDetail;
}

MeshData makeMesh(Shape shape, int detail) {
  const int n = meshSegments(detail);
  const Resolution q{n, n / 2};
  switch (shape) {
    case Shape::Box: return box();
    case Shape::Sphere: return sphere(q);
    case Shape::Capsule: return capsule(q);
    case Shape::Cylinder: return cylinder(q);
    case Shape::Plane: return plane();
    case Shape::Cone: return cone(q);
    case Shape::None: break;
  }
  return {};
}

}  // namespace arcade
