// Scene files: JSON under scenes/, parsed once into checked data that the engine instantiates.
//
//   { "name": "level1", "include": ["parts/stage_hud.json"], "gravity": [0, -9.81, 0],
//     "objects": [ { "name": "Player", "tag": "Player", "position": [0, 1, 0],
//                    "shape": "capsule", "color": [1, 0.4, 0.2],
//                    "collider": { "type": "capsule", "radius": 0.4, "height": 1.8 },
//                    "body": { "mass": 1, "freezeRotation": true, "freezePosition": [false, false, true] },
//                    "components": [ { "component": "Walker", "speed": 3 } ],
//                    "children": [ ... ] } ],
//     "templates": [ { "name": "popup", ... } ] }
//
// docs/ARCHITECTURE.md lists every key. Errors name the file, the object and the field.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/visuals/animation.h"
#include "platform/sound/audio.h"
#include "platform/visuals/light.h"
#include "platform/visuals/particles.h"
#include "platform/objects/physics.h"
#include "platform/objects/registry.h"
#include "platform/visuals/render.h"
#include "platform/ui/ui.h"

namespace arcade {

struct ComponentDesc {
  const ClassInfo* cls = nullptr;
  bool enabled = true;
  std::vector<std::pair<const FieldInfo*, FieldValue>> values;
};

struct SoundDesc {
  std::string clip;
  bool loop = false, playOnAwake = false, music = false;
  float volume = 1, pitch = 1;
};

struct AnimatorDesc {
  std::vector<AnimState> states;
  std::vector<std::string> clips;
  std::string defaultState;
  float speed = 1;
  bool enabled = true;
};

// An object as a scene file describes it; templates are the same data, created on demand.
struct ObjectTemplate {
  std::string name, tag = "Untagged";
  bool active = true, surviveLoads = false;
  Vec3 position, rotation, scale{1, 1, 1};  // local; rotation in euler degrees
  std::optional<RenderShape> render;
  std::optional<ColliderDesc> collider;
  std::optional<BodyDesc> body;
  std::optional<UIElement> ui;
  std::optional<AnimatorDesc> animation;
  std::vector<SoundDesc> sounds;
  std::optional<ParticleEffect> particles;
  std::optional<Camera> camera;
  std::optional<Light> light;
  std::vector<ComponentDesc> components;
  std::vector<ObjectTemplate> children;
};

struct SceneAsset {
  std::string name, file;
  Vec3 gravity{0, -9.81f, 0};
  bool menu = false;  // a screen to choose from, not to play: a gamepad's buttons move the focus there
  std::vector<ObjectTemplate> objects;
  std::map<std::string, ObjectTemplate> templates;
  size_t objectCount = 0;  // including children
};

// Objects nest at most this deep (a root object is level 1): deeper nesting is refused, naming the
// file and the object, before it could exhaust the stack of the reader or of the engine.
constexpr int kMaxSceneDepth = 64;

// Parses and checks a scene. `readFile` loads included files by path relative to the scene folder.
// On failure returns null and sets `error` to a message naming the file, the object and the field.
std::unique_ptr<SceneAsset> parseScene(const std::string& name, const std::string& file, const std::string& text,
                                       const std::function<std::optional<std::string>(const std::string&)>& readFile,
                                       std::string& error);

}  // namespace arcade
