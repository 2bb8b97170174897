// Tuning a template at run time: a changed component field reaches every copy made afterwards (copies
// already made keep their values). Settings panels use it to steer what a spawner creates.
#pragma once
#include <optional>
#include <string>

#include "platform/objects/registry.h"

namespace arcade {

struct ObjectTemplate;

// Sets `field` of the first `component` on the template's root object. False (nothing changes) when
// the template has no such component or field, or the value is of another kind.
bool setTemplateField(const ObjectTemplate* t, const std::string& component, const std::string& field,
                      const FieldValue& value);
// The value the template's component gets for `field`, when the template sets one.
std::optional<FieldValue> templateField(const ObjectTemplate* t, const std::string& component, const std::string& field);

}  // namespace arcade
