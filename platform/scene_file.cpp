// Reading and checking scene files.
#include "platform/scene_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/synth.h"

namespace arcade {

using nlohmann::json;

namespace {

// Thrown inside the parser only; parseScene turns it into the error text.
struct SceneError {
  // Complete message, already prefixed with the place it was raised; parseScene copies it to the
  // caller unchanged.
  std::string what;
};

// Where reading currently stands. Readers that set the field take it by value, so their change
// ends with the call and the caller's place is untouched.
struct Context {
  std::string file;
  std::string object;  // path of the object being read ("HUD/Clock")
  // Key being read, dotted for nested parts ("ui.onClick"); empty leaves it out of the message.
  std::string field;
  // Joins the non-empty parts in front of the message: file "a.json", object "HUD/Clock" and field
  // "ui" give a.json: object "HUD/Clock": ui: msg. It ends by throwing, so non-void readers may
  // finish on a call to it without a return.
  [[noreturn]] void fail(const std::string& msg) const {
    std::string s = file;
    if (!object.empty()) s += ": object \"" + object + "\"";
    if (!field.empty()) s += ": " + field;
    throw SceneError{s + ": " + msg};
  }
};

// The library calls each kind of number "number", so 1.5 given to integer() is reported as
// "expected an integer, got number".
const char* jsonType(const json& j) { return j.type_name(); }

// Integers are accepted as well as fractions. 1e39 is a valid double but lies above the float
// maximum of about 3.4e38, so it is refused.
float num(const Context& c, const json& j) {
  if (!j.is_number()) c.fail(std::string("expected a number, got ") + jsonType(j));
  double d = j.get<double>();
  // A number beyond float range would silently become infinity.
  if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
    c.fail("number " + j.dump() + " is out of range");
  return float(d);
}
// Goes by how the number was written: 2 is accepted, 2.0 is stored as a floating number and
// refused.
int integer(const Context& c, const json& j) {
  if (!j.is_number_integer()) c.fail(std::string("expected an integer, got ") + jsonType(j));
  // The library keeps non-negative integers as unsigned. Read as signed, 18446744073709551615
  // would turn into -1 and pass the range test, so each storage kind is compared in its own type.
  // 3000000000 is refused because it exceeds 2147483647.
  if (j.is_number_unsigned() ? j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())
                             : j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                   j.get<std::int64_t>() > std::numeric_limits<int>::max())
    c.fail("integer " + j.dump() + " is out of range");
  return j.get<int>();
}
bool boolean(const Context& c, const json& j) {
  if (!j.is_boolean()) c.fail(std::string("expected true or false, got ") + jsonType(j));
  return j.get<bool>();
}
std::string str(const Context& c, const json& j) {
  if (!j.is_string()) c.fail(std::string("expected a string, got ") + jsonType(j));
  return j.get<std::string>();
}
// The size test has to come first, since indexing a constant JSON array does not check bounds. The
// braces read left to right, so the first bad component is the one reported.
Vec3 vec3(const Context& c, const json& j) {
  if (!j.is_array() || j.size() != 3) c.fail("expected [x, y, z]");
  return {num(c, j[0]), num(c, j[1]), num(c, j[2])};
}
Vec2 vec2(const Context& c, const json& j) {
  if (!j.is_array() || j.size() != 2) c.fail("expected [x, y]");
  return {num(c, j[0]), num(c, j[1])};
}
// Takes "#rrggbb" or a list of three or four numbers. List components are kept as written, so 1
// there equals ff in the hex form.
Color color(const Context& c, const json& j) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() == 7 && s[0] == '#') {
      unsigned v = 0;
      for (size_t i = 1; i < 7; ++i) {
        char ch = s[i];
        // Digit value 0 to 15 in either letter case, or -1 for a character that is not
        // hexadecimal.
        int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (d < 0) c.fail("bad colour \"" + s + "\"");
        // Each digit shifts the earlier ones up by four bits; six digits fill 24 bits, which fits
        // in an unsigned. "#ff8000" ends as 0xff8000.
        v = v * 16 + unsigned(d);
      }
      // Red is the top byte, blue the lowest. 0xff8000 gives 1, 128/255 (about 0.5) and 0; the hex
      // form has no alpha digits, so alpha is 1.
      return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
    }
    // A string of another length or without the leading # ends here, rather than in the list test
    // below, whose message would not quote it.
    c.fail("bad colour \"" + s + "\" (use \"#rrggbb\" or [r, g, b])");
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) c.fail("expected a colour [r, g, b] or [r, g, b, a]");
  return {num(c, j[0]), num(c, j[1]), num(c, j[2]), j.size() == 4 ? num(c, j[3]) : 1.0f};
}
// A single true or false sets all three axes; a list sets x, y and z in that order. The caller
// must pass room for three flags.
void flags3(const Context& c, const json& j, bool out[3]) {
  if (j.is_boolean()) { out[0] = out[1] = out[2] = j.get<bool>(); return; }
  if (!j.is_array() || j.size() != 3) c.fail("expected true, false or [x, y, z] flags");
  for (int i = 0; i < 3; ++i) out[i] = boolean(c, j[i]);
}

// Reads `key` with `read` into `out` when the object has it; otherwise `out` keeps its default.
template <class T, class Read>
void readIf(const Context& c, const json& j, const char* key, T& out, Read read) {
  // A key written with null counts as present: it goes to the reader, which refuses it as the
  // wrong type instead of keeping the default.
  if (auto it = j.find(key); it != j.end()) out = read(c, *it);
}

// Refuses anything but an object, and any key outside the list. Without it a misspelled key would
// go unnoticed, because readIf treats a missing key as "use the default". Section readers call it
// before their lookups, which rely on having an object.
void onlyKeys(Context c, const json& j, std::initializer_list<const char*> keys) {
  if (!j.is_object()) c.fail(std::string("expected an object, got ") + jsonType(j));
  for (auto& [k, v] : j.items()) {
    bool ok = false;
    for (const char* key : keys) ok = ok || k == key;
    // The field is cleared so the message names the object and the stray key alone; the context is
    // a copy, so the caller keeps its field.
    if (!ok) { c.field = ""; c.fail("unknown key \"" + k + "\""); }
  }
}

// Names must match exactly, including case. "none" is a real value here, distinct from leaving the
// shape out.
Shape shapeFrom(const Context& c, const std::string& s) {
  static const std::pair<const char*, Shape> kShapes[] = {{"box", Shape::Box}, {"sphere", Shape::Sphere},
      {"capsule", Shape::Capsule}, {"cylinder", Shape::Cylinder}, {"plane", Shape::Plane}, {"none", Shape::None}};
  for (auto& [n, v] : kShapes) if (s == n) return v;
  c.fail("unknown shape \"" + s + "\"");
}

Anchor anchorFrom(const Context& c, const std::string& s) {
  static const std::pair<const char*, Anchor> kAnchors[] = {{"top-left", Anchor::TopLeft}, {"top", Anchor::Top},
      {"top-right", Anchor::TopRight}, {"left", Anchor::Left}, {"center", Anchor::Center}, {"right", Anchor::Right},
      {"bottom-left", Anchor::BottomLeft}, {"bottom", Anchor::Bottom}, {"bottom-right", Anchor::BottomRight}};
  for (auto& [n, v] : kAnchors) if (s == n) return v;
  c.fail("unknown anchor \"" + s + "\"");
}

// Reads one button or slider action and checks it against the class registry while loading, so a
// misspelled component or method stops the load. It sets no field itself because it serves four
// different keys.
UICall uiCall(Context c, const json& j) {
  onlyKeys(c, j, {"object", "component", "method", "arg"});
  UICall call;
  readIf(c, j, "object", call.object, str);
  // Both must be known to exist before they are indexed below: indexing a constant JSON object
  // with a missing key is undefined.
  if (!j.contains("component") || !j.contains("method")) c.fail("a button call needs \"component\" and \"method\"");
  call.component = str(c, j["component"]);
  call.method = str(c, j["method"]);
  const ClassInfo* cls = registry::findClass(call.component);
  if (!cls) c.fail("unknown component \"" + call.component + "\"");
  // An argument of 0 still counts as given, which is why a separate flag records it.
  if (j.contains("arg")) { call.hasArg = true; call.arg = integer(c, j["arg"]); }
  // The registry keeps methods without an argument and methods taking an integer in two tables.
  // With "arg" the name must be in the second; without it, either table will do.
  bool plain = cls->methods.count(call.method), withInt = cls->intMethods.count(call.method);
  if (!plain && !withInt) c.fail("component \"" + call.component + "\" has no method \"" + call.method + "\"");
  if (call.hasArg && !withInt) c.fail("method \"" + call.method + "\" takes no argument");
  return call;
}

// Builds one interface element; whatever the scene leaves out keeps the default from UIElement.
// The keys accepted do not depend on the kind.
UIElement uiElement(Context c, const json& j) {
  c.field = "ui";
  onlyKeys(c, j, {"kind", "anchor", "offset", "size", "text", "placeholder", "password", "font", "color",
                  "background", "sprite", "fill", "angle", "pivot", "interactable", "onClick", "onDown", "onUp", "value", "min",
                  "max", "onChange", "stretch", "stack"});
  UIElement e;
  // An element without a "kind" is text, and goes through the same table as a written one.
  std::string kind = j.contains("kind") ? str(c, j["kind"]) : "text";
  static const std::pair<const char*, UIKind> kKinds[] = {{"text", UIKind::Text}, {"image", UIKind::Image},
      {"button", UIKind::Button}, {"slider", UIKind::Slider}, {"input", UIKind::InputField}, {"text3d", UIKind::Text3D}};
  bool found = false;
  for (auto& [n, v] : kKinds) if (kind == n) { e.kind = v; found = true; }
  if (!found) c.fail("unknown ui kind \"" + kind + "\"");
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
  readIf(c, j, "value", e.value, num);
  readIf(c, j, "min", e.minValue, num);
  readIf(c, j, "max", e.maxValue, num);
  // The field is set before each of these reads, so an error inside the call names the handler it
  // came from.
  c.field = "ui.onClick"; readIf(c, j, "onClick", e.onClick, uiCall);
  c.field = "ui.onDown"; readIf(c, j, "onDown", e.onDown, uiCall);
  c.field = "ui.onUp"; readIf(c, j, "onUp", e.onUp, uiCall);
  c.field = "ui.onChange"; readIf(c, j, "onChange", e.onChange, uiCall);
  return e;
}

// Without a "type" the collider is a box. Dimensions of other shapes are accepted and stored too,
// whatever the type.
ColliderDesc colliderDesc(Context c, const json& j) {
  c.field = "collider";
  onlyKeys(c, j, {"type", "center", "size", "radius", "height", "axis", "trigger", "enabled", "friction", "bounciness"});
  ColliderDesc d;
  std::string t = j.contains("type") ? str(c, j["type"]) : "box";
  if (t == "box") d.shape = ColliderShape::Box;
  else if (t == "sphere") d.shape = ColliderShape::Sphere;
  else if (t == "capsule") d.shape = ColliderShape::Capsule;
  else c.fail("unknown collider type \"" + t + "\"");
  readIf(c, j, "center", d.center, vec3);
  readIf(c, j, "size", d.size, vec3);
  readIf(c, j, "radius", d.radius, num);
  readIf(c, j, "height", d.height, num);
  // Checked here as well as read, since integer() accepts the whole int range.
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
  // Zero and negative masses are refused; a body without "mass" keeps the default from BodyDesc.
  if (j.contains("mass")) { d.mass = num(c, j["mass"]); if (d.mass <= 0) c.fail("mass must be above 0"); }
  readIf(c, j, "gravity", d.useGravity, boolean);
  readIf(c, j, "kinematic", d.kinematic, boolean);
  readIf(c, j, "drag", d.drag, num);
  readIf(c, j, "angularDrag", d.angularDrag, num);
  if (j.contains("freezePosition")) flags3(c, j["freezePosition"], d.freezePosition);
  if (j.contains("freezeRotation")) flags3(c, j["freezeRotation"], d.freezeRotation);
  return d;
}

// States must be read before clips and the default state, because both of those are checked
// against the list of states built here.
AnimatorDesc animatorDesc(Context c, const json& j) {
  c.field = "animation";
  onlyKeys(c, j, {"states", "clips", "default", "speed", "enabled"});
  AnimatorDesc d;
  if (j.contains("states")) {
    if (!j["states"].is_object()) c.fail("\"states\" must map state names to states");
    // The library's default object type sorts its keys, so states are stored in name order, not in
    // the order the file lists them.
    for (auto& [name, s] : j["states"].items()) {
      c.field = "animation.states." + name;
      onlyKeys(c, s, {"length", "loop", "speed", "keys"});
      AnimState st;
      st.name = name;
      readIf(c, s, "length", st.length, num);
      // This runs whether or not "length" was written, so the default length has to pass it too.
      if (st.length <= 0) c.fail("length must be above 0");
      readIf(c, s, "loop", st.loop, boolean);
      readIf(c, s, "speed", st.speed, num);
      if (s.contains("keys")) {
        if (!s["keys"].is_array()) c.fail("\"keys\" must be a list");
        for (auto& k : s["keys"]) {
          onlyKeys(c, k, {"t", "offset", "rotation", "scale", "tint"});
          AnimKey key;
          readIf(c, k, "t", key.time, num);
          readIf(c, k, "offset", key.offset, vec3);
          readIf(c, k, "rotation", key.rotation, vec3);
          readIf(c, k, "scale", key.scale, vec3);
          readIf(c, k, "tint", key.tint, color);
          // Compares with the previous key only, which is enough to keep the whole list sorted.
          // Equal times pass: 0, 0.5, 0.5 is accepted, while 0.5 followed by 0.2 is refused.
          if (!st.keys.empty() && key.time < st.keys.back().time) c.fail("keys must be in time order");
          st.keys.push_back(key);
        }
      }
      d.states.push_back(std::move(st));
    }
  }
  // The loop above left the name of the last state in the field; without this reset, errors in
  // clips would blame that state.
  c.field = "animation";
  // Looks through the states by reference, so it must not be called before they are filled in.
  auto known = [&](const std::string& n) {
    for (auto& s : d.states) if (s.name == n) return true;
    return false;
  };
  if (j.contains("clips")) {
    if (!j["clips"].is_array()) c.fail("\"clips\" must be a list of state names");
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

// Takes the JSON by value because the short form is rewritten in place.
SoundDesc soundDesc(Context c, json j) {
  c.field = "sounds";
  // A bare string stands for a sound with just a clip: "x" becomes {"clip": "x"}, and one path
  // then reads both forms.
  if (j.is_string()) j = json{{"clip", j}};
  onlyKeys(c, j, {"clip", "loop", "playOnAwake", "music", "volume", "pitch"});
  SoundDesc d;
  readIf(c, j, "clip", d.clip, str);
  // A missing or empty clip passes; a non-empty one must be known to isClipName.
  if (!d.clip.empty() && !isClipName(d.clip)) c.fail("unknown clip \"" + d.clip + "\"");
  readIf(c, j, "loop", d.loop, boolean);
  readIf(c, j, "playOnAwake", d.playOnAwake, boolean);
  readIf(c, j, "music", d.music, boolean);
  readIf(c, j, "volume", d.volume, num);
  readIf(c, j, "pitch", d.pitch, num);
  return d;
}

// Count must be a whole number; the other measures may be fractions.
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
  onlyKeys(c, j, {"projection", "fov", "size", "near", "far", "background"});
  Camera cam;
  if (j.contains("projection")) {
    std::string p = str(c, j["projection"]);
    // Tested before the comparison below, which would otherwise turn a misspelling into a
    // perspective camera.
    if (p != "perspective" && p != "orthographic") c.fail("projection is \"perspective\" or \"orthographic\"");
    cam.orthographic = p == "orthographic";
  }
  readIf(c, j, "fov", cam.fov, num);
  readIf(c, j, "size", cam.size, num);
  readIf(c, j, "near", cam.nearPlane, num);
  readIf(c, j, "far", cam.farPlane, num);
  readIf(c, j, "background", cam.background, color);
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

// Names that object and template fields may refer to; checked after the whole scene is read.
struct PendingRef {
  // A full copy of the place, since the check runs long after the reader has moved on; the error
  // can still name the file, object and field that held the name.
  Context where;
  std::string name;
  // Chooses where the name is looked up: among the scene's templates when true, among object names
  // when false.
  bool templ;
};

// Turns JSON into the type the component's field declares. Object and template names are stored as
// text and also queued in refs, as their targets may come later in the file or in another one.
FieldValue fieldValue(const Context& c, FieldKind kind, const json& j, std::vector<PendingRef>& refs) {
  // Each name is queued separately, so one bad entry in a list is reported by its own name.
  auto nameList = [&](bool templ) {
    if (!j.is_array()) c.fail("expected a list of names");
    std::vector<std::string> names;
    for (auto& e : j) { names.push_back(str(c, e)); refs.push_back({c, names.back(), templ}); }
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
      refs.push_back({c, n, kind == FieldKind::Template});
      return n;
    }
    case FieldKind::ObjectList: return nameList(false);
    case FieldKind::TemplateList: return nameList(true);
    case FieldKind::FloatList: {
      if (!j.is_array()) c.fail("expected a list of numbers");
      std::vector<float> v;
      for (auto& e : j) v.push_back(num(c, e));
      return v;
    }
    case FieldKind::StringList: {
      if (!j.is_array()) c.fail("expected a list of strings");
      std::vector<std::string> v;
      for (auto& e : j) v.push_back(str(c, e));
      return v;
    }
  }
  // Reached just by a kind that has no case above; a new FieldKind needs its own case to be
  // readable from scenes.
  c.fail("unsupported field kind");
}

// Reads the objects of one file and gathers what parseScene needs afterwards. Each included file
// gets its own Reader, whose results are then merged into the main one.
struct Reader {
  std::string file;
  std::vector<PendingRef> refs;
  // Bare names, not paths, and a set, so repeated names collapse into one. Objects inside
  // templates are entered too, so a field may refer to them.
  std::set<std::string> objectNames;
  // Counts each object read, children and template contents included.
  size_t count = 0;

  // Reads one object and, by calling itself, its children. Children are appended in list order.
  ObjectTemplate object(const json& j, const std::string& parentPath, int depth = 1) {
    // Until the name is known, errors carry the parent's path, the closest place that can be
    // given.
    Context c{file, parentPath, ""};
    // A top-level object has depth 1 and its children 2. The test precedes all other work, so it
    // bounds how deep this function recurses.
    if (depth > kMaxSceneDepth)
      c.fail("children nested deeper than " + std::to_string(kMaxSceneDepth) + " levels");
    if (!j.is_object()) c.fail(std::string("an object must be a JSON object, got ") + jsonType(j));
    ObjectTemplate o;
    if (!j.contains("name")) c.fail("an object needs a \"name\"");
    o.name = str(c, j["name"]);
    // Parent "HUD" and name "Clock" give "HUD/Clock"; a top-level object is just its name. Set
    // before the key check so that an unknown key is reported against this object.
    c.object = parentPath.empty() ? o.name : parentPath + "/" + o.name;
    // "comment" is accepted here and then ignored.
    onlyKeys(c, j, {"name", "tag", "active", "position", "rotation", "scale", "shape", "color", "size", "collider",
                    "body", "ui", "animation", "sounds", "particles", "camera", "light", "surviveLoads", "components",
                    "children", "comment"});
    objectNames.insert(o.name);
    ++count;
    // Sets the field name and tells whether the key is there, so the read that follows each test
    // reports errors under the right name.
    auto field = [&](const char* f) { c.field = f; return j.contains(f); };
    if (field("tag")) o.tag = str(c, j["tag"]);
    if (field("active")) o.active = boolean(c, j["active"]);
    if (field("position")) o.position = vec3(c, j["position"]);
    if (field("rotation")) o.rotation = vec3(c, j["rotation"]);
    if (field("scale")) o.scale = vec3(c, j["scale"]);
    if (field("surviveLoads")) o.surviveLoads = boolean(c, j["surviveLoads"]);
    if (field("shape")) {
      RenderShape r;
      r.shape = shapeFrom(c, str(c, j["shape"]));
      if (field("color")) r.color = color(c, j["color"]);
      if (field("size")) r.size = vec3(c, j["size"]);
      // The render part stays unset without a "shape", which is why a lone colour or size is
      // refused below instead of being dropped.
      o.render = r;
    } else if (j.contains("color") || j.contains("size")) {
      c.field = "color";
      c.fail("\"color\" and \"size\" belong to a \"shape\"");
    }
    // The section readers from here on work on a copy of the context and set their own field.
    readIf(c, j, "collider", o.collider, colliderDesc);
    readIf(c, j, "body", o.body, bodyDesc);
    readIf(c, j, "ui", o.ui, uiElement);
    readIf(c, j, "animation", o.animation, animatorDesc);
    readIf(c, j, "particles", o.particles, particleDesc);
    readIf(c, j, "camera", o.camera, cameraDesc);
    readIf(c, j, "light", o.light, lightDesc);
    if (field("sounds")) {
      if (!j["sounds"].is_array()) c.fail("\"sounds\" must be a list");
      for (auto& s : j["sounds"]) o.sounds.push_back(soundDesc(c, s));
    }
    if (field("components")) {
      if (!j["components"].is_array()) c.fail("\"components\" must be a list");
      for (auto& cj : j["components"]) o.components.push_back(component(c, cj));
    }
    if (field("children")) {
      if (!j["children"].is_array()) c.fail("\"children\" must be a list");
      // The children receive this object's full path, so messages about them show the whole chain
      // of parents.
      for (auto& ch : j["children"]) o.children.push_back(object(ch, c.object, depth + 1));
    }
    return o;
  }

  // Reads one component: finds its class in the registry, then reads every other key as a field of
  // that class.
  ComponentDesc component(Context c, const json& j) {
    c.field = "components";
    if (!j.is_object() || !j.contains("component")) c.fail("each component needs \"component\": its class name");
    std::string cls = str(c, j["component"]);
    ComponentDesc d;
    d.cls = registry::findClass(cls);
    if (!d.cls) c.fail("unknown component \"" + cls + "\"");
    for (auto& [key, v] : j.items()) {
      if (key == "component") continue;
      // Errors name class and key together, since an object may carry several components.
      c.field = cls + "." + key;
      // Handled before the class's own fields are looked up, so "enabled" in a scene means the
      // component's switch.
      if (key == "enabled") { d.enabled = boolean(c, v); continue; }
      auto it = d.cls->fields.find(key);
      if (it == d.cls->fields.end()) c.fail("unknown field");
      // Stores the address of the registry's field entry, not a copy; setTemplateField finds the
      // value again by comparing that address. The entry must stay in place as long as the scene
      // is used.
      d.values.push_back({&it->second, fieldValue(c, it->second.kind, v, refs)});
    }
    return d;
  }
};

// Appends to the list, so several files can feed one scene.
void readObjects(Reader& r, const json& list, std::vector<ObjectTemplate>& out) {
  Context c{r.file, "", "objects"};
  if (!list.is_array()) c.fail("\"objects\" must be a list");
  for (auto& o : list) out.push_back(r.object(o, ""));
}

void readTemplates(Reader& r, const json& list, std::map<std::string, ObjectTemplate>& out) {
  Context c{r.file, "", "templates"};
  if (!list.is_array()) c.fail("\"templates\" must be a list");
  for (auto& o : list) {
    ObjectTemplate t = r.object(o, "");
    // The name is copied first because the template is moved into the map in the statement that
    // also uses the key.
    std::string n = t.name;
    // The map is shared by the main file and its includes, so a name used in two files is refused
    // as well.
    if (out.count(n)) { c.object = n; c.fail("a template of this name already exists"); }
    out.emplace(n, std::move(t));
  }
}

}  // namespace

// Reads includes first, then the scene's own objects and templates, and checks names last. On
// failure it returns null with the error set; on success the error string is left as it was.
// readFile is asked for each included path.
std::unique_ptr<SceneAsset> parseScene(const std::string& name, const std::string& file, const std::string& text,
                                       const std::function<std::optional<std::string>(const std::string&)>& readFile,
                                       std::string& error) {
  auto scene = std::make_unique<SceneAsset>();
  scene->name = name;
  scene->file = file;
  Reader r{file, {}, {}, 0};
  try {
    json root;
    try {
      root = json::parse(text);
    } catch (const json::exception& e) {
      // Rethrown as a SceneError so that bad JSON leaves through the same catch as a failed check.
      throw SceneError{file + ": bad JSON: " + e.what()};
    }
    Context c{file, "", ""};
    // "name" is allowed but not read: the scene's name comes from the caller.
    onlyKeys(c, root, {"name", "include", "gravity", "objects", "templates", "comment"});
    if (root.contains("gravity")) { c.field = "gravity"; scene->gravity = vec3(c, root["gravity"]); }
    if (root.contains("include")) {
      c.field = "include";
      if (!root["include"].is_array()) c.fail("\"include\" must be a list of files");
      for (auto& inc : root["include"]) {
        std::string path = str(c, inc);
        // Works on the path as written and refuses ".." anywhere in it, even within a file name
        // such as "a..b.json".
        if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/'))
          c.fail("included files must lie inside the scenes folder");
        auto body = readFile(path);
        if (!body) c.fail("cannot read included file \"" + path + "\"");
        json part;
        try {
          part = json::parse(*body);
        } catch (const json::exception& e) {
          throw SceneError{path + ": bad JSON: " + e.what()};
        }
        // A separate reader and context make errors name the included file rather than the scene
        // that includes it.
        Reader sub{path, {}, {}, 0};
        Context pc{path, "", ""};
        // "include" is not among these keys, so includes go one level deep, and an included file
        // cannot set gravity.
        onlyKeys(pc, part, {"objects", "templates", "comment"});
        if (part.contains("objects")) readObjects(sub, part["objects"], scene->objects);
        if (part.contains("templates")) readTemplates(sub, part["templates"], scene->templates);
        // The references are merged, not checked yet: an included file may name objects that the
        // main file or a later include defines. Each keeps the file it came from.
        r.refs.insert(r.refs.end(), sub.refs.begin(), sub.refs.end());
        r.objectNames.insert(sub.objectNames.begin(), sub.objectNames.end());
        r.count += sub.count;
      }
    }
    if (root.contains("objects")) readObjects(r, root["objects"], scene->objects);
    if (root.contains("templates")) readTemplates(r, root["templates"], scene->templates);
    // Must follow all reading, because just then are the tables of names complete. The first
    // unresolved name ends the load.
    for (auto& ref : r.refs) {
      bool ok = ref.templ ? scene->templates.count(ref.name) > 0 : r.objectNames.count(ref.name) > 0;
      if (!ok) ref.where.fail(std::string("no ") + (ref.templ ? "template" : "object") + " named \"" + ref.name + "\"");
    }
    scene->objectCount = r.count;
  } catch (const SceneError& e) {
    error = e.what;
    // The partly filled scene is released here, so a caller gets a fully checked scene or none.
    return nullptr;
  }
  return scene;
}

}  // namespace arcade
