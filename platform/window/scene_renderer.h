// Draws the running scene through its main camera: lit and shadowed shapes, then particle billboards.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/window/shadow_map.h"

namespace arcade {

class Engine;

class SceneRenderer {
public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Needs a current GL 3.3 context. False with `error` set when the shaders do not build.
  bool init(std::string& error);
  // Clears to the camera's background and draws into a framebuffer of the given size.
  void draw(Engine& engine, int width, int height);

private:
  struct Mesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int count = 0;
  };
  struct Program {
    unsigned id = 0;
    int mvp = -1, normal = -1, color = -1, toLight = -1;
    int model = -1, lightViewProj = -1, lightColor = -1, shadow = -1, shadowOn = -1, bias = -1, strength = -1, texelBias = -1;
  };
  void drawParticles(Engine& engine, const float* viewProj);

  std::array<Mesh, 6> meshes_{};  // by Shape
  Program lit_, billboard_;
  ShadowMap shadows_;
  unsigned particleVao_ = 0, particleVbo_ = 0;
  std::vector<float> particleData_;
};

}  // namespace arcade
