// Template fields: the values a template's components are created with.
#include "platform/scene/template_fields.h"

#include <algorithm>

#include "platform/scene/scene_file.h"

namespace arcade {

namespace {
bool fits(FieldKind kind, const FieldValue& v) {
  switch (kind) {
    case FieldKind::Int: return std::holds_alternative<int>(v);
    case FieldKind::Float: return std::holds_alternative<float>(v);
    case FieldKind::Bool: return std::holds_alternative<bool>(v);
    case FieldKind::Vec3: return std::holds_alternative<Vec3>(v);
    case FieldKind::Color: return std::holds_alternative<Color>(v);
    default: return false;  // strings, objects, templates and lists stay as the scene wrote them
  }
}

ComponentDesc* componentOf(const ObjectTemplate* t, const std::string& component) {
  if (!t) return nullptr;
  // Scene assets are built once and owned by the engine as mutable data; the pointers handed to
  // components are const only so that nothing changes them by accident.
  auto& list = const_cast<ObjectTemplate*>(t)->components;
  auto it = std::find_if(list.begin(), list.end(), [&](const ComponentDesc& d) { return d.cls && d.cls->name == component; });
  return it == list.end() ? nullptr : &*it;
}
}  // namespace

bool setTemplateField(const ObjectTemplate* t, const std::string& component, const std::string& field,
                      const FieldValue& value) {
  ComponentDesc* d = componentOf(t, component);
  if (!d) return false;
  auto info = d->cls->fields.find(field);
  if (info == d->cls->fields.end() || !fits(info->second.kind, value)) return false;
  for (auto& [f, v] : d->values)
    if (f == &info->second) { v = value; return true; }
  d->values.push_back({&info->second, value});
  return true;
}

std::optional<FieldValue> templateField(const ObjectTemplate* t, const std::string& component, const std::string& field) {
  ComponentDesc* d = componentOf(t, component);
  if (!d) return std::nullopt;
  for (auto& [f, v] : d->values)
    if (f->name == field) return v;
  return std::nullopt;
}

}  // namespace arcade
