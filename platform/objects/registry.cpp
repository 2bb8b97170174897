// The class and class-wide field registries, and the text parsers the input script uses.
#include "platform/objects/registry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>


namespace arcade {

namespace {
// Holds classes and class-wide fields in maps built on first use, so registration works whatever
// order files are initialised in. Classes are stored by name, and a second map leads from a C++
// type to the same entry. The parsers below stand apart from the maps: each reports success as its
// result and accepts a text only as a whole.
std::map<std::string, ClassInfo>& classMap() {
  static std::map<std::string, ClassInfo> m;
  return m;
}
std::map<std::type_index, const ClassInfo*>& typeMap() {
  static std::map<std::type_index, const ClassInfo*> m;
  return m;
}
std::map<std::string, GlobalField>& globalMap() {
  static std::map<std::string, GlobalField> m;
  return m;
}
}  // namespace

const char* fieldKindName(FieldKind k) {
  switch (k) {
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::Bool: return "bool";
    case FieldKind::String: return "string";
    case FieldKind::Vec3: return "vector";
    case FieldKind::Color: return "colour";
    case FieldKind::Object: return "object";
    case FieldKind::Template: return "template";
    case FieldKind::ObjectList: return "object list";
    case FieldKind::TemplateList: return "template list";
    case FieldKind::FloatList: return "number list";
    case FieldKind::StringList: return "string list";
  }
  return "?";
}

namespace registry {

void addClass(ClassInfo info) {
  // Copied first, because info is moved from before the function ends.
  std::string name = info.name;
  auto& slot = classMap()[name];
  // Registering a name again overwrites the entry in place, so pointers from findClass stay valid
  // and show the new contents.
  slot = std::move(info);
  // Storing the address is sound because std::map does not move its entries when others are added.
  typeMap()[slot.type] = &slot;
}

const ClassInfo* findClass(const std::string& name) {
  auto it = classMap().find(name);
  return it == classMap().end() ? nullptr : &it->second;
}

const std::map<std::string, ClassInfo>& classes() { return classMap(); }

const ClassInfo& classOf(const Component& c) {
  static const ClassInfo unregistered{"?", typeid(void), {}, {}, {}, {}, {}};
  // Matches the exact dynamic type: an unregistered subclass gets the "?" entry, not its base's.
  auto it = typeMap().find(typeid(c));
  return it == typeMap().end() ? unregistered : *it->second;
}

void addGlobal(GlobalField f) {
  std::string name = f.name;
  globalMap()[name] = std::move(f);
}

GlobalField* findGlobal(const std::string& name) {
  auto it = globalMap().find(name);
  return it == globalMap().end() ? nullptr : &it->second;
}

const std::map<std::string, GlobalField>& globals() { return globalMap(); }

void resetGlobals() {
  for (auto& [name, g] : globalMap()) g.reset();
}

}  // namespace registry

bool parseInt(const std::string& s, int& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  // from_chars accepts a minus but no plus, so a leading plus is stepped over.
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  // "12x" fails because parsing stops before the end, and a number too large for int fails through
  // the error code.
  return r.ec == std::errc() && r.ptr == e && b != e;
}

bool parseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // Rejects trailing text, and also "nan", "inf" and overflow such as "1e999". Leading spaces
  // pass, since strtof skips them.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool parseBool(const std::string& s, bool& out) {
  if (s == "true" || s == "1") { out = true; return true; }
  if (s == "false" || s == "0") { out = false; return true; }
  return false;
}

bool parseVec3(const std::string& s, Vec3& out) {
  // For "1, 2.5,-3" the commas are at a = 1 and b = 6, so the middle part is the 4 characters "
  // 2.5". With no first comma, b is npos too.
  size_t a = s.find(','), b = a == std::string::npos ? a : s.find(',', a + 1);
  if (b == std::string::npos) return false;
  Vec3 v;
  if (!parseFloat(s.substr(0, a), v.x) || !parseFloat(s.substr(a + 1, b - a - 1), v.y) || !parseFloat(s.substr(b + 1), v.z))
    return false;
  // Written only once all three parts have parsed, so a failure leaves out untouched. A fourth
  // number fails, as the last part would contain a comma.
  out = v;
  return true;
}

}  // namespace arcade
