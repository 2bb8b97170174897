// Scene drawing: one shader for the shapes, lit per vertex (cheap for a software renderer) and shadowed
// per pixel by the scene's light, one for round particle billboards that fade. The shapes go to the GPU
// as instances, one draw call per mesh, so a stage of hundreds of shapes costs a handful of calls.
#include "platform/window/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/log.h"
#include "platform/objects/camera.h"
#include "platform/engine/engine.h"
#include "platform/objects/object.h"
#include "platform/base/hash.h"
#include "platform/window/gl.h"
#include "platform/window/gl_program.h"
#include "platform/window/meshes.h"
#include "platform/window/shadow_reach.h"

namespace arcade {

namespace {

// The lit program comes in builds: with SHADOWS defined it reads the scene light's shadow map, and
// PATTERN picks one surface pattern (0: none); a build that needs neither skips the world placement,
// which a software renderer would otherwise fetch and multiply for every vertex.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
// Per shape (one instance each): its clip and world placement, normal matrix and colour. The world
// placement is read only where the shadow map or a pattern needs it.
layout(location = 2) in mat4 iMvp;
#if defined(SHADOWS) || PATTERN != 0
layout(location = 6) in mat4 iModel;
#endif
layout(location = 10) in mat3 iNormal;
layout(location = 13) in vec4 iColor;
#ifdef SHADOWS
uniform mat4 uLightViewProj;
uniform float uBias;
uniform float uTexelBias;
// Where the pixel lies in the shadow map (the light's projection is orthographic, so this is linear and
// made per vertex): x, y, its depth and the depth it is compared at.
out vec4 vMap;
#endif
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uFade;  // 1, or less while a scene fades in from dark: every colour is scaled by it
#ifdef SHADOWS
out vec4 vBase;
out vec3 vDirect;
#else
// Unshadowed, the light reaches everywhere in full: its sum with the ambient part is made per vertex,
// one colour for the software renderer to carry across each pixel instead of three values.
out vec4 vShade;
#endif
#if PATTERN != 0
uniform float uTime;
// The pattern's coordinates: linear in the world position, so worked out per vertex and carried across
// each pixel exactly, leaving the pixel only the steps, fractions and hashes.
#if PATTERN == 1 || PATTERN == 5
out vec3 vPat;
#else
out vec2 vPat;
#endif
#endif
void main() {
  vec3 n = normalize(iNormal * aNormal);
  float facing = dot(n, uToLight);
  float diffuse = max(facing, 0.0);
  float sky = 0.5 + 0.5 * n.y;
  vec3 color = iColor.rgb * uFade;
  vec4 base = vec4(color * (0.32 + 0.08 * sky), iColor.a);
  vec3 direct = color * uLightColor * (0.62 * diffuse);
#ifdef SHADOWS
  vBase = base;
  vDirect = direct;
#elif PATTERN == 5
  vShade = vec4(base.rgb * 2.2, base.a);  // lava glows from within: no light on it
#else
  vShade = vec4(base.rgb + direct, base.a);
#endif
#if defined(SHADOWS) || PATTERN != 0
  vec4 world = iModel * vec4(aPos, 1.0);
#endif
#if PATTERN == 1
  vPat = vec3((world.x + world.z) * 0.25, world.x * 1.45 + world.z * 0.59, world.z * 1.38 + world.x * 0.3);
#elif PATTERN == 2
  vPat = world.xz * 11.0;
#elif PATTERN == 3
  vPat = vec2((world.x + world.z) * 2.0, world.y * 4.0);
#elif PATTERN == 4
  vPat = vec2((world.y + world.z) * 6.0 + world.x * 0.43, world.x * 0.8);
#elif PATTERN == 5
  vPat = vec3(world.x * 0.37 + uTime * 0.27, world.z * 0.49 - uTime * 0.21, (world.x - world.z) * 0.27 + uTime * 0.14);
#elif PATTERN != 0
  vPat = (world.xy + world.zy) * 1.5;
#endif
#ifdef SHADOWS
  vec3 map = (uLightViewProj * world).xyz * 0.5 + 0.5;
  // On top of the light's own bias, the depth a surface spans across one shadow-map texel: more
  // where the light grazes it.
  float c = clamp(facing, 0.05, 1.0);
  float slope = min(sqrt(1.0 - c * c) / c, 4.0);
  vMap = vec4(map, map.z - uBias - uTexelBias * (0.5 + slope));
#endif
  gl_Position = iMvp * vec4(aPos, 1.0);
})";

// Shadowed fragments keep the ambient part and lose (a share of) the direct light; the shadow map's
// filtered comparison softens the edge by a texel. A pattern (PATTERN, one program each, so a shape
// without one pays nothing for it: the software renderer runs every branch of a shader) scales the
// lit colour by a few cheap waves of the world position, no textures to fetch.
const char* const kLitFragment = R"(
out vec4 oColor;
#ifdef SHADOWS
in vec4 vBase;
in vec3 vDirect;
in vec4 vMap;
uniform sampler2DShadow uShadow;
uniform float uStrength;
#else
in vec4 vShade;
#endif
#if PATTERN != 0
#if PATTERN == 1 || PATTERN == 5
in vec3 vPat;
#else
in vec2 vPat;
#endif
uniform float uFade;  // the colours from the vertices are scaled already; a pattern's own light is here
// A value per unit cell and a triangle wave: no sine, which the software renderer pays dearly for.
float cell(vec2 p) {
  vec2 q = fract(floor(p) * vec2(0.1031, 0.1030));
  q += dot(q, q.yx + 33.33);
  return fract((q.x + q.y) * q.x);
}
float wave(float x) { return abs(fract(x) - 0.5) * 4.0 - 1.0; }
vec3 painted(vec3 c) {
#if PATTERN == 1
  // grass: mown bands and tufts
  float band = step(0.5, fract(vPat.x)) * 0.07;
  float tuft = wave(vPat.y) * wave(vPat.z);
  return c * (0.92 + band + 0.08 * tuft);
#elif PATTERN == 2
  // asphalt: grain
  return c * (0.9 + 0.2 * cell(vPat));
#elif PATTERN == 3
  // brick: staggered courses and mortar
  float row = floor(vPat.y);
  float x = vPat.x + 0.5 * mod(row, 2.0);
  float mortar = max(step(0.92, fract(vPat.y)), step(0.94, fract(x)));
  return mix(c * (0.85 + 0.25 * cell(vec2(x, row))), c * 0.62 + 0.12 * uFade, mortar);
#elif PATTERN == 4
  // planks: grain and seams
  float grain = wave(vPat.x);
  float seam = step(0.95, fract(vPat.y));
  return c * (0.9 + 0.08 * grain - 0.35 * seam);
#elif PATTERN == 5
  // lava: slow bright veins, lit from within
  float f = wave(vPat.x) + wave(vPat.y) + wave(vPat.z);
  return mix(c * 1.6, vec3(1.0, 0.85, 0.3) * uFade, smoothstep(1.2, 2.6, f)) + vec3(0.18, 0.04, 0.0) * uFade;
#else
  // metal plate: panels
  vec2 q = fract(vPat);
  return c * (1.0 - 0.25 * step(0.94, max(q.x, q.y)) + 0.1 * q.y);
#endif
}
#endif
void main() {
#ifdef SHADOWS
  // Where no direct light falls (a face turned from the light), the map cannot take any away: the
  // lookup is skipped, and so is the whole texture fetch of a block of pixels that all skip it.
  float lit = 1.0;
  if (dot(vDirect, vec3(1.0)) > 0.0 && vMap.x > 0.0 && vMap.x < 1.0 && vMap.y > 0.0 && vMap.y < 1.0 && vMap.z < 1.0)
    lit = mix(1.0, texture(uShadow, vMap.xyw), uStrength);
#if PATTERN == 5
  vec3 shade = painted(vBase.rgb * 2.2);
#elif PATTERN != 0
  vec3 shade = painted(vBase.rgb + vDirect * lit);
#else
  vec3 shade = vBase.rgb + vDirect * lit;
#endif
  oColor = vec4(shade, vBase.a);
#elif PATTERN != 0
  oColor = vec4(painted(vShade.rgb), vShade.a);
#else
  oColor = vShade;
#endif
}
)";

// The screen-space passes (the sky, the overlays) draw coloured triangles in device coordinates at
// the far plane.
const char* const kScreenVertex = R"(#version 330 core
layout(location = 0) in vec2 aNdc;
layout(location = 1) in vec4 aColor;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = vec4(aNdc, 1.0, 1.0);
})";

// Each pixel takes its corners' colour: the sky's gradient is worked out per corner of a grid, so its
// pixels cost no more than a fade's.
const char* const kOverlayFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; })";

const char* const kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uMvp * vec4(aPos, 1.0);
})";

const char* const kBillboardFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 oColor;
void main() {
  float r = dot(vCorner, vCorner);
  if (r > 1.0) discard;
  oColor = vec4(vColor.rgb, vColor.a * (1.0 - r * r));
})";

// The mesh of a shape at the level of detail its largest radius of `pixels` pixels needs.
size_t meshIndex(Shape shape, float pixels) {
  return size_t(shape) * kMeshDetails + size_t(hasDetail(shape) ? detailForRadius(pixels) : 0);
}

// Light comes from above, a little from the left and from the camera's side of the scene.
constexpr float kToLight[3] = {-0.3f, 0.6f, -0.74f};

// Whether the eye may be inside a shape or near enough (`reach`) for the near plane to cut its front
// open: then its back shows and both sides are drawn. A box is measured along its own axes, so the
// eye above a wide ground box or a road lies outside it and the box's far side, as large on the
// screen as its top, is never set up; other shapes are measured by their bounding sphere.
bool eyeMayBeWithin(Shape shape, Vec3 p, Quat q, Vec3 size, Vec3 eye, float reach) {
  if (shape != Shape::Box) return distance(p, eye) <= 0.5f * size.length() + reach;
  const Vec3 local = q.inverse().rotate(eye - p);
  return std::abs(local.x) <= 0.5f * std::abs(size.x) + reach && std::abs(local.y) <= 0.5f * std::abs(size.y) + reach &&
         std::abs(local.z) <= 0.5f * std::abs(size.z) + reach;
}

// Object placement: translation, rotation, then the shape's size along the object's axes.
Mat4 modelMatrix(Vec3 p, Quat q, Vec3 s) {
  Vec3 ax = q.rotate({1, 0, 0}), ay = q.rotate({0, 1, 0}), az = q.rotate({0, 0, 1});
  Mat4 m;
  float* v = m.m;
  v[0] = ax.x * s.x; v[1] = ax.y * s.x; v[2] = ax.z * s.x; v[3] = 0;
  v[4] = ay.x * s.y; v[5] = ay.y * s.y; v[6] = ay.z * s.y; v[7] = 0;
  v[8] = az.x * s.z; v[9] = az.y * s.z; v[10] = az.z * s.z; v[11] = 0;
  v[12] = p.x; v[13] = p.y; v[14] = p.z; v[15] = 1;
  return m;
}

// Normals go through the rotation and the inverse of the scale.
void normalMatrix(Quat q, Vec3 s, float out[9]) {
  Vec3 axes[3] = {q.rotate({1, 0, 0}), q.rotate({0, 1, 0}), q.rotate({0, 0, 1})};
  float inv[3] = {s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0};
  for (int c = 0; c < 3; ++c) {
    out[c * 3 + 0] = axes[c].x * inv[c];
    out[c * 3 + 1] = axes[c].y * inv[c];
    out[c * 3 + 2] = axes[c].z * inv[c];
  }
}


float unit(uint64_t bits) { return float(bits >> 40) / float(1u << 24); }

// The six planes of the view volume (ax + by + cz + d >= 0 inside), from a view-projection matrix.
struct Frustum {
  float planes[6][4];
  explicit Frustum(const Mat4& vp) {
    const float* m = vp.m;
    for (int i = 0; i < 3; ++i)
      for (int side = 0; side < 2; ++side) {
        float* p = planes[i * 2 + side];
        const float sign = side ? -1.0f : 1.0f;
        for (int c = 0; c < 4; ++c) p[c] = m[c * 4 + 3] + sign * m[c * 4 + i];
        const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (len > 0)
          for (float& v : std::span(p, 4)) v /= len;
      }
  }
  bool sees(Vec3 c, float radius) const {
    for (const auto& p : planes)
      if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    return true;
  }
};

// A scene's first frames fade in from dark over this many drawn frames (a quarter second at 60 Hz).
constexpr int kFadeFrames = 14;

// The sky's colours from the camera's background: a pale horizon, a deeper zenith, and the haze of far
// ground below the horizon, reached where the view looks down more steeply than kHazeBelow.
struct SkyColors {
  Color horizon, zenith, ground;
};
constexpr float kHazeBelow = 0.2f;  // the view direction's downward height (sine) where the haze is whole
Color lerp3(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }
SkyColors skyColors(Color bg) {
  return {lerp3(bg, {1, 1, 1, 1}, 0.35f), {bg.r * 0.55f, bg.g * 0.7f, std::min(1.0f, bg.b * 0.95f + 0.05f), 1},
          lerp3(bg, {0.36f, 0.42f, 0.3f, 1}, 0.65f)};
}
bool hasSky(const GameObject* cam) { return cam && cam->camera && cam->camera->sky && !cam->camera->orthographic; }

// The strongest shake a playing animation state asks for: its `shake` at its start, dying away over
// kShakeLasts seconds.
constexpr float kShakeLasts = 0.3f;
float screenShake(Engine& engine) {
  float s = 0;
  for (const auto& obj : engine.objects()) {
    const Animator* a = obj->animator.get();
    if (!a || !a->enabled || !obj->activeInHierarchy()) continue;
    const AnimState* st = a->currentState();
    if (!st || st->shake <= 0) continue;
    const float t = a->elapsed();
    if (t < kShakeLasts) s = std::max(s, st->shake * (1 - t / kShakeLasts));
  }
  return s;
}

// Where a field of the instance `first` lies in the instance buffer, as glVertexAttribPointer takes it.
constexpr GLsizei kInstanceStride = sizeof(SceneRenderer::Instance);
void* instanceField(size_t first, size_t field) { return reinterpret_cast<void*>(first * sizeof(SceneRenderer::Instance) + field); }

}  // namespace

SceneRenderer::~SceneRenderer() {
  for (Mesh& m : meshes_) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.depthVao) glDeleteVertexArrays(1, &m.depthVao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
  }
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
  if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
  for (Program& p : lit_)
    if (p.id) glDeleteProgram(p.id);
  if (billboard_.id) glDeleteProgram(billboard_.id);
  if (overlay_) glDeleteProgram(overlay_);
  if (overlayVao_) glDeleteVertexArrays(1, &overlayVao_);
  if (overlayVbo_) glDeleteBuffers(1, &overlayVbo_);
}

// Builds what every scene draws with: the plain lit program, the screen program, the meshes. What only
// some scenes need (the shadow map and its programs, the particles' program, the patterns) is built
// the first time a frame needs it, so the first frame waits for no shader it does not use.
bool SceneRenderer::init(std::string& error) {
  if (!litProgram(false, Pattern::None, error)) return false;
  overlay_ = linkProgram(kScreenVertex, kOverlayFragment, error);
  if (!overlay_) return false;
  // The screen-space passes take a position in device coordinates and a colour per corner.
  glGenVertexArrays(1, &overlayVao_);
  glBindVertexArray(overlayVao_);
  glGenBuffers(1, &overlayVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);

  glGenBuffers(1, &instanceVbo_);
  for (size_t mesh = 0; mesh < meshes_.size(); ++mesh) {
    const Shape s = Shape(mesh / kMeshDetails);
    const int detail = int(mesh % kMeshDetails);
    if (s == Shape::None || (detail > 0 && !hasDetail(s))) continue;
    MeshData data = makeMesh(s, detail);
    Mesh& m = meshes_[mesh];
    glBindVertexArray(0);  // the index buffer binding belongs to the bound vertex array: keep it out of the last mesh's
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint16_t)), data.indices.data(), GL_STATIC_DRAW);
    m.count = int(data.indices.size());
    // The lit pass reads positions, normals and every per-shape field; the shadow pass positions and
    // the light's matrix only. The per-shape attributes advance once per instance.
    for (unsigned* vao : {&m.vao, &m.depthVao}) {
      const bool lit = vao == &m.vao;
      glGenVertexArrays(1, vao);
      glBindVertexArray(*vao);
      glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
      if (lit) {
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(3 * sizeof(float)));
      }
      for (unsigned loc = 2; loc < (lit ? 14u : 6u); ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
      }
    }
  }

  glGenVertexArrays(1, &particleVao_);
  glBindVertexArray(particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const GLsizei stride = 9 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

// The lit program for shapes with or without the shadow map and with one pattern, built the first
// time a frame asks for it (a pattern no scene uses is never compiled). Null when it does not build.
const SceneRenderer::Program* SceneRenderer::litProgram(bool shadows, Pattern pattern, std::string& error) {
  Program& lit = lit_[size_t(pattern) * 2 + shadows];
  if (lit.id) return &lit;
  if (lit.failed) return nullptr;
  const std::string head = std::string("#version 330 core\n") + (shadows ? "#define SHADOWS 1\n" : "") +
                           "#define PATTERN " + std::to_string(int(pattern)) + "\n";
  lit.id = linkProgram((head + kLitVertex).c_str(), (head + kLitFragment).c_str(), error);
  if (!lit.id) {
    lit.failed = true;
    return nullptr;
  }
  lit.toLight = glGetUniformLocation(lit.id, "uToLight");
  lit.lightViewProj = glGetUniformLocation(lit.id, "uLightViewProj");
  lit.lightColor = glGetUniformLocation(lit.id, "uLightColor");
  lit.shadow = glGetUniformLocation(lit.id, "uShadow");
  lit.bias = glGetUniformLocation(lit.id, "uBias");
  lit.strength = glGetUniformLocation(lit.id, "uStrength");
  lit.texelBias = glGetUniformLocation(lit.id, "uTexelBias");
  lit.time = glGetUniformLocation(lit.id, "uTime");
  lit.fade = glGetUniformLocation(lit.id, "uFade");
  return &lit;
}

// The shadow map and the programs that draw and read it, built when a light first asks for shadows.
// False (said once in the log) when they do not build: the scene is then drawn unshadowed.
bool SceneRenderer::shadowsReady() {
  if (shadowsBuilt_ || shadowsFailed_) return shadowsBuilt_;
  std::string error;
  const unsigned depth = linkProgram(ShadowMap::kVertexShader, ShadowMap::kFragmentShader, error);
  shadowsBuilt_ = depth && shadows_.init(depth, error) && litProgram(true, Pattern::None, error);
  if (!shadowsBuilt_) {
    shadowsFailed_ = true;
    log::error("shadows are off: " + error);
  }
  return shadowsBuilt_;
}

// The particles' program, built the first time particles play; false (said once) when it does not build.
bool SceneRenderer::billboardReady() {
  if (billboard_.id) return true;
  if (billboard_.failed) return false;
  std::string error;
  billboard_.id = linkProgram(kBillboardVertex, kBillboardFragment, error);
  if (!billboard_.id) {
    billboard_.failed = true;
    log::error("particles are off: " + error);
    return false;
  }
  billboard_.mvp = glGetUniformLocation(billboard_.id, "uMvp");
  return true;
}

// Makes a lit program current with this frame's light (and shadow map); false if it did not build.
bool SceneRenderer::useLit(Engine& engine, const View& v, Pattern pattern) {
  std::string error;
  const Program* lit = litProgram(v.shadowed, pattern, error);
  if (!lit && pattern != Pattern::None) lit = litProgram(v.shadowed, Pattern::None, error);  // plain, then
  if (!lit) return false;
  glUseProgram(lit->id);
  glUniform1f(lit->time, float(engine.time()));
  glUniform1f(lit->fade, v.fade);
  if (v.sun) {
    Vec3 toLight = -v.sun->forward();
    const Light& l = *v.sun->light;
    glUniform3f(lit->toLight, toLight.x, toLight.y, toLight.z);
    glUniform3f(lit->lightColor, l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity);
  } else {
    glUniform3fv(lit->toLight, 1, kToLight);
    glUniform3f(lit->lightColor, 1, 1, 1);
  }
  if (v.shadowed) {
    glUniform1i(lit->shadow, 0);
    glUniformMatrix4fv(lit->lightViewProj, 1, GL_FALSE, shadows_.lightViewProj().m);
    glUniform1f(lit->bias, std::clamp(v.sun->light->shadowBias, 0.0f, 2.0f) * shadows_.depthPerUnit());
    glUniform1f(lit->strength, std::clamp(v.sun->light->shadowStrength, 0.0f, 1.0f));
    glUniform1f(lit->texelBias, shadows_.texelSize() * shadows_.depthPerUnit());
  }
  return true;
}

// Points a mesh's per-instance attributes at a batch's first instance and draws the batch in one call.
void SceneRenderer::drawBatch(size_t mesh, bool depthPass, size_t first, int count) {
  if (count <= 0) return;
  const Mesh& m = meshes_[mesh];
  glBindVertexArray(depthPass ? m.depthVao : m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  auto columns = [&](unsigned loc, int n, int size, size_t field) {
    for (int c = 0; c < n; ++c)
      glVertexAttribPointer(loc + unsigned(c), size, GL_FLOAT, GL_FALSE, kInstanceStride,
                            instanceField(first, field + size_t(c * size) * sizeof(float)));
  };
  if (depthPass) {
    columns(2, 4, 4, offsetof(Instance, lightMvp));
  } else {
    columns(2, 4, 4, offsetof(Instance, mvp));
    columns(6, 4, 4, offsetof(Instance, model));
    columns(10, 3, 3, offsetof(Instance, normal));
    columns(13, 1, 4, offsetof(Instance, color));
  }
  glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr, count);
  ++draws_;
  triangles_ += long(m.count / 3) * count;
}

void SceneRenderer::draw(Engine& engine, int width, int height) {
  draws_ = 0;
  triangles_ = 0;
  View v;
  if (!beginFrame(engine, width, height, v)) return;
  collect(engine, v);
  upload(v);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  shadowPass(v);
  opaquePass(engine, v);
  skyPass(v);
  blendedPass(engine, v);
  particlePass(engine, v);
  overlayPass(engine, v);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
}

// Clears the frame and sets up the camera; a state that shakes the screen moves the view, not the camera.
bool SceneRenderer::beginFrame(Engine& engine, int width, int height, View& v) {
  glViewport(0, 0, width, height);
  v.cam = engine.mainCamera();
  v.background = v.cam && v.cam->camera ? v.cam->camera->background : Camera{}.background;
  if (engine.sceneLoadCount() != drawnLoad_) {
    // The first scene the window shows needs no fade; each one after it fades in.
    framesSinceLoad_ = drawnLoad_ == ~std::uint64_t(0) ? kFadeFrames : 0;
    drawnLoad_ = engine.sceneLoadCount();
    falls_.clear();
    dust_.clear();
    if (v.cam) lastCamPos_ = v.cam->position();
  }
  // The fade from dark darkens every colour the frame is made of by one factor, the same as a black
  // layer over the finished picture, but without a blended pass over the whole window.
  const float t = float(framesSinceLoad_) / kFadeFrames;
  v.fade = v.cam && framesSinceLoad_ < kFadeFrames ? 1 - 0.85f * (1 - t) * (1 - t) : 1;
  // Under a sky the frame is cleared to its ground haze, which the sky pass then leaves alone.
  const Color clear = hasSky(v.cam) ? skyColors(v.background).ground : v.background;
  glClearColor(clear.r * v.fade, clear.g * v.fade, clear.b * v.fade, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!v.cam || width <= 0 || height <= 0) return false;
  v.width = width;
  v.height = height;
  v.proj = projectionMatrix(*v.cam, float(width) / float(height));
  Mat4 view = viewMatrix(*v.cam);
  if (float shake = reducedMotion_ ? 0 : screenShake(engine); shake > 0) {
    // A small jitter of the whole picture that changes every frame and dies away.
    const uint64_t h = mixBits(uint64_t(engine.frameCount()) * 0x9e37u);
    const float dx = (unit(h) - 0.5f) * shake, dy = (unit(mixBits(h)) - 0.5f) * shake;
    Mat4 jitter;
    jitter.m[12] = dx;
    jitter.m[13] = dy;
    view = jitter * view;
    v.nearReach = std::abs(dx) + std::abs(dy);
    v.shaken = true;
  }
  v.viewProj = v.proj * view;
  // Pixels across half the window per unit of height at unit depth (at any depth for an orthographic view).
  v.perspective = v.proj.m[11] != 0;
  if (v.perspective) {
    // The near plane's corner: its half width and half height (a lifted picture reaches further
    // down) at the near distance.
    const float n = v.cam->camera ? v.cam->camera->nearPlane : Camera{}.nearPlane;
    const float wide = 1 / v.proj.m[0], tall = (1 + std::abs(v.proj.m[9])) / v.proj.m[5];
    v.nearReach += n * std::sqrt(1 + wide * wide + tall * tall) * 1.01f;
  }
  v.pixelsPerUnit = v.proj.m[5] * float(height) / 2;
  v.camPos = v.cam->position();
  v.camForward = v.cam->forward();
  // The scene's directional light, if it has one: its colour, and its shadow map drawn from the
  // shapes near the camera.
  for (const auto& obj : engine.objects())
    if (obj->light && obj->activeInHierarchy() && !obj->destroyed()) { v.sun = obj.get(); break; }
  v.wantShadows = v.sun && v.sun->light->shadows && shadowsReady();
  return true;
}

// The shapes in view, sorted for drawing; with shadows on, opaque ones out of view that can shade
// what the light's box holds still cast.
void SceneRenderer::collect(Engine& engine, View& v) {
  opaque_.clear();
  translucent_.clear();
  added_.clear();
  const Frustum view(v.viewProj);
  auto take = [&](const GameObject* obj, size_t added, Shape shape, Vec3 p, Quat q, Vec3 size, float alpha) {
    const float radius = 0.5f * size.length(), depth = dot(p - v.camPos, v.camForward);
    const bool seen = view.sees(p, radius);
    if (!seen && (alpha < 1 || !v.wantShadows)) return;
    // A round shape is drawn with the fewest segments that keep its outline within a third of a pixel
    // where its nearest point lies; one out of view (a caster) as if it lay in view as far away.
    const float round = 0.5f * std::max({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
    const float nearest = (seen ? depth : distance(p, v.camPos)) - radius;
    const float pixels = !v.perspective ? round * v.pixelsPerUnit : nearest > 0 ? round * v.pixelsPerUnit / nearest : 1e30f;
    // A plane, and a shape the camera may be inside, show both sides.
    const bool within = v.perspective ? eyeMayBeWithin(shape, p, q, size, v.camPos, v.nearReach) : distance(p, v.camPos) <= radius;
    const Facing facing = shape == Shape::Plane || within                         ? Facing::Both
                          : size.x * size.y * size.z < 0                          ? Facing::Mirrored
                                                                                  : Facing::Front;
    Drawn d{.obj = obj, .mesh = meshIndex(shape, pixels), .depth = depth, .seen = seen, .facing = facing,
            .pattern = obj ? obj->render->pattern : Pattern::None, .added = added, .shape = shape, .centre = p,
            .size = size, .rotation = q, .radius = radius};
    (alpha < 1 ? translucent_ : opaque_).push_back(d);
  };
  for (const auto& obj : engine.objects()) {
    if (!obj->activeInHierarchy() || obj->destroyed() || !obj->render || obj->render->shape == Shape::None) continue;
    const RenderShape& r = *obj->render;
    float alpha = r.color.a * r.tint.a;
    if (alpha <= 0) continue;
    take(obj.get(), 0, r.shape, obj->position(), obj->rotation(), scaled(r.size, obj->lossyScale()), alpha);
  }
  if (!v.wantShadows) addModelShadows(engine, v);
  addDust(engine);
  for (size_t i = 0; i < added_.size(); ++i)
    take(nullptr, i, added_[i].shape, added_[i].position, added_[i].rotation, added_[i].size, added_[i].color.a);

  v.shadowed = v.wantShadows && !opaque_.empty();
  if (v.shadowed) chooseCasters(v);
  // Opaque shapes in one batch per mesh, those in view first and near to far, so the depth test spares
  // the software renderer the hidden pixels; of those in view, the ones that cast no shadow before the
  // ones that do, so that each pass draws one run of the batch. Blended shapes far to near, a batch
  // per run of one mesh.
  auto group = [](const Drawn& d) { return d.seen ? (d.casts ? 1 : 0) : 2; };
  std::sort(opaque_.begin(), opaque_.end(), [&](const Drawn& a, const Drawn& b) {
    if (a.pattern != b.pattern) return a.pattern < b.pattern;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.facing != b.facing) return a.facing < b.facing;
    if (group(a) != group(b)) return group(a) < group(b);
    return a.depth < b.depth;
  });
  std::sort(translucent_.begin(), translucent_.end(), [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });
}

// The light's box holds the opaque shapes near the camera. A shape casts when it reaches into that
// box and is at least a texel of the shadow map across; one out of view that does not is not drawn
// at all.
void SceneRenderer::chooseCasters(const View& v) {
  constexpr float kReach = 60;  // shadows are drawn within this distance of the camera
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const Drawn& d : opaque_) {
    if (distance(d.centre, v.camPos) > kReach) continue;
    const float ext = std::min(d.radius, kReach);
    lo = {std::min(lo.x, d.centre.x - ext), std::min(lo.y, d.centre.y - ext), std::min(lo.z, d.centre.z - ext)};
    hi = {std::max(hi.x, d.centre.x + ext), std::max(hi.y, d.centre.y + ext), std::max(hi.z, d.centre.z + ext)};
  }
  if (lo.x > hi.x) lo = hi = v.camPos;
  shadows_.fit(v.sun->forward(), lo, hi);
  // The box in the light's clip space spans -1 to 1 on each axis; a row of the matrix's length is how
  // many of its units a scene unit makes along that axis.
  const float* m = shadows_.lightViewProj().m;
  float per[3];
  for (int r = 0; r < 3; ++r) per[r] = std::sqrt(m[r] * m[r] + m[4 + r] * m[4 + r] + m[8 + r] * m[8 + r]);
  const float texel = shadows_.texelSize();
  for (Drawn& d : opaque_) {
    const Vec3 c = d.centre;
    bool inside = d.radius * 2 >= texel;
    for (int r = 0; r < 3 && inside; ++r)
      inside = std::abs(m[r] * c.x + m[4 + r] * c.y + m[8 + r] * c.z + m[12 + r]) <= 1 + d.radius * per[r];
    d.casts = inside;
  }
  leaveOutShadeless(v, 4 / (per[0] * per[1]));
  std::erase_if(opaque_, [](const Drawn& d) { return !d.seen && !d.casts; });
}

// A caster whose shadow would cover a good share of the map (a floor, a wall) but can fall on nothing
// drawn is left out of it: the map's pixels it would fill every frame shade nothing. A shape never
// needs its own shadow: its meshes are convex, so only its sides turned from the light could lie in
// it, and those the light does not reach anyway.
void SceneRenderer::leaveOutShadeless(const View& v, float mapArea) {
  constexpr float kLargeShare = 1.0f / 16;
  const Vec3 toLight = -v.sun->forward();
  auto box = [](const Drawn& d) { return ShapeBox{d.centre, d.rotation, d.size}; };
  for (Drawn& c : opaque_) {
    if (!c.casts || shadowArea(box(c), toLight) < mapArea * kLargeShare) continue;
    auto shades = [&](const Drawn& r) { return &r != &c && r.seen && shadowMayReach(box(c), box(r), toLight); };
    c.casts = std::any_of(opaque_.begin(), opaque_.end(), shades) ||
              std::any_of(translucent_.begin(), translucent_.end(), shades);
  }
}

// Without a light that casts, each drawn model (an object's child named "Model") gets a round soft
// shadow on the first solid surface under it, fainter and wider the higher it is.
void SceneRenderer::addModelShadows(Engine& engine, const View& v) {
  for (const auto& obj : engine.objects()) {
    if (obj->name != "Model" || !obj->parent() || !obj->activeInHierarchy() || obj->destroyed()) continue;
    const GameObject& owner = *obj->parent();
    const Vec3 scale = owner.lossyScale();
    float half = 0.5f, width = 0.8f;
    if (const Collider* c = owner.collider.get()) {
      const ColliderDesc& d = c->desc;
      half = d.shape == ColliderShape::Box ? 0.5f * d.size.y : d.shape == ColliderShape::Sphere ? d.radius : 0.5f * d.height;
      width = d.shape == ColliderShape::Box ? std::max(d.size.x, d.size.z) : 2 * d.radius;
      half = half * std::abs(scale.y) - d.center.y * scale.y;
      width *= std::max(std::abs(scale.x), std::abs(scale.z));
    }
    Vec3 from = owner.position() - Vec3{0, half - 0.05f, 0};
    if (distance(from, v.camPos) > 80) continue;
    // Triggers (goals, checkpoints) are looked through: the shadow falls on what a foot would touch.
    for (int tries = 0; tries < 4; ++tries) {
      auto hit = engine.physics().raycast(from, {0, -1, 0}, 30);
      if (!hit || !hit->object) break;
      const Collider* c = hit->object->collider.get();
      if (hit->object == &owner || (c && c->desc.trigger)) {
        from = hit->point - Vec3{0, 0.01f, 0};
        continue;
      }
      const float height = std::max(0.0f, owner.position().y - half - hit->point.y);
      const float fade = std::clamp(1 - height / 6, 0.0f, 1.0f);
      const float d = width * (1.05f + 0.15f * height);
      added_.push_back({hit->point + Vec3{0, 0.02f, 0}, Quat{}, {d, 0.01f, d * 0.8f}, {0, 0, 0, 0.38f * fade}});
      landed(engine, owner, height, hit->point, width);
      break;
    }
  }
}

// A drawn model that came down fast and now stands raises a puff of dust where it landed.
void SceneRenderer::landed(Engine& engine, const GameObject& owner, float height, Vec3 ground, float width) {
  Fall& f = falls_[owner.id()];
  const float dt = engine.deltaTime(), y = owner.position().y;
  const float speed = dt > 0 && f.seen ? (y - f.y) / dt : 0;
  constexpr float kHard = -2.5f;  // units a second downward: a landing worth a puff
  if (f.falling < kHard && speed > -0.2f && height < 0.15f) {
    for (int i = 0; i < 6; ++i) {
      const float a = 6.2831853f * float(i) / 6 + 0.4f;
      dust_.push_back({ground + Vec3{std::cos(a) * width * 0.65f, 0.1f, std::sin(a) * width * 0.55f},
                       Vec3{std::cos(a) * 0.9f, 0.35f, std::sin(a) * 0.5f}, 0});
    }
  }
  f.falling = speed;
  f.y = y;
  f.seen = true;
}

// The puffs grow, drift and fade over a third of a second.
void SceneRenderer::addDust(Engine& engine) {
  constexpr float kLasts = 0.35f;
  const float dt = engine.deltaTime();
  for (Puff& p : dust_) {
    p.age += dt;
    p.position = p.position + p.drift * dt;
    const float t = std::clamp(p.age / kLasts, 0.0f, 1.0f), d = 0.2f + 0.45f * t;
    if (t < 1) added_.push_back({p.position, Quat{}, {d, d * 0.7f, d}, {0.75f, 0.68f, 0.55f, 0.5f * (1 - t)}, Pattern::None, Shape::Sphere});
  }
  std::erase_if(dust_, [](const Puff& p) { return p.age >= kLasts; });
}

SceneRenderer::Placed SceneRenderer::placed(const Drawn& d) const {
  if (!d.obj) return added_[d.added];
  const GameObject& obj = *d.obj;
  const RenderShape& r = *obj.render;
  Color c{r.color.r * r.tint.r, r.color.g * r.tint.g, r.color.b * r.tint.b, r.color.a * r.tint.a};
  if (reducedMotion_) {  // a flash brightens a shape beyond its colour: held at the colour
    c.r = std::min(c.r, std::max(r.color.r, 0.0f));
    c.g = std::min(c.g, std::max(r.color.g, 0.0f));
    c.b = std::min(c.b, std::max(r.color.b, 0.0f));
  }
  return {d.centre, d.rotation, d.size, c, r.pattern};  // placed as it was collected
}

// Every shape's per-instance fields, opaque then translucent, uploaded once; then the opaque batches.
void SceneRenderer::upload(const View& v) {
  instances_.clear();
  instances_.reserve(opaque_.size() + translucent_.size());
  auto place = [&](const Drawn& d) {
    const Placed p = placed(d);
    const Mat4 model = modelMatrix(p.position, p.rotation, p.size);
    Instance& in = instances_.emplace_back();
    std::copy_n((v.viewProj * model).m, 16, in.mvp);
    std::copy_n(model.m, 16, in.model);
    normalMatrix(p.rotation, p.size, in.normal);
    const float c[4] = {p.color.r, p.color.g, p.color.b, p.color.a};
    std::copy_n(c, 4, in.color);
    if (v.shadowed) std::copy_n(shadows_.casterMatrix(model).m, 16, in.lightMvp);
  };
  for (const Drawn& d : opaque_) place(d);
  for (const Drawn& d : translucent_) place(d);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);

  // The opaque batches: for each mesh its first instance, how many are in view and how many cast.
  batches_.clear();
  for (size_t i = 0; i < opaque_.size(); ++i) {
    const size_t mesh = opaque_[i].mesh;
    const Facing facing = opaque_[i].facing;
    const Pattern pattern = opaque_[i].pattern;
    if (batches_.empty() || batches_.back().mesh != mesh || batches_.back().facing != facing ||
        batches_.back().pattern != pattern)
      batches_.push_back({mesh, facing, pattern, i, 0, 0, opaque_[i].depth, i});
    Batch& b = batches_.back();
    if (opaque_[i].seen) ++b.seen;
    if (!v.shadowed || !opaque_[i].casts) continue;
    if (b.casters++ == 0) b.firstCaster = i;  // the casters are the batch's last run
  }
  // The batch whose nearest shape is nearest first, whatever its program: the near shapes fill the
  // depth buffer before the far ones (the ground, hills, walls, often with a costly pattern) are shaded,
  // so the software renderer shades each hidden pixel's block once at most. A program switch costs
  // far less than a layer of shaded pixels.
  std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
}

// The light sees every closed shape from outside, so the map takes only the sides that face it, as
// the view does (a ground box's underside, as large in the map as its top, is never filled); the map
// clamps what lies nearer to the light than its box instead of cutting it off, so a caster reaching
// out of the box keeps its near side. WebGL 2 cannot clamp: there both sides are drawn.
void SceneRenderer::shadowPass(const View& v) {
  if (!v.shadowed) return;
  shadows_.begin();
  glCullFace(GL_BACK);
  for (const Batch& b : batches_) {
#ifndef __EMSCRIPTEN__
    cullFor(b.facing);
#endif
    drawBatch(b.mesh, true, b.firstCaster, b.casters);
  }
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  shadows_.end(v.width, v.height);
}

// Which sides of a batch's shapes are set up: a closed mesh's far side hides behind its near side.
// The view turns the world's left-handed winding around, and a mirrored shape turns it back.
void SceneRenderer::cullFor(Facing facing) {
  if (facing == Facing::Both) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glFrontFace(facing == Facing::Mirrored ? GL_CCW : GL_CW);
  }
}

void SceneRenderer::opaquePass(Engine& engine, const View& v) {
  if (v.shadowed) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows_.texture());
  }
  // The closed meshes' far sides are hidden behind their near sides, so an opaque one need not set
  // them up at all (the software renderer's setup is per triangle).
  glDisable(GL_BLEND);
  glCullFace(GL_BACK);
  Pattern current = Pattern::None;
  bool ready = false;
  for (const Batch& b : batches_) {
    if (!ready || b.pattern != current) {
      current = b.pattern;
      ready = useLit(engine, v, current);
      if (!ready) return;
    }
    cullFor(b.facing);
    drawBatch(b.mesh, false, b.first, b.seen);
  }
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

// The opaque boxes in view large enough to hide a whole cell of the sky's grid (a ground, a road, a
// wall), each in its own axes: `toLocal` turns a world direction into them.
void SceneRenderer::gatherCovers(const View& v) {
  covers_.clear();
  if (v.shaken) return;  // the shake moves the picture away from the rays the cells are tested with
  const float cell = float(v.width) / float(kSkyColumns) / 2;
  for (const Drawn& d : opaque_) {
    if (!d.seen || d.shape != Shape::Box) continue;
    const Placed p = placed(d);
    const Vec3 half{0.5f * std::abs(p.size.x), 0.5f * std::abs(p.size.y), 0.5f * std::abs(p.size.z)};
    if (std::min({half.x, half.y, half.z}) < 1e-4f) continue;
    const float radius = half.length();
    if (d.depth > radius && radius * v.pixelsPerUnit < cell * d.depth) continue;
    covers_.push_back({p.position, p.rotation.inverse(), half});
  }
}

// Whether the view's ray through a point of the window meets one of the boxes between the near and
// the far plane (a little short of it): there a box's side, near or far, is drawn in that pixel.
bool SceneRenderer::Cover::meets(Vec3 eye, Vec3 dir, float from, float to) const {
  const Vec3 o = toLocal.rotate(eye - centre), d = toLocal.rotate(dir);
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, hs[3] = {half.x, half.y, half.z};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ds[i]) < 1e-9f) {
      if (std::abs(os[i]) > hs[i]) return false;
      continue;
    }
    float t0 = (-hs[i] - os[i]) / ds[i], t1 = (hs[i] - os[i]) / ds[i];
    if (t0 > t1) std::swap(t0, t1);
    from = std::max(from, t0);
    to = std::min(to, t1);
  }
  return from < to;
}

// A grid over the whole window at the far plane, each corner coloured by the height of its view
// direction: from a pale horizon up to a deeper zenith, and below it the haze of far ground. The depth
// test leaves it only the pixels no shape covered, but a software renderer still tests each pixel of
// it: a cell left to the clear (the haze) or one that a single opaque box hides whole is not drawn.
// Only a perspective camera that asks has a sky.
void SceneRenderer::skyPass(const View& v) {
  if (!hasSky(v.cam)) return;
  gatherCovers(v);
  const SkyColors sky = skyColors(v.background);
  // The height of a corner's view direction: down past kHazeBelow it is the ground's haze, which the
  // frame was cleared to, so a cell whose corners all look that far down is left to the clear.
  auto height = [&](float nx, float ny) {
    const Vec2 pixel{(nx + 1) * 0.5f * float(v.width), (ny + 1) * 0.5f * float(v.height)};
    return screenRay(*v.cam, pixel, v.width, v.height).direction.normalized().y;
  };
  auto shade = [&](float e) {
    return e >= 0 ? lerp3(sky.horizon, sky.zenith, std::sqrt(std::min(e * 1.6f, 1.0f)))
                  : lerp3(sky.horizon, sky.ground, std::min(-e / kHazeBelow, 1.0f));
  };
  constexpr int kRows = kSkyRows, kColumns = kSkyColumns;
  std::array<float, (kRows + 1) * (kColumns + 1)> at;
  auto ndc = [](int i, int n) { return -1 + 2.0f * float(i) / float(n); };
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) at[size_t(r * (kColumns + 1) + c)] = height(ndc(c, kColumns), ndc(r, kRows));
  // Which boxes each corner's ray meets, tested a pixel and a half around the corner so that a cell
  // counts as hidden only where its pixels' rays meet the box with room to spare.
  const Camera lens = v.cam->camera ? *v.cam->camera : Camera{};
  const size_t boxes = std::min(covers_.size(), size_t(64));
  std::array<uint64_t, (kRows + 1) * (kColumns + 1)> meets{};
  for (int r = 0; r <= kRows && boxes > 0; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      uint64_t all = boxes == 64 ? ~uint64_t(0) : (uint64_t(1) << boxes) - 1;
      for (float dx : {-1.5f, 1.5f})
        for (float dy : {-1.5f, 1.5f}) {
          const Vec2 pixel{(ndc(c, kColumns) + 1) * 0.5f * float(v.width) + dx, (ndc(r, kRows) + 1) * 0.5f * float(v.height) + dy};
          const Vec3 dir = screenRay(*v.cam, pixel, v.width, v.height).direction.normalized();
          const float ahead = dot(dir, v.camForward);
          if (ahead <= 0) {
            all = 0;
            continue;
          }
          uint64_t hit = 0;
          for (size_t b = 0; b < boxes; ++b)
            if (covers_[b].meets(v.camPos, dir, lens.nearPlane / ahead, 0.99f * lens.farPlane / ahead)) hit |= uint64_t(1) << b;
          all &= hit;
        }
      meets[size_t(r * (kColumns + 1) + c)] = all;
    }
  overlayData_.clear();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int corners[6][2] = {{c, r}, {c + 1, r}, {c + 1, r + 1}, {c, r}, {c + 1, r + 1}, {c, r + 1}};
      bool haze = true;
      uint64_t hidden = ~uint64_t(0);
      for (auto& k : corners) {
        haze = haze && at[size_t(k[1] * (kColumns + 1) + k[0])] <= -kHazeBelow;
        hidden &= meets[size_t(k[1] * (kColumns + 1) + k[0])];
      }
      if (haze || hidden) continue;
      for (auto& k : corners) {
        const Color col = shade(at[size_t(k[1] * (kColumns + 1) + k[0])]);
        overlayData_.insert(overlayData_.end(), {ndc(k[0], kColumns), ndc(k[1], kRows), col.r * v.fade, col.g * v.fade, col.b * v.fade, 1.0f});
      }
    }
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  drawScreen();
  glDepthMask(GL_TRUE);
}

// The coloured screen triangles of overlayData_ in one call.
void SceneRenderer::drawScreen() {
  if (overlayData_.empty()) return;
  glUseProgram(overlay_);
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(overlayData_.size() * sizeof(float)), overlayData_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(overlayData_.size() / 6));
  ++draws_;
  triangles_ += long(overlayData_.size() / 18);
}

void SceneRenderer::blendedPass(Engine& engine, const View& v) {
  if (translucent_.empty() || !useLit(engine, v, Pattern::None)) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < translucent_.size();) {
    const size_t mesh = translucent_[i].mesh;
    size_t j = i + 1;
    while (j < translucent_.size() && translucent_[j].mesh == mesh) ++j;
    drawBatch(mesh, false, opaque_.size() + i, int(j - i));
    i = j;
  }
}

void SceneRenderer::particlePass(Engine& engine, const View& v) {
  Vec3 right = v.cam->right(), up = v.cam->up();
  const float fade = v.fade;
  particleData_.clear();
  const double now = engine.time();
  for (const auto& obj : engine.objects()) {
    const ParticleEffect* p = obj->particles.get();
    if (!p || !obj->activeInHierarchy() || !p->isPlaying() || p->lifetime <= 0) continue;
    float age = float(now - p->startedAt), t = std::clamp(age / p->lifetime, 0.0f, 1.0f);
    Vec3 origin = obj->position();
    uint64_t seed = mixBits((uint64_t(obj->id()) << 32) ^ uint64_t(p->startedAt * 1000.0));
    int count = std::clamp(p->count, 0, 2000);
    for (int i = 0; i < count; ++i) {
      // A direction spread evenly over the sphere, and a speed between half and the full speed.
      uint64_t h = mixBits(seed + uint64_t(i));
      float z = unit(h) * 2 - 1, a = unit(mixBits(h)) * 6.2831853f, rr = std::sqrt(std::max(0.0f, 1 - z * z));
      float speed = p->speed * (0.5f + 0.5f * unit(mixBits(h ^ 0x5bd1e995u)));
      Vec3 c = origin + Vec3{rr * std::cos(a), z, rr * std::sin(a)} * (speed * age);
      float half = 0.5f * p->size * (1 - 0.5f * t);
      float alpha = p->color.a * (1 - t);
      const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
      for (auto& k : corners) {
        Vec3 v = c + right * (k[0] * half) + up * (k[1] * half);
        particleData_.insert(particleData_.end(), {v.x, v.y, v.z, k[0], k[1], p->color.r * fade, p->color.g * fade, p->color.b * fade, alpha});
      }
    }
  }
  if (particleData_.empty() || !billboardReady()) return;
  // Soft and see-through whether or not blended shapes were drawn before them.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glUseProgram(billboard_.id);
  glUniformMatrix4fv(billboard_.mvp, 1, GL_FALSE, v.viewProj.m);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleData_.size() * sizeof(float)), particleData_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(particleData_.size() / 9));
  ++draws_;
  triangles_ += long(particleData_.size() / 27);
}

// Drawn over the finished picture: streaks while the view rushes forward (turbo).
void SceneRenderer::overlayPass(Engine& engine, const View& v) {
  overlayData_.clear();
  auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color col) {
    for (Vec2 p : {a, b, c, a, c, d}) overlayData_.insert(overlayData_.end(), {p.x, p.y, col.r, col.g, col.b, col.a});
  };
  const float dt = engine.deltaTime();
  const Vec3 moved = v.camPos - lastCamPos_;
  lastCamPos_ = v.camPos;
  const float speed = dt > 0 && framesSinceLoad_ > 0 ? dot(moved, v.camForward) / dt : 0;
  // Streaks show a rush: the view going forward well beyond the pace it has kept of late (its speed
  // averaged over about four seconds), as a turbo does, not a steady drive.
  // A scene's first seconds (a start from rest) set the pace; they show none.
  if (framesSinceLoad_ <= 1 || dt <= 0) {
    cruise_ = std::max(speed, 0.0f);
    sinceLoad_ = 0;
  } else {
    cruise_ += (speed - cruise_) * std::min(1.0f, dt / 4);
    sinceLoad_ += dt;
  }
  constexpr float kRushFrom = 1.4f, kSlowest = 4, kSettled = 4;  // times the pace kept; units a second; seconds
  const float rush = cruise_ > 0 ? speed / cruise_ : 0;
  if (!reducedMotion_ && v.perspective && sinceLoad_ > kSettled && cruise_ > kSlowest && rush > kRushFrom) {
    const float strength = std::min(1.0f, (rush - kRushFrom) / 0.5f);
    const float aspect = float(v.height) / float(v.width);
    const uint64_t frame = uint64_t(engine.frameCount());
    for (int i = 0; i < 28; ++i) {
      const uint64_t h = mixBits(frame * 131 + uint64_t(i));
      const float a = unit(h) * 6.2831853f, from = 0.55f + 0.5f * unit(mixBits(h)), len = 0.12f + 0.3f * unit(mixBits(h ^ 77));
      const float cx = std::cos(a), cy = std::sin(a), w = 0.004f;
      const Vec2 n{-cy * w * aspect, cx * w};
      const Vec2 p0{cx * from * aspect * 1.6f, cy * from}, p1{cx * (from + len) * aspect * 1.6f, cy * (from + len)};
      quad({p0.x - n.x, p0.y - n.y}, {p1.x - n.x, p1.y - n.y}, {p1.x + n.x, p1.y + n.y}, {p0.x + n.x, p0.y + n.y},
           {v.fade, v.fade, v.fade, 0.45f * strength});
    }
  }
  framesSinceLoad_ = std::min(framesSinceLoad_ + 1, kFadeFrames);
  if (overlayData_.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawScreen();
  glEnable(GL_DEPTH_TEST);
}

}  // namespace arcade
