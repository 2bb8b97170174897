// Reading and checking scene files.
#include "platform/scene/scene_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "platform/scene/scene_file_json.h"
#include "platform/sound/synth.h"

namespace arcade {

// The scene reader reads values of the engine's own JSON tree.
using json = JsonValue;

namespace {

// Thrown inside the parser only; parseScene turns it into the error text.
struct SceneError {
  // The finished message with its place already in front, since nothing is added to it after the
  // throw.
  std::string what;
};

// Where a value is read: the file, the object's path ("HUD/Clock") and the field. The views point at
// strings of the reading code's own scopes, so a context costs nothing to copy; the message is made
// only on failure.
struct Context {
  std::string_view file;
  std::string_view object;
  std::string_view field;
  // An empty object or field is left out of the message. With all parts set it reads like:
  // level.json: object "HUD/Clock": ui: expected [x, y]. It never returns, which lets the readers
  // below end in a call to it without a return value.
  [[noreturn]] void fail(const std::string& msg) const {
    std::string s(file);
    if (!object.empty()) s += ": object \"" + std::string(object) + "\"";
    if (!field.empty()) s += ": " + std::string(field);
    throw SceneError{s + ": " + msg};
  }
};

const char* jsonType(const json& j) { return j.typeName(); }

float num(const Context& c, const json& j) {
  if (!j.isNumber()) c.fail(std::string("expected a number, got ") + jsonType(j));
  // The range test is made on the double, before narrowing: 1e39 is a fine double but lies above
  // the largest float, about 3.4e38, so it is refused with the number as written.
  double d = j.number();
  // A number beyond float range would silently become infinity.
  if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
    c.fail("number " + std::string(j.literal()) + " is out of range");
  return float(d);
}
int integer(const Context& c, const json& j) {
  if (!j.isInteger()) c.fail(std::string("expected an integer, got ") + jsonType(j));
  // A value held as unsigned is compared as unsigned, a signed one against both ends of int. So
  // 2147483647 passes and 2147483648 is refused before the cast below could change it.
  if (j.isUnsigned() ? j.unsignedInteger() > std::uint64_t(std::numeric_limits<int>::max())
                     : j.integer() < std::numeric_limits<int>::min() || j.integer() > std::numeric_limits<int>::max())
    c.fail("integer " + std::string(j.literal()) + " is out of range");
  return int(j.integer());
}
bool boolean(const Context& c, const json& j) {
  if (!j.isBoolean()) c.fail(std::string("expected true or false, got ") + jsonType(j));
  return j.boolean();
}
std::string str(const Context& c, const json& j) {
  if (!j.isString()) c.fail(std::string("expected a string, got ") + jsonType(j));
  return std::string(j.text());
}
Vec3 vec3(const Context& c, const json& j) {
  if (!j.isArray() || j.size() != 3) c.fail("expected [x, y, z]");
  return {num(c, j[0]), num(c, j[1]), num(c, j[2])};
}
Vec2 vec2(const Context& c, const json& j) {
  if (!j.isArray() || j.size() != 2) c.fail("expected [x, y]");
  return {num(c, j[0]), num(c, j[1])};
}
// Takes "#rrggbb", with alpha 1, or a list of three or four numbers. A string in another form
// fails at once and is not tried as a list.
Color color(const Context& c, const json& j) {
  if (j.isString()) {
    std::string s(j.text());
    if (s.size() == 7 && s[0] == '#') {
      unsigned v = 0;
      for (size_t i = 1; i < 7; ++i) {
        char ch = s[i];
        int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (d < 0) c.fail("bad colour \"" + s + "\"");
        // Each hex digit pushes the earlier ones up four bits. "#ff8000" ends as 0xff8000, which
        // splits into 255, 128 and 0 and gives about 1, 0.502 and 0.
        v = v * 16 + unsigned(d);
      }
      return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
    }
    c.fail("bad colour \"" + s + "\" (use \"#rrggbb\" or [r, g, b])");
  }
  if (!j.isArray() || (j.size() != 3 && j.size() != 4)) c.fail("expected a colour [r, g, b] or [r, g, b, a]");
  // List components are passed on as written, without a clamp to 0..1; a missing fourth becomes 1.
  return {num(c, j[0]), num(c, j[1]), num(c, j[2]), j.size() == 4 ? num(c, j[3]) : 1.0f};
}
// One boolean stands for all three axes; a list sets them one by one. The result goes into the
// caller's array, which must have room for three.
void flags3(const Context& c, const json& j, bool out[3]) {
  if (j.isBoolean()) { out[0] = out[1] = out[2] = j.boolean(); return; }
  if (!j.isArray() || j.size() != 3) c.fail("expected true, false or [x, y, z] flags");
  for (int i = 0; i < 3; ++i) out[i] = boolean(c, j[i]);
}

// Keys mostly differ in length or first letter: those are checked before the bytes are compared.
inline bool sameKey(std::string_view a, std::string_view b) {
  // The empty test comes before a[0], because an empty view has no first character to read. Sizes
  // are equal by then, so it covers b as well.
  return a.size() == b.size() && (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

// Reads `key` with `read` into `out` when the object has it; otherwise `out` keeps its default.
template <class T, class Read>
void readIf(const Context& c, const json& j, const char* key, T& out, Read read) {
  // An absent key is not an error here, but a present one of the wrong type is: `read` then throws
  // and `out` is left as it was.
  if (const json* v = j.find(key)) out = read(c, *v);
}

// Refuses keys not in `keys`. With `found`, found[i] receives the value of keys[i] (null when absent),
// so a reader of many keys looks each up once.
void onlyKeys(Context c, const json& j, std::initializer_list<std::string_view> keys, const json** found = nullptr) {
  // Tested first, so a caller that gets past onlyKeys knows it holds an object and may look up
  // keys in it.
  if (!j.isObject()) c.fail(std::string("expected an object, got ") + jsonType(j));
  // Cleared before the loop because the caller's array may be uninitialised, and the slots of
  // absent keys are not written again.
  if (found) std::fill(found, found + keys.size(), nullptr);
  for (const JsonMember& m : j.members()) {
    // Counts along with the key list: it stops at the index of the match, or reaches keys.size()
    // when nothing matched.
    size_t i = 0;
    for (std::string_view key : keys) {
      if (sameKey(m.key, key)) break;
      ++i;
    }
    // The context is a copy, so dropping the field affects this message alone: an unknown key is
    // reported against the object, not against whichever field was read last.
    if (i == keys.size()) { c.field = ""; c.fail("unknown key \"" + std::string(m.key) + "\""); }
    // The slot is the key's position in the list, so the caller's indexes must follow the same
    // order. Should a key occur twice among the members, the later value stays.
    if (found) found[i] = &m.value;
  }
}

// Names match exactly, case included, so "Box" is refused. The search ends in a throw rather than
// a fallback shape; patternFrom and anchorFrom work the same way.
Shape shapeFrom(const Context& c, const std::string& s) {
  static const std::pair<const char*, Shape> kShapes[] = {{"box", Shape::Box}, {"sphere", Shape::Sphere},
      {"capsule", Shape::Capsule}, {"cylinder", Shape::Cylinder}, {"plane", Shape::Plane}, {"cone", Shape::Cone}, {"none", Shape::None}};
  for (auto& [n, v] : kShapes) if (s == n) return v;
  c.fail("unknown shape \"" + s + "\"");
}

Pattern patternFrom(const Context& c, const std::string& s) {
  static const std::pair<const char*, Pattern> kPatterns[] = {{"none", Pattern::None}, {"grass", Pattern::Grass},
      {"road", Pattern::Road}, {"brick", Pattern::Brick}, {"wood", Pattern::Wood}, {"lava", Pattern::Lava},
      {"metal", Pattern::Metal}};
  for (auto& [n, v] : kPatterns) if (s == n) return v;
  c.fail("unknown pattern \"" + s + "\"");
}

Anchor anchorFrom(const Context& c, const std::string& s) {
  static const std::pair<const char*, Anchor> kAnchors[] = {{"top-left", Anchor::TopLeft}, {"top", Anchor::Top},
      {"top-right", Anchor::TopRight}, {"left", Anchor::Left}, {"center", Anchor::Center}, {"right", Anchor::Right},
      {"bottom-left", Anchor::BottomLeft}, {"bottom", Anchor::Bottom}, {"bottom-right", Anchor::BottomRight}};
  for (auto& [n, v] : kAnchors) if (s == n) return v;
  c.fail("unknown anchor \"" + s + "\"");
}

// Checks the call against the class registry while the scene loads, so a misspelt component or
// method stops the load instead of waiting for a click. The component classes must therefore be
// registered before a scene is parsed.
UICall uiCall(Context c, const json& j) {
  onlyKeys(c, j, {"object", "component", "method", "arg"});
  UICall call;
  readIf(c, j, "object", call.object, str);
  if (!j.contains("component") || !j.contains("method")) c.fail("a button call needs \"component\" and \"method\"");
  call.component = str(c, j["component"]);
  call.method = str(c, j["method"]);
  const ClassInfo* cls = registry::findClass(call.component);
  if (!cls) c.fail("unknown component \"" + call.component + "\"");
  if (j.contains("arg")) { call.hasArg = true; call.arg = integer(c, j["arg"]); }
  // A class keeps methods without an argument and methods with an integer in separate tables, and
  // a name may be in either or both. Without "arg" a match in one of them is enough; with "arg"
  // the integer table must have it.
  bool plain = cls->methods.count(call.method), withInt = cls->intMethods.count(call.method);
  if (!plain && !withInt) c.fail("component \"" + call.component + "\" has no method \"" + call.method + "\"");
  if (call.hasArg && !withInt) c.fail("method \"" + call.method + "\" takes no argument");
  return call;
}

// The context comes by value, so the field names set along the way stay local and the caller's
// context keeps its own.
UIElement uiElement(Context c, const json& j) {
  c.field = "ui";
  onlyKeys(c, j, {"kind", "anchor", "offset", "size", "text", "placeholder", "password", "font", "color",
                  "background", "sprite", "fill", "angle", "pivot", "interactable", "onClick", "onDown", "onUp", "value", "min",
                  "max", "onChange", "stretch", "stack", "back", "upright"});
  UIElement e;
  // An element without "kind" is a text.
  std::string kind = j.contains("kind") ? str(c, j["kind"]) : "text";
  static const std::pair<const char*, UIKind> kKinds[] = {{"text", UIKind::Text}, {"image", UIKind::Image},
      {"button", UIKind::Button}, {"slider", UIKind::Slider}, {"input", UIKind::InputField}, {"text3d", UIKind::Text3D}};
  bool found = false;
  for (auto& [n, v] : kKinds) if (kind == n) { e.kind = v; found = true; }
  if (!found) c.fail("unknown ui kind \"" + kind + "\"");
  // Not a readIf, because anchorFrom takes the string already extracted, not the JSON value.
  if (j.contains("anchor")) e.anchor = anchorFrom(c, str(c, j["anchor"]));
  readIf(c, j, "offset", e.offset, vec2);
  readIf(c, j, "size", e.size, vec2);
  readIf(c, j, "text", e.text, str);
  readIf(c, j, "placeholder", e.placeholder, str);
  readIf(c, j, "password", e.password, boolean);
  readIf(c, j, "font", e.fontSize, num);
  readIf(c, j, "color", e.color, color);
  readIf(c, j, "background", e.background, color);
  readIf(c, j, "stretch", e.stretch, boolean);
  readIf(c, j, "stack", e.stacks, boolean);
  readIf(c, j, "sprite", e.sprite, str);
  readIf(c, j, "fill", e.fillAmount, num);
  readIf(c, j, "angle", e.angle, num);
  readIf(c, j, "pivot", e.pivot, vec2);
  readIf(c, j, "interactable", e.interactable, boolean);
  readIf(c, j, "back", e.back, boolean);
  readIf(c, j, "value", e.value, num);
  readIf(c, j, "min", e.minValue, num);
  readIf(c, j, "max", e.maxValue, num);
  // The field is renamed before each call is read, so that a fault inside uiCall says which of the
  // four events it belongs to.
  c.field = "ui.onClick"; readIf(c, j, "onClick", e.onClick, uiCall);
  c.field = "ui.onDown"; readIf(c, j, "onDown", e.onDown, uiCall);
  c.field = "ui.onUp"; readIf(c, j, "onUp", e.onUp, uiCall);
  c.field = "ui.onChange"; readIf(c, j, "onChange", e.onChange, uiCall);
  // The second layout, "upright", builds on the first, so this block must stay below the reads of
  // anchor, offset and size.
  if (const json* u = j.find("upright")) {
    c.field = "ui.upright";
    onlyKeys(c, *u, {"anchor", "offset", "size", "font"});
    e.upright.set = true;
    // What "upright" leaves out is taken from the normal layout: with "offset" alone, the anchor
    // and size stay those of the element. The font size is not copied and keeps the default of its
    // own struct.
    e.upright.anchor = u->contains("anchor") ? anchorFrom(c, str(c, (*u)["anchor"])) : e.anchor;
    e.upright.offset = e.offset;
    e.upright.size = e.size;
    readIf(c, *u, "offset", e.upright.offset, vec2);
    readIf(c, *u, "size", e.upright.size, vec2);
    readIf(c, *u, "font", e.upright.fontSize, num);
    // Tested after the fallbacks, so an inherited size counts too: an element of size [-10, 20]
    // with an empty "upright" fails here.
    if (e.upright.fontSize < 0 || e.upright.size.x < 0 || e.upright.size.y < 0) c.fail("an upright size and font are not negative");
  }
  return e;
}

ColliderDesc colliderDesc(Context c, const json& j) {
  c.field = "collider";
  onlyKeys(c, j, {"type", "center", "size", "radius", "height", "axis", "trigger", "enabled", "friction", "bounciness"});
  ColliderDesc d;
  // A collider without "type" is a box.
  std::string t = j.contains("type") ? str(c, j["type"]) : "box";
  if (t == "box") d.shape = ColliderShape::Box;
  else if (t == "sphere") d.shape = ColliderShape::Sphere;
  else if (t == "capsule") d.shape = ColliderShape::Capsule;
  else c.fail("unknown collider type \"" + t + "\"");
  // The dimensions are read whatever the shape is: a sphere may carry "size" without an error, and
  // the value is stored.
  readIf(c, j, "center", d.center, vec3);
  readIf(c, j, "size", d.size, vec3);
  readIf(c, j, "radius", d.radius, num);
  readIf(c, j, "height", d.height, num);
  // The range is tested right after the read, so a stored axis from the file is 0, 1 or 2.
  if (j.contains("axis")) { d.axis = integer(c, j["axis"]); if (d.axis < 0 || d.axis > 2) c.fail("axis must be 0, 1 or 2"); }
  readIf(c, j, "trigger", d.trigger, boolean);
  readIf(c, j, "enabled", d.enabled, boolean);
  readIf(c, j, "friction", d.friction, num);
  readIf(c, j, "bounciness", d.bounciness, num);
  return d;
}

BodyDesc bodyDesc(Context c, const json& j) {
  c.field = "body";
  onlyKeys(c, j, {"mass", "gravity", "kinematic", "drag", "angularDrag", "freezePosition", "freezeRotation"});
  BodyDesc d;
  // Zero is refused along with negative values. Without the key the default mass stays and is not
  // tested.
  if (j.contains("mass")) { d.mass = num(c, j["mass"]); if (d.mass <= 0) c.fail("mass must be above 0"); }
  readIf(c, j, "gravity", d.useGravity, boolean);
  readIf(c, j, "kinematic", d.kinematic, boolean);
  readIf(c, j, "drag", d.drag, num);
  readIf(c, j, "angularDrag", d.angularDrag, num);
  // flags3 fills the array in place, as a C array cannot be returned; that is why these two do not
  // go through readIf.
  if (j.contains("freezePosition")) flags3(c, j["freezePosition"], d.freezePosition);
  if (j.contains("freezeRotation")) flags3(c, j["freezeRotation"], d.freezeRotation);
  return d;
}

// A list of animation keys in time order.
std::vector<AnimKey> animKeys(const Context& c, const json& list) {
  if (!list.isArray()) c.fail("\"keys\" must be a list");
  std::vector<AnimKey> keys;
  keys.reserve(list.size());
  for (auto& k : list) {
    // The caller has already put the state or track into the context's field, so faults inside a
    // key name that place; an unknown key names the object alone.
    onlyKeys(c, k, {"t", "offset", "rotation", "scale", "tint"});
    AnimKey key;
    readIf(c, k, "t", key.time, num);
    readIf(c, k, "offset", key.offset, vec3);
    readIf(c, k, "rotation", key.rotation, vec3);
    readIf(c, k, "scale", key.scale, vec3);
    readIf(c, k, "tint", key.tint, color);
    // Equal times are allowed, which permits a jump: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 is
    // refused. A key without "t" is compared with its default time.
    if (!keys.empty() && key.time < keys.back().time) c.fail("keys must be in time order");
    keys.push_back(key);
  }
  return keys;
}

// States are read before "clips" and "default", whatever their order in the file, because those
// two may name only states found here.
AnimatorDesc animatorDesc(Context c, const json& j) {
  c.field = "animation";
  onlyKeys(c, j, {"states", "clips", "default", "speed", "enabled"});
  AnimatorDesc d;
  if (j.contains("states")) {
    if (!j["states"].isObject()) c.fail("\"states\" must map state names to states");
    for (const JsonMember& m : j["states"].members()) {
      const json& s = m.value;
      // c.field is a view of this string, which dies at the end of the pass. It is set afresh in
      // each pass and once more after the loop, so that no later message reads a dead string.
      std::string name(m.key), field = "animation.states." + name;
      c.field = field;
      onlyKeys(c, s, {"length", "loop", "speed", "shake", "keys", "tracks"});
      AnimState st;
      st.name = name;
      readIf(c, s, "length", st.length, num);
      // Tested even when "length" is absent, so no state gets through with a length of zero or
      // less. Reader::model relies on this when it divides by a state's length.
      if (st.length <= 0) c.fail("length must be above 0");
      readIf(c, s, "loop", st.loop, boolean);
      readIf(c, s, "speed", st.speed, num);
      readIf(c, s, "shake", st.shake, num);
      if (st.shake < 0 || st.shake > 2) c.fail("shake must be within 0 and 2");
      if (s.contains("keys")) st.keys = animKeys(c, s["keys"]);
      if (s.contains("tracks")) {
        const json& tracks = s["tracks"];
        if (!tracks.isObject()) c.fail("\"tracks\" must map child names to lists of keys");
        for (const JsonMember& t : tracks.members()) {
          std::string target(t.key), trackField = field + ".tracks." + target;
          c.field = trackField;
          // Refuses "", "/Arm", "Arm/" and "Arm//Hand", each of which has an empty name in its
          // path. The empty test must come first, since front() and back() need at least one
          // character.
          if (target.empty() || target.front() == '/' || target.back() == '/' ||
              target.find("//") != std::string::npos)
            c.fail("a track names a child, or a path of child names joined by \"/\"");
          st.tracks.push_back({target, animKeys(c, t.value)});
        }
        // trackField is gone after each pass of the loop above, so the view goes back to the
        // state's own text, which is still alive.
        c.field = field;
      }
      d.states.push_back(std::move(st));
    }
  }
  c.field = "animation";
  // Searches the states read so far, so it is correct only once the block above has finished.
  auto known = [&](const std::string& n) {
    for (auto& s : d.states) if (s.name == n) return true;
    return false;
  };
  if (j.contains("clips")) {
    if (!j["clips"].isArray()) c.fail("\"clips\" must be a list of state names");
    for (auto& n : j["clips"]) {
      std::string s = str(c, n);
      if (!known(s)) c.fail("clip \"" + s + "\" is not a state");
      d.clips.push_back(s);
    }
  }
  if (j.contains("default")) {
    d.defaultState = str(c, j["default"]);
    if (!known(d.defaultState)) c.fail("default state \"" + d.defaultState + "\" is not a state");
  }
  readIf(c, j, "speed", d.speed, num);
  readIf(c, j, "enabled", d.enabled, boolean);
  return d;
}

SoundDesc soundDesc(Context c, const json& j) {
  c.field = "sounds";
  SoundDesc d;
  // A plain string is the clip alone.
  if (j.isString()) d.clip = str(c, j);
  else onlyKeys(c, j, {"clip", "loop", "playOnAwake", "music", "volume", "pitch"});
  // These reads run for the plain-string form as well, so they rely on find giving null for a
  // value that is not an object. The clip set above then stays.
  readIf(c, j, "clip", d.clip, str);
  // An empty clip is let through; a name that is given must be one the synth knows.
  if (!d.clip.empty() && !isClipName(d.clip)) c.fail("unknown clip \"" + d.clip + "\"");
  readIf(c, j, "loop", d.loop, boolean);
  readIf(c, j, "playOnAwake", d.playOnAwake, boolean);
  readIf(c, j, "music", d.music, boolean);
  readIf(c, j, "volume", d.volume, num);
  readIf(c, j, "pitch", d.pitch, num);
  return d;
}

ParticleEffect particleDesc(Context c, const json& j) {
  c.field = "particles";
  onlyKeys(c, j, {"color", "count", "lifetime", "speed", "size", "playOnAwake"});
  ParticleEffect p;
  readIf(c, j, "color", p.color, color);
  readIf(c, j, "count", p.count, integer);
  readIf(c, j, "lifetime", p.lifetime, num);
  readIf(c, j, "speed", p.speed, num);
  readIf(c, j, "size", p.size, num);
  readIf(c, j, "playOnAwake", p.playOnAwake, boolean);
  return p;
}

Camera cameraDesc(Context c, const json& j) {
  c.field = "camera";
  onlyKeys(c, j, {"projection", "fov", "size", "near", "far", "background", "sky"});
  Camera cam;
  if (j.contains("projection")) {
    std::string p = str(c, j["projection"]);
    if (p != "perspective" && p != "orthographic") c.fail("projection is \"perspective\" or \"orthographic\"");
    // Set only when "projection" is given; otherwise the camera keeps its default. Both "fov" and
    // "size" are accepted with either projection.
    cam.orthographic = p == "orthographic";
  }
  readIf(c, j, "fov", cam.fov, num);
  readIf(c, j, "size", cam.size, num);
  readIf(c, j, "near", cam.nearPlane, num);
  readIf(c, j, "far", cam.farPlane, num);
  readIf(c, j, "background", cam.background, color);
  readIf(c, j, "sky", cam.sky, boolean);
  return cam;
}

Light lightDesc(Context c, const json& j) {
  c.field = "light";
  onlyKeys(c, j, {"color", "intensity", "shadows", "shadowBias", "shadowStrength"});
  Light l;
  if (j.contains("color")) l.color = color(c, j["color"]);
  if (j.contains("intensity")) l.intensity = num(c, j["intensity"]);
  if (j.contains("shadows")) l.shadows = boolean(c, j["shadows"]);
  if (j.contains("shadowBias")) l.shadowBias = num(c, j["shadowBias"]);
  if (j.contains("shadowStrength")) l.shadowStrength = num(c, j["shadowStrength"]);
  return l;
}

// Names that object and template fields may refer to; checked after the whole scene is read, so the
// place is kept as text of its own.
struct PendingRef {
  std::string file, object, field;
  std::string name;
  // Chooses the table the name is looked up in at the end: the scene's templates when true, the
  // names of its objects when false.
  bool templ;
  // The context views this reference's own strings, which is enough because the message is built
  // as a new string before the throw.
  [[noreturn]] void fail(const std::string& msg) const { Context{file, object, field}.fail(msg); }
};

PendingRef pendingRef(const Context& c, std::string name, bool templ) {
  return {std::string(c.file), std::string(c.object), std::string(c.field), std::move(name), templ};
}

// The kind comes from the field's entry in the class registry, so it decides which JSON type is
// accepted. Names of objects and templates are returned as plain strings and also put into `refs`,
// because what they name may come later in the file or in a file not read yet.
FieldValue fieldValue(const Context& c, FieldKind kind, const json& j, std::vector<PendingRef>& refs) {
  auto nameList = [&](bool templ) {
    if (!j.isArray()) c.fail("expected a list of names");
    std::vector<std::string> names;
    // Each name gets its own entry, so one missing name in a long list is reported by itself.
    for (auto& e : j) { names.push_back(str(c, e)); refs.push_back(pendingRef(c, names.back(), templ)); }
    return names;
  };
  switch (kind) {
    case FieldKind::Int: return integer(c, j);
    case FieldKind::Float: return num(c, j);
    case FieldKind::Bool: return boolean(c, j);
    case FieldKind::String: return str(c, j);
    case FieldKind::Vec3: return vec3(c, j);
    case FieldKind::Color: return color(c, j);
    case FieldKind::Object:
    case FieldKind::Template: {
      std::string n = str(c, j);
      refs.push_back(pendingRef(c, n, kind == FieldKind::Template));
      return n;
    }
    case FieldKind::ObjectList: return nameList(false);
    case FieldKind::TemplateList: return nameList(true);
    case FieldKind::FloatList: {
      if (!j.isArray()) c.fail("expected a list of numbers");
      std::vector<float> v;
      for (auto& e : j) v.push_back(num(c, e));
      return v;
    }
    case FieldKind::StringList: {
      if (!j.isArray()) c.fail("expected a list of strings");
      std::vector<std::string> v;
      for (auto& e : j) v.push_back(str(c, e));
      return v;
    }
  }
  // Reached only for a kind that has no case above; a new FieldKind needs one before scenes can
  // use it.
  c.fail("unsupported field kind");
}

// Turns the objects of one file into templates. parseScene makes one for each file; all of them
// share the references, names, count and templates of the scene, and only the file name differs.
// Objects are read by recursion: object() calls itself for children, component() for behaviour and
// model() for a shared part.
struct Reader {
  std::string file;
  // Filled by fieldValue and checked by parseScene once all files have been read.
  std::vector<PendingRef>& refs;
  // Views into the parsed documents, which live until the references are checked.
  std::unordered_set<std::string_view>& objectNames;
  // Grows by one for each object read, children and the contents of templates included. The copies
  // model() makes add neither to the count nor to the names.
  size_t& count;
  // The templates read so far (the included files' first): what "model" may name.
  const std::map<std::string, ObjectTemplate>* parts = nullptr;

  // Reads the object `j` into `o` (made in place: an object template is large to move).
  void object(const json& j, std::string_view parentPath, ObjectTemplate& o, int depth = 1) {
    // Starts with the parent's path, so a fault found before the object's own name is known points
    // at the parent.
    Context c{file, parentPath, ""};
    // A top-level object has depth 1 and each level of children adds one. The test comes before
    // other work and bounds the recursion on deeply nested input.
    if (depth > kMaxSceneDepth)
      c.fail("children nested deeper than " + std::to_string(kMaxSceneDepth) + " levels");
    if (!j.isObject()) c.fail(std::string("an object must be a JSON object, got ") + jsonType(j));
    // The name is looked up ahead of the key check so that the message for an unknown key can
    // already give the full path.
    const json* name = j.find("name");
    if (!name) c.fail("an object needs a \"name\"");
    o.name = str(c, *name);
    // A child "Clock" of "HUD" gets "HUD/Clock". The context and the children's calls hold views
    // of this string, so it must live until the end of the method.
    std::string path = parentPath.empty() ? o.name : std::string(parentPath) + "/" + o.name;
    c.object = path;
    // The order must match the key list passed to onlyKeys below, since at[i] is filled by
    // position. A new key goes into both at the same place; one added to the list alone would
    // write past the end of `at`.
    enum Key { Name, Tag, Active, Position, Rotation, Scale, ShapeKey, ColorKey, Size, ColliderKey, Body, Ui, Animation,
               Sounds, Particles, CameraKey, LightKey, SurviveLoads, Components, Children, Comment, ModelKey, PatternKey,
               KeyCount };
    const json* at[KeyCount];
    onlyKeys(c, j, {"name", "tag", "active", "position", "rotation", "scale", "shape", "color", "size", "collider",
                    "body", "ui", "animation", "sounds", "particles", "camera", "light", "surviveLoads", "components",
                    "children", "comment", "model", "pattern"}, at);
    // The view is taken from the document and not from o.name: the document stays until the names
    // are checked, while `o` may be moved, taking a short string's characters with it.
    objectNames.insert(name->text());
    ++count;
    const json* v = nullptr;
    // Names the field for error messages and fetches its value in one step. `v` may be used only
    // when this returns true, as it is null otherwise.
    auto field = [&](Key k, const char* f) { c.field = f; return (v = at[k]) != nullptr; };
    if (field(Tag, "tag")) o.tag = str(c, *v);
    if (field(Active, "active")) o.active = boolean(c, *v);
    if (field(Position, "position")) o.position = vec3(c, *v);
    if (field(Rotation, "rotation")) o.rotation = vec3(c, *v);
    if (field(Scale, "scale")) o.scale = vec3(c, *v);
    if (field(SurviveLoads, "surviveLoads")) o.surviveLoads = boolean(c, *v);
    // Colour, size and pattern are read inside this block, so they reach the object only together
    // with a shape; without one they are an error, not silently dropped.
    if (field(ShapeKey, "shape")) {
      RenderShape r;
      r.shape = shapeFrom(c, str(c, *v));
      if (field(ColorKey, "color")) r.color = color(c, *v);
      if (field(Size, "size")) r.size = vec3(c, *v);
      if (field(PatternKey, "pattern")) r.pattern = patternFrom(c, str(c, *v));
      o.render = r;
    } else if (at[ColorKey] || at[Size] || at[PatternKey]) {
      c.field = at[PatternKey] ? "pattern" : "color";
      c.fail("\"color\", \"size\" and \"pattern\" belong to a \"shape\"");
    }
    if (at[ColliderKey]) o.collider = colliderDesc(c, *at[ColliderKey]);
    if (at[Body]) o.body = bodyDesc(c, *at[Body]);
    if (at[Ui]) o.ui = uiElement(c, *at[Ui]);
    // Must be read before the model further down, because model() adds the part's tracks to the
    // states found here.
    if (at[Animation]) o.animation = animatorDesc(c, *at[Animation]);
    if (at[Particles]) o.particles = particleDesc(c, *at[Particles]);
    if (at[CameraKey]) o.camera = cameraDesc(c, *at[CameraKey]);
    if (at[LightKey]) o.light = lightDesc(c, *at[LightKey]);
    if (field(Sounds, "sounds")) {
      if (!v->isArray()) c.fail("\"sounds\" must be a list");
      o.sounds.reserve(v->size());
      for (auto& s : *v) o.sounds.push_back(soundDesc(c, s));
    }
    if (field(Components, "components")) {
      if (!v->isArray()) c.fail("\"components\" must be a list");
      o.components.reserve(v->size());
      for (auto& cj : *v) o.components.push_back(component(c, cj));
    }
    // Counts the children ahead to make room once, so that large templates are not moved while the
    // list grows. The array test is needed because the type is checked only later; a wrong type
    // counts as 0 here and fails below.
    size_t own = at[Children] && at[Children]->isArray() ? at[Children]->size() : 0;
    o.children.reserve(own + (at[ModelKey] ? 1 : 0));
    // Comes before the children so that the copy lands at the front of the list.
    if (field(ModelKey, "model")) model(c, *v, o);
    if (field(Children, "children")) {
      if (!v->isArray()) c.fail("\"children\" must be a list");
      // The new entry is filled in place. The reference stays valid during the recursion, which
      // adds to the child's own list and not to this one.
      for (auto& ch : *v) object(ch, path, o.children.emplace_back(), depth + 1);
    }
  }

  // "model": a drawn model shared by several objects, a template of an included part. Its copy becomes
  // the first child, named "Model", in the colours the object gives its named shapes; the template's
  // own animation states lend their tracks to the object's states of the same names (their key times
  // stretched to the object's state length, targets under "Model/"), and go with the copy no further.
  void model(Context& c, const json& j, ObjectTemplate& o) {
    // A plain string is itself the part's name; for an object the pointer is moved to its "part"
    // value below.
    const json* part = &j;
    const json* colors = nullptr;
    if (j.isObject()) {
      onlyKeys(c, j, {"part", "colors", "position", "rotation", "scale"});
      part = j.find("part");
      colors = j.find("colors");
      if (!part) c.fail("a model names its \"part\"");
    }
    std::string name = str(c, *part);
    const ObjectTemplate* found = nullptr;
    if (parts)
      if (auto it = parts->find(name); it != parts->end()) found = &it->second;
    // One message covers both a misspelt name and a template that comes later in reading order,
    // since parts are looked up at once and not at the end as references are.
    if (!found) c.fail("no part named \"" + name + "\" (a template read before this object)");
    // A full copy, so colours and placement set below do not touch the template or other objects
    // using it. The reference holds because nothing more is added to o.children in this method.
    ObjectTemplate& m = o.children.emplace_back(*found);
    // The tracks lent below are addressed by this name, so it and the "Model" targets must change
    // together.
    m.name = "Model";
    if (j.isObject()) {  // where the model sits in the object, if not where the part puts it
      // Given values replace those of the part; they are not added to them.
      readIf(c, j, "position", m.position, vec3);
      readIf(c, j, "rotation", m.rotation, vec3);
      readIf(c, j, "scale", m.scale, vec3);
    }
    if (colors) {
      if (!colors->isObject()) c.fail("\"colors\" must map shape names to colours");
      // A name that matches no shape is an error, so renaming a shape in a part shows up in the
      // objects that colour it.
      for (const JsonMember& cm : colors->members())
        if (!recolor(m, cm.key, color(c, cm.value))) c.fail("the part has no shape named \"" + std::string(cm.key) + "\"");
    }
    if (!m.animation) return;
    if (o.animation)
      for (AnimState& mine : o.animation->states)
        for (const AnimState& lent : m.animation->states) {
          // States pair up by name alone; a state that only the part has is not added to the
          // object.
          if (lent.name != mine.name) continue;
          // With 2 for the object's state and 0.5 for the part's, the factor is 4 and a key at
          // 0.25 moves to 1. animatorDesc refuses lengths of zero or less, so the division is
          // sound.
          float stretch = mine.length / lent.length;
          // The keys come by value: the times are scaled in a copy, which is then moved into the
          // new track.
          auto add = [&](const std::string& target, std::vector<AnimKey> keys) {
            for (const AnimTrack& t : mine.tracks) if (t.target == target) return;  // the object's own track wins
            for (AnimKey& k : keys) k.time *= stretch;
            mine.tracks.push_back({target, std::move(keys)});
          };
          // Keys on the part's state itself move its root, which is now the child "Model". A track
          // for "Arm/Hand" becomes one for "Model/Arm/Hand".
          if (!lent.keys.empty()) add("Model", lent.keys);
          for (const AnimTrack& t : lent.tracks) add("Model/" + t.target, t.keys);
        }
    // Must stay last, as the loops above read from it. It is dropped even when the object has no
    // animation to lend to, so the copy never carries an animator of its own.
    m.animation.reset();
  }

  // Every shape of that name in the copy (a pair of limbs may share one) takes the colour.
  static bool recolor(ObjectTemplate& t, std::string_view name, Color to) {
    bool any = false;
    for (ObjectTemplate& ch : t.children) {
      // The search begins at the children, so the part's root is not matched, and an object of
      // that name without a shape is passed over.
      if (ch.name == name && ch.render) { ch.render->color = to; any = true; }
      // The recursive call stands on the left of || on purpose: the other way round, a first match
      // would skip it and leave deeper shapes of the same name in the old colour.
      any = recolor(ch, name, to) || any;
    }
    return any;
  }

  // Resolves the class first, then reads each remaining member by the kind its registered field
  // has. A key the class does not know is an error.
  ComponentDesc component(Context c, const json& j) {
    c.field = "components";
    if (!j.isObject() || !j.contains("component")) c.fail("each component needs \"component\": its class name");
    std::string cls = str(c, j["component"]);
    ComponentDesc d;
    d.cls = registry::findClass(cls);
    if (!d.cls) c.fail("unknown component \"" + cls + "\"");
    d.values.reserve(j.size());
    // Declared outside the loop because c.field views `field`. The view is set again after each
    // assignment, since the string may have moved its characters.
    std::string key, field;
    for (const JsonMember& m : j.members()) {
      if (m.key == "component") continue;
      key = m.key;
      field = cls + "." + key;
      c.field = field;
      // Handled before the field lookup, so "enabled" always means the component's own switch,
      // even if the class had a field of that name.
      if (key == "enabled") { d.enabled = boolean(c, m.value); continue; }
      auto it = d.cls->fields.find(key);
      if (it == d.cls->fields.end()) c.fail("unknown field");
      // Stores the address of the registry's field entry along with the value, so that entry must
      // stay in place as long as the scene is used.
      d.values.push_back({&it->second, fieldValue(c, it->second.kind, m.value, refs)});
    }
    return d;
  }
};

void readObjects(Reader& r, const json& list, std::vector<ObjectTemplate>& out) {
  Context c{r.file, "", "objects"};
  if (!list.isArray()) c.fail("\"objects\" must be a list");
  // Adds to what is there, because the list may already hold the objects of included files.
  out.reserve(out.size() + list.size());
  for (auto& o : list) r.object(o, "", out.emplace_back());
}

void readTemplates(Reader& r, const json& list, std::map<std::string, ObjectTemplate>& out) {
  Context c{r.file, "", "templates"};
  if (!list.isArray()) c.fail("\"templates\" must be a list");
  for (auto& o : list) {
    // Enters the map only when fully read, so a template cannot name itself as its own model.
    ObjectTemplate t;
    r.object(o, "", t);
    std::string n = t.name;
    // The map is shared by the whole scene, so a name must be unique across the main file and its
    // includes, not just within one file.
    if (out.count(n)) { c.object = n; c.fail("a template of this name already exists"); }
    out.emplace(n, std::move(t));
  }
}

// Parses `text` of `file`; a JSON fault names the file, the line and the column.
void parseJson(JsonDocument& doc, const std::string& file, std::string_view text) {
  std::string why;
  if (!doc.parse(text, why)) throw SceneError{file + ": bad JSON: " + why};
}

}  // namespace

// Reads the included files first, in their listed order, then the main file's templates and
// objects, and last checks the collected names. The result is null with `error` set when a
// SceneError is thrown; on success `error` is left alone. Exceptions of other types pass through
// to the caller.
std::unique_ptr<SceneAsset> parseScene(const std::string& name, const std::string& file, const std::string& text,
                                       const std::function<std::optional<std::string>(const std::string&)>& readFile,
                                       std::string& error) {
  auto scene = std::make_unique<SceneAsset>();
  scene->name = name;
  scene->file = file;
  std::vector<PendingRef> refs;
  std::unordered_set<std::string_view> objectNames;
  size_t count = 0;
  // The included files' texts and trees stay until the references have been checked: the names point into them.
  std::deque<std::string> partTexts;
  // A deque leaves its elements where they are as more are added; a vector could move them and
  // break the views into earlier files.
  std::deque<JsonDocument> parts;
  Reader r{file, refs, objectNames, count, &scene->templates};
  try {
    // Lives inside the try block, and objectNames has views into it, so the check of the
    // references must stay in this block too.
    JsonDocument doc;
    parseJson(doc, file, text);
    const json& root = doc.root();
    Context c{file, "", ""};
    // "name" is accepted but not used; the scene's name is the one passed in. Included files have
    // a shorter list without "include", so includes do not nest.
    onlyKeys(c, root, {"name", "include", "gravity", "choice", "objects", "templates", "comment"});
    if (root.contains("gravity")) { c.field = "gravity"; scene->gravity = vec3(c, root["gravity"]); }
    if (root.contains("choice")) { c.field = "choice"; scene->menu = boolean(c, root["choice"]); }
    if (root.contains("include")) {
      c.field = "include";
      if (!root["include"].isArray()) c.fail("\"include\" must be a list of files");
      for (auto& inc : root["include"]) {
        std::string path = str(c, inc);
        // Refuses a leading slash and two dots in a row wherever they stand, so a file called
        // "a..b.json" is refused as well.
        if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/'))
          c.fail("included files must lie inside the scenes folder");
        auto body = readFile(path);
        if (!body) c.fail("cannot read included file \"" + path + "\"");
        // Moved to its lasting place before parsing, because the tree may point into the text.
        partTexts.push_back(std::move(*body));
        JsonDocument& part = parts.emplace_back();
        parseJson(part, path, partTexts.back());
        // Carries the included file's name for error messages but adds to the same scene as the
        // main reader.
        Reader sub{path, refs, objectNames, count, &scene->templates};
        Context pc{path, "", ""};
        const json& top = part.root();
        onlyKeys(pc, top, {"objects", "templates", "comment"});
        // Templates come before objects so that a "model" in this file finds them. A later include
        // can use the parts of an earlier one, but not the reverse.
        if (top.contains("templates")) readTemplates(sub, top["templates"], scene->templates);
        if (top.contains("objects")) readObjects(sub, top["objects"], scene->objects);
      }
    }
    if (root.contains("templates")) readTemplates(r, root["templates"], scene->templates);
    if (root.contains("objects")) readObjects(r, root["objects"], scene->objects);
    // Done after all files are read, so a component may name an object or template that is defined
    // further on or in another file. The first name not found ends the load.
    for (auto& ref : refs) {
      // Object names include children and objects inside templates, and the name alone is
      // compared, not the path.
      bool ok = ref.templ ? scene->templates.count(ref.name) > 0 : objectNames.count(ref.name) > 0;
      if (!ok) ref.fail(std::string("no ") + (ref.templ ? "template" : "object") + " named \"" + ref.name + "\"");
    }
    scene->objectCount = count;
  } catch (const SceneError& e) {
    error = e.what;
    return nullptr;
  }
  return scene;
}

}  // namespace arcade
