// The hints rewritten from the scene's own words, so a key moved twice is still found.
#include "core/controls/controlshint.h"

#include "core/controls/controls.h"

namespace arcade {

void controlshint::start() {
  hints_.clear();
  for (const char* name : {"ControlsHint", "KeysPlayer1", "KeysPlayer2"})
    if (GameObject* hint = findAnyObject(name)) hints_.push_back({hint, getText(hint)});
  refresh();
}

void controlshint::refresh() {
  for (auto& [hint, words] : hints_)
    if (GameObject* h = hint.get()) setText(h, controls::describe(words));
}

ARCADE_COMPONENT(controlshint) {}

}  // namespace arcade
