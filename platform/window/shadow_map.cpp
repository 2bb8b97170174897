// Shadow map: a depth texture drawn from the light with a depth-only program.
#include "platform/window/shadow_map.h"

#include <algorithm>

#include "platform/base/rotation.h"
#include "platform/window/gl.h"

namespace arcade {

// Holds a depth texture that the scene is drawn into from the light, and the matrix that maps the
// scene onto it. After init() has built the GL objects, fit() sets the matrix and the scales
// derived from it, begin() redirects drawing, the caller draws the casters, and end() returns to
// the earlier target. fit() has to run before casterMatrix() is used for that view.
const char* const ShadowMap::kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 iMvp;  // per shape: the light's view and projection times its placement
void main() { gl_Position = iMvp * vec4(aPos, 1.0); })";

const char* const ShadowMap::kFragmentShader = R"(#version 330 core
void main() {})";

ShadowMap::~ShadowMap() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depthTex_) glDeleteTextures(1, &depthTex_);
  if (program_) glDeleteProgram(program_);
}

bool ShadowMap::init(unsigned depthProgram, std::string& error) {
  program_ = depthProgram;

  glGenTextures(1, &depthTex_);
  glBindTexture(GL_TEXTURE_2D, depthTex_);
#ifdef __EMSCRIPTEN__
  // WebGL 2 takes a 24-bit depth texture only as unsigned ints and has no border colour; the shader
  // treats everything outside the map as lit anyway.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#else
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float white[4] = {1, 1, 1, 1};  // outside the map: lit
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, white);
#endif
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTex_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);  // glDrawBuffer(GL_NONE), which WebGL 2 lacks
  glReadBuffer(GL_NONE);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) { error = "the shadow map framebuffer is incomplete"; return false; }
  return true;
}

void ShadowMap::fit(Vec3 direction, Vec3 lo, Vec3 hi) {
  Quat q = lookRotation(direction);
  Vec3 r = q.rotate({1, 0, 0}), u = q.rotate({0, 1, 0}), f = q.rotate({0, 0, 1});
  Vec3 mn{1e30f, 1e30f, 1e30f}, mx{-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: i = 5 takes hi.x, lo.y and hi.z.
    Vec3 p{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    Vec3 l{dot(p, r), dot(p, u), dot(p, f)};
    mn = {std::min(mn.x, l.x), std::min(mn.y, l.y), std::min(mn.z, l.z)};
    mx = {std::max(mx.x, l.x), std::max(mx.y, l.y), std::max(mx.z, l.z)};
  }
  Vec3 c = (mn + mx) * 0.5f, h = (mx - mn) * 0.5f;
  // The minimum keeps a flat box from dividing by zero below. The extra 1 leaves a scene unit of
  // room at both depth ends.
  h = {std::max(h.x, 0.01f), std::max(h.y, 0.01f), std::max(h.z, 0.01f) + 1};
  // Clip space: light-space coordinates moved to the box centre and divided by the half sizes.
  float* m = lightViewProj_.m;
  // Column-major storage. With centre 6 and half size 4, light-space x 10 maps to 1 and x 2 to -1.
  m[0] = r.x / h.x; m[4] = r.y / h.x; m[8] = r.z / h.x;  m[12] = -c.x / h.x;
  m[1] = u.x / h.y; m[5] = u.y / h.y; m[9] = u.z / h.y;  m[13] = -c.y / h.y;
  m[2] = f.x / h.z; m[6] = f.y / h.z; m[10] = f.z / h.z; m[14] = -c.z / h.z;
  m[3] = 0; m[7] = 0; m[11] = 0; m[15] = 1;
  depthPerUnit_ = 0.5f / h.z;  // clip z spans 2 over the box depth, texture depth spans 1
  texelSize_ = 2 * std::max(h.x, h.y) / float(kSize);
}

void ShadowMap::begin() {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, kSize, kSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
#ifndef __EMSCRIPTEN__
  glEnable(GL_DEPTH_CLAMP);  // a caster nearer to the light than the box still casts
#endif
  glUseProgram(program_);
}


void ShadowMap::end(int w, int h) {
#ifndef __EMSCRIPTEN__
  glDisable(GL_DEPTH_CLAMP);
#endif
  glBindFramebuffer(GL_FRAMEBUFFER, unsigned(previousFbo_));
  glViewport(0, 0, w, h);
}

}  // namespace arcade
