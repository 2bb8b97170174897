// View, projection and the ray through a screen point.
#include "platform/objects/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/object.h"

namespace arcade {

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  return r;
}

Mat4 viewMatrix(const GameObject& cam) {
  // Camera space: x right, y up, looking down +z (left-handed); OpenGL wants -z forward, so z flips.
  Quat inv = cam.rotation().inverse();
  Vec3 p = cam.position();
  Vec3 ax = inv.rotate({1, 0, 0}), ay = inv.rotate({0, 1, 0}), az = inv.rotate({0, 0, 1});
  Vec3 t = inv.rotate(-p);
  Mat4 v;
  float* m = v.m;
  m[0] = ax.x; m[4] = ay.x; m[8] = az.x;  m[12] = t.x;
  m[1] = ax.y; m[5] = ay.y; m[9] = az.y;  m[13] = t.y;
  m[2] = -ax.z; m[6] = -ay.z; m[10] = -az.z; m[14] = -t.z;
  m[3] = 0; m[7] = 0; m[11] = 0; m[15] = 1;
  return v;
}

namespace {
// Half the view's height at unit distance. A window narrower than 16:9 (a 4:3 monitor) keeps the
// width the camera shows at 16:9 and sees more above and below instead, so a side view keeps the
// player and what lies ahead of them. On a phone held upright a view over a lane steered from the
// bottom buttons (Camera::lift set) would then see three times the height, most of it empty sky and
// the ground beneath: it grows to at most kTallest times its 16:9 height and gives up some width
// instead (the centre 60% of it at 9:16, still well past the fighter). Other views (a battlefield, a
// race) keep their whole width.
constexpr float kWidest = 16.0f / 9.0f, kTallest = 1.9f;
// How many times its 16:9 height the view shows.
float tallness(const GameObject& cam, float aspect) {
  if (aspect <= 0 || aspect >= kWidest) return 1;
  const bool lane = cam.camera && cam.camera->lift > 0;
  return lane ? std::min(kWidest / aspect, kTallest) : kWidest / aspect;
}

float halfHeight(const GameObject& cam, float aspect) {
  float t = std::tan((cam.camera ? cam.camera->fov : 60) * 3.14159265f / 360.0f);
  return t * tallness(cam, aspect);
}

// How far (in shares of the screen's height) the picture moves up so that what the view shows at
// 16:9 stays above the band Camera::lift keeps clear. A taller view already shows that much below it.
float lift(const GameObject& cam, float aspect) {
  if (!cam.camera || cam.camera->lift <= 0) return 0;
  const float below = cam.camera->orthographic ? 0 : (1 - 1 / tallness(cam, aspect)) / 2;
  return std::max(0.0f, cam.camera->lift - below);
}
}  // namespace

Mat4 projectionMatrix(const GameObject& cam, float aspect) {
  Mat4 p;
  float n = cam.camera ? cam.camera->nearPlane : 0.1f, f = cam.camera ? cam.camera->farPlane : 1000;
  float* m = p.m;
  if (cam.camera && cam.camera->orthographic) {
    float h = cam.camera->size, w = h * aspect;
    m[0] = 1 / w; m[5] = 1 / h; m[10] = -2 / (f - n); m[14] = -(f + n) / (f - n);
  } else {
    float t = 1.0f / halfHeight(cam, aspect);
    m[0] = t / aspect; m[5] = t; m[10] = -(f + n) / (f - n); m[11] = -1; m[14] = -2 * f * n / (f - n); m[15] = 0;
  }
  if (float up = lift(cam, aspect); up != 0) {
    Mat4 raise;  // moves the picture up in normalised device coordinates (2 is the screen's height)
    raise.m[13] = 2 * up;
    p = raise * p;
  }
  return p;
}

Ray screenRay(const GameObject& cam, Vec2 sp, int width, int height) {
  float aspect = height > 0 ? float(width) / float(height) : 1;
  float nx = width > 0 ? sp.x / float(width) * 2 - 1 : 0;
  float ny = height > 0 ? sp.y / float(height) * 2 - 1 - 2 * lift(cam, aspect) : 0;
  Quat r = cam.rotation();
  if (cam.camera && cam.camera->orthographic) {
    float h = cam.camera->size, w = h * aspect;
    return {cam.position() + r.rotate({nx * w, ny * h, 0}), r.rotate({0, 0, 1})};
  }
  float t = halfHeight(cam, aspect);
  Vec3 dir{nx * t * aspect, ny * t, 1};
  return {cam.position(), r.rotate(dir).normalized()};
}

bool worldToScreen(const GameObject& cam, Vec3 world, int width, int height, Vec2& out) {
  float aspect = height > 0 ? float(width) / float(height) : 1;
  Vec3 local = cam.rotation().inverse().rotate(world - cam.position());
  float x, y;
  if (cam.camera && cam.camera->orthographic) {
    float h = cam.camera->size, w = h * aspect;
    x = local.x / w;
    y = local.y / h;
  } else {
    if (local.z <= 1e-4f) return false;
    float t = halfHeight(cam, aspect);
    x = local.x / (local.z * t * aspect);
    y = local.y / (local.z * t);
  }
  y += 2 * lift(cam, aspect);
  out = {(x + 1) * 0.5f * float(width), (y + 1) * 0.5f * float(height)};
  return true;
}

}  // namespace arcade
