// Draws the running scene through its main camera in passes: the shadow map, the opaque shapes, the
// sky where they left the far plane bare, the blended shapes (and the round shadows under drawn
// models), the particles, then the screen overlays (a scene's fade-in, speed streaks).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/visuals/render.h"
#include "platform/window/meshes.h"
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
  // The GL draw calls the last draw() made (shadow map, shapes, sky, particles and overlays).
  int draws() const { return draws_; }
  // The triangles those calls drew (every instance counted).
  long triangles() const { return triangles_; }
  // Reduced motion: no screen shake, no colour flashes brighter than a shape's own colour.
  void setReducedMotion(bool on) { reducedMotion_ = on; }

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
    int lightViewProj = -1, lightColor = -1, shadow = -1, bias = -1, strength = -1, texelBias = -1, time = -1, fade = -1;
    bool failed = false;  // built once and refused: not tried again every frame
  };
  // Which sides of an opaque shape are drawn: the front, the front of a shape scaled negatively along
  // an odd number of axes (its triangles wind the other way), or both.
  enum class Facing : uint8_t { Front, Mirrored, Both };
  // What the passes of one frame share: the camera, its matrices and the light.
  struct View {
    GameObject* cam = nullptr;
    int width = 0, height = 0;
    Mat4 proj, viewProj;
    Vec3 camPos, camForward;
    bool perspective = true;
    float pixelsPerUnit = 1;
    // How far from the eye the view's near plane may cut a shape open (its corners, and the shake's
    // shift of the view): a shape's back shows through its front only within that reach.
    float nearReach = 0;
    float fade = 1;  // every colour's share while the scene fades in from dark
    bool shaken = false;  // the picture is moved by a shake this frame
    const GameObject* sun = nullptr;
    bool wantShadows = false, shadowed = false;
    Color background;
  };
  // A shape to draw: an object's own, or one the renderer adds (a shadow under a drawn model).
  struct Placed {
    Vec3 position;
    Quat rotation;
    Vec3 size;
    Color color;
    Pattern pattern = Pattern::None;
    Shape shape = Shape::Cylinder;
  };
  // Where a drawn model's object was last frame and how fast it fell, to see it land.
  struct Fall {
    float y = 0, falling = 0;
    bool seen = false;
  };
  struct Puff {
    Vec3 position, drift;
    float age;
  };
  struct Drawn {
    const GameObject* obj;  // null for an added shape (its placement is in added_)
    size_t mesh;  // into meshes_
    float depth;  // along the camera's view
    bool seen;    // inside the view volume
    Facing facing;
    Pattern pattern;
    size_t added = 0;  // into added_, when obj is null
    Shape shape = Shape::Box;
    Vec3 centre, size;  // in the world
    Quat rotation;
    float radius = 0;  // of the sphere around it
    bool casts = false;  // drawn into the shadow map
  };
  struct Batch {
    size_t mesh;
    Facing facing;
    Pattern pattern;
    size_t first;  // into instances_
    int seen, casters;
    float nearest;
    size_t firstCaster;  // the casters follow the shapes in view that cast nothing
  };
  void drawBatch(size_t mesh, bool depthPass, size_t first, int count);
  static void cullFor(Facing facing);
  // An opaque box the sky's cells are tested against.
  struct Cover {
    Vec3 centre;
    Quat toLocal;
    Vec3 half;
    bool meets(Vec3 eye, Vec3 dir, float from, float to) const;
  };
  static constexpr int kSkyRows = 32, kSkyColumns = 4;
  void gatherCovers(const View& v);
  bool beginFrame(Engine& engine, int width, int height, View& v);
  void collect(Engine& engine, View& v);
  void chooseCasters(const View& v);
  void leaveOutShadeless(const View& v, float mapArea);
  void addModelShadows(Engine& engine, const View& v);
  void landed(Engine& engine, const GameObject& owner, float height, Vec3 ground, float width);
  void addDust(Engine& engine);
  void upload(const View& v);
  void shadowPass(const View& v);
  void opaquePass(Engine& engine, const View& v);
  void skyPass(const View& v);
  void drawScreen();
  void blendedPass(Engine& engine, const View& v);
  const Program* litProgram(bool shadows, Pattern pattern, std::string& error);
  bool shadowsReady();
  bool billboardReady();
  bool useLit(Engine& engine, const View& v, Pattern pattern);
  void particlePass(Engine& engine, const View& v);
  void overlayPass(Engine& engine, const View& v);
  Placed placed(const Drawn& d) const;

  std::array<Mesh, 7 * kMeshDetails> meshes_{};  // by Shape, then by level of detail (coarsest first)
  // The shapes' programs, by pattern, each without and with the shadow map; the particles'.
  std::array<Program, 14> lit_{};
  Program billboard_;
  unsigned overlay_ = 0, overlayVao_ = 0, overlayVbo_ = 0;  // the sky's and the overlays' coloured triangles
  std::vector<float> overlayData_;
  std::vector<Placed> added_;
  std::unordered_map<unsigned, Fall> falls_;
  std::vector<Puff> dust_;
  // The fade-in: the scene load the renderer last drew, and how many frames it has drawn of it.
  std::uint64_t drawnLoad_ = ~std::uint64_t(0);
  int framesSinceLoad_ = 0;
  Vec3 lastCamPos_;
  float cruise_ = 0;     // the view's forward speed averaged over the last seconds
  float sinceLoad_ = 0;  // seconds of game time drawn since the scene loaded
  bool reducedMotion_ = false;
  ShadowMap shadows_;
  bool shadowsBuilt_ = false, shadowsFailed_ = false;
  unsigned instanceVbo_ = 0;
  unsigned particleVao_ = 0, particleVbo_ = 0;
  std::vector<float> particleData_;
  std::vector<Drawn> opaque_, translucent_;
  std::vector<Cover> covers_;
  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
  int draws_ = 0;
  long triangles_ = 0;
};

}  // namespace arcade
