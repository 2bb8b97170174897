// Scene drawing: one shader for the shapes, lit per vertex (cheap for a software renderer) and shadowed
// per pixel by the scene's light, one for round particle billboards that fade. The shapes go to the GPU
// as instances, one draw call per mesh, so a stage of hundreds of shapes costs a handful of calls.
#include "platform/window/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/objects/camera.h"
#include "platform/engine/engine.h"
#include "platform/objects/object.h"
#include "platform/window/gl.h"
#include "platform/window/meshes.h"

namespace arcade {

namespace {

// The lit program comes in two builds: with SHADOWS defined it reads the scene light's shadow map;
// without, it skips the light's matrix and the world placement it needs, which a software renderer
// would otherwise fetch and multiply for every vertex.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
// Per shape (one instance each): its clip and world placement, normal matrix and colour.
layout(location = 2) in mat4 iMvp;
#ifdef SHADOWS
layout(location = 6) in mat4 iModel;
uniform mat4 uLightViewProj;
out vec4 vLightPos;
#endif
layout(location = 10) in mat3 iNormal;
layout(location = 13) in vec4 iColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
out vec4 vBase;
out vec3 vDirect;
out float vFacing;
void main() {
  vec3 n = normalize(iNormal * aNormal);
  vFacing = dot(n, uToLight);
  float diffuse = max(vFacing, 0.0);
  float sky = 0.5 + 0.5 * n.y;
  vBase = vec4(iColor.rgb * (0.32 + 0.08 * sky), iColor.a);
  vDirect = iColor.rgb * uLightColor * (0.62 * diffuse);
#ifdef SHADOWS
  vLightPos = uLightViewProj * iModel * vec4(aPos, 1.0);
#endif
  gl_Position = iMvp * vec4(aPos, 1.0);
})";

// Shadowed fragments keep the ambient part and lose (a share of) the direct light; the shadow map's
// filtered comparison softens the edge by a texel.
const char* const kLitFragment = R"(
in vec4 vBase;
in vec3 vDirect;
in float vFacing;
out vec4 oColor;
#ifdef SHADOWS
in vec4 vLightPos;
uniform sampler2DShadow uShadow;
uniform float uBias;
uniform float uTexelBias;
uniform float uStrength;
void main() {
  float lit = 1.0;
  vec3 p = vLightPos.xyz * 0.5 + 0.5;
  // On top of the light's own bias, the depth a surface spans across one shadow-map texel: more
  // where the light grazes it.
  float c = clamp(vFacing, 0.05, 1.0);
  float slope = min(sqrt(1.0 - c * c) / c, 4.0);
  if (p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0)
    lit = mix(1.0, texture(uShadow, vec3(p.xy, p.z - uBias - uTexelBias * (0.5 + slope))), uStrength);
  oColor = vec4(vBase.rgb + vDirect * lit, vBase.a);
}
#else
void main() { oColor = vec4(vBase.rgb + vDirect, vBase.a); }
#endif
)";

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

// Round shapes whose bounding sphere is narrower than this many pixels across its radius are drawn
// with the coarse mesh: its outline then strays from the fine one by under a third of a pixel.
constexpr float kCoarseBelowPixels = 16;

// Light comes from above, a little from the left and from the camera's side of the scene.
constexpr float kToLight[3] = {-0.3f, 0.6f, -0.74f};

unsigned compile(GLenum type, const char* src, std::string& error) {
  unsigned s = glCreateShader(type);
  const std::string text = shaderForThisGl(src);
  const char* source = text.c_str();
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  int ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

unsigned link(const char* vs, const char* fs, std::string& error) {
  unsigned v = compile(GL_VERTEX_SHADER, vs, error);
  if (!v) return 0;
  unsigned f = compile(GL_FRAGMENT_SHADER, fs, error);
  if (!f) { glDeleteShader(v); return 0; }
  unsigned p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  int ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("shader program: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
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

uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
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
  if (lit_.id) glDeleteProgram(lit_.id);
  if (plain_.id) glDeleteProgram(plain_.id);
  if (billboard_.id) glDeleteProgram(billboard_.id);
}

bool SceneRenderer::init(std::string& error) {
  for (Program* lit : {&lit_, &plain_}) {
    const std::string head = std::string("#version 330 core\n") + (lit == &lit_ ? "#define SHADOWS 1\n" : "");
    lit->id = link((head + kLitVertex).c_str(), (head + kLitFragment).c_str(), error);
    if (!lit->id) return false;
    lit->toLight = glGetUniformLocation(lit->id, "uToLight");
    lit->lightViewProj = glGetUniformLocation(lit->id, "uLightViewProj");
    lit->lightColor = glGetUniformLocation(lit->id, "uLightColor");
    lit->shadow = glGetUniformLocation(lit->id, "uShadow");
    lit->bias = glGetUniformLocation(lit->id, "uBias");
    lit->strength = glGetUniformLocation(lit->id, "uStrength");
    lit->texelBias = glGetUniformLocation(lit->id, "uTexelBias");
  }
  billboard_.id = link(kBillboardVertex, kBillboardFragment, error);
  if (!billboard_.id) return false;
  unsigned depth = link(ShadowMap::kVertexShader, ShadowMap::kFragmentShader, error);
  if (!depth || !shadows_.init(depth, error)) return false;
  billboard_.mvp = glGetUniformLocation(billboard_.id, "uMvp");

  glGenBuffers(1, &instanceVbo_);
  for (size_t mesh = 0; mesh < meshes_.size(); ++mesh) {
    const Shape s = Shape(mesh / 2);
    if (s == Shape::None) continue;
    MeshData data = makeMesh(s, mesh % 2 == 1);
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
}

void SceneRenderer::draw(Engine& engine, int width, int height) {
  draws_ = 0;
  glViewport(0, 0, width, height);
  GameObject* cam = engine.mainCamera();
  Color bg = cam && cam->camera ? cam->camera->background : Camera{}.background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam || width <= 0 || height <= 0) return;

  const Mat4 proj = projectionMatrix(*cam, float(width) / float(height));
  Mat4 viewProj = proj * viewMatrix(*cam);
  // Pixels across half the window per unit of height at unit depth (at any depth for an orthographic view).
  const bool perspective = proj.m[11] != 0;
  const float pixelsPerUnit = proj.m[5] * float(height) / 2;
  Vec3 camPos = cam->position(), camForward = cam->forward();
  const Frustum view(viewProj);

  // The scene's directional light, if it has one: its colour, and its shadow map drawn from the
  // shapes near the camera.
  const GameObject* sun = nullptr;
  for (const auto& obj : engine.objects())
    if (obj->light && obj->activeInHierarchy() && !obj->destroyed()) { sun = obj.get(); break; }
  const bool wantShadows = sun && sun->light->shadows;

  // Shapes out of view are not drawn; with shadows on, opaque ones still cast.
  opaque_.clear();
  translucent_.clear();
  for (const auto& obj : engine.objects()) {
    if (!obj->activeInHierarchy() || obj->destroyed() || !obj->render || obj->render->shape == Shape::None) continue;
    const RenderShape& r = *obj->render;
    float alpha = r.color.a * r.tint.a;
    if (alpha <= 0) continue;
    const Vec3 p = obj->position(), size = scaled(r.size, obj->lossyScale());
    const float radius = 0.5f * size.length(), depth = dot(p - camPos, camForward);
    const bool seen = view.sees(p, radius);
    if (!seen && (alpha < 1 || !wantShadows)) continue;
    // A round shape a few pixels wide looks the same with half the segments.
    const float pixels = perspective ? (depth > 0 ? radius * pixelsPerUnit / depth : 1e30f) : radius * pixelsPerUnit;
    const bool coarse = pixels < kCoarseBelowPixels;
    // A plane, and a shape the camera may be inside, show both sides.
    const Facing facing = r.shape == Shape::Plane || distance(p, camPos) <= radius ? Facing::Both
                          : size.x * size.y * size.z < 0                          ? Facing::Mirrored
                                                                                  : Facing::Front;
    Drawn d{obj.get(), size_t(r.shape) * 2 + coarse, depth, seen, facing};
    (alpha < 1 ? translucent_ : opaque_).push_back(d);
  }
  // Opaque shapes in one batch per mesh, those in view first and near to far, so the depth test spares
  // the software renderer the hidden pixels; blended shapes far to near, a batch per run of one mesh.
  std::sort(opaque_.begin(), opaque_.end(), [](const Drawn& a, const Drawn& b) {
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.facing != b.facing) return a.facing < b.facing;
    if (a.seen != b.seen) return a.seen;
    return a.depth < b.depth;
  });
  std::sort(translucent_.begin(), translucent_.end(), [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });

  const bool shadowed = wantShadows && !opaque_.empty();
  if (shadowed) {
    constexpr float kReach = 60;  // shadows are drawn within this distance of the camera
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Drawn& d : opaque_) {
      Vec3 p = d.obj->position();
      if (distance(p, camPos) > kReach) continue;
      Vec3 e = scaled(d.obj->render->size, d.obj->lossyScale());
      float ext = std::min(0.5f * e.length(), kReach);
      lo = {std::min(lo.x, p.x - ext), std::min(lo.y, p.y - ext), std::min(lo.z, p.z - ext)};
      hi = {std::max(hi.x, p.x + ext), std::max(hi.y, p.y + ext), std::max(hi.z, p.z + ext)};
    }
    if (lo.x > hi.x) lo = hi = camPos;
    shadows_.fit(sun->forward(), lo, hi);
  }

  // Every shape's per-instance fields, opaque then translucent, uploaded once.
  instances_.clear();
  instances_.reserve(opaque_.size() + translucent_.size());
  auto place = [&](const Drawn& d) {
    const GameObject& obj = *d.obj;
    const RenderShape& r = *obj.render;
    const Vec3 size = scaled(r.size, obj.lossyScale());
    const Quat q = obj.rotation();
    const Mat4 model = modelMatrix(obj.position(), q, size);
    Instance& in = instances_.emplace_back();
    std::copy_n((viewProj * model).m, 16, in.mvp);
    std::copy_n(model.m, 16, in.model);
    normalMatrix(q, size, in.normal);
    const float c[4] = {r.color.r * r.tint.r, r.color.g * r.tint.g, r.color.b * r.tint.b, r.color.a * r.tint.a};
    std::copy_n(c, 4, in.color);
    if (shadowed) std::copy_n(shadows_.casterMatrix(model).m, 16, in.lightMvp);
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
    if (batches_.empty() || batches_.back().mesh != mesh || batches_.back().facing != facing)
      batches_.push_back({mesh, facing, i, 0, 0, opaque_[i].depth});
    Batch& b = batches_.back();
    ++b.casters;
    if (opaque_[i].seen) ++b.seen;
  }
  // The batch whose nearest shape is nearest goes first.
  std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  if (shadowed) {
    shadows_.begin();
    for (const Batch& b : batches_) drawBatch(b.mesh, true, b.first, b.casters);
    shadows_.end(width, height);
  }

  const Program& lit = shadowed ? lit_ : plain_;
  glUseProgram(lit.id);
  if (sun) {
    Vec3 toLight = -sun->forward();
    const Light& l = *sun->light;
    glUniform3f(lit.toLight, toLight.x, toLight.y, toLight.z);
    glUniform3f(lit.lightColor, l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity);
  } else {
    glUniform3fv(lit.toLight, 1, kToLight);
    glUniform3f(lit.lightColor, 1, 1, 1);
  }
  if (shadowed) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows_.texture());
    glUniform1i(lit.shadow, 0);
    glUniformMatrix4fv(lit.lightViewProj, 1, GL_FALSE, shadows_.lightViewProj().m);
    glUniform1f(lit.bias, std::clamp(sun->light->shadowBias, 0.0f, 2.0f) * shadows_.depthPerUnit());
    glUniform1f(lit.strength, std::clamp(sun->light->shadowStrength, 0.0f, 1.0f));
    glUniform1f(lit.texelBias, shadows_.texelSize() * shadows_.depthPerUnit());
  }
  // The closed meshes' far sides are hidden behind their near sides, so an opaque one need not set
  // them up at all (the software renderer's setup is per triangle). The view turns the world's
  // left-handed winding around, and a mirrored shape turns it back.
  glDisable(GL_BLEND);
  glCullFace(GL_BACK);
  for (const Batch& b : batches_) {
    if (b.facing == Facing::Both) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glFrontFace(b.facing == Facing::Mirrored ? GL_CCW : GL_CW);
    }
    drawBatch(b.mesh, false, b.first, b.seen);
  }
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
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
  drawParticles(engine, viewProj.m);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
}

void SceneRenderer::drawParticles(Engine& engine, const float* viewProj) {
  GameObject* cam = engine.mainCamera();
  Vec3 right = cam->right(), up = cam->up();
  particleData_.clear();
  const double now = engine.time();
  for (const auto& obj : engine.objects()) {
    const ParticleEffect* p = obj->particles.get();
    if (!p || !obj->activeInHierarchy() || !p->isPlaying() || p->lifetime <= 0) continue;
    float age = float(now - p->startedAt), t = std::clamp(age / p->lifetime, 0.0f, 1.0f);
    Vec3 origin = obj->position();
    uint64_t seed = mix((uint64_t(obj->id()) << 32) ^ uint64_t(p->startedAt * 1000.0));
    int count = std::clamp(p->count, 0, 2000);
    for (int i = 0; i < count; ++i) {
      // A direction spread evenly over the sphere, and a speed between half and the full speed.
      uint64_t h = mix(seed + uint64_t(i));
      float z = unit(h) * 2 - 1, a = unit(mix(h)) * 6.2831853f, rr = std::sqrt(std::max(0.0f, 1 - z * z));
      float speed = p->speed * (0.5f + 0.5f * unit(mix(h ^ 0x5bd1e995u)));
      Vec3 c = origin + Vec3{rr * std::cos(a), z, rr * std::sin(a)} * (speed * age);
      float half = 0.5f * p->size * (1 - 0.5f * t);
      float alpha = p->color.a * (1 - t);
      const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
      for (auto& k : corners) {
        Vec3 v = c + right * (k[0] * half) + up * (k[1] * half);
        particleData_.insert(particleData_.end(), {v.x, v.y, v.z, k[0], k[1], p->color.r, p->color.g, p->color.b, alpha});
      }
    }
  }
  if (particleData_.empty()) return;
  glUseProgram(billboard_.id);
  glUniformMatrix4fv(billboard_.mvp, 1, GL_FALSE, viewProj);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleData_.size() * sizeof(float)), particleData_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(particleData_.size() / 9));
  ++draws_;
}

}  // namespace arcade
