// The directional light's shadow map: the scene's depth seen from the light, which the lit shader
// compares against to darken what the light cannot reach.
#pragma once
#include <string>

#include "platform/objects/camera.h"
#include "platform/base/math.h"

namespace arcade {

class ShadowMap {
public:
  static constexpr int kSize = 1024;

  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // The depth program, built by the caller from these sources.
  static const char* const kVertexShader;
  static const char* const kFragmentShader;
  // Takes over the linked depth program; needs a current GL 3.3 context.
  bool init(unsigned depthProgram, std::string& error);
  // An orthographic view along `direction` that holds the box from `lo` to `hi`.
  void fit(Vec3 direction, Vec3 lo, Vec3 hi);
  // Binds the depth target and the depth program; draw the casters with their casterMatrix() as the
  // per-instance matrix at attribute location 2, then end().
  void begin();
  Mat4 casterMatrix(const Mat4& model) const { return lightViewProj_ * model; }
  void end(int viewportW, int viewportH);

  const Mat4& lightViewProj() const { return lightViewProj_; }
  // Depth units per scene unit along the light, to turn a bias in scene units into depth.
  float depthPerUnit() const { return depthPerUnit_; }
  unsigned texture() const { return depthTex_; }
  // The width of one texel across the light, in scene units.
  float texelSize() const { return texelSize_; }

private:
  unsigned fbo_ = 0, depthTex_ = 0, program_ = 0;
  int previousFbo_ = 0;
  Mat4 lightViewProj_;
  float depthPerUnit_ = 1;
  float texelSize_ = 0;
};

}  // namespace arcade
