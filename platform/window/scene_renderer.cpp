// Scene drawing: one shader for the shapes, lit per vertex (cheap for a software renderer) and shadowed
// per pixel by the scene's light, one for round particle billboards that fade.
#include "platform/window/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/window/gl.h"
#include "platform/window/meshes.h"

namespace arcade {

namespace {

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
uniform mat3 uNormal;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
out vec4 vBase;
out vec3 vDirect;
out vec4 vLightPos;
out float vFacing;
void main() {
  vec3 n = normalize(uNormal * aNormal);
  vFacing = dot(n, uToLight);
  float diffuse = max(vFacing, 0.0);
  float sky = 0.5 + 0.5 * n.y;
  vBase = vec4(uColor.rgb * (0.32 + 0.08 * sky), uColor.a);
  vDirect = uColor.rgb * uLightColor * (0.62 * diffuse);
  vLightPos = uLightViewProj * uModel * vec4(aPos, 1.0);
  gl_Position = uMvp * vec4(aPos, 1.0);
})";

// Shadowed fragments keep the ambient part and lose (a share of) the direct light; the shadow map's
// filtered comparison softens the edge by a texel.
const char* const kLitFragment = R"(#version 330 core
in vec4 vBase;
in vec3 vDirect;
in vec4 vLightPos;
in float vFacing;
uniform sampler2DShadow uShadow;
uniform int uShadowOn;
uniform float uBias;
uniform float uTexelBias;
uniform float uStrength;
out vec4 oColor;
void main() {
  float lit = 1.0;
  if (uShadowOn != 0) {
    vec3 p = vLightPos.xyz * 0.5 + 0.5;
    // On top of the light's own bias, the depth a surface spans across one shadow-map texel: more
    // where the light grazes it.
    float c = clamp(vFacing, 0.05, 1.0);
    float slope = min(sqrt(1.0 - c * c) / c, 4.0);
    if (p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0)
      lit = mix(1.0, texture(uShadow, vec3(p.xy, p.z - uBias - uTexelBias * (0.5 + slope))), uStrength);
  }
  oColor = vec4(vBase.rgb + vDirect * lit, vBase.a);
})";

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

// Light comes from above, a little from the left and from the camera's side of the scene.
constexpr float kToLight[3] = {-0.3f, 0.6f, -0.74f};

unsigned compile(GLenum type, const char* src, std::string& error) {
  unsigned s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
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

struct Drawn {
  const GameObject* obj;
  float depth;
};

}  // namespace

SceneRenderer::~SceneRenderer() {
  for (Mesh& m : meshes_) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
  }
  if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
  if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
  if (lit_.id) glDeleteProgram(lit_.id);
  if (billboard_.id) glDeleteProgram(billboard_.id);
}

bool SceneRenderer::init(std::string& error) {
  lit_.id = link(kLitVertex, kLitFragment, error);
  billboard_.id = lit_.id ? link(kBillboardVertex, kBillboardFragment, error) : 0;
  if (!lit_.id || !billboard_.id) return false;
  lit_.mvp = glGetUniformLocation(lit_.id, "uMvp");
  lit_.normal = glGetUniformLocation(lit_.id, "uNormal");
  lit_.color = glGetUniformLocation(lit_.id, "uColor");
  lit_.toLight = glGetUniformLocation(lit_.id, "uToLight");
  lit_.model = glGetUniformLocation(lit_.id, "uModel");
  lit_.lightViewProj = glGetUniformLocation(lit_.id, "uLightViewProj");
  lit_.lightColor = glGetUniformLocation(lit_.id, "uLightColor");
  lit_.shadow = glGetUniformLocation(lit_.id, "uShadow");
  lit_.shadowOn = glGetUniformLocation(lit_.id, "uShadowOn");
  lit_.bias = glGetUniformLocation(lit_.id, "uBias");
  lit_.strength = glGetUniformLocation(lit_.id, "uStrength");
  lit_.texelBias = glGetUniformLocation(lit_.id, "uTexelBias");
  unsigned depth = link(ShadowMap::kVertexShader, ShadowMap::kFragmentShader, error);
  if (!depth || !shadows_.init(depth, error)) return false;
  billboard_.mvp = glGetUniformLocation(billboard_.id, "uMvp");

  for (Shape s : {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Plane}) {
    MeshData data = makeMesh(s);
    Mesh& m = meshes_[size_t(s)];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint16_t)), data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(3 * sizeof(float)));
    m.count = int(data.indices.size());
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

void SceneRenderer::draw(Engine& engine, int width, int height) {
  glViewport(0, 0, width, height);
  GameObject* cam = engine.mainCamera();
  Color bg = cam && cam->camera ? cam->camera->background : Camera{}.background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam || width <= 0 || height <= 0) return;

  Mat4 viewProj = projectionMatrix(*cam, float(width) / float(height)) * viewMatrix(*cam);
  Vec3 camPos = cam->position(), camForward = cam->forward();

  std::vector<Drawn> opaque, translucent;
  for (const auto& obj : engine.objects()) {
    if (!obj->activeInHierarchy() || obj->destroyed() || !obj->render || obj->render->shape == Shape::None) continue;
    const RenderShape& r = *obj->render;
    float alpha = r.color.a * r.tint.a;
    if (alpha <= 0) continue;
    Drawn d{obj.get(), dot(obj->position() - camPos, camForward)};
    (alpha < 1 ? translucent : opaque).push_back(d);
  }
  // Near to far, so the depth test spares the software renderer the hidden pixels; blended shapes far to near.
  std::sort(opaque.begin(), opaque.end(), [](const Drawn& a, const Drawn& b) { return a.depth < b.depth; });
  std::sort(translucent.begin(), translucent.end(), [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  auto placement = [](const GameObject& obj) {
    return modelMatrix(obj.position(), obj.rotation(), scaled(obj.render->size, obj.lossyScale()));
  };

  // The scene's directional light, if it has one: its colour, and its shadow map drawn from the
  // shapes near the camera.
  const GameObject* sun = nullptr;
  for (const auto& obj : engine.objects())
    if (obj->light && obj->activeInHierarchy() && !obj->destroyed()) { sun = obj.get(); break; }
  const bool shadowed = sun && sun->light->shadows && !opaque.empty();
  if (shadowed) {
    constexpr float kReach = 60;  // shadows are drawn within this distance of the camera
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Drawn& d : opaque) {
      Vec3 p = d.obj->position();
      if (distance(p, camPos) > kReach) continue;
      Vec3 e = scaled(d.obj->render->size, d.obj->lossyScale());
      float ext = std::min(0.5f * e.length(), kReach);
      lo = {std::min(lo.x, p.x - ext), std::min(lo.y, p.y - ext), std::min(lo.z, p.z - ext)};
      hi = {std::max(hi.x, p.x + ext), std::max(hi.y, p.y + ext), std::max(hi.z, p.z + ext)};
    }
    if (lo.x > hi.x) lo = hi = camPos;
    shadows_.fit(sun->forward(), lo, hi);
    shadows_.begin();
    for (const Drawn& d : opaque) {
      shadows_.caster(placement(*d.obj));
      const Mesh& m = meshes_[size_t(d.obj->render->shape)];
      glBindVertexArray(m.vao);
      glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr);
    }
    shadows_.end(width, height);
  }

  glUseProgram(lit_.id);
  if (sun) {
    Vec3 toLight = -sun->forward();
    const Light& l = *sun->light;
    glUniform3f(lit_.toLight, toLight.x, toLight.y, toLight.z);
    glUniform3f(lit_.lightColor, l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity);
  } else {
    glUniform3fv(lit_.toLight, 1, kToLight);
    glUniform3f(lit_.lightColor, 1, 1, 1);
  }
  glUniform1i(lit_.shadowOn, shadowed ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowed ? shadows_.texture() : 0);
  glUniform1i(lit_.shadow, 0);
  if (shadowed) {
    glUniformMatrix4fv(lit_.lightViewProj, 1, GL_FALSE, shadows_.lightViewProj().m);
    glUniform1f(lit_.bias, std::clamp(sun->light->shadowBias, 0.0f, 2.0f) * shadows_.depthPerUnit());
    glUniform1f(lit_.strength, std::clamp(sun->light->shadowStrength, 0.0f, 1.0f));
    glUniform1f(lit_.texelBias, shadows_.texelSize() * shadows_.depthPerUnit());
  }
  auto drawOne = [&](const GameObject& obj) {
    const RenderShape& r = *obj.render;
    Vec3 size = scaled(r.size, obj.lossyScale());
    Quat q = obj.rotation();
    Mat4 model = placement(obj);
    Mat4 mvp = viewProj * model;
    float nm[9];
    normalMatrix(q, size, nm);
    glUniformMatrix4fv(lit_.model, 1, GL_FALSE, model.m);
    glUniformMatrix4fv(lit_.mvp, 1, GL_FALSE, mvp.m);
    glUniformMatrix3fv(lit_.normal, 1, GL_FALSE, nm);
    glUniform4f(lit_.color, r.color.r * r.tint.r, r.color.g * r.tint.g, r.color.b * r.tint.b, r.color.a * r.tint.a);
    const Mesh& m = meshes_[size_t(r.shape)];
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr);
  };
  glDisable(GL_BLEND);
  for (const Drawn& d : opaque) drawOne(*d.obj);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Drawn& d : translucent) drawOne(*d.obj);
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
}

}  // namespace arcade
