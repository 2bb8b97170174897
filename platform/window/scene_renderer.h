// Draws the running scene through its main camera: lit and shadowed shapes, then particle billboards.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/visuals/render.h"
#include "platform/window/shadow_map.h"

namespace arcade {

class Engine;
class GameObject;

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
  // The GL draw calls the last draw() made (shadow map, shapes and particles).
  int draws() const { return draws_; }

  // One shape's per-instance fields, in the layout the vertex arrays read.
  struct Instance {
    float mvp[16];
    float model[16];
    float normal[9];
    float color[4];
    float lightMvp[16];  // only with shadows
  };

private:
  struct Mesh {
    unsigned vao = 0, depthVao = 0, vbo = 0, ibo = 0;
    int count = 0;
  };
  struct Program {
    unsigned id = 0;
    int mvp = -1, toLight = -1;  // mvp: the particles' view and projection
    int lightViewProj = -1, lightColor = -1, shadow = -1, bias = -1, strength = -1, texelBias = -1;
  };
  // Which sides of an opaque shape are drawn: the front, the front of a shape scaled negatively along
  // an odd number of axes (its triangles wind the other way), or both.
  enum class Facing : uint8_t { Front, Mirrored, Both };
  struct Drawn {
    const GameObject* obj;
    size_t mesh;  // into meshes_
    float depth;  // along the camera's view
    bool seen;    // inside the view volume
    Facing facing;
  };
  struct Batch {
    size_t mesh;
    Facing facing;
    size_t first;  // into instances_
    int seen, casters;
    float nearest;
  };
  void drawBatch(size_t mesh, bool depthPass, size_t first, int count);
  void drawParticles(Engine& engine, const float* viewProj);

  std::array<Mesh, 12> meshes_{};  // by Shape: the fine mesh, then the coarse one
  Program lit_, plain_, billboard_;  // the shapes with and without the shadow map; particles
  ShadowMap shadows_;
  unsigned instanceVbo_ = 0;
  unsigned particleVao_ = 0, particleVbo_ = 0;
  std::vector<float> particleData_;
  std::vector<Drawn> opaque_, translucent_;
  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
  int draws_ = 0;
};

}  // namespace arcade
