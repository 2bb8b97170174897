// Component classes and class-wide fields, registered by name so scenes, buttons, delayed calls and
// the input script can reach them. Each component's .cpp registers its class once:
//
//   ARCADE_COMPONENT(Countdown) {
//     c.field("label", &Countdown::label);                 // set in the scene
//     c.global("secondsLeft", &Countdown::secondsLeft);    // class-wide, "Countdown.secondsLeft"
//     c.sequence("tick", &Countdown::tick);                // startCoroutine("tick")
//     c.method("restart", &Countdown::restart);            // buttons, invoke("restart", 1)
//   }
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/objects/component.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/visuals/render.h"

namespace arcade {

class GameObject;
struct ObjectTemplate;
class AudioSource;

// A value as a scene file or the input script gives it, already checked against the field's kind.
enum class FieldKind { Int, Float, Bool, String, Vec3, Color, Object, Template, ObjectList, TemplateList, FloatList, StringList };
const char* fieldKindName(FieldKind k);

using FieldValue = std::variant<int, float, bool, std::string, Vec3, Color, std::vector<std::string>, std::vector<float>>;

// Turns names in a scene into the objects and templates they name.
struct Resolver {
  std::function<GameObject*(const std::string&)> object;
  std::function<const ObjectTemplate*(const std::string&)> templ;
};

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::function<void(Component&, const FieldValue&, const Resolver&)> apply;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::map<std::string, FieldInfo> fields;
  std::map<std::string, std::function<void(Component&)>> methods;
  std::map<std::string, std::function<void(Component&, int)>> intMethods;
  std::map<std::string, std::function<Task(Component&)>> sequences;
  // Which per-frame calls the class overrides; the engine calls only those.
  bool fixedUpdate = true, update = true, lateUpdate = true, onGUI = true;
};

// A class-wide field reachable as "Class.field".
struct GlobalField {
  std::string name;
  std::string type;  // "int", "float", "bool", "string", "vec3", "ref"
  std::function<FieldValue()> get;                  // refs: the holder's object name, or ""
  std::function<bool(const std::string&)> set;      // false: the text is not a value of the type
  std::function<bool(const std::string&)> check;    // would set() accept the text?
  std::function<void()> reset;                      // back to the value at program start
  std::function<bool()> isEmptyRef;                 // refs only
};

namespace registry {
void addClass(ClassInfo info);
const ClassInfo* findClass(const std::string& name);
const std::map<std::string, ClassInfo>& classes();
// The class of a live component (an unregistered class gets a placeholder named "?").
const ClassInfo& classOf(const Component& c);

void addGlobal(GlobalField f);
GlobalField* findGlobal(const std::string& name);
const std::map<std::string, GlobalField>& globals();
// A new program run: every class-wide field back to its initial value.
void resetGlobals();
}  // namespace registry

bool parseInt(const std::string& s, int& out);
bool parseFloat(const std::string& s, float& out);
bool parseBool(const std::string& s, bool& out);
bool parseVec3(const std::string& s, Vec3& out);  // "x,y,z"

std::string holderName(const Lifetime* p);  // name of the object holding a component, sound or animator

template <class> struct IsRef : std::false_type {};
template <class U> struct IsRef<Ref<U>> : std::true_type {};

template <class V> bool parseInto(const std::string& s, V& out) {
  if constexpr (std::is_same_v<V, int>) return parseInt(s, out);
  else if constexpr (std::is_same_v<V, float>) return parseFloat(s, out);
  else if constexpr (std::is_same_v<V, bool>) return parseBool(s, out);
  else if constexpr (std::is_same_v<V, std::string>) { out = s; return true; }
  else if constexpr (std::is_same_v<V, Vec3>) return parseVec3(s, out);
  else static_assert(sizeof(V) == 0, "unsupported class-wide field type");
}

template <class V> const char* globalTypeName() {
  if constexpr (std::is_same_v<V, int>) return "int";
  else if constexpr (std::is_same_v<V, float>) return "float";
  else if constexpr (std::is_same_v<V, bool>) return "bool";
  else if constexpr (std::is_same_v<V, std::string>) return "string";
  else if constexpr (std::is_same_v<V, Vec3>) return "vec3";
  else static_assert(sizeof(V) == 0, "unsupported class-wide field type");
}

// Registers a class-wide field as "Class.field"; its value now is the one a reset restores.
template <class V>
void registerGlobal(const std::string& fullName, V* ptr) {
  GlobalField g;
  g.name = fullName;
  if constexpr (IsRef<V>::value) {
    g.type = "ref";
    g.get = [ptr] { auto* p = ptr->get(); return FieldValue(p ? holderName(p) : std::string()); };
    g.set = [](const std::string&) { return false; };
    g.check = g.set;
    g.reset = [ptr] { ptr->reset(); };
    g.isEmptyRef = [ptr] { return !*ptr; };
  } else {
    V initial = *ptr;
    g.type = globalTypeName<V>();
    g.get = [ptr] { return FieldValue(*ptr); };
    g.set = [ptr](const std::string& s) { return parseInto(s, *ptr); };
    g.check = [](const std::string& s) { V probe{}; return parseInto(s, probe); };
    g.reset = [ptr, initial] { *ptr = initial; };
  }
  registry::addGlobal(std::move(g));
}

template <class V> constexpr FieldKind fieldKindOf() {
  if constexpr (std::is_same_v<V, int>) return FieldKind::Int;
  else if constexpr (std::is_same_v<V, float>) return FieldKind::Float;
  else if constexpr (std::is_same_v<V, bool>) return FieldKind::Bool;
  else if constexpr (std::is_same_v<V, std::string>) return FieldKind::String;
  else if constexpr (std::is_same_v<V, Vec3>) return FieldKind::Vec3;
  else if constexpr (std::is_same_v<V, Color>) return FieldKind::Color;
  else if constexpr (std::is_same_v<V, GameObject*> || std::is_same_v<V, Ref<GameObject>>) return FieldKind::Object;
  else if constexpr (std::is_same_v<V, const ObjectTemplate*>) return FieldKind::Template;
  else if constexpr (std::is_same_v<V, std::vector<GameObject*>> || std::is_same_v<V, std::vector<Ref<GameObject>>>) return FieldKind::ObjectList;
  else if constexpr (std::is_same_v<V, std::vector<const ObjectTemplate*>>) return FieldKind::TemplateList;
  else if constexpr (std::is_same_v<V, std::vector<float>>) return FieldKind::FloatList;
  else if constexpr (std::is_same_v<V, std::vector<std::string>>) return FieldKind::StringList;
  else static_assert(sizeof(V) == 0, "unsupported scene field type");
}

template <class T>
class ClassBuilder {
public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class V>
  void field(const std::string& name, V T::*member) {
    FieldInfo f{name, fieldKindOf<V>(), {}};
    f.apply = [member](Component& c, const FieldValue& v, const Resolver& r) {
      V& dst = static_cast<T&>(c).*member;
      if constexpr (std::is_same_v<V, GameObject*> || std::is_same_v<V, Ref<GameObject>>) dst = r.object(std::get<std::string>(v));
      else if constexpr (std::is_same_v<V, const ObjectTemplate*>) dst = r.templ(std::get<std::string>(v));
      else if constexpr (std::is_same_v<V, std::vector<GameObject*>> || std::is_same_v<V, std::vector<Ref<GameObject>>>) {
        dst.clear();
        for (auto& n : std::get<std::vector<std::string>>(v)) dst.push_back(r.object(n));
      } else if constexpr (std::is_same_v<V, std::vector<const ObjectTemplate*>>) {
        dst.clear();
        for (auto& n : std::get<std::vector<std::string>>(v)) dst.push_back(r.templ(n));
      } else dst = std::get<V>(v);
    };
    info_.fields[name] = std::move(f);
  }

  template <class V>
  void global(const std::string& name, V* ptr) {
    registerGlobal(info_.name + "." + name, ptr);
  }

  void method(const std::string& name, void (T::*m)()) {
    info_.methods[name] = [m](Component& c) { (static_cast<T&>(c).*m)(); };
  }
  void method(const std::string& name, void (T::*m)(int)) {
    info_.intMethods[name] = [m](Component& c, int v) { (static_cast<T&>(c).*m)(v); };
  }
  void sequence(const std::string& name, Task (T::*m)()) {
    info_.sequences[name] = [m](Component& c) { return (static_cast<T&>(c).*m)(); };
  }

private:
  ClassInfo& info_;
};

template <class T>
struct ClassRegistration {
  ClassRegistration(const char* name, void (*build)(ClassBuilder<T>&)) {
    ClassInfo info;
    info.name = name;
    info.type = typeid(T);
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.fixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
    info.update = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    info.lateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    info.onGUI = !std::is_same_v<decltype(&T::onGUI), void (Component::*)()>;
    ClassBuilder<T> b(info);
    build(b);
    registry::addClass(std::move(info));
  }
};

}  // namespace arcade

#define ARCADE_COMPONENT(Cls)                                                              \
  static void arcade_build_##Cls(::arcade::ClassBuilder<Cls>& c);                          \
  static const ::arcade::ClassRegistration<Cls> arcade_registration_##Cls(#Cls, &arcade_build_##Cls); \
  static void arcade_build_##Cls([[maybe_unused]] ::arcade::ClassBuilder<Cls>& c)
